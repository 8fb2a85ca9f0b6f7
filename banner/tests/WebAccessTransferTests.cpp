// How a web request's transfer goes: the second try, redirects, the body
// cap, failures, the worker thread behind the user-interface thread, proxies
// and copies of the object.
#include "banner/tests/WebAccessFixture.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/system/UniqueHandle.h"

using namespace rg_Orvane_MingLingJi;

namespace bannertest {
namespace {

// Follows a transfer from the first try to its result, with handlers that script slow, empty,
// oversized and redirecting replies. Called on the thread registered as the main one, the request
// travels to a worker through the object's members while that thread goes on dispatching messages;
// called on another thread, it runs right there. A failed transfer shows as an empty body, with
// the reason in rg_XiangYing.resultCode. An empty body is asked for again, so tests that count
// requests must allow for the second try.
TEST_F(WebAccessTest, AnEmptyBodyIsAskedForTwice) {
    LocalHttpServer server(Answer(""));
    CByteBuffer body = web.rg_FangWenWangYe(server.WideBase() + L"/empty");
    EXPECT_TRUE(body.Empty());
    EXPECT_EQ(server.Requests().size(), 2u);
}

// One byte is enough to count as a body and stop the second try.
TEST_F(WebAccessTest, ABodyIsAskedForOnce) {
    LocalHttpServer server(Answer("x"));
    web.rg_FangWenWangYe(server.WideBase() + L"/full");
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(WebAccessTest, TheSecondTryGivesItsBody) {
    // Declared before the server, whose handler holds a reference to it, so it outlives the
    // server. It is atomic because the handler does not run on the test's thread.
    std::atomic<int> asked{0};
    LocalHttpServer server([&asked](const SeenRequest&) {
        return Reply{Response(200, ++asked == 1 ? "" : "second")};
    });
    CByteBuffer body = web.rg_FangWenWangYe(server.WideBase() + L"/flaky");
    EXPECT_EQ(Text(body), "second");
}

// "/hop/N" sends the client on to "/hop/N-1"; "/hop/0" answers.
Reply Hop(const SeenRequest& request) {
    // Skips the five characters of "/hop/", so "/hop/10" gives 10.
    const int left = std::atoi(request.target.c_str() + 5);
    if (left == 0) return Reply{Response(200, "arrived")};
    return Reply{Response(302, "", "Location: /hop/" + std::to_string(left - 1) + "\r\n")};
}

TEST_F(WebAccessTest, RedirectsUpToTheCapAreFollowed) {
    LocalHttpServer server(&Hop);
    CByteBuffer body = web.rg_FangWenWangYe(server.WideBase() + L"/hop/10");
    EXPECT_EQ(Text(body), "arrived");
    // From /hop/10 down to /hop/0 there are ten redirects and one answer, which makes eleven
    // requests.
    EXPECT_EQ(server.Requests().size(), 11u);
}

// One hop more than the test above: the eleventh redirect is refused, so /hop/0 is never asked
// for.
TEST_F(WebAccessTest, AChainOverTheCapGivesNothing) {
    LocalHttpServer server(&Hop);
    CByteBuffer body = web.rg_FangWenWangYe(server.WideBase() + L"/hop/11");
    EXPECT_TRUE(body.Empty());
    EXPECT_EQ(web.rg_XiangYing.resultCode, CURLE_TOO_MANY_REDIRECTS);
    // Looks through the whole record, however many times the chain was started.
    for (const SeenRequest& request : server.Requests()) EXPECT_NE(request.target, "/hop/0");
}

// The redirect carries a body and a cookie of its own. Neither may be mixed into the result, so
// what was gathered for one response has to be dropped when the next begins.
TEST_F(WebAccessTest, OnlyTheFinalResponseGivesLinesAndCookies) {
    LocalHttpServer server([](const SeenRequest& request) {
        if (request.target == "/start")
            return Reply{Response(302, "moved on", "Location: /end\r\nSet-Cookie: hop=1\r\n")};
        return Reply{Response(200, "end", "Set-Cookie: end=2\r\n")};
    });
    CByteBuffer body = web.rg_FangWenWangYe(server.WideBase() + L"/start");

    EXPECT_EQ(Text(body), "end");
    EXPECT_EQ(web.rg_FanHuiCookie, L"end=2");
    ASSERT_FALSE(web.rg_XiangYing.headers.empty());
    EXPECT_EQ(web.rg_XiangYing.headers.front(), L"HTTP/1.1 200 Test");
    EXPECT_EQ(web.rg_XiangYing.httpStatus, 200);
}

TEST_F(WebAccessTest, ARedirectToAnotherProtocolIsRefused) {
    // Something listening where the ftp redirect points: a followed redirect
    // would connect to it.
    LocalHttpServer ftpSide(Answer("ftp?"));
    // One target would open a network connection, the other would read a local file. A server must
    // not be able to send the client to either.
    const std::string targets[] = {
        "ftp://127.0.0.1:" + std::to_string(ftpSide.Port()) + "/file.txt",
        "file:///C:/windows/win.ini",
    };
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        LocalHttpServer server(
            [target](const SeenRequest&) { return Reply{Response(302, "", "Location: " + target + "\r\n")}; });
        CByteBuffer body = web.rg_FangWenWangYe(server.WideBase() + L"/away");
        EXPECT_TRUE(body.Empty());
        EXPECT_EQ(web.rg_XiangYing.resultCode, CURLE_UNSUPPORTED_PROTOCOL);
    }
    // Counts connections, not requests: an FTP client waits for the server's greeting before it
    // sends anything, so a followed redirect might leave no request behind.
    EXPECT_EQ(ftpSide.Connections(), 0);
}

TEST_F(WebAccessTest, NothingListeningGivesAnEmptyBody) {
    const int port = UnusedPort();
    // A port of 0 would make the address below meaningless, so the test stops here.
    ASSERT_NE(port, 0);
    CByteBuffer body = web.rg_FangWenWangYe(L"http://127.0.0.1:" + std::to_wstring(port) + L"/none");
    EXPECT_TRUE(body.Empty());
    EXPECT_EQ(web.rg_XiangYing.resultCode, CURLE_COULDNT_CONNECT);
    EXPECT_EQ(web.rg_FanHuiCookie, L"");
}

// The cap is inclusive: a body of exactly kMaxBodyBytes passes. The size is checked against 1 <<
// 20, or 1,048,576, written out, so a change of the constant shows up here.
TEST_F(WebAccessTest, ABodyOfTheCapIsTakenWhole) {
    const std::string big(CNetRequest::kMaxBodyBytes, 'k');
    LocalHttpServer server(Answer(big));
    CByteBuffer body = web.rg_FangWenWangYe(server.WideBase() + L"/big");
    EXPECT_EQ(body.Size(), size_t{1} << 20);
}

TEST_F(WebAccessTest, ABodyOverTheCapGivesNothing) {
    // One byte over the cap: 1,048,577.
    const std::string tooBig((size_t{1} << 20) + 1, 'k');
    // Announced by its length, and sent without one until the server closes.
    const std::string replies[] = {
        Response(200, tooBig),
        "HTTP/1.1 200 Test\r\nConnection: close\r\n\r\n" + tooBig,
    };
    // The first reply can be refused from its Content-Length alone. The second gives no length, so
    // the excess shows only while the bytes are being counted.
    for (const std::string& reply : replies) {
        LocalHttpServer server([&reply](const SeenRequest&) { return Reply{reply}; });
        CByteBuffer copy;
        CByteBuffer body =
            web.rg_FangWenWangYe(server.WideBase() + L"/huge", nullptr, L"", L"", L"", L"", L"", L"", &copy);
        // What arrived before the cap was passed must not come out as if it were a whole body,
        // neither as the result nor in the copy nor in the stored response.
        EXPECT_TRUE(body.Empty());
        EXPECT_TRUE(copy.Empty());
        EXPECT_TRUE(web.rg_XiangYing.body.Empty());
    }
}

// A window whose timer counts its ticks.
class TickingWindow {
public:
    TickingWindow() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"KestrumWebTickProbe";
        // The class stays registered after a window is gone. A second TickingWindow finds the name
        // taken, so this call fails, and the window is created from the class already there.
        RegisterClassW(&windowClass);
        // A message-only window is never shown but still receives timer messages.
        m_window.Reset(CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       windowClass.hInstance, nullptr));
        // The window keeps the address of m_ticks, so this object must stay where it is as long as
        // the timer runs.
        SetWindowLongPtrW(m_window.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&m_ticks));
        SetTimer(m_window.Get(), 1, 20, nullptr);
    }
    // The timer is stopped here while the window still exists; the member m_window is destroyed
    // only after this body.
    ~TickingWindow() { KillTimer(m_window.Get(), 1); }

    bool Exists() const { return m_window.IsValid(); }
    int Ticks() const { return m_ticks; }

