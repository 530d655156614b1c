/*
 * Sends the town quest requests and applies their replies to the player's state. A send names a
 * constexpr message, builds the body or path parts, and hands over a reply handler that changes
 * UserInfo and the table records first, then calls the MessageScreens hooks to redraw, then
 * answers the caller. Handlers capture the town, npc and quest numbers rather than pointers and
 * look the record up again when the reply arrives, because the player's list may have changed
 * while the request was out. Two lookups serve this: one in the tables, one in the player's list.
 */
#include "net/messages/packet_manager_town_quests.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/quest_tables.h"
#include "data/world/info_npc.h"
#include "data/world/world_tables.h"
#include "net/global.h"
#include "net/web_client.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "quest_generated.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "town_quest_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

constexpr const char* kTownQuestSound = "sound/ui/ui_purchase.mp3";
// Passed as the type to both the daily quest counter and the achievement counter when a town quest
// is finished.
constexpr int kFinishedTownQuestType = 5;
// The daily quest type counted when a quest giver's offer was refreshed by an advert; see
// refreshNpcQuest.
constexpr int kNpcAdvertRefreshQuest = 1036;
// This and the next number are compared with paid() in the refresh reply. Any other value leaves
// gems, draw count and daily quests as they were.
constexpr int kNpcPaidByGems = 1;
constexpr int kNpcPaidByAdvert = 2;

// Looked up by the reply's result code when a take is refused: code 40, for example, reports
// common_1557 as an alert. The handler reads this table itself as well as naming it in the
// message.
constexpr ResultText kTownQuestTakeFailures[] = {{31, "common_1559", ResultReport::Alert, "common_1552"},
                                        {40, "common_1557", ResultReport::Alert},
                                        {61, "common_1558", ResultReport::Alert}};
// Refusals of a finish. The code also goes to the caller unchanged, so a row here decides only the
// text shown.
constexpr ResultText kTownQuestFinishFailures[] = {{1, "common_1561", ResultReport::Alert},
                                          {2, "common_1562", ResultReport::Alert},
                                          {10, "common_1564", ResultReport::Alert},
                                          {40, "common_1557", ResultReport::Alert}};
constexpr ResultText kNpcRefreshFailures[] = {{1, "common_991", ResultReport::Alert},
                                           {2, "common_1549", ResultReport::Alert}};

// Read, take and give-up share one path, so the HTTP method is what tells them apart.
constexpr Message<NoBody, proto::proto_readUserQuestReply> kReadUserQuest{
    .name = "readUserQuest", .path = "v0/user/quest", .method = HttpMethod::Get};
constexpr Message<proto::proto_createUserQuest, proto::proto_createUserQuestReply> kRecvUserQuest{
    .name = "recvUserQuest",
    .path = "v0/user/quest",
    .result = ResultKind::OneByte,
    .needsScene = true,
    .failures = kTownQuestTakeFailures};
// Has no body: the quest to give up travels in the path, as the text giveUpParameter builds.
constexpr Message<NoBody, proto::proto_unreadReply> kDeleteUserQuest{
    .name = "deleteUserQuest", .path = "v0/user/quest", .method = HttpMethod::Delete, .needsScene = true};
constexpr Message<proto::proto_updateUserQuest_count, proto::proto_unreadReply> kUpdateUserQuest{
    .name = "updateUserQuest", .path = "v0/user/quest/count", .method = HttpMethod::Put, .needsScene = true};
constexpr Message<proto::proto_finishUserQuest, proto::proto_finishUserQuestReply> kFinishUserQuest{
    .name = "finishUserQuest",
    .path = "v0/user/quest/finishUserQuest",
    .result = ResultKind::OneByte,
    .needsScene = true,
    .failures = kTownQuestFinishFailures};
