#pragma once
#include "toolkit/hook_slots.h"
#include <array>
#include <string>

#include "platform/core/geometry.h"
#include "scene/hud/die_popup.h"
#include "scene/hud/die_popup_cell.h"

namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode
class GameButton;
class PriceButton;
class TextButton;

// The HUD's defeat popup with its three ways on (revive for gems, revive for an advert, give up),
// the growth shortcuts and the guided views for new players. Registered for the HUD's "DiePopup"
// slot; the battle reaches it through DiePopup.
class DiePopupView : public DiePopup {
public:
    static constexpr int kPriceTag = 1;
    static constexpr int kTextTag = 2;
    static constexpr int kAdsTag = 3;

    static DiePopupView* create();
    bool init() override;
    void initUI();

    void showPopup(ReviveCallback revive, GiveUpCallback giveUp) override;
    void drawUI() override;
    void update(float dt) override;
    void drawAds();
    void setBlind(DiePopupCell* cell);
    void setFirstShowView();
    void setNormalView();
    DiePopupCell* getCell(int type) const;
    void hidePopupByQuickBtn();
    void checkLevelUpTutorial();
    void onClick_Btn(ZubNode::ZubButtonItem* sender);

    // The ad revive.
    void sendAdsTimeCheck();
    void recvAdsTimeCheck();
    void callBackUnityAds(int result);
    bool checkAdsResult(int result);
    // The ad power buff of row 0, and the growth shortcuts of rows 1..4.
    void sendAdsBuff();
    void callBackAdsBuff(int result);
    static void finishAdsBuff();
    void goTo(int type);

    // The end of a watched (or skipped) revive advert: the party revives, the daily quest counts.
    static void finishAdsRevive();

    // The shop tab lives above the screens: its layer sets what selects and draws one of its tabs.
    using ShopTabOpener = void (*)(int tab);
    static ShopTabOpener SetShopTabOpener(ShopTabOpener opener);
    static void ListHooks(HookSlots& into);
    static void openShopTab(int tab);

    // The HUD's defeat popup when it is this one.
    static DiePopupView* fromHud();

    platform::Scale9Sprite* getBackground() const { return background; }
    PriceButton* getPriceButton() const { return priceButton; }
    TextButton* getTextButton() const { return textButton; }
    GameButton* getAdsButton() const { return adsButton; }
    TextButton* getTestButton() const { return testButton; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getSubTitleLabel() const { return subTitleLabel; }

    const char* getTypeName() const override { return "DiePopup"; }
    ~DiePopupView() override;

protected:
    DiePopupView() = default;

private:
    void placeHeader();

    std::array<DiePopupCell*, DiePopupCell::kTypes> cells{};
    platform::Size buttonSize{180.0f, 108.0f};
    PriceButton* priceButton = nullptr;
    TextButton* textButton = nullptr;
    GameButton* adsButton = nullptr;
    TextButton* testButton = nullptr;
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Sprite* line = nullptr;
    ZubNode::ZubLabel* subTitleLabel = nullptr;
    float secondTime = 0.0f;
};
