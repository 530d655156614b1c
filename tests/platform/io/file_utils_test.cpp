#include "platform/io/file_utils.h"

#include <gtest/gtest.h>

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
