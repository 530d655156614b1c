/*
 * Keeps the player's choice of heroes and turns it into a summon. Taps in either grid and the AUTO
 * button change `picks` in memory, loadList and saveList move it from and to the device, and READY
 * saves it and opens the summon view if it is full. The cells are drawn from `picks` and the
 * player's hero list, so a change to the choice has to be followed by a refresh of both grids.
 * summonStart checks the choice again before it sends the request, then presents the results and
 * reads the popup's state anew.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "features/summons/pickup_gacha_popup.h"
#include "net/messages/packet_manager_offer.h"
#include "net/messages/packet_manager_summons.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/io/user_default.h"
#include "platform/scene/sprite.h"
#include "platform/ui/table_view_cell.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"
#include "ui/popups/recommend_popup.h"
#include "ui/price_button.h"
#include "ui/system_popup_parts.h"

namespace {

constexpr const char* kPickScreen = "pick-up summon popup";
// Tags of a cell's two children, by which a reused cell finds them again.
constexpr int kUnitTag = 100;
constexpr int kCheckTag = 10000;
constexpr int kPickupBox = 11111;
constexpr int kPickupTimingTrigger = 13;

// Whatever is not named "TOP", a null grid included, is treated as the grid of all heroes.
bool isPickGrid(const ZubGridView* grid) { return grid != nullptr && grid->getName() == "TOP"; }

// Place 3, for example, gives the key "PickupGachaPopupIndex_3".
std::string pickKey(std::size_t place) { return ZubUtils::format(PickupGachaPopup::kPickKey, static_cast<int>(place)); }

// Null for a null cell and for one just created, which is how tableCellAtIndex knows that it still
// has to add the children.
CellUnit* unitOf(platform::TableViewCell* cell) {
    return cell != nullptr ? dynamic_cast<CellUnit*>(cell->getChildByTag(kUnitTag)) : nullptr;
}

}  // namespace

// --- Storage ---

void PickupGachaPopup::loadList() {
    picks.clear();
    const platform::UserDefault& store = platform::UserDefault::getInstance();
    const UserInfo& user = UserInfo::getInstance();
    for (std::size_t place = 0; place < kPicks; ++place) {
        // A place whose stored id matches none of the player's heroes is skipped and the list
        // closes up: if only places 0, 1 and 3 give a hero, these become picks 0, 1 and 2.
        if (InfoUnit* hero = user.getCharacter(store.getIntegerForKey(pickKey(place), 0))) picks.pushBack(hero);
    }
    refreshGrids();
}

void PickupGachaPopup::saveList() {
    platform::UserDefault& store = platform::UserDefault::getInstance();
    // The places past a shorter list are emptied, so a removed hero never comes back.
    for (std::size_t place = 0; place < kPicks; ++place)
        store.setIntegerForKey(pickKey(place), place < picks.size() ? picks.at(place)->getIdx() : 0);
    store.flush();
}

// --- Grids ---

void PickupGachaPopup::refreshGrids() {
    for (ZubGridView* grid : {pickGrid.get(), heroGrid.get()})
        if (grid != nullptr) grid->reloadData();
}

bool PickupGachaPopup::isPicked(const InfoUnit* hero) const { return hero != nullptr && picks.contains(hero); }

std::int64_t PickupGachaPopup::numberOfCellsInTableView(ZubGridView* grid) {
    // Always 15 cells, however many are chosen, so the free places show as empty cells.
    if (isPickGrid(grid)) return static_cast<std::int64_t>(kPicks);
    return static_cast<std::int64_t>(UserInfo::getInstance().getCharacter().size());
}

platform::Size PickupGachaPopup::cellSizeForTable(ZubGridView* grid) {
    return isPickGrid(grid) ? platform::Size(124.0f, 160.0f) : platform::Size(138.0f, 184.0f);
}

platform::TableViewCell* PickupGachaPopup::tableCellAtIndex(ZubGridView* grid, std::int64_t index) {
    // A cell from the queue still shows whichever hero it held before, so everything below the
    // creation branch is set on each call, for empty places too.
    platform::TableViewCell* cell = grid->dequeueCell();
    if (cell == nullptr) cell = platform::TableViewCell::create();
    const platform::Size size = cellSizeForTable(grid);
    CellUnit* unit = unitOf(cell);
    if (unit == nullptr) {
        // Inside the grid the cell's button lets the grid see the touch; the grid picks the hero.
        unit = CellUnit::create(CellUnit::TYPE_ICON, static_cast<InfoCharacter*>(nullptr), grid, nullptr);
        // The cell goes back bare; should it be reused, unitOf finds no unit and the creation is
        // tried again.
        if (unit == nullptr) return cell;
        unit->setTag(kUnitTag);
        cell->addChild(unit);
        platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_check_1.png", kPickScreen);
        check->setTag(kCheckTag);
        check->setScale(2.0f);
        // The higher order draws the tick over the hero's picture.
        cell->addChild(check, 1);
    }
    const bool top = isPickGrid(grid);
    unit->setScale(top ? 0.8f : 0.9f);
    unit->setPosition(size.width / 2.0f, size.height / 2.0f);
    InfoUnit* hero = nullptr;
    // A negative index becomes a huge number here, so the bounds checks below catch it as well and
    // leave the hero null.
    const auto at = static_cast<std::size_t>(index);
    if (top) {
        if (at < picks.size()) hero = picks.at(at);
    } else {
        const std::vector<InfoUnit*>& heroes = UserInfo::getInstance().getCharacter();
        if (at < heroes.size()) hero = heroes[at];
    }
    unit->setInfo(hero);
    unit->redraw(hero == nullptr);
    unit->setGradePointOnOff(true);
    // Only the lower grid marks chosen heroes; in the upper one every hero shown is chosen.
    const bool checked = !top && isPicked(hero);
    if (checked) {
        unit->ableGrayShader();
    } else {
        // Needed for reused cells, which may still be grey from a chosen hero.
        unit->disableGrayShader();
    }
    if (platform::Node* check = cell->getChildByTag(kCheckTag)) {
        check->setPosition(unit->getPosition());
        check->setVisible(checked);
    }
    return cell;
}

void PickupGachaPopup::tableCellTouched(ZubGridView* grid, platform::TableViewCell* cell) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    CellUnit* unit = unitOf(cell);
    // An empty place has no info, so a tap on it changes nothing.
    if (unit == nullptr || unit->isTaken() || unit->getInfo() == nullptr) return;
    if (unit->getComingSoon() != nullptr && unit->getComingSoon()->isVisible()) return;
    auto* hero = dynamic_cast<InfoUnit*>(unit->getInfo());
    if (hero == nullptr) return;
    // A tap takes a hero out again, from the upper grid or from its ticked cell in the lower one.
    if (isPickGrid(grid) || isPicked(hero)) {
        picks.eraseObject(hero, true);
    } else {
        // The set counts different ids. With picks 7, 7 and 9 it holds 2 against a list of 3, so
        // no hero can be added until the double is taken out; a list already at 15 takes no more
        // either.
        std::set<int> ids;
        for (const InfoUnit* pick : picks) ids.insert(pick->getIdx());
        if (picks.size() < kPicks && ids.size() == picks.size()) picks.pushBack(hero);
    }
    // One tap changes both grids: the places above and the tick below.
    for (ZubGridView* shown : {pickGrid.get(), heroGrid.get()})
        if (shown != nullptr) shown->updateCell();
}

void PickupGachaPopup::tableCellHighlight(ZubGridView* /*grid*/, platform::TableViewCell* cell) {
    if (CellUnit* unit = unitOf(cell); unit != nullptr && unit->getButton() != nullptr) unit->getButton()->selected();
}

