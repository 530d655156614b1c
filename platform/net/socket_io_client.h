#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/socket_transport.h"

namespace platform {

class SocketIOClient;

// What a connection tells its owner, on the main thread.
class SocketIODelegate {
public:
    virtual ~SocketIODelegate() = default;
    // The server accepted the connection to its main namespace.
    virtual void onConnect(SocketIOClient& client) { (void)client; }
    // The server ended the connection.
    virtual void onClose(SocketIOClient& client) = 0;
    // The connection failed: refused, dropped, silent past the ping time-out, or a server opening
    // that is no opening of the protocol. No callback follows either.
    virtual void onError(SocketIOClient& client, const std::string& message) = 0;
};

// A socket.io connection to the main namespace over Engine.IO 4 on a WebSocket, one packet a
// message. Events carry one text each: an emitted text goes out as the event's one string
// argument, and an incoming event's first argument, like an acknowledgement's, reaches its
// handler as its text when it is a string, else as its compact JSON (none gives ""). An incoming
// event that asks for an acknowledgement gets an empty one after its handler. Every packet is
// checked before it is read; a packet that does not check is logged and skipped. A server that
// sends nothing for its ping interval and ping time-out has gone. Main thread.
class SocketIOClient : public std::enable_shared_from_this<SocketIOClient> {
public:
    using EventHandler = std::function<void(SocketIOClient& client, const std::string& payload)>;
    using AckHandler = EventHandler;
    // Opening: the socket or the Engine.IO opening is awaited; Open: the namespace's confirmation
    // is; Closed: ended by either side; Failed: see failure().
    enum class State { Opening, Open, Connected, Closed, Failed };

    // A message longer than this fails the connection.
    static constexpr std::size_t kMaxPayloadBytes = 1000000;

    // Opens the socket to the server at `url` (http://, https://, ws:// or wss://; the socket.io
    // path is added). An empty transport means a WebSocket of its own.
    static std::shared_ptr<SocketIOClient> connect(const std::string& url, std::shared_ptr<SocketIODelegate> delegate,
                                                   std::shared_ptr<SocketTransport> transport = nullptr);
    ~SocketIOClient();

    SocketIOClient(const SocketIOClient&) = delete;
    SocketIOClient& operator=(const SocketIOClient&) = delete;

    // Binds the handler to the event name, replacing an earlier one.
    void on(const std::string& event, EventHandler handler);
    // Sends the event once connected; dropped before that and after the end.
    void emit(const std::string& event, const std::string& payload);
    // The same, and the server's acknowledgement reaches `ack` (never once the connection ends).
    void emit(const std::string& event, const std::string& payload, AckHandler ack);
    // Tells the server the connection ends; nothing is reported any more.
    void disconnect();

    State state() const { return state_; }
    const std::string& sessionId() const { return sessionId_; }
    // Why the connection failed; empty unless the state is Failed.
    const std::string& failure() const { return failure_; }
    // The socket's address.
    const std::string& socketUrl() const { return socketUrl_; }

private:
    SocketIOClient(const std::string& url, std::shared_ptr<SocketIODelegate> delegate,
                   std::shared_ptr<SocketTransport> transport);

    void start();
    void onFrame(const std::string& frame);
    void onOpening(std::string_view packet);
    void handleMessage(std::string_view message);
    void handleEvent(std::string_view packet);
    void handleAck(std::string_view packet);
    void sendEvent(const std::string& event, const std::string& payload, std::string ackId);
    void fail(const std::string& message);
    void closedByServer(const std::string& why);
    void end(State state);

    std::string socketUrl_;
    std::shared_ptr<SocketIODelegate> delegate_;
    std::shared_ptr<SocketTransport> transport_;
    std::map<std::string, EventHandler> handlers_;
    std::map<unsigned, AckHandler> acks_;
    unsigned nextAckId_ = 0;
    std::string sessionId_;
    std::string failure_;
    State state_ = State::Opening;
};

}  // namespace platform
