/*
 * Makes GDI fonts by laying the fields of a description text over the system GUI font.
 * FontLogFromText starts from GuiFontLog, splits the text and overwrites only the values it finds
 * usable, while CreateFontFromText supplies the device's resolution and creates the font.
 */
#include "platform/paint/FontFromText.h"

#include <cwchar>
#include <vector>

namespace {

constexpr size_t kMaxFields = 7;
constexpr size_t kMaxFaceLength = LF_FACESIZE - 1;

std::wstring Trimmed(const std::wstring& text) {
    const wchar_t* kSpace = L" \t\r\n\v\f";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::wstring::npos) return std::wstring();
    size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// Empty fields are kept so that positions hold: "Arial,,1" gives "Arial", "" and "1". Whatever
// follows the seventh field is dropped.
std::vector<std::wstring> Fields(const std::wstring& text) {
    std::vector<std::wstring> fields;
    size_t start = 0;
    while (fields.size() < kMaxFields) {
        size_t comma = text.find(L',', start);
        if (comma == std::wstring::npos) {
            fields.push_back(Trimmed(text.substr(start)));
            break;
        }
        fields.push_back(Trimmed(text.substr(start, comma - start)));
        start = comma + 1;
    }
    return fields;
}

// The leading decimal number of a field; false when it starts with none.
bool LeadingNumber(const std::wstring& field, long& value) {
    if (field.empty()) return false;
    wchar_t* end = nullptr;
    // Reading stops at the first character that is not part of the number, so "12pt" gives 12;
    // `end` stays at the start when there were no digits.
    value = std::wcstol(field.c_str(), &end, 10);
    return end != field.c_str();
}

BYTE Flag(const std::wstring& field) { return field == L"1" ? TRUE : FALSE; }

}  // namespace

LOGFONTW GuiFontLog() {
    LOGFONTW log{};
    if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(log), &log) != sizeof(log)) {
        log = LOGFONTW{};
        log.lfHeight = -11;
        log.lfWeight = FW_NORMAL;
        log.lfCharSet = DEFAULT_CHARSET;
        wcscpy(log.lfFaceName, L"MS Shell Dlg");
    }
    return log;
}

LOGFONTW FontLogFromText(const std::wstring& text, int logPixelsY) {
    LOGFONTW log = GuiFontLog();
    std::vector<std::wstring> fields = Fields(text);
    // Null for a missing and for an empty field alike, which is how the steps below leave the GUI
    // font's value alone. The pointers lead into `fields`, which must not change meanwhile.
    auto field = [&](size_t i) -> const std::wstring* {
        return i < fields.size() && !fields[i].empty() ? &fields[i] : nullptr;
    };
    if (const std::wstring* face = field(0)) {
        std::wstring cut = face->substr(0, kMaxFaceLength);
        // Clearing the whole array first leaves a terminator behind even a face of the full 31
        // characters.
        wmemset(log.lfFaceName, L'\0', LF_FACESIZE);
        wmemcpy(log.lfFaceName, cut.c_str(), cut.size());
    }
    long number = 0;
    // Points become pixels: size 12 at 96 pixels per inch is 12 * 96 / 72 = 16, stored as -16
    // because a negative height means character height, not cell height.
    if (const std::wstring* size = field(1); size && LeadingNumber(*size, number) && number > 0)
        log.lfHeight = -MulDiv(static_cast<int>(number), logPixelsY > 0 ? logPixelsY : 96, 72);
    if (const std::wstring* bold = field(2)) log.lfWeight = Flag(*bold) ? FW_BOLD : FW_NORMAL;
    if (const std::wstring* italic = field(3)) log.lfItalic = Flag(*italic);
    if (const std::wstring* underline = field(4)) log.lfUnderline = Flag(*underline);
    if (const std::wstring* strikeout = field(5)) log.lfStrikeOut = Flag(*strikeout);
    if (const std::wstring* angle = field(6); angle && LeadingNumber(*angle, number)) {
        // The remainder keeps its sign: 3700 becomes 100 and -3700 becomes -100.
        log.lfEscapement = static_cast<LONG>(number % 3600);
        log.lfOrientation = log.lfEscapement;
    }
    return log;
}

UniqueFont CreateFontFromText(const std::wstring& text, HDC dc) {
    // Only a device context fetched here is released; the caller's stays untouched.
    HDC screen = dc ? nullptr : GetDC(nullptr);
    int logPixelsY = GetDeviceCaps(dc ? dc : screen, LOGPIXELSY);
    if (screen) ReleaseDC(nullptr, screen);
    LOGFONTW log = FontLogFromText(text, logPixelsY);
    return UniqueFont(CreateFontIndirectW(&log));
}
