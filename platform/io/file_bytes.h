#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The bytes of a whole file, read-only (FileUtils::readContents fills it). A read goes into a
// buffer kept here and reused by the next read, which is never filled before the file's bytes
// overwrite it. The bytes stay valid until the next read or release. Holds no state shared with
// other objects, so each thread may read into its own.
class FileBytes {
public:
    FileBytes() = default;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::string_view view() const { return view_; }
    // Drops the bytes; the buffer keeps its storage.
    void release() { view_ = {}; }

private:
    friend class FileUtils;

    enum class Outcome { Done, Unopened, Unreadable };
    // Takes the full path of a file; one of no stated size (a system file) is read to its end.
    Outcome read(const std::string& path);

    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::string_view view_;
};

}  // namespace platform
