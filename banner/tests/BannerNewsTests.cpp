// The news fetch of a real banner against a server on 127.0.0.1: the news
// button's picture and the tooltips of the news button and link.
#include "banner/tests/BannerTestHost.h"

#include <functional>
#include <string>

#include "platform/paint/ImagePixels.h"
#include "platform/system/ResourceBytes.h"
#include "platform/win/CtlTooltip.h"

using namespace rg_Orvane_GongNengChuangKou;

namespace bannertest {
namespace {

// The red square fills the whole view box, so a pixel well inside the drawn picture must be pure
// red.
const char kRedSvg[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" "
    "fill=\"#FF0000\"/></svg>";
// Accepted for its closing tag, though no XML reader draws it.
const char kCapitalSvg[] = "<svg viewBox=\"0 0 4 4\"><rect width=\"4\" height=\"4\"/></SVG>";

// A window of the test thread that runs `action` when a message reaches
// it, so another thread can have the test thread do something mid-request.
class ThreadAction {
public:
    // Construct it on the thread that is to run the action: a window's messages are handled by the
    // thread that created it. The object's address is stored after creation, and Proc checks it
    // for null before use.
    explicit ThreadAction(std::function<void()> action) : m_action(std::move(action)) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"BannerTestThreadAction";
        RegisterClassW(&wc);
        // HWND_MESSAGE makes a message-only window, which never shows and only receives what is
        // posted to it.
        m_window = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                                   nullptr);
        SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    // Must run on the creating thread, as DestroyWindow fails on any other.
    ~ThreadAction() { DestroyWindow(m_window); }
    // The window holds this object's address and is destroyed with it, so a copy would destroy the
    // same window twice.
    ThreadAction(const ThreadAction&) = delete;
    ThreadAction& operator=(const ThreadAction&) = delete;

    // From any thread.
    void Post() const { PostMessageW(m_window, WM_APP, 0, 0); }

private:
    // Runs when the owning thread dispatches messages, so a posted action waits until that thread
    // pumps, even in the middle of a request.
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_APP) {
            auto* self = reinterpret_cast<ThreadAction*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
            if (self) self->m_action();
            return 0;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    std::function<void()> m_action;
    HWND m_window = nullptr;
};

class BannerNewsTest : public BannerTest {
protected:
    // The host is set after the banner is made. Until then the unused port from SetUp applies, so
    // a news timer firing while Create pumps messages cannot reach this server and upset its
    // request count.
    void CreateServedBy(const LocalHttpServer& server) {
        MakeAndCreate(1.0);
        StopBounce();
        SetNewsFileHost(L"127.0.0.1:" + std::to_wstring(server.Port()));
    }
    // Hands the news timer to the banner's tick handler directly instead of waiting for it to
    // fire. The fetch runs inside this call, so results can be read as soon as it returns.
    void NewsTick() {
        TimerTickArgs args;
        banner->rg_ShiZhongChuFa(&banner->rg_XinWenShiZhong, 0, args);
    }
    // The button's tooltip is looked up on the button with its inner panel's window, while LinkTip
    // asks the banner with the link's window.
    std::wstring ButtonTip() { return ToolTooltip(banner->rg_XinWenAnNiu, banner->rg_XinWenAnNiu.rg_XianShiBan.Hwnd()); }
    std::wstring LinkTip() { return ToolTooltip(*banner, banner->rg_XinWenLianJie.Hwnd()); }
};

LocalHttpServer::Handler Files(const std::string& svg, const std::string& txt) {
    return [svg, txt](const SeenRequest& request) {
        if (request.target == "/NewsInfo/icon.svg") return Reply{Response(200, svg)};
        if (request.target == "/NewsInfo/icon.txt") return Reply{Response(200, txt)};
        return Reply{Response(404, "<html>nothing</html>")};
    };
}

TEST_F(BannerNewsTest, TheTickFetchesOnceInOrderAndStopsTheTimer) {
    LocalHttpServer server(Files(kRedSvg, "**Sentence S."));
    CreateServedBy(server);
    // Checked first, so that a stopped timer below is the work of the tick.
    ASSERT_TRUE(banner->rg_XinWenShiZhong.Running());
    NewsTick();
    EXPECT_EQ(banner->rg_XinWenShiZhong.Interval(), 0);
    EXPECT_FALSE(banner->rg_XinWenShiZhong.Running());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/NewsInfo/icon.svg");
    EXPECT_EQ(requests[1].target, "/NewsInfo/icon.txt");
    EXPECT_EQ(requests[0].Count("Referer"), 0);
}

TEST_F(BannerNewsTest, AnSvgReplyBecomesTheNewsPicture) {
    LocalHttpServer server(Files(kRedSvg, ""));
    CreateServedBy(server);
    NewsTick();
    const rg_OrvaneAnNiu1& button = banner->rg_XinWenAnNiu;
    // The button keeps the reply's bytes beside the picture drawn from them, and both are checked.
    EXPECT_EQ(button.rg_PuTongTuPianShuJu.ToString(), kRedSvg);
    EXPECT_TRUE(button.rg_ReDianTuPian.IsEmpty());
    ASSERT_FALSE(button.rg_PuTongTuPian.IsEmpty());
    EXPECT_EQ(button.rg_PuTongTuPian.Width(), 55);
    const PixelBuffer pixels = ReadPixels32(button.rg_PuTongTuPian.Handle());
    ASSERT_FALSE(pixels.IsEmpty());
    // 27, 27 is the middle of a picture 55 wide, away from any softened edge. The mask drops the
    // top byte and leaves the colour.
    EXPECT_EQ(pixels.At(27, 27) & 0xFFFFFF, 0xFF0000u) << "the reply's red square";
    EXPECT_EQ(ButtonTip(), kNewsTooltip) << "an empty text changes no tooltip";
    EXPECT_EQ(LinkTip(), kNewsTooltip);
}

TEST_F(BannerNewsTest, AClosingTagInCapitalsIsTakenAsThePicture) {
    LocalHttpServer server(Files(kCapitalSvg, ""));
    CreateServedBy(server);
    NewsTick();
    // The bytes are stored even though nothing can be drawn from them: acceptance looks at the
    // closing tag, not at whether the text renders.
    EXPECT_EQ(banner->rg_XinWenAnNiu.rg_PuTongTuPianShuJu.ToString(), kCapitalSvg);
    // A text the renderer cannot draw leaves an empty picture.
    EXPECT_TRUE(banner->rg_XinWenAnNiu.rg_PuTongTuPian.IsEmpty());
}

TEST_F(BannerNewsTest, AnErrorPageLeavesTheIcon) {
    LocalHttpServer server([](const SeenRequest& request) {
        if (request.target == "/NewsInfo/icon.txt") return Reply{Response(200, "*")};
        return Reply{Response(404, "<html><head><title>404</title></head><body><svg></body></html>")};
    });
    CreateServedBy(server);
    // Taken before the tick, to compare the drawn picture as well as its bytes.
    const CPicture before = banner->rg_XinWenAnNiu.rg_PuTongTuPian;
    NewsTick();
    // Resource 523 holds the bytes the button has when no news picture was taken.
    EXPECT_TRUE(banner->rg_XinWenAnNiu.rg_PuTongTuPianShuJu.rg_XiangDeng(ResourceBytes(523)));
    EXPECT_TRUE(banner->rg_XinWenAnNiu.rg_PuTongTuPian.rg_ShiFouXiangDeng(before));
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(ButtonTip(), kNewsTooltip) << "a lone star changes nothing";
}

TEST_F(BannerNewsTest, StarRulesOnBothTooltips) {
    const struct {
        std::string text;
        std::wstring tip;
    } cases[] = {
        {"**Sentence S.", L"Sentence S."},
        {"*Sentence S.", std::wstring(kNewsTooltip) + L"Sentence S."},
        {"**", L""},
        {"*", kNewsTooltip},
        {"Sentence S.", kNewsTooltip},
        {"", kNewsTooltip},
    };
    for (const auto& c : cases) {
        // "no picture" has no closing svg tag, so each round changes only the tooltips.
        LocalHttpServer server(Files("no picture", c.text));
        CreateServedBy(server);
        NewsTick();
        EXPECT_EQ(banner->rg_XinWenAnNiu.rg_TiShiWenBen, c.tip) << c.text;
        EXPECT_EQ(ButtonTip(), c.tip) << c.text;
        EXPECT_EQ(LinkTip(), c.tip) << c.text;
        // The next round makes a new banner in the same host, so both windows go first, in the
        // order TearDown uses. Each case then starts from kNewsTooltip again.
        banner->DestroyNativeWindow();
        host.DestroyNativeWindow();
    }
}

TEST_F(BannerNewsTest, BannerDestroyedDuringThePictureRequestStopsTheFetch) {
    // Filled in only after CreateServedBy, since the server must exist before the banner. The
    // handler captures it by reference and reads it during NewsTick, when it is set.
    HWND bannerWindow = nullptr;
    // A window can be destroyed only by its own thread, so the handler on the server's side posts
    // the request here instead of destroying the banner itself.
    ThreadAction destroy([&] { banner->DestroyNativeWindow(); });
    LocalHttpServer server([&](const SeenRequest& request) {
        if (request.target == "/NewsInfo/icon.svg") {
            // Works only because the test thread handles messages while it waits for the reply.
            // The wait below ends after about 5 seconds (500 times 10 ms), so a failure cannot
            // hang the test.
            destroy.Post();
            // The reply leaves once the banner is gone.
            for (int i = 0; i < 500 && IsWindow(bannerWindow); ++i) Sleep(10);
            return Reply{Response(200, kRedSvg)};
        }
        return Reply{Response(200, "**too late")};
    });
    CreateServedBy(server);
    bannerWindow = banner->Hwnd();
    NewsTick();
    EXPECT_FALSE(IsWindow(bannerWindow));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/NewsInfo/icon.svg");
    // Destroying the window leaves the banner object alive, so its fields can still be read.
    EXPECT_TRUE(banner->rg_XinWenAnNiu.rg_PuTongTuPianShuJu.rg_XiangDeng(ResourceBytes(523)));
    EXPECT_EQ(banner->rg_XinWenAnNiu.rg_TiShiWenBen, kNewsTooltip);
}

TEST_F(BannerNewsTest, NoWindowNoRequest) {
    LocalHttpServer server(Files(kRedSvg, "**x"));
    CreateServedBy(server);
    banner->DestroyNativeWindow();
    NewsTick();
    // Counts connections rather than requests, so even one opened and left unused would fail.
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(BannerNewsTest, HiddenByBrandingTheNewsStillComes) {
    LocalHttpServer server(Files(kRedSvg, "**hidden news"));
    // Set before the banner is created, so that it comes up with the news button hidden; TearDown
    // puts the record back.
    rg_DaiLiPinPaiXinXi().rg_DaiLiMingCheng = L"蓝帆";
    CreateServedBy(server);
    ASSERT_FALSE(banner->rg_XinWenAnNiu.Visible());
    NewsTick();
    EXPECT_EQ(banner->rg_XinWenAnNiu.rg_TiShiWenBen, L"hidden news");
    EXPECT_EQ(banner->rg_XinWenAnNiu.rg_PuTongTuPianShuJu.ToString(), kRedSvg);
}

}  // namespace
}  // namespace bannertest
