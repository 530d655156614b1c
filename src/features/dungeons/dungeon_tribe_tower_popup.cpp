/*
 * Runs the tribe tower's two pages, the list of tribes and the floors of the chosen one, inside
 * one popup whose visible nodes are its record of the current page. Opening it sends a read first,
 * and the popup appears when the reply comes. Code that wants a particular floor leaves a show
 * callback beforehand, which showRead runs after drawing the tribe list. From a floor,
 * onClickEnter goes to the rest popup or to the team popup, according to the stage type.
 */
#include "features/dungeons/dungeon_tribe_tower_popup.h"

#include <vector>

#include "battle/battle.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/info_tribe_tower.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/dungeons/cell_tribe_tower.h"
#include "features/dungeons/cell_tribe_tower_menu.h"
#include "features/dungeons/dungeon_cloud_drift.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "features/dungeons/dungeon_tribe_tower_angel_popup.h"
#include "features/dungeons/dungeon_tribe_tower_rank_popup.h"
#include "features/dungeons/floor_info_popup.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kButtonSoundTribe = "sound/ui/ui_button.mp3";
constexpr int kTribeGuide = 28;
// One past the 0 to 6 that todayIndex returns, so it can't be mistaken for a day.
constexpr int kEveryDay = 7;
constexpr float kChosenCellDrop = 200.0f;

// The flag exists so that its initialiser runs during static initialisation and registers these
// hooks without a call from elsewhere.
const bool tribeTowerScreens = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonTribeTowerPopup::kName,
                                    []() -> platform::Node* { return DungeonTribeTowerPopup::create(); });
    // Back from a run: the floor list on the floor just played or the next one.
    Battle::contentScreens().openTribeTower = [](int floor) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        DungeonTribeTowerPopup* popup = DungeonTribeTowerPopup::create();
        if (hud == nullptr || popup == nullptr) return;
        // The popup owns the callback: a plain pointer to it cannot outlive it.
        popup->setShowCallback([popup, floor] {
            popup->selectMenu(DungeonTribeTowerPopup::kFloorMenu);
            popup->selectFloor(floor, false);
        });
        hud->addPopup(popup, true);
    };
    // The result page's go-on: the popup found by its name, or a new one, entering the floor.
    Battle::contentScreens().enterTribeTowerFloor = [](std::function<int()> floor) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        auto* popup = dynamic_cast<DungeonTribeTowerPopup*>(hud->getPopup(DungeonTribeTowerPopup::kName));
        // A new popup has to be added to the HUD, while one already there is just shown again,
        // which repeats the read.
        const bool fresh = popup == nullptr;
        if (fresh) popup = DungeonTribeTowerPopup::create();
        if (popup == nullptr) return;
        popup->setShowCallback([popup, floor] {
            popup->selectMenu(DungeonTribeTowerPopup::kFloorMenu);
            popup->selectFloor(floor(), true);
        });
        if (fresh) {
            hud->addPopup(popup, true);
        } else {
            popup->showPopup();
        }
    };
    return true;
}();

void playButtonTribe() { SoundManager::SoundEffectStart(kButtonSoundTribe); }

void hideLoadingTribe() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

DungeonTribeTowerPopup* DungeonTribeTowerPopup::create() { return initSharedPopup(new DungeonTribeTowerPopup); }

// Until removed, the views die with the popup; removed, they may outlive it in the release pool.
DungeonTribeTowerPopup::~DungeonTribeTowerPopup() { forgetViews(); }

// Cuts the scroll views' pointers back to this popup, then drops them so a second call does
// nothing. removePopup and the destructor both come through here, and update stops drifting the
// clouds once floorView is null.
void DungeonTribeTowerPopup::forgetViews() {
    if (selectView != nullptr) selectView->setDelegate(nullptr);
    if (floorView != nullptr) floorView->setDelegate(nullptr);
    selectView = nullptr;
    floorView = nullptr;
}

void DungeonTribeTowerPopup::removePopup() {
    forgetViews();
    PopupBase::removePopup();
}

// Shifts the weekday back by one and wraps the start round: 1 becomes 0, 6 becomes 5 and 0 becomes
// 6.
int DungeonTribeTowerPopup::todayIndex() {
    const int weekday = ZubUtils::GetTimeData(ZubUtils::WEEKDAY);
    return weekday == 0 ? 6 : weekday - 1;
}

bool DungeonTribeTowerPopup::openToday(const InfoTribeTower& tower) {
    return tower.getEnterDay() == kEveryDay || tower.getEnterDay() == todayIndex();
}

void DungeonTribeTowerPopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Shown only by its read: a refused or lost one takes it off the HUD's list again.
    const OpeningRead<DungeonTribeTowerPopup> opening(this);
    PacketManager::ZuvuvorTribe::readTribeTower(
        [opening](const char*) {
            hideLoadingTribe();
            // The read's player state is stored; a popup taken down meanwhile draws nothing.
            if (DungeonTribeTowerPopup* self = opening.popup()) self->showRead();
            opening.end();
        },
        [opening] {
            hideLoadingTribe();
            opening.end();
        });
}

void DungeonTribeTowerPopup::showRead() {
    PopupBase::showPopup();
    if (!isVisible()) return;
    selectMenu(kTribeMenu);
    // Taken out of the field, and the field cleared, before the call, so it runs once and may set
    // a successor without having it wiped. A moved-from callback isn't sure to be empty, hence the
    // explicit null.
    if (ShowCallback callback = std::move(showCallback)) {
        showCallback = nullptr;
        callback();
    }
}

// Read from the nodes, so it can't disagree with the screen; before they are built the answer is
// the tribe list.
DungeonTribeTowerPopup::E_TRIBETOWER_MENU DungeonTribeTowerPopup::getMenu() const {
    return towerMenuNode != nullptr && towerMenuNode->isVisible() ? kFloorMenu : kTribeMenu;
}

