// The to-do list's gauge of the tab's total-reward quest: its three reward steps, the claim of a
// reached step and the light that runs over the gauge after a claim.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "features/passes/pass_claims.h"
#include "features/todo/todo_list_popup.h"
#include "net/messages/packet_manager_quests.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"

namespace {

// Draws how far the tab's total-reward quest has come and lets the player claim its steps.
// initProgress builds the nodes and leaves the pointers, tags and names by which later calls find
// them; drawProgress then fills them from the quest record and can be run again at will. A claim
// goes through sendFinish, which picks the request by the current tab, and its reply handler
// redraws the tabs, the list and the gauge. playClaimEffects comes last, because it measures the
// fill that drawProgress has just sized.
constexpr const char* kGaugeScreen = "to-do gauge";
constexpr const char* kShineName = "progressBgShine";
constexpr const char* kHeadingKeys[TodoListPopup::kTabs] = {"common_2020", "common_3196", "common_3301"};
constexpr int kGlowTag = 10;
constexpr int kClearTag = 1;
constexpr int kDailyClaimQuestType = 18;

platform::Sprite* gaugeChildSprite(platform::Node* parent, int tag) {
    return parent != nullptr ? dynamic_cast<platform::Sprite*>(parent->getChildByTag(tag)) : nullptr;
}

// Shown at once, faded out, hidden, then a pause before the next claim may light it again.
void gaugeFlash(platform::Node* node) {
    if (node == nullptr) return;
    // Ends a flash still running, its closing pause included, so a new claim starts over instead
    // of two sequences fading one node.
    node->stopAllActions();
    node->runAction(platform::Sequence::create(platform::Show::create(), platform::FadeIn::create(0.01f),
                                               platform::FadeOut::create(1.75f), platform::Hide::create(),
                                               platform::DelayTime::create(1.5f)));
}

void gaugeHideLoading() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

// currentTab must be 0 to 2, or at() throws. The tab picks both the quest index and the table
// type: tab 1 asks for quest 1040 among type 1.
InfoQuestDaily* TodoListPopup::totalRewardRecord() const {
    return GameManager::getInstance().quests().GetQuestDaily(kTotalRewardQuests.at(static_cast<std::size_t>(currentTab)),
                                                             static_cast<TODO_QUEST_DAILY_TYPE>(currentTab));
}

platform::Node* TodoListPopup::getStepNode(int step) const {
    return gaugeBg != nullptr ? gaugeBg->getChildByTag(step) : nullptr;
}

// The order of building matters at the end: gaugeBg, the labels and the cells have to be stored
// before drawProgress, which replaces the placeholder texts and sets the reward of each cell.
void TodoListPopup::initProgress(platform::Node* panel) {
    const platform::Size size = panel->getContentSize();
    gaugeRoot = platform::Node::create();
    gaugeRoot->setPosition(size.width * 0.5f, 35.0f);
    panel->addChild(gaugeRoot, 255);

    gaugeBg = ui_nodes::panel("res/ui/mainquest/mainquest_stagegauge_1.png", platform::Size(size.width * 0.67f, 20.0f),
                              kGaugeScreen);
    gaugeRoot->addChild(gaugeBg);
    const platform::Size bar = gaugeBg->getContentSize();
    gaugeFill = ui_nodes::panel("res/ui/mainquest/mainquest_stagegauge_clear_1.png", bar, kGaugeScreen);
    // With the anchor at the left edge, a new content size in drawProgress stretches the fill to
    // the right only.
    gaugeFill->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gaugeFill->setPosition(0.0f, bar.height * 0.5f);
    gaugeBg->addChild(gaugeFill);
    platform::Scale9Sprite* shine = ui_nodes::panel("res/ui/mainquest/todo_stagegauge_clear_1.png",
                                                    platform::Size(bar.width * 1.05f, bar.height * 1.5f), kGaugeScreen);
    shine->setName(kShineName);
    shine->setVisible(false);
    shine->setPosition(bar.width * 0.5f, bar.height * 0.5f);
    gaugeFill->addChild(shine);

    for (int i = 0; i < kSteps; ++i) {
        auto* step = platform::Node::create();
        step->setTag(i);
        // The slots stand at fixed places whatever their counts: on a bar 400 wide, x is 0, 200
        // and 400.
        step->setPosition(bar.width * 0.5f * static_cast<float>(i), 0.0f);
        gaugeBg->addChild(step);
        // The step's parts stand beside its stage picture, each at its own scale.
        platform::Sprite* stage = ui_nodes::sprite("res/ui/mainquest/mainquest_stage_1.png", kGaugeScreen);
        stage->setScale(1.8f);
        stage->setTag(0);
        step->addChild(stage);
        const platform::Size stageSize = stage->getContentSize();
        platform::Sprite* glow = ui_nodes::sprite("res/ui/mainquest/todo_stageclear_1.png", kGaugeScreen);
        glow->setVisible(false);
        glow->setScale(2.25f);
        glow->setTag(kGlowTag);
        glow->setPosition(stage->getPosition());
        step->addChild(glow, 255);
        platform::Sprite* clear = ui_nodes::sprite("res/ui/mainquest/mainquest_stageclear_1.png", kGaugeScreen);
        clear->setScale(2.0f);
        clear->setTag(kClearTag);
        clear->setPosition(stage->getPosition());
        step->addChild(clear);
        ZubNode::ZubLabel* label = ui_nodes::label("0", Language::CommonFont(), 25.0f, platform::Color3B(247, 245, 235));
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->setPosition(stageSize.width * 0.45f, stageSize.height * 0.56f);
        step->addChild(label, 10);
        stepLabels.at(static_cast<std::size_t>(i)) = label;

        auto* rewardNode = platform::Node::create();
        rewardNode->setName("rewardNode");
        rewardNode->setContentSize(stageSize);
        rewardNode->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        rewardNode->setPosition(stage->getPosition());
        step->addChild(rewardNode);
        platform::Sprite* arrow = ui_nodes::sprite("res/ui/common/common_arrow_4.png", kGaugeScreen);
        arrow->setRotation(90.0f);
        const float arrowHeight = arrow->getContentSize().height;
        arrow->setPosition(stageSize.width * 0.5f, stageSize.height + arrowHeight / 2.0f + 5.0f);
        rewardNode->addChild(arrow);
        // The callback holds a plain this, so the cell must not outlive the popup.
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr,
                                          [this](CellItem* pressed) { onClick_TotalReward(pressed); });
        // Without a cell the slot stays null; drawProgress still sets its label and clear picture
        // and skips only the reward.
        if (cell == nullptr) continue;
        cell->setScale(0.35f);
        cell->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // For a stage 40 high and an arrow 20 high, the arrow's centre is at 55 and the cell's
        // lower edge at 67.5.
        cell->setPosition(stageSize.width * 0.5f, stageSize.height + arrowHeight + 5.0f + 2.5f);
        cell->setTag(i);
        rewardNode->addChild(cell);
        const platform::Size cellSize = cell->getContentSize();
        platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_check_1.png", kGaugeScreen);
        check->setName("check");
        check->setPosition(cellSize.width * 0.5f, cellSize.height * 0.5f);
        cell->addChild(check, 20);
        stepCells.at(static_cast<std::size_t>(i)) = cell;
    }
    drawProgress();
}

