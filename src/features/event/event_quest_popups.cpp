/*
 * Runs two quest popups, the growth diary and the newcomer quests, which read their state from the
 * server before they appear. Their showPopup puts up the loading popup and sends the read;
 * recvRead then shows and draws the popup if the HUD still holds it and the read succeeded, and
 * takes the loading popup down on every path. The diary also runs a one-second countdown until it
 * is hidden. The newcomer popup works out its tabs from the quest table after each successful
 * read, and moves on one tab when a tab's reward toast closes.
 */
#include "features/event/event_quest_popups.h"

#include <new>
#include <vector>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "event_reward_generated.h"
#include "features/event/quest_list_results.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/node_makers.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
namespace results = quest_list_results;

constexpr int kGrowthDiaryEvent = 45;
// Records in this category carry the reward for a whole tab, with the first quest index naming the
// tab. In other records the category is the tab number, so real tabs start at 1.
constexpr int kTabRewardCategory = 0;

void questListLoading() { PopupManager::getInstance()->showLoadingPopup(false, 0.0f); }
void questListLoaded() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

HeroGrowthDiaryPopup* HeroGrowthDiaryPopup::create() { return initSharedPopup(new (std::nothrow) HeroGrowthDiaryPopup); }

void HeroGrowthDiaryPopup::initUI() {
    remainingTimeLabel = ui_nodes::outlinedLabel("", 22.0f, platform::Color3B::WHITE);
    remainingTimeLabel->setName("remainingTime");
    remainingTimeLabel->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(remainingTimeLabel);
}

void HeroGrowthDiaryPopup::showPopup() {
    questListLoading();
    // The callback holds a counted reference, so the popup outlives the wait for the reply even if
    // it is closed meanwhile. A plain `this` could dangle there.
    const platform::RefPtr<HeroGrowthDiaryPopup> self(this);
    PacketManager::EventRewards::readEventUserHeroEvolution([self](const char* reply) { self->recvRead(reply); });
}

void HeroGrowthDiaryPopup::recvRead(const char* reply) {
    // A diary closed meanwhile keeps what the message stored and shows nothing.
    if (results::onHud(this, kName)) {
        if (results::resultOf<proto::proto_readEventUserHeroEvolutionReply>(reply) == results::kSuccess) {
            // The base version is named explicitly: an unqualified call would enter the override
            // above and send the read again.
            PopupBase::showPopup();
            drawInfo();
            // The delay comes before the call, so the first tick lands one second after showing.
            // The action belongs to this node, which is why its callback can use a plain `this`.
            runAction(platform::RepeatForever::create(platform::Sequence::create(
                platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { timerTick(); }))));
        } else {
            results::readRefused();
        }
    }
    questListLoaded();
}

void HeroGrowthDiaryPopup::timerTick() {
    if (remainingTimeLabel == nullptr) return;
    remainingTimeLabel->setString(
        Language::Lang("common_582") +
        ZubUtils::convertNumberToTime(UserInfo::getInstance().getEventTime(kGrowthDiaryEvent),
                                      ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES));
}

void HeroGrowthDiaryPopup::hidePopup() {
    // Ends the repeating tick before the popup is hidden; otherwise the countdown could go on, and
    // a later successful read would start a second one beside it.
    stopAllActions();
    PopupBase::hidePopup();
}

std::function<void()> HeroGrowthDiaryPopup::reopenClosure() {
    // Captures nothing, so it stays valid after this diary is destroyed. It makes a new diary when
    // run, and does nothing if there is no HUD by then.
    return [] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        HeroGrowthDiaryPopup* diary = hud != nullptr ? create() : nullptr;
        if (diary != nullptr) hud->addPopup(diary, true);
    };
}

NewbeeQuestPopup* NewbeeQuestPopup::create() {
    auto* popup = new (std::nothrow) NewbeeQuestPopup;
    if (popup != nullptr) {
        // The tab values are set before initSharedPopup receives the popup, so anything it
        // triggers finds tab 1 instead of unset numbers.
        popup->selectedTab = 1;
        popup->highestOpenTab = 1;
        popup->lastTab = 1;
    }
    return initSharedPopup(popup);
}

