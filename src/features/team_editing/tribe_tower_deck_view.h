#pragma once
#include <functional>

#include "features/team_editing/deck_view.h"

// The team editor of the tribe tower: one row of five slots, the battle score and one row of the
// tribe's heroes. The line-up is each hero's tower slot in the player state; every change is made
// there first and then the tribe's five heroes are saved together. Only the first five heroes of
// the tribe, in the player's hero-list order, are shown, placed and saved.
class TribeTowerDeckView : public DeckView {
public:
    static TribeTowerDeckView* create(const platform::Size& size);

    // The hero stands in the shown tribe's line-up.
    bool isEquip(int heroId) const;
    int getTribe() const { return tribe; }

    void show(int type, bool resetScroll) override;
    void initUI(const platform::Size& size) override;
    void show(DeckInfo* shown, bool resetScroll) override;
    void changeNormalUnit(CellUnit* cell) override;
    void setBattleScore() override;
    void drawUnits() override;
    void redrawSummonedUnit() override;
    void closeChangeBlind() override;
    void setSelectCellDeck(CellUnit* cell) override;
    void showDeckSettingState() override;
    void onClick_Equip(ZubNode::ZubButtonItem* sender) override;
    void onClick_UnEquip(ZubNode::ZubButtonItem* sender) override;
    // Takes the hero (an id here, not a slot) out of the line-up and saves.
    void unEquipNormalDeck(int heroId) override;

    const char* getTypeName() const override { return "TribeTowerDeckView"; }

protected:
    TribeTowerDeckView() = default;

private:
    // Sends the tribe's five heroes with their slots as they stand; whatever the answer, `then`
    // runs and the line-up is drawn again, and only a success tells the owner of a change.
    void saveLineUp(std::function<void()> then);
    void onLineUpSaved(const char* reply, const std::function<void()>& then);

    int tribe = 0;
};
