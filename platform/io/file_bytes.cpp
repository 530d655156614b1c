#include "platform/io/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Closes the descriptor on every way out. Opened without blocking, so that a pipe of the name is
// turned away below instead of waited on.
class Descriptor {
public:
    explicit Descriptor(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// A system file may state no size and still hold bytes.
constexpr std::size_t kLeastReadBytes = 4096;

}  // namespace

FileBytes::Outcome FileBytes::read(const std::string& path) {
    release();
    const Descriptor file(path);
    if (file.get() < 0) return Outcome::Unopened;
    struct stat status {};
    if (fstat(file.get(), &status) != 0) return Outcome::Unreadable;
    // A directory, a pipe or a device is no file to read whole.
    if (!S_ISREG(status.st_mode)) return Outcome::Unopened;
    // One byte past the stated size, so that a single read finds the end, and a file that grew
    // since is read whole.
    std::size_t wanted =
        std::max(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)) + 1, kLeastReadBytes);
    std::size_t got = 0;
    for (;;) {
        if (wanted > capacity_) {
            auto larger = std::make_unique_for_overwrite<char[]>(wanted);
            if (got > 0) std::memcpy(larger.get(), buffer_.get(), got);
            buffer_ = std::move(larger);
            capacity_ = wanted;
        }
        const ssize_t n = ::read(file.get(), buffer_.get() + got, capacity_ - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Outcome::Unreadable;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        if (got == capacity_) wanted = capacity_ * 2;
    }
    view_ = std::string_view(buffer_.get(), got);
    return Outcome::Done;
}

}  // namespace platform
