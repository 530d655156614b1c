/*
 * Drives an actor on the field: it turns a state into a skeleton animation, walks the actor by
 * angle or to a point, stops it at building rectangles, and keeps its shadow in step. The angle
 * form of move() works out a destination from the speed and hands it to the other form, which
 * switches animation and facing before it tests and applies each axis. changeAnimation() writes
 * the state that gates walking and hiding. setSetting() supplies the field and the two list
 * pointers that walking dereferences, so it has to run again when the actor changes place.
 */
#include "battle/character_node.h"

#include <cmath>
#include <cstdio>

#include "battle/character.h"
#include "battle/character_branch.h"
#include "battle/units/u159_bugranger.h"
#include "data/characters/info_character.h"
#include "data/e_setting.h"
#include "data/world/info_world_map.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/arena/arena_scene.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kNodeBlockRadius = 30.0f;
constexpr float kNodeCoverFade = 0.2f;
constexpr std::uint8_t kNodeCoveredOpacity = 150;
constexpr int kNodeTagObjectBase = 20000;
constexpr float kNodeTalkSeconds = 4.0f;
constexpr int kNodeNoVerticalFieldType = 20;
constexpr int kNodeTownFieldType = 2;
constexpr int kNodePubFieldType = 108;
constexpr int kNodeWalkPortrait = 1006;
// World-map tiles of this kind let the leader walk faster in the world fields.
constexpr int kNodeFastWorldTile = 2;

// An attack may be cut short by walking, but skills and death refuse it.
bool nodeWalkState(int state) {
    return state == CharacterNode::STATE_ATTACK || state == CharacterNode::STATE_IDLE ||
           state == CharacterNode::STATE_MOVE || state == CharacterNode::STATE_FOLLOW;
}

// The shared empty lists an actor points at until a field gives it its own.
platform::RefVector<platform::Node>& nodeNoObjects() {
    // One list serves all actors without a field, so nothing may be added through fieldObjects.
    static platform::RefVector<platform::Node> none;
    return none;
}
std::vector<platform::Rect>& nodeNoBuildings() {
    static std::vector<platform::Rect> none;
    return none;
}

// Clamps the centre into the rectangle to find its nearest point. With x from 0 to 100, a centre
// 20 to the right at mid-height and radius 30 give 400 <= 900, a hit; exact touching counts too.
bool nodeCircleMeetsRect(float x, float y, float radius, const platform::Rect& rect) {
    const float nearestX = std::fmax(rect.getMinX(), std::fmin(x, rect.getMaxX()));
    const float nearestY = std::fmax(rect.getMinY(), std::fmin(y, rect.getMaxY()));
    const float dx = x - nearestX;
    const float dy = y - nearestY;
    return dx * dx + dy * dy <= radius * radius;
}

}  // namespace

CharacterNode::CharacterNode() { setSetting(); }

bool CharacterNode::isOnBattleField() {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr && scene->isBattleField();
}

// Without a scene the result is 0, which matches none of the field types tested in this code.
int CharacterNode::currentFieldType() {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getCurrentFieldType() : 0;
}

// The node's tag remembers the last result, so repeated calls during a walk don't restart the
// fade. Nodes passed here can't use their tag, or keep other running actions, across a change.
void CharacterNode::fadeCovered(platform::Node* node, bool covered) {
    const int coveredTag = covered ? 1 : 0;
    if (node->getTag() == coveredTag) return;
    node->setTag(coveredTag);
    node->stopAllActions();
    node->runAction(platform::FadeTo::create(kNodeCoverFade, covered ? kNodeCoveredOpacity : 255));
}

// Both tests are needed. A box 100 wide and 200 high has a reach of 80: a point 60 to the side is
// near enough but outside the box, and one 90 above the centre is inside but too far.
bool CharacterNode::coversPoint(const platform::Rect& box, const platform::Vec2& point) {
    const platform::Vec2 centre(box.getMidX(), box.getMidY());
    return point.distance(centre) < 0.4f * box.size.height && box.containsPoint(point);
}

// Gives back the reference that setInfo() took.
CharacterNode::~CharacterNode() {
    if (info != nullptr) static_cast<platform::Ref*>(info)->release();
}

void CharacterNode::setInfo(InfoCharacter* value) {
    if (value == info) return;
    // The record's own "release" field hides the count's.
    if (value != nullptr) static_cast<platform::Ref*>(value)->retain();
    // Released only after the new record is retained, in case the old one holds the last other
    // reference to it.
    if (info != nullptr) static_cast<platform::Ref*>(info)->release();
    info = value;
}

