#pragma once
#include "platform/runtime/application_delegate.h"

// What the game does when the device launches it, as far as the headless host needs: the design
// resolution, the frame rate, the developer statistics off and a running scene.
class HostDelegate : public platform::ApplicationDelegate {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    bool applicationDidFinishLaunching() override;
};
