// The selected field's panel: its area, name, monsters, rewards, best lap and gold per hour, and
// the buttons for lap times, offline hunting and the move.
#include <algorithm>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/characters/info_monster.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_drop.h"
#include "data/equipment/info_item.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_drop_item.h"
#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_dungeon_equip.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_monster.h"
#include "data/pub/info_pub_dungeon_reward.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/pub_tables.h"
#include "data/world/info_world_map.h"
#include "data/world/info_world_map_pattern.h"
#include "data/world/world_tables.h"
#include "features/monsters/monster_popup.h"
#include "features/world_map/event_drop_rules.h"
#include "features/world_map/world_map_widgets.h"
#include "features/world_map/world_map_popup.h"
#include "platform/core/log.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/map_tile_look.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "ui/game_button.h"

namespace {

// The width is fixed while the height switches between open and folded. Buttons keep a fixed y
// from the bottom edge, and the heading is placed downward from the current height. A button 74
// high centred at 62 spans 25 to 99.
constexpr float kPopupPanelPanelWidth = 640.0f;
constexpr float kPopupPanelOpenHeight = 640.0f;
constexpr float kPopupPanelFoldedHeight = 206.0f;
constexpr float kPopupPanelButtonY = 62.0f;
// The item whose drops are summed in rewardItemTotal and shown in the first value row.
constexpr int kPopupPanelRewardItem = 404;
// Reward type codes for CellItem::setReward. They are a separate numbering from the field types
// below: 3 is an item as a reward but a dungeon as a field.
constexpr int kPopupPanelItemReward = 3;
constexpr int kPopupPanelFrontReward = 12;
constexpr int kPopupPanelEquipDropReward = 11;
constexpr int kPopupPanelEquipReward = 5;
constexpr int kPopupPanelBattleField = 1;
constexpr int kPopupPanelDungeonField = 3;
// One content lock governs lap times, offline hunting and the best-field badge together.
constexpr int kPopupPanelLapTimeLock = 61;
constexpr int kPopupPanelBestField = 7;
// Tag of a monster cell that shows nothing at present; cells in use carry 1 or 2.
constexpr int kPopupPanelSpareTag = 3;
const platform::Size kPopupPanelSideButton(230.0f, 74.0f);

// Types 1 and 3 to 6: the fields that get a fold button, the value rows and the monster and reward
// lists.
bool dungeonLike(int fieldType) { return fieldType == kPopupPanelBattleField || (fieldType >= 3 && fieldType <= 6); }

// Types 2, 7 to 12 and 108, for which drawSelectInfoList leaves the cells as they are. None of
// them is dungeonLike, so drawTileFold hides foldContent and the cells of an earlier field are not
// seen.
bool keepsLists(int fieldType) { return fieldType == 2 || (fieldType >= 7 && fieldType <= 12) || fieldType == 108; }

// One tier not yet received is enough for false; drawTileFold then may show the reward box as the
// lap-time icon.
bool allLapRewardsTaken(const InfoWorldMap& record) {
    for (int tier = 1; tier <= InfoWorldMap::kLapTiers; ++tier)
        if (!record.getLapRewardReceived(tier)) return false;
    return true;
}

void outlineAndShadowPanel(ZubNode::ZubLabel* label) {
    if (label == nullptr) return;
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow();
}

// Builds a button with the greyed texture that still takes taps, so that the handler for the
// locked state can run. The size is the wide one; the lap-time button overrides it afterwards.
ZubNode::ZubSpriteButton* lockedButton(const std::function<void(ZubNode::ZubButtonItem*)>& onTap) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_1_off.png", onTap);
    button->setTextureSize(kPopupPanelSideButton);
    button->setContentSize(kPopupPanelSideButton);
    return button;
}

}  // namespace

// Buttons and labels become children of infoPanel, so the panel has to be created first. Its
// height of 460 is provisional, as drawTileFold sets the real one for each field.
void WorldMapPopup::initInfoPanel() {
    const platform::Size size = background->getContentSize();
    infoPanel = world_map_ui::slice("res/ui/worldmap/worldmap_tile_text_bg.png", platform::Size(kPopupPanelPanelWidth, 460.0f),
                                    platform::Rect(110.0f, 60.0f, 1.0f, 1.0f));
    infoPanel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    infoPanel->setPosition(size.width / 2.0f, 150.0f);
    infoPanel->setVisible(false);
    background->addChild(infoPanel, 2);
    initPanelButtons();
    initPanelLabels();
}

