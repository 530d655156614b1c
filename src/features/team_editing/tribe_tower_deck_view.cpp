/*
 * Draws and edits a tribe's tower line-up straight from the slots in UserInfo, keeping only the
 * selected tribe number itself. drawUnits() reads the tribe and fills both rows of cells. Placing
 * a hero goes from onClick_Equip() over showDeckSettingState() to changeNormalUnit(); removing one
 * goes from onClick_UnEquip() to unEquipNormalDeck(). Both write the slot first and then call
 * saveLineUp(), whose reply runs the caller's closing step and redraws. drawUnits() can itself
 * start a save for a dead hero, so a redraw may lead to another request and another redraw.
 */
#include "features/team_editing/tribe_tower_deck_view.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "data/characters/info_unit.h"
#include "features/team_editing/deck_view_parts.h"
#include "features/team_editing/deck_view_rules.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace parts_ = deck_view_parts;
namespace rules_ = deck_view_rules;
namespace proto = GameWeb::Document::Protocol::Definition;

// Checked both for the blind over the equip button and for the tap that removes a hero, so what is
// shown and what is allowed agree.
constexpr int kTowerArrowLock = 47;
constexpr int kTowerLeaveChangeMode = 1015;
constexpr int kTowerSaved = 127;
constexpr float kTowerFullHealth = 100.0f;
constexpr float kTowerCellScale = 0.9f;

// A record can exist for a hero the player does not have: level 1 is the lowest that counts as
// owned, and null counts as not owned.
bool towerOwned(const InfoCharacter* hero) { return hero != nullptr && hero->getLevel() >= 1; }

// Moves the first hero with this id out of `from` and returns it as a list of one, or an empty
// list when the id is not there. The caller can thus loop over the result without a null check.
std::vector<InfoCharacter*> towerTake(std::vector<InfoCharacter*>& from, int id) {
    std::vector<InfoCharacter*> taken;
    const auto found = std::find_if(from.begin(), from.end(), [id](const InfoCharacter* hero) { return hero->getIdx() == id; });
    if (found != from.end()) {
        taken.push_back(*found);
        from.erase(found);
    }
    return taken;
}

}  // namespace

TribeTowerDeckView* TribeTowerDeckView::create(const platform::Size& size) {
    return made(new TribeTowerDeckView, size);
}

// Slot 0 means not placed. The answer is false for every hero until a tribe has been read, so
// drawUnits() sets `tribe` before it asks.
bool TribeTowerDeckView::isEquip(int heroId) const {
    return tribe != 0 && UserInfo::getInstance().getTribeTowerSlot(heroId) > 0;
}

