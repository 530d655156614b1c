#pragma once
#include "scene/menu/menu_layer.h"

class GameSceneUI;
class LayerMakingEquipment;
class LayerMakingItem;
class LayerMakingTab;
class LayerMakingTransMaterial;

// The crafting tab of the bottom menu: a bar of four banners, one per crafting activity, and the
// three crafting views the banners open. Opening the tab always lands on the banner bar.
class LayerMaking : public MenuLayer {
public:
    // Also the banner's place in the bar, top to bottom.
    enum E_MAKING_MENU : int {
        MAKING_ITEM = 0,
        MAKING_EQUIPMENT = 1,
        MAKING_TRANSCENDENCE = 2,
        MAKING_TRANS_MATERIAL = 3,
    };

    static LayerMaking* create();
    // The HUD's crafting tab, or null.
    static LayerMaking* fromHud();

    bool init() override;
    void showMenuLayer() override;
    void hideMenuLayer() override;
    void selectView(int menu);
    // The bottom menu's red dot follows the item boxes alone.
    void setLayerMakingAlarms();
    void setLayerAlarms() override { setLayerMakingAlarms(); }
    // Where crafting stones come from: toasts "common_2317" and opens the inventory tab in its
    // conversion of equipment, as the crafting views' stone buttons do.
    static void openStoneConversion();

    LayerMakingTab* getTabBar() const { return tabBar; }
    LayerMakingItem* getItemView() const { return itemView; }
    LayerMakingEquipment* getEquipmentView() const { return equipmentView; }
    LayerMakingTransMaterial* getTransMaterialView() const { return transMaterialView; }

    const char* getTypeName() const override { return "LayerMaking"; }

protected:
    LayerMaking() = default;

private:
    LayerMakingTab* tabBar = nullptr;
    LayerMakingItem* itemView = nullptr;
    LayerMakingEquipment* equipmentView = nullptr;
    LayerMakingTransMaterial* transMaterialView = nullptr;
};
