#pragma once
#include <vector>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class TownMultiShopCell;

// The town's shopping street: the six NPC shops as cards, from which each shop opens on top of
// the street. Every show counts a visit toward the daily quests. The HUD builds one and keeps it.
class TownMultiShopPopup : public PopupBase {
public:
    static TownMultiShopPopup* create();

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    // Redraws every card: locks and the currencies held.
    void drawInfo();

    const std::vector<TownMultiShopCell*>& getCells() const { return cells; }
    platform::ScrollView* getListView() const { return listView; }
    int getInfoDraws() const { return infoDraws; }

    const char* getTypeName() const override { return "TownMultiShopPopup"; }
    ~TownMultiShopPopup() override;

protected:
    TownMultiShopPopup() = default;

private:
    int infoDraws = 0;
    platform::ScrollView* listView = nullptr;
    std::vector<TownMultiShopCell*> cells;
};
