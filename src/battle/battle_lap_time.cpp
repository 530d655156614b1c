/*
 * Resets the lap clock at both ends; stopping drops the finish and lap callbacks without calling
 * them.
 */
#include <utility>

#include "battle/battle.h"

void Battle::startLapTime(std::function<void(double)> finish) {
    onLapTimeFinish = std::move(finish);
    lapTimes.clear();
    lapTime = 0.0;
    isLapTimeNow = true;
}

void Battle::stopLapTime() {
    isLapTimeNow = false;
    lapTimes.clear();
    lapTime = 0.0;
    onLapTimeFinish = nullptr;
    onLapTimeLap = nullptr;
}

void Battle::cancelLapTime() { stopLapTime(); }
