// The input and information box shown: its two modes, the close question,
// a second show, "-1", the tool bar's buttons, a dropped file, the layout in
// the window and the icon cache's hook. Screenshots of both modes go to the
// test artifacts.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>

#include "banner/tests/InputBoxFixture.h"
#include "base/BlockHash.h"
#include "components/IconCache.h"
#include "platform/paint/PainterSurface.h"
#include "tests/support/TestSupport.h"

using namespace rg_Orvane_MingLingJi;
using namespace inputboxtest;
using testsupport::WindowTitle;

namespace {

// Two lines joined by CRLF. The information-mode test compares the control's text with this string
// exactly, so the line break has to survive the trip into the control and back.
constexpr wchar_t kUsage[] = L"使用说明\r\n第二行";

// Returns false on each tick until the box's window is on the screen, which holds back the steps
// behind it. Without it the first checks could run before the show has created or placed its
// window.
Step BoxShown() {
    return [] { return ShownOnScreen(rg_QuanJuShuRuKuang().Hwnd()); };
}

// The show gets nullptr in place of a result string, and the box then comes up read-only. The
// other tests that pass nullptr use the same mode; those that pass a string get the editable one.
TEST_F(InputBoxTest, InformationModeShowsTheTextReadOnlyWithOnlyTheCloseButton) {
    rg_OrvaneShuRuKuangLei& box = Box();
    // The script has to exist before the show is called, because rg_XianShi does not return until
    // the box is gone. The steps run from timer ticks inside that call.
    ShowScript script({
        BoxShown(),
        Do([&] {
            EXPECT_EQ(WindowTitle(box.Hwnd()), L"信息：");
            EXPECT_EQ(box.rg_WenBenKuang.Text(), kUsage);
            EXPECT_TRUE(box.rg_WenBenKuang.ReadOnly());
            // The three bytes are equal, so the value reads the same in RGB and in COLORREF order.
            EXPECT_EQ(box.rg_WenBenKuang.BackgroundColor(), 0xECECECu);
            EXPECT_FALSE(ShownOnScreen(box.rg_GongJuLan.Hwnd()));
            EXPECT_FALSE(ShownOnScreen(box.rg_QueDingAnNiu.Hwnd()));
            EXPECT_TRUE(ShownOnScreen(box.rg_GuanBiAnNiu.Hwnd()));
            EXPECT_EQ(box.rg_GuanBiAnNiu.Caption(), L"关闭");
            EXPECT_FALSE(ShownOnScreen(box.rg_ZhiLingLieBiao.Hwnd()));
            EXPECT_FALSE(ShownOnScreen(box.rg_TianJiaZhiLingAnNiu.Hwnd()));
            EXPECT_EQ(GetFocus(), box.rg_WenBenKuang.Hwnd());
            // The box stays above other windows by its topmost style, not by an owner: the next
            // check wants none.
            EXPECT_NE(GetWindowLongW(box.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
            EXPECT_EQ(GetWindow(box.Hwnd(), GW_OWNER), nullptr);
        }),
        WaitFor([&] {
            // The grey of the text area on the screen, inside its edge.
            RECT r{};
            // The rectangle is in screen coordinates, as the capture needs. The sample is taken 10
            // pixels in from the right and bottom, off the edge and away from the text at the top
            // left. The width test comes first so that an empty capture is not sampled. This is a
            // waiting step because painting may come some ticks after the window appears.
            GetWindowRect(box.rg_WenBenKuang.Hwnd(), &r);
            const testsupport::ScreenImage shot = testsupport::CaptureScreenRect(r);
            return shot.width > 20 && shot.At(shot.width - 10, shot.height - 10) == 0xECECECu;
        }),
        Do([&] { EXPECT_TRUE(testsupport::SaveWindowPng(box.Hwnd(), L"inputbox-information.png")); }),
        Do([&] { box.RequestClose(); }),
    });
    // Closing without a confirm gives 0.
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(kUsage, L"", L"", nullptr, L"", L"", L""), 0);
    // The show would also return if the time limit had destroyed the box, so a return value alone
    // does not prove that the steps ran.
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(person.boxes, 0);
}

// Runs one full show for each way of closing. The question counter is read once after the loop and
// so covers the four shows together.
TEST_F(InputBoxTest, InformationModeClosesByAnyMeansWithoutAsking) {
    rg_OrvaneShuRuKuangLei& box = Box();
    const struct {
        const char* means;
        std::function<void()> close;
    } means[] = {
        {"Esc", [] { PressEscape(); }},
        {"title bar", [&] { PostMessageW(box.Hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Alt+F4 or close request", [&] { box.RequestClose(); }},
        {"close button", [&] { Click(box.rg_GuanBiAnNiu); }},
    };
    // Each way gets a script of its own, since a script's position in its steps starts at zero and
    // moves to the end once. The trace names the way that failed.
    for (const auto& m : means) {
        SCOPED_TRACE(m.means);
        ShowScript script({BoxShown(), Do([&] {
                               // Even a changed text is let go: the box is read-only.
                               box.rg_WenBenKuang.SetText(L"changed");
                               // The text now differs from what the show was given, so a close
                               // that compared texts without regard to the mode would ask here.
                               m.close();
                           })});
        EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(kUsage, L"", L"疑点说明", nullptr, L"", L"", L""), 0);
        EXPECT_TRUE(script.Finished());
    }
    EXPECT_EQ(person.boxes, 0);
}

// Two Esc presses with different answers. The first is answered with Cancel and the box must live
// on, the second with OK and it must go. That makes two questions in all, and the caller's string
// keeps its old value.
TEST_F(InputBoxTest, EditedInputAsksBeforeEscDiscardsItAndCancelKeepsTheBox) {
    rg_OrvaneShuRuKuangLei& box = Box();
    std::wstring result = L"as before";
    ShowScript script({
        BoxShown(),
        Do([&] {
            EXPECT_EQ(WindowTitle(box.Hwnd()), L"输入：");
            EXPECT_FALSE(box.rg_WenBenKuang.ReadOnly());
            EXPECT_EQ(box.rg_WenBenKuang.BackgroundColor(), 0xFFFFFFu);
            EXPECT_TRUE(ShownOnScreen(box.rg_GongJuLan.Hwnd()));
            EXPECT_TRUE(ShownOnScreen(box.rg_QueDingAnNiu.Hwnd()));
            EXPECT_TRUE(ShownOnScreen(box.rg_HuiFuAnNiu.Hwnd()));
            EXPECT_FALSE(ShownOnScreen(box.rg_DaoRuNeiRongAnNiu.Hwnd()));
            EXPECT_FALSE(ShownOnScreen(box.rg_DaoRuLuJingAnNiu.Hwnd()));
            EXPECT_EQ(box.rg_GuanBiAnNiu.Caption(), L"取消");
            EXPECT_TRUE(testsupport::SaveWindowPng(box.Hwnd(), L"inputbox-input.png"));
            // Makes the text differ from the first line the show was given, which is what brings
            // up the question.
            box.rg_WenBenKuang.SetText(L"第一行\r\n改过了");
            // Set before the key press, because the question is answered from this value while the
            // close is still running.
            person.answer = IDCANCEL;
            PressEscape();
        }),
        WaitFor([&] { return person.boxes == 1; }),
        Do([&] {
            // The question ran inside the close and refused it.
            EXPECT_TRUE(box.HasWindow());
            // These fields hold what the last question was asked with. The owner must be the box
            // itself, so that the question belongs to the window it is about.
            EXPECT_EQ(person.text, L"内容已经修改，确认要放弃？");
            EXPECT_EQ(person.caption, L"信息:");
            EXPECT_EQ(person.type, 0x3001u);
            EXPECT_EQ(person.owner, box.Hwnd());
            // The answer stays in force until it is changed, so it has to be switched before the
            // second Esc.
            person.answer = IDOK;
            PressEscape();
        }),
        WaitFor([&] { return !box.HasWindow(); }),
    });
    // A result string is passed, so the box is editable. The return value is 0 although the person
    // answered OK: that OK agreed to discard the text, not to take it.
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(L"第一行", L"请输入", L"", &result, L"", L"", L""), 0);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(person.boxes, 2);
    EXPECT_EQ(result, L"as before");
}

// Counterpart of the edited case: Esc with the text as given closes at once. The text has two
// lines, so line breaks that pass through the control must not count as a change either.
TEST_F(InputBoxTest, UnchangedInputClosesWithoutAsking) {
    rg_OrvaneShuRuKuangLei& box = Box();
    std::wstring result = L"as before";
    ShowScript script({BoxShown(), Do([] { PressEscape(); })});
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(L"第一行\r\n第二行", L"", L"标题", &result, L"", L"", L""), 0);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(person.boxes, 0);
    // A cancelled show leaves the caller's string alone; it is not emptied.
    EXPECT_EQ(result, L"as before");
    EXPECT_FALSE(box.HasWindow());
}

// Checks two things about confirming: Enter does not do it, and the text handed back is the one
// present at the click, not the one present when the show returns.
TEST_F(InputBoxTest, ConfirmReturnsOneWithTheTextAtTheClick) {
    rg_OrvaneShuRuKuangLei& box = Box();
    std::wstring result;
    ShowScript script({
        BoxShown(),
        Do([&] {
            EXPECT_EQ(WindowTitle(box.Hwnd()), L"取名");
            box.rg_WenBenKuang.SetText(L"确认的文字");
            // Enter goes into the multi-line text as a line break; it does not confirm.
            box.rg_WenBenKuang.SetSelection(5, 0);
            // The caret was put at 5, the length of the text, so the line break lands at the end.
            // Posting sends the key through the show's message loop like a real key press, where a
            // default button would catch it. The effect comes later, hence the waiting step that
            // follows.
            PostMessageW(box.rg_WenBenKuang.Hwnd(), WM_KEYDOWN, VK_RETURN, 0x001C0001);
        }),
        WaitFor([&] { return box.rg_WenBenKuang.Text() == L"确认的文字\r\n"; }),
        Do([&] {
            EXPECT_TRUE(box.HasWindow());
            // Still 0 after Enter, so the key has not been taken as a confirm.
            EXPECT_EQ(box.rg_YiQueDing, 0);
            box.rg_WenBenKuang.SetText(L"确认的文字");
            // The window is already gone when the click returns, as the next check shows.
            Click(box.rg_QueDingAnNiu);
            EXPECT_FALSE(box.HasWindow());
            // The box object outlives its window and still accepts a text. If the show read the
            // control after its loop ended, this text would end up in the result.
            box.rg_WenBenKuang.SetText(L"after the click");
        }),
    });
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(L"起初", L"", L"取名", &result, L"", L"", L""), 1);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(result, L"确认的文字");
    EXPECT_EQ(person.boxes, 0);
}

// Calls the show again from a step, that is, while the first call is still waiting further up the
// same stack. The second call must return at once; if it waited, the outer show could not go on.
TEST_F(InputBoxTest, AShowWhileTheBoxIsOpenReturnsZeroAndTouchesNothing) {
    rg_OrvaneShuRuKuangLei& box = Box();
    std::wstring outer;
    std::wstring inner = L"untouched";
    ShowScript script({
        BoxShown(),
        Do([&] {
            // Each text argument differs from the outer show's, so a partial takeover would be
            // seen in the title, the text or the prompt.
            EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(L"second", L"p", L"第二个", &inner, L"", L"", L""), 0);
            EXPECT_EQ(WindowTitle(box.Hwnd()), L"第一个");
            EXPECT_EQ(box.rg_WenBenKuang.Text(), L"first");
            EXPECT_EQ(box.rg_TiShiKuang.Text(), L"");
            Click(box.rg_QueDingAnNiu);
        }),
    });
    // The text was never edited, and confirming still returns 1 and hands it back.
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(L"first", L"", L"第一个", &outer, L"", L"", L""), 1);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(outer, L"first");
    EXPECT_EQ(inner, L"untouched");
}

