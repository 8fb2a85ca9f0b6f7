/*
 * Runs a table of texts and modes through UrlModeAddress and compares the address it builds with
 * the expected one.
 */
#include <gtest/gtest.h>

#include "components/combo/ComboUrlMode.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

struct UrlCase {
    std::wstring text;
    int32_t mode;
    std::wstring address;
};

class ComboUrlMode : public testing::TestWithParam<UrlCase> {};

// The comparison is exact, so the letter case of the input must survive in the address.
TEST_P(ComboUrlMode, GivesTheAddressToOpen) {
    EXPECT_EQ(UrlModeAddress(GetParam().text, GetParam().mode), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComboUrlMode,
    testing::Values(UrlCase{L"example.com", 1, L"http://example.com"},
                    UrlCase{L"example.com", 2, L"http://www.example.com"},
                    UrlCase{L"Example site.org/a", 2, L"http://www.site.org/a"},
                    UrlCase{L"Example site.org/a", 1, L"http://site.org/a"},
                    UrlCase{L"www.site.org", 2, L"http://www.site.org"},
                    UrlCase{L"WWW.SITE.ORG", 2, L"http://WWW.SITE.ORG"},
                    UrlCase{L"a.www.b", 2, L"http://a.www.b"},
                    UrlCase{L"http://site.org", 2, L"http://site.org"},
                    UrlCase{L"HTTPS://site.org", 2, L"HTTPS://site.org"},
                    UrlCase{L"Name HtTp://Site", 1, L"HtTp://Site"},
                    // A name that merely starts with "http" is no address yet.
                    UrlCase{L"httpd.exe", 1, L"http://httpd.exe"},
                    UrlCase{L"httpd.exe", 2, L"http://www.httpd.exe"},
                    UrlCase{L"http:/site.org", 1, L"http://http:/site.org"},
                    UrlCase{L"  name    site.org  ", 1, L"http://site.org"},
                    UrlCase{L"name\tsite.org", 1, L"http://site.org"},
                    UrlCase{L"a b c", 1, L""},
                    UrlCase{L"", 1, L""},
                    UrlCase{L"   ", 2, L""}));

}  // namespace
