/*
 * Sends the three crafting requests and brings the player's holdings in line with a success. Each
 * request follows the same path: a builder fills the request from values captured by copy, then
 * the reply handler checks the result, overwrites gold and gems with the server's figures, adjusts
 * items, announces the reward through the MessageScreens hooks and runs the callback last. A
 * screen that redraws in the callback therefore reads the new totals. Making a piece or an item
 * also advances achievement, mission and quest counters; transfer material does not.
 */
#include "net/messages/packet_manager_crafting.h"

#include <algorithm>
#include <array>

#include "data/e_goods.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/rewards/struct_reward.h"
#include "equipment_generated.h"
#include "item_generated.h"
#include "net/messages/equipment/equipment_replies.h"
#include "net/messages/equipment_entry.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using ItemCounts = flatbuffers::Vector<const proto::proto_resourceInfo*>;

// Not attached to kCraftEquip: createEquipment searches this list itself, so only code 7 is
// reported there, and other failures reach the caller just as (-1, -1, -1).
constexpr ResultText kCraftEquipFailures[] = {{7, "common_300"}};
constexpr ResultText kCraftItemFailures[] = {{1, "common_420"}, {6, "common_1932"}, {50, "common_2113"}};
constexpr ResultText kTransMaterialFailures[] = {{6, "common_988"}};

constexpr Message<proto::proto_createUserEquipment, proto::proto_createUserEquipmentReply> kCraftEquip{
    .name = "createEquipment", .path = "v4/user/equipment", .result = ResultKind::Int32};
constexpr Message<proto::proto_createUserItem_v1, proto::proto_createUserItemReply> kCraftItem{
    .name = "createUserItem",
    .path = "v1/user/item",
    .result = ResultKind::Int32,
    .needsScene = true,
    .failures = kCraftItemFailures};
constexpr Message<proto::proto_createUserMainMaterialItem, proto::proto_createUserItemReply> kTransMaterial{
    .name = "createTransMaterial",
    .path = "v0/user/item/createUserMainMaterialItem",
    .result = ResultKind::Int32,
    .failures = kTransMaterialFailures,
    .unknownKey = "common_1003"};

// The crafting material an equipment recipe's exp is paid in: relics take their own.
constexpr int kCraftMaterial = 501;
constexpr int kRelicCraftMaterial = 502;
// The making type of transfer material, and its material index when no recipe names one.
constexpr int kTransMaterialMaking = 4;
constexpr int kNoTransMaterialRecipe = 1;

// Counters of a crafted piece by the grade of its table record.
constexpr int kCraftQuest = 2;
// Group kinds, counted beside the piece's own kind: a kind below 5 also counts as 7, the others as
// 8.
constexpr int kGearQuestKind = 7;
constexpr int kAccessoryQuestKind = 8;
constexpr int kFirstAccessoryKind = 5;
// countCraftedPiece compares the piece's grade with each row, so a grade without a row, such as 3,
// moves neither of these counters.
struct CraftGradeCounters {
    int grade;
    int achievement;
    int weekMission;  // 0: none
};
// A grade 5 piece adds to achievement 10 and week mission 5; grades 4 and 6 add to an achievement
// only.
constexpr CraftGradeCounters kCraftGradeCounters[] = {{4, 9, 0}, {5, 10, 5}, {6, 11, 0}};

// Counters of a crafted item.
constexpr int kCraftItemDailyQuest = 12;
constexpr int kCraftItemWeekMission = 4;
constexpr int kCraftItemEventQuest = 13;
// Also the gate to kItemAchievements: countCraftedItem looks at those rows only for an item found
// here. An item given an achievement must be in this list too, as 30002 and 31002 are.
constexpr std::array<int, 12> kWeekMissionItems = {30002, 31002, 31004, 31005, 31101, 32033,
                                                   32034, 32035, 32071, 33001, 33002, 33003};
