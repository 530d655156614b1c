#pragma once

// The entries of one dungeon kind the server counts: free ones used, paid ones made.
struct DungeonEntryCounts {
    int freeUsed = 0;
    int paidMade = 0;
};

// The player's own rank and score in a ranked dungeon, this season and the one before.
struct DungeonRanks {
    int rank = 0;
    int score = 0;
    int prevRank = 0;
    int prevScore = 0;
};
