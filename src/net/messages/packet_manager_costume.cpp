/*
 * Sends the two costume requests and writes a success into the player's local data. Both methods
 * take the same path: the costume index goes into the request, the reply handler compares the
 * result with 127, updates the costume record, and then runs the callback. The update comes before
 * the callback, so a screen that redraws there reads the new values. A request that ends without a
 * usable reply reaches the callback as null.
 */
#include "net/messages/packet_manager_costume.h"

#include <cstdint>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/game_manager.h"
#include "hero_generated.h"
#include "platform/core/log.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The costume card waits behind the cover for both.
constexpr Message<proto::proto_updateCostumeExperience, proto::proto_updateCostumeExperienceResult>
    kCostumeTryOn{
        .name = "updateCostumeExperience", .path = "v0/user/hero/costume/updateExperience", .cover = true};
constexpr Message<proto::proto_updateCostumeLevel, proto::proto_updateCostumeLevelResult> kCostumeLevel{
    .name = "updateCostumeLevel", .path = "v1/user/hero/costume/updateCostumeLevel", .cover = true};

}  // namespace

void PacketManager::Costume::tryOn(int costumeIdx, const ReplyCallback& callback) {
    send(
        kCostumeTryOn,
        [costumeIdx](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateCostumeExperience(fbb, header, static_cast<std::uint32_t>(costumeIdx));
        },
        [callback, costumeIdx](const VerifiedReply<proto::proto_updateCostumeExperienceResult>& reply) {
            if (reply->result() == kDone) {
                // Uses the index that was sent. An index the tables lack is skipped silently, and
                // the callback still runs.
                if (InfoCostume* costume = GameManager::getInstance().characters().GetCharacterCostume(costumeIdx))
                    costume->setRemainTime(reply->seconds());
            }
            callBack(callback, reply.body());
        },
        [callback] { callBack(callback, nullptr); });
}

void PacketManager::Costume::levelUp(int costumeIdx, const ReplyCallback& callback) {
    send(
        kCostumeLevel,
        [costumeIdx](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateCostumeLevel(fbb, header, static_cast<std::uint32_t>(costumeIdx));
        },
        [callback](const VerifiedReply<proto::proto_updateCostumeLevelResult>& reply) {
            if (reply->result() == kDone) {
                InfoCostume* costume =
                    GameManager::getInstance().characters().GetCharacterCostume(reply->costume_index());
                // The item count is set only together with the level, so an unknown costume
                // changes neither.
                if (costume != nullptr) {
                    // A total, not a price: an item_count of 40 leaves exactly 40 of item 406,
                    // whatever was held before.
                    UserInfo::getInstance().setItem(kLevelItem, reply->item_count());
                    costume->setLevel(reply->level());
                } else {
                    platform::Log::warning("updateCostumeLevel: the reply names costume " +
                                           std::to_string(reply->costume_index()) + ", which the tables lack");
                }
            }
            callBack(callback, reply.body());
        },
        [callback] { callBack(callback, nullptr); });
}
