#include "platform/io/file_utils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "support/temp_dir.h"

namespace {

using platform::FileUtils;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = FileUtils::getInstance();
        savedRoot_ = files.getResourceRoot();
        savedPaths_ = files.getSearchPaths();
        files.setResourceRoot(root_.path());
        files.setSearchPaths({});
    }
    void TearDown() override {
        auto& files = FileUtils::getInstance();
        files.setResourceRoot(savedRoot_);
        files.setSearchPaths(savedPaths_);
    }
    testing_support::TempDir root_;
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

TEST_F(FileUtilsTest, SearchPathsComeBeforeTheRoot) {
    auto& files = FileUtils::getInstance();
    ASSERT_TRUE(files.createDirectory(root_.path() + "hd"));
    ASSERT_TRUE(files.writeStringToFile("root", root_.path() + "a.txt"));
    EXPECT_EQ(files.getStringFromFile("a.txt"), "root");
    ASSERT_TRUE(files.writeStringToFile("hd", root_.path() + "hd/a.txt"));
    files.addSearchPath("hd");
    EXPECT_EQ(files.fullPathForFilename("a.txt"), root_.path() + "hd/a.txt");
    EXPECT_EQ(files.getStringFromFile("a.txt"), "hd");
    EXPECT_FALSE(files.isFileExist("b.txt"));
    EXPECT_FALSE(files.getContents("b.txt").has_value());
}

TEST_F(FileUtilsTest, WholeFilesKeepTheirBytes) {
    auto& files = FileUtils::getInstance();
    const std::string bytes("a\0b\xff", 4);
    ASSERT_TRUE(files.writeStringToFile(bytes, root_.path() + "bin"));
    EXPECT_EQ(files.getContents(root_.path() + "bin").value(), bytes);
}

// A buffer that held a longer file holds exactly the next file's bytes, and nothing once a file
// is missing.
TEST_F(FileUtilsTest, AReusedBufferHoldsExactlyTheFileRead) {
    auto& files = FileUtils::getInstance();
    ASSERT_TRUE(files.writeStringToFile(std::string(5000, 'x'), root_.path() + "long"));
    ASSERT_TRUE(files.writeStringToFile(std::string("a\0b", 3), root_.path() + "short"));
    ASSERT_TRUE(files.writeStringToFile("", root_.path() + "empty"));
    std::string buffer;
    ASSERT_TRUE(files.getContents(root_.path() + "long", buffer));
    EXPECT_EQ(buffer, std::string(5000, 'x'));
    ASSERT_TRUE(files.getContents(root_.path() + "short", buffer));
    EXPECT_EQ(buffer, std::string("a\0b", 3));
    ASSERT_TRUE(files.getContents(root_.path() + "empty", buffer));
    EXPECT_EQ(buffer, "");
    buffer = "left over";
    EXPECT_FALSE(files.getContents(root_.path() + "missing", buffer));
    EXPECT_EQ(buffer, "");
}

// Whole files read into bytes of their own, by a read or a mapping, hold what getContents gives:
// a longer file then a shorter one leave exactly the shorter's bytes, an empty file is read as
// empty, and a missing one leaves nothing.
TEST_F(FileUtilsTest, FileBytesHoldExactlyTheFileRead) {
    auto& files = FileUtils::getInstance();
    ASSERT_TRUE(files.writeStringToFile(std::string(50000, 'x'), root_.path() + "long"));
    ASSERT_TRUE(files.writeStringToFile(std::string("a\0b\xff", 4), root_.path() + "short"));
    ASSERT_TRUE(files.writeStringToFile("", root_.path() + "empty"));
    using Fill = bool (FileUtils::*)(const std::string&, platform::FileBytes&) const;
    for (const auto& [way, fill, maps] :
         {std::tuple<const char*, Fill, bool>{"read", &FileUtils::readContents, false},
          {"mapped", &FileUtils::mapContents, true}}) {
        platform::FileBytes bytes;
        for (const char* name : {"long", "short", "empty", "short", "long"}) {
            ASSERT_TRUE((files.*fill)(root_.path() + name, bytes)) << way << " " << name;
            EXPECT_EQ(bytes.view(), files.getContents(root_.path() + name).value()) << way << " " << name;
            // A file of no bytes has no pages to map.
            EXPECT_EQ(bytes.mapped(), maps && std::string_view(name) != "empty") << way << " " << name;
        }
        EXPECT_FALSE((files.*fill)(root_.path() + "missing", bytes)) << way;
        EXPECT_TRUE(bytes.view().empty()) << way;
        EXPECT_FALSE(bytes.mapped()) << way;
        ASSERT_TRUE((files.*fill)("short", bytes)) << way;
        EXPECT_EQ(bytes.view(), std::string_view("a\0b\xff", 4)) << way;
        bytes.release();
        EXPECT_TRUE(bytes.view().empty()) << way;
    }
}

