#include "data/game_manager.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/extra_work_layer.h"
#include "scene/hud/quest_progress_new.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/zub_button_item.h"

namespace {

constexpr int kHudQuestBoxZ = 10;
constexpr float kHudQuestBoxGapUnderFrame = 12.5f;
constexpr float kHudQuestBoxGap = 13.0f;
constexpr int kHudExtraWorkZ = 10;
constexpr float kHudExtraWorkHeight = 150.0f;
constexpr int kHudExtraWorkLock = 63;
constexpr int kHudExtraWorkTimer = 3;

// The box stage from the seconds the extra-work timer has left: the emptier the timer, the
// fuller the box.
int hudExtraWorkStage(int seconds) {
    if (seconds < 1) return ExtraWorkLayer::BOX_5;
    if (seconds >= 42900) return ExtraWorkLayer::BOX_1;
    if (seconds >= 41400) return ExtraWorkLayer::BOX_2;
    if (seconds >= 39600) return ExtraWorkLayer::BOX_3;
    return ExtraWorkLayer::BOX_4;
}

}  // namespace

void GameSceneUI::initQuestBoxes() {
    const auto onPress = [this](ZubNode::ZubButtonItem* sender) { onClick_QuestProgressAuto(sender); };
    mainQuestBox = QuestProgressNew::create(QuestProgressNew::TYPE_MAIN);
    normalQuestBox = QuestProgressNew::create(QuestProgressNew::TYPE_NORMAL);
    if (mainQuestBox != nullptr) mainQuestBox->setName("mainQuestProgress");
    if (normalQuestBox != nullptr) normalQuestBox->setName("normalQuestProgress");
    platform::Node* parent = fieldLayer != nullptr ? fieldLayer : this;
    const platform::Rect frame = questBackground != nullptr ? questBackground->getBoundingBox() : platform::Rect();
    float top = frame.getMinY() - kHudQuestBoxGapUnderFrame;
    for (QuestProgressNew* box : {mainQuestBox, normalQuestBox}) {
        if (box == nullptr) continue;
        box->setCallback(onPress);
        box->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
        box->setPosition(frame.getMaxX(), top);
        parent->addChild(box, kHudQuestBoxZ);
        top = box->getBoundingBox().getMinY() - kHudQuestBoxGap;
    }
}

void GameSceneUI::showMainQuestProgress() {
    ++mainQuestProgressDraws;
    if (mainQuestBox == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx);
    if (quest == nullptr) {
        platform::Log::warning("HUD: no story quest " + std::to_string(user.mainQuestIdx) + " for the quest box");
        mainQuestBox->setVisible(false);
        return;
    }
    mainQuestBox->setVisible(true);
    // The title was put in the player's language as the table loaded.
    mainQuestBox->setInfo(quest, quest->getTitle(), user.mainQuestCount, quest->getQuestCount());
}

void GameSceneUI::onClick_QuestProgressAuto(ZubNode::ZubButtonItem* sender) {
    if (sender != nullptr && sender->getTag() == QuestProgressNew::TYPE_MAIN) {
        startMainQuestAuto();
        return;
    }
    platform::Log::info("HUD: the normal quest's auto run is not built; the press is ignored");
}

void GameSceneUI::initExtraWorkUI() {
    extraWorkLayer = ExtraWorkLayer::create();
    if (extraWorkLayer == nullptr) return;
    extraWorkLayer->setName("ExtraWorkLayer");
    extraWorkLayer->setContentSize(platform::Size(visibleSize.width, kHudExtraWorkHeight));
    extraWorkLayer->setPosition(0.0f, bottomBar != nullptr ? bottomBar->getContentSize().height : 0.0f);
    addChild(extraWorkLayer, kHudExtraWorkZ);
    extraWorkLayer->drawUI();
    extraWorkLayer->setVisible(ContentLocks::CheckContentLockIdx(kHudExtraWorkLock));
    drawExtraWorkStage();
}

void GameSceneUI::drawExtraWorkStage() {
    if (extraWorkLayer == nullptr) return;
    const int stage = hudExtraWorkStage(UserInfo::getInstance().getCoolTime(kHudExtraWorkTimer));
    if (stage != extraWorkLayer->getBoxType()) extraWorkLayer->playAction(stage);
}
