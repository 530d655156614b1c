#pragma once
#include <string>

// A fresh folder under the system's temporary directory, removed with its contents when the
// object goes: the writable folder of a device that exists for one run.
class ScratchFolder {
public:
    // Empty path when the folder cannot be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};
