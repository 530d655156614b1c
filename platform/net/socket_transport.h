#pragma once
#include <functional>
#include <string>

namespace platform {

// One message socket to a server: whole text messages both ways. What the socket does reaches
// the listener on the main thread; after close() or the transport's end nothing more does.
class SocketTransport {
public:
    struct Listener {
        std::function<void()> opened;
        std::function<void(const std::string& text)> received;
        // The server closed the socket with its closing handshake.
        std::function<void(const std::string& reason)> closed;
        // No socket came up, it dropped without a closing handshake, the server broke the
        // protocol or stayed silent beyond the limit. Nothing follows.
        std::function<void(const std::string& message)> failed;
    };
    virtual ~SocketTransport() = default;

    // Opens a socket to a ws:// or wss:// address.
    virtual void open(const std::string& url, Listener listener) = 0;
    // Sends one text message once the socket is open; dropped otherwise.
    virtual void send(const std::string& text) = 0;
    // A server that sends nothing for this long has gone: the socket fails. Each message it sends
    // starts the wait again; 0 waits for ever.
    virtual void setSilenceLimit(int milliseconds) = 0;
    // Starts the closing handshake; what was sent before still goes out first.
    virtual void close() = 0;
};

}  // namespace platform
