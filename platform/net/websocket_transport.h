#pragma once
#include <cstddef>
#include <memory>

#include "platform/net/socket_transport.h"

namespace platform {

// A WebSocket through the packaged WebSocket library on standalone Asio, on a thread of its own;
// wss:// checks the server's certificate and name against the system's trusted roots. Frames
// longer than the message limit, and frames that break the protocol, fail the socket.
// Destroying the transport closes the socket and waits for its thread, at most about a second
// for a server that does not answer the closing handshake.
class WebSocketTransport : public SocketTransport {
public:
    explicit WebSocketTransport(std::size_t maxMessageBytes);
    ~WebSocketTransport() override;

    void open(const std::string& url, Listener listener) override;
    void send(const std::string& text) override;
    void setSilenceLimit(int milliseconds) override;
    void close() override;

    class Link;

private:
    struct Inbox;
    std::size_t maxMessageBytes_;
    std::shared_ptr<Inbox> inbox_;
    std::unique_ptr<Link> link_;
};

}  // namespace platform
