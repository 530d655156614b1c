/*
 * Collects the battle scores of a team from the user's state, sends them place by place, and tests
 * the portrait condition with a total of its own once the reply is there. All scores are read
 * before sending, and the reply handler works only with the values it captured. The overload that
 * takes a deck has an empty body.
 */
#include "net/messages/packet_manager_battle_score.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "hero_generated.h"
#include "platform/core/log.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_updateUserHeroBattlePower_v2, proto::proto_unreadReply> kBattleScoreUpdate{
    .name = "updateBattleScore", .path = "v2/user/hero/updateUserHeroBattlePower"};

constexpr int kBattleScoreTenHeroes = 9;
constexpr int kBattleScoreTenHeroPlaces = 10;
// The companions' places are fixed behind the longest team, so a team of five is sent as places 1
// to 5, 11 and 12, with a gap between.
constexpr std::uint8_t kBattleScorePetPlace = 11;
constexpr std::uint8_t kBattleScoreZuvuvorPlace = 12;
constexpr int kBattleScoreTeamPower = 10039;

// No record counts as 0. The score is unsigned and is capped before the cast, so 3000000000
// becomes 2147483647 and not a negative number.
std::int32_t battleScoreOf(const InfoCharacter* record) {
    return record == nullptr ? 0
                             : static_cast<std::int32_t>(std::min<std::uint32_t>(
                                   record->getBattleScore(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void PacketManager::BattleScore::updateBattleScore(int slotType, const ReplyCallback& callback) {
    UserInfo& user = UserInfo::getInstance();
    const DeckInfo* deck = user.getDeckInfo(slotType);
    if (deck == nullptr) {
        platform::Log::warning(
            ZubUtils::format("updateBattleScore: slot type %d has no team; nothing sent", slotType));
        if (callback) callback(nullptr);
        return;
    }
    const int places = slotType == kBattleScoreTenHeroes ? kBattleScoreTenHeroPlaces : DeckInfo::kUnitSlots;
    std::vector<proto::proto_BattlePowerInfo> powers;
    for (int slot = 0; slot < places; ++slot) {
        // The user's slots count from 0 and the message's places from 1, so slot 0 is sent as
        // place 1.
        powers.emplace_back(static_cast<std::uint8_t>(slot + 1),
                            battleScoreOf(user.getCharacter(user.getUnitSlot(slotType, slot))));
    }
    powers.emplace_back(kBattleScorePetPlace, battleScoreOf(user.getPet(user.getPetSlot(slotType))));
    powers.emplace_back(kBattleScoreZuvuvorPlace,
                        battleScoreOf(user.getZuvuvor(user.getZuvuvorSlot(slotType))));
    // Taken now, so that a change of the team before the reply does not count.
    std::int64_t total = 0;
    // Summed in 64 bits, since two scores at the cap already exceed a 32-bit int.
    for (const proto::proto_BattlePowerInfo& power : powers) total += power.battle_power();
    // Supporters are added to the total only; the list to be sent is already complete and does not
    // contain them.
    for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot)
        total += battleScoreOf(user.getCharacter(user.getSupportUnitSlot(slotType, slot)));
    // Brought back into the range of int, which is how the portrait condition receives it.
    const int reported = clampedNumber<int>(total, {"updateBattleScore", "battle_power"});
    const auto deckIdx = static_cast<std::uint32_t>(deck->getDeckIdx());
    send(
        kBattleScoreUpdate,
        [deckIdx, powers](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The builder reads the list through a pointer, so the lambda holds its own copy
            // instead of referring to the local vector.
            return proto::Createproto_updateUserHeroBattlePower_v2Direct(fbb, header, deckIdx, &powers);
        },
        [reported, callback](const VerifiedReply<proto::proto_unreadReply>& reply) {
            MessageScreens::call(PacketManager::screens().checkPortraitCondition, kBattleScoreTeamPower, reported, 0);
            if (callback) callback(reply.body());
        });
}

void PacketManager::BattleScore::updateBattleScore(const DeckInfo* /*deck*/,
                                                   const ReplyCallback& /*callback*/) {}
