// The team-editing popup's slot row and owned list: what each tab shows, in which order, which
// cells are taken, dimmed or flagged, and the counts the entry buttons use.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/team_editing/deck_view_parts.h"
#include "features/team_editing/deck_view_rules.h"
#include "features/team_editing/unit_deck_popup.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/list_scroll.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

namespace rules_ = deck_view_rules;

// Placeholder that both tab icons fall back to when nothing is equipped or the artwork can't be
// found; the zuvuvor tab uses it too, not just the pet tab.
constexpr const char* kListPetEmpty = "res/ui/pet/pet_empty.png";
constexpr int kListEquipSlots = 6;

bool listHeroTranscends(const InfoCharacter* hero) { return UnitDeckPopup::heroTranscends(hero); }

// Two sources of artwork share this helper: with fromFrame the string names an entry in the sprite
// frame cache, otherwise it is a texture path. Null icons are ignored, and an empty string is how
// callers say that nothing is equipped.
void listTabIcon(platform::Sprite* icon, const std::string& frame, bool fromFrame) {
    if (icon == nullptr) return;
    // Only the frame case is checked against the cache before use. A texture path counts as found
    // as soon as it is not empty.
    const bool found = !frame.empty() &&
                       (!fromFrame || platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) != nullptr);
    if (!found) {
        icon->setTexture(kListPetEmpty);
        icon->setScale(0.8f);
        return;
    }
    if (fromFrame) {
        icon->setSpriteFrame(frame);
    } else {
        icon->setTexture(frame);
    }
    // The size is read after the picture is set because the scale depends on the new picture. The
    // icon ends up 50 units wide whatever the source: a width of 80 gives 50 / 80 = 0.625. A width
    // of zero keeps scale 1 and avoids dividing by zero.
    const float width = icon->getContentSize().width;
    icon->setScale(width > 0.0f ? 50.0f / width : 1.0f);
}

// Higher rarity first, then the lower id.
std::vector<InfoMonster*> listZuvuvorsInOrder() {
    // Sorting works on a local copy, so the order held by UserInfo stays as it was. Records given
    // as (rarity, id) of (5, 9), (6, 30), (5, 2) come out as (6, 30), (5, 2), (5, 9).
    std::vector<InfoMonster*> records = UserInfo::getInstance().getZuvuvor();
    std::stable_sort(records.begin(), records.end(), [](const InfoMonster* a, const InfoMonster* b) {
        if (a->getRarity() != b->getRarity()) return a->getRarity() > b->getRarity();
        return a->getIdx() < b->getIdx();
    });
    return records;
}

// Resets the state a reused cell may still carry from another tab: the pet flag, the supporter
// mark and visibility. A null record is allowed and leaves a visible, empty cell. It does not
// redraw; callers do that once they have set the rest.
void listShowRecord(CellUnit* cell, InfoCharacter* record) {
    cell->setInfo(record);
    cell->setIsPet(false);
    cell->setVisible(true);
    cell->isSupporter(false);
}

}  // namespace

// True as soon as one worn piece is transcended. Equipment slots count from 1 to 6 and empty ones
// are skipped. A null hero gives false, so an empty deck slot can be passed straight in and its
// alarm is simply turned off.
bool UnitDeckPopup::heroTranscends(const InfoCharacter* hero) {
    if (hero == nullptr) return false;
    for (int slot = 1; slot <= kListEquipSlots; ++slot) {
        const InfoEquip* piece = hero->getEquipment(slot);
        if (piece != nullptr && piece->isTranscendence()) return true;
    }
    return false;
}

// Lays cells out in rows of five, filling from the top of the container downwards. With cells of
// 100 by 120 in a container 600 high, n = 7 is column 2, row 1: x = 100 * 2 + 86 = 286 and y = 540
// - 120 = 420. The container height must already be right, since each y is measured from it.
void UnitDeckPopup::placeListCell(CellUnit* cell, int n) const {
    // The first list cell sets the spacing for the whole grid, so the rows and columns stay even;
    // the cell's own size is used only while the list is empty.
    const platform::Size size = listCells.empty() ? cell->getContentSize() : listCells.front()->getContentSize();
    const float hc = listView->getContainerSize().height;
    cell->setPosition(size.width * static_cast<float>(n % 5) + 86.0f,
                      std::floor(hc - 0.5f * size.height) - size.height * static_cast<float>(n / 5));
}

