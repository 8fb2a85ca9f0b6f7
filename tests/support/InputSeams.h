// Seams for what a person's hands do and what the clock says: the pointer,
// the key and mouse-button state, the tick count and the clipboard. Each is
// the real one until a test takes it over; the DPI scale is fixed (1 unless
// given). For test executables that link platform/.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "tests/support/ScaleSeams.h"

namespace testsupport {

class InputSeams : public ScaleSeams {
public:
    explicit InputSeams(double scale = 1.0) : ScaleSeams(scale) {}

    // The pointer: at `cursor` once fakePointer is set. Every reading is
    // counted, faked or not.
    bool fakePointer = false;
    POINT cursor{0, 0};
    int cursorReadings = 0;

    // Keys and mouse buttons by virtual-key code: one the test has set with
    // SetHeld reads as held down or up; any other reads as it really is, or
    // as up once fakeKeys is set. Readings of VK_LBUTTON are counted.
    void SetHeld(int virtualKey, bool down) { keys_[virtualKey & 0xFF] = down ? kDown : kUp; }
    bool fakeKeys = false;
    int leftButtonReadings = 0;

    // The mouse as the test holds it: the pointer at `cursor` and every
    // button and key up unless set held.
    void TakeMouse() {
        fakePointer = true;
        fakeKeys = true;
    }

    // The tick count: `ticks` once fakeTicks is set, advanced by tickStep
    // before each reading.
    bool fakeTicks = false;
    DWORD ticks = 0;
    DWORD tickStep = 0;
    void FakeTicks(DWORD start, DWORD step = 0) {
        fakeTicks = true;
        ticks = start;
        tickStep = step;
    }

    // The clipboard's text: `clipboard` once fakeClipboard is set, which
    // every copy then replaces (and counts).
    bool fakeClipboard = false;
    std::wstring clipboard;
    int clipboardWrites = 0;

    POINT GetCursorPos() override {
        ++cursorReadings;
        return fakePointer ? cursor : RealSeams::GetCursorPos();
    }
    SHORT GetAsyncKeyState(int virtualKey) override {
        if (virtualKey == VK_LBUTTON) ++leftButtonReadings;
        const KeyState set = keys_[virtualKey & 0xFF];
        if (set != kReal) return set == kDown ? static_cast<SHORT>(0x8000) : 0;
        return fakeKeys ? 0 : RealSeams::GetAsyncKeyState(virtualKey);
    }
    DWORD GetTickCount() override {
        if (!fakeTicks) return RealSeams::GetTickCount();
        ticks += tickStep;
        return ticks;
    }
    bool SetClipboardText(const std::wstring& text) override {
        if (!fakeClipboard) return RealSeams::SetClipboardText(text);
        clipboard = text;
        ++clipboardWrites;
        return true;
    }
    std::wstring GetClipboardText() override {
        return fakeClipboard ? clipboard : RealSeams::GetClipboardText();
    }

private:
    enum KeyState : unsigned char { kReal, kUp, kDown };
    std::array<KeyState, 256> keys_{};
};

}  // namespace testsupport
