// The steps of a web request that come before the transfer: the address
// fixes, the header lines with their defaults and the proxy settings.
#pragma once

#include <string>

#include "base/Containers.h"

namespace rg_Orvane_MingLingJi {

// The default user agent of every web request.
inline constexpr wchar_t rg_MoRenYongHuDaiLi[] =
    L"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    L"Chrome/106.0.0.0 Safari/537.36 Edg/106.0.1370.52";

// "//" gets "https:" in front; a text without "://" gets "http://"; after
// the first "#" nothing stays.
std::wstring NormaliseWebAddress(const std::wstring& address);

// The extra header text with a Content-Type, User-Agent and Referer line
// added where the text lacks one, then split at "\r\n" into trimmed,
// non-empty lines. A user agent or referer of "-1" adds none; an empty user
// agent is the default one, an empty referer the normalised address.
CTextArray BuildWebHeaderLines(const std::wstring& extraHeaders, const std::wstring& contentType,
                               const std::wstring& userAgent, const std::wstring& referer,
                               const std::wstring& normalisedAddress);

struct CWebProxySetting {
    std::wstring address;
    std::wstring user;
    std::wstring password;
};

// "IE" takes the system's proxy server; anything else is "address, user,
// password" with empty items dropped before the positions are counted. An
// address without a scheme gets "http://" in front.
CWebProxySetting ParseWebProxyText(const std::wstring& text);

// The text value "ProxyServer" under the current user's Internet Settings;
// empty when it is missing or not a text.
std::wstring ReadSystemProxyServer();

}  // namespace rg_Orvane_MingLingJi