// Draws the parts shared by the tabs first, then the slot row, then the list. The supporter and
// zuvuvor tabs hand over to their own methods and return, since those fill the list themselves;
// the hero and pet tabs carry on to the shared loop at the end.
void UnitDeckPopup::drawCommon() {
    UserInfo& user = UserInfo::getInstance();
    drawClassCountBar(false);
    petTabIcon->setVisible(true);
    zuvuvorTabIcon->setVisible(true);
    battleScoreNode->setVisible((equipType == TAB_HERO || equipType == TAB_SUPPORTER) && !isCvC);
    InfoPet* pet = user.getEquipPet(slotType);
    listTabIcon(petTabIcon, pet != nullptr ? GameManager::GetPetSmallIconPath(pet->getIdx(), pet->getPetEvolutionGrade())
                                           : std::string(),
                true);
    InfoMonster* zuvuvor = user.getEquipZuvuvor(slotType);
    listTabIcon(zuvuvorTabIcon,
                zuvuvor != nullptr ? GameManager::GetMonsterIconPath(zuvuvor->getType(), zuvuvor->getRid(), true)
                                   : std::string(),
                false);
    // Hidden for every tab first; only the hero case turns it back on.
    deckPassiveButton->setVisible(false);
    switch (equipType) {
        case TAB_HERO: {
            deckPassiveButton->setVisible(true);
            const DeckInfo* deck = user.getDeckInfo(slotType);
            for (std::size_t i = 0; i < slotCells.size(); ++i) {
                CellUnit* cell = slotCells.at(i);
                // A missing deck is treated like a deck of empty slots: every hero is null and the
                // cells are drawn empty.
                InfoUnit* hero = deck != nullptr ? user.getCharacter(deck->getUnit(static_cast<int>(i))) : nullptr;
                listShowRecord(cell, hero);
                cell->redraw(false);
                cell->showAlarm(listHeroTranscends(hero));
            }
            break;
        }
        case TAB_SUPPORTER:
            drawSupporter();
            return;
        case TAB_PET:
            // A pet deck has a single slot, so only the first slot cell is filled.
            if (!slotCells.empty()) {
                CellUnit* cell = slotCells.front();
                cell->setInfoPet(pet);
                cell->setIsPet(true);
                cell->setVisible(true);
                cell->setVisibleDimmed(false);
                cell->redraw(false);
            }
            break;
        case TAB_ZUVUVOR:
            drawZuvuvor();
            return;
        default:
            break;
    }
    // Counts the cells placed so far, which gives each shown cell its grid position.
    int n = 0;
    for (std::size_t i = 0; i < listCells.size(); ++i) {
        CellUnit* cell = listCells.at(i);
        cell->setVisible(true);
        cell->setIsPet(false);
        cell->getButton()->setEnabled(true);
        cell->isSupporter(false);
        if (equipType == TAB_PET) {
            // Cells beyond the owned pets are hidden and their record dropped, so a cell reused
            // from a longer list keeps no stale pet.
            if (i >= user.getPet().size()) {
                cell->setVisible(false);
                cell->setInfoPet(nullptr);
                continue;
            }
            cell->setInfoPet(user.getPet()[i]);
            cell->setIsPet(true);
        } else {
            if (i >= user.getCharacter().size()) {
                cell->setVisible(false);
                cell->setInfo(nullptr);
                continue;
            }
            cell->setInfo(user.getCharacter()[i]);
        }
        placeListCell(cell, n++);
        // isEquip reads the record from the cell, so the cell must have been given its hero or pet
        // before this call.
        const bool taken = isEquip(cell);
        cell->redraw(taken);
        if (equipType != TAB_PET && cell->getInfo() != nullptr) {
            // On the hero tab, taken means placed in the team, so a hero serving as a supporter is
            // marked separately here. The find call gives a slot index, and 0 is a valid one,
            // hence the test against >= 0.
            cell->isSupporter(user.findSupportUnitSlot(slotType, cell->getInfo()->getIdx()) >= 0);
            if (!taken) cell->showAlarm(listHeroTranscends(cell->getInfo()));
        }
    }
}