void TodoListPopup::drawProgress() {
    if (gaugeBg == nullptr) return;
    if (headingLabel != nullptr) headingLabel->setString(Language::Lang(kHeadingKeys[currentTab]));
    InfoQuestDaily* record = totalRewardRecord();
    const platform::Size bar = gaugeBg->getContentSize();
    const int steps = record != nullptr ? static_cast<int>(record->getLevels().size()) : 0;
    // A missing record or one without steps: an empty gauge and no step slots. Slots past a
    // shorter record's steps keep what they show.
    for (int i = 0; i < kSteps; ++i)
        if (platform::Node* node = getStepNode(i)) node->setVisible(steps > 0);
    if (steps == 0) {
        gaugeFill->setContentSize(platform::Size(0.0f, bar.height));
        return;
    }
    const std::vector<QuestDailyLevel>& levels = record->getLevels();
    const int current = record->getLevel();
    const std::int64_t progress = record->getCount();
    // Levels count from 1 and the list from 0. With three steps, level 2 reads index 1; level 0 is
    // raised to 1, and level 4, past the end, is held at 3.
    const int reached = std::max(1, std::min(current, steps));
    const std::int64_t threshold = levels.at(static_cast<std::size_t>(reached - 1)).questCount;
    // More steps than slots: the first three are shown.
    for (int i = 0; i < std::min(steps, kSteps); ++i) {
        const QuestDailyLevel& level = levels.at(static_cast<std::size_t>(i));
        CellItem* cell = stepCells.at(static_cast<std::size_t>(i));
        if (ZubNode::ZubLabel* label = stepLabels.at(static_cast<std::size_t>(i)))
            label->setString(std::to_string(level.questCount));
        platform::Sprite* clear = gaugeChildSprite(getStepNode(i), kClearTag);
        // The clear picture follows the count alone, so it shows from the moment the count is
        // reached, before the step is claimed.
        if (clear != nullptr) clear->setVisible(progress >= level.questCount);
        if (cell == nullptr) continue;
        // Only the first reward is shown; a step with an empty reward list would make at() throw.
        const QuestReward reward = level.rewards.at(0);
        cell->setReward(reward.type, reward.idx, reward.count);
        cell->setTag(i);
        platform::Node* check = cell->getChildByName("check");
        bool claimable = false;
        bool checked = false;
        // With counts 20, 40 and 60, level 2 and progress 45, the threshold is 40: the step at 20
        // gets the check, the one at 40 can be claimed and the one at 60 shows neither. A level
        // above the number of steps checks them all.
        if (current > steps) {
            checked = true;
        } else if (progress >= threshold && level.questCount == threshold) {
            claimable = true;
        } else {
            checked = level.questCount < threshold;
        }
        // The alarm is more than decoration: onClick_TotalReward claims only when it is visible.
        cell->showAlarm(claimable);
        if (claimable && cell->getParts().alarm != nullptr) cell->getParts().alarm->setScale(2.0f);
        cell->showShineBg(claimable);
        if (check != nullptr) check->setVisible(checked);
    }
    const std::int64_t last = levels.back().questCount;
    // A last count of zero or less gives a full gauge and avoids the division. Otherwise 45 of 60
    // gives 0.75, or 300 on a bar 400 wide, and a count past the last is held at 1.
    const float rate = last <= 0 ? 1.0f : std::min(static_cast<float>(progress) / static_cast<float>(last), 1.0f);
    gaugeFill->setContentSize(platform::Size(std::max(rate, 0.0f) * bar.width, 20.0f));
}

