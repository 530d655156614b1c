/*
 * Builds the window's nodes once, from top to bottom. initUI makes the background, title and art,
 * then calls buildTabs, which goes on to the floor strip, monster view and statue and ends by
 * calling buildRewards and buildBottomButtons. Many positions are measured from the lower edge of
 * a node placed earlier, so the building order matters. Floor-dependent texts, icons and places
 * are left for the drawing methods, which find several nodes by the tags and names given here.
 */
#include "battle/battle.h"
#include "data/characters/e_character.h"
#include "data/characters/info_monster.h"
#include "data/e_goods.h"
#include "data/game_manager.h"
#include "features/dungeons/dungeon_zuvuvor_layout.h"
#include "features/dungeons/dungeon_zuvuvor_popup.h"
#include "features/dungeons/sweep_buttons.h"
#include "platform/input/event_listener_touch.h"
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
#include "ui/cell_unit.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace zuvuvor_layout = dungeon_zuvuvor_layout;

namespace {

const platform::Color3B kTitleBrownZuvLayout(63, 52, 41);
const platform::Color3B kPaperTextZuvLayout(94, 72, 50);
const platform::Color3B kLightTextZuvLayout(247, 245, 235);
const platform::Color3B kCaptionGoldZuvLayout(246, 206, 44);
// Tall enough to reach down past the art's upper part; the floor label hangs from the bar's lower
// edge, so changing this moves the label and what is measured from it.
constexpr float kTabBarHeightZuvLayout = 430.0f;
constexpr float kTabHeightZuvLayout = 70.0f;
constexpr float kStripHeightZuvLayout = 115.0f;
constexpr float kMonsterViewHeightZuvLayout = 200.0f;
// The two first-clear cells get the tags 10 and 11.
constexpr int kFirstRewardTagZuvLayout = 10;

// Measured in the parent's space with scale and anchor included, so the node must have its size,
// scale and position first, and the result suits only its siblings.
float bottomOfZuvLayout(const platform::Node* node) { return node->getBoundingBox().getMinY(); }

ZubNode::ZubLabel* captionZuvLayout(const char* key, float size) {
    ZubNode::ZubLabel* label = ui_nodes::label(Language::Lang(key), zuvuvor_layout::kFont, size, kLightTextZuvLayout);
    label->enableOutline(platform::Color4B::BLACK, 1);
    return label;
}

// Stretches the line in width only and keeps the image's own height.
platform::Scale9Sprite* separatorZuvLayout(float width) {
    platform::Scale9Sprite* line = ui_nodes::panel("res/ui/unit/unit_popup_line_1.png", zuvuvor_layout::kScreen);
    line->setContentSize(platform::Size(width, line->getContentSize().height));
    return line;
}

// A black layer over the whole node, tagged, for the tab locks and the received marks.
platform::LayerColor* coverZuvLayout(platform::Node* over, int tag) {
    // The size is copied once, so the covered node must have its final size before this call. As a
    // child, the cover follows the node's scale; order 5 puts it above the alarm mark, which has
    // 4.
    platform::LayerColor* cover = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180));
    cover->setContentSize(over->getContentSize());
    cover->setTag(tag);
    over->addChild(cover, 5);
    return cover;
}

}  // namespace

