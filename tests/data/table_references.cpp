#include "table_references.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "data/e_goods.h"
#include "data/e_reward_type.h"
#include "data/loading/column.h"
#include "data/loading/table_registry.h"

namespace table_references {

namespace {

namespace fs = std::filesystem;

// The texts' table is read by the language loader, not on a table descriptor; its key is "idx".
constexpr const char* kLanguage = "language";
constexpr const char* kLanguageKey = "idx";

// A value as the key sets hold it; none for 0, an empty text, null or absent.
std::optional<std::string> idOf(const JsonRow& row, const std::string& column) {
    const auto member = row.FindMember(column.c_str());
    if (member == row.MemberEnd()) return std::nullopt;
    const JsonRow& value = member->value;
    if (value.IsInt64()) {
        if (value.GetInt64() == 0) return std::nullopt;
        return std::to_string(value.GetInt64());
    }
    if (value.IsString()) {
        if (value.GetStringLength() == 0) return std::nullopt;
        return std::string(value.GetString(), value.GetStringLength());
    }
    if (value.IsNull()) return std::nullopt;
    return std::string("(not an id)");
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ",") + part;
    return out;
}

// The columns the table's descriptor reads, or null without a loader.
std::optional<std::set<std::string>> descriptorColumns(const TableRegistry& registry, const std::string& table) {
    const TableLoader* loader = registry.find(table);
    if (loader == nullptr) return std::nullopt;
    std::set<std::string> names;
    for (const ColumnInfo& column : loader->columns()) names.insert(column.name);
    return names;
}

// The member numbers of a family pattern that the descriptor reads; {0} for a single column
// (which must be read itself).
std::vector<int> memberNumbers(const std::set<std::string>& columns, const char* pattern) {
    if (std::string_view(pattern).find("%d") == std::string_view::npos) {
        return columns.contains(pattern) ? std::vector<int>{0} : std::vector<int>{};
    }
    std::vector<int> numbers;
    char key[64];
    for (int number = 0; number <= 64; ++number) {
        if (columns.contains(std::string(column_detail::memberName(key, pattern, number)))) numbers.push_back(number);
    }
    return numbers;
}

std::string memberOf(const char* pattern, int number) {
    if (std::string_view(pattern).find("%d") == std::string_view::npos) return pattern;
    char key[64];
    return std::string(column_detail::memberName(key, pattern, number));
}

class Checker {
public:
    Checker(const Tables& tables, const TableRegistry& registry) : tables(tables), registry(registry) {}

    void check(const Reference& reference) {
        const JsonDocument* rows = rowsOf(reference.table);
        const std::optional<std::set<std::string>> columns = descriptorColumns(registry, reference.table);
        if (!columns) return broken(std::string(reference.table) + " has no loader");
        if (rows == nullptr) return broken(std::string(reference.table) + " is not shipped");
        const std::set<std::string>* keys = keySet(reference.target, reference.keys);
        if (keys == nullptr) return;
        const std::vector<int> numbers = memberNumbers(*columns, reference.columns.front());
        if (numbers.empty()) {
            return broken(std::string(reference.table) + " reads no column " + reference.columns.front());
        }
        for (int number : numbers) {
            std::vector<std::string> names;
            for (const char* pattern : reference.columns) {
                names.push_back(memberOf(pattern, number));
                if (!columns->contains(names.back()))
                    return broken(std::string(reference.table) + " reads no column " + names.back());
            }
            for (rapidjson::SizeType row = 0; row < rows->Size(); ++row) {
                const JsonRow& values = (*rows)[row];
                if (!values.IsObject()) continue;
                if (reference.whenColumn != nullptr) {
                    const auto when = values.FindMember(reference.whenColumn);
                    if (when == values.MemberEnd() || !when->value.IsInt() || when->value.GetInt() != reference.whenValue)
                        continue;
                }
                std::vector<std::string> ids;
                bool any = false;
                for (const std::string& name : names) {
                    const std::optional<std::string> id = idOf(values, name);
                    any = any || id.has_value();
                    ids.push_back(id.value_or("0"));
                }
                if (!any || keys->contains(joined(ids))) continue;
                if (reference.noneText != nullptr && joined(ids) == reference.noneText) continue;
                broken(place(reference.table, row, joined(names)) + ": " + reference.kind + " " + joined(ids) +
                       " is not in " + reference.target);
            }
        }
    }

    void check(const RewardReference& reward) {
        const JsonDocument* rows = rowsOf(reward.table);
        const std::optional<std::set<std::string>> columns = descriptorColumns(registry, reward.table);
        if (!columns) return broken(std::string(reward.table) + " has no loader");
        if (rows == nullptr) return broken(std::string(reward.table) + " is not shipped");
        const std::vector<int> numbers = memberNumbers(*columns, reward.kindColumn);
        if (numbers.empty()) return broken(std::string(reward.table) + " reads no column " + reward.kindColumn);
        for (int number : numbers) {
            const std::string kindName = memberOf(reward.kindColumn, number);
            const std::string indexName = memberOf(reward.indexColumn, number);
            if (!columns->contains(indexName)) return broken(std::string(reward.table) + " reads no column " + indexName);
            for (rapidjson::SizeType row = 0; row < rows->Size(); ++row) {
                const JsonRow& values = (*rows)[row];
                if (!values.IsObject()) continue;
                const auto kind = values.FindMember(kindName.c_str());
                if (kind == values.MemberEnd() || !kind->value.IsInt()) continue;
                const auto index = values.FindMember(indexName.c_str());
                const std::int64_t id = index != values.MemberEnd() && index->value.IsInt64() ? index->value.GetInt64() : 0;
                if (reward.minusOneIsEmpty && id == -1) continue;
                const std::string problem = rewardProblem(kind->value.GetInt(), id);
                if (!problem.empty()) broken(place(reward.table, row, kindName + "," + indexName) + ": " + problem);
            }
        }
    }

