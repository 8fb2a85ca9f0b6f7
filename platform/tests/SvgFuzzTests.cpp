// SVG text is outside input: mutated, cut, huge, deep and hostile texts give
// an empty result or a picture, never a crash, a hang, a file read or a
// network connection.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "platform/paint/ImageDecode.h"
#include "platform/paint/ImagePixels.h"
#include "platform/svg/SvgRender.h"
#include "platform/tests/SvgTestHelpers.h"

namespace {

// Between them the seeds hold arcs, smooth and plain curves, basic shapes, transforms, a style
// attribute and group opacity, so even a small change can land in quite different parsing or
// drawing steps. The fuzz test takes them in turn, by index modulo the array size; a new seed
// joins in by being listed here.
const char* const kSeeds[] = {
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" stroke="#3A6EA5" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"><path d="M4.5 9H14a5 5 0 0 1 0 10H9"/><path d="M8 5.5L4.5 9 8 12.5"/></svg>)svg",
    R"svg(<svg viewBox="0 0 32 32"><g opacity="0.5" transform="rotate(30 16 16) skewX(10)"><rect x="2" y="3" width="20" height="10" rx="3" fill="rgb(10,200,30)"/><circle cx="20" cy="20" r="8" style="fill:navy;stroke:#f80;stroke-width:2"/></g><polygon points="1,1 30,4 12,30" fill-rule="evenodd" fill-opacity=".4"/></svg>)svg",
    R"svg(<svg width="32" height="32"><path d="M2 16 c0 12 12 12 12 0 s12 -12 12 0 Q20 30 4 28 T 30 2 a5 7 30 1 0 -10 10 z" stroke="red" stroke-width="3" stroke-miterlimit="2"/><polyline points="1 1 5 30 9 1 13 30" stroke="blue" fill="none" stroke-linecap="square"/><ellipse cx="16" cy="16" rx="10" ry="3" transform="matrix(1 .2 .3 1 0 0)"/></svg>)svg",
};

// Number texts at the edges of what a double or float holds: -9e999 overflows a double, 1e-400
// underflows it, and 3.4e38 lies just under the largest float. The rest are ordinary large values,
// a negative zero, or pieces that are not SVG numbers, such as a lone dot or an exponent without
// digits.
const char* const kHugeNumbers[] = {"1e308", "-9e999", "99999999999999999999999999", "1e-400", "-0", "3.4e38",
                                    "1e7", "-1e7", "NaN", "inf", ".", "-", "1e", "0x10"};

// Each text begins with a space because Mutate inserts it in front of an existing space: "<rect
// x=" becomes "<rect r="-5" x=". Nothing checks whether the element already has that attribute, so
// duplicates can arise too.
const char* const kHostileAttributes[] = {
    R"svg( stroke-width="1e30")svg", R"svg( transform="scale(1e300)")svg", R"svg( transform="scale(0)")svg",
    R"svg( transform="rotate(1e308)")svg", R"svg( r="-5")svg", R"svg( viewBox="0 0 0 0")svg",
    R"svg( viewBox="0 0 1e-300 1e-300")svg", R"svg( stroke-miterlimit="1e300")svg",
    R"svg( d="M0 0 A1e308 1e308 0 1 1 1e-300 0")svg", R"svg( points="1e308 1e308 -1e308 1e308")svg",
    R"svg( style="fill:url(#x);;;:;stroke:rgb(1e9,-5,50%)")svg", R"svg( opacity="-1")svg"};

// One change of a seed, chosen by the generator.
std::string Mutate(std::mt19937& random, std::string text) {
    // Gives an index from 0 to n - 1. A count of 0 is treated as 1, so an empty text yields index
    // 0 and not a division by zero.
    auto pick = [&random](size_t n) { return static_cast<size_t>(random() % (n ? n : 1)); };
    // The remainder runs from 0 to 6; the 6 has no case of its own and goes to default.
    switch (random() % 7) {
        case 0:  // cut anywhere
            // The new length is below the old one, so at least one character goes; an empty text
            // stays empty.
            text.resize(pick(text.size()));
            break;
        case 1:  // flipped bytes
            // One to eight changes. The XOR value runs from 1 to 255 and is never 0, so each step
            // really alters the byte it hits. An empty text ends the loop before it is indexed.
            for (int i = 0, n = 1 + static_cast<int>(pick(8)); i < n && !text.empty(); ++i)
                text[pick(text.size())] ^= static_cast<char>(1 + pick(255));
            break;
        case 2: {  // a number turned huge or broken
            // Starting at a random place spreads the change over the text. When no digit follows
            // that place, the search starts again from the front.
            size_t at = text.find_first_of("0123456789", pick(text.size()));
            if (at == std::string::npos) at = text.find_first_of("0123456789");
            if (at != std::string::npos) {
                // The run takes digits and dots but no sign or exponent, so a leading minus stays:
                // "-5" can become "--9e999". If the search began at the dot of "4.5", only the 5
                // is replaced, giving "4.1e308".
                size_t end = text.find_first_not_of("0123456789.", at);
                text.replace(at, (end == std::string::npos ? text.size() : end) - at, kHugeNumbers[pick(std::size(kHugeNumbers))]);
            }
            break;
        }
        case 3: {  // deep nesting around the content
            // Three depths sit right around 64 and the last is far beyond it, so both an
            // off-by-one at such a limit and unbounded recursion would be exercised.
            static const int depths[] = {10, 63, 64, 65, 200, 20000};
            const int depth = depths[pick(std::size(depths))];
            // In an untouched seed the first '>' ends the root's start tag and the last "</"
            // begins its end tag, so what lies between is the whole content. An earlier change may
            // have removed or swapped them; the text then stays as it is.
            const size_t open = text.find('>');
            const size_t close = text.rfind("</");
            if (open == std::string::npos || close == std::string::npos || close < open) break;
            std::string opening, closing;
            for (int i = 0; i < depth; ++i) {
                opening += "<g>";
                closing += "</g>";
            }
            // With depth 2, "<svg>X</svg>" becomes "<svg><g><g>X</g></g></svg>". The added tags
            // balance, so depth is the only thing this change puts wrong.
            text = text.substr(0, open + 1) + opening + text.substr(open + 1, close - open - 1) + closing + text.substr(close);
            break;
        }
        case 4: {  // a slice repeated many times
            // A slice of up to 40 characters, shorter near the end of the text, goes in up to 2000
            // times, which adds at most 80000 characters. The insertion point is chosen apart from
            // the slice, so it may split a tag or an attribute value.
            const size_t from = pick(text.size());
            const std::string slice = text.substr(from, 1 + pick(40));
            std::string repeated;
            for (int i = 0, n = 1 + static_cast<int>(pick(2000)); i < n; ++i) repeated += slice;
            text.insert(pick(text.size()), repeated);
            break;
        }
        case 5: {  // a hostile attribute on some element
            // The search begins at 1 or later and so passes over a '<' at the very start; finding
            // nothing falls back to position 0, which brings the root element in again.
            size_t at = text.find('<', 1 + pick(text.size()));
            if (at == std::string::npos) at = 0;
            // This is the first space after the chosen '<'. A tag without attributes has none, so
            // the text may land in a later element instead.
            const size_t space = text.find(' ', at);
            if (space != std::string::npos) text.insert(space, kHostileAttributes[pick(std::size(kHostileAttributes))]);
            break;
        }
        default:  // random bytes inserted
            // One to 64 bytes, each at its own place. The extra 1 in the range lets a byte go
            // after the last character too. A byte can have any value, including zero and ones
            // that break UTF-8.
            for (int i = 0, n = 1 + static_cast<int>(pick(64)); i < n; ++i)
                text.insert(text.begin() + static_cast<std::ptrdiff_t>(pick(text.size() + 1)), static_cast<char>(random()));
            break;
    }
    return text;
}

// Empty, or a PNG of the asked size.
::testing::AssertionResult EmptyOrPicture(const std::string& text, int size) {
    const std::vector<uint8_t> png = RenderSvg(text.data(), text.size(), size, size, 0, kSvgPng);
    if (png.empty()) return ::testing::AssertionSuccess();
    UniqueBitmap bitmap = DecodeImage(png.data(), png.size());
    int w = 0, h = 0, bits = 0;
    if (bitmap && BitmapInfo(bitmap.Get(), w, h, bits) && w == size && h == size) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "a result that is no " << size << " px PNG";
}

TEST(SvgFuzz, ThreeHundredMutationsGiveNothingOrAPicture) {
    // The fixed seed repeats the same generator sequence on each run, so the mutation index in a
    // failure message can be looked up again.
    std::mt19937 random(20240611);
    double slowest = 0;
    for (int i = 0; i < 300; ++i) {
        std::string text = kSeeds[i % std::size(kSeeds)];
        // One to three changes are stacked, so a later one may work on text that an earlier one
        // has already broken.
        for (int n = 0, changes = 1 + static_cast<int>(random() % 3); n < changes; ++n) text = Mutate(random, text);
        const auto start = std::chrono::steady_clock::now();
        // The assertion stops at the first failure. Only 300 characters are printed, since
        // repeated slices or deep nesting can make the text very long.
        ASSERT_TRUE(EmptyOrPicture(text, 32)) << "mutation " << i << ": " << text.substr(0, 300);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds > slowest) slowest = seconds;
    }
    // A bound against hangs, far above what any of them takes.
    EXPECT_LT(slowest, 10.0);
}

TEST(SvgFuzz, HeavyShapesAreCutOffNotDrawnForever) {
    // 60000 edges from top to bottom, filled and stroked with round joins:
    // drawn in full it would take most of a minute at 256 px.
    std::string points;
    // x grows by 1/2000 from 0 to just under 30 while y jumps between 0 and 32. At 256 px a user
    // unit is 8 pixels, so about 250 edges cross each pixel column over the full height.
    for (int i = 0; i < 60000; ++i) points += std::to_string(i / 2000.0) + (i % 2 ? ",32 " : ",0 ");
    const std::string text = "<svg viewBox=\"0 0 32 32\"><polygon points=\"" + points + "\" fill=\"red\"/><polyline points=\"" +
                             points + "\" stroke=\"blue\" stroke-width=\"0.5\" stroke-linejoin=\"round\" fill=\"none\"/></svg>";
    // The clock starts once the text is built, so only rendering and the check of the result
    // count.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(EmptyOrPicture(text, 256));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
}

TEST(SvgFuzz, EntitiesAreNeverExpanded) {
    // The "billion laughs": expanded it would be 10^9 characters.
    std::string dtd = R"svg(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY a "aaaaaaaaaa">)svg";
    // Entity a holds ten characters and each later one names its predecessor ten times: b stands
    // for 100, c for 1000, and i, eight steps on, for 10^9.
    const char names[] = "abcdefghi";
    for (int i = 1; i < 9; ++i) {
        dtd += "<!ENTITY ";
        dtd += names[i];
        dtd += " \"";
        for (int k = 0; k < 10; ++k) dtd += std::string("&") + names[i - 1] + ";";
        dtd += "\">";
    }
    dtd += "]>";
    // The last entity is named both in element text and in an attribute value, since a parser may
    // treat the two places differently.
    const std::string text = dtd + R"svg(<svg width="8" height="8"><desc>&i;</desc><rect width="8" height="8" fill="red" stroke="&i;"/></svg>)svg";
    const PixelBuffer p = svgtest::Draw(text, 8, 8);
    // The red centre shows that the document is still accepted and drawn; an empty result would
    // not pass here, unlike in the check that follows.
    EXPECT_TRUE(svgtest::PixelIs(p, 4, 4, 0xFFFF0000));
    EXPECT_TRUE(EmptyOrPicture(text, 8));
}

TEST(SvgFuzz, DeepNestingIsRefusedAndShallowNestingDrawn) {
    auto nested = [](int depth) {
        std::string text = "<svg width=\"8\" height=\"8\">";
        for (int i = 0; i < depth; ++i) text += "<g>";
        text += "<rect width=\"8\" height=\"8\" fill=\"red\"/>";
        for (int i = 0; i < depth; ++i) text += "</g>";
        return text + "</svg>";
    };
    // These two depths pin the sides of the limit but not its exact place: 50 groups must still
    // draw, while 100000 must come back empty and not exhaust the stack.
    EXPECT_TRUE(svgtest::PixelIs(svgtest::Draw(nested(50), 8, 8), 4, 4, 0xFFFF0000));
    EXPECT_TRUE(svgtest::Draw(nested(100000), 8, 8).IsEmpty());
}

TEST(SvgFuzz, ReferencesReachNeitherFilesNorTheNetwork) {
    // A listening socket and a named pipe stand where the references point:
    // any attempt to follow one would show up as a client.
    WSADATA wsa;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    ASSERT_NE(listener, INVALID_SOCKET);
    sockaddr_in address{};
    // The port stays 0 from the zeroed structure, so the system picks a free one at bind;
    // getsockname reads it back for the URL below.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    int length = sizeof(address);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    // Without this, the accept at the end would wait for a client that is not supposed to come.
    u_long nonBlocking = 1;
    ioctlsocket(listener, FIONBIO, &nonBlocking);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x.svg";
    // The process id keeps the pipe name apart from that of another run at the same time.
    const std::wstring pipeName = L"\\\\.\\pipe\\kestrum-svg-" + std::to_wstring(GetCurrentProcessId());
    HANDLE pipe = CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED, PIPE_TYPE_BYTE, 1, 64,
                                   64, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    OVERLAPPED connect{};
    connect.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // An overlapped connect returns FALSE, and ERROR_IO_PENDING says it is still waiting for a
    // client. GetLastError has to be read before another call can overwrite it.
    ASSERT_FALSE(ConnectNamedPipe(pipe, &connect));
    ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_IO_PENDING));
    const std::string file = R"svg(\\.\pipe\kestrum-svg-)svg" + std::to_string(GetCurrentProcessId());

