#pragma once
#include "platform/core/ref_vector.h"
#include "platform/scene/layer.h"

class PopupBase;

// The head-up display of the main scene. One exists while the main scene does.
class GameSceneUI : public platform::Layer {
public:
    static GameSceneUI* create();
    // Null outside the main scene.
    static GameSceneUI* getInstance();

    // Main-quest auto play. Starting needs the current field, so without one it ends instead.
    virtual void startMainQuestAuto();
    virtual void endedMainQuestAuto();
    // The fly-in of a received reward towards the bottom menu.
    virtual void showMailboxEffect();

    // Redraws the top bar (currencies, level, experience); counted until the bar is built.
    virtual void drawTopInfo() { ++topInfoDraws; }
    int getTopInfoDraws() const { return topInfoDraws; }

    const char* getTypeName() const override { return "GameSceneUI"; }

    // The team-editing popup shown now, or null; borrowed, the popup clears it as it goes.
    PopupBase* getDeckPopup() const { return deckPopup; }
    void setDeckPopup(PopupBase* popup) { deckPopup = popup; }

    // The game popups, front = most recently shown; the list holds one reference to each.
    platform::RefVector<PopupBase> popupList;

protected:
    GameSceneUI();
    ~GameSceneUI() override;

private:
    PopupBase* deckPopup = nullptr;
    int topInfoDraws = 0;
};