// The text "-1" is a request to keep what the control holds, not a text to show. The first show is
// cancelled after an edit, so what is kept is the last content of the window and not a confirmed
// result.
TEST_F(InputBoxTest, MinusOneKeepsTheContentTheLastShowEndedWith) {
    rg_OrvaneShuRuKuangLei& box = Box();
    std::wstring result;
    {
        // The inner scope ends this script before the second one is made, so the two do not run
        // their steps in the same show.
        ShowScript script({BoxShown(), Do([&] {
                               // As typing does: the window's text changes, not a text set by code.
                               HWND text = box.rg_WenBenKuang.Hwnd();
                               // The range 0 to -1 selects the whole text, and the replacement
                               // then takes its place, as when a person types over a selection.
                               SendMessageW(text, EM_SETSEL, 0, -1);
                               SendMessageW(text, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"用户改过的"));
                               Click(box.rg_GuanBiAnNiu);
                           })});
        EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(L"原来的", L"", L"", &result, L"", L"", L""), 0);
        EXPECT_TRUE(script.Finished());
    }
    ShowScript script({BoxShown(), Do([&] {
                           // The kept text is neither the first show's original nor the literal
                           // "-1".
                           EXPECT_EQ(box.rg_WenBenKuang.Text(), L"用户改过的");
                           box.RequestClose();
                       })});
    // This show has no result string while the first one had, so the content also carries over
    // from the editable mode to the read-only one.
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(L"-1", L"", L"", nullptr, L"", L"", L""), 0);
    EXPECT_TRUE(script.Finished());
}

