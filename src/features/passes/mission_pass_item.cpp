/*
 * Builds and drives one row of the pass popup: a free reward, a pass reward, a badge between them
 * and, outside the season pass, a mission box with progress and a go button. The row keeps only
 * its pass kind and order, and looks the mission up again in the pass tables for each draw or
 * click. Control runs create, then setIdx, which lays the row out through drawInfo; that ends in
 * redraw for progress, which ends in redrawReward for the claim marks. Reward clicks either claim
 * or show the reward's details. The go button runs goLocation, which checks the content lock,
 * opens the destination and then hides the pass popup.
 */
#include "features/passes/mission_pass_item.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/dungeons/info_contaminated_lab.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/arena/arena_board_read.h"
#include "features/arena/town_arena_popup.h"
#include "features/arena/town_new_arena_popup.h"
#include "features/crafting/layer_making.h"
#include "features/dungeons/dungeon_carrot_popup.h"
#include "features/dungeons/dungeon_defense_popup.h"
#include "features/dungeons/dungeon_egg_popup.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "features/dungeons/dungeon_lab_popup.h"
#include "features/dungeons/dungeon_mon_park_popup.h"
#include "features/dungeons/dungeon_tower_popup.h"
#include "features/gifts/attendance_opener.h"
#include "features/guild/town_guild_select_popup.h"
#include "features/inventory/layer_inven.h"
#include "features/missions/layer_mission.h"
#include "features/passes/pass_claims.h"
#include "features/passes/pass_popup.h"
#include "features/shop/layer_shop.h"
#include "features/team_editing/deck_view.h"
#include "features/town/town_facility_popups.h"
#include "features/town/town_intergrate_shop_popup.h"
#include "features/town/town_shop_popup.h"
#include "features/world_map/offline_reward_popup.h"
#include "features/world_map/world_map_popup.h"
#include "net/messages/packet_manager_arena.h"
#include "net/messages/packet_manager_attendance.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "scene/menu/menu_layer.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/gauge_effect.h"
#include "ui/cells/progress_gauge.h"
#include "ui/hud_shared_popup.h"
#include "ui/layer_deck.h"
#include "ui/popup_manager.h"
#include "platform/core/ref_vector.h"

namespace {

constexpr const char* kMissionRowScreen = "MissionPassItem";
constexpr const char* kMissionRowFont = "fonts/NotoSansCJKkr-Medium.otf";
// Panel widths for the kinds other than the season pass. The free panel covers x 0 to 528.75; the
// pass panel starts 0.75 further right, at 529.5, and ends at 697.5.
constexpr float kFreePanelWidth = 528.75f;
constexpr float kPassPanelWidth = 168.0f;
constexpr float kPassRewardCellScale = 0.55f;
// Rows of this kind are split into two equal halves and carry no mission box.
constexpr int kSeasonPassKind = 1;
constexpr int kFacingDown = 4;
constexpr int kWorldMapMode = 0;
constexpr int kTownField = 2;
constexpr int kRankArenaKind = 0;
constexpr int kGrandArenaKind = 1;
constexpr int kNewArenaKind = 3;
constexpr int kArenaTown = 301;
constexpr int kArenaNpc = 1;
constexpr int kAttendanceZ = 201;
const platform::Color3B kBadgeCurrentColour(172, 244, 88);
const platform::Color3B kBadgeOtherColour(247, 245, 235);

PassTables& passTables() { return GameManager::getInstance().passes(); }
// Read at each call instead of being kept in the row, so lookups follow whichever pass the player
// has at that moment.
int passIndex() { return UserInfo::getInstance().getPassIdx(); }

// Can be null, so callers test it before showing the map.
WorldMapPopup* worldMap() { return hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup"); }

void openWorldMap() {
    if (WorldMapPopup* map = worldMap()) map->showWorldMapPopup(kWorldMapMode);
}

// The content lock of a mission kind's destination; 0 for none.
int lockOfKind(int kind) {
    // Kinds 9 to 13 share one lock: kind 12 gives 16, while kind 8 falls through to 0, which
    // isContentLock reads as open.
    if (kind >= 9 && kind <= 13) return 16;
    if (kind == 1007) return 18;
    if (kind == 1014) return 19;
    if (kind == 1015) return 20;
    return 0;
}

// Answers and also tells the player: when it returns true the toast has already been shown, so
// goTo only has to return false. Without a scene the answer is false.
bool insideDungeon() {
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr || !scene->isAllTypsDungeon()) return false;
    PopupManager::getInstance()->showToastPopup(Language::Lang("str_dungeon_pass_shortcuts"));
    return true;
}

// The world map on the content's field when that field is not cleared yet; false otherwise.
bool openUnclearedTile(int x, int y) {
    const InfoWorldMap* tile = GameManager::getInstance().world().GetWorldMapInfo(x, y);
    // State 2 is the cleared one. A field the table does not know does not block the way either.
    if (tile == nullptr || tile->getState() == 2) return false;
    if (WorldMapPopup* map = worldMap()) {
        map->showWorldMapPopup(kWorldMapMode);
        map->selectTile(x, y, true);
    }
    // True even when the map popup was not available, so the caller still stops here instead of
    // opening the content.
    return true;
}

// Compares the type of the current field, not its coordinates: a player already on a field of that
// type stays where they are.
void moveUnlessOn(int x, int y, int fieldType) {
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getCurrentFieldType() != fieldType) scene->fieldMove(x, y, kFacingDown, {});
}

