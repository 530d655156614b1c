// How an actor chooses whom to fight, and the team queries its skills pick victims and patients
// with. Every query walks a counted copy of its list, so members that die or leave meanwhile stay
// valid until the walk ends.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/character.h"
#include "data/characters/info_character.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// Picks an actor's target and answers the team queries of its skills. isFindTarget tries the
// current target, then aggro, a teammate's target and the nearest enemy in sight, and leaves its
// choice in target and targetPos. The list queries filter one of three team lists by state,
// distance, sector or rectangle, and the random versions draw from such results through
// randomPick. The health-ordered queries sort the shared list itself before copying it, so later
// walks see the new order.
constexpr float kTargetsWholeField = 9999.0f;
constexpr float kTargetsParkRowHeight = 100.0f;
constexpr float kTargetsMarkerRadius = 300.0f;
constexpr int kTargetsFullCircle = 360;
constexpr int kTargetsRangeAbility = 46;
constexpr int kTargetsHealerClass = 5;

using TargetsTeam = Character::Team;

bool targetsActing(const Character* actor) {
    return actor != nullptr && CharacterNode::isActingState(actor->getState());
}

float targetsHealthRatio(const Character* actor) {
    // A maximum of 0 would make the ratio NaN and the sort's order undefined.
    if (actor->maxHP == 0) return 0.0f;
    // The casts keep the fraction: 450 of 600 gives 0.75.
    return static_cast<float>(actor->currentHP) / static_cast<float>(actor->maxHP);
}

// Inserted before the first member strictly farther from `me`, so equal distances keep list order.
void targetsInsertNearest(TargetsTeam& result, Character* member, const Character* me) {
    // With members at 10, 20 and 20, a new one at 20 goes in last. Distances are measured again at
    // each step, so building a list costs roughly the square of its length.
    const float distance = me->getDistanceToCharacter(member);
    std::size_t at = 0;
    while (at < result.size() && me->getDistanceToCharacter(result.at(at)) <= distance) ++at;
    result.insert(at, member);
}

// The acting members of a list (and visible ones only when asked), in list order or, given an
// actor, nearest to it first.
TargetsTeam targetsAvailable(const std::vector<Character*>* list, bool visibleOnly, const Character* nearestTo) {
    TargetsTeam result;
    for (Character* member : Character::teamOf(list)) {
        if (!targetsActing(member) || (visibleOnly && !member->isVisible())) continue;
        if (nearestTo != nullptr) targetsInsertNearest(result, member, nearestTo);
        else result.pushBack(member);
    }
    return result;
}

}  // namespace

bool Character::isObjectKind(const InfoCharacter* record) {
    // An actor without a record counts as an object, so isFindTarget gives up on it before
    // touching its target.
    if (record == nullptr) return true;
    switch (record->getType()) {
        case E_CHARACTER_TYPE::PET:
        case E_CHARACTER_TYPE::EGG:
        case E_CHARACTER_TYPE::CARROT:
        case E_CHARACTER_TYPE::BUILDING:
        case E_CHARACTER_TYPE::STONE_STATUE:
            return true;
        default:
            return false;
    }
}

// A null list gives an empty team and null entries are dropped, so callers can use each member
// unchecked. Order is kept, but an index in the copy can differ from the index in the list.
Character::Team Character::teamOf(const std::vector<Character*>* list) {
    Team copy;
    if (list == nullptr) return copy;
    copy.reserve(list->size());
    for (Character* member : *list) {
        if (member != nullptr) copy.pushBack(member);
    }
    return copy;
}

// The comparison is strict, as std::sort requires: two members with equal ratios must not each
// come before the other. Their order among themselves is then unspecified.
bool Character::sortLowHP(const Character* a, const Character* b) { return targetsHealthRatio(a) < targetsHealthRatio(b); }

bool Character::sortHighHP(const Character* a, const Character* b) { return targetsHealthRatio(a) > targetsHealthRatio(b); }

