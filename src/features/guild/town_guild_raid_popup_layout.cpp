// The guild raid board's layout: the board with its tiles, the gauges and buttons, the level
// browser, the tile panel and the help overlay.
#include <algorithm>
#include <array>

#include "build_settings.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "features/guild/town_guild_popup_look.h"
#include "features/guild/town_guild_raid_cell.h"
#include "features/guild/town_guild_raid_look.h"
#include "features/guild/town_guild_raid_popup.h"
#include "net/sound_manager.h"
#include "platform/actions/repeat.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/price_button.h"
#include "ui/rank/cell_rank_list.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kRaidScreen = "TownGuildRaidPopup";
// Panels, gauges and buttons join the background without a z order of their own, so this value
// puts the help overlay above them whatever order they were added in.
constexpr int kRaidHelpOverlayZ = 255;

// The tiles 1 to 8 around the board's free centre.
constexpr std::array<std::array<float, 2>, TownGuildRaidPopup::kTiles> kRaidTileOffsets{
    {{-152.0f, 152.0f}, {0.0f, 152.0f}, {152.0f, 152.0f}, {-152.0f, 0.0f}, {152.0f, 0.0f}, {-152.0f, -152.0f},
     {0.0f, -152.0f}, {152.0f, -152.0f}}};

// Makes a label, hangs it on parent and hands it back for further styling. x is the left edge, the
// middle or the right edge of the text for an anchorX of 0, 0.5 or 1, while y is its vertical
// middle in each case. Callers that fill in the text later can therefore rely on that edge staying
// put as the string grows.
ZubNode::ZubLabel* raidBoardLabel(platform::Node* parent, const std::string& text, float size, const platform::Color3B& color,
                             float x, float y, float anchorX) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, raid_look::kFont, size, color);
    label->setAnchorPoint(platform::Vec2(anchorX, 0.5f));
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

// Gives light text a black rim one unit wide and a hard shadow two units below it, so it stays
// readable on pictures and gauges.
void raidBoardShadow(ZubNode::ZubLabel* label) {
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
}

// Shared by the board and the tile panel so both close buttons look and react alike; the caller
// still has to name it, place it and add it to a parent.
ZubNode::ZubSpriteButton* raidBoardClose(const ZubNode::ZubButtonItem::Listener& tapped) {
    auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", tapped);
    close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    return close;
}

TextButton* raidBoardButton(TextButton::TYPE type, float width, float height, const ZubNode::ZubButtonItem::Listener& tapped) {
    TextButton* button = TextButton::create(type, platform::Size(width, height), tapped);
    return button;
}

}  // namespace

