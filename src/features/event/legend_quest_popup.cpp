#include "features/event/legend_quest_popup.h"

#include <new>
#include <vector>

#include "data/characters/info_character.h"
#include "data/characters/info_unit.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "event_dungeons_generated.h"
#include "features/event/quest_list_results.h"
#include "hero_generated.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "ui/node_makers.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
namespace results = quest_list_results;

// The HUD's legend button opens a new list each time.
const bool legendQuestPopupRegistered = [] {
    GameSceneUI::SetLegendQuestPopupFactory([]() -> PopupBase* { return LegendQuestPopup::create(); });
    return true;
}();

std::vector<InfoEventQuest*> legendQuests(int category) {
    const EventRewardTables& tables = GameManager::getInstance().eventRewards();
    return tables.GetInfoEventQuestCategory(static_cast<E_Event_Type>(LegendQuestPopup::kEvent), category);
}

}  // namespace

LegendQuestPopup* LegendQuestPopup::create() {
    auto* popup = new (std::nothrow) LegendQuestPopup;
    if (popup == nullptr) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->lastTab = 1;
    popup->setName(kName);
    popup->autorelease();
    return popup;
}

void LegendQuestPopup::initUI() {
    banner = ui_nodes::sprite("res/ui/event/event_58.png", kName);
    banner->setName("banner");
    banner->setPosition(visibleSize.width / 2.0f, visibleSize.height * 0.75f);
    addChild(banner);
    finalRewardButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(200.0f, 80.0f),
                                           [this](ZubNode::ZubButtonItem*) { onClick_GetReward(); });
    if (finalRewardButton != nullptr) {
        finalRewardButton->setName("finalReward");
        finalRewardButton->setText(Language::Lang("common_1805"), 0.0f);
        finalRewardButton->setPosition(visibleSize.width / 2.0f, visibleSize.height * 0.2f);
        addChild(finalRewardButton);
    }
}

void LegendQuestPopup::onBannerLoaded(const std::string& path) {
    if (banner != nullptr && !path.empty()) banner->setTexture(path);
}

void LegendQuestPopup::showPopup() { readEvent(false); }

void LegendQuestPopup::onGetReward() { readEvent(true); }

void LegendQuestPopup::readEvent(bool keepOffset) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<LegendQuestPopup> self(this);
    PacketManager::EventDungeons::readLegendHeroEvent(
        [self, keepOffset](const char* reply) { self->recvRead(reply, keepOffset); });
}

void LegendQuestPopup::recvRead(const char* /*reply*/, bool keepOffset) {
    if (!results::onHud(this, kName)) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    updateTabs();
    drawInfo(keepOffset);
    if (finalRewardButton != nullptr) {
        finalRewardButton->setEnabled(finalClaimable);
        finalRewardButton->setAlarm(finalClaimable);
    }
    PopupManager::getInstance()->hideLoadingPopup(false);
}

void LegendQuestPopup::updateTabs() {
    PopupBase::showPopup();
    firstOpenTab = 0;
    bool stopped = false;
    const EventRewardTables& tables = GameManager::getInstance().eventRewards();
    for (InfoEventQuest* quest : tables.GetInfoEventQuest(static_cast<E_Event_Type>(kEvent))) {
        if (quest->getCategory() == kFinalCategory) continue;
        lastTab = quest->getCategory();
        if (!quest->getIsReward()) {
            firstOpenTab = quest->getCategory();
            finalClaimable = false;
            stopped = true;
            break;
        }
    }
    if (!stopped) {
        const std::vector<InfoEventQuest*> finals = legendQuests(kFinalCategory);
        finalClaimable = finals.empty() || !finals.front()->getIsReward();
        firstOpenTab = lastTab;
    }
    selectedTab = firstOpenTab;
    drawTabs();
}

void LegendQuestPopup::onClick_GetReward() {
    const std::vector<InfoEventQuest*> finals = legendQuests(kFinalCategory);
    if (finals.empty()) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<LegendQuestPopup> self(this);
    PacketManager::EventDungeons::rewardLegendHeroEvent(finals.front()->getIdx(),
                                                        [self](const char* reply) { self->recvFinalReward(reply); });
}

void LegendQuestPopup::recvFinalReward(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (results::resultOf<proto::proto_rewardLegendHeroEventReply>(reply) != results::kSuccess) return;
    if (!results::onHud(this, kName)) return;
    if (finalRewardButton != nullptr) {
        finalRewardButton->setEnabled(false);
        finalRewardButton->setAlarm(false);
    }
    const std::vector<InfoEventQuest*> finals = legendQuests(kFinalCategory);
    if (finals.empty()) return;
    const int hero = finals.front()->getRewardIdx();
    const platform::RefPtr<LegendQuestPopup> self(this);
    PacketManager::EventDungeons::updateLegendHero(hero, true,
                                                   [self, hero](const char* answer) { self->recvHeroData(answer, hero); });
}

void LegendQuestPopup::recvHeroData(const char* reply, int hero) {
    if (results::resultOf<proto::proto_updateLegendHeroResult>(reply) != results::kSuccess) return;
    recvHeroData(UserInfo::getInstance().getCharacter(hero));
}

void LegendQuestPopup::recvHeroData(InfoCharacter* hero) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    SummonUnitEffect* overlay = hud != nullptr ? hud->getSummonUnitEffect() : nullptr;
    if (overlay != nullptr && hero != nullptr) overlay->showPopup(hero, E_CHARACTER_TYPE::HERO);
}
