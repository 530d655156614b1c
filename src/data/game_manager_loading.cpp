#include <mutex>
#include <optional>
#include <string>

#include "data/game_manager.h"
#include "data/loading/column_kind.h"
#include "data/pipeline/table_dispatch.h"
#include "data/pipeline/table_file.h"
#include "net/zub_native.h"
#include "toolkit/language.h"
#include "toolkit/zub_aes256.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kLanguageTable = "language";

// A row may name the application version it needs; rows for newer applications wait for them.
bool rowForThisApplication(const JsonRow& row) {
    const JsonRow* version = findColumn(row, "table_version");
    return version == nullptr || !version->IsString() ||
           ZubNative::IsLessThanCurrVersion(version->GetString());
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
        const TableDispatch* table = findTableDispatch(name);
        loadCounts.push_back({name, tableRows, table != nullptr && table->loader != nullptr});
    }
    if (!loadingCompleteDataCheck()) {
        callLoadCompleteCallback(0);
        return;
    }
    loadingCompleteDataSetting();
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
    JsonDocument document;
    const bool parsed = TableFile::parse(ZubAes256::Decrypt(enciphered), document);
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
    const bool update = !fullLoad;
    if (update) SetChangeData(name, true);
    if (table != nullptr && table->clearFirst != nullptr) table->clearFirst(*this);
    const bool loaderUpdate = update && table != nullptr && table->update == UpdateArgument::Given;
    const TableRowLoader loader = table != nullptr ? table->loader : nullptr;

    RunningCounter counter;
    loadRowNumber = 0;
    tableRows = 0;
    for (const JsonRow& row : document.GetArray()) {
        ++loadRowNumber;
        if (!rowForThisApplication(row)) continue;
        ++tableRows;
        if (loader != nullptr && !loader(*this, name, counter, loaderUpdate, row)) return false;
    }
    return true;
}

std::vector<GameManager::TableLoadCount> GameManager::GetLoadCounts() const { return loadCounts; }
