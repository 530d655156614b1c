/*
 * Drives the park popup from the server read to the player's choice. showPopup() requests the
 * park's state and, once it is answered, selects the starting floor and calls drawUI(), which
 * fills the caption and item chances and, as its flags ask, the bottom buttons and the floor
 * strip. Progress comes from UserInfo, the floors and chances from GameManager's table, and
 * selectedFloor ties them together: a click on the strip changes it and the join button passes it
 * on. The nodes must have been built by initUI() before anything is drawn.
 */
#include "features/dungeons/dungeon_mon_park_popup.h"

#include <algorithm>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "features/arena/rank_popup.h"
#include "features/dungeons/dungeon_mon_park_stage_list.h"
#include "features/team_editing/unit_deck_popup.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"

namespace {

constexpr int kParkSlotType = 14;
constexpr int kParkItemFirst = 257;
constexpr int kItemRewardPark = 3;
// Equal to the height initUI() gives the scroll view, so cells placed at half of it sit on the
// view's middle line.
constexpr float kStripHeightPark = 115.0f;
constexpr float kStripLeftPark = 60.0f;

// The lambda runs during static initialisation, which registers both hooks without any call from
// elsewhere. The bool exists only to give it something to initialise.
const bool dungeonMonParkPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonMonParkPopup::kSlot,
                                    []() -> platform::Node* { return DungeonMonParkPopup::create(); });
    // The team editor's start hides the park without leaving it.
    GameSceneUI::SetNamedPopupCloser(DungeonMonParkPopup::kName, [](PopupBase* popup) {
        // Calling hidePopup() without an argument on the park would also leave it, hence the cast
        // to reach the overload. A popup of another type gets its ordinary hide, and null falls
        // through both tests.
        if (auto* park = dynamic_cast<DungeonMonParkPopup*>(popup)) {
            park->hidePopup(false);
        } else if (popup != nullptr) {
            popup->hidePopup();
        }
    });
    return true;
}();

int floorCountPark() { return static_cast<int>(GameManager::getInstance().dungeons().GetInfoZuvuvorPark().size()); }

}  // namespace

DungeonMonParkPopup* DungeonMonParkPopup::create() { return initSharedPopup(new DungeonMonParkPopup); }

DungeonMonParkPopup::~DungeonMonParkPopup() {
    stageCells.clear();
    rewardCells.clear();
    infoTabs.clear();
}

// The stored stage is one past the last cleared floor: 5 gives 4, and with 30 floors a stage of 31
// gives 30. There is no lower limit, so 1 gives 0 and 0 gives -1; drawStageList() then marks no
// floor as cleared.
int DungeonMonParkPopup::lastCleared() const {
    return std::min(UserInfo::getInstance().getMonParkClearStage() - 1, floorCountPark());
}

// With 30 floors, a stage of 5 starts at 5, while 31 (all cleared) starts at 30 again.
int DungeonMonParkPopup::startFloor() const {
    const int stage = UserInfo::getInstance().getMonParkClearStage();
    return stage == 0 ? 1 : std::min(stage, floorCountPark());
}

int DungeonMonParkPopup::getFloor(bool cleared) const { return cleared ? lastCleared() : startFloor(); }

// The price grows linearly with the paid sweeps already made: with a base of 50 and an increment
// of 20, two paid sweeps make the next one 50 + 20 * 2 = 90.
int DungeonMonParkPopup::sweepPrice() {
    return truncatedInt(GameManager::GetSettingValue(E_SETTING::MONSTER_DUNGEON_RESPAWN_GEM) +
                            GameManager::GetSettingValue(E_SETTING::MONSTER_DUNGEON_RESPAWN_INCREMENT) *
                                static_cast<float>(UserInfo::getInstance().monParkDungeon.paidMade));
}

void DungeonMonParkPopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Copied into both callbacks, so whichever one runs can end the opening.
    const OpeningRead<DungeonMonParkPopup> opening(this);
    PacketManager::Dungeons::readDungeonMonPark(
        [opening](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // The message stored the progress and the counts; a popup hidden meanwhile stays gone.
            if (DungeonMonParkPopup* park = opening.popup()) {
                // The base version is named on purpose: the override would send the read again
                // instead of showing the popup.
                park->PopupBase::showPopup();
                // Must come before drawUI(), which takes the caption, the chances and the length
                // of the front line from selectedFloor.
                park->selectedFloor = park->startFloor();
                park->drawUI(true, true);
            }
            opening.end();
        },
        [opening] {
            // A failed read only takes the loading popup away and ends the opening; the park
            // itself is not shown.
            PopupManager::getInstance()->hideLoadingPopup(false);
            opening.end();
        });
}

