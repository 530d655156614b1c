#pragma once
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace testing_support {

// Points the resource root at a fresh temporary folder without search paths, and starts the
// texture, sprite-frame and program caches empty; all undone when it goes.
class ResourceDir {
public:
    ResourceDir();
    ~ResourceDir();
    ResourceDir(const ResourceDir&) = delete;
    ResourceDir& operator=(const ResourceDir&) = delete;

    const std::string& path() const { return dir_.path(); }

    // Writes a file below the root, making its folders; returns its full path.
    std::string write(const std::string& name, const std::string& contents) const;
    // A PNG header of that size, which is all the platform reads of an image.
    std::string writePng(const std::string& name, int width, int height) const;

private:
    TempDir dir_;
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

}  // namespace testing_support