// Works in layers: the slot row is reset to its locked look and then filled with the equipped
// supporters, and the list is blanked before the owned heroes are put in. Each later layer relies
// on the earlier one having cleared what was there.
void UnitDeckPopup::drawSupporter() {
    UserInfo& user = UserInfo::getInstance();
    // The tab opens by counting heroes that have reached a set evolution. If 5 are needed and k is
    // 3, locked is true: the blind shows the current 3 and the list buttons are disabled.
    const int k = rules_::heroesAtEvolution(rules_::setting(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EVOLVE));
    const bool locked = k < rules_::setting(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT);
    if (locked) {
        supporterBlind->setVisible(true);
        supporterBlindLabel2->setColor(deck_view_parts::kLightText);
        supporterBlindLabel2->setString(ZubUtils::format(Language::Lang("common_2284").c_str(), k));
        ZubUtils::ChangeLabel(supporterBlindLabel2, std::to_string(k), deck_view_parts::kHighlight, false, true);
    }
    // Must come before the loop below, because it clears the record of every slot cell and would
    // wipe out the supporters if run afterwards.
    initEquipSupportUnitSlot();
    for (std::size_t i = 0; i < slotCells.size(); ++i) {
        InfoUnit* supporter = user.getEquipSupportUnit(slotType, static_cast<int>(i));
        // Empty slots keep the look the reset gave them: open, next to open, or locked.
        if (supporter == nullptr) continue;
        CellUnit* cell = slotCells.at(i);
        listShowRecord(cell, supporter);
        cell->setVisibleDimmed(false);
        cell->redraw(false);
        cell->showAlarm(listHeroTranscends(supporter));
        // A filled slot loses its lock and cover even if the open count alone would leave it
        // closed.
        if (i < slotLocks.size()) slotLocks.at(i)->setVisible(false);
    }
    for (std::size_t i = 0; i < listCells.size(); ++i) {
        CellUnit* cell = listCells.at(i);
        cell->setVisible(false);
        cell->setIsPet(false);
        cell->setInfo(nullptr);
        cell->getButton()->setEnabled(false);
        cell->isSupporter(false);
        placeListCell(cell, static_cast<int>(i));
        cell->redraw(true);
    }
    const int lowest = rules_::setting(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EQUIP);
    const std::vector<InfoUnit*>& heroes = user.getCharacter();
    for (std::size_t i = 0; i < heroes.size() && i < listCells.size(); ++i) {
        CellUnit* cell = listCells.at(i);
        InfoUnit* hero = heroes[i];
        cell->setVisible(true);
        cell->setInfo(hero);
        cell->getButton()->setEnabled(!locked);
        cell->setVisibleDimmed(false);
        cell->setVisibleDimmedText(false);
        // The cases are tried in order: already a supporter here, then already in the team, then
        // too low in evolution. A team hero gets the cover with text whatever its evolution; one
        // at exactly the lowest evolution gets no cover.
        if (isEquip(cell)) {
            cell->redraw(true);
        } else {
            cell->redraw(false);
            const bool inTeam = user.findUnitSlot(slotType, hero->getIdx()) >= 0;
            if (!inTeam && hero->getEvolution() < lowest) {
                // The cover brings its text along; this one has none.
                cell->setVisibleDimmed(true);
                cell->setVisibleDimmedText(false);
            } else if (inTeam) {
                cell->setVisibleDimmed(true);
                cell->setDimmedText(Language::Lang("common_2666"));
                cell->setVisibleDimmedText(true);
            }
        }
        if (std::find(usableSupporterIds.begin(), usableSupporterIds.end(), hero->getIdx()) != usableSupporterIds.end())
            cell->showAlarm(true);
    }
    // The ids are used up by one draw, so a later draw adds these alarms only if the list has been
    // filled again.
    usableSupporterIds.clear();
}

