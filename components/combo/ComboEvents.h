// The argument structs of the combo box's own events, one per event.
#pragma once

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "platform/win/ControlEvents.h"

// Declared outside the namespace because the class is a global one; the pointer below needs no
// more than this.
class CEditBox;

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using ComboItemPickedSimpleArgs = NoEventArgs<struct ComboItemPickedSimpleTag>;
using ComboTextChangedArgs = NoEventArgs<struct ComboTextChangedTag>;
using ComboListOpeningArgs = NoEventArgs<struct ComboListOpeningTag>;
using ComboListClosedArgs = NoEventArgs<struct ComboListClosedTag>;

// The edit box's key, as the toolkit's key events carry it.
using ComboKeyDownArgs = KeyEventArgs<struct ComboKeyDownTag>;
using ComboKeyUpArgs = KeyEventArgs<struct ComboKeyUpTag>;

// The result is the text colour to use.
struct ComboItemColourArgs {
    int32_t colour = 0;
};

// The visible surface's client point and modifier bits.
using ComboMouseMovedArgs = MouseEventArgs<struct ComboMouseMovedTag>;
using ComboLeftButtonDownArgs = MouseEventArgs<struct ComboLeftButtonDownTag>;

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
