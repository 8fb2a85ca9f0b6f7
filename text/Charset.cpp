/*
 * Converts text bytes between the system code page, UTF-8, UTF-16 in both byte orders and other
 * named sets, and guesses the encoding of unlabelled bytes. The name and mark length from
 * rg_JianCeBianMa fit the source and dropCount of rg_ZhuanHuanBianMa, which settles alias names,
 * drops the leading bytes and picks one of two routes. Native names go through the in-place
 * converters, whose code-page steps stop at the first zero. Other names pass through a wide string
 * by way of NamedCodePage, and zeros inside the text survive there. Either route leaves the buffer
 * empty when a conversion fails.
 */
#include "text/Charset.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "text/CharsetDatabase.h"
#include "text/CodePageTable.h"

namespace rg_Orvane_MingLingJi {

namespace {

// The system's numbers for UTF-16 in the two byte orders; its converters
// take neither.
constexpr UINT kUtf16LeCodePage = 1200;
constexpr UINT kUtf16BeCodePage = 1201;

// Text ends at the first zero byte: 41 00 42 gives the single unit 0x0041. Empty input, a leading
// zero and a failed conversion all leave the buffer empty, so a caller cannot tell them apart.
void MultiByteInPlace(CByteBuffer& bytes, UINT codePage) {
    const char* data = reinterpret_cast<const char*>(bytes.Data());
    const void* zero = bytes.Size() ? std::memchr(data, 0, bytes.Size()) : nullptr;
    const size_t length = zero ? static_cast<size_t>(static_cast<const char*>(zero) - data) : bytes.Size();
    // The system call takes an int length, so larger sizes must be stopped before the cast, where
    // they could turn negative; -1 would mean zero-terminated input.
    if (length == 0 || length > 0x7FFFFFFF) {
        bytes.Clear();
        return;
    }
    // This call only counts units. The explicit length keeps a terminator out of the count, and
    // with flags 0 malformed bytes do not make the call fail.
    const int units = MultiByteToWideChar(codePage, 0, data, static_cast<int>(length), nullptr, 0);
    if (units <= 0) {
        bytes.Clear();
        return;
    }
    std::vector<wchar_t> wide(static_cast<size_t>(units));
    if (MultiByteToWideChar(codePage, 0, data, static_cast<int>(length), wide.data(), units) != units) {
        bytes.Clear();
        return;
    }
    bytes.Assign(wide.data(), wide.size() * sizeof(wchar_t));
}

// UTF-16LE units up to the first zero unit; an odd last byte is a unit of its own.
std::wstring UnitsToFirstZero(const CByteBuffer& bytes) {
    std::wstring text;
    const uint8_t* data = bytes.Data();
    const size_t size = bytes.Size();
    text.reserve(size / 2 + 1);
    for (size_t i = 0; i < size; i += 2) {
        // Bytes 41 00 42 give 0x0041 and then 0x0042, the missing high byte counting as 0.
        const wchar_t unit = static_cast<wchar_t>(data[i] | (i + 1 < size ? data[i + 1] << 8 : 0));
        if (unit == 0) break;
        text.push_back(unit);
    }
    return text;
}

bool WideToCodePage(const std::wstring& text, UINT codePage, CByteBuffer& out) {
    out.Clear();
    // The system call returns 0 for a zero length, just as it does on failure, so empty text has
    // to succeed here.
    if (text.empty()) return true;
    if (text.size() > 0x7FFFFFFF) return false;
    const int length = static_cast<int>(text.size());
    // The last two arguments must stay null because CP_UTF8 refuses anything else. Characters the
    // code page lacks become its default character without an error.
    const int size = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return false;
    std::vector<char> narrow(static_cast<size_t>(size));
    if (WideCharToMultiByte(codePage, 0, text.data(), length, narrow.data(), size, nullptr, nullptr) != size)
        return false;
    out.Assign(narrow.data(), narrow.size());
    return true;
}

void WideCharInPlace(CByteBuffer& bytes, UINT codePage) {
    CByteBuffer out;
    if (!WideToCodePage(UnitsToFirstZero(bytes), codePage, out)) out.Clear();
    bytes = std::move(out);
}

void DropLeading(CByteBuffer& bytes, int32_t count) {
    // The sign is tested before the cast to size_t, where a negative count would become huge and
    // empty the buffer.
    if (count <= 0) return;
    if (static_cast<size_t>(count) >= bytes.Size()) {
        bytes.Clear();
        return;
    }
    CByteBuffer rest(bytes.Data() + count, bytes.Size() - static_cast<size_t>(count));
    bytes = std::move(rest);
}

bool StartsWith(const CByteBuffer& bytes, std::initializer_list<uint8_t> mark) {
    if (bytes.Size() < mark.size()) return false;
    size_t i = 0;
    for (uint8_t b : mark)
        if (bytes.Data()[i++] != b) return false;
    return true;
}

bool IsUtf16LeName(const std::wstring& upper) { return upper == L"UTF-16" || upper == L"UTF-16LE"; }

// Converter between named character sets: the stream object's place.
// Wine's "Adodb.Stream" cannot convert, so a name becomes a code page (the
// code-page table first, then the system's character-set database) and the
// system converters do the work. A name that resolves to nothing, or to a
// code page the system cannot convert, converts to nothing, as the
// stream's "Read" would return nothing.
UINT NamedCodePage(const std::wstring& name) {
    const std::wstring upper = UpperAscii(name);
    if (IsUtf16LeName(upper)) return kUtf16LeCodePage;
    if (upper == L"UTF-16BE") return kUtf16BeCodePage;
    if (upper == L"UTF-8") return CP_UTF8;
    // A table result of 0 means not listed. The table is asked with the folded name, the system
    // database with the name as given.
    if (const int32_t listed = CodePageFromTableName(upper)) return static_cast<UINT>(listed);
    return CodePageOfSystemCharset(name);
}

bool DecodeNamed(const CByteBuffer& bytes, const std::wstring& name, std::wstring& text) {
    text.clear();
    const UINT codePage = NamedCodePage(name);
    if (codePage == 0) return false;
    if (codePage == kUtf16LeCodePage || codePage == kUtf16BeCodePage) {
        const bool swap = codePage == kUtf16BeCodePage;
        // An odd last byte is left out here, whereas UnitsToFirstZero keeps it. For big-endian 00
        // 41, swap takes lo from the second byte and gives 0x0041.
        for (size_t i = 0; i + 1 < bytes.Size(); i += 2) {
            const uint8_t lo = bytes.Data()[swap ? i + 1 : i];
            const uint8_t hi = bytes.Data()[swap ? i : i + 1];
            text.push_back(static_cast<wchar_t>(lo | hi << 8));
        }
        return true;
    }
    if (bytes.Empty()) return true;
    if (bytes.Size() > 0x7FFFFFFF) return false;
    const char* data = reinterpret_cast<const char*>(bytes.Data());
    const int length = static_cast<int>(bytes.Size());
    const int units = MultiByteToWideChar(codePage, 0, data, length, nullptr, 0);
    if (units <= 0) return false;
    text.resize(static_cast<size_t>(units));
    return MultiByteToWideChar(codePage, 0, data, length, text.data(), units) == units;
}

bool EncodeNamed(const std::wstring& text, const std::wstring& name, CByteBuffer& out) {
    out.Clear();
    const UINT codePage = NamedCodePage(name);
    if (codePage == 0) return false;
    if (codePage == kUtf16LeCodePage || codePage == kUtf16BeCodePage) {
        // wchar_t on Windows is a little-endian 16-bit unit, so the string's memory already is
        // UTF-16LE; only big-endian needs the swap. No byte-order mark is added.
        out.Assign(text.data(), text.size() * sizeof(wchar_t));
        if (codePage == kUtf16BeCodePage) rg_JiaoHuanZiJieXu(out);
        return true;
    }
    return WideToCodePage(text, codePage, out);
}

// Expects s and t upper-cased, different and both on the native list, with p the system code
// page's name. Each branch first brings the bytes to UTF-16LE; a little-endian target then matches
// no further test and is finished.
void ConvertNative(CByteBuffer& bytes, const std::wstring& s, const std::wstring& t, const std::wstring& p) {
    if (s == p) {
        rg_ANSIZhuanUTF16(bytes);
        if (t == L"UTF-8") rg_UTF16ZhuanUTF8(bytes);
        else if (t == L"UTF-16BE") rg_JiaoHuanZiJieXu(bytes);
    } else if (s == L"UTF-8") {
        rg_UTF8ZhuanUTF16(bytes);
        if (t == p) rg_UTF16ZhuanANSI(bytes);
        else if (t == L"UTF-16BE") rg_JiaoHuanZiJieXu(bytes);
    } else if (s == L"UTF-16BE") {
        rg_JiaoHuanZiJieXu(bytes);
        if (t == L"UTF-8") rg_UTF16ZhuanUTF8(bytes);
        else if (t == p) rg_UTF16ZhuanANSI(bytes);
    } else {
        if (t == L"UTF-8") rg_UTF16ZhuanUTF8(bytes);
        else if (t == p) rg_UTF16ZhuanANSI(bytes);
        else if (t == L"UTF-16BE") rg_JiaoHuanZiJieXu(bytes);
    }
}

}  // namespace

// CP_ACP is the code page GetACP reports, so these converters agree with the name
// SystemCodePageName returns.
void rg_ANSIZhuanUTF16(CByteBuffer& bytes) { MultiByteInPlace(bytes, CP_ACP); }
void rg_UTF8ZhuanUTF16(CByteBuffer& bytes) { MultiByteInPlace(bytes, CP_UTF8); }
void rg_UTF16ZhuanANSI(CByteBuffer& bytes) { WideCharInPlace(bytes, CP_ACP); }
void rg_UTF16ZhuanUTF8(CByteBuffer& bytes) { WideCharInPlace(bytes, CP_UTF8); }

void rg_JiaoHuanZiJieXu(CByteBuffer& bytes) {
    uint8_t* data = bytes.Data();
    const size_t size = bytes.Size();
    for (size_t i = 0; i < size; i += 2) {
        if (i + 1 < size)
            std::swap(data[i], data[i + 1]);
        else
            data[i] = 0;
    }
}

// Weighs well-formed two- and three-byte sequences against bytes that fit neither. E4 B8 AD counts
// as one valid, so true; D6 D0 counts as two invalid, so false.
bool rg_ShiFouUTF8(const CByteBuffer& bytes) {
    const uint8_t* b = bytes.Data();
    const size_t n = bytes.Size();
    size_t ascii = 0, valid = 0, invalid = 0;
    size_t i = 0;
    while (i < n) {
        if (b[i] < 0x80) {
            ++ascii;
            i += 1;
        } else if (i + 1 < n && (b[i] & 0xE0) == 0xC0 && (b[i + 1] & 0xC0) == 0x80) {
            ++valid;
            i += 2;
        } else if (i + 2 < n && (b[i] & 0xF0) == 0xE0 && (b[i + 1] & 0xC0) == 0x80 && (b[i + 2] & 0xC0) == 0x80) {
            ++valid;
            i += 3;
        } else {
            ++invalid;
            i += 1;
        }
    }
    // Empty and pure ASCII input give false, which sends the detector on to its default name. Two
    // good sequences outweigh one stray byte.
    return ascii != n && valid > invalid;
}

CByteBuffer rg_QuBianMaBOM(const std::wstring& name) {
    static const uint8_t kUtf8[] = {0xEF, 0xBB, 0xBF};
    static const uint8_t kLittle[] = {0xFF, 0xFE};
    static const uint8_t kBig[] = {0xFE, 0xFF};
    const std::wstring upper = UpperAscii(name);
    if (upper == L"UTF-8") return CByteBuffer(kUtf8, sizeof kUtf8);
    if (IsUtf16LeName(upper)) return CByteBuffer(kLittle, sizeof kLittle);
    if (upper == L"UTF-16BE") return CByteBuffer(kBig, sizeof kBig);
    return CByteBuffer();
}

bool rg_WenBenZaiLieBiaoZhong(const std::wstring& text, const std::wstring& list, const std::wstring& separatorChars) {
    size_t begin = 0;
    // begin may equal the size once, for an empty last item; the next step puts it past the end
    // and stops the loop.
    while (begin <= list.size()) {
        size_t end = separatorChars.empty() ? std::wstring::npos : list.find_first_of(separatorChars, begin);
        if (end == std::wstring::npos) end = list.size();
        size_t a = begin, b = end;
        while (a < b && (list[a] <= 32 || list[a] == 0x3000)) ++a;
        while (b > a && (list[b - 1] <= 32 || list[b - 1] == 0x3000)) --b;
        // Items that are empty after trimming never match, not even an empty text.
        if (b > a && list.compare(a, b - a, text) == 0) return true;
        begin = end + 1;
    }
    return false;
}

std::wstring SystemCodePageName() { return rg_DaiMaYeZhuanBianMaMing(static_cast<int32_t>(GetACP())); }

std::wstring rg_JianCeBianMa(const CByteBuffer& bytes, int32_t& markLength, const std::wstring& defaultName) {
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        markLength = 3;
        return L"UTF-8";
    }
    if (StartsWith(bytes, {0xFF, 0xFE})) {
        markLength = 2;
        return L"UTF-16";
    }
    if (StartsWith(bytes, {0xFE, 0xFF})) {
        markLength = 2;
        return L"UTF-16BE";
    }
    markLength = 0;
    // Without a mark, a zero in the first pair hints at UTF-16 holding a Latin character: 41 00 is
    // little-endian, 00 41 big-endian. This must precede the UTF-8 test, which sees both bytes as
    // ASCII.
    if (bytes.Size() >= 2 && bytes.Data()[1] == 0) return L"UTF-16";
    if (bytes.Size() >= 2 && bytes.Data()[0] == 0) return L"UTF-16BE";
    if (rg_ShiFouUTF8(bytes)) return L"UTF-8";
    if (!defaultName.empty()) return defaultName;
    std::wstring system = SystemCodePageName();
    return system.empty() ? L"GBK" : system;
}

