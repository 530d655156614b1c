/*
 * Turns equipment and items into other goods and keeps the player state in step with the server.
 * Automatic conversion first breaks pieces batch by batch until the game manager lists none, then
 * feeds the chosen items and pieces in one request; the inventory's breaking and selling are
 * single requests. Local changes are made only after a successful reply, and they use the ids or
 * objects captured when the request was sent. The loading cover of the automatic steps is raised
 * and lowered by hand, because it has to span several requests.
 */
#include "net/messages/packet_manager_item.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/rewards/struct_reward.h"
#include "equipment_generated.h"
#include "net/messages/equipment/equipment_replies.h"
#include "platform/core/log.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using equipment_replies::kFeedRecipe;
using platform::HttpMethod;
using Callback = PacketManager::ReplyCallback;

// Shared by the automatic run and the inventory's disassembleUserEquipment. It sets no cover of
// its own; tradePieces raises one itself and keeps it up between batches.
constexpr Message<proto::proto_disassembleUserEquipment, proto::proto_disassembleUserEquipmentReply>
    kTradePieces{.name = "sendAutoTradePiece",
                 .path = "v0/user/equipment/disassembleUserEquipment",
                 .result = ResultKind::Int32};
// A sale's result is one byte; the layer reads it, so no code is reported here.
constexpr Message<proto::proto_sellUserEquipment, proto::proto_sellUserEquipmentReply> kSellPieces{
    .name = "sellUserEquipment", .path = "v0/user/equipment/sellUserEquipment", .result = ResultKind::OneByte};
// Reward type and index of gold.
constexpr int kSaleGoldType = 1;
constexpr int kSaleGoldIndex = 1;
// Pass missions of breaking pieces.
constexpr int kBreakPassMission = 1010;
// Lets callers pass an empty callback; calling an empty std::function would throw.
void callItemBack(const Callback& callback, const char* body) {
    if (callback) callback(body);
}

// A broken batch: its rewards to the player (and, for the inventory's runs, to the HUD's reward
// list, shown once at the run's end), its pieces out of the player state, and for pieces broken
// (not turned into transfer material) a step of the breaking pass mission.
void applyTrade(const proto::proto_disassembleUserEquipmentReply& reply, const std::vector<std::uint32_t>& ids,
                bool passMission, bool rewardList = false) {
    const MessageScreens& screens = PacketManager::screens();
    if (const auto* rewards = reply.rewards()) {
        for (const proto::proto_goodsResource* entry : *rewards) {
            StructReward reward;
            reward.type = entry->type();
            reward.index = entry->index();
            reward.count = entry->count();
            MessageScreens::call(screens.addReward, reward, false);
            if (rewardList) MessageScreens::call(screens.addPopupReward, reward);
        }
    }
    // Counts one step per batch, not per piece: breaking 10 pieces in one request adds 1, and a
    // run of three batches adds 3.
    if (passMission) MessageScreens::call(screens.addUserPassQuestCount, kBreakPassMission, 1);
    // Removes the ids that were sent, since the reply's rewards do not name them. This comes
    // before tradePieces asks for the list again, so the broken pieces have already left the
    // player state.
    for (const std::uint32_t id : ids) UserInfo::getInstance().subEquip(id);
}

// Breaks the chosen pieces; `done` gets the last reply (null when nothing was to break). A request
// the server turns down ends the run there: the cover comes down and nobody is called back. `failed`
// runs, with null, for a request given up or a reply refused.
void tradePieces(Callback done, Callback failed) {
    const std::vector<std::uint32_t> ids = GameManager::GetAutoConversionPiece();
    if (ids.empty()) {
        callItemBack(done, nullptr);
        return;
    }
    MessageScreens::call(PacketManager::screens().showLoading);
    PacketManager::send(
        kTradePieces,
        [ids](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The false is the transfer material flag, in the place where disassembleUserEquipment
            // passes its own; the automatic run breaks pieces and does not make material.
            return proto::Createproto_disassembleUserEquipmentDirect(fbb, header, false, &ids);
        },
        [ids, done, failed](const VerifiedReply<proto::proto_disassembleUserEquipmentReply>& reply) {
            if (!reply.succeeded()) {
                MessageScreens::call(PacketManager::screens().hideLoading);
                // With this result the rewards list goes to the worn-piece report and is not
                // granted; applyTrade is reached only on success.
                if (reply.result() == equipment_replies::kWornPiece)
                    equipment_replies::reportWornPiece(reply->rewards());
                return;
            }
            // Leaves rewardList off, so the HUD's reward list gets nothing from this run; the loop
            // below reports the gains through addPieceCnt instead.
            applyTrade(*reply, ids, true);
            if (const auto* rewards = reply->rewards()) {
                for (const proto::proto_goodsResource* entry : *rewards)
                    MessageScreens::call(PacketManager::screens().addPieceCnt, entry->index(), entry->count());
            }
            if (GameManager::GetAutoConversionPiece().empty()) {
                callItemBack(done, reply.body());
            } else {
                // Passes both callbacks on unchanged, so only the last batch calls `done`, and a
                // later batch that is given up still reaches `failed`. Batches already applied
                // stay applied.
                tradePieces(done, failed);
            }
        },
        [failed] { callItemBack(failed, nullptr); });
}

}  // namespace

