#include "platform/io/file_utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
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

// Whole files read into bytes of their own hold what getContents gives: a longer file then a
// shorter one leave exactly the shorter's bytes, an empty file is read as empty, and a missing one
// leaves nothing.
TEST_F(FileUtilsTest, FileBytesHoldExactlyTheFileRead) {
    auto& files = FileUtils::getInstance();
    ASSERT_TRUE(files.writeStringToFile(std::string(50000, 'x'), root_.path() + "long"));
    ASSERT_TRUE(files.writeStringToFile(std::string("a\0b\xff", 4), root_.path() + "short"));
    ASSERT_TRUE(files.writeStringToFile("", root_.path() + "empty"));
    platform::FileBytes bytes;
    for (const char* name : {"long", "short", "empty", "short", "long"}) {
        ASSERT_TRUE(files.readContents(root_.path() + name, bytes)) << name;
        EXPECT_EQ(bytes.view(), files.getContents(root_.path() + name).value()) << name;
    }
    EXPECT_FALSE(files.readContents(root_.path() + "missing", bytes));
    EXPECT_TRUE(bytes.view().empty());
    ASSERT_TRUE(files.readContents("short", bytes));
    EXPECT_EQ(bytes.view(), std::string_view("a\0b\xff", 4));
    bytes.release();
    EXPECT_TRUE(bytes.view().empty());
}

// Only a regular file is read whole: a folder or a pipe of the name is turned away, by its full
// path as by its name, and the pipe is not waited on for a writer.
TEST_F(FileUtilsTest, FileBytesTurnAwayWhatIsNoRegularFile) {
    auto& files = FileUtils::getInstance();
    ASSERT_TRUE(files.createDirectory(root_.path() + "folder"));
    ASSERT_EQ(mkfifo((root_.path() + "pipe").c_str(), 0600), 0);
    platform::FileBytes bytes;
    for (const std::string name : {"folder", "pipe"}) {
        EXPECT_FALSE(files.readContents(root_.path() + name, bytes)) << name;
        EXPECT_FALSE(files.readContents(name, bytes)) << name;
        EXPECT_TRUE(bytes.view().empty()) << name;
    }
}

// A system file states no size and still holds bytes, on a machine of a few cores more than a first
// read takes (the cpu list): the read takes it whole, and as getContents does where it reads it
// (lines of a clock rate may move between reads).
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
        ASSERT_TRUE(files.readContents(path, read)) << path;
        EXPECT_FALSE(read.view().empty()) << path;
        if (const std::optional<std::string> plain = files.getContents(path)) {
            EXPECT_EQ(steadyLines(read.view()), steadyLines(*plain)) << path;
        }
    }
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