private:
    // Windows calls this without an object, so the counter is reached through the window's user
    // data. Timer messages arrive only when the thread dispatches them, which is what makes the
    // count a measure of a live message loop.
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_TIMER) {
            if (auto* ticks = reinterpret_cast<int*>(GetWindowLongPtrW(window, GWLP_USERDATA))) ++*ticks;
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    UniqueWindow m_window;
    // Needs no lock: the window procedure runs on the thread that created the window, and the
    // tests read the count on that same thread.
    int m_ticks = 0;
};

TEST_F(WebAccessTest, TheUserInterfaceKeepsTickingDuringASlowReply) {
    // The second value of Reply holds the answer back, here for 500 ms.
    LocalHttpServer server([](const SeenRequest&) { return Reply{Response(200, "late"), 500}; });
    TickingWindow window;
    ASSERT_TRUE(window.Exists());
    const DWORD start = GetTickCount();
    CByteBuffer body = web.rg_FangWenWangYe(server.WideBase() + L"/slow");
    const DWORD took = GetTickCount() - start;

    EXPECT_EQ(Text(body), "late");
    // Slightly under 500, because GetTickCount moves in steps of 10 to 16 ms.
    EXPECT_GE(took, 450u);
    // At 20 ms a tick, 500 ms give about 25; a blocked thread gives none.
    EXPECT_GE(window.Ticks(), 5);
    // The members carried the request to the worker.
    EXPECT_EQ(web.rg_QingQiuWangZhi, server.WideBase() + L"/slow");
    EXPECT_EQ(web.rg_ChaoShiHaoMiao, 60000);
    EXPECT_TRUE(web.rg_QingQiuShuJu.IsNullObject());
    // Set to 1 once the worker has finished. It stays 0 when no worker is used, as
    // AnotherThreadTransfersDirectly shows.
    EXPECT_EQ(web.rg_WanChengBiaoJi, 1);
}

