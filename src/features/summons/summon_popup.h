#pragma once
#include <functional>

#include "features/summons/summon_bar.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

struct RewardedAdvert;

// What the summon popups share: the panel with its title, close button and bottom bar, closing
// refused while the loading cover shows, the drawing after each state read and the advert
// button's countdown.
class SummonPopup : public PopupBase {
public:
    // Refused while the loading cover shows: a summon or a read is on its way.
    void hidePopup() override;
    void removePopup() override;
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    // One handler for every named button of the bar.
    virtual void onClick_Button(ZubNode::ZubButtonItem* sender) = 0;

    const SummonBar& getBar() const { return bar; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }

protected:
    SummonPopup() = default;

    // The panel (node name given), with the bar of that advert look on it.
    platform::Scale9Sprite* buildFrame(const char* name, GameButton::Type adsType);
    // The state read has answered: lowers the cover and, while the popup is still in the HUD,
    // shows it when hidden, draws it (told whether this show made it visible) and redraws the
    // shop's tab. A popup already gone touches no screen.
    void drawAfterRead(const std::function<void(bool madeVisible)>& draw);
    // Restarts the per-frame countdown.
    void restartCountdown();
    // Per frame: once a second, the used-up advert's time to go.
    void countDown(float dt, const RewardedAdvert& advert);

    SummonBar bar;

private:
    float elapsed = 0.0f;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
};