constexpr Message<NoBody, proto::proto_questCompleteCountReply> kReadClearCount{
    .name = "readUserQuestClearCount", .path = "v0/npc/questCompleteCount", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_questResetRubyReply> kReadQuestResetPrice{
    .name = "readQuestResetPrice",
    .path = "v0/user/quest/resetRuby",
    .method = HttpMethod::Get,
    .cover = true};
constexpr Message<proto::proto_questResetCount, proto::proto_questResetCountReply> kResetQuestCount{
    .name = "resetQuestCount", .path = "v0/user/quest/resetRuby", .result = ResultKind::Int32, .cover = true};
constexpr Message<NoBody, proto::proto_readNpcQuestReply> kReadNpcQuest{
    .name = "readNpcQuest", .path = "v1/npc/questOne", .method = HttpMethod::Get, .needsScene = true};
constexpr Message<proto::proto_updateNpcQuest, proto::proto_updateNpcQuestReply> kRefreshNpcQuest{
    .name = "refreshNpcQuest",
    .path = "v1/npc/quest",
    .method = HttpMethod::Put,
    .result = ResultKind::OneByte,
    .needsScene = true,
    .failures = kNpcRefreshFailures};

// Finds the quest in the game tables whether or not the player has taken it. Null when the tables
// lack it, so callers must test the result before use.
InfoQuestNormal* townQuestRecord(unsigned int town, unsigned int npc, unsigned int quest) {
    return GameManager::getInstance().quests().GetQuestNormal(static_cast<int>(town), static_cast<int>(npc),
                                                              static_cast<int>(quest));
}

// Finds the quest among those the player has taken; null means it is not in the list. Finish and
// give-up work on this result, since a quest can be known to the tables and yet not be taken.
InfoQuestNormal* takenTownQuest(unsigned int town, unsigned int npc, unsigned int quest) {
    return UserInfo::getInstance().getQuestNormalList(static_cast<int>(town), static_cast<int>(npc),
                                                      static_cast<int>(quest));
}

// A quest giver the tables lack is skipped.
void applyNpcQuestOffer(const proto::proto_npcQuestInfo& offer) {
    // The cast gives null both for an npc that is not found and for one that is not an
    // InfoNpcQuest, so the one test below covers both cases.
    auto* giver = dynamic_cast<InfoNpcQuest*>(
        GameManager::getInstance().world().GetNpcInfo(E_NPCTYPE::QUEST, offer.town(), offer.npc()));
    if (giver == nullptr) {
        platform::Log::info(ZubUtils::format("town quests: no quest giver %d of town %d", offer.npc(), offer.town()));
        return;
    }
    giver->setQuestRead(true);
    // The giver's numbered values hold, by what is stored here: 1 the free wait, 2 the advert
    // wait, 3 the paid count. Keep the numbers matched to these fields when changing either side.
    giver->setQuestValue3(offer.paid_count());
    // Slot n of the offer fills slot n of the giver, in both the quest numbers and the done marks.
    // The done mark arrives as a number, and anything but 0 counts as done.
    for (int slot = 0; slot < InfoNpcQuest::kQuestSlots; ++slot) {
        giver->setQuestNum(slot, offer.quests()->Get(static_cast<flatbuffers::uoffset_t>(slot)));
        giver->setQuestDone(slot, offer.done()->Get(static_cast<flatbuffers::uoffset_t>(slot)) != 0);
    }
    giver->setQuestValue1(offer.free_wait());
    giver->setQuestValue2(offer.ad_wait());
}

// The give-up's one path part: the compact JSON object of the four numbers, each a decimal string.
std::string giveUpParameter(unsigned int town, unsigned int npc, unsigned int quest) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    // Writes one key and its value. The value is quoted because it goes through String, not Uint.
    // The temporary string lives until the call returns, by when the writer has copied its
    // characters into the buffer.
    const auto member = [&writer](const char* name, unsigned int value) {
        writer.Key(name);
        writer.String(std::to_string(value).c_str());
    };
    // For user 77, town 1, npc 2 and quest 3 the result is
    // {"useridx":"77","townidx":"1","npcnum":"2","questidx":"3"}.
    writer.StartObject();
    member("useridx", static_cast<unsigned int>(Global::Instance()->Web()->userIndexValue()));
    member("townidx", town);
    member("npcnum", npc);
    member("questidx", quest);
    writer.EndObject();
    // GetString points into the local buffer; the returned std::string copies the text before that
    // buffer is destroyed.
    return text.GetString();
}

