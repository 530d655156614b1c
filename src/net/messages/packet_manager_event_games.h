#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "event_games_generated.h"
#include "net/messages/packet_manager.h"

// The small games of the timed events played against the server: the vote event, the board game,
// the hand game, the draw board of 100 slots, the touch count and the event boss raid with its
// ranking. Handlers keep what the player state holds of them (vote state, the vote item and the
// game coin, the tree count); the calling screens read the rest of each reply.
class PacketManager::EventGames {
public:
    EventGames() = delete;

    using HandGameType = GameWeb::Document::Protocol::Definition::E_Hand_Game_Type;
    using HandCoinCallback = std::function<void(bool success, double value)>;
    using HandRewardCallback = std::function<void(const char* reply, int track, int cell)>;
    using DrawListCallback = std::function<void(bool success, double markedSlot, std::vector<std::uint32_t> opened)>;
    // success, grand-prize flag, the reply's value, then the reward's type, index and count.
    using DrawResultCallback =
        std::function<void(bool success, int grandPrize, int value, int rewardType, int rewardIdx, int rewardCount)>;

    // The vote item and the game coin of the hand game and the draw board.
    static constexpr int kVoteItem = 413;
    static constexpr int kGameCoinItem = 416;

    static void readEventVote(ReplyCallback callback);
    // Sends the vote index of the last vote read with the two values.
    static void updateEventVote(int first, int second, ReplyCallback callback);
    static void historyEventVote(ReplyCallback callback);
    static void rewardEventVote(ReplyCallback callback);
    static void rewardEventUnLucky(ReplyCallback callback);

    // The board game: each hands the verified reply to the callback, or null when the reply was
    // refused or never given.
    static void readEventMarble(ReplyCallback callback);
    static void updateEventMarble(ReplyCallback callback);
    static void vacationEventMarble(int slot, ReplyCallback callback);

    // Each with `failed` runs it in place of the callback when the request is given up or its reply
    // refused.
    static void readEventHand(ReplyCallback callback);
    static void readEventHand(ReplyCallback callback, const std::function<void()>& failed);
    static void updateEventHand(HandCoinCallback callback);
    static void updateEventHand(HandCoinCallback callback, const std::function<void()>& failed);
    static void resultEventHand(HandGameType hand, ReplyCallback callback);
    static void resultEventHand(HandGameType hand, ReplyCallback callback, const std::function<void()>& failed);
    // Track 1, or 2 once every reward of track 1 was taken; cells count from 1.
    static void rewardEventHand(int track, int cell, HandRewardCallback callback);
    static void rewardEventHand(int track, int cell, HandRewardCallback callback, const std::function<void()>& failed);

    // The roulette's read, one spin and the bonus claim; each hands its verified reply on, and the
    // screen applies it.
    static void readRouletteEvent(ReplyCallback callback);
    static void readRouletteEvent(ReplyCallback callback, const std::function<void()>& failed);
    static void rewardRouletteEvent(ReplyCallback callback);
    static void rewardRouletteEvent(ReplyCallback callback, const std::function<void()>& failed);
    static void bonusRewardRouletteEvent(ReplyCallback callback);
    static void bonusRewardRouletteEvent(ReplyCallback callback, const std::function<void()>& failed);

    static void readEventDraw(DrawListCallback callback);
    static void resultEventDraw(int slot, DrawResultCallback callback);

    static void readEventTouch(ReplyCallback callback);
    // What a touch on the town's tree gave: the reply's result (127 given) and its rewards, each
    // read with GameManager::GetRewardData.
    using TreeTouchCallback = std::function<void(int result, const std::vector<StructReward>& rewards)>;
    // The touch of the town's tree; `failed` runs in place of `done` when no usable reply came.
    static void touchChristmasTree(TreeTouchCallback done, const std::function<void()>& failed);

    static void readEventRaid(ReplyCallback callback);
    static void updateEventRaid(int count, ReplyCallback callback);
    static void getRewardEventRaid(ReplyCallback callback);
    static void readRankEventRaid(ReplyCallback callback);
    // `refused` runs in place of the callback for a reply that fails verification, `dropped` when
    // the transport gives the read up without a reply.
    static void readRankEventRaid(ReplyCallback callback, const std::function<void()>& refused,
                                  const std::function<void()>& dropped);
    static void getRankRewardEventRaid(ReplyCallback callback);
};
