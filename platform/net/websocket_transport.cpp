// Built as C++17 (see platform/CMakeLists.txt): the packaged WebSocket library's headers name
// their constructors with template arguments, which C++20 no longer takes.
#include "platform/net/websocket_transport.h"

#include <asio/ssl/host_name_verification.hpp>
#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_client.hpp>

#include <exception>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/core/log.h"
#include "platform/runtime/main_thread_queue.h"

namespace platform {

struct WebSocketTransport::Inbox {
    Listener listener;
};

class WebSocketTransport::Link {
public:
    virtual ~Link() = default;
    virtual void start(const std::string& url) = 0;
    virtual void send(const std::string& text) = 0;
    virtual void setSilenceLimit(int milliseconds) = 0;
};

namespace {

constexpr long kOpenHandshakeMs = 10000;
// Bounds how long the transport's end waits for a server that ignores the closing handshake.
constexpr long kCloseHandshakeMs = 1000;

using Delivery = std::function<void(SocketTransport::Listener&)>;
using Post = std::function<void(Delivery)>;

// What ends the socket: reported once, and the listener hears nothing after it.
Delivery ending(bool clean, std::string text) {
    return [clean, text = std::move(text)](SocketTransport::Listener& listener) {
        SocketTransport::Listener ended = std::move(listener);
        listener = {};
        if (clean && ended.closed) ended.closed(text);
        if (!clean && ended.failed) ended.failed(text);
    };
}

template <typename Config>
class Endpoint final : public WebSocketTransport::Link {
    using Client = websocketpp::client<Config>;
    using Connection = typename Client::connection_ptr;
    using Message = typename Client::message_ptr;

public:
    Endpoint(std::size_t maxMessageBytes, Post post) : post_(std::move(post)) {
        // Failures reach the owner as reports; the library's own log would only repeat them.
        client_.clear_access_channels(websocketpp::log::alevel::all);
        client_.clear_error_channels(websocketpp::log::elevel::all);
        websocketpp::lib::error_code ec;
        client_.init_asio(ec);
        client_.set_max_message_size(maxMessageBytes);
        client_.set_open_handshake_timeout(kOpenHandshakeMs);
        client_.set_close_handshake_timeout(kCloseHandshakeMs);
    }

    ~Endpoint() override {
        if (!thread_.joinable()) return;
        asio::post(client_.get_io_service(), [this] { shutDown(); });
        thread_.join();
    }

    void start(const std::string& url) override {
        websocketpp::lib::error_code ec;
        if constexpr (std::is_same_v<Config, websocketpp::config::asio_tls_client>) {
            const std::string host = websocketpp::uri(url).get_host();
            client_.set_tls_init_handler([host](websocketpp::connection_hdl) {
                auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
                context->set_default_verify_paths();
                context->set_verify_mode(asio::ssl::verify_peer);
                context->set_verify_callback(asio::ssl::host_name_verification(host));
                return context;
            });
        }
        Connection connection = client_.get_connection(url, ec);
        if (ec) {
            post_(ending(false, "the address is no socket address (" + ec.message() + ")"));
            return;
        }
        connection->set_open_handler([this](websocketpp::connection_hdl) {
            open_ = true;
            armSilence();
            post_([](SocketTransport::Listener& listener) {
                // A copy: the call may close the transport, which empties the listener.
                const auto opened = listener.opened;
                if (opened) opened();
            });
        });
        connection->set_message_handler([this](websocketpp::connection_hdl, Message message) {
            if (ended_) return;
            armSilence();
            if (message->get_opcode() != websocketpp::frame::opcode::text) {
                post_([](SocketTransport::Listener&) { Log::warning("socket: a binary message skipped"); });
                return;
            }
            post_([text = message->get_payload()](SocketTransport::Listener& listener) {
                const auto received = listener.received;
                if (received) received(text);
            });
        });
        connection->set_fail_handler([this](websocketpp::connection_hdl handle) {
            end(false, "the socket did not open (" + errorOf(handle) + ")");
        });
        connection->set_close_handler([this](websocketpp::connection_hdl handle) { closed(handle); });
        handle_ = connection->get_handle();
        client_.connect(connection);
        thread_ = std::thread([this] { run(); });
    }

    void send(const std::string& text) override {
        asio::post(client_.get_io_service(), [this, text] {
            if (!open_ || ended_) return;
            websocketpp::lib::error_code ec;
            client_.send(handle_, text, websocketpp::frame::opcode::text, ec);
            if (ec) end(false, "a send failed (" + ec.message() + ")");
        });
    }

    void setSilenceLimit(int milliseconds) override {
        asio::post(client_.get_io_service(), [this, milliseconds] {
            silenceLimitMs_ = milliseconds > 0 ? milliseconds : 0;
            armSilence();
        });
    }

private:
    void run() {
        try {
            client_.run();
        } catch (const std::exception& e) {
            end(false, std::string("the socket's thread stopped (") + e.what() + ")");
        }
    }

