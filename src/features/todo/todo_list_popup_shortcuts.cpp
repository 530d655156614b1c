// What an entry's button does: a ready reward is claimed; otherwise the player is led to the
// entry's content, by its screen, a move of the field or its tile on the world map while it is
// closed. Most destinations bring the list back, re-read, when they close.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/dungeons/info_contaminated_lab.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/arena/arena_board_read.h"
#include "features/arena/company_arena_popup.h"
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
#include "features/dungeons/dungeon_zuvuvor_popup.h"
#include "features/gifts/attendance_opener.h"
#include "features/gifts/gift_popup.h"
#include "features/guild/town_guild_invest_list_popup.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_select_popup.h"
#include "features/missions/layer_mission.h"
#include "features/shop/layer_shop.h"
#include "features/team_editing/deck_view.h"
#include "features/todo/todo_list_item.h"
#include "features/todo/todo_list_popup.h"
#include "features/todo/todo_state_data.h"
#include "features/town/town_intergrate_shop_popup.h"
#include "features/town/town_piece_trade_popup.h"
#include "features/world_map/offline_reward_popup.h"
#include "features/world_map/world_map_lab_time_popup.h"
#include "features/world_map/world_map_popup.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_guild_arena.h"
#include "net/messages/packet_manager_pub.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/extra_work_layer.h"
#include "scene/menu/e_menu.h"
#include "scene/town/town_npc.h"
#include "state/user_info.h"
#include "ui/hud_shared_popup.h"
#include "ui/layer_deck.h"
#include "ui/popup_manager.h"

namespace {

// Carries out the press of an entry's button from its index and state. onClick_Move sends the
// claim for state 0; for other states it calls runShortcut, whose switch opens the destination for
// the entry index, and it hides the list first when the state is 100. States 400 and 500 count as
// locked and lead, for many entries, to a tile on the world map or to the guild selection.
// Destinations that return to the list get the function from reopenCallback as their hide
// callback; where unmade reports a failure, a hidden list is shown again at once.
constexpr int kShortcutReady = 0;
constexpr int kShortcutOpen = 100;
constexpr int kWalkDirection = 4;
constexpr int kArenaTown = 301;
constexpr int kArenaNpc = 1;
constexpr int kArenaStatusSetting = 464;
constexpr int kPieceTradeTown = 101;
constexpr int kPieceTradeNpc = 1;
constexpr int kAwayRewardLevel = 5;
constexpr int kShopFifthTab = 4;
constexpr int kShopFourthTab = 3;
constexpr int kEquipmentCrafting = 1;
constexpr int kItemBoxCrafting = 0;
constexpr int kAttendZOrder = 201;

GameSceneUI* shortcutHud() { return GameSceneUI::getInstance(); }

// Popup must have a static kName, the name it is looked up by. The result can be null, and callers
// test for it.
template <class Popup>
Popup* shortcutHudPopup() {
    return hudPrebuiltPopup<Popup>(Popup::kName);
}

// Without a game scene the move is dropped silently; a window already opened for the destination
// stays open.
void shortcutMoveTo(int x, int y) {
    if (GameScene* scene = GameScene::getInstance()) scene->fieldMove(x, y, kWalkDirection, {});
}

// The world map in its first mode, with the record at (x, y) selected when there is one.
void shortcutFocusTile(int x, int y) {
    auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
    if (map == nullptr) {
        platform::Log::warning("to-do list: no world map to open");
        return;
    }
    map->showWorldMapPopup(0);
    // The map is already open here, so a place without a record still shows the map, with no tile
    // picked by this call.
    if (InfoWorldMap* record = GameManager::getInstance().world().GetWorldMapInfo(x, y)) map->selectTile(record, true);
}

void shortcutOpenMenu(E_MENU menu) {
    GameSceneUI* ui = shortcutHud();
    if (ui == nullptr) return;
    // The two draw calls take no menu argument, so the new menu has to be stored before them.
    ui->currentMenu = static_cast<int>(menu);
    ui->drawMenuLayer();
    ui->drawBottomUI();
}

}  // namespace

