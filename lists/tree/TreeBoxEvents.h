// The argument structs of the tree box's events, one per event.
#pragma once

#include <cstdint>
#include <string>

#include "base/Containers.h"
#include "base/Event.h"
#include "platform/win/ControlEvents.h"

// A node number, -1 for none.
template <class Tag>
struct TreeNodeEventArgs {
    int32_t node = -1;
};

using TreeFocusLostArgs = NoEventArgs<struct TreeFocusLostTag>;
struct TreeFilesDroppedArgs {
    const CTextArray& paths;
};
// The handler's result is the colour used.
template <class Tag>
struct TreeColourQueryArgs {
    int32_t node = -1;
    int32_t colour = 0;
};
using TreeTextColourArgs = TreeColourQueryArgs<struct TreeTextColourTag>;
using TreeHighlightArgs = TreeColourQueryArgs<struct TreeHighlightTag>;
// The handler may change the text that is drawn.
struct TreeLineTextArgs {
    int32_t node = -1;
    std::wstring& text;
};
using TreeRightSelectedArgs = NoEventArgs<struct TreeRightSelectedTag>;
// Non-zero: the new text is not stored.
struct TreeEditFinishedArgs {
    int32_t node = -1;
    const std::wstring& oldText;
    const std::wstring& newText;
};
// Non-zero: no edit.
struct TreeEditStartingArgs {
    int32_t node = -1;
    const std::wstring& text;
};
// how: 0 program, 1 left button, 2 key, 3 right button; same: the node was
// selected already.
struct TreeNodeSelectedArgs {
    int32_t node = -1;
    int32_t how = 0;
    int32_t same = 0;
};
using TreeHotNodeArgs = TreeNodeEventArgs<struct TreeHotNodeTag>;
// The key the box handled, as the toolkit's key events carry it.
using TreeKeyArgs = KeyEventArgs<struct TreeKeyTag>;
// Non-zero: no change.
using TreeExpandChangingArgs = TreeNodeEventArgs<struct TreeExpandChangingTag>;
using TreeExpandChangedArgs = TreeNodeEventArgs<struct TreeExpandChangedTag>;
using TreeCheckChangingArgs = TreeNodeEventArgs<struct TreeCheckChangingTag>;
using TreeCheckChangedArgs = TreeNodeEventArgs<struct TreeCheckChangedTag>;
using TreeNodeClickedArgs = TreeNodeEventArgs<struct TreeNodeClickedTag>;
using TreeBoxHiddenArgs = NoEventArgs<struct TreeBoxHiddenTag>;
