// The maker's input and information box: a modal box that shows a text
// (information mode) or asks for one (input mode), with a tool bar, an
// instruction list of ready-made and the user's own texts, and file import.
// The program has one, rg_QuanJuShuRuKuang; its window exists only while a
// show runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "banner/inputbox/FileImport.h"
#include "components/button/Button.h"
#include "components/combo/ComboBox.h"
#include "components/edit/EditBox.h"
#include "platform/controls/CtlEdit.h"
#include "platform/controls/CtlPictureBox.h"
#include "platform/controls/PainterControl.h"
#include "platform/win/WinForm.h"
#include "services/window/PositionRecord.h"

namespace rg_Orvane_MingLingJi {

using rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_OrvaneChaoJiBianJiKuang1;
using rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneAnNiu1;
using rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneZuGeKuang1;
using rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonClickedArgs;
using rg_OrvaneMingLingJi_ChuangKouZuJian::ComboItemPickedSimpleArgs;

class rg_OrvaneShuRuKuangLei : public Generated<rg_OrvaneShuRuKuangLei, CWinForm> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneShuRuKuangLei";
    static constexpr int kDesignWidth = 884;
    static constexpr int kDesignHeight = 610;

    rg_OrvaneShuRuKuangLei();

    virtual void rg_BangDingShiJian();
    void rg_ChuangJianZiZuJian() override;
    int rg_QuSheJiKuanDu() override;
    int rg_QuSheJiGaoDu() override;

    // Equal only to itself, as its child controls are.
    bool rg_XiangDeng(const rg_OrvaneShuRuKuangLei& other) const;

    // Shows the program-wide box and waits until its window is gone. A text
    // of exactly "-1" keeps the text area's content; result omitted (null)
    // selects information mode. 1 when the user confirmed; 0 otherwise, and
    // at once, untouched, when the box is already open.
    static int32_t rg_XianShi(const std::wstring& text, const std::wstring& prompt, const std::wstring& title,
                              std::wstring* result, const std::wstring& instructions,
                              const std::wstring& listCaption, const std::wstring& section);

    // An OK box with the information icon owned by the box's window.
    int32_t rg_XinXiKuang(const std::wstring& text, const std::wstring& caption);

    // Handlers bound by rg_BangDingShiJian. All return 0 except the close
    // question, which refuses with 1.
    int rg_CeLiangHangGao(CBaseObject* sender, int tag, CreatedArgs& args);
    int rg_TiaoZhengBuJu(CBaseObject* sender, int tag, SizeChangedArgs& args);
    int rg_QueRenGuanBi(CBaseObject* sender, int tag, ClosingArgs& args);
    int rg_AnNiuBeiDanJi(CBaseObject* sender, int tag, ButtonClickedArgs& args);
    int rg_WenJianBeiTuoFang(CBaseObject* sender, int tag, FilesDroppedArgs& args);
    int rg_HuiCheQueRen(CBaseObject* sender, int tag, KeyDownArgs& args);
    int rg_LieBiaoXuanZeGaiBian(CBaseObject* sender, int tag, ComboItemPickedSimpleArgs& args);

    // The instruction list: the own instructions to the settings store, and
    // the marker of an own instruction removed.
    void rg_BaoCunZiDingYiZhiLing();
    static std::wstring rg_QuChuZiDingYiBiaoJi(const std::wstring& text);

    // The text the box was shown with in input mode, kept in the text area's
    // spare text.
    std::wstring& rg_ChuShiWenBen() { return rg_WenBenKuang.m_baseText; }

    // Show's instruction step: fills and shows the list, or empties and
    // hides it with its three buttons.
    void FillInstructionList(const std::wstring& instructions, const std::wstring& listCaption,
                             const std::wstring& section);

