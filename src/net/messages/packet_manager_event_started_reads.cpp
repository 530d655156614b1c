// The reads and reward claims a running event starts, their replies handed on unread.
#include <utility>

#include "net/messages/packet_manager_event.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using StartedRead = Message<NoBody, proto::proto_unreadReply>;

constexpr StartedRead startedRead(std::string_view name, std::string_view path) {
    return {.name = name, .path = path, .method = HttpMethod::Get};
}

constexpr StartedRead kUnluckyReward = startedRead("rewardEventUnLucky", "v0/user/event/unluckyRankingReward");
constexpr StartedRead kRaidRankReward =
    startedRead("getRankRewardEventRaid", "v0/user/event/eventBossRaidRankingReward");
constexpr StartedRead kBuffSelectRankReward =
    startedRead("getRankRewardEventBuffSelect", "v0/user/event/selectBuffEventRankingReward");
constexpr StartedRead kVoteReward = startedRead("rewardEventVote", "v0/user/event/voteEventReward");
constexpr StartedRead kBingo = startedRead("readEventBingo", "v0/user/event/readBingoGameEvent");
constexpr StartedRead kAncientBossRankReward =
    startedRead("recvAncientBossEventRankingReward", "v0/user/event/ancientBossEventRankingReward");
constexpr StartedRead kAdsDraw = startedRead("readAdsDrawEvent", "v1/user/event/readAdsDrawEvent");
constexpr StartedRead kHalloween = startedRead("readHalloweenDungeon", "v0/user/event/readHalloweenDungeonEvent");
constexpr StartedRead kLegendHero = startedRead("readLegendHeroEvent", "v0/user/event/readLegendHeroEvent");
constexpr StartedRead kMirror = startedRead("readMirrorEvent", "v3/user/event/readMirrorEvent");
constexpr StartedRead kHeroEvolution =
    startedRead("readEventUserHeroEvolution", "v0/user/event/readEventUserHeroEvolution");

void sendStartedRead(const StartedRead& message, PacketManager::ReplyCallback callback) {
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
