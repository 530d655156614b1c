/*
 * Runs a repeating battle hazard on four floor plates. updateGimmick watches the timing and, when
 * a firing is due, draws a plate and a class and queues light, a five-second wait and endFiring as
 * one action sequence. Between those two calls the per-frame update turns the pointer and tests
 * the plate, and its result reaches endFiring only through plateStates. If the plate is still lit
 * at the end, endFiring starts the lightning, and the listeners set in makeThunders kill the
 * heroes when that animation completes. setTribeTower must supply a record first, since
 * updateGimmick does nothing without one.
 */
#include "battle/gimmicks/tribe_plate_gimmick.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// Must match the length of plateAnimByClass, which is indexed by class minus one.
constexpr int kPlateClasses = 5;
constexpr int kGridCells = 5;
// These are the four corner cells of the 5 × 5 grid; plate k + 1 takes entry k.
constexpr std::array<int, TribePlateGimmick::kPlates> kPlateCells{1, 5, 21, 25};
constexpr float kPointerDistance = 200.0f;
constexpr float kThunderScale = 2.25f;
constexpr int kThunderBoss = 100;
constexpr const char* kPlateFootJson = "res/ui/tribe_gimmick/tribe_gimmickfoot.json";
constexpr const char* kPlateFootAtlas = "res/ui/tribe_gimmick/tribe_gimmickfoot.atlas";

// Cell n of the 5 × 5 grid numbered left to right from the top row.
platform::Vec2 cellPosition(int n, const platform::Size& size) {
    // Multiples of five would give column 0, so they are mapped to column 5. The point returned is
    // the cell's right and upper edge: on a 500 × 500 area cell 1 gives (100, 500) and cell 25
    // gives (500, 100).
    const int column = n % kGridCells == 0 ? kGridCells : n % kGridCells;
    const int row = (n - 1) / kGridCells;
    return {size.width / kGridCells * static_cast<float>(column),
            size.height / kGridCells * static_cast<float>(kGridCells - row)};
}

// The first five hero indices of the selected tower's tribe.
std::vector<int> tribeHeroes() {
    // The order matters as well as the content: entry i belongs to slot i of thunderSkeletons,
    // both when the lightning is made and when it is started. Cutting the list to kThunders keeps
    // i inside that array.
    const UserInfo& user = UserInfo::getInstance();
    std::vector<int> heroes = user.getCharacterIdx(user.getSelectedTribeTower());
    if (heroes.size() > static_cast<std::size_t>(TribePlateGimmick::kThunders))
        heroes.resize(static_cast<std::size_t>(TribePlateGimmick::kThunders));
    return heroes;
}

// Compares pointers, not hero indices, and answers false when there is no battle.
bool inMyTeam(const Character* hero) {
    const Battle* battle = Battle::getInstance();
    if (battle == nullptr) return false;
    for (const Character* member : battle->getMyTeam())
        if (member == hero) return true;
    return false;
}

}  // namespace

TribePlateGimmick* TribePlateGimmick::create(const platform::Size& size) {
    return initialisedNode(new TribePlateGimmick(size));
}

