#pragma once
#include "toolkit/zub_button_item.h"

class Character;

// A status button of the creature status bar, standing where the hero buttons stand in the
// creature dungeon. The actor is borrowed.
class MonsterStatusItem : public ZubNode::ZubButtonItem {
public:
    static MonsterStatusItem* create(const Listener& callback);

    Character* getCharacter() const { return character; }
    void setCharacter(Character* actor) { character = actor; }

    const char* getTypeName() const override { return "MonsterStatusItem"; }

protected:
    MonsterStatusItem() = default;

private:
    Character* character = nullptr;
};
