// The end of an arena match reported to the server: each kind's finish, its reply applied to the
// player's record, items and counters, then the result overlay. A reply that comes after the scene
// has gone still applies; it only shows nothing.
#include <algorithm>
#include <string>

#include "arena_generated.h"
#include "data/guild/info_guild.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_arena.h"
#include "platform/core/log.h"
#include "scene/arena/arena_look.h"
#include "scene/arena/arena_scene.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Sends a finished match to the server and writes the reply into the player's record. sendFinish
// picks the request by arena kind; when the reply arrives it looks for a live scene and hands the
// reply to that scene's receive method, or else applies it directly. Both ways share the same
// apply functions, which return the changes so that the receive methods can show them. Callbacks
// therefore carry copies of what they need and never the scene itself.
constexpr int kBadgeItem = 402;
constexpr int kRankedTicket = 401;
constexpr int kGrandTicket = 410;
constexpr int kArenaEventQuest = 12;
constexpr int kGuildMatchQuest = 1019;
constexpr int kWinTitle = 1014;
constexpr int kQuickLossTitle = 1004;
// The new arena's reply is applied on this code only; a result of 0 does not count as success
// there, unlike in applyFinishArena.
constexpr std::int32_t kNewArenaDone = 127;
constexpr std::int32_t kNewArenaClosed = 52;
constexpr std::int32_t kNewArenaSeasonOver = 106;
constexpr int kFinishWin = 0;
constexpr int kFinishLose = 1;
constexpr int kFinishDraw = 2;

// May give null, so the helpers below test it and then count nothing.
GameScene* mainScene() { return GameScene::getInstance(); }

void checkTitle(int trigger, int value, int extra) {
    if (GameScene* main = mainScene()) main->checkPortraitCondition(trigger, value, extra);
}

// The index tells the kinds apart: the grand arena passes 1, the ranked and the new arena pass 0.
void countEventQuest(int arenaIndex) {
    if (GameScene* main = mainScene()) main->addInfoEventQuestCount(kArenaEventQuest, arenaIndex, 0, 1);
}

// The pass mission and daily quest of a finished guild match, which the guild result counts when
// it shows.
void countGuildMatch() {
    if (GameScene* main = mainScene()) {
        main->addUserPassQuestCount(kGuildMatchQuest, 1, {});
        main->addUserDailyQuestCount(kGuildMatchQuest, 1, {});
    }
}

// Whether a new-arena reply shows the result: a closed arena or an ended season leaves the scene.
bool newArenaShowsResult(std::int32_t result) { return result != kNewArenaClosed && result != kNewArenaSeasonOver; }

// The daily quest, achievement and weekly mission of a played match.
void countMatch(int dailyType, int achievementType) {
    GameScene* main = mainScene();
    if (main == nullptr) return;
    main->addUserDailyQuestCount(dailyType, 1, {});
    main->addUserAchievementCount(achievementType, 1, {});
    main->addUserWeekMissionCount(3, 1);
}

// firstValue reaches only the first group of triggers, as their third argument: 0 from the ranked
// arena, 3 from the new one.
void checkArenaTitles(int firstValue) {
    for (int trigger : {10017, 10018, 10019, 10020, 10021}) checkTitle(trigger, 0, firstValue);
    for (int trigger : {10023, 10026, 10009, 1041}) checkTitle(trigger, 0, 0);
}

// Cuts the fraction off rather than rounding: 12.9 gives 12.
int wholeSeconds(float seconds) { return static_cast<int>(seconds); }

// The best grade follows the grade up; true when it rose.
bool raiseBestGrade(UserInfo::ArenaStanding& standing, std::size_t kind) {
    // Reaching the best grade again is not a new best: with best 5, a grade of 5 gives false and a
    // grade of 6 gives true.
    if (standing.bestGrade[kind] >= standing.grade[kind]) return false;
    standing.bestGrade[kind] = standing.grade[kind];
    return true;
}

