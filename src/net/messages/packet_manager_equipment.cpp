/*
 * Reads the player's equipment data and merges it into UserInfo and the equipment tables, or shows
 * it through the screens. Each method sends one of the messages below with sendForUser; where
 * there is a callback, the reply handler updates the state first and then hands the reply on. The
 * lock, option and worn-piece handlers look pieces up in UserInfo by unique id, so they work on
 * what an earlier readUserEquip put there. The count read serves as a cheap check that starts
 * readUserEquip again when the numbers differ.
 */
#include "net/messages/packet_manager_equipment.h"

#include <cstdint>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "net/messages/equipment_entry.h"
#include "platform/core/log.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

constexpr Message<NoBody, proto::proto_userEquipmentList> kEquipReadUserEquip{
    .name = "readUserEquip", .path = "v0/user/equipment", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_userEquipmentLockList> kEquipReadUserEquipLock{
    .name = "readUserEquipLock", .path = "v0/user/equipment/lock", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_userItemList> kEquipReadUserItem{
    .name = "readUserItem", .path = "v0/user/item", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_userEquipmentCount> kEquipReadUserEquipmentCount{
    .name = "readUserEquipmentCount", .path = "v0/user/equipment/count", .method = HttpMethod::Get};
// The one message here that sets needsScene; its handler opens a re-roll display and an alert.
constexpr Message<NoBody, proto::proto_equipmentIncompleteOption> kEquipReadIncompleteOption{
    .name = "readEquipmentInCompleteOption",
    .path = "v0/user/equipment/incompleteOption",
    .method = HttpMethod::Get,
    .needsScene = true};
// The result kind is declared because the handler passes this message to checkResult.
constexpr Message<NoBody, proto::proto_userEquipmentExp> kEquipReadUserEquipmentExp{
    .name = "readUserEquipmentExp",
    .path = "v1/user/equipment/readUserEquipmentExp",
    .method = HttpMethod::Get,
    .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_heroEquipmentSlotInfo> kEquipReadDontConversion{
    .name = "readDontConversionEquipmentInfo",
    .path = "v1/user/hero/readUserHeroEquipmentSlotInfo",
    .method = HttpMethod::Get};

// Deck indices that name a team outside the deck list.
constexpr int kEquipArenaTeam = 101;
// Both arena teams take the same text in equipDeckText.
constexpr int kEquipArenaTeam2 = 102;
constexpr int kEquipGuildArenaTeam = 104;

// Merges the server's list by mark and sweep: all held pieces are marked 0, listed ones 1, and
// those still at 0 are removed. With pieces 1, 2 and 3 held and a reply of 2 and 4, piece 2 stays,
// 4 is added, and 1 and 3 go. A reply without a list marks nothing, so every held piece is
// removed.
void applyUserEquip(const proto::proto_userEquipmentList& reply) {
    UserInfo& user = UserInfo::getInstance();
    // Clears the marks of the previous read; without this a piece the server no longer lists would
    // keep its 1 and survive the sweep.
    for (InfoEquip* piece : user.getEquip()) piece->setIsExistOnServer(0);
    // Each piece goes in front of the list: walking the reply backwards leaves the server's order.
    if (const auto* entries = reply.equipments()) {
        for (auto entry = entries->rbegin(); entry != entries->rend(); ++entry) {
            user.addEquip(EquipmentEntry::pieceOf(**entry, false, kEquipReadUserEquip.name));
            // The mark is set on the piece found by id, not on the one just built, because a piece
            // held before stays in the list with its own values.
            if (InfoEquip* held = user.getEquip(entry->unique_id())) held->setIsExistOnServer(1);
        }
    }
    // The ids are gathered first and removed afterwards, so that subEquip does not change the list
    // while it is being walked.
    std::vector<std::uint32_t> gone;
    for (const InfoEquip* piece : user.getEquip()) {
        if (piece->getIsExistOnServer() == 0) gone.push_back(piece->getUniqueId());
    }
    for (std::uint32_t uniqueId : gone) user.subEquip(uniqueId);
}

// Names the team of a deck index for the toast: fixed texts for the teams outside the deck list,
// then the deck's own name, then a numbered default.
std::string equipDeckText(int deckIdx) {
    if (deckIdx == kEquipArenaTeam || deckIdx == kEquipArenaTeam2) return Language::Lang("common_251");
    if (deckIdx == kEquipGuildArenaTeam) return Language::Lang("common_1738");
    const DeckInfo* deck = UserInfo::getInstance().getDeckInfoByIdx(deckIdx);
    // An index without a deck still gives a text, with -1 as its number.
    if (deck == nullptr) return ZubUtils::format(Language::Lang("common_2670").c_str(), -1);
    if (!deck->getDeckName().empty()) return deck->getDeckName();
    // Deck indices count from 0 and the shown number from 1, so an unnamed deck at index 2 is
    // shown as 3.
    return ZubUtils::format(Language::Lang("common_2670").c_str(), deckIdx + 1);
}

}  // namespace

void PacketManager::Equipment::readUserEquip(const ReplyCallback& callback) {
    // A refused or lost read still calls back, with null: the screens waiting on it lift their
    // loading cover and redraw what they hold.
    sendForUser(
        kEquipReadUserEquip,
        [callback](const VerifiedReply<proto::proto_userEquipmentList>& reply) {
            // The merge runs before the callback, so a screen that redraws from it already sees
            // the new pieces.
            applyUserEquip(*reply);
            callBack(callback, reply.body());
        },
        [callback] { callBack(callback, nullptr); });
}

// The callback is held by the reply handler alone, so it runs after a verified reply and, unlike
// in readUserEquip, is not given null for a failed read.
void PacketManager::Equipment::readUserEquipLock(const ReplyCallback& callback) {
    sendForUser(kEquipReadUserEquipLock,
                [callback](const VerifiedReply<proto::proto_userEquipmentLockList>& reply) {
                    if (const auto* ids = reply->unique_ids()) {
                        for (std::uint32_t uniqueId : *ids) {
                            // An id with no held piece is skipped and not remembered, so the
                            // pieces have to be loaded before their locks are read.
                            if (InfoEquip* piece = UserInfo::getInstance().getEquip(uniqueId)) piece->setLock(true);
                        }
                    }
                    callBack(callback, reply.body());
                });
}

// Only the items the reply lists are set; an item it leaves out keeps the count it had.
void PacketManager::Equipment::readUserItem(const ReplyCallback& callback) {
    sendForUser(kEquipReadUserItem, [callback](const VerifiedReply<proto::proto_userItemList>& reply) {
        if (const auto* items = reply->items()) {
            for (const proto::proto_resourceInfo* item : *items) {
                // A count below zero is no count the player can hold.
                UserInfo::getInstance().setItem(
                    item->index(), clampedNumber<std::uint32_t>(item->count(), {"equipment items", "count"}));
            }
        }
        callBack(callback, reply.body());
    });
}

// The callback gets one of two reply types: the count reply when the numbers agree, otherwise the
// equipment list of the second read, or null if that read failed. It must not assume which one it
// holds.
void PacketManager::Equipment::readUserEquipmentCount(const ReplyCallback& callback) {
    sendForUser(kEquipReadUserEquipmentCount,
                [callback](const VerifiedReply<proto::proto_userEquipmentCount>& reply) {
                    // Just the totals are compared: 120 on the server against 118 here starts a
                    // full read, while 120 against 120 ends with the count reply.
                    if (reply->count() == UserInfo::getInstance().getInventoryCount()) {
                        callBack(callback, reply.body());
                        return;
                    }
                    MessageScreens::call(screens().showLoading);
                    // readUserEquip calls back on failure too, so the loading cover raised above
                    // is also lifted when the second read fails.
                    readUserEquip([callback](const char* equipReply) {
                        // The scene may have gone while the second read was running; then nothing
                        // is drawn and the callback does not run.
                        if (!sceneShown()) return;
                        MessageScreens& shown = screens();
                        MessageScreens::call(shown.hideLoading);
                        MessageScreens::call(shown.drawInventoryList);
                        MessageScreens::call(shown.drawTopInfo);
                        callBack(callback, equipReply);
                    });
                });
}

// The callback runs after every verified reply, whether or not a re-roll was shown.
void PacketManager::Equipment::readEquipmentInCompleteOption(const ReplyCallback& callback) {
    sendForUser(kEquipReadIncompleteOption,
                [callback](const VerifiedReply<proto::proto_equipmentIncompleteOption>& reply) {
                    // A unique id of 0 means no re-roll is open, so no piece is looked up and
                    // neither the alert nor the warning follows.
                    InfoEquip* piece =
                        reply->unique_id() != 0 ? UserInfo::getInstance().getEquip(reply->unique_id()) : nullptr;
                    // Field 5 is the option number, not a slot.
                    const auto& open = screens().showOptionReroll;
                    // The screen function returns whether it could show the option; the alert
                    // comes only after a true, so it never appears without the re-roll behind it.
                    if (piece != nullptr && open && open(*piece, reply->slot(), reply->kind(), reply->value())) {
                        show({ResultReport::Alert, Language::Lang("common_1017"), Language::Lang("common_1253")});
                    } else if (piece != nullptr) {
                        // Reached for a held piece when the screen function is not set or turned
                        // the option down.
                        platform::Log::warning(ZubUtils::format(
                            "readEquipmentInCompleteOption: option number %d of piece %u is not shown", reply->slot(),
                            reply->unique_id()));
                    }
                    callBack(callback, reply.body());
                });
}

// A failed result or an absent recipe list leaves the tables as they are, but the callback still
// gets the reply.
void PacketManager::Equipment::readUserEquipmentExp(const ReplyCallback& callback) {
    sendForUser(kEquipReadUserEquipmentExp, [callback](const VerifiedReply<proto::proto_userEquipmentExp>& reply) {
        if (checkResult(kEquipReadUserEquipmentExp, reply) && reply->recipes() != nullptr) {
            // The progress is written into the shared equipment tables, not into UserInfo, so
            // whatever reads a recipe's InfoMaking there sees the new count.
            const EquipmentTables& tables = GameManager::getInstance().equipment();
            for (const proto::proto_equipmentRecipeExp* recipe : *reply->recipes()) {
                // A recipe whose output the tables do not know is skipped. The count replaces the
                // earlier one rather than adding to it, so reading twice does no harm.
                if (InfoMaking* making = tables.GetMakingEquip(recipe->output_index()))
                    making->setDeliveredCoreCount(recipe->main_material_count());
            }
        }
        callBack(callback, reply.body());
    });
}

// There is no callback: the toast is the sole outcome, and a read that brings no verified reply
// shows none.
void PacketManager::Equipment::readDontConversionEquipmentInfo(bool consumed, std::uint32_t uniqueId) {
    sendForUser(kEquipReadDontConversion, {std::to_string(uniqueId)},
                [consumed](const VerifiedReply<proto::proto_heroEquipmentSlotInfo>& reply) {
                    // Piece, hero and deck are all taken from the reply; uniqueId serves the
                    // request alone.
                    const InfoEquip* piece = UserInfo::getInstance().getEquip(reply->unique_id());
                    const InfoUnit* hero = GameManager::getInstance().characters().GetCharacterInfo(reply->hero_index());
                    // A piece or hero the player state lacks is named by nothing rather than not told.
                    const std::string text = ZubUtils::format(
                        Language::Lang("common_2459").c_str(), Language::Lang(consumed ? "common_2458" : "common_796"),
                        piece != nullptr ? piece->getName() : std::string(), equipDeckText(reply->deck_index()),
                        hero != nullptr ? hero->getName() : std::string());
                    MessageScreens::call(screens().toast, text);
                });
}
