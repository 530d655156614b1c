#pragma once
#include "platform/scene/layer.h"

// The battle result overlay over the field (victory, defeat, time over). Built once by the HUD,
// hidden until a result shows.
class GameEffect : public platform::Layer {
public:
    static GameEffect* create();
    bool init() override;

    const char* getTypeName() const override { return "GameEffect"; }

protected:
    GameEffect() = default;
};
