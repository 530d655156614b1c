// Reply bodies of the table-version and language queries, as the web client hands them over:
// a heap buffer of exactly the body's bytes, read through the message frame as the pipeline does.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/game_manager.h"
#include "data/pipeline/table_file.h"
#include "data/pipeline/table_replies.h"
#include "net/frame/message_frame.h"
#include "platform/core/log.h"
#include "toolkit/language.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink([](const platform::LogLine&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<char> body(data, data + size);

    MessageFrame::replyHandler(
        TableReplies::kUpperVersion, [](const VerifiedReply<proto::proto_getGameTableUpperVersion>& reply) {
            for (const GameManager::structData& entry : TableReplies::entriesOf(*reply)) {
                volatile std::size_t seen = entry.name.size() + entry.url.size();
                (void)seen;
            }
        })(body.data(), body.size());
    MessageFrame::replyHandler(
        TableReplies::kLanguage, [](const VerifiedReply<proto::proto_getLanguageDataTable>& reply) {
            const std::optional<GameManager::structData> entry = TableReplies::entryOf(*reply);
            if (!entry) return;
            volatile std::size_t seen = TableFile::languageUrl(entry->url, Language::ShortLanguage()).size();
            (void)seen;
        })(body.data(), body.size());
    return 0;
}
