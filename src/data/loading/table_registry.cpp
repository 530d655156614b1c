/*
 * Two views of the loaders are kept in step here: a list that owns them and a map from each served
 * name to a bare pointer into that list. A pointer that a lookup hands out therefore stays good
 * until its loader is removed.
 */
#include "data/loading/table_registry.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"

bool TableRegistry::add(std::unique_ptr<TableLoader> loader) {
    for (const char* name : loader->names()) {
        if (find(name) != nullptr) {
            platform::Log::error(std::string("table loader entered twice: ") + name);
            return false;
        }
    }
    // The bare pointers are taken while `loader` still owns the object; after the move below it
    // would be null.
    for (const char* name : loader->names()) byName.emplace(name, loader.get());
    loaders.push_back(std::move(loader));
    return true;
}

void TableRegistry::remove(std::string_view table) {
    std::erase_if(loaders, [this, table](const std::unique_ptr<TableLoader>& loader) {
        const std::vector<const char*>& names = loader->names();
        if (std::find(names.begin(), names.end(), table) == names.end()) return false;
        // Every name of the loader goes, not just the one asked for, because the object they point
        // to is destroyed with its list entry.
        for (const char* name : names) byName.erase(name);
        return true;
    });
}

const TableLoader* TableRegistry::find(std::string_view table) const {
    const auto found = byName.find(table);
    return found != byName.end() ? found->second : nullptr;
}

std::vector<std::string_view> TableRegistry::names() const {
    std::vector<std::string_view> all;
    for (const std::unique_ptr<TableLoader>& loader : loaders) {
        all.insert(all.end(), loader->names().begin(), loader->names().end());
    }
    return all;
}
