#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/polling_transport.h"
#include "platform/net/socket_io_client.h"

namespace support {

// The server side of a long-polling socket.io connection, answered by the test: it keeps every
// exchange the client starts and answers the oldest open one of a method on request, at once and
// on the calling thread. Helpers speak the opening, the namespace confirmation and events.
class PollingServerDouble : public platform::PollingTransport {
public:
    struct Exchange {
        std::string method;
        std::string url;
        std::string body;
        Done done;
        bool answered = false;
    };
    // One emitted event of the client: its name and its text argument.
    struct Emitted {
        std::string event;
        std::string payload;
        bool operator==(const Emitted& other) const { return event == other.event && payload == other.payload; }
    };

    void get(const std::string& url, Done done) override;
    void post(const std::string& url, std::string body, Done done) override;

    // Answers the oldest open exchange of the method ("GET" or "POST"); false when none is open.
    bool answer(const std::string& method, long status, const std::string& body);
    std::size_t open(const std::string& method) const;
    const std::vector<Exchange>& exchanges() const { return exchanges_; }
    // Every POST body so far, in order.
    std::vector<std::string> posted() const;
    // Every event the client posted, in order.
    std::vector<Emitted> emitted() const;

    // Answers the opening GET with a session, then the client's namespace join with its
    // confirmation (on the next poll); false when the client did not ask for them.
    bool openSession(const std::string& sid = "sid1");
    bool confirmNamespace();
    // Answers the open poll with one event of a JSON argument (a text written as JSON).
    bool serverEmit(const std::string& event, const std::string& jsonArgument);
    // Answers every open POST with "ok".
    void acceptSends();

private:
    std::vector<Exchange> exchanges_;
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
