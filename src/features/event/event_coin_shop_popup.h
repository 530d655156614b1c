#pragma once
#include <vector>

#include "data/world/info_npc_shop_list.h"
#include "scene/popup_base.h"

class CellTownShop;
class CountBox;
namespace platform {
class Label;
class Scale9Sprite;
class ScrollView;
}  // namespace platform

// The shop of an event's own currency (shop types 9, 10 and 11): the HUD keeps one and opens it
// with a shop type; it reads that shop first and shows a grid of its lines, three to a row, with
// the currency the player holds.
class EventCoinShopPopup : public PopupBase {
public:
    static constexpr const char* kName = "EventCoinShopPopup";

    static EventCoinShopPopup* create();
    // Releases the kept cells.
    ~EventCoinShopPopup() override;

    void initUI() override;
    // Reads the shop of the type, then shows it from the top.
    using PopupBase::showPopup;
    void showPopup(E_NpcShopType type);
    // The HUD's option button turns white again, as the town's facilities leave it.
    void hidePopup() override;
    void removePopup() override;

    // The currency held, then the grid; `resetScroll` shows the grid from its top.
    void drawInfo(bool resetScroll);
    void drawList(bool resetScroll);
    // Buys line `slot` (0-based) for the cell's reward index.
    void setShopBuy(int slot, int rewardIdx);

    E_NpcShopType getShopType() const { return shopType; }
    int getInfoDraws() const { return infoDraws; }
    platform::ScrollView* getScrollView() const { return scrollView; }
    platform::Scale9Sprite* getBackground() const { return background; }
    CountBox* getCoinBox() const { return coinBox; }
    const std::vector<CellTownShop*>& getCells() const { return cells; }

    const char* getTypeName() const override { return kName; }

protected:
    EventCoinShopPopup() = default;

private:
    E_NpcShopType shopType = E_NpcShopType::NONE;
    platform::ScrollView* scrollView = nullptr;
    platform::Scale9Sprite* background = nullptr;
    CountBox* coinBox = nullptr;
    platform::Label* titleLabel = nullptr;
    // Each retained.
    std::vector<CellTownShop*> cells;
    int infoDraws = 0;
};