void WorldMapPopup::initPanelButtons() {
    const platform::Size panel = infoPanel->getContentSize();
    // Fully transparent and without a callback, at order -1 so that it lies below the panel's
    // other children.
    touchCatcher = ZubNode::ZubSpriteButton::create("zub/white_pixel.png", {});
    touchCatcher->setTextureSize(panel);
    touchCatcher->setContentSize(panel);
    touchCatcher->setOpacity(0);
    touchCatcher->setPosition(panel.width / 2.0f, panel.height / 2.0f);
    infoPanel->addChild(touchCatcher, -1);

    GameButton* lap = GameButton::create(GameButton::TYPE_GEM_PURPLE, platform::Size(74.0f, 74.0f),
                                         [this](ZubNode::ZubButtonItem* sender) { onClick_LapTime(sender); });
    lap->setName("PANEL_LAP_TIME");
    lap->setPosition(kPopupPanelPanelWidth * 0.1f, kPopupPanelButtonY);
    lap->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    lap->setText("", 0.0f);
    lap->setSpriteFrameIcon("battle_icon_time.png", 0.75f);
    lap->createIcon2("res/ui/common/common_alarm.png", false);
    if (lap->icon2 != nullptr) {
        // The alarm mark sits on the upper right corner of the 74 by 74 button and starts hidden.
        lap->icon2->setPosition(74.0f, 74.0f);
        lap->icon2->setVisible(false);
    }
    infoPanel->addChild(lap, 3);
    panelLapTimeButton = lap;
    // The locked button lies at exactly the same place as the open one. showSelectTileInfo shows
    // at most one of the two, and the offline-hunt pair further down works the same way.
    lockedLapTimeButton = lockedButton([this](ZubNode::ZubButtonItem* sender) { onClick_LockedLapTime(sender); });
    lockedLapTimeButton->setTextureSize(platform::Size(74.0f, 74.0f));
    lockedLapTimeButton->setContentSize(platform::Size(74.0f, 74.0f));
    lockedLapTimeButton->createIcon("battle_icon_time.png", true);
    lockedLapTimeButton->setPosition(kPopupPanelPanelWidth * 0.1f, kPopupPanelButtonY);
    infoPanel->addChild(lockedLapTimeButton, 3);
    handHint = world_map_ui::skeleton("res/ui/effect/tutorial.json", "res/ui/effect/tutorial.atlas");
    // The skeleton may be missing, which is why showSelectTileInfo tests handHint for null as
    // well.
    if (handHint != nullptr) {
        handHint->setAnimation(0, "tutorial_hand", true);
        handHint->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
        handHint->setPosition(lap->getPosition());
        handHint->setVisible(false);
        infoPanel->addChild(handHint, 10);
    }

    GameButton* hunt = GameButton::create(GameButton::TYPE_TEXT, GameButton::COLOR_PURPLE, kPopupPanelSideButton,
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_OfflineHunt(sender); });
    hunt->setName("PANEL_OFFLINE_HUNT");
    hunt->setText(Language::Lang("common_2721"), 28.0f);
    hunt->setPosition(kPopupPanelPanelWidth * 0.37f, kPopupPanelButtonY);
    infoPanel->addChild(hunt, 3);
    offlineHuntButton = hunt;
    lockedOfflineHuntButton = lockedButton([this](ZubNode::ZubButtonItem* sender) { onClick_LockedOfflineHunt(sender); });
    lockedOfflineHuntButton->createLabel(Language::Lang("common_2721"), "fonts/NotoSansCJKkr-Medium.otf", 28.0f,
                                         platform::Color3B::GRAY);
    outlineAndShadowPanel(lockedOfflineHuntButton->label);
    lockedOfflineHuntButton->createIcon("res/ui/common/common_icon_lock_1.png", false);
    lockedOfflineHuntButton->setPosition(kPopupPanelPanelWidth * 0.37f, kPopupPanelButtonY);
    infoPanel->addChild(lockedOfflineHuntButton, 3);

    moveButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png",
                                                        "res/ui/common/common_btn_1_off.png",
                                                        [this](ZubNode::ZubButtonItem* sender) { onClick_Move(sender); });
    moveButton->setName("MOVE");
    moveButton->setTextureSize(kPopupPanelSideButton);
    moveButton->setContentSize(kPopupPanelSideButton);
    moveButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    moveButton->createLabel(Language::Lang("common_1124"), "fonts/NotoSansCJKkr-Medium.otf", 28.0f, platform::Color3B::WHITE);
    // Long translations are held to 210, which leaves 10 on either side of the 230 wide button.
    if (moveButton->label != nullptr) moveButton->label->setMaxScaleWidth(210.0f);
    outlineAndShadowPanel(moveButton->label);
    moveButton->setPosition(kPopupPanelPanelWidth * 0.76f, kPopupPanelButtonY);
    // Starts hidden and disabled. showSelectTileInfo and drawTileFold make it visible but do not
    // enable it, so visibility alone does not mean that a move is possible.
    moveButton->setVisible(false);
    moveButton->setEnabled(false);
    infoPanel->addChild(moveButton, 3);

    foldButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_fold_1.png",
                                                        [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    foldButton->setName("FOLD");
    foldButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    infoPanel->addChild(foldButton, 4);
    bookmarkStar = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_icon_star_0_off.png",
                                                          [this](ZubNode::ZubButtonItem* sender) { onClick_BookmarkStar(sender); });
    bookmarkStar->setName("STAR");
    bookmarkStar->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    bookmarkStar->setScale(0.7f);
    infoPanel->addChild(bookmarkStar, 4);
}

