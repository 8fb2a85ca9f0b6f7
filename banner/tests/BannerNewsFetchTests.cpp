// The banner's news fetch against a server on 127.0.0.1: the request order,
// which picture replies are taken, the star rules of the text, and a target
// that goes away while a request runs.
#include "banner/tests/WebAccessFixture.h"

#include <atomic>
#include <string>
#include <vector>

#include "banner/news/NewsFetch.h"
#include "banner/web/MakerSettings.h"
#include "tests/support/TextBytes.h"

using namespace rg_Orvane_GongNengChuangKou;
using testsupport::Utf8;

namespace bannertest {
namespace {

// The tooltip in force before a fetch; a text with one star is expected to be appended to it.
constexpr wchar_t kCreationTip[] = L"最新推荐包括官方新出软件、升级记录等信息。";

// Records what the fetch does; `alive` may be switched off from the
// server's thread while a request runs.
class RecordingTarget : public NewsTarget {
public:
    // Atomic because a handler writes it while the fetch reads it through NewsTargetAlive on
    // another thread.
    std::atomic<bool> alive{true};
    std::vector<std::string> pictures;
    std::vector<std::wstring> tips;
    std::wstring currentTip = kCreationTip;

    bool NewsTargetAlive() override { return alive; }
    void SetNewsPicture(const CByteBuffer& svg) override { pictures.push_back(svg.ToString()); }
    std::wstring NewsTooltip() override { return currentTip; }
    // Logs the call and also makes the tip current, so a later NewsTooltip answers as a real
    // target would. The log tells a tooltip set to the same text from one never set.
    void SetNewsTooltips(const std::wstring& tip) override {
        tips.push_back(tip);
        currentTip = tip;
    }
};

class BannerNewsFetchTest : public WebAccessTest {
protected:
    // The news host is set through a free function and outlives the fixture, so it is reset here;
    // otherwise a later test would aim at the port of a server that has gone.
    void TearDown() override {
        SetNewsFileHost(std::wstring());
        WebAccessTest::TearDown();
    }
    void PointAt(const LocalHttpServer& server) {
        SetNewsFileHost(L"127.0.0.1:" + std::to_wstring(server.Port()));
    }
};

// The handler holds its own copies of both bodies, because it runs after this function's arguments
// are gone. Any other path gets a 404, so a wrongly built address shows up as a missing picture or
// text.
LocalHttpServer::Handler NewsFiles(const std::string& svg, const std::string& txt) {
    return [svg, txt](const SeenRequest& request) {
        if (request.target == "/NewsInfo/icon.svg") return Reply{Response(200, svg)};
        if (request.target == "/NewsInfo/icon.txt") return Reply{Response(200, txt)};
        return Reply{Response(404, "<html>nothing</html>")};
    };
}

const char kSvg[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 8\"><rect width=\"8\" height=\"8\"/></svg>";

TEST_F(BannerNewsFetchTest, PictureFirstThenTextAsPlainGets) {
    LocalHttpServer server(NewsFiles(kSvg, "**hello"));
    PointAt(server);
    RecordingTarget target;
    RunNewsFetch(target);

    const auto requests = server.Requests();
    // An ASSERT, since the lines below index both entries.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/NewsInfo/icon.svg");
    EXPECT_EQ(requests[1].target, "/NewsInfo/icon.txt");
    for (const SeenRequest& request : requests) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.Count("Referer"), 0);
        EXPECT_EQ(request.Count("Cookie"), 0);
        // The port belongs in the Host header because it is not the default one for HTTP.
        EXPECT_EQ(request.Header("Host"), "127.0.0.1:" + std::to_string(server.Port()));
        EXPECT_NE(request.Header("User-Agent").find("Mozilla/5.0"), std::string::npos);
    }
    ASSERT_EQ(target.pictures.size(), 1u);
    EXPECT_EQ(target.pictures[0], kSvg);
    ASSERT_EQ(target.tips.size(), 1u);
    // Two stars replace the whole tooltip and are themselves dropped.
    EXPECT_EQ(target.tips[0], L"hello");
}

TEST_F(BannerNewsFetchTest, ClosingTagInCapitalsIsAPicture) {
    const std::string upper = "<SVG viewBox=\"0 0 4 4\"><RECT width=\"4\" height=\"4\"/></SVG>";
    LocalHttpServer server(NewsFiles(upper, ""));
    PointAt(server);
    RecordingTarget target;
    RunNewsFetch(target);
    ASSERT_EQ(target.pictures.size(), 1u);
    // The tag is matched without regard to case, but the body reaches the target unchanged.
    EXPECT_EQ(target.pictures[0], upper);
    // An empty text file makes no SetNewsTooltips call at all, rather than one with an empty tip.
    EXPECT_TRUE(target.tips.empty());
}

TEST_F(BannerNewsFetchTest, ErrorPageLeavesTheIconAndTheTextStillComes) {
    LocalHttpServer server([](const SeenRequest& request) {
        if (request.target == "/NewsInfo/icon.txt") return Reply{Response(200, "*，今日更新")};
        // The page has an opening svg tag but no closing one, so its body fails the picture test
        // too.
        return Reply{Response(404, "<html><body><h1>404 Not Found</h1><svg></body></html>")};
    });
    PointAt(server);
    RecordingTarget target;
    RunNewsFetch(target);
    EXPECT_TRUE(target.pictures.empty());
    ASSERT_EQ(target.tips.size(), 1u);
    // One star keeps the current tooltip and adds the rest of the text behind it.
    EXPECT_EQ(target.tips[0], std::wstring(kCreationTip) + L"，今日更新");
}

TEST_F(BannerNewsFetchTest, AFailedPictureRequestStillMakesTheTextRequest) {
    LocalHttpServer server([](const SeenRequest& request) {
        // The connection closes without a reply.
        if (request.target == "/NewsInfo/icon.svg") return Reply{std::string()};
        return Reply{Response(200, "**only text")};
    });
    PointAt(server);
    RecordingTarget target;
    RunNewsFetch(target);
    const auto requests = server.Requests();
    // The picture request may be seen more than once when its connection closes unanswered, so
    // only the first and last requests are pinned.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests.front().target, "/NewsInfo/icon.svg");
    EXPECT_EQ(requests.back().target, "/NewsInfo/icon.txt");
    EXPECT_TRUE(target.pictures.empty());
    ASSERT_EQ(target.tips.size(), 1u);
    EXPECT_EQ(target.tips[0], L"only text");
}

TEST_F(BannerNewsFetchTest, TargetGoneDuringThePictureRequestStopsTheFetch) {
    // Declared before the server, so it is destroyed after it and the handler's reference stays
    // valid.
    RecordingTarget target;
    LocalHttpServer server([&target](const SeenRequest& request) {
        // Cleared before the reply leaves, so the fetch is sure to find the target gone when the
        // picture arrives: it neither delivers it nor asks for the text.
        if (request.target == "/NewsInfo/icon.svg") target.alive = false;
        return Reply{Response(200, request.target == "/NewsInfo/icon.svg" ? kSvg : "**late")};
    });
    PointAt(server);
    RunNewsFetch(target);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/NewsInfo/icon.svg");
    EXPECT_TRUE(target.pictures.empty());
    EXPECT_TRUE(target.tips.empty());
}

TEST_F(BannerNewsFetchTest, TargetGoneDuringTheTextRequestKeepsTheTooltips) {
    RecordingTarget target;
    LocalHttpServer server([&target](const SeenRequest& request) {
        // By now the picture has been delivered, so one picture is expected while the late text is
        // dropped.
        if (request.target == "/NewsInfo/icon.txt") target.alive = false;
        return Reply{Response(200, request.target == "/NewsInfo/icon.svg" ? kSvg : "**late")};
    });
    PointAt(server);
    RunNewsFetch(target);
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(target.pictures.size(), 1u);
    EXPECT_TRUE(target.tips.empty());
}

TEST(BannerNewsRules, StarPrefixes) {
    const std::wstring current = L"Now.";
    // `tip` counts only where `changes` is true. "**" is a change to an empty tooltip, unlike "*",
    // which is no change. In "***x" the first two stars are the prefix and the third is text. A
    // star after a space or a letter is no prefix.
    const struct {
        std::wstring text;
        bool changes;
        std::wstring tip;
    } cases[] = {
        {L"**Sentence.", true, L"Sentence."},
        {L"*Sentence.", true, L"Now.Sentence."},
        {L"**", true, L""},
        {L"***x", true, L"*x"},
        {L"*", false, L""},
        {L"", false, L""},
        {L"Sentence.", false, L""},
        {L" *x", false, L""},
        {L"x*", false, L""},
        {L"*中文", true, L"Now.中文"},
    };
    for (const auto& c : cases) {
        // A marker value: it must survive whenever the function returns false, which shows that
        // the output is written only on a change.
        std::wstring tip = L"untouched";
        EXPECT_EQ(NewsTooltipFromText(c.text, current, tip), c.changes) << testing::PrintToString(c.text);
        EXPECT_EQ(tip, c.changes ? c.tip : L"untouched") << testing::PrintToString(c.text);
    }
}

// Reply bodies are outside bytes: every one gives a text and a clear answer.
TEST(BannerNewsRules, BodiesAsTextAndPictureTest) {
    // Bodies with a NUL are built with an explicit length, or the literal would end there: "**ab",
    // the NUL and "</svg>" make 4 + 1 + 6 = 11 bytes. Both the text and the picture test stop at
    // that NUL. The closing tag may mix cases but not hold a space. Bytes that are not UTF-8
    // become U+FFFD: one each for FF and FE, and one for the cut-off sequence E6 96.
    const struct {
        std::string body;
        std::wstring text;
        bool picture;
    } cases[] = {
        {"", L"", false},
        {"</svg>", L"</svg>", true},
        {"<svg></SvG >", L"<svg></SvG >", false},
        {"a</sVg>b", L"a</sVg>b", true},
        {std::string("**ab\0</svg>", 11), L"**ab", false},
        {std::string("\0</svg>", 7), L"", false},
        {"</svg", L"</svg", false},
        {Utf8(L"**新闻</svg>"), L"**新闻</svg>", true},
        {"\xFF\xFE</svg>", L"\xFFFD\xFFFD</svg>", true},
        {"\xE6\x96", L"\xFFFD", false},
    };
    for (const auto& c : cases) {
        CByteBuffer body(c.body.data(), c.body.size());
        EXPECT_EQ(NewsBodyText(body), c.text) << testing::PrintToString(c.body);
        EXPECT_EQ(NewsPictureAccepted(body), c.picture) << testing::PrintToString(c.body);
    }
}

TEST(BannerNewsRules, UnicodeTextFromTheFile) {
    const std::string file = Utf8(L"*新版本 1.4 已发布");
    CByteBuffer body(file.data(), file.size());
    std::wstring tip;
    // Runs both steps as one chain: bytes to text, then the star rule on that text, so the star
    // must survive the UTF-8 decoding.
    ASSERT_TRUE(NewsTooltipFromText(NewsBodyText(body), kCreationTip, tip));
    EXPECT_EQ(tip, std::wstring(kCreationTip) + L"新版本 1.4 已发布");
}

}  // namespace
}  // namespace bannertest