TEST_F(WebAccessTest, AQuitMessageEndsTheDispatchingButNotTheWait) {
    LocalHttpServer server([](const SeenRequest&) { return Reply{Response(200, "after quit"), 200}; });
    TickingWindow window;
    ASSERT_TRUE(window.Exists());
    // Posted before the call, so the quit is already pending when the wait begins. The 7 lets the
    // end of the test recognise it.
    PostQuitMessage(7);
    CByteBuffer body = web.rg_FangWenWangYe(server.WideBase() + L"/quit");

    EXPECT_EQ(Text(body), "after quit");
    // Timers come after a quit message, so none was dispatched.
    EXPECT_EQ(window.Ticks(), 0);
    MSG message{};
    // The quit message must still be there after the call, with its code, so that the caller's own
    // message loop can end. Removing it here also keeps it from the tests that follow on this
    // thread.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

TEST_F(WebAccessTest, AnotherThreadTransfersDirectly) {
    LocalHttpServer server(Answer("direct", "Set-Cookie: t=1\r\n"));
    std::string got;
    // The fixture registered the test thread as the main one, so this thread counts as another.
    // The join comes before got and the members are read.
    std::thread caller([&] { got = Text(web.rg_FangWenWangYe(server.WideBase() + L"/direct")); });
    caller.join();

    EXPECT_EQ(got, "direct");
    EXPECT_EQ(web.rg_FanHuiCookie, L"t=1");
    EXPECT_EQ(web.rg_ShangCiWangZhi, server.WideBase() + L"/direct");
    // Nothing was handed to a worker.
    EXPECT_EQ(web.rg_QingQiuWangZhi, L"");
    EXPECT_EQ(web.rg_WanChengBiaoJi, 0);
}

// The server as a proxy: the request line carries the whole address.
TEST_F(WebAccessTest, TheProxyTextIsUsedWithItsCredentials) {
    LocalHttpServer proxy(Answer("via proxy"));
    // The text is address, user and password parted by commas. The blanks around the items must be
    // trimmed before use.
    const std::wstring proxyText = L" 127.0.0.1:" + std::to_wstring(proxy.Port()) + L" , user , secret ";
    // Names under .invalid never resolve, so the answer can only have come through the proxy.
    CByteBuffer body = web.rg_FangWenWangYe(L"http://news.invalid/NewsInfo/icon.txt", nullptr, L"", proxyText);

    EXPECT_EQ(Text(body), "via proxy");
    const auto requests = proxy.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "http://news.invalid/NewsInfo/icon.txt");
    // Basic authentication encodes user and password together, so a blank left on either would
    // change this line.
    EXPECT_EQ(requests[0].Header("Proxy-Authorization"), "Basic dXNlcjpzZWNyZXQ=");
}

