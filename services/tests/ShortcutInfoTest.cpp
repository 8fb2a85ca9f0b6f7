#include "services/files/ShortcutInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/ScopedTempDir.h"

using rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_KuaiJieFangShiXinXiLei;

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low byte first and drops everything above 16 bits, so 0x0641 becomes 41 06. Put32 and
// Put64 are built on this and get their byte order from it.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void Put64(Bytes& b, uint64_t v) {
    Put32(b, static_cast<uint32_t>(v));
    Put32(b, static_cast<uint32_t>(v >> 32));
}
// The closing zero byte is part of the format, so an empty text still adds one byte.
void PutAnsi(Bytes& b, const std::string& text) {
    b.insert(b.end(), text.begin(), text.end());
    b.push_back(0);
}
// Overwrites four bytes in place, low byte first, for sizes and offsets known only after the rest
// is written. The vector must already reach at + 4; nothing is appended.
void Set32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// These header bits tell the reader which optional parts follow. A fixture must join its parts in
// the order of the bits, and a set bit without its part makes the reader take the next part for
// it.
constexpr uint32_t kIdList = 0x1, kLinkInfo = 0x2, kName = 0x4, kRelative = 0x8, kWorkDir = 0x10,
                   kArguments = 0x20, kIcon = 0x40;