    int32_t rg_XuanQuMoShi = 0;                  // how a picked instruction enters the text area
    std::wstring rg_ZiDingYiZhiLing;             // the user's own instructions, as stored
    std::wstring rg_ZhiLingJieMing;              // settings section of those instructions
    std::wstring rg_JieGuoWenBen;                // the text area's text when 确定 was pressed
    int32_t rg_YiQueDing = 0;                    // 1 once 确定 was pressed in this show
    rg_OrvaneWeiZhiLei rg_WenBenDuLiang;         // character width and line height for the prompt
    CPictureBox rg_GongJuLan;                    // 101: the tool bar
    rg_OrvaneAnNiu1 rg_HuiFuAnNiu;               // 102 "恢复": puts the initial text back
    rg_OrvaneAnNiu1 rg_QingKongAnNiu;            // 103 "清空": clears the text
    rg_OrvaneAnNiu1 rg_NianTieAnNiu;             // 104 "粘贴": pastes
    rg_OrvaneAnNiu1 rg_DaoRuNeiRongAnNiu;        // 105 "导入内容": imports files' contents
    rg_OrvaneAnNiu1 rg_DaoRuLuJingAnNiu;         // 106 "导入路径": imports files' paths
    rg_OrvaneAnNiu1 rg_QueDingAnNiu;             // 107 "确定": confirms
    CEditBox rg_TiShiKuang;                      // 108: the prompt line
    CPainter rg_CeLiangHuaBan;                   // 109: hidden, its font measures
    rg_OrvaneChaoJiBianJiKuang1 rg_WenBenKuang;  // 110: the text area
    rg_OrvaneAnNiu1 rg_GuanBiAnNiu;              // 111 "关闭" or "取消": closes or cancels
    rg_OrvaneZuGeKuang1 rg_ZhiLingLieBiao;       // 112: the instruction list
    rg_OrvaneAnNiu1 rg_TianJiaZhiLingAnNiu;      // 113 "添加": adds own instructions
    rg_OrvaneAnNiu1 rg_ShanChuZhiLingAnNiu;      // 114 "删除": deletes an own instruction
    rg_OrvaneAnNiu1 rg_XiuGaiZhiLingAnNiu;       // 115 "修改": changes an own instruction
    int32_t rg_HuLueXuanQu = 0;                  // set: the next pick in the instruction list is ignored

    KESTRUM_MEMBERS(rg_XuanQuMoShi, rg_ZiDingYiZhiLing, rg_ZhiLingJieMing, rg_JieGuoWenBen, rg_YiQueDing,
                    rg_WenBenDuLiang, rg_GongJuLan, rg_HuiFuAnNiu, rg_QingKongAnNiu, rg_NianTieAnNiu,
                    rg_DaoRuNeiRongAnNiu, rg_DaoRuLuJingAnNiu, rg_QueDingAnNiu, rg_TiShiKuang, rg_CeLiangHuaBan,
                    rg_WenBenKuang, rg_GuanBiAnNiu, rg_ZhiLingLieBiao, rg_TianJiaZhiLingAnNiu,
                    rg_ShanChuZhiLingAnNiu, rg_XiuGaiZhiLingAnNiu, rg_HuLueXuanQu)

private:
    int32_t Show(const std::wstring& text, const std::wstring& prompt, const std::wstring& title,
                 std::wstring* result, const std::wstring& instructions, const std::wstring& listCaption,
                 const std::wstring& section);
    int KeepTextForNextShow(CBaseObject* sender, int tag, DestroyingArgs& args);
    std::array<rg_OrvaneAnNiu1*, 10> Buttons();
    void SetUpButton(rg_OrvaneAnNiu1& button, const wchar_t* caption, int resource, int pictureSize);
    // 添加, 删除 and 修改 of the instruction list.
    void AddInstructions();
    void DeleteInstruction();
    void ModifyInstruction();
    // The selected item when it is one of the user's own, else -1.
    int SelectedOwnInstruction() const;
    void InsertOwnInstructions(const CTextArray& lines);
    void ImportFiles(ImportKind kind);
};

// The one input box of the program; its first use also hands the icon
// cache the function that closes the box's window.
rg_OrvaneShuRuKuangLei& rg_QuanJuShuRuKuang();

}  // namespace rg_Orvane_MingLingJi
