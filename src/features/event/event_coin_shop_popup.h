#pragma once
#include "data/world/info_npc_shop_list.h"
#include "scene/popup_base.h"

// The event coin shops. So far it only counts its redraws.
class EventCoinShopPopup : public PopupBase {
public:
    static EventCoinShopPopup* create();

    // keepScroll: the list stays where the player scrolled it.
    void drawInfo(bool /*keepScroll*/) { ++infoDraws; }
    int getInfoDraws() const { return infoDraws; }

    // Opens the coin shop of an event's shop kind.
    using PopupBase::showPopup;
    void showPopup(E_NpcShopType type);
    E_NpcShopType getShopType() const { return shopType; }

    void initUI() override {}
    const char* getTypeName() const override { return "EventCoinShopPopup"; }

protected:
    EventCoinShopPopup() = default;

private:
    int infoDraws = 0;
    E_NpcShopType shopType = E_NpcShopType::NONE;
};