// Builds the plates as children of this node, but the countdown and pointer under uiRoot on the
// HUD, so the two groups live in different coordinate spaces. Without a HUD, uiRoot stays
// parentless and is kept alive by its RefPtr.
bool TribePlateGimmick::init() {
    if (!Node::init()) return false;
    const platform::Size own = getContentSize();
    for (int k = 0; k < kPlates; ++k) {
        platform::Node* plate = platform::SkeletonAnimation::createWithJsonFile(kPlateFootJson, kPlateFootAtlas);
        // An empty node stands in for a missing skeleton, so the plate keeps its position for the
        // pointer; playPlate passes over it.
        if (plate == nullptr) plate = platform::Node::create();
        plate->setScale(2.0f);
        plate->setPosition(cellPosition(kPlateCells[static_cast<std::size_t>(k)], own));
        addChild(plate);
        // Must be stored before playPlate, which finds the plate through this array.
        plateSkeletons[static_cast<std::size_t>(k)] = plate;
        playPlate(k + 1, "foothold_idle", true);
    }
    makeThunders();
    platform::Node* screen = gimmickScreenRoot();
    const platform::Size hud = screen != nullptr ? screen->getContentSize() : own;
    uiRoot = platform::Node::create();
    uiRoot->setVisible(false);
    if (screen != nullptr) screen->addChild(uiRoot.get());
    countdownLabel = makeCountdownLabel(platform::Vec2(hud.width * 0.5f, hud.height * 0.7f));
    // The holder is hidden between firings; the digits show with it.
    countdownLabel->setVisible(true);
    uiRoot->addChild(countdownLabel);
    pointerSprite = platform::Sprite::create("res/ui/tribe_gimmick/foothold_point.png");
    if (pointerSprite == nullptr) pointerSprite = platform::Sprite::create();
    pointerSprite->setScale(2.4f);
    uiRoot->addChild(pointerSprite);
    classIcon = platform::Sprite::create();
    classIcon->setScale(0.5f);
    const platform::Size pointer = pointerSprite->getContentSize();
    classIcon->setPosition(pointer.width * 0.5f, pointer.height * 0.5f);
    // As a child of the pointer the icon moves and turns with it, which is why update gives it the
    // opposite rotation.
    pointerSprite->addChild(classIcon);
    return true;
}

// uiRoot and the lightning hang under other parents, so they would stay on screen after this node
// is gone unless they are removed here.
TribePlateGimmick::~TribePlateGimmick() {
    if (uiRoot) uiRoot->removeFromParent();
    for (const platform::RefPtr<platform::SkeletonAnimation>& thunder : thunderSkeletons)
        if (thunder) thunder->removeFromParent();
}

// Prepares one hidden lightning per tribe hero, beside the hero under the same parent so that the
// hero's position can be used for it directly. A hero without a parent at this moment gets none;
// its slot stays null and endFiring skips it.
void TribePlateGimmick::makeThunders() {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    GameManager& data = GameManager::getInstance();
    const std::vector<int> heroes = tribeHeroes();
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        Character* hero = battle->getMyTeam(heroes[i]);
        if (hero == nullptr || hero->getParent() == nullptr) continue;
        platform::SkeletonData* skeleton = GameManager::GetSkillSpineData(data.characters().GetBossInfo(kThunderBoss));
        platform::SkeletonAnimation* thunder = skeleton != nullptr ? platform::SkeletonAnimation::createWithData(skeleton) : nullptr;
        if (thunder == nullptr) {
            platform::Log::info(ZubUtils::format("plate gimmick: no lightning skeleton for hero %d", heroes[i]));
            continue;
        }
        thunder->setScale(kThunderScale);
        thunder->setVisible(false);
        hero->getParent()->addChild(thunder);
        // Held weakly: a hero that left the team or fell meanwhile is not struck.
        const int heroIndex = heroes[i];
        // The hero dies when the strike animation ends, not when it starts, so it is looked up
        // again by index and must still be in the team and living. Scale 0 set here is undone by
        // endFiring before the next strike.
        thunder->setCompleteListener([thunder, heroIndex](platform::TrackEntry*) {
            thunder->setScale(0.0f);
            thunder->setVisible(false);
            Battle* now = Battle::getInstance();
            Character* struck = now != nullptr ? now->getMyTeam(heroIndex) : nullptr;
            if (struck == nullptr || !inMyTeam(struck) || !Battle::isLiving(struck)) return;
            struck->setCurrentHP(0);
            struck->die(nullptr);
        });
        thunderSkeletons[i] = thunder;
    }
}

