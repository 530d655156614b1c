/*
 * Sends the guild requests and copies what the read replies bring into the player state before the
 * caller's callback gets the reply body. readGuild stores the own guild's index and the player's
 * grade; the "My" reads, the standby check and the quest finishes take the index from that record,
 * so it has to be current before they are sent. Other guilds share one second record and one
 * second member list. Quest progress is written into the quest table's own records, from which the
 * player's two quest lists are rebuilt. Completing and deleting a quest go through one shared
 * sender.
 */
#include "net/messages/packet_manager_guild.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "guild_generated.h"
#include "net/messages/frame/reply_rewards.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using GuildQuestFinishReply = proto::proto_finishGuildQuestReply;

// Grades 0 and 1 see standby members; grade 7 is one; 7 and 8 are not shown to other guilds.
constexpr int kGuildGradeSeesStandby = 1;
constexpr int kGuildGradeStandby = 7;
constexpr int kGuildGradeWaiting = 8;
// Handed to checkPortraitCondition together with the player's own contribution when the own member
// list arrives.
constexpr int kGuildContributionPortrait = 1036;
// One type for two counters: a completed guild quest counts once for the user pass and once for
// the daily quests.
constexpr int kGuildQuestMissionType = 1018;
// These two values go over the wire, cast to E_Guild_Finish_Type, so they must stay equal to that
// enum's values. kFinishComplete also decides which texts, rewards and counters the reply handler
// uses.
constexpr std::uint8_t kFinishComplete = 0;
constexpr std::uint8_t kFinishDelete = 1;