// Builds the whole popup once, and the order matters. The popup takes the visible size first
// because the background is centred in it, and the background comes before the rest because
// positions are worked out from its size. The three init calls stand last: the developer buttons
// need board, and the level and tile panels are placed on background. What depends on raid state
// starts empty or hidden here.
void TownGuildRaidPopup::initUI() {
    elapsed = 0.0f;
    setContentSize(platform::Director::getInstance()->getVisibleSize());
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(750.0f, 1264.0f), kRaidScreen);
    background->setName("BG");
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);
    const platform::Size size = background->getContentSize();
    closeButton = raidBoardClose([this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    closeButton->setName("close");
    closeButton->setPosition(size.width * 0.94f, size.height - 40.0f);
    background->addChild(closeButton);
    infoButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png",
                                                  [this](ZubNode::ZubButtonItem* sender) { onClick_RaidInfo(sender); });
    infoButton->setName("info");
    // Placed by its picture, it then takes touches half as large again.
    infoButton->setContentSize(infoButton->getContentSize() * 1.5f);
    infoButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    infoButton->setPosition(size.width * 0.94f, size.height - 128.0f);
    background->addChild(infoButton);
    raidBoardLabel(background, Language::Lang("common_1748"), 34.0f, raid_look::kDarkGrey, size.width / 2.0f, size.height - 40.0f, 0.5f);

    board = ui_nodes::sprite("res/ui/guild_raid/raid_bg_1.png", kRaidScreen);
    // Anchored at its top edge, the board hangs 90 units below the background's top, so a picture
    // of another height would grow or shrink downwards.
    board->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    board->setPosition(size.width / 2.0f, size.height - 90.0f);
    background->addChild(board);
    const platform::Size boardSize = board->getContentSize();
    const float cx = boardSize.width / 2.0f;
    const float cy = boardSize.height / 2.0f;
    // Tags run from 1 while the offsets are indexed from 0. The centre has no entry: index 3 is
    // tile 4 at (cx - 152, cy), left of the centre, and index 4 is tile 5 at (cx + 152, cy), right
    // of it. A cell that can't be created is skipped, and later ones then sit one place earlier in
    // tiles, so the tag identifies a tile more reliably than its index.
    for (int i = 0; i < kTiles; ++i) {
        TownGuildRaidCell* cell = TownGuildRaidCell::create();
        if (cell == nullptr) continue;
        cell->setTag(i + 1);
        cell->setName(ZubUtils::format("tile%d", i + 1));
        cell->setPosition(cx + kRaidTileOffsets[static_cast<std::size_t>(i)][0], cy + kRaidTileOffsets[static_cast<std::size_t>(i)][1]);
        cell->setClickCallback([this](TownGuildRaidCell* tapped) { onClick_Tile(tapped); });
        board->addChild(cell);
        tiles.pushBack(cell);
    }
    selectMarker = ui_nodes::sprite("res/ui/common/common_icon_skill_select.png", kRaidScreen);
    const float markerWidth = selectMarker->getContentSize().width;
    // Scales the marker to the side of a tile whatever the picture's size: one twice as wide as
    // kSide gets 0.5. A picture without width keeps scale 1, which avoids dividing by zero.
    const float baseScale = markerWidth > 0.0f ? TownGuildRaidCell::kSide / markerWidth : 1.0f;
    selectMarker->setScale(baseScale);
    selectMarker->setVisible(false);
    // The z order of 1 keeps the marker over the tiles, which were added without one.
    board->addChild(selectMarker, 1);
    // Pulses for as long as the marker lives: 0.75 seconds back to baseScale, then 0.5 seconds up
    // to 1.1 times that, a cycle of 1.25 seconds. Both targets are absolute, so repeating can't
    // make the size drift. Code that rescales the marker has to stop this action first, or the
    // next step overrides it.
    selectMarker->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::ScaleTo::create(0.75f, baseScale), platform::ScaleTo::create(0.5f, baseScale * 1.1f))));
    statusLabel = raidBoardLabel(board, "", 28.0f, platform::Color3B::WHITE, boardSize.width / 2.0f, 40.0f, 0.5f);
    raidBoardShadow(statusLabel);
    statusLabel->setVisible(false);

    pointGauge = ui_nodes::framePanel("common_top_gauge_bg.png", platform::Size(114.0f, 46.0f), kRaidScreen);
    pointGauge->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    pointGauge->setPosition(34.0f, size.height - 46.0f);
    background->addChild(pointGauge);
    const float gaugeMid = pointGauge->getContentSize().height / 2.0f;
    // Uses the same goods kind and index as the price on summonButton, so the gauge and the price
    // show the same currency. Change both together.
    pointIcon = ui_nodes::sprite(GameManager::GetRewardIconPath(guild_look::kGuildGoodsKind, guild_look::kGuildPointsIndex, true), kRaidScreen);
    pointIcon->setPosition(0.0f, gaugeMid);
    pointGauge->addChild(pointIcon);
    pointLabel = raidBoardLabel(pointGauge, "0", 20.0f, platform::Color3B::WHITE, 68.0f, gaugeMid, 0.5f);
    pointLabel->enableOutline(platform::Color4B::BLACK, 1);

    timerBox = ui_nodes::framePanel("battle_icon_bg_1.png", platform::Size(248.0f, 48.0f), kRaidScreen);
    timerBox->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    timerBox->setPosition(34.0f, size.height - 128.0f);
    background->addChild(timerBox);
    const float timerMid = timerBox->getContentSize().height / 2.0f;
    timerIcon = ui_nodes::frameSprite("battle_icon_time.png", kRaidScreen);
    timerIcon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    timerIcon->setPosition(0.0f, timerMid);
    timerBox->addChild(timerIcon);
    timerLabel = raidBoardLabel(timerBox, "", 24.0f, raid_look::kNearWhite, 60.0f, timerMid + 2.0f, 0.0f);
    timerLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    timerLabel->setMaxScaleWidth(240.0f);
    raidBoardShadow(timerLabel);

    rankButton = raidBoardButton(TextButton::TYPE_PURPLE, 90.0f, 84.0f, [this](ZubNode::ZubButtonItem* sender) { onClick_RaidRank(sender); });
    rankButton->setName("rank");
    rankButton->setPosition(78.0f, 82.0f);
    rankButton->createIcon("res/ui/arena/arena_icon_season_ranking.png");
    // The icon pointer is tested because creating the icon may leave it null. The picture goes
    // slightly above the middle, at 55 percent of the button's height.
    if (rankButton->icon != nullptr) rankButton->icon->setPositionY(rankButton->getContentSize().height * 0.55f);
    background->addChild(rankButton);
    refreshButton = raidBoardButton(TextButton::TYPE_GREEN, 140.0f, 84.0f, [this](ZubNode::ZubButtonItem* sender) { onClick_RaidRefresh(sender); });
    refreshButton->setName("refresh");
    refreshButton->setText(Language::Lang("common_845"), 28.0f);
    if (refreshButton->label != nullptr) refreshButton->label->setMaxScaleWidth(125.0f);
    refreshButton->setPosition(200.0f, 82.0f);
    background->addChild(refreshButton);
    startButton = raidBoardButton(TextButton::TYPE_GREEN, 294.0f, 84.0f, [this](ZubNode::ZubButtonItem* sender) { onClick_RaidStart(sender); });
    startButton->setName("start");
    startButton->setText(Language::Lang("common_596"), 28.0f);
    startButton->setPosition(560.0f, 82.0f);
    background->addChild(startButton);
    // Has the same size and position as startButton, so the two cover each other when both are
    // visible. Neither is hidden here; whatever draws the raid's state has to choose between them.
    summonButton = PriceButton::create(PriceButton::TYPE_PLAIN_GREEN, platform::Size(294.0f, 84.0f),
                                       [this](ZubNode::ZubButtonItem* sender) { onClick_RaidSummon(sender); });
    summonButton->setName("summon");
    summonButton->setTitleText(Language::Lang("common_594"), 28.0f);
    if (summonButton->label != nullptr) summonButton->label->setMaxScaleWidth(150.0f);
    summonButton->setPriceTextSize(28.0f);
    // The 200 here is the amount shown on the button, fixed in code rather than read from a
    // setting. A change of the real cost has to be made here too.
    summonButton->setPriceData(guild_look::kGuildGoodsKind, guild_look::kGuildPointsIndex, 200);
    summonButton->setPosition(560.0f, 82.0f);
    background->addChild(summonButton);
    initDeveloperButtons();
    initLevel();
    initTile();
}