// Creates the background first, since all other parts are its descendants and take their places
// from its size.
void DungeonZuvuvorPopup::initUI() {
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(704.0f, 1248.0f),
                                 zuvuvor_layout::kScreen);
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f - 30.0f);
    addChild(background);
    const platform::Size bg = background->getContentSize();

    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_3245"), zuvuvor_layout::kFont, 32.0f, kTitleBrownZuvLayout);
    title->setPosition(bg.width / 2.0f, bg.height - 40.0f);
    background->addChild(title);

    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClickButton(sender); });
    // Kept outside the null check because the help button and the art caption are placed from it
    // too. On the 704 by 1248 background it is 664, 1208.
    const platform::Vec2 closeAt(bg.width - 40.0f, bg.height - 40.0f);
    if (close != nullptr) {
        close->setName("CLOSE");
        close->setPosition(closeAt);
        background->addChild(close);
    }

    platform::Sprite* art = ui_nodes::sprite("res/ui/zuvuvor_park/dungeon_piruescape_art_1.png", zuvuvor_layout::kScreen);
    art->setScale(2.0f);
    art->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // Anchored at the top middle, so the picture hangs down from this height and its lower edge
    // depends on the image's height.
    art->setPosition(bg.width / 2.0f, 1162.5f);
    background->addChild(art);

    helpButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png",
                                                        [this](ZubNode::ZubButtonItem*) { onClickHelp(); });
    if (helpButton != nullptr) {
        helpButton->setName("HELP");
        helpButton->setScale(0.9f);
        helpButton->actionScale(0.1f, 0.9f, 0.8f, 0.9f);
        helpButton->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        // Anchored at its upper left corner, the button starts 10 units from the left edge, with
        // its top at 1148.
        helpButton->setPosition(10.0f, closeAt.y - 60.0f);
        background->addChild(helpButton);
    }

    ZubNode::ZubLabel* artCaption = ui_nodes::label(Language::Lang("common_3245"), zuvuvor_layout::kFont, 46.0f, kCaptionGoldZuvLayout);
    artCaption->enableOutline(platform::Color4B::BLACK, 1);
    artCaption->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    artCaption->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // The right edge of the text lines up with the middle of the close button, at 664.
    artCaption->setPosition(closeAt.x, closeAt.y - 100.0f);
    background->addChild(artCaption);

    ZubNode::ZubLabel* description = captionZuvLayout("common_3246", 24.0f);
    description->setMaxLineWidth(bg.width - 40.0f);
    description->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    // Anchored at the bottom, so a text that wraps into more lines grows upward over the art
    // instead of down toward the tabs.
    description->setPosition(bg.width - 42.5f, bottomOfZuvLayout(art) + 100.0f);
    background->addChild(description);

    buildTabs(bg.width, bg.height);
}

