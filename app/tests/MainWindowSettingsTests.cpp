// The program list and the delay choice kept in "软件配置.ini": the bytes a
// save writes, saves that change nothing, reopening, the keys a closing
// removes, rows whose program is missing, and a close requested again while
// the closing save dispatches messages.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "app/SettingsFile.h"
#include "services/settings/ProgramSettings.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TextBytes.h"

using rg_Orvane_MingLingJi::rg_QuanJuPeiZhi;

namespace {

using Bytes = std::vector<uint8_t>;

const std::wstring kMarker(1, wchar_t{0x1E});  // what a stored "\r\n" becomes

// The bytes shown readably: the first two in hex, then the text in UTF-8
// with its line ends and markers made visible.
std::string Shown(const Bytes& bytes) {
    char head[16] = {};
    if (bytes.size() >= 2) snprintf(head, sizeof head, "%02X %02X", bytes[0], bytes[1]);
    std::wstring text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const wchar_t unit = static_cast<wchar_t>(bytes[i] | bytes[i + 1] << 8);
        if (unit == L'\r')
            text += L"\\r";
        else if (unit == L'\n')
            text += L"\\n\n";
        else if (unit == 0x1E)
            text += L"<1E>";
        else
            text += unit;
    }
    return head + std::string("\n") + testsupport::Utf8(text);
}

// Whether the file holds exactly FF FE and the text's UTF-16LE code units.
testing::AssertionResult FileHolds(const std::wstring& path, const std::wstring& text) {
    const Bytes bytes = testsupport::ReadFileByteVector(path);
    const Bytes expected = testsupport::Utf16FileBytes(text);
    if (bytes == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the file holds " << bytes.size() << " bytes: " << Shown(bytes)
                                       << "\nexpected " << expected.size() << " bytes: " << Shown(expected);
}

// The keys of the file's lines, in file order (section lines as they are).
std::vector<std::wstring> KeysInFile(const Bytes& bytes) {
    std::wstring text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) text.push_back(static_cast<wchar_t>(bytes[i] | bytes[i + 1] << 8));
    std::vector<std::wstring> keys;
    size_t start = 0;
    // A line counts only once its "\r\n" is found, so text after the last line end gives no key.
    for (size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2) {
        const std::wstring line = text.substr(start, end - start);
        // "程序数=12" gives "程序数". A section line has no '=', so find returns npos and substr keeps
        // the whole line, brackets included.
        keys.push_back(line.substr(0, line.find(L'=')));
    }
    return keys;
}

// A failed query leaves the zeroed structure, and a zero time differs from LongAgo(). A file that
// has vanished therefore can't pass as an untouched one.
FILETIME LastWriteTime(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

bool SetLastWriteTime(const std::wstring& path, const FILETIME& time) {
    // The right to write attributes is enough for SetFileTime, and no content is touched.
    // OPEN_EXISTING makes a missing file fail here instead of creating an empty one.
    HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    // The two null pointers leave the creation and last access times as they are.
    const BOOL ok = SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
    return ok != FALSE;
}

// A time years in the past makes a rewrite show even when the new bytes equal the old ones. A
// whole, even second also survives file systems that keep coarse times.
FILETIME LongAgo() {
    // The third field is the day of the week, which SystemTimeToFileTime ignores; the fourth is
    // the day. This is 1 January 2001, 12:00.
    SYSTEMTIME time{2001, 1, 1, 1, 12, 0, 0, 0};
    FILETIME file{};
    SystemTimeToFileTime(&time, &file);
    return file;
}

bool SameTime(const FILETIME& a, const FILETIME& b) {
    return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

// The path of the running test program, which gives the tests a program that is sure to exist. The
// returned length leaves out the terminating null.
std::wstring OwnPath() {
    wchar_t path[MAX_PATH * 4] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
    return std::wstring(path, length);
}

// One list row as a value: the texts of columns 0 to 3 and the check state. The defaulted
// comparison lets a test compare the whole list in one expectation, order included.
struct Row {
    std::wstring name, arguments, state, path;
    int check;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& r, std::ostream* out) {
    using testsupport::Utf8;
    *out << "{" << Utf8(r.name) << " | " << Utf8(r.arguments) << " | " << Utf8(r.state) << " | " << Utf8(r.path)
         << " | " << r.check << "}";
}

// Counts the close requests the window gets and how deep inside them its
// window is destroyed.
class CloseCountingWindow : public rg_ZhuChuangKouLei {
public:
    // The depth is raised before the base class handles a WM_CLOSE and lowered after it returns. A
    // WM_DESTROY that arrives in between records 1, one inside a nested close request records 2,
    // and one outside any request records 0.
    bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message == WM_DESTROY) destroyedAtDepth.push_back(closeDepth);
        if (message != WM_CLOSE) return rg_ZhuChuangKouLei::rg_ChuLiXiaoXi(message, wParam, lParam, result);
        ++closeRequests;
        ++closeDepth;
        const bool handled = rg_ZhuChuangKouLei::rg_ChuLiXiaoXi(message, wParam, lParam, result);
        --closeDepth;
        return handled;
    }

    int closeRequests = 0;
    int closeDepth = 0;
    // One entry for each WM_DESTROY, so the length also tells how often the window was destroyed.
    std::vector<int> destroyedAtDepth;
};

