// The socket client against the project's own chat counterpart (server/chat) run by Node.js, over
// real loopback HTTP. Skipped, with the reason, where node or the counterpart's npm packages are
// not installed (scripts/deps installs both).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/net/socket_io_client.h"
#include "support/main_thread_pump.h"
#include "support/platform_test.h"
#include "support/polling_server_double.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

using platform::SocketIOClient;

constexpr int kStartWaitMs = 20000;
const std::string kChatFolder = ZUB_SOURCE_DIR "/server/chat";

std::optional<std::string> nodeOnPath() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    std::string folders = path;
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / "node";
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return std::nullopt;
}

// The counterpart as the scripts run it: its port on the first line of standard output.
class ChatProcess {
public:
    ChatProcess(const std::string& node, const std::string& logPath) {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        std::vector<std::string> line = {node, kChatFolder + "/chat_server.js", "--port", "0"};
        std::vector<char*> argv;
        for (std::string& arg : line) argv.push_back(arg.data());
        argv.push_back(nullptr);
        started_ = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        stdout_ = out[0];
    }
    ~ChatProcess() {
        if (started_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (stdout_ >= 0) close(stdout_);
    }

    // The port of the "listening on 127.0.0.1:PORT" line; empty when it does not come in time.
    std::optional<int> port() {
        if (!started_) return std::nullopt;
        std::string text;
        char c = 0;
        while (true) {
            pollfd ready{stdout_, POLLIN, 0};
            if (::poll(&ready, 1, kStartWaitMs) != 1 || read(stdout_, &c, 1) != 1) return std::nullopt;
            if (c == '\n') break;
            text += c;
        }
        std::smatch match;
        if (!std::regex_match(text, match, std::regex("listening on 127\\.0\\.0\\.1:([0-9]+)"))) return std::nullopt;
        return std::stoi(match[1]);
    }

private:
    pid_t pid_ = 0;
    int stdout_ = -1;
    bool started_ = false;
};

class SocketIONodeTest : public support::PlatformTest {};

TEST_F(SocketIONodeTest, TheChatCounterpartConfirmsJoinsAndRelays) {
    const std::optional<std::string> node = nodeOnPath();
    if (!node) GTEST_SKIP() << "node is not installed (scripts/deps installs it)";
    if (!std::filesystem::exists(kChatFolder + "/node_modules/socket.io/package.json"))
        GTEST_SKIP() << "the chat counterpart's npm packages are missing (scripts/deps installs them)";

    testing_support::TempDir folder;
    ChatProcess chat(*node, folder.path() + "chat.log");
    const std::optional<int> port = chat.port();
    ASSERT_TRUE(port) << "the chat counterpart did not start";

    auto delegate = std::make_shared<support::RecordingSocketDelegate>();
    std::vector<std::string> confirmations;
    std::vector<std::string> joined;
    std::vector<std::string> messages;
    auto client = SocketIOClient::connect("http://127.0.0.1:" + std::to_string(*port) + "/", delegate);
    client->on("connectserver", [&](SocketIOClient&, const std::string& p) { confirmations.push_back(p); });
    client->on("joinchatroom", [&](SocketIOClient&, const std::string& p) { joined.push_back(p); });
    client->on("chatmessage", [&](SocketIOClient&, const std::string& p) { messages.push_back(p); });

    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !confirmations.empty() || !delegate->errors.empty(); }));
    ASSERT_TRUE(delegate->errors.empty()) << delegate->errors.front();
    EXPECT_EQ(delegate->connects, 1);
    EXPECT_EQ(confirmations, std::vector<std::string>{"{\"result\":true}"});

    client->emit("joinchatroom", "Global-1");
    client->emit("chatmessage", "{\"channel\":\"Global-1\",\"message\":\"say \\\"hi\\\"\",\"name\":\"Hero1\",\"emblem1\":-1}");
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !messages.empty() || !delegate->errors.empty(); }));
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0], "{\"channel\":\"Global-1\",\"rows\":[]}");
    EXPECT_NE(messages[0].find("\"message\":\"say \\\"hi\\\"\""), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("\"emblem1\":-1"), std::string::npos) << messages[0];

    // A join afterwards gets the kept line back.
    client->emit("joinchatroom", "Global-1");
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return joined.size() == 2 || !delegate->errors.empty(); }));
    EXPECT_NE(joined[1].find("Hero1"), std::string::npos) << joined[1];
    client->disconnect();
    EXPECT_TRUE(delegate->errors.empty());
}

}  // namespace