// Builds the chapter tabs and then everything below them. It needs the background in place and
// must run once only, as it adds to the tabs list without emptying it.
void DungeonZuvuvorPopup::buildTabs(float bgWidth, float bgHeight) {
    platform::Node* tabBar = platform::Node::create();
    tabBar->setContentSize(platform::Size(bgWidth - 20.0f, kTabBarHeightZuvLayout));
    tabBar->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // On a background 1248 high the bar's top is at 1238 and its lower edge at 808, which puts the
    // top of the floor label at 778.
    tabBar->setPosition(bgWidth / 2.0f, bgHeight - 10.0f);
    background->addChild(tabBar, 1);
    ZubNode::ZubButton* holder = ZubNode::ZubButton::create();
    holder->setContentSize(platform::Size(bgWidth - 20.0f, kTabHeightZuvLayout));
    holder->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    holder->setPosition(0.0f, 10.0f);
    tabBar->addChild(holder);
    // Cut to a whole number so that the tabs meet on whole units: 684 / 5 is 136.8, which becomes
    // 136, and the five tabs leave 4 units free at the right.
    const float tabWidth = static_cast<float>(static_cast<int>(tabBar->getContentSize().width / kChapters));
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        ZubNode::ZubButtonItem* tab = ZubNode::ZubButtonItem::create(
            "res/ui/common/common_tap_off.png", "res/ui/common/common_tap_on.png",
            [this](ZubNode::ZubButtonItem* sender) { onClickTab(sender); });
        // A tab that could not be made is left out, so the list may be shorter than the chapter
        // count; the tag below ties a tab to its chapter.
        if (tab == nullptr) continue;
        // Must come before the size is read further down, because the alarm mark and the lock
        // cover are fitted to it.
        tab->setTextureSize(platform::Size(tabWidth, tab->getContentSize().height));
        tab->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        tab->setPosition(static_cast<float>(chapter - 1) * tabWidth, kTabHeightZuvLayout);
        // onClickTab takes the chapter to select from this tag, and drawTabs compares it with the
        // opened chapters.
        tab->setTag(chapter);
        tab->setName(ZubUtils::format("tab_%d", chapter));
        tab->createLabel(ZubUtils::format(Language::Lang("common_3247").c_str(), ZubUtils::toString(chapter).c_str()),
                         zuvuvor_layout::kFont, 28.0f, platform::Color3B::WHITE);
        if (tab->label != nullptr) {
            tab->label->enableOutline(platform::Color4B::BLACK, 1);
            tab->label->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
            const float room = tabWidth * 0.9f;
            const float wide = tab->label->getContentSize().width;
            // Shrinks a long caption to nine tenths of the tab and leaves a short one alone. With
            // 136 wide tabs the room is 122.4, so a caption 153 wide gets scale 0.8.
            if (wide > room && wide > 0.0f) tab->label->setScale(room / wide);
        }
        const platform::Size size = tab->getContentSize();
        platform::Sprite* alarm = ui_nodes::sprite("res/ui/common/common_alarm.png", zuvuvor_layout::kScreen);
        alarm->setName("alarm");
        alarm->setPosition(size.width, size.height);
        alarm->setVisible(false);
        tab->addChild(alarm, 4);
        // Tag 1 is what drawTabs looks for. The cover starts visible, so a tab looks locked until
        // drawTabs has run.
        platform::LayerColor* lock = coverZuvLayout(tab, 1);
        platform::Sprite* lockIcon = ui_nodes::sprite("res/ui/common/common_icon_lock_1.png", zuvuvor_layout::kScreen);
        lockIcon->setScale(0.9f);
        lockIcon->setPosition(size.width * 0.86f, size.height / 2.0f);
        // A child of the cover, so the icon appears and disappears with it.
        lock->addChild(lockIcon);
        holder->addChild(tab);
        tabs.pushBack(tab);
    }

    // A first text only, replaced by drawUI. It still matters, because the label's height is
    // measured below while this text is in place.
    floorLabel = ui_nodes::label(Language::Lang("common_927"), zuvuvor_layout::kFont, 26.0f, platform::Color3B::WHITE);
    floorLabel->enableOutline(platform::Color4B::BLACK, 1);
    floorLabel->setName("SELECT_FLOOR_LB");
    floorLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    floorLabel->setPosition(bgWidth / 2.0f, bottomOfZuvLayout(tabBar) - 30.0f);
    background->addChild(floorLabel);
    // Neither this icon nor the label after it gets a position here; drawBattleType places both,
    // since the icon's place depends on the width of the text.
    battleTypeIcon = ui_nodes::sprite(GameManager::GetBattleTypeIconPath(1), zuvuvor_layout::kScreen);
    battleTypeIcon->setScale(2.0f);
    background->addChild(battleTypeIcon);
    battleTypeLabel = ui_nodes::label(Language::Lang("common_3248"), zuvuvor_layout::kFont, 24.0f, platform::Color3B::WHITE);
    battleTypeLabel->enableOutline(platform::Color4B::BLACK, 1);
    battleTypeLabel->setName("CURRENT_BATTLE_LB");
    background->addChild(battleTypeLabel);

    // Read once: a later change of the floor text does not move the strip or the separator.
    const float floorBottom = bottomOfZuvLayout(floorLabel);
    // Fully transparent, so only the floors and lines put on it are seen. It is kept in a member
    // because the lines go on it directly and not on the view.
    stageContainer = platform::LayerColor::create(platform::Color4B(255, 255, 255, 0));
    stageView = platform::ScrollView::create(platform::Size(bgWidth - 24.0f, kStripHeightZuvLayout), stageContainer);
    stageView->setName("stageView");
    stageView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    stageView->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    stageView->setPosition(12.0f, floorBottom - 102.5f);
    stageView->setContentOffset(platform::Vec2::ZERO);
    background->addChild(stageView);
    lineBackground = ui_nodes::panel("res/ui/dungeon_defense/dungeon_defense_stage_linebg.png", zuvuvor_layout::kScreen);
    lineBackground->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    stageContainer->addChild(lineBackground);
    // Added after the background line so that it is drawn over it. Both are anchored at the left
    // middle, so a change of width extends them to the right.
    progressLine = ui_nodes::panel("res/ui/dungeon_defense/dungeon_defense_stage_line.png", zuvuvor_layout::kScreen);
    progressLine->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    stageContainer->addChild(progressLine);

    platform::Scale9Sprite* firstLine = separatorZuvLayout(bgWidth - 24.0f);
    // The start of a chain: the monster caption is placed from this line, the monster view from
    // the caption, the second line from the view and the rewards from the second line.
    firstLine->setPosition(bgWidth / 2.0f, floorBottom - 127.5f);
    background->addChild(firstLine);
    ZubNode::ZubLabel* monsterCaption = captionZuvLayout("common_567", 26.0f);
    monsterCaption->setPosition(bgWidth / 2.0f, firstLine->getPositionY() - 30.0f);
    background->addChild(monsterCaption);

    monsterView = platform::ScrollView::create(platform::Size(bgWidth - 24.0f, kMonsterViewHeightZuvLayout), nullptr);
    monsterView->setName("monsterView");
    monsterView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    // The monsters only show; the view takes no drags.
    if (platform::EventListenerTouchOneByOne* touches = monsterView->getTouchListener()) touches->setEnabled(false);
    monsterView->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    // Anchored at its upper left corner, the view begins right at the lower edge of the caption.
    monsterView->setPosition(bgWidth * 0.07f, bottomOfZuvLayout(monsterCaption));
    background->addChild(monsterView);

    // One statue serves all attack floors. Its level of 1 is a start value that drawUI replaces
    // with the floor's level.
    InfoMonster* statue = Battle::objectRecord(E_CHARACTER_TYPE::STONE_STATUE, 0, "stonebormic", 3, 3);
    statue->setElite(1);
    statue->setLevel(1);
    statueCell = CellUnit::create(CellUnit::TYPE_ICON, statue, nullptr, nullptr);
    // The cell holds the statue; the record's own "release" field hides the count's.
    static_cast<platform::Ref*>(statue)->release();
    statueCell->setScale(zuvuvor_layout::kCellScale);
    // The same tag as createEnemyIcon gives the monster cells.
    statueCell->setTag(2);
    statueCell->disableGrayShader();
    statueCell->setName("statue");
    // Placed as a share of the background and not from the nodes around it: 352 across and about
    // 454 up on 704 by 1248. It needs adjusting by hand if the monster view moves.
    statueCell->setPosition(background->getContentSize().width / 2.0f, background->getContentSize().height * 0.364f);
    // Hidden until drawUI meets an attack floor, where the statue takes the place of the monster
    // view.
    statueCell->setVisible(false);
    background->addChild(statueCell);

    platform::Scale9Sprite* secondLine = separatorZuvLayout(bgWidth - 24.0f);
    secondLine->setPosition(bgWidth / 2.0f, bottomOfZuvLayout(monsterView) - 5.0f);
    background->addChild(secondLine);
    // Only the line's height is handed on, so the reward block moves up or down with it.
    buildRewards(secondLine->getPositionY());
    buildBottomButtons();
}

