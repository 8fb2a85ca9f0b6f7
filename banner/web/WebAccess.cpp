#include "banner/web/WebAccess.h"

#include <atomic>

#include "platform/app/AppFrame.h"
#include "platform/app/WinWait.h"
#include "text/Charset.h"
#include "text/TextCommands.h"

namespace rg_Orvane_MingLingJi {

namespace {

std::atomic_ref<int32_t> DoneFlag(int32_t& flag) { return std::atomic_ref<int32_t>(flag); }

}  // namespace

CByteBuffer rg_OrvaneWangYeFangWenLei::rg_FangWenWangYe(const std::wstring& address, const std::wstring* requestData,
                                                        const std::wstring& cookies, const std::wstring& proxy,
                                                        const std::wstring& referer, const std::wstring& contentType,
                                                        const std::wstring& userAgent,
                                                        const std::wstring& extraHeaders, CByteBuffer* bodyCopy) {
    const CByteBuffer data = requestData ? rg_WenBenZhuanShuJu(*requestData) : NullObject<CByteBuffer>();
    return rg_ZhiXingQingQiu(address, data, cookies, proxy, referer, contentType, userAgent, extraHeaders, bodyCopy);
}

CByteBuffer rg_OrvaneWangYeFangWenLei::rg_WenBenZhuanShuJu(const std::wstring& text) {
    CByteBuffer bytes(text.data(), text.size() * sizeof(wchar_t));
    rg_UTF16ZhuanANSI(bytes);
    return bytes;
}

CByteBuffer rg_OrvaneWangYeFangWenLei::rg_ZhiXingQingQiu(const std::wstring& address, const CByteBuffer& data,
                                                         const std::wstring& cookies, const std::wstring& proxy,
                                                         const std::wstring& referer, const std::wstring& contentType,
                                                         const std::wstring& userAgent,
                                                         const std::wstring& extraHeaders, CByteBuffer* bodyCopy) {
    CNetRequest request;
    request.url = NormaliseWebAddress(address);
    rg_ShangCiWangZhi = request.url;
    request.headers = BuildWebHeaderLines(extraHeaders, contentType, userAgent, referer, request.url);
    const CWebProxySetting proxySetting = ParseWebProxyText(proxy);
    request.proxy = proxySetting.address;
    request.proxyUser = proxySetting.user;
    request.proxyPassword = proxySetting.password;
    request.post = !data.IsNullObject();
    if (request.post) request.body.Assign(data.Data(), data.Size());
    request.cookie = cookies;
    request.timeoutMs = kTimeoutMs;

    CNetResponse response;
    // A second try only when the first gave no body, failed or not.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (GetCurrentThreadId() == AppMainThreadId()) {
            response = TransferOnWorker(request);
        } else {
            Transfer(request, response);
        }
        if (!response.body.Empty()) break;
    }

    std::wstring separator = L"; ";
    rg_FanHuiCookie = rg_HeBingWenBenShuZu(response.cookies, separator, false, false, false, CTextArray(),
                                           std::wstring(), std::wstring());
    if (!IsOmitted(bodyCopy)) *bodyCopy = response.body;
    return response.body;
}

CNetResponse rg_OrvaneWangYeFangWenLei::TransferOnWorker(const CNetRequest& request) {
    CMutexLock<CFreshMutex> lock(rg_QingQiuSuo);
    rg_QingQiuWangZhi = request.url;
    rg_QingQiuShuJu = request.post ? request.body : NullObject<CByteBuffer>();
    rg_QingQiuXieYiTou = request.headers;
    rg_QingQiuCookie = request.cookie;
    rg_DaiLiFuWuQi = request.proxy;
    rg_DaiLiYongHuMing = request.proxyUser;
    rg_DaiLiMiMa = request.proxyPassword;
    rg_ChaoShiHaoMiao = kTimeoutMs;
    DoneFlag(rg_WanChengBiaoJi).store(0, std::memory_order_relaxed);

    HANDLE worker = CreateThread(nullptr, 0, &rg_XianChengRuKou, this, 0, nullptr);
    if (worker) {
        CloseHandle(worker);
        // The worker uses the members until it sets the flag, so the wait goes
        // on past a quit message, which stays queued for the main loop.
        PumpWhile([this] { return DoneFlag(rg_WanChengBiaoJi).load(std::memory_order_acquire) == 0; },
                  kFineWaitStepMs, false);
    } else {
        // No worker: the caller's thread does the transfer and blocks for it.
        rg_HouTaiQingQiu();
    }
    return rg_XiangYing;
}

DWORD WINAPI rg_OrvaneWangYeFangWenLei::rg_XianChengRuKou(void* object) {
    static_cast<rg_OrvaneWangYeFangWenLei*>(object)->rg_HouTaiQingQiu();
    return 0;
}

void rg_OrvaneWangYeFangWenLei::rg_HouTaiQingQiu() {
    CNetRequest request;
    request.url = rg_QingQiuWangZhi;
    request.post = !rg_QingQiuShuJu.IsNullObject();
    if (request.post) request.body.Assign(rg_QingQiuShuJu.Data(), rg_QingQiuShuJu.Size());
    request.headers = rg_QingQiuXieYiTou;
    request.cookie = rg_QingQiuCookie;
    request.proxy = rg_DaiLiFuWuQi;
    request.proxyUser = rg_DaiLiYongHuMing;
    request.proxyPassword = rg_DaiLiMiMa;
    request.timeoutMs = rg_ChaoShiHaoMiao;
    Transfer(request, rg_XiangYing);
    // Last: the waiting thread may go on, and the object may be gone, from here.
    DoneFlag(rg_WanChengBiaoJi).store(1, std::memory_order_release);
}

}  // namespace rg_Orvane_MingLingJi
