/*
 * Builds one stage's column from the bottom up and switches its look. create runs init and then
 * initUI, and the setters rely on the sprites made there. A single cleared flag drives the look:
 * setClear and setNormal write it, while setClicked and setAuto only read it, so a selected row
 * can always return to its own look.
 */
#include "features/dungeons/gm_raid_stage_list.h"

#include "data/rewards/struct_reward.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

constexpr const char* kScreenGmStage = "GM raid stage";
constexpr const char* kNormalGmStage = "res/ui/dungeon_defense/dungeon_defense_stage0.png";
constexpr const char* kNextGmStage = "res/ui/dungeon_defense/dungeon_defense_stage1.png";
constexpr const char* kClearedGmStage = "res/ui/dungeon_defense/dungeon_defense_stage2.png";
constexpr const char* kChosenClearedGmStage = "res/ui/dungeon_defense/dungeon_defense_stage3.png";

}  // namespace

// A failed init deletes the row and gives null. A finished row is autoreleased, so the caller has
// to add it to a parent or retain it to keep it.
GmRaidStageList* GmRaidStageList::create(platform::ScrollView* view) {
    auto* row = new GmRaidStageList;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->initUI(view);
    row->autorelease();
    return row;
}

bool GmRaidStageList::init() {
    if (!platform::Node::init()) return false;
    setContentSize(platform::Size(kWidth, kHeight));
    return true;
}

void GmRaidStageList::initUI(platform::ScrollView* view) {
    circle = ui_nodes::sprite(kNormalGmStage, kScreenGmStage);
    circleImage = kNormalGmStage;
    circle->setPosition(kWidth * 0.5f, kHeight * 0.2f);
    addChild(circle, 1);
    numberLabel = ui_nodes::outlinedLabel("", 26.0f, platform::Color3B::WHITE);
    numberLabel->setPosition(circle->getContentSize().width / 2.0f, circle->getContentSize().height / 2.0f);
    circle->addChild(numberLabel);
    arrow = ui_nodes::sprite("res/ui/common/common_arrow_4.png", kScreenGmStage);
    arrow->setRotation(90.0f);
    // Everything above is stacked from the circle's measured top edge, so another circle image
    // moves the arrow and the reward with it.
    const platform::Rect circleBox = circle->getBoundingBox();
    const platform::Size arrowSize = arrow->getContentSize();
    // Turned a quarter, the arrow stands as tall as it was wide.
    arrow->setPosition(kWidth * 0.5f, circleBox.getMaxY() + 10.0f + arrowSize.width / 2.0f);
    addChild(arrow, 1);
    rewardBg = ui_nodes::sprite("res/ui/equip/equip_icon_bg_rectangle_1.png", kScreenGmStage);
    rewardBg->setName("REWARD_BG");
    rewardBg->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    rewardBg->setScale(kRewardScale);
    // Starts at the arrow's tip: an arrow 40 wide is centred 30 above the circle, and the reward
    // begins 50 above it.
    rewardBg->setPosition(kWidth * 0.5f, arrow->getPositionY() + arrowSize.width / 2.0f);
    addChild(rewardBg, 1);
    const platform::Size bg = rewardBg->getContentSize();
    rewardCell = CellItem::create(CellItem::CELLITEM_REWARD, view, nullptr);
    // Without a cell the row still works; setRewardItem then does nothing.
    if (rewardCell != nullptr) {
        rewardCell->setPosition(bg.width / 2.0f, bg.height / 2.0f);
        rewardBg->addChild(rewardCell, 1);
    }
    check = ui_nodes::sprite("res/ui/common/common_check_1.png", kScreenGmStage);
    // The check inherits its parent's scale, so it shows at 4 times 0.54, or 2.16 times its image
    // size.
    check->setScale(4.0f);
    check->setPosition(bg.width / 2.0f, bg.height / 2.0f);
    check->setVisible(false);
    rewardBg->addChild(check, 2);
}

// Keeps the path together with the texture, so getCircleImage names what is shown.
void GmRaidStageList::setCircle(const char* image) {
    circleImage = image;
    circle->setTexture(image);
}

void GmRaidStageList::setStage(int number) {
    stage = number;
    numberLabel->setString(ZubUtils::format("%d", number));
}

void GmRaidStageList::setRewardItem(const StructReward& reward) {
    if (rewardCell == nullptr) return;
    rewardCell->setReward(reward, true);
    rewardCell->drawInfo(0);
}

void GmRaidStageList::setClear() {
    cleared = true;
    check->setVisible(true);
    setCircle(kClearedGmStage);
}

void GmRaidStageList::setNormal() {
    cleared = false;
    check->setVisible(false);
    setCircle(kNormalGmStage);
}

// Leaves the flag untouched, which is what lets setAuto undo the selection.
void GmRaidStageList::setClicked() { setCircle(cleared ? kChosenClearedGmStage : kNextGmStage); }

void GmRaidStageList::setAuto() {
    if (cleared) {
        setClear();
    } else {
        setNormal();
    }
}