// Creates all cells once, five for the placed row and five for the list. Later draws only refill
// them, so no cell is added or removed while the view is in use.
void TribeTowerDeckView::initUI(const platform::Size& size) {
    createBackground(size);
    const float w = size.width;
    const float h = size.height;

    platform::Scale9Sprite* party =
        parts_::panel("res/ui/team/team_party_bg.png", platform::Size(w, static_cast<float>(deckAreaHeight)));
    party->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    party->setPosition(w * 0.5f, h);
    addChild(party);
    const float partyHeight = party->getContentSize().height;

    for (int i = 0; i < kSlots; ++i) {
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_ICON, nullptr, nullptr,
                                          [this](CellUnit* tapped) { onClick_NormalDeck(tapped); });
        // Tags count from 0 but saved slots from 1; changeNormalUnit() adds the 1, so the cell
        // with tag 2 saves as slot 3.
        cell->setTag(i);
        cell->isSupporter(false);
        cell->getButton()->setEnabled(false);
        cell->setVisible(false);
        cell->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        cell->setScale(kTowerCellScale);
        // Subtracting 2 centres the row: the cell with tag 2 sits at half the width, and tags 0
        // and 4 stand 2.3 cell widths to either side of it.
        cell->setPosition(cell->getContentSize().width * 1.15f * static_cast<float>(i - 2) + w * 0.5f,
                          h - partyHeight * 0.35f);
        addChild(cell, 10);
        unitSlotCells.pushBack(cell);
    }

    platform::Sprite* plate = parts_::sprite("res/ui/unit/unit_equip_text_bg4.png");
    plate->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    // The plate stretches with the view but keeps its height: a width of 750 gives a horizontal
    // scale of 2, a width of 1500 gives 4.
    plate->setScale(w / 750.0f * 2.0f, 2.0f);
    // Raised by half its scaled height, because the anchor is in the middle; its lower edge then
    // rests on the bottom of the deck area.
    plate->setPosition(w * 0.5f, h - static_cast<float>(deckAreaHeight) + plate->getContentSize().height * 2.0f * 0.5f);
    addChild(plate, 10);
    createScoreNode(platform::Vec2(w * 0.5f, plate->getPositionY()));
    // The tower's score only explains itself; it is not counted as a look at a team's score.
    parts.battleScoreTouch->setOnClickListener([](ZubNode::ZubButtonItem*) {
        rules_::buttonSound();
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                    Language::Lang("common_2018"), {}, {});
    });
    setBattleScore();

    for (int i = 0; i < kSlots; ++i) {
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_DECK_SLOT, nullptr, nullptr,
                                          [this](CellUnit* tapped) { onClick_CellInScrollView(tapped); });
        cell->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        cell->setScale(kTowerCellScale);
        cell->setTag(i);
        addChild(cell);
        listCells.pushBack(cell);
    }
    createSelectPanel();
    createChangeBlind(size);
}

// The type is kept so that onLineUpSaved() can pass it back for its redraw; drawUnits() here does
// not read it.
void TribeTowerDeckView::show(int type, bool) {
    slotType = static_cast<std::uint8_t>(type);
    drawUnits();
}

// Hides the select panel, since its hero may not belong to the deck now shown. The other overload
// leaves the panel alone, so after a save it is the `then` step that closes it.
void TribeTowerDeckView::show(DeckInfo* shown, bool) {
    parts.selectPanel->setVisible(false);
    setShownDeck(shown);
    rules_::resnapshotBattleTeam();
    drawUnits();
    setBattleScore();
}

