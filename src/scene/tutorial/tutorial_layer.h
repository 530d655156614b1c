#pragma once
#include <functional>
#include <string>

#include "platform/scene/layer.h"

// The HUD's tutorial overlay: plays one tutorial at a time over everything but the effects, and
// tells the main scene when the first tutorial (the office) has ended. Hidden while none plays.
class InfoTutorial;

class TutorialLayer : public platform::Layer {
public:
    static TutorialLayer* create();
    bool init() override;

    // Plays the tutorial unless the player has completed it; it is then the one playing. The
    // office tutorial starts at the row of its start key and, with no such row, reports the
    // tutorial's end and plays nothing.
    virtual void startTutorial(int tutorial);
    // The first row of the tutorial table whose restart key is `key`; null when none.
    static InfoTutorial* getKeyInfo(const std::string& key);
    // Ends the tutorial playing now; the end of tutorial 1 starts the scene's first data reads.
    virtual void endTutorial();
    // Step action 119: opens the legend-hero guide unless the HUD already lists one, and shows
    // the legend button. True when the step is done and the tutorial may go on; false outside the
    // main scene.
    bool runLegendGuideStep();
    // The tutorial playing now; 0 when none.
    int getPlaying() const { return playing; }
    bool isPlaying(int tutorial) const { return playing != 0 && playing == tutorial; }
    // --- The battle's needs: the first battle tutorial (1000) is played by steps not built yet;
    // they mark it playing here while it shows.
    void setPlaying(int tutorial) { playing = tutorial; }
    // --- end of the battle's needs

    const char* getTypeName() const override { return "TutorialLayer"; }

    // While a step points at a node, a tap on it runs the step; every other touch is swallowed.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    // The arrow over the node a step points at; null while no step points.
    platform::Node* getStepArrow() const { return stepArrow; }

protected:
    TutorialLayer() = default;

private:
    // The office tutorial's start: its row's tutorial, or none when the table has no start row.
    void startOffice();

    int playing = 0;
    // What a tap on the pointed node does, and the arrow over it.
    std::function<void()> stepTap;
    platform::Node* stepArrow = nullptr;
    // Tutorial 21, the first pub visit: points at the master, whose tap opens the master's screen.
    void startPubFirstVisit();
    void pointAt(platform::Node* node, std::function<void()> tap);

public:
    // --- What the office characters ask of the overlay ---
    void setSkipBtnVisible(bool visible) { skipButtonVisible = visible; }
    bool isSkipBtnVisible() const { return skipButtonVisible; }
    // Shows the layer darkening the screen but the node, and keeps the clear spot on the node as
    // it moves; `hideSkip` hides the layer's own button. Hiding the layer ends it.
    void showJustBlackWithClipping(platform::Node* node, bool hideSkip) {
        spotlight = node;
        if (hideSkip) skipButtonVisible = false;
        setVisible(true);
    }
    void updateSJBCPosition(platform::Node* node) { spotlight = node; }
    platform::Node* getSpotlight() const { return spotlight; }

private:
    bool skipButtonVisible = true;
    platform::Node* spotlight = nullptr;
    // --- end of the office characters' needs
};
