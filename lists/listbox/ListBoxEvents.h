// The argument structs of the list box's events, one per event.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win/ControlEvents.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

// The cell under the mouse.
template <class Tag>
struct ListCellArgs {
    int32_t row = -1;     // -1 = none
    int32_t column = -1;  // -1 = none
};
// A result of exactly 1 consumes the right press.
using RowRightClickedArgs = ListCellArgs<struct RowRightClickedTag>;
using HotCellChangedArgs = ListCellArgs<struct HotCellChangedTag>;
using RowDoubleClickedArgs = ListCellArgs<struct RowDoubleClickedTag>;

// A non-zero result keeps the new text from being written.
struct EditFinishedArgs {
    int32_t row = -1;      // the edited cell
    int32_t column = -1;
    std::wstring oldText;  // the cell's text when the edit began
    std::wstring newText;  // the editor's text
};

// How an edit starts.
constexpr int32_t kEditBySecondClick = 1;  // a second click on the cell clicked last
constexpr int32_t kEditByF2 = 2;           // F2 on the cell clicked last
// A non-zero result cancels the edit.
struct EditStartingArgs {
    int32_t row = -1;     // the cell about to be edited
    int32_t column = -1;
    int32_t how = 0;      // kEditBySecondClick or kEditByF2
};

// How a selection changed.
constexpr int32_t kSelectedByProgram = 0;      // an owner's call
constexpr int32_t kSelectedByLeftButton = 1;   // a left press
constexpr int32_t kSelectedByKey = 2;          // Up or Down
constexpr int32_t kSelectedByRightButton = 3;  // a right press
struct SelectionChangedArgs {
    int32_t row = -1;  // the selected row; -1 = none
    int32_t how = 0;   // one of kSelectedBy...
};

template <class Tag>
struct ListColumnArgs {
    int32_t column = -1;  // the header cell's column
};
using HeaderClickedArgs = ListColumnArgs<struct HeaderClickedTag>;
using HeaderRightClickedArgs = ListColumnArgs<struct HeaderRightClickedTag>;

struct CheckBoxClickedArgs {
    int32_t row = -1;   // the row whose box was clicked
    uint8_t state = 0;  // after the toggle
};

// Raised before the box's own key handling, with the virtual-key code and
// the modifier bits; the result is ignored.
using ListKeyPressedArgs = KeyEventArgs<struct ListKeyPressedTag>;

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