void WorldMapPopup::initPanelLabels() {
    panelTitle = world_map_ui::label("", 26.0f);
    infoPanel->addChild(panelTitle, 2);
    nameLabel = world_map_ui::label("", 30.0f);
    infoPanel->addChild(nameLabel, 2);
    tribeLabel = world_map_ui::label("", 22.0f);
    tribeLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    infoPanel->addChild(tribeLabel, 2);
    tribeIcon = platform::Sprite::create();
    tribeIcon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    infoPanel->addChild(tribeIcon, 2);
    bestBadge = world_map_ui::sprite("res/ui/worldmap/worldmap_btn_tile_best.png");
    bestBadge->setVisible(false);
    infoPanel->addChild(bestBadge, 5);
    foldContent = platform::Node::create();
    infoPanel->addChild(foldContent, 1);
    // Only the first caption has a text from the start; drawTileFold fills in the other two and
    // replaces the first by the item's name when it finds the item.
    for (std::size_t row = 0; row < rowCaptions.size(); ++row) {
        rowCaptions[row] = world_map_ui::label(row == 0 ? Language::Lang("common_1414") : "", 22.0f);
        rowCaptions[row]->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        infoPanel->addChild(rowCaptions[row], 2);
        rowValues[row] = world_map_ui::label("", 22.0f);
        rowValues[row]->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        infoPanel->addChild(rowValues[row], 2);
    }
    // These icons match the rows by index: reward item, best lap, gold per hour. Reordering them
    // means reordering the values in drawTileFold too.
    rowIcons[0] = world_map_ui::sprite(GameManager::GetItemIconPath(kPopupPanelRewardItem, false));
    rowIcons[1] = world_map_ui::sprite("battle_icon_time.png");
    rowIcons[2] = world_map_ui::sprite("common_gold.png");
    rowIcons[2]->setScale(0.5f);
    for (platform::Sprite* icon : rowIcons) {
        icon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        infoPanel->addChild(icon, 2);
    }
    monsterView = platform::ScrollView::create(platform::Size(kPopupPanelPanelWidth - 40.0f, 90.0f));
    monsterView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    monsterView->setPosition(20.0f, 260.0f);
    // Both lists hang under foldContent, so folding the panel hides them with one call. The
    // monsters take the band from y 260 to 350 and the rewards the one from 180 to 250, clear of
    // the buttons that end at 99.
    foldContent->addChild(monsterView);
    rewardView = platform::ScrollView::create(platform::Size(kPopupPanelPanelWidth - 40.0f, 70.0f));
    rewardView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    rewardView->setPosition(20.0f, 180.0f);
    foldContent->addChild(rewardView);
}

// Shows or hides the panel with its selection frames and sets which buttons fit the field. Hiding
// also ends the selection, so a caller that still needs the record must read selectedTile first.
void WorldMapPopup::showSelectTileInfo(bool show) {
    selectFrame->setVisible(show);
    dungeonSelectFrame->setVisible(show);
    infoPanel->setVisible(show);
    touchCatcher->setVisible(show);
    if (isDungeonMap) {
        const platform::Size full = backdrop->getContentSize();
        // While the panel is up, the dungeon view gives up the folded panel's height at its lower
        // end: it becomes 206 shorter and moves from y 145 to 351, so its top edge stays where it
        // was.
        dungeonView->setViewSize(show ? platform::Size(full.width, full.height - kPopupPanelFoldedHeight) : full);
        dungeonView->setPosition(10.0f, show ? 145.0f + kPopupPanelFoldedHeight : 145.0f);
    }
    if (selectedTile == nullptr) {
        const GameScene* scene = GameScene::getInstance();
        selectedTile = scene != nullptr ? scene->getCurrentWorldMap() : nullptr;
    }
    if (selectedTile != nullptr) {
        // Lap times and offline hunting belong to battle fields. Each has an open and a locked
        // button: with the lock open the first is shown, otherwise the second, and on other field
        // types neither.
        const bool battle = selectedTile->getFieldType() == kPopupPanelBattleField;
        const bool open = ContentLocks::CheckContentLockIdx(kPopupPanelLapTimeLock);
        panelLapTimeButton->setVisible(battle && open);
        offlineHuntButton->setVisible(battle && open);
        lockedLapTimeButton->setVisible(battle && !open);
        lockedOfflineHuntButton->setVisible(battle && !open);
        if (!battle && handHint != nullptr) handHint->setVisible(false);
        moveButton->setVisible(true);
        // Beside the two side buttons the Move button sits at x 486.4; on other fields it stands
        // alone in the middle, at 320.
        moveButton->setPosition(kPopupPanelPanelWidth * (battle ? 0.76f : 0.5f), kPopupPanelButtonY);
    }
    // Must come last, since the button choice above reads the record.
    if (!show) selectedTile = nullptr;
}