// Index and class 0 mean that nothing has been drawn yet, and update and endFiring test for that.
// A failed prepare is only logged; the record is kept all the same.
void TribePlateGimmick::setTribeTower(InfoTribeTower* record) {
    tribeTower = record;
    plateIndex = 0;
    plateClass = 0;
    if (record != nullptr && !timing.prepare(*record))
        platform::Log::warning(ZubUtils::format("tribe tower floor %d: its plate gimmick repeats from an empty first time and never fires",
                                                record->getFloorIdx()));
}

// Plates count from 1 while the array counts from 0. Index 0, the value before the first firing,
// reads as idle, so endFiring may ask without a check of its own.
int TribePlateGimmick::getPlateState(int plate) const {
    if (plate < 1 || plate > kPlates) return kIdle;
    return plateStates[static_cast<std::size_t>(plate - 1)];
}

platform::Node* TribePlateGimmick::getPlate(int plate) const {
    if (plate < 1 || plate > kPlates) return nullptr;
    return plateSkeletons[static_cast<std::size_t>(plate - 1)];
}

platform::SkeletonAnimation* TribePlateGimmick::getThunder(int slot) const {
    if (slot < 0 || slot >= kThunders) return nullptr;
    return thunderSkeletons[static_cast<std::size_t>(slot)].get();
}

void TribePlateGimmick::playPlate(int plate, const std::string& name, bool loop) {
    if (auto* skeleton = dynamic_cast<platform::SkeletonAnimation*>(getPlate(plate))) skeleton->setAnimation(1, name, loop);
}

// The animation numbers do not follow the class numbers: class 1 maps to 3, so "foothold_on_%d"
// becomes "foothold_on_3", and class 2 becomes "foothold_on_1". A class outside 1 to 5 gives 0.
std::string TribePlateGimmick::classAnimation(const char* format) const {
    const int anim = plateClass >= 1 && plateClass <= kPlateClasses ? plateAnimByClass[static_cast<std::size_t>(plateClass - 1)] : 0;
    return ZubUtils::format(format, anim);
}

// Measured from the centre of this node to the plate, both in this node's coordinates; without a
// plate the target is the origin.
float TribePlateGimmick::pointerAngle() const {
    const platform::Size own = getContentSize();
    const platform::Node* plate = getPlate(plateIndex);
    const platform::Vec2 to = plate != nullptr ? plate->getPosition() : platform::Vec2();
    return ZubUtils::getRotate(platform::Vec2(own.width * 0.5f, own.height * 0.5f), to, false);
}

void TribePlateGimmick::updateGimmick(float dt) {
    if (!tribeTower) return;
    if (timing.due()) {
        timing.fire();
        // endFiring hands this count to timing.next, so it has to be raised before the sequence
        // runs.
        ++gimmickCount;
        plateIndex = ZubUtils::getRandom(1, 1, kPlates).front();
        plateClass = ZubUtils::getRandom(1, 1, kPlateClasses).front();
        classIcon->setSpriteFrame(GameManager::GetCharacterClassIconPath(plateClass));
        const float angle = pointerAngle();
        const platform::Node* screen = uiRoot->getParent();
        const platform::Size hud = screen != nullptr ? screen->getContentSize() : getContentSize();
        // The direction comes from the floor but the position is on the HUD: 200 units from the
        // screen centre along the same angle. It is set once per firing; update changes only the
        // rotation.
        pointerSprite->setPosition(
            ZubUtils::getPosition(platform::Vec2(hud.width * 0.5f, hud.height * 0.5f), angle, kPointerDistance, false));
        // The delay in this sequence ends the window, not the countdown field, which only feeds
        // the label.
        runAction(platform::Sequence::create(platform::CallFunc::create([this] { light(); }),
                                             platform::DelayTime::create(kWindow),
                                             platform::CallFunc::create([this] { endFiring(); })));
    }
    // Added after the check, so due() sees the time up to the previous frame. Time also runs on
    // while a plate is lit.
    timing.elapsed += dt;
}

