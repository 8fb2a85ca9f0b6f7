#include "banner/news/NewsFetch.h"

#include <cstring>

#include "banner/web/MakerSettings.h"
#include "banner/web/WebAccess.h"
#include "text/Charset.h"
#include "text/TextCommands.h"

namespace rg_Orvane_GongNengChuangKou {

using rg_Orvane_MingLingJi::rg_OrvaneWangYeFangWenLei;

namespace {

wchar_t AsciiLower(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool ContainsAsciiNoCase(const std::wstring& text, const std::wstring& sought) {
    if (sought.size() > text.size()) return false;
    for (size_t start = 0; start + sought.size() <= text.size(); ++start) {
        size_t k = 0;
        while (k < sought.size() && AsciiLower(text[start + k]) == AsciiLower(sought[k])) ++k;
        if (k == sought.size()) return true;
    }
    return false;
}

// A GET with no cookies, proxy or extra lines, the default agent and no
// Referer line.
CByteBuffer FetchNewsFile(rg_OrvaneWangYeFangWenLei& web, const std::wstring& path) {
    return web.rg_FangWenWangYe(NewsFileAddress(path), nullptr, std::wstring(), std::wstring(), L"-1");
}

}  // namespace

std::wstring NewsBodyText(const CByteBuffer& body) {
    if (body.Empty()) return std::wstring();
    // Bytes from the first zero on are left out, so a closing tag behind a zero byte does not
    // count.
    const void* zero = std::memchr(body.Data(), 0, body.Size());
    const size_t length = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - body.Data()) : body.Size();
    // The conversion works in place, so it gets a copy; afterwards the buffer holds UTF-16 and its
    // byte size is divided by that of wchar_t.
    CByteBuffer bytes(body.Data(), length);
    rg_Orvane_MingLingJi::rg_UTF8ZhuanUTF16(bytes);
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.Data()), bytes.Size() / sizeof(wchar_t));
}

bool NewsPictureAccepted(const CByteBuffer& body) { return ContainsAsciiNoCase(NewsBodyText(body), L"</svg>"); }

bool NewsTooltipFromText(const std::wstring& text, const std::wstring& current, std::wstring& tip) {
    // The length test also protects the read of text[1].
    if (text.size() < 2 || text[0] != L'*') return false;
    // With the tooltip "News", the text "**Hi" gives "Hi" and "* today" gives "News today".
    if (text[1] == L'*') {
        tip = text;
        rg_Orvane_MingLingJi::rg_ShanKaiTouLiangZi(tip, std::wstring());
    } else {
        tip = current + text.substr(1);
    }
    return true;
}

void RunNewsFetch(NewsTarget& target) {
    rg_OrvaneWangYeFangWenLei web;
    const CByteBuffer picture = FetchNewsFile(web, kNewsPicturePath);
    // Messages are dispatched during the request, so the banner may be gone by now; the text is
    // then not requested.
    if (!target.NewsTargetAlive()) return;
    if (NewsPictureAccepted(picture)) target.SetNewsPicture(picture);

    const std::wstring text = NewsBodyText(FetchNewsFile(web, kNewsTextPath));
    if (!target.NewsTargetAlive()) return;
    std::wstring tip;
    if (NewsTooltipFromText(text, target.NewsTooltip(), tip)) target.SetNewsTooltips(tip);
}

}  // namespace rg_Orvane_GongNengChuangKou
