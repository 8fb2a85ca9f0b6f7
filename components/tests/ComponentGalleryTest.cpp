// One form with every button style, the label styles and two scroll bars,
// saved to the test artifacts for people to look at.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "components/IconCache.h"
#include "components/button/Button.h"
#include "components/label/SectionLabel.h"
#include "components/scroll/ScrollBar.h"
#include "components/tests/ComponentTestHost.h"
#include "platform/win/WinForm.h"
#include "tests/support/TestSupport.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;
using testsupport::PumpUntil;

namespace {

// AddButton and AddLabel only note a control and its place. The child windows are made in
// rg_ChuangJianZiZuJian, so all controls have to be added before the form is shown.
class GalleryForm : public Generated<GalleryForm, CWinForm> {
public:
    static constexpr char kClassName[] = "GalleryForm";

    // Held by pointer so that a control keeps its address when the vector grows; the pending lists
    // and the references returned by AddButton rely on that.
    std::vector<std::unique_ptr<rg_OrvaneAnNiu1>> buttons;
    std::vector<std::unique_ptr<rg_OrvaneBiaoQian>> labels;
    rg_OrvaneGunDongTiao1 horizontal;
    rg_OrvaneGunDongTiao1 vertical;

    int rg_QuSheJiKuanDu() override { return ScaleDesignLength(760); }
    int rg_QuSheJiGaoDu() override { return ScaleDesignLength(470); }

    rg_OrvaneAnNiu1& AddButton(const std::wstring& caption, int x, int y, int w, int h) {
        buttons.push_back(std::make_unique<rg_OrvaneAnNiu1>());
        rg_OrvaneAnNiu1& b = *buttons.back();
        b.rg_ZhiBiaoTi(caption);
        pending.push_back({&b, x, y, w, h});
        return b;
    }
    rg_OrvaneBiaoQian& AddLabel(const std::wstring& caption, int x, int y, int w, int h) {
        labels.push_back(std::make_unique<rg_OrvaneBiaoQian>());
        rg_OrvaneBiaoQian& l = *labels.back();
        l.rg_BiaoTi = caption;
        l.rg_ZiTi = L"微软雅黑, 13, 0, 0, 0, 0, 0";
        pendingLabels.push_back({&l, x, y, w, h});
        return l;
    }

