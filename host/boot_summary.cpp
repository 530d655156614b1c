/*
 * Builds the text report of a finished boot by reading the game manager's load counts, settings
 * and language texts. text() calls totals() first because its heading needs the sums, then walks
 * the load counts again for a line on each table that has a loader. Nothing is kept between calls,
 * so a report shows what the manager holds at that moment.
 */
#include "boot_summary.h"

#include <cmath>
#include <sstream>

#include "data/game_manager.h"
#include "table_samples.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

struct NamedSetting {
    const char* name;  // the key of the "setting" table
    E_SETTING setting;
};

// The report prints the settings in this order.
constexpr NamedSetting kSettings[] = {
    {"quest_initialize_gem", E_SETTING::QUEST_INITIALIZE_GEM},
    {"boss_respawn_count", E_SETTING::BOSS_RESPAWN_COUNT},
    {"hero_revive_gem", E_SETTING::HERO_REVIVE_GEM},
    {"hero_return_time", E_SETTING::HERO_RETURN_TIME},
    {"damage_limit", E_SETTING::DAMAGE_LIMIT},
    {"damage_limit_number", E_SETTING::DAMAGE_LIMIT_NUMBER},
    {"damage_limit_power", E_SETTING::DAMAGE_LIMIT_POWER},
};

constexpr const char* kTextKeys[] = {"common_1017", "common_354", "common_356", "common_959", "common_1507"};

// Whole numbers without an exponent, the rest as printf's %g shows them.
std::string number(double value) {
    // The bound is tested before the cast so that the value fits a long long. 250.0 prints as 250,
    // while 0.5, 1e15, infinity and NaN fail the test and go to %g.
    if (std::abs(value) < 1e15 && value == std::floor(value)) {
        return ZubUtils::format("%lld", static_cast<long long>(value));
    }
    return ZubUtils::format("%g", value);
}

}  // namespace

BootSummary::TableTotals BootSummary::totals() {
    TableTotals totals;
    for (const GameManager::TableLoadCount& table : GameManager::getInstance().GetLoadCounts()) {
        ++totals.tables;
        if (table.loaded) {
            ++totals.withLoader;
        } else {
            // Rows count here only when nothing loaded them: tables of 10 loaded and 4 unloaded
            // rows give an ignoredRows of 4.
            totals.ignoredRows += table.rows;
        }
    }
    return totals;
}

std::string BootSummary::text() {
    const GameManager& manager = GameManager::getInstance();
    const TableTotals totals = BootSummary::totals();
    std::ostringstream out;
    out << "table version " << manager.getTableVersion() << "\n";
    out << "tables loaded: " << totals.tables << ", " << totals.withLoader << " with a loader\n";
    for (const GameManager::TableLoadCount& table : manager.GetLoadCounts()) {
        if (!table.loaded) continue;
        out << "  " << table.name << ": " << table.rows << (table.name == "language" ? " texts" : " rows");
        const std::string sample = TableSamples::of(table.name);
        // A table without a sample still gets its line, which then ends after the row count.
        if (!sample.empty()) out << ", e.g. " << sample;
        out << "\n";
    }
    // withLoader grows only together with tables, so the difference can't go below zero: 40 tables
    // with 25 loaded leave 15.
    out << "tables without a loader yet: " << totals.tables - totals.withLoader << ", " << totals.ignoredRows
        << " rows read and ignored\n";

    out << "settings:\n";
    for (const NamedSetting& entry : kSettings) {
        out << "  " << entry.name << " = " << number(GameManager::GetSettingValue(entry.setting)) << "\n";
    }
    out << "  damage limit in force = " << number(GameManager::GetDamageLimit()) << "\n";

    out << "texts in language " << Language::GetLanguage() << " (" << Language::ShortLanguage() << "):\n";
    for (const char* key : kTextKeys) out << "  " << key << ": " << Language::Lang(key) << "\n";
    return out.str();
}
