/*
 * Checks how a path is cut into folder, file name, stem and extension. Folder and name split at
 * the last separator, which a flag selects: backslash when false, slash when true. Stem and
 * extension then divide the name at its last dot.
 */
#include <gtest/gtest.h>

#include "text/PathParts.h"

using namespace rg_Orvane_MingLingJi;

namespace {

struct PathCase {
    const wchar_t* path;
    const wchar_t* folder;
    const wchar_t* name;
    const wchar_t* stem;
    const wchar_t* extension;
};

// The folder loses its closing backslash, so "C:\" gives "C:". A dot in a folder name does not
// count: "Tools.2\Readme" has no extension. With a leading dot only, as in ".cfg", the stem is
// empty.
const PathCase kBackslashCases[] = {
    {L"C:\\Tools\\Demo.exe", L"C:\\Tools", L"Demo.exe", L"Demo", L"exe"},
    {L"C:\\Tools\\", L"C:\\Tools", L"", L"", L""},
    {L"C:\\", L"C:", L"", L"", L""},
    {L"Demo.exe", L"", L"Demo.exe", L"Demo", L"exe"},
    {L"C:\\Tools\\Demo.tar.gz", L"C:\\Tools", L"Demo.tar.gz", L"Demo.tar", L"gz"},
    {L"C:\\Tools.2\\Readme", L"C:\\Tools.2", L"Readme", L"Readme", L""},
    {L"C:\\Tools\\.cfg", L"C:\\Tools", L".cfg", L"", L"cfg"},
    {L"C:\\Tools\\Demo.", L"C:\\Tools", L"Demo.", L"Demo", L""},
    {L"C:/Tools/Demo.exe", L"", L"C:/Tools/Demo.exe", L"C:/Tools/Demo", L"exe"},
    {L"", L"", L"", L"", L""},
};

}  // namespace

TEST(PathParts, BackslashTable) {
    for (const PathCase& c : kBackslashCases) {
        SCOPED_TRACE(testing::Message() << "path index " << (&c - kBackslashCases));
        EXPECT_EQ(c.folder, rg_QuWenJianMuLu(c.path, false));
        EXPECT_EQ(c.name, rg_QuWenJianMing(c.path, false));
        EXPECT_EQ(c.stem, rg_QuWenJianZhuMing(c.path));
        EXPECT_EQ(c.extension, rg_QuKuoZhanMing(c.path));
    }
}

TEST(PathParts, SlashModeSplitsAtSlashOnly) {
    EXPECT_EQ(L"C:/Tools", rg_QuWenJianMuLu(L"C:/Tools/Demo.exe", true));
    EXPECT_EQ(L"Demo.exe", rg_QuWenJianMing(L"C:/Tools/Demo.exe", true));
    // The other separator is an ordinary character, so the whole path becomes the name.
    EXPECT_EQ(L"", rg_QuWenJianMuLu(L"C:\\Tools\\Demo.exe", true));
    EXPECT_EQ(L"C:\\Tools\\Demo.exe", rg_QuWenJianMing(L"C:\\Tools\\Demo.exe", true));
    EXPECT_EQ(L"icon.svg", rg_QuWenJianMing(L"http://host/NewsInfo/icon.svg", true));
}