// Applies a successful finish: counters, the giver's done mark, the gold goal's cost and the
// removal come first, the redraws and the reward toast after. The caller must hold its own
// reference to the quest, as the removal drops the list's.
void applyFinishedTownQuest(InfoQuestNormal& quest, const proto::proto_finishUserQuestReply& reply) {
    UserInfo& user = UserInfo::getInstance();
    const MessageScreens& screens = PacketManager::screens();
    // The tables keep this record after the finish, so old progress left in it would still be
    // there when the quest is taken again.
    quest.setProgress(0);
    // Counted locally, with no new read from the server. updateUserQuest compares this number with
    // the daily limit before it finishes another quest by itself.
    ++user.questClearCount;
    MessageScreens::call(screens.addUserDailyQuestCount, kFinishedTownQuestType, 1);
    MessageScreens::call(screens.addUserAchievementCount, kFinishedTownQuestType, 1);
    // Without a quest giver in the tables just the done mark is skipped; the rest of the finish
    // still applies.
    if (auto* giver = dynamic_cast<InfoNpcQuest*>(
            GameManager::getInstance().world().GetNpcInfo(E_NPCTYPE::QUEST, quest.getTownIdx(), quest.getNpcNum()))) {
        // There is no early exit, so if a quest number stands in two slots both are marked done.
        for (int slot = 0; slot < InfoNpcQuest::kQuestSlots; ++slot) {
            if (giver->getQuestNum(slot) == quest.getQuestNum()) giver->setQuestDone(slot, true);
        }
    }
    // A quest with a gold goal is paid for by its goal: one with a quest count of 5000 takes 5000
    // gold from the player here. Other quest types cost nothing at this point.
    if (quest.getQuestType() == InfoQuestNormal::kGoldGoal)
        user.subGoods(static_cast<int>(E_GOODS::GOLD),
                      clampedNumber<std::uint32_t>(quest.getQuestCount(), {"quest_normal", "quest_count"}));
    // Copied out before the removal, because the redraw of the giver's list further down still
    // needs both numbers.
    const int town = quest.getTownIdx();
    const int npc = quest.getNpcNum();
    // The list held the quest's last reference but the tables' own.
    user.removeQuestNormal(&quest);
    // The gem figure is passed on only when the reply flags it, so a reply without gems does not
    // touch the balance through this hook.
    if (reply.has_gems() == 1)
        MessageScreens::call(screens.setReward, 1, static_cast<int>(E_GOODS::GEM),
                             clampedNumber<unsigned int>(reply.gems(), {"finishUserQuest", "gems"}));
    // The redraws follow the changes above, so the lists, the top bar and the alarms are drawn
    // without the finished quest. Moving a state change below this point would leave them showing
    // old values.
    MessageScreens::call(screens.drawMissionQuestList, true);
    MessageScreens::call(screens.redrawTownQuestList, town, npc);
    MessageScreens::call(screens.drawTopInfo);
    MessageScreens::call(screens.setLayerMissionAlarms);
    MessageScreens::call(screens.drawFieldMiniMap);
    MessageScreens::call(screens.drawQuestNpcAlarm);
    MessageScreens::call(screens.playSound, std::string(kTownQuestSound));
    MessageScreens::call(screens.showNormalQuestProgress);
    // In auto mode the player is sent on after the removal, when the quest just finished is no
    // longer in the list.
    if (user.getNormalQuestAutoEnabled()) MessageScreens::call(screens.goToFrontNormalQuestField);

    // Each reward goes in front: the toast lists them in the reverse of the reply's order.
    std::deque<int> kinds;
    // The three deques run in parallel: position n in kinds, indexes and counts describes the same
    // reward, so they must be pushed together.
    std::deque<int> indexes;
    std::deque<int> counts;
    if (const auto* rewards = reply.rewards()) {
        // Rewards A, B, C reach addReward in that order, while the deques end up as C, B, A for
        // the toast.
        for (const proto::proto_totalResourceInfo* record : *rewards) {
            const StructReward reward = GameManager::GetRewardData(record);
            kinds.push_front(reward.type);
            indexes.push_front(reward.index);
            counts.push_front(reward.count);
            MessageScreens::call(screens.addReward, reward, false);
        }
    }
    // Runs even when the reply has no rewards; the three lists are then empty.
    MessageScreens::call(screens.rewardToast, Language::Lang("common_1989"),
                         std::vector<int>(kinds.begin(), kinds.end()), std::vector<int>(indexes.begin(), indexes.end()),
                         std::vector<int>(counts.begin(), counts.end()));
}

}  // namespace

