// The red dot (and the ruins expedition's counter) each row kind keeps by its own rule, redrawn
// with the row.
#include <algorithm>
#include <vector>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_halloween_dungeon_reward.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/events/event_tables.h"
#include "data/events/info_tree_decoration.h"
#include "data/game_manager.h"
#include "features/event/event_popup_list.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kLegendFinalChapter = 6;

// Done is what the server marked: progress may have run past the count.
bool questDone(const InfoEventQuest* quest) { return quest->getIsReward(); }

// Ready means the count is reached but the server has not marked the quest yet. With a count of 5,
// progress of 5 or 7 is ready and 4 is not; once the mark arrives the quest stops being ready,
// whatever its progress.
bool questReady(const InfoEventQuest* quest) {
    return !quest->getIsReward() && quest->getCurrentCount() >= quest->getQuestCount();
}

std::vector<InfoEventQuest*> questsOf(int eventType) {
    return GameManager::getInstance().eventRewards().GetInfoEventQuest(static_cast<E_Event_Type>(eventType));
}

// The legend quests: the chapter of the first one not done decides; its final chapter always
// calls the player.
bool legendChapterCalls() {
    const std::vector<InfoEventQuest*> quests = questsOf(58);
    // The first quest not done is taken in the order the table returns them, so the record order
    // decides the chapter, not a comparison of chapter numbers.
    const auto open = std::find_if(quests.begin(), quests.end(), [](const InfoEventQuest* q) { return !questDone(q); });
    // No open quest, which includes an empty list, means nothing to call for; the check must stay
    // ahead of the dereference below.
    if (open == quests.end()) return false;
    const int chapter = (*open)->getCategory();
    if (chapter == kLegendFinalChapter) return true;
    // The search covers the whole list again, because the ready quest of the chapter need not be
    // the first open one.
    return std::any_of(quests.begin(), quests.end(), [chapter](const InfoEventQuest* q) {
        return q->getCategory() == chapter && questReady(q);
    });
}

// Looks for a reward within the total points whose index is not among the claimed ones. With a
// total of 300, rewards at 100, 200 and 500 and the first one claimed, the one at 200 turns the
// dot on.
bool halloweenRewardOpen() {
    const UserInfo& info = UserInfo::getInstance();
    const int total = info.getHalloweenDungeonTotalPoint();
    if (total <= 0) return false;
    const std::vector<int>& claimed = info.getHalloweenDungeonRewards();
    for (const InfoHalloweenDungeonReward* reward : GameManager::getInstance().eventBattles().GetInfoHalloweenDungeonReward()) {
        if (reward->getPoint() <= total && std::find(claimed.begin(), claimed.end(), reward->getIdx()) == claimed.end())
            return true;
    }
    return false;
}

// Settings are read as floats; callers that need a count or an item index cut them to int.
float setting(int number) { return GameManager::GetSettingValue(static_cast<E_SETTING>(number)); }

// The newcomer quests' open chapter: one past the last chapter finished in the first category,
// never past the last chapter the table has.
bool newcomerChapterReady() {
    const std::vector<InfoEventQuest*> quests =
        GameManager::getInstance().eventRewards().GetInfoInternQuest().records();
    int finished = 0;
    int lastChapter = 1;
    for (const InfoEventQuest* quest : quests) {
        // Records of category 0 stand for whole chapters, with the first quest index as the
        // chapter number; in the other records the category itself is the chapter.
        if (quest->getCategory() == 0 && questDone(quest)) finished = std::max(finished, quest->getQuestIdx1());
        lastChapter = std::max(lastChapter, quest->getCategory());
    }
    // With 5 chapters and chapters 1 and 2 finished this gives 3; with chapter 5 finished it gives
    // 5 instead of 6. NewbeeQuestPopup::recvRead works out its open tab by the same rule, so the
    // two should change together or the dot and the popup disagree.
    const int chapter = std::min(std::max(finished + 1, 1), lastChapter);
    return std::any_of(quests.begin(), quests.end(), [chapter](const InfoEventQuest* quest) {
        return quest->getCategory() == chapter && questReady(quest);
    });
}