void PickupGachaPopup::tableCellUnhighlight(ZubGridView* /*grid*/, platform::TableViewCell* cell) {
    if (CellUnit* unit = unitOf(cell); unit != nullptr && unit->getButton() != nullptr) unit->getButton()->unselected();
}

// --- Buttons ---

void PickupGachaPopup::autoPick() {
    // Replaces the whole choice, in memory only; READY is what stores it. A player with 12 heroes
    // gets 12 picks, which READY then turns down as too few.
    picks.clear();
    // Sorted on a copy: the player's own list keeps its order.
    std::vector<InfoUnit*> byChance = UserInfo::getInstance().getCharacter();
    // Stable, so heroes that compare equal stay in the order of the player's list.
    std::stable_sort(byChance.begin(), byChance.end(), InfoUnit::sortTemp);
    for (std::size_t i = 0; i < byChance.size() && i < kPicks; ++i) picks.pushBack(byChance[i]);
    refreshGrids();
}

void PickupGachaPopup::onClick_Button(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    if (sender == nullptr) return;
    const std::string name = sender->getName();
    if (name == "RANK") {
        if (GameSceneUI* hud = GameSceneUI::getInstance())
            if (RecommendPopup* recommend = RecommendPopup::create(0)) hud->addPopup(recommend, true);
    } else if (name == "AUTO") {
        autoPick();
    } else if (name == "READY") {
        // Saved before the count is checked, so an unfinished choice is kept for the next time
        // too.
        saveList();
        if (picks.size() == kPicks) {
            summoning = true;
            drawUI();
        } else {
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_252"));
        }
    } else if (name == "BACK") {
        // Only the view changes; the picks stay as they were.
        summoning = false;
        drawUI();
    } else if (name == "START1" || name == "START10") {
        const int kind = name == "START1" ? 0 : 1;
        // The confirmation takes its details from the price button itself, so a sender of another
        // type is ignored.
        const auto* button = dynamic_cast<const PriceButton*>(sender);
        if (button == nullptr) return;
        // The player may answer the confirmation after this popup has gone; the reference keeps it
        // alive until then.
        const platform::RefPtr<PickupGachaPopup> self(this);
        SummonBar::confirm(*button, [self, kind] { self->summonStart(kind, false); });
    } else if (name == "ADS") {
        sendAdsTimeCheck();
    }
}

