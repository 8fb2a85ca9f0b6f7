// The HTTP client: one call visits an address and returns the response body.
// A call on the user-interface thread runs its transfer on a worker thread
// while the calling thread keeps dispatching its messages, so handlers may
// run nested inside the call. One object carries one call at a time.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "banner/web/WebRequestParts.h"
#include "base/ByteBuffer.h"
#include "base/Containers.h"
#include "base/Mutex.h"
#include "platform/net/NetAccess.h"
#include "platform/net/NetResponse.h"

namespace rg_Orvane_MingLingJi {

class rg_OrvaneWangYeFangWenLei : public Generated<rg_OrvaneWangYeFangWenLei, CNetAccess> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneWangYeFangWenLei";
    static constexpr int32_t kTimeoutMs = 60000;

    // The last call's cookies ("; " between them) and normalised address.
    std::wstring rg_FanHuiCookie;
    std::wstring rg_ShangCiWangZhi;
    // Set by the worker, with release order, once rg_XiangYing is filled.
    int32_t rg_WanChengBiaoJi = 0;
    // Held by the user-interface thread while a worker uses the members below.
    CFreshMutex rg_QingQiuSuo;
    std::wstring rg_QingQiuWangZhi;
    // A null object asks for a GET.
    CByteBuffer rg_QingQiuShuJu = NullObject<CByteBuffer>();
    CTextArray rg_QingQiuXieYiTou;
    std::wstring rg_QingQiuCookie;
    std::wstring rg_DaiLiFuWuQi;
    std::wstring rg_DaiLiYongHuMing;
    std::wstring rg_DaiLiMiMa;
    int32_t rg_ChaoShiHaoMiao = 0;
    CNetResponse rg_XiangYing;

    // requestData null: a GET; given (also empty): a POST of it in the
    // system code page. proxy "IE": the system's proxy; else "address, user,
    // password". referer / userAgent "-1": no such line; empty: the address
    // itself / rg_MoRenYongHuDaiLi. extraHeaders: lines joined by "\r\n",
    // whose own Content-Type, User-Agent or Referer wins. bodyCopy, when
    // given, receives the body too. Empty when the transfer failed twice or
    // the body was over the size cap.
    CByteBuffer rg_FangWenWangYe(const std::wstring& address, const std::wstring* requestData = nullptr,
                                 const std::wstring& cookies = std::wstring(),
                                 const std::wstring& proxy = std::wstring(),
                                 const std::wstring& referer = std::wstring(),
                                 const std::wstring& contentType = std::wstring(),
                                 const std::wstring& userAgent = std::wstring(),
                                 const std::wstring& extraHeaders = std::wstring(), CByteBuffer* bodyCopy = nullptr);

    // The text in the system code page, without a terminating zero.
    static CByteBuffer rg_WenBenZhuanShuJu(const std::wstring& text);

    // The request with its data converted already: a null object is a GET.
    CByteBuffer rg_ZhiXingQingQiu(const std::wstring& address, const CByteBuffer& data, const std::wstring& cookies,
                                  const std::wstring& proxy, const std::wstring& referer,
                                  const std::wstring& contentType, const std::wstring& userAgent,
                                  const std::wstring& extraHeaders, CByteBuffer* bodyCopy);

    // The worker thread's routine; `object` is the web access object.
    static DWORD WINAPI rg_XianChengRuKou(void* object);
    // The worker's transfer with the members handed over.
    void rg_HouTaiQingQiu();

    KESTRUM_MEMBERS(rg_FanHuiCookie, rg_ShangCiWangZhi, rg_WanChengBiaoJi, rg_QingQiuSuo, rg_QingQiuWangZhi,
                    rg_QingQiuShuJu, rg_QingQiuXieYiTou, rg_QingQiuCookie, rg_DaiLiFuWuQi, rg_DaiLiYongHuMing,
                    rg_DaiLiMiMa, rg_ChaoShiHaoMiao, rg_XiangYing)

private:
    CNetResponse TransferOnWorker(const CNetRequest& request);
};

}  // namespace rg_Orvane_MingLingJi
