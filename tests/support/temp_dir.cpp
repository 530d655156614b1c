/*
 * Makes uniquely named folders with `mkdtemp` and removes them on destruction, while `WritableDir`
 * drops the key-value store before each change of the writable path.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"

namespace testing_support {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zub_test_XXXXXX").string();
    // `mkdtemp` fills in the six X's in place, so it needs the string's writable buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

WritableDir::WritableDir() {
    platform::UserDefault::destroyInstance();
    platform::FileUtils::getInstance().setWritablePath(dir_.path());
}

// This body runs before `dir_` is destroyed, so the path is reset while the folder still exists.
WritableDir::~WritableDir() {
    platform::UserDefault::destroyInstance();
    platform::FileUtils::getInstance().setWritablePath({});
}

}  // namespace testing_support