// The arena hub of that board kind, after reading the board when the player holds none of it.
void openArena(int kind) {
    UserInfo::getInstance().setArenaSelectType(kind);
    // The board may have to be read first, so this can run later than the click. That is why the
    // HUD is looked up inside it and tested again.
    const auto open = [kind] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        // The new arena gets a freshly created popup added to the HUD; the other kinds share one
        // prebuilt hub that is only shown.
        if (kind == kNewArenaKind) {
            if (TownNewArenaPopup* hub = TownNewArenaPopup::create()) hud->addPopup(hub, true);
            return;
        }
        if (auto* hub = hudPrebuiltPopup<TownArenaPopup>(TownArenaPopup::kName)) hub->showPopup(kArenaTown, kArenaNpc);
    };
    openWithArenaBoard(kind, open);
}

void showMenu(E_MENU menu) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (MenuLayer* layer = hud != nullptr ? hud->getMenuLayer(static_cast<int>(menu)) : nullptr) layer->showMenuLayer();
}

}  // namespace

// Returns null when init fails. A row that succeeds is autoreleased, so the caller has to add it
// to a parent or retain it.
MissionPassItem* MissionPassItem::create(int passKind) {
    auto* row = new MissionPassItem;
    // Has to be set before init, which picks the panel and badge pictures by it.
    row->passKind = passKind;
    if (!row->init()) {
        // The row has not been autoreleased yet at this point, so it is deleted directly.
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

// Builds only the nodes that do not depend on a mission. Sizes, positions and texts wait for
// drawInfo, which setIdx triggers.
bool MissionPassItem::init() {
    if (!platform::Node::init()) return false;
    setContentSize(platform::Size(kWidth, kHeight));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    freePanel = ui_nodes::panel("res/ui/common/common_text_bg_15.png", kMissionRowScreen);
    addChild(freePanel, 1);
    // The pass panel and the badge take the pass kind's pictures.
    passPanel = ui_nodes::panel(ZubUtils::format("res/ui/common/common_text_bg_%d.png", passKind + 15), kMissionRowScreen);
    addChild(passPanel, 1);
    // Kind 2, for example, takes common_text_bg_17.png for the panel and pass_icon_2.png for the
    // badge.
    badge = ui_nodes::panel(ZubUtils::format("res/ui/pass/pass_icon_%d.png", passKind), kMissionRowScreen);
    // The picture's own size, saved before any stretching. drawInfo multiplies this value, so
    // drawing the row twice does not enlarge the badge twice.
    badgeImage = badge->getContentSize();
    addChild(badge, 4);
    badgeLabel = ui_nodes::label("", kMissionRowFont, 30.0f, kBadgeOtherColour);
    badgeLabel->enableOutline(platform::Color4B::BLACK, 2);
    badge->addChild(badgeLabel);

    PassRowParts::Look look;
    look.screen = kMissionRowScreen;
    look.cellScale = kPassRewardCellScale;
    look.framedPassCell = true;
    // The callbacks hold a plain pointer to the row and are valid only as long as it lives; they
    // do not keep it alive, unlike the reference claim takes.
    look.onFree = [this](CellItem* cell) { onClick_FreeReward(cell); };
    look.onPass = [this](CellItem* cell) { onClick_PassReward(cell); };
    parts = PassRowParts::make(freePanel, passPanel, look);
    parts.addFrame(this, kMissionRowScreen, 255, 0.0f);
    return true;
}

// Ties the row to one step of the pass and lays it out. Order 0 is the first row, which shows a
// letter instead of a number.
void MissionPassItem::setIdx(int value) {
    order = value;
    drawInfo();
}

// Null when the player's pass has no step of this order, so callers test it. As nothing is cached,
// a changed claim flag shows at the next redraw.
InfoPass* MissionPassItem::getMission() const { return passTables().GetInfoPass(passIndex(), order); }

// Whether the row lies beyond the player's current step. Without a current step no row counts as
// future.
bool MissionPassItem::isFuture() const {
    const InfoPass* current = passTables().GetCurrentInfoPass(passIndex());
    return current != nullptr && order > current->getOrder();
}

// Gives progress and target. For a main quest mission the stored count is a quest index, not an
// amount, so it is turned into 0 of 1 or 1 of 1. With a count of 40, a player at quest 40 gets 0
// and one at 41 gets 1; a future row stays at 0 in both cases. Other missions return their stored
// numbers, where the progress is not capped at the target.
std::pair<int, int> MissionPassItem::progressOf(const InfoPass& mission, bool future) {
    if (mission.getQuestType() == kMainQuestMission)
        return {!future && UserInfo::getInstance().mainQuestIdx > mission.getQuestCount() ? 1 : 0, 1};
    return {mission.getQuestCurrent(), mission.getQuestCount()};
}

// Progress beyond the target counts as complete too, and so does a target of 0.
bool MissionPassItem::isComplete(const InfoPass& mission, bool future) {
    const auto [progress, target] = progressOf(mission, future);
    return progress >= target;
}

// Fills the target into the localized title. The translated format must match its branch: two
// integers, chapter and number, for a main quest mission, and one integer for the others.
std::string MissionPassItem::missionText(const InfoPass& mission) {
    const std::string format = Language::Lang(mission.getQuestTitle().c_str());
    const int target = mission.getQuestCount();
    if (mission.getQuestType() == kMainQuestMission) {
        // A target naming no main quest reads (0, 0).
        const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(target);
        return ZubUtils::format(format.c_str(), quest != nullptr ? quest->getChapterIdx() : 0,
                                quest != nullptr ? quest->getChapterNum() : 0);
    }
    // Integer division drops the remainder: a target of 150 reads as 2. Only the title is
    // converted; progressOf and the gauge stay in the stored unit.
    return ZubUtils::format(format.c_str(), mission.getQuestType() == kMinutesMission ? target / 60 : target);
}

void MissionPassItem::buildMissionBox() {
    // An existing box is kept, so repeated calls from drawInfo do not stack a second one on the
    // free panel.
    if (missionBox.box != nullptr) return;
    missionBox = PassMissionBox::make(
        freePanel, {kMissionRowScreen, platform::Color3B(94, 72, 50), kBadgeOtherColour, 254, kBadgeOtherColour},
        [this] { goLocation(); });
}

// Does the full layout. The panels are sized first, because the badge, its label and the cells are
// placed from those sizes. Without a current step or a mission the row stays as it was.
void MissionPassItem::drawInfo() {
    const InfoPass* current = passTables().GetCurrentInfoPass(passIndex());
    const InfoPass* mission = getMission();
    if (current == nullptr || mission == nullptr) return;
    static constexpr const char* kFirstRowLetters[] = {"-", "E", "J", "R"};
    // The range test keeps passKind inside the four-entry array. The first row of kind 2 shows
    // "J", and the row of order 7 shows "7" for any kind.
    badgeLabel->setString(order == 0 ? (passKind >= 1 && passKind <= 3 ? kFirstRowLetters[passKind] : "-")
                                     : std::to_string(order));
    badgeLabel->setColor(order == current->getOrder() ? kBadgeCurrentColour : kBadgeOtherColour);
    parts.showRewards(*mission);
    if (passKind == kSeasonPassKind) {
        // Both panels take half the row and are centred at a quarter and three quarters of its
        // width, so they meet in the middle, under the badge.
        for (platform::Scale9Sprite* panel : {freePanel, passPanel}) {
            panel->setContentSize(platform::Size(kWidth / 2.0f, kHeight));
            panel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        }
        freePanel->setPosition(kWidth * 0.25f, kHeight / 2.0f);
        passPanel->setPosition(kWidth * 0.75f, kHeight / 2.0f);
        // Stretched, not scaled: the number on it keeps its own size.
        badge->setContentSize(badgeImage * 2.0f);
        badge->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        // A quarter of the row's width is the middle of the half-wide free panel.
        if (parts.freeCell != nullptr) parts.freeCell->setPosition(kWidth / 4.0f, kHeight / 2.0f);
    } else {
        freePanel->setContentSize(platform::Size(kFreePanelWidth, kHeight));
        // Anchored at the left edge, so the x positions in this branch are the panels' left edges.
        freePanel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        freePanel->setPosition(0.0f, kHeight / 2.0f);
        passPanel->setContentSize(platform::Size(kPassPanelWidth, kHeight));
        passPanel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        passPanel->setPosition(kFreePanelWidth + 0.75f, kHeight / 2.0f);
        badge->setContentSize(badgeImage * 1.5f);
        // The pass panel's x is its left edge, 529.5, which puts the badge on the seam between the
        // two panels.
        badge->setPosition(passPanel->getPositionX(), kHeight / 2.0f);
        if (parts.freeCell != nullptr) parts.freeCell->setPosition(444.0f, kHeight / 2.0f);
    }
    // Read after the branches above, since each stretches the badge by its own factor, 2 or 1.5,
    // and the label is placed as a share of that size.
    const platform::Size badgeSize = badge->getContentSize();
    badgeLabel->setPosition(badgeSize.width * 0.475f, badgeSize.height * 0.6f);
    const platform::Size passSize = passPanel->getContentSize();
    if (parts.passCell != nullptr) parts.passCell->setPosition(passSize.width / 2.0f, passSize.height / 2.0f);
    parts.fitCovers();
    // Season rows never get a box, which is why redraw and redrawReward test missionBox.box before
    // touching it.
    if (passKind != kSeasonPassKind) buildMissionBox();
    // The last element is taken as the pass's final step, which relies on the list being sorted by
    // order.
    const platform::RefVector<InfoPass> all = passTables().GetInfoPass(passIndex());
    // Only the first and the last row get the effects: in a pass with orders 0 to 30, those are
    // rows 0 and 30. They are placed at the pass cell, so its position has to be set first.
    if (order == 0 || (!all.empty() && all.back()->getOrder() == order)) if (parts.passCell != nullptr) addMilestoneEffects(passPanel, parts.passCell->getPosition(), 6);
    redraw();
}

// Refreshes whatever depends on progress and on the player's current step, without moving or
// resizing the panels.
void MissionPassItem::redraw() {
    const InfoPass* current = passTables().GetCurrentInfoPass(passIndex());
    const InfoPass* mission = getMission();
    if (current == nullptr || mission == nullptr) return;
    const bool future = order > current->getOrder();
    parts.drawReached(future, badge);
    if (missionBox.box != nullptr) {
        missionBox.title->setString(missionText(*mission));
        const auto [progress, target] = progressOf(*mission, future);
        missionBox.count->setString(ZubUtils::format("%d/%d", progress, target));
        // Keeps the gauge between 0 and 100 and avoids dividing by a zero target. Progress 7 of 5
        // still reads "7/5" on the label, while the gauge stops at 100.
        const float share = target > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f) : 0.0f;
        missionBox.gauge->setPercentage(share * 100.0f);
        // Offered only on the current row, and only while its mission is unfinished.
        if (missionBox.goButton != nullptr)
            missionBox.goButton->setVisible(order == current->getOrder() && !isComplete(*mission, future));
    }
    parts.frame->setVisible(order == current->getOrder());
    redrawReward();
}

// The part of the redraw that a claim needs: the reward marks and the box's completed look. claim
// calls it alone, as the texts and the gauge do not change with a claim.
void MissionPassItem::redrawReward() {
    const InfoPass* mission = getMission();
    if (mission == nullptr) return;
    const bool held = UserInfo::getInstance().getIsBuyPass();
    const bool complete = isComplete(*mission, isFuture());
    parts.drawMarks(complete, held, mission->getIsRewarded(), mission->getIsPassRewarded());
    if (missionBox.box != nullptr) missionBox.drawComplete(complete);
}

// Claims when the mission is complete and the free reward not yet taken; otherwise the click shows
// what the reward is.
void MissionPassItem::onClick_FreeReward(CellItem* cell) {
    const InfoPass* mission = getMission();
    if (mission != nullptr && isComplete(*mission, isFuture()) && !mission->getIsRewarded()) {
        claim(false);
        return;
    }
    pass_claims::showRewardInfo(cell, false);
}

// Differs from the free side in also needing a bought pass. Without one, even a completed row only
// shows the reward's details.
void MissionPassItem::onClick_PassReward(CellItem* cell) {
    const InfoPass* mission = getMission();
    if (mission != nullptr && UserInfo::getInstance().getIsBuyPass() && isComplete(*mission, isFuture()) &&
        !mission->getIsPassRewarded()) {
        claim(true);
        return;
    }
    pass_claims::showRewardInfo(cell, true);
}

void MissionPassItem::claim(bool passTrack) {
    const UserInfo& user = UserInfo::getInstance();
    // Both callbacks copy this reference, so the row outlives its popup if that closes before the
    // claim is finished.
    const platform::RefPtr<MissionPassItem> held(this);
    pass_claims::claimOne({passKind, user.getPassIdx(), user.getPassSeason(), order, passTrack},
                          [held] { return held->getMission(); },
                          [held, passTrack] {
                              // A row whose popup has gone only keeps the player state.
                              if (held->getParent() == nullptr) return;
                              held->redrawReward();
                              GameSceneUI* hud = GameSceneUI::getInstance();
                              // Looked up by name when the claim finishes instead of being
                              // remembered, because the popup may have been closed or replaced
                              // meanwhile.
                              auto* popup = hud != nullptr ? dynamic_cast<PassPopup*>(hud->getPopup(PassPopup::kName)) : nullptr;
                              if (popup == nullptr) return;
                              // A claim on the pass track leaves the free rewards as they were, so
                              // only a free claim repeats this check; the bottom buttons are
                              // redrawn after both.
                              if (!passTrack) popup->checkReceiveAllFreeReward();
                              popup->drawBottomButtons();
                          });
}

// The mission kinds that have a destination of their own. Keep the ranges in step with the cases
// of goTo: a kind left out here, such as 6, opens the plain world map, and a kind added here
// without a case there is only logged.
bool MissionPassItem::isCanGoLocation() const {
    const InfoPass* mission = getMission();
    if (mission == nullptr) return false;
    const int kind = mission->getQuestType();
    return (kind >= 2 && kind <= 5) || kind == 7 || (kind >= 9 && kind <= 13) || kind == 15 || kind == 17 ||
           (kind >= 101 && kind <= 104) || (kind >= 1001 && kind <= 1016) || (kind >= 1018 && kind <= 1026) ||
           kind == 1028;
}

// True means the destination is locked and the player has just been told so by a toast, so call it
// once per click. Kinds without a lock, and locks missing from the table, count as open.
bool MissionPassItem::isContentLock() const {
    const InfoPass* mission = getMission();
    const int lockIdx = mission != nullptr ? lockOfKind(mission->getQuestType()) : 0;
    if (lockIdx == 0) return false;
    const InfoContentLock* record = GameManager::getInstance().guide().GetInfoContentLock(lockIdx);
    if (record == nullptr || ContentLocks::CheckContentLock(record)) return false;
    PopupManager::getInstance()->showToastPopup(GameManager::GetContentLockMsg(record));
    return true;
}

// Opens the mission's destination and then hides the pass popup. A kind without a destination gets
// the world map instead.
void MissionPassItem::goLocation() {
    const InfoPass* mission = getMission();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (mission == nullptr || hud == nullptr) return;
    // The row may go with the popup it hides.
    const platform::RefPtr<MissionPassItem> self(this);
    if (!isCanGoLocation()) {
        openWorldMap();
    } else if (isContentLock() || !goTo(mission->getQuestType())) {
        // Reached when the content is locked or the player is inside a dungeon. A toast has
        // explained it in both cases, and the pass popup stays open.
        return;
    }
    hud->hidePopup(PassPopup::kName);
}

// Returns false only when insideDungeon stopped the trip. In all other cases it returns true, even
// if a popup or layer was not available, and goLocation then hides the pass popup. It uses the HUD
// without testing it, so the caller must have made sure there is one, as goLocation does.
bool MissionPassItem::goTo(int kind) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    const GameScene* scene = GameScene::getInstance();
    const auto notBuilt = [kind] { platform::Log::info(ZubUtils::format("go-to %d not built", kind)); };
    switch (kind) {
        case 2:
        case 1021:
            if (TownIntergrateShopPopup* popup = TownIntergrateShopPopup::create()) hud->addPopup(popup, true);
            return true;
        case 3:
        case 104:
        case 1023: {
            if (insideDungeon()) return false;
            const InfoContentLock* lock3 = GameManager::getInstance().guide().GetInfoContentLock(3);
            // While lock 3 is unmet, the map opens on a fixed field instead of the dungeon popup,
            // and this counts as having gone there.
            if (lock3 != nullptr && !ContentLocks::CheckContentLock(lock3)) {
                if (WorldMapPopup* map = worldMap()) {
                    map->showWorldMapPopup(kWorldMapMode);
                    map->selectTile(33, 20, true);
                }
                return true;
            }
            if (auto* popup = hudPrebuiltPopup<DungeonJoinPopup>(DungeonJoinPopup::kName))
                popup->showPopup(DungeonJoinPopup::DUNGEON_POPUP_NORMAL, false);
            // The join popup is already up when the player is sent to the field of the scene's
            // current dungeon; without such a dungeon no move happens.
            if (const InfoDungeon* dungeon = scene != nullptr ? scene->getCurrentDungeon() : nullptr)
                if (GameScene* moving = GameScene::getInstance()) moving->fieldMove(dungeon->getX(), dungeon->getY(), kFacingDown, {});
            return true;
        }
        case 5:
        case 1006:
            if (LayerMission* missions = LayerMission::fromHud()) missions->showMissionLayer(kind == 5 ? 1 : 0);
            return true;
        case 1008:
        case 1024:
            showMenu(E_MENU::HEROES);
            return true;
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
            if (LayerMaking* making = LayerMaking::fromHud()) {
                making->showMenuLayer();
                // Kinds 9, 10 and 11 select view 1, kinds 12 and 13 select view 0.
                making->selectView(kind <= 11 ? 1 : 0);
            }
            return true;
        case 101:
        case 102:
        case 103:
            if (WorldMapPopup* map = worldMap()) {
                // Turns kinds 101 to 103 into markers 1 to 3, and sets the marker before the map
                // is shown.
                map->setMonsterSizeMarker(kind - 100);
                map->showWorldMapPopup(kWorldMapMode);
            }
            return true;
        case 1001:
        case 1002:
        case 1003: {
            if (insideDungeon()) return false;
            const bool defence = kind == 1003;
            // Kinds 1001 and 1002 share one field; only 1003 has its own.
            const int x = defence ? InfoDungeonDefense::GetX() : InfoDungeonPet::GetX();
            const int y = defence ? InfoDungeonDefense::GetY() : InfoDungeonPet::GetY();
            // An uncleared field ends the trip at the world map with that field selected; neither
            // the dungeon's popup nor the move follows.
            if (openUnclearedTile(x, y)) return true;
            PopupBase* popup = nullptr;
            if (kind == 1001) popup = hudPrebuiltPopup<DungeonCarrotPopup>(DungeonCarrotPopup::kName);
            if (kind == 1002) popup = hudPrebuiltPopup<DungeonEggPopup>(DungeonEggPopup::kName);
            if (defence) popup = hudPrebuiltPopup<DungeonDefensePopup>(DungeonDefensePopup::kName);
            if (popup != nullptr) popup->showPopup();
            // The last argument is the field type that counts as already being there: 13 for kind
            // 1003, 10 for the other two.
            moveUnlessOn(x, y, defence ? 13 : 10);
            return true;
        }
        case 1009:
            if (insideDungeon()) return false;
            if (openUnclearedTile(33, 18)) return true;
            if (DungeonMonParkPopup* popup = DungeonMonParkPopup::create()) hud->addPopup(popup, true);
            moveUnlessOn(33, 18, 19);
            return true;
        case 1007:
        case 1015:
            if (TownPieceTradePopup* popup = TownPieceTradePopup::create()) {
                hud->addPopup(popup, false);
                // Only the last argument separates the two kinds: 0 for 1007 and 2 for 1015. Their
                // content locks, 18 and 20, were checked by isContentLock beforehand.
                popup->showPopup(101, 1, kind == 1007 ? 0 : 2);
            }
            return true;
        case 1012:
        case 1013:
        case 1018:
        case 1019:
        case 1020:
            if (TownGuildSelectPopup* popup = TownGuildSelectPopup::create()) hud->addPopup(popup, true);
            return true;
        case 1016:
            if (LayerShop* shop = LayerShop::fromHud()) {
                shop->showMenuLayer();
                // Selects the first tab through its click handler, after the layer has been shown,
                // so the switch takes the same path as a tap by the player.
                if (ZubNode::ZubSpriteButton* first = shop->getTabButton(0)) shop->onClick_Tap(first);
            }
            return true;
        case 1026:
            if (auto* popup = hudPrebuiltPopup<TownShopPopup>("TownShopPopup"))
                popup->showPopup(static_cast<E_NpcShopType>(4), 101, 1, true);
            return true;
        case 1014:
        case 1025:
            // These kinds show a message and open nothing, yet return true, so the pass popup
            // closes. Kind 1014 gets this far only once its content lock is open.
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_2034"));
            return true;
        case 1004:
        case 1005: {
            if (insideDungeon()) return false;
            const int x = InfoDungeonTower::GetX();
            const int y = InfoDungeonTower::GetY();
            if (openUnclearedTile(x, y)) return true;
            if (auto* popup = hudPrebuiltPopup<DungeonTowerPopup>("DungeonTowerPopup")) popup->showPopup(true);
            moveUnlessOn(x, y, 7);
            return true;
        }
        case 4:
        case 17: {
            if (insideDungeon()) return false;
            // Kind 4 goes to the new arena while the setting is 0 and to the rank arena otherwise;
            // kind 17 goes to the grand arena whatever the setting says.
            const bool newArena = kind == 4 && GameManager::GetSettingInt(E_SETTING::ARENA_CONTENT_STATUS) == 0;
            openArena(kind == 17 ? kGrandArenaKind : (newArena ? kNewArenaKind : kRankArenaKind));
            GameScene* moving = GameScene::getInstance();
            // After the arena has been requested, a player who is not on a town field is sent to
            // the nearest town, if one is found.
            if (moving != nullptr && moving->getCurrentFieldType() != kTownField) {
                if (const InfoTown* town = moving->getFindNearTown()) moving->fieldMove(town->getWorldX(), town->getWorldY(), kFacingDown, {});
            }
            return true;
        }
        case 7:
            // Opens the same menu layer as kinds 1008 and 1024, but also switches it to the unit
            // tab, which needs the concrete layer type.
            if (auto* deck = dynamic_cast<LayerDeck*>(hud->getMenuLayer(static_cast<int>(E_MENU::HEROES)))) {
                deck->showMenuLayer();
                DeckView* view = deck->getDeckView();
                if (ZubNode::ZubButtonItem* tab = view != nullptr ? view->getTab(DeckView::TAB_UNIT) : nullptr) view->onClick_Tab(tab);
            }
            return true;
        case 15:
        case 1010:
            if (auto* inventory = dynamic_cast<LayerInven*>(hud->getMenuLayer(static_cast<int>(E_MENU::INVENTORY)))) {
                inventory->showMenuLayer();
                if (ZubNode::ZubSpriteButton* first = inventory->getNodes().tabButtons[0]) inventory->onClick_Tap(first);
            }
            return true;
        case 1022:
            if (auto* away = hudPrebuiltPopup<OfflineRewardPopup>(OfflineRewardPopup::kName)) away->showPopup(false, {});
            return true;
        case 1028:
            openPlayersAttendance(kAttendanceZ);
            return true;
        case 1011: {
            if (insideDungeon()) return false;
            const int x = InfoContaminatedLab::GetX();
            const int y = InfoContaminatedLab::GetY();
            if (openUnclearedTile(x, y)) return true;
            if (DungeonLabPopup* popup = DungeonLabPopup::create()) hud->addPopup(popup, true);
            moveUnlessOn(x, y, 15);
            return true;
        }
        default:
            // goLocation does not pass on kinds that isCanGoLocation rejects, so this serves a
            // kind listed there without a case here: it is logged, and the pass popup still
            // closes.
            notBuilt();
            return true;
    }
}
