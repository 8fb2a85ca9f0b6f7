// What a web request sends: method and body, the header lines and their
// defaults, cookies and the fixed-up address, checked at a real server.
#include "banner/tests/WebAccessFixture.h"

#include <windows.h>

using namespace rg_Orvane_MingLingJi;

namespace bannertest {
namespace {

// Sends real requests with rg_FangWenWangYe to a server inside the test process and compares what
// that server recorded with what the call was given. The request is judged from server.Requests(),
// and what the call leaves behind from the members of web: the address last used, the joined
// cookies and the parsed response. Answer replies the same to whatever is asked. Its text matters
// even where no test reads it, because an empty body is asked for a second time and the count of
// one request would no longer hold.
TEST_F(WebAccessTest, GetSendsTheDefaultLinesAndReturnsTheBody) {
    LocalHttpServer server(Answer("news text"));
    const std::wstring address = server.WideBase() + L"/NewsInfo/icon.txt";
    CByteBuffer body = web.rg_FangWenWangYe(address);

    EXPECT_EQ(Text(body), "news text");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const SeenRequest& request = requests[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/NewsInfo/icon.txt");
    EXPECT_EQ(request.Header("User-Agent"),
              "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
              "Chrome/106.0.0.0 Safari/537.36 Edg/106.0.1370.52");
    // An empty referer sends the address itself.
    EXPECT_EQ(request.Header("Referer"), server.Base() + "/NewsInfo/icon.txt");
    EXPECT_EQ(request.Count("Content-Type"), 0);
    EXPECT_EQ(request.Count("Cookie"), 0);
    EXPECT_EQ(request.Count("Content-Length"), 0);
    // The member holds the address after fixing. This one already has a scheme and no hash, so it
    // comes back unchanged.
    EXPECT_EQ(web.rg_ShangCiWangZhi, address);
}

// The second argument is a pointer: null makes a GET, as in the test above, and a string makes a
// POST.
TEST_F(WebAccessTest, GivenDataMakesAPostOfIt) {
    LocalHttpServer server(Answer("posted"));
    const std::wstring data = L"a=1&b=two";
    CByteBuffer body = web.rg_FangWenWangYe(server.WideBase() + L"/form", &data);

    EXPECT_EQ(Text(body), "posted");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // libcurl by itself adds a form content type to a POST, so the zero count at the end shows
    // that this default is held back.
    EXPECT_EQ(requests[0].method, "POST");
    // "a=1&b=two" is nine characters, all ASCII, so nine bytes.
    EXPECT_EQ(requests[0].Header("Content-Length"), "9");
    EXPECT_EQ(requests[0].body, "a=1&b=two");
    // No content type asked for, none sent.
    EXPECT_EQ(requests[0].Count("Content-Type"), 0);
}

TEST_F(WebAccessTest, APostCarriesTheContentTypeAskedFor) {
    LocalHttpServer server(Answer("posted"));
    const std::wstring data = L"{}";
    web.rg_FangWenWangYe(server.WideBase() + L"/json", &data, L"", L"", L"", L"application/json");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // Exactly one line: the type asked for replaces libcurl's own default instead of standing
    // beside it.
    EXPECT_EQ(requests[0].Count("Content-Type"), 1);
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
}

// The pointer decides the method, not the length of the text, so an empty string must not fall
// back to a GET. The server still needs Content-Length: 0 to know that no body follows.
TEST_F(WebAccessTest, EmptyDataStillMakesAPost) {
    LocalHttpServer server(Answer("posted"));
    const std::wstring data;
    web.rg_FangWenWangYe(server.WideBase() + L"/form", &data);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].Header("Content-Length"), "0");
    EXPECT_EQ(requests[0].body, "");
}

// The expected bytes hold for code page 1252 only, where U+00E9 is the single byte E9. On a system
// with another code page the test is skipped, not failed.
TEST_F(WebAccessTest, PostDataGoesInTheSystemCodePage) {
    if (GetACP() != 1252) GTEST_SKIP() << "needs code page 1252, have " << GetACP();
    LocalHttpServer server(Answer("posted"));
    const std::wstring data = L"caf\u00E9";
    web.rg_FangWenWangYe(server.WideBase() + L"/form", &data);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, "caf\xE9");
    // Four characters give four bytes. In UTF-8 the last one would take two, and the length would
    // be 5.
    EXPECT_EQ(requests[0].Header("Content-Length"), "4");
}

