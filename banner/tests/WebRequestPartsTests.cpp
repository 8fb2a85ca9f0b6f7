// The address fixes, header lines and proxy texts of a web request, as
// tables.
#include "banner/web/WebRequestParts.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "platform/system/UniqueHandle.h"

using namespace rg_Orvane_MingLingJi;

namespace {

// Checks how address, header lines and proxy text are worked out before a request is sent, by
// calling the functions directly with no server. Three tables feed NormaliseWebAddress,
// BuildWebHeaderLines and ParseWebProxyText, with the inputs first in a row and the expected
// results after them. The proxy text "IE" depends on the registry, so it is kept out of the table
// and tested through SystemProxyValue, which saves the user's setting, clears it and puts it back.
struct AddressCase {
    const wchar_t* given;
    const wchar_t* fixed;
};

const AddressCase kAddresses[] = {
    {L"http://host/x", L"http://host/x"},
    {L"//host/x", L"https://host/x"},
    {L"host/x", L"http://host/x"},
    {L"host", L"http://host"},
    {L"", L"http://"},
    {L"/x", L"http:///x"},
    {L"HTTP://host/x", L"HTTP://host/x"},
    {L"ftp://host/x", L"ftp://host/x"},
    {L"host:8080/p?q=1#frag", L"http://host:8080/p?q=1#"},
    {L"http://host/#a#b", L"http://host/#"},
    {L"//host/#", L"https://host/#"},
    {L"#", L"http://#"},
    {L"host:/x", L"http://host:/x"},
};

TEST(WebRequestParts, AddressFixes) {
    for (const AddressCase& item : kAddresses) {
        SCOPED_TRACE(testing::Message() << "address " << (&item - kAddresses));
        EXPECT_EQ(NormaliseWebAddress(item.given), item.fixed);
    }
}

struct HeaderCase {
    const wchar_t* extra;
    const wchar_t* contentType;
    const wchar_t* userAgent;
    const wchar_t* referer;
    // The whole list is compared, so order and number count as well as the text.
    std::vector<std::wstring> lines;
};

// Built from the constant, so the table follows a change of the default agent. It has to stand
// above kHeaders, which copies it during initialisation.
const std::wstring kDefaultAgent = std::wstring(L"User-Agent: ") + rg_MoRenYongHuDaiLi;

// The extra text is split at carriage return plus line feed, trimmed, including the wide blank
// U+3000, and cleared of empty lines. A name counts only at the start of a line: "X-User-Agent: 5"
// does not replace the agent line.
const HeaderCase kHeaders[] = {
    {L"", L"", L"", L"", {kDefaultAgent, L"Referer: http://a/"}},
    {L"", L"", L"-1", L"-1", {}},
    {L"X: 1\r\nY: 2", L"t/p", L"UA", L"R", {L"X: 1", L"Y: 2", L"Content-Type: t/p", L"User-Agent: UA", L"Referer: R"}},
    {L"\r\n \u3000X: 1\u3000 \r\n\r\n\t\r\n", L"", L"-1", L"-1", {L"X: 1"}},
    {L"user-agent: mine", L"", L"", L"-1", {L"user-agent: mine"}},
    {L"X-User-Agent: 5", L"", L"UA", L"-1", {L"X-User-Agent: 5"}},
    // Without the blank after the colon the line is not recognised.
    {L"User-Agent:mine", L"", L"UA", L"-1", {L"User-Agent:mine", L"User-Agent: UA"}},
    {L"CONTENT-TYPE: a/b", L"c/d", L"-1", L"-1", {L"CONTENT-TYPE: a/b"}},
    {L"Referer: own", L"", L"-1", L"", {L"Referer: own"}},
    {L"", L"", L"-1", L"given", {L"Referer: given"}},
    // A lone line feed is no separator.
    {L"A: 1\nB: 2", L"", L"-1", L"-1", {L"A: 1\nB: 2"}},
};

TEST(WebRequestParts, HeaderLines) {
    for (const HeaderCase& item : kHeaders) {
        SCOPED_TRACE(testing::Message() << "headers " << (&item - kHeaders));
        // The last argument is the page address, which becomes the Referer when none is given.
        EXPECT_EQ(BuildWebHeaderLines(item.extra, item.contentType, item.userAgent, item.referer, L"http://a/"),
                  item.lines);
    }
}

struct ProxyCase {
    const wchar_t* text;
    const wchar_t* address;
    const wchar_t* user;
    const wchar_t* password;
};

const ProxyCase kProxies[] = {
    {L"", L"", L"", L""},
    {L" , ,", L"", L"", L""},
    {L"10.0.0.1:3128", L"http://10.0.0.1:3128", L"", L""},
    {L"http://p:1,u,pw", L"http://p:1", L"u", L"pw"},
    {L" socks5://p:1 , u ", L"socks5://p:1", L"u", L""},
    // Empty items are dropped before the positions count.
    {L"p:1,,third", L"http://p:1", L"third", L""},
    {L",u,pw", L"http://u", L"pw", L""},
    {L"p:1,u,pw,extra", L"http://p:1", L"u", L"pw"},
    {L"p:1,\u3000net user\u3000, p@ss w ", L"http://p:1", L"net user", L"p@ss w"},
    // Only exactly "IE" means the system's proxy.
    {L"ie", L"http://ie", L"", L""},
    {L" IE ", L"http://IE", L"", L""},
};

TEST(WebRequestParts, ProxyTexts) {
    for (const ProxyCase& item : kProxies) {
        SCOPED_TRACE(testing::Message() << "proxy " << (&item - kProxies));
        const CWebProxySetting setting = ParseWebProxyText(item.text);
        EXPECT_EQ(setting.address, item.address);
        EXPECT_EQ(setting.user, item.user);
        EXPECT_EQ(setting.password, item.password);
    }
}

// A scratch value in place of the current user's ProxyServer, restored after.
class SystemProxyValue : public testing::Test {
protected:
    static constexpr wchar_t kKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