// Does nothing without a scene or when the scene is not in the park, so closing the popup from
// elsewhere triggers no exit. It uses no member of the popup.
void DungeonMonParkPopup::leavePark() {
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->isDungeonMonPark()) scene->dungeonMonParkOut();
}

void DungeonMonParkPopup::hidePopup() {
    PopupBase::hidePopup();
    leavePark();
}

void DungeonMonParkPopup::hidePopup(bool leave) {
    PopupBase::hidePopup();
    if (leave) leavePark();
}

void DungeonMonParkPopup::removePopup() { PopupBase::removePopup(); }

void DungeonMonParkPopup::drawUI(bool bottom, bool list) {
    // No caption means initUI() has not built the nodes yet, so there is nothing to draw on.
    if (floorCaption == nullptr) return;
    floorCaption->setString(ZubUtils::format(Language::Lang("common_879").c_str(), selectedFloor));
    const InfoZuvuvorPark* record = GameManager::getInstance().dungeons().GetInfoZuvuvorPark(selectedFloor);
    // Ordered low, middle, high to match the cells, whose items are 257, 258 and 259. A floor
    // without a record shows 0.0% for each.
    const float rates[kRewardCells] = {record != nullptr ? record->getPerLow() : 0.0f,
                                       record != nullptr ? record->getPerMiddle() : 0.0f,
                                       record != nullptr ? record->getPerHigh() : 0.0f};
    // Also limited by the list's size, because initUI() skips a cell it could not create.
    for (int i = 0; i < kRewardCells && i < static_cast<int>(rewardCells.size()); ++i) {
        CellItem* cell = rewardCells.at(static_cast<std::size_t>(i));
        StructReward reward;
        reward.type = kItemRewardPark;
        reward.index = kParkItemFirst + i;
        // No amount is promised here: the count label is hidden and the badge shows the chance
        // instead.
        reward.count = 0;
        cell->setReward(reward, true);
        cell->drawInfo(0);
        if (ZubNode::ZubLabel* count = cell->getCountLabel()) count->setVisible(false);
        platform::Node* badge = panel->getChildByName(ZubUtils::format("bg_%d", i));
        auto* text = badge != nullptr ? dynamic_cast<ZubNode::ZubLabel*>(badge->getChildByName("TXT")) : nullptr;
        // Chances are stored as fractions: 0.125 is written as 12.5%.
        if (text != nullptr) text->setString(ZubUtils::format("%.1f%%", rates[i] * 100.0f));
    }
    setVisible(true);
    if (bottom) drawBottomButtons();
    if (list) drawStageList();
}

