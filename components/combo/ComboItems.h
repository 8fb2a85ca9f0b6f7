// What the combo box does with its items apart from its window: looking
// them up, inserting with a data text, removing, telling which can be
// picked, and where the wheel moves the selection.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "base/Containers.h"
#include "components/combo/ComboItem.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using ComboItemArray = CObjectArray<rg_OrvaneXiangMu>;

bool IsItemIndex(const ComboItemArray& items, int32_t index);
// The first item whose text equals `text` exactly, or -1.
int32_t FindItemByText(const ComboItemArray& items, const std::wstring& text);
// The first separator row, or -1.
int32_t FirstSeparatorRow(const ComboItemArray& items);
int32_t CountNonSeparatorRows(const ComboItemArray& items);
// Empty / 0 outside the items.
std::wstring ItemTextAt(const ComboItemArray& items, int32_t index);
int32_t ItemValueAt(const ComboItemArray& items, int32_t index);

// A new item in front of all others, spare -1, state 0; its value is 0 for
// an empty data text, else the index of the first equal text in
// `dataTexts`, which gets the text appended when it holds none.
void InsertItemInFront(ComboItemArray& items, CTextArray& dataTexts, const std::wstring& text,
                       int32_t pictureIndex, const std::wstring& dataText);
// Nothing outside the items.
bool RemoveItemAt(ComboItemArray& items, int32_t index);

// A row the list lets the user pick: an item that is no separator row and
// has state 0.
bool CanPickItem(const ComboItemArray& items, int32_t index);

// One step of the wheel from a WM_MOUSEWHEEL wParam: +1 away from the
// user, -1 towards, 0 for a delta of 0; keys and buttons held do not count.
int32_t WheelStep(WPARAM wParam);
// selection - step, wrapping below 0 to the last item and past the last to
// item 0 (a selection of -1 counts as just before item 0); -1 without items.
int32_t WheelSelection(int32_t selection, int32_t step, int32_t count);

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