    std::string errorOf(websocketpp::connection_hdl handle) {
        websocketpp::lib::error_code ec;
        Connection connection = client_.get_con_from_hdl(handle, ec);
        if (ec) return ec.message();
        return connection->get_ec() ? connection->get_ec().message() : std::string("no reason given");
    }

    void closed(websocketpp::connection_hdl handle) {
        open_ = false;
        websocketpp::lib::error_code ec;
        Connection connection = client_.get_con_from_hdl(handle, ec);
        if (ec) {
            end(false, "the socket ended (" + ec.message() + ")");
            return;
        }
        const auto remote = connection->get_remote_close_code();
        const std::string codes = "code " + std::to_string(remote) +
                                  (connection->get_remote_close_reason().empty()
                                       ? std::string()
                                       : " \"" + connection->get_remote_close_reason() + "\"");
        const bool clean = !connection->get_ec() && (remote == websocketpp::close::status::normal ||
                                                     remote == websocketpp::close::status::going_away);
        if (clean) {
            end(true, "the server closed the socket (" + codes + ")");
        } else if (connection->get_ec()) {
            end(false, "the socket dropped (" + connection->get_ec().message() + ", " + codes + ")");
        } else {
            end(false, "the socket dropped (" + codes + ")");
        }
    }

    // Reports the end once; the socket, if still up, is closed.
    void end(bool clean, std::string text) {
        stopSilence();
        if (ended_) return;
        ended_ = true;
        post_(ending(clean, std::move(text)));
    }

    // A pending timer keeps the socket's thread running, so an old one is cancelled, not left to
    // run out; the generation catches one that fired just before.
    void stopSilence() {
        ++silenceGeneration_;
        if (silence_) silence_->cancel();
        silence_.reset();
    }

    void armSilence() {
        stopSilence();
        const unsigned generation = silenceGeneration_;
        if (!open_ || ended_ || silenceLimitMs_ == 0) return;
        const int limit = silenceLimitMs_;
        silence_ = client_.set_timer(limit, [this, generation, limit](const websocketpp::lib::error_code& ec) {
            if (ec || generation != silenceGeneration_ || ended_) return;
            end(false, "the server sent nothing for " + std::to_string(limit) + " ms");
            // A silent server would not answer a closing handshake either: the socket is dropped.
            client_.stop();
        });
    }

    // The closing handshake of an open socket; one still opening is abandoned.
    void shutDown() {
        ended_ = true;
        stopSilence();
        websocketpp::lib::error_code ec;
        Connection connection = client_.get_con_from_hdl(handle_, ec);
        if (ec) return;
        if (connection->get_state() == websocketpp::session::state::open) {
            connection->close(websocketpp::close::status::normal, "", ec);
        } else if (connection->get_state() == websocketpp::session::state::connecting) {
            client_.stop();
        }
    }

    Client client_;
    Post post_;
    std::thread thread_;
    // Below: the socket's thread only, once it runs.
    websocketpp::connection_hdl handle_;
    bool open_ = false;
    bool ended_ = false;
    int silenceLimitMs_ = 0;
    unsigned silenceGeneration_ = 0;
    typename Client::timer_ptr silence_;
};

}  // namespace

WebSocketTransport::WebSocketTransport(std::size_t maxMessageBytes)
    : maxMessageBytes_(maxMessageBytes), inbox_(std::make_shared<Inbox>()) {}

WebSocketTransport::~WebSocketTransport() = default;

void WebSocketTransport::open(const std::string& url, Listener listener) {
    link_.reset();
    inbox_ = std::make_shared<Inbox>();
    inbox_->listener = std::move(listener);
    std::weak_ptr<Inbox> weak = inbox_;
    Post post = [weak](Delivery delivery) {
        MainThreadQueue::getInstance().post([weak, delivery = std::move(delivery)] {
            // Held for the call: a listener may end the transport.
            if (std::shared_ptr<Inbox> inbox = weak.lock()) delivery(inbox->listener);
        });
    };
    if (url.rfind("wss://", 0) == 0) {
        link_ = std::make_unique<Endpoint<websocketpp::config::asio_tls_client>>(maxMessageBytes_, post);
    } else if (url.rfind("ws://", 0) == 0) {
        link_ = std::make_unique<Endpoint<websocketpp::config::asio_client>>(maxMessageBytes_, post);
    } else {
        post(ending(false, "the address is not ws:// or wss://"));
        return;
    }
    link_->start(url);
}

void WebSocketTransport::send(const std::string& text) {
    if (link_) link_->send(text);
}

void WebSocketTransport::setSilenceLimit(int milliseconds) {
    if (link_) link_->setSilenceLimit(milliseconds);
}

void WebSocketTransport::close() {
    inbox_->listener = {};
    // The link's end closes the socket after what was sent before.
    link_.reset();
}

}  // namespace platform
