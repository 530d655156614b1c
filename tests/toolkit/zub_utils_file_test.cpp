/*
 * Exercises the ZubUtils writers and CheckFile on real files and reads the results back through
 * platform::FileUtils, so writer and reader have to agree on the same path. Paths are made by
 * plain appending to dir_.path(), which therefore has to end in a slash. The fixture's folder
 * belongs to one test, so files of one case can't feed another. The device suite at the end works
 * without the fixture, since its target is a system device.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/file_utils.h"
#include "support/temp_dir.h"
#include "toolkit/zub_utils.h"

namespace {

using namespace std::string_literals;

class ZubUtilsFileTest : public ::testing::Test {
protected:
    // A file that can't be read gives "<missing>", which keeps it apart from an empty file, read
    // as "".
    std::string contents(const std::string& path) const {
        return platform::FileUtils::getInstance().getContents(path).value_or("<missing>");
    }
    bool isFolder(const std::string& path) const {
        return platform::FileUtils::getInstance().isDirectoryExist(path);
    }

    testing_support::WritableDir dir_;
};

TEST_F(ZubUtilsFileTest, WritersCreateTheFoldersOfTheirPath) {
    const std::string root = dir_.path();
    // The s suffix keeps the zero byte inside the text: 7 characters go out, where a plain literal
    // would end after "one".
    ASSERT_TRUE(ZubUtils::WriteTextFile(root + "data/tables/a.txt", "one\0two"s));
    EXPECT_EQ(contents(root + "data/tables/a.txt"), "one\0two"s);
    // The second text is shorter on purpose: without truncation, the tail of the first would still
    // follow the "x".
    ASSERT_TRUE(ZubUtils::WriteTextFile(root + "data/tables/a.txt", "x"));
    EXPECT_EQ(contents(root + "data/tables/a.txt"), "x");

    ASSERT_TRUE(ZubUtils::WriteAddTextFile(root + "logs/day/log.txt", "first\n"));
    // Appending stops at the first zero byte, unlike WriteTextFile: of these 14 characters the 7
    // up to the newline arrive.
    ASSERT_TRUE(ZubUtils::WriteAddTextFile(root + "logs/day/log.txt", "second\n\0hidden"s));
    EXPECT_EQ(contents(root + "logs/day/log.txt"), "first\nsecond\n");

    // Zero, line feed and carriage return are among the bytes, so a cut at zero or a newline
    // translation would show.
    const std::vector<unsigned char> bytes{0x00, 0xFF, 0x0A, 0x0D, 0x7F};
    ASSERT_TRUE(ZubUtils::WriteDataFile(root + "bin/x/y.dat", bytes));
    EXPECT_EQ(contents(root + "bin/x/y.dat"), std::string(bytes.begin(), bytes.end()));
    // An empty vector still opens and truncates the file; the five earlier bytes must be gone.
    ASSERT_TRUE(ZubUtils::WriteDataFile(root + "bin/x/y.dat", {}));
    EXPECT_EQ(contents(root + "bin/x/y.dat"), "");
}

TEST_F(ZubUtilsFileTest, CheckFileMakesFoldersUpToTheLastSlash) {
    const std::string root = dir_.path();
    // What follows the last slash counts as a file name, so r isn't made; with a slash at the end,
    // as in s/t/ below, the whole path is folders.
    ZubUtils::CheckFile((root + "p/q/r").c_str());
    EXPECT_TRUE(isFolder(root + "p/q"));
    EXPECT_FALSE(std::filesystem::exists(root + "p/q/r"));

    ZubUtils::CheckFile((root + "s/t/").c_str());
    EXPECT_TRUE(isFolder(root + "s/t"));

    // A slash right after a colon makes no folder, so nothing below it can be made either.
    ZubUtils::CheckFile((root + "u:/v/w").c_str());
    EXPECT_FALSE(std::filesystem::exists(root + "u:"));
    EXPECT_FALSE(ZubUtils::WriteTextFile(root + "u:/v/w", "x"));

    // A null path has no result to look at; returning without a crash is the check.
    ZubUtils::CheckFile(nullptr);
}

TEST_F(ZubUtilsFileTest, FailedWritesAreReported) {
    const std::string root = dir_.path();
    ASSERT_TRUE(ZubUtils::WriteTextFile(root + "file", "x"));
    // A file stands where a folder is needed.
    EXPECT_FALSE(ZubUtils::WriteTextFile(root + "file/inner.txt", "x"));
    EXPECT_FALSE(ZubUtils::WriteAddTextFile(root + "file/inner.txt", "x"));
    EXPECT_FALSE(ZubUtils::WriteDataFile(root + "file/inner.txt", {1}));
    // The path is a folder.
    ZubUtils::CheckFile((root + "folder/").c_str());
    EXPECT_FALSE(ZubUtils::WriteTextFile(root + "folder", "x"));
}

TEST(ZubUtilsFullDeviceTest, AWriteThatCannotLandIsReported) {
    // Linux provides this device, and writes to it fail for lack of space. Elsewhere the test
    // skips instead of creating an ordinary file of that name.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // Opens fine; the bytes fail at the write or the close.
    EXPECT_FALSE(ZubUtils::WriteTextFile("/dev/full", "text"));
    EXPECT_FALSE(ZubUtils::WriteAddTextFile("/dev/full", "text"));
    EXPECT_FALSE(ZubUtils::WriteDataFile("/dev/full", {1, 2, 3}));
}

}  // namespace
