#include "text/LineEnds.h"

namespace rg_Orvane_MingLingJi {

// One scan does what the pattern "\r(?!\n)|(?<!\r)\n" replaced everywhere
// would do, without a regular-expression engine; it cannot fail, so the text
// is never emptied.
void rg_GuiFanHuanHangFu(std::wstring& text, const std::wstring& lineEnd) {
    std::wstring result;
    result.reserve(text.size());
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const wchar_t c = text[i];
        if (c == L'\r') {
            if (i + 1 < n && text[i + 1] == L'\n') {
                result += L"\r\n";
                ++i;
            } else {
                result += lineEnd;
            }
        } else if (c == L'\n') {
            result += lineEnd;
        } else {
            result += c;
        }
    }
    text = std::move(result);
}

}  // namespace rg_Orvane_MingLingJi
