// Reply bodies of the table-version and language queries, as the web client hands them over:
// a heap buffer of exactly the body's bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/game_manager.h"
#include "data/pipeline/table_file.h"
#include "data/pipeline/table_replies.h"
#include "platform/core/log.h"
#include "toolkit/language.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink([](const platform::LogLine&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<char> body(data, data + size);

    std::vector<GameManager::structData> entries;
    if (TableReplies::readUpperVersion(body.data(), body.size(), entries)) {
        for (const GameManager::structData& entry : entries) {
            volatile std::size_t seen = entry.name.size() + entry.url.size();
            (void)seen;
        }
    }
    std::optional<GameManager::structData> entry;
    if (TableReplies::readLanguage(body.data(), body.size(), entry) && entry) {
        volatile std::size_t seen = TableFile::languageUrl(entry->url, Language::ShortLanguage()).size();
        (void)seen;
    }
    return 0;
}
