/*
 * Supplies the hook defaults: messages pass, and idle calls stop.
 */
#include "platform/app/AppProgramClasses.h"

int rg_ChuangKouChengXuLei::rg_YuChuLiXiaoXi(MSG&) { return 1; }

int rg_ChuangKouChengXuLei::rg_KongXianChuLi(int) { return 0; }
