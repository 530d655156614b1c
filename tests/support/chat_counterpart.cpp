/*
 * Runs the Node.js chat server as a child process for tests. start finds node on PATH, spawns the
 * server with its standard output on a pipe and its errors in the log file, then reads the first
 * line to learn the port and build the URL. stop kills and reaps the child, and the destructor
 * calls it, so a test that ends early leaves no server running.
 */
#include "support/chat_counterpart.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

extern char** environ;

namespace support {
namespace {

// Node takes seconds to start on a loaded machine; the port line ends the wait as soon as it comes.
constexpr int kStartWaitMs = 3 * 60 * 1000;
const std::string kChatFolder = ZUB_SOURCE_DIR "/server/chat";

std::optional<std::string> nodeOnPath() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    std::string folders = path;
    std::size_t start = 0;
    // The comparison includes the end so that an empty last entry is tried too. An empty entry
    // gives the plain relative path "node", which means the current folder.
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / "node";
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ChatCounterpart::missing() {
    if (!nodeOnPath()) return "node is not installed (scripts/deps installs it)";
    if (!std::filesystem::exists(kChatFolder + "/node_modules/socket.io/package.json"))
        return "the chat counterpart's npm packages are missing (scripts/deps installs them)";
    return std::nullopt;
}

ChatCounterpart::ChatCounterpart(std::string logPath, std::vector<std::string> extra)
    : logPath_(std::move(logPath)), extra_(std::move(extra)) {}

ChatCounterpart::~ChatCounterpart() {
    stop();
    // Closed after the child is gone, so the server never writes to a pipe without a reader.
    if (stdout_ >= 0) close(stdout_);
}

bool ChatCounterpart::start() {
    const std::optional<std::string> node = nodeOnPath();
    int out[2];
    // The pipe is created last, so an earlier refusal leaves no descriptors open. Close-on-exec
    // keeps both ends out of the child, apart from the copy made onto its standard output.
    if (started_ || !node || pipe2(out, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Port 0 lets the system pick a free port, so parallel runs do not collide.
    std::vector<std::string> line = {*node, kChatFolder + "/chat_server.js", "--port", "0"};
    line.insert(line.end(), extra_.begin(), extra_.end());
    std::vector<char*> argv;
    // The pointers refer into the strings of line, which must stay unchanged until the spawn.
    for (std::string& arg : line) argv.push_back(arg.data());
    argv.push_back(nullptr);
    started_ = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, a server that dies early ends the pipe and the read
    // below returns 0 instead of waiting out the time limit.
    close(out[1]);
    stdout_ = out[0];
    if (!started_) return false;

    // The "listening on 127.0.0.1:PORT" line.
    std::string text;
    char c = 0;
    while (true) {
        pollfd ready{stdout_, POLLIN, 0};
        // The limit applies to each byte, not to the whole line. On failure started_ stays true,
        // so stop still kills the child.
        if (::poll(&ready, 1, kStartWaitMs) != 1 || read(stdout_, &c, 1) != 1) return false;
        if (c == '\n') break;
        text += c;
    }
    std::smatch match;
    if (!std::regex_match(text, match, std::regex("listening on 127\\.0\\.0\\.1:([0-9]+)"))) return false;
    url_ = "http://127.0.0.1:" + match[1].str() + "/";
    return true;
}

std::string ChatCounterpart::log() const {
    std::ifstream in(logPath_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ChatCounterpart::stop() {
    if (!started_) return;
    // Cleared first, so a second call, such as the destructor's, cannot signal a process id that
    // was already reaped and may be reused.
    started_ = false;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

}  // namespace support
