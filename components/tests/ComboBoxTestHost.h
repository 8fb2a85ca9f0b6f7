// A form holding combo boxes for the combo box tests, and a recorder of the
// combo's events.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "components/combo/ComboBox.h"
#include "platform/controls/CtlPictureBox.h"
#include "platform/win/WinForm.h"
#include "tests/support/TestSupport.h"

namespace combotest {

using rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneZuGeKuang1;
namespace cz = rg_OrvaneMingLingJi_ChuangKouZuJian;

inline const wchar_t kDelayListText[] = L"立即运行\r\n等待2秒再检测运行\r\n等待5秒再检测运行\r\n等待10秒再检测运行";

// A form of the given client size. Each combo gets its design rectangle and,
// when `inContainer`, sits in a child container at `containerRect`.
class ComboHost : public Generated<ComboHost, CWinForm> {
public:
    static constexpr char kClassName[] = "ComboHost";

    struct Placed {
        rg_OrvaneZuGeKuang1* combo;
        RECT rect;  // x, y, width, height in design pixels
        bool inContainer;
    };

    int width = 600;
    int height = 400;
    RECT containerRect{0, 0, 0, 0};
    std::vector<Placed> combos;
    CPictureBox container;

    int rg_QuSheJiKuanDu() override { return ScaleDesignLength(width); }
    int rg_QuSheJiGaoDu() override { return ScaleDesignLength(height); }
    void rg_ChuangJianZiZuJian() override {
        int id = 101;
        if (containerRect.right > 0) {
            container.SetBackgroundColor(0xE0E0E0);
            CreateChild(container, id++, containerRect.left, containerRect.top, containerRect.right,
                        containerRect.bottom);
        }
        for (Placed& placed : combos) {
            const RECT& r = placed.rect;
            if (placed.inContainer)
                CreateChildIn(container.Hwnd(), *placed.combo, id++, r.left, r.top, r.right, r.bottom);
            else
                CreateChild(*placed.combo, id++, r.left, r.top, r.right, r.bottom);
        }
    }

    // Shows the form at a fixed screen place, so real pointer input can aim.
    bool Open(int screenX = 60, int screenY = 60) {
        if (!ShowForm()) return false;
        SetWindowPos(Hwnd(), HWND_TOP, screenX, screenY, 0, 0, SWP_NOSIZE);
        SetForegroundWindow(Hwnd());
        testsupport::PumpPending();
        return true;
    }
};

// Counts every event of one combo box and keeps the last arguments.
class ComboRecorder : public Generated<ComboRecorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "ComboRecorder";

    int pickedSimple = 0;
    int textChanged = 0;
    int opening = 0;
    int closed = 0;
    int picking = 0;
    int picked = 0;
    int selectionChanging = 0;
    int captionClicks = 0;
    int rightClicks = 0;
    int pointerLeft = 0;
    int pointerEntered = 0;
    int lastPickingIndex = -2;
    std::wstring lastChangingText;
    std::vector<std::wstring> textsWhenChanged;
    int openingAnswer = 0;
    int pickingAnswer = 0;
    int changingAnswer = 0;
    int captionAnswer = 0;
    rg_OrvaneZuGeKuang1* combo = nullptr;

    void Attach(rg_OrvaneZuGeKuang1& target) {
        combo = &target;
        target.rg_XiangMuBeiXuanQuJianDan.Bind<&ComboRecorder::OnPickedSimple>(this);
        target.rg_NeiRongBeiGaiBian.Bind<&ComboRecorder::OnTextChanged>(this);
        target.rg_LieBiaoJiangDaKai.Bind<&ComboRecorder::OnOpening>(this);
        target.rg_LieBiaoBeiGuanBi.Bind<&ComboRecorder::OnClosed>(this);
        target.rg_XiangMuJiangXuanQu.Bind<&ComboRecorder::OnPicking>(this);
        target.rg_XiangMuBeiXuanQu.Bind<&ComboRecorder::OnPicked>(this);
        target.rg_XuanZhongJiangGaiBian.Bind<&ComboRecorder::OnChanging>(this);
        target.rg_BiaoTiBeiDanJi.Bind<&ComboRecorder::OnCaption>(this);
        target.rg_BeiYouJi.Bind<&ComboRecorder::OnRightClick>(this);
        target.rg_ShuBiaoLiKai.Bind<&ComboRecorder::OnLeft>(this);
        target.rg_ShuBiaoJinRuLieBiao.Bind<&ComboRecorder::OnEntered>(this);
    }

