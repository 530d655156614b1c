#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace message_sweep {

// One way into the message areas: a sending method called with the values the sweep gives it.
struct MessageDriver {
    const char* name;
    std::function<void()> send;
};

const std::vector<MessageDriver>& messageDrivers();

// The sending method a driver calls, as its messages name themselves ("readGuildUser" of
// "Guild::readGuildUser/2").
std::string senderOf(const MessageDriver& driver);

// The player's hero, worn piece and the world-map dungeon the screens open on.
inline constexpr int kSweepHero = 101;
inline constexpr std::uint32_t kSweepPiece = 9001;
inline constexpr int kSweepDungeon = 5;

// The player state the game has when every message can be sent: every content unlocked, a saved
// team holding the player's hero that each content's slot type uses, and a piece of equipment.
// Put back by leavePlayerState, with the pub floor the tile clear stands on and the dungeon the
// entry popup opened.
void enterPlayerState();
void leavePlayerState();

}  // namespace message_sweep