// Both ends of the range are included, so equal ends name a single item.
struct ItemPassCounter {
    int firstItem;
    int lastItem;
    int passType;
};
constexpr ItemPassCounter kItemAchievements[] = {{30002, 30002, 12}, {31002, 31002, 13}};
// Ranges may overlap, and each one that holds the item counts: 32034 advances both 24 and 25,
// while 32033 advances 24 alone.
constexpr ItemPassCounter kItemZuvuvorPass[] = {{32033, 32035, 24}, {32034, 32035, 25}, {32068, 32070, 26}};

EquipmentTables& craftTables() { return GameManager::getInstance().equipment(); }

// Expects balances after the craft, not amounts spent. Both parameters have the same type, so
// swapped arguments would still compile: gold comes first.
void setCraftedGoods(std::uint32_t gold, std::uint32_t gems) {
    UserInfo& user = UserInfo::getInstance();
    user.setGoods(static_cast<int>(E_GOODS::GEM), gems);
    user.setGoods(static_cast<int>(E_GOODS::GOLD), gold);
}

// The server's totals of the items the craft changed.
void setCraftedCounts(const ItemCounts* counts) {
    // A FlatBuffers vector left out of the message reads as null; the counts held then stay as
    // they are. The same goes for an item the list does not name.
    if (counts == nullptr) return;
    for (const proto::proto_resourceInfo* entry : *counts)
        UserInfo::getInstance().setItem(
            entry->index(), clampedNumber<std::uint32_t>(entry->count(), {"crafting entries", "count"}));
}

StructReward craftedPiece(const proto::proto_userEquipmentInfo& entry) {
    const UserInfo::OwnedPiece piece = EquipmentEntry::pieceOf(entry, false, "createUserEquipment");
    StructReward reward;
    reward.type = reward_kind::kEquipment;
    reward.index = piece.equipIdx;
    reward.uniqueId = piece.uniqueId;
    reward.grade = piece.grade;
    reward.rareLevel = piece.rareLevel;
    // Kinds and values run in parallel, slot by slot. The piece's kinds set the bound, so the
    // reward's arrays need at least as many slots.
    for (std::size_t slot = 0; slot < piece.optionKinds.size(); ++slot) {
        reward.optionKind[slot] = piece.optionKinds[slot];
        reward.optionValue[slot] = piece.optionValues[slot];
    }
    return reward;
}

// Grade and kind come from the table record, not from the reply, so a piece the tables lack counts
// for nothing. A grade 5 piece of kind 3 adds 1 to achievement 10 and week mission 5, and 1 to
// both the event and intern quests under kind 3 and again under kind 7.
void countCraftedPiece(int equipIdx) {
    const InfoEquip* record = craftTables().GetEquip(equipIdx);
    if (record == nullptr) return;
    const MessageScreens& screens = PacketManager::screens();
    const int grade = record->getGrade();
    const int kind = record->getMainType();
    for (const CraftGradeCounters& counters : kCraftGradeCounters) {
        if (counters.grade != grade) continue;
        MessageScreens::call(screens.addUserAchievementCount, counters.achievement, 1);
        if (counters.weekMission != 0)
            MessageScreens::call(screens.addWeekMissionCount, counters.weekMission, 1);
    }
    for (const int counted : {kind, kind < kFirstAccessoryKind ? kGearQuestKind : kAccessoryQuestKind}) {
        MessageScreens::call(screens.addEventQuestCount, kCraftQuest, grade, counted, 1);
    }
    for (const int counted : {kind, kind < kFirstAccessoryKind ? kGearQuestKind : kAccessoryQuestKind}) {
        MessageScreens::call(screens.addInternQuestCount, kCraftQuest, grade, counted, 1);
    }
}

// Counts the number made, not the craft: 5 of item 31002 add 5 to daily quest 12, achievement 13
// and week mission 4, and nothing to the pass. An item in none of the lists moves the daily quest
// only.
void countCraftedItem(int item, int count) {
    const MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.addUserDailyQuestCount, kCraftItemDailyQuest, count);
    if (std::find(kWeekMissionItems.begin(), kWeekMissionItems.end(), item) != kWeekMissionItems.end()) {
        for (const ItemPassCounter& counter : kItemAchievements) {
            if (item >= counter.firstItem && item <= counter.lastItem)
                MessageScreens::call(screens.addUserAchievementCount, counter.passType, count);
        }
        MessageScreens::call(screens.addWeekMissionCount, kCraftItemWeekMission, count);
    }
    for (const ItemPassCounter& counter : kItemZuvuvorPass) {
        if (item >= counter.firstItem && item <= counter.lastItem)
            MessageScreens::call(screens.addZuvuvorPassQuestCount, counter.passType, count);
    }
}

}  // namespace

