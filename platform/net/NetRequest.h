// The settings of one transfer of the network access class.
#pragma once

#include <cstddef>
#include <string>

#include "base/ByteBuffer.h"
#include "base/Containers.h"

struct CNetRequest {
    // Redirects beyond this many end the transfer.
    static constexpr long kMaxRedirects = 10;
    // A body larger than this is not taken: the transfer stops and gives an
    // empty body.
    static constexpr size_t kMaxBodyBytes = 1 << 20;

    // Sent in the system code page, like every text below.
    std::wstring url;
    // A POST with exactly these bytes (also none); otherwise a GET.
    bool post = false;
    CByteBuffer body;
    // Whole header lines ("Name: value"), in order.
    CTextArray headers;
    // The Cookie line's text; empty sends none.
    std::wstring cookie;
    long timeoutMs = 0;
    // Empty fields are not used; no proxy at all when the address is empty.
    std::wstring proxy;
    std::wstring proxyUser;
    std::wstring proxyPassword;
    size_t maxBodyBytes = kMaxBodyBytes;
};
