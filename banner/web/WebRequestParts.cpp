#include "banner/web/WebRequestParts.h"

#include <windows.h>

#include <vector>

#include "platform/system/UniqueHandle.h"
#include "services/files/PatternPieces.h"

namespace rg_Orvane_MingLingJi {

namespace {

constexpr wchar_t kInternetSettingsKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

wchar_t LowerAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

// ASCII letters compared without regard to case, every other code unit exactly.
bool ContainsAsciiNoCase(const std::wstring& text, const std::wstring& sought) {
    if (sought.size() > text.size()) return false;
    for (size_t start = 0; start + sought.size() <= text.size(); ++start) {
        size_t i = 0;
        while (i < sought.size() && LowerAscii(text[start + i]) == LowerAscii(sought[i])) ++i;
        if (i == sought.size()) return true;
    }
    return false;
}

bool IsBlank(wchar_t c) { return c <= 0x20 || c == 0x3000; }

// The pieces between the "\r\n" separators, trimmed, empty ones dropped.
CTextArray SplitLines(const std::wstring& text) {
    CTextArray lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(L"\r\n", start);
        const size_t stop = end == std::wstring::npos ? text.size() : end;
        size_t first = start;
        size_t last = stop;
        while (first < last && IsBlank(text[first])) ++first;
        while (last > first && IsBlank(text[last - 1])) --last;
        if (last > first) lines.push_back(text.substr(first, last - first));
        if (end == std::wstring::npos) break;
        start = end + 2;
    }
    return lines;
}

}  // namespace

std::wstring NormaliseWebAddress(const std::wstring& address) {
    std::wstring fixed = address;
    if (fixed.compare(0, 2, L"//") == 0) fixed.insert(0, L"https:");
    if (fixed.find(L"://") == std::wstring::npos) fixed.insert(0, L"http://");
    const size_t hash = fixed.find(L'#');
    if (hash != std::wstring::npos) fixed.erase(hash + 1);
    return fixed;
}

CTextArray BuildWebHeaderLines(const std::wstring& extraHeaders, const std::wstring& contentType,
                               const std::wstring& userAgent, const std::wstring& referer,
                               const std::wstring& normalisedAddress) {
    std::wstring text = extraHeaders;
    if (!contentType.empty() && !ContainsAsciiNoCase(text, L"Content-Type: "))
        text += L"\r\nContent-Type: " + contentType;
    if (userAgent != L"-1" && !ContainsAsciiNoCase(text, L"User-Agent: "))
        text += L"\r\nUser-Agent: " + (userAgent.empty() ? std::wstring(rg_MoRenYongHuDaiLi) : userAgent);
    const std::wstring refererLine = referer == L"-1" ? std::wstring() : referer.empty() ? normalisedAddress : referer;
    if (!refererLine.empty() && !ContainsAsciiNoCase(text, L"Referer: ")) text += L"\r\nReferer: " + refererLine;
    return SplitLines(text);
}

CWebProxySetting ParseWebProxyText(const std::wstring& text) {
    CTextArray items;
    if (text == L"IE")
        items.push_back(ReadSystemProxyServer());
    else
        items = SplitTrimmedPieces(text, L',');
    items.resize(3);
    CWebProxySetting setting{items[0], items[1], items[2]};
    if (!setting.address.empty() && setting.address.find(L"://") == std::wstring::npos)
        setting.address.insert(0, L"http://");
    return setting;
}

std::wstring ReadSystemProxyServer() {
    HKEY raw = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kInternetSettingsKey, 0, KEY_QUERY_VALUE, &raw) != ERROR_SUCCESS) return {};
    UniqueRegKey key(raw);
    DWORD type = 0;
    DWORD bytes = 0;
    if (RegQueryValueExW(key.Get(), L"ProxyServer", nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
        type != REG_SZ)
        return {};
    // Room for a terminating zero the stored data may lack.
    std::vector<wchar_t> data(bytes / sizeof(wchar_t) + 2, L'\0');
    DWORD size = static_cast<DWORD>((data.size() - 1) * sizeof(wchar_t));
    if (RegQueryValueExW(key.Get(), L"ProxyServer", nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ)
        return {};
    data[size / sizeof(wchar_t)] = L'\0';
    return std::wstring(data.data());
}

}  // namespace rg_Orvane_MingLingJi
