#include "battle/event_layer.h"

#include <utility>

EventLayer* EventLayer::create() {
    auto* layer = new EventLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool EventLayer::init() {
    if (!platform::Layer::init()) return false;
    setName(kName);
    setVisible(false);
    return true;
}

void EventLayer::showLayer(int type, std::function<void()> ended) {
    shownType = type;
    playing = true;
    endCallback = std::move(ended);
    setVisible(true);
}

void EventLayer::endLayer() {
    if (!playing) return;
    playing = false;
    setVisible(false);
    // Taken out first: the callback may start the next story.
    std::function<void()> ended = std::move(endCallback);
    endCallback = nullptr;
    if (ended) ended();
}
