#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/loading/column_kind.h"
#include "data/loading/table_load.h"
#include "data/loading/table_registry.h"
#include "data/pipeline/table_dispatch.h"
#include "data/pipeline/table_preparation.h"
#include "data/pipeline/table_file.h"
#include "data/pipeline/table_prefetch.h"
#include "net/zub_native.h"
#include "platform/runtime/main_thread_queue.h"
#include "toolkit/language.h"
#include "toolkit/language_state.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kLanguageTable = "language";
// A refresh of the string check table is no news to the player.
constexpr const char* kCheckStringTable = "check_string";

// A row may name the application version it needs; rows for newer applications wait for them.
// Read as the loaders' text reader reads it, so a row without one, or with one that is no text,
// leaves that reader's message behind as the last load-error text (`message`, which the row
// readers write, carrying `tableVersion`). Rows of a table without the column leave the text the
// first of them wrote, unless another write came between.
bool rowForThisApplication(MemberNames& names, const JsonRow& row, const LoadErrorMessage& message,
                           std::int32_t tableVersion) {
    static constexpr const char* kVersion = "table_version";
    const JsonRow* member = names.find(row, kVersion);
    // Most rows that carry a version carry an empty one, which is for every application: no text
    // is built for it.
    if (member != nullptr && member->IsString() && member->GetStringLength() == 0) return true;
    std::string version;
    const ColumnRead read = readMemberValue(member, version, false);
    if (read == ColumnRead::NotFound && message.holdsNotFound(kVersion, tableVersion)) return true;
    if (read != ColumnRead::Read) {
        GameManager::RejectRead(kVersion, read, ColumnKind<std::string>::kWrongType);
        return true;
    }
    return ZubNative::IsLessThanCurrVersion(version);
}

// Asks for the next row's members while this one is dispatched: rows parsed on another core are
// not in this one's cache, and the columns' first reads of each row waited for them. At most the
// first 16 lines: asked for all of a wide row's, the prefetches waited for each other.
void prefetchRow(const JsonRow& row) {
    if (!row.IsObject() || row.MemberCount() == 0) return;
    constexpr std::size_t kMostBytes = 16 * 64;
    const char* members = reinterpret_cast<const char*>(&*row.MemberBegin());
    const std::size_t bytes = std::min(row.MemberCount() * sizeof(*row.MemberBegin()), kMostBytes);
    for (std::size_t at = 0; at < bytes; at += 64) __builtin_prefetch(members + at);
}

bool emptiesFirst(EmptyFirst rule, bool update) {
    return rule == EmptyFirst::EveryPass || (rule == EmptyFirst::OnRefresh && update);
}

// Files what the table built aside and hands its refresh to the main thread, before the pass
// posts anything later, so the rewrites land before the completion step runs.
void endTable(const TableLoader* loader, TableLoad& load) {
    if (loader != nullptr) loader->endTable(load);
    load.batch.post();
}

}  // namespace

void GameManager::loadingThreadCallback() {
    {
        std::lock_guard lock(changedTablesMutex);
        changedTables.clear();
    }
    clearLoadNotice();
    if (!LoadStoredTables(loadList, TablePrefetch::workersForThisMachine()) || !loadingCompleteDataCheck()) {
        callLoadCompleteCallback(0);
        return;
    }
    // The post-load steps rewrite live records, which the main thread reads: they run there, after
    // the tables' refresh batches and before the completion is heard.
    platform::MainThreadQueue::getInstance().post([this] { loadingCompleteDataSetting(); });
    callLoadCompleteCallback(1);
}

bool GameManager::LoadStoredTables(const std::vector<std::string>& names, int workers) {
    loadCounts.clear();
    // With more than one worker and table the files are read, deciphered and parsed ahead on the
    // pool, while the rows are dispatched here in the list's order; the workers end with the pass.
    // A single table is prepared here: a pool would only hand it over.
    std::optional<TablePrefetch> prefetch;
    if (workers > 1 && names.size() > 1) prefetch.emplace(names, workers, kLanguageTable);
    const int total = static_cast<int>(names.size());
    // On one thread each table is prepared in the buffers of the one dispatched before it.
    std::unique_ptr<PreparedTable> spare;
    for (int i = 0; i < total; ++i) {
        callLoadProgressCallback(i + 1, total);
        const std::string& name = names[static_cast<std::size_t>(i)];
        std::unique_ptr<PreparedTable> table = prefetch ? prefetch->take(static_cast<std::size_t>(i)) : nullptr;
        if (name == kLanguageTable) {
            Language::LoadAllText();
            // Counted on the map itself: a copy would hold the entries from this thread.
            const std::size_t texts = LanguageState::get().texts.load()->size();
            loadCounts.push_back({name, static_cast<int>(texts), true});
            continue;
        }
        if (!table) table = PreparedTable::prepare(name, std::move(spare));
        const bool loaded = loadPrepared(name, *table);
        if (prefetch) {
            prefetch->drop(std::move(table));
        } else {
            spare = std::move(table);
        }
        if (!loaded) return false;
        loadCounts.push_back({name, tableRows, registry->find(name) != nullptr});
    }
    return true;
}

