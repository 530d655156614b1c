#include "platform/android/native_libraries.h"

#include <utility>

namespace platform {

NativeLibrary::NativeLibrary(std::string fileName, std::set<std::string, std::less<>> entries)
    : fileName_(std::move(fileName)), entries_(std::move(entries)) {}

bool NativeLibrary::hasEntry(std::string_view entry) const { return entries_.count(entry) > 0; }

bool NativeLibrary::call(std::string_view entry, std::vector<std::string> arguments) {
    // Read without the lock, since the set of entries is const after construction.
    if (!hasEntry(entry)) return false;
    std::lock_guard lock(mutex_);
    calls_.push_back(NativeLibraryCall{std::string(entry), std::move(arguments)});
    return true;
}

std::vector<NativeLibraryCall> NativeLibrary::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

NativeLibraries& NativeLibraries::getInstance() {
    static NativeLibraries instance;
    return instance;
}

std::shared_ptr<NativeLibrary> NativeLibraries::install(std::string fileName,
                                                        std::vector<std::string> entries) {
    // The name is copied here because it is moved into the map key below.
    auto library = std::make_shared<NativeLibrary>(
        fileName, std::set<std::string, std::less<>>(entries.begin(), entries.end()));
    std::lock_guard lock(mutex_);
    // Installing under a name already in use replaces the entry; holders of the former library
    // keep it, along with its recorded calls.
    libraries_[std::move(fileName)] = library;
    return library;
}

void NativeLibraries::uninstall(std::string_view fileName) {
    std::lock_guard lock(mutex_);
    // Finding first lets the string_view be used as it is and makes an unknown name a no-op.
    if (auto it = libraries_.find(fileName); it != libraries_.end()) libraries_.erase(it);
}

void NativeLibraries::reset() {
    std::lock_guard lock(mutex_);
    libraries_.clear();
}

std::shared_ptr<NativeLibrary> NativeLibraries::open(std::string_view fileName) const {
    std::lock_guard lock(mutex_);
    auto it = libraries_.find(fileName);
    return it != libraries_.end() ? it->second : nullptr;
}

}  // namespace platform