// Rebuilds both rows from the player state. The order matters: slots of dead heroes are cleared
// before the placed row is filled, and the cells must hold their heroes before bans and health are
// marked. Each row is reset first, because only cells that receive a hero are written.
void TribeTowerDeckView::drawUnits() {
    resetUnitSlotCells();
    UserInfo& user = UserInfo::getInstance();
    tribe = user.getSelectedTribeTower();

    // The first five of the tribe stand for it everywhere, so a hero shown is one that is saved.
    std::vector<InfoUnit*> heroes;
    // An id without a character record is skipped, so `heroes` can be shorter than the saved list.
    for (const auto& [id, health] : user.getTribeTowerSlotList(tribe))
        if (InfoUnit* hero = user.getCharacter(id)) heroes.push_back(hero);
    for (InfoUnit* hero : heroes) {
        // Clears the slot in the player state only; the change is sent with the next line-up that
        // is saved.
        if (isEquip(hero->getIdx()) && towerOwned(hero) && user.isDieInTribeTower(hero->getIdx()))
            user.setTribeTowerSlot(hero->getIdx(), 0);
    }
    for (InfoUnit* hero : heroes) {
        const int slot = user.getTribeTowerSlot(hero->getIdx());
        // An unplaced hero has slot 0, and slot - 1 would then index outside the row.
        if (slot < 1 || slot > kSlots) continue;
        CellUnit* cell = unitSlotCells.at(static_cast<std::size_t>(slot - 1));
        cell->setInfo(hero);
        cell->redraw(false);
        cell->showAlarm(hasTranscendablePiece(*hero));
    }

    std::vector<InfoCharacter*> rest(heroes.begin(), heroes.end());
    std::vector<InfoCharacter*> fresh;
    // New summons form a group of their own at the front. Taking them out of `rest` keeps a hero
    // from being listed twice: heroes 7, 8 and 9 with 8 newly summoned give `fresh` 8 and `rest`
    // 7, 9.
    for (int id : user.getNewSummonCharacterList())
        for (InfoCharacter* taken : towerTake(rest, id)) fresh.push_back(taken);
    listEntries.clear();
    for (std::vector<InfoCharacter*>* group : {&fresh, &rest}) {
        // Reversing swaps the operands instead of negating the result, so equal orders still
        // compare as equal and keep their sequence, as the sort requires. Orders 3, 1, 2 become 1,
        // 2, 3, or 3, 2, 1 when reversed, within each group.
        std::stable_sort(group->begin(), group->end(), [this](const InfoCharacter* a, const InfoCharacter* b) {
            return unitSortReversed ? b->getOrder() < a->getOrder() : a->getOrder() < b->getOrder();
        });
        for (InfoCharacter* hero : *group) listEntries.pushBack(hero);
    }

    resetListCells();
    const float backgroundWidth = parts.background->getContentSize().width;
    const float backgroundHeight = parts.background->getContentSize().height;
    // Stops at the shorter of the two: a hero beyond the last cell is not drawn, and cells beyond
    // the last hero stay as resetListCells() left them.
    for (std::size_t i = 0; i < listEntries.size() && i < listCells.size(); ++i) {
        CellUnit* cell = listCells.at(i);
        InfoCharacter* hero = listEntries.at(i);
        cell->setVisible(true);
        cell->setIsPet(false);
        cell->getButton()->setEnabled(true);
        cell->setInfo(hero);
        const platform::Size cellSize = cell->getContentSize();
        // The first cell stands at an eighth of the width and each next one a cell width plus 5
        // further on. A background 800 wide with cells 100 wide gives 100, 205, 310 and so on.
        cell->setPosition(backgroundWidth * 0.125f + (cellSize.width + 5.0f) * static_cast<float>(i),
                          static_cast<float>(static_cast<int>(backgroundHeight * 0.5f - cellSize.height * 0.9f * 0.5f)));
        cell->redraw(isEquip(hero->getIdx()));
    }

    // Bans and health are marked only from this floor upwards. The removal of dead heroes, above
    // and below, does not depend on the floor.
    if (user.getTribeTowerFloor() >= rules_::setting(E_SETTING::MAINTAIN_FLOOR)) {
        for (CellUnit* cell : unitSlotCells) {
            InfoCharacter* hero = cell->getInfo();
            if (hero == nullptr) continue;
            if (user.isDieInTribeTower(hero->getIdx())) {
                cell->showBan();
                continue;
            }
            // These values sit on the hero record, not on the cell, and are set before showHp() so
            // that they are in place when health is drawn.
            hero->setTempValue(static_cast<float>(user.getTribeTowerDiedList(hero->getIdx())));
            hero->setTempValue2(kTowerFullHealth);
            cell->showHp();
            cell->hideBan();
        }
        for (CellUnit* cell : listCells) {
            const InfoCharacter* hero = cell->getInfo();
            if (hero == nullptr) continue;
            if (user.isDieInTribeTower(hero->getIdx())) {
                cell->showBan();
            } else {
                cell->hideBan();
            }
        }
    }

    // Only a placed hero not owned can still be dead here; taking it out saves.
    for (CellUnit* cell : unitSlotCells) {
        const InfoCharacter* hero = cell->getInfo();
        // The slot is set to 0 before the save goes out. The reply comes back to this function,
        // and a hero still placed would start a new save on each pass.
        if (hero != nullptr && user.isDieInTribeTower(hero->getIdx())) unEquipNormalDeck(hero->getIdx());
    }
    setBattleScore();
}

