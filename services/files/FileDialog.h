// The open-file dialog that remembers the last chosen path.
#pragma once

#include <string>

class CWinControl;

namespace rg_Orvane_MingLingJi {

// The full path chosen in the last dialog that ended with a choice; emptied
// by one that ended without.
std::wstring& rg_ShangCiXuanZeLuJing();

// The default extension of a dialog filter ("desc|*.exe|..." gives "exe";
// none, or "*", gives "txt").
std::wstring DefaultExtensionOfFilter(const std::wstring& filter);

// Shows the open-file dialog owned by owner's window (none when owner is null
// or has no window). On a choice, path and the remembered path become it.
bool rg_XuanZeWenJian(const CWinControl* owner, std::wstring& path, const std::wstring& filter,
                      const std::wstring& title);

}  // namespace rg_Orvane_MingLingJi