void rg_ZhuanHuanBianMa(CByteBuffer& bytes, std::wstring& source, std::wstring& target, int32_t dropCount,
                        const std::wstring& ansiName) {
    const std::wstring p = SystemCodePageName();
    for (std::wstring* name : {&source, &target}) {
        const std::wstring upper = UpperAscii(*name);
        if (upper == L"ANSI")
            *name = ansiName.empty() ? p : ansiName;
        else if (upper == L"UTF8")
            *name = L"UTF-8";
    }
    // The folded copies serve the comparisons only; source and target keep their letter case for
    // the named route.
    const std::wstring s = UpperAscii(source);
    const std::wstring t = UpperAscii(target);
    // Aliases are already settled, so "ANSI" and the name it stands for count as equal here. The
    // bytes are not checked against the encoding.
    if (s == t) {
        DropLeading(bytes, dropCount);
        return;
    }
    // If p is empty the list begins with an empty item, which the search passes over, so an empty
    // name cannot take the native route.
    const std::wstring native = p + L"|UTF-8|UTF-16|UTF-16LE|UTF-16BE";
    if (rg_WenBenZaiLieBiaoZhong(s, native, L"|") && rg_WenBenZaiLieBiaoZhong(t, native, L"|")) {
        DropLeading(bytes, dropCount);
        ConvertNative(bytes, s, t, p);
        return;
    }
    // When dropCount covers a byte-order mark, it has to go before decoding, or it would turn into
    // a U+FEFF character in the text.
    DropLeading(bytes, dropCount);
    std::wstring text;
    CByteBuffer out;
    if (!DecodeNamed(bytes, source, text) || !EncodeNamed(text, target, out)) out.Clear();
    bytes = std::move(out);
}

}  // namespace rg_Orvane_MingLingJi
