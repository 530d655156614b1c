#pragma once
#include <vector>

#include "scene/popup_base.h"

// The guild's town popup. So far it only takes the donation requests of other screens, which it
// keeps in order until the guild screens send them.
class TownGuildPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownGuildPopup";

    static TownGuildPopup* create();
    // The HUD's instance, or null outside the main scene.
    static TownGuildPopup* shared();

    void initUI() override {}
    using PopupBase::showPopup;
    // Opens on a tab (E_GUILDTAP; 3 is the guild quest paper).
    virtual void showPopup(int tab);
    int getShownTab() const { return shownTab; }

    // Kind 0 donates gems, kind 1 a watched advert.
    void sendGuildDonate(int kind);
    const std::vector<int>& getDonateKinds() const { return donateKinds; }

    const char* getTypeName() const override { return "TownGuildPopup"; }

protected:
    TownGuildPopup() = default;

private:
    std::vector<int> donateKinds;
    int shownTab = 0;
};
