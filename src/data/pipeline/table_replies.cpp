#include "data/pipeline/table_replies.h"

#include "game_data_generated.h"
#include "net/reply_reader.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

GameManager::structData entryOf(const proto::proto_gameTableInfo& info) {
    GameManager::structData entry;
    entry.version = info.version();
    if (info.name() != nullptr) entry.name = info.name()->str();
    if (info.url() != nullptr) entry.url = info.url()->str();
    return entry;
}

}  // namespace

bool TableReplies::readUpperVersion(const char* body, std::size_t length,
                                    std::vector<GameManager::structData>& entries) {
    const auto* reply =
        ReplyReader::read<proto::proto_getGameTableUpperVersion>(body, length, "getGameTableUpperVersion");
    if (reply == nullptr) return false;
    entries.clear();
    if (reply->tables() == nullptr) return true;
    for (const proto::proto_gameTableInfo* info : *reply->tables()) {
        entries.push_back(entryOf(*info));
    }
    return true;
}

bool TableReplies::readLanguage(const char* body, std::size_t length,
                                std::optional<GameManager::structData>& entry) {
    const auto* reply =
        ReplyReader::read<proto::proto_getLanguageDataTable>(body, length, "getLanguageDataTable");
    if (reply == nullptr) return false;
    entry.reset();
    if (reply->entry() != nullptr) entry = entryOf(*reply->entry());
    return true;
}
