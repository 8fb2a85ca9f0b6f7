/*
 * Exercises the window wrapper beneath the controls: how it creates children at scaled positions,
 * shares one native window between copies, and turns window messages into typed events. A Recorder
 * is bound to the events and notes the name, arguments and sender of its calls in order; its
 * answers can decide whether a control goes on with its default handling. TestForm binds the
 * recorder first and then creates its children, so that events raised during creation are heard.
 * The plain tests send messages straight to windows, while the input tests show the form, use real
 * mouse and keyboard input and wait for the events.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <climits>
#include <map>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/controls/CtlEdit.h"
#include "platform/controls/CtlLabel.h"
#include "platform/controls/CtlLink.h"
#include "platform/controls/CtlPictureBox.h"
#include "platform/controls/CtlRichEdit.h"
#include "platform/controls/CtlTimer.h"
#include "platform/controls/PainterControl.h"
#include "platform/system/PendingException.h"
#include "platform/win/WinMessages.h"
#include "platform/system/Seams.h"
#include "platform/win/WinComponent.h"
#include "platform/win/WinForm.h"
#include "tests/support/DropFiles.h"
#include "tests/support/ScaleSeams.h"
#include "tests/support/TestSupport.h"

using namespace testsupport;

namespace {

// A system edit box hooked like every system control.
class TestEdit : public Generated<TestEdit, CWinControl> {
public:
    static constexpr char kClassName[] = "TestEdit";
    void rg_TianXieChuangJianCanShu(WindowCreateParams& params) override {
        CWinControl::rg_TianXieChuangJianCanShu(params);
        params.className = L"EDIT";
        params.style |= ES_AUTOHSCROLL | WS_BORDER;
    }
};

// An edit box that counts the change notifications its parent handed back.
class ReflectingEdit : public Generated<ReflectingEdit, TestEdit> {
public:
    static constexpr char kClassName[] = "ReflectingEdit";
    int changes = 0;
    // Counts the reflected WM_COMMAND with EN_CHANGE, which an edit box sends to its parent and
    // the parent hands back. Returning true ends the handling with result as the answer; any other
    // message goes on to TestEdit.
    bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message == ReflectedMessage(WM_COMMAND) && HIWORD(wParam) == EN_CHANGE) {
            ++changes;
            result = 1;
            return true;
        }
        return TestEdit::rg_ChuLiXiaoXi(message, wParam, lParam, result);
    }
};

struct Call {
    std::string event;
    std::vector<int> args;
};

// Records what its handlers saw; handler results come from `answers`.
class Recorder : public Generated<Recorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "Recorder";
    // calls and senders grow together in Note; the same index in both belongs to one call as long
    // as neither is cleared alone.
    std::vector<Call> calls;
    std::vector<CBaseObject*> senders;
    // Handler result by event name; an event without an entry gets 0, which lets the default
    // handling run.
    std::map<std::string, int> answers;
    CTextArray dropped;
    // -1 until a Created event arrives, then 1 or 0 for whether watchedChild had a window at that
    // moment. Each further Created overwrites it.
    int childrenSeenAtCreated = -1;
    CWinControl* watchedChild = nullptr;

    // Every handler that records goes through here. The entry is stored before the answer is
    // looked up, and the lookup uses find so that asking does not add entries to answers.
    int Note(CBaseObject* sender, const std::string& event, std::vector<int> args) {
        calls.push_back({event, std::move(args)});
        senders.push_back(sender);
        auto found = answers.find(event);
        return found == answers.end() ? 0 : found->second;
    }
    int OnLeftDown(CBaseObject* s, int, LeftButtonDownArgs& e) { return Note(s, "LeftButtonDown", {e.x, e.y, e.modifiers}); }
    int OnLeftUp(CBaseObject* s, int, LeftButtonUpArgs& e) { return Note(s, "LeftButtonUp", {e.x, e.y, e.modifiers}); }
    int OnLeftDouble(CBaseObject* s, int, LeftDoubleClickArgs& e) {
        return Note(s, "LeftDoubleClick", {e.x, e.y, e.modifiers});
    }
    int OnRightDown(CBaseObject* s, int, RightButtonDownArgs& e) {
        return Note(s, "RightButtonDown", {e.x, e.y, e.modifiers});
    }
    int OnRightUp(CBaseObject* s, int, RightButtonUpArgs& e) { return Note(s, "RightButtonUp", {e.x, e.y, e.modifiers}); }
    int OnMiddleDown(CBaseObject* s, int, MiddleButtonDownArgs& e) {
        return Note(s, "MiddleButtonDown", {e.x, e.y, e.modifiers});
    }
    int OnMiddleUp(CBaseObject* s, int, MiddleButtonUpArgs& e) {
        return Note(s, "MiddleButtonUp", {e.x, e.y, e.modifiers});
    }
    int OnWheel(CBaseObject* s, int, WheelTurnedArgs& e) { return Note(s, "WheelTurned", {e.notches, e.modifiers}); }
    int OnKeyDown(CBaseObject* s, int, KeyDownArgs& e) { return Note(s, "KeyDown", {e.key, e.modifiers}); }
    int OnKeyUp(CBaseObject* s, int, KeyUpArgs& e) { return Note(s, "KeyUp", {e.key, e.modifiers}); }
    int OnFocusGained(CBaseObject* s, int, FocusGainedArgs&) { return Note(s, "FocusGained", {}); }
    // The result steers the typed character: -1 swallows it, a character code replaces it, and 0
    // leaves it. Typing a, x, b thus puts "ac" in the box. Note's own result is dropped, so
    // answers has no effect here.
    int OnCharacter(CBaseObject* s, int, CharacterArgs& e) {
        const int c = e.character;
        Note(s, "Character", {c});
        if (c == 'x') return -1;
        if (c == 'b') return 'c';
        return 0;
    }
    // RawMessage is not tied to one kind of message; recording the left press alone keeps calls
    // readable and lets a test check that the raw event came before LeftButtonDown.
    int OnRaw(CBaseObject* s, int, RawMessageArgs& e) {
        if (e.message == WM_LBUTTONDOWN) return Note(s, "RawLeftButtonDown", {});
        return 0;
    }
    int OnWindowCreated(CBaseObject* s, int, WindowCreatedArgs& e) { return Note(s, "WindowCreated", {e.id}); }
    // In TestForm this runs once for the inner component and once for the form. The inner one
    // comes while parked has no window yet and gives 0; the form's comes after all children and
    // leaves 1, so a final 1 vouches for the form.
    int OnCreated(CBaseObject* s, int, CreatedArgs&) {
        childrenSeenAtCreated = watchedChild && watchedChild->HasWindow() ? 1 : 0;
        return Note(s, "Created", {});
    }
    int OnSize(CBaseObject* s, int, SizeChangedArgs& e) { return Note(s, "SizeChanged", {e.width, e.height}); }
    int OnShown(CBaseObject* s, int, ShownArgs&) { return Note(s, "Shown", {}); }
    int OnDropped(CBaseObject* s, int, FilesDroppedArgs& e) {
        dropped = e.paths;
        return Note(s, "FilesDropped", {static_cast<int>(e.paths.size())});
    }
    int OnThrow(CBaseObject*, int, LeftButtonDownArgs&) { throw std::runtime_error("handler failed"); }
    // Destroys the sender's window in the middle of its own message and then still uses the
    // sender, which is the C++ object and outlives the window.
    int OnDestroyWindow(CBaseObject* s, int, LeftButtonDownArgs&) {
        static_cast<CWinControl*>(s)->DestroyNativeWindow();
        return Note(s, "DestroyedInHandler", {});
    }
    int OnMenu(CBaseObject* s, int, MenuCommandArgs& e) { return Note(s, "MenuCommand", {e.id}); }

    int Count(const std::string& event) const {
        int n = 0;
        for (const Call& call : calls) n += call.event == event;
        return n;
    }
    // Searches from the back and returns nullptr when the event has not been recorded. The pointer
    // leads into calls and is good until the next recorded call, since push_back may move the
    // elements; the wait loops fetch it anew for each try.
    const Call* Last(const std::string& event) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->event == event) return &*it;
        return nullptr;
    }
    // The arguments of the last call of `event`; none (a mismatch, not a
    // crash) when it was never called.
    std::vector<int> LastArgs(const std::string& event) const {
        const Call* call = Last(event);
        return call ? call->args : std::vector<int>{};
    }
    // INT_MIN stands for a missing call or argument, a value the tests do not expect from any
    // event, so the comparison fails instead of reading past the end.
    int LastArg(const std::string& event, size_t index) const {
        const std::vector<int> args = LastArgs(event);
        return index < args.size() ? args[index] : INT_MIN;
    }
};

// Each event has its own argument type: a key handler binds to the key
// events only, a left-button handler to the left button only.
static_assert(kBindable<decltype(CWinControl::KeyDown), &Recorder::OnKeyDown, Recorder>);
static_assert(!kBindable<decltype(CWinControl::WheelTurned), &Recorder::OnKeyDown, Recorder>);
static_assert(!kBindable<decltype(CWinControl::KeyUp), &Recorder::OnKeyDown, Recorder>);
static_assert(!kBindable<decltype(CWinControl::LeftButtonUp), &Recorder::OnLeftDown, Recorder>);
static_assert(!kBindable<decltype(CWinContainer::Moved), &Recorder::OnSize, Recorder>);

// Character, Shown and Created are left out and bound where they are needed. The events are given
// the recorder's address, so the recorder has to outlive the last event of the control.
void BindMouse(CWinControl& control, Recorder& recorder) {
    control.LeftButtonDown.Bind<&Recorder::OnLeftDown>(&recorder);
    control.LeftButtonUp.Bind<&Recorder::OnLeftUp>(&recorder);
    control.LeftDoubleClick.Bind<&Recorder::OnLeftDouble>(&recorder);
    control.RightButtonDown.Bind<&Recorder::OnRightDown>(&recorder);
    control.RightButtonUp.Bind<&Recorder::OnRightUp>(&recorder);
    control.MiddleButtonDown.Bind<&Recorder::OnMiddleDown>(&recorder);
    control.MiddleButtonUp.Bind<&Recorder::OnMiddleUp>(&recorder);
    control.WheelTurned.Bind<&Recorder::OnWheel>(&recorder);
    control.KeyDown.Bind<&Recorder::OnKeyDown>(&recorder);
    control.KeyUp.Bind<&Recorder::OnKeyUp>(&recorder);
    control.FocusGained.Bind<&Recorder::OnFocusGained>(&recorder);
    control.RawMessage.Bind<&Recorder::OnRaw>(&recorder);
    control.FilesDropped.Bind<&Recorder::OnDropped>(&recorder);
}

struct DesignRect {
    int id, x, y, width, height;
};

// The layout of the test form, in design pixels: one of each kind of child.
const DesignRect kLayout[] = {
    {101, 10, 10, 200, 120},   // surface
    {102, 220, 10, 150, 24},   // system edit box
    {103, 7, 140, 101, 33},    // inner component
    {104, -494, -328, 5, 3},   // parked off-screen, the way in-place editors are
    {105, 380, 10, 10, 10},    // painter
    {106, 220, 40, 150, 24},   // edit box control
    {107, 220, 70, 61, 17},    // label
    {108, 220, 95, 150, 45},   // rich-text box
    {109, 120, 150, 81, 21},   // link box
    {110, 300, 150, 90, 40},   // picture box
    {111, -1, -1, 3, 3},       // timer
};

class InnerComponent : public Generated<InnerComponent, rg_ZuJianBuJuQi> {
public:
    static constexpr char kClassName[] = "InnerComponent";
    CWinControl inside;
    // Id 101 is also used by the form's surface; that is no clash, because the two are children of
    // different parents.
    void rg_ChuangJianZiZuJian() override { CreateChild(inside, 101, 2, 2, 20, 10); }
};

class TestForm : public Generated<TestForm, CWinForm> {
public:
    static constexpr char kClassName[] = "TestForm";
    CWinControl surface;
    TestEdit edit;
    InnerComponent inner;
    CWinControl parked;
    CPainter painter;
    CEditBox editBox;
    CLabel label;
    CRichEditBox richEdit;
    CLinkBox link;
    CPictureBox pictureBox;
    CTimerControl timer;
    Recorder* recorder = nullptr;  // not owned
    std::vector<std::string> steps;

    // The client size in real pixels, already scaled: 400 gives 600 at a scale of 1.5.
    int rg_QuSheJiKuanDu() override { return ScaleDesignLength(400); }
    int rg_QuSheJiGaoDu() override { return ScaleDesignLength(200); }
    virtual void rg_BangDingShiJian() {
        steps.push_back("bind");
        if (!recorder) return;
        Created.Bind<&Recorder::OnCreated>(recorder);
        SizeChanged.Bind<&Recorder::OnSize>(recorder);
        inner.Shown.Bind<&Recorder::OnShown>(recorder);
        inner.SizeChanged.Bind<&Recorder::OnSize>(recorder);
        inner.Created.Bind<&Recorder::OnCreated>(recorder);
        surface.WindowCreated.Bind<&Recorder::OnWindowCreated>(recorder);
        BindMouse(surface, *recorder);
        edit.Character.Bind<&Recorder::OnCharacter>(recorder);
        recorder->watchedChild = &parked;
    }
    void rg_ChuangJianZiZuJian() override {
        // Binding has to come before the first CreateChild: WindowCreated of surface and the size,
        // created and shown events of inner are raised while the children are being made, and a
        // later binding would miss them.
        rg_BangDingShiJian();
        label.SetText(L"标签 label");
        link.SetText(L"链接 link");
        editBox.SetText(L"edit box");
        // The order must match kLayout, since index i pairs a control with its id and rectangle. A
        // further child belongs in both lists, in the expected values of kScaleCases and in the
        // test that repeats this array.
        CWinControl* children[] = {&surface, &edit, &inner, &parked, &painter, &editBox,
                                   &label, &richEdit, &link, &pictureBox, &timer};
        for (size_t i = 0; i < std::size(kLayout); ++i) {
            const DesignRect& r = kLayout[i];
            steps.push_back(CreateChild(*children[i], r.id, r.x, r.y, r.width, r.height) ? "child" : "failed");
        }
    }
};

// A form made but never shown: Wine without a window manager waits about 2 s
// whenever a shown top-level window is hidden or destroyed.
bool CreateHidden(CWinForm& form) {
    return form.rg_ChuangJianChuangKou(nullptr, nullptr, CW_USEDEFAULT, CW_USEDEFAULT, form.rg_QuSheJiKuanDu(),
                                       form.rg_QuSheJiGaoDu(), 0);
}

RECT ChildRect(HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    // GetWindowRect answers in screen coordinates. Mapping the rectangle as 2 points moves both
    // corners into the parent's client area, which is where the layout's x and y count from.
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

struct ScaleCase {
    double scale;
    // Expected x, y, width, height per child of kLayout, worked out by hand.
    int expected[11][4];
};

// Each value is the design length times the scale, plus 0.5, cut toward zero. At 1.5 the label's
// width of 61 gives 91.5 + 0.5 = 92, and parked's x of -494 gives -741 + 0.5 = -740.5, cut to
// -740. At 1.0 the timer's -1 gives -0.5 and so 0, which is why these negative positions shift by
// one pixel even without scaling.
const ScaleCase kScaleCases[] = {
    {1.0,
     {{10, 10, 200, 120}, {220, 10, 150, 24}, {7, 140, 101, 33}, {-493, -327, 5, 3}, {380, 10, 10, 10},
      {220, 40, 150, 24}, {220, 70, 61, 17}, {220, 95, 150, 45}, {120, 150, 81, 21}, {300, 150, 90, 40},
      {0, 0, 3, 3}}},
    {1.5,
     {{15, 15, 300, 180}, {330, 15, 225, 36}, {11, 210, 152, 50}, {-740, -491, 8, 5}, {570, 15, 15, 15},
      {330, 60, 225, 36}, {330, 105, 92, 26}, {330, 143, 225, 68}, {180, 225, 122, 32}, {450, 225, 135, 60},
      {-1, -1, 5, 5}}},
};

class WinControlTest : public testing::Test {
protected:
    // The form goes while the scale and the recorder still exist, and the pump then clears
    // messages its destruction may have left behind.
    void TearDown() override {
        form.reset();
        PumpPending();
    }
    // Installs the scale before the form is made, as the form's size and its children are computed
    // from it. A second call in one test needs form and scoped reset beforehand: assigning seams
    // frees the old ones, which scoped would still refer to.
    TestForm& MakeForm(double scale) {
        seams = std::make_unique<testsupport::ScaleSeams>(scale);
        scoped = std::make_unique<ScopedSeams>(*seams);
        form = std::make_unique<TestForm>();
        form->recorder = &recorder;
        form->SetText(L"工具包 toolkit test form");
        return *form;
    }
    // Declared before form, and so destroyed after it, because the form's events are bound to its
    // address.
    Recorder recorder;
    std::unique_ptr<testsupport::ScaleSeams> seams;
    std::unique_ptr<ScopedSeams> scoped;
    std::unique_ptr<TestForm> form;
};

TEST_F(WinControlTest, ChildrenGetIdsAndScaledRectanglesAtBothScales) {
    for (const ScaleCase& c : kScaleCases) {
        SCOPED_TRACE(c.scale);
        recorder.calls.clear();
        TestForm& f = MakeForm(c.scale);
        ASSERT_TRUE(CreateHidden(f));
        RECT client{};
        GetClientRect(f.Hwnd(), &client);
        EXPECT_EQ(client.right, static_cast<int>(0.5 + 400 * c.scale));
        EXPECT_EQ(client.bottom, static_cast<int>(0.5 + 200 * c.scale));
        CWinControl* children[] = {&f.surface, &f.edit,    &f.inner, &f.parked,     &f.painter, &f.editBox,
                                   &f.label,   &f.richEdit, &f.link,  &f.pictureBox, &f.timer};
        for (size_t i = 0; i < std::size(kLayout); ++i) {
            SCOPED_TRACE(kLayout[i].id);
            ASSERT_TRUE(children[i]->HasWindow());
            EXPECT_EQ(GetDlgCtrlID(children[i]->Hwnd()), kLayout[i].id);
            EXPECT_EQ(GetParent(children[i]->Hwnd()), f.Hwnd());
            const RECT r = ChildRect(children[i]->Hwnd());
            EXPECT_EQ(r.left, c.expected[i][0]);
            EXPECT_EQ(r.top, c.expected[i][1]);
            EXPECT_EQ(r.right - r.left, c.expected[i][2]);
            EXPECT_EQ(r.bottom - r.top, c.expected[i][3]);
        }
        // The inner component's own child sits inside it, scaled the same way.
        EXPECT_EQ(GetParent(f.inner.inside.Hwnd()), f.inner.Hwnd());
        EXPECT_EQ(ChildRect(f.inner.inside.Hwnd()).right, static_cast<int>(0.5 + 22 * c.scale));
        // The old form and its scope must go before MakeForm replaces the seams they depend on.
        form.reset();
        scoped.reset();
    }
}

TEST_F(WinControlTest, EventsAreBoundBeforeChildrenAndCreatedComesAfterThem) {
    TestForm& f = MakeForm(1.0);
    ASSERT_TRUE(CreateHidden(f));
    ASSERT_GE(f.steps.size(), 5u);
    EXPECT_EQ(f.steps[0], "bind");
    for (size_t i = 1; i < f.steps.size(); ++i) EXPECT_EQ(f.steps[i], "child");
    EXPECT_EQ(recorder.Count("Created"), 2);  // the inner component's and the form's
    EXPECT_EQ(recorder.childrenSeenAtCreated, 1);
    // A component hears its client size once its children exist, then that
    // it was created, then it is shown; the form likewise (shown later).
    std::vector<std::string> inner, form;
    for (size_t i = 0; i < recorder.calls.size(); ++i) {
        const Call& call = recorder.calls[i];
        const std::string entry = call.event + (call.args.empty() ? "" : " " + std::to_string(call.args[0]) + "x" +
                                                                                std::to_string(call.args[1]));
        // The same handlers serve the form and its inner component, so the sender is what tells
        // their events apart.
        if (recorder.senders[i] == &f.inner) inner.push_back(entry);
        if (recorder.senders[i] == &f) form.push_back(entry);
    }
    EXPECT_EQ(inner, (std::vector<std::string>{"SizeChanged 101x33", "Created", "Shown"}));
    EXPECT_EQ(form, (std::vector<std::string>{"SizeChanged 400x200", "Created"}));
    const Call* created = recorder.Last("WindowCreated");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->args[0], 101);
    // The component was shown once its children existed.
    EXPECT_EQ(recorder.Count("Shown"), 1);
}

TEST_F(WinControlTest, CopiesShareOneWindowThatOutlivesTheOriginal) {
    auto original = std::make_unique<CWinControl>();
    ASSERT_TRUE(original->rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 50, 50, 0));
    HWND hwnd = original->Hwnd();
    // From here two objects stand for one window, and it lives until the last of them lets go.
    CWinControl copy(*original);
    EXPECT_EQ(copy.Hwnd(), hwnd);
    EXPECT_TRUE(copy.rg_ShiFouXiangDeng(*original));
    original.reset();
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(copy.Hwnd(), hwnd);
    {
        CWinControl last;
        // last joins the window, and copy gives up its share by taking over an empty control. The
        // window now depends on last alone and goes when the inner scope ends.
        last.rg_FuZhi(copy);
        copy.rg_FuZhi(CWinControl());
        EXPECT_FALSE(copy.HasWindow());
        EXPECT_TRUE(IsWindow(hwnd));
    }
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(WinControlTest, MessagesBecomeEventsWithSignedCoordinatesAndNotches) {
    TestForm& f = MakeForm(1.0);
    ASSERT_TRUE(CreateHidden(f));
    HWND s = f.surface.Hwnd();
    // The x of -5 travels as the 16-bit word 0xFFFB. Read unsigned it would come out as 65531, so
    // the expected -5 shows that the sign is kept, which matters for points left of or above the
    // client area.
    SendMessageW(s, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(-5), 7));
    const Call* down = recorder.Last("LeftButtonDown");
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->args, (std::vector<int>{-5, 7, 0}));
    // The raw message came first.
    ASSERT_GE(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[recorder.calls.size() - 2].event, "RawLeftButtonDown");
    // One notch is 120 units and the division truncates: -250 gives -2 and drops the remaining
    // -10.
    SendMessageW(s, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-250)), 0);
    EXPECT_EQ(recorder.LastArg("WheelTurned", 0), -2);
    SendMessageW(s, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, 119), 0);
    // 119 is short of a notch, but the event is raised all the same, with 0 notches and 0x2000 for
    // Ctrl.
    EXPECT_EQ(recorder.LastArgs("WheelTurned"), (std::vector<int>{0, 0x2000}));
    // Right and middle double-clicks raise nothing.
    const size_t before = recorder.calls.size();
    SendMessageW(s, WM_RBUTTONDBLCLK, 0, 0);
    SendMessageW(s, WM_MBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(recorder.calls.size(), before);
    EXPECT_EQ(recorder.senders.back(), &f.surface);
}

TEST_F(WinControlTest, KeyCodesAreNormalised) {
    // Keys of the number pad are reported as their main-keyboard twins: VK_NUMPAD7 as '7',
    // VK_SUBTRACT as VK_OEM_MINUS. The letter, Enter and F5 pass unchanged.
    struct {
        int virtualKey;
        int reported;
    } cases[] = {
        {VK_NUMPAD0, '0'}, {VK_NUMPAD7, '7'}, {VK_SUBTRACT, VK_OEM_MINUS}, {VK_DECIMAL, VK_OEM_PERIOD},
        {VK_DIVIDE, VK_OEM_2}, {'A', 'A'}, {VK_RETURN, VK_RETURN}, {VK_F5, VK_F5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.virtualKey);
        // In a key message the scan code sits in bits 16 to 23 of lParam, hence the shift by 16
        // below.
        const UINT scan = MapVirtualKeyW(static_cast<UINT>(c.virtualKey), MAPVK_VK_TO_VSC);
        EXPECT_EQ(CWinControl::NormaliseKey(c.virtualKey, static_cast<LPARAM>(scan) << 16), c.reported);
    }
    // A key that has no name (no scan code, none to be had) is not reported.
    EXPECT_EQ(CWinControl::NormaliseKey(0xE8, 0), 0);
}

TEST_F(WinControlTest, ConsumedMouseMessageSkipsTheDefaultHandling) {
    TestEdit edit;
    Recorder r;
    edit.LeftButtonDown.Bind<&Recorder::OnLeftDown>(&r);
    ASSERT_TRUE(edit.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 100, 30, 0));
    edit.SetText(L"hello");
    // The caret starts at 0, so a press that the edit box handles at x = 60 moves it to a later
    // character.
    SendMessageW(edit.Hwnd(), EM_SETSEL, 0, 0);
    // Consumed: the edit box never sees the press.
    r.answers["LeftButtonDown"] = 1;
    SendMessageW(edit.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 10));
    SendMessageW(edit.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(60, 10));
    // Both start at 1, so a query that wrote nothing could not pass for a caret at 0.
    DWORD start = 1, end = 1;
    SendMessageW(edit.Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u) << "the consumed press still moved the caret";
    EXPECT_EQ(r.Count("LeftButtonDown"), 1);
    // The same press with an answer of 0 is the counter-check: without it the first part would
    // also pass if the box ignored presses altogether.
    r.answers["LeftButtonDown"] = 0;
    SendMessageW(edit.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 10));
    SendMessageW(edit.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(60, 10));
    SendMessageW(edit.Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_GT(start, 0u) << "a press let through reaches the edit box";
}

TEST_F(WinControlTest, DroppedFilesArriveAsPathsAndAnEmptyDropRaisesNothing) {
    TestForm& f = MakeForm(1.0);
    // Set before the window exists and applied at creation, as the extended style shows.
    f.surface.AcceptFiles(true);
    ASSERT_TRUE(CreateHidden(f));
    EXPECT_TRUE(GetWindowLongW(f.surface.Hwnd(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    SendMessageW(f.surface.Hwnd(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(testsupport::MakeDrop({L"C:\\a\\one.exe", L"Z:\\tmp\\二.lnk"})), 0);
    EXPECT_EQ(recorder.dropped, (CTextArray{L"C:\\a\\one.exe", L"Z:\\tmp\\二.lnk"}));
    EXPECT_EQ(recorder.Count("FilesDropped"), 1);
    // A drop without files leaves the count at 1: the handler is not called with an empty list.
    SendMessageW(f.surface.Hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(testsupport::MakeDrop({})), 0);
    EXPECT_EQ(recorder.Count("FilesDropped"), 1);
}

TEST_F(WinControlTest, AnExceptionInAHandlerIsKeptForTheFrame) {
    CWinControl control;
    Recorder r;
    control.LeftButtonDown.Bind<&Recorder::OnThrow>(&r);
    ASSERT_TRUE(control.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 50, 50, 0));
    // The exception must not cross the system's frames between the window procedure and
    // SendMessageW. It is held back, the message returns 0, and RethrowPendingException later
    // raises it once and clears it.
    EXPECT_EQ(SendMessageW(control.Hwnd(), WM_LBUTTONDOWN, 0, 0), 0);
    ASSERT_TRUE(HasPendingException());
    EXPECT_THROW(RethrowPendingException(), std::runtime_error);
    EXPECT_FALSE(HasPendingException());
}

TEST_F(WinControlTest, NotificationsAreReflectedToTheChildAndMenusReachTheContainer) {
    rg_ZuJianBuJuQi host;
    ReflectingEdit edit;
    Recorder r;
    host.MenuCommand.Bind<&Recorder::OnMenu>(&r);
    ASSERT_TRUE(host.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 200, 100, 0));
    ASSERT_TRUE(host.CreateChild(edit, 101, 0, 0, 100, 24));
    // Setting the text makes the edit box send EN_CHANGE to its parent, host, which passes it
    // back; that round trip is what raises changes to 1.
    edit.SetText(L"changed by code");
    EXPECT_EQ(edit.changes, 1);
    // With an lParam of 0 and a notification code of 0, WM_COMMAND comes from a menu and not from
    // a control, so it raises MenuCommand with the id 4101.
    SendMessageW(host.Hwnd(), WM_COMMAND, MAKEWPARAM(4101, 0), 0);
    ASSERT_NE(r.Last("MenuCommand"), nullptr);
    EXPECT_EQ(r.LastArg("MenuCommand", 0), 4101);
}

TEST_F(WinControlTest, AHandlerMayDestroyItsOwnWindow) {
    // false tries a plain CWinControl, true a hooked system edit box. In both, the message
    // handling has to return through code whose window is already gone.
    for (bool system : {false, true}) {
        SCOPED_TRACE(system);
        std::unique_ptr<CWinControl> control = system ? std::make_unique<TestEdit>() : std::make_unique<CWinControl>();
        Recorder r;
        control->LeftButtonDown.Bind<&Recorder::OnDestroyWindow>(&r);
        ASSERT_TRUE(control->rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 50, 50, 0));
        HWND hwnd = control->Hwnd();
        SendMessageW(hwnd, WM_LBUTTONDOWN, 0, 0);
        EXPECT_EQ(r.Count("DestroyedInHandler"), 1);
        EXPECT_FALSE(IsWindow(hwnd));
        EXPECT_FALSE(control->HasWindow());
    }
}

TEST_F(WinControlTest, DetachedListenerRaisesNothing) {
    CWinControl control;
    Recorder r;
    control.LeftButtonDown.Bind<&Recorder::OnLeftDown>(&r);
    ASSERT_TRUE(control.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 50, 50, 0));
    EXPECT_TRUE(control.rg_YiGuaJie());
    // From here messages raise no events although the binding stays. rg_GuaJieJianTingQi brings
    // them back without a new Bind, and the final count of 1 shows that the press sent in between
    // was not saved up.
    control.rg_XieXiaJianTingQi();
    SendMessageW(control.Hwnd(), WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(r.Count("LeftButtonDown"), 0);
    control.rg_GuaJieJianTingQi();
    SendMessageW(control.Hwnd(), WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(r.Count("LeftButtonDown"), 1);
}

// Real X input through xdotool on a shown test form.
class WinControlInputTest : public WinControlTest {
protected:
    // The window must be at its final place and in the foreground before the origin is read and
    // input begins: clicks are aimed at screen points and keys go to the foreground window.
    void SetUp() override {
        TestForm& f = MakeForm(1.0);
        ASSERT_TRUE(f.ShowForm());
        SetWindowPos(f.Hwnd(), HWND_TOP, 120, 120, 0, 0, SWP_NOSIZE);
        SetForegroundWindow(f.Hwnd());
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == f.Hwnd(); }, 3000));
        surfaceOrigin = ScreenPointOf(f.surface.Hwnd(), 0, 0);
    }
    POINT surfaceOrigin{};
    // count is the total the recorder holds, not the number still to come; to wait for one more
    // event, pass the earlier count plus 1.
    bool WaitFor(const std::string& event, int count = 1) {
        return PumpUntil([&] { return recorder.Count(event) >= count; }, 3000);
    }
};

TEST_F(WinControlInputTest, ClicksReportClientCoordinatesAndModifiers) {
    const int x = surfaceOrigin.x + 30, y = surfaceOrigin.y + 40;
    ASSERT_TRUE(XdoClick(x, y, 1));
    ASSERT_TRUE(WaitFor("LeftButtonUp"));
    EXPECT_EQ(recorder.LastArgs("LeftButtonDown"), (std::vector<int>{30, 40, 0}));
    EXPECT_EQ(recorder.LastArgs("LeftButtonUp"), (std::vector<int>{30, 40, 0}));

    struct {
        const wchar_t* key;
        int bit;
    } modifiers[] = {{L"ctrl", 0x2000}, {L"shift", 0x8000}};
    // Each press at another point, outside the double-click rectangle of the
    // press before it.
    int dx = 5;
    for (const auto& m : modifiers) {
        SCOPED_TRACE(Utf8(m.key));
        const int before = recorder.Count("RightButtonUp");
        ASSERT_TRUE(XdoClick(x + dx, y, 3, m.key));
        ASSERT_TRUE(WaitFor("RightButtonUp", before + 1));
        EXPECT_EQ(recorder.LastArgs("RightButtonDown"), (std::vector<int>{30 + dx, 40, m.bit}));
        EXPECT_EQ(recorder.LastArgs("RightButtonUp"), (std::vector<int>{30 + dx, 40, m.bit}));
        dx += 4;
    }
    ASSERT_TRUE(XdoClick(x, y, 2));
    ASSERT_TRUE(WaitFor("MiddleButtonUp"));
    // Alt with the left button.
    ASSERT_TRUE(XdoClick(x + 1, y, 1, L"alt"));
    ASSERT_TRUE(WaitFor("LeftButtonUp", 2));
    EXPECT_EQ(recorder.LastArgs("LeftButtonDown"), (std::vector<int>{31, 40, 0x4000}));
    EXPECT_EQ(recorder.LastArgs("MiddleButtonDown"), (std::vector<int>{30, 40, 0}));
}

TEST_F(WinControlInputTest, DoubleClickWheelAndKeysArrive) {
    const int x = surfaceOrigin.x + 12, y = surfaceOrigin.y + 9;
    ASSERT_TRUE(XdoDoubleClick(x, y, 50));
    ASSERT_TRUE(WaitFor("LeftDoubleClick"));
    EXPECT_EQ(recorder.LastArgs("LeftDoubleClick"), (std::vector<int>{12, 9, 0}));

    form->surface.SetFocus();
    ASSERT_TRUE(WaitFor("FocusGained"));
    ASSERT_TRUE(XdoWheel(x, y, true, 1));
    ASSERT_TRUE(WaitFor("WheelTurned"));
    EXPECT_EQ(recorder.LastArg("WheelTurned", 0), 1);
    ASSERT_TRUE(XdoWheel(x, y, false, 1));
    ASSERT_TRUE(WaitFor("WheelTurned", 2));
    EXPECT_EQ(recorder.LastArg("WheelTurned", 0), -1);

    ASSERT_TRUE(XdoKey(L"ctrl+a"));
    // Ctrl going down can raise a KeyDown of its own, so the wait looks for 'A' rather than for a
    // count.
    ASSERT_TRUE(PumpUntil([&] {
        const Call* c = recorder.Last("KeyDown");
        return c && c->args[0] == 'A';
    }, 3000));
    EXPECT_EQ(recorder.LastArgs("KeyDown"), (std::vector<int>{'A', 0x2000}));
    ASSERT_TRUE(XdoKey(L"KP_Subtract"));
    ASSERT_TRUE(PumpUntil([&] {
        // Waiting for the release of the minus key makes sure its press has been recorded before
        // KeyDown is checked.
        const Call* c = recorder.Last("KeyUp");
        return c && c->args[0] == VK_OEM_MINUS;
    }, 3000));
    EXPECT_EQ(recorder.LastArgs("KeyDown"), (std::vector<int>{VK_OEM_MINUS, 0}));
}

// An owner-drawn box: a press gives the painter the focus, and then the
// arrows, Enter and Tab reach it as key events.
TEST_F(WinControlInputTest, APainterTakesTheFocusOnAPressAndGetsEveryKey) {
    // Here the name stands for the form's painter, not for its surface child. TestForm binds
    // nothing to the painter, so the test binds what it needs.
    CPainter& surface = form->painter;
    surface.LeftButtonUp.Bind<&Recorder::OnLeftUp>(&recorder);
    surface.KeyDown.Bind<&Recorder::OnKeyDown>(&recorder);
    const POINT origin = ScreenPointOf(surface.Hwnd(), 0, 0);
    surface.SetFocusOnPress(true);
    surface.SetWantsAllKeys(true);
    // WM_GETDLGCODE is how dialog handling asks a control what it wants; with DLGC_WANTALLKEYS the
    // arrows, Enter and Tab are not used up for moving between controls or pressing the default
    // button.
    EXPECT_EQ(SendMessageW(surface.Hwnd(), WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);
    form->edit.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return form->edit.HasFocus(); }, 2000));
    ASSERT_TRUE(XdoClick(origin.x + 5, origin.y + 5, 1));
    ASSERT_TRUE(WaitFor("LeftButtonUp"));
    EXPECT_TRUE(surface.HasFocus());
    ASSERT_TRUE(XdoKey(L"Left Down Return Tab"));
    // Tab is typed last, so its arrival means the three keys before it are in as well.
    ASSERT_TRUE(PumpUntil([&] {
        const Call* c = recorder.Last("KeyDown");
        return c && c->args[0] == VK_TAB;
    }, 3000));
    std::vector<int> keys;
    for (const Call& call : recorder.calls)
        if (call.event == "KeyDown") keys.push_back(call.args[0]);
    EXPECT_EQ(keys, (std::vector<int>{VK_LEFT, VK_DOWN, VK_RETURN, VK_TAB}));
    EXPECT_TRUE(surface.HasFocus());

    // Without the setting a press leaves the focus where it was.
    surface.SetFocusOnPress(false);
    surface.SetWantsAllKeys(false);
    EXPECT_EQ(SendMessageW(surface.Hwnd(), WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, 0);
    form->edit.SetFocus();
    const int presses = recorder.Count("LeftButtonUp");
    ASSERT_TRUE(XdoClick(origin.x + 4, origin.y + 5, 1));
    ASSERT_TRUE(WaitFor("LeftButtonUp", presses + 1));
    EXPECT_TRUE(form->edit.HasFocus());
}

TEST_F(WinControlTest, TheSameFontTextKeepsTheControlsFont) {
    CWinControl control;
    ASSERT_TRUE(control.SetFontText(L"Arial, 14"));
    ASSERT_TRUE(control.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 50, 50, 0));
    const HFONT first = control.FontHandle();
    // Setting an unchanged text must not make a new font, so the handle stays the same; the other
    // size further down has to lead to a different handle.
    ASSERT_TRUE(control.SetFontText(L"Arial, 14"));
    EXPECT_EQ(control.FontHandle(), first);
    ASSERT_TRUE(control.SetFontText(L"Arial, 15"));
    EXPECT_NE(control.FontHandle(), first);
}

TEST_F(WinControlInputTest, CharacterResultSwallowsOrReplaces) {
    form->edit.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return form->edit.HasFocus(); }, 2000));
    ASSERT_TRUE(XdoKey(L"a x b"));
    // Three Character events arrive although one letter is swallowed, because the handler records
    // x before its result takes x away.
    ASSERT_TRUE(PumpUntil([&] { return recorder.Count("Character") >= 3; }, 3000));
    EXPECT_EQ(form->edit.Text(), L"ac");
    ASSERT_TRUE(SaveWindowPng(form->Hwnd(), L"WinControlTestForm.png"));
}

}  // namespace