class MainWindowSettings : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.Path().empty());
        file_ = dir_.File(L"软件配置.ini");
        rg_QuanJuPeiZhi.rg_ChongZhi();
    }
    void TearDown() override {
        // The window goes before the store is reset, so it doesn't outlive the settings it was
        // loaded from.
        DestroyOpenWindow();
        rg_QuanJuPeiZhi.rg_ChongZhi();
    }

    // As a run of the program does: the store loaded from the file, then the
    // window created, which loads the list.
    template <class Window = rg_ZhuChuangKouLei>
    Window& Open() {
        DestroyOpenWindow();
        rg_QuanJuPeiZhi.rg_ChongZhi();
        LoadProgramSettings(file_);
        auto* window = new Window();
        window_.reset(window);
        EXPECT_TRUE(window_->ShowForm());
        return *window;
    }

    // The user closes the window: the closing handler saves.
    void Close() {
        ASSERT_TRUE(window_ && window_->HasWindow());
        // The handle is copied first because the window object gives up its own once the native
        // window is destroyed, and the wait below needs it. A failed ASSERT in here leaves this
        // method only; the calling test goes on.
        HWND window = window_->Hwnd();
        ASSERT_TRUE(window_->RequestClose());
        ASSERT_TRUE(testsupport::PumpUntil([&] { return !IsWindow(window); }, 10000));
    }

    // DestroyWindow sends WM_DESTROY but no WM_CLOSE, so the window goes without the closing
    // handler. That lets a test put a new file in place and call Open() without the old window
    // saving over it. Works as well when nothing is open or the window has already closed.
    void DestroyOpenWindow() {
        if (window_ && window_->HasWindow()) DestroyWindow(window_->Hwnd());
        window_.reset();
    }

    // Valid only after Open(), since window_ is dereferenced unchecked.
    rg_ZhuChuangKouLei::ListBox& List() { return window_->rg_ChengXuLieBiao; }

    // Fills the four columns in the order the tests read them back: file name, arguments, state,
    // full path. The -1 as index adds the row at the end, which the expected numbering of the
    // saved keys relies on.
    void AddRow(const std::wstring& path, const std::wstring& arguments, uint8_t check, const std::wstring& state = L"") {
        const size_t slash = path.rfind(L'\\');
        // For a path without a backslash, rfind gives npos, and npos + 1 wraps to 0, so the whole
        // path becomes the name.
        const CTextArray cells{path.substr(slash + 1), arguments, state, path};
        List().rg_ChaRuBiaoXiang(-1, L"", -1, check, cells);
    }

    // The four texts are placed by position. Reordering the members of Row would still compile and
    // would silently mix up the columns.
    std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (int32_t i = 0; i < List().rg_QuBiaoXiangShu(); ++i)
            rows.push_back(Row{List().rg_QuBiaoXiangWenBen(i, 0), List().rg_QuBiaoXiangWenBen(i, 1),
                               List().rg_QuBiaoXiangWenBen(i, 2), List().rg_QuBiaoXiangWenBen(i, 3),
                               List().rg_QuJianChaZhuangTai(i)});
        return rows;
    }

    testsupport::ScopedTempDir dir_;
    std::wstring file_;
    std::unique_ptr<rg_ZhuChuangKouLei> window_;
};

