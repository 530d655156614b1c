/*
 * Copies the table entries out of FlatBuffers replies into plain structs, so the results stay
 * usable after the reply's buffer is gone.
 */
#include "data/pipeline/table_replies.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

GameManager::structData entryOfInfo(const proto::proto_gameTableInfo& info) {
    GameManager::structData entry;
    entry.version = info.version();
    if (info.name() != nullptr) entry.name = info.name()->str();
    if (info.url() != nullptr) entry.url = info.url()->str();
    return entry;
}

}  // namespace

std::vector<GameManager::structData> TableReplies::entriesOf(
    const proto::proto_getGameTableUpperVersion& reply) {
    std::vector<GameManager::structData> entries;
    if (reply.tables() == nullptr) return entries;
    for (const proto::proto_gameTableInfo* info : *reply.tables()) entries.push_back(entryOfInfo(*info));
    return entries;
}

std::optional<GameManager::structData> TableReplies::entryOf(const proto::proto_getLanguageDataTable& reply) {
    // Only a missing entry gives nullopt. One present without an address still comes back, with an
    // empty url that isDownloadAddress turns down.
    if (reply.entry() == nullptr) return std::nullopt;
    return entryOfInfo(*reply.entry());
}
