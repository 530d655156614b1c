// The roulette's three reads: its state, one spin and the bonus claim, all answering one reply.
#include <utility>

#include "event_roulette_generated.h"
#include "net/messages/packet_manager_event_games.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using RouletteReply = proto::proto_rouletteEventReply;

constexpr Message<NoBody, RouletteReply> kReadRoulette{
    .name = "readRouletteEvent", .path = "v0/user/event/readRouletteEvent", .method = HttpMethod::Get};
constexpr Message<NoBody, RouletteReply> kSpinRoulette{
    .name = "rewardRouletteEvent", .path = "v0/user/event/rewardRouletteEvent", .method = HttpMethod::Get};
constexpr Message<NoBody, RouletteReply> kBonusRoulette{.name = "bonusRewardRouletteEvent",
                                                        .path = "v0/user/event/bonusRewardRouletteEvent",
                                                        .method = HttpMethod::Get};

}  // namespace

void PacketManager::EventGames::readRouletteEvent(ReplyCallback callback) { readRouletteEvent(std::move(callback), {}); }

void PacketManager::EventGames::rewardRouletteEvent(ReplyCallback callback) { rewardRouletteEvent(std::move(callback), {}); }

void PacketManager::EventGames::bonusRewardRouletteEvent(ReplyCallback callback) {
    bonusRewardRouletteEvent(std::move(callback), {});
}

void PacketManager::EventGames::readRouletteEvent(ReplyCallback callback,
                                                  const std::function<void()>& failed) {
    sendForUser(kReadRoulette, passThrough<RouletteReply>(std::move(callback)), failed);
}

void PacketManager::EventGames::rewardRouletteEvent(ReplyCallback callback,
                                                    const std::function<void()>& failed) {
    sendForUser(kSpinRoulette, passThrough<RouletteReply>(std::move(callback)), failed);
}

void PacketManager::EventGames::bonusRewardRouletteEvent(ReplyCallback callback,
                                                         const std::function<void()>& failed) {
    sendForUser(kBonusRoulette, passThrough<RouletteReply>(std::move(callback)), failed);
}