// Each of the three buttons works on the whole text, wherever the caret stands. The clipboard
// content comes from the fixture, not from the desktop.
TEST_F(InputBoxTest, PasteClearAndRestoreReplaceTheWholeText) {
    rg_OrvaneShuRuKuangLei& box = Box();
    std::wstring result;
    person.clipboard = L"剪贴板上的";
    ShowScript script({
        BoxShown(),
        Do([&] {
            box.rg_WenBenKuang.SetText(L"abc");
            // Puts the caret after the "a". A paste at the caret would leave "a" in front of the
            // clipboard text and "bc" behind it; the check below wants the clipboard text alone.
            box.rg_WenBenKuang.SetSelection(1, 0);
            Click(box.rg_NianTieAnNiu);
            EXPECT_EQ(box.rg_WenBenKuang.Text(), L"剪贴板上的");
            Click(box.rg_QingKongAnNiu);
            EXPECT_EQ(box.rg_WenBenKuang.Text(), L"");
            // Restore brings back the text the show was called with, not the "abc" that was there
            // before the paste.
            Click(box.rg_HuiFuAnNiu);
            EXPECT_EQ(box.rg_WenBenKuang.Text(), L"初始\r\n两行");
            Click(box.rg_QueDingAnNiu);
        }),
    });
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(L"初始\r\n两行", L"", L"", &result, L"", L"", L""), 1);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(result, L"初始\r\n两行");
}

