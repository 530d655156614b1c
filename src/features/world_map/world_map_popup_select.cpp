// The world map's selected field: the frame, the panel, the centring and the Move button.
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/world_map/lap_time_popup.h"
#include "features/world_map/offline_hunt_update_popup.h"
#include "features/world_map/world_map_popup.h"
#include "features/world_map/world_map_tile.h"
#include "features/world_map/world_map_tile_popup.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kPopupSelectButtonSound = "sound/ui/ui_button.mp3";
// These kinds travel as the Move button's tag: setMoveKind writes one and refreshMoveButton acts
// on it. Kind 0 leaves the button as it was set, kind 1 waits for the cool-down, kind 2 ignores
// it.
constexpr int kPopupSelectNoMove = 0;
constexpr int kPopupSelectCooledMove = 1;
constexpr int kPopupSelectFreeMove = 2;
constexpr int kPopupSelectClearedState = 2;
constexpr int kPopupSelectRaidFieldX = 31;
constexpr int kPopupSelectRaidFieldY = 19;
constexpr int kPopupSelectRaidEvent = 35;
constexpr int kPopupSelectMovePortrait = 1010;

bool isRaidField(const InfoWorldMap* record) {
    return record != nullptr && record->getX() == kPopupSelectRaidFieldX && record->getY() == kPopupSelectRaidFieldY;
}

}  // namespace

void WorldMapPopup::selectTile(int x, int y, bool focus) {
    selectTile(GameManager::getInstance().world().GetWorldMapInfo(x, y), focus);
}

void WorldMapPopup::selectTile(InfoWorldMap* record, bool focus) {
    if (record == nullptr) {
        showSelectTileInfo(false);
        return;
    }
    // Tapping the selected field again closes its panel. With focus set, the same record takes the
    // full path, so the map can be centred on it again.
    if (record == selectedTile && !focus) {
        showSelectTileInfo(false);
        return;
    }
    selectedTile = record;
    selectedFocus = focus;
    const WorldMapTile* tile = isDungeonMap ? getDungeonTile(record->getX(), record->getY())
                                            : getTile(record->getX(), record->getY());
    if (tile == nullptr) {
        // The panel goes, the selection stays changed.
        showSelectTileInfo(false);
        // Assigned a second time so that the selection holds this record whatever
        // showSelectTileInfo(false) did to it.
        selectedTile = record;
        return;
    }
    const platform::Size size = tile->getContentSize();
    // A tile is anchored at its top left corner, so a 65-unit tile at (100, 200) has its centre at
    // (132.5, 167.5).
    const platform::Vec2 centre(tile->getPositionX() + size.width / 2.0f, tile->getPositionY() - size.height / 2.0f);
    selectFrame->setPosition(centre);
    dungeonSelectFrame->setPosition(centre);
    showSelectTileInfo(true);
    drawSelectInfoList();
    drawTileFold();
    // The key takes the user's index as well as the coordinates, so the star is looked up per
    // user.
    const bool marked = ZubUtils::UserDefaultBool(
        WorldTables::bookmarkKey(UserInfo::getInstance().getUserIdx(), record->getX(), record->getY()), false, false);
    bookmarkStar->setTexture(marked ? "res/ui/common/common_icon_star_0_on.png" : "res/ui/common/common_icon_star_0_off.png");
    if (focus) setTileFocus(record->getX(), record->getY());
}

void WorldMapPopup::setTileFocus(int x, int y) {
    const float zoom = mapView->getZoomScale();
    const platform::Size view = mapView->getViewSize();
    const platform::Size content = mapView->getContainerSize();
    const float tw = tileSize.width;
    const float th = tileSize.height;
    // Columns are measured back from the content's right edge, which column kColumns touches, and
    // rows down from the top, starting at 1. With zoom 1, a view 400 high, content 1000 high and
    // tiles of 65, row 3 has its centre at 1000 - 130 - 32.5 = 837.5; the offset 200 - 837.5 =
    // -637.5 brings it to 200, the view's middle.
    const platform::Vec2 offset(view.width / 2.0f - zoom * content.width + zoom * tw * static_cast<float>(kColumns - x) +
                                    zoom * tw / 2.0f,
                                view.height / 2.0f - zoom * content.height + zoom * th * static_cast<float>(y - 1) +
                                    zoom * th / 2.0f);
    // The tile's centre lands on the view's, even for a tile near the content's edge.
    mapView->setContentOffsetInDuration(offset, kFocusSeconds, false);
}

void WorldMapPopup::setMoveLabel(const std::string& text) {
    if (moveButton->label != nullptr) moveButton->label->setString(text);
}

