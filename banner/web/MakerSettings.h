// The maker's hosts, mail address and contact number: settings of the
// program, built in here and nowhere else (the settings file holds none of
// them). The news file host alone can be pointed elsewhere, for tests that
// serve the news from 127.0.0.1.
#pragma once

#include <string>

namespace rg_Orvane_GongNengChuangKou {

// The maker's brand word in window titles and the usage text.
inline constexpr wchar_t kMakerBrandWord[] = L"Orvane";
// The maker's site, and the same name without its first label.
inline constexpr wchar_t kMakerSiteHost[] = L"www.orvane.com";
inline constexpr wchar_t kMakerBareDomain[] = L"orvane.com";
// Where the news files are served, over plain HTTP.
inline constexpr wchar_t kMakerFileHost[] = L"file.orvane.com";
inline constexpr wchar_t kMakerContactMail[] = L"service@orvane.com";
// The messenger number of the maker's support desk.
inline constexpr wchar_t kMakerContactNumber[] = L"800086520";
// The messenger provider's chat-link host and mail domain (a third party).
inline constexpr wchar_t kMessengerContactHost[] = L"chat.messenger.example";
inline constexpr wchar_t kMessengerMailDomain[] = L"messenger.example";

// "http://www.orvane.com" followed by `path` (which starts with "/").
std::wstring MakerSiteAddress(const std::wstring& path);
// The same over https.
std::wstring MakerSecureSiteAddress(const std::wstring& path);
// "http://" + the news file host + `path`.
std::wstring NewsFileAddress(const std::wstring& path);

// The news file host in force: kMakerFileHost unless a test set another.
const std::wstring& NewsFileHost();
// "host" or "host:port"; an empty text goes back to kMakerFileHost.
void SetNewsFileHost(const std::wstring& host);

}  // namespace rg_Orvane_GongNengChuangKou
