/*
 * Makes a uniquely named temporary folder and deletes it recursively on destruction, ignoring
 * errors.
 */
#include "scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

ScratchFolder::ScratchFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "game_host_XXXXXX").string();
    // mkdtemp replaces the X's in pattern with the final name.
    if (!ec && mkdtemp(pattern.data()) != nullptr) path_ = pattern + "/";
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