    int OnPickedSimple(CBaseObject*, int, cz::ComboItemPickedSimpleArgs&) { return ++pickedSimple, 0; }
    int OnTextChanged(CBaseObject*, int, cz::ComboTextChangedArgs&) {
        ++textChanged;
        textsWhenChanged.push_back(combo ? combo->rg_BianJiKuang.Text() : std::wstring());
        return 0;
    }
    int OnOpening(CBaseObject*, int, cz::ComboListOpeningArgs&) { return ++opening, openingAnswer; }
    int OnClosed(CBaseObject*, int, cz::ComboListClosedArgs&) { return ++closed, 0; }
    int OnPicking(CBaseObject*, int, cz::ComboItemPickingArgs& args) {
        ++picking;
        lastPickingIndex = args.index;
        return pickingAnswer;
    }
    int OnPicked(CBaseObject*, int, cz::ComboItemPickedArgs&) { return ++picked, 0; }
    int OnChanging(CBaseObject*, int, cz::ComboSelectionChangingArgs& args) {
        ++selectionChanging;
        lastChangingText = args.newText;
        return changingAnswer;
    }
    int OnCaption(CBaseObject*, int, cz::ComboCaptionClickedArgs&) { return ++captionClicks, captionAnswer; }
    int OnRightClick(CBaseObject*, int, cz::ComboRightClickedArgs&) { return ++rightClicks, 0; }
    int OnLeft(CBaseObject*, int, cz::ComboPointerLeftArgs&) { return ++pointerLeft, 0; }
    int OnEntered(CBaseObject*, int, cz::ComboPointerEnteredArgs&) { return ++pointerEntered, 0; }
};

// The delay chooser as the main window sets it up: pick-only, four items,
// item 1 selected.
inline void SetUpDelayChooser(rg_OrvaneZuGeKuang1& combo) {
    combo.rg_ZhiBiaoTi(L"检测到未运行时");
    combo.rg_ZhiLieBiaoWenBen(kDelayListText);
    combo.rg_ZhiXianXingXuanZhongXiang(1);
}

// The path box (resource 500) or the argument box (501) as the main window
// sets them up: editable, no drop button, a 24 x 24 picture.
inline void SetUpPathBox(rg_OrvaneZuGeKuang1& combo, const std::wstring& caption, int resource) {
    combo.rg_ZhiBiaoTi(caption);
    combo.rg_WuXiaLaAnNiu = 1;
    combo.rg_ZhongHua();
    combo.rg_BianJiMoShi = 1;
    combo.rg_ZhongHua();
    combo.rg_ZhiXiangMuTuPian(resource, 0);
    combo.rg_ZhiMoRenTuPianChiCun();
}

// The screen point of a client point of the combo's window.
inline POINT OnScreen(const rg_OrvaneZuGeKuang1& combo, int x, int y) {
    return testsupport::ScreenPointOf(combo.Hwnd(), x, y);
}

// A mouse message to the visible surface at a client point of it.
inline void SendToSurface(rg_OrvaneZuGeKuang1& combo, UINT message, int x, int y, WPARAM keys = 0) {
    SendMessageW(combo.rg_XianShiHuaBan.Hwnd(), message, keys, MAKELPARAM(x, y));
}

}  // namespace combotest
