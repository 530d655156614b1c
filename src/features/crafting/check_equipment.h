#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/core/ref.h"
#include "platform/core/ref_vector.h"

class InfoEquipForMaking;

// Whether pieces a crafting screen is about to consume are still assigned in a saved team, and
// taking them out of every team text. Reads only its arguments and the player state.
class CheckEquipment : public platform::Ref {
public:
    // Team keys of the texts outside the deck list.
    static constexpr int kArenaTeamKey = 101;
    static constexpr int kGuildArenaKey = 104;
    static constexpr std::uint8_t kDeckListSlot = 0;
    static constexpr std::uint8_t kArenaSlot = 9;
    static constexpr std::uint8_t kGuildArenaSlot = 12;
    // What a rewrite returns when it changed nothing.
    static constexpr const char* kUnchanged = "x";

    using UnequipMap = std::unordered_map<int, std::string>;
    using List = platform::RefVector<InfoEquipForMaking>;

    static CheckEquipment* create();

    // Looks only at the key of the piece's own slot type; a hit writes the entry's unitIdx.
    bool isUsingInDeck(InfoEquipForMaking* entry, const std::string& text) const;
    // Writes slotType and deckIdx of the first holder: the deck list first to last, the 10-hero
    // arena deck, then the guild-arena teams; nothing when none holds it.
    void checkUsingDeckIdx(InfoEquipForMaking* entry) const;
    // The first slot holding the piece set to 0, or kUnchanged.
    std::string unequipEquipment(const std::string& text, InfoEquipForMaking* entry) const;
    UnequipMap unequipFromAllDeck(InfoEquipForMaking* entry) const;
    bool isUsingEquipment(std::int32_t uniqueIdx, List list) const;
    // Every slot ("e1".."e6", whatever the piece's kind) holding a piece of the list set to 0.
    std::string unequipAllEquipment(const std::string& text, List list) const;
    UnequipMap unequipAllEquipmentFromAllDeck(List list) const;
    // The completion runs with the reply only when the save succeeded.
    void saveEquipmentsData(const UnequipMap& texts, std::function<void(const char*)> done) const;

protected:
    CheckEquipment() = default;

private:
    UnequipMap rewriteAll(const std::function<std::string(const std::string&)>& rewrite) const;
};
