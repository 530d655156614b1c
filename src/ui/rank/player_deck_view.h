#pragma once
#include <cstdint>
#include <string>

#include "platform/core/ref_vector.h"

class InfoEquip;
class InfoMonster;
class InfoPet;
class InfoUnit;

// The view of another player's team that ranking rows open. Its popup lives with the content
// decks, above this layer; the HUD makes it by the screen name kScreenName.
class PlayerDeckView {
public:
    static constexpr const char* kScreenName = "PlayerDeckPopup";

    // The ranked player as the row shows them, with the three numbers the row was given.
    struct Entry {
        std::string name;
        int grade = 0;
        int rank = 0;
        std::uint64_t score = 0;
        int record1 = 0;
        int record2 = 0;
        int record3 = 0;
    };

    virtual ~PlayerDeckView() = default;
    // The content the team was used in (E_SlotType).
    virtual void setSlotType(int slotType) = 0;
    virtual void showPopup(const Entry& entry, platform::RefVector<InfoUnit> heroes, platform::RefVector<InfoPet> pets,
                           platform::RefVector<InfoEquip> heroPieces, platform::RefVector<InfoUnit> supporters,
                           platform::RefVector<InfoEquip> supporterPieces,
                           platform::RefVector<InfoMonster> zuvuvors) = 0;
};