void NewbeeQuestPopup::initUI() {
    banner = ui_nodes::sprite("res/ui/event/event_46.png", kName);
    banner->setName("banner");
    banner->setPosition(visibleSize.width / 2.0f, visibleSize.height * 0.75f);
    addChild(banner);
}

void NewbeeQuestPopup::onBannerLoaded(const std::string& path) {
    // An empty path keeps the packed picture set in initUI.
    if (banner != nullptr && !path.empty()) banner->setTexture(path);
}

void NewbeeQuestPopup::showPopup() {
    questListLoading();
    const platform::RefPtr<NewbeeQuestPopup> self(this);
    PacketManager::EventRewards::readEventInternEquipQuest([self](const char* reply) { self->recvRead(reply); });
}

void NewbeeQuestPopup::recvRead(const char* reply) {
    if (results::onHud(this, kName)) {
        if (results::resultOf<proto::proto_readEventInternEquipQuestReply>(reply) == results::kSuccess) {
            PopupBase::showPopup();
            // Both limits restart at 1 because the scan below can only raise them; values from an
            // earlier read would otherwise survive.
            highestOpenTab = 1;
            lastTab = 1;
            // The table is rebuilt by the reads; a copy keeps its records while they are walked.
            std::vector<platform::RefPtr<InfoEventQuest>> quests;
            for (InfoEventQuest* quest : GameManager::getInstance().eventRewards().GetInfoInternQuest().records())
                quests.emplace_back(quest);
            for (const platform::RefPtr<InfoEventQuest>& quest : quests) {
                // A taken reward opens the tab after it. With the rewards of tabs 1 and 2 taken
                // the value goes from 1 to 2 to 3; if the record of tab 2 comes first it jumps to
                // 3 and tab 1 no longer changes it, so record order doesn't matter.
                if (quest->getCategory() == kTabRewardCategory && quest->getIsReward() &&
                    highestOpenTab <= quest->getQuestIdx1())
                    highestOpenTab = quest->getQuestIdx1() + 1;
                if (lastTab < quest->getCategory()) lastTab = quest->getCategory();
            }
            // Has to wait until the loop has seen the last tab. With 5 tabs and the fifth reward
            // taken the scan gives 6, which is brought back to 5.
            if (lastTab < highestOpenTab) highestOpenTab = lastTab;
            selectedTab = highestOpenTab;
            drawTabs();
            drawInfo();
        } else {
            results::readRefused();
        }
    }
    questListLoaded();
}

void NewbeeQuestPopup::checkTabReward(int tab) {
    for (InfoEventQuest* quest : GameManager::getInstance().eventRewards().GetInfoInternQuest().records()) {
        // Passes over everything except the untaken reward record of the given tab. If there is
        // none, the call ends without a toast.
        if (quest->getCategory() != kTabRewardCategory || quest->getQuestIdx1() != tab || quest->getIsReward()) continue;
        const platform::RefPtr<NewbeeQuestPopup> self(this);
        PopupManager::getInstance()->showTouchToastRewardPopup(
            Language::Lang("common_755"), {quest->getRewardType()}, {quest->getRewardIdx()}, {quest->getRewardCount()},
            false, true, true, [self] {
                // The popup may have been closed while the toast was up. The reference keeps the
                // object alive, and this test keeps it from redrawing when it is off the HUD.
                if (quest_list_results::onHud(self.get(), kName)) self->onTabRewardClosed();
            });
        // One toast per call: the first matching record ends the walk.
        return;
    }
}

void NewbeeQuestPopup::onTabRewardClosed() {
    const int highest = highestOpenTab;
    highestOpenTab = highest + 1;
    // With 5 tabs, closing the toast while 2 is the highest opens and selects tab 3 and redraws.
    // At 5 there is no next tab, so the raised value is put back to 5 and nothing is redrawn.
    if (highest < lastTab) {
        selectedTab = highest + 1;
        drawTabs();
        drawInfo();
    } else {
        highestOpenTab = lastTab;
    }
}