// What the result overlay needs from an applied reply. The defaults describe a reply that changed
// nothing, so an unapplied one can be shown as it is.
struct Shown {
    bool applied = false;
    int gradeChange = 0;
    int scoreChange = 0;
    // Badges gained; in the new arena this can be below zero.
    int reward = 0;
    bool newBest = false;
};

// The ranked (kind 0) or grand (kind 1) reply written to the player state.
Shown applyFinishArena(const proto::proto_finishArenaReply& reply, int kind, int finishType, float timeLeft) {
    Shown shown;
    const proto::proto_finishArenaRecord* record = reply.record();
    // A success without its record applies nothing.
    if (reply.result() != 0 || record == nullptr) return shown;
    UserInfo& user = UserInfo::getInstance();
    UserInfo::ArenaStanding& standing = user.arenaStanding;
    const auto k = static_cast<std::size_t>(kind);
    // Old score and grade are read before the reply overwrites them, since the changes returned at
    // the end are differences from these.
    const int oldScore = standing.point[k];
    const int oldGrade = standing.grade[k];
    standing.point[k] = record->score();
    // Badges are an amount to add here, while the tickets below are a new total to set.
    user.addItem(kBadgeItem, record->badges());
    standing.freeMatches[k] = record->allowance();
    // Clamped at 0 before the cast, because a negative count would turn into a huge unsigned
    // number: -1 would become 4294967295.
    user.setItem(kind == 0 ? kRankedTicket : kGrandTicket, static_cast<std::uint32_t>(std::max(0, record->tickets())));
    standing.grade[k] = record->grade();
    // The rank is taken over for the ranked arena only; the grand arena's stored rank stays
    // untouched.
    if (kind == 0) standing.rank[k] = record->rank();
    standing.win[k] = record->record_1();
    standing.lose[k] = record->record_2();
    standing.draw[k] = record->record_3();
    // Has to follow the grade assignment above, as it compares the new grade with the best one.
    shown.newBest = raiseBestGrade(standing, k);
    if (kind == 0) {
        countMatch(4, 4);
        checkArenaTitles(0);
        // A loss also reports the whole seconds left on the clock, so an earlier defeat sends a
        // larger value.
        if (finishType == kFinishLose) checkTitle(kQuickLossTitle, wholeSeconds(timeLeft), 0);
    } else {
        countMatch(6, 17);
    }
    shown.applied = true;
    shown.gradeChange = standing.grade[k] - oldGrade;
    shown.scoreChange = standing.point[k] - oldScore;
    shown.reward = clampedNumber<int>(record->badges(), {"finishArena", "badges"});
    return shown;
}

Shown applyFinishNewArena(const proto::proto_finishArenaNewReply& reply, int finishType, float timeLeft) {
    Shown shown;
    // The result code is not looked at here, so callers must have checked for kNewArenaDone first.
    UserInfo& user = UserInfo::getInstance();
    UserInfo::ArenaStanding& standing = user.arenaStanding;
    const auto k = static_cast<std::size_t>(arena_look::kNewArena);
    const int oldScore = standing.point[k];
    const int oldGrade = standing.grade[k];
    standing.grade[k] = reply.grade();
    standing.point[k] = reply.score();
    // The reply carries the badge total: it is set, and the change may be negative.
    const int oldBadges = static_cast<int>(user.getItemCount(kBadgeItem));
    // A negative total leaves the badges as they are, and the reward then comes out as 0.
    if (reply.badges() >= 0) user.setItem(kBadgeItem, static_cast<std::uint32_t>(reply.badges()));
    shown.newBest = raiseBestGrade(standing, k);
    countMatch(4, 4);
    checkArenaTitles(3);
    // A win sends 1 and a loss 0 for this title; a draw sends nothing, unlike in the ranked arena,
    // where sendFinish sends 0 for a draw as well.
    if (finishType == kFinishWin) checkTitle(kWinTitle, 1, 1);
    if (finishType == kFinishLose) {
        checkTitle(kQuickLossTitle, wholeSeconds(timeLeft), 0);
        checkTitle(kWinTitle, 0, 1);
    }
    shown.applied = true;
    shown.gradeChange = standing.grade[k] - oldGrade;
    shown.scoreChange = standing.point[k] - oldScore;
    // Counted again after the set: from 500 badges to a total of 480 the reward is -20.
    shown.reward = static_cast<int>(user.getItemCount(kBadgeItem)) - oldBadges;
    return shown;
}

