#pragma once
#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "platform/core/ref_vector.h"

// A hero of another player, built from a reply: unlike the player's own heroes, whose pieces the
// player state holds, it keeps the pieces it wears alive itself.
class OtherHeroRecord final : public InfoUnit {
public:
    explicit OtherHeroRecord(const InfoUnit& table) : InfoUnit(table) {}

    // Takes over the creator's reference on the piece and wears it in its main kind's slot.
    void wear(InfoEquip* piece) {
        pieces.pushBack(piece);
        piece->release();
        setEquipment(piece->getMainType(), piece);
    }

private:
    platform::RefVector<InfoEquip> pieces;
};