std::function<void()> TodoListPopup::reopenCallback() {
    // The callback is held by another popup and runs when that closes, so it keeps its own counted
    // reference to the list.
    const platform::RefPtr<TodoListPopup> self(this);
    return [self] {
        // Does nothing when the HUD no longer holds this list under its name, for example when
        // another one has taken its place; the old one must not reappear.
        if (hudPrebuiltPopup<TodoListPopup>(kName) != self.get()) return;
        self->setVisible(true);
        self->readTodoListDraw(false, false);
    };
}

void TodoListPopup::onClick_Move(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (sender == nullptr) return;
    // The button's tag is the entry index; anything outside 0 to kTodoEntries - 1 is ignored
    // before it is used to look up a state.
    const int todo = sender->getTag();
    if (todo < 0 || todo >= UserInfo::kTodoEntries) return;
    // Read from UserInfo at the press, not from the copy that drawList left in the entry's state
    // data.
    const int state = UserInfo::getInstance().isTodoState(todo, currentTab);
    if (state == kShortcutReady) {
        // The quest is found by way of the entry index, its lock type and the content lock. A
        // quest index of 0 means none, so the press ends before the loading popup goes up or
        // anything is sent.
        const InfoContentLock* lock =
            GameManager::getInstance().guide().GetInfoContentLock(GameManager::getTodoTypeToLockType(todo));
        if (lock == nullptr || lock->getQuest_idx() == 0) {
            platform::Log::warning("to-do list: a ready entry without its quest claims nothing");
            return;
        }
        PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
        const std::vector<unsigned int> claim{static_cast<unsigned int>(lock->getQuest_idx())};
        // The handler chosen here has to match the request that sendFinish picks from the same
        // currentTab. Each handler lowers the loading popup; sendFinish passes along a function
        // that does so for a request given up.
        if (currentTab == 1) {
            sendFinish(claim, true, &TodoListPopup::recvFinishWeeklyQuest);
        } else if (currentTab == 2) {
            sendFinish(claim, true, &TodoListPopup::recvFinishMonthlyQuest);
        } else {
            sendFinish(claim, true, &TodoListPopup::recvFinishDailyQuest);
        }
        return;
    }
    // Only an open content hides the list; the others open over it.
    if (state == kShortcutOpen) setVisible(false);
    runShortcut(todo, state);
}

