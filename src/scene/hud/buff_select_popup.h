#pragma once
#include <functional>
#include <vector>

#include "scene/popup_base.h"

class InfoContaminatedLabBuff;

// The buff choice between two waves of the buff-select event: three buffs of the lab's pool that
// the battle has not picked yet in this run, one of which the player takes.
class BuffSelectPopup : public PopupBase {
public:
    static constexpr const char* kName = "BuffSelectPopup";
    static constexpr int kOffers = 3;
    using Chosen = std::function<void(InfoContaminatedLabBuff* buff)>;

    static BuffSelectPopup* create();
    bool init() override;
    void initUI() override {}

    using PopupBase::showPopup;
    // Draws the offers on the shared generator and shows; fewer when the pool runs short.
    virtual void showPopup(Chosen chosen);
    // The player takes offer n: the popup hides, then the choice is handed on. Nothing for an
    // offer that is not there.
    void choose(int n);

    const std::vector<InfoContaminatedLabBuff*>& getOffers() const { return offers; }

    const char* getTypeName() const override { return kName; }

protected:
    BuffSelectPopup() = default;

private:
    std::vector<InfoContaminatedLabBuff*> offers;
    Chosen chosen;
};
