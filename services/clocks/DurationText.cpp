#include "services/clocks/DurationText.h"

#include <cmath>
#include <cstdio>

namespace {

std::wstring Decimal(int64_t value) { return std::to_wstring(value); }

std::wstring ExactText(int64_t milliseconds, int32_t zeroSeconds) {
    const int64_t s = milliseconds / 1000;
    if (s == 0) return zeroSeconds ? std::wstring(L"0 秒") : Decimal(milliseconds) + L" 毫秒";

    const int64_t seconds = s - (s / 60) * 60;
    const int64_t m = s / 60;
    const int64_t minutes = m - (m / 60) * 60;
    const int64_t h = m / 60;
    const int64_t hours = h - (h / 24) * 24;
    const int64_t d = h / 24;
    const int64_t days = d - (d / 30) * 30;
    const int64_t mo = d / 30;
    const int64_t months = mo - (mo / 12) * 12;
    const int64_t years = mo / 12;

    struct Part {
        int64_t count;
        const wchar_t* unit;
    };
    const Part parts[] = {{years, L" 年"},   {months, L" 月"},   {days, L" 天"},
                          {hours, L" 小时"}, {minutes, L" 分钟"}, {seconds, L" 秒"}};
    std::wstring text;
    for (const Part& part : parts) {
        if (part.count > 0) text += L" " + Decimal(part.count) + part.unit;
    }
    size_t start = 0;
    while (start < text.size() && (text[start] <= L' ' || text[start] == L'\x3000')) ++start;
    return text.substr(start);
}

double RoundTwoDecimals(double value) {
    if (value > -0.000001 && value < 0.000001) return value;
    const double v = std::fabs(value) * 100 + 0.000001;
    double whole = 0;
    const double fraction = std::modf(v, &whole);
    if (fraction >= 0.5) whole += 1;
    const double rounded = whole / 100;
    return value < 0 ? -rounded : rounded;
}

std::wstring RoundedText(int64_t milliseconds) {
    double x = static_cast<double>(milliseconds);
    const wchar_t* unit = L" 毫秒";
    if (x >= 1000) {
        x /= 1000;
        unit = L" 秒";
        if (x >= 60) {
            x /= 60;
            unit = L" 分";
            if (x >= 60) {
                x /= 60;
                unit = L" 小时";
                if (x >= 24) {
                    x /= 24;
                    unit = L" 天";
                    if (x >= 30) {
                        x /= 30;
                        unit = L" 月";
                        if (x >= 12) {
                            x /= 12;
                            unit = L" 年";
                        }
                    }
                }
            }
        }
    }
    const double rounded = RoundTwoDecimals(x);
    if (rounded > -0.000001 && rounded < 0.000001) return std::wstring(L"0") + unit;
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%.15G", rounded);
    return buffer + std::wstring(unit);
}

}  // namespace

namespace rg_Orvane_MingLingJi {

std::wstring rg_ShiChangZhuanWenBen(int64_t milliseconds, int32_t exact, int32_t zeroSeconds) {
    return exact ? ExactText(milliseconds, zeroSeconds) : RoundedText(milliseconds);
}

}  // namespace rg_Orvane_MingLingJi
