/*
 * Plays a socket's far end in memory: nothing leaves the process, and each server-side call runs
 * the client's callback before it returns. `open` stores the listener and starts listening,
 * `accept` brings the socket up, and `send` records text while both flags hold. After `close` or
 * `end`, server-side calls return false until another `open`. The session helpers build protocol
 * text and pass it through `deliver`, and `emitted` reads the recorded packets back as events.
 */
#include "support/socket_server_double.h"

#include <rapidjson/document.h>

#include <utility>

namespace support {

void SocketServerDouble::open(const std::string& url, Listener listener) {
    url_ = url;
    listener_ = std::move(listener);
    listening_ = true;
}

void SocketServerDouble::send(const std::string& text) {
    // As a real socket does, nothing goes out before it is up or after it ended.
    if (up_ && listening_) sent_.push_back(text);
}

void SocketServerDouble::close() {
    // Counts as the client's doing just while the socket is still open, so a `close` that follows
    // the server's own ending leaves the flag alone.
    if (listening_) closedByClient_ = true;
    listening_ = false;
    listener_ = {};
}

bool SocketServerDouble::accept() {
    if (!listening_) return false;
    up_ = true;
    // Copies: the client may close the socket while it handles the call.
    const auto opened = listener_.opened;
    if (opened) opened();
    return true;
}

bool SocketServerDouble::deliver(const std::string& text) {
    if (!listening_) return false;
    const auto received = listener_.received;
    if (received) received(text);
    return true;
}

bool SocketServerDouble::closeFromServer(const std::string& reason) { return end(true, reason); }

bool SocketServerDouble::drop(const std::string& message) { return end(false, message); }

bool SocketServerDouble::end(bool clean, const std::string& text) {
    if (!listening_) return false;
    const auto report = clean ? listener_.closed : listener_.failed;
    // The state is cleared before the report runs: a `close` inside the callback then finds the
    // socket ended, and an `open` inside it is not wiped afterwards.
    listening_ = false;
    listener_ = {};
    if (report) report(text);
    return true;
}

bool SocketServerDouble::openSession(const std::string& sid) {
    return accept() && deliver("0{\"sid\":\"" + sid + "\",\"upgrades\":[],\"pingInterval\":25000,\"pingTimeout\":20000," +
                               "\"maxPayload\":1000000}");
}

bool SocketServerDouble::confirmNamespace() { return deliver("40{\"sid\":\"ns1\"}"); }

bool SocketServerDouble::serverEmit(const std::string& event, const std::string& jsonArgument,
                                    const std::string& ackId) {
    // With event `hit`, argument `{"a":1}` and id `7` the packet is `427["hit",{"a":1}]`. The
    // event name is not escaped, while the argument must already be JSON.
    return deliver("42" + ackId + "[\"" + event + "\"," + jsonArgument + "]");
}

std::vector<SocketServerDouble::Emitted> SocketServerDouble::emitted() const {
    std::vector<Emitted> events;
    for (const std::string& packet : sent_) {
        if (packet.rfind("42", 0) != 0) continue;
        // Skips an acknowledgement id: in `4212["a","b"]` the JSON starts at index 4.
        std::size_t json = 2;
        while (json < packet.size() && packet[json] >= '0' && packet[json] <= '9') ++json;
        rapidjson::Document document;
        document.Parse(packet.c_str() + json);
        if (document.HasParseError() || !document.IsArray() || document.Size() != 2 || !document[0].IsString() ||
            !document[1].IsString()) {
            // A packet of another shape stays in the list under a marker name, so a comparison of
            // events shows it instead of missing it.
            events.push_back(Emitted{"<malformed>", packet});
            continue;
        }
        events.push_back(Emitted{document[0].GetString(), document[1].GetString()});
    }
    return events;
}

}  // namespace support
