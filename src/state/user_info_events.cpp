/*
 * Holds the player's running and coming events and answers whether a reward waits in them. Both
 * lists are filled by one helper that keeps a single record per event kind, joining the arguments
 * of the call with the event's table row. The reward check walks the running events and sends the
 * kinds that have a test of their own to it; those tests read quest tables, settings, or points
 * and counts kept on the player. Nothing is cached, so each question is worked out again from the
 * current state.
 */
#include <algorithm>
#include <cstdint>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_halloween_dungeon_reward.h"
#include "data/event_battles/info_mirror_map_reward.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "state/info_event.h"
#include "state/record_refs.h"
#include "state/user_info.h"

namespace {

// The event kinds with a reward test of their own.
constexpr int kMissionEvent = 2;
constexpr int kGrowthDiaryEvent = 45;
constexpr int kNewcomerEvent = 46;
constexpr int kBingoEvent = 51;
constexpr int kAdsDrawEvent = 55;
constexpr int kHalloweenEvent = 57;
constexpr int kLegendEvent = 58;
constexpr int kMirrorMapEvent = 59;

constexpr int kLegendContentLock = 27;
constexpr std::uint8_t kBingoBoardWithReward = 1;

// The wanted type is narrowed to the 16 bits a record stores before comparing. The pointer
// returned still belongs to the list, and null means that the kind is absent.
InfoEvent* firstOfKind(const std::vector<InfoEvent*>& list, int type) {
    const auto kind = static_cast<std::uint16_t>(type);
    const auto found = std::find_if(list.begin(), list.end(),
                                    [kind](const InfoEvent* event) { return event->type == kind; });
    return found == list.end() ? nullptr : *found;
}

// A second call with the same type refreshes the record in place, even under another idx, so
// pointers handed out by getEvent or getNextEvent keep pointing at it. A new record is held by the
// list as a raw pointer until the list is cleared.
void addOrUpdateEvent(std::vector<InfoEvent*>& list, int idx, int type, bool flag, int seconds) {
    InfoEvent* event = firstOfKind(list, type);
    if (event == nullptr) {
        event = new InfoEvent();
        event->type = static_cast<std::uint16_t>(type);
        list.push_back(event);
    }
    event->idx = idx;
    event->serverFlag = flag;
    event->eventTime = seconds;
    // Without its row the record keeps what it had.
    const InfoEventData* row = GameManager::getInstance().events().GetEventData(idx);
    if (row == nullptr) return;
    event->buttonPosition = row->getButtonPosition();
    event->url1 = row->getUrl1();
    event->url2 = row->getUrl2();
    event->category = row->getCategory();
    event->rewardType = row->getRewardType();
    event->rewardIdx = row->getRewardIdx();
    event->position = {static_cast<float>(row->getPositionX()), static_cast<float>(row->getPositionY())};
}

bool questComplete(const InfoEventQuest& quest) { return quest.getCurrentCount() >= quest.getQuestCount(); }

// A count equal to the goal is enough: 5 of 5 waits until the reward is marked as received, 4 of 5
// does not.
bool questWaiting(const InfoEventQuest& quest) { return !quest.getIsReward() && questComplete(quest); }

int eventSettingInt(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

// A mission of the daily, weekly or monthly list whose current step is done. A step below 1 is
// corrected to 1 in the record itself.
bool missionRewardWaiting() {
    const QuestTables& quests = GameManager::getInstance().quests();
    for (const auto period :
         {TODO_QUEST_DAILY_TYPE::DAILY, TODO_QUEST_DAILY_TYPE::WEEKLY, TODO_QUEST_DAILY_TYPE::MONTHLY}) {
        for (InfoQuestDaily* quest : quests.GetQuestDaily(static_cast<E_Event_Type>(kMissionEvent), period)) {
            // Steps count from 1 while the list counts from 0. A step of 0 would pass the size
            // test below, and step - 1 would then wrap round to a huge index.
            if (quest->getLevel() < 1) quest->setLevel(1);
            const auto step = static_cast<std::size_t>(quest->getLevel());
            const std::vector<QuestDailyLevel>& levels = quest->getLevels();
            // The size test comes first because a step may lie past the last level: with 3 levels,
            // step 4 has nothing waiting and levels[3] is never read.
            if (step <= levels.size() && quest->getCount() >= levels[step - 1].questCount) return true;
        }
    }
    return false;
}

bool growthDiaryRewardWaiting() {
    const auto quests = GameManager::getInstance().eventRewards().GetInfoEventQuest(
        static_cast<E_Event_Type>(kGrowthDiaryEvent));
    return std::any_of(quests.begin(), quests.end(),
                       [](const InfoEventQuest* quest) { return questWaiting(*quest); });
}

// Newcomer quests open tab by tab: a received quest of the tab kind opens the tab after it.
bool newcomerRewardWaiting() {
    const EventRewardTables& tables = GameManager::getInstance().eventRewards();
    const std::vector<InfoEventQuest*> quests = tables.GetInfoInternQuest().records();
    const int openTab = tables.GetInternOpenDay();
    // A finished quest in a later tab does not count yet: with openTab at 2, category 3 is passed
    // over while categories 1 and 2 are looked at.
    return std::any_of(quests.begin(), quests.end(), [openTab](const InfoEventQuest* quest) {
        return questWaiting(*quest) && quest->getCategory() <= openTab;
    });
}

// Only the group of the first quest not yet received counts.
bool legendRewardWaiting(const UserInfo::ContentLockCheck& lockOpen) {
    // An unset check counts as locked, and testing it first keeps it from being called.
    if (!lockOpen || !lockOpen(kLegendContentLock)) return false;
    const auto quests =
        GameManager::getInstance().eventRewards().GetInfoEventQuest(static_cast<E_Event_Type>(kLegendEvent));
    // Table order decides which group is current. If the categories run 1, 1, 2, 3 and the first
    // two quests are received, the group is 2, and a finished quest of group 3 stays unreported
    // until the one before it is received. With every quest received there is no group and nothing
    // waits.
    const auto first = std::find_if(quests.begin(), quests.end(),
                                    [](const InfoEventQuest* quest) { return !quest->getIsReward(); });
    if (first == quests.end()) return false;
    const int group = (*first)->getCategory();
    return std::any_of(quests.begin(), quests.end(), [group](const InfoEventQuest* quest) {
        return quest->getCategory() == group && questWaiting(*quest);
    });
}

}  // namespace

void UserInfo::addEvent(int idx, int type, bool flag, int seconds) {
    addOrUpdateEvent(events, idx, type, flag, seconds);
}

void UserInfo::addNextEvent(int idx, int type, bool flag, int seconds) {
    addOrUpdateEvent(nextEvents, idx, type, flag, seconds);
}

void UserInfo::clearEvents() { releaseRecords(events); }

void UserInfo::clearNextEvents() { releaseRecords(nextEvents); }

InfoEvent* UserInfo::getEvent(int type) const { return firstOfKind(events, type); }

InfoEvent* UserInfo::getNextEvent(int type) const { return firstOfKind(nextEvents, type); }

// An event that is listed with time 0 counts as not running, the same as one that is missing.
bool UserInfo::isEvent(int type) const { return getEventTime(type) != 0; }

int UserInfo::getEventTime(int type) const {
    const InfoEvent* event = getEvent(type);
    return event == nullptr ? 0 : event->eventTime;
}

int UserInfo::getNextEventTime(int type) const {
    const InfoEvent* event = getNextEvent(type);
    return event == nullptr ? 0 : event->eventTime;
}

// Gives the event only while its time is not 0 and its table row put its button at position 1;
// otherwise null.
InfoEvent* UserInfo::getOutsideEvent(int type) const {
    InfoEvent* event = getEvent(type);
    return event != nullptr && event->eventTime != 0 && event->buttonPosition == 1 ? event : nullptr;
}

// Stops at the first event with something to collect. Kinds without a case here never report a
// reward.
bool UserInfo::isEventReward() const {
    for (const InfoEvent* event : events) {
        bool waiting = false;
        switch (event->type) {
            case kMissionEvent:
                // The mission lists are looked at only while this event has time left on its
                // record. isEventReward(int) asks the same helper without that condition.
                waiting = event->eventTime != 0 && missionRewardWaiting();
                break;
            case kGrowthDiaryEvent:
                waiting = growthDiaryRewardWaiting();
                break;
            case kNewcomerEvent:
                waiting = newcomerRewardWaiting();
                break;
            case kBingoEvent:
                waiting = getBingoBoadType() == kBingoBoardWithReward || getBingoRewardAble();
                break;
            case kAdsDrawEvent: {
                const int most = eventSettingInt(E_SETTING::EVENT_ADS_DRAW_REWARD_MAXIMUM);
                // A step waits when its count has reached the maximum and its reward is not yet
                // received. The loop ends at the first such step.
                for (std::size_t step = 0; step < adsDrawRewardCounts.size() && !waiting; ++step)
                    waiting = adsDrawRewardCounts[step] >= most && !adsDrawRewardReceived[step];
                const int perDraw = eventSettingInt(E_SETTING::EVENT_ADS_DRAW_REWARD_COUNT);
                // Whole division counts the full sets of draws: with 5 per reward, 7 draws give 1
                // and wait, 4 give 0. A setting of 0 is left out beforehand, as it would divide by
                // zero.
                if (!waiting && perDraw != 0) waiting = static_cast<int>(getADSDrawCount()) / perDraw >= 1;
                break;
            }
            case kHalloweenEvent: {
                const int total = getHalloweenDungeonTotalPoint();
                // This leaves the switch, so without points even a reward that asks for 0 points
                // is not reported.
                if (total == 0) break;
                for (const InfoHalloweenDungeonReward* reward :
                     GameManager::getInstance().eventBattles().GetInfoHalloweenDungeonReward()) {
                    if (reward->getPoint() > total) continue;
                    // The player's list holds the idx of rewards that no longer count as waiting;
                    // a reward found there is passed over and the search goes on.
                    if (std::find(halloweenDungeonRewards.begin(), halloweenDungeonRewards.end(),
                                  reward->getIdx()) != halloweenDungeonRewards.end())
                        continue;
                    waiting = true;
                    // Ends only the loop over the rewards; the break after it leaves the switch.
                    break;
                }
                break;
            }
            case kLegendEvent:
                waiting = legendRewardWaiting(contentLockCheck);
                break;
            case kMirrorMapEvent:
                waiting = canGetMirrorMapReward();
                break;
            default:
                break;
        }
        if (waiting) return true;
    }
    return false;
}

// Answers for the legend and mission kinds alone and does not look at the event list, so a kind
// may report a reward here without a record in events. Other types give false.
bool UserInfo::isEventReward(int type) const {
    if (type == kLegendEvent) return legendRewardWaiting(contentLockCheck);
    if (type == kMissionEvent) return missionRewardWaiting();
    return false;
}

bool UserInfo::canGetMirrorMapReward() const {
    const EventBattleTables& tables = GameManager::getInstance().eventBattles();
    for (int level = 0; level < kMirrorLevels; ++level) {
        // Each level is judged on its own table rows, received rewards and points by the overload
        // that takes all three; points of different levels are not added together.
        if (canGetMirrorMapReward(tables.GetInfoMirrorMapReward(static_cast<MIRROR_LEVEL>(level)).records(),
                                  getMirrorMapRewards(level), getMirrorMapTotalPoint(level)))
            return true;
    }
    return false;
}