TEST_F(WebAccessTest, ExtraLinesComeFirstThenContentTypeUserAgentAndReferer) {
    LocalHttpServer server(Answer("ok"));
    // The extra text has blanks around its second line and an empty line at its end. Both must go:
    // an empty line sent as it stands would end the header block before Content-Type, User-Agent
    // and Referer.
    web.rg_FangWenWangYe(server.WideBase() + L"/order", nullptr, L"", L"", L"http://referer.test/", L"text/plain",
                         L"Agent/1.0", L"X-First: 1\r\n   X-Second: two  \r\n\r\n");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const SeenRequest& request = requests[0];
    const int first = request.IndexOf("X-First");
    const int second = request.IndexOf("X-Second");
    const int type = request.IndexOf("Content-Type");
    const int agent = request.IndexOf("User-Agent");
    const int referer = request.IndexOf("Referer");
    // The first index is above 0 and each later one must be above the one before, so the five
    // comparisons show presence as well as order.
    ASSERT_GT(first, 0);
    EXPECT_LT(first, second);
    EXPECT_LT(second, type);
    EXPECT_LT(type, agent);
    EXPECT_LT(agent, referer);
    EXPECT_EQ(request.lines[second], "X-Second: two");
    EXPECT_EQ(request.Header("Content-Type"), "text/plain");
    EXPECT_EQ(request.Header("User-Agent"), "Agent/1.0");
    EXPECT_EQ(request.Header("Referer"), "http://referer.test/");
}

// One row of the rules table: the first four fields go into the request, the last three say which
// header line to look for, how often it must appear and with what value.
struct LineCase {
    const wchar_t* userAgent;
    const wchar_t* referer;
    const wchar_t* contentType;
    const wchar_t* extraHeaders;
    const char* header;
    int count;
    const char* value;  // of the first such line when count > 0
};

// Three rules apply to the lines. "-1" as agent or referer leaves the line out, and other text is
// sent as given. A line of the same name in the extra headers wins over the argument, whatever its
// case, and the argument's line is then not added: "Mine/2" with "USER-AGENT: Own/3" gives one
// line, Own/3.
const LineCase kLineCases[] = {
    {L"-1", L"", L"", L"", "User-Agent", 0, ""},
    {L"Mine/2", L"", L"", L"", "User-Agent", 1, "Mine/2"},
    {L"", L"", L"", L"user-agent: Own/3", "User-Agent", 1, "Own/3"},
    {L"Mine/2", L"", L"", L"USER-AGENT: Own/3", "User-Agent", 1, "Own/3"},
    {L"", L"-1", L"", L"", "Referer", 0, ""},
    {L"", L"http://given.test/", L"", L"", "Referer", 1, "http://given.test/"},
    {L"", L"", L"", L"referer: http://own.test/", "Referer", 1, "http://own.test/"},
    {L"", L"", L"application/json", L"", "Content-Type", 1, "application/json"},
    {L"", L"", L"application/json", L"Content-type: text/xml", "Content-Type", 1, "text/xml"},
};

TEST_F(WebAccessTest, UserAgentRefererAndContentTypeRules) {
    LocalHttpServer server(Answer("ok"));
    for (const LineCase& line : kLineCases) {
        SCOPED_TRACE(testing::Message() << "case " << (&line - kLineCases) << ", " << line.header);
        // One server serves all rows and its record keeps growing, so each row is measured against
        // the count before its own call.
        const size_t before = server.Requests().size();
        web.rg_FangWenWangYe(server.WideBase() + L"/rules", nullptr, L"", L"", line.referer, line.contentType,
                             line.userAgent, line.extraHeaders);
        const auto requests = server.Requests();
        // Must stop the test on failure: with no new request, back() would show the row before, or
        // nothing at all.
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().Count(line.header), line.count);
        // Rows that expect no line have no value to compare.
        if (line.count > 0) {
            EXPECT_EQ(requests.back().Header(line.header), line.value);
        }
    }
}

// The cookie text is passed through as one line. It is not split at the semicolon into two.
TEST_F(WebAccessTest, CookieTextBecomesTheCookieLine) {
    LocalHttpServer server(Answer("ok"));
    web.rg_FangWenWangYe(server.WideBase() + L"/c", nullptr, L"session=abc; theme=dark");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Count("Cookie"), 1);
    EXPECT_EQ(requests[0].Header("Cookie"), "session=abc; theme=dark");
}

