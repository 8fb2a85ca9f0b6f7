/*
 * Looks up, inserts, removes and steps through the rows of a list that the caller owns. Lookups
 * report a miss as -1, and reads through a bad index give an empty text or 0, so callers can pass
 * a selection of -1 straight in. An item refers to its data text by index into a separate array,
 * which ties the two arrays together.
 */
#include "components/combo/ComboItems.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

bool IsItemIndex(const ComboItemArray& items, int32_t index) { return index >= 0 && index < items.Count(); }

int32_t FindItemByText(const ComboItemArray& items, const std::wstring& text) {
    for (int32_t i = 0; i < items.Count(); ++i)
        if (items[i].rg_WenBen == text) return i;
    return -1;
}

int32_t FirstSeparatorRow(const ComboItemArray& items) {
    for (int32_t i = 0; i < items.Count(); ++i)
        if (items[i].IsSeparatorRow()) return i;
    return -1;
}

int32_t CountNonSeparatorRows(const ComboItemArray& items) {
    int32_t count = 0;
    for (int32_t i = 0; i < items.Count(); ++i)
        if (!items[i].IsSeparatorRow()) ++count;
    return count;
}

std::wstring ItemTextAt(const ComboItemArray& items, int32_t index) {
    return IsItemIndex(items, index) ? items[index].rg_WenBen : std::wstring();
}

int32_t ItemValueAt(const ComboItemArray& items, int32_t index) {
    return IsItemIndex(items, index) ? items[index].rg_ShuZhi : 0;
}

// Equal data texts are stored once and new ones go at the end, so the indexes held by existing
// items stay valid. The items themselves all move down by one, and a selection index kept
// elsewhere has to follow.
void InsertItemInFront(ComboItemArray& items, CTextArray& dataTexts, const std::wstring& text,
                       int32_t pictureIndex, const std::wstring& dataText) {
    rg_OrvaneXiangMu item;
    item.rg_WenBen = text;
    item.rg_TuPianXuHao = pictureIndex;
    item.rg_BeiYongZhi = -1;
    if (!dataText.empty()) {
        int32_t found = -1;
        for (size_t i = 0; i < dataTexts.size() && found < 0; ++i)
            if (dataTexts[i] == dataText) found = static_cast<int32_t>(i);
        if (found < 0) {
            found = static_cast<int32_t>(dataTexts.size());
            dataTexts.push_back(dataText);
        }
        item.rg_ShuZhi = found;
    }
    items.Insert(0, item);
}

// The data texts stay as they are, because other items may hold indexes into them.
bool RemoveItemAt(ComboItemArray& items, int32_t index) { return items.Remove(index); }

bool CanPickItem(const ComboItemArray& items, int32_t index) {
    return IsItemIndex(items, index) && !items[index].IsSeparatorRow() && items[index].rg_ZhuangTai == 0;
}

int32_t WheelStep(WPARAM wParam) {
    // The cast to short keeps the sign: 0xFF88 is -120, while as an unsigned word it would count
    // as a turn upwards.
    const short delta = static_cast<short>(HIWORD(wParam));
    return delta > 0 ? 1 : delta < 0 ? -1 : 0;
}

// A step of 1 moves towards the first row, and both ends wrap: with 5 rows, 0 goes to 4 on step 1
// and 4 goes to 0 on step -1. With nothing selected, step -1 gives the first row and step 1 the
// last. It knows only numbers, so the result may be a row that CanPickItem refuses.
int32_t WheelSelection(int32_t selection, int32_t step, int32_t count) {
    if (count <= 0) return -1;
    if (selection < -1 || selection >= count) selection = -1;
    int32_t next = selection - step;
    if (next < 0) next = count - 1;
    if (next >= count) next = 0;
    return next;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
