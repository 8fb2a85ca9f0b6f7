// The network access class: holds one libcurl easy handle and performs one
// HTTP(S) transfer per call. Every content encoding libcurl offers is
// accepted and decoded, redirects are followed within http and https up to
// CNetRequest::kMaxRedirects, and certificates and host names are always
// verified. The handle is the object's own: a copy makes its own on first
// use, and the handle is never part of the object's value.
#pragma once

#include "base/Object.h"
#include "platform/net/NetRequest.h"
#include "platform/net/NetResponse.h"

class CNetAccess : public Generated<CNetAccess, CBaseObject> {
public:
    static constexpr char kClassName[] = "CNetAccess";

    CNetAccess() = default;
    CNetAccess(const CNetAccess& other);
    CNetAccess& operator=(const CNetAccess& other);
    ~CNetAccess() override;

    // Replaces `response` with what the transfer gave. True when it completed
    // (whatever the HTTP status); a failed transfer keeps the part of the
    // body that arrived. One call at a time per object; the calls may come
    // from different threads.
    bool Transfer(const CNetRequest& request, CNetResponse& response);

    bool rg_XiangDeng(const CNetAccess& other) const { return CBaseObject::rg_XiangDeng(other); }
    void rg_FuZhi(const CNetAccess& other) { CBaseObject::rg_FuZhi(other); }

private:
    void* m_curl = nullptr;  // CURL*, made on the first transfer
};