// The guild overlay's figures, with room for a single reward.
struct GuildShown {
    int gradeChange = 0;
    int scoreChange = 0;
    int rewardIndex = 0;
    int rewardCount = 0;
};

GuildShown applyFinishGuildArena(const proto::proto_finishArenaGuildReply& reply) {
    GuildShown shown;
    UserInfo::ArenaStanding& standing = UserInfo::getInstance().arenaStanding;
    const auto k = static_cast<std::size_t>(arena_look::kGuildArena);
    shown.scoreChange = reply.score() - standing.point[k];
    shown.gradeChange = reply.grade() - standing.grade[k];
    // The reward list may be absent from the reply, in which case this is null and the reward
    // fields stay 0.
    if (const auto* rewards = reply.rewards()) {
        for (const proto::proto_finishArenaReward* reward : *rewards) {
            const int count = clampedNumber<int>(reward->count(), {"finishArenaGuild", "count"});
            if (GameScene* main = mainScene())
                main->addReward(clampedNumber<int>(reward->type(), {"finishArenaGuild", "type"}), reward->index(), count);
            // Overwritten on each pass, so with several rewards the overlay gets the last one,
            // while each was passed to addReward.
            shown.rewardIndex = reward->index();
            shown.rewardCount = count;
        }
    }
    raiseBestGrade(standing, k);
    return shown;
}

}  // namespace

void ArenaScene::sendFinish(int finishType) {
    const int arenaType = UserInfo::getInstance().getArenaSelectType();
    // Copied now because the scene, and its timeLeft, may be gone when the reply comes.
    const float left = timeLeft;
    switch (arenaType) {
        case arena_look::kNewArena:
            PacketManager::Arena::finishArenaNew(finishType, opponentId, [finishType, left](const char* body) {
                // Looked up when the reply arrives instead of capturing this, which could point to
                // a destroyed scene by then.
                if (ArenaScene* scene = ArenaScene::getInstance()) {
                    scene->recvFinishNewArena(body, finishType);
                    return;
                }
                // The reply is read in place from the body, so it must not be kept beyond this
                // callback.
                const auto* reply = flatbuffers::GetRoot<proto::proto_finishArenaNewReply>(body);
                if (reply->result() == kNewArenaDone) applyFinishNewArena(*reply, finishType, left);
                if (newArenaShowsResult(reply->result())) countEventQuest(0);
            });
            return;
        case arena_look::kGuildArena: {
            if (isGuildFinishSent) return;
            // Set before the request goes out. It blocks a second report here and also stops
            // finishBattle from ending the match again while the reply is awaited.
            isGuildFinishSent = true;
            const int guild = UserInfo::getInstance().getGuildInfo()->getIdx();
            // By now finishBattle has raised the numbers past the beaten teams, so number minus
            // one is the count of teams lost: enemy 4 and mine 2 send 3 and 1.
            PacketManager::Arena::finishArenaGuild(
                guild, opponentId, enemyTeamNumber - 1, myTeamNumber - 1, finishType, [finishType](const char* body) {
                    if (ArenaScene* scene = ArenaScene::getInstance()) {
                        scene->recvFinishGuildArena(body, finishType);
                        return;
                    }
                    applyFinishGuildArena(*flatbuffers::GetRoot<proto::proto_finishArenaGuildReply>(body));
                    // Counted here only because no result overlay will show; with a live scene the
                    // overlay does the counting, and doing both would count the match twice.
                    countGuildMatch();
                });
            return;
        }
        default: {
            // Any kind that is not new, guild or ranked is handled as grand.
            const bool grand = arenaType != arena_look::kRankedArena;
            // Checked as the request is sent, without waiting for the reply, and for ranked
            // matches only; a draw counts like a loss here.
            if (!grand) checkTitle(kWinTitle, finishType == kFinishWin ? 1 : 0, 0);
            PacketManager::Arena::finishArena(arenaType, finishType, opponentId, [finishType, grand, left](const char* body) {
                if (ArenaScene* scene = ArenaScene::getInstance()) {
                    scene->recvFinishArena(body, finishType, grand);
                    return;
                }
                applyFinishArena(*flatbuffers::GetRoot<proto::proto_finishArenaReply>(body), grand ? 1 : 0, finishType,
                                 left);
                countEventQuest(grand ? 1 : 0);
            });
            return;
        }
    }
}

