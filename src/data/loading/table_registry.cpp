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
    loaders.push_back(std::move(loader));
    return true;
}

void TableRegistry::remove(std::string_view table) {
    std::erase_if(loaders, [table](const std::unique_ptr<TableLoader>& loader) {
        const std::vector<const char*>& names = loader->names();
        return std::find(names.begin(), names.end(), table) != names.end();
    });
}

const TableLoader* TableRegistry::find(std::string_view table) const {
    for (const std::unique_ptr<TableLoader>& loader : loaders) {
        for (const char* name : loader->names()) {
            if (table == name) return loader.get();
        }
    }
    return nullptr;
}

std::vector<std::string_view> TableRegistry::names() const {
    std::vector<std::string_view> all;
    for (const std::unique_ptr<TableLoader>& loader : loaders) {
        all.insert(all.end(), loader->names().begin(), loader->names().end());
    }
    return all;
}
