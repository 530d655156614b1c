// The reads a running event starts that no other message area holds, their replies handed on
// unread.
#include <utility>

#include "net/messages/packet_manager_event.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using EventStartedRead = Message<NoBody, proto::proto_unreadReply>;

// The reads differ only in name and path, so the rest of the description is fixed here: a GET
// without a request body.
constexpr EventStartedRead startedRead(std::string_view name, std::string_view path) {
    return {.name = name, .path = path, .method = HttpMethod::Get};
}

// The name and the last part of the path differ for this read and for the bingo one, so a search
// for one does not find the other.
constexpr EventStartedRead kBuffSelectRankReward =
    startedRead("getRankRewardEventBuffSelect", "v0/user/event/selectBuffEventRankingReward");
constexpr EventStartedRead kBingo = startedRead("readEventBingo", "v0/user/event/readBingoGameEvent");
constexpr EventStartedRead kHeroEvolution =
    startedRead("readEventUserHeroEvolution", "v0/user/event/readEventUserHeroEvolution");

// Hands the body on without looking at it. No handler for a missing reply is passed, so this
// function itself arranges no call with null.
void sendStartedRead(const EventStartedRead& message, PacketManager::ReplyCallback callback) {
    PacketManager::sendForUser(message, PacketManager::passThrough<proto::proto_unreadReply>(std::move(callback)));
}

}  // namespace

void PacketManager::Event::getRankRewardEventBuffSelect(ReplyCallback callback) {
    sendStartedRead(kBuffSelectRankReward, std::move(callback));
}
void PacketManager::Event::readEventBingo(ReplyCallback callback) { sendStartedRead(kBingo, std::move(callback)); }
void PacketManager::Event::readEventUserHeroEvolution(ReplyCallback callback) {
    sendStartedRead(kHeroEvolution, std::move(callback));
}