// Shows the overlay even when nothing was applied, with zero changes, so the player is not left in
// a finished match without a result. The event quest is counted in that case too.
void ArenaScene::recvFinishArena(const char* body, int finishType, bool grand) {
    const auto* reply = flatbuffers::GetRoot<proto::proto_finishArenaReply>(body);
    const Shown shown = applyFinishArena(*reply, grand ? 1 : 0, finishType, timeLeft);
    if (!shown.applied)
        platform::Log::info(ZubUtils::format("arena finish: result %d, nothing applied", static_cast<int>(reply->result())));
    showResultUI(finishType, shown.gradeChange, shown.scoreChange, shown.reward, shown.newBest);
    countEventQuest(grand ? 1 : 0);
}

void ArenaScene::recvFinishGuildArena(const char* body, int finishType) {
    const GuildShown shown = applyFinishGuildArena(*flatbuffers::GetRoot<proto::proto_finishArenaGuildReply>(body));
    // The fourth argument is simply whether the grade moved, up or down.
    showCvCResultUI(finishType, shown.gradeChange, shown.scoreChange, shown.gradeChange != 0, 0, shown.rewardIndex,
                    shown.rewardCount);
}

void ArenaScene::leaveOnAlert(const std::string& text) {
    MessageScreens::call(PacketManager::screens().alertHeld, Language::Lang("common_1017"), text, [] {
        // Finds the scene again when the alert's callback runs, so a scene that has already gone
        // is not touched.
        if (ArenaScene* scene = ArenaScene::getInstance()) scene->onClick_OutArena(nullptr);
    });
}

// Sorts the reply three ways: a closed arena or an ended season leads out through an alert,
// kNewArenaDone is applied and shown, and any other code shows the overlay with no changes.
void ArenaScene::recvFinishNewArena(const char* body, int finishType) {
    const auto* reply = flatbuffers::GetRoot<proto::proto_finishArenaNewReply>(body);
    const std::int32_t result = reply->result();
    if (!newArenaShowsResult(result)) {
        leaveOnAlert(Language::Lang(result == kNewArenaClosed ? "str_arena_post_01" : "str_arena_post_02"));
        // Returns before the event quest is counted, in line with the callback in sendFinish,
        // which skips it for the same two codes.
        return;
    }
    if (result == kNewArenaDone) {
        const Shown shown = applyFinishNewArena(*reply, finishType, timeLeft);
        showResultUI(finishType, shown.gradeChange, shown.scoreChange, shown.reward, shown.newBest);
    } else {
        // Only a result of 0 brings a toast; other codes go straight to the unchanged overlay.
        if (result == 0)
            MessageScreens::call(PacketManager::screens().toast,
                                 ZubUtils::format(Language::Lang("common_1004").c_str(), result));
        showResultUI(finishType, 0, 0, 0, false);
    }
    countEventQuest(0);
}
