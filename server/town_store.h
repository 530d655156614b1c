#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player_store.h"

// What the mail, town quest, town shop and attendance routes keep of a player: posts and their
// rewards, taken town quests and the quest givers' finished slots, the shop lines sold out and the
// attendance check-ins. Every statement binds its values. Safe from any thread.
class TownStore {
public:
    struct Reward {
        std::int32_t type = 0;
        std::int32_t index = 0;
        std::int32_t count = 0;
    };
    struct Post {
        std::int32_t index = 0;
        std::string message;
        bool received = false;
        std::vector<Reward> rewards;
    };
    struct TakenQuest {
        std::int32_t town = 0;
        std::int32_t npc = 0;
        std::int32_t quest = 0;
        std::int32_t count = 0;
    };
    struct Attendance {
        std::int32_t day = 0;
        bool taken = false;
        std::int32_t firstDay = 0;
        bool firstTaken = false;
    };

    explicit TownStore(PlayerStore& players) : players_(players) {}

    // A player's first look at the mailbox finds the start posts (distinct indices), in that order.
    std::vector<Post> posts(std::uint32_t user, const std::vector<Post>& start);
    // A new post of rewards for the player; its index follows the highest held, past the start
    // posts' range so that a later first look still seeds them. False when it was not stored.
    bool sendPost(std::uint32_t user, const std::string& message, const std::vector<Reward>& rewards);
    // The post's rewards, marking it received; empty for a post not held or received before.
    std::optional<std::vector<Reward>> receivePost(std::uint32_t user, std::int32_t post);

    std::vector<TakenQuest> takenQuests(std::uint32_t user);
    std::optional<TakenQuest> takenQuest(std::uint32_t user, std::int32_t town, std::int32_t npc, std::int32_t quest);
    // False when the quest is taken already.
    bool takeQuest(std::uint32_t user, std::int32_t town, std::int32_t npc, std::int32_t quest);
    bool dropQuest(std::uint32_t user, std::int32_t town, std::int32_t npc, std::int32_t quest);
    bool setQuestCount(std::uint32_t user, std::int32_t town, std::int32_t npc, std::int32_t quest, std::int32_t count);
    // Drops the quest, marks it done at its giver and counts it for today.
    bool finishQuest(std::uint32_t user, std::int32_t town, std::int32_t npc, std::int32_t quest);
    std::int32_t finishedToday(std::uint32_t user);
    bool setFinishedToday(std::uint32_t user, std::int32_t finished);
    std::vector<std::int32_t> doneQuests(std::uint32_t user, std::int32_t town, std::int32_t npc);
    std::int32_t paidRefreshes(std::uint32_t user, std::int32_t town, std::int32_t npc);
    // A new offer: the finished slots open again; a paid refresh counts.
    bool refreshOffer(std::uint32_t user, std::int32_t town, std::int32_t npc, bool paid);

    // Lines are numbered by shop type, town and NPC number (0 for the shops without a town).
    std::vector<std::int32_t> soldLines(std::uint32_t user, std::int32_t shopType, std::int32_t town, std::int32_t npc);
    bool sellLine(std::uint32_t user, std::int32_t shopType, std::int32_t town, std::int32_t npc, std::int32_t line);
    bool restock(std::uint32_t user, std::int32_t shopType);

    Attendance attendance(std::uint32_t user);
    bool saveAttendance(std::uint32_t user, const Attendance& attendance);

private:
    PlayerStore& players_;
};