void CharacterNode::setSetting() {
    // Set before the early returns below, so the list pointers are valid even without a scene.
    fieldObjects = &nodeNoObjects();
    buildingRects = &nodeNoBuildings();
    if (testField) {
        // The character viewer puts its actors on its own stage.
        const GameSceneUI* hud = GameSceneUI::getInstance();
        field = hud != nullptr ? hud->getViewerStage() : nullptr;
        return;
    }
    if (place == PLACE_ARENA) {
        if (const ArenaScene* arena = ArenaScene::getInstance()) field = arena->getField();
        return;
    }
    if (GameScene* scene = GameScene::getInstance()) {
        field = scene->getField();
        // These are addresses, not copies: the actor sees later changes to the lists, and must not
        // walk once they are gone.
        fieldObjects = &scene->getBlockingObjects();
        buildingRects = &scene->getBlockedAreas();
    }
}

// Record 159 gives 20159, and an actor without a record gives 20000. Actors with the same record
// index share a tag.
int CharacterNode::getTagObject() const {
    return kNodeTagObjectBase + (info != nullptr ? info->getIdx() : 0);
}

// Setting the same target again refreshes its position but keeps the hit count. Clearing the
// target resets the count and leaves targetPos at the last known place.
void CharacterNode::setTarget(Character* value) {
    if (value != target.get()) targetHits = 0;
    target = value;
    if (value != nullptr) targetPos = value->getPosition();
}

float CharacterNode::getMoveSpeed() { return info != nullptr ? info->getMoveSpeed() : 0.0f; }

float CharacterNode::getAttkSpeed() { return info != nullptr ? info->getAttackSpeed() : 0.0f; }

float CharacterNode::getFindTargetVision() { return info != nullptr ? info->getManualVision() : 0.0f; }

void CharacterNode::setPosition(const platform::Vec2& position) {
    platform::Node::setPosition(position);
    if (shadow) shadow->setPosition(position);
}

// The shadow takes the value read back from the node, so it follows what the node really ended up
// with.
void CharacterNode::setOpacity(std::uint8_t opacity) {
    platform::Node::setOpacity(opacity);
    if (shadow) shadow->setOpacity(getOpacity());
}

void CharacterNode::setVisible(bool visible) {
    // A fighter in play stays on screen; only the life cycle's own calls may hide it then.
    if (!visible && isActingState(state)) return;
    setCompulsionVisible(visible);
}

// Skips the state test of setVisible(), so this is the call that can hide an acting fighter.
void CharacterNode::setCompulsionVisible(bool visible) {
    platform::Node::setVisible(visible);
    if (shadow) shadow->setVisible(isVisible());
}

// Unforced calls are ignored when the state is unchanged or the actor is dead, so only a forced
// call leaves STATE_DIE. The resulting state may differ from the one asked for, because a missing
// animation falls back to idle.
void CharacterNode::changeAnimation(STATE newState, bool forced) {
    if (!forced && (state == STATE_DIE || state == newState)) return;
    state = newState;
    // Relies on the order of the STATE values; reordering them changes which states count as
    // having acted.
    if (newState >= STATE_ATTACK && newState <= STATE_MOVE && newState != STATE_IDLE) acted = true;
    // Full opacity is restored only when no action is running, so a fade in progress isn't
    // overridden.
    if (getNumberOfRunningActions() == 0 && getOpacity() != 255) setOpacity(255);
    moveDirection = E_DIRECTION_NONE;
    trackEntry = nullptr;
    if (!spine) {
        if (newState == STATE_NONE || newState == STATE_RESPAWN) state = STATE_IDLE;
        return;
    }
    spine->clearTracks();

    std::string name;
    bool loop = false;
    if (info != nullptr && info->isZuvuvor()) {
        name = GameManager::GetSpineAnimationName(static_cast<CombatActor::State>(newState), info);
        loop = newState == STATE_IDLE || newState == STATE_MOVE || newState == STATE_FOLLOW;
    } else {
        switch (newState) {
            case STATE_ATTACK: name = aniAttack; break;
            case STATE_SKILL1: name = aniSkill1; break;
            case STATE_SKILL2: name = aniSkill2; break;
            case STATE_SKILL3: name = aniSkill3; break;
            case STATE_IDLE: name = aniIdle; loop = true; break;
            case STATE_MOVE:
            case STATE_FOLLOW: name = aniRun; loop = true; break;
            case STATE_DIE: name = aniDeath; break;
            default: break;
        }
    }
    const bool hero = info != nullptr && info->getType() == E_CHARACTER_TYPE::HERO;
    // This hero's animation depends on its ammo. With aniAttack "attack", an ammo type other than
    // 1 or 2 and attack number 2, the name becomes "attack_2", and enforceSkill below makes it
    // "attack_2_ex".
    if (hero && info->getIdx() == 159) {
        if (const auto* ranger = dynamic_cast<const U159_BugRanger*>(this)) {
            const int ammo = ranger->getAmmoType();
            if (newState == STATE_ATTACK) {
                if (ammo == 2) name = aniSkill1 + "_1_attack";
                else if (ammo == 1) name = aniSkill1 + "_2_attack";
                else {
                    char number[16];
                    std::snprintf(number, sizeof number, "_%d", ranger->getAttackAnim());
                    name = aniAttack + number;
                }
            } else if (newState == STATE_SKILL1) {
                name += ammo == 2 ? "_1_r" : "_2_r";
            } else if (newState == STATE_SKILL2) {
                name += ammo == 2 ? "_1" : "_2";
            }
        }
    }
    // Must follow the ammo suffixes, since "_ex" goes last. Skills 1 and 2 take it for any actor,
    // skill 3 only for heroes other than 160, and a plain attack only for hero 159.
    if (enforceSkill) {
        const bool skill12 = newState == STATE_SKILL1 || newState == STATE_SKILL2;
        const bool skill3 = newState == STATE_SKILL3 && hero && info->getIdx() != 160;
        const bool rangerAttack = newState == STATE_ATTACK && hero && info->getIdx() == 159;
        if (skill12 || skill3 || rangerAttack) name += "_ex";
    }

    if (!name.empty()) trackEntry = spine->setAnimation(kAnimationTrack, name, loop);
    float timeScale = 1.0f;
    if (newState == STATE_ATTACK) {
        const float interval = getAttkSpeed();
        // An interval of 0.5 plays at double speed, while 1 or more keeps normal speed. The lower
        // bound also avoids dividing by zero when there is no record.
        if (interval > 0.0f && interval < 1.0f) timeScale = 1.0f / interval;
    }
    spine->setTimeScale(timeScale);
    if (trackEntry == nullptr) {
        // Nothing to play for the state: stand idle instead.
        state = STATE_IDLE;
        // Undoes any attack speed-up before idling. trackEntry stays null, which shows that the
        // requested animation isn't the one playing.
        spine->setTimeScale(1.0f);
        spine->setAnimation(kAnimationTrack, aniIdle, true);
    }
}