// Rebuilds the player's list from the reply by pointing it at the tables' records, and writes the
// server's progress into those records on the way.
void PacketManager::TownQuests::readUserQuest(ReplyCallback callback) {
    sendForUser(kReadUserQuest, [callback = std::move(callback)](
                                    const VerifiedReply<proto::proto_readUserQuestReply>& reply) {
        // Emptied first: a second read must not take every quest twice.
        UserInfo& user = UserInfo::getInstance();
        user.clearQuestNormals();
        // A reply without the vector means no taken quests; the list then stays empty after the
        // clearing above.
        if (const auto* quests = reply->quests()) {
            for (const proto::proto_userQuestInfo* taken : *quests) {
                InfoQuestNormal* record =
                    townQuestRecord(clampedNumber<unsigned int>(taken->town(), {"readUserQuest", "town"}),
                                    clampedNumber<unsigned int>(taken->npc(), {"readUserQuest", "npc"}),
                                    clampedNumber<unsigned int>(taken->quest(), {"readUserQuest", "quest"}));
                // One unknown quest is logged and left out without ending the loop, so the quests
                // after it are still read.
                if (record == nullptr) {
                    platform::Log::info(ZubUtils::format("readUserQuest: no town quest %d/%d/%d in the tables",
                                                         taken->town(), taken->npc(), taken->quest()));
                    continue;
                }
                // Set before the duplicate test below: if one reply names the same quest twice, it
                // is listed once and the later count stands.
                record->setProgress(taken->count());
                if (user.getQuestNormalList(record->getTownIdx(), record->getNpcNum(), record->getQuestNum()) == nullptr)
                    user.addQuestNormal(record);
            }
        }
        callBack(callback, reply.body());
    });
}

// Takes a quest. The list changes only after the server agrees, and the callback runs on success
// and on refusal alike; it can tell the two apart by the reply body.
void PacketManager::TownQuests::recvUserQuest(unsigned int town, unsigned int npc, unsigned int quest,
                                              ReplyCallback callback, const std::function<void()>& failed) {
    send(
        kRecvUserQuest,
        [town, npc, quest](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_createUserQuest(fbb, header, town, npc, quest);
        },
        [town, npc, quest, callback = std::move(callback), failed](const VerifiedReply<proto::proto_createUserQuestReply>& reply) {
            InfoQuestNormal* record = townQuestRecord(town, npc, quest);
            // Tested before the result, so for a quest missing from the tables neither the success
            // toast nor a refusal alert appears.
            if (record == nullptr) {
                platform::Log::info(ZubUtils::format("recvUserQuest: no town quest %u/%u/%u", town, npc, quest));
                if (failed) failed();
                return;
            }
            const MessageScreens& screens = PacketManager::screens();
            if (reply.succeeded()) {
                MessageScreens::call(screens.playSound, std::string(kTownQuestSound));
                MessageScreens::call(screens.fittedToast, Language::Lang("common_905"));
                // The quest may already be in the list, for instance after a read that came in
                // first; the lookup keeps it from being added twice.
                if (takenTownQuest(town, npc, quest) == nullptr) UserInfo::getInstance().addQuestNormal(record);
                MessageScreens::call(screens.drawFieldMiniMap);
                MessageScreens::call(screens.drawTownQuestList, false);
                MessageScreens::call(screens.showNormalQuestProgress);
                // The hook may be unset, and calling an empty std::function throws, so it is
                // tested before it is asked. A hidden mission tab is not redrawn.
                if (screens.missionTabVisible && screens.missionTabVisible())
                    MessageScreens::call(screens.drawMissionQuestList, true);
            } else {
                reportListedFailure(kTownQuestTakeFailures, reply.result());
            }
            // Redrawn whatever the result was.
            MessageScreens::call(screens.drawQuestNpcAlarm);
            callBack(callback, reply.body());
        },
        failed);
}

