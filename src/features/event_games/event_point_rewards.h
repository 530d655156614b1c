#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/rewards/struct_reward.h"

// What differs between the events whose rewards follow a point track (the mirror map's four
// levels and the Halloween dungeon's one list): their rows, totals, received rows, the claim
// message and its failures, and what a successful claim changes in the player state. The popups
// and their cells share everything else; the rules hold no screen, so a reply that lands after
// its popup closed still applies.
class PointRewardEvent {
public:
    static constexpr int kSlots = 3;

    // One row of the event's reward table, copied from its record.
    struct Row {
        int idx = 0;
        int point = 0;
        std::array<int, kSlots> types{};
        std::array<int, kSlots> indices{};
        std::array<int, kSlots> counts{};
    };
    // What a claim's reply says; an absent result reads 0, an absent list empty.
    struct Claim {
        int result = 0;
        std::vector<StructReward> rewards;
        // The Halloween replies list every row received since.
        std::optional<std::vector<int>> received;
    };
    using ReplyCallback = std::function<void(const char*)>;

    virtual ~PointRewardEvent() = default;

    virtual int eventType() const = 0;
    virtual const char* popupName() const = 0;
    virtual const char* pointIcon() const = 0;
    // The rows, the point total and the received rows of a level (the mirror map's tab).
    virtual std::vector<Row> rowsOf(int level) const = 0;
    virtual int totalOf(int level) const = 0;
    virtual std::vector<int> receivedOf(int level) const = 0;
    std::optional<Row> rowOf(int level, int idx) const;
    bool isReceived(int level, int idx) const;
    // Sends one claim; `reply` gets the raw body, `failed` runs when none comes.
    virtual void sendClaim(int level, int idx, ReplyCallback reply, std::function<void()> failed) const = 0;
    virtual Claim readClaim(const char* reply) const = 0;
    // A successful claim: the received rows and, for the Halloween dungeon, the player's state.
    virtual void applyClaim(int level, int idx, const Claim& claim) const = 0;
    // The failure toast of a claim's result.
    virtual std::string errorText(int result) const = 0;
    // The title of a single claim's reward toast, and whether the toast lists a reward.
    virtual std::string cellToastTitle(const Claim& claim) const = 0;
    virtual bool listsInToast(const StructReward&) const { return true; }

    // The first row whose point the total reaches and not received, walking past the rows above
    // the total; 0 when none.
    int firstClaimable(int level) const;
};

const PointRewardEvent& mirrorMapPointRewards();
const PointRewardEvent& halloweenDungeonPointRewards();
