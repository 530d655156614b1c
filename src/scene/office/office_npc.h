#pragma once
#include <string>

#include "battle/character_node.h"
#include "toolkit/node_forwards.h"

class TalkBox;

// One of the office's six non-fighting characters: a skeleton with a name plate, a shadow on the
// ground and a talk box the tutorial spotlights.
class OfficeNpc : public CharacterNode {
public:
    using Type = int;

    // Null when the node cannot be initialised.
    static OfficeNpc* create(Type type);
    void initCharacter(Type type);

    // Opens the talk box once, only while the tutorial has enabled it.
    void showTalkBox();
    void hideTalkBox();
    bool getTalkBoxEnabled() const { return talkBoxEnabled; }
    void setTalkBoxEnabled(bool enabled) { talkBoxEnabled = enabled; }
    // The shadow leaves the ground.
    void removeCharacter();
    // Keeps the tutorial's spotlight on the open talk box's button.
    void update(float dt) override;

    Type getType() const { return type; }
    TalkBox* getTalkBox() const { return talkBox; }
    const std::string& getName() const { return name; }
    platform::Sprite* getShadow() const { return shadow; }

    const char* getTypeName() const override { return "OfficeNpc"; }

protected:
    OfficeNpc() = default;

private:
    Type type = 0;
    bool talkBoxEnabled = false;
    TalkBox* talkBox = nullptr;
    platform::Scale9Sprite* namePlate = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    std::string name;
};
