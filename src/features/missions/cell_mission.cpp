/*
 * Draws one mission row from an achievement or a daily quest and claims its current step. init
 * builds the widgets with placeholder texts; the owner then sets the kind and the matching record
 * and calls drawInfo. readShown turns either kind of record into one Shown snapshot, and drawing,
 * the state tests and the claim all work from it, so they agree on when a step is reached or the
 * mission finished. A press on the button checks a new snapshot, sends the request and redraws the
 * row from its callback.
 */
#include "features/missions/cell_mission.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/quests/info_achievement.h"
#include "data/quests/info_quest_daily.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_quests.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/gauge_effect.h"
#include "ui/cells/progress_gauge.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kCellScreen = "CellMission";
constexpr const char* kCellFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kRewardScale = 0.38f;
constexpr float kButtonWidth = 144.0f;
constexpr float kButtonHeight = 86.0f;
const platform::Color3B kCellText(94, 72, 50);
const platform::Color3B kReachedOutline(60, 130, 95);

ZubNode::ZubLabel* cellLabel(platform::Node* parent, const std::string& text, float size, const platform::Color3B& colour,
                             const platform::Vec2& anchor, float x, float y) {
    // The position is in the parent's coordinates. Order 3 puts the text above the gauge and
    // reward cells, which are added to the background at 2.
    ZubNode::ZubLabel* label = ui_nodes::label(text, kCellFont, size, colour);
    label->setAnchorPoint(anchor);
    label->setPosition(x, y);
    parent->addChild(label, 3);
    return label;
}

}  // namespace

// One step as drawInfo shows it.
struct CellMission::Shown {
    int step = 1;
    int steps = 0;
    // Set once the record's level has passed its number of steps.
    bool finished = false;
    std::string title;
    std::string desc;
    std::int64_t count = 0;
    std::int64_t target = 0;
    std::array<QuestReward, kRewardCells> rewards{};
    // Stays 0 for an achievement; drawInfo uses it to decide on the third reward.
    int questType = 0;
};

CellMission* CellMission::create() { return initialisedNode(new CellMission); }

bool CellMission::init() {
    if (!platform::Node::init()) return false;
    // With no record readShown fails, so a new row keeps its placeholders until a setter and
    // drawInfo have been called.
    achievement = nullptr;
    dailyQuest = nullptr;
    initUI();
    return true;
}

