/*
 * Lays out the row once in initUI, then fills it on drawInfo from the mission set beforehand and
 * the player's count for that mission's event type. Rewards are packed from the right edge inward,
 * and whether the third cell ends up in use picks the narrow or the wide gauge. That layout step
 * finishes in placeOnGauge, which centres the gauge's parts again, so a change of gauge size has
 * to be followed by it. The order is create, setMission, drawInfo; drawing again with another
 * mission reuses the same nodes.
 */
#include "features/event/event_detail_mission_list.h"

#include <new>

#include "data/game_manager.h"
#include "data/quests/info_week_mission.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/button_look.h"
#include "ui/cell_item.h"
#include "ui/cells/gauge_effect.h"

namespace {

constexpr const char* kRowScreen = "event mission row";
constexpr const char* kRowFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kMissionBrown(94, 72, 50);
const platform::Color3B kMissionCaption(187, 114, 61);
const platform::Color3B kMissionDone(246, 206, 44);
// Gauge widths in the row's units: narrow with three rewards, wide with fewer.
constexpr float kNarrowGauge = 240.0f;
constexpr float kWideGauge = 280.0f;
// The bar and full pictures are drawn for the wide gauge; the narrow one squeezes them.
constexpr float kNarrowScale = 0.85294116f;
constexpr float kCellScale = 0.48f;
constexpr float kCellStep = 90.0f;
// The value of this setting is used as the reward index on a locked row.
constexpr int kLockRewardSetting = 189;

}  // namespace

EventDetailMissionList* EventDetailMissionList::create() {
    // The non-throwing form returns null when memory runs out, which the next line turns into a
    // null result.
    auto* row = new (std::nothrow) EventDetailMissionList;
    if (row == nullptr) return nullptr;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->mission = nullptr;
    // Building the parts here means a row from create() has its nodes before setMission or
    // drawInfo is called.
    row->initUI();
    row->autorelease();
    return row;
}

void EventDetailMissionList::initUI() {
    rowBg = ui_nodes::sprite("res/ui/event/event_list_bg_2.png", kRowScreen);
    addChild(rowBg);
    const platform::Size size = rowBg->getContentSize();
    const float w = size.width;
    const float h = size.height;
    // The row takes its picture's size, and the positions below are fractions of it or offsets
    // from its right edge.
    setContentSize(size);
    rowBg->setPosition(w * 0.5f, h * 0.5f);

    nameLabel = ui_nodes::label("Name", kRowFont, 24, kMissionBrown);
    nameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    nameLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    nameLabel->setPosition(w * 0.05f, h * 0.65f);
    nameLabel->setMaxScaleWidth(kNarrowGauge);
    rowBg->addChild(nameLabel);

    gaugeBg = ui_nodes::panel("res/ui/event/event_gauge_bg.png", kRowScreen);
    gaugeBg->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // Just the width is forced; the height stays the picture's own.
    gaugeBg->setContentSize(platform::Size(kNarrowGauge, gaugeBg->getContentSize().height));
    gaugeBg->setPosition(w * 0.045f, h * 0.4f);
    rowBg->addChild(gaugeBg);

    gaugeBar = ZubNode::ZubSprite::create("res/ui/event/event_gauge_1.png");
    // A missing picture is replaced by an empty sprite, because the later code uses gaugeBar
    // without a null test.
    if (gaugeBar == nullptr) gaugeBar = ZubNode::ZubSprite::create();
    gaugeBar->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    // A midpoint at the left edge and a change rate along x alone make the bar grow from left to
    // right.
    gaugeBar->setProgressMid(platform::Vec2(0.0f, 0.5f));
    gaugeBar->setProgressRate(platform::Vec2(1.0f, 0.0f));
    gaugeBar->setPercentage(0.0f);
    gaugeBg->addChild(gaugeBar, 1);
    // Covers the bar once the target is reached. Depth 2 puts it above the bar at 1 and below the
    // count text at 3.
    gaugeFull = ui_nodes::panel("res/ui/event/event_gauge_2.png", kRowScreen);
    gaugeFull->setVisible(false);
    gaugeBg->addChild(gaugeFull, 2);
    const platform::Size gauge = gaugeBg->getContentSize();
    gaugeShine = GaugeEffect::create(gauge);
    // The shine is optional: when it cannot be built the gauge works without it, and each later
    // use tests for null.
    if (gaugeShine != nullptr) {
        gaugeShine->setPosition(0.0f, gauge.height * 0.5f);
        gaugeShine->setVisible(false);
        gaugeBg->addChild(gaugeShine, 2);
    }
    countLabel = ui_nodes::label("0/0", kRowFont, 22, platform::Color3B::WHITE);
    countLabel->enableOutline(platform::Color4B::BLACK, 1);
    gaugeBg->addChild(countLabel, 3);

    rewardLabel = ui_nodes::label(Language::Lang("common_740"), kRowFont, 22, kMissionCaption);
    rewardLabel->setName("reward");
    rewardLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    rewardLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    rewardLabel->setMaxScaleWidth(100.0f);
    rewardLabel->setPosition(w - 310.0f, nameLabel->getPositionY());
    rowBg->addChild(rewardLabel);
    stateLabel = ui_nodes::label(Language::Lang("common_1428"), kRowFont, 24, kMissionBrown);
    stateLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    stateLabel->setMaxScaleWidth(100.0f);
    rowBg->addChild(stateLabel);

    // Cell centres run leftwards: w - 72, w - 162, w - 252. The first reward is therefore the
    // rightmost, and the captions end at w - 310, left of the third cell.
    float x = w - 72.0f;
    for (CellItem*& cell : rewardCells) {
        cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        // Skips the step in x as well, so a cell that fails to build leaves no gap; its array
        // entry stays null.
        if (cell == nullptr) continue;
        cell->setScale(kCellScale);
        cell->setPosition(x, h * 0.5f);
        const platform::Size box = cell->getContentSize();
        // Hidden until showCheckOnItem, which finds it by the name "check"; renaming one side
        // breaks the other.
        platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kRowScreen);
        check->setName("check");
        check->setScale(0.6f);
        check->setAnchorPoint(platform::Vec2(0.5f, 0.6f));
        check->setPosition(box.width * 0.5f, box.height);
        check->setVisible(false);
        cell->addChild(check, 10);
        rowBg->addChild(cell);
        x -= kCellStep;
    }
    // Comes last because it reads the gauge's size and the reward caption's position.
    placeOnGauge();
}

