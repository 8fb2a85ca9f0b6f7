// The main window's children where the layout puts them, at scale 1.0 and
// 1.5, the size rule of the list and the banner, the caption's version and
// the set-up that the created handler and the settings load leave behind.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "app/ProgramIconClass.h"
#include "platform/system/Seams.h"
#include "services/settings/ProgramSettings.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/ScaleSeams.h"
#include "tests/support/ScopedTempDir.h"

using rg_Orvane_MingLingJi::rg_QuanJuPeiZhi;

namespace {

// Position and size, with x and y relative to the parent's client area. The defaulted comparison
// is memberwise, so a single EXPECT_EQ checks all four numbers at once.
struct Rect {
    int x, y, w, h;
    bool operator==(const Rect&) const = default;
};

// GoogleTest finds this through the argument's namespace and uses it in failure messages; without
// it a mismatch would print as raw bytes.
void PrintTo(const Rect& r, std::ostream* out) { *out << "(" << r.x << ", " << r.y << ") " << r.w << " x " << r.h; }

// A child's rectangle in the client coordinates of its parent window.
Rect ChildRect(HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    // GetWindowRect answers in screen coordinates. Passing a count of 2 makes the call treat the
    // RECT as its two corner points and convert both, so the width and height can be taken from
    // the difference afterwards. The parent is asked for each child, which is why 112 comes out
    // relative to button 111.
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::wstring TitleOf(HWND window) {
    // Zero-filled, so a window without text, or a failed call, yields an empty string. Text beyond
    // 511 characters would be cut off.
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

// Records what the children look like right after they are made, before the
// first size change moves the list and the banner.
class RecordingMainWindow : public rg_ZhuChuangKouLei {
public:
    // The base call sits between the two title reads, so any difference between them was made
    // while the children were being created. The rectangles must be copied here, because by the
    // time ShowForm returns the list and the banner have been resized.
    void rg_ChuangJianZiZuJian() override {
        titleBefore = TitleOf(Hwnd());
        rg_ZhuChuangKouLei::rg_ChuangJianZiZuJian();
        titleAfter = TitleOf(Hwnd());
        for (int id = 101; id <= 115; ++id) {
            HWND parent = id == 112 ? GetDlgItem(Hwnd(), 111) : Hwnd();
            HWND child = GetDlgItem(parent, id);
            // An id without a window is left out of both maps; the tests then report it by its
            // number through their count() checks.
            if (child) {
                created[id] = ChildRect(child);
                // The style bit tells whether the child itself was created visible.
                // IsWindowVisible would also answer no for as long as the parent window is still
                // hidden.
                visible[id] = (GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE) != 0;
            }
        }
        // Read after the base has made the children, to show that the columns are not part of that
        // step.
        columnsWhileCreating = rg_ChengXuLieBiao.ColumnCount();
    }

    std::wstring titleBefore;
    std::wstring titleAfter;
    std::map<int, Rect> created;
    std::map<int, bool> visible;
    // Minus one means that the override never ran, which a real count of 0 could not be confused
    // with.
    int columnsWhileCreating = -1;
};

// Each of the four values is scaled by itself, not the right and bottom edges. For 101, x 565
// gives 847.5 + 0.5 = 848 and the width 137 gives 205.5 + 0.5 = 206, so the right edge is 1054,
// whereas scaling the edge 702 directly would give 1053.
struct ChildCase {
    int id;
    Rect atOne;
    Rect atOneAndAHalf;  // each value × 1.5, plus 0.5, truncated (by hand)
};

// Timer 112 is placed inside button 111, in that button's coordinates.
constexpr ChildCase kChildren[] = {
    {101, {565, 173, 137, 30}, {848, 260, 206, 45}},
    {102, {377, 171, 326, 469}, {566, 257, 489, 704}},
    {103, {565, 139, 64, 30}, {848, 209, 96, 45}},
    {104, {627, 139, 75, 30}, {941, 209, 113, 45}},
    {105, {9, 208, 1079, 445}, {14, 312, 1619, 668}},
    {106, {9, 139, 558, 30}, {14, 209, 837, 45}},
    {107, {9, 173, 558, 30}, {14, 260, 837, 45}},
    // Asked for 91 (137) high, the banner keeps its own height, trunc(91 x
    // scale) + 2, from its first size change on.
    {108, {0, 0, 1107, 93}, {0, 0, 1661, 138}},
    {109, {714, 139, 87, 64}, {1071, 209, 131, 96}},
    {110, {883, 139, 87, 64}, {1325, 209, 131, 96}},
    {111, {985, 139, 105, 64}, {1478, 209, 158, 96}},
    {112, {45, 9, 17, 17}, {68, 14, 26, 26}},
    {113, {799, 139, 87, 64}, {1199, 209, 131, 96}},
    {114, {714, 97, 376, 26}, {1071, 146, 564, 39}},
    {115, {9, 98, 1081, 33}, {14, 147, 1622, 50}},
};

// Every window gets an empty store bound to a file that does not exist, so
// that nothing a test does writes beside the test program.
class MainWindowLayout : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no window is opened
        // without a directory for its settings.
        ASSERT_FALSE(dir_.Path().empty());
        // The settings store is a global shared by all tests in the program. It is reset before
        // and after each test so that values cannot carry over from one to the next.
        rg_QuanJuPeiZhi.rg_ChongZhi();
        rg_QuanJuPeiZhi.rg_CongWenJianJiaZai(dir_.File(L"软件配置.ini"), 0);
    }
    void TearDown() override {
        // A test may never have called Show, or the native window may already be gone, hence both
        // conditions. The native window is destroyed while the C++ object that serves it still
        // exists; only then is the object released.
        if (window_ && window_->HasWindow()) DestroyWindow(window_->Hwnd());
        window_.reset();
        rg_QuanJuPeiZhi.rg_ChongZhi();
    }

    // The children are measured during this call, so a test that fixes a scale has to install its
    // seams before calling it.
    void Show() {
        window_ = std::make_unique<RecordingMainWindow>();
        ASSERT_TRUE(window_->ShowForm());
    }

    testsupport::ScopedTempDir dir_;
    std::unique_ptr<RecordingMainWindow> window_;
};

TEST_F(MainWindowLayout, ChildrenStandAtTheirDesignRectanglesAtScaleOne) {
    testsupport::ScaleSeams scale(1.0);
    ScopedSeams seams(scale);
    Show();
    for (const ChildCase& c : kChildren) {
        // Checked first because operator[] on the map would insert an all-zero rectangle for a
        // missing id and report a wrong position instead of a missing child.
        ASSERT_TRUE(window_->created.count(c.id)) << "no child " << c.id;
        // Compares the rectangles recorded at creation, not the current ones, since 105 and 108
        // have changed by now.
        EXPECT_EQ(window_->created[c.id], c.atOne) << "child " << c.id;
    }
}

TEST_F(MainWindowLayout, ChildrenAreScaledAndRoundedHalfUpAtScaleOneAndAHalf) {
    testsupport::ScaleSeams scale(1.5);
    ScopedSeams seams(scale);
    Show();
    for (const ChildCase& c : kChildren) {
        ASSERT_TRUE(window_->created.count(c.id)) << "no child " << c.id;
        EXPECT_EQ(window_->created[c.id], c.atOneAndAHalf) << "child " << c.id;
    }
    EXPECT_EQ(window_->created[105], (Rect{14, 312, 1619, 668}));

    // The size rule works in device pixels: the list keeps its scaled left
    // offset as the right and bottom margin.
    RECT client{};
    ASSERT_TRUE(GetClientRect(window_->Hwnd(), &client));
    // The design client area of 1103 x 664 is scaled like the children: 1654.5 + 0.5 = 1655, and
    // 664 x 1.5 = 996.
    ASSERT_EQ(client.right, 1655);
    ASSERT_EQ(client.bottom, 996);
    // 1655 - 2 x 14 = 1627 and 996 - 312 - 14 = 670. Scaling the result for 1.0, 1085 x 447, would
    // give 1628 x 671, so this tells the two ways of calculating apart.
    EXPECT_EQ(ChildRect(window_->rg_ChengXuLieBiao.Hwnd()), (Rect{14, 312, 1627, 670}));
    EXPECT_EQ(ChildRect(window_->rg_PinPaiHengFu.Hwnd()), (Rect{0, 0, 1655, 138}));
}

TEST_F(MainWindowLayout, OnlyThePickerAndTheTimerAreCreatedHidden) {
    Show();
    for (const ChildCase& c : kChildren) {
        ASSERT_TRUE(window_->visible.count(c.id)) << "no child " << c.id;
        const bool hidden = c.id == 102 || c.id == 112;
        EXPECT_EQ(window_->visible[c.id], !hidden) << "child " << c.id;
    }
    // IsWindowVisible also takes the parents into account. The list being visible shows that the
    // main window is up, so the picker is hidden by its own state.
    EXPECT_FALSE(IsWindowVisible(window_->rg_YiYunXingXuanZeKuang.Hwnd()));
    EXPECT_TRUE(IsWindowVisible(window_->rg_ChengXuLieBiao.Hwnd()));
}

TEST_F(MainWindowLayout, FirstSizeChangeFitsTheListAndTheBannerToTheClientArea) {
    testsupport::ScaleSeams scale(1.0);
    ScopedSeams seams(scale);
    Show();
    HWND window = window_->Hwnd();
    RECT client{};
    ASSERT_TRUE(GetClientRect(window, &client));
    // The expected sizes below are derived from this client area, so a different one stops the
    // test here rather than failing later with confusing numbers.
    ASSERT_EQ(client.right, 1103);
    ASSERT_EQ(client.bottom, 664);
    // Created 1079 x 445 and 1107 wide; the first size change at the design
    // size makes them 1103 - 2 x 9 by 664 - 208 - 9, and the client width.
    EXPECT_EQ(ChildRect(window_->rg_ChengXuLieBiao.Hwnd()), (Rect{9, 208, 1085, 447}));
    EXPECT_EQ(ChildRect(window_->rg_PinPaiHengFu.Hwnd()), (Rect{0, 0, 1103, 93}));
    // Nothing else moved.
    for (const ChildCase& c : kChildren) {
        // These two are the ones the size rule adjusts; their new rectangles were checked above.
        if (c.id == 105 || c.id == 108) continue;
        HWND parent = c.id == 112 ? window_->rg_JianKongAnNiu.Hwnd() : window;
        EXPECT_EQ(ChildRect(GetDlgItem(parent, c.id)), c.atOne) << "child " << c.id;
    }
}

TEST_F(MainWindowLayout, LaterSizeChangesKeepTheListsMarginsAndMoveNothingElse) {
    testsupport::ScaleSeams scale(1.0);
    ScopedSeams seams(scale);
    Show();
    HWND window = window_->Hwnd();
    // The list gets client width - 18 and client height - 217. So 900 x 500 gives 882 x 283, and
    // 1300 x 800 gives 1282 x 583. For 16 x 210 the results are -2 and -7, which must become 0 and
    // not negative sizes.
    const struct {
        int clientWidth, clientHeight;
        Rect list;
    } cases[] = {
        {900, 500, {9, 208, 882, 283}},
        {1300, 800, {9, 208, 1282, 583}},
        // Narrower than twice the margin, lower than top plus margin: nothing
        // left of the list, and nothing else reacts.
        {16, 210, {9, 208, 0, 0}},
    };
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    for (const auto& c : cases) {
        RECT frame{0, 0, c.clientWidth, c.clientHeight};
        // SetWindowPos takes the outer size, so the wanted client area is first grown by the
        // borders and caption of the window's actual style. Left and top become negative, which is
        // why the size passed on is a difference.
        AdjustWindowRectEx(&frame, static_cast<DWORD>(style), FALSE, 0);
        SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT client{};
        GetClientRect(window, &client);
        if (client.right != c.clientWidth || client.bottom != c.clientHeight) {
            // The system keeps a frame from getting smaller than its minimum
            // track size; the rule then applies to the client area it gave.
            ASSERT_LT(c.clientWidth, 200) << "client " << client.right << " x " << client.bottom;
            // 18 is twice the left margin of 9, and 217 is the list's top of 208 plus the bottom
            // margin of 9.
            const int width = client.right - 18;
            const int height = client.bottom - 217;
            const Rect list = ChildRect(window_->rg_ChengXuLieBiao.Hwnd());
            EXPECT_EQ(list.w, width > 0 ? width : 0);
            EXPECT_EQ(list.h, height > 0 ? height : 0);
            continue;
        }
        EXPECT_EQ(ChildRect(window_->rg_ChengXuLieBiao.Hwnd()), c.list) << c.clientWidth << " x " << c.clientHeight;
        // The banner follows the client width but keeps its height of 93.
        EXPECT_EQ(ChildRect(window_->rg_PinPaiHengFu.Hwnd()), (Rect{0, 0, c.clientWidth, 93}));
        EXPECT_EQ(ChildRect(window_->rg_JianKongAnNiu.Hwnd()), (Rect{985, 139, 105, 64}));
        EXPECT_EQ(ChildRect(window_->rg_LieBiaoBiaoQian.Hwnd()), (Rect{9, 98, 1081, 33}));
        EXPECT_EQ(ChildRect(window_->rg_YanChiZuHeKuang.Hwnd()), (Rect{714, 97, 376, 26}));
    }
}

TEST_F(MainWindowLayout, TitleCarriesTheVersionOnceTheBannerExists) {
    // An object that was never shown has no native window, yet it already holds the caption with
    // the placeholder still in it.
    rg_ZhuChuangKouLei unmade;
    EXPECT_EQ(unmade.Text(), kMainWindowCaption);
    Show();
    const std::wstring marked = kMainWindowCaption;
    EXPECT_EQ(window_->titleBefore, marked);
    EXPECT_NE(marked.find(L"v[版本名称] - "), std::wstring::npos);
    std::wstring versioned = marked;
    // The placeholder is 6 characters long: four ideographs and two brackets. Only these are
    // exchanged, so the "v" before them and the " - " after them remain.
    versioned.replace(versioned.find(L"[版本名称]"), 6, L"1.3.0.0");
    EXPECT_EQ(window_->titleAfter, versioned);
    // The full caption is spelled out once so that the check does not rest on the constant alone.
    EXPECT_EQ(TitleOf(window_->Hwnd()),
              L"Orvane·Kestrum v1.3.0.0 - 可以拖放exe文件到程序路径框，或者直接拖到列表，列表中exe双击运行，右击打开目录");
}

TEST_F(MainWindowLayout, WithoutASettingsFileTheDelayChooserShowsItsSecondItem) {
    Show();
    const auto& delay = window_->rg_YanChiZuHeKuang;
    // The index counts from zero, so 1 is the second of the four items, the one whose text is
    // checked next.
    EXPECT_EQ(delay.rg_XianXingXuanZhongXiang, 1);
    EXPECT_EQ(window_->rg_YanChiZuHeKuang.rg_QuWenBen(), L"等待2秒再检测运行");
    EXPECT_EQ(delay.rg_XiangMuShuZu.Count(), 4);
    EXPECT_EQ(window_->rg_ChengXuLieBiao.rg_QuBiaoXiangShu(), 0);
    EXPECT_TRUE(window_->rg_ChengXuLuJingJi.empty());
    // The load looked for the file and found none: nothing was written.
    EXPECT_EQ(GetFileAttributesW(dir_.File(L"软件配置.ini").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(MainWindowLayout, CreatedHandlerAppendsTheFourColumnsAfterTheChildrenExist) {
    Show();
    // Zero, and not the initial -1, proves that the recording ran and that the columns were still
    // missing at that moment.
    EXPECT_EQ(window_->columnsWhileCreating, 0);
    const auto& list = window_->rg_ChengXuLieBiao;
    // Fatal, because the loop below indexes the column array up to 3.
    ASSERT_EQ(list.ColumnCount(), 4);
    const struct {
        const wchar_t* title;
        int width;
    } columns[] = {{L"程序名称 (勾选者监控)", 400}, {L"附加命令行", 300}, {L"运行状态", 150}, {L"程序路径", 1000}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list.rg_QuLieBiaoTi(i), columns[i].title) << i;
        EXPECT_EQ(list.rg_LieShuZu[i].rg_KuanDu, columns[i].width) << i;
    }
    EXPECT_TRUE(window_->HasTrayIcon());
}

TEST_F(MainWindowLayout, ChildrenCarryTheirCaptionsAndSettings) {
    Show();
    rg_ZhuChuangKouLei& w = *window_;
    const struct {
        rg_ZhuChuangKouLei::Button* button;
        const wchar_t* caption;
    } buttons[] = {
        {&w.rg_TianJiaQiDongXiangAnNiu, L"添加到系统启动项"}, {&w.rg_XuanZeAnNiu, L"选择.."},
        {&w.rg_YiYunXingAnNiu, L"已运行.."}, {&w.rg_TianJiaAnNiu, L"添加"},
        {&w.rg_ShanChuAnNiu, L"删除"}, {&w.rg_JianKongAnNiu, L"开始监控"},
        {&w.rg_XiuGaiAnNiu, L"修改"},
    };
    for (const auto& b : buttons) EXPECT_EQ(b.button->Caption(), b.caption);
    // These four buttons share the larger font; the three others are checked for their captions
    // only.
    for (auto* big : {&w.rg_TianJiaAnNiu, &w.rg_ShanChuAnNiu, &w.rg_JianKongAnNiu, &w.rg_XiuGaiAnNiu})
        EXPECT_EQ(big->rg_ZiTi, L"微软雅黑, 15, 0, 0, 0, 0, 0");
    EXPECT_EQ(w.rg_JianKongAnNiu.rg_GuDingTuPianKuanDu, 35);
    EXPECT_EQ(w.rg_JianKongAnNiu.rg_GuDingTuPianGaoDu, 35);

    const auto& list = w.rg_ChengXuLieBiao;
    EXPECT_EQ(list.rg_KongBaiDanJiQingXuanZe, 1);
    EXPECT_EQ(list.rg_XianShiXuanZeKuang, 1);
    EXPECT_EQ(list.rg_BiaoTouXuanZeKuang, 1);
    EXPECT_EQ(list.rg_ZiTiDaXiao, 15);
    EXPECT_EQ(list.rg_ZiTiMingCheng, L"微软雅黑");
    EXPECT_EQ(list.rg_DuoXuan, 1);
    EXPECT_EQ(list.rg_ZiDongZhongHua, 1);
    // Looks at the native window's extended style, because that bit is what lets Windows deliver
    // dropped files to it.
    EXPECT_TRUE(GetWindowLongPtrW(list.Hwnd(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);

    const auto& picker = w.rg_YiYunXingXuanZeKuang;
    EXPECT_EQ(picker.rg_ZiTiDaXiao, 15);
    EXPECT_EQ(picker.rg_ZiTiMingCheng, L"微软雅黑");
    EXPECT_EQ(picker.rg_JinYongHengXiangGunDongTiao, 1);
    EXPECT_EQ(picker.rg_WenBenPianYi, -10);

    // The two text boxes take dropped files and have no drop button; the delay chooser is the
    // reverse and uses a different edit mode.
    const struct {
        rg_ZhuChuangKouLei::ComboBox* box;
        const wchar_t* caption;
        int mode;
        int noDropButton;
        bool acceptsFiles;
    } boxes[] = {
        {&w.rg_LuJingKuang, L"程 序 路 径", 1, 1, true},
        {&w.rg_MingLingHangKuang, L"附加命令行", 1, 1, true},
        {&w.rg_YanChiZuHeKuang, L"检测到未运行时", 2, 0, false},
    };
    for (const auto& b : boxes) {
        EXPECT_EQ(b.box->rg_BiaoTi, b.caption);
        EXPECT_EQ(b.box->rg_BianJiMoShi, b.mode) << b.box->rg_BiaoTi.size();
        EXPECT_EQ(b.box->rg_WuXiaLaAnNiu, b.noDropButton);
        EXPECT_EQ((GetWindowLongPtrW(b.box->Hwnd(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0, b.acceptsFiles);
    }

    auto& banner = w.rg_PinPaiHengFu;
    // Of the banner's four extra slots the first two are switched on. The width of 120 is set for
    // all four, including those switched off.
    EXPECT_EQ(banner.rg_FuJiaXiangQiYong[0], 1);
    EXPECT_EQ(banner.rg_FuJiaXiangQiYong[1], 1);
    EXPECT_EQ(banner.rg_FuJiaXiangQiYong[2], 0);
    EXPECT_EQ(banner.rg_FuJiaXiangQiYong[3], 0);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(banner.rg_FuJiaXiangKuanDu[slot], 120) << slot;
    wchar_t link[64] = {};
    // Reads the text from the native link windows, so it covers what was really created and not
    // just a stored setting.
    GetWindowTextW(banner.rg_FuJiaXiangLianJie[0].Hwnd(), link, 64);
    EXPECT_STREQ(link, L"托盘显示");
    GetWindowTextW(banner.rg_FuJiaXiangLianJie[1].Hwnd(), link, 64);
    EXPECT_STREQ(link, L"开机运行");

    EXPECT_EQ(w.rg_LieBiaoBiaoQian.rg_BiaoTi, L"保持运行的程序列表");
    EXPECT_EQ(w.rg_LieBiaoBiaoQian.rg_ZiTi, L"微软雅黑, 13, 0, 0, 0, 0, 0");
    // Creating the window must not begin monitoring by itself.
    EXPECT_FALSE(w.rg_JianKongShiZhong.Running());
}

TEST(ProgramIconClass, HasOnlyTheGeneratedOperations) {
    using rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_QuTuBiaoLei;
    const ClassInfo& record = rg_QuTuBiaoLei::rg_QuLeiXinXi();
    EXPECT_STREQ(record.name, "rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_QuTuBiaoLei");
    // A class record may come without a create function; the check turns that into a test failure
    // instead of a call through a null pointer.
    CBaseObject* made = record.create ? record.create() : nullptr;
    ASSERT_NE(made, nullptr);
    CBaseObject* copy = made->rg_KeLong();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->rg_ShiFouXiangDeng(*made));
    // The membership test must accept the base class as well, not just the object's own class.
    EXPECT_TRUE(made->rg_ShiFouShuYu(CBaseObject::rg_QuLeiXinXi()));
    // Compared with a temporary main window object that is never shown, so the other side is of an
    // unrelated class.
    EXPECT_FALSE(made->rg_ShiFouXiangDeng(rg_ZhuChuangKouLei()));
    // The test holds both objects through raw pointers, so it hands each of them back itself.
    CBaseObject::rg_ShanChu(copy);
    CBaseObject::rg_ShanChu(made);
}

}  // namespace