// Meant to run once, from init: another call would add a second background and point the members
// at the new widgets.
void CellMission::initUI() {
    background = ui_nodes::panel("res/ui/quest/quest_list_bg_2.png", platform::Size(kWidth, kHeight), kCellScreen);
    background->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    addChild(background);
    setContentSize(background->getContentSize());
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    background->setPosition(kWidth / 2.0f, kHeight / 2.0f);

    nameLabel = cellLabel(background, "Name", 26.0f, kCellText, platform::Vec2(0.0f, 0.5f), 0.06f * kWidth, 0.78f * kHeight);
    nameLabel->setAlignment(platform::TextHAlignment::LEFT);
    contentLabel =
        cellLabel(background, "Content1", 22.0f, kCellText, platform::Vec2(0.0f, 0.5f), 0.06f * kWidth, 0.5f * kHeight);
    contentLabel->setAlignment(platform::TextHAlignment::LEFT);
    // The text starts at 43.56, so 245 wide ends it near 288.6, short of the first reward cell
    // centred at 352.11.
    contentLabel->setMaxScaleWidth(245.0f);

    const ProgressGauge parts = ProgressGauge::make({"res/ui/common/common_gauge_bg_1.png", "res/ui/common/common_gauge_1.png",
                                                     "res/ui/common/common_gauge_2.png", 20.0f, kCellScreen});
    // Only the back is attached here; the other parts are kept so that drawInfo can update them.
    gaugeBack = parts.back;
    gaugeBack->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gaugeBack->setPosition(0.06f * kWidth, 0.3f * kHeight);
    background->addChild(gaugeBack, 2);
    gauge = parts.bar;
    gaugeFull = parts.full;
    shine = parts.shine;
    countLabel = parts.count;
    countLabel->setString("0/0");

    for (int i = 0; i < kRewardCells; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        // A cell that cannot be made leaves a null entry, which the users of rewardCells test for.
        // The others keep their places, centred at 352.11, 424.71 and 497.31.
        if (cell == nullptr) continue;
        cell->setScale(kRewardScale);
        cell->setPosition((0.485f + 0.1f * static_cast<float>(i)) * kWidth, 0.37f * kHeight);
        background->addChild(cell, 2);
        rewardCells[static_cast<std::size_t>(i)] = cell;
    }

    clearedFlag = ui_nodes::sprite("res/ui/common/common_quest_flag.png", kCellScreen);
    clearedFlag->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    clearedFlag->setPosition(0.84f * kWidth, 0.8f * kHeight);
    // The flag and the button share the right side of the row, and drawInfo shows one or the
    // other.
    clearedFlag->setVisible(false);
    background->addChild(clearedFlag, 3);
    const platform::Size flagSize = clearedFlag->getContentSize();
    cellLabel(clearedFlag, Language::Lang("common_690"), 20.0f, platform::Color3B(246, 206, 44), platform::Vec2(0.5f, 0.5f),
              flagSize.width / 2.0f, flagSize.height * 0.65f);
    ZubNode::ZubLabel* done = cellLabel(clearedFlag, Language::Lang("common_1065"), 28.0f, platform::Color3B::WHITE,
                                        platform::Vec2(0.5f, 0.5f), flagSize.width / 2.0f, flagSize.height * 0.4f);
    // The lower bound keeps the limit positive for a narrow flag: a width of 20 would give -5, and
    // 1 is used instead.
    done->setMaxScaleWidth(std::max(flagSize.width - 25.0f, 1.0f));

    completeButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_Complete(sender); });
    // Without a button completeLabel stays null as well, so drawInfo tests each before use.
    if (completeButton != nullptr) {
        completeButton->setTextureSize(platform::Size(kButtonWidth, kButtonHeight));
        completeButton->setContentSize(platform::Size(kButtonWidth, kButtonHeight));
        completeButton->setPosition(0.85f * kWidth, 0.39f * kHeight);
        completeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        background->addChild(completeButton, 3);
        completeLabel = ui_nodes::label(Language::Lang("common_1065"), kCellFont, 28.0f, platform::Color3B::WHITE);
        completeLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        completeLabel->setMaxScaleWidth(kButtonWidth - 30.0f);
        completeLabel->setPosition(kButtonWidth / 2.0f, kButtonHeight / 2.0f);
        completeButton->addChild(completeLabel, 2);
    }
}

// Null means either an index outside 0 to 2 or a cell that could not be made.
CellItem* CellMission::getRewardCell(int i) const {
    return i >= 0 && i < kRewardCells ? rewardCells[static_cast<std::size_t>(i)] : nullptr;
}

void CellMission::setScrollView(platform::ScrollView* view) {
    if (completeButton != nullptr) completeButton->setScrollView(view);
    for (int i = 0; i < 2; ++i) {
        if (CellItem* cell = rewardCells[static_cast<std::size_t>(i)]) if (cell->getButton() != nullptr) cell->getButton()->setScrollView(view);
    }
}

// Returns false when the record matching the kind is not set or has no steps; a record of the
// other kind is ignored. Callers pass a fresh Shown, because the achievement branch leaves the
// third reward and questType at their defaults.
bool CellMission::readShown(Shown& shown) {
    if (kind == ACHIEVEMENT && achievement != nullptr) {
        shown.steps = static_cast<int>(achievement->getLevels().size());
        if (shown.steps == 0) return false;
        // The last step is still open while the level equals the step count: with 3 steps, level 3
        // is in progress and level 4 is finished.
        shown.finished = achievement->getLevel() > shown.steps;
        shown.step = achievement->levelInForce();
        shown.title = achievement->getQuestName();
        shown.desc = achievement->getQuestDesc();
        shown.count = achievement->getCount();
        shown.target = achievement->getTarget();
        for (int i = 0; i < 2; ++i) shown.rewards[static_cast<std::size_t>(i)] = achievement->getReward(i);
        return true;
    }
    if (kind == DAILY_QUEST && dailyQuest != nullptr) {
        shown.steps = static_cast<int>(dailyQuest->getLevels().size());
        // Checked before currentLevel, since a record without steps has no level to read.
        if (shown.steps == 0) return false;
        const QuestDailyLevel& level = dailyQuest->currentLevel();
        shown.finished = dailyQuest->getLevel() > shown.steps;
        // A finished quest goes on showing its last step: level 4 of 3 gives step 3.
        shown.step = std::min(dailyQuest->getLevel(), shown.steps);
        shown.title = level.title;
        shown.desc = level.desc;
        shown.count = dailyQuest->getCount();
        shown.target = level.questCount;
        for (int i = 0; i < kRewardCells; ++i) shown.rewards[static_cast<std::size_t>(i)] = level.rewards.at(i);
        shown.questType = dailyQuest->getQuestType();
        return true;
    }
    return false;
}

