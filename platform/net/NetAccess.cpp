// curl pulls in winsock2.h, which must come before windows.h.
#include <curl/curl.h>

#include "platform/net/NetAccess.h"

#include <windows.h>

#include <string>

namespace {

std::string ToSystemCodePage(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int length = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return std::string();
    std::string bytes(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, bytes.data(), needed, nullptr, nullptr);
    return bytes;
}

std::wstring FromSystemCodePage(const char* data, size_t size) {
    if (size == 0) return std::wstring();
    const int length = static_cast<int>(size);
    const int needed = MultiByteToWideChar(CP_ACP, 0, data, length, nullptr, 0);
    if (needed <= 0) return std::wstring();
    std::wstring text(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(CP_ACP, 0, data, length, text.data(), needed);
    return text;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        char a = text[i];
        char b = prefix[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

std::string TrimSpaces(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t')) ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t')) --last;
    return text.substr(first, last - first);
}

struct TransferState {
    CNetResponse* response = nullptr;
    size_t maxBodyBytes = 0;
    bool overCap = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* context) {
    auto* state = static_cast<TransferState*>(context);
    const size_t bytes = size * count;
    CByteBuffer& body = state->response->body;
    if (bytes > state->maxBodyBytes - body.Size()) {
        // Returning less than was handed over makes libcurl stop the transfer.
        state->overCap = true;
        return 0;
    }
    body.Append(data, bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* context) {
    auto* state = static_cast<TransferState*>(context);
    const size_t bytes = size * count;
    std::string line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.empty()) return bytes;
    CNetResponse& response = *state->response;
    // Each status line opens another response (an interim one, a redirect,
    // a proxy's tunnel answer); only the last one's lines are kept.
    if (StartsWithNoCase(line, "HTTP/")) {
        response.headers.clear();
        response.cookies.clear();
        response.body.Clear();
    } else if (StartsWithNoCase(line, "Set-Cookie:")) {
        const std::string value = TrimSpaces(line.substr(11));
        response.cookies.push_back(FromSystemCodePage(value.data(), value.size()));
    }
    response.headers.push_back(FromSystemCodePage(line.data(), line.size()));
    return bytes;
}

class HeaderList {
public:
    HeaderList(const CTextArray& lines, bool post) {
        bool contentType = false;
        for (const std::wstring& line : lines) {
            const std::string bytes = ToSystemCodePage(line);
            contentType = contentType || StartsWithNoCase(bytes, "Content-Type:");
            Append(bytes.c_str());
        }
        // libcurl gives a POST a form content type of its own unless a line
        // without a value takes it away: the request has only the lines asked for.
        if (post && !contentType) Append("Content-Type:");
    }
    ~HeaderList() { curl_slist_free_all(m_list); }
    HeaderList(const HeaderList&) = delete;
    HeaderList& operator=(const HeaderList&) = delete;

    curl_slist* Get() const { return m_list; }

private:
    void Append(const char* line) {
        if (curl_slist* grown = curl_slist_append(m_list, line)) m_list = grown;
    }

    curl_slist* m_list = nullptr;
};

}  // namespace

CNetAccess::CNetAccess(const CNetAccess& other) : Generated(other) {}

CNetAccess& CNetAccess::operator=(const CNetAccess& other) {
    rg_FuZhi(other);
    return *this;
}

CNetAccess::~CNetAccess() {
    if (m_curl) curl_easy_cleanup(static_cast<CURL*>(m_curl));
}

bool CNetAccess::Transfer(const CNetRequest& request, CNetResponse& response) {
    response = CNetResponse();
    if (!m_curl) m_curl = curl_easy_init();
    CURL* curl = static_cast<CURL*>(m_curl);
    if (!curl) {
        response.resultCode = CURLE_FAILED_INIT;
        return false;
    }
    // A reset keeps the open connections and forgets the last call's options.
    curl_easy_reset(curl);

    TransferState state;
    state.response = &response;
    state.maxBodyBytes = request.maxBodyBytes;

    const std::string url = ToSystemCodePage(request.url);
    const std::string cookie = ToSystemCodePage(request.cookie);
    const std::string proxy = ToSystemCodePage(request.proxy);
    const std::string proxyUser = ToSystemCodePage(request.proxyUser);
    const std::string proxyPassword = ToSystemCodePage(request.proxyPassword);
    const HeaderList headers(request.headers, request.post);

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (request.post) {
        static const char kNoBody[] = "";
        const char* body = request.body.Empty() ? kNoBody : reinterpret_cast<const char*>(request.body.Data());
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.Size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body);
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    if (headers.Get()) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.Get());
    if (!cookie.empty()) curl_easy_setopt(curl, CURLOPT_COOKIE, cookie.c_str());
    // An empty text asks for every encoding this libcurl can decode.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, CNetRequest::kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    // An empty proxy text is set as well: libcurl would otherwise take a
    // proxy from the environment, and this program is configured by its
    // settings file alone.
    curl_easy_setopt(curl, CURLOPT_PROXY, proxy.c_str());
    if (!proxyUser.empty()) curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxyUser.c_str());
    if (!proxyPassword.empty()) curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxyPassword.c_str());
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Refused before the body comes when the server announces its length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &state);

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // The handle keeps no pointer to this call's texts and lists past here.
    curl_easy_reset(curl);

    response.resultCode = static_cast<int32_t>(result);
    response.httpStatus = static_cast<int32_t>(status);
    const bool overCap = state.overCap || result == CURLE_FILESIZE_EXCEEDED;
    if (overCap) response.body.Clear();
    return result == CURLE_OK && !overCap;
}
