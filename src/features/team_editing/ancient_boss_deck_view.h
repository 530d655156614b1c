#pragma once
#include <functional>
#include <map>

#include "features/team_editing/deck_view.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/sprite.h"

// The team editor of an ancient-boss run after the team fell: the fallen heroes are taken out of
// their slots, and other owned heroes may go into exactly those slots within the run's budget of
// team changes. Living heroes and supporters stay locked. Every change stays in the player's
// deck record; the owner commits the team with its own request.
class AncientBossDeckView : public DeckView {
public:
    static AncientBossDeckView* create(const platform::Size& size);

    // Told after each change of a unit slot: the dead slots refilled so far, and whether every
    // change still possible has been made.
    std::function<void(int refilled, bool allChanged)> changeCountCallback;

    // The hero fell in this run.
    static bool isDieUnit(int heroId);
    // The slot was emptied because its hero fell.
    bool isDieSlot(int slot) const { return deadSlots.count(slot) != 0; }
    // Every dead slot is refilled, or no hero is left to place or no change is left to spend.
    bool isAllChange() const;
    int getRefilledCount() const;
    const std::map<int, int>& getDeadSlots() const { return deadSlots; }
    const platform::RefVector<platform::Sprite>& getSlotLocks() const { return slotLocks; }

    void show(int slotType, bool resetScroll) override;
    void setSelectCell(CellUnit* cell, bool animate) override;
    void createNormalDeck() override;
    void show(DeckInfo* shown, bool resetScroll) override;
    void changeNormalUnit(CellUnit* cell) override;
    void changePet(CellUnit* cell) override;
    void changeZuvuvor(CellUnit* cell) override;
    void redrawGradePointOfUnits() override;
    void setBattleScore() override;
    void drawUnits() override;
    void drawSupports() override;
    void setSelectCellDeck(CellUnit* cell) override;
    void setSelectCellSupporter(CellUnit* cell) override;
    void showDeckSettingState() override;
    void onClick_UnEquip(ZubNode::ZubButtonItem* sender) override;
    // A 0-based slot here.
    void unEquipNormalDeck(int slot) override;
    void unEquipSupporterDeck(int slot) override;
    void unEquipFromDeckBySupporter(int heroId, std::function<void()> then) override;
    void unEquipFromSupporterByDeck(int heroId, std::function<void()> then) override;

    const char* getTypeName() const override { return "AncientBossDeckView"; }

protected:
    AncientBossDeckView() = default;

private:
    // The deck record of the shown slot type, the one the owner commits.
    DeckInfo* slotDeck() const;
    // The deck of the slot type drawn again as it stands.
    void redisplay();
    void reportChangeCount();
    // A cell of a fallen hero: the ban mark and the dim layer saying so.
    static void markFallen(CellUnit* cell);
    // The hero is free to be placed: owned, not in the unit slots, not a supporter, not fallen.
    bool isCandidate(const InfoCharacter& hero) const;

    // Unit slot (0..4) emptied for its fallen hero -> the hero placed there since, 0 while empty.
    std::map<int, int> deadSlots;
    platform::RefVector<platform::Sprite> slotLocks;
};