    // The texts name the targets through external entities, an external DTD, image, use and paint
    // references, and style sheets. Each also has a red rectangle, so the pixel check proves that
    // the renderer went through the document and did not just refuse it.
    const std::string texts[] = {
        "<!DOCTYPE svg [<!ENTITY x SYSTEM \"" + file + "\"><!ENTITY y SYSTEM \"" + url + "\">]><svg width=\"8\" height=\"8\"><desc>&x;&y;</desc><rect width=\"8\" height=\"8\" fill=\"red\"/></svg>",
        "<!DOCTYPE svg SYSTEM \"" + url + "\"><svg width=\"8\" height=\"8\"><rect width=\"8\" height=\"8\" fill=\"red\"/></svg>",
        "<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"8\" height=\"8\"><image xlink:href=\"" + url + "\" width=\"8\" height=\"8\"/><image href=\"" + file + "\"/><use href=\"" + url + "#a\"/><rect width=\"8\" height=\"8\" fill=\"url(" + url + ") red\"/></svg>",
        "<?xml-stylesheet href=\"" + url + "\"?><svg width=\"8\" height=\"8\"><style>@import url(" + url + ");</style><rect width=\"8\" height=\"8\" fill=\"red\"/></svg>",
    };
    for (const std::string& text : texts) {
        const PixelBuffer p = svgtest::Draw(text, 8, 8);
        EXPECT_TRUE(svgtest::PixelIs(p, 4, 4, 0xFFFF0000)) << text;
    }
    // The system completes connections into the listen queue without an accept, so an earlier
    // client would still be found here. Only WSAEWOULDBLOCK means that the queue is empty.
    EXPECT_EQ(accept(listener, nullptr, nullptr), INVALID_SOCKET);
    EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK);
    // A client opening the pipe would have completed the connect and set the event; the zero
    // timeout only looks at its state.
    EXPECT_EQ(WaitForSingleObject(connect.hEvent, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    // The pending connect still refers to the OVERLAPPED on this stack and to its event, so it is
    // cancelled before the handles are closed.
    CancelIo(pipe);
    CloseHandle(connect.hEvent);
    CloseHandle(pipe);
    closesocket(listener);
    WSACleanup();
}

}  // namespace
