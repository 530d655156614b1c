#pragma once
#include "toolkit/zub_button_item.h"

class Character;

// A status button of the hero status bar: the face of one member of my team; a tap makes that
// member the leader. The actor is borrowed.
class CharacterStatusItem : public ZubNode::ZubButtonItem {
public:
    static CharacterStatusItem* create(const Listener& callback);

    Character* getCharacter() const { return character; }
    void setCharacter(Character* actor) { character = actor; }

    const char* getTypeName() const override { return "CharacterStatusItem"; }

protected:
    CharacterStatusItem() = default;

private:
    Character* character = nullptr;
};
