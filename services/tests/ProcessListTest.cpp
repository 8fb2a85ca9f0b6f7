#include "services/processes/ProcessList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/BuildPaths.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TestProcess.h"

namespace {

using namespace rg_Orvane_MingLingJi;

std::wstring HelperPath() { return testsupport::BinPath(L"services_sleep_helper.exe"); }

std::wstring OwnPath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

// Collects the ids that stand at the same index as a matching path, so ids must be aligned with
// paths and at least as long. Sorting makes the result comparable with a sorted list, whatever
// order the system enumerates in.
std::vector<int32_t> IdsOfPath(const CTextArray& paths, const CIntArray& ids, const std::wstring& path) {
    std::vector<int32_t> found;
    for (size_t i = 0; i < paths.size(); ++i)
        if (paths[i] == path) found.push_back(ids[i]);
    std::sort(found.begin(), found.end());
    return found;
}

TEST(ProcessList, OwnProcessPathEqualsModuleFileName) {
    EXPECT_EQ(rg_QuJinChengLuJing(static_cast<int32_t>(GetCurrentProcessId())), OwnPath());
    CIntArray ids;
    ASSERT_TRUE(rg_MeiJuJinCheng(ids));
    EXPECT_NE(std::find(ids.begin(), ids.end(), static_cast<int32_t>(GetCurrentProcessId())), ids.end());
}

TEST(ProcessList, NoProcessGivesEmptyPath) {
    // Process ids are multiples of 4; this one never exists.
    EXPECT_EQ(rg_QuJinChengLuJing(3), L"");
    EXPECT_EQ(rg_QuJinChengLuJing(-1), L"");
}

TEST(ProcessList, HelperStartedTwiceIsListedTwiceWithAlignedIds) {
    testsupport::TestProcess first, second;
    ASSERT_TRUE(first.Start(HelperPath()));
    ASSERT_TRUE(second.Start(HelperPath()));
    const std::vector<int32_t> expected = [&] {
        std::vector<int32_t> pids = {static_cast<int32_t>(first.Pid()), static_cast<int32_t>(second.Pid())};
        std::sort(pids.begin(), pids.end());
        return pids;
    }();

    // Both arrays start with leftovers, so the test also shows that a listing replaces old content
    // instead of appending to it.
    CTextArray paths = {L"stale entry"};
    CIntArray ids = {42};
    int32_t count = 0;
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] {
            count = rg_QuJinChengLuJingLieBiao(paths, &ids);
            return IdsOfPath(paths, ids, HelperPath()) == expected;
        },
        10000));
    EXPECT_EQ(count, static_cast<int32_t>(paths.size()));
    ASSERT_EQ(paths.size(), ids.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_FALSE(paths[i].empty());
        EXPECT_EQ(paths[i], rg_QuJinChengLuJing(ids[i])) << i;
    }
    EXPECT_EQ(std::count(paths.begin(), paths.end(), std::wstring(L"stale entry")), 0);
    // Expects a single entry, so only one instance of this test program may be running.
    EXPECT_EQ(IdsOfPath(paths, ids, OwnPath()), std::vector<int32_t>{static_cast<int32_t>(GetCurrentProcessId())});

    // Without ids the same paths come back.
    CTextArray pathsOnly;
    const int32_t pathCount = rg_QuJinChengLuJingLieBiao(pathsOnly);
    EXPECT_EQ(pathCount, static_cast<int32_t>(pathsOnly.size()));
    EXPECT_EQ(std::count(pathsOnly.begin(), pathsOnly.end(), HelperPath()), 2);

    first.Kill();
    second.Kill();
    // The arrays still hold the helper entries and there is no polling, so both processes must be
    // gone once Kill returns.
    rg_QuJinChengLuJingLieBiao(paths, &ids);
    EXPECT_TRUE(IdsOfPath(paths, ids, HelperPath()).empty());
}

// A process that refuses query-and-read rights, as an elevated one does.
HANDLE WINAPI OpenRefusingQueryAndRead(DWORD access, BOOL inherit, DWORD id) {
    // Either right in the mask is enough for a refusal. A request for
    // PROCESS_QUERY_LIMITED_INFORMATION alone carries neither bit and goes through to the real
    // call.
    if (access & (PROCESS_QUERY_INFORMATION | PROCESS_VM_READ)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return ::OpenProcess(access, inherit, id);
}

HANDLE WINAPI OpenRefusingAll(DWORD, BOOL, DWORD) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
}

TEST(ProcessList, ProcessRefusingQueryRightsFallsBackToLimitedQuery) {
    testsupport::TestProcess helper;
    ASSERT_TRUE(helper.Start(HelperPath()));
    const ProcessCalls refusing = {&::EnumProcesses, &OpenRefusingQueryAndRead};
    std::wstring path;
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] {
            path = QueryProcessPath(static_cast<int32_t>(helper.Pid()), refusing);
            return !path.empty();
        },
        10000));
    EXPECT_EQ(path, HelperPath());
    EXPECT_EQ(QueryProcessPath(static_cast<int32_t>(GetCurrentProcessId()), refusing), OwnPath());
    EXPECT_EQ(QueryProcessPath(static_cast<int32_t>(GetCurrentProcessId()), {&::EnumProcesses, &OpenRefusingAll}),
              L"");
}

// A system with more processes than the first 2048 places.
constexpr DWORD kManyProcesses = 5000;
int g_enumCalls = 0;

// Fills as many places as the buffer has, up to 5000, with ids 4, 8, 12 and so on, and reports
// success even when ids are left out. With room for 2048 it returns 8192 bytes, the whole buffer,
// and that is the caller's only hint to ask again.
BOOL WINAPI EnumManyProcesses(DWORD* ids, DWORD bytes, DWORD* returned) {
    ++g_enumCalls;
    const DWORD room = bytes / sizeof(DWORD);
    const DWORD count = std::min(room, kManyProcesses);
    for (DWORD i = 0; i < count; ++i) ids[i] = 4 * (i + 1);
    *returned = count * sizeof(DWORD);
    return TRUE;
}

// Offers at most 2047 places, so a buffer of 2048 gets 8188 of its 8192 bytes filled. The one free
// place shows that the list is complete, and no second call is due.
BOOL WINAPI EnumExactly2048(DWORD* ids, DWORD bytes, DWORD* returned) {
    return EnumManyProcesses(ids, std::min<DWORD>(bytes, 2047 * sizeof(DWORD)), returned);
}

BOOL WINAPI EnumFailing(DWORD*, DWORD, DWORD* returned) {
    *returned = 0;
    return FALSE;
}

TEST(ProcessList, FullBufferIsAskedAgainWithMoreRoom) {
    CIntArray ids;
    g_enumCalls = 0;
    ASSERT_TRUE(EnumerateProcessIds(ids, {&EnumManyProcesses, &::OpenProcess}));
    ASSERT_EQ(ids.size(), kManyProcesses);
    EXPECT_GT(g_enumCalls, 1);
    for (size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], static_cast<int32_t>(4 * (i + 1)));

    g_enumCalls = 0;
    ASSERT_TRUE(EnumerateProcessIds(ids, {&EnumExactly2048, &::OpenProcess}));
    EXPECT_EQ(ids.size(), 2047u);
    EXPECT_EQ(g_enumCalls, 1);

    // Old ids must not survive a failed enumeration.
    ids = {1, 2, 3};
    EXPECT_FALSE(EnumerateProcessIds(ids, {&EnumFailing, &::OpenProcess}));
    EXPECT_TRUE(ids.empty());
}

}  // namespace
