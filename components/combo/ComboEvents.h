// The argument structs of the combo box's own events, one per event.
#pragma once

#include <cstdint>
#include <string>

#include "base/Event.h"

// Declared outside the namespace because the class is a global one; the pointer below needs no
// more than this.
class CEditBox;

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using ComboItemPickedSimpleArgs = NoEventArgs<struct ComboItemPickedSimpleTag>;
using ComboTextChangedArgs = NoEventArgs<struct ComboTextChangedTag>;
using ComboListOpeningArgs = NoEventArgs<struct ComboListOpeningTag>;
using ComboListClosedArgs = NoEventArgs<struct ComboListClosedTag>;

// Tag is not used inside the struct. It makes key down and key up two distinct types although
// their fields are the same, so one cannot be passed for the other.
template <class Tag>
struct ComboKeyArgs {
    int32_t key = 0;
    int32_t modifiers = 0;
};
using ComboKeyDownArgs = ComboKeyArgs<struct ComboKeyDownTag>;
using ComboKeyUpArgs = ComboKeyArgs<struct ComboKeyUpTag>;

// The result is the text colour to use.
struct ComboItemColourArgs {
    int32_t colour = 0;
};

// As with the key arguments, Tag only keeps pointer moves and left button presses apart as types.
template <class Tag>
struct ComboMouseArgs {
    int32_t x = 0;
    int32_t y = 0;
    int32_t modifiers = 0;
};
using ComboMouseMovedArgs = ComboMouseArgs<struct ComboMouseMovedTag>;
using ComboLeftButtonDownArgs = ComboMouseArgs<struct ComboLeftButtonDownTag>;

using ComboPointerEnteredArgs = NoEventArgs<struct ComboPointerEnteredTag>;
using ComboPointerLeftArgs = NoEventArgs<struct ComboPointerLeftTag>;
// Exactly 1 keeps the list from opening.
using ComboCaptionClickedArgs = NoEventArgs<struct ComboCaptionClickedTag>;

// Non-zero: nothing is picked.
struct ComboItemPickingArgs {
    // The index tells the handler which item is meant; the answer is the event's result, not a
    // change to this field.
    int32_t index = 0;
};
using ComboItemPickedArgs = NoEventArgs<struct ComboItemPickedTag>;

// Non-zero: the edit box keeps its text.
struct ComboSelectionChangingArgs {
    // A reference, so it must be bound when the struct is created, and the string must outlive it.
    // A handler that needs the text later has to copy it.
    const std::wstring& newText;
};
using ComboSelectionChangedArgs = NoEventArgs<struct ComboSelectionChangedTag>;
using ComboFocusGainedArgs = NoEventArgs<struct ComboFocusGainedTag>;
using ComboFocusLostArgs = NoEventArgs<struct ComboFocusLostTag>;

struct ComboRightClickedArgs {
    int32_t x = 0;
};
using ComboDoubleClickedArgs = NoEventArgs<struct ComboDoubleClickedTag>;

// The pointer is not owned: destroying the arguments leaves the edit box alone.
template <class Tag>
struct ComboEditFocusArgs {
    CEditBox* editBox = nullptr;
};
using ComboEditFocusLostArgs = ComboEditFocusArgs<struct ComboEditFocusLostTag>;
using ComboEditFocusGainedArgs = ComboEditFocusArgs<struct ComboEditFocusGainedTag>;

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
