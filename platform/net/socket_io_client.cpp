/*
 * Speaks socket.io over Engine.IO on one socket: frames enter through onFrame, which strips the
 * Engine.IO type and passes messages to handleMessage, and from there to the event or
 * acknowledgement handling. The state goes from Opening to Open when the server's opening is
 * accepted, and to Connected once the namespace is joined; events pass only in Connected. Closed
 * and Failed are final, and whichever of disconnect, closedByServer and fail comes first decides
 * how the connection ended. Outgoing events are framed in sendEvent, while acks_ keeps the
 * handlers still waiting for an answer, by id.
 */
#include "platform/net/socket_io_client.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/net/websocket_transport.h"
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
constexpr char kAck = '3';
constexpr char kConnectError = '4';
// A server that opened the socket but sends no opening within this long has gone.
constexpr int kOpeningSilenceMs = 20000;

void logBad(std::string_view what, std::string_view packet) {
    // The start is enough to recognise a packet; a long one would flood the log.
    constexpr std::size_t kShown = 64;
    // A packet of exactly 64 bytes is shown whole; one of 65 loses its last byte and gains the
    // dots.
    Log::error("socket.io: " + std::string(what) + ": \"" + std::string(packet.substr(0, kShown)) +
               (packet.size() > kShown ? "...\"" : "\""));
}

// Reads the namespace prefix ("/," for the main one) and the acknowledgement id before a
// packet's JSON. False for another namespace or an id past nine digits.
bool splitHeader(std::string_view packet, std::string_view& id, std::string_view& json) {
    // The returned views point into the packet and live no longer than its storage. For /,12["a"]
    // the id is 12 and the JSON is ["a"]; without digits the id is empty, meaning no
    // acknowledgement is asked for.
    std::string_view rest = packet;
    if (!rest.empty() && rest.front() == '/') {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos || rest.substr(0, comma) != "/") return false;
        rest.remove_prefix(comma + 1);
    }
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    // Nine digits reach 999999999 at most, so handleAck can convert an id without std::stoul
    // throwing or the value outgrowing a 32-bit unsigned.
    if (digits > 9) return false;
    id = rest.substr(0, digits);
    json = rest.substr(digits);
    return true;
}

bool parseObject(std::string_view text, rapidjson::Document& document) {
    // The length is passed because a view into a longer packet has no terminator of its own.
    document.Parse(text.data(), text.size());
    return !document.HasParseError() && document.IsObject();
}

std::string compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// A positive whole number of milliseconds, 0 when the member is none.
int positiveInt(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    // IsInt turns away strings, fractions and numbers past 32 bits: 25000 comes back as it is,
    // while "25000", -5 and a missing member all give 0.
    if (member == object.MemberEnd() || !member->value.IsInt() || member->value.GetInt() <= 0) return 0;
    return member->value.GetInt();
}

// The argument at `at` of an event or acknowledgement array as its handler gets it.
std::string argumentAt(const rapidjson::Value& array, rapidjson::SizeType at) {
    if (array.Size() <= at) return {};
    const rapidjson::Value& argument = array[at];
    // A string loses its quotes and anything else becomes JSON text: argument 1 of ["move","x"] is
    // x, and of ["move",{"x":1}] it is {"x":1}. A handler therefore cannot tell the string "5"
    // from the number 5, nor a missing argument from an empty string.
    return argument.IsString() ? std::string(argument.GetString(), argument.GetStringLength()) : compact(argument);
}

// http:// and https:// name the server as the game's settings do; the socket goes to ws:// and
// wss:// of the same place.
std::string socketAddress(std::string url) {
    if (url.rfind("http://", 0) == 0) {
        url.replace(0, 4, "ws");
    } else if (url.rfind("https://", 0) == 0) {
        url.replace(0, 5, "wss");
    }
    if (url.empty() || url.back() != '/') url.push_back('/');
    return url + "socket.io/?EIO=4&transport=websocket";
}

}  // namespace


