/*
 * Keeps the rows as byte records and the columns as an array, and turns cell operations into edits
 * of those records. A change to an existing row checks the row, edits the record inside a
 * ChangeLock scope and only then asks for a redraw through RequestRows, which drops the request
 * while rg_ZiDongZhongHua is 0. Reads go through View, which lays a record out with this object's
 * separator and head length. Sorting reorders whole records and asks for a single repaint at the
 * end.
 */
#include "lists/listbox/ListBoxRows.h"

#include <utility>

#include "text/TextCommands.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {
constexpr uint8_t kSeparatorBytes[] = {0x01, 0x02, 0x03, 0x04};
}

ListBoxRows::ListBoxRows() : rg_FenGeFu(kSeparatorBytes, sizeof kSeparatorBytes) {}

void ListBoxRows::RequestRowPainting(int32_t, int32_t, int32_t, int32_t, int32_t) {}

// Mode 2 cycles 0, 1, 0 and mode 3 cycles 0, 1, 2, 0. A state past the range also becomes 0, so
// kNoCheckBox (3) toggles to 0 in both modes. In other modes only the byte limit wraps, 255 to 0.
uint8_t ListBoxRows::ToggledCheckState(int32_t mode, uint8_t state) {
    uint8_t next = static_cast<uint8_t>(state + 1);
    if (mode == 2 && next > 1) next = 0;
    if (mode == 3 && next > 2) next = 0;
    return next;
}

int32_t ListBoxRows::rg_ChaRuBiaoXiang(int32_t position, const std::wstring& firstCell, int32_t image,
                                       uint8_t checkState, const CTextArray& cells) {
    int32_t row;
    {
        // The scope ends before RequestRows, so this call no longer holds rg_Suo when painting is
        // requested.
        ChangeLock lock(*this);
        const CByteBuffer record =
            rg_ChaoLieBiaoXiangJiLu::Make(image, checkState, firstCell, cells, rg_FenGeFu, rg_TouChangDu);
        // With 5 rows, positions 0 to 4 insert, while -1 or 5 and up append. In an empty list
        // position 0 appends too.
        if (position < 0 || position > rg_QuBiaoXiangShu() - 1)
            row = rg_BiaoXiangShuZu.Add(record);
        else
            row = rg_BiaoXiangShuZu.Insert(position, record);
    }
    RequestRows(row, -1, 1, 0, 1);
    return row;
}

int32_t ListBoxRows::rg_ShanChuBiaoXiang(int32_t row) {
    if (!IsRow(row)) return 0;
    {
        ChangeLock lock(*this);
        rg_BiaoXiangShuZu.Remove(row);
    }
    // The rows after the removed one move up by one. Above rg_DingHang that shifts what the shown
    // lines hold, so all rows are requested.
    if (row >= rg_DingHang)
        RequestRows(row, -1, 1);
    else
        RequestRows(-1, -1);
    return 1;
}

int32_t ListBoxRows::rg_ZhiBiaoXiangWenBen(int32_t row, int32_t column, const std::wstring& text) {
    if (!IsRow(row) || !IsColumn(column)) return 0;
    {
        ChangeLock lock(*this);
        // A valid column may have no cell in this record yet, since a row can be added with fewer
        // cells than there are columns.
        rg_ChaoLieBiaoXiangJiLu::SetCellText(rg_BiaoXiangShuZu[row], column, text, rg_FenGeFu, rg_TouChangDu);
    }
    RequestRows(row, column);
    return 1;
}

std::wstring ListBoxRows::rg_QuBiaoXiangWenBen(int32_t row, int32_t column, CByteBuffer* bytes) const {
    if (!IsRow(row) || !IsColumn(column)) {
        if (bytes) bytes->Clear();
        return {};
    }
    const rg_ChaoLieBiaoXiangJiLu view = View(rg_BiaoXiangShuZu[row]);
    if (bytes) {
        view.CellBytes(column, *bytes);
        return {};
    }
    return view.CellText(column);
}

std::wstring ListBoxRows::rg_QuPaiXuWenBen(const CByteBuffer& record, int32_t column) const {
    if (!IsColumn(column)) return {};
    return View(record).CellText(column);
}

int32_t ListBoxRows::rg_QuDanYuanGeWenBenYanSe(int32_t row, int32_t column) const {
    if (!IsRow(row) || !IsColumn(column)) return -1;
    return View(rg_BiaoXiangShuZu[row]).CellTextColour(column);
}

int32_t ListBoxRows::rg_QuBiaoXiangTuPian(int32_t row) const {
    return IsRow(row) ? View(rg_BiaoXiangShuZu[row]).Image() : -1;
}

void ListBoxRows::rg_ZhiBiaoXiangTuPian(int32_t row, int32_t image) {
    if (!IsRow(row)) return;
    {
        ChangeLock lock(*this);
        rg_ChaoLieBiaoXiangJiLu::SetInt32(rg_BiaoXiangShuZu[row], rg_ChaoLieBiaoXiangJiLu::kImageOffset, image);
    }
    RequestRows(row, 0);
}

uint8_t ListBoxRows::rg_QuBiaoXiangJiaCu(int32_t row) const {
    return IsRow(row) ? View(rg_BiaoXiangShuZu[row]).Bold() : 0;
}

