#include "services/settings/SettingsStore.h"

#include <algorithm>

#include "base/ByteBuffer.h"
#include "platform/app/WinWait.h"
#include "services/files/FileReplace.h"
#include "services/settings/ContentDigest.h"
#include "text/Charset.h"
#include "text/LineReader.h"
#include "text/TextFileReader.h"

namespace rg_Orvane_MingLingJi {

namespace {

constexpr size_t kGrowthPerSection = 50;

CByteBuffer TextBytes(const std::wstring& text) { return CByteBuffer(text.data(), text.size() * sizeof(wchar_t)); }

}  // namespace

bool BeginsWithUtf16Mark(const CByteBuffer& bytes) {
    const CByteBuffer mark = rg_QuBianMaBOM(L"UTF-16");
    return bytes.Size() >= mark.Size() && std::equal(mark.Data(), mark.Data() + mark.Size(), bytes.Data());
}

bool rg_OrvaneNeiCunPeiZhiJiLei::rg_CongWenJianJiaZai(const std::wstring& path, int32_t convert) {
    CByteBuffer bytes;
    ReadFileBytes(path, bytes);
    return LoadFileBytes(path, std::move(bytes), convert);
}

bool rg_OrvaneNeiCunPeiZhiJiLei::LoadFileBytes(const std::wstring& path, CByteBuffer bytes, int32_t convert) {
    rg_QingKong();
    rg_WenJianLuJing = path;

    if (convert == 1) {
        int32_t markLength = 0;
        std::wstring source = rg_JianCeBianMa(bytes, markLength, std::wstring());
        std::wstring target = L"UTF-16";
        rg_ZhuanHuanBianMa(bytes, source, target, markLength, std::wstring());
    }
    if (BeginsWithUtf16Mark(bytes)) {
        CByteBuffer rest(bytes.Data() + 2, bytes.Size() - 2);
        bytes = std::move(rest);
    }

    std::wstring text;
    text.reserve(bytes.Size() / 2 + 1);
    const uint8_t* b = bytes.Data();
    for (size_t i = 0; i < bytes.Size(); i += 2) {
        const wchar_t unit = static_cast<wchar_t>(b[i] | (i + 1 < bytes.Size() ? b[i + 1] << 8 : 0));
        if (unit == 0) break;
        text.push_back(unit);
    }
    rg_JieXiWenBen(text);
    rg_ZhaiYao = rg_QuSHA1(bytes);
    return true;
}

void rg_OrvaneNeiCunPeiZhiJiLei::rg_JieXiWenBen(const std::wstring& text) {
    rg_OrvaneDouRuYiHangLei reader;
    reader.rg_WenBen = text;
    reader.rg_ZhiFenGeFu(std::wstring());
    int32_t current = -1;
    while (reader.rg_DangQianWeiZhi <= reader.rg_ZuiDaWeiZhi) {
        const std::wstring line = reader.rg_DuYiHang();
        if (line.empty()) continue;
        if (line.front() == L'[' && line.back() == L']' && line.size() >= 2) {
            const std::wstring name = line.substr(1, line.size() - 2);
            auto found = rg_JieSuoYin.find(name);
            if (found != rg_JieSuoYin.end()) {
                current = found->second;
            } else {
                current = static_cast<int32_t>(rg_PeiZhiJie.size());
                rg_PeiZhiJie.emplace_back();
                rg_JieSuoYin.emplace(name, current);
            }
            continue;
        }
        if (current < 0) continue;
        const size_t equals = line.find(L'=');
        if (equals == std::wstring::npos) continue;
        rg_PeiZhiJie[static_cast<size_t>(current)][line.substr(0, equals)] = line.substr(equals + 1);
    }
}

void rg_OrvaneNeiCunPeiZhiJiLei::rg_ShengChengWenBen(std::wstring& output) {
    output.clear();
    output.reserve(rg_JieSuoYin.size() * kGrowthPerSection);
    CTextArray names;
    CIntArray indexes;
    names.reserve(rg_JieSuoYin.size());
    indexes.reserve(rg_JieSuoYin.size());
    for (const auto& [name, index] : rg_JieSuoYin) {
        names.push_back(name);
        indexes.push_back(index);
    }
    for (size_t i = 0; i < names.size(); ++i) {
        // Keeps the window alive through a long build; handlers run here and
        // may add sections, so the array is read afresh below.
        ::DispatchPendingMessages();
        const size_t index = static_cast<size_t>(indexes[i]);
        if (index >= rg_PeiZhiJie.size()) continue;
        const Section& section = rg_PeiZhiJie[index];
        if (section.empty()) continue;
        output += L'[';
        output += names[i];
        output += L"]\r\n";
        for (const auto& [key, value] : section) {
            output += key;
            output += L'=';
            output += value;
            output += L"\r\n";
        }
    }
}

bool rg_OrvaneNeiCunPeiZhiJiLei::rg_BaoCunDaoWenJian(const std::wstring& path) {
    std::wstring text;
    rg_ShengChengWenBen(text);
    const CByteBuffer bytes = TextBytes(text);
    const std::wstring digest = rg_QuSHA1(bytes);
    if (digest == rg_ZhaiYao) return true;

    const std::wstring& target = path.empty() ? rg_WenJianLuJing : path;
    if (target.empty()) return false;
    CByteBuffer data = rg_QuBianMaBOM(L"UTF-16");
    data.Append(bytes.Data(), bytes.Size());
    // The digest is recorded only once the file is in place, so a failed
    // write is tried again by the next save of the same content.
    if (!ReplaceFileBytes(target, data.Data(), data.Size())) return false;
    rg_ZhaiYao = digest;
    return true;
}

int32_t rg_OrvaneNeiCunPeiZhiJiLei::rg_ZhiPeiZhiXiang(const std::wstring& section, const std::wstring& key,
                                                    const std::wstring& value) {
    auto found = rg_JieSuoYin.find(section);
    int32_t index;
    if (found != rg_JieSuoYin.end()) {
        index = found->second;
    } else {
        index = static_cast<int32_t>(rg_PeiZhiJie.size());
        rg_PeiZhiJie.emplace_back();
        rg_JieSuoYin.emplace(section, index);
    }
    rg_PeiZhiJie[static_cast<size_t>(index)][key] = value;
    return 0;
}

std::wstring rg_OrvaneNeiCunPeiZhiJiLei::rg_QuPeiZhiXiang(const std::wstring& section, const std::wstring& key,
                                                        const std::wstring& defaultValue) const {
    auto found = rg_JieSuoYin.find(section);
    if (found == rg_JieSuoYin.end()) return defaultValue;
    const Section& map = rg_PeiZhiJie[static_cast<size_t>(found->second)];
    auto value = map.find(key);
    return value == map.end() ? defaultValue : value->second;
}

int32_t rg_OrvaneNeiCunPeiZhiJiLei::rg_ShanChuPeiZhiXiang(const std::wstring& section, const std::wstring& key) {
    auto found = rg_JieSuoYin.find(section);
    if (found == rg_JieSuoYin.end()) return 1;
    Section& map = rg_PeiZhiJie[static_cast<size_t>(found->second)];
    if (key.empty()) {
        map.clear();
        rg_JieSuoYin.erase(found);
        return 0;
    }
    return map.erase(key) ? 0 : 2;
}

bool rg_OrvaneNeiCunPeiZhiJiLei::rg_PeiZhiXiangCunZai(const std::wstring& section, const std::wstring& key) const {
    auto found = rg_JieSuoYin.find(section);
    if (found == rg_JieSuoYin.end()) return false;
    const Section& map = rg_PeiZhiJie[static_cast<size_t>(found->second)];
    return map.find(key) != map.end();
}

void rg_OrvaneNeiCunPeiZhiJiLei::rg_QingKong() {
    rg_JieSuoYin.clear();
    rg_PeiZhiJie.clear();
}

}  // namespace rg_Orvane_MingLingJi
