#include "platform/system/BoundFunctions.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "base/RuntimeException.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProcess.h"
#include "tests/support/TextBytes.h"

namespace {

// The presence of this variable is what makes the child test run instead of skipping itself.
constexpr wchar_t kReportVariable[] = L"KESTRUM_PLANTED_REPORT";
constexpr wchar_t kModeVariable[] = L"KESTRUM_PLANTED_MODE";

// Finds the file of the module that contains an address. The reference count is left unchanged, so
// there is no handle to free afterwards; an address outside any module gives empty text.
std::wstring ModulePathOf(const void* address) {
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(address), &module))
        return std::wstring();
    wchar_t path[MAX_PATH * 2];
    return std::wstring(path, GetModuleFileNameW(module, path, static_cast<DWORD>(std::size(path))));
}

// Cuts at the last backslash. Text without one comes back whole, so "(child failed)" stays as it
// is and matches no real folder.
std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.rfind(L'\\')); }

// Ignores case, because two spellings of a Windows path may differ in nothing else. The -1 lengths
// mean null-terminated text.
bool SameFolder(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

std::wstring SystemFolder() {
    wchar_t path[MAX_PATH];
    return std::wstring(path, GetSystemDirectoryW(path, MAX_PATH));
}

// Gives back the description and stores the code. When nothing is thrown the code stays untouched,
// so callers start it at 0 to tell a real -1 apart.
std::wstring ThrownText(const std::vector<BoundFunctionEntry>& table, int* code) {
    try {
        BindFunctionTable(table);
    } catch (const CRuntimeException& error) {
        *code = error.Code();
        return error.Description();
    }
    return L"(nothing thrown)";
}

}  // namespace

TEST(BoundFunctions, DefaultTableBindsEveryFunctionToTheSystemLibrarysOwn) {
    BoundFunctions bound;
    const std::vector<BoundFunctionEntry> table = DefaultBindingTable(bound);
    ASSERT_EQ(table.size(), 17u);
    BindFunctionTable(table);
    for (const BoundFunctionEntry& entry : table) {
        SCOPED_TRACE(entry.function);
        ASSERT_NE(*entry.slot, nullptr);
        // Finds only libraries already loaded in the process, so the comparison has to come before
        // the release at the end.
        HMODULE system = GetModuleHandleW(entry.library);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(*entry.slot, reinterpret_cast<void*>(GetProcAddress(system, entry.function)));
        EXPECT_TRUE(SameFolder(FolderOf(ModulePathOf(*entry.slot)), SystemFolder()));
    }
    ReleaseBoundLibraries();
}

TEST(BoundFunctions, BoundFunctionsWorkAndBindAgainAfterRelease) {
    BindFunctions();
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(Bound().CloseHandle(event));
    ReleaseBoundLibraries();
    // No BindFunctions() call precedes this one: after a release, Bound() itself has to supply
    // working functions again.
    HANDLE process = Bound().OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, GetCurrentProcessId());
    ASSERT_NE(process, nullptr);
    EXPECT_TRUE(Bound().CloseHandle(process));
    ReleaseBoundLibraries();
}

// An optional function comes back typed and callable; a missing one is null,
// no failure.
TEST(BoundFunctions, OptionalLookupGivesTheTypedFunctionOrNull) {
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    auto processId = LookUpFunction<decltype(&::GetCurrentProcessId)>(kernel, "GetCurrentProcessId");
    ASSERT_NE(processId, nullptr);
    EXPECT_EQ(processId(), GetCurrentProcessId());
    EXPECT_EQ(LookUpFunction<decltype(&::GetCurrentProcessId)>(kernel, "KestrumNoSuchExport"), nullptr);
}

TEST(BoundFunctions, MissingFunctionRaisesItsTextWithCodeMinusOne) {
    void* slot = nullptr;
    int code = 0;
    // The first entry can be bound, so the message must name the second one.
    EXPECT_EQ(ThrownText({{L"kernel32.dll", "CloseHandle", &slot}, {L"kernel32.dll", "KestrumNoSuchExport", &slot}},
                         &code),
              L"在外部动态链接库\"kernel32.dll\"中未找到所需要的输出函数\"KestrumNoSuchExport\"!");
    EXPECT_EQ(code, -1);
}

