/*
 * Runs the built game_server program as a child process and checks what a caller can observe: its
 * first output line, its HTTP replies, its log and its exit code. A test starts a ServerProcess,
 * lets portOf read the port from the first line, and sends requests to that port. It then signals
 * the child and collects the exit code before it reads the log, so that the log is complete by
 * then. Command lines that must be refused skip the port and go straight to the exit code.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "server/sample_data_folder.h"
#include "support/finished_buffer.h"
#include "support/temp_dir.h"
#include "timers_generated.h"

extern char** environ;

namespace {

using server_testing::SampleDataFolder;

// Bounds every wait on the child; generous because sanitized start-up is slow.
constexpr int kWaitMs = 20000;

// game_server run as the scripts run it: standard output on a pipe, the log in a file.
class ServerProcess {
public:
    ServerProcess(const std::vector<std::string>& args, const std::string& logPath) {
        // Both pipe ends close on exec, so the child keeps just the copy that adddup2 places on
        // its standard output.
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> line = {ZUB_BINARY_DIR "/server/game_server"};
        line.insert(line.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of line, so line must be complete before this loop
        // and must stay alive until the spawn returns.
        for (std::string& arg : line) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // While this process held the write end open, reads would not see end of file after the
        // child exits, and restOfOutput would sit out its full time limit.
        close(out[1]);
        stdout_ = out[0];
        // posix_spawn returns the error number instead of setting errno. The read end is closed by
        // hand because a destructor does not run for an object whose constructor throws.
        if (spawned != 0) {
            close(stdout_);
            throw std::runtime_error("cannot start game_server");
        }
    }

    ~ServerProcess() {
        // Once the child is reaped its pid may belong to another process, so the kill is limited
        // to a child that exitCode has not collected. The waitpid after it keeps a zombie from
        // staying behind.
        if (!exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(stdout_);
    }

    // Standard output up to the first line break; empty when none comes in time.
    std::optional<std::string> firstLine() {
        std::string text;
        char c = 0;
        while (true) {
            // Reading one byte at a time leaves whatever follows the line break in the pipe for
            // restOfOutput. The time limit starts anew for each byte, and output that ends without
            // a line break counts as no line.
            pollfd ready{stdout_, POLLIN, 0};
            if (poll(&ready, 1, kWaitMs) != 1) return std::nullopt;
            if (read(stdout_, &c, 1) != 1) return std::nullopt;
            if (c == '\n') return text;
            text += c;
        }
    }

    // Everything written to standard output until it closes.
    std::string restOfOutput() {
        std::string text;
        char buffer[256];
        pollfd ready{stdout_, POLLIN, 0};
        // Ends at end of file, on a read error, or after kWaitMs without output. Text gathered up
        // to then is returned in all three cases.
        while (poll(&ready, 1, kWaitMs) == 1) {
            const ssize_t got = read(stdout_, buffer, sizeof buffer);
            if (got <= 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }

    void signal(int number) const { kill(pid_, number); }

    // The exit code, or empty when the child neither exits in time nor exits normally.
    std::optional<int> exitCode() {
        // waitpid has no time limit, but a pidfd becomes readable when its process ends, so poll
        // can do the bounded wait. Polling does not reap the child: after a timeout exited_ is
        // still false and the destructor kills it.
        const int handle = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
        if (handle >= 0) {
            pollfd done{handle, POLLIN, 0};
            const int ready = poll(&done, 1, kWaitMs);
            close(handle);
            if (ready != 1) return std::nullopt;
        }
        int status = 0;
        if (waitpid(pid_, &status, 0) != pid_) return std::nullopt;
        // Set before the status is examined, because a child that died from a signal has been
        // reaped just the same.
        exited_ = true;
        if (!WIFEXITED(status)) return std::nullopt;
        return WEXITSTATUS(status);
    }

private:
    pid_t pid_ = -1;
    int stdout_ = -1;
    bool exited_ = false;
};

// A file that cannot be opened reads as an empty string, so the searches for log text fail with an
// empty message.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The port the first line names; empty when it names none.
std::optional<int> portOf(ServerProcess& process) {
    const std::optional<std::string> first = process.firstLine();
    std::smatch match;
    if (!first || !std::regex_match(*first, match, std::regex(R"(listening on 127\.0\.0\.1:([0-9]+))")))
        return std::nullopt;
    return std::stoi(match[1].str());
}

// The daily reset's countdown in a resync's reply, as player 123 reads it from that port.
std::optional<int> dailyResetLeft(int port) {
    namespace proto = GameWeb::Document::Protocol::Definition;
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    const std::string body = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        // The header is built as an argument, so it is finished before the outer table is begun;
        // FlatBuffers does not allow one table to be built inside another.
        return proto::Createproto_getSecondOfAllUpdateDate(fbb, proto::Createproto_header(fbb, 123));
    });
    const httplib::Result result = client.Post("/v0/user/resource/getSecondOfAllUpdateDate?server=2", body,
                                               "application/octet-stream");
    if (!result || result->status != 200) return std::nullopt;
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(result->body.data()), result->body.size());
    // GetRoot does no bounds checks, so the bytes are verified before a field is read.
    if (!verifier.VerifyBuffer<proto::proto_getSecondOfAllUpdateDateReply>(nullptr)) return std::nullopt;
    const auto* reply = flatbuffers::GetRoot<proto::proto_getSecondOfAllUpdateDateReply>(result->body.data());
    if (reply->timers() == nullptr) return std::nullopt;
    for (const proto::proto_timerSecondsInfo* timer : *reply->timers()) {
        if (timer->resource_time_type() == 4) return timer->seconds();
    }
    return std::nullopt;
}

// The parameter is the number of the stop signal, which gives each signal its own test with a
// fresh data folder and log.
class GameServerProcessTest : public testing::TestWithParam<int> {
protected:
    std::string logPath() const { return scratch.path() + "server.log"; }

    SampleDataFolder sample;
    testing_support::TempDir scratch;
};

TEST_P(GameServerProcessTest, PrintsItsAddressFirstServesAndStopsOnTheSignal) {
    // Port 0 lets the system choose a free port, so the real one is known only from the printed
    // line.
    ServerProcess process({"--port", "0", "--data", sample.path()}, logPath());
    const std::optional<int> port = portOf(process);
    ASSERT_TRUE(port);
    ASSERT_GT(*port, 0);

    {
        httplib::Client client("127.0.0.1", *port);
        client.set_connection_timeout(5);
        client.set_read_timeout(5);
        const httplib::Result result = client.Get("/tables/item.json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(result->body, "[]\n");
    }

    process.signal(GetParam());
    // A timeout or a death by the signal itself gives an empty optional, which does not equal 0;
    // the child has to handle the signal and exit by itself.
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.restOfOutput(), "");
    // The 3 bytes are the body "[]\n" checked above.
    EXPECT_NE(readFile(logPath()).find("GET /tables/item.json -> 200 (3 bytes)\n"), std::string::npos)
        << readFile(logPath());
}

INSTANTIATE_TEST_SUITE_P(StopSignals, GameServerProcessTest, testing::Values(SIGTERM, SIGINT));

// A clock started at noon, or at 20:00 of a day, is that far from midnight at the first read: no
// more, and less only by the time the start took (an hour is far more than any start takes, and
// the two windows do not meet, so the wall clock answers neither).
TEST(GameServerClockTest, TheClockStartsWhereTheLineSaysAndRunsOn) {
    const SampleDataFolder sample;
    const testing_support::TempDir scratch;
    // left is the number of seconds to the next midnight. Noon gives 43200, so readings from 39601
    // to 43200 pass; 20:00 gives 14400, so readings from 10801 to 14400 pass.
    const struct {
        const char* start;
        int left;
    } cases[] = {
        {"noon", 12 * 3600},
        // 2027-01-02 20:00:00 UTC.
        {"1798920000", 4 * 3600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // Both passes use the same path; the child's log is opened with O_TRUNC, so the search
        // below sees just the current run.
        const std::string log = scratch.path() + "server.log";
        ServerProcess process({"--port", "0", "--data", sample.path(), "--clock-start", c.start}, log);
        const std::optional<int> port = portOf(process);
        ASSERT_TRUE(port);
        const std::optional<int> left = dailyResetLeft(*port);
        ASSERT_TRUE(left);
        EXPECT_LE(*left, c.left);
        EXPECT_GT(*left, c.left - 3600);
        process.signal(SIGTERM);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_NE(readFile(log).find("game_server: the clock started at "), std::string::npos) << readFile(log);
    }
}

TEST(GameServerCommandLineTest, BadLinesExitWithoutListening) {
    const SampleDataFolder sample;
    const testing_support::TempDir scratch;
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Code 2 stands for a command line that is refused, code 1 for a well-formed line whose data
    // folder does not exist. The repeated --port carries the same value twice, so it is the
    // repetition that is refused, and 65536 is one above the highest port.
    const Case cases[] = {
        {{}, 2},
        {{"--data", sample.path()}, 2},
        {{"--port", "0"}, 2},
        {{"--port", "x", "--data", sample.path()}, 2},
        {{"--port", "-1", "--data", sample.path()}, 2},
        {{"--port", "65536", "--data", sample.path()}, 2},
        {{"--port", "0", "--data", sample.path(), "--port", "0"}, 2},
        {{"--port", "0", "--data", sample.path(), "--verbose"}, 2},
        {{"--port", "0", "--data", sample.path(), "--clock-start"}, 2},
        {{"--port", "0", "--data", sample.path(), "--clock-start", "x"}, 2},
        {{"--port", "0", "--data", sample.path(), "--clock-start", "-1"}, 2},
        {{"--port", "0", "--data", sample.path(), "--clock-start", "12:00"}, 2},
        {{"--port", "0", "--data", sample.path(), "--clock-start", "253402300800"}, 2},
        {{"--port", "0", "--data", sample.path(), "--clock-start", "noon", "--clock-start", "0"}, 2},
        {{"--port", "0", "--data", scratch.path() + "none"}, 1},
    };
    for (const Case& c : cases) {
        ServerProcess process(c.args, scratch.path() + "server.log");
        EXPECT_EQ(process.exitCode(), c.exitCode) << testing::PrintToString(c.args);
        // No output at all means that no address line was printed either; error text goes to the
        // log file.
        EXPECT_EQ(process.restOfOutput(), "") << testing::PrintToString(c.args);
    }
}

}  // namespace
