#pragma once
#include <functional>

// The limited-offer triggers of the equipment screens: an item is short when the player holds no
// more of it than the largest first value among the timing offers of the type (0 without offers).
namespace offer_triggers {

int threshold(int type);
bool isShort(int item, int type);
// Reports the type with two zero values; `answered`, when set, runs once its reply came.
void report(int type, std::function<void()> answered = {});

}  // namespace offer_triggers
