#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/e_character_effect.h"
#include "platform/core/geometry.h"
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"

namespace platform {
class Label;
class Scale9Sprite;
class SkeletonAnimation;
class Sprite;
class TrackEntry;
}  // namespace platform

class Character;
class CharacterBranch;
class InfoCharacter;

// Direction of an actor's last step.
enum E_DIRECTION : std::int32_t {
    E_DIRECTION_NONE = -1,
    E_DIRECTION_RIGHT = 0,
    E_DIRECTION_LEFT = 1,
    E_DIRECTION_DOWN = 2,
    E_DIRECTION_UP = 3,
};

// The skeleton-animated node every fighter is built on: its field, record, facing, state and the
// nodes that show it. Never made on its own.
class CharacterNode : public platform::Node {
public:
    enum STATE : std::int32_t {
        STATE_NONE = 0,
        STATE_ATTACK = 1,
        STATE_SKILL1 = 2,
        STATE_SKILL2 = 3,
        STATE_SKILL3 = 4,
        STATE_IDLE = 5,
        STATE_MOVE = 6,
        STATE_DIE = 7,
        STATE_RESPAWN = 8,
        STATE_FOLLOW = 9,
    };

    // The content the actor fights in; 6 is not used.
    enum PLACE : std::int32_t {
        PLACE_FIELD = 0,
        PLACE_DUNGEON = 1,
        PLACE_TOWER = 2,
        PLACE_EGG = 3,
        PLACE_CARROT = 4,
        PLACE_DEFENSE = 5,
        PLACE_GUILD_RAID = 7,
        PLACE_LAB = 8,
        PLACE_MONPARK = 9,
        PLACE_GM_RAID = 10,
        PLACE_MINIMAP = 11,
        PLACE_RUINS = 12,
        PLACE_BUFF_SELECT = 13,
        PLACE_PUB = 14,
        PLACE_ARENA = 15,
        PLACE_ANCIENT_BOSS = 16,
        PLACE_HALLOWEEN = 17,
        PLACE_MIRROR_MAP = 18,
        PLACE_ZUVUVOR = 19,
        PLACE_INDIANA = 20,
        PLACE_TRIBE_TOWER = 21,
    };

    enum DIRECTION : std::int32_t { DIRECTION_RIGHT = 0, DIRECTION_LEFT = 1 };

    // Whether the main scene shows a field where fights happen, and its field type (0 without one).
    static bool isOnBattleField();
    static int currentFieldType();
    // Whether a node's box hides a point: the point lies in the box, near its centre.
    static bool coversPoint(const platform::Rect& box, const platform::Vec2& point);
    // Fades a node that hides the leader to half sight, or back; its tag keeps the covered state so
    // that the fade starts only on a change. Every actor's animation track is this one.
    static void fadeCovered(platform::Node* node, bool covered);
    static constexpr int kAnimationTrack = 1;

    // States in which an actor takes part in the fight (1..6 and 9).
    static bool isActingState(int state) { return (state >= STATE_ATTACK && state <= STATE_MOVE) || state == STATE_FOLLOW; }

    virtual E_DIRECTION getMoveDirection() const { return moveDirection; }
    virtual void setMoveDirection(E_DIRECTION value) { moveDirection = value; }
    virtual DIRECTION getDirection() const { return direction; }
    virtual void setDirection(DIRECTION value) { direction = value; }
    virtual STATE getState() const { return state; }
    virtual void setState(STATE value) { state = value; }
    // Whether the actor ever attacked, cast a skill or walked since it was made: what a watcher of
    // a battle checks so that no fighter stands still all of it.
    bool hasActed() const { return acted; }
    virtual platform::Node* getField() const { return field; }
    virtual void setField(platform::Node* value) { field = value; }
    virtual int getEquip() const { return equip; }
    virtual void setEquip(int value) { equip = value; }
    virtual bool getLeader() const { return leader; }
    virtual void setLeader(bool value) { leader = value; }
    virtual float getSpineScale() const { return spineScale; }
    virtual void setSpineScale(float value) { spineScale = value; }
    virtual InfoCharacter* getInfo() const { return info; }
    // The actor holds the record it shows for as long as it shows it: the lists that handed it
    // over may replace their records while the actor still fights.
    virtual void setInfo(InfoCharacter* value);
    virtual PLACE getPlace() const { return place; }
    virtual void setPlace(PLACE value) { place = value; }
    virtual bool getMyCharacter() const { return myCharacter; }
    virtual void setMyCharacter(bool value) { myCharacter = value; }
    virtual bool getTestField() const { return testField; }
    virtual void setTestField(bool value) { testField = value; }
    virtual std::string getSaveSkinName() const { return saveSkinName; }
    virtual void setSaveSkinName(std::string value) { saveSkinName = std::move(value); }
    virtual bool getIgnoreOverlap() const { return ignoreOverlap; }
    virtual void setIgnoreOverlap(bool value) { ignoreOverlap = value; }

