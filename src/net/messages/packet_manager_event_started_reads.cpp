// The reads and reward claims a running event starts, their replies handed on unread.
#include <utility>

#include "net/messages/packet_manager_event.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using EventStartedRead = Message<NoBody, proto::proto_unreadReply>;

constexpr EventStartedRead startedRead(std::string_view name, std::string_view path) {
    return {.name = name, .path = path, .method = HttpMethod::Get};
}

constexpr EventStartedRead kUnluckyReward = startedRead("rewardEventUnLucky", "v0/user/event/unluckyRankingReward");
constexpr EventStartedRead kRaidRankReward =
    startedRead("getRankRewardEventRaid", "v0/user/event/eventBossRaidRankingReward");
constexpr EventStartedRead kBuffSelectRankReward =
    startedRead("getRankRewardEventBuffSelect", "v0/user/event/selectBuffEventRankingReward");
constexpr EventStartedRead kVoteReward = startedRead("rewardEventVote", "v0/user/event/voteEventReward");
constexpr EventStartedRead kBingo = startedRead("readEventBingo", "v0/user/event/readBingoGameEvent");
constexpr EventStartedRead kAncientBossRankReward =
    startedRead("recvAncientBossEventRankingReward", "v0/user/event/ancientBossEventRankingReward");
constexpr EventStartedRead kAdsDraw = startedRead("readAdsDrawEvent", "v1/user/event/readAdsDrawEvent");
constexpr EventStartedRead kHalloween = startedRead("readHalloweenDungeon", "v0/user/event/readHalloweenDungeonEvent");
constexpr EventStartedRead kLegendHero = startedRead("readLegendHeroEvent", "v0/user/event/readLegendHeroEvent");
constexpr EventStartedRead kMirror = startedRead("readMirrorEvent", "v3/user/event/readMirrorEvent");
constexpr EventStartedRead kHeroEvolution =
    startedRead("readEventUserHeroEvolution", "v0/user/event/readEventUserHeroEvolution");

void sendStartedRead(const EventStartedRead& message, PacketManager::ReplyCallback callback) {
    PacketManager::sendForUser(message, PacketManager::passThrough<proto::proto_unreadReply>(std::move(callback)));
}

}  // namespace

void PacketManager::Event::rewardEventUnLucky(ReplyCallback callback) { sendStartedRead(kUnluckyReward, std::move(callback)); }
void PacketManager::Event::getRankRewardEventRaid(ReplyCallback callback) {
    sendStartedRead(kRaidRankReward, std::move(callback));
}
void PacketManager::Event::getRankRewardEventBuffSelect(ReplyCallback callback) {
    sendStartedRead(kBuffSelectRankReward, std::move(callback));
}
void PacketManager::Event::rewardEventVote(ReplyCallback callback) { sendStartedRead(kVoteReward, std::move(callback)); }
void PacketManager::Event::readEventBingo(ReplyCallback callback) { sendStartedRead(kBingo, std::move(callback)); }
void PacketManager::Event::recvAncientBossEventRankingReward(ReplyCallback callback) {
    sendStartedRead(kAncientBossRankReward, std::move(callback));
}
void PacketManager::Event::readAdsDrawEvent(ReplyCallback callback) { sendStartedRead(kAdsDraw, std::move(callback)); }
void PacketManager::Event::readHalloweenDungeon(ReplyCallback callback) { sendStartedRead(kHalloween, std::move(callback)); }
void PacketManager::Event::readLegendHeroEvent(ReplyCallback callback) { sendStartedRead(kLegendHero, std::move(callback)); }
void PacketManager::Event::readMirrorEvent(ReplyCallback callback) { sendStartedRead(kMirror, std::move(callback)); }
void PacketManager::Event::readEventUserHeroEvolution(ReplyCallback callback) {
    sendStartedRead(kHeroEvolution, std::move(callback));
}
