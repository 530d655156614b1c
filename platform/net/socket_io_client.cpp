#include "platform/net/socket_io_client.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>

#include "platform/core/log.h"
#include "platform/net/http_polling_transport.h"
#include "platform/runtime/main_thread_queue.h"

namespace platform {
namespace {

// Engine.IO packet types (the first character of a packet).
constexpr char kEngineOpen = '0';
constexpr char kEngineClose = '1';
constexpr char kEnginePing = '2';
constexpr char kEnginePong = '3';
constexpr char kEngineMessage = '4';
constexpr char kEngineNoop = '6';
// socket.io packet types (the first character of an Engine.IO message).
constexpr char kConnect = '0';
constexpr char kDisconnect = '1';
constexpr char kEvent = '2';
constexpr char kConnectError = '4';
// Packets of one polling body are joined by the record separator.
constexpr char kSeparator = '\x1e';

void logBad(std::string_view what, std::string_view packet) {
    // The start is enough to recognise a packet; a long one would flood the log.
    constexpr std::size_t kShown = 64;
    Log::error("socket.io: " + std::string(what) + ": \"" + std::string(packet.substr(0, kShown)) +
               (packet.size() > kShown ? "...\"" : "\""));
}

std::vector<std::string_view> splitPackets(std::string_view body) {
    std::vector<std::string_view> packets;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = body.find(kSeparator, start);
        packets.push_back(body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return packets;
        start = end + 1;
    }
}

bool parseObject(std::string_view text, rapidjson::Document& document) {
    document.Parse(text.data(), text.size());
    return !document.HasParseError() && document.IsObject();
}

std::string compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool positiveInt(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    return member != object.MemberEnd() && member->value.IsInt() && member->value.GetInt() > 0;
}

}  // namespace

std::shared_ptr<SocketIOClient> SocketIOClient::connect(const std::string& url,
                                                        std::shared_ptr<SocketIODelegate> delegate,
                                                        std::shared_ptr<PollingTransport> transport) {
    if (!transport) transport = std::make_shared<HttpPollingTransport>();
    std::shared_ptr<SocketIOClient> client(new SocketIOClient(url, std::move(delegate), std::move(transport)));
    client->start();
    return client;
}

SocketIOClient::SocketIOClient(std::string url, std::shared_ptr<SocketIODelegate> delegate,
                               std::shared_ptr<PollingTransport> transport)
    : delegate_(std::move(delegate)), transport_(std::move(transport)) {
    if (url.empty() || url.back() != '/') url.push_back('/');
    pollUrl_ = url + "socket.io/?EIO=4&transport=polling";
}

std::string SocketIOClient::sessionUrl() const { return pollUrl_ + "&sid=" + sessionId_; }

void SocketIOClient::on(const std::string& event, EventHandler handler) { handlers_[event] = std::move(handler); }

void SocketIOClient::start() {
    if (pollUrl_.rfind("http://", 0) != 0 && pollUrl_.rfind("https://", 0) != 0) {
        // Reported once the caller holds the client, as every other failure is.
        std::weak_ptr<SocketIOClient> weak = weak_from_this();
        MainThreadQueue::getInstance().post([weak] {
            if (auto self = weak.lock()) self->fail("the address is not http:// or https://");
        });
        return;
    }
    std::weak_ptr<SocketIOClient> weak = weak_from_this();
    transport_->get(pollUrl_, [weak](long status, std::string body) {
        if (auto self = weak.lock()) self->onHandshake(status, body);
    });
}

void SocketIOClient::onHandshake(long status, const std::string& body) {
    if (state_ != State::Opening) return;
    if (status != 200) {
        fail("the opening exchange failed (status " + std::to_string(status) + ")");
        return;
    }
    if (body.size() > kMaxPayloadBytes) {
        fail("the opening answer is too long");
        return;
    }
    const std::vector<std::string_view> packets = splitPackets(body);
    const std::string_view open = packets.front();
    rapidjson::Document document;
    if (open.empty() || open.front() != kEngineOpen || !parseObject(open.substr(1), document)) {
        logBad("not an opening packet", open);
        fail("the server's opening is no Engine.IO opening");
        return;
    }
    const auto sid = document.FindMember("sid");
    if (sid == document.MemberEnd() || !sid->value.IsString() || sid->value.GetStringLength() == 0 ||
        !positiveInt(document, "pingInterval") || !positiveInt(document, "pingTimeout")) {
        logBad("an opening without a session, ping interval or ping time-out", open);
        fail("the server's opening lacks its session");
        return;
    }
    // The session goes into every later address, so only URL-safe characters are taken.
    const std::string session(sid->value.GetString(), sid->value.GetStringLength());
    for (const char c : session) {
        const bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.';
        if (!safe) {
            logBad("a session of characters unsafe in an address", open);
            fail("the server's session is not URL-safe");
            return;
        }
    }
    sessionId_ = session;
    state_ = State::Open;
    for (std::size_t i = 1; i < packets.size() && state_ != State::Closed; ++i) handlePacket(packets[i]);
    if (state_ == State::Closed) return;
    // Joins the main namespace.
    queue(std::string(1, kEngineMessage) + kConnect);
    poll();
}

void SocketIOClient::poll() {
    std::weak_ptr<SocketIOClient> weak = weak_from_this();
    transport_->get(sessionUrl(), [weak](long status, std::string body) {
        if (auto self = weak.lock()) self->onPoll(status, body);
    });
}

void SocketIOClient::onPoll(long status, const std::string& body) {
    if (state_ == State::Closed || state_ == State::Opening) return;
    if (status != 200) {
        fail("a poll failed (status " + std::to_string(status) + ")");
        return;
    }
    if (body.size() > kMaxPayloadBytes) {
        fail("a poll answer is too long");
        return;
    }
    // A handler may drop the last outside share of the client.
    std::shared_ptr<SocketIOClient> keep = shared_from_this();
    for (const std::string_view packet : splitPackets(body)) {
        handlePacket(packet);
        if (state_ == State::Closed) return;
    }
    poll();
}

void SocketIOClient::handlePacket(std::string_view packet) {
    if (packet.empty()) {
        logBad("an empty packet", packet);
        return;
    }
    switch (packet.front()) {
        case kEngineClose:
            closedByServer();
            return;
        case kEnginePing:
            queue(std::string(1, kEnginePong) + std::string(packet.substr(1)));
            return;
        case kEnginePong:
        case kEngineNoop:
            return;
        case kEngineMessage:
            handleMessage(packet.substr(1));
            return;
        default:
            logBad("an unknown Engine.IO packet", packet);
    }
}

void SocketIOClient::handleMessage(std::string_view message) {
    if (message.empty()) {
        logBad("an empty message", message);
        return;
    }
    switch (message.front()) {
        case kConnect: {
            rapidjson::Document document;
            if (state_ != State::Open || !parseObject(message.substr(1), document)) {
                logBad("an unexpected or malformed connect", message);
                return;
            }
            state_ = State::Connected;
            std::shared_ptr<SocketIODelegate> delegate = delegate_;
            if (delegate) delegate->onConnect(*this);
            return;
        }
        case kDisconnect:
            closedByServer();
            return;
        case kEvent:
            if (state_ == State::Connected) {
                handleEvent(message.substr(1));
            } else {
                logBad("an event before the connect", message);
            }
            return;
        case kConnectError:
            logBad("the server refused the namespace", message);
            fail("the server refused the connection");
            return;
        default:
            // Acknowledgements and binary packets are nothing this client asks for.
            logBad("an unsupported socket.io packet", message);
    }
}

void SocketIOClient::handleEvent(std::string_view packet) {
    std::string_view rest = packet;
    if (!rest.empty() && rest.front() == '/') {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos || rest.substr(0, comma) != "/") {
            logBad("an event of another namespace", packet);
            return;
        }
        rest.remove_prefix(comma + 1);
    }
    while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') rest.remove_prefix(1);
    rapidjson::Document document;
    document.Parse(rest.data(), rest.size());
    if (document.HasParseError() || !document.IsArray() || document.Empty() || !document[0].IsString()) {
        logBad("an event that is no array led by its name", packet);
        return;
    }
    const std::string name(document[0].GetString(), document[0].GetStringLength());
    std::string payload;
    if (document.Size() > 1) {
        const rapidjson::Value& argument = document[1];
        payload = argument.IsString() ? std::string(argument.GetString(), argument.GetStringLength()) : compact(argument);
    }
    const auto bound = handlers_.find(name);
    if (bound == handlers_.end()) return;
    // A copy, as the handler may bind or end the connection.
    EventHandler handler = bound->second;
    if (handler) handler(*this, payload);
}