// Gives a taken quest up. The reply's contents are not read here: its arrival is enough to drop
// the quest.
void PacketManager::TownQuests::deleteUserQuest(unsigned int town, unsigned int npc, unsigned int quest,
                                                ReplyCallback callback) {
    send(kDeleteUserQuest, {giveUpParameter(town, npc, quest)},
         [town, npc, quest, callback = std::move(callback)](const VerifiedReply<proto::proto_unreadReply>& reply) {
             // Looked up on arrival, since a finish or another give-up may have removed the quest
             // in the meantime.
             InfoQuestNormal* taken = takenTownQuest(town, npc, quest);
             if (taken == nullptr) {
                 platform::Log::info(ZubUtils::format("deleteUserQuest: town quest %u/%u/%u is not taken", town, npc,
                                                      quest));
                 // The row still lowers the cover it raised.
                 callBack(callback, reply.body());
                 return;
             }
             UserInfo& user = UserInfo::getInstance();
             const MessageScreens& screens = PacketManager::screens();
             const std::vector<InfoQuestNormal*> list = user.getQuestNormalList();
             // The first quest in the list is the one auto mode is taken to follow. With quests 12
             // and 15 listed, giving up 12 ends auto mode and giving up 15 does not. This must be
             // settled before the removal, after which another quest is in front.
             const bool followed = !list.empty() && list.front()->getQuestIdx() == taken->getQuestIdx();
             for (InfoQuestNormal* entry : list) entry->release();
             if (followed) MessageScreens::call(screens.endedNormalQuestAuto);
             // Reset while the list still holds its reference, which goes with the removal on the
             // next line.
             taken->setProgress(0);
             user.removeQuestNormal(taken);
             MessageScreens::call(screens.drawFieldMiniMap);
             MessageScreens::call(screens.drawMissionQuestList, true);
             MessageScreens::call(screens.showNormalQuestProgress);
             callBack(callback, reply.body());
         });
}

// Reports progress. The count goes into the request alone; whether the goal is reached is asked of
// the tables' record afterwards, so the caller must have updated that record itself.
void PacketManager::TownQuests::updateUserQuest(unsigned int town, unsigned int npc, unsigned int quest,
                                                unsigned int count, ReplyCallback /*callback*/) {
    send(
        kUpdateUserQuest,
        [town, npc, quest, count](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserQuest_count(fbb, header, town, npc, quest, count);
        },
        [town, npc, quest](const VerifiedReply<proto::proto_unreadReply>&) {
            const InfoQuestNormal* record = townQuestRecord(town, npc, quest);
            if (record == nullptr || !record->isMaxQuestCount()) return;
            const UserInfo& user = UserInfo::getInstance();
            const MessageScreens& screens = PacketManager::screens();
            // Auto mode finishes the quest without announcing it, as long as today's clears are
            // below the limit. With a limit of 10, the quest is sent when 9 are cleared; at 10
            // nothing is sent and no toast appears.
            if (user.getNormalQuestAutoEnabled()) {
                const float limit = GameManager::GetSettingValue(E_SETTING::QUEST_COMPLETE_COUNT);
                if (static_cast<float>(user.questClearCount) < limit)
                    MessageScreens::call(screens.sendFinishUserQuest, static_cast<int>(town), static_cast<int>(npc),
                                         static_cast<int>(quest));
                return;
            }
            MessageScreens::call(screens.toast, ZubUtils::format(Language::Lang("common_81").c_str(), record->getTitle()));
        });
}

// Hands a quest in. Every path through the two handlers ends in one call of the callback, so a
// caller may tie a loading cover to it. The callback is copied into both handlers, not moved,
// because either may be the one that runs.
void PacketManager::TownQuests::finishUserQuest(userQuestFinishType type, bool /*fromMission*/, unsigned int town,
                                                unsigned int npc, unsigned int quest, FinishCallback callback) {
    send(
        kFinishUserQuest,
        [type, town, npc, quest](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishUserQuest(fbb, header, type, town, npc, quest);
        },
        [town, npc, quest, callback](const VerifiedReply<proto::proto_finishUserQuestReply>& reply) {
            // This comes before the result is examined, so a refusal for a quest that has already
            // left the list reports kNotFinished and shows no alert.
            InfoQuestNormal* taken = takenTownQuest(town, npc, quest);
            if (taken == nullptr) {
                // Handed in or given up while the request was out: the caller still learns it
                // failed, so a loading cover it shows comes down.
                platform::Log::info(ZubUtils::format("finishUserQuest: town quest %u/%u/%u is not taken", town, npc,
                                                     quest));
                if (callback) callback(kNotFinished);
                return;
            }
            if (!reply.succeeded()) {
                reportListedFailure(kTownQuestFinishFailures, reply.result());
                if (callback) callback(reply.result());
                return;
            }
            // Held across the removal from the list.
            const platform::RefPtr<InfoQuestNormal> kept(taken);
            applyFinishedTownQuest(*taken, *reply);
            // Called last, so the caller finds the list, counters and screens already updated.
            if (callback) callback(0);
        },
        [callback] {
            if (callback) callback(kNotFinished);
        });
}

