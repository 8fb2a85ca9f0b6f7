#include <gtest/gtest.h>

#include <windows.h>

#include "services/settings/SettingsStore.h"

using namespace rg_Orvane_MingLingJi;

namespace {

// Starts from a non-empty string, so an expected empty result also proves that a build replaces
// the caller's text instead of appending to it.
std::wstring Built(rg_OrvaneNeiCunPeiZhiJiLei& store) {
    std::wstring text = L"left over";
    store.rg_ShengChengWenBen(text);
    return text;
}

}  // namespace

TEST(SettingsStore, ClassRecordAndDefaults) {
    rg_OrvaneNeiCunPeiZhiJiLei store;
    EXPECT_STREQ("rg_Orvane_MingLingJi::rg_OrvaneNeiCunPeiZhiJiLei", store.rg_QuBenLeiXinXi().name);
    EXPECT_TRUE(store.rg_ZhaiYao.empty());
    EXPECT_TRUE(store.rg_WenJianLuJing.empty());
    EXPECT_EQ(L"", Built(store));
}

TEST(SettingsStore, SetGetDeleteExists) {
    rg_OrvaneNeiCunPeiZhiJiLei store;
    EXPECT_EQ(0, store.rg_ZhiPeiZhiXiang(L"S", L"k", L"v1"));
    EXPECT_EQ(0, store.rg_ZhiPeiZhiXiang(L"S", L"k", L"v2"));
    EXPECT_EQ(L"v2", store.rg_QuPeiZhiXiang(L"S", L"k", L"d"));
    EXPECT_EQ(L"d", store.rg_QuPeiZhiXiang(L"S", L"K", L"d"));  // exact case
    EXPECT_EQ(L"d", store.rg_QuPeiZhiXiang(L"s", L"k", L"d"));
    EXPECT_TRUE(store.rg_PeiZhiXiangCunZai(L"S", L"k"));
    EXPECT_FALSE(store.rg_PeiZhiXiangCunZai(L"S", L"x"));
    EXPECT_FALSE(store.rg_PeiZhiXiangCunZai(L"T", L"k"));

    store.rg_ZhiPeiZhiXiang(L"", L"", L"empty names are fine");
    EXPECT_EQ(L"empty names are fine", store.rg_QuPeiZhiXiang(L"", L"", L""));

    // Delete answers 1 when the section is absent, even if the key is empty too, 2 when the
    // section exists without that key, and 0 when something was removed.
    EXPECT_EQ(1, store.rg_ShanChuPeiZhiXiang(L"missing", L"k"));
    EXPECT_EQ(1, store.rg_ShanChuPeiZhiXiang(L"missing", L""));
    EXPECT_EQ(2, store.rg_ShanChuPeiZhiXiang(L"S", L"x"));
    EXPECT_EQ(0, store.rg_ShanChuPeiZhiXiang(L"S", L"k"));
    EXPECT_FALSE(store.rg_PeiZhiXiangCunZai(L"S", L"k"));

    // The empty key removes the section; its map keeps its place, emptied.
    store.rg_ZhiPeiZhiXiang(L"S", L"a", L"1");
    store.rg_ZhiPeiZhiXiang(L"S", L"b", L"2");
    const size_t maps = store.rg_PeiZhiJie.size();
    EXPECT_EQ(0, store.rg_ShanChuPeiZhiXiang(L"S", L""));
    EXPECT_EQ(1, store.rg_ShanChuPeiZhiXiang(L"S", L"a"));
    EXPECT_EQ(maps, store.rg_PeiZhiJie.size());
    store.rg_ZhiPeiZhiXiang(L"S", L"c", L"3");
    EXPECT_EQ(L"[]\r\n=empty names are fine\r\n[S]\r\nc=3\r\n", Built(store));
    // The section set again after its removal gets a new map and does not reuse the emptied one,
    // so the count rises by one.
    EXPECT_EQ(maps + 1, store.rg_PeiZhiJie.size());
}

