#include <pthread.h>
#include <signal.h>

#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "command_line.h"
#include "data_folder.h"
#include "game_server.h"
#include "server_clock.h"

int main(int argc, char** argv) {
    std::string error;
    const std::optional<CommandLine> line = CommandLine::parse(argc, argv, error);
    if (!line) {
        std::cerr << "game_server: " << error << '\n' << CommandLine::usage() << '\n';
        return 2;
    }
    std::optional<DataFolder> data = DataFolder::open(line->dataDir, error);
    if (!data) {
        std::cerr << "game_server: " << error << '\n';
        return 1;
    }
    const std::size_t tableCount = data->tables().size();

    // Blocked before any thread exists, so every thread inherits the mask and the signals wait
    // for sigwait below instead of interrupting a worker.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // A run held at a chosen moment of the day, as the tests' scripts ask for, meets no day's turn.
    GameServer server(std::move(*data), std::cerr,
                      line->clockStart ? server_clock::startingAt(*line->clockStart) : server_clock::system());
    const pthread_t mainThread = pthread_self();
    // A listener that ends by itself wakes the wait as a stop signal would.
    if (!server.start(line->port, [mainThread] { pthread_kill(mainThread, SIGTERM); })) {
        std::cerr << "game_server: " << server.error() << '\n';
        return 1;
    }
    // Written before the port is printed: once it is, requests arrive and their log lines share
    // this stream from the worker threads.
    std::cerr << "game_server: " << tableCount << " tables from " << line->dataDir << '\n';
    if (line->clockStart) std::cerr << "game_server: the clock started at " << *line->clockStart << '\n';
    // Scripts read the port from this first line.
    std::cout << "listening on 127.0.0.1:" << server.port() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
    if (server.failed()) {
        std::cerr << "game_server: stopped listening unexpectedly\n";
        return 1;
    }
    std::cerr << "game_server: stopped\n";
    return 0;
}