// An exact match counts, so 10 of 10 is true. False can also mean that there is nothing to read.
bool CellMission::isMaxCount() {
    Shown shown;
    return readShown(shown) && shown.count >= shown.target;
}

bool CellMission::isMaxLevel() {
    Shown shown;
    return readShown(shown) && shown.finished;
}

// Can be called again whenever the record changes, as each path sets the flag, button and full
// gauge anew. If nothing can be read, the previous drawing stays.
void CellMission::drawInfo(bool gradePoint) {
    Shown shown;
    if (!readShown(shown)) return;
    // Stopped before any branch, so a shine started for an earlier claimable step does not run on
    // after the claim.
    if (shine != nullptr) shine->stopEffect();

    // The third reward needs a nonzero type and either pass type 1 or a nonzero quest type. With
    // quest type 0 and pass type 0 it is hidden, while quest type 2 shows it under any pass type.
    const std::array<bool, kRewardCells> rewardShown = {
        true, true,
        shown.rewards[2].type != 0 && (UserInfo::getInstance().getPassType() == 1 || shown.questType != 0)};
    for (int i = 0; i < kRewardCells; ++i) {
        CellItem* cell = rewardCells[static_cast<std::size_t>(i)];
        if (cell == nullptr) continue;
        const QuestReward& reward = shown.rewards[static_cast<std::size_t>(i)];
        cell->setVisible(rewardShown[static_cast<std::size_t>(i)]);
        cell->setReward(reward.type, reward.idx, reward.count);
        cell->showGradePoint(gradePoint);
    }
    nameLabel->setString(ZubUtils::format("Lv%d. %s", shown.step, shown.title.c_str()));
    contentLabel->setString(shown.desc);

    if (shown.finished) {
        if (completeButton != nullptr) completeButton->setVisible(false);
        // The full gauge stands in for the bar here, as this branch returns without setting the
        // progress.
        gaugeFull->setVisible(true);
        clearedFlag->setVisible(true);
        countLabel->setString("Clear");
        return;
    }
    if (completeButton != nullptr) completeButton->setVisible(true);
    clearedFlag->setVisible(false);
    // Capped for display only: 130 of 100 reads 100/100 and gives the bar no more than its target.
    const std::int64_t reached = std::min(shown.count, shown.target);
    // The casts match %lld on platforms where std::int64_t is not long long.
    countLabel->setString(ZubUtils::format("%lld/%lld", static_cast<long long>(reached), static_cast<long long>(shown.target)));
    ProgressGauge{gaugeBack, gauge}.setProgress(reached, shown.target);
    const bool claimable = shown.count >= shown.target;
    // An unreached step keeps its button visible but disabled.
    if (completeButton != nullptr) completeButton->setEnabled(claimable);
    gaugeFull->setVisible(claimable);
    // Both colours are set explicitly, so a row that moves on to an unreached step gets its black
    // outline back.
    if (completeLabel != nullptr) completeLabel->enableOutline(claimable ? platform::Color4B(kReachedOutline, 255) : platform::Color4B::BLACK, 2);
    if (shine != nullptr && claimable) shine->startEffect();
}

void CellMission::onClick_Complete(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (kind != ACHIEVEMENT && kind != DAILY_QUEST) return;
    Shown shown;
    // Tested again at the press, as the record may have changed since the last draw. Passing it
    // also proves that the record for this kind is not null, which the requests below rely on.
    if (!readShown(shown) || shown.finished || shown.count < shown.target) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The row stays alive until the reply has come or the request is given up.
    const platform::RefPtr<CellMission> held(this);
    // The callback owns a copy of the reference, so it can use the row even if the list has
    // dropped it. It hides the loading popup opened above, then reads the record afresh, so a
    // raised level shows as the next step or the cleared flag.
    auto redraw = [held](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        held->drawInfo(false);
    };
    if (kind == ACHIEVEMENT) {
        // The request takes a list of ids; this row sends just its own. The cast is needed because
        // braces do not allow narrowing from a signed value.
        PacketManager::Quests::finishAchievementQuest({static_cast<unsigned int>(achievement->getIdx())}, true, redraw);
    } else {
        PacketManager::Quests::finishDailyQuest({static_cast<unsigned int>(dailyQuest->getIdx())}, redraw);
    }
}
