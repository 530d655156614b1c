/*
 * Sends the requests that strengthen equipment and hero artifacts and writes their results into
 * the player state. Each reply handler first applies or reports the reply and then gives the body
 * to the callback, on refusal too, so the screen sees the updated state when it is called. The
 * methods differ when no reply comes: feeding and core injection call back with null, reinforcing
 * runs the caller's `failed`, and the artifact upgrade passes no handler for it.
 */
#include "net/messages/packet_manager_growth.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "data/characters/info_unit.h"
#include "data/e_goods.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "net/messages/equipment/equipment_replies.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using equipment_replies::kFeedFailures;
using equipment_replies::kFeedRecipe;

// This table has two uses: it gives the texts, and through knownReinforceFailure it decides which
// refused replies are left unapplied. A code added here therefore also stops the amounts of such a
// reply from being taken over.
constexpr ResultText kReinforceFailures[] = {{1, "common_1931"}, {6, "common_988"}, {20, "common_637"}};
constexpr Message<proto::proto_reinforceUserEquipment, proto::proto_reinforceUserEquipmentReply> kReinforce{
    .name = "updateEquipReinforce",
    .path = "v0/user/equipment/reinforceUserEquipment",
    .result = ResultKind::OneByte,
    .needsScene = true,
    .cover = true,
    .failures = kReinforceFailures};
// No failure texts are listed, and the reply handler does nothing of its own on refusal beyond
// passing on the body.
constexpr Message<proto::proto_updateUserEquipmentMainMaterial,
                  proto::proto_updateUserEquipmentMainMaterialReply>
    kInjectCore{.name = "updateUserEquipmentCore",
                .path = "v0/user/equipment/updateUserEquipmentMainMaterial",
                .result = ResultKind::Int32};
constexpr ResultText kArtifactFailures[] = {{1, "common_1931"}, {2, "common_611"},  {5, "common_1378"},
                                           {6, "common_988"},  {8, "common_1432"}, {50, "common_2113"}};
constexpr Message<proto::proto_reinforceHeroArtifact, proto::proto_reinforceHeroArtifactReply> kReinforceArtifact{
    .name = "updateArtifactReinforce",
    .path = "v0/user/hero/artifact/reinforceHeroArtifact",
    .result = ResultKind::Int32,
    .cover = true,
    .failures = kArtifactFailures};
// Stock kinds of the artifact reply: hero pieces and items.
constexpr std::uint32_t kStockHeroPiece = 2;
constexpr std::uint32_t kStockItem = 3;

// Achievements of reinforcing, counted by the level reached.
constexpr int kReinforceAchievement = 15;
// Event and newcomer quests of reinforcing, keyed by level and piece kind; weapons and armour
// (kinds up to 4) count once more under kind 7.
constexpr int kReinforceQuest = 4;
constexpr int kLastGearKind = 4;
constexpr int kAnyGearKind = 7;
constexpr int kReinforcePortraits[] = {10014, 1017};
// Hero pieces, the artifact's material.
constexpr std::uint32_t kHeroPieceReward = 2;

// Takes over the level, stocks and gold of a reinforce reply. With `counters` false the same
// values are stored, but no event or newcomer quest moves forward.
void applyReinforce(const proto::proto_reinforceUserEquipmentReply& reply, bool counters) {
    UserInfo& user = UserInfo::getInstance();
    const MessageScreens& screens = PacketManager::screens();
    // A piece the player does not hold skips the level and the quest counts, while the stocks and
    // gold below still apply.
    if (InfoEquip* piece = user.getEquip(reply.unique_id())) {
        const int level = reply.reinforce_level();
        piece->setReinforceLevel(level);
        if (counters) {
            const int kind = piece->getMainType();
            // A piece of kind 3 that reaches level 5 counts under (5, 3) and again under (5, 7). A
            // piece of kind 6 counts under (5, 6) only, because the second round breaks off for
            // kinds above 4.
            for (const int counted : {kind, kAnyGearKind}) {
                if (counted == kAnyGearKind && kind > kLastGearKind) break;
                MessageScreens::call(screens.addEventQuestCount, kReinforceQuest, level, counted, 1);
                MessageScreens::call(screens.addInternQuestCount, kReinforceQuest, level, counted, 1);
            }
        }
    }
    // The counts replace what is stored instead of being subtracted from it, so applying the same
    // reply twice leaves the same stock. The clamp keeps a count outside the 32-bit range from
    // wrapping.
    user.setItem(reply.item_a(),
                 clampedNumber<std::uint32_t>(reply.count_a(), {"updateEquipReinforce", "count_a"}));
    user.setItem(reply.item_b(),
                 clampedNumber<std::uint32_t>(reply.count_b(), {"updateEquipReinforce", "count_b"}));
    user.setGoods(static_cast<int>(E_GOODS::GOLD), reply.gold());
    for (const int trigger : kReinforcePortraits)
        MessageScreens::call(screens.checkPortraitCondition, trigger, 0, 0);
    // Comes last so that the top bar is drawn with the gold stored above.
    MessageScreens::call(screens.drawTopInfo);
}