// Within a row the keys differ first after the underscore, where 启 (U+542F) sorts before 程
// (U+7A0B) and 附 (U+9644). The digits sort before both 程序数 and 组合框, and 程 before 组 (U+7EC4), which
// puts the count and the delay choice last.
TEST_F(MainWindowSettings, SaveWritesTheRowsKeysInCodeUnitOrderWithByteOrderMarkAndCrLf) {
    Open();
    AddRow(L"C:\\windows\\notepad.exe", L"", 1, L"运行中");
    // A line end inside the arguments would cut the entry in two in the file, so it has to come
    // out as the marker.
    AddRow(L"C:\\Program Files\\Tool\\tool.exe", L"-a \"x y\"\r\n-b", 0);
    AddRow(L"D:\\late\\agent.exe", L"--quiet", 2);  // only exactly 1 counts as ticked
    window_->rg_YanChiZuHeKuang.rg_ZhiXianXingXuanZhongXiang(3);

    window_->rg_ZaiRuBaoCunPeiZhi(1, 1);

    // The state text 运行中 of row 0 and the file names of the rows appear nowhere, as a row is
    // stored in three keys only. Empty arguments still get their key.
    const std::wstring expected = L"[主界面]\r\n"
                                  L"0_启用=真\r\n"
                                  L"0_程序路径=C:\\windows\\notepad.exe\r\n"
                                  L"0_附加命令行=\r\n"
                                  L"1_启用=假\r\n"
                                  L"1_程序路径=C:\\Program Files\\Tool\\tool.exe\r\n"
                                  L"1_附加命令行=-a \"x y\"" + kMarker + L"-b\r\n"
                                  L"2_启用=假\r\n"
                                  L"2_程序路径=D:\\late\\agent.exe\r\n"
                                  L"2_附加命令行=--quiet\r\n"
                                  L"程序数=3\r\n"
                                  L"组合框检测到未运行时=3\r\n";
    EXPECT_TRUE(FileHolds(file_, expected));
    EXPECT_EQ(rg_QuanJuPeiZhi.rg_DangQianJie, L"主界面");
    EXPECT_EQ(rg_QuanJuPeiZhi.rg_BaoCunBiaoZhi, 1);
}