// Builds the memory block a file drop carries: a DROPFILES header followed by the path and two
// zero characters, one ending the path and one ending the list. A path of 10 characters needs the
// header plus (10 + 2) * 2 = 24 bytes. The block is not freed here; under the WM_DROPFILES
// contract the receiver releases it with DragFinish.
HDROP MakeDrop(const std::wstring& path) {
    const size_t bytes = sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t);
    // Zeroed memory supplies both terminators, since the copy below writes none. A moveable block
    // has to be locked to get a pointer.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    // The byte offset from the start of the block to the path, which begins right behind the
    // header.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    path.copy(reinterpret_cast<wchar_t*>(drop + 1), path.size());
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

// Selects everything in one show and checks that the next one begins with the caret at the start.
TEST_F(InputBoxTest, TheNextShowStartsWithNothingSelected) {
    rg_OrvaneShuRuKuangLei& box = Box();
    std::wstring result;
    {
        ShowScript script({BoxShown(), Do([&] {
                               box.rg_WenBenKuang.rg_CaiDanXiangBeiXuanZe(9006);  // 全选
                               // The text has six characters. The check is a lower bound, which
                               // leaves room for a control that also counts its final paragraph
                               // mark.
                               EXPECT_GE(box.rg_WenBenKuang.SelectionLength(), 6);
                               Click(box.rg_GuanBiAnNiu);
                           })});
        rg_OrvaneShuRuKuangLei::rg_XianShi(L"选中的文字们", L"", L"", &result, L"", L"", L"");
        EXPECT_TRUE(script.Finished());
    }
    ShowScript script({BoxShown(), Do([&] {
                           EXPECT_EQ(box.rg_WenBenKuang.SelectionStart(), 0);
                           EXPECT_EQ(box.rg_WenBenKuang.SelectionLength(), 0);
                           Click(box.rg_GuanBiAnNiu);
                       })});
    // "-1" keeps the old text. A new text would replace the content and could drop the selection
    // by itself, which would hide a selection left over from the last show.
    rg_OrvaneShuRuKuangLei::rg_XianShi(L"-1", L"", L"", &result, L"", L"", L"");
    EXPECT_TRUE(script.Finished());
}