void PacketManager::Crafting::createEquipment(const InfoMaking& recipe, CraftedCallback callback) {
    // The output's index serves three times: as the request's content, as the key that finds the
    // recipe again, and as the key of the made piece in the equipment table. Keeping just the
    // number means the recipe reference need not outlive this call.
    const int recipeIdx = recipe.getResultIdx();
    send(
        kCraftEquip,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_createUserEquipment(fbb, header, static_cast<std::uint32_t>(recipeIdx));
        },
        [recipeIdx,
         callback = std::move(callback)](const VerifiedReply<proto::proto_createUserEquipmentReply>& reply) {
            // Shared by the two failing exits, a failure code and a success that names no piece.
            const auto failed = [&callback] {
                if (callback) callback(-1, -1, -1);
            };
            if (!reply.succeeded()) {
                for (const ResultText& entry : kCraftEquipFailures) {
                    if (entry.code == reply.result()) reportFailure(kCraftEquipFailures, reply.result());
                }
                failed();
                return;
            }
            // Looked up again: a table refresh may have replaced the record meanwhile.
            InfoMaking* made = craftTables().GetMakingEquip(recipeIdx);
            // Both figures replace what the record held. If the recipe is gone from the tables,
            // they are dropped and no material is taken, but gold and gems are still set.
            if (made != nullptr) {
                made->setGatheredExp(reply->current_exp());
                made->setDeliveredCoreCount(reply->main_material_count());
            }
            setCraftedGoods(reply->gold(), reply->gems());
            if (made != nullptr) {
                const InfoEquip* output = craftTables().GetEquip(recipeIdx);
                // An output missing from the equipment table counts as no relic and takes material
                // 501.
                const bool relic = output != nullptr && output->isRelic();
                // Unlike gold and gems, this cost is subtracted locally: an exp of 300 takes 300
                // of the material. The floor at 0 matters because a negative exp cast to unsigned
                // would become huge, -1 turning into 4294967295.
                UserInfo::getInstance().subItem(relic ? kRelicCraftMaterial : kCraftMaterial,
                                                static_cast<std::uint32_t>(std::max(made->getExp(), 0)));
            }
            const proto::proto_userEquipmentInfo* entry = reply->equipment();
            // Goods and material have already changed at this point, so the top info is redrawn
            // although the caller is told of a failure.
            if (entry == nullptr) {
                platform::Log::warning("createEquipment: the reply names no crafted piece");
                MessageScreens::call(screens().drawTopInfo);
                failed();
                return;
            }
            MessageScreens::call(screens().addReward, craftedPiece(*entry), false);
            countCraftedPiece(entry->index());
            MessageScreens::call(screens().drawTopInfo);
            if (callback)
                callback(clampedNumber<int>(entry->unique_id(), {"createEquipment", "unique_id"}),
                         entry->rare_level(), entry->grade());
        });
}