void EventDetailMissionList::setScrollView(platform::ScrollView* view) {
    for (CellItem* cell : rewardCells)
        if (cell != nullptr && cell->getButton() != nullptr) cell->getButton()->setScrollView(view);
}

void EventDetailMissionList::drawInfo() {
    if (mission == nullptr) return;
    // The count is kept per event type, so missions with the same event type share one progress
    // value.
    const long long current = UserInfo::getInstance().getWeekMissionCount(mission->getEventType());
    const long long target = mission->getEventCount();
    int filled = 0;
    for (int i = 0; i < kRewardCells; ++i) {
        const int type = mission->getRewardType(i);
        if (type == 0) continue;
        // Empty reward slots are skipped and the rest packed. With types 3, 0, 5 the first cell
        // gets reward 0, the second gets reward 2 and the third is hidden, which leads to the wide
        // layout.
        CellItem* cell = rewardCells.at(static_cast<std::size_t>(filled++));
        if (cell == nullptr) continue;
        cell->setReward(type, mission->getRewardIndex(i), mission->getRewardCount(i));
        cell->setVisible(true);
    }
    // Cells beyond the filled ones may still hold a former mission's reward, since rows are
    // reused.
    for (int i = filled; i < kRewardCells; ++i)
        if (CellItem* cell = rewardCells.at(static_cast<std::size_t>(i))) cell->setVisible(false);

    nameLabel->setString(mission->getName());
    gaugeBar->setPercentage(mission->getPercent());
    // A count equal to the target already counts as finished.
    if (current < target) {
        countLabel->setString(ZubUtils::format("%lld / %lld", current, target));
        stateLabel->setString(Language::Lang("common_1428"));
        stateLabel->setColor(kMissionBrown);
        // Removes the outline that a finished mission shown earlier in this row would have left.
        stateLabel->disableEffect(platform::Label::Effect::OUTLINE);
        gaugeFull->setVisible(false);
        setStopGaugeEff();
    } else {
        // The target is printed twice to cap the text: 12 of 10 reads "10 / 10".
        countLabel->setString(ZubUtils::format("%lld / %lld", target, target));
        stateLabel->setString(Language::Lang("common_862"));
        stateLabel->setColor(kMissionDone);
        stateLabel->enableOutline(platform::Color4B::BLACK, 1);
        gaugeFull->setVisible(true);
        if (gaugeShine != nullptr) gaugeShine->startEffect();
    }
    if (UserInfo::getGradePoint()) {
        for (CellItem* cell : rewardCells)
            if (cell != nullptr) cell->showGradePoint(true);
    }
    // Has to follow the filling above, as the third cell's visibility is the result of it. A third
    // cell that was not built counts as hidden.
    const CellItem* third = rewardCells.back();
    setLayoutByRewardCnt(third == nullptr || !third->isVisible());
}

