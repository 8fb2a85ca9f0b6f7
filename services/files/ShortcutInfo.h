// Shortcut (.lnk) files read directly in the Shell Link binary format; no
// shell object is created.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/ExtendedObject.h"

namespace rg_OrvaneMingLingJi_ChangYongJiChengLei {

class rg_KuaiJieFangShiXinXiLei : public Generated<rg_KuaiJieFangShiXinXiLei, rg_KuoZhanDuiXiangLei> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_KuaiJieFangShiXinXiLei";

    std::wstring rg_BenDiMuBiao;
    std::wstring rg_WangLuoMuBiao;
    std::wstring rg_QiShiWeiZhi;
    std::wstring rg_BeiZhu;
    std::wstring rg_XiangDuiLuJing;
    std::wstring rg_MingLingHangCanShu;
    std::wstring rg_ZiDingYiTuBiaoWenJian;
    int32_t rg_KeXuanShuXing = 0;
    int32_t rg_MuBiaoWenJianShuXing = 0;
    int64_t rg_ChuangJianShiJian = 0;
    int64_t rg_XiuGaiShiJian = 0;
    int64_t rg_FangWenShiJian = 0;
    int32_t rg_MuBiaoWenJianChangDu = 0;
    int32_t rg_TuBiaoGeShu = 0;
    int32_t rg_YunXingFangShi = 0;
    int32_t rg_KuaiJieJian = 0;
    GUID rg_GUID{};

    KESTRUM_MEMBERS(rg_BenDiMuBiao, rg_WangLuoMuBiao, rg_QiShiWeiZhi, rg_BeiZhu, rg_XiangDuiLuJing,
                    rg_MingLingHangCanShu, rg_ZiDingYiTuBiaoWenJian, rg_KeXuanShuXing, rg_MuBiaoWenJianShuXing,
                    rg_ChuangJianShiJian, rg_XiuGaiShiJian, rg_FangWenShiJian, rg_MuBiaoWenJianChangDu,
                    rg_TuBiaoGeShu, rg_YunXingFangShi, rg_KuaiJieJian, rg_GUID)

    // Resets info, then fills it from the file. False when the file cannot be
    // read, is not a shell link, or a part its flags announce does not fit;
    // info then keeps what was read before the failing part.
    static bool rg_DuQuKuaiJieFangShi(const std::wstring& path, rg_KuaiJieFangShiXinXiLei& info);
    // The same reader over bytes already in memory; nothing outside
    // [data, data + size) is touched.
    static bool ReadFromBytes(const uint8_t* data, size_t size, rg_KuaiJieFangShiXinXiLei& info);

    // The target's attribute bits as words joined by "、".
    std::wstring rg_QuWenJianShuXingWenBen() const;
    std::wstring rg_DaoWenBen() const override;
};

}  // namespace rg_OrvaneMingLingJi_ChangYongJiChengLei