    void rg_ChuangJianZiZuJian() override {
        // The ids run on through buttons, labels and bars, so no two children share one.
        int id = 101;
        for (const Place<rg_OrvaneAnNiu1>& p : pending) CreateChild(*p.what, id++, p.x, p.y, p.w, p.h);
        for (const Place<rg_OrvaneBiaoQian>& p : pendingLabels) CreateChild(*p.what, id++, p.x, p.y, p.w, p.h);
        // This bar gets its range and position before its window exists, the vertical one after,
        // so both orders are exercised.
        horizontal.rg_ZuiDaZhi = 81;
        horizontal.rg_NeiRongChiCun = 100;
        horizontal.rg_WeiZhi = 30;
        CreateChild(horizontal, id++, 10, 440, 600, 17);
        CreateChild(vertical, id++, 730, 10, 17, 447);
        // The window is already there and the field is written directly, so rg_GengXinChiCun has
        // to follow before the position is set.
        vertical.rg_ShuXiang = 1;
        vertical.rg_GengXinChiCun();
        vertical.rg_ZhiWeiZhi(60);
    }

private:
    // The pointer does not own the control; the vectors above do, or the form itself.
    template <class T>
    struct Place {
        T* what;
        int x, y, w, h;
    };
    std::vector<Place<rg_OrvaneAnNiu1>> pending;
    std::vector<Place<rg_OrvaneBiaoQian>> pendingLabels;
};

TEST(ComponentGallery, EveryButtonStyleLabelsAndScrollBarsOnOneForm) {
    // The icon cache is shared by the whole process. It is emptied here and again at the end, so
    // that icons do not pass between this test and others.
    rg_Orvane_MingLingJi::rg_TuBiaoBaoHuanCun.Clear();
    rg_Orvane_MingLingJi::IconCacheFileRead = true;
    ComponentSeams seams;
    // Declared before the form, so the seams are still in place while the form is being destroyed.
    ScopedSeams scoped(seams);
    GalleryForm form;
    form.SetText(L"Kestrum components");

    form.AddButton(L"默认按钮", 10, 10, 110, 30);
    const int32_t themes[] = {0xC06000, 0x004B97, 0xE03058, 0x008000};
    const wchar_t* themed[] = {L"添加到系统启动项", L"选择..", L"添加", L"开始监控"};
    for (int i = 0; i < 4; ++i) {
        // Columns are 145 apart and buttons 137 wide, which leaves a gap of 8: x is 130, 275, 420
        // and 565. The default button took index 0, so the last of these, 开始监控, is buttons[4],
        // which the screen check below relies on.
        rg_OrvaneAnNiu1& b = form.AddButton(themed[i], 130 + i * 145, 10, 137, i >= 2 ? 64 : 30);
        if (i >= 2) b.rg_ZiTi = L"微软雅黑, 15, 0, 0, 0, 0, 0";
        b.rg_ZhiZhuTiSe(themes[i]);
    }
    // These three look like the default button until the form is shown; their states are set
    // afterwards.
    rg_OrvaneAnNiu1& hot = form.AddButton(L"热点", 10, 50, 110, 30);
    rg_OrvaneAnNiu1& pressed = form.AddButton(L"按下", 10, 90, 110, 30);
    rg_OrvaneAnNiu1& disabled = form.AddButton(L"禁用", 10, 130, 110, 30);
    rg_OrvaneAnNiu1& picture = form.AddButton(L"程序路径", 130, 90, 137, 40);
    picture.rg_ZhiZiYuanTuPian(500);
    picture.rg_GuDingTuPianKuanDu = 24;
    picture.rg_GuDingTuPianGaoDu = 24;
    rg_OrvaneAnNiu1& pictureOnly = form.AddButton(L"", 275, 90, 50, 40);
    pictureOnly.rg_ZhiZiYuanTuPian(523);
    // The line break inside the caption gives two lines, hence the extra height.
    rg_OrvaneAnNiu1& multi = form.AddButton(L"两行\r\n按钮标题", 335, 90, 110, 50);
    multi.rg_ZhiZhuTiSe(0x004B97);
    rg_OrvaneAnNiu1& left = form.AddButton(L"左对齐", 455, 90, 137, 40);
    left.rg_JuZhong = 0;
    const wchar_t* checks[] = {L"复选框", L"已选复选框", L"单选框", L"已选单选框"};
    // Odd i is selected and i from 2 up is the radio style, so the four buttons cover each pairing
    // of the two.
    for (int i = 0; i < 4; ++i) {
        rg_OrvaneAnNiu1& b = form.AddButton(checks[i], 130 + i * 145, 150, 137, 30);
        b.rg_XuanZeKuangFengGe = 1;
        b.rg_TuBiaoMoShi = i % 2 ? rg_OrvaneAnNiu1::kGlyphLineHigh : rg_OrvaneAnNiu1::kGlyphSurfaceHigh;
        b.rg_XuanZhong = i % 2;
        b.rg_DanXuanFengGe = i >= 2;
        b.rg_JuZhong = 0;
    }
    rg_OrvaneAnNiu1& fill = form.AddButton(L"", 10, 170, 110, 40);
    fill.rg_ZhiZiYuanTuPian(502);
    fill.rg_TianChongMoShi = 1;

    form.AddLabel(L"保持运行的程序列表", 10, 230, 350, 33);
    rg_OrvaneBiaoQian& over = form.AddLabel(L"上划线", 380, 230, 330, 33);
    over.rg_XianXing = rg_OrvaneBiaoQian::kOverline;
    over.rg_ShangXianDaoBiaoTi = 1;
    rg_OrvaneBiaoQian& both = form.AddLabel(L"上下划线，实线导线", 10, 280, 350, 60);
    both.rg_XianXing = rg_OrvaneBiaoQian::kBothLines;
    both.rg_DaoXian = 1;
    rg_OrvaneBiaoQian& dotted = form.AddLabel(L"无方块，点线导线", 380, 280, 330, 60);
    dotted.rg_DaoXian = 0;
    dotted.rg_FangKuaiKuanDu = 10;
    dotted.rg_ZhuTiSe = 0x008000;
    rg_OrvaneBiaoQian& plain = form.AddLabel(L"无方块无线", 10, 360, 350, 40);
    plain.rg_FangKuaiKuanDu = -1;
    plain.rg_XianXing = 3;
    plain.rg_WenBenYanSe = 0x000000;

    // Everything below needs real windows, so a failure to show ends the test here.
    ASSERT_TRUE(form.ShowForm());
    // The states are forced without a mouse. Each is a plain field write, so rg_ZhongHua is called
    // after it to get the new look drawn.
    hot.rg_ZhuangTai = rg_OrvaneAnNiu1::kHot;
    hot.rg_ZhongHua();
    pressed.rg_ZhuangTai = rg_OrvaneAnNiu1::kPressed;
    pressed.rg_ZhongHua();
    disabled.rg_ZhuangTai = rg_OrvaneAnNiu1::kDisabled;
    disabled.rg_ZhongHua();

    // The screen shows the frames: the horizontal bar's first box outline
    // and the themed "开始监控" border.
    auto screenShows = [](HWND window, int x, int y, COLORREF colour) {
        const POINT point = ScreenPointOf(window, x, y);
        const testsupport::ScreenImage image =
            testsupport::CaptureScreenRect(RECT{point.x, point.y, point.x + 1, point.y + 1});
        // An empty capture counts as not there yet, so PumpUntil tries again until its time is up.
        if (image.width == 0) return false;
        // The captured pixel has red in its high byte while a COLORREF has red in the low one. A
        // pixel of 0x7F9DB9 therefore becomes 0xB99D7F, the colour expected of the horizontal bar.
        const uint32_t rgb = image.At(0, 0);
        return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF) == colour;
    };
    // Painting happens while messages are pumped, so the pixel is polled for up to five seconds
    // instead of being read once.
    EXPECT_TRUE(PumpUntil([&] { return screenShows(form.horizontal.rg_XianShiBan.Hwnd(), 0, 8, 0xB99D7F); }, 5000));
    EXPECT_TRUE(PumpUntil([&] { return screenShows(form.buttons[4]->rg_XianShiBan.Hwnd(), 0, 0, 0x008000); }, 5000));
    // Both bars must have reported the position they were given, whether it was set before or
    // after the window was made.
    EXPECT_EQ(form.horizontal.rg_YiBaoGaoWeiZhi, 30);
    EXPECT_EQ(form.vertical.rg_YiBaoGaoWeiZhi, 60);
    // Shows that the resource picture was really loaded, which a missing picture in the saved
    // image would not fail by itself.
    EXPECT_FALSE(picture.rg_PuTongTuPian.IsEmpty());
    EXPECT_TRUE(testsupport::SaveWindowPng(form.Hwnd(), L"components_gallery.png"));
    EXPECT_NE(GetFileAttributesW(testsupport::ArtifactPath(L"components_gallery.png").c_str()),
              INVALID_FILE_ATTRIBUTES);

    // The children go first: destroying the form's window would take their native windows with it.
    for (auto& b : form.buttons) b->DestroyNativeWindow();
    for (auto& l : form.labels) l->DestroyNativeWindow();
    form.horizontal.DestroyNativeWindow();
    form.vertical.DestroyNativeWindow();
    form.DestroyNativeWindow();
    rg_Orvane_MingLingJi::rg_TuBiaoBaoHuanCun.Clear();
}

}  // namespace