// Adds two test buttons to the top of the board. They appear when the build has developer tools,
// the statistics display is on and the player's guild grade is 1 or lower. Otherwise the method
// returns without assigning resetButton or allClearButton, so code using them has to allow for
// that.
void TownGuildRaidPopup::initDeveloperButtons() {
    // Test tools: never in a build without developer tools, whatever the statistics switch says.
    if (!BuildSettings::kDeveloperTools || !platform::Director::getInstance()->isDisplayStats()) return;
    if (guild().getGuildMyGrade() > 1) return;
    const platform::Size boardSize = board->getContentSize();
    // The helper captures by reference, which is fine because it runs only inside this method. The
    // tap handler outlives the method, so it takes its own copy of clearAll; capturing that by
    // reference would leave it dangling.
    auto make = [&](const char* key, float x, bool clearAll) {
        TextButton* button = raidBoardButton(TextButton::TYPE_GREEN, 160.0f, 60.0f,
                                            [this, clearAll](ZubNode::ZubButtonItem*) { sendDeveloperRead(clearAll); });
        button->setName(key);
        button->setText(Language::Lang(key), 22.0f);
        button->setPosition(x, boardSize.height - 30.0f);
        // The z order of 2 lifts these buttons over the tiles and over the selection marker at 1.
        board->addChild(button, 2);
        return button;
    };
    resetButton = make("common_598", boardSize.width / 2.0f + 50.0f, false);
    // The centres lie 160 units apart, 210 against 50, which is exactly one button width, so the
    // two stand side by side without overlapping.
    allClearButton = make("common_599", boardSize.width / 2.0f + 210.0f, true);
}

