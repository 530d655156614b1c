#include "state_keys.h"

#include <algorithm>
#include <string_view>

#include "boot_summary.h"
#include "data/game_manager.h"
#include "data/language.h"

namespace {

struct StateKey {
    const char* key;
    const char* help;
    // Receives what follows a family's "."; empty for a plain key.
    std::string (*read)(const std::string& argument);
};

// The table pass writes its counts on the loading thread; they are read once it has ended.
constexpr const char* kRunning = "running";

bool passRunning() { return GameManager::getInstance().IsDataLoadingProgress(); }

std::string tableVersion(const std::string&) {
    return std::to_string(GameManager::getInstance().getTableVersion());
}

std::string tablesComplete(const std::string&) {
    return GameManager::getInstance().IsDataLoadingComplete() ? "true" : "false";
}

std::string tablesLoaded(const std::string&) {
    return passRunning() ? kRunning : std::to_string(BootSummary::totals().tables);
}

std::string tablesWithLoader(const std::string&) {
    return passRunning() ? kRunning : std::to_string(BootSummary::totals().withLoader);
}

std::string tableRows(const std::string& table) {
    if (passRunning()) return kRunning;
    for (const GameManager::TableLoadCount& count : GameManager::getInstance().GetLoadCounts()) {
        if (count.name == table) return std::to_string(count.rows);
    }
    return "absent";
}

std::string language(const std::string&) { return std::to_string(Language::GetLanguage()); }

constexpr StateKey kKeys[] = {
    {"table_version", "the table version the game holds", tableVersion},
    {"tables_complete", "true once a table pass has loaded every table", tablesComplete},
    {"tables_loaded", "tables of the last pass (\"running\" during one)", tablesLoaded},
    {"tables_with_loader", "tables of the last pass that have a loader", tablesWithLoader},
    {"rows.", "rows the last pass read from TABLE (\"absent\" when not in it)", tableRows},
    {"language", "the language number of the texts", language},
};

const StateKey* entryFor(const std::string& key, std::string& argument) {
    for (const StateKey& entry : kKeys) {
        const std::string_view name = entry.key;
        if (name.ends_with('.')) {
            if (key.size() > name.size() && key.starts_with(name)) {
                argument = key.substr(name.size());
                return &entry;
            }
        } else if (key == name) {
            argument.clear();
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

bool StateKeys::known(const std::string& key) {
    std::string argument;
    return entryFor(key, argument) != nullptr;
}

std::optional<std::string> StateKeys::read(const std::string& key) {
    std::string argument;
    const StateKey* entry = entryFor(key, argument);
    if (entry == nullptr) return std::nullopt;
    return entry->read(argument);
}

std::string StateKeys::help() {
    std::string out;
    for (const StateKey& entry : kKeys) {
        std::string name = entry.key;
        if (name.ends_with('.')) name += "TABLE";
        name.resize(std::max<std::size_t>(name.size() + 1, 29), ' ');
        out += "  " + name + entry.help + "\n";
    }
    return out;
}