bool Character::isFindTarget(bool useTeamTarget) {
    if (isObjectKind(info)) return false;
    // A target that still holds is kept, even if another enemy has come nearer. A caller that
    // wants a fresh choice must clear it first, as playBehaviorByState does in the monster park.
    if (isTarget()) return true;
    setTarget(nullptr);
    if (place != PLACE_MONPARK) {
        if (Character* aggro = getHighAggro()) {
            setTarget(aggro);
            targetPos = aggro->getPosition();
        }
        if (isTarget()) return true;
    }
    // A leader borrows a teammate's target only under auto battle, so the player's own choice is
    // not replaced by the team's.
    if (useTeamTarget && (!leader || UserInfo::getInstance().getLocalAutoBattle())) {
        for (Character* member : teamOf(myTeam)) {
            // The first teammate of the same group with a target decides. If the actor is in this
            // list it skips itself, having just failed isTarget.
            if (!targetsActing(member) || member->group != group || !member->isTarget()) continue;
            setTarget(member->getTarget());
            targetPos = member->getTarget()->getPosition();
            return true;
        }
    }
    Character* searcher = this;
    // A supporter looks from the leader's position with the leader's vision, and from its own if
    // there is no leader.
    if (supporter) {
        const GameScene* scene = GameScene::getInstance();
        if (Character* leading = scene != nullptr ? scene->getLeaderCharacter() : nullptr) searcher = leading;
    }
    const float vision = searcher->getFindTargetVision();
    if (vision == 0.0f) return false;
    // The starting value is also a ceiling: an enemy at 9999 or farther is not chosen, whatever
    // the vision.
    float best = kTargetsWholeField;
    for (Character* enemy : teamOf(enemyTeam)) {
        if (!targetsActing(enemy)) continue;
        // The row is measured from the actor itself, not from the searcher.
        if (place == PLACE_MONPARK && std::abs(enemy->getPositionY() - getPositionY()) > kTargetsParkRowHeight)
            continue;
        const float distance = searcher->getPosition().distance(enemy->getPosition());
        // Both tests are strict. With a vision of 300 and enemies at 250, 180 and 180, the first
        // is taken, the second replaces it and the third does not.
        if (distance < vision && distance < best) {
            setTarget(enemy);
            targetPos = enemy->getPosition();
            best = distance;
        }
    }
    return isTarget();
}

// Steps to the following enemy in list order, for changing a target the actor already has. On
// failure the current target stays as it was.
bool Character::isFindTargetNext() {
    if (!isTarget()) return false;
    const TargetsTeam list = teamOf(enemyTeam);
    const auto n = static_cast<long>(list.size());
    long i = list.getIndex(target.get());
    const float vision = info != nullptr ? info->getManualVision() : 0.0f;
    for (long step = 0; step < n; ++step) {
        // Wraps at the end. With 4 members and the target at index 2 the order is 3, 0, 1, 2, so
        // the current target comes up last and is chosen again if no other fits.
        i = i + 1 < n ? i + 1 : 0;
        Character* candidate = list.at(static_cast<std::size_t>(i));
        if (targetsActing(candidate) && getDistanceToCharacter(candidate) <= vision) {
            setTarget(candidate);
            targetPos = candidate->getPosition();
            return true;
        }
    }
    return false;
}

// Only asks whether a visible enemy is in sight; target and targetPos are left alone. Without a
// record the vision is 0, and the strict test then accepts nobody.
bool Character::isFindTargetEnable() {
    const float vision = info != nullptr ? info->getManualVision() : 0.0f;
    for (Character* enemy : teamOf(enemyTeam)) {
        if (enemy->isVisible() && targetsActing(enemy) && getDistanceToCharacter(enemy) < vision) return true;
    }
    return false;
}

// The last acting member with a target wins, since the walk does not stop early. 0 stands for no
// target, which getRandomTeamTargetGroup relies on.
int Character::getTeamTarget() {
    int found = 0;
    for (Character* member : teamOf(myTeam)) {
        if (targetsActing(member) && member->isTarget()) found = member->getTarget()->group;
    }
    return found;
}

// The other actor must not be null; lists from teamOf satisfy this.
float Character::getDistanceToCharacter(const Character* other) const {
    return getPosition().distance(other->getPosition());
}

float Character::getDistanceToCharacter2(const Character* other) const { return getDistanceToCharacter(other); }

bool Character::isRangeInEnemy(float range) {
    const TargetsTeam list = teamOf(enemyTeam);
    return std::any_of(list.begin(), list.end(), [this, range](const Character* enemy) {
        return enemy->isVisible() && targetsActing(enemy) && getDistanceToCharacter(enemy) <= range;
    });
}

// Hidden allies count here, while isRangeInEnemy skips hidden enemies. In both the limit itself is
// in range.
bool Character::isRangeInAlly(float range) {
    const TargetsTeam list = teamOf(myTeam);
    return std::any_of(list.begin(), list.end(), [this, range](const Character* ally) {
        return targetsActing(ally) && getDistanceToCharacter(ally) <= range;
    });
}

