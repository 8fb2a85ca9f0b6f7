// What the web access tests share: Winsock and libcurl set up once per suite
// (the program's frame does that at start), and the test thread standing in
// for the user-interface thread.
#pragma once

// curl pulls in winsock2.h, which must come before windows.h.
#include <curl/curl.h>

#include <gtest/gtest.h>

#include <string>

#include "banner/tests/LocalHttpServer.h"
#include "banner/web/WebAccess.h"
#include "platform/app/AppFrame.h"
#include "tests/support/NetworkSuite.h"

namespace bannertest {

class WebAccessTest : public testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::StartNetworkForSuite(); }
    static void TearDownTestSuite() { testsupport::StopNetworkForSuite(); }
    void SetUp() override { SetAppMainThreadId(GetCurrentThreadId()); }
    void TearDown() override { SetAppMainThreadId(0); }

    static std::string Text(const CByteBuffer& bytes) { return bytes.ToString(); }

    rg_Orvane_MingLingJi::rg_OrvaneWangYeFangWenLei web;
};

inline LocalHttpServer::Handler Answer(const std::string& body, const std::string& headers = std::string()) {
    return [body, headers](const SeenRequest&) { return Reply{Response(200, body, headers)}; };
}

}  // namespace bannertest
