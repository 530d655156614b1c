#pragma once
#include <functional>

#include "platform/scene/layer.h"

// The story layer of the HUD: plays the story scenes of one type over the field and runs its end
// callback once they have closed. Hidden while no story plays.
class EventLayer : public platform::Layer {
public:
    static constexpr const char* kName = "EventLayer";

    static EventLayer* create();
    bool init() override;

    // Shows the scenes of that type; a story already playing is replaced without its callback.
    virtual void showLayer(int type, std::function<void()> ended);
    // Closes the story and runs its end callback once.
    virtual void endLayer();
    bool isPlaying() const { return playing; }
    int getShownType() const { return shownType; }

    const char* getTypeName() const override { return "EventLayer"; }

protected:
    EventLayer() = default;

private:
    bool playing = false;
    int shownType = -1;
    std::function<void()> endCallback;
};
