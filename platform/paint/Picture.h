// A picture: a 32-bit bitmap shared by every copy of the picture and never
// changed in place, so copies are cheap and object arrays can hold them.
// Drawing a new picture means making a new one.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "platform/system/UniqueHandle.h"

class CPicture : public Generated<CPicture, CBaseObject> {
public:
    static constexpr char kClassName[] = "CPicture";

    CPicture() = default;
    // Takes the bitmap over; an invalid bitmap gives an empty picture.
    explicit CPicture(UniqueBitmap bitmap);

    // Decoded picture bytes (PNG, BMP ...), or an RCDATA resource of the
    // program; empty when they do not decode.
    static CPicture FromBytes(const uint8_t* data, size_t size);
    static CPicture FromResource(int id);

    bool IsEmpty() const { return !m_bitmap; }
    // The shared bitmap, a view: owned by the picture and its copies. Never
    // select it into a DC for drawing on.
    HBITMAP Handle() const;
    int Width() const;
    int Height() const;

    // Equal when both show the same shared bitmap, or both are empty.
    KESTRUM_MEMBERS(m_bitmap)

private:
    struct Shared;
    std::shared_ptr<const Shared> m_bitmap;
};
