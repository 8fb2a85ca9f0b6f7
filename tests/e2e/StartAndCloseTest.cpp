// Kestrum.exe as a user meets it: it starts, shows its main window and
// closes cleanly.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/KestrumE2e.h"

using namespace e2e;
using namespace testsupport;

namespace {

// The banner has put the version into the caption's marker "[版本名称]".
constexpr wchar_t kMainTitle[] =
    L"Orvane·Kestrum v1.3.0.0 - 可以拖放exe文件到程序路径框，或者直接拖到列表，列表中exe双击运行，右击打开目录";
// Used twice in the window test, for finding the window and for its first painting, so a slow
// start may take up to this long at each.
constexpr DWORD kStartTimeoutMs = 30000;

// A colour of the system (0x00BBGGRR) as a screen image holds it (0x00RRGGBB).
uint32_t ScreenColour(COLORREF colour) {
    // Swaps the red and blue bytes: 0x00C8D0D4 has red 0xD4, green 0xD0 and blue 0xC8 and becomes
    // 0x00D4D0C8.
    return (uint32_t{GetRValue(colour)} << 16) | (uint32_t{GetGValue(colour)} << 8) | GetBValue(colour);
}

// PNG stores its numbers high byte first: 00 00 04 4F reads as 0x44F, 1103. The caller must make
// sure that at + 3 is inside the vector.
uint32_t BigEndian32(const std::vector<unsigned char>& bytes, size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
        uint32_t{bytes[at + 3]};
}

} // namespace

TEST_F(KestrumRun, ShowsMainWindowAndClosesWithExitCodeZero) {
    // The pointer away from where the window comes up: a button under it
    // would be drawn hot.
    XdoMove(1900, 1060);
    ASSERT_TRUE(Start());
    HWND window = Main();
    ASSERT_TRUE(WaitShown(kStartTimeoutMs)) << "the main window was not shown within " << kStartTimeoutMs << " ms";
    EXPECT_EQ(WindowTitle(window), kMainTitle) << Utf8(WindowTitle(window));

    RECT client{};
    ASSERT_TRUE(GetClientRect(window, &client));
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(client.right - client.left, MulDiv(1103, dpi, 96));
    EXPECT_EQ(client.bottom - client.top, MulDiv(664, dpi, 96));
    EXPECT_EQ(GetParent(window), nullptr);
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION);

    // What the window drew, kept as an artifact: the margins around its
    // children in the button-face colour, the empty program list white, and
    // the caption bar of the active window between the title text and the
    // caption buttons.
    RECT frame{};
    GetWindowRect(window, &frame);
    const POINT clientOrigin = ScreenPointOf(window, 0, 0);
    const int left = clientOrigin.x - frame.left;
    const int top = clientOrigin.y - frame.top;
    const uint32_t face = ScreenColour(GetSysColor(COLOR_BTNFACE));
    WindowShot shot;
    UpdateWindow(window);
    EXPECT_TRUE(PumpUntil([&] {
        shot = ShootWindow(window);
        return shot.image.width == frame.right - frame.left && shot.image.height == frame.bottom - frame.top &&
            shot.image.At(left + client.right / 2, top + client.bottom * 2 / 3) == 0xFFFFFFu &&
            shot.At(Child(kStartStopButton), 2, 2) == 0xE7FEE7;
    }, kStartTimeoutMs)) << "the program list or the start button was never painted";
    ASSERT_TRUE(SavePng(shot.image, ArtifactPath(L"kestrum-start.png")));
    ASSERT_EQ(shot.image.width, frame.right - frame.left);
    ASSERT_EQ(shot.image.height, frame.bottom - frame.top);
    const int belowBanner = MulDiv(94, dpi, 96);  // between the banner and the section label
    const POINT clientPoints[] = {{1, belowBanner}, {client.right - 2, belowBanner}, {1, client.bottom - 2},
        {client.right - 2, client.bottom - 2}, {2, client.bottom / 2}};
    for (const POINT& point : clientPoints) {
        EXPECT_EQ(shot.image.At(left + point.x, top + point.y), face) << "client point " << point.x << "," << point.y;
    }
    const uint32_t caption = shot.image.At(shot.image.width * 85 / 100, top / 2);
    EXPECT_TRUE(caption == ScreenColour(GetSysColor(COLOR_ACTIVECAPTION)) ||
        caption == ScreenColour(GetSysColor(COLOR_GRADIENTACTIVECAPTION))) << std::hex << caption;

    // At scale 1 the children stand where the main window puts them. The
    // themed buttons: border and caption in the theme colour, the face in its
    // tint at lightness 229.
    ASSERT_EQ(dpi, 96);
    const struct {
        int id;
        COLORREF theme, tint;
    } buttons[] = {
        {kLogonButton, 0xC06000, 0xFEF3E7}, {kChooseButton, 0x004B97, 0xE7F2FE},
        {kPickerButton, 0x004B97, 0xE7F2FE}, {kAddButton, 0xE03058, 0xFBEAEE},
        {kDeleteButton, 0xE03058, 0xFBEAEE}, {kStartStopButton, 0x008000, 0xE7FEE7},
        {kModifyButton, 0xE03058, 0xFBEAEE},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.id);
        HWND button = Child(b.id);
        ASSERT_NE(button, nullptr);
        RECT size{};
        GetClientRect(button, &size);
        EXPECT_EQ(shot.At(button, 0, 0), b.theme);
        EXPECT_EQ(shot.At(button, size.right - 1, size.bottom - 1), b.theme);
        EXPECT_EQ(shot.At(button, 2, 2), b.tint);
        EXPECT_GT(shot.CountNear(button, RECT{5, 3, size.right - 5, size.bottom - 3}, b.theme, kInkTolerance), 20);
    }
    // The section label "保持运行的程序列表" in 微软雅黑 13 (25 high here): a
    // block 5 x 32 at the top left, the underline at its foot, the caption
    // in the accent colour.
    constexpr COLORREF kAccent = 0xBC1D41;
    HWND label = Child(kSectionLabel);
    EXPECT_EQ(shot.At(label, 1, 1), kAccent);
    EXPECT_EQ(shot.At(label, 4, 31), kAccent);
    EXPECT_EQ(shot.At(label, 600, 32), kAccent);
    EXPECT_NE(shot.At(label, 600, 31), kAccent);
    EXPECT_GT(shot.CountNear(label, RECT{10, 4, 300, 31}, kAccent, kInkTolerance), 50);
    // The delay chooser: its caption in 0xC06000, the chosen item after it in
    // black.
    HWND delay = Child(kDelayChooser);
    EXPECT_GT(shot.CountNear(delay, RECT{5, 2, 60, 24}, 0xC06000, kInkTolerance), 10);
    EXPECT_EQ(shot.CountNear(delay, RECT{5, 2, 60, 24}, 0x000000, kInkTolerance), 0);
    EXPECT_GT(shot.CountNear(delay, RECT{150, 2, 360, 24}, 0x000000, kInkTolerance), 20);
    // The program list: the header's cells with their titles and the
    // select-all box, the empty rows with their grid.
    HWND list = Child(kList);
    HWND header = GetDlgItem(list, kListHeader);
    HWND rows = GetDlgItem(list, kListSurface);
    ASSERT_NE(header, nullptr);
    ASSERT_NE(rows, nullptr);
    RECT headerSize{};
    GetClientRect(header, &headerSize);
    const int h = headerSize.bottom;
    EXPECT_EQ(shot.At(header, 395, 3), COLORREF{0xDBEAEB});
    EXPECT_EQ(shot.At(header, 400, h / 2), COLORREF{0xB99D7F});  // the cell's outline
    for (const auto& [x, right] : {std::pair{28, 395}, std::pair{405, 695}, std::pair{705, 845}, std::pair{855, 995}})
        EXPECT_GT(shot.CountNear(header, RECT{x, 2, right, h - 2}, 0x000000, kInkTolerance), 20) << x;
    EXPECT_EQ(shot.At(header, 6, (h - 15) / 2 + 7), COLORREF{0xFF0000});
    EXPECT_EQ(shot.At(header, 13, (h - 15) / 2 + 7), COLORREF{0xFFFFFF});
    for (int x : {400, 700, 850}) EXPECT_EQ(shot.At(rows, x, 20), COLORREF{0xC7C7C7}) << x;
    EXPECT_EQ(shot.At(rows, 0, 20), COLORREF{0xB99D7F});
    EXPECT_EQ(shot.CountNear(rows, RECT{1, 1, 1060, 400}, 0x000000, kInkTolerance), 0);

    const std::vector<unsigned char> png = testsupport::ReadFileByteVector(ArtifactPath(L"kestrum-start.png"));
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(png[3], 'G');
    EXPECT_EQ(BigEndian32(png, 16), static_cast<uint32_t>(frame.right - frame.left));
    EXPECT_EQ(BigEndian32(png, 20), static_cast<uint32_t>(frame.bottom - frame.top));

    ASSERT_TRUE(Close()) << "still running 10 s after WM_CLOSE";
    EXPECT_EQ(process_.ExitCode(), 0u);
    EXPECT_TRUE(PumpUntil([&] { return FindProcessesByImage(exe_).empty(); }, 5000))
        << "a Kestrum process is left";
}

