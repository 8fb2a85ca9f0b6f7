// The input box's instruction list and file import.
#include "banner/inputbox/InputBox.h"

#include <richedit.h>

#include "banner/inputbox/FileImport.h"
#include "banner/inputbox/InstructionText.h"
#include "services/settings/ProgramSettings.h"
#include "services/window/InformationBox.h"

namespace rg_Orvane_MingLingJi {

namespace {

constexpr wchar_t kNothingToAdd[] = L"指令为空，不能添加！";
constexpr wchar_t kNothingToModify[] = L"指令为空，不能修改！";
constexpr wchar_t kChooseToDelete[] = L"请先选择一个你自己的添加的指令才能删除！";
constexpr wchar_t kChooseToModify[] = L"请先选择一个你自己的添加的指令才能修改！";
// Picture argument for the user's own rows. The separator row passes kNoPicture instead.
constexpr int32_t kOwnPicture = 1;
constexpr int32_t kNoPicture = -1;

// How a picked instruction reaches the text area: in place of the whole text, as a new line at its
// end, or over the current selection. FillInstructionList goes back to kReplaceAll whenever it
// fills the list.
enum PickMode : int32_t { kReplaceAll = 0, kAppendLine = 1, kReplaceSelection = 2 };

}  // namespace

std::wstring rg_OrvaneShuRuKuangLei::rg_QuChuZiDingYiBiaoJi(const std::wstring& text) {
    return RemoveInstructionMarker(text);
}

// Puts the marker in front of each line and inserts the rows above what the list already holds.
// With X on top, the lines A and B go in as B, then A, and the list reads A, B, X. A separator row
// must already stand in the list, since the rows above it are what counts as the user's own.
void rg_OrvaneShuRuKuangLei::InsertOwnInstructions(const CTextArray& lines) {
    // Each goes in at the top, so the last goes first.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        rg_ZhiLingLieBiao.rg_ChaRuXiangMu(kOwnInstructionMarker + *line, kOwnPicture, std::wstring());
}

// The ready-made instructions go in first, then the separator, then the own ones on top, so the
// finished list reads own rows, separator, ready-made rows. Without ready-made instructions the
// own ones are not read either, and the list and its three buttons are hidden.
void rg_OrvaneShuRuKuangLei::FillInstructionList(const std::wstring& instructions, const std::wstring& listCaption,
                                                 const std::wstring& section) {
    rg_OrvaneZuGeKuang1& list = rg_ZhiLingLieBiao;
    if (instructions.empty()) {
        list.rg_XianShiXuHao = 0;
        list.rg_ZhongHua();
        list.rg_ZhiLieBiaoWenBen(std::wstring());
        list.SetVisible(false);
        rg_TianJiaZhiLingAnNiu.SetVisible(false);
        rg_ShanChuZhiLingAnNiu.SetVisible(false);
        rg_XiuGaiZhiLingAnNiu.SetVisible(false);
        return;
    }
    list.rg_XianShiXuHao = 1;
    list.rg_ZhongHua();
    list.rg_ZhiLieBiaoWenBen(instructions);
    if (!section.empty()) {
        // Kept because rg_BaoCunZiDingYiZhiLing writes back to this section after each change of
        // the list.
        rg_ZhiLingJieMing = section;
        rg_ZiDingYiZhiLing = ReadOwnInstructions(rg_QuanJuPeiZhi, section);
        const CTextArray lines = SplitInstructionLines(rg_ZiDingYiZhiLing);
        // With nothing stored there is no separator row; AddInstructions inserts it along with the
        // first own instruction.
        if (!rg_ZiDingYiZhiLing.empty()) {
            list.rg_ChaRuXiangMu(kInstructionSeparatorRow, kNoPicture, std::wstring());
            InsertOwnInstructions(lines);
        }
    }
    // No row starts out selected, so SelectedOwnInstruction gives -1 until one is picked.
    list.rg_ZhiXianXingXuanZhongXiang(-1);
    if (!listCaption.empty()) list.rg_ZhiBiaoTi(listCaption);
    list.SetVisible(true);
    rg_XuanQuMoShi = kReplaceAll;
    rg_TianJiaZhiLingAnNiu.SetVisible(true);
    rg_XiuGaiZhiLingAnNiu.SetVisible(true);
    rg_ShanChuZhiLingAnNiu.SetVisible(true);
}

// Own instructions are the rows above the separator, so its index is also their count: at index 2,
// rows 0 and 1 are saved. An index of -1 leaves the loop unentered and stores an empty text. The
// joined text also stays in rg_ZiDingYiZhiLing, where DeleteInstruction looks to see whether
// anything is left.
void rg_OrvaneShuRuKuangLei::rg_BaoCunZiDingYiZhiLing() {
    const int32_t own = rg_ZhiLingLieBiao.rg_QuFenGeXiangWeiZhi();
    CTextArray texts;
    for (int32_t i = 0; i < own; ++i) texts.push_back(rg_ZhiLingLieBiao.rg_QuXiangMuWenBen(i));
    rg_ZiDingYiZhiLing = JoinOwnInstructions(texts, own);
    WriteOwnInstructions(rg_QuanJuPeiZhi, rg_ZhiLingJieMing, rg_ZiDingYiZhiLing);
}

int rg_OrvaneShuRuKuangLei::rg_LieBiaoXuanZeGaiBian(CBaseObject*, int, ComboItemPickedSimpleArgs&) {
    // Set by AddInstructions while it selects a row itself; the flag swallows one event and is
    // then cleared.
    if (rg_HuLueXuanQu) {
        rg_HuLueXuanQu = 0;
        return 0;
    }
    const std::wstring picked = rg_QuChuZiDingYiBiaoJi(rg_ZhiLingLieBiao.rg_QuWenBen());
    HWND text = rg_WenBenKuang.Hwnd();
    if (rg_XuanQuMoShi == kReplaceAll) {
        rg_WenBenKuang.SetText(picked);
    } else if (rg_XuanQuMoShi == kAppendLine && text) {
        const std::wstring line = picked + L"\r\n";
        // The range -1, -1 drops the selection and puts the caret at the end, so the following
        // EM_REPLACESEL inserts there and overwrites nothing. Its TRUE lets the user undo the
        // insertion.
        CHARRANGE end{-1, -1};
        SendMessageW(text, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&end));
        SendMessageW(text, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
    } else if (rg_XuanQuMoShi == kReplaceSelection && text) {
        SendMessageW(text, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(picked.c_str()));
    }
    if (text) rg_WenBenKuang.SetFocus();
    return 0;
}

// With the separator at index 2, rows 0 and 1 are returned as they are, while row 2 and the
// ready-made rows below it give -1. Deleting and modifying both rely on this to leave those rows
// alone.
int rg_OrvaneShuRuKuangLei::SelectedOwnInstruction() const {
    const int32_t i = rg_ZhiLingLieBiao.rg_XianXingXuanZhongXiang;
    const int32_t count = rg_ZhiLingLieBiao.rg_XiangMuShuZu.Count();
    const int32_t separator = rg_ZhiLingLieBiao.rg_QuFenGeXiangWeiZhi();
    // With no separator row there are no own instructions.
    if (i < 0 || i > count - 1 || separator < 0 || i >= separator) return -1;
    return i;
}

void rg_OrvaneShuRuKuangLei::AddInstructions() {
    const CTextArray lines = SplitInstructionLines(rg_WenBenKuang.Text());
    if (lines.empty()) {
        rg_XinXiKuang(kNothingToAdd, kInformationCaption);
        return;
    }
    if (rg_ZhiLingLieBiao.rg_QuFenGeXiangWeiZhi() < 0)
        rg_ZhiLingLieBiao.rg_ChaRuXiangMu(kInstructionSeparatorRow, kNoPicture, std::wstring());
    InsertOwnInstructions(lines);
    rg_BaoCunZiDingYiZhiLing();
    rg_HuLueXuanQu = 1;
    rg_ZhiLingLieBiao.rg_ZhiXianXingXuanZhongXiang(0);
    rg_HuLueXuanQu = 0;
}

void rg_OrvaneShuRuKuangLei::DeleteInstruction() {
    const int i = SelectedOwnInstruction();
    if (i < 0) {
        rg_XinXiKuang(kChooseToDelete, kInformationCaption);
        return;
    }
    rg_ZhiLingLieBiao.rg_ShanChuXiangMu(i);
    rg_BaoCunZiDingYiZhiLing();
    if (rg_ZiDingYiZhiLing.empty()) {
        const int32_t separator = rg_ZhiLingLieBiao.rg_QuFenGeXiangWeiZhi();
        if (separator >= 0) rg_ZhiLingLieBiao.rg_ShanChuXiangMu(separator);
    }
}

void rg_OrvaneShuRuKuangLei::ModifyInstruction() {
    const int i = SelectedOwnInstruction();
    if (i < 0) {
        rg_XinXiKuang(kChooseToModify, kInformationCaption);
        return;
    }
    const CTextArray lines = SplitInstructionLines(rg_WenBenKuang.Text());
    if (lines.empty()) {
        rg_XinXiKuang(kNothingToModify, kInformationCaption);
        return;
    }
    rg_ZhiLingLieBiao.rg_XiangMuShuZu[i].rg_WenBen = kOwnInstructionMarker + lines.front();
    rg_ZhiLingLieBiao.rg_ZhongHua();
    rg_BaoCunZiDingYiZhiLing();
}

// The import works on a copy of the text, and the text area is written back when RunFileImport
// returns true; otherwise it keeps its content and is not set again.
void rg_OrvaneShuRuKuangLei::ImportFiles(ImportKind kind) {
    std::wstring text = rg_WenBenKuang.Text();
    if (RunFileImport(kind, Hwnd(), text)) rg_WenBenKuang.SetText(text);
}

}  // namespace rg_Orvane_MingLingJi
