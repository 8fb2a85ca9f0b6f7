#include "text/CharsetDatabase.h"

#include <windows.h>
#include <mlang.h>
#include <oleauto.h>

namespace rg_Orvane_MingLingJi {

namespace {

// IMultiLanguage2; the toolchain's uuid library has the class id only.
constexpr IID kIidMultiLanguage2 = {0xDCCFC164, 0x2B38, 0x11D2, {0xB7, 0xEC, 0x00, 0xC0, 0x4F, 0x8F, 0x5D, 0x9A}};

constexpr wchar_t kCharsetKey[] = L"MIME\\Database\\Charset\\";
// Alias chains in the registry are one step long; a loop must not hang us.
constexpr int kAliasSteps = 8;
// Longer than any name the database holds; a key name cannot pass 255.
constexpr size_t kLongestName = 128;

uint32_t FromMultiLanguage(const std::wstring& name) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IMultiLanguage2* languages = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CMultiLanguage, nullptr, CLSCTX_INPROC_SERVER, kIidMultiLanguage2,
                                reinterpret_cast<void**>(&languages))) ||
        !languages)
        return 0;
    uint32_t codePage = 0;
    if (BSTR charset = SysAllocStringLen(name.data(), static_cast<UINT>(name.size()))) {
        MIMECSETINFO info{};
        // The internet encoding is the set itself; the code page is only its
        // family (1252 for "iso-8859-15", 936 for "gb18030").
        if (SUCCEEDED(languages->GetCharsetInfo(charset, &info))) codePage = info.uiInternetEncoding;
        SysFreeString(charset);
    }
    languages->Release();
    return codePage;
}

bool ReadDword(const std::wstring& key, const wchar_t* value, uint32_t& out) {
    DWORD data = 0;
    DWORD size = sizeof(data);
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), value, RRF_RT_REG_DWORD, nullptr, &data, &size) != ERROR_SUCCESS)
        return false;
    out = data;
    return true;
}

uint32_t FromRegistry(std::wstring name) {
    for (int step = 0; step < kAliasSteps; ++step) {
        if (name.empty() || name.size() > kLongestName || name.find(L'\\') != std::wstring::npos) return 0;
        const std::wstring key = kCharsetKey + name;
        uint32_t codePage = 0;
        if (ReadDword(key, L"InternetEncoding", codePage) || ReadDword(key, L"Codepage", codePage)) return codePage;
        wchar_t alias[kLongestName + 1] = {};
        DWORD size = sizeof(alias);
        if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), L"AliasForCharset", RRF_RT_REG_SZ, nullptr, alias, &size) !=
            ERROR_SUCCESS)
            return 0;
        name = alias;
    }
    return 0;
}

}  // namespace

uint32_t CodePageOfSystemCharset(const std::wstring& name) {
    if (name.empty() || name.size() > kLongestName || name.find(L'\0') != std::wstring::npos) return 0;
    if (const uint32_t codePage = FromMultiLanguage(name)) return codePage;
    return FromRegistry(name);
}

}  // namespace rg_Orvane_MingLingJi
