// The process-wide SVG icon cache: every picture a component draws from SVG
// data is rendered once per SVG content, size, format and background, kept
// in one buffer and, across runs, in "Orvane.svgs" beside the executable.
// User-interface thread only.
#pragma once

#include <cstdint>
#include <string>

#include "base/ByteBuffer.h"

namespace rg_Orvane_MingLingJi {

extern const wchar_t kIconCacheFileName[];

// The cache's records, byte for byte as in the file (IconCacheRecords.h).
extern CByteBuffer rg_TuBiaoBaoHuanCun;
// The block hash of the buffer as read from the file, later as last saved.
extern int32_t rg_TuBiaoBaoHuanCunHaXi;
// Set at the first render of the run, when the file is read.
extern bool IconCacheFileRead;

// The picture of the SVG (or, when `svgBytes` is empty, of the RCDATA
// resource with the low 16 bits of `resourceId`, which then fills
// `svgBytes`) at width × height: design pixels, scaled by the DPI factor,
// unless `noScale`. Format 0 PNG, 1 BMP, 2 TGA; `background` is RGBA (red in
// the most significant byte), 0 for none. Empty when it cannot be drawn.
CByteBuffer rg_XuanRanSVGTuBiao(int32_t resourceId, CByteBuffer& svgBytes, int32_t width, int32_t height,
                                int32_t format, bool noScale, int32_t background);
// The resource's PNG at width × height device pixels, no background.
CByteBuffer rg_QuSVGTuBiao(int32_t resourceId, int32_t width, int32_t height);
// At the main window's close: writes the file when the buffer changed and
// is not empty, then closes the input box's window when it is open.
void rg_BaoCunTuBiaoHuanCun();
// Writes the whole buffer to `path`, creating missing folders; the file is
// replaced in one step, so it is never left cut. False when it failed.
bool rg_XieTuBiaoHuanCunWenJian(const std::wstring& path);

// How many pictures this run has drawn (each cache miss draws one).
int IconCacheRenderCount();

// "Orvane.svgs" in the executable's folder.
std::wstring IconCacheFilePath();

// The program-wide input box rg_QuanJuShuRuKuang lives in banner/, above
// this layer; it hands the cache the function that destroys its window when
// it is open. Null: nothing to close.
using InputBoxWindowCloser = void (*)();
void SetInputBoxWindowCloser(InputBoxWindowCloser closer);

}  // namespace rg_Orvane_MingLingJi