// Drops a file on the read-only box and expects its full path as the text, not its content.
TEST_F(InputBoxTest, AFileDroppedOnTheReadOnlyTextReplacesIt) {
    rg_OrvaneShuRuKuangLei& box = Box();
    testsupport::ScopedTempDir dir;
    const std::wstring file = dir.File(L"拖来的.txt");
    // Creates an empty file so that the path exists, and closes the handle at once.
    CloseHandle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ShowScript script({
        BoxShown(),
        Do([&] {
            // The help link's box: its title, no prompt, the text right below the top.
            EXPECT_EQ(WindowTitle(box.Hwnd()), L"疑点说明");
            EXPECT_EQ(box.rg_TiShiKuang.Height(), 0);
            // 5 for the top margin, 0 for the empty prompt and 5 for the gap give 10.
            EXPECT_EQ(box.rg_WenBenKuang.Top(), 10);
            EXPECT_NE(GetWindowLongW(box.rg_WenBenKuang.Hwnd(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
            // Sent rather than posted, so the drop has been handled when the next line reads the
            // text.
            SendMessageW(box.rg_WenBenKuang.Hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(file)), 0);
            EXPECT_EQ(box.rg_WenBenKuang.Text(), file);
            box.RequestClose();
        }),
    });
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(kUsage, L"", L"疑点说明", nullptr, L"", L"", L""), 0);
    EXPECT_TRUE(script.Finished());
}

// What the size-changed handler must keep, read back from the windows.
void ExpectLaidOut(rg_OrvaneShuRuKuangLei& box) {
    const int w = box.ClientWidth();
    const int h = box.ClientHeight();
    const CWinControl& text = box.rg_WenBenKuang;
    const CWinControl& bar = box.rg_GongJuLan;
    const CWinControl& close = box.rg_GuanBiAnNiu;
    const CWinControl& ok = box.rg_QueDingAnNiu;
    const bool list = box.rg_ZhiLingLieBiao.Visible();
    // The text area hangs below the list when that is visible, otherwise below the prompt. The
    // cast gives both branches the common base type, so that one reference can stand for either.
    const CWinControl& above = list ? static_cast<const CWinControl&>(box.rg_ZhiLingLieBiao) : box.rg_TiShiKuang;
    EXPECT_EQ(box.rg_TiShiKuang.Left(), 5);
    EXPECT_EQ(box.rg_TiShiKuang.Top(), 5);
    EXPECT_EQ(box.rg_TiShiKuang.Width(), w - 10);
    EXPECT_EQ(text.Left(), 5);
    EXPECT_EQ(text.Top(), above.Top() + above.Height() + 5);
    EXPECT_EQ(text.Width(), w - 10);
    EXPECT_EQ(bar.Left(), 5);
    EXPECT_EQ(bar.Top(), text.Top() + text.Height() + 5);
    // The tool bar is fixed to the bottom. The text area lies between it and the control above
    // with gaps of 5, so it takes up whatever height is left.
    EXPECT_EQ(bar.Top() + bar.Height(), h - 5);
    EXPECT_EQ(close.Left() + close.Width(), w - 5);
    // The buttons are placed from the right: the close button ends 5 before the client edge, and
    // the confirm button ends 5 before the close button.
    EXPECT_EQ(ok.Left() + ok.Width(), close.Left() - 5);
    // Each height is halved separately, and the rounding matters. With a bar of 44 and a button of
    // 31 this gives 22 - 15 = 7 below the bar's top, while halving the difference of 13 would give
    // 6.
    EXPECT_EQ(close.Top(), bar.Top() + bar.Height() / 2 - close.Height() / 2);
    EXPECT_EQ(ok.Top(), close.Top());
}

// Checks the layout as first shown, then again after a resize made from inside the same step.
TEST_F(InputBoxTest, TheLayoutKeepsFivePixelMarginsAndCentresTheButtonsOnTheToolBar) {
    rg_OrvaneShuRuKuangLei& box = Box();
    std::wstring result;
    ShowScript script({
        BoxShown(),
        Do([&] {
            // The tool bar ends with 导入路径; an empty prompt takes no room.
            const rg_OrvaneAnNiu1& last = box.rg_DaoRuLuJingAnNiu;
            // The last button's position is relative to the tool bar, its parent, so its right
            // edge is the width the bar needs.
            EXPECT_EQ(box.rg_GongJuLan.Width(), last.Left() + last.Width());
            EXPECT_EQ(box.rg_GongJuLan.Height(), last.Height());
            EXPECT_EQ(box.rg_GongJuLan.Height(), ScaleDesignLength(45));
            EXPECT_EQ(box.rg_TiShiKuang.Height(), 0);
            EXPECT_EQ(box.rg_WenBenKuang.Top(), 10);
            // Both measures must be positive. The second is the line height from which the
            // prompt's height is worked out, and a zero would collapse a filled prompt.
            EXPECT_GT(box.rg_WenBenDuLiang.rg_ZhengShu10, 0);
            EXPECT_GT(box.rg_WenBenDuLiang.rg_ZhengShu11, 0);
            ExpectLaidOut(box);
            // The tool bar's own buttons keep their places.
            EXPECT_EQ(box.rg_QingKongAnNiu.Left(), ScaleDesignLength(101));
            RECT frame{};
            GetWindowRect(box.Hwnd(), &frame);
            // Makes the window 160 wider and 120 lower; the position of 0, 0 is ignored because of
            // SWP_NOMOVE. The size message is handled before the call returns, so the new layout
            // can be checked on the next line.
            SetWindowPos(box.Hwnd(), nullptr, 0, 0, frame.right - frame.left + 160, frame.bottom - frame.top - 120,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            ExpectLaidOut(box);
            // The bar itself has moved, but its buttons are placed relative to it and must not be
            // shifted a second time.
            EXPECT_EQ(box.rg_QingKongAnNiu.Left(), ScaleDesignLength(101));
            Click(box.rg_GuanBiAnNiu);
        }),
    });
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(L"", L"", L"", &result, L"", L"", L""), 0);
    EXPECT_TRUE(script.Finished());
}

// A prompt of two lines moves everything below it down. With a line height of 20 the prompt is 40
// high and the list starts at 5 + 40 + 5 = 50.
TEST_F(InputBoxTest, ThePromptTakesTheHeightOfItsLinesAndTheListSitsBelowIt) {
    rg_OrvaneShuRuKuangLei& box = Box();
    std::wstring result;
    ShowScript script({
        BoxShown(),
        Do([&] {
            const int lineHeight = box.rg_WenBenDuLiang.rg_ZhengShu11;
            EXPECT_EQ(box.rg_TiShiKuang.Height(), 2 * lineHeight);
            // A failed ASSERT leaves just this lambda and skips the click at its end. The box
            // would then stay open until the script's time limit destroys it.
            ASSERT_TRUE(box.rg_ZhiLingLieBiao.Visible());
            const CWinControl& list = box.rg_ZhiLingLieBiao;
            EXPECT_EQ(list.Left(), 5);
            EXPECT_EQ(list.Top(), 5 + 2 * lineHeight + 5);
            const CWinControl& add = box.rg_TianJiaZhiLingAnNiu;
            const CWinControl& modify = box.rg_XiuGaiZhiLingAnNiu;
            const CWinControl& remove = box.rg_ShanChuZhiLingAnNiu;
            // The row ends flush with the prompt's right edge when the three buttons are equally
            // wide. With a prompt of 600 and buttons of 60 the list is 415 wide, the buttons start
            // at 427, 486 and 545, and the last one ends at 605, which is 5 + 600.
            EXPECT_EQ(list.Width(), box.rg_TiShiKuang.Width() - 3 * add.Width() - 5);
            EXPECT_EQ(add.Left(), list.Left() + list.Width() + 7);
            // Neighbouring buttons overlap by one pixel, so their borders share a column.
            EXPECT_EQ(modify.Left(), add.Left() + add.Width() - 1);
            EXPECT_EQ(remove.Left(), modify.Left() + modify.Width() - 1);
            for (const CWinControl* b : {&add, &modify, &remove}) EXPECT_EQ(b->Top(), list.Top());
            ExpectLaidOut(box);
            EXPECT_TRUE(testsupport::SaveWindowPng(box.Hwnd(), L"inputbox-instructions.png"));
            Click(box.rg_GuanBiAnNiu);
        }),
    });
    // The fifth and sixth arguments are filled here and empty in the layout test before, where the
    // text sits directly below the prompt. With them the instruction list is visible.
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(L"", L"第一行提示\r\n第二行提示", L"", &result, L"现成的指令",
                                                 L"指令", L""),
              0);
    EXPECT_TRUE(script.Finished());
}