void PacketManager::TownQuests::readUserQuestClearCount(ReplyCallback callback,
                                                       const std::function<void()>& failed) {
    sendForUser(
        kReadClearCount,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_questCompleteCountReply>& reply) {
            // The server's count replaces the local one, including any clears
            // applyFinishedTownQuest added since the last read.
            UserInfo::getInstance().questClearCount = reply->count();
            callBack(callback, reply.body());
        },
        failed);
}

// Passes the price on and stores nothing, so a caller that needs it later must keep it.
void PacketManager::TownQuests::readQuestResetPrice(PriceCallback callback) {
    sendForUser(kReadQuestResetPrice,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_questResetRubyReply>& reply) {
                    if (callback) callback(reply->price());
                });
}

void PacketManager::TownQuests::resetQuestCount(ResetCallback callback) {
    send(
        kResetQuestCount,
        [](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_questResetCount(fbb, header);
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_questResetCountReply>& reply) {
            const proto::proto_questResetCountReply& body = *reply;
            // A refusal too carries the player's count and gems as the server holds them; a 0 is
            // left out of the bytes as the default and reads back as 0.
            UserInfo::getInstance().questClearCount = body.count();
            MessageScreens::call(PacketManager::screens().setReward, 1, static_cast<int>(E_GOODS::GEM),
                                 clampedNumber<unsigned int>(body.gems(), {"raiseQuestClearCount", "gems"}));
            // No failure text is listed for this message and none is shown here; the caller must
            // read the result to learn of a refusal.
            if (callback) callback(reply.result());
        });
}

// Asks for one giver by town and npc, in that order in the path.
void PacketManager::TownQuests::readNpcQuest(unsigned int town, unsigned int npc, ReplyCallback callback,
                                             const std::function<void()>& failed) {
    sendForUser(
        kReadNpcQuest, {std::to_string(town), std::to_string(npc)},
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readNpcQuestReply>& reply) {
            if (const auto* offers = reply->npcs()) {
                // Each offer names its own town and npc, so the handler does not need the numbers
                // that were asked for and can take several offers.
                for (const proto::proto_npcQuestInfo* offer : *offers) applyNpcQuestOffer(*offer);
            }
            callBack(callback, reply.body());
        },
        failed);
}

// Asks for new quests at one giver; the type tells the server how the refresh is paid for.
void PacketManager::TownQuests::refreshNpcQuest(npcQuestUpdateType type, unsigned int town, unsigned int npc,
                                                ReplyCallback callback, const std::function<void()>& failed) {
    send(
        kRefreshNpcQuest,
        [type, town, npc](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateNpcQuest(fbb, header, type, town, npc);
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_updateNpcQuestReply>& reply) {
            // On a refusal nothing below is applied, yet the callback still runs.
            if (checkResult(kRefreshNpcQuest, reply)) {
                UserInfo& user = UserInfo::getInstance();
                const MessageScreens& screens = PacketManager::screens();
                if (reply->paid() == kNpcPaidByAdvert) {
                    user.addDrawCount();
                    MessageScreens::call(screens.addUserDailyQuestCount, kNpcAdvertRefreshQuest, 1);
                } else if (reply->paid() == kNpcPaidByGems) {
                    // The reply carries the balance after payment, not the price: 950 in the reply
                    // means the player now has 950 gems. Subtracting it would be wrong.
                    user.setGoods(static_cast<int>(E_GOODS::GEM), reply->gems());
                }
                // The offer may be absent; the payment above then still stands and the giver keeps
                // its old quests.
                if (const proto::proto_npcQuestInfo* offer = reply->npc()) applyNpcQuestOffer(*offer);
                // Comes after both the payment and the offer, so the top bar shows the new gems
                // and the alarm the new quests.
                MessageScreens::call(screens.drawTopInfo);
                MessageScreens::call(screens.drawQuestNpcAlarm);
            }
            callBack(callback, reply.body());
        },
        failed);
}
