#pragma once
#include <string>
#include <vector>

#include "platform/net/socket_io_client.h"
#include "platform/net/socket_transport.h"

namespace support {

// The server end of one socket, played by the test: it keeps what the client sends and hands
// the client, at once and on the calling thread, what the test says the server does. Helpers
// speak the Engine.IO opening, the namespace confirmation and events.
class SocketServerDouble : public platform::SocketTransport {
public:
    // One emitted event of the client: its name and its text argument.
    struct Emitted {
        std::string event;
        std::string payload;
        bool operator==(const Emitted& other) const { return event == other.event && payload == other.payload; }
    };

    void open(const std::string& url, Listener listener) override;
    void send(const std::string& text) override;
    void setSilenceLimit(int milliseconds) override { silenceLimits_.push_back(milliseconds); }
    void close() override;

    // The socket comes up, a message arrives, it closes cleanly or it fails. Each is false when
    // the client no longer listens (it closed the socket, or the socket already ended).
    bool accept();
    bool deliver(const std::string& text);
    bool closeFromServer(const std::string& reason = "the server closed the socket");
    bool drop(const std::string& message = "the socket dropped");

    // Brings the socket up and sends the opening of a session.
    bool openSession(const std::string& sid = "sid1");
    bool confirmNamespace();
    // One event of a JSON argument (a text written as JSON), with an acknowledgement id if given.
    bool serverEmit(const std::string& event, const std::string& jsonArgument, const std::string& ackId = "");

    const std::string& url() const { return url_; }
    bool listening() const { return listening_; }
    bool closedByClient() const { return closedByClient_; }
    // Every message the client sent while the socket was up, in order.
    const std::vector<std::string>& sent() const { return sent_; }
    // Every event among them.
    std::vector<Emitted> emitted() const;
    const std::vector<int>& silenceLimits() const { return silenceLimits_; }

private:
    bool end(bool clean, const std::string& text);

    Listener listener_;
    std::string url_;
    std::vector<std::string> sent_;
    std::vector<int> silenceLimits_;
    bool up_ = false;
    bool listening_ = false;
    bool closedByClient_ = false;
};

// Counts what a socket connection reports to its delegate.
struct RecordingSocketDelegate : platform::SocketIODelegate {
    int connects = 0;
    int closes = 0;
    std::vector<std::string> errors;
    void onConnect(platform::SocketIOClient&) override { ++connects; }
    void onClose(platform::SocketIOClient&) override { ++closes; }
    void onError(platform::SocketIOClient&, const std::string& message) override { errors.push_back(message); }
};

}  // namespace support
