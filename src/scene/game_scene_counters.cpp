// The progress counters of the main scene: achievements, weekly missions, daily quests, event
// quests, town quests and the main quest.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/quests/info_achievement.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/info_week_mission.h"
#include "data/quests/quest_tables.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/messages/packet_manager_main_quest.h"
#include "net/messages/packet_manager_town_quests.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// Achievement types whose amount is a level reached: the larger value is kept.
constexpr int kKeepLargerAchievements[] = {6, 7, 15, 20};
constexpr int kAchievementToastLock = 40;
constexpr int kDailyToastLock = 28;
constexpr int kEventQuestToastLock = 27;
constexpr int kDailyMissionEvent = 2;
constexpr int kWeekPortraitTrigger = 50;
constexpr int kLegendEvent = 58;
constexpr int kBingoEvent = 51;
constexpr int kBingoBoardOpen = 3;
constexpr int kEventTypeLevelPlusOne = 12;
constexpr int kEventTypeKillKind = 9;
constexpr int kEventTypeLegendLevel = 22;
constexpr int kNewcomerEvent = 46;

void toast(const std::string& text) { MessageScreens::call(PacketManager::screens().toast, text); }

// Releases the extra references of a copied quest list when the call ends.
struct HeldQuests {
    // Do not copy a HeldQuests: the destructor of each copy would release the same references once
    // more.
    std::vector<InfoQuestNormal*> quests = UserInfo::getInstance().getQuestNormalList();
    ~HeldQuests() {
        for (InfoQuestNormal* quest : quests) quest->release();
    }
};

bool matches(const InfoQuestNormal& quest, int type, int target) {
    return quest.getQuestType() == type && quest.getQuestIdx() == target;
}

// A negative value is raised to 0 before the conversion, since as an unsigned number -1 would
// become a huge count.
void sendTownQuestValue(const InfoQuestNormal& quest, int value) {
    PacketManager::TownQuests::updateUserQuest(static_cast<unsigned int>(quest.getTownIdx()),
                                               static_cast<unsigned int>(quest.getNpcNum()),
                                               static_cast<unsigned int>(quest.getQuestNum()),
                                               static_cast<unsigned int>(std::max(value, 0)), nullptr);
}

// Event quest type 9 counts kills by unit kind, whose numbers the quests name differently.
int eventQuestValue(int type, int value) {
    // A value of 4 for type 12 therefore matches the quests that name 5.
    if (type == kEventTypeLevelPlusOne) return value + 1;
    if (type != kEventTypeKillKind) return value;
    // Kinds 1 and 2 both count for quests that name 4, while kind 4 counts for those that name 2.
    // A kind without a case, such as 3, keeps its number.
    switch (value) {
        case 0:
            return 1;
        case 1:
        case 2:
            return 4;
        case 4:
            return 2;
        case 5:
            return 3;
        default:
            return value;
    }
}

// The heading's language key is built from the event index: event 46 reads event_46_bottom.
std::string eventToast(const InfoEventQuest& quest, const std::string& body) {
    const std::string head =
        ZubUtils::format(Language::Lang("event_%d_bottom").c_str(), quest.getEventIdx());
    return ZubUtils::format("[%s] %s", head, body);
}


// The pass mission types whose amount is a level reached: the mission stores it, capped.
constexpr int kSeasonLevelTypes[] = {6, 7, 15, 1006, 1008, 1024, 1027};
constexpr int kCreatureLevelTypes[] = {23, 28, 1037, 1038};
constexpr int kChapterMissionType = 1006;
constexpr int kEventPassOneType = 99997;
constexpr int kEventPassTwoType = 99998;

