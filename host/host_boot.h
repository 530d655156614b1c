#pragma once
#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include "host_delegate.h"
#include "host_options.h"
#include "net/data_on_exception.h"

// How a boot ended; on failure, the title and message the game would show in its alert.
struct BootOutcome {
    bool ok = false;
    std::string errorTitle;
    std::string errorMessage;
};

// Boots the game library headless as a device starts it: the platform, the device's folders and
// language, the game server, then a full table pass stepped one frame at a time. Drives process-wide
// singletons, so one boot at a time; main thread only.
class HostBoot {
public:
    // The main-thread queue is waited on between frames for this long at most, so an idle host
    // does not spin.
    static constexpr std::chrono::milliseconds kIdleWait{100};
    // A pass that posts nothing for this many waits in a row is given up: no request of the pass
    // outlives the HTTP client's time-outs by that much.
    static constexpr int kQuietWaits = 600;

    // Progress lines go to progress. The options' writable folder must be set.
    HostBoot(HostOptions options, std::ostream& progress);
    ~HostBoot();
    HostBoot(const HostBoot&) = delete;
    HostBoot& operator=(const HostBoot&) = delete;

    // The window, the resource and writable folders, the language and the web client; false when
    // the application refuses to launch.
    bool launch();
    // The version check, the downloads and the loading of every table, to the pass's end.
    BootOutcome loadTables();

private:
    bool passEnded() const { return loadEnded || downloadFailed || exception.has_value(); }
    void printLoadProgress(int done, int total);
    BootOutcome outcome() const;

    HostOptions options;
    std::ostream& progress;
    HostDelegate delegate;
    bool loadEnded = false;
    bool loadOk = false;
    bool downloadFailed = false;
    int loadTenthsPrinted = -1;
    std::optional<GameWeb::data_onException> exception;
};
