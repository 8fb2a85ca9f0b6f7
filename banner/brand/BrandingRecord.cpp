#include "banner/brand/BrandingRecord.h"

#include "banner/web/MakerSettings.h"
#include "text/RegularExpression.h"
#include "text/TextCommands.h"

namespace rg_Orvane_GongNengChuangKou {

using rg_Orvane_MingLingJi::rg_OrvaneZhengZeBiaoDaShiLei;
using rg_Orvane_MingLingJi::rg_ZiWenBenTiHuan;

namespace {

// The line's own line end is part of the match: with Multiline the engine's
// "$" stops before a CR under Wine and "." takes the CR on Windows, so a
// pattern ending in "$" leaves "\r\n" or "\n" behind the new line end.
constexpr wchar_t kTutorialLinePattern[] = L"^[^\\r\\n]*softhelp.htm[^\\r\\n]*(\\r\\n|\\r|\\n)?";
constexpr wchar_t kTutorialLineLead[] = L"使用教程 ";

std::wstring ReplaceAll(const std::wstring& text, const std::wstring& sought, const std::wstring& replacement) {
    return rg_ZiWenBenTiHuan(text, sought, replacement, 0, -1);
}

// The engine reads "$" in a replacement as the start of "$1", "$&" and the
// like; the tutorial address goes in as it is written.
std::wstring LiteralReplacement(const std::wstring& text) { return ReplaceAll(text, L"$", L"$$"); }

void ReplaceTutorialLines(std::wstring& usage, const std::wstring& tutorial) {
    if (usage.empty()) return;
    rg_OrvaneZhengZeBiaoDaShiLei regex;
    if (!regex.rg_ZhiMoShi(kTutorialLinePattern)) return;
    std::wstring replaced =
        regex.rg_TiHuan(usage, LiteralReplacement(std::wstring(kTutorialLineLead) + tutorial + L"\r\n"));
    // Empty only when the engine failed: a match never leaves the text empty.
    if (!replaced.empty()) usage = std::move(replaced);
}

}  // namespace

BrandingRecord& rg_DaiLiPinPaiXinXi() {
    static BrandingRecord record;
    return record;
}

std::wstring BrandedTitle(const std::wstring& title, const BrandingRecord& record) {
    return ReplaceAll(title, kMakerBrandWord, record.rg_DaiLiMingCheng);
}

std::wstring MessengerLinkAddress(const std::wstring& number) {
    if (number == kMakerContactNumber) return MakerSiteAddress(L"/go.html?qq");
    return std::wstring(L"http://") + kMessengerContactHost + L"/msgrd?v=3&uin=" + number + L"&site=qq&menu=yes";
}

void ApplyBrandingToUsageText(std::wstring& usage, const BrandingRecord& record) {
    usage = ReplaceAll(usage, kMakerBrandWord, record.rg_DaiLiMingCheng);
    usage = ReplaceAll(usage, kMakerContactNumber, record.rg_DaiLiQQ);
    ReplaceTutorialLines(usage, record.rg_DaiLiJiaoCheng);
    usage = ReplaceAll(usage, kMakerContactMail, record.rg_DaiLiQQ + L"@" + kMessengerMailDomain);
    usage = ReplaceAll(usage, kMakerSiteHost, record.rg_DaiLiWangZhan);
    usage = ReplaceAll(usage, kMakerBareDomain, record.rg_DaiLiWangZhan);
}

}  // namespace rg_Orvane_GongNengChuangKou