std::shared_ptr<SocketIOClient> SocketIOClient::connect(const std::string& url,
                                                        std::shared_ptr<SocketIODelegate> delegate,
                                                        std::shared_ptr<SocketTransport> transport) {
    // The default transport gets the same limit that onFrame checks.
    if (!transport) transport = std::make_shared<WebSocketTransport>(kMaxPayloadBytes);
    std::shared_ptr<SocketIOClient> client(new SocketIOClient(url, std::move(delegate), std::move(transport)));
    // Kept out of the constructor, because weak_from_this() yields nothing until a shared_ptr owns
    // the client.
    client->start();
    return client;
}

SocketIOClient::SocketIOClient(const std::string& url, std::shared_ptr<SocketIODelegate> delegate,
                               std::shared_ptr<SocketTransport> transport)
    : socketUrl_(socketAddress(url)), delegate_(std::move(delegate)), transport_(std::move(transport)) {}

SocketIOClient::~SocketIOClient() {
    // A client dropped while still live closes its socket without a word to the delegate. In the
    // two final states the socket has already been told to close.
    if (state_ != State::Closed && state_ != State::Failed) transport_->close();
}

// One handler per event name: binding again replaces the earlier one, and an empty handler leaves
// the event unheard though still acknowledged.
void SocketIOClient::on(const std::string& event, EventHandler handler) { handlers_[event] = std::move(handler); }

void SocketIOClient::start() {
    // The callbacks hold the client weakly, so they do not keep it alive and do nothing once it is
    // gone. Each successful lock keeps it alive until that callback returns.
    std::weak_ptr<SocketIOClient> weak = weak_from_this();
    if (socketUrl_.rfind("ws://", 0) != 0 && socketUrl_.rfind("wss://", 0) != 0) {
        // Reported once the caller holds the client, as every other failure is.
        MainThreadQueue::getInstance().post([weak] {
            if (auto self = weak.lock()) self->fail("the address is not http://, https://, ws:// or wss://");
        });
        return;
    }
    SocketTransport::Listener listener;
    listener.received = [weak](const std::string& frame) {
        if (auto self = weak.lock()) self->onFrame(frame);
    };
    listener.closed = [weak](const std::string& why) {
        if (auto self = weak.lock()) self->closedByServer(why);
    };
    listener.failed = [weak](const std::string& message) {
        if (auto self = weak.lock()) self->fail(message);
    };
    transport_->open(socketUrl_, std::move(listener));
    // Holds until onOpening replaces it with a limit worked out from the server's own ping
    // figures.
    transport_->setSilenceLimit(kOpeningSilenceMs);
}

void SocketIOClient::onFrame(const std::string& frame) {
    // A frame arriving after the end is dropped, so it can neither revive the connection nor reach
    // a handler.
    if (state_ == State::Closed || state_ == State::Failed) return;
    // Checked here too, as a transport handed to connect() need not have been built with this
    // limit.
    if (frame.size() > kMaxPayloadBytes) {
        fail("a message is too long");
        return;
    }
    const std::string_view packet = frame;
    // The first frame has to be the opening: onOpening either moves on to Open or fails the
    // connection.
    if (state_ == State::Opening) {
        onOpening(packet);
        return;
    }
    if (packet.empty()) {
        logBad("an empty packet", packet);
        return;
    }
    // A handler may drop the last outside share of the client.
    std::shared_ptr<SocketIOClient> keep = shared_from_this();
    switch (packet.front()) {
        case kEngineClose:
            closedByServer("the server ended the session");
            return;
        case kEnginePing:
            // The pong repeats whatever followed the ping's type, so 2abc is answered with 3abc.
            transport_->send(std::string(1, kEnginePong) + std::string(packet.substr(1)));
            return;
        case kEnginePong:
        case kEngineNoop:
            return;
        case kEngineMessage:
            handleMessage(packet.substr(1));
            return;
        default:
            // Logged and skipped; one odd packet does not end the connection.
            logBad("an unknown Engine.IO packet", packet);
    }
}