// Builds the lower panel for browsing raid levels: a row of level tabs that scrolls sideways, and
// below it a box with the raid time and the reward button. The tabs come from the guild raid level
// table, so that has to be loaded before the popup is built; with an empty table the row is simply
// blank.
void TownGuildRaidPopup::initLevel() {
    levelPanel = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png", platform::Size(700.0f, 428.0f), kRaidScreen);
    levelPanel->setName("levelPanel");
    levelPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    levelPanel->setPosition(background->getContentSize().width / 2.0f, 132.0f);
    background->addChild(levelPanel);
    const platform::Size panel = levelPanel->getContentSize();
    levelLabel = raidBoardLabel(levelPanel, Language::Lang("common_449"), 24.0f, raid_look::kDarkBrown, panel.width / 2.0f, 376.0f, 0.5f);
    levelLabel->setBBCode(true);
    levelList = platform::ScrollView::create(platform::Size(648.0f, 84.0f));
    levelList->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    levelList->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    levelList->setPosition(26.0f, 254.0f);
    levelPanel->addChild(levelList);
    float contentWidth = 0.0f;
    int n = 0;
    for (InfoGuildRaidLevel* level : GameManager::getInstance().guild().GetGuildRaidLevelInfo().records()) {
        TextButton* button = raidBoardButton(TextButton::TYPE_TAB, 100.0f, 76.0f,
                                            [this](ZubNode::ZubButtonItem* sender) { onClick_Level(sender); });
        button->setText(std::to_string(level->getIdx()), 24.0f);
        // The tag carries the level's own index, while the position comes from the running count
        // n. Gaps in the table's numbering therefore leave no holes in the row, and the tapped
        // level can be told from the sender alone.
        button->setTag(level->getIdx());
        button->setName(ZubUtils::format("level%d", level->getIdx()));
        button->setEnabled(true);
        // Each tab gets a slot of 112 units, 100 for the button and 12 as a gap, and sits in its
        // middle: x is 56 for the first tab and 168 for the second. Adding 56 again gives the
        // slot's right end, which becomes the content width.
        const float x = 112.0f * static_cast<float>(n) + 56.0f;
        button->setPosition(x, 42.0f);
        levelList->addChild(button);
        levelButtons.pushBack(button);
        contentWidth = x + 56.0f;
        ++n;
    }
    // The container is never narrower than the view. Five levels need 560 units and are widened to
    // 648, so there is nothing to scroll; seven need 784 and scroll. An empty table leaves
    // contentWidth at 0 and also ends at 648.
    levelList->setContainerSize(platform::Size(std::max(contentWidth, 648.0f), 84.0f));
    levelList->setContentOffset(platform::Vec2(0.0f, 0.0f));

    platform::Scale9Sprite* box = ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(648.0f, 200.0f), kRaidScreen);
    box->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    box->setPosition(panel.width / 2.0f, 32.0f);
    levelPanel->addChild(box);
    platform::Sprite* divider = ui_nodes::sprite("zub/white_pixel.png", kRaidScreen);
    divider->setScaleX(614.0f / std::max(1.0f, divider->getContentSize().width));
    divider->setScaleY(2.0f / std::max(1.0f, divider->getContentSize().height));
    divider->setColor(platform::Color3B(218, 207, 185));
    divider->setPosition(box->getContentSize().width / 2.0f, 128.0f);
    box->addChild(divider);
    raidBoardLabel(box, Language::Lang("common_1573"), 22.0f, raid_look::kBrown, 20.0f, 162.0f, 0.0f)->setMaxScaleWidth(220.0f);
    const double raidTime = GameManager::GetSettingValue(E_SETTING::GUILD_RAID_TIME);
    // The value is passed as a double, so the placeholder in every translation of this text must
    // be a floating-point one. The label ends at 628 and may be 370 wide, so it reaches left to
    // 258 at most; the caption starts at 20 with a limit of 220 and stops at 240, so the two can't
    // meet.
    raidBoardLabel(box, ZubUtils::format(Language::Lang("common_110").c_str(), raidTime), 22.0f, raid_look::kDarkBrown, 628.0f, 162.0f, 1.0f)
        ->setMaxScaleWidth(370.0f);
    raidBoardLabel(box, Language::Lang("common_1569"), 22.0f, raid_look::kBrown, 20.0f, 82.0f, 0.0f)->setMaxScaleWidth(370.0f);
    raidBoardLabel(box, Language::Lang("common_385"), 22.0f, raid_look::kDarkBrown, 20.0f, 44.0f, 0.0f)->setMaxScaleWidth(370.0f);
    TextButton* reward = raidBoardButton(TextButton::TYPE_PURPLE, 140.0f, 82.0f,
                                        [this](ZubNode::ZubButtonItem* sender) { onClick_RaidReward(sender); });
    reward->setName("reward");
    reward->setText(Language::Lang("common_757"), 24.0f);
    if (reward->label != nullptr) reward->label->setMaxScaleWidth(120.0f);
    reward->setPosition(558.0f, 62.0f);
    box->addChild(reward);
}

