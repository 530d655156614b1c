#pragma once
#include <vector>

#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellCostumeShop;
class CountBox;

// The costume shop: every costume on sale for item 406 as a card, the player's amount of 406, and
// a panel that explains costumes. The HUD builds one and keeps it.
class TownCostumePopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static TownCostumePopup* create();

    void initUI() override;
    void showPopup() override;
    // While the costume panel is open only the panel closes.
    void hidePopup() override;
    void removePopup() override;
    // Redraws every card and the amount held.
    void drawInfo();

    void onClick_Info();
    void onClick_InfoClose();
    void showToastInfo();
    void hideToastInfo();

    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView* view) override;

    const std::vector<CellCostumeShop*>& getCells() const { return cells; }
    platform::ScrollView* getListView() const { return listView; }
    CountBox* getCountBox() const { return countBox; }
    platform::Scale9Sprite* getInfoPanel() const { return infoPanel; }
    ZubNode::ZubSpriteButton* getInfoCatcher() const { return catcher; }
    int getInfoDraws() const { return infoDraws; }

    const char* getTypeName() const override { return "TownCostumePopup"; }
    ~TownCostumePopup() override;

protected:
    TownCostumePopup() = default;

private:
    void buildInfoPanel(platform::Scale9Sprite* panel);

    int infoDraws = 0;
    std::vector<CellCostumeShop*> cells;
    platform::ScrollView* listView = nullptr;
    CountBox* countBox = nullptr;
    platform::Scale9Sprite* infoPanel = nullptr;
    ZubNode::ZubSpriteButton* catcher = nullptr;
};
