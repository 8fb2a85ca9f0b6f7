// Runs icon cache requests in a process of its own, for the tests that need
// the cache file beside a fresh executable. Usage:
//   IconCacheProbe.exe <report file> <step>...
// steps: r:<id>:<width>:<height>:<format>:<no-scale 0|1>:<background hex>
//        save          rg_BaoCunTuBiaoHuanCun
//        writable      clears the cache file's read-only attribute
// Each step appends one line to the report:
//   render <hit|miss> <payload bytes> <payload hash>   |   save <remembered hash>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "base/BlockHash.h"
#include "components/IconCache.h"

using namespace rg_Orvane_MingLingJi;

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    FILE* report = _wfopen(argv[1], L"w");
    if (!report) return 3;
    for (int i = 2; i < argc; ++i) {
        const std::wstring step = argv[i];
        if (step == L"save") {
            rg_BaoCunTuBiaoHuanCun();
            std::fprintf(report, "save %d\n", rg_TuBiaoBaoHuanCunHaXi);
        } else if (step == L"writable") {
            SetFileAttributesW(IconCacheFilePath().c_str(), FILE_ATTRIBUTE_NORMAL);
        } else if (step.rfind(L"r:", 0) == 0) {
            int id = 0, width = 0, height = 0, format = 0, noScale = 0;
            unsigned background = 0;
            if (swscanf(step.c_str(), L"r:%d:%d:%d:%d:%d:%x", &id, &width, &height, &format, &noScale, &background) != 6)
                return 4;
            const int before = IconCacheRenderCount();
            CByteBuffer svg;
            const CByteBuffer picture = rg_XuanRanSVGTuBiao(id, svg, width, height, format, noScale != 0,
                                                            static_cast<int32_t>(background));
            std::fprintf(report, "render %s %zu %d\n", IconCacheRenderCount() == before ? "hit" : "miss",
                         picture.Size(), BlockHash31(picture.Data(), picture.Size()));
        } else {
            return 5;
        }
    }
    std::fclose(report);
    return 0;
}
