// A tap on a row of the event list: the screen of the row's kind, a read first for some, and for
// the events held somewhere on the map an offer to go there.
#include <new>

#include "data/equipment/info_item.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_item.h"
#include "features/crafting/making_list_model.h"
#include "features/dungeons/gm_raid_popup.h"
#include "features/event/bingo_event_popup.h"
#include "features/event/event_detail_popup.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/event/hero_growth_diary_popup.h"
#include "features/event/legend_quest_popup.h"
#include "features/event/newbee_quest_popup.h"
#include "features/event_games/ads_draw_event_popup.h"
#include "features/event_games/event_game_popups.h"
#include "features/event_games/hand_event_popup.h"
#include "features/event_games/indiana_bormic_popup.h"
#include "features/event_games/roulette_event_popup.h"
#include "features/event_quests/ancient_boss_event_popup.h"
#include "features/event_quests/buff_select_event_popup.h"
#include "features/event_quests/tree_decoration_event_popup.h"
#include "features/town/nearest_town_offer.h"
#include "net/messages/packet_manager_attendance.h"
#include "net/messages/packet_manager_quests.h"
#include "net/messages/packet_manager_town_shops.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"

namespace {

constexpr int kTownField = 2;
constexpr int kWalkDirection = 4;
constexpr int kCraftingMenu = 2;
constexpr int kItemBoxView = 0;
constexpr int kCraftingEventBox = 32066;
constexpr int kFieldEventLocation = 10010;
const platform::Vec2 kGmRaidField(31.0f, 19.0f);
const platform::Vec2 kFieldEventField(39.0f, 6.0f);

// Accepts null, so a caller can pass a creation result straight in. Without a HUD or a popup it
// logs and returns, which means a caller holding a valid popup still can't assume it was added.
void addToHud(PopupBase* popup) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || popup == nullptr) {
        platform::Log::warning("event list: no screen could be opened");
        return;
    }
    hud->addPopup(popup, true);
}

void closeList() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->hidePopup(EventPopup::kName);
}

// Makes the list invisible but leaves it in the HUD, unlike closeList, which asks the HUD to hide
// the popup by its name.
void hideList() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (EventPopup* list = hud != nullptr ? hud->getEventPopup() : nullptr) list->setVisible(false);
}

// The detail screen of a kind, newly made each time.
void openDetail(int kind) {
    EventDetailPopup* detail = EventDetailPopup::create();
    if (detail == nullptr) return;
    // The screen is added to the HUD before it is told which kind to show.
    addToHud(detail);
    // addToHud returns nothing, so the HUD is tested again here: without one the detail was not
    // added and must not be shown.
    if (GameSceneUI::getInstance() != nullptr) detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(kind));
}

bool inTown() {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr && scene->getCurrentFieldType() == kTownField;
}

// Offers the walk to the nearest town, where the event's screen can be opened.
void offerTown() { nearest_town_offer::show("common_1693"); }

// Offers the walk to the field where the event is held; `arrived` runs after the move starts.
void offerTravel(const platform::Vec2& field, void (*arrived)()) {
    // The alert is answered after this function has returned, so the first callback keeps its own
    // copies of the field and the function pointer. The second callback is empty: declining leaves
    // the list as it is.
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_2442"),
        [field, arrived] {
            // The scene is looked up when the player answers, as the one present when the alert
            // opened may be gone. Note that `arrived` below runs even when there is no scene to
            // move in.
            if (GameScene* scene = GameScene::getInstance())
                scene->fieldMove(static_cast<int>(field.x), static_cast<int>(field.y), kWalkDirection, {});
            arrived();
        },
        [] {});
}

// Takes no arguments and touches no row, because it serves both as a direct call and as the
// callback run once the walk has been started.
void openGmRaid() {
    closeList();
    addToHud(GmRaidPopup::create());
}

// Both coordinates must match exactly as whole numbers. No scene or no map counts as standing
// elsewhere, so the tap then offers the walk.
bool standsAtField(const platform::Vec2& field) {
    const GameScene* scene = GameScene::getInstance();
    const InfoWorldMap* map = scene != nullptr ? scene->getCurrentFieldMap() : nullptr;
    return map != nullptr && map->getX() == static_cast<int>(field.x) && map->getY() == static_cast<int>(field.y);
}

// Inside a numbered dungeon its index, else the current field's.
int locationIndex() {
    const GameScene* scene = GameScene::getInstance();
    // 0 stands for an unknown place. It differs from kFieldEventLocation, so the field event then
    // offers the walk instead of just closing the list.
    if (scene == nullptr) return 0;
    if (scene->isDungeon()) return UserInfo::getInstance().fieldDungeonIdx;
    const InfoWorldMap* map = scene->getCurrentFieldMap();
    return map != nullptr ? map->getFieldIdx() : 0;
}

