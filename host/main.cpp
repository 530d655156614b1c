// Headless host: boots the game library against a game server, loads every table and prints what
// the game then holds.
#include <iostream>
#include <optional>
#include <string>

#include "boot_summary.h"
#include "host_boot.h"
#include "host_options.h"
#include "platform/runtime/director.h"
#include "scratch_folder.h"

int main(int argc, char** argv) {
    std::string error;
    std::optional<HostOptions> options = HostOptions::parse(argc, argv, error);
    if (!options) {
        std::cerr << "game_host: " << error << '\n' << HostOptions::usage() << '\n';
        return 2;
    }
    std::optional<ScratchFolder> scratch;
    if (options->writableDir.empty()) {
        scratch.emplace();
        if (scratch->path().empty()) {
            std::cerr << "game_host: cannot make a writable folder\n";
            return 1;
        }
        options->writableDir = scratch->path();
    }

    HostBoot boot(*options, std::cout);
    if (!boot.launch()) {
        std::cerr << "game_host: launch failed\n";
        return 1;
    }
    const BootOutcome outcome = boot.loadTables();
    if (!outcome.ok) {
        std::cout.flush();
        std::cerr << "game_host: " << outcome.errorTitle << '\n'
                  << "game_host: " << outcome.errorMessage << '\n';
        return 1;
    }
    std::cout << BootSummary::text();

    const auto* director = platform::Director::getInstance();
    const platform::Size& visible = director->getVisibleSize();
    std::cout << "window " << options->windowWidth << "x" << options->windowHeight << ", visible "
              << visible.width << "x" << visible.height << ", " << director->getTotalFrames() << " frames\n";
    return 0;
}
