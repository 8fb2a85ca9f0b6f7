// A reseller's branding for the banner: name, messenger number, site,
// homepage, tutorial and logo. Branding is on exactly when the name is not
// empty. Nothing in the program fills the record, so it is off unless a
// build of the program fills it before the banner's window is created.
#pragma once

#include <string>

#include "base/ByteBuffer.h"

namespace rg_Orvane_GongNengChuangKou {

struct BrandingRecord {
    std::wstring rg_DaiLiMingCheng;   // the reseller's name; branding is on when not empty
    std::wstring rg_DaiLiQQ;          // messenger number; text of the messenger link
    std::wstring rg_DaiLiWangZhan;    // site host name without scheme
    std::wstring rg_DaiLiZhuYe;       // homepage address; "-1": no homepage
    std::wstring rg_DaiLiJiaoCheng;   // tutorial address, put into the usage text
    CByteBuffer rg_DaiLiBiaoZhiTu1;   // logo image file bytes; empty: no logo
    CByteBuffer rg_DaiLiBiaoZhiTu2;   // logo image file bytes while the mouse is over it

    bool On() const { return !rg_DaiLiMingCheng.empty(); }
};

// The program-wide record; empty at start.
BrandingRecord& rg_DaiLiPinPaiXinXi();

// Every brand word in `title` replaced by the name.
std::wstring BrandedTitle(const std::wstring& title, const BrandingRecord& record);

// The messenger link's address for `number`: the maker's contact page for
// the maker's own number, otherwise the provider's chat link to it.
std::wstring MessengerLinkAddress(const std::wstring& number);

// The usage text with the maker's words, number, tutorial line, mail
// address and host names replaced by the record's, in place. A tutorial
// line (one holding "softhelp.htm", any letter case) becomes
// "使用教程 " + the tutorial address and ends in exactly one CR LF.
void ApplyBrandingToUsageText(std::wstring& usage, const BrandingRecord& record);

}  // namespace rg_Orvane_GongNengChuangKou
