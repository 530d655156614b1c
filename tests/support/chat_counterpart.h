#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace support {

// The project's chat counterpart (server/chat) run by Node.js on a free loopback port, as the
// scripts run it: its port on the first line of its standard output, its log in a file.
class ChatCounterpart {
public:
    // Why it cannot run here (no node, or its npm packages missing); empty when it can.
    static std::optional<std::string> missing();

    // `extra` goes to the counterpart's command line, such as {"--ping", "250"}.
    ChatCounterpart(std::string logPath, std::vector<std::string> extra = {});
    ~ChatCounterpart();
    ChatCounterpart(const ChatCounterpart&) = delete;
    ChatCounterpart& operator=(const ChatCounterpart&) = delete;

    // Starts it and waits for its port line; false when it does not come.
    bool start();
    // "http://127.0.0.1:PORT/" once started.
    const std::string& url() const { return url_; }
    // Its log so far.
    std::string log() const;
    // Ends it at once, as a crash would: its sockets drop without a closing handshake.
    void stop();

private:
    std::string logPath_;
    std::vector<std::string> extra_;
    std::string url_;
    pid_t pid_ = 0;
    int stdout_ = -1;
    bool started_ = false;
};

}  // namespace support