// Makes the reward cells once, for every floor: two for the first clear and four random ones.
// drawReward fills them, shows those in use and sets their horizontal places.
void DungeonZuvuvorPopup::buildRewards(float topY) {
    const float width = background->getContentSize().width;
    ZubNode::ZubLabel* firstCaption = captionZuvLayout("common_3252", 24.0f);
    firstCaption->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    firstCaption->setPosition(width * 0.1f, topY - 30.0f);
    background->addChild(firstCaption);
    ZubNode::ZubLabel* randomCaption = captionZuvLayout("common_1809", 24.0f);
    randomCaption->setPosition(width * 0.7f, firstCaption->getPositionY());
    background->addChild(randomCaption);
    // Both kinds of reward share this upper edge, taken from the first caption, so the caption
    // must be placed before it is measured.
    const float cellsTop = bottomOfZuvLayout(firstCaption) - 15.0f;
    for (int i = 0; i < kRewardCells; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        cell->setScale(zuvuvor_layout::kRewardScale);
        // drawReward counts on this anchor: it sets left edges, and takes the upper right corner
        // of the cell for the badge.
        cell->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        // The 0 is a stand-by value that drawReward replaces for the cells it shows; the height is
        // final.
        cell->setPosition(0.0f, cellsTop);
        cell->setName(ZubUtils::format("reward_%d", i + 1));
        background->addChild(cell);
        rewardCells.pushBack(cell);
        // Must agree with kFirstRewardCellsZuv in the drawing code, which splits the same list at
        // the same place.
        if (i < 2) {
            cell->setTag(kFirstRewardTagZuvLayout + i);
            // drawReward finds the cover by tag 1 and shows it once the stage is cleared. The
            // check mark is its child and follows it.
            platform::LayerColor* received = coverZuvLayout(cell, 1);
            platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_check_1.png", zuvuvor_layout::kScreen);
            check->setScale(2.0f);
            check->setPosition(received->getContentSize().width / 2.0f, received->getContentSize().height / 2.0f);
            received->addChild(check);
            received->setVisible(false);
            continue;
        }
        platform::Sprite* badge = ui_nodes::sprite("res/ui/dungeon_defense/dungeon_defense_percent_bg_1.png", zuvuvor_layout::kScreen);
        // Numbered from the first random reward, so cell 2 gets bg_0 and cell 5 gets bg_3, the
        // names drawReward builds for its lookup.
        badge->setName(ZubUtils::format("bg_%d", i - 2));
        badge->setVisible(false);
        // Added to the background, not to the cell, so the cell's scale of 0.5 does not shrink it;
        // order 2 keeps it above the cells.
        background->addChild(badge, 2);
        ZubNode::ZubLabel* rate = ui_nodes::label("", zuvuvor_layout::kFont, 18.0f, kPaperTextZuvLayout);
        // drawReward looks the label up by this name and writes the chance into it, so the two
        // must change together.
        rate->setName("TXT");
        rate->setPosition(badge->getContentSize().width / 2.0f, badge->getContentSize().height / 2.0f);
        badge->addChild(rate);
    }
}