// Saves the icon cache from a step, while the show is still waiting. The save itself must close
// the box, and the show then returns 0 as for a cancel.
TEST_F(InputBoxTest, SavingTheIconCacheClosesAnOpenBox) {
    rg_OrvaneShuRuKuangLei& box = Box();
    ShowScript script({
        BoxShown(),
        Do([&] {
            // Nothing new to write: the test's pictures stay out of the
            // cache file beside the executable.
            rg_TuBiaoBaoHuanCunHaXi = BlockHash31(rg_TuBiaoBaoHuanCun.Data(), rg_TuBiaoBaoHuanCun.Size());
            rg_BaoCunTuBiaoHuanCun();
            EXPECT_FALSE(box.HasWindow());
        }),
    });
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(kUsage, L"", L"", nullptr, L"", L"", L""), 0);
    EXPECT_TRUE(script.Finished());
    rg_BaoCunTuBiaoHuanCun();  // no box open: nothing to close
}

}  // namespace

namespace {

// Rows of the button's frame that hold caption ink (the normal caption is
// black; the icons are coloured).
int CaptionInkHeight(rg_OrvaneAnNiu1& button) {
    const PainterSurface& frame = button.rg_XianShiBan.Surface();
    int first = -1;
    int last = -1;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const COLORREF c = frame.PixelAt(x, y);
            // All three channels must be below 80, which takes in black and its darkest smoothed
            // edges but leaves out a pixel with one strong colour.
            if (GetRValue(c) < 0x50 && GetGValue(c) < 0x50 && GetBValue(c) < 0x50) {
                if (first < 0) first = y;
                last = y;
                // One dark pixel is enough for a row, so the rest of it is skipped.
                break;
            }
        }
    }
    // Counts from the first inked row to the last with both included, blank rows between them too.
    // Rows 10 to 29 give 20, and a frame without ink gives 0.
    return first < 0 ? 0 : last - first + 1;
}