    void SetUp() override {
        HKEY raw = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr,
                                  &raw, nullptr),
                  ERROR_SUCCESS);
        m_key.Reset(raw);
        DWORD size = 0;
        if (RegQueryValueExW(raw, L"ProxyServer", nullptr, &m_type, nullptr, &size) == ERROR_SUCCESS) {
            m_had = true;
            m_old.resize(size);
            RegQueryValueExW(raw, L"ProxyServer", nullptr, &m_type, m_old.data(), &size);
        }
        // Each test starts without a value, whatever the user has set.
        RegDeleteValueW(raw, L"ProxyServer");
    }
    // Also runs after a failed check in the test. It restores the old bytes under their old type,
    // or deletes the value if there was none.
    void TearDown() override {
        if (m_had)
            RegSetValueExW(m_key.Get(), L"ProxyServer", 0, m_type, m_old.data(), static_cast<DWORD>(m_old.size()));
        else
            RegDeleteValueW(m_key.Get(), L"ProxyServer");
    }

    void SetText(const std::wstring& text) {
        // The length is in bytes with the closing zero: "proxy.test:8080" has 15 characters and is
        // stored as 32 bytes.
        RegSetValueExW(m_key.Get(), L"ProxyServer", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }

    UniqueRegKey m_key;
    bool m_had = false;
    DWORD m_type = 0;
    std::vector<BYTE> m_old;
};

TEST_F(SystemProxyValue, IeReadsTheTextValue) {
    SetText(L"proxy.test:8080");
    EXPECT_EQ(ReadSystemProxyServer(), L"proxy.test:8080");
    const CWebProxySetting setting = ParseWebProxyText(L"IE");
    EXPECT_EQ(setting.address, L"http://proxy.test:8080");
    EXPECT_EQ(setting.user, L"");
    EXPECT_EQ(setting.password, L"");
}

// Unlike a typed proxy text, the system's value is not split at commas, so it never yields a user.
// Its own scheme is kept.
TEST_F(SystemProxyValue, IeTakesTheValueAsOneItem) {
    SetText(L"https://proxy.test:1,someone,secret");
    EXPECT_EQ(ParseWebProxyText(L"IE").address, L"https://proxy.test:1,someone,secret");
    EXPECT_EQ(ParseWebProxyText(L"IE").user, L"");
}

TEST_F(SystemProxyValue, IeWithoutAValueMeansNoProxy) {
    EXPECT_EQ(ReadSystemProxyServer(), L"");
    EXPECT_EQ(ParseWebProxyText(L"IE").address, L"");
}

// The value's type has to be checked: these four bytes are a number and must not be read as
// characters.
TEST_F(SystemProxyValue, IeIgnoresAValueThatIsNoText) {
    const DWORD number = 8080;
    RegSetValueExW(m_key.Get(), L"ProxyServer", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                   sizeof(number));
    EXPECT_EQ(ReadSystemProxyServer(), L"");
    EXPECT_EQ(ParseWebProxyText(L"IE").address, L"");
}

// The registry stores the six bytes as given, without adding a zero. The reader must take the
// length from the size, neither running past the end nor dropping the 9 in place of a missing
// zero.
TEST_F(SystemProxyValue, IeReadsAValueStoredWithoutItsZero) {
    const wchar_t unterminated[] = {L'p', L':', L'9'};
    RegSetValueExW(m_key.Get(), L"ProxyServer", 0, REG_SZ, reinterpret_cast<const BYTE*>(unterminated),
                   sizeof(unterminated));
    EXPECT_EQ(ReadSystemProxyServer(), L"p:9");
}

}  // namespace
