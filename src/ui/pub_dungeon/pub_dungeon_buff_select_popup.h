#pragma once
#include <functional>
#include <vector>

#include "battle/battle.h"
#include "scene/popup_base.h"

// The buffs offered after a cleared pub dungeon tile. It counts down and, at 0, takes the first
// offer by itself; the choice is handed back once.
class PubDungeonBuffSelectPopup : public PopupBase {
public:
    static constexpr const char* kName = "PubDungeonBuffSelectPopup";
    static constexpr float kChoiceSeconds = 10.0f;

    using Offer = Battle::PubBuffOffer;
    using Chosen = std::function<void(const Offer& buff)>;

    static PubDungeonBuffSelectPopup* create();
    void initUI() override {}
    void showPopup(const std::vector<Offer>& offers, Chosen chosen);
    // Takes offer i (from 0); nothing for an index outside the offers or after a choice.
    void choose(int i);
    void update(float dt) override;

    const std::vector<Offer>& getOffers() const { return offers; }
    float getSecondsLeft() const { return secondsLeft; }

    const char* getTypeName() const override { return "PubDungeonBuffSelectPopup"; }

protected:
    PubDungeonBuffSelectPopup() = default;

private:
    std::vector<Offer> offers;
    Chosen chosenCallback;
    float secondsLeft = 0.0f;
};
