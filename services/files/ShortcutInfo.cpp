#include "services/files/ShortcutInfo.h"

#include <shlobj.h>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace rg_OrvaneMingLingJi_ChangYongJiChengLei {
namespace {

constexpr uint32_t kHeaderSize = 0x4C;
constexpr uint64_t kMinimumFileSize = 78;
constexpr uint32_t kVolumeIdAndLocalBasePath = 0x1;
constexpr uint32_t kCommonNetworkRelativeLink = 0x2;
constexpr uint8_t kDriveItem = 0x2F;
constexpr uint8_t kFolderItem = 0x31;
constexpr uint8_t kFileItem = 0x32;
// The old volume-label bit of file attributes, which the headers no longer name.
constexpr uint32_t kVolumeLabelAttribute = 0x8;
// {20D04FE0-3AEA-1069-A2D8-08002B30309D} as stored in an item.
constexpr uint8_t kMyComputer[16] = {0xE0, 0x4F, 0xD0, 0x20, 0xEA, 0x3A, 0x69, 0x10,
                                     0xA2, 0xD8, 0x08, 0x00, 0x2B, 0x30, 0x30, 0x9D};

// Bytes of the file. Every position is 64-bit so that sums of outside
// offsets and sizes cannot wrap past a check; bytes beyond the end read 0.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint64_t Size() const { return m_size; }
    uint8_t At(uint64_t pos) const { return pos < m_size ? m_data[pos] : 0; }
    uint32_t U16(uint64_t pos) const { return At(pos) | (At(pos + 1) << 8); }
    uint32_t U32(uint64_t pos) const { return U16(pos) | (U16(pos + 2) << 16); }
    uint64_t U64(uint64_t pos) const { return U32(pos) | (static_cast<uint64_t>(U32(pos + 4)) << 32); }

    // The first zero byte at or after pos and before end (capped at the
    // file's end); -1 when there is none.
    int64_t FindZero(uint64_t pos, uint64_t end) const {
        if (end > m_size) end = m_size;
        for (uint64_t i = pos; i < end; ++i)
            if (m_data[i] == 0) return static_cast<int64_t>(i);
        return -1;
    }

    // System code page text from pos up to the first zero byte before end
    // (or up to end).
    std::wstring Ansi(uint64_t pos, uint64_t end) const {
        if (end > m_size) end = m_size;
        if (pos >= end) return {};
        const int64_t zero = FindZero(pos, end);
        const uint64_t stop = zero < 0 ? end : static_cast<uint64_t>(zero);
        return FromAnsi(m_data + pos, stop - pos);
    }

    // count UTF-16LE units at pos; the caller has checked they lie in the file.
    std::wstring Utf16(uint64_t pos, uint64_t count) const {
        std::wstring text;
        text.reserve(count);
        for (uint64_t i = 0; i < count; ++i) text.push_back(static_cast<wchar_t>(U16(pos + 2 * i)));
        return text;
    }

private:
    static std::wstring FromAnsi(const uint8_t* text, uint64_t length) {
        if (length == 0 || length > 0x7FFFFFFF) return {};
        const char* chars = reinterpret_cast<const char*>(text);
        const int wide = MultiByteToWideChar(CP_ACP, 0, chars, static_cast<int>(length), nullptr, 0);
        if (wide <= 0) return {};
        std::wstring result(static_cast<size_t>(wide), L'\0');
        MultiByteToWideChar(CP_ACP, 0, chars, static_cast<int>(length), result.data(), wide);
        return result;
    }

    const uint8_t* m_data;
    uint64_t m_size;
};

struct Item {
    uint64_t offset;
    uint64_t end;  // one past the item's last byte inside the file
    uint32_t size;
};

void AppendBackslash(std::wstring& text) {
    if (text.empty() || text.back() != L'\\') text.push_back(L'\\');
}

// The local target spelled by the item list: drive, folders, file.
std::wstring TargetFromItemList(const Bytes& bytes) {
    std::vector<Item> items;
    uint64_t pos = kMinimumFileSize;
    size_t myComputer = 0;
    for (;;) {
        // A size field past the end reads 0, so the walk stops at the end.
        const uint32_t size = bytes.U16(pos);
        if (size == 0 || size >= 0x8000) break;
        const uint64_t end = pos + size < bytes.Size() ? pos + size : bytes.Size();
        if (size == 20) {
            bool same = true;
            for (int i = 0; i < 16 && same; ++i) same = bytes.At(pos + 4 + i) == kMyComputer[i];
            if (same) myComputer = items.size();
        }
        items.push_back({pos, end, size});
        pos += size;
    }

    std::wstring target;
    size_t index = myComputer + 1;
    if (index >= items.size() || bytes.At(items[index].offset + 2) != kDriveItem) return target;
    target = bytes.Ansi(items[index].offset + 3, items[index].end);
    ++index;
    while (index < items.size() && bytes.At(items[index].offset + 2) == kFolderItem) {
        target += bytes.Ansi(items[index].offset + 14, items[index].end);
        AppendBackslash(target);
        ++index;
    }
    if (index < items.size() && bytes.At(items[index].offset + 2) == kFileItem)
        target += bytes.Ansi(items[index].offset + 14, items[index].end);
    return target;
}

bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& data) {
    if (path.empty()) return false;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = false;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && size.QuadPart >= 0 &&
        static_cast<uint64_t>(size.QuadPart) <= static_cast<uint64_t>(PTRDIFF_MAX)) {
        try {
            data.resize(static_cast<size_t>(size.QuadPart));
            ok = true;
            size_t done = 0;
            while (done < data.size()) {
                const size_t left = data.size() - done;
                const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
                DWORD read = 0;
                if (!ReadFile(file, data.data() + done, chunk, &read, nullptr) || read == 0) {
                    ok = false;
                    break;
                }
                done += read;
            }
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    CloseHandle(file);
    return ok;
}

}  // namespace

bool rg_KuaiJieFangShiXinXiLei::rg_DuQuKuaiJieFangShi(const std::wstring& path, rg_KuaiJieFangShiXinXiLei& info) {
    info.rg_ChongZhi();
    std::vector<uint8_t> data;
    if (!ReadWholeFile(path, data)) return false;
    return ReadFromBytes(data.data(), data.size(), info);
}

bool rg_KuaiJieFangShiXinXiLei::ReadFromBytes(const uint8_t* data, size_t size, rg_KuaiJieFangShiXinXiLei& info) {
    info.rg_ChongZhi();
    const Bytes bytes(data, data ? size : 0);
    if (bytes.Size() < kMinimumFileSize) return false;
    if (bytes.U32(0) != kHeaderSize) return false;

    for (int i = 0; i < 16; ++i) reinterpret_cast<uint8_t*>(&info.rg_GUID)[i] = bytes.At(4 + i);
    const uint32_t flags = bytes.U32(20);
    info.rg_KeXuanShuXing = static_cast<int32_t>(flags);
    info.rg_MuBiaoWenJianShuXing = static_cast<int32_t>(bytes.U32(24));
    info.rg_ChuangJianShiJian = static_cast<int64_t>(bytes.U64(28));
    info.rg_FangWenShiJian = static_cast<int64_t>(bytes.U64(36));
    info.rg_XiuGaiShiJian = static_cast<int64_t>(bytes.U64(44));
    info.rg_MuBiaoWenJianChangDu = static_cast<int32_t>(bytes.U32(52));
    info.rg_TuBiaoGeShu = static_cast<int32_t>(bytes.U32(56));
    info.rg_YunXingFangShi = static_cast<int32_t>(bytes.U32(60));
    info.rg_KuaiJieJian = static_cast<int32_t>(bytes.U32(64));

    uint64_t pos = (flags & SLDF_HAS_ID_LIST) ? kMinimumFileSize + bytes.U16(76) : 76;

    if ((flags & SLDF_HAS_ID_LIST) && !(flags & SLDF_HAS_LINK_INFO)) info.rg_BenDiMuBiao = TargetFromItemList(bytes);

    if (flags & SLDF_HAS_LINK_INFO) {
        const uint64_t t = pos;
        if (bytes.Size() < t + 4) return false;
        const uint64_t linkInfoSize = bytes.U32(t);
        if (bytes.Size() < t + linkInfoSize + 4) return false;
        const uint32_t linkInfoFlags = bytes.U32(t + 8);
        const uint64_t localBasePath = t + bytes.U32(t + 16);
        const uint64_t networkLink = t + bytes.U32(t + 20);
        const uint64_t suffixStart = t + bytes.U32(t + 24);
        // A suffix without its zero byte inside the file: the LinkInfo does
        // not fit, and there is no place where the strings could start.
        const int64_t zero = bytes.FindZero(suffixStart, bytes.Size());
        if (zero < 0) return false;
        const std::wstring suffix = bytes.Ansi(suffixStart, static_cast<uint64_t>(zero));
        if (linkInfoFlags & kVolumeIdAndLocalBasePath)
            info.rg_BenDiMuBiao = bytes.Ansi(localBasePath, bytes.Size()) + suffix;
        if (linkInfoFlags & kCommonNetworkRelativeLink) {
            std::wstring share = bytes.Ansi(networkLink + 20, bytes.Size());
            AppendBackslash(share);
            info.rg_WangLuoMuBiao = share + suffix;
        }
        // The strings follow the whole LinkInfo. Usually that is the byte after
        // the suffix; a LinkInfo with Unicode path fields carries them after
        // the suffix, and the strings start past those.
        pos = std::max<uint64_t>(static_cast<uint64_t>(zero) + 1, t + linkInfoSize);
    }

    struct StringField {
        uint32_t flag;
        std::wstring rg_KuaiJieFangShiXinXiLei::*member;
    };
    static const StringField kStrings[] = {
        {SLDF_HAS_NAME, &rg_KuaiJieFangShiXinXiLei::rg_BeiZhu},
        {SLDF_HAS_RELPATH, &rg_KuaiJieFangShiXinXiLei::rg_XiangDuiLuJing},
        {SLDF_HAS_WORKINGDIR, &rg_KuaiJieFangShiXinXiLei::rg_QiShiWeiZhi},
        {SLDF_HAS_ARGS, &rg_KuaiJieFangShiXinXiLei::rg_MingLingHangCanShu},
        {SLDF_HAS_ICONLOCATION, &rg_KuaiJieFangShiXinXiLei::rg_ZiDingYiTuBiaoWenJian},
    };
    for (const StringField& field : kStrings) {
        if (!(flags & field.flag)) continue;
        const uint64_t count = bytes.U16(pos);
        if (bytes.Size() < pos + 2 * count + 4) return false;
        info.*field.member = bytes.Utf16(pos + 2, count);
        pos += 2 + 2 * count;
    }
    return true;
}

