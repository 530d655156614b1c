// What sets the three monster kinds apart: the shooters' projectiles and the close fighters'
// exploding and self-ending records.
#include <algorithm>
#include <array>

#include "battle/monster.h"
#include "data/characters/info_character.h"

namespace {

// One row ties a record's rid to its projectile kind and to the x and y offset where the attack
// effect starts.
struct MonsterShot {
    int rid;
    int throwType;
    float x;
    float y;
};

constexpr std::array<MonsterShot, 18> kMonsterArcherShots{{
    {107, 11, 0, 48}, {111, 22, 4, 10},  {114, 14, 10, 14}, {129, 14, 10, 14}, {130, 14, 10, 14},
    {131, 14, 10, 14}, {124, 18, 4, 12}, {125, 4, 10, 14},  {132, 19, 4, 10},  {133, 20, 4, 10},
    {134, 21, 4, 10}, {159, 24, 4, 12},  {160, 23, 4, 12},  {167, 22, 0, 15},  {170, 5, 0, 20},
    {173, 7, 0, 25},  {176, 21, 0, 22},  {182, 6, 0, 20},
}};
constexpr std::array<MonsterShot, 1> kMonsterHealerShots{{{178, 24, 0, 25}}};
// Used for records without a row: projectile kind 0, offset (13, 13).
constexpr MonsterShot kMonsterDefaultShot{0, 0, 13, 13};

// Rid 107 finds kind 11 with offset (0, 48), while 108 has no row and gets the default. The
// reference points into a constant table, so it stays valid after the call.
template <std::size_t N>
const MonsterShot& monsterShotOf(const std::array<MonsterShot, N>& table, const InfoCharacter* record) {
    // A null record looks up rid 0, which no table holds, and so ends at the default too.
    const int rid = record != nullptr ? record->getRid() : 0;
    const auto found = std::find_if(table.begin(), table.end(), [rid](const MonsterShot& row) { return row.rid == rid; });
    return found != table.end() ? *found : kMonsterDefaultShot;
}

// Compared with the record's idx, as are the self-ending numbers, whereas the shot tables go by
// rid.
constexpr int kMonsterExploder = 105;
constexpr float kMonsterExplosionReach = 100.0f;
constexpr std::array<int, 7> kMonsterSelfEnding{400, 410, 420, 430, 440, 450, 460};

}  // namespace

void MonsterArcher::initCharacter(InfoCharacter* record) {
    Monster::initCharacter(record);
    const MonsterShot& shot = monsterShotOf(kMonsterArcherShots, record);
    setThrowType(shot.throwType, platform::Vec2(shot.x, shot.y));
}

void MonsterHealer::initCharacter(InfoCharacter* record) {
    Monster::initCharacter(record);
    const MonsterShot& shot = monsterShotOf(kMonsterHealerShots, record);
    setThrowType(shot.throwType, platform::Vec2(shot.x, shot.y));
}

void MonsterMilli::attack_Hit() {
    if (info == nullptr || info->getIdx() != kMonsterExploder) {
        defaultAttack(getActionTarget(), 0.0);
        return;
    }
    // HP drops to 0 and the bar is redrawn before the blast is dealt.
    currentHP = 0;
    drawHp();
    // Everyone close enough is caught, seen or not.
    for (Character* enemy : teamOf(enemyTeam)) {
        // The reach is inclusive: an enemy exactly 100 away is hit, one at 100.5 is not.
        if (getPosition().distance(enemy->getPosition()) <= kMonsterExplosionReach) defaultAttack(enemy, 0.0);
    }
}

void MonsterMilli::attack_End() {
    if (info == nullptr) return;
    const int idx = info->getIdx();
    // Only the listed records go on: 410 dies when its attack ends, 411 fights on.
    if (std::find(kMonsterSelfEnding.begin(), kMonsterSelfEnding.end(), idx) == kMonsterSelfEnding.end()) return;
    setLocalZOrder(0);
    // The monster is passed as its own killer.
    die(this);
}