// Adds the panel at the bottom edge with the sweep and join buttons. It is placed from the
// background alone, so the height of the parts above has no effect on it.
void DungeonZuvuvorPopup::buildBottomButtons() {
    const float width = background->getContentSize().width;
    bottomPanel = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(684.0f, 144.0f),
                                  zuvuvor_layout::kScreen);
    bottomPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomPanel->setPosition(width / 2.0f, 34.0f);
    background->addChild(bottomPanel);
    const platform::Size panel = bottomPanel->getContentSize();
    const platform::Size buttonSize(256.0f, 108.0f);
    // One handler serves these buttons and the close button; it is passed the sender, and the
    // buttons made here carry names.
    const auto tapped = [this](ZubNode::ZubButtonItem* sender) { onClickButton(sender); };
    freeSweepButton = TextButton::create(TextButton::TYPE_PURPLE, buttonSize, tapped);
    freeSweepButton->setName("CLEAR");
    freeSweepButton->setText(Language::Lang("common_888"), 0.0f);
    // A quarter of the panel's width, with the join button at three quarters: 171 and 513 on a
    // panel 684 wide.
    freeSweepButton->setPosition(panel.width * 0.25f, panel.height * 0.47f);
    bottomPanel->addChild(freeSweepButton);
    // Takes the free button's position, so that button must be placed first; the two sweep buttons
    // are given the same spot.
    gemSweepButton = sweep_buttons::addGemButton(bottomPanel, buttonSize, freeSweepButton->getPosition(), tapped);
    joinButton = TextButton::create(TextButton::TYPE_GREEN, buttonSize, tapped);
    joinButton->setName("JOIN");
    joinButton->setText(Language::Lang("common_1224"), 0.0f);
    joinButton->setPosition(panel.width * 0.75f, panel.height * 0.47f);
    bottomPanel->addChild(joinButton);
}
