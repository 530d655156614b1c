#pragma once
#include <string>

#include "net/data_on_exception.h"
#include "platform/runtime/application_delegate.h"

// The one object through which the device drives the game library: its launch fixes the
// rendering frame, prepares the web client and runs the intro scene. What it does with server
// failures is routed through here; until the popup manager flow exists, failures are written to
// the log.
class GameApplication : public platform::ApplicationDelegate {
public:
    static constexpr float kDesignWidth = 750.0f;
    static constexpr float kDesignHeight = 1334.0f;
    static constexpr float kFrameInterval = 1.0f / 60.0f;

    GameApplication();
    // Closes the web client with the application.
    ~GameApplication() override;
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // The application object alive now, or null.
    static GameApplication* GetGameApplication();

    bool applicationDidFinishLaunching() override;

    // The web client's exception hook.
    static void SetException(const GameWeb::data_onException& exception);
    // Leaves play for the intro scene behind an error popup carrying message.
    static void ExceptionProcessMoveIntroPopup(const std::string& message);
};
