/*
 * Builds the node tree of the park popup and, on demand, its two-page info panel. initUI() works
 * mostly by measurement: the art's lower edge places the caption, the caption places the strip and
 * the separator, and the separator places the reward block, so moving one node shifts those that
 * hang from it. Text and sizes that depend on the floor are left for drawUI() and drawStageList().
 * The node names given here are the keys by which drawUI() finds the badges and onClickButton()
 * tells buttons apart.
 */
#include "data/e_goods.h"
#include "features/dungeons/dungeon_info_pages.h"
#include "features/dungeons/dungeon_mon_park_popup.h"
#include "features/dungeons/dungeon_mon_park_stage_list.h"
#include "features/dungeons/sweep_buttons.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kScreenParkLayout = "creature park entry popup";
constexpr const char* kFontParkLayout = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Size kPanelParkLayout(704.0f, 1248.0f);
const platform::Size kInfoPanelParkLayout(660.0f, 872.0f);
const platform::Color3B kLightParkLayout(247, 245, 235);
const platform::Color3B kTitleBrownParkLayout(63, 52, 41);
const platform::Color3B kPaperParkLayout(94, 72, 50);
const platform::Color3B kGreyParkLayout(174, 172, 160);
// Share of the bottom bar's height: 144 * 0.47 = 67.68, slightly below its middle at 72.
constexpr float kButtonYShareParkLayout = 0.47f;
constexpr dungeon_info_pages::RulesLine kRulesLinesParkLayout[] = {{"common_186", "common_1570", 0.0f},
                                                                   {"common_187", "common_1572", 0.0f},
                                                                   {"common_2489", "common_889", 30.0f},
                                                                   {"common_195", "common_439", 30.0f}};

// A node's position is where its anchor sits, so the part of the scaled height below the anchor is
// subtracted. A node 200 high at scale 2, anchored at its top at 1162.5, has its bottom at 762.5.
// The result is in the parent's coordinates and takes no account of rotation.
float bottomOfParkLayout(const platform::Node* node) {
    return node->getPositionY() - node->getAnchorPoint().y * node->getContentSize().height * node->getScaleY();
}

// Adds the part of the scaled height above the anchor: a node 50 high, anchored at its bottom at
// 100, ends at 150.
float topOfParkLayout(const platform::Node* node) {
    return node->getPositionY() + (1.0f - node->getAnchorPoint().y) * node->getContentSize().height * node->getScaleY();
}

// The same for the right edge: a cell 150 wide at scale 0.6, anchored on its left at 100, ends at
// 190.
float rightOfParkLayout(const platform::Node* node) {
    return node->getPositionX() + (1.0f - node->getAnchorPoint().x) * node->getContentSize().width * node->getScaleX();
}

}  // namespace

