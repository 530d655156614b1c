/*
 * Creates the popup's widgets and places them on one background panel: weekday tabs, floor list,
 * monster cells, reward and relic cells, and the bottom buttons. Many positions are worked out
 * from the edges of widgets placed earlier, so the order of creation is part of the layout. Taps
 * are routed to the popup's handlers, and the created nodes are kept in members for the other
 * methods to update. Cells and labels that depend on the chosen floor start out empty or neutral.
 */
#include "data/e_goods.h"
#include "features/dungeons/dungeon_defense_layout.h"
#include "features/dungeons/dungeon_defense_popup.h"
#include "features/dungeons/sweep_buttons.h"
#include "platform/actions/actions.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace defense_layout = dungeon_defense_layout;

namespace {

const platform::Color3B kTitleBrownDefLayout(63, 52, 41);
const platform::Color3B kGreyTextDefLayout(169, 178, 193);
const platform::Color3B kPaperTextDefLayout(94, 72, 50);
// Horizontal centres of the monster cells as shares of the background's width; on a width of 704
// the first is at about 113 and the third at 352. The array takes its length from kMonsterCells,
// and a share left out would become 0 and put that cell at the left edge.
constexpr float kMonsterXSharesDefLayout[DungeonDefensePopup::kMonsterCells] = {0.16f, 0.33f, 0.5f, 0.67f, 0.84f};

ZubNode::ZubLabel* captionLabelDefLayout(const char* key, float size) {
    return ui_nodes::label(Language::Lang(key), defense_layout::kFont, size, kGreyTextDefLayout);
}

// Lower edge of a node in its parent's coordinates, with anchor and scale counted in. A node at y
// = 100 with anchor 0.5, height 40 and scale 0.5 ends at 100 - 10 = 90. Results can be compared
// only between nodes of the same parent, and only once anchor, scale and position are set.
float bottomOfDefLayout(const platform::Node* node) {
    return node->getPositionY() - node->getAnchorPoint().y * node->getContentSize().height * node->getScaleY();
}

// Upper edge by the same reckoning: the node from that example reaches 100 + 10 = 110.
float topOfDefLayout(const platform::Node* node) {
    return node->getPositionY() + (1.0f - node->getAnchorPoint().y) * node->getContentSize().height * node->getScaleY();
}

// Left edge in the parent's coordinates. With anchor x = 1 the whole scaled width is subtracted,
// as for the relic cells.
float leftOfDefLayout(const platform::Node* node) {
    return node->getPositionX() - node->getAnchorPoint().x * node->getContentSize().width * node->getScaleX();
}

float rightOfDefLayout(const platform::Node* node) {
    return node->getPositionX() + (1.0f - node->getAnchorPoint().x) * node->getContentSize().width * node->getScaleX();
}

}  // namespace

