// Winsock and libcurl set up once for a test suite, as the program's frame
// sets them up at start: call these from SetUpTestSuite and
// TearDownTestSuite. Only tests that link libcurl include this.
#pragma once

// curl pulls in winsock2.h, which must come before windows.h.
#include <curl/curl.h>

#include <gtest/gtest.h>

namespace testsupport {

inline void StartNetworkForSuite() {
    WSADATA wsa;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
    ASSERT_EQ(curl_global_init(CURL_GLOBAL_ALL), CURLE_OK);
}

inline void StopNetworkForSuite() {
    curl_global_cleanup();
    WSACleanup();
}

} // namespace testsupport