// Adds up the placed heroes in a wide type and caps the sum before narrowing it. Two heroes of
// 1,500,000,000 make 3,000,000,000, which is shown as 2,147,483,647 instead of overflowing.
void TribeTowerDeckView::setBattleScore() {
    long long sum = 0;
    for (const CellUnit* cell : unitSlotCells)
        if (const InfoCharacter* hero = cell->getInfo()) sum += hero->getBattleScore();
    // The tower's score is shown only; it is never reported.
    showBattleScore(static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max())));
}

// Refreshes the list cells where they stand, without sorting again or touching the placed row.
void TribeTowerDeckView::redrawSummonedUnit() {
    const InfoCharacter* summoned = parts.selectedCellPreview->getInfo();
    const int summonedId = summoned != nullptr ? summoned->getIdx() : 0;
    const bool gradePoints = UserInfo::getGradePoint();
    for (CellUnit* cell : listCells) {
        // The list is filled from the left without gaps, so the first empty cell ends it.
        if (cell->getInfo() == nullptr) break;
        // Fetches the record again by id. The lookup can give null, which is why the hero is read
        // and tested once more below.
        if (cell->getInfo()->getIdx() == summonedId) cell->setInfo(UserInfo::getInstance().getCharacter(summonedId));
        const InfoCharacter* hero = cell->getInfo();
        if (hero == nullptr) break;
        const bool placed = isEquip(hero->getIdx());
        cell->redraw(placed);
        cell->isSupporter(placed);
        cell->setGradePointOnOff(gradePoints);
    }
}

void TribeTowerDeckView::setSelectCellDeck(CellUnit* cell) {
    fillPreview(cell);
    const InfoCharacter* record = cell->getInfo();
    const bool placed = record != nullptr && isEquip(record->getIdx());
    setEquipButtonFor(cell, record, placed);
    // Set after setEquipButtonFor(), so that for an owned, placed hero the lock has the last word
    // on the blind.
    if (placed && towerOwned(record)) parts.equipButtonBlind->setVisible(!rules_::lockOpen(kTowerArrowLock));
}

void TribeTowerDeckView::onClick_Equip(ZubNode::ZubButtonItem*) {
    rules_::buttonSound();
    if (deckChangeMode) {
        showDeckSettingState();
    } else {
        unAbleChangeMessage();
    }
}

// Starts the choice of a slot for the previewed hero. Empty cells and those with a dead hero shake
// as a hint, yet a living hero's slot can also be taken: changeNormalUnit() replaces whoever
// stands there.
void TribeTowerDeckView::showDeckSettingState() {
    parts.selectPanel->setVisible(false);
    const UserInfo& user = UserInfo::getInstance();
    for (CellUnit* cell : unitSlotCells) {
        const InfoCharacter* hero = cell->getInfo();
        if (hero == nullptr || user.isDieInTribeTower(hero->getIdx())) rules_::shake(cell);
    }
    PLayerColor* blind = parts.changeBlind;
    blind->setVisible(true);
    CellUnit* preview = parts.selectedCellPreview;
    CellUnit* moving = parts.changeBlindCell;
    // The two cells have different parents, so the position goes through world space; copied
    // directly, it would put the moving cell in the wrong place.
    moving->setPosition(blind->convertToNodeSpace(preview->getParent()->convertToWorldSpace(preview->getPosition())));
    moving->setInfo(preview->getInfo());
    moving->setIsPet(false);
    moving->redraw(false);
    moving->setGradePointOnOff(false);
    // Ends a growth still running from an earlier choice, so that this one starts cleanly from
    // scale 1.
    moving->stopAllActions();
    moving->setScale(1.0f);
    moving->runAction(platform::ScaleTo::create(0.1f, 1.15f));
    parts.changeBlindLabel->setVisible(false);
}

