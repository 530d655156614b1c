#pragma once
#include <string>

namespace testing_support {

// A fresh folder under the system's temporary directory, removed with everything in it when the
// object goes. `path()` ends with "/".
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Points the platform's writable path at a fresh temporary folder and starts the key-value store
// empty; undone when it goes.
class WritableDir {
public:
    WritableDir();
    ~WritableDir();

    const std::string& path() const { return dir_.path(); }

private:
    TempDir dir_;
};

}  // namespace testing_support
