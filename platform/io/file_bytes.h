#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The bytes of a whole file, read-only (FileUtils::readContents and mapContents fill it). A read
// goes into a buffer kept here and reused by the next read, which is never filled before the
// file's bytes overwrite it; a mapping puts the file's pages in memory instead, undone when the
// bytes are released. The bytes stay valid until the next read or release. Holds no state shared
// with other objects, so each thread may read into its own.
class FileBytes {
public:
    FileBytes() = default;
    ~FileBytes() { release(); }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::string_view view() const { return view_; }
    bool mapped() const { return mapping_ != nullptr; }
    // Drops the bytes: a mapping is undone, the read buffer keeps its storage.
    void release();

private:
    friend class FileUtils;

    enum class Outcome { Done, Unmappable, Unopened, Unreadable };
    // Both take the full path of a regular file.
    Outcome read(const std::string& path);
    // A file whose size reads as zero is left to the read, which also finds what a system file of
    // no stated size holds.
    Outcome map(const std::string& path);

    void* mapping_ = nullptr;
    std::size_t mappedBytes_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::string_view view_;
};

}  // namespace platform