// Starts with every slot covered and locked, then lifts that from the open ones. With 2 open,
// cells 0 and 1 are clear, cell 2 stays covered but swaps its lock for the condition that opens
// it, and cells 3 and 4 keep both cover and lock.
void UnitDeckPopup::initEquipSupportUnitSlot() {
    for (std::size_t i = 0; i < slotCells.size(); ++i) {
        CellUnit* cell = slotCells.at(i);
        cell->setInfo(nullptr);
        cell->setIsPet(false);
        cell->redraw(false);
        cell->setVisible(true);
        cell->setVisibleDimmed(true);
        cell->setVisibleDimmedText(false);
        if (i < slotLocks.size()) slotLocks.at(i)->setVisible(true);
    }
    const int open = getOpenSupporterSlotCnt();
    for (int i = 0; i < open && i < static_cast<int>(slotCells.size()); ++i) {
        slotCells.at(static_cast<std::size_t>(i))->setVisibleDimmed(false);
        if (static_cast<std::size_t>(i) < slotLocks.size()) slotLocks.at(static_cast<std::size_t>(i))->setVisible(false);
    }
    // With all five slots open there is no next slot, so no condition is shown.
    if (open < 5 && static_cast<std::size_t>(open) < slotCells.size()) {
        CellUnit* next = slotCells.at(static_cast<std::size_t>(open));
        if (static_cast<std::size_t>(open) < slotLocks.size()) slotLocks.at(static_cast<std::size_t>(open))->setVisible(false);
        // Cells count from 0 while the opening conditions are looked up by slot number from 1, so
        // cell index 2 asks for slot 3.
        next->setDimmedText(ZubUtils::format(Language::Lang("common_2288").c_str(),
                                             CharacterTables::GetSupporterSlotOpenEvol(open + 1),
                                             CharacterTables::GetSupporterSlotOpenEvolCount(open + 1)));
        next->setVisibleDimmedText(true);
    }
}

void UnitDeckPopup::drawZuvuvor() {
    UserInfo& user = UserInfo::getInstance();
    if (!slotCells.empty()) {
        CellUnit* cell = slotCells.front();
        listShowRecord(cell, user.getEquipZuvuvor(slotType));
        cell->setVisibleDimmed(false);
        cell->redraw(false);
    }
    const std::vector<InfoMonster*> records = listZuvuvorsInOrder();
    for (std::size_t i = 0; i < listCells.size(); ++i) {
        CellUnit* cell = listCells.at(i);
        cell->setVisible(true);
        cell->setIsPet(false);
        cell->getButton()->setEnabled(true);
        // Cleared before the bounds check, so a cell hidden just below holds no record that a
        // later search by id could match.
        cell->setInfo(nullptr);
        cell->isSupporter(false);
        placeListCell(cell, static_cast<int>(i));
        if (i >= records.size()) {
            cell->setVisible(false);
            continue;
        }
        cell->setInfo(records[i]);
        cell->redraw(isEquip(cell));
    }
}

// Monster park version of the draw, with its own slots and the same zuvuvor list order. Positions
// count from 1 in UserInfo but cells from 0, hence the + 1, and the loop stops at whichever is
// fewer, cells or positions.
void UnitDeckPopup::drawMonPark() {
    UserInfo& user = UserInfo::getInstance();
    drawClassCountBar(false);
    battleScoreNode->setVisible(false);
    for (std::size_t i = 0; i < slotCells.size() && i < static_cast<std::size_t>(UserInfo::kMonParkSlots); ++i) {
        CellUnit* cell = slotCells.at(i);
        listShowRecord(cell, user.getEquipMonPark(static_cast<int>(i) + 1));
        cell->setZuvuvorCost();
        cell->redraw(false);
    }
    // Blanking the whole list first means the fill below only has to touch the cells that have a
    // record.
    for (CellUnit* cell : listCells) {
        cell->setInfo(nullptr);
        cell->setVisible(false);
    }
    const std::vector<InfoMonster*> records = listZuvuvorsInOrder();
    for (std::size_t i = 0; i < records.size() && i < listCells.size(); ++i) {
        CellUnit* cell = listCells.at(i);
        listShowRecord(cell, records[i]);
        cell->getButton()->setEnabled(true);
        cell->setZuvuvorCost();
        placeListCell(cell, static_cast<int>(i));
        cell->redraw(isEquip(cell));
    }
}

