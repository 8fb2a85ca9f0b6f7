// The two structure records of the bitmap operations: a BITMAPINFOHEADER
// and a RECT, each held as its little-endian bytes.
#pragma once

#include <windows.h>

#include "components/StructRecord.h"

namespace rg_OrvaneMingLingJi_ChangYongJiChengLei {

class rg_jgBITMAPINFOHEADERwtxxt : public Generated<rg_jgBITMAPINFOHEADERwtxxt, CStructRecord> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_jgBITMAPINFOHEADERwtxxt";
    static constexpr size_t kSize = 40;

    rg_jgBITMAPINFOHEADERwtxxt() : Generated(kSize) {}

    // Size, width, height, planes, bit count, compression, image size,
    // horizontal and vertical resolution, colours used, important colours.
    BITMAPINFOHEADER Fields() const;
    void SetFields(const BITMAPINFOHEADER& fields);
};

class rg_JieGouRECTJuXing : public Generated<rg_JieGouRECTJuXing, CStructRecord> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_JieGouRECTJuXing";
    static constexpr size_t kSize = 16;

    rg_JieGouRECTJuXing() : Generated(kSize) {}

    // Left, top, right, bottom.
    RECT Fields() const;
    void SetFields(const RECT& fields);
};

}  // namespace rg_OrvaneMingLingJi_ChangYongJiChengLei
