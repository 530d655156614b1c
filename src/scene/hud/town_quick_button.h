#pragma once
#include "toolkit/zub_sprite_button.h"

// A town shortcut button of the field layer; index 0..4 from the right.
class TownQuickButton : public ZubNode::ZubSpriteButton {
public:
    static TownQuickButton* create(int index);

    int getIndex() const { return index; }

    const char* getTypeName() const override { return "TownQuickButton"; }

protected:
    TownQuickButton() = default;

private:
    int index = 0;
};
