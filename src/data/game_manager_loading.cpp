#include <mutex>
#include <optional>
#include <string>

#include "data/game_manager.h"
#include "data/loading/column_kind.h"
#include "data/loading/table_load.h"
#include "data/loading/table_registry.h"
#include "data/pipeline/table_dispatch.h"
#include "data/pipeline/table_file.h"
#include "net/zub_native.h"
#include "platform/runtime/main_thread_queue.h"
#include "toolkit/language.h"
#include "toolkit/zub_aes256.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kLanguageTable = "language";

// A row may name the application version it needs; rows for newer applications wait for them.
// The text reader that loaders use reads it, so a row without one, or with one that is no text,
// leaves that reader's message behind as the last load-error text.
bool rowForThisApplication(const JsonRow& row) {
    std::string version;
    return !GameManager::FindData(row, "table_version", version, false) ||
           ZubNative::IsLessThanCurrVersion(version);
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
    loadCounts.clear();
    const int total = static_cast<int>(loadList.size());
    for (int i = 0; i < total; ++i) {
        callLoadProgressCallback(i + 1, total);
        const std::string& name = loadList[static_cast<std::size_t>(i)];
        if (name == kLanguageTable) {
            Language::LoadAllText();
            loadCounts.push_back({name, static_cast<int>(Language::GetLanguageMap().size()), true});
            continue;
        }
        if (!ParseJsonData(name)) {
            callLoadCompleteCallback(0);
            return;
        }
        loadCounts.push_back({name, tableRows, registry->find(name) != nullptr});
    }
    if (!loadingCompleteDataCheck()) {
        callLoadCompleteCallback(0);
        return;
    }
    // The post-load steps rewrite live records, which the main thread reads: they run there, after
    // the tables' refresh batches and before the completion is heard.
    platform::MainThreadQueue::getInstance().post([this] { loadingCompleteDataSetting(); });
    callLoadCompleteCallback(1);
}

bool GameManager::ParseJsonData(const std::string& name) {
    const std::optional<std::string> file = TableFile::read(name);
    if (!file) {
        loadErrorTitle = ZubUtils::format("[%s] Error", name);
        loadErrorMessage = ZubUtils::format("[%s] File Not Found", name);
        return false;
    }
    return LoadTableText(name, *file);
}

bool GameManager::LoadTableText(const std::string& name, const std::string& enciphered) {
    // The rows point into the text, which lives as long as the document.
    std::string text = ZubAes256::Decrypt(enciphered);
    JsonDocument document;
    const bool parsed = TableFile::parseInPlace(text, document);
    loadErrorTitle = ZubUtils::format("[%s] Data Error", name);
    if (!parsed) {
        loadErrorMessage = ZubUtils::format("[%s] is Parse Error", name);
        return false;
    }
    return LoadTableRows(name, document);
}

bool GameManager::LoadTableRows(const std::string& name, const JsonDocument& document) {
    if (!document.IsArray()) {
        loadErrorMessage = ZubUtils::format("[%s] is Parse Error", name);
        return false;
    }
    const TableDispatch* table = findTableDispatch(name);
    const TableLoader* loader = registry->find(name);
    const bool update = !fullLoad;
    if (update) SetChangeData(name, true);
    if (table != nullptr && table->clearFirst != nullptr) table->clearFirst(*this);
    if (loader != nullptr && emptiesFirst(loader->rules().empty, update)) loader->empty(*this, name);

    TableLoad load{*this, name, update && loader != nullptr && loader->rules().update == UpdateFlag::Given};
    loadRowNumber = 0;
    tableRows = 0;
    bool accepted = true;
    for (const JsonRow& row : document.GetArray()) {
        ++loadRowNumber;
        if (!rowForThisApplication(row)) continue;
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
