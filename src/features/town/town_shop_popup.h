#pragma once
#include "data/world/info_npc_shop_list.h"
#include "scene/popup_base.h"

// An NPC's shop in the town: its lines and the refresh. So far it only counts its redraws.
class TownShopPopup : public PopupBase {
public:
    static TownShopPopup* create();

    // keepScroll: the list stays where the player scrolled it.
    void drawInfo(bool /*keepScroll*/) { ++infoDraws; }
    int getInfoDraws() const { return infoDraws; }

    // Opens the shop of a town's NPC (a total shop: town and NPC 0); toTop scrolls the list to
    // its start.
    using PopupBase::showPopup;
    void showPopup(E_NpcShopType type, int townIndex, int npcIndex, bool toTop);
    E_NpcShopType getShopType() const { return shopType; }
    int getTownIndex() const { return townIndex; }
    int getNpcIndex() const { return npcIndex; }

    void initUI() override {}
    const char* getTypeName() const override { return "TownShopPopup"; }

protected:
    TownShopPopup() = default;

private:
    int infoDraws = 0;
    E_NpcShopType shopType = E_NpcShopType::NONE;
    int townIndex = 0;
    int npcIndex = 0;
};