// Must run before drawUI(), which returns at once while floorCaption is null. Nodes are not
// created strictly from top to bottom, but each one is made after those it is measured from.
void DungeonMonParkPopup::initUI() {
    const platform::Size screen = getContentSize();
    panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kPanelParkLayout, kScreenParkLayout);
    panel->setPosition(screen.width / 2.0f, screen.height / 2.0f - 30.0f);
    addChild(panel);
    const float w = kPanelParkLayout.width;
    const float h = kPanelParkLayout.height;
    // Shared by the buttons made here. It captures the popup without retaining it, so a button
    // must not fire after the popup is destroyed.
    const auto onButton = [this](ZubNode::ZubButtonItem* sender) { onClickButton(sender); };

    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_2488"), kFontParkLayout, 32.0f, kTitleBrownParkLayout);
    title->setPosition(w / 2.0f, h - 40.0f);
    panel->addChild(title);
    // The sprite button can come back null, in which case the popup is built without it; the info
    // button further down is treated the same way.
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png", onButton)) {
        close->setName("CLOSE");
        close->setPosition(w - 40.0f, h - 40.0f);
        // The higher z-order keeps the button above the art and other children added later with
        // the default order.
        panel->addChild(close, 2);
    }
    platform::Sprite* art = ui_nodes::sprite("res/ui/zuvuvor_park/dungeon_zuvuvor_art_1.png", kScreenParkLayout);
    art->setScale(2.0f);
    art->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    art->setPosition(w / 2.0f, 1162.5f);
    panel->addChild(art);
    // Read only after scale, anchor and position are set, since all three enter the result. The
    // caption and the note are both placed from it.
    const float artBottom = bottomOfParkLayout(art);

    // The text is provisional: drawUI() replaces it with the selected floor.
    floorCaption = ui_nodes::label(Language::Lang("common_927"), kFontParkLayout, 24.0f, kLightParkLayout);
    floorCaption->enableOutline(platform::Color4B::BLACK, 1);
    floorCaption->setName("SELECT_FLOOR_LB");
    floorCaption->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    floorCaption->setPosition(w / 2.0f, artBottom - 65.0f);
    panel->addChild(floorCaption);
    // The anchor is at the bottom, so this equals artBottom - 65 whatever the height of the text.
    const float captionBottom = bottomOfParkLayout(floorCaption);

    // Fully transparent: it only carries the lines and floor cells. Its real width is set in
    // drawStageList(), once the number of floors and the cell width are known.
    stageContainer = platform::LayerColor::create(platform::Color4B(255, 255, 255, 0));
    stageView = platform::ScrollView::create(platform::Size(w - 24.0f, 115.0f), stageContainer);
    stageView->setName("stageView");
    stageView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    stageView->setBounceable(false);
    stageView->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // Centres the view horizontally: (704 - 680) / 2 leaves 12 on either side.
    stageView->setPosition((w - (w - 24.0f)) / 2.0f, captionBottom - 102.5f);
    stageView->setContentOffset(platform::Vec2::ZERO);
    panel->addChild(stageView);
    backLine = ui_nodes::panel("res/ui/dungeon_defense/dungeon_defense_stage_linebg.png", kScreenParkLayout);
    backLine->setName("STAGE_BACK_LINE");
    backLine->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    stageContainer->addChild(backLine);
    // Added after the back line so that it is drawn over it. Both get their length and position in
    // drawStageList().
    frontLine = ui_nodes::panel("res/ui/dungeon_defense/dungeon_defense_stage_line.png", kScreenParkLayout);
    frontLine->setName("STAGE_FRONT_LINE");
    frontLine->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    stageContainer->addChild(frontLine);
    // The list has to start empty along with the new container, because drawStageList() looks
    // cells up in it by index and places them as children of this container.
    stageCells.clear();

    platform::Scale9Sprite* separator = ui_nodes::panel("res/ui/unit/unit_popup_line_1.png", kScreenParkLayout);
    separator->setPosition(w / 2.0f, captionBottom - 127.5f);
    panel->addChild(separator);

    platform::Scale9Sprite* bar =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(684.0f, 144.0f), kScreenParkLayout);
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(w / 2.0f, 34.0f);
    panel->addChild(bar);
    const platform::Size barSize = bar->getContentSize();
    const float buttonY = barSize.height * kButtonYShareParkLayout;
    rankButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(90.0f, 84.0f), onButton);
    rankButton->setName("RANK");
    rankButton->setPosition(barSize.width * 0.1f, buttonY);
    platform::Sprite* rankIcon = ui_nodes::sprite("res/ui/arena/arena_icon_season_ranking.png", kScreenParkLayout);
    // Half of the button's width of 90, and 84 * 0.55 = 46.2, a little above its middle.
    rankIcon->setPosition(45.0f, 84.0f * 0.55f);
    rankButton->addChild(rankIcon, 1);
    bar->addChild(rankButton);
    clearButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(256.0f, 108.0f), onButton);
    clearButton->setName("CLEAR");
    clearButton->setText(Language::Lang("common_888"), 0.0f);
    clearButton->setPosition(barSize.width * 0.38f, buttonY);
    bar->addChild(clearButton);
    // Same size and place as the free sweep button, so the two cover each other and only one
    // should be visible at a time.
    clearGemButton = sweep_buttons::addGemButton(bar, platform::Size(256.0f, 108.0f),
                                                 platform::Vec2(barSize.width * 0.38f, buttonY), onButton);
    joinButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(256.0f, 108.0f), onButton);
    joinButton->setName("JOIN");
    joinButton->setText(Language::Lang("common_1224"), 0.0f);
    joinButton->setPosition(barSize.width * 0.78f, buttonY);
    bar->addChild(joinButton);

    ZubNode::ZubLabel* rewardHeader = ui_nodes::label(Language::Lang("common_1809"), kFontParkLayout, 22.0f, kGreyParkLayout);
    rewardHeader->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    rewardHeader->setPosition(w / 2.0f, separator->getPositionY() - 20.0f);
    panel->addChild(rewardHeader);
    platform::Scale9Sprite* secondSeparator = ui_nodes::panel("res/ui/unit/unit_popup_line_1.png", kScreenParkLayout);
    secondSeparator->setPosition(w / 2.0f, rewardHeader->getPositionY() - 160.0f);
    panel->addChild(secondSeparator);

    rewardCells.clear();
    float nextX = 0.0f;
    for (int i = 0; i < kRewardCells; ++i) {
        // A cell that cannot be made is skipped together with its badge, which leaves rewardCells
        // shorter than kRewardCells.
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        if (cell == nullptr) continue;
        cell->setScale(0.6f);
        cell->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        // Tags run against the index: 2, 1, 0 from left to right.
        cell->setTag(kRewardCells - 1 - i);
        const float cellWidth = cell->getContentSize().width * cell->getScaleX();
        // Only the first cell gets a computed start. With a scaled width of 90 it is 684 / 3 - 45
        // - 15 = 168.
        if (i == 0) nextX = (w - 20.0f) / 3.0f - cellWidth / 2.0f - 15.0f;
        cell->setPosition(nextX, bottomOfParkLayout(rewardHeader) - 25.0f);
        panel->addChild(cell);
        rewardCells.pushBack(cell);
        // Measured after the cell is placed, so the next one starts 72.5 past its right edge: from
        // 168 with a width of 90, that is 330.5.
        nextX = rightOfParkLayout(cell) + 72.5f;
        platform::Sprite* badge = ui_nodes::sprite("res/ui/dungeon_defense/dungeon_defense_percent_bg_1.png", kScreenParkLayout);
        // drawUI() finds the badge by this name and its label by "TXT"; a changed name would leave
        // the chance blank without any error.
        badge->setName(ZubUtils::format("bg_%d", i));
        // The anchor lies just inside the badge's upper right corner, so 7.5% of its width and
        // height sticks out past the cell's corner.
        badge->setAnchorPoint(platform::Vec2(0.925f, 0.925f));
        badge->setPosition(rightOfParkLayout(cell), topOfParkLayout(cell));
        panel->addChild(badge, 2);
        ZubNode::ZubLabel* rate = ui_nodes::label("", kFontParkLayout, 18.0f, kPaperParkLayout);
        rate->setName("TXT");
        rate->setPosition(badge->getContentSize().width / 2.0f, badge->getContentSize().height / 2.0f);
        badge->addChild(rate);
    }

    ZubNode::ZubLabel* description = ui_nodes::label(Language::Lang("common_2486"), kFontParkLayout, 24.0f, kLightParkLayout);
    description->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    description->setMaxLineWidth(w - 40.0f);
    description->setPosition(w / 2.0f, secondSeparator->getPositionY() - 12.0f);
    panel->addChild(description);

    ZubNode::ZubLabel* note = ui_nodes::label(Language::Lang("common_2487"), kFontParkLayout, 22.0f, kLightParkLayout);
    note->enableOutline(platform::Color4B::BLACK, 1);
    note->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    note->setMaxLineWidth(w - 40.0f);
    note->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    // Anchored at its lower right corner above the art's lower edge, so extra lines of text grow
    // upwards over the art.
    note->setPosition(w - 42.5f, artBottom + 35.0f);
    panel->addChild(note);

    infoButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png", onButton);
    if (infoButton != nullptr) {
        infoButton->setName("EVENT_DETAIL");
        infoButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        infoButton->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        // Stands on the note's top edge, so a longer translation pushes the button up. The note's
        // text, wrap width and position must therefore be set before this.
        infoButton->setPosition(w - 40.0f, topOfParkLayout(note) + 10.0f);
        // Hidden from the start, yet its position and size still serve to align the title below.
        infoButton->setVisible(false);
        panel->addChild(infoButton);
        ZubNode::ZubLabel* infoTitle = ui_nodes::label(Language::Lang("common_2488"), kFontParkLayout, 44.0f, kLightParkLayout);
        infoTitle->enableOutline(platform::Color4B::BLACK, 1);
        infoTitle->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        infoTitle->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        // Lines the title's right edge up with the button's and centres it on the button's height;
        // adding half the height is right because the button is anchored at its bottom.
        infoTitle->setPosition(rightOfParkLayout(infoButton),
                               infoButton->getPositionY() + infoButton->getContentSize().height / 2.0f);
        panel->addChild(infoTitle);
    }
}

