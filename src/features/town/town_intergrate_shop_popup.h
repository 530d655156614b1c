#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "features/crafting/item_grid_popup.h"
#include "net/messages/packet_manager_integrated_shop.h"
#include "platform/core/ref_ptr.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellIntergrateShop;
class GameButton;
class TextButton;

// The town's integrated shop: the goods of one category (character goods, equipment, other goods)
// that the server regenerates on a countdown, in a three-column grid; bought one at a time or
// ticked and bought together, with free, gem and advert resets of the category.
class TownIntergrateShopPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "TownIntergrateShopPopup";
    // shopUpdateType of a reset.
    static constexpr std::uint8_t kResetFree = 0;
    static constexpr std::uint8_t kResetGems = 1;
    static constexpr std::uint8_t kResetAdvert = 2;

    static TownIntergrateShopPopup* create();
    ~TownIntergrateShopPopup() override;

    void update(float dt) override;
    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) override {}

    // Tab 0, 1 or 2, each behind its content lock (a closed one toasts and keeps the tab).
    void selectCategory(int tab);
    // A tab's tap: the tab of the sender's tag.
    void onClick_Tap(ZubNode::ZubButtonItem* sender);
    void loadShopInfo();
    void drawList(bool scrollToTop);
    void drawTime();

    // Selection and purchase.
    void selectAll(bool select);
    void drawPriceSum();
    void buyShopItemList(const std::vector<StructReward>& goods, const std::vector<int>& slots);
    void onClick_Select();
    void onClick_Leave();
    void onClick_BuySelected();
    void onClick_SelectAll();
    void onClick_Group(int slot);
    void onClick_Buy(int slot);
    // The basket's confirm.
    void confirmSelected();

    // Resets.
    void drawResetButton();
    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    void confirmReset();
    // `shown`: whether the HUD still lists this shop; one gone from it toasts nothing but still
    // takes a watched video's reset.
    void recvAdvert(int result, bool shown);
    void refreshShopInfo();

    // Shows the player state's selectedMakingMaterials in the material grid as a basket; its
    // confirm runs `confirmed`. Null without the HUD.
    static ItemGridPopup* openBasket(std::function<void()> confirmed);

    // The tab shown (0..2), or asked for before the first show.
    int getCategory() const { return selectedTab; }
    // E_NpcShopIntegrationType of the list shown: 1, 2 or 5 (0 before the first show).
    int getShopCategory() const { return shopCategory; }
    std::int32_t getFreeResetCount() const { return freeResetCount; }
    std::int32_t getAdResetCount() const { return adResetCount; }
    std::int32_t getRemainSeconds() const { return remainSeconds; }
    std::uint8_t getResetType() const { return resetType; }
    const std::vector<StructReward>& getShopList() const { return shopList; }
    const std::vector<CellIntergrateShop*>& getCells() const { return cellList; }
    GameButton* getResetButton() const { return resetButton; }
    GameButton* getAdvertButton() const { return advertButton; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    ZubNode::ZubLabel* getTotalLabel() const { return totalLabel; }
    TextButton* getSelectButton() const { return selectButton; }
    TextButton* getBuySelectedButton() const { return buySelectedButton; }
    TextButton* getLeaveButton() const { return leaveButton; }
    GameButton* getSelectAllButton() const { return selectAllButton; }
    platform::Sprite* getSelectAllTick() const { return selectAllTick; }
    platform::Scale9Sprite* getSummaryBar() const { return summaryBar; }
    platform::ScrollView* getGrid() const { return grid; }
    ZubNode::ZubSpriteButton* getTab(int tab) const;

    const char* getTypeName() const override { return "TownIntergrateShopPopup"; }

protected:
    TownIntergrateShopPopup() = default;

private:
    // This very shop, held for an answer that asks whether the HUD still lists it (`stillShown`).
    platform::RefPtr<TownIntergrateShopPopup> held();
    void recvShopRead(std::int32_t freeResets, std::int32_t adResets, std::int32_t seconds,
                      std::vector<StructReward> goods);
    void backToBrowsing(bool keepSoldLocked);
    // The reset request of `resetType` and its reply, without the window's own steps.
    void sendReset();
    // The purchase's balance, goods and counts; the list, toasts and reward popup only while `shown`.
    void applyPurchase(const PacketManager::IntegratedShop::PurchaseReply& reply, const std::vector<int>& slots, bool shown);
    void drawTabLook(int tab);
    int freeBagSpace() const;
    const StructReward* entryAt(int slot) const;

    float tickAccumulator = 0.0f;
    std::int32_t freeResetCount = 0;
    std::int32_t adResetCount = 0;
    std::int32_t remainSeconds = 0;
    std::uint8_t resetType = 0;
    std::uint8_t shopCategory = 0;
    std::vector<StructReward> shopList;
    std::vector<CellIntergrateShop*> cellList;
    int selectedTab = 0;
    // A tab chosen before the window was first shown; its show reads that tab.
    int requestedTab = -1;
    // A read answered 0 again waits for the next whole second of the countdown.
    bool zeroReadPending = false;
    bool lastReadWasZero = false;

    platform::Scale9Sprite* background = nullptr;
    platform::Scale9Sprite* panel = nullptr;
    platform::Scale9Sprite* band = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    GameButton* resetButton = nullptr;
    GameButton* advertButton = nullptr;
    std::vector<ZubNode::ZubSpriteButton*> tabs;
    std::vector<ZubNode::ZubLabel*> tabLabels;
    TextButton* selectButton = nullptr;
    TextButton* buySelectedButton = nullptr;
    TextButton* leaveButton = nullptr;
    GameButton* selectAllButton = nullptr;
    platform::Sprite* selectAllTick = nullptr;
    platform::ScrollView* grid = nullptr;
    platform::Scale9Sprite* summaryBar = nullptr;
    ZubNode::ZubLabel* totalLabel = nullptr;
};