TEST(SettingsStore, ClearKeepsDigestAndPath) {
    rg_OrvaneNeiCunPeiZhiJiLei store;
    store.rg_ZhaiYao = L"abc";
    store.rg_WenJianLuJing = L"C:\\x.ini";
    store.rg_ZhiPeiZhiXiang(L"S", L"k", L"v");
    store.rg_QingKong();
    EXPECT_TRUE(store.rg_PeiZhiJie.empty());
    EXPECT_TRUE(store.rg_JieSuoYin.empty());
    EXPECT_EQ(L"abc", store.rg_ZhaiYao);
    EXPECT_EQ(L"C:\\x.ini", store.rg_WenJianLuJing);
}

// Sections and keys sort by UTF-16 value, not by language rules or number: Z (0x5A) comes before b
// (0x62), and 10_x before 1_ because 0 (0x30) is below the underscore (0x5F). A section whose last
// key was deleted is left out of the text.
TEST(SettingsStore, BuildsInCodeUnitOrder) {
    rg_OrvaneNeiCunPeiZhiJiLei store;
    store.rg_ZhiPeiZhiXiang(L"主界面", L"1_程序路径", L"C:\\a.exe");
    store.rg_ZhiPeiZhiXiang(L"主界面", L"10_x", L"1");
    store.rg_ZhiPeiZhiXiang(L"B", L"b", L"lower");
    store.rg_ZhiPeiZhiXiang(L"B", L"Z", L"upper");
    store.rg_ZhiPeiZhiXiang(L"Empty", L"k", L"v");
    store.rg_ShanChuPeiZhiXiang(L"Empty", L"k");
    EXPECT_EQ(L"[B]\r\nZ=upper\r\nb=lower\r\n[主界面]\r\n10_x=1\r\n1_程序路径=C:\\a.exe\r\n", Built(store));
}

TEST(SettingsStore, ParseTable) {
    struct Case {
        const wchar_t* text;
        const wchar_t* built;
    };
    // Text containing CRLF is split only there, so a lone LF or CR stays inside the value; without
    // CRLF, a lone LF or CR ends the line. Repeated sections merge and the last value of a
    // repeated key wins. Lines before the first section or without an equals sign are dropped,
    // spaces are kept, and only the first equals sign separates, so x=a=b gives x the value a=b.
    const Case cases[] = {
        {L"", L""},
        {L"[S]\r\nk=1\r\nk=2\r\n", L"[S]\r\nk=2\r\n"},
        {L"[S]\r\na=1\r\n[T]\r\nt=1\r\n[S]\r\nb=2", L"[S]\r\na=1\r\nb=2\r\n[T]\r\nt=1\r\n"},
        {L"[S]\r\nk=a\nb\rc\r\n", L"[S]\r\nk=a\nb\rc\r\n"},
        {L"[S]\nk=1\n\nj=2\n", L"[S]\r\nj=2\r\nk=1\r\n"},
        {L"[S]\rk=1\rj=2", L"[S]\r\nj=2\r\nk=1\r\n"},
        {L"[S]\r\n k = v \r\n", L"[S]\r\n k = v \r\n"},
        {L"[S]\r\n=v\r\nk=\r\nx=a=b\r\n", L"[S]\r\n=v\r\nk=\r\nx=a=b\r\n"},
        {L"before=1\r\n[S]\r\nnoequals\r\nk=v\r\n", L"[S]\r\nk=v\r\n"},
        {L"[\r\n[S\r\nk=v\r\n", L""},
        {L"[S]\r\n[\r\n[x=1\r\n;c=2\r\n", L"[S]\r\n;c=2\r\n[x=1\r\n"},
        {L"[]\r\nk=v\r\n", L"[]\r\nk=v\r\n"},
        {L"[S]\r\n[T]\r\n", L""},
        {L"[[S]]\r\nk=v", L"[[S]]\r\nk=v\r\n"},
    };
    for (const Case& c : cases) {
        rg_OrvaneNeiCunPeiZhiJiLei store;
        store.rg_JieXiWenBen(c.text);
        // The pointer difference is the row's index, which names the failing case.
        EXPECT_EQ(c.built, Built(store)) << "case " << (&c - cases);
    }
}