void EventDetailMissionList::setLayoutByRewardCnt(bool wide) {
    // Passing false shows the third cell whatever it holds; drawInfo does so when that cell was
    // filled.
    if (CellItem* third = rewardCells.back()) third->setVisible(!wide);
    const float h = gaugeBg->getContentSize().height;
    gaugeBg->setContentSize(platform::Size(wide ? kWideGauge : kNarrowGauge, h));
    // At the narrow scale a width of 280 becomes about 238.8, just inside the 240 frame.
    const float scale = wide ? 1.0f : kNarrowScale;
    gaugeBar->setScaleX(scale);
    gaugeFull->setScaleX(scale);
    nameLabel->setMaxScaleWidth(wide ? kWideGauge : kNarrowGauge);
    button_look::setFontSize(*rewardLabel, wide ? 24.0f : 22.0f);
    rewardLabel->setMaxScaleWidth(wide ? 150.0f : 100.0f);
    button_look::setFontSize(*stateLabel, wide ? 26.0f : 24.0f);
    stateLabel->setMaxScaleWidth(wide ? 150.0f : 100.0f);
    // With two cells the leftmost centre is w - 162, so the caption can move right from w - 310 to
    // w - 220.
    rewardLabel->setPosition(rowBg->getContentSize().width - (wide ? 220.0f : 310.0f), nameLabel->getPositionY());
    if (gaugeShine != nullptr) {
        // Visibility stands for "running" and is read before the resize. A running shine is
        // stopped and started so that it plays at the new size.
        const bool running = gaugeShine->isVisible();
        gaugeShine->resize(gaugeBg->getContentSize());
        if (running) {
            gaugeShine->stopEffect();
            gaugeShine->startEffect();
        }
    }
    placeOnGauge();
}

// Bar, full picture, count and shine are children of the gauge and use its local coordinates. The
// state text hangs on the row, so it takes the gauge's own y and the reward caption's x.
void EventDetailMissionList::placeOnGauge() {
    const platform::Size gauge = gaugeBg->getContentSize();
    const platform::Vec2 middle(gauge.width * 0.5f, gauge.height * 0.5f);
    gaugeBar->setPosition(middle);
    gaugeFull->setPosition(middle);
    countLabel->setPosition(middle);
    if (gaugeShine != nullptr) gaugeShine->setPosition(0.0f, gauge.height * 0.5f);
    stateLabel->setPosition(rewardLabel->getPositionX(), gaugeBg->getPositionY());
}

void EventDetailMissionList::showLock(bool withReward) {
    // The darkened copy takes the background's place, so what lies under the row shows through it.
    for (platform::Node* child : getChildren()) child->setVisible(false);
    // Created after the loop, so it is not hidden with the rest. Hiding rowBg also hides what
    // hangs on it, and the cover takes the same centre.
    platform::Sprite* cover = ui_nodes::sprite("res/ui/event/event_list_bg_2.png", kRowScreen);
    cover->setName("lock");
    cover->setColor(platform::Color3B::BLACK);
    // 180 of 255 is about 71 percent opaque.
    cover->setOpacity(180);
    const platform::Size size = rowBg->getContentSize();
    cover->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(cover, 20);
    ZubNode::ZubLabel* caption = ui_nodes::label("", kRowFont, 24, platform::Color3B::WHITE);
    caption->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    caption->setPosition(size.width * 0.5f, 0.0f);
    cover->addChild(caption);
    if (withReward) {
        if (CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {})) {
            // One piece of reward type 3. If the cell cannot be built, the caption is still set.
            cell->setReward(3, GameManager::GetSettingInt(static_cast<E_SETTING>(kLockRewardSetting)), 1);
            cell->setScale(kCellScale);
            cell->setPosition(size.width * 0.5f, size.height * 0.5f);
            cover->addChild(cell);
        }
        caption->setString(Language::Lang("common_1571"));
    } else {
        platform::Sprite* lock = ui_nodes::sprite("res/ui/common/common_icon_lock_1.png", kRowScreen);
        lock->setPosition(size.width * 0.5f, size.height * 0.5f);
        cover->addChild(lock);
    }
}

// Hidden cells are marked too, but a check shows only while its cell does.
void EventDetailMissionList::showCheckOnItem() {
    for (CellItem* cell : rewardCells)
        if (cell != nullptr) {
            if (platform::Node* check = cell->getChildByName("check")) check->setVisible(true);
        }
}

void EventDetailMissionList::setStopGaugeEff() {
    if (gaugeShine != nullptr) gaugeShine->stopEffect();
}
