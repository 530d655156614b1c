#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "toolkit/zub_utils.h"

namespace {

constexpr mode_t kFolderMode = 0775;

bool writeFile(const std::string& path, const char* mode, const void* data, std::size_t size) {
    ZubUtils::CheckFile(path.c_str());
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (file == nullptr) return false;
    // An empty vector's data may be null, which fwrite must not see.
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    // Buffered bytes reach the disk only at the close, so its failure is a lost write too.
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

}  // namespace

void ZubUtils::CheckFile(const char* path) {
    if (path == nullptr) return;
    const std::string full(path);
    for (std::size_t i = 1; i < full.size(); ++i) {
        if (full[i] != '/' || full[i - 1] == ':') continue;
        // Failures are expected (the folder is there already) and the open reports the rest.
        ::mkdir(full.substr(0, i).c_str(), kFolderMode);
    }
}

bool ZubUtils::WriteTextFile(const std::string& path, const std::string& content) {
    return writeFile(path, "wt", content.data(), content.size());
}

bool ZubUtils::WriteAddTextFile(const std::string& path, const std::string& content) {
    return writeFile(path, "a", content.c_str(), std::strlen(content.c_str()));
}

bool ZubUtils::WriteDataFile(const std::string& path, const std::vector<unsigned char>& content) {
    return writeFile(path, "wb", content.data(), content.size());
}
