/*
 * Turns resource names into full paths and reads, writes and removes files through the standard
 * library. Folder settings pass through withSlash, so the lookup can join folder and name by plain
 * concatenation. Reads by name go through fullPathForFilename, while writes and folder calls take
 * their path as given. Failures come back as false, nullopt or an empty string.
 */
#include "platform/io/file_utils.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

namespace {

// An empty folder stays empty: adding a slash would turn "no prefix" into the root of the file
// system.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

// The error_code overload makes a missing or unreachable path plain false instead of an exception.
bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setResourceRoot(const std::string& dir) { resourceRoot_ = withSlash(dir); }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const auto& p : paths) searchPaths_.push_back(withSlash(p));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), withSlash(path));
    } else {
        searchPaths_.push_back(withSlash(path));
    }
}

void FileUtils::setWritablePath(const std::string& dir) { writablePath_ = withSlash(dir); }

std::string FileUtils::getWritablePath() {
    // An empty path means not yet chosen, so setting an empty one brings the default back at the
    // next call.
    if (writablePath_.empty()) {
        std::error_code ec;
        fs::path dir = fs::temp_directory_path(ec) / "zub_writable";
        fs::create_directories(dir, ec);
        writablePath_ = withSlash(dir.string());
    }
    return writablePath_;
}

bool FileUtils::isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// The first match wins, so the order of the search paths decides. With root "res/" and search path
// "hd/", "a.png" is tried as "res/hd/a.png", then as "res/a.png". An absolute search path is used
// without the root, and an absolute name skips the search altogether.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (isAbsolute(name)) return isRegularFile(name) ? name : std::string();
    for (const auto& dir : searchPaths_) {
        std::string candidate = isAbsolute(dir) ? dir + name : resourceRoot_ + dir + name;
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = resourceRoot_ + name;
    return isRegularFile(candidate) ? candidate : std::string();
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<std::string> FileUtils::getContents(const std::string& name) const {
    std::string contents;
    if (!getContents(name, contents)) return std::nullopt;
    return contents;
}

bool FileUtils::getContents(const std::string& name, std::string& contents) const {
    contents.clear();
    std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // Read at its size in one go: table files run to megabytes, and a growing stream buffer
    // would copy them several times over.
    const std::streamoff size = in.tellg();
    // A stream that cannot tell its position gives -1 and goes straight to the copy below.
    if (size >= 0) {
        contents.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        // Accepted only if all the bytes came and nothing follows them. A file stating size 0 but
        // holding bytes fails the peek and is read again below.
        if (in.read(contents.data(), size) && in.peek() == std::ifstream::traits_type::eof()) return true;
        contents.clear();
        if (in.bad()) return false;
        // The short read or the peek may have left eof or fail set, and reading on needs both
        // cleared.
        in.clear();
        in.seekg(0);
    }
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return false;
    contents = std::move(out).str();
    return true;
}

bool FileUtils::readContents(const std::string& name, FileBytes& bytes) const {
    bytes.release();
    // An absolute path is opened straight away: the read itself turns away what is no regular file,
    // so a lookup first would only ask the file system twice.
    const std::string path = isAbsolute(name) ? name : fullPathForFilename(name);
    if (path.empty()) return false;
    if (bytes.read(path) == FileBytes::Outcome::Done) return true;
    bytes.release();
    return false;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return getContents(name).value_or(std::string());
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closed before the check, since buffered bytes may reach the file only here and a full disk
    // would show no earlier.
    out.close();
    return !out.fail();
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Asks whether the folder is there now, because create_directories also returns false for one
    // that already existed.
    return fs::is_directory(path, ec);
}

// Removes the whole tree; a path that does not exist counts as success, unlike in removeFile.
bool FileUtils::removeDirectory(const std::string& path) const {
    std::error_code ec;
    fs::remove_all(path, ec);
    return !ec;
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code ec;
    return fs::remove(path, ec) && !ec;
}

}  // namespace platform