void SocketIOClient::onOpening(std::string_view open) {
    rapidjson::Document document;
    if (open.empty() || open.front() != kEngineOpen || !parseObject(open.substr(1), document)) {
        logBad("not an opening packet", open);
        fail("the server's opening is no Engine.IO opening");
        return;
    }
    const auto sid = document.FindMember("sid");
    const int pingInterval = positiveInt(document, "pingInterval");
    const int pingTimeout = positiveInt(document, "pingTimeout");
    // positiveInt gives 0 for a missing or unusable figure, so both cases are caught here, before
    // the figures are used for the silence limit.
    if (sid == document.MemberEnd() || !sid->value.IsString() || sid->value.GetStringLength() == 0 ||
        pingInterval == 0 || pingTimeout == 0) {
        logBad("an opening without a session, ping interval or ping time-out", open);
        fail("the server's opening lacks its session");
        return;
    }
    sessionId_.assign(sid->value.GetString(), sid->value.GetStringLength());
    state_ = State::Open;
    // The server pings once an interval and gives up on a pong after its time-out; no ping within
    // both means it has gone, however quiet the socket looks.
    const long long silence = static_cast<long long>(pingInterval) + pingTimeout;
    // An interval of 25000 and a time-out of 20000 give 45000 ms. The sum is taken in 64 bits
    // because two large ints could overflow, then capped to what the parameter holds.
    transport_->setSilenceLimit(silence > INT32_MAX ? INT32_MAX : static_cast<int>(silence));
    // Joins the main namespace.
    transport_->send(std::string(1, kEngineMessage) + kConnect);
}

void SocketIOClient::handleMessage(std::string_view message) {
    if (message.empty()) {
        logBad("an empty message", message);
        return;
    }
    switch (message.front()) {
        case kConnect: {
            rapidjson::Document document;
            // A repeated connect while already Connected also ends up here and is ignored, so
            // onConnect runs at most once per client.
            if (state_ != State::Open || !parseObject(message.substr(1), document)) {
                logBad("an unexpected or malformed connect", message);
                return;
            }
            // Set before the callback, so the delegate can emit from within onConnect.
            state_ = State::Connected;
            // The local share keeps the delegate alive through the call even if it calls
            // disconnect(), which resets delegate_.
            std::shared_ptr<SocketIODelegate> delegate = delegate_;
            if (delegate) delegate->onConnect(*this);
            return;
        }
        case kDisconnect:
            // Only the main namespace is used, so leaving it ends the whole connection.
            closedByServer("the server left the namespace");
            return;
        case kEvent:
        case kAck:
            if (state_ != State::Connected) {
                logBad("an event or acknowledgement before the connect", message);
            } else if (message.front() == kEvent) {
                handleEvent(message.substr(1));
            } else {
                handleAck(message.substr(1));
            }
            return;
        case kConnectError:
            logBad("the server refused the namespace", message);
            fail("the server refused the connection");
            return;
        default:
            // Binary packets carry nothing this client asks for.
            logBad("an unsupported socket.io packet", message);
    }
}

void SocketIOClient::handleEvent(std::string_view packet) {
    std::string_view id;
    std::string_view json;
    if (!splitHeader(packet, id, json)) {
        logBad("an event of another namespace or a bad id", packet);
        return;
    }
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    // The empty check must come before document[0], which may not be read on an empty array.
    if (document.HasParseError() || !document.IsArray() || document.Empty() || !document[0].IsString()) {
        logBad("an event that is no array led by its name", packet);
        return;
    }
    const std::string name(document[0].GetString(), document[0].GetStringLength());
    // Only the first argument after the name is handed on; later ones are ignored.
    const std::string payload = argumentAt(document, 1);
    const auto bound = handlers_.find(name);
    if (bound != handlers_.end() && bound->second) {
        // A copy, as the handler may bind or end the connection.
        EventHandler handler = bound->second;
        handler(*this, payload);
    }
    // The server waits on its acknowledgement whether or not anything listens.
    if (!id.empty() && state_ == State::Connected) {
        // An event 17["move","x"] is answered with 4317[]: message, acknowledgement, the id as
        // received, no arguments. The state is tested again because the handler may have
        // disconnected.
        transport_->send(std::string(1, kEngineMessage) + kAck + std::string(id) + "[]");
    }
}