// Builds the panel for a single tile in exactly the place and size of levelPanel. It starts hidden
// and is added later, so it draws over the level panel when shown. Texts, boss and health are left
// blank here and need filling before the panel is made visible.
void TownGuildRaidPopup::initTile() {
    tilePanel = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png", platform::Size(700.0f, 428.0f), kRaidScreen);
    tilePanel->setName("tilePanel");
    tilePanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    tilePanel->setPosition(background->getContentSize().width / 2.0f, 132.0f);
    tilePanel->setVisible(false);
    background->addChild(tilePanel);
    const platform::Size panel = tilePanel->getContentSize();
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kRaidScreen);
    divider->setPosition(panel.width / 2.0f, 192.0f);
    tilePanel->addChild(divider);
    tileCloseButton = raidBoardClose([this](ZubNode::ZubButtonItem* sender) { onClick_TileClose(sender); });
    tileCloseButton->setName("tileClose");
    tileCloseButton->setPosition(panel.width - 24.0f, panel.height - 26.0f);
    tilePanel->addChild(tileCloseButton);
    fightBox = ui_nodes::panel("res/ui/event/event_text_1.png", kRaidScreen);
    // Of the picture, only the 4 by 4 patch starting at (144, 22) stretches in both directions.
    // The ornament around it keeps its shape when the box is set to 400 by 62.
    fightBox->setCapInsets(platform::Rect(144.0f, 22.0f, 4.0f, 4.0f));
    fightBox->setContentSize(platform::Size(400.0f, 62.0f));
    fightBox->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    fightBox->setPosition(20.0f, 420.0f);
    fightBox->setVisible(false);
    tilePanel->addChild(fightBox);
    fightLabel = raidBoardLabel(fightBox, "", 24.0f, platform::Color3B(250, 237, 124), 200.0f, 40.0f, 0.5f);
    fightLabel->enableOutline(platform::Color4B(124, 72, 46, 255), 1);
    fightLabel->enableShadow(platform::Color4B(116, 50, 35, 255), platform::Size(0.0f, -2.0f), 0);
    bossCell = CellUnit::create(CellUnit::TYPE_ICON, nullptr, nullptr, [this](CellUnit* cell) { onClick_TileBoss(cell); });
    // The panel is still usable when the boss cell can't be created, so other code that touches
    // bossCell needs the same test.
    if (bossCell != nullptr) {
        bossCell->setName("boss");
        bossCell->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        bossCell->setPosition(94.0f, 228.0f);
        bossCell->setScale(0.8f);
        tilePanel->addChild(bossCell, 2);
    }
    conditionLabel = raidBoardLabel(tilePanel, "", 22.0f, raid_look::kBrown, 174.0f, 362.0f, 0.0f);
    conditionIcon = ui_nodes::sprite(GameManager::GetCharacterClassRewardIconPath(1), kRaidScreen);
    conditionIcon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // Shares its starting point with conditionLabel. That label is empty at this point, so nothing
    // overlaps until a text is set while the icon is still here.
    conditionIcon->setPosition(174.0f, 362.0f);
    conditionIcon->setScale(0.4f);
    tilePanel->addChild(conditionIcon);
    banMark = ui_nodes::sprite("res/ui/common/common_icon_x_1.png", kRaidScreen);
    banMark->setPosition(66.0f, 30.0f);
    banMark->setScale(2.0f);
    // As a child of conditionIcon the mark shares its visibility and its scale of 0.4: its own
    // scale of 2 comes out as 0.8 on the panel, and its offset of (66, 30) as (26.4, 12).
    conditionIcon->addChild(banMark);
    bossNameLabel = raidBoardLabel(tilePanel, "", 28.0f, raid_look::kDarkBrown, 174.0f, 324.0f, 0.0f);
    bossBarBackground = ui_nodes::sprite("res/ui/guild_raid/raid_boss_hp_bg_2.png", kRaidScreen);
    bossBarBackground->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    bossBarBackground->setPosition(174.0f, 258.0f);
    tilePanel->addChild(bossBarBackground);
    bossBar = ui_nodes::progressBar("res/ui/guild_raid/raid_boss_hp_2.png", kRaidScreen);
    bossBar->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    // The bar's lower left corner is set 3 units inside its background, which leaves the frame
    // visible. The health label is added after the bar so that it draws on top of the fill.
    bossBar->setPosition(3.0f, 3.0f);
    bossBarBackground->addChild(bossBar);
    const platform::Size barSize = bossBarBackground->getContentSize();
    bossHpLabel = raidBoardLabel(bossBarBackground, "", 28.0f, raid_look::kNearWhite, barSize.width / 2.0f, barSize.height / 2.0f, 0.5f);
    raidBoardShadow(bossHpLabel);
    // Made with plain new, so autorelease hands over the creating reference and addChild below
    // takes the one that keeps the row alive. Without autorelease the row would leak.
    bestMemberRow = new CellRankList(platform::Size(660.0f, 124.0f));
    bestMemberRow->autorelease();
    bestMemberRow->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    bestMemberRow->setPosition(panel.width / 2.0f, 104.0f);
    bestMemberRow->setVisible(false);
    tilePanel->addChild(bestMemberRow);
    // Centred on the same point as bestMemberRow and hidden like it, so the panel has room for one
    // of them at a time: the best member's row or a text in its place.
    noRecordLabel = raidBoardLabel(tilePanel, "", 28.0f, raid_look::kDarkBrown, panel.width / 2.0f, 104.0f, 0.5f);
    noRecordLabel->setVisible(false);
}

