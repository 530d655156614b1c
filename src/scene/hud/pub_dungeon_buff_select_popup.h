#pragma once
#include <functional>
#include <vector>

#include "battle/battle.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// The buffs the server offers after a cleared pub dungeon tile: one, or three in the player's
// three-buff mode, with a seven-second countdown on SELECT. At 0 the highlighted buff is taken as if
// SELECT had been pressed.
class PubDungeonBuffSelectPopup : public PopupBase {
public:
    static constexpr const char* kName = "PubDungeonBuffSelectPopup";
    static constexpr int kButtons = 3;
    static constexpr int kChoiceSeconds = 7;
    static constexpr float kBandHeight = 330.0f;

    using Offer = Battle::PubBuffOffer;
    using Chosen = std::function<void(const Offer& buff)>;

    PubDungeonBuffSelectPopup() = default;
    // Made, initialised and released to the pool; null on failure.
    static PubDungeonBuffSelectPopup* create();
    bool init() override;
    void initUI() override;
    // Keeps its own copies of the server's entries and starts the countdown.
    void showPopup(const std::vector<Offer>& offers, Chosen chosen);
    void drawUI();
    void onClick_Buff(ZubNode::ZubButtonItem* sender);
    // Highlights entry `index`; nothing for an index the popup does not draw.
    void selectBuff(int index);
    // Hands the highlighted entry on and closes.
    void onClick_Select(ZubNode::ZubButtonItem* sender);
    void timerCounting();
    void hidePopup() override;

    const std::vector<Offer>& getOffers() const { return offers; }
    int getChosenIndex() const { return chosenIndex; }
    int getSecondsLeft() const { return secondsLeft; }
    ZubNode::ZubSpriteButton* getBuffButton(int i) const;
    ZubNode::ZubLabel* getBuffLabel(int i) const;
    platform::Sprite* getHighlight(int i) const;
    ZubNode::ZubSpriteButton* getSelectButton() const { return selectButton; }
    platform::Scale9Sprite* getBackground() const { return background; }

    const char* getTypeName() const override { return kName; }

private:
    // How many of the kept entries the popup draws: three in three-buff mode, else one.
    int drawnCount() const;
    void showSeconds();

    std::vector<Offer> offers;
    Chosen chosenCallback;
    int chosenIndex = 0;
    int secondsLeft = kChoiceSeconds;
    int countStep = 1;
    platform::Scale9Sprite* background = nullptr;
    std::vector<ZubNode::ZubSpriteButton*> buttons;
    std::vector<ZubNode::ZubLabel*> labels;
    std::vector<platform::Sprite*> highlights;
    ZubNode::ZubSpriteButton* selectButton = nullptr;
};