// A system file states no size and still holds bytes, on a machine of a few cores more than a first
// read takes (the cpu list): both ways read
// it whole, and as getContents does where it reads it (lines of a clock rate may move between
// reads).
TEST_F(FileUtilsTest, FileBytesReadSystemFilesOfNoStatedSize) {
    const auto steadyLines = [](std::string_view text) {
        std::vector<std::string> lines;
        std::istringstream in{std::string(text)};
        for (std::string line; std::getline(in, line);) {
            if (line.find("MHz") == std::string::npos) lines.push_back(line);
        }
        return lines;
    };
    auto& files = FileUtils::getInstance();
    if (!files.isFileExist("/proc/cpuinfo")) GTEST_SKIP() << "no system files here";
    for (const char* path : {"/proc/self/cmdline", "/proc/cpuinfo"}) {
        platform::FileBytes read;
        platform::FileBytes mapped;
        ASSERT_TRUE(files.readContents(path, read)) << path;
        ASSERT_TRUE(files.mapContents(path, mapped)) << path;
        EXPECT_FALSE(read.view().empty()) << path;
        EXPECT_FALSE(mapped.mapped()) << path;
        EXPECT_EQ(steadyLines(mapped.view()), steadyLines(read.view())) << path;
        if (const std::optional<std::string> plain = files.getContents(path)) {
            EXPECT_EQ(steadyLines(read.view()), steadyLines(*plain)) << path;
        }
    }
}

// A stored table is replaced by renaming a new file over it: bytes mapped from the old file stay
// the old file's.
TEST_F(FileUtilsTest, MappedBytesOutliveTheFileReplaced) {
    auto& files = FileUtils::getInstance();
    ASSERT_TRUE(files.writeStringToFile("old bytes", root_.path() + "table"));
    platform::FileBytes bytes;
    ASSERT_TRUE(files.mapContents(root_.path() + "table", bytes));
    ASSERT_TRUE(files.writeStringToFile("new", root_.path() + "table.part"));
    ASSERT_EQ(std::rename((root_.path() + "table.part").c_str(), (root_.path() + "table").c_str()), 0);
    EXPECT_EQ(bytes.view(), "old bytes");
    ASSERT_TRUE(files.readContents(root_.path() + "table", bytes));
    EXPECT_EQ(bytes.view(), "new");
}

TEST_F(FileUtilsTest, WriteIntoAMissingFolderFails) {
    EXPECT_FALSE(FileUtils::getInstance().writeStringToFile("x", root_.path() + "no/such/file"));
}

TEST_F(FileUtilsTest, RemoveDirectoryTakesTheTree) {
    auto& files = FileUtils::getInstance();
    ASSERT_TRUE(files.createDirectory(root_.path() + "x/y/z"));
    ASSERT_TRUE(files.writeStringToFile("1", root_.path() + "x/y/z/f"));
    EXPECT_TRUE(files.removeDirectory(root_.path() + "x"));
    EXPECT_FALSE(files.isDirectoryExist(root_.path() + "x"));
}

}  // namespace