// Frees the target slot before giving it away, so two heroes do not share it. A hero moved from
// slot 2 to slot 4 leaves 2 empty, because each hero has a single slot value; the hero who stood
// in 4 goes to 0 and is not swapped into 2. Choosing a hero's own slot ends where it began.
void TribeTowerDeckView::changeNormalUnit(CellUnit* cell) {
    UserInfo& user = UserInfo::getInstance();
    if (const InfoCharacter* standing = cell->getInfo(); standing != nullptr && standing->getIdx() > 0)
        user.setTribeTowerSlot(standing->getIdx(), 0);
    if (const InfoCharacter* placed = parts.selectedCellPreview->getInfo())
        user.setTribeTowerSlot(placed->getIdx(), cell->getTag() + 1);
    saveLineUp([this] { closeChangeBlind(); });
}

// The shaking is stopped only if the blind was up, but the portrait check and the score run on
// every call.
void TribeTowerDeckView::closeChangeBlind() {
    if (parts.changeBlind->isVisible()) {
        parts.changeBlind->setVisible(false);
        for (CellUnit* cell : unitSlotCells) rules_::still(cell);
    }
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kTowerLeaveChangeMode, 0, 0);
    setBattleScore();
}

void TribeTowerDeckView::onClick_UnEquip(ZubNode::ZubButtonItem*) {
    rules_::buttonSound();
    CellUnit* preview = parts.selectedCellPreview;
    // Leaves without a message when the preview is not a list cell with an available hero; the
    // checks after this one tell the player why nothing happens.
    if (preview->getType() != CellUnit::TYPE_LIST || preview->isTaken() || preview->getInfo() == nullptr) return;
    if (!rules_::lockOpen(kTowerArrowLock)) {
        rules_::toast(rules_::lockMessage(kTowerArrowLock));
        return;
    }
    if (!deckChangeMode) {
        unAbleChangeMessage();
        return;
    }
    const UserInfo& user = UserInfo::getInstance();
    const auto placed = std::count_if(unitSlotCells.begin(), unitSlotCells.end(), [&user](const CellUnit* cell) {
        return cell->getInfo() != nullptr && user.getTribeTowerSlot(cell->getInfo()->getIdx()) > 0;
    });
    // The player cannot take out the last placed hero. drawUnits() calls unEquipNormalDeck()
    // directly and is not bound by this.
    if (placed == 1) {
        rules_::toast(Language::Lang("common_1494"));
        return;
    }
    unEquipNormalDeck(preview->getInfo()->getIdx());
}

void TribeTowerDeckView::unEquipNormalDeck(int heroId) {
    UserInfo::getInstance().setTribeTowerSlot(heroId, 0);
    saveLineUp([this] { parts.selectPanel->setVisible(false); });
}

void TribeTowerDeckView::saveLineUp(std::function<void()> then) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Keeps the view alive until the request lets go of its callback. The `then` steps capture a
    // bare `this` and rely on it.
    platform::RefPtr<TribeTowerDeckView> self(this);
    PacketManager::ZuvuvorTribe::updateTribeTowerDeck(
        tribe, UserInfo::getInstance().getTribeTowerSlotList(tribe),
        [self, then = std::move(then)](const char* reply) { self->onLineUpSaved(reply, then); });
}

void TribeTowerDeckView::onLineUpSaved(const char* reply, const std::function<void()>& then) {
    PopupManager& popups = *PopupManager::getInstance();
    popups.hideLoadingPopup(false);
    // The message verified the reply; none at all reads as code 0.
    const int result =
        reply != nullptr ? flatbuffers::GetRoot<proto::proto_updateDungeonTribeTowerDeckReply>(reply)->result() : 0;
    // A refused line-up stays as the player made it: the next save and the tower's battle send
    // the slots as they stand, and the tower's next read replaces them.
    if (result == kTowerSaved) {
        if (changeDeckCallback) changeDeckCallback(true);
    } else {
        popups.showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
    }
    // Runs before the redraw, so the blind or panel is already closed when the cells are refilled.
    // The redraw may start another save with its own loading popup, so the old one has to be
    // hidden by now.
    if (then) then();
    show(slotType, false);
}
