#pragma once
#include <cstdint>
#include <functional>

#include "net/messages/packet_manager.h"

// The rare upgrade of a piece and the two steps of an option re-roll: the roll of a candidate and
// its settling (kept or dropped). Refusals are toasted here; the screen applies what was done.
class PacketManager::EquipmentUpgrade {
public:
    EquipmentUpgrade() = delete;

    struct Rare {
        bool done = false;
        int rareLevel = 0;
    };
    struct Option {
        bool done = false;
        int kind = 0;
        float value = 0.0f;
        int number = 0;
    };
    using RareCallback = std::function<void(const Rare&)>;
    using OptionCallback = std::function<void(const Option&)>;

    // Done for a result absent, 0 or 127 that names a rare level of 1 or more; a relic (whose rare
    // level the screen sets to 1) needs none. The callback also runs, not done, for a request given
    // up or refused.
    static void upgradeRare(std::uint32_t uniqueId, bool relic, const RareCallback& callback);
    // Done for a result absent, 0 or 127 with a candidate kind other than 0.
    static void changeOption(std::uint32_t uniqueId, int oldKind, int optionNumber, const OptionCallback& callback);
    // The settle reply carries no result: any verified reply is done.
    static void completeOption(std::uint32_t uniqueId, bool keep, const OptionCallback& callback);
};
