/*
 * Gives the pet dungeon popup its egg content and a horizontal strip with one egg cell per pet
 * record. Taps and the default choice both go through selectPetEgg, which moves the mark and the
 * arrow, changes the record icon and hands the pet's index to Battle. The confirm icons and the
 * sweep ask selectedPet() for the choice. selectedCell points into eggCells, so it is valid only
 * while that list keeps its cells.
 */
#include "features/dungeons/dungeon_egg_popup.h"

#include "battle/battle.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_pet.h"
#include "data/tables/record_list.h"
#include "data/game_manager.h"
#include "features/dungeons/cell_pet_egg_list.h"
#include "net/messages/packet_manager_dungeons.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr float kRecordEggScale = 0.36f;
constexpr float kCellGapEgg = 50.0f;

// The bool exists only so that the lambda runs during static initialisation and registers the
// factory under the popup's name.
const bool dungeonEggPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonEggPopup::kName, []() -> platform::Node* { return DungeonEggPopup::create(); });
    return true;
}();

// The values are matched by position, so their order must follow Content's fields. Neighbouring
// numbers or text keys could be swapped without a compile error.
constexpr DungeonPetPopup::Content kEggContent{1,
                                                &UserInfo::eggDungeon,
                                                1104,
                                                24,
                                                6,
                                                2,
                                                2,
                                                "common_2454",
                                                "res/ui/pet/pet_art_1.png",
                                                "common_790",
                                                "common_2693",
                                                "common_2694",
                                                ClearGuidePopup::REWARD_PET,
                                                6,
                                                "common_2697",
                                                &ContentDeckManager::getEgg,
                                                &GameScene::dungeonPetEggOut};

}  // namespace

DungeonEggPopup::DungeonEggPopup() : DungeonPetPopup(kEggContent) {}

DungeonEggPopup* DungeonEggPopup::create() { return initSharedPopup(new DungeonEggPopup); }

DungeonEggPopup::~DungeonEggPopup() { eggCells.clear(); }

void DungeonEggPopup::buildLowerArea() {
    // The geometry comes from panel, bottomBar and strip, so all three must exist before this
    // runs. The view fills the height between the bar's top and the strip's y, with a margin of 12
    // units on either side.
    const platform::Size size = panel->getContentSize();
    const float barTop = bottomBar->getBoundingBox().getMaxY();
    const platform::Size view(size.width - 24.0f, strip->getPositionY() - barTop);
    eggView = platform::ScrollView::create(view);
    eggView->setName("eggView");
    eggView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    eggView->setPosition(12.0f, barTop);
    panel->addChild(eggView);
    eggCells.clear();
    for (InfoPet* pet : GameManager::getInstance().characters().GetPetInfo().records()) {
        CellPetEggList* cell = CellPetEggList::create([this](CellPetEggList* tapped) { selectPetEgg(tapped); });
        // A pet whose cell cannot be made is left out. Positions below follow eggCells, not the
        // pet records, so no hole appears in the strip.
        if (cell == nullptr) continue;
        cell->setPetData(pet);
        cell->setScrollView(eggView);
        eggView->addChild(cell);
        eggCells.pushBack(cell);
    }
    // The first cell's width is used for the whole strip; with no cells it is 0 and the container
    // gets no width.
    const float w = eggCells.empty() ? 0.0f : eggCells.at(0)->getContentSize().width;
    // With a width of 100 and three cells, x becomes 75, 225 and 375 and the container is 450
    // wide. Centred cells then have half a gap, 25 units, free at both ends.
    for (std::size_t i = 0; i < eggCells.size(); ++i)
        eggCells.at(i)->setPosition(w / 2.0f + 25.0f + (w + kCellGapEgg) * static_cast<float>(i), 0.2f * view.height);
    eggView->setContainerSize(platform::Size((w + kCellGapEgg) * static_cast<float>(eggCells.size()), view.height));
    eggView->setContentOffset(platform::Vec2::ZERO);
    tutorialArrow =
        platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/tutorial.json", "res/ui/effect/tutorial.atlas");
    // The arrow is optional, so its users test for null. It is a child of the view like the cells,
    // which lets selectPetEgg place it with a cell's own coordinates; the middle is only its place
    // until the first selection.
    if (tutorialArrow != nullptr) {
        tutorialArrow->setAnimation(0, "tutorial_arrow", true);
        tutorialArrow->setPosition(size.width / 2.0f, size.height / 2.0f);
        eggView->addChild(tutorialArrow, 1);
    }
}

void DungeonEggPopup::beforeDraw() {
    // Picks the first egg only when nothing is chosen, so a redraw keeps the player's choice.
    if (selectedCell == nullptr && !eggCells.empty()) selectPetEgg(eggCells.at(0));
}

// Without cells nothing can be selected and selectedPet() would give 0, so entry is refused.
bool DungeonEggPopup::canEnter() const { return !eggCells.empty(); }

void DungeonEggPopup::selectPetEgg(CellPetEggList* cell) {
    if (cell == nullptr) return;
    selectedCell = cell;
    // Goes over the whole list, so the former choice loses its mark in the same pass; tapping the
    // selected egg again changes nothing.
    for (CellPetEggList* each : eggCells) each->setEggSelect(each == cell);
    if (tutorialArrow != nullptr)
        tutorialArrow->setPosition(cell->getPositionX(), cell->getPositionY() + 0.85f * cell->getContentSize().height);
    const InfoPet* pet = cell->getPet();
    if (pet == nullptr) return;
    recordIcon->setTexture(GameManager::GetPetEggIconPath(pet->getRid()));
    recordIcon->setScale(kRecordEggScale);
    // Battle may not exist at this moment; the index is then simply not handed on.
    if (Battle* battle = Battle::getInstance()) battle->setPetDungeonIndex(pet->getIdx());
}

int DungeonEggPopup::selectedPet() const {
    // A selected cell that has no pet data also gives 0.
    const InfoPet* pet = selectedCell != nullptr ? selectedCell->getPet() : nullptr;
    return pet != nullptr ? pet->getIdx() : 0;
}

std::string DungeonEggPopup::confirmLeftIcon() const { return GameManager::GetPetEggIconPath(selectedPet()); }

std::string DungeonEggPopup::confirmRightIcon() const { return GameManager::GetPetSmallIconPath(selectedPet(), 1); }

// The pet is read when the request is sent, so a later tap on another egg does not alter a sweep
// already on its way.
void DungeonEggPopup::sendSweep(const std::function<void(const char*)>& done, const std::function<void()>& failed) {
    PacketManager::Dungeons::clearDungeonEgg(selectedPet(), 0, true, done, failed);
}