template <std::size_t N>
bool oneOf(const int (&types)[N], int type) {
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

// A null key gives an empty name. Line breaks become spaces so that the heading stays on one line
// of the toast.
std::string passName(const char* key) {
    std::string name = key != nullptr ? Language::Lang(key) : std::string();
    ZubUtils::ReplaceString(name, "\n", " ");
    return name;
}

// The one loop every pass shares: the first mission of the type not yet full is the only one
// looked at, and it moves only when it is the pass's current mission.
template <typename Text>
void countPassMissions(int pass, int type, int amount, bool levelLike, const std::string& name, Text text) {
    const PassTables& passes = GameManager::getInstance().passes();
    const InfoPass* current = passes.GetCurrentInfoPass(pass);
    if (current == nullptr) return;
    for (InfoPass* mission : passes.GetInfoPass(pass)) {
        if (mission->getQuestType() != type || mission->getQuestCurrent() >= mission->getQuestCount()) continue;
        // Returns instead of trying further missions, so progress made before a mission's turn is
        // not stored for it. With missions of order 2 and 5 sharing a type and order 3 being
        // current, 2 is already full and skipped, and 5 ends the call with nothing counted.
        if (mission->getOrder() != current->getOrder()) return;
        // A level replaces the stored value and is capped: with a count of 50, level 42 stores 42
        // and level 63 stores 50. Other amounts add up and may end above the count.
        mission->setQuestCurrent(levelLike ? std::min(amount, mission->getQuestCount())
                                           : mission->getQuestCurrent() + amount);
        // Full missions are skipped at the top of the loop, so the toast below comes once, on the
        // call that fills the mission.
        if (mission->getQuestCurrent() < mission->getQuestCount()) return;
        toast(ZubUtils::format("[%s] %s", name, text(*mission)));
        return;
    }
}

std::string countText(const InfoPass& mission) {
    return ZubUtils::format(Language::Lang(mission.getQuestTitle().c_str()).c_str(), mission.getQuestCount());
}

// Each of the two types belongs to one event pass and counts only while that pass's event runs;
// other types fall through without effect.
void countEventPassMissions(int type, int amount) {
    const UserInfo& user = UserInfo::getInstance();
    if (type == kEventPassOneType && user.isEvent(60)) {
        countPassMissions(user.getEventPassIdx(), type, amount, false, Language::Lang("common_3209"), countText);
    } else if (type == kEventPassTwoType && user.isEvent(56)) {
        countPassMissions(user.getEventPass2Idx(), type, amount, false, Language::Lang("common_3130"), countText);
    }
}

}  // namespace

void GameScene::addUserPassEventQuestCount(int type, int amount, const CountDone&) {
    countEventPassMissions(type, amount);
}

// The event passes are counted first, before the check for a season pass, so they move on even for
// a player who has none.
void GameScene::addUserPassQuestCount(int type, int amount, const CountDone& done) {
    platform::Log::debug(ZubUtils::format("pass missions of type %d: +%d", type, amount));
    addUserPassEventQuestCount(type, amount, done);
    const UserInfo& user = UserInfo::getInstance();
    if (user.getPassIdx() == 0 || user.getPassType() == 0) return;
    // Another pass type leaves the key null, which passName turns into an empty name, and the
    // missions still count.
    const char* key = user.getPassType() == 1   ? "str_pass_season"
                      : user.getPassType() == 2 ? "str_pass_jumping"
                      : user.getPassType() == 3 ? "str_pass_revive"
                      : user.getPassType() == 5 ? "str_pass_zuvuvor"
                                                : nullptr;
    countPassMissions(user.getPassIdx(), type, amount, oneOf(kSeasonLevelTypes, type), passName(key),
                      [type](const InfoPass& mission) {
                          const std::string title = Language::Lang(mission.getQuestTitle().c_str());
                          // The titles of these two types are shown as they are, with no count
                          // filled in.
                          if (type == 1012 || type == 99999) return title;
                          if (type != kChapterMissionType) return countText(mission);
                          // For type 1006 the mission's count is the index of a main quest, shown
                          // to the player as its two chapter numbers. Both become 0 when that
                          // quest has no record.
                          const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(mission.getQuestCount());
                          return ZubUtils::format(title.c_str(), quest != nullptr ? quest->getChapterIdx() : 0,
                                                  quest != nullptr ? quest->getChapterNum() : 0);
                      });
}