void PacketManager::Crafting::createUserItem(int outputIdx, int makingType, int count, int materialIdx,
                                             const ReplyCallback& callback) {
    // Index 0 skips the lookup. An index that no recipe of this output has gives null as well, and
    // the craft is then requested without a material rather than stopped.
    const InfoMaking* material =
        materialIdx != 0 ? craftTables().GetMakingItem(outputIdx, materialIdx) : nullptr;
    const bool withMaterial = material != nullptr;
    // Copied out now, so the builder holds plain numbers and no pointer into tables that a refresh
    // may replace. The order is type, index, count, as the builder below passes them on.
    const std::array<std::uint32_t, 3> chosen =
        withMaterial ? std::array<std::uint32_t, 3>{static_cast<std::uint32_t>(material->getMaterialType(1)),
                                                    static_cast<std::uint32_t>(materialIdx),
                                                    static_cast<std::uint32_t>(material->getMaterialCount(1))}
                     : std::array<std::uint32_t, 3>{};
    send(
        kCraftItem,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // Built ahead of the request because FlatBuffers cannot start one table inside
            // another. A null offset leaves the field out, which is how no choice is expressed.
            const auto materialInfo = withMaterial
                                          ? proto::Createproto_itemInfo(fbb, chosen[0], chosen[1], chosen[2])
                                          : flatbuffers::Offset<proto::proto_itemInfo>();
            return proto::Createproto_createUserItem_v1(
                fbb, header, static_cast<proto::makingType>(makingType),
                static_cast<std::uint32_t>(outputIdx), static_cast<std::uint32_t>(count), materialInfo);
        },
        [callback](const VerifiedReply<proto::proto_createUserItemReply>& reply) {
            if (reply.succeeded()) {
                const int item = reply->item_index();
                const int made = reply->count();
                setCraftedGoods(reply->gold(), reply->gems());
                StructReward reward;
                reward.type = reward_kind::kItem;
                reward.index = item;
                reward.count = made;
                MessageScreens::call(screens().addReward, reward, false);
                // After the reward, so that the counts the server sent are what the player holds.
                setCraftedCounts(reply->items());
                countCraftedItem(item, made);
                MessageScreens::call(screens().drawTopInfo);
                MessageScreens::call(screens().drawMakingEquipment, false);
                // Adds 1 for the craft whatever number was made, unlike the counters in
                // countCraftedItem.
                MessageScreens::call(screens().addEventQuestCount, kCraftItemEventQuest, item, 0, 1);
            } else {
                equipment_replies::reportListedFailure(kCraftItemFailures, reply.result());
            }
            // Runs on a refusal too, so the receiver must check the result before using the other
            // fields.
            if (callback) callback(reply.body());
        });
}

void PacketManager::Crafting::createTransMaterial(int outputIdx, int count,
                                                  const std::vector<std::uint32_t>& uniqueIds,
                                                  const ReplyCallback& callback, const std::function<void()>& failed) {
    const InfoMaking* recipe = craftTables().GetMakingItem(outputIdx);
    const auto materialIdx =
        static_cast<std::uint32_t>(recipe != nullptr ? recipe->getMaterialIdx(1) : kNoTransMaterialRecipe);
    send(
        kTransMaterial,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // Tables are finished from the inside out: the piece ids, the material entry, the list
            // around it, then the request. The pointer refers to the lambda's own copy of the ids,
            // so the caller's vector need not live on. One entry is sent even when the id list is
            // empty.
            const std::vector<flatbuffers::Offset<proto::proto_materialInfo>> materials = {
                proto::Createproto_materialInfoDirect(fbb, materialIdx, &uniqueIds)};
            const auto info = proto::Createproto_mainMaterialInfoDirect(fbb, &materials);
            return proto::Createproto_createUserMainMaterialItem(
                fbb, header, static_cast<proto::makingType>(kTransMaterialMaking),
                static_cast<std::uint32_t>(outputIdx), static_cast<std::uint32_t>(count), info);
        },
        [uniqueIds, callback](const VerifiedReply<proto::proto_createUserItemReply>& reply) {
            if (checkResult(kTransMaterial, reply)) {
                UserInfo& user = UserInfo::getInstance();
                // Removes the pieces that were sent, which is why the handler keeps their ids.
                // This happens only on success, so a refusal leaves the player's pieces alone.
                for (const std::uint32_t id : uniqueIds) user.subEquip(id);
                setCraftedGoods(reply->gold(), reply->gems());
                MessageScreens::call(screens().drawTopInfo);
                const int item = reply->item_index();
                // With the floor, a negative count adds nothing and the popup gets 0.
                const int made = std::max(reply->count(), 0);
                // Before the counts the server sent, which win when they list the item made.
                user.addItem(item, clampedNumber<std::uint32_t>(made, reply.field("count")));
                setCraftedCounts(reply->items());
                MessageScreens::call(screens().addPopupReward, StructReward{.type = reward_kind::kItem, .index = item, .count = made});
            }
            if (callback) callback(reply.body());
        },
        failed);
}