TEST(BoundFunctions, MissingLibraryRaisesItsTextWithCodeMinusOne) {
    void* slot = nullptr;
    int code = 0;
    EXPECT_EQ(ThrownText({{L"KestrumNoSuchLibrary.dll", "Anything", &slot}}, &code),
              L"载入运行时所需要的外部动态链接库文件\"KestrumNoSuchLibrary.dll\"失败!");
    EXPECT_EQ(code, -1);
    EXPECT_EQ(slot, nullptr);
}

// Runs inside a copy of this program that sits beside a planted "Psapi.dll"
// and writes where GetModuleFileNameExW came from: bound by name, or, for
// comparison, through an ordinary lookup by plain name. Skipped in an
// ordinary run.
TEST(BoundFunctionsPlanted, ChildReportsWhereTheFunctionComesFrom) {
    wchar_t report[MAX_PATH * 2];
    if (!GetEnvironmentVariableW(kReportVariable, report, static_cast<DWORD>(std::size(report))))
        GTEST_SKIP() << "runs only as the child of PlantedLibraryBesideTheProgramIsNotLoaded";
    wchar_t mode[16] = {};
    GetEnvironmentVariableW(kModeVariable, mode, static_cast<DWORD>(std::size(mode)));
    const void* function = nullptr;
    if (std::wstring(mode) == L"plain") {
        if (HMODULE plain = LoadLibraryW(L"Psapi.dll"))
            function = reinterpret_cast<const void*>(GetProcAddress(plain, "GetModuleFileNameExW"));
    } else {
        BindFunctions();
        function = reinterpret_cast<const void*>(Bound().GetModuleFileNameExW);
    }
    const std::wstring found = function ? ModulePathOf(function) : L"(none)";
    ASSERT_TRUE(testsupport::WriteFileBytes(report, testsupport::Utf8(found)));
}

namespace {

// Runs the copy beside the plant in the given mode; the module path it found.
std::wstring PathFoundBesidePlant(const testsupport::ScopedTempDir& dir, const std::wstring& program,
                                  const wchar_t* mode) {
    const std::wstring report = dir.File(std::wstring(mode) + L".txt");
    SetEnvironmentVariableW(kReportVariable, report.c_str());
    SetEnvironmentVariableW(kModeVariable, mode);
    testsupport::TestProcess child;
    const bool started =
        child.Start(program, L"--gtest_filter=BoundFunctionsPlanted.ChildReportsWhereTheFunctionComesFrom");
    SetEnvironmentVariableW(kReportVariable, nullptr);
    SetEnvironmentVariableW(kModeVariable, nullptr);
    if (!started || !child.WaitExit(60000) || child.ExitCode() != 0) return L"(child failed)";
    return testsupport::FromUtf8(testsupport::ReadFileBytes(report));
}

}  // namespace

TEST(BoundFunctions, PlantedLibraryBesideTheProgramIsNotLoaded) {
    testsupport::ScopedTempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    wchar_t self[MAX_PATH * 2];
    GetModuleFileNameW(nullptr, self, static_cast<DWORD>(std::size(self)));
    const std::wstring program = dir.File(L"platform_tests.exe");
    ASSERT_TRUE(CopyFileW(self, program.c_str(), FALSE));
    ASSERT_TRUE(CopyFileW(testsupport::BinPath(L"kestrum_planted_library.dll").c_str(), dir.File(L"Psapi.dll").c_str(),
                          FALSE));

    const std::wstring bound = PathFoundBesidePlant(dir, program, L"bound");
    EXPECT_TRUE(SameFolder(FolderOf(bound), SystemFolder())) << testsupport::Utf8(bound);
    // The plant is real: an ordinary lookup by plain name picks it up.
    const std::wstring plain = PathFoundBesidePlant(dir, program, L"plain");
    EXPECT_TRUE(SameFolder(FolderOf(plain), dir.Path())) << testsupport::Utf8(plain);
}