// The shell link header, 76 bytes, with distinct values in every field.
Bytes Header(uint32_t flags) {
    Bytes b;
    Put32(b, 0x4C);
    // The same class identifier that the item list test expects as a GUID: the first three fields
    // are stored low byte first, the last eight bytes as written.
    const uint8_t clsid[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                               0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
    b.insert(b.end(), clsid, clsid + 16);
    Put32(b, flags);
    Put32(b, 0x20);                    // archive
    Put64(b, 0x01D0000000000001ULL);   // creation
    Put64(b, 0x01D0000000000002ULL);   // access
    Put64(b, 0x01D0000000000003ULL);   // write
    Put32(b, 12345);                   // file size
    Put32(b, 2);                       // icon index
    Put32(b, 3);                       // show command
    Put16(b, 0x0641);                  // hot key
    Put16(b, 0);                       // reserved
    Put32(b, 0);
    Put32(b, 0);
    return b;
}

// The size counts itself and the type byte, hence the 3: a body of 22 bytes gives an item of 25.
Bytes Item(uint8_t type, const Bytes& body) {
    Bytes b;
    Put16(b, static_cast<uint32_t>(body.size() + 3));
    b.push_back(type);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes MyComputerItem() {
    Bytes b;
    // 20 is the whole item: 2 bytes of size, 2 of type data and 16 of identifier.
    Put16(b, 20);
    b.push_back(0x1F);
    b.push_back(0x50);
    const uint8_t guid[16] = {0xE0, 0x4F, 0xD0, 0x20, 0xEA, 0x3A, 0x69, 0x10,
                              0xA2, 0xD8, 0x08, 0x00, 0x2B, 0x30, 0x30, 0x9D};
    b.insert(b.end(), guid, guid + 16);
    return b;
}

Bytes DriveItem(const std::string& root) {
    Bytes body;
    PutAnsi(body, root);
    while (body.size() < 22) body.push_back(0);
    return Item(0x2F, body);
}

// Folder and file items carry their ANSI name at item offset 14.
Bytes NamedItem(uint8_t type, const std::string& name) {
    // The size and type take 3 bytes, so 11 filler bytes bring the name to offset 14.
    Bytes body(11, 0);
    PutAnsi(body, name);
    body.push_back(0);
    return Item(type, body);
}

Bytes IdList(const std::vector<Bytes>& items) {
    Bytes list;
    for (const Bytes& item : items) list.insert(list.end(), item.begin(), item.end());
    // An item size of zero ends the list. The size written in front counts this terminator but not
    // its own two bytes, so an empty list has size 2.
    Put16(list, 0);
    Bytes b;
    Put16(b, static_cast<uint32_t>(list.size()));
    b.insert(b.end(), list.begin(), list.end());
    return b;
}

// The leading count is in UTF-16 units, not bytes, and no zero follows: jk is the count 2 and then
// four bytes. The count has 16 bits, so the text must stay below 65536 units.
Bytes StringData(const std::wstring& text) {
    Bytes b;
    Put16(b, static_cast<uint32_t>(text.size()));
    for (wchar_t c : text) Put16(b, c);
    return b;
}

// LinkInfo with a local base path and/or a network share, and a suffix last.
Bytes LinkInfo(const std::string& localBase, const std::string& share, const std::string& suffix) {
    // Seven 32-bit fields: total size at 0, header size at 4, flags at 8, then the offsets of the
    // volume at 12, local base at 16, network share at 20 and suffix at 24. The offset of an
    // absent part stays zero.
    Bytes b(28, 0);
    uint32_t flags = 0;
    Bytes volume;
    // The volume block is 17 bytes: four 32-bit fields, then an empty label at offset 16 that is
    // only its zero byte.
    Put32(volume, 17);
    Put32(volume, 3);
    Put32(volume, 0x1234);
    Put32(volume, 16);
    PutAnsi(volume, "");
    if (!localBase.empty()) {
        flags |= 1;
        // Each offset is the current length, so it must be stored before its part is appended; the
        // other way round it would point behind the part.
        Set32(b, 12, static_cast<uint32_t>(b.size()));
        b.insert(b.end(), volume.begin(), volume.end());
        Set32(b, 16, static_cast<uint32_t>(b.size()));
        PutAnsi(b, localBase);
    }
    if (!share.empty()) {
        flags |= 2;
        Set32(b, 20, static_cast<uint32_t>(b.size()));
        Bytes link;
        Put32(link, 0);  // size, fixed below
        Put32(link, 0);
        // The share name starts at 20, right after the five 32-bit fields of this block.
        Put32(link, 20);
        Put32(link, 0);
        Put32(link, 0x20000);
        PutAnsi(link, share);
        Set32(link, 0, static_cast<uint32_t>(link.size()));
        b.insert(b.end(), link.begin(), link.end());
    }
    Set32(b, 24, static_cast<uint32_t>(b.size()));
    // Written even when empty, since the suffix offset then still needs a zero byte to point to.
    PutAnsi(b, suffix);
    Set32(b, 0, static_cast<uint32_t>(b.size()));
    // 0x1C is the 28-byte header, the short form that has no offsets for Unicode copies.
    Set32(b, 4, 0x1C);
    Set32(b, 8, flags);
    return b;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A block size of zero, which ends the file's extra data.
Bytes Terminal() { return Bytes(4, 0); }

Bytes ItemListFixture() {
    return Join({Header(kIdList),
                 IdList({MyComputerItem(), DriveItem("C:\\"), NamedItem(0x31, "Tools"), NamedItem(0x32, "Demo.exe")}),
                 Terminal()});
}

// The item list deliberately leads to D:\Wrong.exe, so a target taken from it instead of from the
// link info shows up at once.
Bytes LinkInfoFixture() {
    return Join({Header(kIdList | kLinkInfo | kWorkDir | kArguments),
                 IdList({MyComputerItem(), DriveItem("D:\\"), NamedItem(0x32, "Wrong.exe")}),
                 LinkInfo("C:\\Program Files\\", "", "Demo App\\demo.exe"), StringData(L"C:\\Program Files"),
                 StringData(L"--port 80 \"a b\""), Terminal()});
}

bool Read(const Bytes& bytes, rg_KuaiJieFangShiXinXiLei& info) {
    return rg_KuaiJieFangShiXinXiLei::ReadFromBytes(bytes.data(), bytes.size(), info);
}

// Hides the Windows function of the same name, hence the :: on the call inside. An empty vector
// succeeds and leaves an empty file, because 0 bytes written equals the size.
bool WriteFile(const std::wstring& path, const Bytes& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    CloseHandle(file);
    return ok;
}

// Comparing with a new object covers the fields that the equality method looks at, without listing
// them here.
void ExpectDefaults(const rg_KuaiJieFangShiXinXiLei& info) {
    EXPECT_TRUE(info.rg_ShiFouXiangDeng(rg_KuaiJieFangShiXinXiLei()));
}

TEST(ShortcutInfo, ItemListGivesDriveFoldersAndFile) {
    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"demo.lnk");
    ASSERT_TRUE(WriteFile(path, ItemListFixture()));
    rg_KuaiJieFangShiXinXiLei info;
    // The fixture has no description, so this old value must be cleared by a successful read as
    // well.
    info.rg_BeiZhu = L"stale";
    EXPECT_TRUE(rg_KuaiJieFangShiXinXiLei::rg_DuQuKuaiJieFangShi(path, info));
    EXPECT_EQ(info.rg_BenDiMuBiao, L"C:\\Tools\\Demo.exe");
    EXPECT_EQ(info.rg_BeiZhu, L"");
    EXPECT_EQ(info.rg_KeXuanShuXing, 1);
    EXPECT_EQ(info.rg_MuBiaoWenJianShuXing, 0x20);
    EXPECT_EQ(info.rg_ChuangJianShiJian, 0x01D0000000000001LL);
    EXPECT_EQ(info.rg_FangWenShiJian, 0x01D0000000000002LL);
    EXPECT_EQ(info.rg_XiuGaiShiJian, 0x01D0000000000003LL);
    EXPECT_EQ(info.rg_MuBiaoWenJianChangDu, 12345);
    // This field receives the header's icon index, the 2 written by Header.
    EXPECT_EQ(info.rg_TuBiaoGeShu, 2);
    EXPECT_EQ(info.rg_YunXingFangShi, 3);
    EXPECT_EQ(info.rg_KuaiJieJian, 0x0641);
    const GUID shellLink = {0x00021401, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
    EXPECT_TRUE(info.rg_GUID == shellLink);
}

TEST(ShortcutInfo, ItemListShapes) {
    struct Case {
        const char* name;
        std::vector<Bytes> items;
        const wchar_t* target;
    } cases[] = {
        {"two folders and a file",
         {MyComputerItem(), DriveItem("C:\\"), NamedItem(0x31, "A"), NamedItem(0x31, "B"), NamedItem(0x32, "x.exe")},
         L"C:\\A\\B\\x.exe"},
        {"ends with a folder", {MyComputerItem(), DriveItem("C:\\"), NamedItem(0x31, "Tools")}, L"C:\\Tools\\"},
        {"ends after the drive", {MyComputerItem(), DriveItem("E:\\")}, L"E:\\"},
        {"folder name ending in a backslash", {MyComputerItem(), DriveItem("C:\\"), NamedItem(0x31, "A\\")}, L"C:\\A\\"},
        {"no My Computer: the item after the first is taken",
         {NamedItem(0x31, "x"), DriveItem("F:\\"), NamedItem(0x32, "y.exe")}, L"F:\\y.exe"},
        {"the last My Computer counts",
         {MyComputerItem(), DriveItem("C:\\"), MyComputerItem(), DriveItem("G:\\"), NamedItem(0x32, "z.exe")},
         L"G:\\z.exe"},
        {"no drive after My Computer", {MyComputerItem(), NamedItem(0x31, "Tools")}, L""},
        {"another item type stops the folders",
         {MyComputerItem(), DriveItem("C:\\"), NamedItem(0x31, "A"), NamedItem(0x40, "B"), NamedItem(0x32, "c.exe")},
         L"C:\\A\\"},
    };
    for (const Case& c : cases) {
        rg_KuaiJieFangShiXinXiLei info;
        // A list without a usable drive still reads successfully; only the target stays empty. The
        // walk starts after the last My Computer item, needs a drive there, adds a backslash after
        // a folder if it lacks one, and ends at the file or at an unknown type.
        EXPECT_TRUE(Read(Join({Header(kIdList), IdList(c.items), Terminal()}), info)) << c.name;
        EXPECT_EQ(info.rg_BenDiMuBiao, c.target) << c.name;
    }
}

TEST(ShortcutInfo, LinkInfoAndStringsGiveTargetAndArguments) {
    rg_KuaiJieFangShiXinXiLei info;
    ASSERT_TRUE(Read(LinkInfoFixture(), info));
    // The item list is not walked when LinkInfo is there.
    EXPECT_EQ(info.rg_BenDiMuBiao, L"C:\\Program Files\\Demo App\\demo.exe");
    EXPECT_EQ(info.rg_WangLuoMuBiao, L"");
    EXPECT_EQ(info.rg_QiShiWeiZhi, L"C:\\Program Files");
    EXPECT_EQ(info.rg_MingLingHangCanShu, L"--port 80 \"a b\"");
}

TEST(ShortcutInfo, StringsStartAfterUnicodeLinkInfoFields) {
    // Unicode copies of the base path and the suffix follow the ANSI suffix,
    // inside LinkInfoSize (their offsets are not read).
    Bytes info = LinkInfo("C:\\Tools\\", "", "demo.exe");
    for (wchar_t c : std::wstring(L"C:\\Tools\\demo.exe")) Put16(info, c);
    Put16(info, 0);
    // The strings are found by LinkInfoSize, not by the end of the suffix. With the old size the
    // reader would take the first appended character, C, as the length of the arguments.
    Set32(info, 0, static_cast<uint32_t>(info.size()));
    rg_KuaiJieFangShiXinXiLei read;
    ASSERT_TRUE(Read(Join({Header(kLinkInfo | kArguments), info, StringData(L"-x 1"), Terminal()}), read));
    EXPECT_EQ(read.rg_BenDiMuBiao, L"C:\\Tools\\demo.exe");
    EXPECT_EQ(read.rg_MingLingHangCanShu, L"-x 1");
}

TEST(ShortcutInfo, CuttingTheLastFourBytesFailsWithTheTargetKept) {
    Bytes bytes = LinkInfoFixture();
    // Removes just the terminal block, so the argument text is complete but ends exactly at the
    // last byte. The reader wants two more bytes behind a string and fails there, keeping the
    // fields it had already filled.
    bytes.resize(bytes.size() - 4);
    rg_KuaiJieFangShiXinXiLei info;
    EXPECT_FALSE(Read(bytes, info));
    EXPECT_EQ(info.rg_BenDiMuBiao, L"C:\\Program Files\\Demo App\\demo.exe");
    EXPECT_EQ(info.rg_QiShiWeiZhi, L"C:\\Program Files");
    EXPECT_EQ(info.rg_MingLingHangCanShu, L"");
    // Two more bytes after the last string are enough.
    bytes.resize(bytes.size() + 2);
    EXPECT_TRUE(Read(bytes, info));
    EXPECT_EQ(info.rg_MingLingHangCanShu, L"--port 80 \"a b\"");
}

TEST(ShortcutInfo, NetworkOnlyLinkInfo) {
    // A backslash goes between share and suffix only if the share does not end in one, so both
    // spellings give the same path.
    for (const char* share : {"\\\\server\\share", "\\\\server\\share\\"}) {
        rg_KuaiJieFangShiXinXiLei info;
        ASSERT_TRUE(Read(Join({Header(kLinkInfo), LinkInfo("", share, "dir\\tool.exe"), Terminal()}), info));
        EXPECT_EQ(info.rg_BenDiMuBiao, L"");
        EXPECT_EQ(info.rg_WangLuoMuBiao, L"\\\\server\\share\\dir\\tool.exe");
    }
}

TEST(ShortcutInfo, AllStringsInOrderAndReadAsUtf16WithoutTheUnicodeFlag) {
    // IsUnicode (0x80) is clear.
    const Bytes bytes = Join({Header(kName | kRelative | kWorkDir | kArguments | kIcon), StringData(L"备注 note"),
                              StringData(L"..\\rel.exe"), StringData(L"C:\\work"), StringData(L"jk"),
                              StringData(L"C:\\icons\\a.ico"), Terminal()});
    rg_KuaiJieFangShiXinXiLei info;
    ASSERT_TRUE(Read(bytes, info));
    EXPECT_EQ(info.rg_BeiZhu, L"备注 note");
    EXPECT_EQ(info.rg_XiangDuiLuJing, L"..\\rel.exe");
    EXPECT_EQ(info.rg_QiShiWeiZhi, L"C:\\work");
    EXPECT_EQ(info.rg_MingLingHangCanShu, L"jk");
    EXPECT_EQ(info.rg_ZiDingYiTuBiaoWenJian, L"C:\\icons\\a.ico");
    EXPECT_EQ(info.rg_BenDiMuBiao, L"");
}

TEST(ShortcutInfo, BadFilesFailCleanly) {
    testsupport::ScopedTempDir dir;
    Bytes shortFile = ItemListFixture();
    // One byte more than the 76-byte header and one less than the 78 the reader needs.
    shortFile.resize(77);
    ASSERT_TRUE(WriteFile(dir.File(L"short.lnk"), shortFile));
    ASSERT_TRUE(WriteFile(dir.File(L"empty.lnk"), {}));
    Bytes wrongHeader = ItemListFixture();
    // Changes only the header size field, from 0x4C to 0x4D; the rest of the file stays valid.
    wrongHeader[0] = 0x4D;
    ASSERT_TRUE(WriteFile(dir.File(L"header.lnk"), wrongHeader));
    // Besides the short, empty and missing files, the list tries an empty path and the directory
    // itself, neither of which can be read as a file.
    for (const std::wstring& path : {dir.File(L"short.lnk"), dir.File(L"empty.lnk"), dir.File(L"missing.lnk"),
                                     std::wstring(), dir.Path()}) {
        rg_KuaiJieFangShiXinXiLei info;
        // Old values show that these early failures reset the object, unlike a cut further on,
        // which keeps what was read before it.
        info.rg_BenDiMuBiao = L"stale";
        info.rg_TuBiaoGeShu = 9;
        EXPECT_FALSE(rg_KuaiJieFangShiXinXiLei::rg_DuQuKuaiJieFangShi(path, info)) << path;
        ExpectDefaults(info);
    }
    rg_KuaiJieFangShiXinXiLei info;
    EXPECT_FALSE(rg_KuaiJieFangShiXinXiLei::rg_DuQuKuaiJieFangShi(dir.File(L"header.lnk"), info));
    ExpectDefaults(info);
}

TEST(ShortcutInfo, SizesPointingPastTheEndFail) {
    const Bytes base = LinkInfoFixture();
    // The link info follows the 76-byte header, the 2-byte list size and the list itself. Here the
    // list is 20 + 25 + 25 + 2 = 72 bytes, so the link info starts at 150.
    const size_t linkInfoAt = 78 + (base[76] | (base[77] << 8));
    // The wrapping size matters because 150 + 0xFFFFFFFF is 149 in 32 bits, which would pass a
    // bounds check done on that sum.
    struct Case {
        const char* name;
        size_t at;
        uint32_t value;
    } cases[] = {
        {"LinkInfoSize past the end", linkInfoAt, 0x7FFFFFFF},
        {"LinkInfoSize that wraps a 32-bit sum", linkInfoAt, 0xFFFFFFFF},
        {"suffix offset past the end", linkInfoAt + 24, 0xFFFFFF00},
        {"IDListSize past the end", 76, 0xFFFF | (0x4D << 16)},
    };
    for (const Case& c : cases) {
        Bytes bytes = base;
        Set32(bytes, c.at, c.value);
        // The list size is only 16 bits wide, but Set32 wrote four bytes. This puts the first
        // item's size back, so that the list size alone is wrong.
        if (c.at == 76) {
            bytes[78 - 2] = 0xFF;
            bytes[78 - 1] = 0xFF;
            bytes[78] = base[78];
            bytes[79] = base[79];
        }
        rg_KuaiJieFangShiXinXiLei info;
        EXPECT_FALSE(Read(bytes, info)) << c.name;
        // The arguments come after each damaged place, so nothing may have been read into them.
        EXPECT_EQ(info.rg_MingLingHangCanShu, L"") << c.name;
    }
    // A string count far beyond the file.
    Bytes bytes = Join({Header(kArguments), StringData(L"abc"), Terminal()});
    // With no other part present, the string count sits right behind the header; it now claims
    // 65535 units where three exist.
    bytes[76] = 0xFF;
    bytes[77] = 0xFF;
    rg_KuaiJieFangShiXinXiLei info;
    EXPECT_FALSE(Read(bytes, info));
    // The header was read before the bad string, so its show command remains.
    EXPECT_EQ(info.rg_YunXingFangShi, 3);
    EXPECT_EQ(info.rg_MingLingHangCanShu, L"");
}

TEST(ShortcutInfo, SuffixWithoutZeroByteFails) {
    Bytes bytes = Join({Header(kLinkInfo), LinkInfo("C:\\", "", "x.exe")});
    bytes.pop_back();  // the suffix's zero byte
    // The letters fill the bytes the link info size still claims, so a size check alone would
    // pass; the read has to fail because no zero byte follows. The target stays empty although the
    // base path is intact.
    bytes.insert(bytes.end(), {'a', 'b', 'c', 'd', 'e', 'f'});
    rg_KuaiJieFangShiXinXiLei info;
    EXPECT_FALSE(Read(bytes, info));
    EXPECT_EQ(info.rg_BenDiMuBiao, L"");
}

// Bytes placed so that the page after them cannot be read: any read past the
// end faults.
class GuardedBytes {
public:
    explicit GuardedBytes(const Bytes& bytes) {
        SYSTEM_INFO system;
        GetSystemInfo(&system);
        const size_t page = system.dwPageSize;
        // Rounds the data up to whole pages and adds one as the guard. With 4096-byte pages, 100
        // bytes take two pages and start at offset 3996, so the last byte touches the guard. Empty
        // input takes the guard page alone.
        const size_t pages = (bytes.size() + page - 1) / page + 1;
        m_base = static_cast<uint8_t*>(VirtualAlloc(nullptr, pages * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        DWORD old = 0;
        // Tests must check this result first: without the protected page, an overrun could pass
        // unnoticed.
        m_guarded = m_base && VirtualProtect(m_base + (pages - 1) * page, page, PAGE_NOACCESS, &old);
        m_data = m_base + (pages - 1) * page - bytes.size();
        if (!bytes.empty()) memcpy(m_data, bytes.data(), bytes.size());
        m_size = bytes.size();
    }
    // MEM_RELEASE takes the base address and a size of 0, and frees data pages and guard together.
    ~GuardedBytes() { VirtualFree(m_base, 0, MEM_RELEASE); }
    const uint8_t* Data() const { return m_data; }
    size_t Size() const { return m_size; }
    bool Guarded() const { return m_guarded; }

private:
    bool m_guarded = false;
    uint8_t* m_base = nullptr;
    uint8_t* m_data = nullptr;
    size_t m_size = 0;
};

// A linear congruential generator that relies on unsigned wrap-around. The low 8 bits are dropped
// because they repeat quickly; the lowest one merely alternates. The caller keeps the state.
uint32_t NextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

TEST(ShortcutInfo, MutatedFilesNeverCrashOrReadOutside) {
    const Bytes seeds[] = {ItemListFixture(), LinkInfoFixture(),
                           Join({Header(kLinkInfo | kName | kArguments), LinkInfo("C:\\", "\\\\s\\t", "u.exe"),
                                 StringData(L"n"), StringData(L"a"), Terminal()})};
    // A fixed start makes the changes the same on every run, so a failure can be repeated.
    uint32_t state = 12345;
    for (const Bytes& seed : seeds) {
        // Every cut length.
        for (size_t length = 0; length <= seed.size(); ++length) {
            Bytes cut(seed.begin(), seed.begin() + length);
            // A new guarded copy for each length puts the cut itself against the guard page, not
            // just the end of the full file.
            GuardedBytes guarded(cut);
            ASSERT_TRUE(guarded.Guarded());
            rg_KuaiJieFangShiXinXiLei info;
            const bool ok = rg_KuaiJieFangShiXinXiLei::ReadFromBytes(guarded.Data(), guarded.Size(), info);
            // Shorter than the header it fails; whole, the seed reads.
            if (length < 78) {
                EXPECT_FALSE(ok) << length;
            }
            if (length == seed.size()) {
                EXPECT_TRUE(ok);
            }
        }
        // Flipped bytes and huge counts at random places.
        for (int round = 0; round < 150; ++round) {
            Bytes bytes = seed;
            const int changes = 1 + static_cast<int>(NextRandom(state) % 4);
            for (int i = 0; i < changes; ++i) {
                const size_t at = NextRandom(state) % bytes.size();
                switch (NextRandom(state) % 3) {
                case 0:
                    // The mask is between 1 and 255, never 0, so the byte really changes.
                    bytes[at] ^= static_cast<uint8_t>(1 + NextRandom(state) % 255);
                    break;
                case 1:
                    bytes[at] = 0xFF;
                    if (at + 1 < bytes.size()) bytes[at + 1] = 0xFF;
                    break;
                default:
                    // Covers a whole 32-bit size or offset when it hits one, and stops at the end
                    // of the data.
                    for (size_t k = at; k < at + 4 && k < bytes.size(); ++k) bytes[k] = 0xFF;
                    break;
                }
            }
            // About half the rounds also cut the file, to a length from 78 to its full size: for
            // 200 bytes the remainder is 0 to 122, which gives 78 to 200. It never grows, and
            // never falls below what the reader needs to get past the header.
            if (NextRandom(state) % 2) bytes.resize(78 + NextRandom(state) % (bytes.size() - 77));
            GuardedBytes guarded(bytes);
            ASSERT_TRUE(guarded.Guarded());
            rg_KuaiJieFangShiXinXiLei info;
            // The result is ignored, since a changed file may still be readable; the test is that
            // no read hits the guard page.
            rg_KuaiJieFangShiXinXiLei::ReadFromBytes(guarded.Data(), guarded.Size(), info);
        }
    }
}

TEST(ShortcutInfo, AttributeText) {
    struct Case {
        uint32_t attributes;
        const wchar_t* text;
    } cases[] = {
        {0, L""},
        {0x1, L"只读文件"},
        {0x23, L"只读文件、隐藏文件、可以存档文件"},
        {0x40, L""},
        {0x4000 | 0x1000 | 0x800 | 0x400 | 0x200 | 0x100 | 0x80 | 0x10 | 0x8 | 0x4,
         L"系统文件、卷标、文件夹、常规文件、临时文件、稀疏文件、重分析点数据、压缩内容、脱机文件、加密文件"},
        {0x80000000u | 0x2, L"隐藏文件"},
    };
    // Names are joined in rising bit order: 0x23 is 0x1, 0x2 and 0x20, so read-only, hidden and
    // archive. Bits without a name, such as 0x40, add neither text nor separator, and the top bit,
    // which makes the signed field negative, does not disturb the others.
    for (const Case& c : cases) {
        rg_KuaiJieFangShiXinXiLei info;
        info.rg_MuBiaoWenJianShuXing = static_cast<int32_t>(c.attributes);
        EXPECT_EQ(info.rg_QuWenJianShuXingWenBen(), c.text) << c.attributes;
    }
}

TEST(ShortcutInfo, TextFormLines) {
    rg_KuaiJieFangShiXinXiLei info;
    ASSERT_TRUE(Read(ItemListFixture(), info));
    const std::wstring text = info.rg_DaoWenBen();
    // The line breaks in the search text prove whole lines, and that an empty network target keeps
    // its numbered line.
    EXPECT_NE(text.find(L"\r\n1. 本地目标: C:\\Tools\\Demo.exe\r\n2. 网络目标: \r\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"\r\n9. 目标文件属性: 32(可以存档文件)\r\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"\r\n15. 运行方式: 3 (最大化)\r\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"\r\n17. GUID: {00021401-0000-0000-C000-000000000046}"), std::wstring::npos);
    // The last line, the GUID, is not followed by a line break.
    EXPECT_NE(text.substr(text.size() - 2), L"\r\n");
    // 2 and 7 both read as minimized, while 1 and 0 stand for the values that fall back to the
    // normal window.
    for (int show : {2, 7, 1, 0}) {
        info.rg_YunXingFangShi = show;
        const wchar_t* expected = show == 2 || show == 7 ? L" (最小化)\r\n" : L" (常规窗口)\r\n";
        EXPECT_NE(info.rg_DaoWenBen().find(L"15. 运行方式: " + std::to_wstring(show) + expected), std::wstring::npos);
    }
}

}  // namespace
