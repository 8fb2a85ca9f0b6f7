/*
 * Answers HTTP requests on a loopback port from one worker thread. The constructor opens the port
 * and then starts Serve, which takes one connection at a time and passes it to Answer. Answer
 * collects the head, splits it into lines, reads the body up to its Content-Length, records the
 * request and sends the handler's bytes. The test's thread gets copies of the records under
 * m_mutex, which the worker also holds while writing them. The destructor closes the listener to
 * end the accept and then joins the thread.
 */
#include "banner/tests/LocalHttpServer.h"

#include <ws2tcpip.h>

#include <algorithm>
#include <cstdlib>

namespace bannertest {

namespace {

// Changes ASCII letters alone, whatever the locale; other bytes pass through.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// "Name: value" split at the first colon, the value without leading blanks.
bool SplitHeader(const std::string& line, std::string& name, std::string& value) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) return false;
    // The name comes back in lower case, so callers have to lower the name they compare it with.
    // "Host: a:80" gives "host" and "a:80", as later colons stay in the value.
    name = Lower(line.substr(0, colon));
    size_t start = colon + 1;
    while (start < line.size() && line[start] == ' ') ++start;
    value = line.substr(start);
    return true;
}

// Binds to port 0, which lets the system pick a free port, and reads the chosen number back. On
// failure the port is left as it was and no socket stays open.
SOCKET Listen(int& port) {
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (listener == INVALID_SOCKET) return listener;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(listener, 8) != 0) {
        closesocket(listener);
        return INVALID_SOCKET;
    }
    int length = sizeof(address);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return listener;
}

}  // namespace

// A missing header and one with an empty value both give an empty string; Count tells them apart.
std::string SeenRequest::Header(const std::string& name) const {
    const int index = IndexOf(name);
    std::string headerName, value;
    if (index < 0 || !SplitHeader(lines[index], headerName, value)) return std::string();
    return value;
}

int SeenRequest::Count(const std::string& name) const {
    int count = 0;
    std::string headerName, value;
    // Starts at 1 to skip the request line, whose target may contain a colon and would then pass
    // for a header.
    for (size_t i = 1; i < lines.size(); ++i)
        if (SplitHeader(lines[i], headerName, value) && headerName == Lower(name)) ++count;
    return count;
}

int SeenRequest::IndexOf(const std::string& name) const {
    std::string headerName, value;
    for (size_t i = 1; i < lines.size(); ++i)
        if (SplitHeader(lines[i], headerName, value) && headerName == Lower(name)) return static_cast<int>(i);
    return -1;
}

std::string Response(int status, const std::string& body, const std::string& headers) {
    return "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n" + headers + "Connection: close\r\n\r\n" + body;
}

LocalHttpServer::LocalHttpServer(Handler handler) : m_handler(std::move(handler)) {
    m_listener = Listen(m_port);
    // The thread starts last, when the listener and port are set. If listening failed there is no
    // thread and the port stays 0.
    if (m_listener != INVALID_SOCKET) m_thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // Closing the listener makes the waiting accept fail, which ends Serve. The join has to come
    // after it, or it would wait without end, and before the members that the thread uses are
    // destroyed.
    if (m_listener != INVALID_SOCKET) closesocket(m_listener);
    if (m_thread.joinable()) m_thread.join();
}

std::string LocalHttpServer::Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }

std::wstring LocalHttpServer::WideBase() const { return Widen(Base()); }

std::vector<SeenRequest> LocalHttpServer::Requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

int LocalHttpServer::Connections() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

void LocalHttpServer::Serve() {
    for (;;) {
        SOCKET client = accept(m_listener, nullptr, nullptr);
        if (client == INVALID_SOCKET) return;  // the listener was closed
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_connections;
        }
        // A client that stops sending does not hold the server for long.
        DWORD timeout = 5000;
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof(timeout));
        Answer(client);
        shutdown(client, SD_SEND);
        closesocket(client);
    }
}

void LocalHttpServer::Answer(SOCKET client) {
    std::string received;
    char buffer[8192];
    SeenRequest request;
    size_t headEnd = std::string::npos;
    // Searches all that has arrived so far, so an end mark split over two reads is still found.
    while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
        const int got = recv(client, buffer, sizeof(buffer), 0);
        if (got <= 0) break;
        received.append(buffer, static_cast<size_t>(got));
        if (static_cast<unsigned char>(received[0]) == 0x16) {
            request.tls = true;
            break;
        }
    }
    if (!request.tls && headEnd == std::string::npos) return;
    if (!request.tls) {
        size_t start = 0;
        while (start < headEnd) {
            size_t end = received.find("\r\n", start);
            if (end == std::string::npos || end > headEnd) end = headEnd;
            request.lines.push_back(received.substr(start, end - start));
            // The last header line ends at headEnd itself; stepping over its line end puts start
            // past headEnd and finishes the loop.
            start = end + 2;
        }
        const std::string& first = request.lines.empty() ? std::string() : request.lines[0];
        const size_t space = first.find(' ');
        const size_t second = first.find(' ', space + 1);
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the 6 - 3 - 1 = 2
        // characters from 4. With fewer than two spaces, method and target stay empty.
        if (space != std::string::npos && second != std::string::npos) {
            request.method = first.substr(0, space);
            request.target = first.substr(space + 1, second - space - 1);
        }
        // Without the header the text is empty and the length 0, so no body is waited for.
        const size_t length = static_cast<size_t>(std::atoll(request.Header("Content-Length").c_str()));
        request.body = received.substr(headEnd + 4);
        while (request.body.size() < length) {
            const int got = recv(client, buffer, sizeof(buffer), 0);
            if (got <= 0) break;
            request.body.append(buffer, static_cast<size_t>(got));
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Recorded before the reply goes out, so a client that has its answer can count on finding
        // its request here.
        m_requests.push_back(request);
    }
    if (request.tls) return;
    // Runs on the server's thread with the mutex released, so a handler may itself ask for the
    // recorded requests.
    const Reply reply = m_handler(request);
    if (reply.delayMs) Sleep(reply.delayMs);
    size_t sent = 0;
    while (sent < reply.bytes.size()) {
        const int chunk = static_cast<int>(std::min<size_t>(reply.bytes.size() - sent, 65536));
        // A send may take fewer bytes than offered, so the loop goes on from what was really
        // taken.
        const int done = send(client, reply.bytes.data() + sent, chunk, 0);
        if (done <= 0) break;  // the client gave up
        sent += static_cast<size_t>(done);
    }
}

// Gives 0 when no port could be bound.
int UnusedPort() {
    int port = 0;
    SOCKET probe = Listen(port);
    if (probe != INVALID_SOCKET) closesocket(probe);
    return port;
}

// Widens byte by byte, which is right for ASCII text such as the base address.
std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace bannertest
