#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "player_store.h"

// A player's pets, creatures and creature seals and the battle power last reported per team, kept
// in the player store's file. Every statement binds its values. Safe from any thread.
class CreatureStore {
public:
    struct Pet {
        std::int32_t index = 0;
        std::int32_t evolution = 0;
        std::int32_t pieces = 0;
        std::int32_t skills[3] = {0, 0, 0};  // skills 2..4; skill 1 follows the evolution
    };
    struct Creature {
        std::int32_t index = 0;
        std::int32_t level = 0;
        std::int32_t evolution = 0;
        std::int32_t reinforce = 0;
        std::int32_t pieces = 0;
        std::int32_t passives[2] = {0, 0};
    };
    struct Seal {
        std::int32_t creature = 0;
        std::int32_t seal = 0;
        std::int32_t level = 0;
    };
    struct Power {
        std::int32_t position = 0;
        std::int32_t power = 0;
    };

    explicit CreatureStore(PlayerStore& players) : players_(players) {}

    std::vector<Pet> pets(std::uint32_t user);
    std::optional<Pet> pet(std::uint32_t user, std::int32_t index);
    bool setPet(std::uint32_t user, const Pet& pet);
    std::vector<Creature> creatures(std::uint32_t user);
    std::optional<Creature> creature(std::uint32_t user, std::int32_t index);
    bool setCreature(std::uint32_t user, const Creature& creature);
    std::vector<Seal> seals(std::uint32_t user);
    // 0 for a seal never raised.
    std::int32_t sealLevel(std::uint32_t user, std::int32_t creature, std::int32_t seal);
    bool setSeal(std::uint32_t user, const Seal& seal);
    // Replaces what was reported for the team before.
    bool setPowers(std::uint32_t user, std::int64_t deckIndex, const std::vector<Power>& powers);
    std::vector<Power> powers(std::uint32_t user, std::int64_t deckIndex);

private:
    PlayerStore& players_;
};
