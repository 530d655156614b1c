#pragma once
#include <deque>
#include <functional>

#include "platform/scene/layer.h"

// The battle result overlay over the field (victory, defeat, time over, a boss appearing). Built
// once by the HUD, hidden until a page shows. Pages queue; each runs its close callback when it
// ends and the next one shows.
class GameEffect : public platform::Layer {
public:
    // One queued page: its kind and what runs when it closes.
    struct StructEffect {
        int type = 0;
        std::function<void()> onClose;
    };

    static GameEffect* create();
    bool init() override;

    // Queues a page of that kind; it shows at once when nothing else does.
    void showPopup(int type, std::function<void()> onClose);
    // Hides the overlay and drops every queued page without running their callbacks.
    void hidePopup();
    // Ends the page shown now: its callback runs, then the next page shows or the overlay hides.
    void closeEffect();
    const std::deque<StructEffect>& getQueue() const { return queue; }

    const char* getTypeName() const override { return "GameEffect"; }

protected:
    GameEffect() = default;

private:
    std::deque<StructEffect> queue;
};
