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
    rg_Orvane_MingLingJi::rg_TuBiaoBaoHuanCun.Clear();
    rg_Orvane_MingLingJi::IconCacheFileRead = true;
    testsupport::InputSeams seams;
    ScopedSeams scoped(seams);
    GalleryForm form;
    form.SetText(L"Kestrum components");

    form.AddButton(L"默认按钮", 10, 10, 110, 30);
    const int32_t themes[] = {0xC06000, 0x004B97, 0xE03058, 0x008000};
    const wchar_t* themed[] = {L"添加到系统启动项", L"选择..", L"添加", L"开始监控"};
    for (int i = 0; i < 4; ++i) {
        rg_OrvaneAnNiu1& b = form.AddButton(themed[i], 130 + i * 145, 10, 137, i >= 2 ? 64 : 30);
        if (i >= 2) b.rg_ZiTi = L"微软雅黑, 15, 0, 0, 0, 0, 0";
        b.rg_ZhiZhuTiSe(themes[i]);
    }
    rg_OrvaneAnNiu1& hot = form.AddButton(L"热点", 10, 50, 110, 30);
    rg_OrvaneAnNiu1& pressed = form.AddButton(L"按下", 10, 90, 110, 30);
    rg_OrvaneAnNiu1& disabled = form.AddButton(L"禁用", 10, 130, 110, 30);
    rg_OrvaneAnNiu1& picture = form.AddButton(L"程序路径", 130, 90, 137, 40);
    picture.rg_ZhiZiYuanTuPian(500);
    picture.rg_GuDingTuPianKuanDu = 24;
    picture.rg_GuDingTuPianGaoDu = 24;
    rg_OrvaneAnNiu1& pictureOnly = form.AddButton(L"", 275, 90, 50, 40);
    pictureOnly.rg_ZhiZiYuanTuPian(523);
    rg_OrvaneAnNiu1& multi = form.AddButton(L"两行\r\n按钮标题", 335, 90, 110, 50);
    multi.rg_ZhiZhuTiSe(0x004B97);
    rg_OrvaneAnNiu1& left = form.AddButton(L"左对齐", 455, 90, 137, 40);
    left.rg_JuZhong = 0;
    const wchar_t* checks[] = {L"复选框", L"已选复选框", L"单选框", L"已选单选框"};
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

    // The pointer stays off the form: it would make a button hot.
    testsupport::XdoMove(1900, 1060);
    ASSERT_TRUE(form.ShowForm());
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
        if (image.width == 0) return false;
        const uint32_t rgb = image.At(0, 0);
        return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF) == colour;
    };
    EXPECT_TRUE(PumpUntil([&] { return screenShows(form.horizontal.rg_XianShiBan.Hwnd(), 0, 8, 0xB99D7F); }, 5000));
    EXPECT_TRUE(PumpUntil([&] { return screenShows(form.buttons[4]->rg_XianShiBan.Hwnd(), 0, 0, 0x008000); }, 5000));
    EXPECT_EQ(form.horizontal.rg_YiBaoGaoWeiZhi, 30);
    EXPECT_EQ(form.vertical.rg_YiBaoGaoWeiZhi, 60);
    EXPECT_FALSE(picture.rg_PuTongTuPian.IsEmpty());
    const testsupport::WindowShot shot = testsupport::ShootWindow(form.Hwnd());
    EXPECT_TRUE(testsupport::SavePng(shot.image, testsupport::ArtifactPath(L"components_gallery.png")));
    EXPECT_NE(GetFileAttributesW(testsupport::ArtifactPath(L"components_gallery.png").c_str()),
              INVALID_FILE_ATTRIBUTES);

    // What the shot shows, read at client points of each component.
    auto at = [&](const CWinControl& part, int x, int y) { return shot.At(part.Hwnd(), x, y); };
    auto count = [&](const CWinControl& part, RECT rect, COLORREF colour, int tolerance) {
        return shot.CountNear(part.Hwnd(), rect, colour, tolerance);
    };
    auto ink = [&](const CWinControl& part, RECT rect, COLORREF colour) {
        return shot.CountNear(part.Hwnd(), rect, colour, testsupport::kInkTolerance);
    };
    constexpr COLORREF kBlack = 0x000000;
    constexpr COLORREF kFace = 0xECECEC;        // a button's background
    constexpr COLORREF kHotFace = 0xFBF1E5;     // hot and pressed backgrounds
    constexpr COLORREF kFrame = 0xC0C0C0;       // normal and pressed borders
    constexpr COLORREF kSvgStroke = 0xA56E3A;   // the icons' stroke colour #3A6EA5
    constexpr COLORREF kGlyphFrame = 0xAD9EB1;  // a check glyph's frame, not hot

    // Each button style: its border ring, its background and its caption in
    // the state's colours, the caption in the middle when centred.
    struct Look {
        rg_OrvaneAnNiu1* button;
        COLORREF border, background, text;
    };
    const Look looks[] = {
        {form.buttons[0].get(), kFrame, kFace, kBlack},
        // Theme colours: border and caption in the colour, the face in its
        // tint at lightness 229.
        {form.buttons[1].get(), 0xC06000, 0xFEF3E7, 0xC06000},
        {form.buttons[2].get(), 0x004B97, 0xE7F2FE, 0x004B97},
        {form.buttons[3].get(), 0xE03058, 0xFBEAEE, 0xE03058},
        {form.buttons[4].get(), 0x008000, 0xE7FEE7, 0x008000},
        {&hot, 0xDB8417, kHotFace, 0x0000FF},
        {&pressed, kFrame, kHotFace, kBlack},
        {&left, kFrame, kFace, kBlack},
    };
    for (const Look& look : looks) {
        rg_OrvaneAnNiu1& b = *look.button;
        SCOPED_TRACE(testing::Message() << "the button at " << b.Left() << "," << b.Top());
        const int w = b.Width(), h = b.Height();
        for (const POINT& corner : {POINT{0, 0}, POINT{w - 1, 0}, POINT{0, h - 1}, POINT{w - 1, h - 1}})
            EXPECT_EQ(at(b, corner.x, corner.y), look.border) << corner.x << "," << corner.y;
        EXPECT_EQ(at(b, 2, 2), look.background);
        EXPECT_EQ(at(b, w - 3, h / 2), look.background);
        EXPECT_GT(ink(b, RECT{5, 1, w - 5, h - 1}, look.text), 20);
    }
    // The centred captions leave the left margin empty; the left-aligned one
    // starts at the margin and leaves the right part empty.
    EXPECT_EQ(ink(*form.buttons[0], RECT{1, 1, 20, 29}, kBlack), 0);
    EXPECT_GT(ink(left, RECT{5, 1, 20, 39}, kBlack), 5);
    EXPECT_EQ(ink(left, RECT{90, 1, 136, 39}, kBlack), 0);
    // Disabled: silver caption on the normal face in the normal border.
    EXPECT_EQ(at(disabled, 0, 0), kFrame);
    EXPECT_EQ(at(disabled, 2, 2), kFace);
    EXPECT_GT(count(disabled, RECT{5, 1, 105, 29}, 0xC0C0C0, 0x10), 10);
    EXPECT_EQ(ink(disabled, RECT{5, 1, 105, 29}, kBlack), 0);
    // Two lines, each centred: ink in the upper and the lower third.
    EXPECT_GT(ink(multi, RECT{5, 1, 105, 14}, 0x004B97), 5);
    EXPECT_GT(ink(multi, RECT{5, 36, 105, 49}, 0x004B97), 5);
    // The 24 x 24 picture left of its caption, the caption after it.
    EXPECT_GT(count(picture, RECT{5, 8, 68, 32}, kSvgStroke, 0x30), 20);
    EXPECT_EQ(count(picture, RECT{69, 1, 136, 39}, kSvgStroke, 0x30), 0);
    EXPECT_GT(ink(picture, RECT{40, 1, 136, 39}, kBlack), 20);
    // A picture alone, centred in its border.
    EXPECT_EQ(at(pictureOnly, 0, 0), kFrame);
    EXPECT_GT(count(pictureOnly, RECT{10, 5, 40, 35}, kSvgStroke, 0x30), 20);
    // Fill mode: the picture stretched over the whole button, no border.
    EXPECT_EQ(at(fill, 0, 0), kFace);
    EXPECT_GT(count(fill, RECT{0, 0, 110, 40}, kSvgStroke, 0x30), 200);
    // The check styles, glyph at the margin: an empty box, a filled box on
    // the pressed face of a checked button, the two radio rings.
    rg_OrvaneAnNiu1& box = *form.buttons[12];
    EXPECT_EQ(at(box, 5, 15), kGlyphFrame);
    EXPECT_EQ(at(box, 17, 14), 0xFFFFFF);
    EXPECT_EQ(at(box, 2, 2), kFace);
    rg_OrvaneAnNiu1& ticked = *form.buttons[13];
    EXPECT_EQ(at(ticked, 5, 15), kGlyphFrame);
    EXPECT_EQ(at(ticked, 12, 15), COLORREF{0x6666FF});
    EXPECT_EQ(at(ticked, 2, 2), kHotFace);
    rg_OrvaneAnNiu1& radio = *form.buttons[14];
    EXPECT_EQ(at(radio, 17, 14), 0xFFFFFF);
    EXPECT_GT(count(radio, RECT{5, 2, 30, 27}, 0x99908A, 0x20), 20);  // the grey ring #8A9099
    EXPECT_EQ(count(radio, RECT{5, 2, 30, 27}, kSvgStroke, 0x30), 0);
    rg_OrvaneAnNiu1& chosen = *form.buttons[15];
    EXPECT_GT(count(chosen, RECT{5, 2, 30, 28}, kSvgStroke, 0x30), 20);  // ring and dot
    EXPECT_EQ(at(chosen, 2, 2), kHotFace);

    // The labels. 微软雅黑 13 is 25 high here: blocks 25 + 7 = 32 high, 5
    // wide unless set, captions 5 below the top and 5 after the block.
    for (auto& l : form.labels) EXPECT_EQ(l->rg_HangGao, 25);
    constexpr COLORREF kAccent = 0xBC1D41;
    const rg_OrvaneBiaoQian& titled = *form.labels[0];
    EXPECT_EQ(at(titled, 0, 0), kAccent);
    EXPECT_EQ(at(titled, 4, 31), kAccent);
    EXPECT_NE(at(titled, 5, 2), kAccent);
    EXPECT_EQ(ink(titled, RECT{5, 0, 10, 31}, kAccent), 0);
    EXPECT_EQ(at(titled, 200, 32), kAccent);  // the underline, at the block's foot
    EXPECT_EQ(at(titled, 349, 32), kAccent);
    EXPECT_NE(at(titled, 200, 0), kAccent);
    EXPECT_GT(ink(titled, RECT{10, 5, 200, 31}, kAccent), 20);
    // Overline only as far as the caption's end.
    EXPECT_EQ(at(over, 7, 0), kAccent);
    EXPECT_NE(at(over, 329, 0), kAccent);
    EXPECT_NE(at(over, 200, 32), kAccent);
    // Both lines across and a solid guide line down the right edge.
    EXPECT_EQ(at(both, 349, 0), kAccent);
    EXPECT_EQ(at(both, 200, 32), kAccent);
    EXPECT_EQ(at(both, 349, 40), COLORREF{0xC0C0C0});
    EXPECT_EQ(at(both, 349, 59), COLORREF{0xC0C0C0});
    EXPECT_NE(at(both, 348, 40), COLORREF{0xC0C0C0});
    // A 10 wide block in green and a dotted guide line at x 5 from
    // 32 + 9 down.
    EXPECT_EQ(at(dotted, 9, 1), COLORREF{0x008000});
    EXPECT_NE(at(dotted, 10, 1), COLORREF{0x008000});
    EXPECT_EQ(at(dotted, 300, 32), COLORREF{0x008000});
    EXPECT_GT(ink(dotted, RECT{15, 5, 200, 31}, 0x008000), 20);
    EXPECT_EQ(count(dotted, RECT{5, 33, 6, 41}, 0xC0C0C0, 0), 0);
    const int dots = count(dotted, RECT{5, 41, 6, 60}, 0xC0C0C0, 0);
    EXPECT_GT(dots, 3);
    EXPECT_LT(dots, 19);
    // No block and no lines: nothing in the accent colour, the black caption
    // from x 5.
    EXPECT_EQ(count(plain, RECT{0, 0, 350, 40}, kAccent, 0x30), 0);
    EXPECT_GT(ink(plain, RECT{5, 5, 120, 35}, kBlack), 20);
    EXPECT_GT(ink(plain, RECT{5, 5, 10, 35}, kBlack), 0);
    EXPECT_EQ(ink(plain, RECT{0, 0, 5, 40}, kBlack), 0);

    for (auto& b : form.buttons) b->DestroyNativeWindow();
    for (auto& l : form.labels) l->DestroyNativeWindow();
    form.horizontal.DestroyNativeWindow();
    form.vertical.DestroyNativeWindow();
    form.DestroyNativeWindow();
    rg_Orvane_MingLingJi::rg_TuBiaoBaoHuanCun.Clear();
}

}  // namespace
