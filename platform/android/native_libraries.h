#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct NativeLibraryCall {
    std::string entry;
    std::vector<std::string> arguments;
};

// A shared library opened by file name, standing for an optional kit (the crash reporter) that
// the device may or may not carry. Its entry points take text arguments; calls are recorded.
class NativeLibrary {
public:
    NativeLibrary(std::string fileName, std::set<std::string, std::less<>> entries);

    const std::string& fileName() const { return fileName_; }
    bool hasEntry(std::string_view entry) const;
    // False, and nothing recorded, when the library does not export the entry.
    bool call(std::string_view entry, std::vector<std::string> arguments = {});
    std::vector<NativeLibraryCall> calls() const;

private:
    const std::string fileName_;
    const std::set<std::string, std::less<>> entries_;
    mutable std::mutex mutex_;
    std::vector<NativeLibraryCall> calls_;
};

// The libraries the device carries. None by default: a lookup finds nothing until a test or the
// host installs a library under its file name.
class NativeLibraries {
public:
    static NativeLibraries& getInstance();

    std::shared_ptr<NativeLibrary> install(std::string fileName, std::vector<std::string> entries);
    void uninstall(std::string_view fileName);
    void reset();

    // Null when no library of that name is installed.
    std::shared_ptr<NativeLibrary> open(std::string_view fileName) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<NativeLibrary>, std::less<>> libraries_;
};

}  // namespace platform