bool decorationAffordable() {
    const UserInfo& info = UserInfo::getInstance();
    const std::vector<InfoTreeDecoration*> decorations =
        GameManager::getInstance().events().GetInfoTreeDecoration().records();
    for (const InfoTreeDecoration* decoration : decorations) {
        // Holding exactly the cost is enough. The item count is widened to long long before the
        // comparison, and one affordable decoration without its reward settles the answer.
        if (!decoration->getRewardState() && static_cast<long long>(info.getItemCount(decoration->getCostItemIdx())) >= decoration->getCostCount())
            return true;
    }
    return false;
}

// The first open advert-draw step that is not finished decides: below the threshold it calls
// while whole draws are banked, at the threshold it waits for its claim.
bool adsDrawCalls() {
    const UserInfo& info = UserInfo::getInstance();
    const int threshold = static_cast<int>(setting(447));
    const int perDraw = static_cast<int>(setting(446));
    const std::vector<int>& counts = info.getADSDrawProgress();
    const std::vector<bool>& claimed = info.getADSDrawRewarded();
    // The two lists are walked in step and the walk ends with the shorter one, so neither is read
    // past its end.
    for (std::size_t step = 0; step < counts.size() && step < claimed.size(); ++step) {
        if (!info.getAdsDrawRewardTaken(step)) continue;
        // This returns either way, so later steps are not looked at while this one is below the
        // threshold. The integer division counts whole draws: at 5 per draw, 12 banked gives 2 and
        // calls, 4 gives 0 and does not. The zero test must come first, as it guards the division.
        if (counts[step] < threshold) return perDraw != 0 && static_cast<int>(info.getADSDrawCount()) / perDraw > 0;
        if (!claimed[step]) return true;
    }
    return false;
}

}  // namespace

// Two styles of rule live in this switch. Kinds 45 to 48 can turn the dot on but do not turn it
// off here, so for them a hidden dot has to be set before this runs; the other listed kinds set it
// both ways. A kind without a case keeps the dot as it was.
void EventPopupList::drawAlarm() {
    UserInfo& info = UserInfo::getInstance();
    const float halfWidth = getContentSize().width * 0.5f;
    switch (getKindNumber()) {
        case 21:
            alarmIcon->setVisible(info.getGMRaidDay() != 0 && info.getGMRaidStage() < 6);
            break;
        case 43: {
            const int done = info.getRuinsExpeditionEventCompleteCount();
            // The table size is cut to int because it goes through a %d format and is compared
            // with a signed count. With 3 of 5 done the counter reads "3 / 5" and the dot shows;
            // at 5 of 5, or with an empty table, it is hidden.
            const auto records = static_cast<int>(GameManager::getInstance().eventBattles().GetInfoRuinsExpedition().size());
            countLabel->setVisible(true);
            countLabel->setString(ZubUtils::format("%d / %d", done, records));
            bonusIcon->setVisible(info.getRuinsExpeditionEventDouble());
            alarmIcon->setVisible(done < records);
            break;
        }
        case 45: {
            const std::vector<InfoEventQuest*> quests = questsOf(45);
            if (std::any_of(quests.begin(), quests.end(), [](const InfoEventQuest* q) { return questReady(q); }))
                alarmIcon->setVisible(true);
            break;
        }
        case 46:
            if (newcomerChapterReady()) alarmIcon->setVisible(true);
            break;
        case 47:
            if (decorationAffordable()) alarmIcon->setVisible(true);
            break;
        case 48:
            if (info.getItemCount(static_cast<int>(setting(406))) >= 1) alarmIcon->setVisible(true);
            break;
        case 49:
            // The wave is compared inclusively: with 10 records, wave 10 still shows the dot and
            // wave 11 hides it.
            alarmIcon->setVisible(info.getBuffSelectWave() <=
                                  static_cast<int>(GameManager::getInstance().eventBattles().GetInfoBuffSelect().size()));
            break;
        case 51:
            alarmIcon->setVisible(info.getBingoBoadType() == 1 || info.getBingoRewardAble());
            break;
        case 55:
            alarmIcon->setVisible(adsDrawCalls());
            descLabel->setMaxScaleWidth(halfWidth);
            break;
        case 57:
            alarmIcon->setVisible(halloweenRewardOpen());
            descLabel->setMaxScaleWidth(halfWidth);
            break;
        case 58:
            alarmIcon->setVisible(legendChapterCalls());
            break;
        case 59:
            alarmIcon->setVisible(info.canGetMirrorMapReward());
            descLabel->setMaxScaleWidth(halfWidth);
            break;
        default:
            break;
    }
}