TEST_F(KestrumRun, ExecutableIsA64BitGuiProgramWithItsResources) {
    const std::wstring exe = KestrumCopy();
    const std::vector<unsigned char> image = testsupport::ReadFileByteVector(exe);
    ASSERT_GT(image.size(), sizeof(IMAGE_DOS_HEADER));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image.data());
    ASSERT_EQ(dos->e_magic, IMAGE_DOS_SIGNATURE);
    ASSERT_LT(static_cast<size_t>(dos->e_lfanew) + sizeof(IMAGE_NT_HEADERS64), image.size());
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(image.data() + dos->e_lfanew);
    EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    EXPECT_EQ(nt->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR64_MAGIC);
    EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);

    HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(100), RT_GROUP_ICON), nullptr);
    HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_NE(manifest, nullptr);
    const char* text = static_cast<const char*>(LockResource(LoadResource(module, manifest)));
    const std::string manifestText(text, SizeofResource(module, manifest));
    for (const char* needle : {"True/PM", "PerMonitorV2,PerMonitor", "Microsoft.Windows.Common-Controls",
             "asInvoker"}) {
        EXPECT_NE(manifestText.find(needle), std::string::npos) << needle;
    }
    FreeLibrary(module);

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<unsigned char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(3, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    const struct {
        const wchar_t* key;
        const wchar_t* value;
    } strings[] = {
        {L"\\StringFileInfo\\080404b0\\FileVersion", L"1.3.0.0"},
        {L"\\StringFileInfo\\080404b0\\ProductVersion", L"1.3.0.0"},
        {L"\\StringFileInfo\\080404b0\\ProductName", L"Kestrum"},
    };
    for (const auto& s : strings) {
        wchar_t* value = nullptr;
        UINT length = 0;
        ASSERT_TRUE(VerQueryValueW(info.data(), s.key, reinterpret_cast<void**>(&value), &length)) << Utf8(s.key);
        EXPECT_EQ(std::wstring(value), s.value) << Utf8(s.key);
    }
}
