#pragma once

// What a shortcut to the attendance opens: a newcomer's or returning player's own check-in, whose
// reply handling opens their screens, and for anyone else the attendance read behind the loading
// cover, then the attendance popup with the reply's rest time at that local z-order.
void openPlayersAttendance(int zOrder);
