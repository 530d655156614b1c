#pragma once
#include <functional>

#include "platform/scene/node.h"

// The field object the current main quest talks to: it stands on the field and answers a tap.
class CellMainObject : public platform::Node {
public:
    using TouchCallback = std::function<void(CellMainObject* object)>;

    static CellMainObject* create();
    void setTouchCallback(TouchCallback callback) { touchCallback = std::move(callback); }
    // What a tap on the object does; also run by the quest's auto-move on arrival.
    void onTouch();

    const char* getTypeName() const override { return "CellMainObject"; }

protected:
    CellMainObject() = default;

private:
    TouchCallback touchCallback;
};
