#pragma once
#include "battle/character_node.h"
#include "toolkit/node_forwards.h"

class InfoUnit;

// A hero of the player who does not fight on this field and wanders about it: it rests and
// walks by its own random timers and chats when the leader comes near. The town fills its
// streets with them, and creature entrances with the player's creatures.
class TownCharacter : public CharacterNode {
public:
    // Null for a null record; the update is not scheduled yet.
    static TownCharacter* create(InfoUnit* unit);

    // A line of the hero's own speech for 4 s; ignored while it talks.
    void showTalk() override;
    void hideTalk() override;
    bool isTalking() const { return talkShown; }
    // Stands somewhere in the middle 80 % of a ground of that size, at least 50 points clear of
    // the buildings. False when 200 draws found no clear spot.
    bool placeAtRandom(const platform::Size& ground);
    // The shadow leaves the ground it stands on.
    void removeCharacter();
    void update(float dt) override;

    InfoUnit* getUnit() const { return unit; }
    bool isMoving() const { return moving; }
    float getWalkSeconds() const { return walkSeconds; }
    float getRestSeconds() const { return restSeconds; }
    platform::Sprite* getShadow() const { return shadow; }
    platform::Scale9Sprite* getTalkBubble() const { return talkBox; }
    platform::Label* getTalkLabel() const { return talkLabel; }

    const char* getTypeName() const override { return "TownCharacter"; }

protected:
    TownCharacter() = default;

private:
    void initCharacter(InfoUnit* record);
    void setAutoMove();
    void refreshPlate();

    // The same record as `info`, which holds it.
    InfoUnit* unit = nullptr;
    bool moving = false;
    float walkAngle = 0.0f;
    float walkRate = 0.0f;
    float phaseSeconds = 0.0f;
    float walkSeconds = 0.0f;
    float restSeconds = 0.0f;
    float plateSeconds = 0.0f;
    platform::Scale9Sprite* namePlate = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
};