// Overwrites the body's horizontal scale with 1 or -1, so any other scale set on that axis is
// lost.
void CharacterNode::changeDirection(DIRECTION facing) {
    if (body) body->setScaleX(facing == DIRECTION_LEFT ? -1.0f : 1.0f);
    setDirection(facing);
}

// Equal x keeps the current facing, so a purely vertical step doesn't turn the actor.
void CharacterNode::changeDirection(const platform::Vec2& from, const platform::Vec2& to) {
    if (to.x > from.x) changeDirection(DIRECTION_RIGHT);
    else if (to.x < from.x) changeDirection(DIRECTION_LEFT);
}

void CharacterNode::move(float dt, float angle, float rate, STATE walkState) {
    if (walkState == STATE_FOLLOW) {
        if (isEffectSkill(EFFECT_CONFUSION)) return;
        // Set before the pause and state tests, so a follow request counts even if no step is
        // taken.
        skipAutoSkill = true;
    }
    if (paused || !nodeWalkState(state)) return;
    if (info != nullptr) {
        const int idx = info->getIdx();
        // These records ignore walking by angle; the destination form has no such test.
        if ((idx >= 20001 && idx <= 20072) || idx == 11480 || info->getRid() == 900001) return;
    }
    float speed = getMoveSpeed();
    if (myCharacter && info != nullptr) {
        GameScene* scene = GameScene::getInstance();
        // The walk speed counts toward a title.
        if (scene != nullptr) scene->checkPortraitCondition(kNodeWalkPortrait, static_cast<int>(speed), 0);
        const int fieldType = currentFieldType();
        const bool worldField = fieldType >= 4 && fieldType <= 6;
        const InfoWorldMap* tile = scene != nullptr ? scene->getCurrentWorldMap() : nullptr;
        const bool fastTile = worldField && tile != nullptr && tile->getFieldType() == kNodeFastWorldTile;
        // The bonuses multiply: a leader with class type 1 or 2 on a fast world tile goes from 100
        // to 150, and a setting of 0.1 then makes it 165.
        if (leader && (fieldType == kNodeTownFieldType || fieldType == kNodePubFieldType || fastTile)) speed *= 1.5f;
        const bool dungeonField = fieldType == 1 || (fieldType >= 4 && fieldType <= 6);
        if (info->getType() == E_CHARACTER_TYPE::HERO && dungeonField) {
            if (info->getClassType() == 1)
                speed += speed * GameManager::GetSettingValue(static_cast<E_SETTING>(208));
            else if (info->getClassType() == 2)
                speed += speed * GameManager::GetSettingValue(static_cast<E_SETTING>(207));
        }
    }
    const float distance = speed * dt * rate;
    move(ZubUtils::getPosition(getPosition(), angle, distance, false), walkState);
}

