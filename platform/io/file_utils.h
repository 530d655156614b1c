#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/io/file_bytes.h"
#include "platform/io/missing_resources.h"

namespace platform {

// Files of the packaged resources (read through the resource root and search paths) and of the
// application's writable folder. Paths are plain UTF-8 strings; a relative name is resolved
// against the search paths first, then the resource root.
class FileUtils {
public:
    static FileUtils& getInstance();

    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The writable folder always ends with "/"; by default a folder under the system's temporary
    // directory, created on first use. Tests and the host point it at their own folder.
    void setWritablePath(const std::string& dir);
    std::string getWritablePath();

    // The full path of an existing file, or the empty string when none is found.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;

    // Whole-file reads; nullopt when the file is missing or unreadable.
    std::optional<std::string> getContents(const std::string& name) const;
    // The same into `contents`, whose storage is reused; false, with `contents` empty, where the
    // above is nullopt.
    bool getContents(const std::string& name, std::string& contents) const;
    // The whole file read-only into `bytes` (see FileBytes), for large files read once such as
    // the table files: read into its buffer, which is never filled first; false, with `bytes`
    // empty, where getContents is nullopt.
    bool readContents(const std::string& name, FileBytes& bytes) const;
    // Whole-file read as text; empty when missing.
    std::string getStringFromFile(const std::string& name) const;

    // Writes the whole file, replacing it; false when the write or the close fails.
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool createDirectory(const std::string& path) const;
    bool removeDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;

    // What the caches and loaders asked for and did not find in this run.
    MissingResources& missingResources() { return missing_; }

private:
    FileUtils() = default;
    static bool isAbsolute(const std::string& path);

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    MissingResources missing_;
};

}  // namespace platform