void SocketIOClient::emit(const std::string& event, const std::string& payload) {
    if (state_ != State::Connected) {
        Log::debug("socket.io: \"" + event + "\" dropped, not connected");
        return;
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    writer.String(event.data(), static_cast<rapidjson::SizeType>(event.size()));
    writer.String(payload.data(), static_cast<rapidjson::SizeType>(payload.size()));
    writer.EndArray();
    queue(std::string(1, kEngineMessage) + kEvent + std::string(buffer.GetString(), buffer.GetSize()));
}

void SocketIOClient::queue(std::string packet) {
    outbox_.push_back(std::move(packet));
    flush();
}

void SocketIOClient::flush() {
    // The server takes one sending exchange at a time per session.
    if (posting_ || outbox_.empty() || sessionId_.empty() || state_ == State::Closed) return;
    std::string body;
    for (const std::string& packet : outbox_) {
        if (!body.empty()) body.push_back(kSeparator);
        body += packet;
    }
    outbox_.clear();
    posting_ = true;
    std::weak_ptr<SocketIOClient> weak = weak_from_this();
    transport_->post(sessionUrl(), std::move(body), [weak](long status, std::string) {
        auto self = weak.lock();
        if (!self) return;
        self->posting_ = false;
        if (self->state_ == State::Closed) return;
        if (status != 200) {
            self->fail("a send failed (status " + std::to_string(status) + ")");
            return;
        }
        self->flush();
    });
}

void SocketIOClient::disconnect() {
    if (state_ == State::Closed) return;
    const bool hadSession = !sessionId_.empty();
    state_ = State::Closed;
    outbox_.clear();
    if (hadSession) {
        // The leave of the namespace and the end of the session, sent whatever else is in flight;
        // its answer is not awaited.
        std::string body = std::string(1, kEngineMessage) + kDisconnect + kSeparator + kEngineClose;
        transport_->post(sessionUrl(), std::move(body), {});
    }
    delegate_.reset();
}

void SocketIOClient::fail(const std::string& message) {
    if (state_ == State::Closed) return;
    state_ = State::Closed;
    Log::warning("socket.io: " + message);
    std::shared_ptr<SocketIODelegate> delegate = std::move(delegate_);
    if (delegate) delegate->onError(*this, message);
}

void SocketIOClient::closedByServer() {
    if (state_ == State::Closed) return;
    state_ = State::Closed;
    Log::info("socket.io: the server ended the connection");
    std::shared_ptr<SocketIODelegate> delegate = std::move(delegate_);
    if (delegate) delegate->onClose(*this);
}

}  // namespace platform
