#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/node.h"

class InfoEquip;
class InfoItem;

// One candidate of a crafting list: a piece (owned, or a table record standing for a missing
// one) and where a saved team still holds it. Never added to the scene.
class InfoEquipForMaking : public platform::Node {
public:
    static InfoEquipForMaking* create();
    using platform::Node::init;

    InfoEquip* equip = nullptr;
    InfoItem* item = nullptr;
    // 0 a deck of the deck list, 9 the 10-hero arena deck, 12 the guild-arena teams.
    std::uint8_t slotType = 0;
    int unitIdx = -1;
    // -1: no saved team holds the piece.
    int deckIdx = -1;
    bool transcendable = false;
    std::string caption;
    bool isEmptyMaterial = false;
    int count = 0;

    const char* getTypeName() const override { return "InfoEquipForMaking"; }

protected:
    InfoEquipForMaking() = default;
};