// Sets the current user's system proxy for a scope and puts back what was
// there.
class ScopedSystemProxy {
public:
    explicit ScopedSystemProxy(const std::wstring& server) {
        HKEY raw = nullptr;
        RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &raw,
                        nullptr);
        m_key.Reset(raw);
        DWORD size = 0;
        // The first query passes no buffer and learns only type and size; the second fetches the
        // bytes. If there is no value, m_had stays false and the destructor deletes the one set
        // here.
        if (RegQueryValueExW(raw, L"ProxyServer", nullptr, &m_type, nullptr, &size) == ERROR_SUCCESS) {
            m_had = true;
            m_old.resize(size);
            RegQueryValueExW(raw, L"ProxyServer", nullptr, &m_type, m_old.data(), &size);
        }
        // The registry counts bytes and expects the closing zero to be included, hence size() + 1
        // times the character size.
        RegSetValueExW(raw, L"ProxyServer", 0, REG_SZ, reinterpret_cast<const BYTE*>(server.c_str()),
                       static_cast<DWORD>((server.size() + 1) * sizeof(wchar_t)));
    }
    ~ScopedSystemProxy() {
        if (m_had)
            RegSetValueExW(m_key.Get(), L"ProxyServer", 0, m_type, m_old.data(), static_cast<DWORD>(m_old.size()));
        else
            RegDeleteValueW(m_key.Get(), L"ProxyServer");
    }
    bool Ready() const { return m_key.IsValid(); }

    static constexpr wchar_t kKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

private:
    UniqueRegKey m_key;
    bool m_had = false;
    // Kept so that the old bytes go back under their own type, even if that was not REG_SZ.
    DWORD m_type = 0;
    std::vector<BYTE> m_old;
};

TEST_F(WebAccessTest, IeTakesTheSystemProxy) {
    LocalHttpServer proxy(Answer("system proxy"));
    // Made after the proxy because it needs the port, and so destroyed first: the setting is put
    // back while the proxy still listens.
    ScopedSystemProxy system(L"127.0.0.1:" + std::to_wstring(proxy.Port()));
    ASSERT_TRUE(system.Ready());
    CByteBuffer body = web.rg_FangWenWangYe(L"http://news.invalid/ie", nullptr, L"", L"IE");

    EXPECT_EQ(Text(body), "system proxy");
    const auto requests = proxy.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "http://news.invalid/ie");
    EXPECT_EQ(requests[0].Count("Proxy-Authorization"), 0);
}

TEST_F(WebAccessTest, ACopyWorksOnAfterTheOriginalIsGone) {
    LocalHttpServer server(Answer("again", "Set-Cookie: c=3\r\n"));
    // Made with new because rg_ShanChu ends the object. The pointer must not be used after that
    // call.
    auto* original = new rg_OrvaneWangYeFangWenLei();
    original->rg_FangWenWangYe(server.WideBase() + L"/first");
    auto* copy = static_cast<rg_OrvaneWangYeFangWenLei*>(original->rg_KeLong());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->rg_ShiFouXiangDeng(*original));
    EXPECT_EQ(copy->rg_FanHuiCookie, L"c=3");
    EXPECT_EQ(Text(copy->rg_XiangYing.body), "again");
    original->rg_ShanChu();

    EXPECT_EQ(Text(copy->rg_FangWenWangYe(server.WideBase() + L"/second")), "again");
    // One request from each object: the copy sent its own and did not just hand out the stored
    // body.
    EXPECT_EQ(server.Requests().size(), 2u);
    copy->rg_ShanChu();
}

// Another thread holds the original's lock while both kinds of copy are made. If a copy shared
// that lock, taker could not get it and the wait would time out.
TEST_F(WebAccessTest, ACopyHasALockOfItsOwn) {
    rg_OrvaneWangYeFangWenLei original;
    HANDLE holding = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread holder([&] {
        CMutexLock<CFreshMutex> lock(original.rg_QingQiuSuo);
        SetEvent(holding);
        WaitForSingleObject(release, INFINITE);
    });
    // The copies must be made while the lock is really held, so the test first waits for holder to
    // say so.
    ASSERT_EQ(WaitForSingleObject(holding, 5000), WAIT_OBJECT_0);

    rg_OrvaneWangYeFangWenLei copy(original);
    rg_OrvaneWangYeFangWenLei assigned;
    ASSERT_TRUE(assigned.rg_FuZhiZi(original));
    HANDLE taken = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread taker([&] {
        CMutexLock<CFreshMutex> first(copy.rg_QingQiuSuo);
        CMutexLock<CFreshMutex> second(assigned.rg_QingQiuSuo);
        SetEvent(taken);
    });
    // The wait is done here and not on the locks themselves, so a shared lock shows as a failure
    // after five seconds instead of a hang.
    EXPECT_EQ(WaitForSingleObject(taken, 5000), WAIT_OBJECT_0);
    // Must come before the joins: holder waits for this event without limit.
    SetEvent(release);
    holder.join();
    taker.join();
    CloseHandle(holding);
    CloseHandle(release);
    CloseHandle(taken);
}

}  // namespace
}  // namespace bannertest
