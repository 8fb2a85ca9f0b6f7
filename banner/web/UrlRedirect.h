// The URL redirect object: holds one "WinHttp.WinHttpRequest.5.1" automation
// object from its construction to its destruction. Copies share that object.
// The program keeps one, rg_QuanJuWangZhiChongDingXiang, and sends nothing
// through it.
#pragma once

#include "base/Object.h"
#include "platform/system/ComObject.h"

namespace rg_Orvane_MingLingJi {

class rg_OrvaneWangZhiChongDingXiangLei : public Generated<rg_OrvaneWangZhiChongDingXiangLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneWangZhiChongDingXiangLei";
    static constexpr wchar_t kProgId[] = L"WinHttp.WinHttpRequest.5.1";

    // Makes the request object; the holder stays empty when that fails.
    rg_OrvaneWangZhiChongDingXiangLei();

    CComObjectRef rg_QingQiuDuiXiang;

    // Initialises COM apartment-threaded on the calling thread (never
    // balanced: the object is kept to the end of the program), then puts a
    // new request object in the holder in place of the one it had. Nothing
    // changes when none can be made.
    void rg_ChuangJianQingQiuDuiXiang();

    // Equal only to itself: a copy shares the request object but is another
    // redirect object.
    bool rg_XiangDeng(const rg_OrvaneWangZhiChongDingXiangLei& other) const { return this == &other; }

    KESTRUM_MEMBERS(rg_QingQiuDuiXiang)
};

// The program-wide object, made on first use; the frame's start-up makes it
// with the other program-wide objects, so it is destroyed with them at exit.
rg_OrvaneWangZhiChongDingXiangLei& rg_QuanJuWangZhiChongDingXiang();

}  // namespace rg_Orvane_MingLingJi
