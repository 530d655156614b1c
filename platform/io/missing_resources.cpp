/*
 * Remembers failed lookups in one sorted set per kind, all behind one mutex. A report first
 * decides whether to warn, then stores the name, and logs only after the lock is released. The
 * queries return copies or plain values, so no caller holds a reference into the sets.
 */
#include "platform/io/missing_resources.h"

#include "platform/core/log.h"
#include "platform/io/file_utils.h"

namespace platform {

bool MissingResources::report(ResourceKind kind, std::string_view name, std::string_view message) {
    // An empty name asks for nothing; the caller meant no picture.
    if (name.empty()) return false;
    bool logged = true;
    {
        std::lock_guard lock(mutex_);
        // The enumerator's value is the index, so kKinds must grow with ResourceKind.
        auto& names = names_[static_cast<std::size_t>(kind)];
        if (kind == ResourceKind::SkeletonPart) {
            // A skeleton lacking parts is said once, at its first; the others go to the list only.
            const std::string_view file = name.substr(0, name.find(' ') + 1);
            // For "hero.json skin red" the prefix is "hero.json ", and lower_bound lands on the
            // first kept name not below it. If that name starts with the prefix, the file was
            // already warned about. This must run before the emplace, or the new name would find
            // itself.
            const auto sibling = names.lower_bound(file);
            logged = sibling == names.end() || !sibling->starts_with(file);
        }
        if (!names.emplace(name).second) return false;
    }
    if (logged) Log::warning(message);
    return true;
}

std::size_t MissingResources::count(ResourceKind kind) const {
    std::lock_guard lock(mutex_);
    return names_[static_cast<std::size_t>(kind)].size();
}

bool MissingResources::contains(ResourceKind kind, std::string_view name) const {
    std::lock_guard lock(mutex_);
    const auto& names = names_[static_cast<std::size_t>(kind)];
    return names.find(name) != names.end();
}

std::vector<std::string> MissingResources::names(ResourceKind kind) const {
    std::lock_guard lock(mutex_);
    const auto& names = names_[static_cast<std::size_t>(kind)];
    return {names.begin(), names.end()};
}

std::string MissingResources::list() const {
    std::lock_guard lock(mutex_);
    std::string text;
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        for (const std::string& name : names_[kind]) {
            text += kindName(static_cast<ResourceKind>(kind));
            text += ' ';
            text += name;
            text += '\n';
        }
    }
    return text;
}

// Forgets what was warned about too, so the next report of a name logs again.
void MissingResources::clear() {
    std::lock_guard lock(mutex_);
    for (auto& names : names_) names.clear();
}

const char* MissingResources::kindName(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Picture: return "picture";
        case ResourceKind::SpriteFrame: return "sprite frame";
        case ResourceKind::Font: return "font";
        case ResourceKind::Skeleton: return "skeleton";
        case ResourceKind::SkeletonPart: return "skeleton part";
    }
    // Reached only by a value outside the enumerators.
    return "resource";
}

bool reportMissing(ResourceKind kind, std::string_view name, std::string_view message) {
    return FileUtils::getInstance().missingResources().report(kind, name, message);
}

}  // namespace platform
