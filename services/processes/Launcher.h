// Handing programs, files, folders and web addresses to the shell.
#pragma once

#include <string>

namespace rg_Orvane_MingLingJi {

// The search engine's web server under its full host name and under the
// same name without its first label; addresses on the full name are opened
// on the short one.
extern const wchar_t kSearchFullHost[];
extern const wchar_t kSearchShortHost[];

// A web address (holding "://") opens in the default browser and gives true;
// anything else is started with "Open" and the parameters. When the shell
// fails, the address goes to the clipboard, a message tells the user to open
// it by hand, and the result is false.
bool rg_DaKaiDiZhi(const std::wstring& address, const std::wstring& parameters);
// Explorer with path selected.
bool rg_DingWeiWenJian(const std::wstring& path);

}  // namespace rg_Orvane_MingLingJi