// Tests one node on behalf of all four, which counts on them being built together.
void DungeonTribeTowerPopup::showMenuNodes(E_TRIBETOWER_MENU menu) {
    if (selectMenuNode == nullptr) return;
    selectMenuNode->setVisible(menu == kTribeMenu);
    selectBottom->setVisible(menu == kTribeMenu);
    towerMenuNode->setVisible(menu == kFloorMenu);
    towerBottom->setVisible(menu == kFloorMenu);
}

// Going to the floors draws them without choosing one, so the show callbacks follow it with
// selectFloor. Going to the tribes also scrolls to the chosen one.
void DungeonTribeTowerPopup::selectMenu(E_TRIBETOWER_MENU menu) {
    if (selectMenuNode == nullptr) return;
    showMenuNodes(menu);
    if (menu == kFloorMenu) {
        drawTowerMenu();
        return;
    }
    drawSelectMenu(true);
    if (chosenCell == nullptr) return;
    const platform::Vec2 offset = selectView->getContentOffset();
    // Puts the chosen cell 200 below the view's top: with a view 900 high and the cell at 500 the
    // offset is 200, and 500 + 200 = 700.
    selectView->setContentOffset(
        platform::Vec2(offset.x, selectView->getViewSize().height - chosenCell->getPositionY() - kChosenCellDrop));
}

void DungeonTribeTowerPopup::drawSelectMenu(bool toTop) {
    if (selectView == nullptr) return;
    // Container heights count from the bottom, so the minimum offset shows the top of the list.
    if (toTop) selectView->setContentOffset(selectView->getMinContainerOffset());
    const float height = selectView->getContainer()->getContentSize().height;
    const int tribe = UserInfo::getInstance().getSelectedTribeTower();
    chosenCell = nullptr;
    float i = 0.0f;
    for (CellTribeTowerMenu* cell : towerCells) {
        cell->drawInfo();
        // Rows run down from the top, 210 apart: a height of 1150 gives 1050, 840 and 630.
        cell->setPositionY(height - 210.0f * i - 100.0f);
        if (cell->getRecord() != nullptr && cell->getRecord()->getEnterTribe() == tribe) chosenCell = cell;
        i += 1.0f;
    }
}

void DungeonTribeTowerPopup::scrollViewDidScroll(platform::ScrollView* /*view*/) {}

// Clouds stand still while the tribe list is showing. They drift over the whole container, not
// just the part in view.
void DungeonTribeTowerPopup::update(float dt) {
    if (towerMenuNode == nullptr || !towerMenuNode->isVisible() || floorView == nullptr) return;
    const platform::Size container = floorView->getContainer()->getContentSize();
    dungeon_cloud_drift::drift(clouds, cloudSpeeds, dt, container.width, container.height);
}

void DungeonTribeTowerPopup::onClickClose() {
    playButtonTribe();
    if (getMenu() == kFloorMenu) {
        selectMenu(kTribeMenu);
        return;
    }
    hidePopup();
}

void DungeonTribeTowerPopup::onClickInfoBtn() {
    playButtonTribe();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (GuidePopup* guide = GuidePopup::create(kTribeGuide)) hud->addPopup(guide, true);
}

void DungeonTribeTowerPopup::onClickSelect() {
    playButtonTribe();
    UserInfo& user = UserInfo::getInstance();
    const int tribe = user.getSelectedTribeTower();
    if (tribe == 0) return;
    int usable = 0;
    for (const InfoUnit* hero : user.getCharacter()) {
        // A hero counts when it belongs to the tribe and either has a level or answers true to
        // isSummon. With none, the alert below takes the place of the floor page.
        if (hero->getTribe() == tribe && (hero->getLevel() > 0 || hero->isSummon())) ++usable;
    }
    if (usable == 0) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                    Language::Lang("seed_enter_error"), nullptr, nullptr);
        return;
    }
    showMenuNodes(kFloorMenu);
    drawTowerMenu();
    selectFloor(user.getTribeTowerNextFloor(), false);
}

void DungeonTribeTowerPopup::onClickEnter() {
    playButtonTribe();
    UserInfo& user = UserInfo::getInstance();
    InfoTribeTower* record = user.GetCurrentTribeTower();
    // No state check: the button is enabled only on the next floor, and callers entering through
    // selectFloor pass the floor to play, the capped last one again after its rest.
    if (record == nullptr) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // An angel floor has no team to pick, so it goes to the rest popup and returns before the deck
    // is looked up.
    if (record->getStageType() == CellTribeTower::kAngelFloor) {
        if (DungeonTribeTowerAngelPopup* angel = DungeonTribeTowerAngelPopup::create()) hud->addPopup(angel, true);
        return;
    }
    ContentDeckManager* decks = hud->getContentDeckManager();
    // A null manager and a deck of another type both end as null here, which the log line reports.
    auto* deck = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getTribeTower()) : nullptr;
    if (deck == nullptr) {
        platform::Log::info("tribe tower popup: no tribe tower deck popup to open");
        return;
    }
    // The deck popup's callback keeps this popup alive for as long as it is held.
    const platform::RefPtr<DungeonTribeTowerPopup> self(this);
    deck->showPopup(ContentDeckPopup::DeckChanged([self](bool changed) { self->onChangeDeck(changed); }));
}

void DungeonTribeTowerPopup::onClickRank() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (DungeonTribeTowerRankPopup* rank = DungeonTribeTowerRankPopup::create()) hud->addPopup(rank, true);
}

// The tower keeps no field team of its own to restore.
void DungeonTribeTowerPopup::onChangeDeck(bool /*changed*/) {}
