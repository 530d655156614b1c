/*
 * Two popups for the pub's buff dealer are declared here: the dealer's own screen and the short
 * result overlay. Both have protected constructors, so code outside the classes gets an instance
 * through the static create(). The dealer's popup keeps raw pointers to its nodes, the seconds
 * left in restADSTime and the running counter action as shared state between its methods.
 */
#pragma once

#include "scene/popup_base.h"

namespace platform {
class Action;
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// The buff dealer's popup: the pub's timed buff for a watched advert or for 100 rubies, each
// while its exchange counter is 0, with the buff's remaining time under its picture.
class TownPubBuffPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownPubBuffPopup";
    static constexpr unsigned kRubyPrice = 100;

    static TownPubBuffPopup* create();
    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void setRestADSTime(unsigned int seconds);
    void setADSBtn();
    void countingRestADSTime();
    void drawBuffTime();
    void drawInfo();

    void onClick_CloseBtn(ZubNode::ZubButtonItem* button);
    void onClick_InfoBtn(ZubNode::ZubButtonItem* button);
    void onClick_AdsBtn(ZubNode::ZubButtonItem* button);
    void onClick_BuyBtn(ZubNode::ZubButtonItem* button);
    void checkAdsResult(int result);
    void buy();
    void recvPubBuff(const char* reply);

    unsigned int getRestADSTime() const { return restADSTime; }
    // The getters from here on hand out the popup's own pointers, which are null until the nodes
    // have been built, so a caller has to test them first.
    bool isAdFreeIcon() const { return adFreeIcon; }
    ZubNode::ZubSpriteButton* getAdsButton() const { return adsButton; }
    ZubNode::ZubSpriteButton* getRubyButton() const { return rubyButton; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    ZubNode::ZubLabel* getBuffTimeLabel() const { return buffTimeLabel; }
    platform::Scale9Sprite* getTimeStrip() const { return timeStrip; }

    const char* getTypeName() const override { return kName; }

protected:
    TownPubBuffPopup() = default;

private:
    // The tap argument is a pointer to a member, so a handler passed here must be a method of this
    // class taking one ZubButtonItem pointer, as the onClick methods do.
    ZubNode::ZubSpriteButton* createButton(const char* normal, const char* disabled, const char* icon,
                                           void (TownPubBuffPopup::*tap)(ZubNode::ZubButtonItem*));
    void stopRestCounter();
    void sendExchange(bool advert);

    // Each node pointer starts null, which lets code tell a node that was not built from one that
    // was.
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    ZubNode::ZubLabel* title = nullptr;
    platform::Sprite* iconFrame = nullptr;
    platform::Sprite* itemIcon = nullptr;
    platform::Scale9Sprite* timeStrip = nullptr;
    ZubNode::ZubLabel* buffTimeLabel = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    ZubNode::ZubLabel* infoTitle = nullptr;
    ZubNode::ZubLabel* infoText = nullptr;
    ZubNode::ZubSpriteButton* adsButton = nullptr;
    platform::LayerColor* adsCover = nullptr;
    ZubNode::ZubSpriteButton* rubyButton = nullptr;
    platform::LayerColor* rubyCover = nullptr;
    // Unsigned, so a decrement must test for 0 first: one step below 0 would wrap to a huge number
    // of seconds.
    unsigned int restADSTime = 0;
    platform::Action* restCounter = nullptr;
    bool adFreeIcon = false;
    bool adsExchange = false;
};

// The short overlay after an exchange with the buff's new time, gone by itself after 4 s.
class TownPubBuffResultLayer : public PopupBase {
public:
    static constexpr const char* kName = "TownPubBuffResultLayer";

    static TownPubBuffResultLayer* create();
    void initUI() override;

    const char* getTypeName() const override { return kName; }

protected:
    TownPubBuffResultLayer() = default;
};
