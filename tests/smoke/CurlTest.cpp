// libcurl, as built for this project, against a one-shot HTTP server on
// 127.0.0.1.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/support/NetworkSuite.h"

namespace {

// The array counts its closing zero, so sizeof is 20 while the body on the wire is 19 bytes; the
// Content-Length below therefore takes off one.
constexpr char kBody[] = "Kestrum smoke body\n";

// Accepts one connection, reads the request head and answers it with kBody.
class OneShotHttpServer {
public:
    // Any failure before the thread starts leaves port_ at 0, which the test checks first. The
    // socket already listens when the constructor returns, so a client may connect before Serve
    // reaches accept.
    OneShotHttpServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname reads back which one it was.
        address.sin_port = 0;
        if (listener_ == INVALID_SOCKET ||
            bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(listener_, 1) != 0) {
            return;
        }
        int length = sizeof(address);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    // The listener is closed before the join: if no client ever came, that ends the pending
    // accept, and Serve returns instead of blocking the join.
    ~OneShotHttpServer() {
        if (listener_ != INVALID_SOCKET) {
            closesocket(listener_);
        }
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    int Port() const { return port_; }
    // Filled on the server thread without a lock. It is final once a client has the response,
    // since Serve appends nothing after it starts to send.
    const std::string& Request() const { return request_; }

private:
    void Serve() {
        SOCKET client = accept(listener_, nullptr, nullptr);
        if (client == INVALID_SOCKET) {
            return;
        }
        char buffer[4096];
        // The head may arrive in several pieces, so the search runs over all the text so far and
        // also finds a blank line split between two reads.
        while (request_.find("\r\n\r\n") == std::string::npos) {
            const int got = recv(client, buffer, sizeof(buffer), 0);
            if (got <= 0) {
                break;
            }
            request_.append(buffer, static_cast<size_t>(got));
        }
        const std::string response = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
            std::to_string(sizeof(kBody) - 1) + "\r\nConnection: close\r\n\r\n" + kBody;
        send(client, response.data(), static_cast<int>(response.size()), 0);
        shutdown(client, SD_SEND);
        closesocket(client);
    }

    SOCKET listener_ = INVALID_SOCKET;
    int port_ = 0;
    std::string request_;
    std::thread thread_;
};

// libcurl may call this several times for one body. Returning anything but the number of bytes
// offered would make it abort the transfer with a write error.
size_t AppendBody(char* data, size_t size, size_t count, void* context) {
    static_cast<std::string*>(context)->append(data, size * count);
    return size * count;
}

class CurlTest : public testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::StartNetworkForSuite(); }
    static void TearDownTestSuite() { testsupport::StopNetworkForSuite(); }
};

} // namespace

TEST_F(CurlTest, GetsBodyAndStatusFromLocalServer) {
    OneShotHttpServer server;
    ASSERT_NE(server.Port(), 0);

    CURL* curl = curl_easy_init();
    ASSERT_NE(curl, nullptr);
    std::string body;
    const std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/NewsInfo/icon.txt";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // A stalled transfer ends as a failed result after 20 s instead of hanging the run.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 20000L);
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    EXPECT_EQ(result, CURLE_OK) << curl_easy_strerror(result);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body, kBody);
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test.
    EXPECT_EQ(server.Request().rfind("GET /NewsInfo/icon.txt HTTP/1.1\r\n", 0), 0u) << server.Request();
}

TEST_F(CurlTest, OffersSchannelTls) {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->ssl_version, nullptr);
    EXPECT_NE(std::string(info->ssl_version).find("Schannel"), std::string::npos) << info->ssl_version;
    EXPECT_TRUE(info->features & CURL_VERSION_SSL);
}