bool GameManager::ParseJsonData(const std::string& name) { return loadPrepared(name, *PreparedTable::prepare(name)); }

bool GameManager::LoadTableText(const std::string& name, const std::string& enciphered) {
    return loadPrepared(name, *PreparedTable::fromEnciphered(enciphered));
}

bool GameManager::loadPrepared(const std::string& name, const PreparedTable& table) {
    if (table.state == PreparedTable::State::Missing) {
        loadErrorTitle = ZubUtils::format("[%s] Error", name);
        loadErrorMessage.assign(ZubUtils::format("[%s] File Not Found", name));
        return false;
    }
    loadErrorTitle = ZubUtils::format("[%s] Data Error", name);
    if (table.state == PreparedTable::State::ParseError) {
        loadErrorMessage.assign(ZubUtils::format("[%s] is Parse Error", name));
        return false;
    }
    return LoadTableRows(name, table.document, &table.sameNamesAsRowBefore);
}

bool GameManager::LoadTableRows(const std::string& name, const JsonDocument& document,
                                const std::vector<bool>* sameNamesAsRowBefore) {
    if (!document.IsArray()) {
        loadErrorMessage.assign(ZubUtils::format("[%s] is Parse Error", name));
        return false;
    }
    const TableDispatch* table = findTableDispatch(name);
    const TableLoader* loader = registry->find(name);
    const bool update = !fullLoad;
    if (update) {
        SetChangeData(name, true);
        if (name != kCheckStringTable) {
            loadNotice = true;
            loadNoticeText += ZubUtils::format("[%s]\n", name);
        }
    }
    if (table != nullptr && table->clearFirst != nullptr) table->clearFirst(*this);
    if (loader != nullptr && emptiesFirst(loader->rules().empty, update)) loader->empty(*this, name);

    TableLoad load{*this, name, update && loader != nullptr && loader->rules().update == UpdateFlag::Given};
    loadRowNumber = 0;
    tableRows = 0;
    bool accepted = true;
    const auto rows = document.GetArray();
    const bool hinted = sameNamesAsRowBefore != nullptr && sameNamesAsRowBefore->size() == rows.Size();
    // A full load builds about one record a row aside; grown row by row, the list moved them all
    // a dozen times over.
    if (!update) load.builtAside.reserve(rows.Size());
    // The row readers write the message of the shared manager.
    const GameManager& readers = getInstance();
    for (rapidjson::SizeType n = 0; n < rows.Size(); ++n) {
        const JsonRow& row = rows[n];
        if (n + 1 < rows.Size()) prefetchRow(rows[n + 1]);
        ++loadRowNumber;
        const bool sameNames = hinted && n > 0 && (*sameNamesAsRowBefore)[n];
        const MemberNames::RowInUse inUse(load.memberNames, row, sameNames ? &rows[n - 1] : nullptr);
        if (!rowForThisApplication(load.memberNames, row, readers.loadErrorMessage, readers.tableVersion))
            continue;
        ++tableRows;
        if (loader != nullptr && !loader->loadRow(load, row)) {
            accepted = false;
            break;
        }
    }
    // The rows before a rejected one stay loaded.
    endTable(loader, load);
    return accepted;
}

bool GameManager::LoadTableRow(const std::string& name, bool update, const JsonRow& row) {
    const TableLoader* loader = registry->find(name);
    if (loader == nullptr) return false;
    TableLoad load{*this, name, update && loader->rules().update == UpdateFlag::Given};
    const bool accepted = loader->loadRow(load, row);
    endTable(loader, load);
    return accepted;
}

std::vector<GameManager::TableLoadCount> GameManager::GetLoadCounts() const { return loadCounts; }
