#pragma once
#include <array>
#include <string>
#include <vector>

#include "features/shop/shop_list_model.h"
#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/menu/menu_layer.h"
#include "toolkit/node_forwards.h"

// The shop tab of the HUD's bottom menu (menu 5): the "shop" table's products in five sub-tabs,
// one per shop type, each behind its content lock, with the summon banners on sub-tab 3 and the
// advert red dots.
class LayerShop : public MenuLayer, public platform::ScrollViewDelegate {
public:
    static constexpr int kSubTabs = 5;
    static constexpr int kBanners = 3;
    static constexpr float kTabBarHeight = 70.0f;

    static LayerShop* create();
    // The HUD's shop tab, or null.
    static LayerShop* fromHud();

    bool init() override;
    void initUI() override;
    void update(float dt) override;
    void showMenuLayer() override;
    void hideMenuLayer() override;

    void createList();
    void drawTapInfo() override;
    void drawList();
    void refreshGoldList();
    void onClick_Tap(ZubNode::ZubButtonItem* sender);
    void setLayerShopAlarms();
    void setLayerAlarms() override { setLayerShopAlarms(); }
    // Builds one banner in the view; answers the height it takes in the list.
    int createBoxBanner(int banner, platform::ScrollView* view);
    // The pick-up banner's button, or null without one.
    ZubNode::ZubSpriteButton* getUnitBoxBtn() const { return bannerButtons[0]; }
    // A banner's countdown bubble and its label, null without the banner.
    ZubNode::ZubSpriteButton* getBannerBubble(int banner) const { return bubbles[bannerSlot(banner)]; }
    ZubNode::ZubLabel* getBannerBubbleLabel(int banner) const { return bubbleLabels[bannerSlot(banner)]; }
    // A new list of sub-tab 4's rows, each retained.
    std::vector<ShopListModel*> getAdsGoods() const;
    // -2 when no row of sub-tab 4 runs on that timer.
    int getAdsSeconds(int resourceTimeType) const;

    int getCurrentTab() const override { return currentTab; }
    void setCurrentTab(int tab) { currentTab = tab; }
    void selectTab(int tab) override {
        setCurrentTab(tab);
        drawTapInfo();
    }
    void pressTab(int tab) override;
    ZubNode::ZubSpriteButton* getTabButton(int tab) const { return tabButtons[slot(tab)]; }
    platform::Sprite* getTabAlarm(int tab) const { return tabAlarms[slot(tab)]; }
    platform::ScrollView* getTabScrollView(int tab) const { return scrollViews[slot(tab)]; }
    const platform::RefVector<ShopListModel>& getRows(int tab) const { return rows[slot(tab)]; }
    platform::Scale9Sprite* getBottomBar() const { return bottomBar; }

    const char* getTypeName() const override { return "LayerShop"; }

protected:
    LayerShop() = default;

private:
    static std::size_t slot(int tab) { return static_cast<std::size_t>(tab < 0 || tab >= kSubTabs ? 0 : tab); }
    static std::size_t bannerSlot(int banner) {
        return static_cast<std::size_t>(banner < 0 || banner >= kBanners ? 0 : banner);
    }
    void layOutList(platform::ScrollView* view, float listHeight);
    void readSummonStates();
    void drawBubbles();

    int currentTab = 4;
    float elapsed = 0.0f;
    bool listBuilt = false;
    std::array<ZubNode::ZubSpriteButton*, kSubTabs> tabButtons{};
    std::array<ZubNode::ZubLabel*, kSubTabs> tabLabels{};
    std::array<platform::Sprite*, kSubTabs> tabAlarms{};
    std::array<platform::ScrollView*, kSubTabs> scrollViews{};
    std::array<platform::RefVector<ShopListModel>, kSubTabs> rows;
    platform::Scale9Sprite* bottomBar = nullptr;
    platform::Sprite* topShadow = nullptr;
    platform::Sprite* bottomShadow = nullptr;
    std::array<platform::Node*, kBanners> banners{};
    std::array<ZubNode::ZubSpriteButton*, kBanners> bannerButtons{};
    std::array<ZubNode::ZubSpriteButton*, kBanners> bubbles{};
    std::array<ZubNode::ZubLabel*, kBanners> bubbleLabels{};
    std::array<std::string, kBanners> bubbleCaptions{};
};