// A refused artifact upgrade tells 0 and the listed codes; any other code passes without a word.
bool artifactReinforced(const VerifiedReply<proto::proto_reinforceHeroArtifactReply>& reply) {
    if (reply.succeeded()) return true;
    // Code 0 is not in the table, so the listed report would pass over it silently; it gets its
    // own toast.
    if (reply.result() == 0) {
        PacketManager::showCodeToast(0);
    } else {
        PacketManager::reportListedFailure(kArtifactFailures, reply.result());
    }
    return false;
}

// A hero the player does not hold gets no record; the amounts and stocks still apply.
void applyArtifactReinforce(const proto::proto_reinforceHeroArtifactReply& reply) {
    UserInfo& user = UserInfo::getInstance();
    // A negative level is stored as 0, so -1 becomes 0 while 12 stays 12.
    if (InfoUnit* hero = user.getCharacter(
            clampedNumber<int>(reply.hero_index(), {"reinforceHeroArtifact", "hero_index"})))
        hero->setArtifactLevel(std::max(0, reply.artifact_level()));
    user.setGoods(static_cast<int>(E_GOODS::GEM),
                  clampedNumber<std::uint32_t>(reply.gem(), {"reinforceHeroArtifact", "gem"}));
    user.setGoods(static_cast<int>(E_GOODS::GOLD),
                  clampedNumber<std::uint32_t>(reply.gold(), {"reinforceHeroArtifact", "gold"}));
    // The list may be absent; then only the level, gems and gold change.
    if (const auto* stocks = reply.stocks()) {
        for (const proto::proto_itemInfo* stock : *stocks) {
            if (stock == nullptr) continue;
            const int index = clampedNumber<int>(stock->index(), {"reinforceHeroArtifact", "stock index"});
            // The type decides what the index means. An entry of type 2 with index 5 and count 30
            // sets the pieces of hero 5 to 30, while the same entry with type 3 sets item 5 to 30.
            // Other types are skipped.
            if (stock->type() == kStockHeroPiece) {
                if (InfoUnit* hero = user.getCharacter(index))
                    hero->setPiece(
                        clampedNumber<int>(stock->count(), {"reinforceHeroArtifact", "stock count"}), false);
            } else if (stock->type() == kStockItem) {
                user.setItem(index, stock->count());
            }
        }
    }
    MessageScreens::call(PacketManager::screens().drawTopInfo);
}

// True for 1, 6 and 20. For any other code, 0 included, updateEquipReinforce goes on to apply the
// reply's values.
bool knownReinforceFailure(std::int32_t code) {
    for (const ResultText& entry : kReinforceFailures) {
        if (entry.code == code) return true;
    }
    return false;
}

// Lets a method be called without a callback; a null body tells the callback that no reply came.
void callGrowthBack(const PacketManager::ReplyCallback& callback, const char* body) {
    if (callback) callback(body);
}

}  // namespace

// A reply ends in one of three ways. Success counts the achievement and applies everything, a
// listed code only shows its text, and an unlisted code applies the values without counting. The
// callback gets the body in all three cases; `failed` is handed to send for the case without a
// reply.
void PacketManager::Growth::updateEquipReinforce(std::uint32_t uniqueId, bool flag,
                                                 const ReplyCallback& callback,
                                                 const std::function<void()>& failed) {
    send(
        kReinforce,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_reinforceUserEquipment(fbb, header, uniqueId, flag);
        },
        [callback](const VerifiedReply<proto::proto_reinforceUserEquipmentReply>& reply) {
            if (reply.succeeded()) {
                // Counted from the level in the reply, so it runs even if the piece is no longer
                // held, unlike the quest counts in applyReinforce.
                MessageScreens::call(screens().addUserAchievementCount, kReinforceAchievement,
                                     reply->reinforce_level());
                applyReinforce(*reply, true);
            } else if (knownReinforceFailure(reply.result())) {
                reportFailure(kReinforceFailures, reply.result());
            } else {
                // Code 2, for example, is not in the table: the level, stocks and gold of the
                // reply are stored, but neither the achievement nor a quest is counted.
                applyReinforce(*reply, false);
            }
            callGrowthBack(callback, reply.body());
        },
        failed);
}