// Picks the kind in steps, a later one overriding an earlier: cleared state, airship or current
// field, non-battle field, raid field. Except on a raid field whose event runs, the button stays
// disabled until refreshMoveButton enables it.
void WorldMapPopup::setMoveKind() {
    moveButton->setEnabled(false);
    setMoveLabel(Language::Lang("common_1124"));
    const InfoWorldMap* record = selectedTile;
    int kind = record != nullptr && record->getState() == kPopupSelectClearedState ? kPopupSelectCooledMove : kPopupSelectNoMove;
    // On the airship map the record's state does not count, and skipping the else branch means the
    // user's own field is not excluded either.
    if (mapType == AIRSHIP) {
        kind = kPopupSelectCooledMove;
    } else if (record != nullptr) {
        const UserInfo& user = UserInfo::getInstance();
        if (record->getX() == user.fieldX && record->getY() == user.fieldY) kind = kPopupSelectNoMove;
    }
    const GameScene* scene = GameScene::getInstance();
    // Lifts the wait just for a kind that may already move, so an uncleared or current field does
    // not become reachable by being a non-battle one. Without a scene the cool-down stays.
    if (kind == kPopupSelectCooledMove && record != nullptr && scene != nullptr && !scene->isBattleField(record->getFieldType()))
        kind = kPopupSelectFreeMove;
    // Checked last because the event alone decides here, replacing what state, position and map
    // mode gave above.
    if (isRaidField(record)) {
        const bool running = UserInfo::getInstance().isEvent(kPopupSelectRaidEvent);
        kind = running ? kPopupSelectFreeMove : kPopupSelectNoMove;
        moveButton->setEnabled(running);
    }
    moveButton->setTag(kind);
}

void WorldMapPopup::refreshMoveButton() {
    if (moveButton == nullptr) return;
    const int kind = moveButton->getTag();
    if (kind != kPopupSelectCooledMove && kind != kPopupSelectFreeMove) return;
    const int cooldown = UserInfo::getInstance().getRecycleTimeMoveMap();
    // Zero still counts as waiting: at 3 and at 0 the button is disabled and shows the number, at
    // -1 the code goes on to enable it.
    if (kind == kPopupSelectCooledMove && cooldown >= 0) {
        moveButton->setEnabled(false);
        // The translated text serves as the format string, so each translation of common_1125 must
        // fit one integer argument.
        setMoveLabel(ZubUtils::format(Language::Lang("common_1125").c_str(), cooldown));
        return;
    }
    if (isRaidField(selectedTile)) {
        // Read afresh on each call, so the button goes dead if the event ends while the panel is
        // open.
        moveButton->setEnabled(UserInfo::getInstance().isEvent(kPopupSelectRaidEvent));
        return;
    }
    if (!moveButton->isEnabled()) {
        moveButton->setEnabled(true);
        setMoveLabel(Language::Lang("common_1124"));
    }
}

void WorldMapPopup::onClick_Move(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kPopupSelectButtonSound);
    InfoWorldMap* record = selectedTile;
    if (record == nullptr) return;
    const bool developerMove = sender != nullptr && sender->getName() == "MOVE_TEST";
    if (!developerMove && mapType != AIRSHIP && record->getState() != kPopupSelectClearedState) return;
    // The cool-down is the button's: a disabled Move button takes no tap.
    GameSceneUI* hud = GameSceneUI::getInstance();
    GameScene* scene = GameScene::getInstance();
    if (hud == nullptr || scene == nullptr) return;
    // This refusal leaves the popup open and the cool-down untouched.
    if (hud->isKindOfDungeon(false)) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                    Language::Lang("common_542"), {}, {});
        return;
    }
    const int x = record->getX();
    const int y = record->getY();
    if (isDungeonMap) {
        scene->dungeonMove(x, y);
        hidePopup();
    } else {
        scene->fieldMove(x, y, -1, {});
        hidePopup();
        scene->checkPortraitCondition(kPopupSelectMovePortrait, npcTown, 0);
    }
    hud->allPopupClose(true);
    hud->showTopButtons(true);
    // Set after the refusals have returned, so a refused tap starts no cool-down. A free move
    // ignores the wait but still restarts it for the next cooled one.
    UserInfo::getInstance().setRecycleTimeMoveMap(MOVE_COOLDOWN);
}

void WorldMapPopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kPopupSelectButtonSound);
    if (sender == nullptr) return;
    // Buttons are told apart by node name, so renaming one where it is built disconnects it here;
    // an unlisted name just plays the sound.
    const std::string name = sender->getName();
    if (name == "CLOSE") {
        showSelectTileInfo(false);
        hidePopup();
    } else if (name == "FOLD") {
        foldOpen = !foldOpen;
        drawTileFold();
    } else if (name == "LAB_TIME") {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        if (WorldMapTilePopup* overview = WorldMapTilePopup::create()) hud->addPopup(overview, true);
    }
}

void WorldMapPopup::onClick_LapTime(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kPopupSelectButtonSound);
    if (handHint != nullptr) handHint->setVisible(false);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (LapTimePopup* record = LapTimePopup::create(platform::Vec2::ZERO)) hud->addPopup(record, true);
}

// The change popup sounds its own buttons; this one is silent.
void WorldMapPopup::onClick_OfflineHunt(ZubNode::ZubButtonItem*) {
    // The popup receives the field's map coordinates packed into a Vec2, not a screen position, so
    // it needs a selection.
    if (selectedTile == nullptr) return;
    if (auto* chooser = hudPrebuiltPopup<OfflineHuntUpdatePopup>(OfflineHuntUpdatePopup::kName))
        chooser->showPopup(platform::Vec2(static_cast<float>(selectedTile->getX()), static_cast<float>(selectedTile->getY())));
}

void WorldMapPopup::onClick_LockedLapTime(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kPopupSelectButtonSound);
    // Opens nothing; the toast's message is looked up under 60 here and under 61 for the offline
    // hunt.
    PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(60));
}

void WorldMapPopup::onClick_LockedOfflineHunt(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kPopupSelectButtonSound);
    PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(61));
}
