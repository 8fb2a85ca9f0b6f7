/*
 * Checks that copies of a file object share one system handle, closed when the last holder lets
 * go, and that a failed open holds nothing.
 */
#include <gtest/gtest.h>

#include "platform/system/FileReadWrite.h"
#include "tests/support/ScopedTempDir.h"

namespace {

TEST(FileReadWrite, CopiesShareOneHandleClosedWithTheLast) {
    testsupport::ScopedTempDir dir;
    CFileReadWrite file;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.ShareCount(), 0);
    ASSERT_TRUE(file.Open(dir.File(L"shared.bin")));
    // The raw value is kept because file gives up its handle before the checks end.
    const HANDLE handle = file.Handle();
    {
        CFileReadWrite copy;
        copy.rg_FuZhi(file);
        EXPECT_EQ(copy.Handle(), handle);
        EXPECT_EQ(file.ShareCount(), 2);
        EXPECT_TRUE(copy.rg_ShiFouXiangDeng(file));
        file.Close();
        DWORD flags = 0;
        EXPECT_TRUE(GetHandleInformation(handle, &flags));  // the copy still holds it
    }
    DWORD flags = 0;
    // The copy has been destroyed with its block. Open no handle before this check: the system may
    // reuse the value.
    EXPECT_FALSE(GetHandleInformation(handle, &flags));
}

TEST(FileReadWrite, AFileThatCannotBeOpenedLeavesNothingHeld) {
    CFileReadWrite file;
    EXPECT_FALSE(file.Open(L"Q:\\no\\such\\folder\\x.bin"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Handle(), nullptr);
}

}  // namespace