// Keys are compared as text, not by number. After the shared '1', the digits '0' and '1' (0x30,
// 0x31) are below '_' (0x5F), so "10_" and "11_" come before "1_".
TEST_F(MainWindowSettings, RowsTenAndElevenSortBetweenRowZeroAndRowOne) {
    Open();
    for (int i = 0; i < 12; ++i) AddRow(L"C:\\p\\" + std::to_wstring(i) + L".exe", L"", 1);
    window_->rg_ZaiRuBaoCunPeiZhi(1, 1);

    std::vector<std::wstring> expected{L"[主界面]"};
    // Twelve rows with three keys each, the section line and the two closing keys make 39 entries.
    for (const wchar_t* row : {L"0", L"10", L"11", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"})
        for (const wchar_t* suffix : {L"_启用", L"_程序路径", L"_附加命令行"}) expected.push_back(row + std::wstring(suffix));
    expected.push_back(L"程序数");
    expected.push_back(L"组合框检测到未运行时");
    EXPECT_EQ(KeysInFile(testsupport::ReadFileByteVector(file_)), expected);
}

TEST_F(MainWindowSettings, SaveThatChangesNothingLeavesTheFileUntouched) {
    Open();
    AddRow(L"C:\\windows\\notepad.exe", L"-x", 1);
    AddRow(L"C:\\windows\\regedit.exe", L"", 0);
    window_->rg_ZaiRuBaoCunPeiZhi(1, 1);
    const Bytes saved = testsupport::ReadFileByteVector(file_);
    ASSERT_FALSE(saved.empty());
    // The file is dated back after the first save, so from here on a changed time means that
    // something wrote to it, even if it wrote the same bytes.
    const FILETIME old = LongAgo();
    ASSERT_TRUE(SetLastWriteTime(file_, old));

    // A state text is not stored, so setting one changes nothing either.
    List().rg_ZhiBiaoXiangWenBen(0, 2, L"运行中");
    window_->rg_ZaiRuBaoCunPeiZhi(1, 1);
    EXPECT_TRUE(SameTime(LastWriteTime(file_), old));
    window_->rg_ZaiRuBaoCunPeiZhi(1, 0);
    EXPECT_TRUE(SameTime(LastWriteTime(file_), old));
    // The closing takes a path of its own through the save and the removal of old keys, so it is
    // checked apart from the direct calls above.
    Close();
    EXPECT_TRUE(SameTime(LastWriteTime(file_), old)) << "the closing save rewrote an unchanged file";
    EXPECT_EQ(testsupport::ReadFileByteVector(file_), saved);

    // A change is written.
    Open();
    ASSERT_EQ(List().rg_QuBiaoXiangShu(), 2);
    // Row 1 was saved unticked; ticking it turns 1_启用 from 假 into 真, the smallest change a save
    // has to notice.
    List().rg_ZhiJianChaZhuangTai(1, 1, 0);
    window_->rg_ZaiRuBaoCunPeiZhi(1, 1);
    EXPECT_FALSE(SameTime(LastWriteTime(file_), old));
    EXPECT_NE(testsupport::ReadFileByteVector(file_), saved);
}

TEST_F(MainWindowSettings, ReopeningShowsTheSameListAndDelayChoice) {
    const std::wstring own = OwnPath();
    Open();
    AddRow(own, L"--first\r\nsecond line", 1, L"运行中");
    AddRow(L"C:\\windows\\notepad.exe", L"", 0, L"未运行");
    AddRow(L"C:\\windows\\regedit.exe", L"/s", 1);
    window_->rg_YanChiZuHeKuang.rg_ZhiXianXingXuanZhongXiang(3);
    Close();

    Open();
    const size_t slash = own.rfind(L'\\');
    // The names are not in the file, so they must have been rebuilt from the stored paths. The
    // state texts set before closing come back empty, and the line end in the first arguments is
    // restored from its marker.
    const std::vector<Row> expected{
        {own.substr(slash + 1), L"--first\r\nsecond line", L"", own, 1},
        {L"notepad.exe", L"", L"", L"C:\\windows\\notepad.exe", 0},
        {L"regedit.exe", L"/s", L"", L"C:\\windows\\regedit.exe", 1},
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(window_->rg_YanChiZuHeKuang.rg_XianXingXuanZhongXiang, 3);
    EXPECT_EQ(window_->rg_YanChiZuHeKuang.rg_QuWenBen(), L"等待10秒再检测运行");
    const CTextSet paths{own, L"C:\\windows\\notepad.exe", L"C:\\windows\\regedit.exe"};
    EXPECT_EQ(window_->rg_ChengXuLuJingJi, paths);
    // Every row got a picture of its own, in row order.
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(List().rg_QuBiaoXiangTuPian(i), i);
    EXPECT_EQ(List().rg_TuPianLieBiao.Count(), 3);
    EXPECT_EQ(List().rg_ZiDongZhongHua, 1);
}

TEST_F(MainWindowSettings, EnabledKeyReadsTrueWhenMissingAndOnlyForExactly真) {
    const std::wstring own = OwnPath();
    ASSERT_TRUE(testsupport::WriteUtf16TextFile(file_, L"[主界面]\r\n"
                                                       L"程序数=6\r\n"
                                                       L"0_程序路径=" + own + L"\r\n"
                                                       L"1_程序路径=C:\\a\\one.exe\r\n1_启用=假\r\n"
                                                       L"2_程序路径=C:\\a\\two.exe\r\n2_启用=真\r\n"
                                                       L"3_程序路径=C:\\a\\three.exe\r\n3_启用=true\r\n"
                                                       L"4_程序路径=C:\\a\\four.exe\r\n4_启用=真 \r\n"
                                                       // The same program twice: two rows, one path.
                                                       L"5_程序路径=" + own + L"\r\n5_启用=\r\n"));
    Open();
    const struct {
        const wchar_t* path;
        int check;
    } cases[] = {{own.c_str(), 1}, {L"C:\\a\\one.exe", 0}, {L"C:\\a\\two.exe", 1},
                 {L"C:\\a\\three.exe", 0}, {L"C:\\a\\four.exe", 0}, {own.c_str(), 0}};
    ASSERT_EQ(List().rg_QuBiaoXiangShu(), 6);
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(List().rg_QuBiaoXiangWenBen(i, 3), cases[i].path) << i;
        EXPECT_EQ(List().rg_QuJianChaZhuangTai(i), cases[i].check) << i;
    }
    EXPECT_EQ(window_->rg_ChengXuLuJingJi.size(), 5u);
}

TEST_F(MainWindowSettings, OnlyIndexesBelowTheCountAreRead) {
    ASSERT_TRUE(testsupport::WriteUtf16TextFile(file_, L"[主界面]\r\n程序数=1\r\n"
                                                       L"0_程序路径=C:\\a\\zero.exe\r\n"
                                                       L"1_程序路径=C:\\a\\stale.exe\r\n"));
    Open();
    ASSERT_EQ(List().rg_QuBiaoXiangShu(), 1);
    EXPECT_EQ(List().rg_QuBiaoXiangWenBen(0, 3), L"C:\\a\\zero.exe");

    for (const wchar_t* count : {L"0", L"-3", L"zwei"}) {
        ASSERT_TRUE(testsupport::WriteUtf16TextFile(file_, std::wstring(L"[主界面]\r\n程序数=") + count +
                                                           L"\r\n0_程序路径=C:\\a\\zero.exe\r\n"));
        Open();
        EXPECT_EQ(List().rg_QuBiaoXiangShu(), 0) << testsupport::Utf8(count);
    }
}

// Rows come in index order from the keys the section holds; a count far
// beyond them (a damaged file) gives the same rows at once.
TEST_F(MainWindowSettings, HugeCountLoadsTheStoredRowsInIndexOrder) {
    ASSERT_TRUE(testsupport::WriteUtf16TextFile(file_, L"[主界面]\r\n程序数=2147483647\r\n"
                                                       L"10_程序路径=C:\\a\\ten.exe\r\n10_启用=假\r\n"
                                                       L"2_程序路径=C:\\a\\two.exe\r\n2_附加命令行=-2\r\n"
                                                       L"0_程序路径=C:\\a\\zero.exe\r\n"
                                                       // No index a save writes: never read.
                                                       L"05_程序路径=C:\\a\\five.exe\r\n"
                                                       L"-1_程序路径=C:\\a\\minus.exe\r\n"
                                                       L"+3_程序路径=C:\\a\\plus.exe\r\n"
                                                       L"x_程序路径=C:\\a\\x.exe\r\n"
                                                       L"_程序路径=C:\\a\\none.exe\r\n"
                                                       L"99999999999_程序路径=C:\\a\\big.exe\r\n"
                                                       // An empty path gives no row either.
                                                       L"3_程序路径=\r\n3_启用=真\r\n7_启用=真\r\n"));
    Open();
    const std::vector<Row> expected{
        {L"zero.exe", L"", L"", L"C:\\a\\zero.exe", 1},
        {L"two.exe", L"-2", L"", L"C:\\a\\two.exe", 1},
        {L"ten.exe", L"", L"", L"C:\\a\\ten.exe", 0},
    };
    EXPECT_EQ(Rows(), expected);
}

TEST_F(MainWindowSettings, ClosingRemovesTheKeysOfDeletedRowsUpToTheFirstMissingPath) {
    std::wstring rows;
    for (const wchar_t* i : {L"0", L"1", L"2", L"3"})
        rows += std::wstring(i) + L"_启用=真\r\n" + i + L"_程序路径=C:\\a\\" + i + L".exe\r\n" + i + L"_附加命令行=-" + i +
                L"\r\n";
    // Index 4 has no path key, so the clean-up stops there; 6 lies beyond.
    ASSERT_TRUE(testsupport::WriteUtf16TextFile(file_, L"[主界面]\r\n" + rows +
                                                       L"4_启用=假\r\n6_程序路径=C:\\a\\6.exe\r\n程序数=4\r\n"));
    Open();
    ASSERT_EQ(List().rg_QuBiaoXiangShu(), 4);
    List().rg_ShanChuBiaoXiang(3);
    List().rg_ShanChuBiaoXiang(1);

    // Starting or stopping monitoring writes the shorter list and keeps the
    // deleted indexes' keys.
    window_->rg_ZaiRuBaoCunPeiZhi(1, 1);
    const std::wstring kept = L"[主界面]\r\n"
                              L"0_启用=真\r\n0_程序路径=C:\\a\\0.exe\r\n0_附加命令行=-0\r\n"
                              L"1_启用=真\r\n1_程序路径=C:\\a\\2.exe\r\n1_附加命令行=-2\r\n";
    const std::wstring stale = L"2_启用=真\r\n2_程序路径=C:\\a\\2.exe\r\n2_附加命令行=-2\r\n"
                               L"3_启用=真\r\n3_程序路径=C:\\a\\3.exe\r\n3_附加命令行=-3\r\n";
    const std::wstring rest = L"4_启用=假\r\n6_程序路径=C:\\a\\6.exe\r\n程序数=2\r\n组合框检测到未运行时=1\r\n";
    EXPECT_TRUE(FileHolds(file_, kept + stale + rest));

    Close();
    EXPECT_TRUE(FileHolds(file_, kept + rest));
}

TEST_F(MainWindowSettings, ClosingAnEmptyListGivesUpAfterTenThousandStaleIndexes) {
    std::wstring keys;
    for (int i = 0; i <= 10000; ++i) keys += std::to_wstring(i) + L"_程序路径=C:\\a\\x.exe\r\n";
    ASSERT_TRUE(testsupport::WriteUtf16TextFile(file_, L"[主界面]\r\n" + keys + L"10000_启用=真\r\n程序数=0\r\n"));
    Open();
    ASSERT_EQ(List().rg_QuBiaoXiangShu(), 0);
    Close();
    // Indexes 0 to 9999 were tried and deleted; 10000 stays.
    EXPECT_TRUE(FileHolds(file_, L"[主界面]\r\n"
                                            L"10000_启用=真\r\n"
                                            L"10000_程序路径=C:\\a\\x.exe\r\n"
                                            L"程序数=0\r\n"
                                            L"组合框检测到未运行时=1\r\n"));
}

// A program on a drive that is not there yet (a USB or network drive late
// at a logon start) keeps its row, ticked as it was stored.
TEST_F(MainWindowSettings, RowWhoseProgramIsMissingSurvivesLoadSaveAndClose) {
    const std::wstring own = OwnPath();
    const std::wstring missing = dir_.File(L"late\\agent.exe");
    const std::wstring other = dir_.File(L"late\\tool.exe");
    ASSERT_EQ(GetFileAttributesW(missing.c_str()), INVALID_FILE_ATTRIBUTES);
    const std::wstring text = L"[主界面]\r\n"
                              L"0_启用=真\r\n0_程序路径=" + own + L"\r\n0_附加命令行=\r\n"
                              L"1_启用=真\r\n1_程序路径=" + missing + L"\r\n1_附加命令行=-k" + kMarker + L"v\r\n"
                              L"2_启用=假\r\n2_程序路径=" + other + L"\r\n2_附加命令行=\r\n"
                              L"程序数=3\r\n组合框检测到未运行时=2\r\n";
    const Bytes bytes = testsupport::Utf16FileBytes(text);
    ASSERT_TRUE(testsupport::WriteFileBytes(file_, bytes));

    Open();
    const std::vector<Row> expected{
        {own.substr(own.rfind(L'\\') + 1), L"", L"", own, 1},
        {L"agent.exe", L"-k\r\nv", L"", missing, 1},
        {L"tool.exe", L"", L"", other, 0},
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(window_->rg_ChengXuLuJingJi, (CTextSet{own, missing, other}));
    EXPECT_EQ(window_->rg_YanChiZuHeKuang.rg_XianXingXuanZhongXiang, 2);

    window_->rg_ZaiRuBaoCunPeiZhi(1, 1);
    EXPECT_TRUE(FileHolds(file_, text));
    Close();
    EXPECT_TRUE(FileHolds(file_, text));

    Open();
    EXPECT_EQ(Rows(), expected);
}

// An index without a path has nothing to keep: it gives no row, and the
// next save numbers the rows from 0 again.
TEST_F(MainWindowSettings, IndexWithoutAPathGivesNoRow) {
    ASSERT_TRUE(testsupport::WriteUtf16TextFile(file_, L"[主界面]\r\n程序数=3\r\n"
                                                       L"0_程序路径=C:\\a\\zero.exe\r\n"
                                                       L"1_附加命令行=-lost\r\n1_启用=真\r\n"
                                                       L"2_程序路径=C:\\a\\two.exe\r\n"));
    Open();
    ASSERT_EQ(List().rg_QuBiaoXiangShu(), 2);
    EXPECT_EQ(List().rg_QuBiaoXiangWenBen(0, 3), L"C:\\a\\zero.exe");
    EXPECT_EQ(List().rg_QuBiaoXiangWenBen(1, 3), L"C:\\a\\two.exe");
    Close();
    EXPECT_TRUE(FileHolds(file_, L"[主界面]\r\n"
                                            L"0_启用=真\r\n0_程序路径=C:\\a\\zero.exe\r\n0_附加命令行=\r\n"
                                            L"1_启用=真\r\n1_程序路径=C:\\a\\two.exe\r\n1_附加命令行=\r\n"
                                            L"程序数=2\r\n组合框检测到未运行时=1\r\n"));
}

// The closing save dispatches pending messages, so a second close request
// is handled while the first is still saving: it is refused there, and the
// window closes once, from the first request.
TEST_F(MainWindowSettings, SecondCloseRequestDuringTheClosingSaveIsRefused) {
    CloseCountingWindow& window = Open<CloseCountingWindow>();
    AddRow(L"C:\\windows\\notepad.exe", L"", 1);
    HWND hwnd = window.Hwnd();
    // Both requests are queued before any message is dispatched, so the second is waiting when the
    // first one starts to save. Close() would make just one request.
    ASSERT_TRUE(PostMessageW(hwnd, WM_CLOSE, 0, 0));
    ASSERT_TRUE(PostMessageW(hwnd, WM_CLOSE, 0, 0));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !IsWindow(hwnd); }, 10000));

    // A save that dispatched nothing would let the first request destroy the window, and the
    // second message would be discarded with it, leaving a count of 1.
    EXPECT_EQ(window.closeRequests, 2) << "the second request did not arrive during the closing save";
    // A single entry of 1 means one destruction, from the outer request. Had the nested request
    // been accepted, the entry would be 2.
    EXPECT_EQ(window.destroyedAtDepth, std::vector<int>{1});
    EXPECT_TRUE(FileHolds(file_, L"[主界面]\r\n"
                                            L"0_启用=真\r\n0_程序路径=C:\\windows\\notepad.exe\r\n0_附加命令行=\r\n"
                                            L"程序数=1\r\n组合框检测到未运行时=1\r\n"));
}

}  // namespace