int32_t ListBoxRows::rg_ZhiJianChaZhuangTai(int32_t row, uint8_t state, int32_t noRedraw) {
    if (!IsRow(row)) return 0;
    {
        ChangeLock lock(*this);
        CByteBuffer& record = rg_BiaoXiangShuZu[row];
        // The old state is read and the new one written under the same lock, so in thread-safe
        // mode two toggles cannot both start from the same state.
        const uint8_t written = state == kToggle ? ToggledCheckState(rg_JianChaMoShi, View(record).CheckState()) : state;
        rg_ChaoLieBiaoXiangJiLu::SetByte(record, rg_ChaoLieBiaoXiangJiLu::kCheckOffset, written);
    }
    if (!noRedraw) RequestRows(row, 0);
    return 1;
}

uint8_t ListBoxRows::rg_QuJianChaZhuangTai(int32_t row) const {
    return IsRow(row) ? View(rg_BiaoXiangShuZu[row]).CheckState() : 0;
}

CByteBuffer ListBoxRows::rg_QuShouXiangJiLu() const {
    return rg_QuBiaoXiangShu() > 0 ? rg_BiaoXiangShuZu[0] : CByteBuffer();
}

int32_t ListBoxRows::rg_JiaRuTuPian(const CByteBuffer* imageBytes, const CPicture* picture) {
    const CPicture chosen = !IsOmitted(picture)      ? *picture
                            : !IsOmitted(imageBytes) ? CPicture::FromBytes(imageBytes->Data(), imageBytes->Size())
                                                     : PictureList::OwnIcon();
    const int32_t index = rg_TuPianLieBiao.Add(chosen, kPictureInteger);
    PicturesChanged();
    RequestRows(-1, -1);
    return index;
}

int32_t ListBoxRows::rg_JiaRuLie(const std::wstring& title, int32_t width) {
    if (rg_QuBiaoXiangShu() > 0) return -1;
    int32_t index;
    {
        ChangeLock lock(*this);
        index = ColumnCount();
        rg_OrvaneChaoLieKuangBiaoTouLie column;
        // The number counts from 1: a third column (index 2) titled Path becomes 3.Path.
        column.rg_BiaoTi = rg_LieBianHao == 1 ? std::to_wstring(index + 1) + L"." + title : title;
        column.rg_KuanDu = width;
        column.rg_BiaoTouTuPian = -1;
        rg_LieShuZu.Insert(index, column);
    }
    if (rg_ZiDongZhongHua) ColumnsChanged();
    return index;
}

std::wstring ListBoxRows::rg_QuLieBiaoTi(int32_t column) const {
    return IsColumn(column) ? rg_LieShuZu[column].rg_BiaoTi : std::wstring();
}

// Sorts an array of indexes by numeric keys, then rebuilds the rows from it. Keys are computed
// once up front, so comparing converts no text. Rows with equal keys may change their relative
// order.
void ListBoxRows::rg_PaiXuBiaoXiang(CObjectArray<CByteBuffer>& rows, int32_t column, int32_t ascending) const {
    const int n = rows.Count();
    CDoubleArray keys(n);
    for (int i = 0; i < n; ++i)
        keys[i] = rg_Orvane_MingLingJi::rg_WenBenZhuanPaiXuZhi(rg_QuPaiXuWenBen(rows[i], column), false);
    CIntArray order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    // A Shell sort. For keys 3, 1, 2 the only gap is 1, and order goes from 0 1 2 to 1 0 2 to 1 2
    // 0. With fewer than two rows the gap starts at 0 and nothing runs.
    for (int gap = n / 2; gap >= 1; gap /= 2) {
        for (int i = 0; i <= n - gap - 1; ++i) {
            const int x = order[i + gap];
            int j = i;
            while (j >= 0 && keys[order[j]] > keys[x]) {
                order[j + gap] = order[j];
                j -= gap;
            }
            order[j + gap] = x;
        }
    }
    if (!ascending && n > 1)
        for (int i = 0; i < n / 2; ++i) std::swap(order[i], order[n - 1 - i]);
    CObjectArray<CByteBuffer> sorted;
    for (int i = 0; i < n; ++i) sorted.Add(rows[order[i]]);
    rows = std::move(sorted);
}

int32_t ListBoxRows::rg_AnLiePaiXu(int32_t column, int32_t ascending) {
    if (!IsColumn(column) || rg_QuBiaoXiangShu() == 0) return 0;
    // Otherwise the insertion below would request painting while the rows are half rebuilt.
    rg_ZiDongZhongHua = 0;
    CByteBuffer kept;
    // Cell 0 decides this whichever column is sorted, and such a row stays first in both
    // directions.
    const bool parentRow = rg_QuBiaoXiangWenBen(0, 0) == L"..";
    if (parentRow) {
        kept = rg_QuShouXiangJiLu();
        ChangeLock lock(*this);
        rg_BiaoXiangShuZu.Remove(0);
    }
    rg_PaiXuBiaoXiang(rg_BiaoXiangShuZu, column, ascending);
    if (parentRow) {
        // A placeholder that makes room at index 0; the kept record then replaces it whole, so its
        // picture, colours and check state survive. The insertion takes rg_Suo itself, so the lock
        // below is taken only after it returns.
        rg_ChaRuBiaoXiang(0, L"", -1, 0, {});
        ChangeLock lock(*this);
        rg_BiaoXiangShuZu[0] = kept;
    }
    rg_ZiDongZhongHua = 1;
    RequestRows(-1, -1);
    return 1;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