// Reads back what the box gave its children, by table for the ten buttons and one by one for the
// rest.
TEST_F(InputBoxTest, TheChildrenHaveTheirCaptionsFontsAndPictures) {
    rg_OrvaneShuRuKuangLei& box = Box();
    std::wstring result;
    ShowScript script({BoxShown(), Do([&] {
        const struct {
            rg_OrvaneAnNiu1* button;
            const wchar_t* caption;
            int pictureSize;
            int id;
        } buttons[] = {
            {&box.rg_HuiFuAnNiu, L"恢复", 32, 102},       {&box.rg_QingKongAnNiu, L"清空", 28, 103},
            {&box.rg_NianTieAnNiu, L"粘贴", 28, 104},     {&box.rg_DaoRuNeiRongAnNiu, L"导入内容", 28, 105},
            {&box.rg_DaoRuLuJingAnNiu, L"导入路径", 28, 106}, {&box.rg_QueDingAnNiu, L"确定", 28, 107},
            {&box.rg_GuanBiAnNiu, L"取消", 28, 111},      {&box.rg_TianJiaZhiLingAnNiu, L"添加", 0, 113},
            {&box.rg_ShanChuZhiLingAnNiu, L"删除", 0, 114}, {&box.rg_XiuGaiZhiLingAnNiu, L"修改", 0, 115},
        };
        for (const auto& b : buttons) {
            SCOPED_TRACE(b.id);
            EXPECT_EQ(b.button->Id(), b.id);
            EXPECT_EQ(b.button->Caption(), b.caption);
            EXPECT_EQ(b.button->rg_GuDingTuPianKuanDu, b.pictureSize);
            EXPECT_EQ(b.button->rg_GuDingTuPianGaoDu, b.pictureSize);
            // The three buttons beside the list have a fixed picture size of 0 and keep their own
            // font. They still carry a picture, as the two checks after this branch ask of each
            // button.
            if (b.pictureSize)
                EXPECT_EQ(b.button->rg_ZiTi, L"微软雅黑, 16, 0, 0, 0, 0, 0");
            else
                EXPECT_NE(b.button->rg_ZiTi, L"微软雅黑, 16, 0, 0, 0, 0, 0") << "the button's own font";
            EXPECT_FALSE(b.button->rg_PuTongTuPianShuJu.Empty());
            EXPECT_FALSE(b.button->rg_PuTongTuPian.IsEmpty());
        }
        // The tool bar holds its five buttons; the others sit in the box.
        EXPECT_EQ(GetParent(box.rg_HuiFuAnNiu.Hwnd()), box.rg_GongJuLan.Hwnd());
        EXPECT_EQ(GetParent(box.rg_DaoRuLuJingAnNiu.Hwnd()), box.rg_GongJuLan.Hwnd());
        EXPECT_EQ(GetParent(box.rg_QueDingAnNiu.Hwnd()), box.Hwnd());
        EXPECT_EQ(box.rg_TiShiKuang.FontText(), L"微软雅黑, 12, 0, 0, 0, 0, 0");
        EXPECT_EQ(box.rg_TiShiKuang.TextColor(), 0x008000u);
        EXPECT_FALSE(box.rg_CeLiangHuaBan.Visible());
        EXPECT_EQ(box.rg_WenBenKuang.FontText(), L"微软雅黑, 11, 0, 0, 0, 0, 0");
        EXPECT_TRUE(box.rg_WenBenKuang.PlainText());
        EXPECT_TRUE(box.rg_WenBenKuang.WordWrap());
        EXPECT_TRUE(box.rg_WenBenKuang.KeepSelection());
        EXPECT_TRUE(box.rg_WenBenKuang.MultiLine());
        const LONG exStyle = GetWindowLongW(box.rg_WenBenKuang.Hwnd(), GWL_EXSTYLE);
        // The thin static edge stands in place of the usual sunken client edge; having both would
        // draw two borders.
        EXPECT_NE(exStyle & WS_EX_STATICEDGE, 0);
        EXPECT_EQ(exStyle & WS_EX_CLIENTEDGE, 0);
        // The list's two item pictures, drawn at its line height.
        const auto& pictures = box.rg_ZhiLingLieBiao.rg_XiangMuTuPianZu;
        // Stops here unless there are exactly two pictures, because the loop below indexes both
        // lists up to 1.
        ASSERT_EQ(pictures.rg_TuPian.Count(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(pictures.rg_TuPianYuan[i].Empty());
            EXPECT_FALSE(pictures.rg_TuPian[i].IsEmpty());
        }
        Click(box.rg_GuanBiAnNiu);
    })});
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(L"", L"", L"", &result, L"", L"", L""), 0);
    EXPECT_TRUE(script.Finished());
}

// Shows the box twice, because the window is destroyed at the end of a show. A font applied just
// once, to the first window, would pass the first round and fail the second.
TEST_F(InputBoxTest, TheButtonsDrawTheirCaptionFontAtEveryShow) {
    rg_OrvaneShuRuKuangLei& box = Box();
    std::wstring result;
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        ShowScript script({BoxShown(), Do([&] {
            // "确定" at 16 points stands about 20 pixels high, at the
            // button's first font of 11 points about 14.
            const int ink = CaptionInkHeight(box.rg_QueDingAnNiu);
            // The limit of 17 lies midway between the two heights, so small differences in drawing
            // do not decide the result.
            EXPECT_GE(ink, 17);
            Click(box.rg_GuanBiAnNiu);
        })});
        EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(L"", L"", L"", &result, L"", L"", L""), 0);
        EXPECT_TRUE(script.Finished());
    }
}

}  // namespace
