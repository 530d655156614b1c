#pragma once
#include "toolkit/zub_button_item.h"

class Character;

// A skill button of the field's skill bar, bound to the leader: kind 0 switches targets, kinds
// 1 to 3 fire the leader's skills. The actor is borrowed.
class CharacterButtonItem : public ZubNode::ZubButtonItem {
public:
    static CharacterButtonItem* create(int kind, const Listener& callback);

    int getKind() const { return kind; }
    Character* getCharacter() const { return character; }
    // Binds the actor and restarts the per-frame update.
    void setCharacter(Character* actor);
    void update(float dt) override;

    const char* getTypeName() const override { return "CharacterButtonItem"; }

protected:
    CharacterButtonItem() = default;

private:
    int kind = 0;
    Character* character = nullptr;
};
