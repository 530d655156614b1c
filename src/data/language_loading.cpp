#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "data/json_row.h"
#include "data/loading/column_kind.h"
#include "platform/io/file_utils.h"
#include "platform/runtime/application.h"
#include "toolkit/language.h"
#include "toolkit/language_state.h"
#include "toolkit/zub_aes256.h"
#include "toolkit/zub_utils.h"

namespace {

// The keys' spelling is what installed games have stored.
constexpr const char* kLanguageKey = "LANNGUAGE_TYPE";
constexpr const char* kTakeDeviceLanguageKey = "LANNGUAGE_INIT";
constexpr int kNeverChosen = -1;
constexpr int kFirstStartLanguage = 2;
constexpr const char* kTableName = "language";

int deviceLanguage() { return static_cast<int>(platform::Application::getInstance()->getCurrentLanguage()); }

int chooseLanguage() {
    const int stored = ZubUtils::UserDefaultInt(kLanguageKey, kNeverChosen, false);
    if (stored == kNeverChosen) {
        ZubUtils::UserDefaultBool(kTakeDeviceLanguageKey, false, true);
        return ZubUtils::UserDefaultInt(kLanguageKey, kFirstStartLanguage, true);
    }
    if (!ZubUtils::UserDefaultBool(kTakeDeviceLanguageKey, true, false)) {
        return stored;
    }
    ZubUtils::UserDefaultBool(kTakeDeviceLanguageKey, false, true);
    const int device = deviceLanguage();
    return ZubUtils::UserDefaultInt(kLanguageKey, LanguageState::supported(device) ? device : 0, true);
}

std::string packagedTablePath() { return std::string("build_data/") + kTableName + ".txt"; }

// The downloaded table, under its plain name or, on older installations, its enciphered one;
// else the packaged copy. The first file found is used, readable or not.
std::optional<std::string> storedTable() {
    platform::FileUtils& files = platform::FileUtils::getInstance();
    const std::string dataDir = files.getWritablePath() + "data/";
    for (const std::string& path :
         {dataDir + kTableName + ".txt", dataDir + ZubAes256::Encrypt(kTableName) + ".txt"}) {
        if (files.isFileExist(path)) {
            return files.getContents(path);
        }
    }
    return files.getContents(packagedTablePath());
}

// Rows without a text "idx" are skipped; a row without a text in the language's column still
// enters its key, with the text it had. A new text comes in a new entry: the one it replaces may
// be read on the other thread, through the map it was copied from.
void mergeRows(const JsonDocument& document, const char* column, Language::TextMap& map) {
    for (const JsonRow& row : document.GetArray()) {
        const JsonRow* key = findColumn(row, "idx");
        if (key == nullptr || !key->IsString()) {
            continue;
        }
        const JsonRow* value = findColumn(row, column);
        const bool hasText = value != nullptr && value->IsString();
        const std::string name = key->GetString();
        if (!hasText && map.contains(name)) continue;
        auto* entry = new LanguageInfo();
        entry->setKey(name);
        if (hasText) entry->setText(value->GetString());
        map.insert(name, entry);
        entry->release();
    }
}

// Merges the rows of `json` into the current map; the size of the map it leaves. The file is
// parsed before the map is taken, as lookups wait while it is.
std::size_t mergeIntoTexts(const std::string& json, int language) {
    TextMapSlot& texts = LanguageState::get().texts;
    JsonDocument document;
    document.Parse(json.data(), json.size());
    if (document.HasParseError() || !document.IsArray()) {
        return texts.load()->size();
    }
    const char* column = LanguageState::code(language);
    return texts.update([&document, column](Language::TextMap& map) { mergeRows(document, column, map); });
}

}  // namespace

void Language::LoadAllText() {
    LanguageState& state = LanguageState::get();
    const int language = chooseLanguage();
    state.language.store(language);

    const std::string text = ZubAes256::Decrypt(storedTable().value_or(std::string()));
    // A table of just "0" stands for none: the packaged texts are taken.
    if (text == "0") {
        ResetText();
        return;
    }
    if (mergeIntoTexts(text, language) == 0) {
        ResetText();
    }
}

void Language::ResetText() {
    LanguageState& state = LanguageState::get();
    const std::optional<std::string> packaged =
        platform::FileUtils::getInstance().getContents(packagedTablePath());
    if (!packaged) {
        return;
    }
    mergeIntoTexts(ZubAes256::Decrypt(*packaged), state.language.load());
}

void Language::SetLanguage(int language) {
    ZubUtils::UserDefaultBool(kTakeDeviceLanguageKey, false, true);
    const int chosen = LanguageState::supported(language) ? language : 0;
    LanguageState::get().language.store(chosen);
    ZubUtils::UserDefaultInt(kLanguageKey, chosen, true);
}