// Opens the help page by building a fresh overlay on each tap and throwing it away on closing, so
// no member has to track it. The shield is added before the page, which puts it behind the page
// but over the rest of the popup.
void TownGuildRaidPopup::onClick_RaidInfo(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(raid_look::kButtonSound);
    const platform::Size size = background->getContentSize();
    auto* overlay = platform::Node::create();
    overlay->setName("raidInfo");
    background->addChild(overlay, kRaidHelpOverlayZ);
    // The handler keeps a bare pointer to overlay. That holds because the shield is a child of
    // overlay and can't be tapped once overlay is gone.
    auto* shield = ZubNode::ZubSpriteButton::createSprite("zub/white_pixel.png", [overlay](ZubNode::ZubButtonItem*) {
        overlay->removeFromParent();
    });
    // Uses the popup's size, which is the visible area, not the background's. A tap beside the
    // board therefore closes the help as well.
    shield->setTextureSize(getContentSize());
    shield->setOpacity(0);
    shield->setPosition(size.width / 2.0f, size.height / 2.0f);
    overlay->addChild(shield);
    platform::Scale9Sprite* page = ui_nodes::panel("res/ui/common/common_toast_popup_2.png", platform::Size(620.0f, 1070.0f), kRaidScreen);
    page->setPosition(size.width / 2.0f, size.height * 0.55f);
    overlay->addChild(page);
    const platform::Size pageSize = page->getContentSize();
    raidBoardLabel(page, Language::Lang("common_1750"), 36.0f, raid_look::kBrown, pageSize.width / 2.0f, pageSize.height - 60.0f, 0.5f);
    ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_2491"), raid_look::kFont, 24.0f, raid_look::kDarkBrown);
    text->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    text->setPosition(pageSize.width / 2.0f, pageSize.height - 136.0f);
    // A fixed width of 580 wraps the text and leaves 20 units on each side of the 620 wide page,
    // while a height of 0 lets it grow. With its anchor at the top, longer translations extend
    // downwards and never into the heading.
    text->setDimensions(580.0f, 0.0f);
    text->setLineSpacing(10.0f);
    page->addChild(text);
    ZubUtils::ChangeLabel(text, Language::Lang("common_386"), raid_look::kBrown, true, false);
}
