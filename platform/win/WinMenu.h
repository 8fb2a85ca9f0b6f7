// A menu built from a definition text: a menu bar whose top-level items may
// carry popup submenus. The native menu is made on first use and shared by
// the copies of the menu object; the last one destroys it.
//
// Definition text: one item per line ("\n"); a line's leading tabs give its
// level (0 = the bar, 1 = a submenu of the item above it); an item line is
// "id|caption|name", a line "-" is a separator. Items start enabled.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "base/Object.h"
#include "platform/system/UniqueHandle.h"

class CWinMenu : public Generated<CWinMenu, CBaseObject> {
public:
    static constexpr char kClassName[] = "CWinMenu";

    // The definition the menu is built from; a derived menu gives its own.
    virtual std::wstring rg_QuCaiDanDingYi() const { return {}; }

    // The menu bar (built on first use); null when the definition is empty.
    // A view: owned by the menu and its copies.
    HMENU Handle();
    // The popup submenu of top-level item `index`; null when it has none.
    HMENU Submenu(int index);

    bool SetItemEnabled(int id, bool enabled);
    bool ItemEnabled(int id);
    // The name the definition gives item `id`; empty when there is none.
    std::wstring ItemName(int id);

    // Equal when both share one native menu, or neither has built one.
    KESTRUM_MEMBERS(m_shared)

private:
    struct Shared {
        UniqueMenu menu;
        std::map<int, std::wstring> names;
    };
    Shared* Built();

    std::shared_ptr<Shared> m_shared;
};