// The two cookie lines differ in case and have another header between them, so the name is matched
// without regard to case and X-Other is left out. The values are joined with "; " in the order
// received.
TEST_F(WebAccessTest, SetCookieValuesAreJoined) {
    LocalHttpServer server(Answer("ok", "Set-Cookie: a=1\r\nX-Other: 5\r\nset-cookie: b=2\r\n"));
    web.rg_FangWenWangYe(server.WideBase() + L"/login");

    EXPECT_EQ(web.rg_FanHuiCookie, L"a=1; b=2");
    ASSERT_EQ(web.rg_XiangYing.cookies.size(), 2u);
    EXPECT_EQ(web.rg_XiangYing.cookies[0], L"a=1");
    // The status line is kept as the first entry of headers.
    EXPECT_EQ(web.rg_XiangYing.headers.front(), L"HTTP/1.1 200 Test");
}

// The same object makes both calls. rg_FanHuiCookie belongs to one response and does not collect
// cookies over several.
TEST_F(WebAccessTest, CookiesOfTheLastCallReplaceTheEarlierOnes) {
    LocalHttpServer withCookie(Answer("ok", "Set-Cookie: a=1\r\n"));
    LocalHttpServer without(Answer("ok"));
    web.rg_FangWenWangYe(withCookie.WideBase() + L"/");
    // Without a cookie here, the empty text expected below would prove nothing.
    ASSERT_EQ(web.rg_FanHuiCookie, L"a=1");
    web.rg_FangWenWangYe(without.WideBase() + L"/");
    EXPECT_EQ(web.rg_FanHuiCookie, L"");
}

TEST_F(WebAccessTest, BodyCopyReceivesTheBody) {
    LocalHttpServer server(Answer("copied"));
    CByteBuffer copy;
    CByteBuffer body = web.rg_FangWenWangYe(server.WideBase() + L"/", nullptr, L"", L"", L"", L"", L"", L"", &copy);
    EXPECT_EQ(Text(body), "copied");
    EXPECT_EQ(Text(copy), "copied");

    // A null-object buffer stands for an argument not given: the call must leave it alone, though
    // the server answers with a body.
    CByteBuffer omitted = NullObject<CByteBuffer>();
    web.rg_FangWenWangYe(server.WideBase() + L"/", nullptr, L"", L"", L"", L"", L"", L"", &omitted);
    EXPECT_TRUE(omitted.Empty());
}

TEST_F(WebAccessTest, AnAddressWithoutSchemeGetsHttp) {
    LocalHttpServer server(Answer("bare"));
    const std::wstring bare = L"127.0.0.1:" + std::to_wstring(server.Port()) + L"/bare";
    CByteBuffer body = web.rg_FangWenWangYe(bare);

    EXPECT_EQ(Text(body), "bare");
    // The address is kept as it was sent, with the scheme put in front, not as the caller wrote
    // it.
    EXPECT_EQ(web.rg_ShangCiWangZhi, L"http://" + bare);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/bare");
}

// The cut falls behind the first hash, so the hash itself stays: "/page?q=1#part#two" becomes
// "/page?q=1#". libcurl does not send a fragment, so the target ends at q=1, but the default
// Referer is a copy of the fixed address and keeps the hash.
TEST_F(WebAccessTest, EverythingAfterTheFirstHashIsCut) {
    LocalHttpServer server(Answer("fragment"));
    CByteBuffer body = web.rg_FangWenWangYe(server.WideBase() + L"/page?q=1#part#two");

    EXPECT_EQ(Text(body), "fragment");
    EXPECT_EQ(web.rg_ShangCiWangZhi, server.WideBase() + L"/page?q=1#");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/page?q=1");
    EXPECT_EQ(requests[0].Header("Referer"), server.Base() + "/page?q=1#");
}

TEST_F(WebAccessTest, TwoSlashesMeanHttps) {
    // A plain server: the TLS hello it sees shows the scheme; the handshake
    // then fails, so the call gives nothing, twice.
    LocalHttpServer server(Answer("never"));
    // The text already begins with two slashes, so only "https:" has to go in front.
    const std::wstring address = L"//127.0.0.1:" + std::to_wstring(server.Port()) + L"/x";
    CByteBuffer body = web.rg_FangWenWangYe(address);

    EXPECT_TRUE(body.Empty());
    EXPECT_EQ(web.rg_ShangCiWangZhi, L"https:" + address);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].tls);
    EXPECT_TRUE(requests[1].tls);
}

}  // namespace
}  // namespace bannertest
