// The application classes between the framework's CUserApp and a program's
// start-up class: a program, and a window program with its three hooks.
#pragma once

#include "platform/app/AppUserApp.h"

class rg_ChengXuLei : public Generated<rg_ChengXuLei, CUserApp> {
public:
    static constexpr char kClassName[] = "rg_ChengXuLei";
};

class rg_ChuangKouChengXuLei : public Generated<rg_ChuangKouChengXuLei, rg_ChengXuLei> {
public:
    static constexpr char kClassName[] = "rg_ChuangKouChengXuLei";

    // Pre-translate hook: non-zero lets the message pass, 0 consumes it.
    virtual int rg_YuChuLiXiaoXi(MSG& message);
    // Idle hook: non-zero asks for more idle calls before the loop sleeps.
    virtual int rg_KongXianChuLi(int millisecondsSinceIdleBegan);
    // Exit hook, the first exit step.
    virtual void rg_TuiChuChuLi() {}

    int PreTranslateHook(MSG& message) override { return rg_YuChuLiXiaoXi(message); }
    int IdleHook(int millisecondsSinceIdleBegan) override { return rg_KongXianChuLi(millisecondsSinceIdleBegan); }
    void ExitHook() override { rg_TuiChuChuLi(); }
};
