#include "banner/web/MakerSettings.h"

namespace rg_Orvane_GongNengChuangKou {

namespace {

std::wstring& FileHostInForce() {
    static std::wstring host = kMakerFileHost;
    return host;
}

}  // namespace

std::wstring MakerSiteAddress(const std::wstring& path) { return std::wstring(L"http://") + kMakerSiteHost + path; }

std::wstring MakerSecureSiteAddress(const std::wstring& path) {
    return std::wstring(L"https://") + kMakerSiteHost + path;
}

std::wstring NewsFileAddress(const std::wstring& path) { return L"http://" + NewsFileHost() + path; }

const std::wstring& NewsFileHost() { return FileHostInForce(); }

void SetNewsFileHost(const std::wstring& host) { FileHostInForce() = host.empty() ? kMakerFileHost : host; }

}  // namespace rg_Orvane_GongNengChuangKou