// Averages the members' percentages, not their pooled health: 100 of 100 with 50 of 200 gives
// 62.5, where pooling would give 50. Members at 0 health are left out of the count instead of
// pulling the average down.
float Character::getAllyPercentHP() const {
    float sum = 0.0f;
    int count = 0;
    for (Character* member : teamOf(myTeam)) {
        if (!targetsActing(member) || member->currentHP == 0) continue;
        const std::int64_t most = member->getMaxHP();
        if (most == 0) continue;
        sum += static_cast<float>(member->currentHP) / static_cast<float>(most);
        ++count;
    }
    // With nobody counted the division below would be 0 by 0, so the answer is 0.
    if (count == 0 || sum == 0.0f) return 0.0f;
    return sum / static_cast<float>(count) * 100.0f;
}

Character::Team Character::getAvailableMyTeam() { return targetsAvailable(myTeam, false, nullptr); }

// Enemies must be visible to be listed; the two queries for the other lists accept hidden members.
Character::Team Character::getAvailableEnemyTeam() { return targetsAvailable(enemyTeam, true, nullptr); }

Character::Team Character::getAvailableAnotherTeam() { return targetsAvailable(anotherTeam, false, nullptr); }

Character::Team Character::getNearEnemy() { return targetsAvailable(enemyTeam, true, this); }

Character::Team Character::getNearAlly() { return targetsAvailable(myTeam, false, this); }

// Reach is tested from centre, but the result is ordered by distance from this actor, so its first
// member need not be the one closest to centre.
Character::Team Character::getRangeInEnemy(const platform::Vec2& centre, float range) {
    Team result;
    for (Character* member : teamOf(enemyTeam)) {
        if (member->isVisible() && isAttackEnable(centre, member, range, false))
            targetsInsertNearest(result, member, this);
    }
    return result;
}

Character::Team Character::getRangeInAlly(const platform::Vec2& centre, float range) {
    Team result;
    for (Character* member : teamOf(myTeam)) {
        if (isAttackEnable(centre, member, range, false)) targetsInsertNearest(result, member, this);
    }
    return result;
}

Character::Team Character::getLowHpAlly() {
    // Reorders the team's own list, not a copy. getAvailableMyTeam then filters it in that order,
    // so the weakest acting ally comes first.
    std::sort(myTeam->begin(), myTeam->end(), sortLowHP);
    return getAvailableMyTeam();
}

Character::Team Character::getLowHpEnemy() {
    std::sort(enemyTeam->begin(), enemyTeam->end(), sortLowHP);
    return getAvailableEnemyTeam();
}

Character::Team Character::getHighHpAlly() {
    std::sort(myTeam->begin(), myTeam->end(), sortHighHP);
    return getAvailableMyTeam();
}

Character::Team Character::getHighHpEnemy() {
    std::sort(enemyTeam->begin(), enemyTeam->end(), sortHighHP);
    return getAvailableEnemyTeam();
}

// Finds the members inside the circle or sector that a skill's marker describes: its rotation is
// the middle direction, its tag the angle in degrees and its scale the radius. Results keep list
// order. A skill without a marker gives an empty team.
Character::Team Character::sectorQuery(std::vector<Character*>* list, const platform::Vec2* centre, int skill,
                                       bool scaleByRange, bool wrap, bool visibleOnly) {
    Team result;
    const platform::Node* marker = circleMarkerOf(skill);
    if (marker == nullptr) return result;
    const platform::Vec2 from = centre != nullptr ? *centre : marker->getPosition();
    const float rotation = marker->getRotation();
    const int angle = marker->getTag();
    // A scale of 0.5 gives a radius of 150. If range scaling is on and yields 1.2 it becomes 180;
    // a value of 1 or less does not shrink it.
    float radius = marker->getScale() * kTargetsMarkerRadius;
    if (scaleByRange) {
        const auto range = static_cast<float>(abilityOf(kTargetsRangeAbility, this, nullptr));
        // Kept on the actor as a side effect, and only by queries that ask for range scaling.
        skillRangeScale = range;
        if (range > 1.0f) radius *= range;
    }
    // Half the angle lies on each side. Rotation 350 with angle 60 gives 320 to 380, and wrapping
    // turns 380 into 20.
    float lo = rotation - static_cast<float>(angle) / 2.0f;
    float hi = rotation + static_cast<float>(angle) / 2.0f;
    if (wrap) {
        if (lo < 0.0f) lo += 360.0f;
        if (hi > 360.0f) hi -= 360.0f;
    }
    for (Character* member : teamOf(list)) {
        if (visibleOnly && !member->isVisible()) continue;
        if (!isAttackEnable(from, member, radius, false)) continue;
        if (angle != kTargetsFullCircle) {
            const float direction = ZubUtils::getRotate(from, member->getPosition(), false);
            // After wrapping, lo above hi means the sector crosses 0. For 320 and 20, a direction
            // of 350 or 10 is inside and 180 is outside. Without wrap the plain interval test is
            // used.
            const bool inside = !wrap || lo < hi ? direction >= lo && direction <= hi
                                                 : direction >= lo || direction <= hi;
            if (!inside) continue;
        }
        result.pushBack(member);
    }
    return result;
}