// Resets the other plates to idle, so at most one is lit. Unscheduling first clears an update left
// over from an earlier firing before a new one is scheduled.
void TribePlateGimmick::light() {
    playPlate(plateIndex, classAnimation("foothold_on_%d"), true);
    for (int k = 1; k <= kPlates; ++k) plateStates[static_cast<std::size_t>(k - 1)] = k == plateIndex ? kLit : kIdle;
    countdown = kWindow;
    countdownLabel->setString("5");
    uiRoot->setVisible(true);
    unscheduleUpdate();
    scheduleUpdate();
}

void TribePlateGimmick::update(float dt) {
    // Rounding up keeps a started second on display: 4.2 shows 5 and 0.3 shows 1.
    countdownLabel->setString(ZubUtils::format("%d", static_cast<int>(std::ceil(countdown))));
    if (plateIndex == 0 || plateClass == 0) return;
    const float angle = pointerAngle();
    pointerSprite->setRotation(angle);
    classIcon->setRotation(-angle);
    Character* asked = nullptr;
    if (const Battle* battle = Battle::getInstance()) {
        for (Character* member : battle->getMyTeam()) {
            if (member->getInfo() != nullptr && gimmickHeroClass(member) == plateClass) {
                asked = member;
                break;
            }
        }
    }
    countdown -= dt;
    platform::Node* plate = getPlate(plateIndex);
    if (asked == nullptr || plate == nullptr || getPlateState(plateIndex) != kLit) return;
    // Overlapping bounding boxes are enough; the hero need not stand on the plate's centre.
    if (!plate->getBoundingBox().intersectsRect(asked->getBoundingBox())) return;
    playPlate(plateIndex, classAnimation("foothold_off_%d"), false);
    if (auto* skeleton = dynamic_cast<platform::SkeletonAnimation*>(plate)) {
        // The listener works once: the idle animation loops, and would otherwise call it at the
        // end of each round and be restarted.
        skeleton->setCompleteListener([skeleton](platform::TrackEntry*) {
            skeleton->setCompleteListener(nullptr);
            skeleton->setAnimation(1, "foothold_idle", true);
        });
    }
    // Spares the heroes, because endFiring strikes only for a plate still lit. The queued sequence
    // is left running, since endFiring must still return the plate to idle and set the next time.
    plateStates[static_cast<std::size_t>(plateIndex - 1)] = kSteppedOn;
    countdown = 0.0f;
    uiRoot->setVisible(false);
    unscheduleUpdate();
}

void TribePlateGimmick::endFiring() {
    if (getPlateState(plateIndex) == kLit) {
        const Battle* battle = Battle::getInstance();
        const std::vector<int> heroes = tribeHeroes();
        for (std::size_t i = 0; battle != nullptr && i < heroes.size(); ++i) {
            Character* hero = battle->getMyTeam(heroes[i]);
            platform::SkeletonAnimation* thunder = thunderSkeletons[i].get();
            if (hero == nullptr || thunder == nullptr || !Battle::isLiving(hero)) continue;
            // Pausing the hero comes before its position is copied, as the lightning is placed
            // once and does not follow. One step higher in z-order draws it over the hero.
            hero->pauseCharacter();
            thunder->setScale(kThunderScale);
            thunder->setLocalZOrder(hero->getLocalZOrder() + 1);
            thunder->setPosition(hero->getPosition());
            thunder->setVisible(true);
            thunder->setAnimation(1, "skill_3_thunder", false);
        }
    }
    if (plateIndex >= 1) {
        plateStates[static_cast<std::size_t>(plateIndex - 1)] = kIdle;
        playPlate(plateIndex, "foothold_idle", true);
    }
    countdown = 0.0f;
    uiRoot->setVisible(false);
    // Reached whether or not the plate was stepped on, so the schedule does not depend on the
    // outcome.
    timing.next(gimmickCount);
}

// Stopping the actions also drops a queued endFiring, so a window that is open at this point ends
// without a strike.
void TribePlateGimmick::clearGimmick() {
    unscheduleUpdate();
    stopAllActions();
}
