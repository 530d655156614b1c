#pragma once
#include <string>

#include "net/data_on_exception.h"

// The application's start-up object. What it does with server failures is routed through here;
// until the popup manager and the intro scene exist, failures are written to the log.
class GameApplication {
public:
    GameApplication() = delete;

    // The web client's exception hook.
    static void SetException(const GameWeb::data_onException& exception);
    // Leaves play for the intro scene behind an error popup carrying message.
    static void ExceptionProcessMoveIntroPopup(const std::string& message);
};
