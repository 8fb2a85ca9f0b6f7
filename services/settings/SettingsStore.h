// An INI-style settings file held in memory: sections of key texts mapped to
// value texts, written back whole only when its SHA-1 changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ByteBuffer.h"
#include "base/Containers.h"
#include "base/Object.h"

namespace rg_Orvane_MingLingJi {

class rg_OrvaneNeiCunPeiZhiJiLei : public Generated<rg_OrvaneNeiCunPeiZhiJiLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneNeiCunPeiZhiJiLei";
    using Section = CTextMap<std::wstring>;

    // SHA-1 (40 lower-case digits) of the content last loaded or last written.
    std::wstring rg_ZhaiYao;
    // The path of the last load; a save with an empty path writes here.
    std::wstring rg_WenJianLuJing;
    // Set by nobody in the program; the tray icon reads it.
    std::wstring rg_MingCheng;
    int32_t rg_BeiYongShu = 0;
    // One map per section in the order the sections were first named; only
    // ever walked through rg_JieSuoYin. A deleted section's map stays, empty.
    std::vector<Section> rg_PeiZhiJie;
    CTextMap<int32_t> rg_JieSuoYin;

    ~rg_OrvaneNeiCunPeiZhiJiLei() override { rg_QingKong(); }

    // Replaces the content with the file's; always true. `convert` 1 detects
    // and converts the character set, anything else reads UTF-16LE.
    bool rg_CongWenJianJiaZai(const std::wstring& path, int32_t convert);
    // The same load for bytes the caller has already read from `path`.
    bool LoadFileBytes(const std::wstring& path, CByteBuffer bytes, int32_t convert);
    // True when unchanged or fully written; false when there is no path or
    // the file could be neither replaced nor, while another program holds it
    // open, overwritten in place (a later save then tries again).
    bool rg_BaoCunDaoWenJian(const std::wstring& path);
    void rg_JieXiWenBen(const std::wstring& text);
    // Dispatches this thread's pending window messages before each section.
    void rg_ShengChengWenBen(std::wstring& output);
    int32_t rg_ZhiPeiZhiXiang(const std::wstring& section, const std::wstring& key, const std::wstring& value);
    std::wstring rg_QuPeiZhiXiang(const std::wstring& section, const std::wstring& key,
                                  const std::wstring& defaultValue) const;
    // 0 done, 1 no such section, 2 no such key; the empty key removes the section.
    int32_t rg_ShanChuPeiZhiXiang(const std::wstring& section, const std::wstring& key);
    bool rg_PeiZhiXiangCunZai(const std::wstring& section, const std::wstring& key) const;
    void rg_QingKong();

    KESTRUM_MEMBERS(rg_ZhaiYao, rg_WenJianLuJing, rg_MingCheng, rg_BeiYongShu, rg_PeiZhiJie, rg_JieSuoYin)
};

// Whether the bytes begin with the byte-order mark every save writes (FF FE).
bool BeginsWithUtf16Mark(const CByteBuffer& bytes);

}  // namespace rg_Orvane_MingLingJi