Character::Team Character::getSkillRangeInEnemy(int skill) { return sectorQuery(enemyTeam, nullptr, skill, true, true, true); }

Character::Team Character::getSkillRangeInEnemy(const platform::Vec2& centre, int skill) {
    return sectorQuery(enemyTeam, &centre, skill, true, true, true);
}

// Ally sectors ignore the range ability and include hidden members, unlike the enemy versions.
Character::Team Character::getSkillRangeInAlly(int skill) { return sectorQuery(myTeam, nullptr, skill, false, true, false); }

Character::Team Character::getSkillRangeInAnother(int skill) {
    return sectorQuery(anotherTeam, nullptr, skill, false, false, false);
}

Character::Team Character::getSkillRangeRectangleInEnemy(int skill) {
    Team result;
    // Skills are numbered from 1 and the areas are stored from 0, so any other number would index
    // outside them.
    if (skill < 1 || skill > 3) return result;
    const platform::Node* area = skillRangeArea[static_cast<std::size_t>(skill - 1)];
    if (area == nullptr) return result;
    for (Character* member : teamOf(enemyTeam)) {
        // Only the member's position is tested against the area, not its whole outline.
        if (targetsActing(member) && member->isVisible() && ZubUtils::isCollisionCheck(area, member->getPosition()))
            result.pushBack(member);
    }
    return result;
}

Character::Team Character::randomPick(const Team& candidates, int count) {
    if (count < 1) return {};
    // Asking for as many as there are, or more, returns everyone in the existing order. This also
    // catches an empty team, for which the upper bound below would be -1.
    if (static_cast<std::size_t>(count) >= candidates.size()) return candidates;
    Team result;
    // The upper bound is inclusive, hence the size minus 1.
    for (int index : ZubUtils::getRandom(count, 0, static_cast<int>(candidates.size()) - 1))
        result.pushBack(candidates.at(static_cast<std::size_t>(index)));
    return result;
}

Character::Team Character::getRandomAlly(int count) { return randomPick(getAvailableMyTeam(), count); }

Character::Team Character::getRandomEnemy(int count) { return randomPick(getAvailableEnemyTeam(), count); }

Character::Team Character::getRangeInRandomAlly(int count, const platform::Vec2& centre, float range) {
    return randomPick(getRangeInAlly(centre, range), count);
}

Character::Team Character::getRangeInRandomEnemy(int count, const platform::Vec2& centre, float range) {
    // The range filter comes first, so fewer than count may come back but nobody from outside the
    // range.
    return randomPick(getRangeInEnemy(centre, range), count);
}

Character::Team Character::getSkillRangeInRandomAlly(int count, int skill) {
    return randomPick(getSkillRangeInAlly(skill), count);
}

Character::Team Character::getSkillRangeInRandomEnemy(int count, int skill) {
    return randomPick(getSkillRangeInEnemy(skill), count);
}

Character::Team Character::getRandomTeamTargetGroup(int count) {
    const int wanted = getTeamTarget();
    // Without a teammate's target there is no group to match, so nobody is picked.
    if (wanted == 0) return {};
    Team candidates;
    for (Character* member : teamOf(enemyTeam)) {
        if (targetsActing(member) && member->isVisible() && member->group == wanted) candidates.pushBack(member);
    }
    return randomPick(candidates, count);
}

// Each pass takes the first debuffed healer, else the first debuffed member, else a random one.
// With a debuffed healer, a debuffed fighter and two unaffected members, a count of 3 gives the
// healer, the fighter and one of the other two.
Character::Team Character::getRandomDebuffAlly(int count) {
    Team left = teamOf(myTeam);
    Team result;
    for (int pass = 0; pass < count && !left.empty(); ++pass) {
        Character* picked = nullptr;
        for (Character* member : left) {
            if (member->isDebuff() && member->info != nullptr && member->info->getClassType() == kTargetsHealerClass) {
                picked = member;
                break;
            }
        }
        if (picked == nullptr) {
            for (Character* member : left) {
                if (member->isDebuff()) {
                    picked = member;
                    break;
                }
            }
        }
        if (picked == nullptr) {
            const std::vector<int> drawn = ZubUtils::getRandom(1, 0, static_cast<int>(left.size()) - 1);
            picked = left.at(static_cast<std::size_t>(drawn.front()));
        }
        result.pushBack(picked);
        // Taken out of the pool so that no pass picks the same member again; the loop ends early
        // once the pool is empty.
        left.eraseObject(picked);
    }
    return result;
}