void TodoListPopup::onClick_TotalReward(CellItem* cell) {
    if (cell == nullptr) return;
    const platform::Sprite* alarm = cell->getParts().alarm;
    // No visible alarm means nothing to claim on this step, so the press shows what the reward is.
    if (alarm == nullptr || !alarm->isVisible()) {
        pass_claims::showRewardInfo(cell, false);
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The request names the tab's quest and no step; the pressed cell only decides whether a claim
    // is made.
    const std::vector<unsigned int> total{static_cast<unsigned int>(kTotalRewardQuests.at(static_cast<std::size_t>(currentTab)))};
    sendFinish(total, true, &TodoListPopup::recvTotalReward);
}

void TodoListPopup::sendFinish(std::vector<unsigned int> ids, bool single, void (TodoListPopup::*reply)(const char*)) {
    // The counted reference in the callback keeps the popup alive until the reply has been
    // handled.
    const platform::RefPtr<TodoListPopup> self(this);
    auto done = [self, reply](const char* body) { (self.get()->*reply)(body); };
    switch (currentTab) {
        case 1:
            PacketManager::Quests::finishWeeklyQuest(std::move(ids), single, done, gaugeHideLoading);
            break;
        case 2:
            PacketManager::Quests::finishMonthlyQuest(std::move(ids), single, done, gaugeHideLoading);
            break;
        default:
            // Tabs other than 1 and 2 take the daily request, which has no single argument, so the
            // flag is dropped there.
            PacketManager::Quests::finishDailyQuest(std::move(ids), done, gaugeHideLoading);
            break;
    }
}

// Unlike the finish handlers it plays no claim effects; drawList itself calls drawProgress, so the
// gauge is current too.
void TodoListPopup::recvTotalReward(const char* /*reply*/) {
    gaugeHideLoading();
    if (listView == nullptr) return;
    drawTabs();
    drawList();
}

void TodoListPopup::playClaimEffects() {
    if (gaugeFill == nullptr) return;
    if (platform::Node* shine = gaugeFill->getChildByName(kShineName)) {
        const platform::Size fill = gaugeFill->getContentSize();
        // The shine follows the fill's present width: a fill of 300 by 20 gives a shine of 300 by
        // 30, centred at (150, 10).
        shine->setContentSize(platform::Size(fill.width, fill.height * 1.5f));
        shine->setPosition(fill.width * 0.5f, fill.height * 0.5f);
        gaugeFlash(shine);
    }
    InfoQuestDaily* record = totalRewardRecord();
    if (record == nullptr) return;
    const std::vector<QuestDailyLevel>& levels = record->getLevels();
    for (int i = 0; i < std::min(static_cast<int>(levels.size()), kSteps); ++i) {
        // Equality picks the step just reached: at a count of 40 the step at 40 glows and the one
        // at 20 does not glow again.
        if (levels.at(static_cast<std::size_t>(i)).questCount != record->getCount()) continue;
        gaugeFlash(gaugeChildSprite(getStepNode(i), kGlowTag));
    }
}

void TodoListPopup::recvFinishDailyQuest(const char* /*reply*/) {
    gaugeHideLoading();
    if (listView != nullptr) {
        drawTabs();
        drawList();
        drawProgress();
        playClaimEffects();
    }
    // The claim counts for the event quests whether or not the list is still drawn.
    if (GameScene* scene = GameScene::getInstance()) scene->addInfoEventQuestCount(kDailyClaimQuestType, 0, 0, 1);
}

void TodoListPopup::recvFinishWeeklyQuest(const char* /*reply*/) {
    gaugeHideLoading();
    // The loading popup is lowered before this test, so it goes away even when there is no list to
    // redraw.
    if (listView == nullptr) return;
    drawTabs();
    drawList();
    drawProgress();
    playClaimEffects();
}

// The shared handler redraws whichever tab is current and ignores the reply, so it serves both.
void TodoListPopup::recvFinishMonthlyQuest(const char* reply) { recvFinishWeeklyQuest(reply); }