// Chains the two automatic steps: feeding starts only after the breaking run has ended well. When
// the setting is off, nothing is sent, and the callback runs with null only if the caller asked
// for that.
void PacketManager::Item::autoConversion(const ReplyCallback& callback, bool callBackWhenOff) {
    if (!GameManager::IsAutoConversion()) {
        if (callBackWhenOff) callItemBack(callback, nullptr);
        return;
    }
    tradePieces(
        [callback](const char*) {
            // sendAutoTradePart calls back on each outcome, including nothing to feed and a failed
            // request, so the cover raised by either step comes down here. The caller gets the
            // feeding step's reply, not the breaking one's.
            sendAutoTradePart([callback](const char* reply) {
                MessageScreens::call(screens().hideLoading);
                MessageScreens::call(screens().showAutoConversionToast);
                callItemBack(callback, reply);
            });
        },
        [callback](const char* reply) {
            MessageScreens::call(screens().hideLoading);
            callItemBack(callback, reply);
        });
}

// `callback` is handed over as `done`, so on success it runs with the cover still up; only the
// failure path lowers it here.
void PacketManager::Item::sendAutoTradePiece(const ReplyCallback& callback) {
    tradePieces(callback, [callback](const char* reply) {
        MessageScreens::call(screens().hideLoading);
        callItemBack(callback, reply);
    });
}

// Feeds the chosen items and pieces in one request. It raises the cover but does not lower it;
// that is left to the callback, as autoConversion does. The callback gets null when there is
// nothing to feed or the request failed, and otherwise the body, even for a refused feed.
void PacketManager::Item::sendAutoTradePart(const ReplyCallback& callback) {
    const platform::RefVector<InfoItem> items = GameManager::GetAutoConversionItemPart();
    const platform::RefVector<InfoEquip> pieces = GameManager::GetAutoConversionEquipPart();
    if (items.empty() && pieces.empty()) {
        callItemBack(callback, nullptr);
        return;
    }
    MessageScreens::call(screens().showLoading);
    send(
        kFeedRecipe, equipment_replies::FeedRequest(0, items, pieces),
        [items, pieces, callback](const VerifiedReply<proto::proto_updateUserEquipmentExpReply>& reply) {
            const MessageScreens& screens = PacketManager::screens();
            if (reply.succeeded()) {
                const std::unordered_set<int> listed = equipment_replies::applyItemChanges(
                    reply->items(), [&screens](int, int index, int difference) {
                        MessageScreens::call(screens.addPartReward, index, difference);
                    });
                UserInfo& user = UserInfo::getInstance();
                for (InfoItem* item : items) {
                    // Read once, before the conversion count is reset below, so the reported count
                    // and the subtracted count are the same number.
                    const int selected = item->getSelectedCount();
                    MessageScreens::call(screens.addPartItemCnt, item->getIdx(), selected);
                    // An item the reply lists already had its change handled by applyItemChanges;
                    // only the others are reduced here. With 5 selected, an unlisted item loses 5,
                    // while subtracting from a listed one as well would count the feed twice.
                    if (!listed.contains(item->getIdx()))
                        user.subItem(item->getIdx(), static_cast<std::uint32_t>(selected));
                    item->setConversionCount(0);
                }
                for (const InfoEquip* piece : pieces) {
                    MessageScreens::call(screens.addPartPieceCnt, piece->getMainType(), 1);
                    // Comes after the main type is read, so the piece is still in the player state
                    // when it is counted.
                    user.subEquip(piece->getUniqueId());
                }
            } else if (reply.result() == equipment_replies::kWornPiece) {
                equipment_replies::reportWornPiece(reply->items());
            } else {
                equipment_replies::reportListedFailure(equipment_replies::kFeedFailures, reply.result());
            }
            callItemBack(callback, reply.body());
        },
        [callback] { callItemBack(callback, nullptr); });
}

// Breaks the inventory's chosen pieces in one request, or turns them into transfer material, which
// gives no pass mission step. A refusal changes nothing locally, and apart from a worn piece it is
// not reported here; the callback gets the body and must read the result.
void PacketManager::Item::disassembleUserEquipment(const std::vector<std::uint32_t>& ids, bool transferMaterial,
                                                   const ReplyCallback& callback) {
    send(
        kTradePieces,
        [ids, transferMaterial](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_disassembleUserEquipmentDirect(fbb, header, transferMaterial, &ids);
        },
        [ids, transferMaterial, callback](const VerifiedReply<proto::proto_disassembleUserEquipmentReply>& reply) {
            if (reply.succeeded()) {
                applyTrade(*reply, ids, !transferMaterial, true);
                // Drawn after applyTrade, so the top bar is refreshed once the rewards have been
                // added.
                MessageScreens::call(screens().drawTopInfo);
            } else if (reply.result() == equipment_replies::kWornPiece) {
                equipment_replies::reportWornPiece(reply->rewards());
            }
            callItemBack(callback, reply.body());
        },
        [callback] { callItemBack(callback, nullptr); });
}

// The pieces leave the player state only when the sale succeeded. The callback runs after those
// changes, with the body for a sale or a refusal alike and with null for a failed request.
void PacketManager::Item::sellUserEquipment(const std::vector<std::uint32_t>& ids, const ReplyCallback& callback) {
    send(
        kSellPieces,
        [ids](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_sellUserEquipmentDirect(fbb, header, &ids);
        },
        [ids, callback](const VerifiedReply<proto::proto_sellUserEquipmentReply>& reply) {
            if (reply.succeeded()) {
                const MessageScreens& screens = PacketManager::screens();
                StructReward gold;
                gold.type = kSaleGoldType;
                gold.index = kSaleGoldIndex;
                // A negative amount is not a gain.
                gold.count = std::max(reply->gold(), 0);
                // The gold goes through the same reward hook as broken pieces, and before the top
                // bar is redrawn.
                MessageScreens::call(screens.addReward, gold, false);
                MessageScreens::call(screens.drawTopInfo);
                for (const std::uint32_t id : ids) UserInfo::getInstance().subEquip(id);
            }
            callItemBack(callback, reply.body());
        },
        [callback] { callItemBack(callback, nullptr); });
}