void openCraftingEvent() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // The menu number is set before the redraws, and the layer is fetched after them, so that the
    // lookup below finds the crafting menu drawn as the current one.
    hud->currentMenu = kCraftingMenu;
    hud->drawMenuLayer();
    hud->drawBottomUI();
    // The cast gives null when that menu holds no crafting layer; the scrolling is then skipped,
    // but the list is still closed at the end.
    if (auto* making = dynamic_cast<LayerMaking*>(hud->getMenuLayer(kCraftingMenu))) {
        // The box view is selected before its rows are requested, since the scroll below is meant
        // for the view on display.
        making->selectView(kItemBoxView);
        if (LayerMakingItem* boxes = making->getItemView()) {
            for (MakingListModel* row : boxes->getRows()) {
                // A row may have no item, so the pointer is tested before its index is read. The
                // first matching row ends the search, and with no match the view keeps its
                // position.
                if (row->getItem() != nullptr && row->getItem()->getIdx() == kCraftingEventBox) {
                    boxes->moveItemScrollView(row);
                    break;
                }
            }
        }
    }
    closeList();
}

// Passes the popup through unchanged, null included, so it can wrap a create call inside addToHud
// while keeping the concrete type for a later showPopup.
template <class Popup>
Popup* made(Popup* popup) {
    if (popup == nullptr) platform::Log::warning("event list: a screen could not be made");
    return popup;
}

}  // namespace

// Branches on the kind number; a kind without its own case gets the detail screen. Where a case
// closes the list, no member of the row is used afterwards, and a new case should keep to that
// because the row belongs to the list being closed.
void EventPopupList::onClick_Bg(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const int kindNumber = getKindNumber();
    switch (kindNumber) {
        case 6:
            PacketManager::Attendance::readNewbeeAttend(false, {});
            break;
        case 8:
        case 10: {
            // The loading popup goes up before the read is sent, and both callbacks take it down,
            // so it goes away on success and on failure alike.
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            // The callback copies the kind number instead of capturing the row, so a reply that
            // comes after the list has gone doesn't reach into a destroyed node.
            auto open = [kindNumber](const char*) {
                PopupManager::getInstance()->hideLoadingPopup(false);
                openDetail(kindNumber);
            };
            // A read given up or refused opens nothing; the list stays usable.
            const auto failed = [] { PopupManager::getInstance()->hideLoadingPopup(false); };
            if (kindNumber == 8) {
                PacketManager::Quests::readDailyQuest(open, failed);
            } else {
                PacketManager::TownShops::readEventShopList(open, failed);
            }
            break;
        }
        case 16:
            addToHud(made(HandEventPopup::create()));
            break;
        case 17:
            // Opening this screen counts as having seen it: the HUD's alarm and the row's own dot
            // are both cleared first. drawAlarm has no case for 17, so it doesn't bring the dot
            // back.
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setEventAlarm(false);
            alarmIcon->setVisible(false);
            openDetail(kindNumber);
            break;
        case 21:
            if (standsAtField(kGmRaidField)) {
                openGmRaid();
            } else {
                offerTravel(kGmRaidField, &openGmRaid);
            }
            break;
        case 22:
            inTown() ? addToHud(made(MinimapEventPopup::create())) : offerTown();
            break;
        case 23:
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->showPurchaseRewardEventPopup(0);
            break;
        case 31:
            openCraftingEvent();
            break;
        case 43:
            inTown() ? addToHud(made(RuinsExpeditionEventPopup::create(0))) : offerTown();
            break;
        case 45:
            addToHud(made(HeroGrowthDiaryPopup::create()));
            closeList();
            break;
        case 46:
            addToHud(made(NewbeeQuestPopup::create()));
            closeList();
            break;
        case 47:
            addToHud(made(TreeDecorationEventPopup::create()));
            break;
        case 48:
            addToHud(made(RouletteEventPopup::create()));
            break;
        case 49:
            inTown() ? addToHud(made(BuffSelectEventPopup::create())) : offerTown();
            break;
        case 51:
            addToHud(made(BingoEventPopup::create()));
            break;
        case 52:
            // On the event's field there is nothing to open, so closing the list is the whole
            // response. Elsewhere the same closeList is passed on to run after the walk has been
            // started.
            if (locationIndex() == kFieldEventLocation) {
                closeList();
            } else {
                offerTravel(kFieldEventField, &closeList);
            }
            break;
        case 53:
            inTown() ? addToHud(made(AncientBossEventPopup::create())) : offerTown();
            break;
        case 55:
            addToHud(made(AdsDrawEventPopup::create()));
            break;
        case 57:
            addToHud(made(HalloweenDungeonPopup::create()));
            break;
        case 58:
            addToHud(made(LegendQuestPopup::create()));
            break;
        case 59: {
            hideList();
            MirrorMapPopup* map = made(MirrorMapPopup::create());
            addToHud(map);
            // Shown after being added, and under the same two conditions as addToHud, so a popup
            // that was not taken by the HUD isn't shown.
            if (map != nullptr && GameSceneUI::getInstance() != nullptr) map->showPopup(MIRROR_LEVEL_0);
            break;
        }
        case 61:
            // The list is hidden only on the branch that opens the popup; away from town it stays
            // visible behind the offer.
            if (inTown()) {
                hideList();
                addToHud(made(IndianaBormicPopup::create()));
            } else {
                offerTown();
            }
            break;
        case 62:
            PacketManager::Attendance::readReturnAttend(false, {});
            break;
        default:
            openDetail(kindNumber);
            break;
    }
}
