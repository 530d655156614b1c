/*
 * Builds, draws and handles the popup's one list, which serves three steps in turn: choosing the
 * main piece, the first materials and the second materials. The step follows from shared state: no
 * mainEquip means the first, fewer than need1() entries in listSelect the second, otherwise the
 * third. The get methods build entries, initList ties entry i of listEquip to cell i of cellPool
 * by its tag, and setListState then draws the marks. A tap goes back from tag to entry and on to
 * selectItem, a detail popup or an unequip question. Rebuilding replaces the entries, so picks are
 * matched by piece id or item index, and delayed callbacks look the popup up again.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/crafting/check_equipment.h"
#include "features/crafting/equipment_transcendence_popup.h"
#include "features/crafting/info_equip_for_making.h"
#include "features/crafting/lack_of_popups.h"
#include "features/crafting/transcendence_look.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/filter_popup.h"
#include "features/equipment/mini_equip_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/popups/count_popup.h"
#include "ui/popups/resource_popup.h"

using namespace transcendence_look;

namespace {

constexpr int kColumns = 5;
constexpr double kCountdownSeconds = 3.0;
constexpr double kCountdownStep = 1.0;

// Locked and stored pieces are neither offered as main piece or material nor counted for the
// alarm.
bool usable(const InfoEquip* piece) { return piece != nullptr && !piece->getLock() && !piece->getStorage(); }

// The owned pieces, or those the HUD's transcendence filter passes while it has a condition.
std::vector<InfoEquip*> filteredPieces() {
    const FilterPopup* filter = FilterPopup::shared(FilterPopup::kTranscendenceSlot);
    if (filter == nullptr || filter->isClearFilter()) return UserInfo::getInstance().getEquip();
    // Only plain pointers leave this function, and the list of references ends with it, so the
    // pieces must be kept alive elsewhere while the result is used.
    const platform::RefVector<InfoEquip> passed = filter->getAllFilteredInfo();
    return std::vector<InfoEquip*>(passed.begin(), passed.end());
}

// A placeholder entry also carries a piece, namely a copy of a real one, so having equip set
// doesn't prove that an owned piece is meant. The isEmptyMaterial test keeps such copies from
// matching.
bool holdsPiece(const InfoEquipForMaking* entry, std::uint32_t uniqueId) {
    return entry->item == nullptr && entry->equip != nullptr && !entry->isEmptyMaterial &&
           entry->equip->getUniqueId() == uniqueId;
}

// Compares contents, not entry pointers, because a rebuilt list has new entries for the same
// things. Items match by index, so two units of one item are interchangeable; pieces match by
// unique id. An item never matches a piece, and a placeholder matches nothing.
bool sameThing(const InfoEquipForMaking* a, const InfoEquipForMaking* b) {
    if (a->item != nullptr || b->item != nullptr)
        return a->item != nullptr && b->item != nullptr && a->item->getIdx() == b->item->getIdx();
    return a->equip != nullptr && b->equip != nullptr && !a->isEmptyMaterial && holdsPiece(b, a->equip->getUniqueId());
}

// Removes the last (or first) entry of the list holding what `entry` holds; whether one went.
bool eraseMatching(platform::RefVector<InfoEquipForMaking>& list, const InfoEquipForMaking* entry, bool last) {
    const std::size_t n = list.size();
    for (std::size_t k = 0; k < n; ++k) {
        // With four entries and last set, k = 0, 1, 2, 3 visits positions 3, 2, 1, 0.
        const std::size_t at = last ? n - 1 - k : k;
        if (!sameThing(entry, list.at(at))) continue;
        // The size taken above is out of date after this, so the search has to end here.
        list.erase(at);
        return true;
    }
    return false;
}

// The checker records on the entry where the piece is worn. onClick_Cell reads that mark to decide
// between picking the piece and asking to unequip it first.
InfoEquipForMaking* pieceEntry(InfoEquip* piece, const CheckEquipment* checker) {
    InfoEquipForMaking* entry = InfoEquipForMaking::create();
    entry->equip = piece;
    if (checker != nullptr) checker->checkUsingDeckIdx(entry);
    return entry;
}

// Sorting happens on plain pointers beforehand; the list returned here is what holds references to
// the entries, in the same order.
platform::RefVector<InfoEquipForMaking> ordered(std::vector<InfoEquipForMaking*> entries) {
    platform::RefVector<InfoEquipForMaking> list;
    for (InfoEquipForMaking* entry : entries) list.pushBack(entry);
    return list;
}

// A material cell's marks: an empty entry shows none, any other the selection frame, ticked and
// covered while picked.
void drawMaterialMark(CellItem* cell, const InfoEquipForMaking* entry, bool picked) {
    // Cells are reused between the steps, so marks left by an earlier list are switched off before
    // new ones are drawn.
    cell->showInfoIcon(false);
    cell->showBlind(false);
    cell->showAlarm(false);
    if (entry->isEmptyMaterial) {
        cell->showSelect(false, false);
        cell->showReinforce(false);
        cell->showShineBg(false);
        cell->showSocket(false);
        return;
    }
    cell->showSelect(true, true);
    cell->setSelect(picked);
    // Covered even where the cell refuses the tick (a worn piece): the cover is then the only sign.
    cell->showBlind(picked);
}

// Puts the least rare pieces first, and because auto-select walks the cells in order, it uses
// those up first. Both entries must hold a piece, so this can't be used on item entries.
bool byRareThenIndex(const InfoEquipForMaking* a, const InfoEquipForMaking* b) {
    if (a->equip->getRareLevel() != b->equip->getRareLevel()) return a->equip->getRareLevel() < b->equip->getRareLevel();
    return a->equip->getIndex() < b->equip->getIndex();
}

// Pads the list up to `needed` with entries standing for the missing materials: one copy of
// `shown` at `grade`, shared by them all and kept alive by the first.
void padWithEmptyEntries(platform::RefVector<InfoEquipForMaking>& list, int needed, const InfoEquip* shown, int grade,
                         const std::string& caption) {
    // A list that is long enough stays as it is. With three needed and one found, two placeholders
    // are added.
    if (shown == nullptr || static_cast<int>(list.size()) >= needed) return;
    // Copied because the grade is changed: the piece passed in belongs to the player state or the
    // tables and must keep its own.
    auto* copy = new InfoEquip(shown);
    copy->setGrade(grade);
    copy->autorelease();
    for (bool first = true; static_cast<int>(list.size()) < needed; first = false) {
        InfoEquipForMaking* empty = InfoEquipForMaking::create();
        // The first placeholder becomes the copy's parent, which keeps it alive after the
        // autorelease. The others only point to it, so the placeholders of one call have to be
        // kept and dropped together.
        if (first) empty->addChild(copy);
        empty->equip = copy;
        empty->isEmptyMaterial = true;
        // Used by initList as the path of an icon texture and not as text; an empty one leaves the
        // cell's normal icon.
        empty->caption = caption;
        list.pushBack(empty);
    }
}

}  // namespace

EquipmentTranscendencePopup::List EquipmentTranscendencePopup::getTranscendableEquipment() const {
    std::vector<InfoEquipForMaking*> entries;
    for (InfoEquip* piece : filteredPieces()) {
        // Pieces at their highest grade can't go further and are left out. Those not ready for
        // transcendence stay listed, but sort behind the ready ones.
        if (!usable(piece) || piece->isGradeMax()) continue;
        InfoEquipForMaking* entry = pieceEntry(piece, checker);
        entry->transcendable = piece->isTranscendence();
        entries.push_back(entry);
    }
    // Ready pieces first, then by rising index, falling grade and falling rarity. Among ready
    // pieces, index 3 at grade 5 comes before index 3 at grade 4, and both before index 7 at grade
    // 6.
    std::stable_sort(entries.begin(), entries.end(), [](const InfoEquipForMaking* a, const InfoEquipForMaking* b) {
        if (a->transcendable != b->transcendable) return a->transcendable;
        if (a->equip->getIndex() != b->equip->getIndex()) return a->equip->getIndex() < b->equip->getIndex();
        if (a->equip->getGrade() != b->equip->getGrade()) return a->equip->getGrade() > b->equip->getGrade();
        return a->equip->getRareLevel() > b->equip->getRareLevel();
    });
    return ordered(entries);
}

// Lists owned pieces with the sample's index and grade. Missing ones are shown as placeholders, so
// the player can see what is needed.
EquipmentTranscendencePopup::List EquipmentTranscendencePopup::getMaterialEquipment() const {
    List list;
    if (mainEquip == nullptr || recipe == nullptr || materialSample == nullptr) return list;
    std::vector<InfoEquipForMaking*> entries;
    // Reads the whole stock and not the filtered one, so a filter set for the other lists can't
    // hide a required material here.
    for (InfoEquip* piece : UserInfo::getInstance().getEquip()) {
        // The main piece is kept out by its id, since it may share index and grade with the
        // materials and can't be spent on itself.
        if (piece->getUniqueId() == mainEquip->getUniqueId() || piece->getGrade() != materialSample->getGrade() ||
            piece->getIndex() != materialSample->getIndex() || !usable(piece)) {
            continue;
        }
        entries.push_back(pieceEntry(piece, checker));
    }
    std::stable_sort(entries.begin(), entries.end(), byRareThenIndex);
    list = ordered(entries);
    // Placeholders show the recipe's own material from the tables at the recipe's grade, so they
    // look right even when no such piece is owned.
    padWithEmptyEntries(list, need1(), GameManager::getInstance().equipment().GetEquip(recipe->getMaterialIdx(1)),
                        recipe->getMaterialGrade(1), std::string());
    return list;
}

// Has two forms. A transfer recipe lists items whose amounts are chosen in a count popup; other
// recipes list single units of piece items followed by whole equipment pieces.
EquipmentTranscendencePopup::List EquipmentTranscendencePopup::getMaterialEquipment2() const {
    List list;
    if (mainEquip == nullptr || recipe == nullptr) return list;
    UserInfo& user = UserInfo::getInstance();
    if (needsTransfer()) {
        const int whole = GameManager::GetSettingInt(E_SETTING::EQPT_TRANSCENDENCE_WHOLE);
        // One entry per item, however many are held, because the amount goes into the entry's
        // count. The recipe's own item comes first, so auto-select uses it before the other. This
        // list isn't padded and may be empty.
        for (const int itemIdx : {recipe->getMaterialIdx(2), whole}) {
            if (InfoItem* item = user.getItem(itemIdx)) {
                InfoEquipForMaking* entry = InfoEquipForMaking::create();
                entry->item = item;
                list.pushBack(entry);
            }
        }
        return list;
    }
    const int grade2 = recipe->getMaterialGrade(2);
    const int subKind = mainEquip->getSubType();
    // setStateOfMaterialList2 derives these two indexes again to find its ticks, so a change to
    // either formula has to be made in both methods.
    const int kindPiece = GameManager::GetEquipPieceIdx(grade2, static_cast<E_MAKINGTYPE>(subKind), false);
    const int generalPiece =
        GameManager::GetEquipPieceIdx(subKind == 13 || subKind == 14, grade2, static_cast<E_EQUIPMENTINDEX>(0));
    std::vector<InfoEquipForMaking*> items;
    for (const int itemIdx : {kindPiece, generalPiece}) {
        InfoItem* item = itemIdx > 0 ? user.getItem(itemIdx) : nullptr;
        if (item == nullptr) continue;
        // Here an entry stands for one unit, so that units can be ticked one by one: 3 held give 3
        // entries. The cap limits how many cells a large stock creates.
        const auto copies = std::min<std::uint32_t>(user.getItemCount(itemIdx), kMostItemEntries);
        for (std::uint32_t k = 0; k < copies; ++k) {
            InfoEquipForMaking* entry = InfoEquipForMaking::create();
            entry->item = item;
            items.push_back(entry);
        }
    }
    // Keeps the units of one item together.
    std::stable_sort(items.begin(), items.end(), [](const InfoEquipForMaking* a, const InfoEquipForMaking* b) {
        return a->item->getIdx() < b->item->getIdx();
    });
    std::vector<InfoEquipForMaking*> pieces;
    const int kind2 = recipe->getMaterialType(2);
    for (InfoEquip* piece : filteredPieces()) {
        // The second material asks for a grade and a fitting sub type rather than one particular
        // piece, so different pieces can serve. The main piece is again kept out.
        if (!usable(piece) || piece->getGrade() != grade2 || piece->getUniqueId() == mainEquip->getUniqueId() ||
            !subKindFits(kind2, piece->getSubType())) {
            continue;
        }
        // A piece already picked for the first group mustn't be offered a second time. The match
        // is by unique id, since listSelect holds entries from an earlier list.
        const bool first = std::any_of(listSelect.begin(), listSelect.end(), [piece](const InfoEquipForMaking* e) {
            return holdsPiece(e, piece->getUniqueId());
        });
        if (!first) pieces.push_back(pieceEntry(piece, checker));
    }
    std::stable_sort(pieces.begin(), pieces.end(), byRareThenIndex);
    // Items go ahead of pieces, so auto-select spends items before equipment.
    items.insert(items.end(), pieces.begin(), pieces.end());
    list = ordered(items);
    // The padding borrows a copy of the main piece, but the slot's icon passed as caption replaces
    // its picture, because any piece of the fitting kind would do.
    padWithEmptyEntries(list, need2(), mainEquip, grade2,
                        GameManager::GetEquipIconPath(static_cast<E_EQUIPMENTINDEX>(slotOfKind(kind2))));
    return list;
}

// The pool never shrinks and may be longer than the list. An index past either end gives null, so
// a cell that is only left over isn't returned.
CellItem* EquipmentTranscendencePopup::listCell(std::size_t index) const {
    return index < listEquip.size() && index < cellPool.size() ? cellPool.at(index) : nullptr;
}

// The tag is the index initList wrote. Cell i is tagged i, so after a change from 8 entries to 5 a
// leftover cell tagged 7 fails the range check and gives null.
InfoEquipForMaking* EquipmentTranscendencePopup::entryAt(const CellItem* cell) const {
    if (cell == nullptr || cell->getTag() < 0 || static_cast<std::size_t>(cell->getTag()) >= listEquip.size()) return nullptr;
    return listEquip.at(static_cast<std::size_t>(cell->getTag()));
}

// Lays out listEquip on the pooled cells and leaves ticks and covers to setListState, which
// therefore has to run after it.
void EquipmentTranscendencePopup::initList() {
    if (list == nullptr) return;
    // Covers the whole pool, because a shorter list would otherwise leave old cells visible. An
    // empty list ends below with everything hidden.
    for (CellItem* cell : cellPool) {
        cell->initInfo();
        cell->setVisible(false);
    }
    const std::size_t n = listEquip.size();
    if (n == 0) return;
    // Cells are only added when the list is longer than ever before. If one can't be made, the
    // method returns with the whole list hidden.
    while (cellPool.size() < n) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_OWNED, list, [this](CellItem* tapped) { onClick_Cell(tapped); });
        if (cell == nullptr) return;
        cell->setScale(0.75f);
        cell->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        list->getContainer()->addChild(cell);
        cellPool.pushBack(cell);
    }
    // One cell's measurements serve for the grid, which assumes that the pooled cells are the same
    // size.
    const CellItem* first = cellPool.at(0);
    const ZubNode::ZubSpriteButton* frame = first->getButton();
    // The button image's own scale, not the cell's: rows keep the unscaled pitch.
    const float s = frame != nullptr ? frame->getScale() : 1.0f;
    const float h = frame != nullptr ? frame->getContentSize().height : first->getContentSize().height;
    const float buttonWidth = frame != nullptr ? frame->getContentSize().width : first->getContentSize().width;
    const float cellHeight = first->getContentSize().height;
    const platform::Size view = list->getViewSize();
    // Ten entries give 9 / 5 + 1 = 2 rows and eleven give 3. n is unsigned and n - 1 would wrap at
    // zero, which the early return above prevents.
    const int rows = static_cast<int>((n - 1) / kColumns) + 1;
    // With buttons 180 high, a scale of 1 and 3 rows this is 550. It is never below the view's
    // height, so a short list still begins at the top.
    const float height = std::max(static_cast<float>(static_cast<int>(h * s * static_cast<float>(rows)) + 10),
                                  static_cast<float>(static_cast<int>(view.height)));
    list->setContainerSize(platform::Size(view.width, height));
    // Brings the container's top level with the view's top: a view of 400 and a container of 550
    // give -150.
    list->setContentOffset(platform::Vec2(0.0f, view.height - height), false);
    const float margin = 0.02f * view.width;
    const float step = (view.width - 2.0f * margin) / kColumns;
    for (std::size_t i = 0; i < n; ++i) {
        CellItem* cell = cellPool.at(i);
        InfoEquipForMaking* entry = listEquip.at(i);
        const auto column = static_cast<float>(i % kColumns);
        const auto row = static_cast<float>(i / kColumns);
        // The centre lies half a button to the left of the column's right edge. In a view 700 wide
        // the margin is 14 and the step 134.4, so with a button of 180 at scale 0.7 column 0 is
        // centred at 7 + 134.4 - 63 = 78.4.
        cell->setPosition(margin / 2.0f + step * (column + 1.0f) - 0.5f * buttonWidth * s,
                          static_cast<float>(static_cast<int>(height - 0.45f * cellHeight)) - row * h * s);
        cell->setVisible(true);
        // The only link from a tapped cell back to its entry; entryAt relies on it.
        cell->setTag(static_cast<int>(i));
        if (cell->getButton() != nullptr) cell->getButton()->setColor(platform::Color3B::WHITE);
        if (entry->item != nullptr) {
            cell->setInfo(entry->item, 0);
            cell->showEquipIcon(false);
            cell->showEmptyMaterial(false);
            // An entry normally stands for a single unit, so a stock number would mislead. For
            // transfer recipes setStateOfMaterialList2 turns the label on again.
            if (cell->getCountLabel() != nullptr) cell->getCountLabel()->setVisible(false);
        } else {
            cell->setInfo(entry->equip);
            cell->showEquipIcon(entry->deckIdx != -1);
            cell->showEmptyMaterial(entry->isEmptyMaterial);
        }
        // Comes after setInfo, so that the caption's texture replaces the icon just set.
        if (!entry->caption.empty() && cell->getIcon() != nullptr) cell->getIcon()->setTexture(entry->caption);
    }
}

// Assumes that listEquip already belongs to the current step, since it only draws marks on it.
// Info view comes first and suppresses ticks and covers whatever the step.
void EquipmentTranscendencePopup::setListState() {
    if (infoView) {
        for (std::size_t i = 0; i < listEquip.size() && i < cellPool.size(); ++i) {
            CellItem* cell = cellPool.at(i);
            cell->showInfoIcon(true);
            cell->showSelect(false, false);
            cell->showBlind(false);
            cell->showAlarm(false);
        }
        return;
    }
    if (mainEquip != nullptr) {
        // The same comparison decides in selectItem which group a tap fills, so marks and picks
        // change over at the same moment.
        if (static_cast<int>(listSelect.size()) < need1()) {
            setStateOfMaterialList();
        } else {
            setStateOfMaterialList2();
        }
        return;
    }
    // Still choosing the main piece: nothing can be ticked, and the alarm marks the pieces that
    // are ready.
    for (std::size_t i = 0; i < listEquip.size() && i < cellPool.size(); ++i) {
        CellItem* cell = cellPool.at(i);
        cell->showInfoIcon(false);
        cell->showSelect(false, false);
        cell->showBlind(false);
        cell->showAlarm(listEquip.at(i)->transcendable);
    }
}

void EquipmentTranscendencePopup::setStateOfMaterialList() {
    for (std::size_t i = 0; i < listEquip.size() && i < cellPool.size(); ++i) {
        const InfoEquipForMaking* entry = listEquip.at(i);
        // Compared by unique id, as the entries in listSelect may come from an earlier build. A
        // placeholder's copy might carry a matching id, but drawMaterialMark ignores picked for
        // placeholders.
        const bool picked = entry->equip != nullptr &&
                            std::any_of(listSelect.begin(), listSelect.end(), [entry](const InfoEquipForMaking* e) {
                                return holdsPiece(e, entry->equip->getUniqueId());
                            });
        drawMaterialMark(cellPool.at(i), entry, picked);
    }
}

void EquipmentTranscendencePopup::setStateOfMaterialList2() {
    if (needsTransfer()) {
        // Hides the whole pool first, so that only the few transfer items are turned on again
        // below.
        for (CellItem* cell : cellPool) {
            cell->setVisible(false);
            cell->showBlind(false);
            cell->showInfoIcon(false);
            if (cell->getCountLabel() != nullptr) cell->getCountLabel()->setVisible(false);
        }
        for (std::size_t i = 0; i < listEquip.size() && i < cellPool.size(); ++i) {
            CellItem* cell = cellPool.at(i);
            InfoEquipForMaking* entry = listEquip.at(i);
            if (cell->getInfoEquip() != nullptr && entry->item != nullptr) {
                // The cast selects the overload for pieces, as a bare null would fit more than
                // one. The piece is cleared from the cell before the item goes in.
                cell->setInfo(static_cast<InfoEquip*>(nullptr));
                cell->setInfo(entry->item, 0);
            }
            cell->setVisible(true);
            if (cell->getCountLabel() != nullptr) cell->getCountLabel()->setVisible(true);
        }
        return;
    }
    const UserInfo& user = UserInfo::getInstance();
    const int grade2 = recipe != nullptr ? recipe->getMaterialGrade(2) : 0;
    const int subKind = mainEquip != nullptr ? mainEquip->getSubType() : 0;
    int itemA = GameManager::GetEquipPieceIdx(grade2, static_cast<E_MAKINGTYPE>(subKind), false);
    int itemB = GameManager::GetEquipPieceIdx(subKind == 13 || subKind == 14, grade2, static_cast<E_EQUIPMENTINDEX>(0));
    // An item that isn't owned has no entry in the list, so its index is set to 0 and leaves the
    // comparison.
    if (user.getItem(itemA) == nullptr) itemA = 0;
    if (user.getItem(itemB) == nullptr) itemB = 0;
    // Units of one item can't be told apart, so picks are counted per item and dealt out to the
    // cells from the front. Two picks among five units tick the first two cells, whichever were
    // tapped.
    int selA = 0;
    int selB = 0;
    for (const InfoEquipForMaking* entry : listSelect2) {
        if (entry->item == nullptr) continue;
        if (entry->item->getIdx() == itemA) {
            ++selA;
        } else if (entry->item->getIdx() == itemB) {
            ++selB;
        }
    }
    for (std::size_t i = 0; i < listEquip.size() && i < cellPool.size(); ++i) {
        const InfoEquipForMaking* entry = listEquip.at(i);
        bool picked = false;
        if (entry->item != nullptr) {
            const int idx = entry->item->getIdx();
            if (idx == itemA && selA > 0) {
                picked = true;
                --selA;
            } else if (idx == itemB && idx != itemA && selB > 0) {
                picked = true;
                --selB;
            }
        } else if (entry->equip != nullptr) {
            const std::uint32_t id = entry->equip->getUniqueId();
            picked = std::any_of(listSelect2.begin(), listSelect2.end(),
                                 [id](const InfoEquipForMaking* e) { return holdsPiece(e, id); });
        }
        drawMaterialMark(cellPool.at(i), entry, picked);
    }
}

void EquipmentTranscendencePopup::showLackOfMaterials(bool core, bool gold, bool type) {
    auto* lack = hudPrebuiltPopup<LackOfMaterialsPopup>(LackOfMaterialsPopup::kName);
    if (lack == nullptr) return;
    // The callback finds the popup again instead of capturing it, because the popup may have been
    // closed by the time it runs.
    lack->showPopup(Language::Lang("common_2846"), core, gold, type, recipe, mainEquip, [] {
        if (EquipmentTranscendencePopup* popup = findOpen()) popup->hidePopup();
    });
}

// The state decides what a tap means: details in info view, choice of the main piece, a notice for
// a placeholder, an unequip question for a worn piece, or a pick. Auto-select and the unequip
// reply call this too, so they go through the same checks.
void EquipmentTranscendencePopup::onClick_Cell(CellItem* cell) {
    InfoEquipForMaking* entry = entryAt(cell);
    if (entry == nullptr) return;
    // setListState shows the info button in info view only, so its visibility tells the mode.
    if (cell->getParts().infoButton != nullptr && cell->getParts().infoButton->isVisible()) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (entry->item != nullptr) {
            if (ResourcePopup* resource = ResourcePopup::shared()) resource->showPopup(entry->item, true);
        } else if (entry->isEmptyMaterial) {
            // A placeholder's piece is a copy the player doesn't own, so it opens in the small
            // popup and not in the detail popup used for owned pieces.
            MiniEquipPopup* mini = hud != nullptr ? MiniEquipPopup::create() : nullptr;
            if (mini != nullptr) {
                hud->addPopup(mini, false);
                mini->showPopup(entry->equip, nullptr, static_cast<MiniEquipPopup::VIEW_TYPE>(0));
            }
        } else if (EquipPopup* detail = EquipPopup::shared()) {
            detail->showPopup(entry->equip, nullptr, EquipPopup::VIEW_FROM_LIST, 0);
        }
        return;
    }
    // The redraw moves on to the material step and may rebuild the list, so neither the cell nor
    // the entry is used after it.
    if (mainEquip == nullptr) {
        setMainEquipInfo(entry->equip);
        redraw();
        return;
    }
    if (entry->isEmptyMaterial) {
        auto* lack = hudPrebuiltPopup<LackOfMaterialsPopup>(LackOfMaterialsPopup::kName);
        // Auto-select may tap several placeholders in a row; the notice opens for the first and
        // the later taps end here.
        if (lack != nullptr && lack->isVisible()) return;
        const bool firstGroup = static_cast<int>(listSelect.size()) < need1();
        showLackOfMaterials(firstGroup, false, !firstGroup);
        return;
    }
    // -1 means that the piece is worn nowhere. A worn one has to be taken off before it can be
    // spent.
    if (entry->deckIdx == -1) {
        selectItem(cell);
    } else {
        showUsingEquipmentPopup(cell);
    }
}

// Handles three cases: an amount of a transfer item, a first-group piece of a transfer recipe, and
// picks for other recipes. The selection lists and the cells' ticks are changed together here.
void EquipmentTranscendencePopup::selectItem(CellItem* cell) {
    InfoEquipForMaking* entry = entryAt(cell);
    if (entry == nullptr) return;
    // The cover follows the tick the cell reports, so call this only after setSelect.
    const auto marked = [this, cell] {
        cell->showBlind(cell->getSelect());
        drawCount();
    };
    if (needsTransfer() && entry->item != nullptr) {
        int used = 0;
        for (const InfoEquipForMaking* chosen : listSelect2) used += chosen->count;
        // Limited before the cast, since a larger unsigned count would turn negative as an int.
        const int held = static_cast<int>(std::min<std::uint32_t>(UserInfo::getInstance().getItemCount(entry->item->getIdx()), INT32_MAX));
        // The slider ends at what is both held and still needed: with 30 held, 50 needed and 35
        // chosen already, k is 15. At 0 or less there is nothing to choose and no popup opens.
        const int k = std::min(held, need2() - used);
        if (k <= 0) return;
        GameSceneUI* hud = GameSceneUI::getInstance();
        // The list may be rebuilt while the count popup is open. This reference keeps the entry
        // alive for the callback, which finds the transcendence popup anew and gives up if it has
        // closed.
        platform::RefPtr<InfoEquipForMaking> held_entry(entry);
        CountPopup* count = hud != nullptr ? CountPopup::create([held_entry](int v) {
            EquipmentTranscendencePopup* popup = findOpen();
            if (popup == nullptr) return;
            popup->setTrMatCount(held_entry.get(), v);
            popup->drawCount();
        })
                                           : nullptr;
        if (count == nullptr) return;
        hud->addPopup(count, true);
        if (count->getTitleLabel() != nullptr) count->getTitleLabel()->setString(Language::Lang("eqpt_msg01"));
        count->setSliderMaximum(k);
        count->setIcon(GameManager::GetItemIconPath(entry->item->getIdx(), false), 1.0f);
        if (count->getMessageLabel() != nullptr) count->getMessageLabel()->setString(Language::Lang("eqpt_msg02"));
        return;
    }
    if (needsTransfer()) {
        if (cell->getSelect()) {
            eraseMatching(listSelect, entry, true);
            cell->setSelect(false);
        } else if (static_cast<int>(listSelect.size()) < need1()) {
            listSelect.pushBack(entry);
            // The last piece of the first group moves the list on to the second materials. After
            // the redraw this cell may show something else, so it mustn't be ticked.
            if (static_cast<int>(listSelect.size()) == need1()) {
                redraw();
                return;
            }
            cell->setSelect(true);
        }
        marked();
        return;
    }
    if (cell->getSelect()) {
        // Second picks are made only once the first group is full, so any pick in listSelect2
        // means that the tapped cell belongs to the second list. Without one, the pick is taken
        // back from the first.
        if (!listSelect2.empty()) {
            eraseMatching(listSelect2, entry, true);
        } else {
            eraseMatching(listSelect, entry, true);
        }
        cell->setSelect(false);
        marked();
        return;
    }
    // An entry is never picked twice: its unique index would go out twice.
    const bool already = std::any_of(listSelect.begin(), listSelect.end(), [entry](auto* e) { return e == entry; }) ||
                         std::any_of(listSelect2.begin(), listSelect2.end(), [entry](auto* e) { return e == entry; });
    if (already) return;
    // The first group is filled completely before the second takes anything. When both are full
    // the tap is ignored.
    if (static_cast<int>(listSelect.size()) < need1()) {
        listSelect.pushBack(entry);
        if (static_cast<int>(listSelect.size()) == need1()) {
            redraw();
            return;
        }
    } else if (static_cast<int>(listSelect2.size()) < need2()) {
        listSelect2.pushBack(entry);
    } else {
        return;
    }
    cell->setSelect(true);
    marked();
}

// Sets the amount instead of adding to it: choosing 10 and later 4 of one item leaves 4.
// listSelect2 therefore holds one entry per transfer item, and selectItem can add up the counts.
void EquipmentTranscendencePopup::setTrMatCount(InfoEquipForMaking* entry, int count) {
    if (entry == nullptr) return;
    for (InfoEquipForMaking* chosen : listSelect2) {
        if (chosen->item != nullptr && entry->item != nullptr && chosen->item->getIdx() == entry->item->getIdx()) {
            chosen->count = count;
            return;
        }
    }
    entry->count = count;
    listSelect2.pushBack(entry);
}

void EquipmentTranscendencePopup::showUsingEquipmentPopup(CellItem* cell) {
    InfoEquipForMaking* entry = entryAt(cell);
    if (entry == nullptr) return;
    // If no character is found for the entry, the question is shown with an empty name.
    const InfoCharacter* hero = GameManager::getInstance().characters().GetCharacterInfo(entry->unitIdx);
    const std::string name = hero != nullptr ? hero->getName() : std::string();
    std::string text;
    if (entry->slotType == CheckEquipment::kArenaSlot) {
        text = ZubUtils::format(Language::Lang("common_2819").c_str(), Language::Lang("common_250"), name);
    } else if (entry->slotType == CheckEquipment::kDeckListSlot) {
        // Deck indexes start at 0, but the player sees them from 1.
        text = ZubUtils::format(Language::Lang("common_2817").c_str(), entry->deckIdx + 1, name);
    } else {
        text = ZubUtils::format(Language::Lang("common_2819").c_str(), Language::Lang("common_1738"), name);
    }
    // Both callbacks share this reference, so the entry survives the question and the server's
    // reply even if the list is rebuilt in between.
    platform::RefPtr<InfoEquipForMaking> heldEntry(entry);
    const int tag = cell->getTag();
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), text, Language::Lang("common_2848"), kWarning,
        [heldEntry, tag] {
            EquipmentTranscendencePopup* popup = findOpen();
            if (popup == nullptr || popup->checker == nullptr) return;
            // Once confirmed, the piece is taken off in the decks and the change is saved. Only
            // the reply to that save clears the entry's marks, so until then the piece still
            // counts as worn.
            popup->checker->saveEquipmentsData(popup->checker->unequipFromAllDeck(heldEntry.get()), [heldEntry, tag](const char*) {
                EquipmentTranscendencePopup* again = findOpen();
                if (again == nullptr) return;
                heldEntry->unitIdx = -1;
                // This lets the replayed tap below reach selectItem; with the old value it would
                // ask the same question again.
                heldEntry->deckIdx = -1;
                heldEntry->slotType = 0;
                CellItem* shown = again->listCell(static_cast<std::size_t>(tag));
                // The list may have changed meanwhile: replay only on the same entry.
                if (shown == nullptr || again->entryAt(shown) != heldEntry.get()) return;
                shown->showEquipIcon(false);
                again->onClick_Cell(shown);
            });
        },
        {}, true, kCountdownSeconds, kCountdownStep);
}

// Takes back the ticked picks of the shown list, then fills the current group from the top. It
// fills one group per press: completing the first doesn't go on to the second.
void EquipmentTranscendencePopup::onClick_AutoSelect(ZubNode::ZubButtonItem*) {
    for (CellItem* cell : cellPool) {
        if (cell->getSelect()) {
            // The pick may be in either group, so the first is tried and the second only if
            // nothing was removed there.
            const InfoEquipForMaking* entry = entryAt(cell);
            if (entry != nullptr && !eraseMatching(listSelect, entry, false)) eraseMatching(listSelect2, entry, false);
        }
        cell->setSelect(false);
        cell->showBlind(false);
    }
    if (static_cast<int>(listSelect.size()) < need1()) {
        int tapped = 0;
        // Tapping may rebuild the list; walk a snapshot of the pool.
        const std::vector<CellItem*> pool(cellPool.begin(), cellPool.end());
        for (CellItem* cell : pool) {
            // Counts taps and not successful picks, so the loop is bounded even if a tap only
            // opens a question or a notice. When the last needed pick brings up the second list,
            // the count has reached need1() and none of its cells is tapped.
            if (tapped >= need1()) break;
            if (cell->getInfoEquip() == nullptr || !cell->isVisible()) continue;
            // Goes through the normal tap, so a worn piece still raises its question and a
            // placeholder the notice about missing materials.
            onClick_Cell(cell);
            ++tapped;
        }
        return;
    }
    int need = need2();
    const bool transfer = needsTransfer();
    const std::vector<CellItem*> pool(cellPool.begin(), cellPool.end());
    for (CellItem* cell : pool) {
        if (need < 1) break;
        // Leftover cells of the pool have tags beyond the list and are passed over, as are those
        // still ticked.
        if (cell->getTag() < 0 || static_cast<std::size_t>(cell->getTag()) >= listEquip.size() || cell->getSelect()) continue;
        InfoEquipForMaking* entry = entryAt(cell);
        if (transfer) {
            const std::uint32_t held = entry->item != nullptr ? UserInfo::getInstance().getItemCount(entry->item->getIdx()) : 0u;
            if (held < 1) continue;
            // Takes as much of each item as is held, up to what is still missing. With 50 needed,
            // 30 of the first and 40 of the second, it sets 30 and then 20.
            const int k = std::min(need, static_cast<int>(std::min<std::uint32_t>(held, INT32_MAX)));
            setTrMatCount(entry, k);
            drawCount();
            need -= k;
        } else if (cell->getInfoEquip() != nullptr || cell->getInfoItem() != nullptr) {
            onClick_Cell(cell);
            // Counts every tap, including one that ends in a question or a notice, so at most
            // need2() cells are tapped.
            need -= 1;
        }
    }
}

// Applies the same tests as the main list's alarm marks but to the whole stock, so it can be true
// while a filter hides the pieces concerned.
bool EquipmentTranscendencePopup::isVisibleAlarms() const {
    const std::vector<InfoEquip*>& owned = UserInfo::getInstance().getEquip();
    return std::any_of(owned.begin(), owned.end(), [](const InfoEquip* piece) {
        return usable(piece) && !piece->isGradeMax() && piece->isTranscendence();
    });
}