// Places one cell per floor, marks progress, then sizes the container and both lines from the cell
// width and scrolls to the current floor. The width is known only once a cell exists, so the
// sizing has to follow the loop.
void DungeonMonParkPopup::drawStageList() {
    const auto& floors = GameManager::getInstance().dungeons().GetInfoZuvuvorPark().records();
    const int n = static_cast<int>(floors.size());
    const int cleared = lastCleared();
    float selectedX = 0.0f;
    bool selectedFound = false;
    for (int i = 0; i < n; ++i) {
        DungeonMonParkStageList* cell = DungeonDefenseStageList::cellAt(
            stageCells, static_cast<std::size_t>(i), stageView, stageContainer,
            [this](platform::Node* sender) { onClickStage(sender); });
        if (cell == nullptr) return;
        const float w = stageCells.at(0)->getContentSize().width;
        cell->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        // Left edges lie two cell widths apart, leaving a gap of one width. For cells 60 wide they
        // fall at 60, 180, 300 and so on.
        cell->setPosition(w * 2.0f * static_cast<float>(i) + kStripLeftPark, kStripHeightPark / 2.0f);
        cell->setFloor(i + 1);
        cell->setLevel(floors[static_cast<std::size_t>(i)]->getLevel());
        // Index i is floor i + 1, so with 4 cleared floors the indexes 0 to 3 are marked and floor
        // 5 is the first left normal.
        if (i < cleared) {
            cell->setClear();
            continue;
        }
        cell->setNormal();
        // Only the first uncleared floor is highlighted. That is also startFloor(), which
        // showPopup() stores in selectedFloor just before drawing.
        if (!selectedFound) {
            selectedFound = true;
            cell->setClicked();
            selectedX = cell->getPositionX();
        }
    }
    if (stageCells.empty() || n == 0) return;
    const float w = stageCells.at(0)->getContentSize().width;
    // Holds n cells and n - 1 gaps plus 100 for the margins. With 10 cells of 60 that is 19 * 60 +
    // 100 = 1240; the last cell ends at 1200, leaving 40 on the right against 60 on the left.
    const platform::Size container(w * static_cast<float>(2 * n - 1) + 100.0f, kStripHeightPark);
    stageContainer->setContentSize(container);
    stageView->setContainerSize(container);
    const platform::Vec2 linePoint(w / 2.0f + kStripLeftPark, container.height / 2.0f);
    backLine->setContentSize(platform::Size(container.width, backLine->getContentSize().height));
    backLine->setPosition(linePoint);
    // Runs from the centre of the first cell to the centre of the selected one: floor 5 with cells
    // of 60 gives 60 * 8 = 480, and floor 1 gives 0.
    frontLine->setContentSize(platform::Size(w * static_cast<float>(2 * selectedFloor - 2),
                                             backLine->getContentSize().height - 7.5f));
    frontLine->setPosition(linePoint);
    if (selectedFloor < n) {
        const float half = (panel->getContentSize().width - 24.0f) / 2.0f;
        // Brings the cell's left edge to the middle of the view. With a half width of 340, a cell
        // at 540 gives -200, while one at 180 would give 160 and is held at 0 so that no empty
        // space opens on the left.
        stageView->setContentOffset(platform::Vec2(std::min(0.0f, half - selectedX), 0.0f));
        return;
    }
    // Reached on the last floor. When all floors are cleared the loop highlighted none, so the
    // last cell is highlighted here and the strip is scrolled to its end.
    stageCells.at(static_cast<std::size_t>(n - 1))->setClicked();
    stageView->setContentOffset(stageView->getMinContainerOffset());
}

void DungeonMonParkPopup::onClickStage(platform::Node* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    auto* touched = dynamic_cast<DungeonMonParkStageList*>(sender);
    if (touched == nullptr) return;
    // All cells are reset first, the touched one included, so setClicked() must come after this
    // loop.
    for (DungeonMonParkStageList* cell : stageCells) cell->setAuto();
    touched->setClicked();
    selectedFloor = touched->getFloor();
    // The strip is left out: redrawing it would move the highlight back to the first uncleared
    // floor and scroll away from the touched cell.
    drawUI(true, false);
}

// One handler for the popup's buttons, which are told apart by node name. Renaming a button in the
// layout without changing it here leaves the button without effect.
void DungeonMonParkPopup::onClickButton(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (sender == nullptr) return;
    const std::string& name = sender->getName();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (name == "CLOSE") {
        hidePopup();
    } else if (name == "RANK") {
        // The ranking reads its chain and shows itself once read.
        RankPopup* ranking = RankPopup::create(RANKPOPUP_MONSTER_PARK);
        if (hud == nullptr || ranking == nullptr) return;
        hud->addPopup(ranking, false);
    } else if (name == "CLEAR" || name == "CLEARGEM") {
        // Used only in the texts of the question. The free and the gem button share this branch,
        // and sendDefenseDungeonClear() gets neither the floor nor which button was pressed.
        const int floor = lastCleared();
        // The alert may outlive this popup's place in the HUD; the captured reference keeps the
        // object alive until the answer.
        const platform::RefPtr<DungeonMonParkPopup> self(this);
        PopupManager::getInstance()->showAlertPopup(
            PopupManager::TYPE_TWO_BUTTON, ZubUtils::format(Language::Lang("common_926").c_str(), floor),
            ZubUtils::format(Language::Lang("common_1231").c_str(), floor), [self] { self->sendDefenseDungeonClear(); },
            nullptr);
    } else if (name == "JOIN") {
        // Stored before the editor opens, because the editor is handed only the slot type and not
        // the floor.
        UserInfo::getInstance().setMonParkStage(selectedFloor);
        if (UnitDeckPopup* deck = UnitDeckPopup::shared()) deck->showPopup(kParkSlotType);
    } else if (name == "EVENT_DETAIL") {
        // Built on the first press and reused afterwards. createInfoPopup() sets both pointers,
        // which the next two lines rely on.
        if (infoDim == nullptr || infoPanel == nullptr) createInfoPopup();
        infoDim->setVisible(true);
        infoPanel->setVisible(true);
    }
}
