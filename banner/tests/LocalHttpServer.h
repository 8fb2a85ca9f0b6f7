// A small HTTP server on 127.0.0.1 for the web access tests: one thread
// accepts connections one after another, reads each request and answers it
// with what the test's handler returns, then closes the connection.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bannertest {

struct SeenRequest {
    std::string method;
    std::string target;
    // The request line and header lines, each without its line end.
    std::vector<std::string> lines;
    std::string body;
    // The first byte was a TLS handshake record: nothing more was read.
    bool tls = false;

    // The value of the first header of that name (letter case ignored), or
    // empty; Count gives how many there are.
    std::string Header(const std::string& name) const;
    int Count(const std::string& name) const;
    // Index of the first header line of that name, -1 when there is none.
    int IndexOf(const std::string& name) const;
};

struct Reply {
    std::string bytes;
    DWORD delayMs = 0;
};

// A complete response with Content-Length and "Connection: close";
// `headers` are further lines, each ending in "\r\n".
std::string Response(int status, const std::string& body, const std::string& headers = std::string());

class LocalHttpServer {
public:
    using Handler = std::function<Reply(const SeenRequest&)>;

    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    std::string Base() const;
    std::wstring WideBase() const;
    std::vector<SeenRequest> Requests() const;
    int Connections() const;

private:
    void Serve();
    void Answer(SOCKET client);

    Handler m_handler;
    SOCKET m_listener = INVALID_SOCKET;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<SeenRequest> m_requests;
    int m_connections = 0;
    std::thread m_thread;
};

// A port on 127.0.0.1 with nothing listening on it (bound once, then freed).
int UnusedPort();

std::wstring Widen(const std::string& text);

}  // namespace bannertest