void GameScene::addUserGuildQuestCount(int type, int amount, const CountDone& done) {
    InfoGuildQuest* quest = GameManager::getInstance().guild().GetGuildQuestInfo(type);
    // A full quest is left alone, so the toast and the callback below can come only on the call
    // that fills it.
    if (quest == nullptr || quest->isMaxQuestCount()) return;
    quest->addCount(amount);
    const MessageScreens& screens = PacketManager::screens();
    // The list is redrawn only when the screens can tell that the mission tab is showing.
    if (screens.missionTabVisible && screens.missionTabVisible()) MessageScreens::call(screens.drawGuildQuestList, false);
    if (!quest->isMaxQuestCount()) return;
    const UserInfo& user = UserInfo::getInstance();
    // The count is kept on the table's record whether or not the player took the quest. Only a
    // taken quest is announced, but the callback runs for both.
    const bool accepted = std::any_of(user.guildQuests.begin(), user.guildQuests.end(),
                                      [quest](const InfoGuildQuest* taken) { return taken->getIdx() == quest->getIdx(); });
    if (accepted) {
        toast(ZubUtils::format(Language::Lang("common_91").c_str(), quest->getTitle()));
        MessageScreens::call(screens.setLayerMissionAlarms);
    }
    if (done) done();
}

// Works as the season pass does, with its own index and its own set of level types. Only pass type
// 5 has a name; the others show an empty one. The callback is not called.
void GameScene::addUserZuvuvorPassQuestCount(int type, int amount, const CountDone&) {
    const UserInfo& user = UserInfo::getInstance();
    if (user.getZuvuvorPassIdx() == 0 || user.getZuvuvorPassType() == 0) return;
    countPassMissions(user.getZuvuvorPassIdx(), type, amount, oneOf(kCreatureLevelTypes, type),
                      passName(user.getZuvuvorPassType() == 5 ? "str_pass_zuvuvor" : nullptr), countText);
}

// Adds the amount, or for the level types keeps the larger value: with a count of 30, an amount of
// 25 gives 55 for a plain type but leaves a level type at 30. The pass missions are counted
// afterwards in each case, even when the achievement is full or has no record. They get an empty
// callback, so done runs at most once.
void GameScene::addUserAchievementCount(int type, int amount, const CountDone& done) {
    if (InfoAchievement* achievement = GameManager::getInstance().quests().GetAchievement(type)) {
        const std::int64_t target = achievement->getTarget();
        if (achievement->getCount() < target) {
            const bool keepLarger = std::find(std::begin(kKeepLargerAchievements), std::end(kKeepLargerAchievements),
                                              type) != std::end(kKeepLargerAchievements);
            if (!keepLarger) {
                achievement->setCount(achievement->getCount() + amount);
            } else if (amount > achievement->getCount()) {
                achievement->setCount(amount);
            }
            if (achievement->getCount() >= target) {
                // The lock holds back the toast only; the callback runs regardless.
                if (ContentLocks::CheckContentLockIdx(kAchievementToastLock))
                    toast(ZubUtils::format(Language::Lang("common_73").c_str(), achievement->levelInForce(),
                                           achievement->getQuestName()));
                if (done) done();
            }
        }
    }
    // Achievement types and pass mission types share their numbers.
    addUserPassQuestCount(type, amount, {});
}

void GameScene::addUserWeekMissionCount(int type, int amount) {
    // The lookup narrows the type to 8 bits, so types must stay within 0 to 255 to find their own
    // missions.
    const std::vector<InfoWeekMission*> missions =
        GameManager::getInstance().quests().GetWeekMission(static_cast<std::uint8_t>(type));
    if (missions.empty()) return;
    UserInfo& user = UserInfo::getInstance();
    // Missions of one type share a single counter. It is read once before the loop and written
    // after it, so that each mission is judged against the same starting value.
    const int before = user.getWeekMissionCount(type);
    for (const InfoWeekMission* mission : missions) {
        const int target = mission->getEventCount();
        // True only on the call that crosses the target. Going from 8 by 5 to 13 announces targets
        // of 10 and 13, but neither 8, which was reached before, nor 15.
        if (before < target && before + amount >= target) {
            toast(ZubUtils::format(Language::Lang("common_45").c_str(), mission->getName()));
            if (hud != nullptr) hud->setMailAlarm(true);
        }
    }
    user.setWeekMissionCount(type, before + amount);
    checkPortraitCondition(kWeekPortraitTrigger, 0, 0);
}