void WorldMapPopup::showRows(bool show) {
    for (std::size_t row = 0; row < rowCaptions.size(); ++row) {
        rowCaptions[row]->setVisible(show);
        rowValues[row]->setVisible(show);
        rowIcons[row]->setVisible(show);
    }
}

// Fills and lays out the panel for the selected record, folded or open. It prints rewardItemTotal
// as it stands, so drawSelectInfoList has to run before it for the total to belong to this field.
void WorldMapPopup::drawTileFold() {
    InfoWorldMap* record = selectedTile;
    if (record == nullptr) return;
    panelTitle->setString(ZubUtils::format(Language::Lang("common_1415").c_str(),
                                           GameManager::GetFieldAreaName(record->getFieldArea())));
    // The player's own record of the item, else the table's, for a player who has none yet.
    const InfoItem* item = UserInfo::getInstance().getItem(kPopupPanelRewardItem);
    if (item == nullptr) item = GameManager::getInstance().equipment().GetItemInfo(kPopupPanelRewardItem);
    if (item != nullptr) rowCaptions[0]->setString(item->getName());
    // Everything optional is switched off first and then switched on again for the types that have
    // it, so nothing carries over from the field shown before.
    foldContent->setVisible(false);
    bestBadge->setVisible(false);
    showRows(false);
    touchCatcher->setVisible(true);
    moveButton->setVisible(true);
    foldButton->setVisible(false);
    float height = kPopupPanelFoldedHeight;
    if (dungeonLike(record->getFieldType())) {
        foldButton->setTexture(foldOpen ? "res/ui/common/common_btn_fold_1.png" : "res/ui/common/common_btn_unfold_1.png");
        height = foldOpen ? kPopupPanelOpenHeight : kPopupPanelFoldedHeight;
        foldContent->setVisible(foldOpen);
        showRows(true);
        foldButton->setVisible(true);
        // The reward box replaces the clock only while the best-lap reward flag is set and at
        // least one tier has not been received.
        const std::string icon =
            record->getLaptimeBestReward() && !allLapRewardsTaken(*record) ? "mbox.png" : "battle_icon_time.png";
        // The cast holds because initPanelButtons creates this button as a GameButton, although
        // the field is declared with the base type.
        static_cast<GameButton*>(panelLapTimeButton)->setSpriteFrameIcon(icon, 0.75f);
        // The locked button mirrors the icon, but only if the frame is in the cache; otherwise it
        // keeps its present one.
        if (lockedLapTimeButton->icon != nullptr &&
            platform::SpriteFrameCache::getInstance().getSpriteFrameByName(icon) != nullptr)
            lockedLapTimeButton->icon->setSpriteFrame(icon);
        checkLapTimeRedDot();
    }
    infoPanel->setContentSize(platform::Size(kPopupPanelPanelWidth, height));
    if (dungeonLike(record->getFieldType()) && record->getFieldIdx() == kPopupPanelBestField &&
        ContentLocks::CheckContentLockIdx(kPopupPanelLapTimeLock)) {
        bestBadge->setVisible(true);
        // The badge is placed 40 above the panel's upper edge, at y 680 when open and 246 when
        // folded.
        bestBadge->setPosition(bestBadge->getContentSize().width / 2.0f + 30.0f, height + 40.0f);
    }
    const float top = height;
    // Heading positions count down from the top edge. In the open panel the area title lands at
    // 610, the field name at 570 and the tribe line at 530.
    panelTitle->setPosition(kPopupPanelPanelWidth / 2.0f, top - 30.0f);
    nameLabel->setPosition(kPopupPanelPanelWidth / 2.0f, top - 70.0f);
    foldButton->setPosition(kPopupPanelPanelWidth - 40.0f, top - 30.0f);

    std::string name = record->getFieldName();
    if (record->getFieldType() == kPopupPanelDungeonField) {
        const InfoDungeon* dungeon = GameManager::getInstance().world().GetDungeonInfo(record->getFieldIdx());
        // A dungeon is shown under the name of its first floor rather than that of its entrance
        // tile. No dungeon record, no floors or an empty first entry give a dash.
        const InfoWorldMap* first = dungeon != nullptr && !dungeon->getFloors().empty() ? dungeon->getFloors().front() : nullptr;
        name = first != nullptr ? first->getFieldName() : "-";
    }
    nameLabel->setString(ZubUtils::format("%s [%d,%d]", name, record->getX(), record->getY()));
    // The star follows the end of the name, so it can be placed only after the name's text and
    // position are set.
    bookmarkStar->setPosition(nameLabel->getBoundingBox().getMaxX() + 10.0f, nameLabel->getPositionY());

    const int area = record->getFieldArea();
    tribeLabel->setString(GameManager::GetCharacterTribeFieldName(area));
    tribeLabel->setPosition(60.0f, top - 110.0f);
    const int tribe = GameManager::GetCharacterTribeField(area);
    tribeIcon->setVisible(tribe != 0);
    if (tribe != 0) {
        // The temporary sprite serves only to get at the sprite frame. If it has none, the icon
        // keeps the frame it had.
        if (platform::Sprite* picture = world_map_ui::sprite(GameManager::GetCharacterTribeRewardIconPath(tribe)))
            if (picture->getSpriteFrame() != nullptr) tribeIcon->setSpriteFrame(picture->getSpriteFrame());
        tribeIcon->setPosition(tribeLabel->getPositionX() - 20.0f, tribeLabel->getPositionY());
    }

    rowValues[0]->setString(ZubUtils::format(Language::Lang("common_125").c_str(), rewardItemTotal));
    rowValues[1]->setString(ZubUtils::convertNumberToTime(record->getLapTime(), ZubUtils::FORM_LAP_MILLISECONDS));
    rowCaptions[1]->setString(Language::Lang("common_577"));
    rowValues[2]->setString(GameManager::GetHuntGoldTileHour(record));
    rowCaptions[2]->setString(Language::Lang("common_255"));
    for (std::size_t row = 0; row < rowCaptions.size(); ++row) {
        // Rows are 40 apart, starting 160 below the top: 480, 440 and 400 in the open panel. The
        // icon's right edge is 20 left of the value, at x 340.
        const float y = top - 160.0f - 40.0f * static_cast<float>(row);
        rowCaptions[row]->setPosition(60.0f, y);
        rowValues[row]->setPosition(360.0f, y);
        rowIcons[row]->setPosition(rowValues[row]->getPositionX() - 20.0f, y);
    }
    setMoveKind();
}

