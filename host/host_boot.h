#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "app/game_application.h"
#include "frame_driver.h"
#include "host_options.h"
#include "kit_stand_in.h"
#include "scratch_folder.h"
#include "stage_printer.h"
#include "net/data_on_exception.h"

// How a boot ended; on failure, the title and message the game would show in its alert.
struct BootOutcome {
    bool ok = false;
    std::string errorTitle;
    std::string errorMessage;
};

// Boots the game library headless as a device starts it: the window, the device's folders and
// language, the game's own launch, the game server, then a full table pass stepped one frame at a
// time. Drives process-wide singletons, so one boot at a time; main thread only.
class HostBoot {
public:
    // Progress lines, and the summary once the pass has ended well, go to progress. The options'
    // writable folder must be set.
    HostBoot(HostOptions options, std::ostream& progress);
    ~HostBoot();
    HostBoot(const HostBoot&) = delete;
    HostBoot& operator=(const HostBoot&) = delete;

    // The window, the resource and writable folders, the game's launch, the language and the
    // game server's address; false when the application refuses to launch.
    bool launch();
    // Starts the version check, the downloads and the loading of every table; the frames run them.
    void startTables();
    // startTables, then frames to the pass's end.
    BootOutcome loadTables();
    // In place of the table pass: the release-data export into the first resource folder's
    // build_data/, with frames to its end.
    BootOutcome exportReleaseData();

    bool passEnded() const { return loadEnded || downloadFailed || exception.has_value(); }
    // "idle" before startTables, then "running", then "complete" or "failed".
    std::string tablePass() const;
    // What the pass came to; a pass still running reads as timed out.
    BootOutcome outcome() const;

    FrameDriver& frames() { return frameDriver; }
    // From now on a line on the progress stream at every change of the boot's stage.
    void printStages() {
        frameDriver.setAfterFrame([this] { stages.look(); });
    }

private:
    // The loading thread while it may still post, then a table pass whose end has not reached the
    // main thread yet (the frame driver counts the HTTP requests itself). The game's own flags
    // change on the loading thread before the end is posted, and stay up after the server refused
    // a pass, so the host goes by its own callbacks.
    FrameDriver::Outstanding passOutstanding() const;
    void printLoadProgress(int done, int total);

    HostOptions options;
    std::ostream& progress;
    KitStandIn kit;
    // The fonts the screens name, as files the headless labels find: nothing is drawn, so only
    // their presence counts.
    ScratchFolder fontFolder;
    GameApplication application;
    FrameDriver frameDriver;
    StagePrinter stages;
    bool started = false;
    bool loadEnded = false;
    bool loadOk = false;
    bool downloadFailed = false;
    int loadTenthsPrinted = -1;
    std::optional<GameWeb::data_onException> exception;
};