    std::vector<std::string> lines;

private:
    const JsonDocument* rowsOf(const std::string& table) const {
        const auto it = tables.find(table);
        return it != tables.end() && it->second.IsArray() ? &it->second : nullptr;
    }

    // The key values of each row of `target`, joined; null (and reported) when the target or one
    // of its keys cannot be read.
    const std::set<std::string>* keySet(const std::string& target, const std::vector<const char*>& keyColumns) {
        std::string name = target;
        for (const char* key : keyColumns) name += std::string(":") + key;
        if (const auto it = keySets.find(name); it != keySets.end()) return &it->second;
        const JsonDocument* rows = rowsOf(target);
        std::optional<std::set<std::string>> columns = descriptorColumns(registry, target);
        if (!columns && target == kLanguage) columns = std::set<std::string>{kLanguageKey};
        if (rows == nullptr || !columns) {
            broken(target + " is not shipped");
            return nullptr;
        }
        for (const char* key : keyColumns) {
            if (!columns->contains(key)) {
                broken(target + " reads no key column " + key);
                return nullptr;
            }
        }
        std::set<std::string>& keys = keySets[name];
        for (const JsonRow& values : rows->GetArray()) {
            if (!values.IsObject()) continue;
            std::vector<std::string> ids;
            for (const char* key : keyColumns) ids.push_back(idOf(values, key).value_or("0"));
            keys.insert(joined(ids));
        }
        return &keys;
    }

    // Empty when the reward names something there is.
    std::string rewardProblem(int kind, std::int64_t index) {
        struct Target {
            E_REWARDTYPE kind;
            const char* what;
            const char* table;
            const char* key;
        };
        static constexpr Target kTargets[] = {
            {E_REWARDTYPE::HERO, "hero", "character", "id"},
            {E_REWARDTYPE::ITEM, "item", "item", "idx"},
            {E_REWARDTYPE::ITEM_ICON, "item", "item", "idx"},
            {E_REWARDTYPE::EQUIPMENT, "equipment", "equipment", "idx"},
            {E_REWARDTYPE::PET, "pet", "pet", "id"},
            {E_REWARDTYPE::COSTUME, "costume", "character_costume", "idx"},
            {E_REWARDTYPE::PORTRAIT, "portrait", "portrait", "idx"},
            {E_REWARDTYPE::ZUVUVOR, "creature", "zuvuvor", "id"},
            {E_REWARDTYPE::DATA_CHIP, "data chip", "equipment_data_chip", "idx"},
        };
        if (kind == static_cast<int>(E_REWARDTYPE::GOODS)) {
            if (index >= static_cast<int>(E_GOODS::GOLD) && index <= static_cast<int>(E_GOODS::ARENA_TICKET)) return {};
            return "reward kind 1 names currency " + std::to_string(index) + ", which there is not";
        }
        for (const Target& target : kTargets) {
            if (static_cast<int>(target.kind) != kind) continue;
            const std::set<std::string>* keys = keySet(target.table, {target.key});
            if (keys == nullptr || keys->contains(std::to_string(index))) return {};
            return "reward kind " + std::to_string(kind) + " names " + target.what + " " + std::to_string(index) +
                   ", which is not in " + target.table;
        }
        return {};
    }

    static std::string place(const std::string& table, rapidjson::SizeType row, const std::string& column) {
        return table + " row " + std::to_string(row + 1) + " column " + column;
    }

    void broken(std::string line) { lines.push_back(std::move(line)); }

    const Tables& tables;
    const TableRegistry& registry;
    std::map<std::string, std::set<std::string>> keySets;
};

}  // namespace

Tables readTables(const std::string& folder, const TableRegistry& registry) {
    Tables tables;
    std::vector<std::string_view> names = registry.names();
    if (registry.find(kLanguage) == nullptr) names.push_back(kLanguage);
    for (const std::string_view name : names) {
        const fs::path path = fs::path(folder) / (std::string(name) + ".json");
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        tables[std::string(name)].Parse(text.c_str());
    }
    return tables;
}

std::vector<std::string> brokenReferences(const Tables& tables, const TableRegistry& registry,
                                          const std::vector<Reference>& references,
                                          const std::vector<RewardReference>& rewards) {
    Checker checker(tables, registry);
    for (const Reference& reference : references) checker.check(reference);
    for (const RewardReference& reward : rewards) checker.check(reward);
    return checker.lines;
}

}  // namespace table_references