// Moves each unfinished quest of the type by the same amount, but shows one toast and calls done
// once at most, however many of them fill up together.
void GameScene::addUserDailyQuestCount(int type, int amount, const CountDone& done) {
    const std::vector<InfoQuestDaily*> quests = GameManager::getInstance().quests().GetQuestDaily(type);
    if (quests.empty()) return;
    bool announced = false;
    for (InfoQuestDaily* quest : quests) {
        const QuestDailyLevel& step = quest->currentLevel();
        if (quest->getCount() >= step.questCount) continue;
        quest->setCount(quest->getCount() + amount);
        if (quest->getCount() < step.questCount || announced) continue;
        if (quest->getQuestType() != 0) {
            if (!UserInfo::getInstance().isEvent(kDailyMissionEvent)) continue;
            toast(ZubUtils::format(Language::Lang("common_192").c_str(), step.title));
        } else {
            // A quest held back here or by the event check above does not set the announced flag,
            // so a later quest of the type can still be announced in this call.
            if (!ContentLocks::CheckContentLockIdx(kDailyToastLock)) continue;
            const char* key = quest->getDailyType() == TODO_QUEST_DAILY_TYPE::DAILY    ? "common_82"
                              : quest->getDailyType() == TODO_QUEST_DAILY_TYPE::WEEKLY ? "common_3199"
                                                                                        : "common_3314";
            // The level can run past the list of levels, so the number shown is capped: with 5
            // levels, level 6 is shown as 5.
            const int inForce = std::min(quest->getLevel(), static_cast<int>(quest->getLevels().size()));
            toast(ZubUtils::format(Language::Lang(key).c_str(), inForce, step.title));
        }
        announced = true;
    }
    if (announced && done) done();
}

void GameScene::addInfoEventQuestCount(int type, int value1, int value2, int amount) {
    // Every count goes through the message frame's entry, so the replies and the scene reach the
    // same counter (message_scene_hooks.cpp sets it to countEventQuests).
    MessageScreens::call(PacketManager::screens().addEventQuestCount, type, value1, value2, amount);
}

// Walks the whole table and moves the quests whose type and both values match exactly, after the
// first value has been translated to the quests' numbering. Quests of events that are not running
// stay as they are. Legend and bingo quests must pass a further check each before they count.
void GameScene::countEventQuests(int type, int value1, int value2, int amount) {
    const int first = eventQuestValue(type, value1);
    UserInfo& user = UserInfo::getInstance();
    const RecordList<InfoEventQuest>& table = GameManager::getInstance().eventRewards().GetInfoEventQuest();
    bool legendLooked = false;
    int legendCategory = -1;
    bool bingoDone = false;
    bool bingoTook = false;
    for (InfoEventQuest* quest : table.findAll([](const InfoEventQuest&) { return true; })) {
        if (quest->getQuestType() != type || quest->getQuestIdx1() != first || quest->getQuestIdx2() != value2)
            continue;
        if (!user.isEvent(quest->getEventIdx())) continue;
        if (quest->getEventIdx() == kLegendEvent) {
            // The open category is searched at most once per call, when the first matching legend
            // quest turns up. It is the category of the first legend record with a nonzero
            // category and its reward not yet taken. If there is none the value stays -1, which
            // keeps ordinary categories from counting.
            if (!legendLooked) {
                legendLooked = true;
                if (InfoEventQuest* open = table.find([](const InfoEventQuest& q) {
                        return q.getEventIdx() == kLegendEvent && q.getCategory() != 0 && !q.getIsReward();
                    }))
                    legendCategory = open->getCategory();
            }
            if (quest->getCategory() != legendCategory) continue;
        }
        // A bingo quest counts only while the board is open and that very quest is the selected
        // one.
        if (quest->getEventIdx() == kBingoEvent &&
            (user.getBingoBoadType() != kBingoBoardOpen || user.getBingoSelectIdx() != quest->getIdx()))
            continue;
        const int before = quest->getCurrentCount();
        // For these two types the amount is the value reached and replaces the old count; for the
        // others it is added.
        const bool absolute = type == 17 || type == kEventTypeLegendLevel;
        const int after = absolute ? amount : before + amount;
        quest->setCurrentCount(after);
        if (quest->getEventIdx() == kBingoEvent) bingoTook = true;
        // Announced when the progress lands on the target; one that passes over it stays quiet.
        const int target = quest->getQuestCount();
        // The comparison with the old count keeps a repeated level quiet: a type 22 quest with a
        // target of 10 is announced when 10 first arrives, not when 10 is sent again. The lock
        // gates everything below, the bingo steps included.
        if (after != target || after == before || !ContentLocks::CheckContentLockIdx(kEventQuestToastLock))
            continue;
        const std::string format = Language::Lang(quest->getDesc().c_str());
        std::string body;
        if (quest->getEventIdx() == kLegendEvent) {
            const InfoUnit* hero = GameManager::getInstance().characters().GetCharacterInfo(quest->getQuestIdx1());
            const std::string name = hero != nullptr ? hero->getName() : std::string();
            // The text for type 22 takes the hero's name and the target, the other legend texts
            // only the target. The arguments must fit the placeholders of the language text.
            body = type == kEventTypeLegendLevel ? ZubUtils::format(format.c_str(), name, target)
                                                 : ZubUtils::format(format.c_str(), target);
        } else if (quest->getEventIdx() == kBingoEvent) {
            body = ZubUtils::format(format.c_str(), target);
        } else {
            body = ZubUtils::format(format.c_str(), quest->getQuestIdx1());
        }
        toast(eventToast(*quest, body));
        if (quest->getEventIdx() == kBingoEvent) {
            // With the selection cleared, this quest no longer passes the bingo check above until
            // it is selected again.
            user.setBingoSelectIdx(0);
            if (hud != nullptr) hud->setMailAlarm(true);
            bingoDone = true;
        }
    }
    // The bingo board is read again for its new marks: by the open bingo window, which redraws
    // from the reply, else with nobody waiting for it.
    if (bingoDone && (hud == nullptr || !hud->readBingoAgain())) PacketManager::EventRewards::readEventBingo(nullptr);
    // An open window shows the mission's new count at once.
    if (bingoTook && hud != nullptr) hud->drawBingoInfo();
}