// Has to run before drawBottomButtons, which uses the three bottom buttons without checking them.
// It appends to the tab and cell lists, so a second run would add a second set of widgets.
void DungeonDefensePopup::initUI() {
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(704.0f, 1248.0f), defense_layout::kScreen);
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f - 30.0f);
    addChild(background);
    // Children of the background are placed in its own coordinates, so this size, not the popup's,
    // is the base for the positions below.
    const platform::Size bg = background->getContentSize();

    ZubNode::ZubButton* tabHolder = ZubNode::ZubButton::create();
    tabHolder->setPosition(platform::Vec2::ZERO);
    tabHolder->setContentSize(bg);
    background->addChild(tabHolder, 1);

    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_900"), defense_layout::kFont, 32.0f, kTitleBrownDefLayout);
    title->setPosition(bg.width / 2.0f, bg.height - 40.0f);
    background->addChild(title);

    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClickClose(sender); });
    // The button may fail to be created; the popup is then built without it.
    if (close != nullptr) {
        close->setName("closeButton");
        close->setPosition(bg.width - 40.0f, bg.height - 40.0f);
        background->addChild(close);
    }

    platform::Sprite* art = ui_nodes::sprite("res/ui/dungeon_defense/dungeon_defense_art_1.png", defense_layout::kScreen);
    // The artwork is drawn at twice its size. bottomOfDefLayout includes this scale, so the floor
    // label below follows the drawn edge.
    art->setScale(2.0f);
    art->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    art->setPosition(bg.width / 2.0f, 1162.5f);
    background->addChild(art);

    // The tabs share the width left after a margin of 10 on each side: with seven tabs on 704 that
    // is 684 / 7, or about 97.7 each.
    const float tabWidth = (bg.width - 20.0f) / kWeekdays;
    for (int i = 0; i < kWeekdays; ++i) {
        ZubNode::ZubButtonItem* tab = ZubNode::ZubButtonItem::create(
            "res/ui/common/common_tap_off.png", "res/ui/common/common_tap_on.png", "res/ui/common/common_tap_on.png",
            [this](ZubNode::ZubButtonItem* sender) { onClickTab(sender); });
        // A tab that can't be created leaves a gap in the row and makes the list shorter, so a
        // tab's place in the list may differ from its weekday. The tag still tells the weekday.
        if (tab == nullptr) continue;
        tab->setTextureSize(platform::Size(tabWidth, tab->getContentSize().height));
        tab->setAnchorPoint(platform::Vec2::ZERO);
        tab->setPosition(10.0f + static_cast<float>(i) * tabWidth, 737.5f);
        // The tag counts from zero and the node name from one, so tag 0 belongs to "tab_1".
        tab->setTag(i);
        tab->setName(ZubUtils::format("tab_%d", i + 1));
        tab->createLabel(yoilLabels[static_cast<std::size_t>(i)], defense_layout::kFont, 24.0f, platform::Color3B::WHITE);
        if (tab->label != nullptr) tab->label->setPositionX(tab->label->getPositionX() - 5.0f);
        tabHolder->addChild(tab);
        tabs.pushBack(tab);
    }

    floorLabel = ui_nodes::label(Language::Lang("common_927"), defense_layout::kFont, 24.0f, platform::Color3B::WHITE);
    floorLabel->enableOutline(platform::Color4B::BLACK, 1);
    floorLabel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    floorLabel->setPosition(bg.width / 2.0f, bottomOfDefLayout(art) - 125.0f);
    background->addChild(floorLabel);

    // The container is fully transparent and only carries what scrolls. Both progress lines are
    // its children, so they move together with it.
    stageContainer = platform::LayerColor::create(platform::Color4B(255, 255, 255, 0));
    stageView = platform::ScrollView::create(platform::Size(bg.width - 24.0f, 85.0f), stageContainer);
    stageView->setName("stageView");
    stageView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    stageView->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    stageView->setPosition(12.0f, bottomOfDefLayout(floorLabel) - 100.0f);
    stageView->setContentOffset(platform::Vec2::ZERO);
    background->addChild(stageView);
    lineBackground = ui_nodes::panel("res/ui/dungeon_defense/dungeon_defense_stage_linebg.png", defense_layout::kScreen);
    lineBackground->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    stageContainer->addChild(lineBackground);
    progressLine = ui_nodes::panel("res/ui/dungeon_defense/dungeon_defense_stage_line.png", defense_layout::kScreen);
    progressLine->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    stageContainer->addChild(progressLine);

    platform::Scale9Sprite* firstLine = ui_nodes::panel("res/ui/unit/unit_popup_line_1.png", defense_layout::kScreen);
    // Only the width is stretched; the height stays that of the image.
    firstLine->setContentSize(platform::Size(bg.width - 24.0f, firstLine->getContentSize().height));
    firstLine->setPosition(bg.width / 2.0f, bottomOfDefLayout(floorLabel) - 127.5f);
    background->addChild(firstLine);

    // Anchored at its bottom edge, so it reaches from 34 up to 34 + 144 = 178. The reward and
    // relic rows are placed from that upper edge.
    bottomPanel = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(684.0f, 144.0f), defense_layout::kScreen);
    bottomPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomPanel->setPosition(bg.width / 2.0f, 34.0f);
    background->addChild(bottomPanel);
    const platform::Size panel = bottomPanel->getContentSize();
    const platform::Size buttonSize(defense_layout::kButtonWidth, defense_layout::kButtonHeight);
    joinButton = TextButton::create(TextButton::TYPE_GREEN, buttonSize,
                                    [this](ZubNode::ZubButtonItem* sender) { onClickDungeonJoin(sender); });
    joinButton->setName("JOIN");
    joinButton->setText(Language::Lang("common_1224"), 0.0f);
    // Join and sweep stand on either side of the panel's centre, each moved by half a button plus
    // 15, which leaves a gap of 30 between them.
    joinButton->setPosition(panel.width / 2.0f + defense_layout::kButtonWidth / 2.0f + 15.0f, panel.height * defense_layout::kButtonYShare);
    bottomPanel->addChild(joinButton);
    freeSweepButton = TextButton::create(TextButton::TYPE_PURPLE, buttonSize,
                                         [this](ZubNode::ZubButtonItem* sender) { onClickDungeonClear(sender); });
    freeSweepButton->setName("CLEARFREE");
    freeSweepButton->setText(Language::Lang("common_888"), 0.0f);
    freeSweepButton->setPosition(panel.width / 2.0f - defense_layout::kButtonWidth / 2.0f - 15.0f, panel.height * defense_layout::kButtonYShare);
    bottomPanel->addChild(freeSweepButton);
    // Takes the same place as the free sweep button, so just one of the two may be visible at a
    // time; drawBottomButtons sees to that. Both lead to the same handler, which tells the cases
    // apart by sweepState and not by the sender.
    gemSweepButton = sweep_buttons::addGemButton(bottomPanel, buttonSize, freeSweepButton->getPosition(),
                                                 [this](ZubNode::ZubButtonItem* sender) { onClickDungeonClear(sender); });

    ZubNode::ZubLabel* monsterCaption = captionLabelDefLayout("common_567", 20.0f);
    monsterCaption->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    monsterCaption->setPosition(bg.width / 2.0f, bottomOfDefLayout(firstLine) - 15.0f);
    background->addChild(monsterCaption);
    for (int i = 0; i < kMonsterCells; ++i) {
        auto* cell = new CellMonster(nullptr);
        // Gives the reference from new to the release pool, so the cell has to be added to a
        // parent within this pass to stay alive.
        cell->autorelease();
        cell->setScale(0.6f);
        cell->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        // The cells hang from their top edge 80 below the caption, and the dividing line follows
        // at 160, so a cell's scaled height must stay under 80 to clear it.
        cell->setPosition(bg.width * kMonsterXSharesDefLayout[i], bottomOfDefLayout(monsterCaption) - 80.0f);
        cell->callback = [this](CellMonster* tapped) { onClickMonster(tapped); };
        cell->setName(ZubUtils::format("monster_%d", i + 1));
        background->addChild(cell);
        monsterCells.pushBack(cell);
    }
    platform::Scale9Sprite* secondLine = ui_nodes::panel("res/ui/unit/unit_popup_line_1.png", defense_layout::kScreen);
    secondLine->setContentSize(platform::Size(bg.width - 24.0f, secondLine->getContentSize().height));
    secondLine->setPosition(bg.width / 2.0f, bottomOfDefLayout(monsterCaption) - 160.0f);
    background->addChild(secondLine);

    // One baseline for both rows: with the panel's top at 178 the cells stand at 198.
    const float cellsY = topOfDefLayout(bottomPanel) + 20.0f;
    float nextX = 70.0f;
    for (int j = 0; j < kRewardCells; ++j) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        cell->setScale(0.5f);
        cell->setAnchorPoint(platform::Vec2::ZERO);
        cell->setPosition(nextX, cellsY);
        cell->setName(ZubUtils::format("reward_%d", j + 1));
        background->addChild(cell);
        rewardCells.pushBack(cell);
        // The next cell starts 12.5 after the scaled right edge of this one. If a cell were 160
        // wide, the second would start at 70 + 80 + 12.5 = 162.5.
        nextX = rightOfDefLayout(cell) + 12.5f;
    }
    // The relic row is built from right to left, so k = 0 is the rightmost cell.
    float nextRight = bg.width - 70.0f;
    for (int k = 0; k < kRelicCells; ++k) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr,
                                          [this](CellItem* tapped) { onClickRandomRelic(tapped); });
        cell->setScale(0.5f);
        cell->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        cell->setPosition(nextRight, cellsY);
        // Reverses the building order, so the leftmost cell has tag 0 and tags rise to the right.
        // onClickRandomRelic turns the tag into a grade; with three cells, k = 0, 1, 2 get tags 2,
        // 1, 0 and open grades 5, 4, 3.
        cell->setTag(kRelicCells - 1 - k);
        cell->setName(ZubUtils::format("relic_%d", k));
        background->addChild(cell);
        relicCells.pushBack(cell);
        nextRight = leftOfDefLayout(cell) - 12.5f;
        platform::Sprite* badge = ui_nodes::sprite("res/ui/dungeon_defense/dungeon_defense_percent_bg_1.png", defense_layout::kScreen);
        // The badge is a child of the background and not of the cell, so the cell's scale of 0.5
        // doesn't shrink it. The number in its name is k, not the cell's tag.
        badge->setName(ZubUtils::format("bg_%d", k));
        // This anchor sets the badge over the cell's upper right corner, with 7.5 percent of its
        // size sticking out on both sides.
        badge->setAnchorPoint(platform::Vec2(0.925f, 0.925f));
        badge->setPosition(rightOfDefLayout(cell), topOfDefLayout(cell));
        background->addChild(badge, 2);
        ZubNode::ZubLabel* rate = ui_nodes::label("", defense_layout::kFont, 18.0f, kPaperTextDefLayout);
        rate->setName("txt");
        rate->setPosition(badge->getContentSize().width / 2.0f, badge->getContentSize().height / 2.0f);
        badge->addChild(rate);
    }
    ZubNode::ZubLabel* rewardCaption = captionLabelDefLayout("common_1809", 18.0f);
    rewardCaption->setAnchorPoint(platform::Vec2::ZERO);
    rewardCaption->setPosition((leftOfDefLayout(rewardCells.at(0)) + rightOfDefLayout(rewardCells.at(0))) / 2.0f,
                               topOfDefLayout(rewardCells.at(0)) + 10.0f);
    background->addChild(rewardCaption);
    ZubNode::ZubLabel* relicCaption = captionLabelDefLayout("common_1068", 18.0f);
    relicCaption->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // Centred above the second relic cell, so the row needs at least two cells.
    relicCaption->setPosition((leftOfDefLayout(relicCells.at(1)) + rightOfDefLayout(relicCells.at(1))) / 2.0f,
                              topOfDefLayout(relicCells.at(1)) + 10.0f);
    background->addChild(relicCaption);

    todayMarker = ui_nodes::sprite("res/ui/dungeon_defense/dungeon_defense_today.png", defense_layout::kScreen);
    todayMarker->setName("today");
    todayMarker->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // The x of 0 is a starting value and the marker stays hidden here; it needs a position before
    // it is shown.
    todayMarker->setPosition(0.0f, 805.0f);
    todayMarker->setVisible(false);
    // Sinks 5 in half a second and rises 5 in a quarter. The two moves are relative and cancel
    // out, so the endless loop doesn't drift.
    todayMarker->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::MoveBy::create(0.5f, platform::Vec2(0.0f, -5.0f)),
                                   platform::MoveBy::create(0.25f, platform::Vec2(0.0f, 5.0f)))));
    background->addChild(todayMarker, 254);

    infoButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_btn_info.png", [this](ZubNode::ZubButtonItem* sender) { onClickEventDetail(sender); });
    // The captions are inside this check because the first is placed from the button's left edge
    // and the second from the first.
    if (infoButton != nullptr) {
        infoButton->setName("INFO");
        infoButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        infoButton->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        infoButton->setPosition(bg.width - 40.0f, bg.height - 120.0f);
        background->addChild(infoButton);
        ZubNode::ZubLabel* infoCaption = ui_nodes::label(Language::Lang("common_1102"), defense_layout::kFont, 44.0f, platform::Color3B::WHITE);
        infoCaption->enableOutline(platform::Color4B::BLACK, 1);
        infoCaption->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        infoCaption->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        infoCaption->setPosition(leftOfDefLayout(infoButton) - 15.0f, bg.height - 105.0f);
        background->addChild(infoCaption);
        ZubNode::ZubLabel* infoSub = ui_nodes::label(Language::Lang("common_443"), defense_layout::kFont, 20.0f, kGreyTextDefLayout);
        infoSub->enableOutline(platform::Color4B::BLACK, 1);
        infoSub->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
        infoSub->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        // Hangs directly from the lower edge of the larger caption, so it has to be placed after
        // it.
        infoSub->setPosition(bg.width - 42.5f, bottomOfDefLayout(infoCaption));
        background->addChild(infoSub);
    }
}
