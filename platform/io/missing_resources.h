#pragma once
#include <array>
#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The kinds of file a cache or loader asks for by name.
// A skeleton part is a skin or an animation a skeleton file lacks, named "<file> skin <name>".
enum class ResourceKind { Picture, SpriteFrame, Font, Skeleton, SkeletonPart };

// The names the caches and loaders asked for and did not find, kept per kind. Screens ask for the
// same picture every time they are built, so the warning is logged at the first request of a name
// only; the whole list is written out at the end of a run. Safe to call from any thread.
class MissingResources {
public:
    static constexpr std::size_t kKinds = 5;

    // Logs `message` as a warning and keeps the name when this kind has not missed it before;
    // false, with nothing logged, for a name already kept.
    bool report(ResourceKind kind, std::string_view name, std::string_view message);

    std::size_t count(ResourceKind kind) const;
    bool contains(ResourceKind kind, std::string_view name) const;
    // The kind's names, sorted.
    std::vector<std::string> names(ResourceKind kind) const;
    // Every name, one a line as "<kind> <name>", kinds in declaration order, names sorted.
    std::string list() const;
    void clear();

    // "picture", "sprite frame", "font", "skeleton", "skeleton part".
    static const char* kindName(ResourceKind kind);

private:
    mutable std::mutex mutex_;
    std::array<std::set<std::string, std::less<>>, kKinds> names_;
};

// Reports to the file system's list (`FileUtils::missingResources`), for the callers that find a
// name missing before asking a cache.
bool reportMissing(ResourceKind kind, std::string_view name, std::string_view message);

}  // namespace platform
