// What one transfer of the network access class gave back.
#pragma once

#include <cstdint>

#include "base/ByteBuffer.h"
#include "base/Containers.h"
#include "base/Object.h"

class CNetResponse : public Generated<CNetResponse, CBaseObject> {
public:
    static constexpr char kClassName[] = "CNetResponse";

    // The final response's body, decoded; empty when it was over the
    // request's cap.
    CByteBuffer body;
    // The final response's header lines (status line first), without their
    // line ends. Lines of redirects and proxy tunnels before it are dropped.
    CTextArray headers;
    // The values of the final response's "Set-Cookie" lines, in order.
    CTextArray cookies;
    // libcurl's result code and the HTTP status, for diagnosis only.
    int32_t resultCode = 0;
    int32_t httpStatus = 0;

    KESTRUM_MEMBERS(body, headers, cookies, resultCode, httpStatus)
};
