#include "banner/inputbox/InputBox.h"

#include <cmath>

#include "banner/inputbox/InputBoxLayout.h"
#include "components/IconCache.h"
#include "components/TextFit.h"
#include "platform/app/WinWait.h"
#include "platform/system/Seams.h"
#include "platform/win/WinDialogs.h"
#include "services/window/DroppedPaths.h"
#include "services/window/InformationBox.h"

namespace rg_Orvane_MingLingJi {

namespace {

constexpr wchar_t kButtonFont[] = L"微软雅黑, 16, 0, 0, 0, 0, 0";
constexpr wchar_t kPromptFont[] = L"微软雅黑, 12, 0, 0, 0, 0, 0";
constexpr wchar_t kMeasureFont[] = L"微软雅黑, 13, 0, 0, 0, 0, 0";
constexpr wchar_t kDiscardQuestion[] = L"内容已经修改，确认要放弃？";
constexpr wchar_t kKeepTextMarker[] = L"-1";
// OK and Cancel, no icon, with both modality bits set (0x3001).
constexpr UINT kDiscardQuestionStyle = MB_OKCANCEL | MB_SYSTEMMODAL | MB_TASKMODAL;
constexpr UINT kInformationStyle = MB_OK | MB_ICONINFORMATION;
constexpr uint32_t kPromptColor = 0x008000;
constexpr uint32_t kInformationBackground = 0xECECEC;
constexpr uint32_t kInputBackground = 0xFFFFFF;

void CloseProgramWideBoxWindow() {
    rg_OrvaneShuRuKuangLei& box = rg_QuanJuShuRuKuang();
    // Does nothing when no box is open. Destroying the window also ends the pump in Show, so a
    // waiting caller returns as if the box had been cancelled.
    if (box.HasWindow()) box.DestroyNativeWindow();
}

}  // namespace

rg_OrvaneShuRuKuangLei& rg_QuanJuShuRuKuang() {
    static rg_OrvaneShuRuKuangLei box;
    // The static initialiser runs once, so the closer is registered on the first use of the box
    // and not again; the comma expression just supplies a value for it.
    [[maybe_unused]] static const bool hooked = (SetInputBoxWindowCloser(&CloseProgramWideBoxWindow), true);
    return box;
}

rg_OrvaneShuRuKuangLei::rg_OrvaneShuRuKuangLei() {
    m_properties.systemMenu = true;
    m_properties.maximizeBox = true;
    m_properties.minimizeBox = true;
    m_properties.borderStyle = kBorderSizable;
    m_properties.alwaysOnTop = true;
    m_properties.escapeCloses = true;
}

bool rg_OrvaneShuRuKuangLei::rg_XiangDeng(const rg_OrvaneShuRuKuangLei& other) const {
    // The plain members could match, but the children are this box's own.
    return this == &other;
}

int rg_OrvaneShuRuKuangLei::rg_QuSheJiKuanDu() { return ScaleDesignLength(kDesignWidth); }
int rg_OrvaneShuRuKuangLei::rg_QuSheJiGaoDu() { return ScaleDesignLength(kDesignHeight); }

// Used both to bind the click handler and to redraw after creation. A new button has to be added
// here, and the array size raised, or it gets neither.
std::array<rg_OrvaneAnNiu1*, 10> rg_OrvaneShuRuKuangLei::Buttons() {
    return {&rg_HuiFuAnNiu,   &rg_QingKongAnNiu, &rg_NianTieAnNiu,        &rg_DaoRuNeiRongAnNiu,   &rg_DaoRuLuJingAnNiu,
            &rg_QueDingAnNiu, &rg_GuanBiAnNiu,   &rg_TianJiaZhiLingAnNiu, &rg_ShanChuZhiLingAnNiu, &rg_XiuGaiZhiLingAnNiu};
}

// Called before the first child is created, so the handlers are in place when the child windows
// start to raise events.
void rg_OrvaneShuRuKuangLei::rg_BangDingShiJian() {
    Created.Bind<&rg_OrvaneShuRuKuangLei::rg_CeLiangHangGao>(this);
    SizeChanged.Bind<&rg_OrvaneShuRuKuangLei::rg_TiaoZhengBuJu>(this);
    Closing.Bind<&rg_OrvaneShuRuKuangLei::rg_QueRenGuanBi>(this);
    Destroying.Bind<&rg_OrvaneShuRuKuangLei::KeepTextForNextShow>(this);
    for (rg_OrvaneAnNiu1* button : Buttons()) button->rg_BeiDanJi.Bind<&rg_OrvaneShuRuKuangLei::rg_AnNiuBeiDanJi>(this);
    rg_WenBenKuang.FilesDropped.Bind<&rg_OrvaneShuRuKuangLei::rg_WenJianBeiTuoFang>(this);
    rg_WenBenKuang.KeyDown.Bind<&rg_OrvaneShuRuKuangLei::rg_HuiCheQueRen>(this);
    rg_ZhiLingLieBiao.rg_XiangMuBeiXuanQuJianDan.Bind<&rg_OrvaneShuRuKuangLei::rg_LieBiaoXuanZeGaiBian>(this);
}

void rg_OrvaneShuRuKuangLei::SetUpButton(rg_OrvaneAnNiu1& button, const wchar_t* caption, int resource,
                                         int pictureSize) {
    // A null caption leaves the button's caption as it is. The close button is set up that way
    // because Show has already chosen its caption by mode.
    if (caption) button.rg_ZhiBiaoTi(caption);
    // A size of 0 skips the caption font and the fixed picture size, as for the three buttons
    // beside the instruction list.
    if (pictureSize > 0) {
        // Applied by the button once its window exists.
        button.rg_ZiTi = kButtonFont;
        button.rg_GuDingTuPianKuanDu = pictureSize;
        button.rg_GuDingTuPianGaoDu = pictureSize;
    }
    button.rg_ZhiZiYuanTuPian(resource);
}

void rg_OrvaneShuRuKuangLei::rg_ChuangJianZiZuJian() {
    rg_BangDingShiJian();

    CreateChild(rg_GongJuLan, 101, 10, 339, 595, 51);
    // Read after the bar has been created, as the next five buttons need its window for their
    // parent. Their coordinates therefore count from the bar's corner, not from the form's.
    HWND bar = rg_GongJuLan.Hwnd();
    SetUpButton(rg_HuiFuAnNiu, L"恢复", 506, 32);
    CreateChildIn(bar, rg_HuiFuAnNiu, 102, 0, 0, 96, 45);
    SetUpButton(rg_QingKongAnNiu, L"清空", 507, 28);
    CreateChildIn(bar, rg_QingKongAnNiu, 103, 101, 0, 96, 45);
    SetUpButton(rg_NianTieAnNiu, L"粘贴", 508, 28);
    CreateChildIn(bar, rg_NianTieAnNiu, 104, 202, 0, 96, 45);
    SetUpButton(rg_DaoRuNeiRongAnNiu, L"导入内容", 509, 28);
    CreateChildIn(bar, rg_DaoRuNeiRongAnNiu, 105, 303, 0, 136, 45);
    SetUpButton(rg_DaoRuLuJingAnNiu, L"导入路径", 510, 28);
    CreateChildIn(bar, rg_DaoRuLuJingAnNiu, 106, 445, 0, 136, 45);

    SetUpButton(rg_QueDingAnNiu, L"确定", 511, 28);
    CreateChild(rg_QueDingAnNiu, 107, 611, 339, 96, 45);

    rg_TiShiKuang.SetFontText(kPromptFont);
    rg_TiShiKuang.SetMultiLine(true);
    rg_TiShiKuang.SetTextColor(kPromptColor);
    rg_TiShiKuang.SetBackgroundColor(kColorButtonFace);
    rg_TiShiKuang.SetBorder(false);
    CreateChild(rg_TiShiKuang, 108, 5, 6, 464, 40);

    rg_CeLiangHuaBan.SetFontText(kMeasureFont);
    // Never seen by the user: it is there so that rg_CeLiangHangGao can measure text in
    // kMeasureFont.
    rg_CeLiangHuaBan.SetVisible(false);
    CreateChild(rg_CeLiangHuaBan, 109, 493, 86, 136, 32);

    rg_WenBenKuang.SetPlainText(true);
    rg_WenBenKuang.SetWordWrap(true);
    rg_WenBenKuang.SetKeepSelection(true);
    // A thin sunken edge instead of the usual client edge.
    rg_WenBenKuang.SetBorder(false);
    rg_WenBenKuang.AddStyle(0, WS_EX_STATICEDGE);
    rg_WenBenKuang.AcceptFiles(true);
    CreateChild(rg_WenBenKuang, 110, 5, 62, 480, 184);

    SetUpButton(rg_GuanBiAnNiu, nullptr, 512, 28);
    CreateChild(rg_GuanBiAnNiu, 111, 714, 339, 96, 45);

    // Kept as sources only: the list renders them at its line height.
    CByteBuffer readyMade;
    rg_ZhiLingLieBiao.rg_XiangMuTuPianZu.rg_ZhiTuPian(0, 513, readyMade, -1, -1);
    CByteBuffer own;
    rg_ZhiLingLieBiao.rg_XiangMuTuPianZu.rg_ZhiTuPian(1, 514, own, -1, -1);
    CreateChild(rg_ZhiLingLieBiao, 112, 542, 51, 114, 26);

    SetUpButton(rg_TianJiaZhiLingAnNiu, L"添加", 515, 0);
    CreateChild(rg_TianJiaZhiLingAnNiu, 113, 663, 51, 70, 26);
    SetUpButton(rg_ShanChuZhiLingAnNiu, L"删除", 516, 0);
    CreateChild(rg_ShanChuZhiLingAnNiu, 114, 817, 51, 70, 26);
    SetUpButton(rg_XiuGaiZhiLingAnNiu, L"修改", 511, 0);
    CreateChild(rg_XiuGaiZhiLingAnNiu, 115, 740, 51, 70, 26);
}

int32_t rg_OrvaneShuRuKuangLei::rg_XianShi(const std::wstring& text, const std::wstring& prompt,
                                           const std::wstring& title, std::wstring* result,
                                           const std::wstring& instructions, const std::wstring& listCaption,
                                           const std::wstring& section) {
    return rg_QuanJuShuRuKuang().Show(text, prompt, title, result, instructions, listCaption, section);
}

int32_t rg_OrvaneShuRuKuangLei::Show(const std::wstring& text, const std::wstring& prompt, const std::wstring& title,
                                     std::wstring* result, const std::wstring& instructions,
                                     const std::wstring& listCaption, const std::wstring& section) {
    // There is one shared box, and handlers run while Show is pumping, so one of them may call it
    // again. Such a call returns 0 before it changes anything in the open box.
    if (HasWindow()) return 0;
    // The result pointer picks the mode: null shows information, anything else asks for input.
    const bool input = result != nullptr;

    rg_TiShiKuang.SetText(prompt);
    // The box is reused, so without this reset a cancelled show after a confirmed one would return
    // 1 and hand out the old result.
    rg_YiQueDing = 0;
    rg_WenBenKuang.SetMultiLine(true);
    if (text != kKeepTextMarker) rg_WenBenKuang.SetText(text);
    rg_ChuShiWenBen() = input ? text : std::wstring();
    SetText(!title.empty() ? title : input ? L"输入：" : L"信息：");

    rg_DaoRuNeiRongAnNiu.SetVisible(false);
    rg_DaoRuLuJingAnNiu.SetVisible(false);
    rg_QueDingAnNiu.SetVisible(input);
    rg_GongJuLan.SetVisible(input);
    rg_WenBenKuang.SetBackgroundColor(input ? kInputBackground : kInformationBackground);
    // Also decides how the box closes: rg_QueRenGuanBi asks nothing when the text area is
    // read-only.
    rg_WenBenKuang.SetReadOnly(!input);
    rg_GuanBiAnNiu.rg_ZhiBiaoTi(input ? L"取消" : L"关闭");

    SetVisible(true);
    FillInstructionList(instructions, listCaption, section);

    // When the form cannot be shown the caller gets 0 and its string is not touched, the same as
    // for a cancelled box.
    if (!ShowForm(nullptr)) return 0;
    // Every message but a quit is dispatched meanwhile; a quit that comes is
    // left for the caller's loop once the window is gone.
    PumpWhileKeepingQuit([this] { return HasWindow(); }, kFineWaitStepMs);

    // Written after a confirmed input alone, so on cancel the caller's string keeps its value.
    if (rg_YiQueDing && input) *result = rg_JieGuoWenBen;
    // The next show starts with the caret at the start and nothing selected,
    // whatever was selected last (全选 remembers "to the end").
    rg_WenBenKuang.SetSelection(0, 0);
    return rg_YiQueDing;
}

int rg_OrvaneShuRuKuangLei::KeepTextForNextShow(CBaseObject*, int, DestroyingArgs&) {
    // The text area's window goes with the box's; what the user left in it is
    // the content a later show with "-1" keeps.
    rg_WenBenKuang.SetText(rg_WenBenKuang.Text());
    return 0;
}

int32_t rg_OrvaneShuRuKuangLei::rg_XinXiKuang(const std::wstring& text, const std::wstring& caption) {
    return ShowOwnedMessageBox(Hwnd(), text, caption, kInformationStyle);
}

int rg_OrvaneShuRuKuangLei::rg_CeLiangHangGao(CBaseObject*, int, CreatedArgs&) {
    const SIZE letter = rg_CeLiangHuaBan.TextExtent(L"A");
    const SIZE ideograph = rg_CeLiangHuaBan.TextExtent(L"中");
    // A third of the two widths together, rounded up: 9 for "A" and 17 for "中" give 26 / 3 = 8.67,
    // so 9. Dividing by 3.0 matters, since an integer division would drop the fraction before ceil
    // sees it.
    const int32_t characterWidth = static_cast<int32_t>(std::ceil((letter.cx + ideograph.cx) / 3.0));
    rg_WenBenDuLiang.rg_ZhengShu10 = characterWidth;
    // rg_ZhengShu8 is the last position that still belongs to the character, hence the - 1: a
    // start of 0 and a width of 9 give 8. rg_ZhengShu9 follows the same rule with the line height
    // below.
    if (rg_WenBenDuLiang.rg_QiYong != 0)
        rg_WenBenDuLiang.rg_ZhengShu8 = rg_WenBenDuLiang.rg_ZhengShu6 + characterWidth - 1;
    // One pixel more than the measured height of the ideograph: 17 gives 18.
    const int32_t lineHeight = ideograph.cy + 1;
    rg_WenBenDuLiang.rg_ZhengShu11 = lineHeight;
    if (rg_WenBenDuLiang.rg_QiYong != 0)
        rg_WenBenDuLiang.rg_ZhengShu9 = rg_WenBenDuLiang.rg_ZhengShu7 + lineHeight - 1;

    // Fits the bar to its last button. In design units that button starts at 445 and is 136 wide,
    // so the bar goes from 595 by 51 to 581 by 45. The layout below reads the bar's height, so
    // this has to come first.
    rg_GongJuLan.SetSize(rg_DaoRuLuJingAnNiu.Left() + rg_DaoRuLuJingAnNiu.Width(), rg_DaoRuLuJingAnNiu.Height());
    rg_WenBenKuang.SetFocus();
    // A button takes its caption font in its own created handler without
    // drawing again, after its first frames; from the second show on no
    // first shown event draws it again either.
    for (rg_OrvaneAnNiu1* button : Buttons()) button->rg_ZhongHua();
    // The toolkit tells a container its size before it is created: lay out
    // again now that the prompt can be measured and the tool bar has its size.
    SizeChangedArgs size{ClientWidth(), ClientHeight()};
    rg_TiaoZhengBuJu(this, 0, size);
    return 0;
}

// Reads the client size itself and ignores the one in its arguments, so rg_CeLiangHangGao can call
// it directly. The sizes are gathered first, LayOutInputBox works out the places from them, and
// the children are moved last.
int rg_OrvaneShuRuKuangLei::rg_TiaoZhengBuJu(CBaseObject*, int, SizeChangedArgs&) {
    InputBoxSizes sizes;
    sizes.clientWidth = ClientWidth();
    sizes.clientHeight = ClientHeight();
    // The prompt is measured 12 narrower than the client area, so 900 gives 888, with the
    // character width and line height that rg_CeLiangHangGao stored. Before that handler has run
    // for the first time the estimate has no measured values to use.
    sizes.promptHeight = rg_GuSuanWenBenGaoDu(rg_TiShiKuang.Text(), sizes.clientWidth - 12, &rg_WenBenDuLiang);
    sizes.listVisible = rg_ZhiLingLieBiao.Visible();
    sizes.listHeight = rg_ZhiLingLieBiao.Height();
    sizes.addWidth = rg_TianJiaZhiLingAnNiu.Width();
    sizes.modifyWidth = rg_XiuGaiZhiLingAnNiu.Width();
    sizes.toolBarHeight = rg_GongJuLan.Height();
    sizes.closeWidth = rg_GuanBiAnNiu.Width();
    sizes.closeHeight = rg_GuanBiAnNiu.Height();
    sizes.confirmWidth = rg_QueDingAnNiu.Width();
    const InputBoxPlaces p = LayOutInputBox(sizes);

    rg_TiShiKuang.Move(p.prompt.x, p.prompt.y, p.prompt.width, p.prompt.height);
    // The list and its three buttons stay where they are while the list is hidden; the layout is
    // told the same through listVisible.
    if (sizes.listVisible) {
        rg_ZhiLingLieBiao.Move(p.list.x, p.list.y, p.list.width, p.list.height);
        rg_TianJiaZhiLingAnNiu.SetPosition(p.addX, p.listButtonsY);
        rg_XiuGaiZhiLingAnNiu.SetPosition(p.modifyX, p.listButtonsY);
        rg_ShanChuZhiLingAnNiu.SetPosition(p.deleteX, p.listButtonsY);
    }
    rg_WenBenKuang.Move(p.text.x, p.text.y, p.text.width, p.text.height);
    rg_GongJuLan.SetPosition(p.toolBarX, p.toolBarY);
    rg_GuanBiAnNiu.SetPosition(p.closeX, p.buttonsY);
    rg_QueDingAnNiu.SetPosition(p.confirmX, p.buttonsY);
    return 0;
}

int rg_OrvaneShuRuKuangLei::rg_QueRenGuanBi(CBaseObject*, int, ClosingArgs&) {
    if (rg_WenBenKuang.ReadOnly()) return 0;
    if (rg_WenBenKuang.Text() == rg_ChuShiWenBen()) return 0;
    const int answer = ShowOwnedMessageBox(Hwnd(), kDiscardQuestion, kInformationCaption, kDiscardQuestionStyle);
    // Only OK lets the edits go; a question that could not be asked keeps them.
    return answer == IDOK ? 0 : 1;
}

int rg_OrvaneShuRuKuangLei::rg_WenJianBeiTuoFang(CBaseObject*, int, FilesDroppedArgs& args) {
    std::wstring text;
    rg_TuoFangLuJingZhuanWenBen(text, args.paths, L"*.*", Hwnd());
    // Dropped paths replace the whole text; unlike the file import, no key keeps the old content.
    rg_WenBenKuang.SetText(text);
    return 0;
}

int rg_OrvaneShuRuKuangLei::rg_HuiCheQueRen(CBaseObject*, int, KeyDownArgs& args) {
    if (args.key == VK_RETURN && !rg_WenBenKuang.MultiLine()) {
        ButtonClickedArgs click;
        rg_AnNiuBeiDanJi(&rg_QueDingAnNiu, 0, click);
    }
    return 0;
}

int rg_OrvaneShuRuKuangLei::rg_AnNiuBeiDanJi(CBaseObject* sender, int, ButtonClickedArgs&) {
    if (sender == &rg_QueDingAnNiu) {
        rg_YiQueDing = 1;
        // Taken while the text area still has its window. Show reads this copy once the pump has
        // ended, when the window no longer exists.
        rg_JieGuoWenBen = rg_WenBenKuang.Text();
        DestroyNativeWindow();
    } else if (sender == &rg_GuanBiAnNiu) {
        // Leaves rg_YiQueDing at 0, which is how Show tells a cancel from a confirm.
        DestroyNativeWindow();
    } else if (sender == &rg_NianTieAnNiu) {
        rg_WenBenKuang.SetText(Seams().GetClipboardText());
    } else if (sender == &rg_QingKongAnNiu) {
        rg_WenBenKuang.SetText(std::wstring());
    } else if (sender == &rg_HuiFuAnNiu) {
        // Goes back to the text recorded by Show, so an unedited box after this closes without the
        // discard question.
        rg_WenBenKuang.SetText(rg_ChuShiWenBen());
    } else if (sender == &rg_DaoRuNeiRongAnNiu) {
        // Both import buttons take the same route and differ in the kind they pass.
        ImportFiles(ImportKind::Contents);
    } else if (sender == &rg_DaoRuLuJingAnNiu) {
        ImportFiles(ImportKind::Paths);
    } else if (sender == &rg_TianJiaZhiLingAnNiu) {
        AddInstructions();
    } else if (sender == &rg_ShanChuZhiLingAnNiu) {
        DeleteInstruction();
    } else if (sender == &rg_XiuGaiZhiLingAnNiu) {
        ModifyInstruction();
    }
    return 0;
}

}  // namespace rg_Orvane_MingLingJi