// Tells whether the cell's record is already placed in whatever is being edited. The order of the
// tests matters: the monster park is recognised by slotType, then the CvC tabs, and only then does
// equipType decide. An id of 0 stands for no record and never counts as placed.
bool UnitDeckPopup::isEquip(const CellUnit* cell) {
    UserInfo& user = UserInfo::getInstance();
    const InfoCharacter* record = cell->getInfo();
    const int id = record != nullptr ? record->getIdx() : 0;
    if (slotType == kSlotMonsterPark) {
        for (int position = 1; position <= UserInfo::kMonParkSlots; ++position)
            if (id != 0 && user.getMonParkSlot(position) == id) return true;
        return false;
    }
    // The test for a non-zero id keeps an empty cell from matching a chosen id that is 0.
    if (isCvC && getTabType() == TAB_CVC_HERO) return id != 0 && (id == cvcHeroIds[0] || id == cvcHeroIds[1]);
    if (isCvC) {
        // A roster hero is one owner's copy: the owner tells two copies of one hero apart.
        const auto* hero = dynamic_cast<const InfoUnit*>(record);
        if (hero == nullptr) return false;
        // Searches every team, not just the one on screen, so a hero placed in one team shows as
        // taken while another is edited.
        for (const auto& [team, slots] : cvcTeams)
            for (const auto& [slot, held] : slots)
                if (held != nullptr && held->getIdx() == id && held->getUserIdxForCvC() == hero->getUserIdxForCvC())
                    return true;
        return false;
    }
    switch (equipType) {
        case TAB_HERO: return id != 0 && user.findUnitSlot(slotType, id) >= 0;
        case TAB_SUPPORTER: return id != 0 && user.findSupportUnitSlot(slotType, id) >= 0;
        case TAB_PET:
            return cell->getInfoPet() != nullptr && user.findPetSlot(slotType, cell->getInfoPet()->getIdx()) >= 0;
        case TAB_ZUVUVOR: return id != 0 && user.findZuvuvorSlot(slotType, id) >= 0;
        default: return false;
    }
}

void UnitDeckPopup::hideAllInfoIcon() {
    for (CellUnit* cell : slotCells) cell->setVisibleInfoIcon(false);
    for (CellUnit* cell : listCells) cell->setVisibleInfoIcon(false);
}

// Taken or hidden cells get no icon. In the list, a hero whose release value is 0 gets none
// either, while a cell without a hero record, such as a pet's, is judged on the first two tests
// alone.
void UnitDeckPopup::showAllInfoIcon() {
    for (CellUnit* cell : slotCells) cell->setVisibleInfoIcon(!cell->isTaken() && cell->isVisible());
    for (CellUnit* cell : listCells) {
        const InfoCharacter* hero = cell->getInfo();
        cell->setVisibleInfoIcon(!cell->isTaken() && cell->isVisible() && (hero == nullptr || hero->getRelease() != 0));
    }
}

// Counts filled slots for the current tab, looking at no more slots than there are slot cells. A
// hero deck with slots 0, 2 and 3 filled gives 3; the pet and zuvuvor tabs give 0 or 1.
int UnitDeckPopup::getDeckCurCount() {
    UserInfo& user = UserInfo::getInstance();
    const int slots = static_cast<int>(slotCells.size());
    int count = 0;
    for (int i = 0; i < slots; ++i) {
        bool filled = false;
        if (slotType == kSlotMonsterPark) {
            filled = user.getEquipMonPark(i + 1) != nullptr;
        } else {
            switch (getTabType()) {
                case TAB_HERO: filled = user.getEquipUnit(slotType, i) != nullptr; break;
                case TAB_SUPPORTER: filled = user.getEquipSupportUnit(slotType, i) != nullptr; break;
                case TAB_PET: filled = i == 0 && user.getEquipPet(slotType) != nullptr; break;
                case TAB_ZUVUVOR: filled = i == 0 && user.getEquipZuvuvor(slotType) != nullptr; break;
                // The i < 2 test must come first, as it keeps the index inside the two chosen ids.
                case TAB_CVC_HERO: filled = i < 2 && user.getCharacter(cvcHeroIds[static_cast<std::size_t>(i)]) != nullptr; break;
                case TAB_CVC_TEAM: filled = cvcSlotHero(cvcTeamNumber, i + 1) != nullptr; break;
                default: break;
            }
        }
        if (filled) ++count;
    }
    return count;
}

