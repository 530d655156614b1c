#pragma once
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"

class CellGuildShop;
class CountBox;
namespace platform {
class ScrollView;
class Scale9Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode

// The guild shop under the HUD's top bar: a card per row of the guild shop table, three to a
// line, each paid in guild coins (item 407), whose holding the corner box shows. The HUD keeps
// the one page for the whole run.
class TownGuildShopPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownGuildShopPopup";
    static constexpr int kCardsPerRow = 3;

    static TownGuildShopPopup* create();
    ~TownGuildShopPopup() override;

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void drawInfo();
    void onClick_Close(ZubNode::ZubButtonItem* button);

    int getInfoDraws() const { return infoDraws; }
    platform::ScrollView* getScrollView() const { return scroll; }
    const platform::RefVector<CellGuildShop>& getCells() const { return cells; }
    CountBox* getCountBox() const { return countBox; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildShopPopup() = default;

private:
    platform::Scale9Sprite* background = nullptr;
    platform::ScrollView* scroll = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    CountBox* countBox = nullptr;
    platform::RefVector<CellGuildShop> cells;
    int infoDraws = 0;
};
