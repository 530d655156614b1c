#include "battle/bosses/boss_201.h"

#include "battle/bosses/boss_201_blows.h"
#include "battle/skill_steps.h"

// Boss 201's files serve both bosses; the second skill replays the first one's sound.
std::vector<std::string> Boss_201::soundFiles() const { return soundsOf(201, {"attack", "skill1", "skill1"}); }

void Boss_201::skill1_Start(int n) { boss_201_blows::start(*this, n, "b1_skill_1_effect", false); }

void Boss_201::skill1_Hit(int n) { boss_201_blows::blow(*this, n); }

void Boss_201::skill2_Start(int n) { boss_201_blows::start(*this, n, "b1_skill_2_effect", true); }

void Boss_201::skill2_Hit(int n) { skill_steps::areaHit(*this, n, true); }

void Boss_201::skill3_Hit(int) {}