// Turns all cells into spares instead of destroying them, so the next field can reuse them. Hidden
// is what marks an item cell as free, while monster cells are handed out by monsterCount, which
// therefore has to return to zero here.
void WorldMapPopup::resetLists() {
    for (CellMonster* cell : monsterCells) {
        cell->setVisible(false);
        cell->info = nullptr;
        cell->drawInfo();
        cell->setPosition(0.0f, 0.0f);
        cell->setTag(kPopupPanelSpareTag);
    }
    for (CellItem* cell : itemCells) {
        cell->setVisible(false);
        cell->initInfo();
        cell->setPosition(0.0f, 0.0f);
    }
    rewardItemTotal = 0;
    monsterCount = 0;
}

// Collects the monsters and rewards of the selected field and lays them out at the end. The order
// of the calls is the order in which reward cells are taken, and so the order on screen, apart
// from the reward type that addRewardCell puts in front.
void WorldMapPopup::drawSelectInfoList() {
    InfoWorldMap* record = selectedTile;
    if (record == nullptr || keepsLists(record->getFieldType())) return;
    resetLists();
    const GameManager& data = GameManager::getInstance();
    const int type = record->getFieldType();
    // A field without a drop chance or without a drop index has no equipment drop, even if the
    // other of the two is set.
    const auto equipDrop = [&data](const InfoWorldMap& field) -> InfoEquipDrop* {
        if (field.getEquipDropProb() == 0.0f || field.getEquipDropIdx() == 0) return nullptr;
        return data.equipment().GetEquipDrop(field.getEquipDropIdx(), false);
    };
    if (type == kPopupPanelBattleField) {
        createMonIcon(record);
        createItemIcon(record);
        if (InfoEquipDrop* drop = equipDrop(*record)) addEquipDropIcon(drop);
    } else if (type == kPopupPanelDungeonField) {
        const InfoDungeon* dungeon = data.world().GetDungeonInfo(record->getFieldIdx());
        if (dungeon != nullptr && !dungeon->getFloors().empty()) {
            // A dungeon shows one equipment drop for all its floors, the one with the highest top
            // grade. On a tie the later floor wins: grades 3, 5, 5 pick the third floor. Starting
            // at -1 lets a grade of 0 count.
            InfoEquipDrop* best = nullptr;
            int bestGrade = -1;
            for (InfoWorldMap* floor : dungeon->getFloors()) {
                InfoEquipDrop* drop = floor != nullptr ? equipDrop(*floor) : nullptr;
                if (drop == nullptr) continue;
                const int grade = GameManager::GetEquipDropGradeMax(floor->getEquipDropIdx());
                if (grade >= bestGrade) {
                    best = drop;
                    bestGrade = grade;
                }
            }
            // best stays null if no floor has a drop, and addEquipDropIcon then adds nothing.
            addEquipDropIcon(best);
            // The fixed equipment list is read from the last floor alone, while monsters and items
            // below are merged over all floors.
            addEquipIcon(dungeon->getFloors().back());
            for (InfoWorldMap* floor : dungeon->getFloors()) {
                if (floor == nullptr) continue;
                createMonIcon(floor);
                createItemIcon(floor);
            }
        }
    } else {
        // The remaining types include the floors themselves. Inside a pub dungeon the contents
        // come from the pub tables, elsewhere from the record's own slots and drops.
        const GameScene* scene = GameScene::getInstance();
        if (scene != nullptr && scene->isDungeonPub()) {
            createPubMonIcon(record);
            createPubItemIcon(record);
        } else {
            createMonIcon(record);
            if (InfoEquipDrop* drop = equipDrop(*record)) addEquipDropIcon(drop);
            createItemIcon(record);
        }
    }
    drawSelectInfoListPos();
}