// Called from onClickButton() while the dim or the panel is still missing. It builds both pages
// inside one panel and leaves the first one showing.
void DungeonMonParkPopup::createInfoPopup() {
    // The tab callback leads to showInfoPage(), which uses both pages unchecked, so it must not
    // run before this method has created them.
    dungeon_info_pages::Panel parts =
        dungeon_info_pages::panel(this, kScreenParkLayout, [this](int page) { showInfoPage(page); }, true);
    infoDim = parts.dim;
    infoPanel = parts.panel;
    infoTabs = parts.tabs;
    infoFirstPage = dungeon_info_pages::page(kInfoPanelParkLayout, "common_900", kScreenParkLayout);
    infoFirstPage->setName("page1");
    infoPanel->addChild(infoFirstPage, 1);
    dungeon_info_pages::buildRules(infoFirstPage, kRulesLinesParkLayout, kScreenParkLayout);
    infoSecondPage = dungeon_info_pages::page(kInfoPanelParkLayout, "common_1015", kScreenParkLayout);
    infoSecondPage->setName("page2");
    // Matches the state showInfoPage(0) would produce, so the panel opens on the rules without a
    // call to it.
    infoSecondPage->setVisible(false);
    infoPanel->addChild(infoSecondPage, 1);
    const platform::Size view(550.0f, 655.0f);
    const platform::Size content(550.0f, 574.0f);
    platform::LayerColor* container =
        platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), content.width, content.height);
    platform::ScrollView* list = platform::ScrollView::create(view, container);
    list->setDirection(platform::ScrollView::Direction::VERTICAL);
    list->setPosition((kInfoPanelParkLayout.width - view.width) / 2.0f, 75.0f);
    list->setContainerSize(content);
    // The content is shorter than the view, and an offset of 655 - 574 = 81 lifts it so that their
    // top edges meet; at 0 it would rest on the bottom.
    list->setContentOffset(platform::Vec2(0.0f, view.height - content.height));
    infoSecondPage->addChild(list);
}

void DungeonMonParkPopup::showInfoPage(int page) {
    // The tab of the open page is disabled and the others enabled, which relies on each tab's tag
    // being its page number.
    for (ZubNode::ZubSpriteButton* tab : infoTabs) tab->setEnabled(tab->getTag() != page);
    // Page 0 is the first page; any other number shows the second, so exactly one of them is
    // visible.
    infoFirstPage->setVisible(page == 0);
    infoSecondPage->setVisible(page != 0);
}
