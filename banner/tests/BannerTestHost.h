// What the banner window tests share: a shown top-level host with the main
// window's caption, seams for the DPI scale and the browser, and a banner
// set up the way the main window sets up its own.
#pragma once

#include <curl/curl.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "banner/brand/BrandBanner.h"
#include "banner/brand/BrandingRecord.h"
#include "banner/tests/LocalHttpServer.h"
#include "banner/web/MakerSettings.h"
#include "components/IconCache.h"
#include "platform/app/AppFrame.h"
#include "platform/app/AppProgramTexts.h"
#include "platform/system/Seams.h"
#include "platform/win/WinComponent.h"
#include "tests/support/NetworkSuite.h"
#include "tests/support/ShownHost.h"
#include "tests/support/TestSupport.h"

namespace bannertest {

inline constexpr wchar_t kHostCaption[] = L"Orvane·Kestrum v[版本名称] - 可以拖放exe文件到程序路径框";

// The DPI scale asked for, and every address handed to the browser.
class BannerSeams : public RealSeams {
public:
    double scale = 1.0;
    std::vector<std::wstring> opened;

    double DpiScale() override { return scale; }
    INT_PTR ShellExecuteW(HWND, const std::wstring&, const std::wstring& file, const std::wstring&,
                          const std::wstring&, int) override {
        opened.push_back(file);
        return 42;
    }
};

class BannerTest : public testing::Test {
protected:
    using Banner = rg_Orvane_GongNengChuangKou::rg_OrvanePinPaiHengFuLei1;

    static void SetUpTestSuite() { testsupport::StartNetworkForSuite(); }
    static void TearDownTestSuite() { testsupport::StopNetworkForSuite(); }

    void SetUp() override {
        SetAppMainThreadId(GetCurrentThreadId());
        rg_Orvane_MingLingJi::rg_TuBiaoBaoHuanCun.Clear();
        rg_Orvane_MingLingJi::IconCacheFileRead = true;
        rg_Orvane_GongNengChuangKou::rg_TiaoDongFangXiang = false;
        m_savedUsage = rg_ShiYongShuoMingWenBen();
        // A news timer that fires during a test finds nobody listening at
        // once, instead of waiting for a host outside.
        rg_Orvane_GongNengChuangKou::SetNewsFileHost(L"127.0.0.1:" + std::to_wstring(UnusedPort()));
    }
    void TearDown() override {
        if (banner) banner->DestroyNativeWindow();
        host.DestroyNativeWindow();
        banner.reset();
        rg_Orvane_GongNengChuangKou::rg_DaiLiPinPaiXinXi() = rg_Orvane_GongNengChuangKou::BrandingRecord();
        rg_Orvane_GongNengChuangKou::SetNewsFileHost(std::wstring());
        rg_Orvane_GongNengChuangKou::rg_TiaoDongFangXiang = false;
        rg_ShiYongShuoMingWenBen() = m_savedUsage;
        rg_Orvane_MingLingJi::rg_TuBiaoBaoHuanCun.Clear();
        SetAppMainThreadId(0);
    }

    // A banner made under the scale, configured as the main window does:
    // the product page, slots 0 and 1 with their pictures and texts, all
    // widths 120. Slots to enable are given by the caller.
    void MakeBanner(double scale, std::initializer_list<int> slots = {0, 1}) {
        seams.scale = scale;
        SetSeams(&seams);
        banner = std::make_unique<Banner>();
        banner->rg_ZhiRuanJianZhuYe(rg_Orvane_GongNengChuangKou::MakerSiteAddress(L"/Kestrum/"));
        banner->rg_ZhiFuJiaXiangTuBiao(banner->rg_FuJiaXiangAnNiu[0], 502);
        banner->rg_ZhiFuJiaXiangWenBen(banner->rg_FuJiaXiangLianJie[0], L"托盘显示");
        banner->rg_ZhiFuJiaXiangTuBiao(banner->rg_FuJiaXiangAnNiu[1], 503);
        banner->rg_ZhiFuJiaXiangWenBen(banner->rg_FuJiaXiangLianJie[1], L"开机运行");
        for (int slot : slots) banner->rg_FuJiaXiangQiYong[static_cast<size_t>(slot)] = 1;
        banner->rg_FuJiaXiangKuanDu.fill(120);
    }
    // The host a little larger than the banner, then the banner at 0, 0,
    // 1107, 91 (96-dpi) with id 108.
    void Create() {
        ASSERT_TRUE(banner);
        const int width = ScaleDesignLength(1107) + 20;
        host.SetText(kHostCaption);
        ASSERT_TRUE(host.Open(20, 20, width, ScaleDesignLength(200)));
        ASSERT_TRUE(host.CreateChild(*banner, 108, 0, 0, 1107, 91));
        testsupport::PumpPending();
    }
    void MakeAndCreate(double scale = 1.0, std::initializer_list<int> slots = {0, 1}) {
        MakeBanner(scale, slots);
        Create();
    }

    // The bounce held still, so positions and pixels stay put.
    void StopBounce() { banner->rg_TiaoDongShiZhong.SetInterval(0); }

    BannerSeams seams;
    testsupport::ShownHost host;
    std::unique_ptr<Banner> banner;

private:
    std::wstring m_savedUsage;
    // Set last: the seams are put back before anything above goes.
    struct SeamsReset {
        ~SeamsReset() { SetSeams(nullptr); }
    } m_seamsReset;
};

}  // namespace bannertest