void GameScene::addInfoInternQuestCount(int type, int value1, int value2, int amount) {
    // As the event quests: the replies and the scene reach the same counter through the frame.
    MessageScreens::call(PacketManager::screens().addInternQuestCount, type, value1, value2, amount);
}

// Unlike the event quests, the first value is compared untranslated and the amount is added for
// all types.
void GameScene::countInternQuests(int type, int value1, int value2, int amount) {
    if (!UserInfo::getInstance().isEvent(kNewcomerEvent)) return;
    const EventRewardTables& tables = GameManager::getInstance().eventRewards();
    const std::vector<InfoEventQuest*> quests = tables.GetInfoInternQuest().records();
    const int openDay = tables.GetInternOpenDay();
    for (InfoEventQuest* quest : quests) {
        if (quest->getQuestType() != type || quest->getQuestIdx1() != value1 || quest->getQuestIdx2() != value2)
            continue;
        const int after = quest->getCurrentCount() + amount;
        quest->setCurrentCount(after);
        // A quest of a day that has not opened yet still counts, but without a toast. An amount of
        // 0 is excluded because it would announce a quest already at its target again.
        if (amount == 0 || after != quest->getQuestCount() || quest->getCategory() > openDay ||
            !ContentLocks::CheckContentLockIdx(kEventQuestToastLock))
            continue;
        toast(eventToast(*quest, ZubUtils::format(Language::Lang(quest->getDesc().c_str()).c_str(), quest->getQuestIdx1())));
    }
}

