#pragma once
#include <functional>
#include <string>
#include <vector>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoContaminatedLabBuff;

// The buff choice between two waves of the buff-select event: up to three buffs of the lab's pool
// that the run has not taken yet (same kind and tier), one of which the player must take before
// the next wave. The battle makes one per wave and hands it to the HUD.
class BuffSelectPopup : public PopupBase {
public:
    static constexpr const char* kName = "BuffSelectPopup";
    static constexpr int kOffers = 3;
    static constexpr float kBandHeight = 370.0f;
    using Chosen = std::function<void(InfoContaminatedLabBuff* buff)>;

    // The effect's name followed at once by the value as a percentage ("...12.50%").
    static std::string buffText(int buffIdx, float value);
    // The frame of a buff's tier: green, blue or purple; any other tier is green.
    static const char* tierFrame(int tier);
    // The icon of an effect kind.
    static std::string buffIcon(int buffIdx);

    // The band the offers sit on: as wide as the screen, a little above its middle.
    static platform::Scale9Sprite* addBand(PopupBase* popup, float height);
    // The green SELECT button with its label.
    static ZubNode::ZubSpriteButton* addSelectButton(platform::Node* parent, const platform::Size& size,
                                                     const platform::Vec2& at, float textWidth,
                                                     const std::function<void(ZubNode::ZubButtonItem*)>& onClick);

    BuffSelectPopup() = default;
    bool init() override;
    void initUI() override;

    using PopupBase::showPopup;
    // Shows the popup with a fresh offer; the callback runs once, with the choice, at SELECT.
    virtual void showPopup(Chosen chosen);
    // Hands the choice on (none when nothing was offered), then hides.
    void hidePopup() override;
    void drawUI();
    void onClick_Btn(ZubNode::ZubButtonItem* sender);

    const std::vector<InfoContaminatedLabBuff*>& getOffers() const { return offers; }
    InfoContaminatedLabBuff* getChosen() const { return choice; }
    ZubNode::ZubSpriteButton* getBuffButton(int i) const;
    ZubNode::ZubSpriteButton* getSelectButton() const { return selectButton; }
    ZubNode::ZubLabel* getDescriptionLabel() const { return description; }
    platform::Scale9Sprite* getBackground() const { return background; }

    const char* getTypeName() const override { return kName; }

private:
    void highlight(int tag);

    std::vector<InfoContaminatedLabBuff*> offers;
    InfoContaminatedLabBuff* choice = nullptr;
    Chosen chosen;
    platform::Scale9Sprite* background = nullptr;
    std::vector<ZubNode::ZubSpriteButton*> buttons;
    ZubNode::ZubSpriteButton* selectButton = nullptr;
    ZubNode::ZubLabel* description = nullptr;
};