// The monster is compared by index with the cells already in use. One that appears on several
// floors gets a single cell and keeps the level of the first floor that listed it, as the return
// comes before setLevel.
void WorldMapPopup::addMonsterCell(InfoCharacter* monster, int level) {
    if (monster == nullptr) return;
    for (int n = 0; n < monsterCount && n < static_cast<int>(monsterCells.size()); ++n) {
        const InfoCharacter* shown = monsterCells[static_cast<std::size_t>(n)]->info;
        if (shown != nullptr && shown->getIdx() == monster->getIdx()) return;
    }
    ++monsterCount;
    // The monster record is shared: its level stays at the field's.
    monster->setLevel(level);
    CellMonster* cell = nullptr;
    // monsterCount already includes the new monster, so its cell is at monsterCount - 1. With four
    // cells, the fourth monster reuses index 3 and the fifth creates a new cell.
    if (monsterCount - 1 < static_cast<int>(monsterCells.size())) {
        cell = monsterCells[static_cast<std::size_t>(monsterCount - 1)];
    } else {
        cell = new CellMonster(monsterView);
        cell->setScale(0.5f);
        monsterView->addChild(cell);
        monsterCells.push_back(cell);
    }
    cell->info = monster;
    cell->drawInfo();
    cell->setVisibleLevel(true, true);
    cell->setVisibleMonType(false);
    cell->callback = [this](CellMonster* tapped) { cbSelectMonster(tapped); };
    cell->setVisible(true);
    // Bosses get tag 1 and other monsters 2; resetLists gives spare cells 3.
    cell->setTag(monster->getType() == E_CHARACTER_TYPE::BOSS ? 1 : 2);
}

void WorldMapPopup::createMonIcon(InfoWorldMap* record) {
    if (record == nullptr) return;
    const CharacterTables& characters = GameManager::getInstance().characters();
    // On types 5 and 6 the ids in the monster slots refer to the boss table, on all others to the
    // monster table. Looking an id up in the wrong table would give another character or none.
    const bool bossFloor = record->getFieldType() == 5 || record->getFieldType() == 6;
    for (int slot = 1; slot <= InfoWorldMap::kTableMonsterSlots; ++slot) {
        const int id = record->getMonster(slot);
        // Zero marks an empty slot; later slots may still be filled, so the loop goes on.
        if (id == 0) continue;
        addMonsterCell(bossFloor ? characters.GetBossInfo(id) : characters.GetMonsterInfo(id), record->getLevel());
    }
}

// Hidden cells are spares and are passed over, so what they held earlier cannot hide a reward of
// the new field.
bool WorldMapPopup::showsReward(int type, int index) const {
    for (const CellItem* cell : itemCells) {
        if (!cell->isVisible()) continue;
        if (cell->getRewardType() == type && cell->getRewardIndex() == index) return true;
    }
    return false;
}

void WorldMapPopup::addRewardCell(int type, int index, int count) {
    // The sum comes before the duplicate test, so repeated drops of the item still count. Drops of
    // 2 and 3 give one cell and a total of 5.
    if (type == kPopupPanelItemReward && index == kPopupPanelRewardItem) rewardItemTotal += count;
    if (showsReward(type, index)) return;
    CellItem* cell = getVoidItem();
    if (cell == nullptr) return;
    cell->setReward(type, index, count);
    cell->setVisible(true);
    if (cell->getCountLabel() != nullptr) cell->getCountLabel()->setVisible(false);
    if (type == kPopupPanelFrontReward) {
        // The order of itemCells is the order on screen, so moving the pointer to the front puts
        // this reward first. The find cannot miss, because getVoidItem returns only cells that are
        // in the vector.
        itemCells.erase(std::find(itemCells.begin(), itemCells.end(), cell));
        itemCells.insert(itemCells.begin(), cell);
    }
}

