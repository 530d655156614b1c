/*
 * Sends the rarity upgrade, the option re-roll and the choice that ends a re-roll. Each reply is
 * turned into a small Rare or Option value, so callers work with plain fields instead of the reply
 * buffer. A re-roll takes two steps: changeOption brings the new option, then completeOption sends
 * whether to keep it. Refused upgrades and re-rolls are reported here before the callback runs.
 */
#include "net/messages/packet_manager_equipment_upgrade.h"

#include "equipment_generated.h"
#include "item_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Used twice: as the failures of both messages below and by the handlers, which pass it to
// reportFailure themselves.
constexpr ResultText kUpgradeRefusals[] = {{20, "common_1475"}, {6, "common_988"}};
constexpr Message<proto::proto_upgradeUserEquipment, proto::proto_upgradeUserEquipmentReply> kUpgradeRare{
    .name = "upgradeEquipRare", .path = "v0/user/equipment/upgrade", .failures = kUpgradeRefusals};
constexpr Message<proto::proto_updateUserEquipmentOption, proto::proto_updateUserEquipmentOptionReply>
    kEquipOptionChange{.name = "changeEquipOption", .path = "v0/user/equipment/option", .failures = kUpgradeRefusals};
constexpr Message<proto::proto_updateUserEquipmentOptionComplete, proto::proto_updateUserEquipmentOptionCompleteReply>
    kCompleteOption{.name = "completeEquipOption", .path = "v0/user/equipment/completeOption"};

// The replies' success: no result, 0 or 127.
bool upgradeResultDone(std::int32_t result) { return result == 0 || result == 127; }

}  // namespace

void PacketManager::EquipmentUpgrade::upgradeRare(std::uint32_t uniqueId, bool relic, const RareCallback& callback) {
    send(
        kUpgradeRare,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_upgradeUserEquipment(fbb, header, uniqueId);
        },
        [relic, callback](const VerifiedReply<proto::proto_upgradeUserEquipmentReply>& reply) {
            // The level is copied whatever the result, so callers should look at done before using
            // rareLevel.
            Rare rare{.done = upgradeResultDone(reply->result()), .rareLevel = reply->rare_level()};
            // For a piece that is no relic, a good result counts only with a rare level of at
            // least 1: result 0 with level 0 becomes not done, while the same reply for a relic
            // stays done.
            if (rare.done && !relic && rare.rareLevel < 1) rare.done = false;
            if (!rare.done) reportFailure(kUpgradeRefusals, reply->result());
            if (callback) callback(rare);
        },
        [callback] {
            // No reply was read, so the callback gets a default Rare; it still runs, which lets
            // the caller finish waiting.
            if (callback) callback(Rare{});
        });
}

void PacketManager::EquipmentUpgrade::changeOption(std::uint32_t uniqueId, int oldKind, int optionNumber,
                                                   const OptionCallback& callback) {
    send(
        kEquipOptionChange,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserEquipmentOption(fbb, header, uniqueId, static_cast<std::uint32_t>(oldKind),
                                                                static_cast<std::uint32_t>(optionNumber));
        },
        [callback](const VerifiedReply<proto::proto_updateUserEquipmentOptionReply>& reply) {
            // A good result alone is not enough: result 0 with kind 0 brings no option and counts
            // as not done.
            Option option{.done = upgradeResultDone(reply->result()) && reply->kind() != 0,
                          .kind = reply->kind(),
                          .value = reply->value(),
                          .number = reply->option_number()};
            if (!option.done) reportFailure(kUpgradeRefusals, reply->result());
            if (callback) callback(option);
        },
        [callback] {
            if (callback) callback(Option{});
        });
}

void PacketManager::EquipmentUpgrade::completeOption(std::uint32_t uniqueId, bool keep,
                                                     const OptionCallback& callback) {
    send(
        kCompleteOption,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The choice goes out as a number, 1 to keep and 0 otherwise.
            return proto::Createproto_updateUserEquipmentOptionComplete(fbb, header, uniqueId, keep ? 1 : 0);
        },
        [callback](const VerifiedReply<proto::proto_updateUserEquipmentOptionCompleteReply>& reply) {
            // Any verified reply counts as done; no result is checked and no failure reported,
            // unlike in the two methods above.
            if (callback)
                callback(Option{.done = true, .kind = reply->kind(), .value = reply->value(), .number = reply->option_number()});
        },
        [callback] {
            if (callback) callback(Option{});
        });
}