void TodoListPopup::runShortcut(int todo, int state) {
    GameSceneUI* ui = shortcutHud();
    GameScene* scene = GameScene::getInstance();
    if (ui == nullptr) return;
    // Only some cases below look at this; entries 1, 2 and 13, for example, open the same
    // destination in any state.
    const bool locked = state == 400 || state == 500;
    const std::function<void()> reopen = reopenCallback();
    // A destination that cannot be made opens nothing; a list hidden for it comes back.
    auto unmade = [this](const char* what) {
        platform::Log::warning(std::string("to-do list: no ") + what + " could be made");
        // The list is hidden only for state 100; one still visible is left alone.
        if (!isVisible()) setVisible(true);
    };
    // For popups created for this press. The result tells the caller whether it opened, so a field
    // move follows only a window that exists.
    auto addShown = [&](PopupBase* popup, const char* what, bool withReopen) -> bool {
        if (popup == nullptr) {
            unmade(what);
            return false;
        }
        ui->addPopup(popup, true);
        if (withReopen) popup->setHideCallback(reopen);
        return true;
    };
    // For windows the HUD already holds, opened by the plain showPopup. Those whose showPopup
    // needs arguments are handled in their own case below.
    auto showHud = [&](PopupBase* popup, const char* what, bool withReopen) -> PopupBase* {
        if (popup == nullptr) {
            unmade(what);
            return nullptr;
        }
        popup->showPopup();
        if (withReopen) popup->setHideCallback(reopen);
        return popup;
    };
    auto guildSelect = [&] { addShown(TownGuildSelectPopup::create(), "guild entry", true); };
    // The menu is drawn before its layer is looked up; if no layer is found, the menu stays open
    // on whatever view it has.
    auto craft = [&](int view) {
        shortcutOpenMenu(E_MENU::CRAFTING);
        if (LayerMaking* making = LayerMaking::fromHud()) making->selectView(view);
    };
    // Tabs count from 0, and one is chosen by passing the shop's own tab button to its click
    // handler, as a tap would.
    auto shopTab = [&](int tab) {
        shortcutOpenMenu(E_MENU::SHOP);
        if (LayerShop* shop = LayerShop::fromHud()) shop->onClick_Tap(shop->getTabButton(tab));
    };
    // addShown does not fit here: this popup is added with false and then shown through its own
    // showPopup, which takes the town, the npc and the kind of trade.
    auto pieceTrade = [&](int kind) {
        TownPieceTradePopup* trade = TownPieceTradePopup::create();
        if (trade == nullptr) {
            unmade("piece trade");
            return;
        }
        ui->addPopup(trade, false);
        trade->showPopup(kPieceTradeTown, kPieceTradeNpc, kind);
        trade->setHideCallback(reopen);
    };

    switch (todo) {
        case 0:
            if (locked) {
                // The same coordinates serve both ways: locked, the map is focused on them; open,
                // the field moves to them once the lab window is up.
                shortcutFocusTile(InfoContaminatedLab::GetX(), InfoContaminatedLab::GetY());
            } else if (addShown(DungeonLabPopup::create(), "lab", true)) {
                shortcutMoveTo(InfoContaminatedLab::GetX(), InfoContaminatedLab::GetY());
            }
            break;
        case 1:
        case 2:
            // openArena gets no lock state; it chooses the arena without it.
            openArena(todo);
            break;
        case 3:
            if (locked) {
                guildSelect();
                break;
            }
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            // The guild read only opens the way; its reply is not looked at. Either read given up
            // opens nothing and lowers the cover.
            PacketManager::Guild::readGuildInfoMy(
                [](const char*) {
                    // Sent only once the guild read has answered; none of these callbacks captures
                    // the list, so the chain does not depend on it.
                    PacketManager::GuildArena::readGuildArenaRank(
                        [](const char*) {
                            PopupManager::getInstance()->hideLoadingPopup(false);
                            // Fetched again instead of using ui from the press, because the HUD
                            // may have changed while the two reads were under way.
                            GameSceneUI* now = GameSceneUI::getInstance();
                            CompanyArenaPopup* arena = now != nullptr ? CompanyArenaPopup::create() : nullptr;
                            if (arena != nullptr) now->addPopup(arena, true);
                        },
                        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
                },
                [] { PopupManager::getInstance()->hideLoadingPopup(false); });
            break;
        case 4:
            if (locked) {
                shortcutFocusTile(33, 23);
            } else if (LayerMission* missions = LayerMission::fromHud()) {
                missions->showMissionLayer(1);
                missions->setHideCallback(reopen);
            } else {
                unmade("mission layer");
            }
            break;
        case 5:
            if (locked) {
                guildSelect();
            } else if (!UserInfo::getInstance().guildQuests.empty()) {
                if (LayerMission* missions = LayerMission::fromHud()) {
                    missions->showMissionLayer(2);
                    missions->setHideCallback(reopen);
                } else {
                    unmade("mission layer");
                }
            } else if (auto* guild = shortcutHudPopup<TownGuildPopup>()) {
                guild->showPopup(3);
            } else {
                unmade("guild window");
            }
            break;
        case 6:
            if (locked) {
                shortcutFocusTile(33, 20);
                break;
            }
            if (auto* join = shortcutHudPopup<DungeonJoinPopup>()) {
                join->showPopup(DungeonJoinPopup::DUNGEON_POPUP_NORMAL, false);
                join->setHideCallback(reopen);
                // The window opens even without a current dungeon; only the move needs one.
                const InfoDungeon* dungeon = scene != nullptr ? scene->getCurrentDungeon() : nullptr;
                if (dungeon != nullptr) shortcutMoveTo(dungeon->getX(), dungeon->getY());
            } else {
                unmade("dungeon entry");
            }
            break;
        case 7:
        case 8:
            if (locked) {
                shortcutFocusTile(InfoDungeonTower::GetX(), InfoDungeonTower::GetY());
            } else if (auto* tower = shortcutHudPopup<DungeonTowerPopup>()) {
                tower->showPopup(true);
                tower->setHideCallback(reopen);
                shortcutMoveTo(InfoDungeonTower::GetX(), InfoDungeonTower::GetY());
            } else {
                unmade("tower");
            }
            break;
        case 9:
        case 10:
            if (locked) {
                shortcutFocusTile(InfoDungeonPet::GetX(), InfoDungeonPet::GetY());
                break;
            }
            // Both entries share one place on the field, so only the window differs; a null result
            // means unmade has run and no move is made.
            if (todo == 9 ? showHud(shortcutHudPopup<DungeonEggPopup>(), "egg dungeon", true) != nullptr
                          : showHud(shortcutHudPopup<DungeonCarrotPopup>(), "carrot dungeon", true) != nullptr)
                shortcutMoveTo(InfoDungeonPet::GetX(), InfoDungeonPet::GetY());
            break;
        case 11:
            if (locked) {
                shortcutFocusTile(InfoDungeonDefense::GetX(), InfoDungeonDefense::GetY());
            } else if (showHud(shortcutHudPopup<DungeonDefensePopup>(), "relic defence", true) != nullptr) {
                shortcutMoveTo(InfoDungeonDefense::GetX(), InfoDungeonDefense::GetY());
            }
            break;
        case 12:
            if (locked) {
                shortcutFocusTile(33, 18);
            } else if (addShown(DungeonMonParkPopup::create(), "monster park", true)) {
                shortcutMoveTo(33, 18);
            }
            break;
        case 13:
            pieceTrade(0);
            break;
        case 14:
            break;
        case 15:
            pieceTrade(2);
            break;
        case 16:
            addShown(TownIntergrateShopPopup::create(), "integrated shop", false);
            break;
        case 17:
            ui->showTownMultiShopPopup();
            break;
        case 18:
            if (locked) {
                guildSelect();
                break;
            }
            // The guild window goes up first and the investment list is added after it. A missing
            // guild window is passed over, and the list is still created.
            if (auto* guild = shortcutHudPopup<TownGuildPopup>()) guild->showPopup(0);
            if (TownGuildInvestListPopup* invest = TownGuildInvestListPopup::create()) {
                ui->addPopup(invest, false);
                invest->showGuildInvestListPopup(UserInfo::getInstance().getGuildInfo());
            } else {
                unmade("guild investment list");
            }
            break;
        case 19: {
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            // The counted reference keeps the popup alive until the pub reply, which recvPubInfo
            // hands on to TownNPC.
            const platform::RefPtr<TodoListPopup> self(this);
            PacketManager::Pub::getTownPubInfo([self](const char* reply) { self->recvPubInfo(reply); },
                                               [] { PopupManager::getInstance()->hideLoadingPopup(false); });
            break;
        }
        case 20:
        case 25:
            shopTab(kShopFifthTab);
            break;
        case 21:
        case 30:
            shopTab(kShopFourthTab);
            break;
        case 22:
            if (auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup")) {
                map->showWorldMapPopup(0);
            } else {
                unmade("world map");
            }
            break;
        case 23:
            openAwayReward();
            break;
        case 24:
            openAttendance();
            break;
        case 26:
        case 32:
            craft(kEquipmentCrafting);
            break;
        case 27:
        case 29:
            craft(kItemBoxCrafting);
            break;
        case 28:
            showHud(shortcutHudPopup<GiftPopup>(), "mailbox", false);
            break;
        case 31:
            shortcutOpenMenu(E_MENU::HEROES);
            // The layer is looked up after the menu has been drawn. When it is missing or of
            // another type, the heroes menu stays as it opened; otherwise the deck view's first
            // tab is pressed, if there is a view.
            if (auto* deck = dynamic_cast<LayerDeck*>(ui->getMenuLayer(static_cast<int>(E_MENU::HEROES)))) {
                if (DeckView* view = deck->getDeckView()) view->onClick_Tab(view->getTab(0));
            }
            break;
        case 33:
            addShown(WorldMapLabTimePopup::create(true, 0), "lap-time list", false);
            break;
        case 34:
            if (locked) {
                shortcutFocusTile(33, 19);
            } else if (addShown(DungeonZuvuvorPopup::create(), "zuvuvor dungeon", true)) {
                shortcutMoveTo(33, 19);
            }
            break;
        default:
            break;
    }
}

void TodoListPopup::openArena(int todo) {
    UserInfo& user = UserInfo::getInstance();
    int type = 1;
    // Entry 1 picks by the arena setting: non-zero gives type 0, zero gives type 3. Entry 2 keeps
    // type 1.
    if (todo == 1) type = GameManager::GetSettingInt(static_cast<E_SETTING>(kArenaStatusSetting)) != 0 ? 0 : 3;
    user.setArenaSelectType(static_cast<std::int16_t>(type));
    const std::function<void()> reopen = reopenCallback();
    const platform::RefPtr<TodoListPopup> self(this);
    // The board may arrive later, so the callback takes type and reopen by value and holds a
    // counted reference to the list; it also fetches the HUD anew.
    openWithArenaBoard(type, [self, type, reopen] {
        GameSceneUI* ui = GameSceneUI::getInstance();
        if (ui == nullptr) return;
        if (type == 3) {
            TownNewArenaPopup* arena = TownNewArenaPopup::create();
            if (arena == nullptr) {
                platform::Log::warning("to-do list: no new arena could be made");
                if (!self->isVisible()) self->setVisible(true);
                return;
            }
            arena->setHideCallback(reopen);
            ui->addPopup(arena, true);
            return;
        }
        // Types 0 and 1 share the HUD's arena window. It is shown first and then looked up by
        // name, which is how the hide callback reaches it.
        ui->showTownArenaPopup(kArenaTown, kArenaNpc);
        if (auto* arena = hudPrebuiltPopup<TownArenaPopup>(TownArenaPopup::kName)) arena->setHideCallback(reopen);
    });
    // The move does not depend on the board's callback, so the player can set off whether or not
    // an arena window opens.
    const GameScene* scene = GameScene::getInstance();
    const InfoTown* town = scene != nullptr ? scene->getFindNearTown() : nullptr;
    if (town == nullptr) return;
    // The classic arena stays put when the player already stands in that town.
    if (todo == 1 && user.fieldX == town->getWorldX() && user.fieldY == town->getWorldY()) return;
    // Entry 2 gets here even from the town's own tile: with player and town both at (10, 12),
    // entry 1 has returned and entry 2 still calls the move.
    shortcutMoveTo(town->getWorldX(), town->getWorldY());
}

void TodoListPopup::recvPubInfo(const char* reply) { TownNPC::recvPubInfo(reply); }

void TodoListPopup::openAwayReward() {
    if (UserInfo::getInstance().getAccountLevel() < kAwayRewardLevel) return;
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    GameSceneUI* ui = shortcutHud();
    ExtraWorkLayer* work = ui != nullptr ? ui->getExtraWorkLayer() : nullptr;
    // Taken now and captured by value, so the reward is run for the box type at the press even if
    // it changes while the window is open. It is 0 without the layer.
    const int box = work != nullptr ? static_cast<int>(work->getBoxType()) : 0;
    auto* offline = shortcutHudPopup<OfflineRewardPopup>();
    if (offline == nullptr) {
        platform::Log::warning("to-do list: no away-time reward to open");
        if (!isVisible()) setVisible(true);
        return;
    }
    offline->showPopup(false, [box] {
        GameSceneUI* now = GameSceneUI::getInstance();
        // The layer is looked up again when the callback runs; the pointer from the press is not
        // kept, and without a layer nothing is run.
        if (ExtraWorkLayer* layer = now != nullptr ? now->getExtraWorkLayer() : nullptr) layer->rewardAction(box);
    });
}

void TodoListPopup::openAttendance() { openPlayersAttendance(kAttendZOrder); }