// Adds the record's own drops and then those of the running events. Coming second, an event drop
// that repeats a shown reward gets no further cell.
void WorldMapPopup::createItemIcon(InfoWorldMap* record) {
    if (record == nullptr) return;
    for (int n = 1; n <= InfoWorldMap::kDrops; ++n) {
        if (record->getDropType(n) == 0) continue;
        addRewardCell(record->getDropType(n), record->getDropIdx(n), record->getDropCount(n));
    }
    const UserInfo& user = UserInfo::getInstance();
    const EventRewardTables& events = GameManager::getInstance().eventRewards();
    for (int event = 1001; event <= 1099; ++event) {
        if (!user.isEvent(event)) continue;
        const InfoEventDropItem* drop = nullptr;
        if (record->getFieldType() == 4) {
            // Type 4 has no lookup by its own index. The entries 4, 5 and 6 are tried under type
            // 2, and the first with a chance above zero is taken.
            for (int fieldIdx : {4, 5, 6}) {
                const InfoEventDropItem* candidate = events.GetInfoEventDropItem(event, 2, fieldIdx);
                if (candidate != nullptr && candidate->getDropProb() > 0.0f) {
                    drop = candidate;
                    break;
                }
            }
        } else {
            drop = events.GetInfoEventDropItem(event, record->getFieldType(), record->getFieldIdx());
        }
        // drop may still be null at this point and is dereferenced right below, so the rule has to
        // turn null down.
        if (!event_drop_rules::counts(drop)) continue;
        // This test comes before addRewardCell, so an event drop that is already shown does not
        // add its count to rewardItemTotal.
        if (showsReward(drop->getDropType(), drop->getDropIdx())) continue;
        addRewardCell(drop->getDropType(), drop->getDropIdx(), drop->getDropCount());
    }
}

// Unlike addRewardCell this makes no duplicate test, so each call with a drop takes another cell.
// The count is 0 and its label hidden, since the cell stands for a possible drop and not for an
// amount.
void WorldMapPopup::addEquipDropIcon(InfoEquipDrop* drop) {
    if (drop == nullptr) return;
    CellItem* cell = getVoidItem();
    if (cell == nullptr) return;
    cell->setReward(kPopupPanelEquipDropReward, drop->getIndex(), 0);
    cell->setVisible(true);
    if (cell->getCountLabel() != nullptr) cell->getCountLabel()->setVisible(false);
}

void WorldMapPopup::addEquipIcon(InfoWorldMap* floor) {
    if (floor == nullptr) return;
    // One cell for each piece listed under the floor's dungeon index. If no cell can be created
    // the rest of the list is given up.
    for (const InfoDungeonEquip* listed : GameManager::getInstance().world().GetDungeonEquipInfo(floor->getDungeonIdx())) {
        CellItem* cell = getVoidItem();
        if (cell == nullptr) return;
        cell->setReward(kPopupPanelEquipReward, listed->getEquipIdx(), 0);
        cell->setVisible(true);
        if (cell->getCountLabel() != nullptr) cell->getCountLabel()->setVisible(false);
    }
}

// The record's x and y serve as column and row in the current pub floor. No scene, floor or tile
// at that place gives null.
const InfoPubDungeonTile* WorldMapPopup::pubTileOf(const InfoWorldMap& record) {
    const GameScene* scene = GameScene::getInstance();
    const InfoPubDungeonFloor* floor = scene != nullptr ? scene->getCurrentDungeonPubFloor() : nullptr;
    const InfoPubDungeonFloorTile* tile = floor != nullptr ? floor->getTile(record.getX(), record.getY()) : nullptr;
    return tile != nullptr ? tile->getTileData() : nullptr;
}

void WorldMapPopup::createPubMonIcon(InfoWorldMap* record) {
    if (record == nullptr) return;
    const GameManager& data = GameManager::getInstance();
    const CharacterTables& characters = data.characters();
    const InfoPubDungeonTile* tile = pubTileOf(*record);
    // A tile with a wave takes its monsters from the wave, and the record's own slots are then not
    // read, even when the stage is missing and nothing is shown.
    if (tile != nullptr && tile->getWaveIdx() >= 1) {
        const UserInfo& user = UserInfo::getInstance();
        const InfoPubDungeon* stage = data.pub().getInfoPubDungeon(user.getPubDungeonStage(), user.getPubDungeonFloorNum());
        if (stage == nullptr) return;
        for (const InfoPubDungeonMonster* wave : data.pub().GetInfoPubDungeonMonster(tile->getWaveIdx()))
            addMonsterCell(characters.GetMonsterInfo(stage->getMonster(wave->getMon())), record->getLevel());
        return;
    }
    // Without a wave the pattern of the field says which monster slots are used. Positions up to
    // kTableMonsterSlots hold monster ids, those beyond it boss ids.
    for (const InfoWorldMapPattern* entry : data.world().GetWorldMapPattern(record->getFieldIdx())) {
        const int id = record->getMonster(entry->getPosition());
        if (id == 0) continue;
        addMonsterCell(entry->getPosition() <= InfoWorldMap::kTableMonsterSlots ? characters.GetMonsterInfo(id)
                                                                               : characters.GetBossInfo(id),
                       record->getLevel());
    }
}