constexpr Message<NoBody, proto::proto_readGuildReply> kReadGuild{
    .name = "readGuild", .path = "v3/guild", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readGuildInfoReply> kReadGuildInfo{
    .name = "readGuildInfo", .path = "v2/guild/info", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readGuildSkillReply> kReadGuildSkill{
    .name = "readGuildSkill", .path = "v0/guild/skill", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readGuildMemberReply> kReadGuildStandByUser{
    .name = "readGuildStandByUser", .path = "v2/guild/member", .method = HttpMethod::Get};
// Same path and reply type as the standby read above; the two differ in their name and in what
// their handlers keep of the member list.
constexpr Message<NoBody, proto::proto_readGuildMemberReply> kReadGuildUser{
    .name = "readGuildUser", .path = "v2/guild/member", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readGuildQuestReply> kReadGuildQuest{
    .name = "readGuildQuest", .path = "v0/guild/quest", .method = HttpMethod::Get};
constexpr Message<proto::proto_finishGuildQuest, GuildQuestFinishReply> kDeleteGuildQuest{
    .name = "deleteGuildQuest",
    .path = "v0/guild/sp_finishGuildQuest",
    .result = ResultKind::OneByte,
    .needsScene = true};
// Shares its path with the delete message, so the server can tell the two apart only by the finish
// type in the body.
constexpr Message<proto::proto_finishGuildQuest, GuildQuestFinishReply> kCompleteGuildQuest{
    .name = "completeGuildQuest",
    .path = "v0/guild/sp_finishGuildQuest",
    .result = ResultKind::OneByte,
    .needsScene = true};

// Dereferences the record without a test, so UserInfo must already hold one. The reply handlers
// call this again instead of capturing the reference, and so work on the record that is current
// when the reply arrives.
InfoGuild& ownGuild() { return *UserInfo::getInstance().getGuildInfo(); }

// Grades 0 and 1 pass; 2 and above fail, and so does a negative grade.
bool guildGradeSeesStandby(int grade) { return grade >= 0 && grade <= kGuildGradeSeesStandby; }

// The hook may be unset, which counts as no main scene; calling it without the first test would
// fail.
bool guildMainSceneExists() {
    const auto& exists = PacketManager::screens().mainSceneExists;
    return exists && exists();
}

// FlatBuffers gives a null pointer for a string field that was not sent; it becomes an empty
// string here.
std::string guildText(const flatbuffers::String* text) {
    return text != nullptr ? text->str() : std::string();
}

// The body builder borrows the locals by reference and so has to run before this function returns.
// The reply handler may run later and therefore owns its copies: the callback is moved in and the
// finish type is reduced to one flag.
void sendGuildQuestFinish(const Message<proto::proto_finishGuildQuest, GuildQuestFinishReply>& message, int questIdx,
                          std::uint8_t finishType, PacketManager::ReplyCallback callback) {
    const auto guildIdx = static_cast<std::uint32_t>(ownGuild().getIdx());
    const bool complete = finishType == kFinishComplete;
    PacketManager::send(
        message,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishGuildQuest(fbb, header, guildIdx,
                                                       static_cast<std::uint32_t>(questIdx),
                                                       static_cast<proto::E_Guild_Finish_Type>(finishType));
        },
        [complete, callback = std::move(callback)](const VerifiedReply<GuildQuestFinishReply>& reply) {
            const MessageScreens& screens = PacketManager::screens();
            if (!reply.succeeded()) {
                MessageScreens::call(screens.toast, Language::Lang(complete ? "common_1786" : "common_1788"));
            } else {
                // Both finish types redraw the quest list, but only a completion has rewards to
                // apply and counts to add.
                MessageScreens::call(screens.drawGuildQuestList, true);
                if (complete) {
                    ReplyRewards::applyAndShow(reply->rewards(), Language::Lang("common_1783"),
                                               std::string());
                    MessageScreens::call(screens.addUserPassQuestCount, kGuildQuestMissionType, 1);
                    MessageScreens::call(screens.addUserDailyQuestCount, kGuildQuestMissionType, 1);
                }
            }
            // Reached after a refusal too, so a caller has to look at the result in the body
            // before it assumes the quest is finished.
            PacketManager::callBack(callback, reply.body());
        });
}

}  // namespace

void PacketManager::Guild::readGuild(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadGuild, [callback = std::move(callback)](
                                const VerifiedReply<proto::proto_readGuildReply>& reply) {
        InfoGuild& guild = ownGuild();
        guild.setIdx(reply->guild_index());
        guild.setGuildMyGrade(reply->grade());
        guild.setGuildMyInvest(reply->invest());
        guild.setGuildJoinTime(reply->join_time());
        guild.setGuildMemoTime(reply->memo_time());
        guild.setGuildAttendTime(reply->attend_time());
        guild.setGuildDonateTime(reply->donate_time());
        guild.setGuildDonateAdsTime(reply->donate_ads_time());
        guild.setAlarmInfo(reply->alarm_info());
        // Index 0 means the player has no guild. This handler sets neither name nor logo
        // otherwise, so without the reset a player who left guild 12 would keep its name and its
        // three logo parts beside index 0.
        if (guild.getIdx() == 0) {
            guild.setName(std::string());
            for (int part = 0; part < 3; ++part) guild.setLogo(part, 0);
        }
        // The name was not part of this reply's work: it is the one the record already held, so it
        // can be empty until readGuildInfo has filled it.
        platform::Log::info(ZubUtils::format("own guild %d, named \"%s\"", guild.getIdx(), guild.getName()));
        callBack(callback, reply.body());
    }, failed);
}

// One reply can serve two records. The own guild's name and logo are refreshed whenever the index
// matches, even if the target is another record or null; the target, when given, gets the full
// data.
void PacketManager::Guild::readGuildInfo(unsigned int guildIdx, InfoGuild* target, ReplyCallback callback,
                                         const std::function<void()>& failed) {
    send(
        kReadGuildInfo, std::vector<std::string>{std::to_string(guildIdx)},
        // The record is held until the reply that writes it has come, or the request is given up.
        [guildIdx, held = platform::RefPtr<InfoGuild>(target),
         callback = std::move(callback)](const VerifiedReply<proto::proto_readGuildInfoReply>& reply) {
            // Guild 0 is still requested, but its reply must not be stored: a player without a
            // guild also has index 0, so the own record would match below.
            if (guildIdx == 0) {
                callBack(callback, reply.body());
                return;
            }
            const std::string name = guildText(reply->name());
            InfoGuild& own = ownGuild();
            // Compared when the reply arrives, not when the request was sent. If the player
            // changed guild in between, the old guild's name is not written into the new one's
            // record.
            if (static_cast<int>(guildIdx) == own.getIdx()) {
                // Has to come before setName: the empty name is the sign that the guild's name was
                // not known yet. Once it is stored, later reads skip the join and do not enter the
                // chat room again.
                if (own.getName().empty() && !name.empty() && guildMainSceneExists())
                    MessageScreens::call(screens().joinChatRoom, "Guild-" + std::to_string(own.getIdx()));
                own.setName(name);
                own.setLogo(0, reply->logo_edge());
                own.setLogo(1, reply->logo_background());
                own.setLogo(2, reply->logo_symbol());
            }
            // The target may be the own record, which then gets its name and logo a second time
            // with the same values.
            if (held) {
                held->setData(static_cast<int>(guildIdx), name, guildText(reply->master_name()),
                              reply->logo_edge(), reply->logo_background(), reply->logo_symbol(),
                              reply->exp(), reply->point(), reply->member_count(), reply->member_max(),
                              reply->member_extra(), reply->join_type(), reply->master_time());
                held->setNotice(guildText(reply->notice()));
            }
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::Guild::readGuildInfoMy(ReplyCallback callback) { readGuildInfoMy(std::move(callback), {}); }

// The index is read at the call, and the own record is also the target, so it receives the master,
// the member counts and the notice besides name and logo. With index 0 only the callback runs.
void PacketManager::Guild::readGuildInfoMy(ReplyCallback callback, const std::function<void()>& failed) {
    InfoGuild& own = ownGuild();
    readGuildInfo(static_cast<unsigned int>(own.getIdx()), &own, std::move(callback), failed);
}

void PacketManager::Guild::readGuildSkill(unsigned int guildIdx, ReplyCallback callback,
                                          const std::function<void()>& failed) {
    send(kReadGuildSkill, std::vector<std::string>{std::to_string(guildIdx)},
         [guildIdx,
          callback = std::move(callback)](const VerifiedReply<proto::proto_readGuildSkillReply>& reply) {
             UserInfo& user = UserInfo::getInstance();
             // Chosen when the reply arrives. Every index other than the own one lands in the same
             // second record, so viewing another guild replaces the passives of the one viewed
             // before.
             InfoGuild& guild =
                 static_cast<int>(guildIdx) == ownGuild().getIdx() ? ownGuild() : *user.getAnotherGuildInfo();
             // Cleared before filling, so a reply without a passive list leaves the guild with
             // none rather than with the former ones.
             guild.initGuildPassive();
             if (const auto* passives = reply->passives()) {
                 for (const proto::proto_guildPassive* passive : *passives)
                     guild.addGuildPassive(passive->kind(), passive->level());
             }
             callBack(callback, reply.body());
         }, failed);
}

void PacketManager::Guild::readGuildSkillMy(ReplyCallback callback) {
    readGuildSkill(static_cast<unsigned int>(ownGuild().getIdx()), std::move(callback));
}

void PacketManager::Guild::readGuildStandByUser(ReplyCallback callback) {
    send(kReadGuildStandByUser, std::vector<std::string>{std::to_string(ownGuild().getIdx())},
         [callback = std::move(callback)](const VerifiedReply<proto::proto_readGuildMemberReply>& reply) {
             InfoGuild& own = ownGuild();
             // Lowered first, so a player of grade 2, or a reply without members, ends with the
             // flag down. The grade comes from the own guild record, so readGuild must have stored
             // it before this reply is handled.
             own.setStanbyMember(false);
             if (guildGradeSeesStandby(own.getGuildMyGrade()) && reply->members() != nullptr) {
                 const auto& members = *reply->members();
                 own.setStanbyMember(
                     std::any_of(members.begin(), members.end(), [](const proto::proto_guildMember* m) {
                         return clampedNumber<int>(m->grade(), {"readGuildStandByUser", "grade"}) ==
                                kGuildGradeStandby;
                     }));
             }
             callBack(callback, reply.body());
         });
}

void PacketManager::Guild::readGuildUser(int guildIdx, ReplyCallback callback, const std::function<void()>& failed) {
    UserInfo& user = UserInfo::getInstance();
    // Decided once, at the call, and captured: the reply has to fill the same list that is emptied
    // here, even if the player's own guild index changes meanwhile.
    const bool ownList = guildIdx == ownGuild().getIdx();
    (ownList ? user.guildUsers : user.anotherGuildUsers).clear();
    send(kReadGuildUser, std::vector<std::string>{std::to_string(guildIdx)},
         [ownList,
          callback = std::move(callback)](const VerifiedReply<proto::proto_readGuildMemberReply>& reply) {
             UserInfo& player = UserInfo::getInstance();
             InfoGuild& own = ownGuild();
             own.setStanbyMember(false);
             platform::RefVector<InfoGuildUser>& list =
                 ownList ? player.guildUsers : player.anotherGuildUsers;
             if (const auto* members = reply->members()) {
                 for (const proto::proto_guildMember* m : *members) {
                     const int grade = clampedNumber<int>(m->grade(), {"readGuildUser", "grade"});
                     // Another guild's standby and waiting members are left out, while the own
                     // list keeps them with their grade, so its readers have to tell them from
                     // full members.
                     if (!ownList && (grade == kGuildGradeStandby || grade == kGuildGradeWaiting)) continue;
                     if (ownList && guildGradeSeesStandby(own.getGuildMyGrade()) &&
                         grade == kGuildGradeStandby)
                         own.setStanbyMember(true);
                     auto* member = new InfoGuildUser(
                         m->user_index(), guildText(m->nickname()), m->level(), m->emblem(),
                         m->contribution(), grade, m->logout_time(), m->donate(), m->attend(), m->invest(),
                         m->week_contribution(), m->week_donate(), m->week_attend(), m->week_invest());
                     // The list takes its own reference, so the one from creation is given back.
                     // The pointer stays usable in the lines below only because the list still
                     // holds the member.
                     list.pushBack(member);
                     member->release();
                     if (ownList && member->getIdx() == player.getUserIdx() && guildMainSceneExists())
                         MessageScreens::call(screens().checkPortraitCondition, kGuildContributionPortrait,
                                              member->getContri(), 0);
                 }
             }
             callBack(callback, reply.body());
         },
         failed);
}

void PacketManager::Guild::readGuildQuest(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadGuildQuest, [callback = std::move(callback)](
                                     const VerifiedReply<proto::proto_readGuildQuestReply>& reply) {
        const GuildTables& tables = GameManager::getInstance().guild();
        // The records belong to the shared table and outlive a reply, so an earlier completion
        // would stay set on a quest that this reply no longer names.
        for (InfoGuildQuest* quest : tables.GetGuildQuestInfo().records()) quest->setReceived(false);
        UserInfo& user = UserInfo::getInstance();
        user.guildQuestCount = reply->completed_today();
        // Collects the indexes the server named. The table has a record for every quest, and this
        // set is what separates the player's quests from the rest in the last loop.
        std::set<int> held;
        if (const auto* quests = reply->quests()) {
            for (const proto::proto_guildQuestProgress* entry : *quests) {
                held.insert(entry->quest_index());
                InfoGuildQuest* quest = tables.GetGuildQuestInfo(entry->quest_index());
                // An index the tables lack stays in the set without effect, since the lists are
                // built from table records only.
                if (quest == nullptr) continue;
                // Counts never go down here: the server may answer before it saw the last step.
                const int count =
                    std::max(quest->getProgress(), clampedNumber<int>(entry->count(), reply.field("count")));
                // With progress 3 held, a reply of 2 leaves 3 and a reply of 5 raises it to 5.
                quest->setProgress(count);
                quest->setReceived(entry->completed());
            }
        }
        user.guildQuests.clear();
        user.guildQuestsCompleted.clear();
        // Runs over the table, so both lists come out in table order, not reply order. A completed
        // quest goes only to the completed list; a quest the reply did not name goes to neither.
        for (InfoGuildQuest* quest : tables.GetGuildQuestInfo().records()) {
            if (quest->isReceived()) {
                user.guildQuestsCompleted.pushBack(quest);
            } else if (held.contains(quest->getIdx())) {
                user.guildQuests.pushBack(quest);
            }
        }
        callBack(callback, reply.body());
    }, failed);
}

void PacketManager::Guild::deleteGuildQuest(int questIdx, ReplyCallback callback) {
    sendGuildQuestFinish(kDeleteGuildQuest, questIdx, kFinishDelete, std::move(callback));
}

void PacketManager::Guild::completeGuildQuest(int questIdx, ReplyCallback callback) {
    sendGuildQuestFinish(kCompleteGuildQuest, questIdx, kFinishComplete, std::move(callback));
}