// Three checks come before the request, each with its own message: doubles, then the count, then
// ids missing from the character tables. Doubles come first, so 14 heroes with one repeated are
// reported as a repeat and not as too few.
void PickupGachaPopup::summonStart(int kind, bool byAd) {
    std::vector<unsigned int> ids;
    std::set<unsigned int> seen;
    bool repeated = false;
    for (const InfoUnit* pick : picks) {
        const auto id = static_cast<unsigned int>(pick->getIdx());
        // insert reports false in `second` when the id is already in the set; once true,
        // `repeated` stays true.
        repeated = repeated || !seen.insert(id).second;
        ids.push_back(id);
    }
    PopupManager* popups = PopupManager::getInstance();
    if (repeated) {
        popups->showToastPopup(Language::Lang("common_2176"));
        return;
    }
    if (ids.size() != kPicks) {
        popups->showToastPopup(Language::Lang("common_252"));
        return;
    }
    const CharacterTables& heroes = GameManager::getInstance().characters();
    if (std::any_of(ids.begin(), ids.end(), [&heroes](unsigned int id) {
            return heroes.GetCharacterInfo(static_cast<int>(id)) == nullptr;
        })) {
        popups->showToastPopup(Language::Lang("common_1111"));
        return;
    }
    popups->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<PickupGachaPopup> self(this);
    // The kind is cast straight to the request's type, so 0 and 1 must keep matching its values
    // for one and ten.
    PacketManager::Summons::summonPickupGacha(
        static_cast<PacketManager::Summons::PickupType>(kind), std::move(ids), byAd, [self, kind](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // When the results cannot be presented, the popup is not read again and the timing
            // data is not asked for.
            if (!summon_results::present(kPickupBox, "m_character_gacha_%02d", kind == 1)) return;
            // A popup already gone only shows the results.
            if (self->getParent() != nullptr) self->showPopup();
            // Asked for even when the popup has gone, since it does not depend on it.
            PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(kPickupTimingTrigger), nullptr);
        });
}