// Each reward index of the tile leads to a bundle with several entries. Missing bundles and
// entries of type 0 are skipped, and equal rewards from different bundles share a cell through
// addRewardCell.
void WorldMapPopup::createPubItemIcon(InfoWorldMap* record) {
    if (record == nullptr) return;
    const InfoPubDungeonTile* tile = pubTileOf(*record);
    if (tile == nullptr) return;
    for (int n = 1; n <= InfoPubDungeonTile::kRewards; ++n) {
        const InfoPubDungeonReward* reward = GameManager::getInstance().pub().GetInfoPubDungeonReward(tile->getRewardIdx(n));
        if (reward == nullptr) continue;
        for (int entry = 1; entry <= InfoPubDungeonReward::kEntries; ++entry) {
            if (reward->getType(entry) == 0) continue;
            addRewardCell(reward->getType(entry), reward->getIdx(entry), reward->getCount(entry));
        }
    }
}

// Hands out the first hidden cell, or makes one when all are in use. A reused cell is still hidden
// on return, so the caller has to show it before the next call, or that call would hand out the
// same cell again.
CellItem* WorldMapPopup::getVoidItem() {
    for (CellItem* cell : itemCells)
        if (!cell->isVisible()) return cell;
    CellItem* cell = CellItem::create(CellItem::CELLITEM_OWNED, rewardView, {});
    if (cell == nullptr) return nullptr;
    // `itemCells` holds this reference until it is cleared; a list member, not a request hold.
    cell->retain();
    // drawSelectInfoListPos uses the same 0.4 for the spacing, so the two have to change together.
    cell->setScale(0.4f);
    if (cell->getCountLabel() != nullptr) cell->getCountLabel()->setVisible(false);
    rewardView->addChild(cell);
    itemCells.push_back(cell);
    return cell;
}

// Places the visible cells side by side, without gaps for hidden ones. At spacing 70, three cells
// need 210 and the container stays at the view's 600, with centres at 35, 105 and 175; ten cells
// widen it to 700 and it scrolls.
void WorldMapPopup::layOutList(platform::ScrollView* view, const std::vector<platform::Node*>& cells, float spacing) {
    int shown = 0;
    for (platform::Node* cell : cells)
        if (cell->isVisible()) ++shown;
    const platform::Size viewSize = view->getViewSize();
    const float width = std::max(spacing * static_cast<float>(shown), viewSize.width);
    view->setContainerSize(platform::Size(width, viewSize.height));
    // Back to the start, so a list scrolled far for the last field does not open in the middle of
    // this one.
    view->setContentOffset(platform::Vec2::ZERO);
    int n = 0;
    for (platform::Node* cell : cells) {
        if (!cell->isVisible()) continue;
        cell->setPosition(spacing * 0.5f + spacing * static_cast<float>(n),
                          static_cast<float>(static_cast<int>(viewSize.height / 2.0f)));
        ++n;
    }
}

void WorldMapPopup::drawSelectInfoListPos() {
    // Sorting moves the pointers within monsterCells. That does not upset the index-based reuse in
    // addMonsterCell, because resetLists empties every cell before the next field is filled in.
    if (!monsterCells.empty()) ZubUtils::quickSort(monsterCells, 0, static_cast<int>(monsterCells.size()) - 1);
    if (!monsterCells.empty()) {
        const ZubNode::ZubSpriteButton* button = monsterCells.front()->getButton();
        const float spacing = (button != nullptr ? button->getContentSize().width : 0.0f) + 15.0f;
        layOutList(monsterView, std::vector<platform::Node*>(monsterCells.begin(), monsterCells.end()), spacing);
    }
    if (!itemCells.empty()) {
        // The content size is unscaled, so it is multiplied by the cell scale: a cell 150 wide
        // would give a spacing of 70.
        const float spacing = itemCells.front()->getContentSize().width * 0.4f + 10.0f;
        layOutList(rewardView, std::vector<platform::Node*>(itemCells.begin(), itemCells.end()), spacing);
    }
}

// Opens the monster's popup above the HUD. Nothing happens if the cell is empty, the HUD is gone
// or the character is not an InfoMonster.
void WorldMapPopup::cbSelectMonster(CellMonster* cell) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* monster = cell != nullptr ? dynamic_cast<InfoMonster*>(cell->info) : nullptr;
    if (hud == nullptr || monster == nullptr) return;
    if (MonsterPopup* popup = MonsterPopup::create(selectedTile, monster, true, 0)) hud->addPopup(popup, true);
}