TEST(SettingsStore, ParseAddsWithoutClearing) {
    rg_OrvaneNeiCunPeiZhiJiLei store;
    store.rg_ZhiPeiZhiXiang(L"S", L"old", L"1");
    store.rg_JieXiWenBen(L"[S]\r\nnew=2\r\n");
    EXPECT_EQ(L"[S]\r\nnew=2\r\nold=1\r\n", Built(store));
}

TEST(SettingsStore, CopyAndEqualityCoverContent) {
    rg_OrvaneNeiCunPeiZhiJiLei a;
    a.rg_ZhiPeiZhiXiang(L"S", L"k", L"v");
    rg_OrvaneNeiCunPeiZhiJiLei b;
    b.rg_FuZhi(a);
    EXPECT_TRUE(a.rg_XiangDeng(b));
    b.rg_ZhiPeiZhiXiang(L"S", L"k", L"w");
    EXPECT_FALSE(a.rg_XiangDeng(b));
    // Changing b after the copy must not reach a, so the copy has to own its maps.
    EXPECT_EQ(L"v", a.rg_QuPeiZhiXiang(L"S", L"k", L""));
}

namespace {

// A window whose handler changes the store while a build pumps messages.
rg_OrvaneNeiCunPeiZhiJiLei* g_store = nullptr;
int g_handled = 0;

// Runs on the thread that is building, from inside the build's own message pump. g_store must
// point to a live store whenever WM_APP can arrive.
LRESULT CALLBACK ChangingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP) {
        ++g_handled;
        g_store->rg_ZhiPeiZhiXiang(L"B", L"changed", L"during build");
        g_store->rg_ZhiPeiZhiXiang(L"A0", L"new", L"next save");  // sorts before B, after the snapshot
        g_store->rg_ShanChuPeiZhiXiang(L"C", L"");
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

TEST(SettingsStore, BuildDispatchesPendingMessagesAndWritesFromSnapshot) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ChangingProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KestrumSettingsPumpTest";
    RegisterClassW(&wc);
    // A message-only window is never shown but still receives posted messages, which is all the
    // test needs.
    HWND window = CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(nullptr, window);

    rg_OrvaneNeiCunPeiZhiJiLei store;
    g_store = &store;
    g_handled = 0;
    store.rg_ZhiPeiZhiXiang(L"A", L"a", L"1");
    store.rg_ZhiPeiZhiXiang(L"B", L"b", L"2");
    store.rg_ZhiPeiZhiXiang(L"C", L"c", L"3");
    // Posted, not sent: a sent message would run the handler at once, before the build starts.
    PostMessageW(window, WM_APP, 0, 0);
    // The section names are fixed when the build starts, but their contents are read later. So B
    // shows the added key, C is gone, and A0 is missing until the next build takes a new snapshot.
    EXPECT_EQ(L"[A]\r\na=1\r\n[B]\r\nb=2\r\nchanged=during build\r\n", Built(store));
    EXPECT_EQ(1, g_handled);
    EXPECT_EQ(L"[A]\r\na=1\r\n[A0]\r\nnew=next save\r\n[B]\r\nb=2\r\nchanged=during build\r\n", Built(store));

    // A quit message stays for the owner's loop.
    PostQuitMessage(0);
    Built(store);
    MSG msg;
    // Removing the quit message also keeps it from ending a later message loop on this thread.
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    g_store = nullptr;
    // The window goes first, because a class cannot be unregistered while a window of it exists.
    DestroyWindow(window);
    UnregisterClassW(wc.lpszClassName, wc.hInstance);
}