void SocketIOClient::handleAck(std::string_view packet) {
    std::string_view id;
    std::string_view json;
    if (!splitHeader(packet, id, json) || id.empty()) {
        logBad("an acknowledgement without an id", packet);
        return;
    }
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    if (document.HasParseError() || !document.IsArray()) {
        logBad("an acknowledgement that is no array", packet);
        return;
    }
    // The id has one to nine digits by now, so the conversion cannot fail.
    const auto waiting = acks_.find(static_cast<unsigned>(std::stoul(std::string(id))));
    if (waiting == acks_.end()) {
        logBad("an acknowledgement never asked for", packet);
        return;
    }
    // Taken out and erased before the call: the handler may emit with a new acknowledgement or
    // disconnect, either of which changes acks_, and a second answer with the same id finds
    // nothing.
    AckHandler handler = std::move(waiting->second);
    acks_.erase(waiting);
    if (handler) handler(*this, argumentAt(document, 0));
}

void SocketIOClient::emit(const std::string& event, const std::string& payload) { sendEvent(event, payload, {}); }

void SocketIOClient::emit(const std::string& event, const std::string& payload, AckHandler ack) {
    if (state_ != State::Connected) {
        // No answer can come for an event that is not sent, so the acknowledgement handler is
        // discarded without being called; sendEvent only logs the drop.
        sendEvent(event, payload, {});
        return;
    }
    // Ids stay within the nine digits a reader takes.
    const unsigned id = nextAckId_;
    // After 999999999 the next id is 0.
    nextAckId_ = (nextAckId_ + 1) % 1000000000u;
    // Stored before the send, so the handler is in place whenever the answer comes.
    acks_[id] = std::move(ack);
    sendEvent(event, payload, std::to_string(id));
}

void SocketIOClient::sendEvent(const std::string& event, const std::string& payload, std::string ackId) {
    if (state_ != State::Connected) {
        Log::debug("socket.io: \"" + event + "\" dropped, not connected");
        return;
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    writer.String(event.data(), static_cast<rapidjson::SizeType>(event.size()));
    // The payload travels as one JSON string, with its quotes escaped, even when it is JSON text
    // itself; an empty payload is still sent as "".
    writer.String(payload.data(), static_cast<rapidjson::SizeType>(payload.size()));
    writer.EndArray();
    // Event move with payload x goes out as 42["move","x"], and with acknowledgement id 5 as
    // 425["move","x"].
    transport_->send(std::string(1, kEngineMessage) + kEvent + ackId +
                     std::string(buffer.GetString(), buffer.GetSize()));
}

void SocketIOClient::disconnect() {
    if (state_ == State::Closed || state_ == State::Failed) return;
    // The leave of the namespace goes out before the socket's closing handshake.
    if (state_ == State::Connected) transport_->send(std::string(1, kEngineMessage) + kDisconnect);
    // The state changes before the close, so any closed or failed report the transport makes from
    // then on stops at the state check.
    end(State::Closed);
    transport_->close();
    // A disconnect asked for by this side calls neither onClose nor onError.
    delegate_.reset();
}

void SocketIOClient::end(State state) {
    state_ = state;
    // Handlers still waiting are dropped uncalled, so a caller must not count on every
    // acknowledgement arriving.
    acks_.clear();
}

void SocketIOClient::fail(const std::string& message) {
    // Only the first ending counts; later reports change neither the state nor the stored failure.
    if (state_ == State::Closed || state_ == State::Failed) return;
    end(State::Failed);
    failure_ = message;
    transport_->close();
    Log::warning("socket.io: " + message);
    // Moving the delegate out leaves delegate_ empty, so it gets no further call and the client no
    // longer keeps it alive once onError returns.
    std::shared_ptr<SocketIODelegate> delegate = std::move(delegate_);
    if (delegate) delegate->onError(*this, message);
}

// Shared by an Engine.IO close, a namespace disconnect and the socket closing. The reason is only
// logged, as onClose does not carry it.
void SocketIOClient::closedByServer(const std::string& why) {
    if (state_ == State::Closed || state_ == State::Failed) return;
    end(State::Closed);
    transport_->close();
    Log::info("socket.io: the connection ended: " + why);
    // Released as in fail(), after the state is final, so a delegate that calls disconnect() or
    // emit() from onClose changes nothing.
    std::shared_ptr<SocketIODelegate> delegate = std::move(delegate_);
    if (delegate) delegate->onClose(*this);
}

}  // namespace platform
