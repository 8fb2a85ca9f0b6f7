#include "components/IconCache.h"

#include <windows.h>

#include <vector>

#include "base/BlockHash.h"
#include "components/IconCacheRecords.h"
#include "platform/svg/SvgRender.h"
#include "platform/system/ProgramFile.h"
#include "services/files/FileReplace.h"
#include "services/window/DpiScaling.h"
#include "text/PathParts.h"

namespace rg_Orvane_MingLingJi {

const wchar_t kIconCacheFileName[] = L"Orvane.svgs";

CByteBuffer rg_TuBiaoBaoHuanCun;
int32_t rg_TuBiaoBaoHuanCunHaXi = 0;
bool IconCacheFileRead = false;

namespace {

// A cache file this large is no cache of ours; it is not read.
constexpr LONGLONG kMaxCacheFileBytes = 256LL * 1024 * 1024;
// Records are only ever appended: grow the buffer in large steps.
constexpr int kBufferStep = 16 * 1024;

InputBoxWindowCloser g_closeInputBoxWindow = nullptr;
int g_renders = 0;

// The whole file, or nothing when it is missing, unreadable or too large.
void ReadCacheFile(const std::wstring& path, CByteBuffer& out) {
    out.Clear();
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart <= kMaxCacheFileBytes) {
        out.SetSize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        if (!ReadFile(file, out.Data(), static_cast<DWORD>(out.Size()), &read, nullptr) || read != out.Size())
            out.Clear();
    }
    CloseHandle(file);
}

void LoadOnce() {
    if (IconCacheFileRead) return;
    IconCacheFileRead = true;
    rg_TuBiaoBaoHuanCun.SetGrowthStep(kBufferStep);
    ReadCacheFile(IconCacheFilePath(), rg_TuBiaoBaoHuanCun);
    // What follows the last whole record (a write cut short,
    // damage) is dropped: records appended after it could never be found.
    const size_t whole = WholeIconRecordBytes(rg_TuBiaoBaoHuanCun.Data(), rg_TuBiaoBaoHuanCun.Size());
    if (whole != rg_TuBiaoBaoHuanCun.Size()) rg_TuBiaoBaoHuanCun.SetSize(whole);
    rg_TuBiaoBaoHuanCunHaXi = BlockHash31(rg_TuBiaoBaoHuanCun.Data(), rg_TuBiaoBaoHuanCun.Size());
}

void LoadResource(int32_t resourceId, CByteBuffer& out) {
    const WORD id = static_cast<WORD>(resourceId & 0xFFFF);
    if (id == 0) return;
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!found) return;
    HGLOBAL loaded = ::LoadResource(module, found);
    const DWORD size = SizeofResource(module, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (data && size) out.Assign(data, size);
}

void PutInt32(uint8_t* at, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
    at[2] = static_cast<uint8_t>(v >> 16);
    at[3] = static_cast<uint8_t>(v >> 24);
}

bool EnsureFolder(const std::wstring& folder) {
    if (folder.empty()) return true;
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // Parents first; a drive ("C:") or a share root needs no making.
    const std::wstring parent = rg_QuWenJianMuLu(folder, false);
    if (!parent.empty() && parent.size() < folder.size() && parent.back() != L':' && parent.back() != L'\\')
        EnsureFolder(parent);
    return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace

std::wstring IconCacheFilePath() {
    return ProgramFolder() + kIconCacheFileName;
}

int IconCacheRenderCount() { return g_renders; }

void SetInputBoxWindowCloser(InputBoxWindowCloser closer) { g_closeInputBoxWindow = closer; }

CByteBuffer rg_XuanRanSVGTuBiao(int32_t resourceId, CByteBuffer& svgBytes, int32_t width, int32_t height,
                                int32_t format, bool noScale, int32_t background) {
    LoadOnce();
    CByteBuffer result;
    if (svgBytes.Empty()) LoadResource(resourceId, svgBytes);
    const int32_t svgHash = BlockHash31(svgBytes.Data(), svgBytes.Size());
    if (!noScale) {
        width = rg_DPISuoFang(width);
        height = rg_DPISuoFang(height);
    }
    uint8_t key[kIconKeyWithBackgroundBytes];
    PutInt32(key, svgHash);
    PutInt32(key + 4, width);
    PutInt32(key + 8, height);
    PutInt32(key + 12, format);
    PutInt32(key + 16, background);
    const size_t keyLength = background != 0 ? kIconKeyWithBackgroundBytes : kIconKeyBytes;

    IconRecordView found;
    if (FindIconRecord(rg_TuBiaoBaoHuanCun.Data(), rg_TuBiaoBaoHuanCun.Size(), key, keyLength, found)) {
        result.Assign(rg_TuBiaoBaoHuanCun.Data() + found.payloadOffset, found.payloadLength);
        return result;
    }
    ++g_renders;
    const std::vector<uint8_t> picture = RenderSvg(svgBytes.Data(), svgBytes.Size(), width, height,
                                                   static_cast<uint32_t>(background), format);
    result.Assign(picture.data(), picture.size());
    // A picture that cannot be drawn is kept as an empty payload, so the same
    // request is not drawn again, in this run or later ones.
    uint8_t length[4];
    PutInt32(length, static_cast<int32_t>(picture.size()));
    rg_TuBiaoBaoHuanCun.Append(length, sizeof(length));
    rg_TuBiaoBaoHuanCun.Append(key, keyLength);
    rg_TuBiaoBaoHuanCun.Append(picture.data(), picture.size());
    return result;
}

CByteBuffer rg_QuSVGTuBiao(int32_t resourceId, int32_t width, int32_t height) {
    CByteBuffer svg;
    return rg_XuanRanSVGTuBiao(resourceId, svg, width, height, 0, true, 0);
}

void rg_BaoCunTuBiaoHuanCun() {
    const int32_t hash = BlockHash31(rg_TuBiaoBaoHuanCun.Data(), rg_TuBiaoBaoHuanCun.Size());
    if (hash != rg_TuBiaoBaoHuanCunHaXi) {
        // The hash is remembered only once the file is written whole, so a
        // failed save is tried again at the next one.
        if (rg_TuBiaoBaoHuanCun.Empty() || rg_XieTuBiaoHuanCunWenJian(IconCacheFilePath()))
            rg_TuBiaoBaoHuanCunHaXi = hash;
    }
    if (g_closeInputBoxWindow) g_closeInputBoxWindow();
}

bool rg_XieTuBiaoHuanCunWenJian(const std::wstring& path) {
    if (path.empty()) return false;
    EnsureFolder(rg_QuWenJianMuLu(path, false));
    // One more try after a failure; the old file stays whole meanwhile.
    for (int attempt = 0; attempt < 2; ++attempt)
        if (ReplaceFileBytes(path, rg_TuBiaoBaoHuanCun.Data(), rg_TuBiaoBaoHuanCun.Size())) return true;
    return false;
}

}  // namespace rg_Orvane_MingLingJi
