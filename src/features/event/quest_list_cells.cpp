#include "features/event/quest_list_cells.h"

#include <new>

#include "data/event_rewards/info_event_quest.h"
#include "event_dungeons_generated.h"
#include "event_reward_generated.h"
#include "features/event/event_quest_popups.h"
#include "features/event/quest_list_results.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "ui/cell_item.h"
#include "ui/node_makers.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
namespace results = quest_list_results;

bool inList(const platform::Node* cell) { return cell->getParent() != nullptr; }

// Initialised and autoreleased; null when it cannot be.
template <class Cell, class Init>
Cell* madeCell(Cell* cell, Init init) {
    if (cell == nullptr) return nullptr;
    if (!cell->init() || !init(*cell)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

}  // namespace

bool HeroGrowthQuestCell::initCell(InfoEventQuest* record) {
    quest = record;
    takeButton = platform::Node::create();
    takeButton->setName("take");
    addChild(takeButton);
    completedMark = ui_nodes::sprite("res/ui/common/common_quest_complete.png", "quest cell");
    completedMark->setName("completed");
    completedMark->setVisible(false);
    addChild(completedMark);
    return true;
}

HeroGrowthQuestCell* HeroGrowthQuestCell::create(InfoEventQuest* record) {
    return madeCell(new (std::nothrow) HeroGrowthQuestCell, [record](HeroGrowthQuestCell& cell) { return cell.initCell(record); });
}

void HeroGrowthQuestCell::recvTake(const char* reply) {
    const int result = results::resultOf<proto::proto_eventQuestRewardReply>(reply);
    if (!results::collectResult(result) || !inList(this)) return;
    PopupManager::getInstance()->showToastPopup(Language::Lang("common_755"));
    if (quest != nullptr) quest->setIsReward(true);
    takeButton->setVisible(false);
    completedMark->setVisible(true);
}

NewbeeQuestCell* NewbeeQuestCell::create(InfoEventQuest* record) {
    return madeCell(new (std::nothrow) NewbeeQuestCell, [record](NewbeeQuestCell& cell) {
        if (!cell.initCell(record)) return false;
        cell.rewardCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        if (cell.rewardCell == nullptr) return true;
        if (record != nullptr) cell.rewardCell->setReward(record->getRewardType(), record->getRewardIdx(), record->getRewardCount());
        cell.addChild(cell.rewardCell);
        return true;
    });
}

void NewbeeQuestCell::recvTake(const char* reply) {
    const int result = results::resultOf<proto::proto_eventQuestRewardReply>(reply);
    if (!results::collectResult(result) || !inList(this)) return;
    if (quest != nullptr) quest->setIsReward(true);
    takeButton->setVisible(false);
    completedMark->setVisible(true);
    const int category = quest != nullptr ? quest->getCategory() : 0;
    const int type = rewardCell != nullptr ? rewardCell->getRewardType() : 0;
    const int index = rewardCell != nullptr ? rewardCell->getRewardIndex() : 0;
    const int count = rewardCell != nullptr ? rewardCell->getRewardCount() : 0;
    PopupManager::getInstance()->showTouchToastRewardPopup(
        Language::Lang("common_755"), {type}, {index}, {count}, false, true, true, [category] {
            // The toast may outlive the list: it is looked up again by its name.
            GameSceneUI* hud = GameSceneUI::getInstance();
            auto* list = hud != nullptr ? dynamic_cast<NewbeeQuestPopup*>(hud->getPopup(NewbeeQuestPopup::kName)) : nullptr;
            if (list == nullptr || !list->isVisible()) return;
            list->drawTabs();
            list->checkTabReward(category);
        });
}

LegendQuestCell* LegendQuestCell::create() {
    return madeCell(new (std::nothrow) LegendQuestCell, [](LegendQuestCell&) { return true; });
}

void LegendQuestCell::recvTake(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // Other results were reported by the message itself.
    if (results::resultOf<proto::proto_rewardLegendHeroEventReply>(reply) != results::kSuccess) return;
    if (callback && inList(this)) callback();
}
