/*
 * Picks the hero shown after a click on the left or right arrow and switches the popup to it. A
 * click goes to stepMiniList when miniPopup is set, otherwise to findNextSupporterInfo or
 * findNextInfo, and the result goes through stepTo. The two finders rebuild their order from
 * browseList at each click, so it follows the lineup as it stands. stepMiniList instead keeps its
 * place in miniIndex between clicks.
 */
#include <algorithm>
#include <vector>

#include "data/characters/info_unit.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "state/record_refs.h"
#include "state/user_info.h"

namespace {

// Team types the arrows order differently.
constexpr int kTenHeroArena = 9;
constexpr int kGuildArena = 12;
constexpr int kMonsterPark = 14;
constexpr int kParkSlots = 5;

bool released(const InfoUnit* hero) { return hero->getRelease() == 1; }

// The entry before or after the given hero; the hero is found by id from the end, at position 0
// when absent. Null for an empty order.
InfoUnit* stepThrough(const std::vector<InfoUnit*>& order, const InfoUnit* hero, int direction) {
    if (order.empty()) return nullptr;
    std::size_t at = 0;
    // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and
    // never wraps inside the body.
    for (std::size_t i = order.size(); i-- > 0;) {
        if (hero != nullptr && order[i]->getIdx() == hero->getIdx()) {
            at = i;
            break;
        }
    }
    // Both ends wrap: in a list of three, back from position 0 gives entry 2 and forward from 2
    // gives entry 0. A hero that was not found counts as position 0, so forward gives the second
    // entry, not the first.
    if (direction == -1) return at == 0 ? order.back() : order[at - 1];
    return at + 1 == order.size() ? order.front() : order[at + 1];
}

// Members first, sorted by their slot, then the rest in browse order.
std::vector<InfoUnit*> membersFirst(std::vector<std::pair<int, InfoUnit*>> members, std::vector<InfoUnit*> rest) {
    // The sort is stable and compares slots alone, so entries with an equal slot keep their browse
    // order.
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<InfoUnit*> order;
    order.reserve(members.size() + rest.size());
    for (const auto& [slot, hero] : members) order.push_back(hero);
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

}  // namespace

InfoUnit* UnitPopup::findNextInfo(InfoUnit* hero, int direction) {
    if (hero != nullptr && hero->isZuvuvor()) {
        std::vector<InfoUnit*> order = getZuvuvorList();
        InfoUnit* next = stepThrough(order, hero, direction);
        // The list carries one reference per entry; the browse list still holds the chosen one.
        for (InfoUnit* entry : order) releaseRecord(entry);
        return next;
    }
    std::vector<InfoUnit*> browse(browseList.begin(), browseList.end());
    // This team type steps through browseList as it is, without the release filter and without
    // moving members to the front.
    if (currentTeamType == kGuildArena) return stepThrough(browse, hero, direction);

    UserInfo& user = UserInfo::getInstance();
    DeckInfo* deck = currentTeamType == kTenHeroArena ? static_cast<DeckInfo*>(user.getDeckInfo10Arena())
                                                      : user.getDeckInfo(currentTeamType);
    const int slots = currentTeamType == kTenHeroArena ? 10 : DeckInfo::kUnitSlots;
    std::vector<std::pair<int, InfoUnit*>> members;
    std::vector<InfoUnit*> rest;
    for (InfoUnit* entry : browse) {
        // An unreleased hero is left out, so when the current hero is one, stepThrough doesn't
        // find it and starts from position 0.
        if (!released(entry)) continue;
        bool member = false;
        if (deck != nullptr) {
            for (int slot = 0; slot < slots && !member; ++slot) member = deck->getUnit(slot) == entry->getIdx();
        }
        // A member implies a deck, so the slot lookup needs no second null test. Without a deck
        // every released hero lands in rest, in browse order.
        if (member) {
            members.emplace_back(deck->findUnitSlot(entry->getIdx()), entry);
        } else {
            rest.push_back(entry);
        }
    }
    return stepThrough(membersFirst(std::move(members), std::move(rest)), hero, direction);
}

InfoUnit* UnitPopup::findNextSupporterInfo(InfoUnit* hero, int direction) {
    UserInfo& user = UserInfo::getInstance();
    std::vector<std::pair<int, InfoUnit*>> supporters;
    std::vector<InfoUnit*> rest;
    for (InfoUnit* entry : browseList) {
        if (!released(entry)) continue;
        // A negative slot means the hero is no supporter of the current team type.
        const int slot = user.findSupportUnitSlot(currentTeamType, entry->getIdx());
        if (slot >= 0) {
            supporters.emplace_back(slot, entry);
        } else {
            rest.push_back(entry);
        }
    }
    return stepThrough(membersFirst(std::move(supporters), std::move(rest)), hero, direction);
}

std::vector<InfoUnit*> UnitPopup::getZuvuvorList() {
    UserInfo& user = UserInfo::getInstance();
    std::vector<InfoUnit*> order;
    // Placed creatures go first but keep their browse order, since only the fact of a match is
    // kept, not the position. Unreleased ones are dropped here, while the other branch keeps them.
    if (currentTeamType == kMonsterPark) {
        std::vector<InfoUnit*> rest;
        for (InfoUnit* entry : browseList) {
            if (!released(entry)) continue;
            bool placed = false;
            for (int position = 1; position <= kParkSlots && !placed; ++position) {
                placed = user.getMonParkSlot(position) == entry->getIdx();
            }
            (placed ? order : rest).push_back(entry);
        }
        order.insert(order.end(), rest.begin(), rest.end());
    } else {
        order.assign(browseList.begin(), browseList.end());
        const DeckInfo* deck = user.getDeckInfo(currentTeamType);
        const int lineupCreature = deck != nullptr ? deck->getZuvuvor() : 0;
        if (lineupCreature != 0) {
            auto first = std::find_if(order.begin(), order.end(),
                                      [lineupCreature](const InfoUnit* entry) { return entry->getIdx() == lineupCreature; });
            // Moves just the lineup creature to the front: A, B, C, D with C in the lineup becomes
            // C, A, B, D.
            if (first != order.end()) std::rotate(order.begin(), first, first + 1);
        }
    }
    // Each one handed back carries a reference its caller releases; not a request hold.
    for (InfoUnit* entry : order) entry->retain();
    return order;
}

InfoUnit* UnitPopup::stepMiniList(int direction) {
    if (browseList.empty()) return nullptr;
    // A signed count lets miniIndex - 1 reach -1 and be tested. With four entries, back from 0
    // gives 3 and forward from 3 gives 0.
    const int count = static_cast<int>(browseList.size());
    miniIndex = direction == -1 ? (miniIndex - 1 < 0 ? count - 1 : miniIndex - 1)
                                : (miniIndex + 1 >= count ? 0 : miniIndex + 1);
    return browseList.at(static_cast<std::size_t>(miniIndex));
}

void UnitPopup::stepTo(InfoUnit* candidate) {
    // A null candidate or the same hero, as from a list of one, causes no redraw, yet the callback
    // below still runs.
    if (candidate != nullptr && currentHero != nullptr && candidate->getIdx() != currentHero->getIdx()) {
        // Set before the redraws, because redraw code such as redrawCostumeTab reads currentHero
        // instead of taking a parameter.
        currentHero = candidate;
        redrawTab();
        redrawTopInfo(true);
        if (!isSupporterView && currentTab == TAB_SKILL) onClick_Skill(skillButtons[0]);
    }
    if (arrowBtnCallback) arrowBtnCallback();
}

void UnitPopup::onClick_ArrowL(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (miniPopup) {
        stepTo(stepMiniList(-1));
    } else {
        stepTo(isSupporterView ? findNextSupporterInfo(currentHero, -1) : findNextInfo(currentHero, -1));
    }
}

void UnitPopup::onClick_ArrowR(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (miniPopup) {
        stepTo(stepMiniList(1));
    } else {
        stepTo(isSupporterView ? findNextSupporterInfo(currentHero, 1) : findNextInfo(currentHero, 1));
    }
}
