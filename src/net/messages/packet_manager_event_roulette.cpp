// The roulette's three reads: its state, one spin and the bonus claim, all answering one reply
// whose failure codes each message's table reports.
#include <cstdint>
#include <utility>

#include "event_roulette_generated.h"
#include "net/messages/packet_manager_event_games.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using RouletteReply = proto::proto_rouletteEventReply;

constexpr std::int32_t kRouletteDone = 127;
// Code 0 stands for a reply without a result: it is listed as unknown, "common_1004" with 0.
constexpr ResultText kReadRouletteFailures[] = {{13, "common_1161"}, {50, "common_2113"}};
constexpr ResultText kSpinRouletteFailures[] = {{6, "common_2368"}, {13, "common_1154"}};
constexpr ResultText kBonusRouletteFailures[] = {
    {8, "common_1135"}, {10, "common_2180"}, {13, "common_1154"}, {50, "common_2113"}};

constexpr Message<NoBody, RouletteReply> kReadRoulette{.name = "readRouletteEvent",
                                                       .path = "v0/user/event/readRouletteEvent",
                                                       .method = HttpMethod::Get,
                                                       .failures = kReadRouletteFailures};
constexpr Message<NoBody, RouletteReply> kSpinRoulette{.name = "rewardRouletteEvent",
                                                       .path = "v0/user/event/rewardRouletteEvent",
                                                       .method = HttpMethod::Get,
                                                       .failures = kSpinRouletteFailures};
constexpr Message<NoBody, RouletteReply> kBonusRoulette{.name = "bonusRewardRouletteEvent",
                                                        .path = "v0/user/event/bonusRewardRouletteEvent",
                                                        .method = HttpMethod::Get,
                                                        .failures = kBonusRouletteFailures};

// The result is not the reply's first field, so the frame cannot judge it: a code other than 127
// is reported from the message's table here (unlisted ones only where `unlistedShown`, and always
// 0, no result), and the screen still gets the reply to end what it started.
auto reported(const Message<NoBody, RouletteReply>& message, bool unlistedShown, PacketManager::ReplyCallback callback) {
    return [&message, unlistedShown, callback = std::move(callback)](const VerifiedReply<RouletteReply>& reply) {
        const std::int32_t code = reply->result();
        if (code != kRouletteDone) {
            if (unlistedShown || code == 0) PacketManager::reportFailure(message.failures, code, message.unknownKey);
            else PacketManager::reportListedFailure(message.failures, code);
        }
        if (callback) callback(reply.body());
    };
}

}  // namespace

void PacketManager::EventGames::readRouletteEvent(ReplyCallback callback) { readRouletteEvent(std::move(callback), {}); }

void PacketManager::EventGames::rewardRouletteEvent(ReplyCallback callback) { rewardRouletteEvent(std::move(callback), {}); }

void PacketManager::EventGames::bonusRewardRouletteEvent(ReplyCallback callback) {
    bonusRewardRouletteEvent(std::move(callback), {});
}

void PacketManager::EventGames::readRouletteEvent(ReplyCallback callback,
                                                  const std::function<void()>& failed) {
    sendForUser(kReadRoulette, reported(kReadRoulette, true, std::move(callback)), failed);
}

void PacketManager::EventGames::rewardRouletteEvent(ReplyCallback callback,
                                                    const std::function<void()>& failed) {
    sendForUser(kSpinRoulette, reported(kSpinRoulette, false, std::move(callback)), failed);
}

void PacketManager::EventGames::bonusRewardRouletteEvent(ReplyCallback callback,
                                                         const std::function<void()>& failed) {
    sendForUser(kBonusRoulette, reported(kBonusRoulette, false, std::move(callback)), failed);
}