// Covers the whole distance in one call, so gradual walking needs a close destination each time,
// as the angle form supplies.
void CharacterNode::move(const platform::Vec2& destination, STATE walkState) {
    if (!nodeWalkState(state)) return;
    // An actor already inside a blocked area is put back at a fixed spot and loses this step. On a
    // field of 1000 by 500 that spot is (500, 200).
    if (!isOnBattleField() && isBuildingRange(getPositionX(), getPositionY(), kNodeBlockRadius)) {
        if (field) {
            const platform::Size& size = field->getContentSize();
            setPosition(size.width * 0.5f, size.height * 0.4f);
        }
        return;
    }
    // Has to come before moveDirection is set below, because a change of animation clears it.
    changeAnimation(walkState, false);
    changeDirection(getPosition(), destination);

    float dx = destination.x - getPositionX();
    float dy = destination.y - getPositionY();
    if (currentFieldType() == kNodeNoVerticalFieldType) dy = 0.0f;
    // Ties go to the vertical axis, and no movement at all gives down.
    if (std::fabs(dx) > std::fabs(dy)) moveDirection = dx > 0.0f ? E_DIRECTION_RIGHT : E_DIRECTION_LEFT;
    else moveDirection = dy > 0.0f ? E_DIRECTION_UP : E_DIRECTION_DOWN;

    // Each axis is tested alone, so an actor blocked sideways can still slide along the wall. The
    // vertical test starts from the x just reached.
    if (!isBuildingRange(getPositionX() + dx, getPositionY(), kNodeBlockRadius))
        setPosition(getPositionX() + dx, getPositionY());
    if (!isBuildingRange(getPositionX(), getPositionY() + dy, kNodeBlockRadius))
        setPosition(getPositionX(), getPositionY() + dy);

    if (!leader) return;
    for (platform::Node* object : *fieldObjects) {
        // Only objects drawn above the actor can cover it.
        if (object == nullptr || !object->isVisible() || object->getLocalZOrder() <= getLocalZOrder()) continue;
        fadeCovered(object, coversPoint(object->getBoundingBox(), getPosition()));
    }
    UserInfo::getInstance().setLocalFieldPosition(getPosition());
}

// Tests the given point, so a step can be probed before it is taken, yet it may move the actor
// itself. The radius counts against buildings but not against the field's edge.
bool CharacterNode::isBuildingRange(float x, float y, float radius) {
    if (field) {
        const platform::Size& size = field->getContentSize();
        // Outside the field counts as blocked, and the actor is put back on the edge it crossed.
        if (x < 0.0f || x > size.width) {
            setPositionX(x < 0.0f ? 0.0f : size.width);
            return true;
        }
        if (y < 0.0f || y > size.height) {
            setPositionY(y < 0.0f ? 0.0f : size.height);
            return true;
        }
    }
    for (const platform::Rect& rect : *buildingRects) {
        const platform::Vec2 centre(rect.getMidX(), rect.getMidY());
        const float halfDiagonal = std::hypot(rect.size.width, rect.size.height) * 0.5f;
        const float distance = platform::Vec2(x, y).distance(centre) - radius * 0.5f;
        // Both tests must hold. For a rectangle of 80 by 60 and radius 30, half the diagonal is
        // 50, so the centre must be within 65 of the middle and the circle must also touch the
        // rectangle.
        if (distance <= halfDiagonal && nodeCircleMeetsRect(x, y, radius, rect)) return true;
    }
    return false;
}

void CharacterNode::showTalk() {
    // The flag ignores calls while a talk is showing, so its text and timer aren't replaced
    // midway.
    if (!talkBox || talkShown) return;
    talkShown = true;
    char key[32];
    std::snprintf(key, sizeof key, "str_tile_clear%d", ZubUtils::getRandom(1, 1, 5).front());
    if (talkLabel) {
        // The text comes first because the box is sized from it: a label of 200 by 30 gives a box
        // of 240 by 90.
        talkLabel->setString(Language::Lang(key));
        const platform::Size text = talkLabel->getContentSize();
        talkBox->setContentSize(platform::Size(text.width + 40.0f, text.height + 60.0f));
        talkLabel->setPosition(20.0f, talkBox->getContentSize().height * 0.55f);
    }
    talkBox->setVisible(true);
    // The timer runs on the actor itself, so stopping all its actions also cancels the hiding.
    // While it runs, changeAnimation() sees a running action and leaves opacity alone.
    runAction(platform::Sequence::create(platform::DelayTime::create(kNodeTalkSeconds),
                                         platform::CallFunc::create([this] { hideTalk(); })));
}

void CharacterNode::hideTalk() {
    // Cleared even without a box, so that showTalk() can work again.
    talkShown = false;
    if (talkBox) talkBox->setVisible(false);
}