void PacketManager::Growth::updateUserEquipmentExp(const InfoMaking* recipe,
                                                   const platform::RefVector<InfoItem>& items,
                                                   const platform::RefVector<InfoEquip>& pieces,
                                                   const ReplyCallback& callback) {
    // A missing recipe is sent as index 0.
    const auto recipeIdx = static_cast<std::uint32_t>(recipe != nullptr ? recipe->getResultIdx() : 0);
    send(kFeedRecipe, equipment_replies::FeedRequest(recipeIdx, items, pieces),
         // The records stay referenced until the reply has been applied.
         [items, pieces, callback](const VerifiedReply<proto::proto_updateUserEquipmentExpReply>& reply) {
             if (reply.succeeded()) {
                 // Each change passed to the lambda is shown as a popup reward. The returned set
                 // marks the items that must not be subtracted again below.
                 const std::unordered_set<int> listed = equipment_replies::applyItemChanges(
                     reply->items(), [](int type, int index, int difference) {
                         MessageScreens::call(screens().addPopupReward, StructReward{.type = type, .index = index, .count = difference});
                     });
                 UserInfo& user = UserInfo::getInstance();
                 // With 5 selected of an item that is not in the set, 5 are taken off here; if it
                 // is in the set, nothing more is taken. The selection is cleared in both cases,
                 // and only after the subtraction has read it. A refused reply leaves the
                 // selection as it was.
                 for (InfoItem* item : items) {
                     if (!listed.contains(item->getIdx()))
                         user.subItem(item->getIdx(), static_cast<std::uint32_t>(item->getSelectedCount()));
                     item->setSelectedCount(0);
                 }
                 // Fed pieces are used up whole, so they are removed without asking whether the
                 // reply lists them.
                 for (const InfoEquip* piece : pieces) user.subEquip(piece->getUniqueId());
             } else if (reply.result() == equipment_replies::kWornPiece) {
                 // Handled apart from the table because this report needs the items carried by the
                 // reply.
                 equipment_replies::reportWornPiece(reply->items());
             } else {
                 equipment_replies::reportListedFailure(kFeedFailures, reply.result());
             }
             callGrowthBack(callback, reply.body());
         },
         [callback] { callGrowthBack(callback, nullptr); });
}

void PacketManager::Growth::updateUserEquipmentCore(const InfoMaking& recipe,
                                                    const std::vector<std::uint32_t>& uniqueIds,
                                                    const ReplyCallback& callback) {
    // The recipe is only a reference and may be gone when the reply comes, so the three keys
    // needed to find it again are copied out first.
    const int recipeIdx = recipe.getResultIdx();
    const int makingType = recipe.getMakingType();
    const int firstMaterial = recipe.getMaterialIdx(1);
    send(
        kInjectCore,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The builder reads the ids through a pointer to the lambda's own copy, so the
            // caller's list need not outlive the call.
            return proto::Createproto_updateUserEquipmentMainMaterialDirect(
                fbb, header, static_cast<std::uint32_t>(recipeIdx), &uniqueIds);
        },
        [makingType, recipeIdx, firstMaterial, uniqueIds,
         callback](const VerifiedReply<proto::proto_updateUserEquipmentMainMaterialReply>& reply) {
            if (reply.succeeded()) {
                // Looked up again: a table refresh may have replaced the record meanwhile. Transfer
                // material is an item recipe, so it is not among the equipment recipes.
                if (InfoMaking* made = GameManager::getInstance().equipment().GetMakingRecipe(makingType, recipeIdx,
                                                                                              firstMaterial))
                    made->setDeliveredCoreCount(reply->main_material_count());
                // The spent pieces are removed even when the recipe was not found above.
                for (const std::uint32_t id : uniqueIds) UserInfo::getInstance().subEquip(id);
            }
            callGrowthBack(callback, reply.body());
        },
        // Injections run in chains sent from each reply: one without a reply must not end them.
        [callback] { callGrowthBack(callback, nullptr); });
}

void PacketManager::Growth::updateArtifactReinforce(int artifactIdx,
                                                    const std::vector<ArtifactMaterial>& materials,
                                                    const ReplyCallback& callback) {
    send(
        kReinforceArtifact,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The entries are finished before the request table is started, because FlatBuffers
            // does not allow one table to be built inside another. Thirty pieces of hero 12 become
            // the entry (2, 12, 30).
            std::vector<flatbuffers::Offset<proto::proto_itemInfo>> cells;
            for (const ArtifactMaterial& material : materials) {
                cells.push_back(proto::Createproto_itemInfo(fbb, kHeroPieceReward,
                                                            static_cast<std::uint32_t>(material.heroIdx),
                                                            static_cast<std::uint32_t>(material.count)));
            }
            return proto::Createproto_reinforceHeroArtifactDirect(
                fbb, header, static_cast<std::uint32_t>(artifactIdx), &cells);
        },
        [callback](const VerifiedReply<proto::proto_reinforceHeroArtifactReply>& reply) {
            // The callback runs after the state is updated, and gets the body of a refused reply
            // as well. Only a reply leads to it here, as send is given no handler for a lost
            // request.
            if (artifactReinforced(reply)) applyArtifactReinforce(*reply);
            callBack(callback, reply.body());
        });
}
