// The banner's news item: a picture and a text fetched once from the maker's
// file host. The picture replaces the news button's icon when it is SVG; the
// text, by its star prefix, replaces or extends the news tooltips.
#pragma once

#include <string>

#include "base/ByteBuffer.h"

namespace rg_Orvane_GongNengChuangKou {

inline constexpr wchar_t kNewsPicturePath[] = L"/NewsInfo/icon.svg";
inline constexpr wchar_t kNewsTextPath[] = L"/NewsInfo/icon.txt";

// What the fetch reads and changes of the banner.
class NewsTarget {
public:
    virtual ~NewsTarget() = default;
    // The banner's window still exists; checked after each request, since
    // the banner may be destroyed while a request runs.
    virtual bool NewsTargetAlive() = 0;
    // New SVG data for the news button's picture.
    virtual void SetNewsPicture(const CByteBuffer& svg) = 0;
    virtual std::wstring NewsTooltip() = 0;
    // The news button's and the news link's tooltip; empty removes both.
    virtual void SetNewsTooltips(const std::wstring& tip) = 0;
};

// A reply body as text: UTF-8 up to its first zero byte.
std::wstring NewsBodyText(const CByteBuffer& body);
// The body holds "</svg>", ASCII letter case ignored.
bool NewsPictureAccepted(const CByteBuffer& body);
// The tooltip a news text asks for: "**" + T gives T, "*" + T (T not
// starting with "*") gives current + T. False when the text changes nothing
// (empty, one character, or no leading star).
bool NewsTooltipFromText(const std::wstring& text, const std::wstring& current, std::wstring& tip);

// The picture request, then the text request (made whatever the first gave),
// each applied while the target is alive. Runs on the user-interface thread;
// its messages are dispatched while a request waits.
void RunNewsFetch(NewsTarget& target);

}  // namespace rg_Orvane_GongNengChuangKou