std::wstring rg_KuaiJieFangShiXinXiLei::rg_QuWenJianShuXingWenBen() const {
    static const struct {
        uint32_t bit;
        const wchar_t* word;
    } kWords[] = {
        {FILE_ATTRIBUTE_READONLY, L"只读文件"},
        {FILE_ATTRIBUTE_HIDDEN, L"隐藏文件"},
        {FILE_ATTRIBUTE_SYSTEM, L"系统文件"},
        {kVolumeLabelAttribute, L"卷标"},
        {FILE_ATTRIBUTE_DIRECTORY, L"文件夹"},
        {FILE_ATTRIBUTE_ARCHIVE, L"可以存档文件"},
        {FILE_ATTRIBUTE_NORMAL, L"常规文件"},
        {FILE_ATTRIBUTE_TEMPORARY, L"临时文件"},
        {FILE_ATTRIBUTE_SPARSE_FILE, L"稀疏文件"},
        {FILE_ATTRIBUTE_REPARSE_POINT, L"重分析点数据"},
        {FILE_ATTRIBUTE_COMPRESSED, L"压缩内容"},
        {FILE_ATTRIBUTE_OFFLINE, L"脱机文件"},
        {FILE_ATTRIBUTE_ENCRYPTED, L"加密文件"},
    };
    std::wstring text;
    const uint32_t attributes = static_cast<uint32_t>(rg_MuBiaoWenJianShuXing);
    for (const auto& entry : kWords) {
        if (!(attributes & entry.bit)) continue;
        if (!text.empty()) text += L"、";
        text += entry.word;
    }
    return text;
}

std::wstring rg_KuaiJieFangShiXinXiLei::rg_DaoWenBen() const {
    wchar_t guid[48];
    std::swprintf(guid, 48, L"{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned long>(rg_GUID.Data1), rg_GUID.Data2, rg_GUID.Data3, rg_GUID.Data4[0],
                  rg_GUID.Data4[1], rg_GUID.Data4[2], rg_GUID.Data4[3], rg_GUID.Data4[4], rg_GUID.Data4[5],
                  rg_GUID.Data4[6], rg_GUID.Data4[7]);
    const wchar_t* show = rg_YunXingFangShi == 3                            ? L" (最大化)"
                          : (rg_YunXingFangShi == 2 || rg_YunXingFangShi == 7) ? L" (最小化)"
                                                                                : L" (常规窗口)";
    std::wstring text = L"快捷方式信息:\r\n";
    text += L"1. 本地目标: " + rg_BenDiMuBiao + L"\r\n";
    text += L"2. 网络目标: " + rg_WangLuoMuBiao + L"\r\n";
    text += L"3. 起始位置: " + rg_QiShiWeiZhi + L"\r\n";
    text += L"4. 备注: " + rg_BeiZhu + L"\r\n";
    text += L"5. 相对路径: " + rg_XiangDuiLuJing + L"\r\n";
    text += L"6. 命令行参数: " + rg_MingLingHangCanShu + L"\r\n";
    text += L"7. 自定义图标文件: " + rg_ZiDingYiTuBiaoWenJian + L"\r\n";
    text += L"8. 可选属性: " + std::to_wstring(rg_KeXuanShuXing) + L"\r\n";
    text += L"9. 目标文件属性: " + std::to_wstring(rg_MuBiaoWenJianShuXing) + L"(" + rg_QuWenJianShuXingWenBen() +
            L")\r\n";
    text += L"10. 创建时间: " + std::to_wstring(rg_ChuangJianShiJian) + L"\r\n";
    text += L"11. 修改时间: " + std::to_wstring(rg_XiuGaiShiJian) + L"\r\n";
    text += L"12. 访问时间: " + std::to_wstring(rg_FangWenShiJian) + L"\r\n";
    text += L"13. 目标文件长度: " + std::to_wstring(rg_MuBiaoWenJianChangDu) + L"\r\n";
    text += L"14. 图标个数: " + std::to_wstring(rg_TuBiaoGeShu) + L"\r\n";
    text += L"15. 运行方式: " + std::to_wstring(rg_YunXingFangShi) + show + L"\r\n";
    text += L"16. 快捷键: " + std::to_wstring(rg_KuaiJieJian) + L"\r\n";
    text += L"17. GUID: " + std::wstring(guid);
    return text;
}

}  // namespace rg_OrvaneMingLingJi_ChangYongJiChengLei
