#pragma once
#include <functional>
#include <string>

#include "net/data_on_exception.h"
#include "platform/runtime/application_delegate.h"

// The one object through which the device drives the game library: its launch fixes the
// rendering frame, prepares the web client and runs the intro scene. Every server failure the web
// client does not settle itself reaches SetException, which answers with a toast, an error popup,
// a reload of the tables or a return to the intro.
class GameApplication : public platform::ApplicationDelegate {
public:
    static constexpr float kDesignWidth = 750.0f;
    static constexpr float kDesignHeight = 1334.0f;
    static constexpr float kFrameInterval = 1.0f / 60.0f;
    // The title of the window the game makes when the device gave it none.
    static constexpr const char* kViewName = "Orbanex";

    GameApplication();
    // Closes the web client with the application.
    ~GameApplication() override;
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // The application object alive now, or null.
    static GameApplication* GetGameApplication();

    // 8 bits a colour channel and alpha, a 24-bit depth and an 8-bit stencil buffer, no
    // multisampling.
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    // Saves the device's data and stops the frames until the return.
    void applicationDidEnterBackground() override;
    // After two hours away play starts again at a new intro; after a second the timers are read
    // again from the server.
    void applicationWillEnterForeground() override;
    void applicationScreenSizeChanged(int width, int height) override;

    // The absence that sends the player back to the intro, and the one that refreshes timers.
    static constexpr double kRestartAbsenceMs = 7200000.0;
    static constexpr double kRefreshAbsenceMs = 1000.0;

    using ButtonCallback = std::function<void()>;

    // The web client's exception hook: acts on the HTTP status and, for 500, the record's code.
    static void SetException(const GameWeb::data_onException& exception);
    // A toast; inside the intro an error popup whose button puts the intro back on its title.
    static void ExceptionProcessToast(const std::string& message);
    // Each form first returns to a new intro (nothing is replaced inside the intro), then shows
    // the error popup over it. Message only: one button that puts the intro back on its title.
    static void ExceptionProcessMoveIntroPopup(const std::string& message);
    // One button with its own text and action; the popup stays after a press unless the action
    // hides it.
    static void ExceptionProcessMoveIntroPopup(const std::string& title, const std::string& message,
                                               const std::string& button, ButtonCallback onButton);
    // Two buttons, each with its own text and action; neither hides the popup by itself.
    static void ExceptionProcessMoveIntroPopup(const std::string& title, const std::string& message,
                                               const std::string& yes, const std::string& no,
                                               ButtonCallback onYes, ButtonCallback onNo);

private:
    bool enteredBackground = false;
};
