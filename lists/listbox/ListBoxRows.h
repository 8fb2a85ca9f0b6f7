// The rows, columns and pictures of the list box, with no window: the row
// records, the cell operations, check states, sorting by a column and the
// column array. The list box derives from it and turns the redraw requests
// the rows ask for into painting.
#pragma once

#include <cstdint>
#include <string>

#include "base/ByteBuffer.h"
#include "base/Containers.h"
#include "base/Mutex.h"
#include "lists/PictureList.h"
#include "lists/listbox/ListColumn.h"
#include "lists/listbox/RowRecord.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

class ListBoxRows {
public:
    static constexpr uint8_t kNoCheckBox = 3;  // the check state of a row without a check box
    static constexpr uint8_t kToggle = 255;    // the check state argument that toggles
    static constexpr int32_t kPictureInteger = 0xFFFFFF;  // kept beside every row and header picture

    ListBoxRows();
    ListBoxRows(const ListBoxRows&) = default;
    ListBoxRows& operator=(const ListBoxRows&) = default;
    virtual ~ListBoxRows() = default;

    CObjectArray<CByteBuffer> rg_BiaoXiangShuZu;  // one record per row (rg_ChaoLieBiaoXiangJiLu)
    CObjectArray<rg_OrvaneChaoLieKuangBiaoTouLie> rg_LieShuZu;  // the columns, left to right
    PictureList rg_TuPianLieBiao;          // row pictures
    PictureList rg_BiaoTouTuPianLieBiao;   // header pictures; nothing in this program fills them
    int32_t rg_ZiDongZhongHua = 1;         // 0: no redraw requests at all
    int32_t rg_JianChaMoShi = 2;           // 2: states 0, 1; 3: states 0, 1, 2; anything else counts up
    int32_t rg_LieBianHao = 0;             // exactly 1: an added column's title gets its number and "."
    int32_t rg_XianChengAnQuan = 0;        // non-zero: the changing operations hold rg_Suo
    CSharedMutex rg_Suo;                   // the rows' lock, shared with copies
    CByteBuffer rg_FenGeFu;                // separator between cells, 01 02 03 04
    int32_t rg_FenGeFuChangDu = 4;         // the separator's length in bytes
    int32_t rg_TouChangDu = 18;            // a record's head length in bytes
    int32_t rg_DingHang = 0;               // the first row shown (the view scrolls it)

    // -1 or a position past the last row appends; returns the new row's index.
    int32_t rg_ChaRuBiaoXiang(int32_t position, const std::wstring& firstCell, int32_t image, uint8_t checkState,
                              const CTextArray& cells);
    int32_t rg_ShanChuBiaoXiang(int32_t row);
    int32_t rg_QuBiaoXiangShu() const { return rg_BiaoXiangShuZu.Count(); }
    int32_t rg_ZhiBiaoXiangWenBen(int32_t row, int32_t column, const std::wstring& text);
    // With `bytes` given the text's bytes go there and the result is empty.
    std::wstring rg_QuBiaoXiangWenBen(int32_t row, int32_t column, CByteBuffer* bytes = nullptr) const;
    std::wstring rg_QuPaiXuWenBen(const CByteBuffer& record, int32_t column) const;
    int32_t rg_QuDanYuanGeWenBenYanSe(int32_t row, int32_t column) const;
    int32_t rg_QuBiaoXiangTuPian(int32_t row) const;
    void rg_ZhiBiaoXiangTuPian(int32_t row, int32_t image);
    uint8_t rg_QuBiaoXiangJiaCu(int32_t row) const;
    int32_t rg_ZhiJianChaZhuangTai(int32_t row, uint8_t state, int32_t noRedraw);
    uint8_t rg_QuJianChaZhuangTai(int32_t row) const;
    CByteBuffer rg_QuShouXiangJiLu() const;
    // Adds `picture` (when given) or else the picture `imageBytes` decode to
    // (when given, even to none), or else the program's own icon; an omitted
    // argument is null or a null object. The index, or -1 when the picture
    // has no bitmap (the list is then emptied).
    int32_t rg_JiaRuTuPian(const CByteBuffer* imageBytes = nullptr, const CPicture* picture = nullptr);
    int32_t rg_JiaRuLie(const std::wstring& title, int32_t width);
    std::wstring rg_QuLieBiaoTi(int32_t column) const;
    void rg_PaiXuBiaoXiang(CObjectArray<CByteBuffer>& rows, int32_t column, int32_t ascending) const;
    int32_t rg_AnLiePaiXu(int32_t column, int32_t ascending);

    int32_t ColumnCount() const { return rg_LieShuZu.Count(); }
    bool IsRow(int32_t row) const { return row >= 0 && row < rg_QuBiaoXiangShu(); }
    bool IsColumn(int32_t column) const { return column >= 0 && column < ColumnCount(); }
    // Null for a row that does not exist.
    const CByteBuffer* Record(int32_t row) const { return rg_BiaoXiangShuZu.At(row); }
    rg_ChaoLieBiaoXiangJiLu View(const CByteBuffer& record) const {
        return rg_ChaoLieBiaoXiangJiLu(record, rg_FenGeFu, rg_TouChangDu);
    }

    // The state after a toggle of `state` in check mode `mode`.
    static uint8_t ToggledCheckState(int32_t mode, uint8_t state);

protected:
    // A row redraw request (row and column -1 = all). Only called while
    // rg_ZiDongZhongHua is on.
    virtual void RequestRowPainting(int32_t row, int32_t column, int32_t updateBars, int32_t changedOnly,
                                    int32_t onlyThisRow);
    // A column was added, with rg_ZiDongZhongHua on: the header and then all
    // rows need painting.
    virtual void ColumnsChanged() {}
    // A picture was added (or the list emptied): the row height may change.
    virtual void PicturesChanged() {}

    void RequestRows(int32_t row, int32_t column, int32_t updateBars = 0, int32_t changedOnly = 0,
                     int32_t onlyThisRow = 0) {
        if (rg_ZiDongZhongHua) RequestRowPainting(row, column, updateBars, changedOnly, onlyThisRow);
    }

    // Holds rg_Suo for a scope, in thread-safe mode only.
    class ChangeLock {
    public:
        explicit ChangeLock(ListBoxRows& rows) : m_rows(rows.rg_XianChengAnQuan ? &rows : nullptr) {
            if (m_rows) m_rows->rg_Suo.Lock();
        }
        ~ChangeLock() {
            if (m_rows) m_rows->rg_Suo.Unlock();
        }
        ChangeLock(const ChangeLock&) = delete;
        ChangeLock& operator=(const ChangeLock&) = delete;

    private:
        ListBoxRows* m_rows;  // null outside thread-safe mode
    };
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