// The CvC team tab counts only roster heroes that pass the class filter, so its number changes
// with the filter; the other tabs report everything owned.
int UnitDeckPopup::getAllMyUnitCount() const {
    const UserInfo& user = UserInfo::getInstance();
    if (slotType == kSlotMonsterPark) return static_cast<int>(user.getZuvuvor().size());
    switch (getTabType()) {
        case TAB_PET: return static_cast<int>(user.getPet().size());
        case TAB_ZUVUVOR: return static_cast<int>(user.getZuvuvor().size());
        case TAB_CVC_TEAM: {
            int shown = 0;
            for (const InfoUnit* hero : cvcRoster)
                if (passesClassFilter(hero)) ++shown;
            return shown;
        }
        default: return static_cast<int>(user.getCharacter().size());
    }
}

// Puts the chosen CvC heroes first and the rest after them in their owned order. With A, B, C
// owned and only C chosen the result is C, A, B. The search before each push keeps a chosen hero
// from appearing again.
std::vector<InfoUnit*> UnitDeckPopup::getCharacterList() const {
    const UserInfo& user = UserInfo::getInstance();
    std::vector<InfoUnit*> list;
    for (const int chosen : cvcHeroIds)
        if (InfoUnit* hero = chosen != 0 ? user.getCharacter(chosen) : nullptr) list.push_back(hero);
    for (InfoUnit* hero : user.getCharacter())
        if (std::find(list.begin(), list.end(), hero) == list.end()) list.push_back(hero);
    // Each one handed back carries a reference its caller releases; not a request hold.
    for (InfoUnit* hero : list) static_cast<platform::Ref*>(hero)->retain();
    return list;
}

std::vector<InfoUnit*> UnitDeckPopup::getZuvuvorList() {
    std::vector<InfoMonster*> records = listZuvuvorsInOrder();
    if (InfoMonster* placed = UserInfo::getInstance().getEquipZuvuvor(slotType)) {
        auto found = std::find(records.begin(), records.end(), placed);
        // Moves the placed record to the front and keeps the others in order: A, B, C, D with C
        // placed becomes C, A, B, D.
        if (found != records.end()) std::rotate(records.begin(), found, found + 1);
    }
    std::vector<InfoUnit*> list;
    for (InfoMonster* record : records) {
        // Each one handed back carries a reference its caller releases; not a request hold.
        static_cast<platform::Ref*>(record)->retain();
        list.push_back(record);
    }
    return list;
}

// Passes over taken cells, so a hero who is listed but taken gives null just like one not listed
// at all. Callers must handle null.
CellUnit* UnitDeckPopup::getCellUnit(int heroId) const {
    for (CellUnit* cell : listCells)
        if (cell->getInfo() != nullptr && cell->getInfo()->getIdx() == heroId && !cell->isTaken()) return cell;
    return nullptr;
}

void UnitDeckPopup::moveScrollView(CellUnit* cell, bool animated) { scrollListToCell(listView, cell, animated); }

void UnitDeckPopup::showCheckYourDeck() {
    if (!isCvC) cvcMatchButton->setVisible(false);
}

// Falls back to the price button whenever the plain one is hidden, without checking that the price
// button is itself visible.
platform::Node* UnitDeckPopup::getStartButton() const {
    if (startButton->isVisible()) return startButton;
    return priceStartButton;
}
