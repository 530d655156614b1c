/*
 * Supplies a table of named actions that open a game screen and press its buttons by calling the
 * handlers directly. Helper functions bring up the team editor, hero window, equipment popup or
 * dungeon entry and return null when something they need is absent, in which case the action does
 * nothing. All of them work on the game's shared instances, so the interface and the player's data
 * must be set up before an action can have an effect.
 */
#include "screen_sweep_drivers.h"

#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/content_entry/dungeon_content_popup.h"
#include "features/equipment/equip_popup.h"
#include "features/heroes/unit_popup.h"
#include "features/missions/layer_mission.h"
#include "features/shop/layer_shop.h"
#include "features/team_editing/deck_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "ui/layer_deck.h"

namespace message_sweep {

namespace {

// The bottom menu's tab opened by its button, as the player taps it.
template <class Tab>
Tab* openSweepTab(E_MENU menu) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return nullptr;
    // The layer is fetched after the tap, so it is the one the tap leaves in place. The cast gives
    // null if that layer is of another class than the caller asked for.
    hud->onClick_BottomMenu(hud->getBottomMenuButton(static_cast<int>(menu)));
    return dynamic_cast<Tab*>(hud->getMenuLayer(static_cast<int>(menu)));
}

DeckView* sweptTeamEditor() {
    auto* tab = openSweepTab<LayerDeck>(E_MENU::HEROES);
    return tab != nullptr ? tab->getDeckView() : nullptr;
}

// The hero with id kSweepHero must already be among the player's characters, otherwise no window
// is opened.
UnitPopup* sweptHeroWindow() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    InfoUnit* hero = UserInfo::getInstance().getCharacter(kSweepHero);
    if (hud == nullptr || hero == nullptr) return nullptr;
    hud->showUnitPopup(hero);
    return UnitPopup::getInstance();
}

// Needs both the shared popup and the piece kSweepPiece in the player's equipment, and shows that
// piece together with the sweep's hero.
EquipPopup* sweptEquipmentPopup() {
    EquipPopup* popup = EquipPopup::shared();
    InfoEquip* piece = UserInfo::getInstance().getEquip(kSweepPiece);
    if (popup == nullptr || piece == nullptr) return nullptr;
    popup->showPopup(piece, UserInfo::getInstance().getCharacter(kSweepHero), EquipPopup::VIEW_FULL, 0);
    return popup;
}

// The entry popup of the world-map dungeon the player stands at, opened as its door opens it.
DungeonContentPopup* sweptDungeonEntry() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    GameScene* scene = GameScene::getInstance();
    // Everything the popup depends on is checked first, so a null return here leaves the dungeon
    // map and the scene as they were.
    if (hud == nullptr || scene == nullptr || hud->getContentDeckManager() == nullptr) return nullptr;
    InfoDungeon* dungeon = GameManager::getInstance().world().dungeonMap.find(kSweepDungeon);
    // When the map lacks this dungeon, a minimal one with a single floor numbered 1 is built. It
    // is stored under the same id it is looked up by, so a later call finds it instead of building
    // another.
    if (dungeon == nullptr) {
        dungeon = new InfoDungeon();
        dungeon->setIdx(kSweepDungeon);
        auto* floor = new InfoWorldMap();
        floor->setFloorNum(1);
        dungeon->addFloor(floor);
        GameManager::getInstance().world().dungeonMap.adopt(kSweepDungeon, dungeon);
    }
    // The scene is pointed at the dungeon before the popup is shown, so the popup opens with the
    // current dungeon already in place.
    scene->setCurrentDungeon(dungeon);
    auto* popup = dynamic_cast<DungeonContentPopup*>(hud->getContentDeckManager()->getDungeon());
    if (popup != nullptr) popup->showPopup(ContentDeckPopup::DeckChanged{});
    return popup;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. The actions capture nothing: each looks up its screen when it runs, and no pointer to
// a screen is carried from one action to the next.
const std::vector<MessageDriver>& screenDrivers() {
    static const std::vector<MessageDriver> drivers = {
        {"Team editor: rename", [] {
             DeckView* view = sweptTeamEditor();
             // The deck is checked as well as the view, because its index is read for the rename
             // below.
             if (view != nullptr && view->getDeck() != nullptr) {
                 view->onClick_DeckRenameBtn(nullptr);
                 view->renameDeck(view->getDeck()->getDeckIdx(), "Sweep");
             }
         }},
        {"Team editor: grade points", [] {
             DeckView* view = sweptTeamEditor();
             if (view == nullptr) return;
             // On from off, which reads the grades.
             if (UserInfo::getGradePoint()) view->onClick_GradePointBtn(nullptr);
             view->onClick_GradePointBtn(nullptr);
         }},
        {"Hero window: rating board", [] {
             if (UnitPopup* window = sweptHeroWindow()) window->onClick_ScoreButton(nullptr);
         }},
        {"Hero window: level up", [] {
             if (UnitPopup* window = sweptHeroWindow()) window->onClick_Level(nullptr);
         }},
        {"Hero window: legend", [] {
             if (UnitPopup* window = sweptHeroWindow()) window->onClick_Legend(nullptr);
         }},
        {"Equipment popup: lock", [] {
             if (EquipPopup* popup = sweptEquipmentPopup()) popup->onClick_Lock(nullptr);
         }},
        {"Shop: every tab", [] {
             LayerShop* shop = openSweepTab<LayerShop>(E_MENU::SHOP);
             if (shop == nullptr) return;
             // Tabs are pressed in index order from 0 to kSubTabs - 1, the first included even if
             // it is already the one showing.
             for (int tab = 0; tab < LayerShop::kSubTabs; ++tab) shop->onClick_Tap(shop->getTabButton(tab));
         }},
        {"Missions: every tab", [] {
             auto* missions = openSweepTab<LayerMission>(E_MENU::MISSIONS);
             if (missions == nullptr) return;
             for (int tab = 0; tab < LayerMission::kTabs; ++tab) missions->onClick_Tap(missions->getTabButton(tab));
         }},
        {"Missions: quest count reset", [] {
             if (auto* missions = openSweepTab<LayerMission>(E_MENU::MISSIONS)) missions->onClick_QuestCount(nullptr);
         }},
        {"Missions: chapter pass", [] {
             // The popup is opened by a static call, so the layer pointer serves only to confirm
             // that the missions tab did open.
             if (openSweepTab<LayerMission>(E_MENU::MISSIONS) != nullptr) LayerMission::openChapterPassPopup();
         }},
        {"Dungeon entry: paid entry", [] {
             if (DungeonContentPopup* popup = sweptDungeonEntry()) popup->onClickPriceButton();
         }},
        {"Dungeon entry: advert entry", [] {
             // Opens the entry popup anew instead of relying on the paid entry action having run
             // before it.
             if (DungeonContentPopup* popup = sweptDungeonEntry()) popup->onClick_Ads(nullptr);
         }},
    };
    return drivers;
}

}  // namespace message_sweep
