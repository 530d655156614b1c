#pragma once

#include <functional>

// Runs `open` at once when the player state holds an arena board of that kind; otherwise reads
// the board behind the loading cover first. A refused or dropped read still opens, with the
// board the player state holds.
void openWithArenaBoard(int kind, std::function<void()> open);
