/*
 * Turns the definition text into a native menu and answers questions about its items by id. The
 * public calls go through Built(), which parses the text into a flat list of lines, nests them by
 * level and keeps the finished menu with its id-to-name map in m_shared. Later calls reuse that
 * object, so the definition text is not read again once a menu exists.
 */
#include "platform/win/WinMenu.h"

#include <vector>

namespace {

struct ItemLine {
    int level = 0;
    bool separator = false;
    int id = 0;
    std::wstring caption;
    std::wstring name;
};

std::vector<ItemLine> ParseDefinition(const std::wstring& definition) {
    std::vector<ItemLine> items;
    size_t start = 0;
    while (start <= definition.size()) {
        size_t end = definition.find(L'\n', start);
        if (end == std::wstring::npos) end = definition.size();
        std::wstring line = definition.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        ItemLine item;
        size_t at = 0;
        while (at < line.size() && line[at] == L'\t') ++at, ++item.level;
        line.erase(0, at);
        if (line.empty()) continue;
        if (line == L"-") {
            item.separator = true;
        } else {
            const size_t first = line.find(L'|');
            const size_t second = first == std::wstring::npos ? first : line.find(L'|', first + 1);
            item.id = _wtoi(line.substr(0, first).c_str());
            // Without a second bar, second is npos and the oversized count makes substr take the
            // rest: "5|Open" gives id 5, caption "Open" and no name.
            if (first != std::wstring::npos) item.caption = line.substr(first + 1, second - first - 1);
            if (second != std::wstring::npos) item.name = line.substr(second + 1);
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

CWinMenu::Shared* CWinMenu::Built() {
    if (m_shared) return m_shared.get();
    const std::vector<ItemLine> items = ParseDefinition(rg_QuCaiDanDingYi());
    // Nothing is cached here, so the next call tries again.
    if (items.empty()) return nullptr;
    auto shared = std::make_shared<Shared>();
    shared->menu.Reset(CreateMenu());
    if (!shared->menu) return nullptr;
    // The open menu of each level while the lines are read.
    std::vector<HMENU> open{shared->menu.Get()};
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemLine& item = items[i];
        // A line whose level has no open menu is dropped, such as a level 2 line right after a
        // level 0 line.
        if (item.level < 0 || static_cast<size_t>(item.level) >= open.size()) continue;
        // Closes the deeper menus: for levels 0, 1, 0 the list shrinks from two entries to one, so
        // the third line goes back to the bar.
        open.resize(static_cast<size_t>(item.level) + 1);
        HMENU parent = open.back();
        if (item.separator) {
            AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // When an id is repeated, the last name wins.
        shared->names[item.id] = item.name;
        const bool hasChildren = i + 1 < items.size() && items[i + 1].level > item.level;
        if (hasChildren) {
            HMENU popup = CreatePopupMenu();  // owned by its parent once appended
            // The popup's handle takes the place of the id here, so the id of such an item is kept
            // only in the names map.
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), item.caption.c_str());
            open.push_back(popup);
        } else {
            AppendMenuW(parent, MF_STRING, static_cast<UINT_PTR>(item.id), item.caption.c_str());
        }
    }
    m_shared = std::move(shared);
    return m_shared.get();
}

HMENU CWinMenu::Handle() {
    Shared* shared = Built();
    return shared ? shared->menu.Get() : nullptr;
}

HMENU CWinMenu::Submenu(int index) {
    HMENU bar = Handle();
    return bar ? GetSubMenu(bar, index) : nullptr;
}

bool CWinMenu::SetItemEnabled(int id, bool enabled) {
    HMENU bar = Handle();
    // EnableMenuItem returns the previous state, or -1 when no item has the id, so true means
    // found, not changed.
    return bar && EnableMenuItem(bar, static_cast<UINT>(id), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED)) != -1;
}

bool CWinMenu::ItemEnabled(int id) {
    HMENU bar = Handle();
    if (!bar) return false;
    const UINT state = GetMenuState(bar, static_cast<UINT>(id), MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
}

std::wstring CWinMenu::ItemName(int id) {
    Shared* shared = Built();
    if (!shared) return {};
    auto found = shared->names.find(id);
    return found == shared->names.end() ? std::wstring() : found->second;
}