// Has two modes. With sendNow the value goes to the server for each unfinished match and the local
// progress is left alone. Otherwise the amount is added locally, and the server hears nothing
// until a matching quest becomes full.
void GameScene::addUserQuestCount(int type, int target, int amount, int value, bool sendNow, const CountDone& done) {
    HeldQuests held;
    bool completed = false;
    for (InfoQuestNormal* quest : held.quests) {
        if (!matches(*quest, type, target) || quest->isMaxQuestCount()) continue;
        if (sendNow) {
            sendTownQuestValue(*quest, value);
        } else {
            quest->setProgress(quest->getProgress() + amount);
            completed = completed || quest->isMaxQuestCount();
        }
        // Only the row moves on: the list keeps its order and where the player scrolled to.
        MessageScreens::call(PacketManager::screens().drawMissionQuestRow, quest);
        if (hud != nullptr) hud->showNormalQuestProgress(quest);
    }
    // The callback belongs to the local mode: it runs only after a quest was completed here, and
    // not with sendNow.
    if (sendNow || !completed) return;
    for (InfoQuestNormal* quest : held.quests) {
        // Sends the value for each matching quest, including those that were already full or are
        // still short of their count.
        if (matches(*quest, type, target)) sendTownQuestValue(*quest, value);
    }
    if (done) done();
}

// Counts the successes among independent draws. At 30 percent the draws 1 to 30 succeed. Draws are
// whole numbers, so 2.5 percent works as 2, and zero or fewer tries give 0.
int GameScene::drawSuccesses(float percent, int tries) {
    // A draw of 1 to 100 gets through when it is within the percentage, so 100 never fails and
    // 0 never succeeds.
    std::uniform_int_distribution<int> draw(1, 100);
    int successes = 0;
    for (int i = 0; i < tries; ++i) {
        if (static_cast<float>(draw(platform::Random::engine())) <= percent) ++successes;
    }
    return successes;
}

void GameScene::addUserMainQuestCount(int type, int target, int amount) {
    UserInfo& user = UserInfo::getInstance();
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx);
    if (quest == nullptr) return;
    // A full quest takes no more progress: its count is set back to exactly the required number
    // and nothing is sent.
    if (user.isMaxMainQuestCount()) {
        user.mainQuestCount = quest->getQuestCount();
        return;
    }
    if (quest->getQuestType() != type) return;
    const bool here = quest->getQuestX() == user.fieldX && quest->getQuestY() == user.fieldY;
    const bool sameTarget = quest->getQuestIdx() == target;
    bool holds = false;
    // What has to match depends on the type: the place, the target or both. Types without a case
    // need only the target.
    switch (type) {
        case 1:
            holds = here && sameTarget;
            break;
        case 3:
            // An x of 0 means that the quest can be done anywhere; otherwise the player must stand
            // on its field.
            holds = sameTarget && (quest->getQuestX() == 0 || here);
            break;
        case 4:
            if (!here) return;
            // The amount is a number of tries here and becomes the number of successes: 5 tries
            // with 2 successes send 2. With no success nothing is sent.
            amount = drawSuccesses(quest->getQuestPer(), amount);
            holds = amount > 0;
            break;
        case 5:
        case 7:
            // These types depend on the field alone and ignore the target passed in.
            holds = here;
            break;
        default:
            holds = sameTarget;
    }
    if (!holds) return;
    sendUpdateMainQuestCount(amount);
    if (hud != nullptr) hud->showMainQuestProgress();
}

void GameScene::sendUpdateMainQuestCount(int amount) {
    // The server is sent the step just made, not the new total, and before the local count is cut
    // down to the quest's limit.
    PacketManager::MainQuest::updateMainQuest(static_cast<unsigned int>(std::max(amount, 0)), nullptr);
    UserInfo& user = UserInfo::getInstance();
    const int before = user.mainQuestCount;
    user.mainQuestCount += amount;
    if (const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx)) {
        // The count is added first and then cut to the limit: 8 plus 5 for a quest of 10 gives 13,
        // which ends the quest and is stored as 10.
        if (user.isMaxMainQuestCount()) {
            if (hud != nullptr) hud->endedNormalQuestAuto();
            user.mainQuestCount = quest->getQuestCount();
            toast(ZubUtils::format(Language::Lang("common_192").c_str(), quest->getTitle()));
            if (user.getMainQuestAutoEnabled() && hud != nullptr) hud->startMainQuestAuto();
            // Compares with the count from before the call, so a repeated update of a quest that
            // was already full does not redraw the map.
            if (user.mainQuestCount > before) drawMiniMap();
        }
        // Runs after each update of a quest that has a record, whether or not it was completed.
        if (hud != nullptr) hud->checkContentLocks();
    }
    // The markers follow the count whether or not its quest has a record.
    drawFieldEvent();
}
