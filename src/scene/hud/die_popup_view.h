#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/core/geometry.h"
#include "scene/hud/die_popup.h"
#include "scene/hud/die_popup_cell.h"
#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"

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

    // The shop and crafting tabs live above the screens: their layers set what selects and draws
    // one of the shop's tabs, and what shows the crafting tab's equipment view from its start.
    using ShopTabOpener = void (*)(int tab);
    static ShopTabOpener SetShopTabOpener(ShopTabOpener opener);
    using EquipmentCraftingOpener = void (*)();
    static EquipmentCraftingOpener SetEquipmentCraftingOpener(EquipmentCraftingOpener opener);
    // The loading cover with its timeout, the rewarded video and the heroes tab are the cell
    // layer's above the HUD, which registers them; its buttons come through hud_buttons, its alert
    // and the cover's end through the message layer's screens.
    struct Parts {
        // The loading cover; with a timeout, it goes by itself after that many seconds.
        std::function<void(float timeout)> showLoading;
        // Plays a rewarded video; `done` gets the player's result.
        std::function<void(std::function<void(int result)> done)> playVideo;
        // Whether the result counts as a watched video; a failure toasts.
        std::function<bool(int result)> checkWatched;
        // Lets the heroes tab change the team.
        std::function<void()> allowTeamChange;
    };
    static void SetParts(Parts parts);
    static void ListHooks(HookSlots& into);
    static void openShopTab(int tab);

    // The HUD's defeat popup when it is this one.
    static DiePopupView* fromHud();

    platform::Scale9Sprite* getBackground() const { return background; }
    // The shared price, text and advert buttons, and the small redraw control.
    ZubNode::ZubSpriteButton* getPriceButton() const { return priceButton; }
    ZubNode::ZubSpriteButton* getTextButton() const { return textButton; }
    ZubNode::ZubSpriteButton* getAdsButton() const { return adsButton; }
    ZubNode::ZubSpriteButton* getTestButton() const { return testButton; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getSubTitleLabel() const { return subTitleLabel; }

    const char* getTypeName() const override { return "DiePopup"; }
    ~DiePopupView() override;

protected:
    DiePopupView() = default;

private:
    static const Parts& parts();
    void placeHeader();
    // Plays a rewarded video with this popup kept until `done` has run; without a player the
    // loading cover goes and nothing plays.
    void playVideo(std::function<void(int result)> done);

    std::array<DiePopupCell*, DiePopupCell::kTypes> cells{};
    platform::Size buttonSize{180.0f, 108.0f};
    ZubNode::ZubSpriteButton* priceButton = nullptr;
    ZubNode::ZubSpriteButton* textButton = nullptr;
    ZubNode::ZubSpriteButton* adsButton = nullptr;
    ZubNode::ZubSpriteButton* testButton = nullptr;
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Sprite* line = nullptr;
    ZubNode::ZubLabel* subTitleLabel = nullptr;
    float secondTime = 0.0f;
};
