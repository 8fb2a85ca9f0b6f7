#include "banner/web/UrlRedirect.h"

#include <objbase.h>

namespace rg_Orvane_MingLingJi {

rg_OrvaneWangZhiChongDingXiangLei::rg_OrvaneWangZhiChongDingXiangLei() { rg_ChuangJianQingQiuDuiXiang(); }

void rg_OrvaneWangZhiChongDingXiangLei::rg_ChuangJianQingQiuDuiXiang() {
    // A thread already in another apartment goes on with what it has.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (IUnknown* object = ActivateComObject(kProgId)) rg_QingQiuDuiXiang.Attach(object);
}

rg_OrvaneWangZhiChongDingXiangLei& rg_QuanJuWangZhiChongDingXiang() {
    static rg_OrvaneWangZhiChongDingXiangLei object;
    return object;
}

}  // namespace rg_Orvane_MingLingJi
