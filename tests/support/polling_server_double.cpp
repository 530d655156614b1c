/*
 * Stands in for the network under a polling client: get() and post() only store the exchange with
 * its callback, and nothing moves until the test answers it. Answered exchanges stay in the list,
 * marked, so posted bodies and the events decoded from them can be read at any time. The session
 * helpers are prepared GET answers, so each needs an open poll, the opening before the namespace
 * confirmation.
 */
#include "support/polling_server_double.h"

#include <rapidjson/document.h>

namespace support {

void PollingServerDouble::get(const std::string& url, Done done) {
    exchanges_.push_back(Exchange{"GET", url, {}, std::move(done)});
}

void PollingServerDouble::post(const std::string& url, std::string body, Done done) {
    exchanges_.push_back(Exchange{"POST", url, std::move(body), std::move(done)});
}

bool PollingServerDouble::answer(const std::string& method, long status, const std::string& body) {
    for (std::size_t i = 0; i < exchanges_.size(); ++i) {
        if (exchanges_[i].method != method || exchanges_[i].answered) continue;
        // Marked before the callback runs, so an answer() made from inside it picks the next
        // exchange and not this one again.
        exchanges_[i].answered = true;
        // Taken out first: the answer starts new exchanges, which may move the list.
        Done done = std::move(exchanges_[i].done);
        if (done) done(status, body);
        return true;
    }
    return false;
}

std::size_t PollingServerDouble::open(const std::string& method) const {
    std::size_t count = 0;
    for (const Exchange& e : exchanges_) count += e.method == method && !e.answered ? 1 : 0;
    return count;
}

std::vector<std::string> PollingServerDouble::posted() const {
    std::vector<std::string> bodies;
    for (const Exchange& e : exchanges_) {
        if (e.method == "POST") bodies.push_back(e.body);
    }
    return bodies;
}

std::vector<PollingServerDouble::Emitted> PollingServerDouble::emitted() const {
    std::vector<Emitted> events;
    for (const std::string& body : posted()) {
        std::size_t start = 0;
        // One body may carry several packets parted by 0x1e: in "40", 0x1e, "42[...]" the second
        // starts at 3. The last packet sets start to size + 1, which ends the loop.
        while (start <= body.size()) {
            std::size_t end = body.find('\x1e', start);
            if (end == std::string::npos) end = body.size();
            const std::string packet = body.substr(start, end - start);
            start = end + 1;
            // "4" marks a message and "2" an event in it, so a namespace join ("40") is passed
            // over.
            if (packet.rfind("42", 0) != 0) continue;
            rapidjson::Document document;
            document.Parse(packet.c_str() + 2);
            if (document.HasParseError() || !document.IsArray() || document.Size() != 2 || !document[0].IsString() ||
                !document[1].IsString()) {
                // Kept in the list with its whole packet, so an event of another shape shows up in
                // a comparison instead of vanishing.
                events.push_back(Emitted{"<malformed>", packet});
                continue;
            }
            events.push_back(Emitted{document[0].GetString(), document[1].GetString()});
        }
    }
    return events;
}

bool PollingServerDouble::openSession(const std::string& sid) {
    return answer("GET", 200,
                  "0{\"sid\":\"" + sid + "\",\"upgrades\":[],\"pingInterval\":25000,\"pingTimeout\":20000," +
                      "\"maxPayload\":1000000}");
}

bool PollingServerDouble::confirmNamespace() { return answer("GET", 200, "40{\"sid\":\"ns1\"}"); }

bool PollingServerDouble::serverEmit(const std::string& event, const std::string& jsonArgument) {
    return answer("GET", 200, "42[\"" + event + "\"," + jsonArgument + "]");
}

void PollingServerDouble::acceptSends() {
    // A callback may post again at once; the loop answers those too and ends when no POST is open.
    while (answer("POST", 200, "ok")) {
    }
}

}  // namespace support