    // Plays the animation of the state on track 1. Unless forced, a dead actor and one already in
    // the state are left alone.
    virtual void changeAnimation(STATE newState, bool forced);
    virtual void changeDirection(DIRECTION facing);
    // Faces `to` as seen from `from`; equal x changes nothing.
    virtual void changeDirection(const platform::Vec2& from, const platform::Vec2& to);
    virtual float getMoveSpeed();
    virtual float getAttkSpeed();
    virtual float getFindTargetVision();
    virtual bool isEffectSkill(E_CHARACTER_EFFECT) const { return false; }
    virtual bool isDebuff() const { return false; }
    virtual bool isBuff() const { return false; }
    virtual bool isTarget() const { return false; }
    virtual void showTalk();
    virtual void hideTalk();

    // Keep the shadow with the actor.
    void setPosition(const platform::Vec2& position) override;
    void setVisible(bool visible) override;
    void setOpacity(std::uint8_t opacity) override;
    using platform::Node::setPosition;
    // Shows or hides the actor and its shadow whatever its state.
    void setCompulsionVisible(bool visible);

    // The target is held while set; its position when chosen goes to `targetPos`. Another target
    // starts the hit count again.
    void setTarget(Character* value);
    // Hits landed on the current target since it was picked.
    int getTargetHits() const { return targetHits; }
    void countTargetHit() { ++targetHits; }
    Character* getTarget() const { return target.get(); }
    const platform::Vec2& getTargetPos() const { return targetPos; }
    void setTargetPos(const platform::Vec2& value) { targetPos = value; }
    Character* getActionTarget() const { return actionTarget.get(); }

    // The tag under which the actor's loose objects sit on the field.
    int getTagObject() const;
    // Binds the actor to its field: the viewer's stage, the arena's field or the main scene's.
    void setSetting();

    // Walks `rate` of one frame's distance along `angle` (degrees clockwise from up).
    void move(float dt, float angle, float rate, STATE walkState);
    // Steps towards the destination, one axis at a time, around the buildings.
    void move(const platform::Vec2& destination, STATE walkState);
    // Whether (x, y) lies outside the field (and is put back on its edge) or within `radius` of a
    // building.
    bool isBuildingRange(float x, float y, float radius);

    const char* getTypeName() const override { return "CharacterNode"; }

    // Field values, named as the battle code everywhere reads them.
    platform::RefVector<platform::Node>* fieldObjects = nullptr;
    std::vector<platform::Rect>* buildingRects = nullptr;
    std::string aniIdle = "idle";
    std::string aniRun = "run";
    std::string aniDeath = "death";
    std::string aniAttack = "attack";
    std::string aniSkill1 = "skill_1";
    std::string aniSkill2 = "skill_2";
    std::string aniSkill3 = "skill_3";
    E_DIRECTION moveDirection = E_DIRECTION_RIGHT;
    DIRECTION direction = DIRECTION_RIGHT;
    STATE state = STATE_NONE;
    bool acted = false;
    platform::Node* field = nullptr;
    int equip = 0;
    bool leader = false;
    float spineScale = 0.0f;
    // Written only through setInfo, which keeps the actor's reference.
    InfoCharacter* info = nullptr;
    PLACE place = PLACE_FIELD;
    bool myCharacter = false;
    bool testField = false;
    std::string saveSkinName;
    bool ignoreOverlap = false;
    bool paused = false;
    CharacterBranch* branch = nullptr;
    platform::Node* body = nullptr;
    platform::SkeletonAnimation* spine = nullptr;
    platform::SkeletonAnimation* auraSpine = nullptr;
    platform::Sprite* shadow = nullptr;
    bool talkShown = false;
    platform::Scale9Sprite* talkBox = nullptr;
    platform::Label* talkLabel = nullptr;
    // Counted, so that an actor that leaves the field cannot dangle here.
    platform::RefPtr<Character> target;
    platform::RefPtr<Character> actionTarget;
    platform::Vec2 targetPos;
    int targetHits = 0;
    bool skipAutoSkill = false;
    float confuseTime = 0.0f;
    platform::Vec2 confusePoint;
    bool enforceSkill = false;
    bool enforceSkill2 = false;
    platform::TrackEntry* trackEntry = nullptr;

protected:
    CharacterNode();
    ~CharacterNode() override;
};
