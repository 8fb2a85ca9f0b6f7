// The argument structs of the list box's events, one per event.
#pragma once

#include <cstdint>
#include <string>

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

// The cell under the mouse.
template <class Tag>
struct ListCellArgs {
    int32_t row = -1;
    int32_t column = -1;
};
// A result of exactly 1 consumes the right press.
using RowRightClickedArgs = ListCellArgs<struct RowRightClickedTag>;
using HotCellChangedArgs = ListCellArgs<struct HotCellChangedTag>;
using RowDoubleClickedArgs = ListCellArgs<struct RowDoubleClickedTag>;

// A non-zero result keeps the new text from being written.
struct EditFinishedArgs {
    int32_t row = -1;
    int32_t column = -1;
    std::wstring oldText;
    std::wstring newText;
};

// How an edit starts.
constexpr int32_t kEditBySecondClick = 1;
constexpr int32_t kEditByF2 = 2;
// A non-zero result cancels the edit.
struct EditStartingArgs {
    int32_t row = -1;
    int32_t column = -1;
    int32_t how = 0;
};

// How a selection changed.
constexpr int32_t kSelectedByProgram = 0;
constexpr int32_t kSelectedByLeftButton = 1;
constexpr int32_t kSelectedByKey = 2;
constexpr int32_t kSelectedByRightButton = 3;
struct SelectionChangedArgs {
    int32_t row = -1;
    int32_t how = 0;
};

template <class Tag>
struct ListColumnArgs {
    int32_t column = -1;
};
using HeaderClickedArgs = ListColumnArgs<struct HeaderClickedTag>;
using HeaderRightClickedArgs = ListColumnArgs<struct HeaderRightClickedTag>;

struct CheckBoxClickedArgs {
    int32_t row = -1;
    uint8_t state = 0;  // after the toggle
};

// Raised before the box's own key handling; the result is ignored.
struct ListKeyPressedArgs {
    int32_t key = 0;
    int32_t modifiers = 0;
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
