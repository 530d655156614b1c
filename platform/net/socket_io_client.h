#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/polling_transport.h"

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
    // The connection failed: refused, a failed exchange or bytes that are no packet of the
    // protocol's opening. No callback follows either.
    virtual void onError(SocketIOClient& client, const std::string& message) = 0;
};

// A socket.io connection to the main namespace over Engine.IO 4 long polling. Events carry one
// text each: an emitted text goes out as the event's one string argument, and an incoming event's
// first argument reaches its handler as its text when it is a string, else as its compact JSON
// (an event without arguments gives ""). Every packet is checked before it is read; a packet
// that does not check is logged and skipped. Main thread.
class SocketIOClient : public std::enable_shared_from_this<SocketIOClient> {
public:
    using EventHandler = std::function<void(SocketIOClient& client, const std::string& payload)>;
    enum class State { Opening, Open, Connected, Closed };

    // A poll answer longer than this ends the connection.
    static constexpr std::size_t kMaxPayloadBytes = 1000000;

    // Starts the opening exchange with the server at `url` (http:// or https://, the socket.io path
    // is added). An empty transport means HTTP through libcurl.
    static std::shared_ptr<SocketIOClient> connect(const std::string& url, std::shared_ptr<SocketIODelegate> delegate,
                                                   std::shared_ptr<PollingTransport> transport = nullptr);

    SocketIOClient(const SocketIOClient&) = delete;
    SocketIOClient& operator=(const SocketIOClient&) = delete;

    // Binds the handler to the event name, replacing an earlier one.
    void on(const std::string& event, EventHandler handler);
    // Sends the event once connected; dropped before that and after the end.
    void emit(const std::string& event, const std::string& payload);
    // Tells the server the connection ends; nothing is reported any more.
    void disconnect();

    State state() const { return state_; }
    const std::string& sessionId() const { return sessionId_; }

private:
    SocketIOClient(std::string url, std::shared_ptr<SocketIODelegate> delegate,
                   std::shared_ptr<PollingTransport> transport);

    std::string sessionUrl() const;
    void start();
    void onHandshake(long status, const std::string& body);
    void poll();
    void onPoll(long status, const std::string& body);
    void handlePacket(std::string_view packet);
    void handleMessage(std::string_view message);
    void handleEvent(std::string_view packet);
    void queue(std::string packet);
    void flush();
    void fail(const std::string& message);
    void closedByServer();

    std::string pollUrl_;
    std::shared_ptr<SocketIODelegate> delegate_;
    std::shared_ptr<PollingTransport> transport_;
    std::map<std::string, EventHandler> handlers_;
    std::vector<std::string> outbox_;
    std::string sessionId_;
    State state_ = State::Opening;
    bool posting_ = false;
};

}  // namespace platform
