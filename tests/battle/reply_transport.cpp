/*
 * Stands in for the network: a test chooses the kind of answer, requests then arrive through
 * perform(), and the take methods hand over what was recorded. One mutex guards the settings and
 * the records, so the test and the requests may run on different threads. Settings stay in force
 * for later requests until they are replaced, while records are emptied by being taken.
 */
#include "reply_transport.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "common_generated.h"
#include "support/finished_buffer.h"

namespace message_sweep {

namespace {

// "http://host:port/v0/user/x/1?query" -> "/v0/user/x/1?query"
std::string pathAndQueryOf(const std::string& url) {
    // Skipping the three characters of "://" keeps its slashes from being taken for the start of
    // the path. An address with no slash after the host gives "/".
    const std::size_t scheme = url.find("://");
    const std::size_t start = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return start == std::string::npos ? std::string("/") : url.substr(start);
}

// "http://host:port/v0/user/x/1?query" -> "/v0/user/x/1"
std::string pathOf(const std::string& url) {
    const std::string whole = pathAndQueryOf(url);
    return whole.substr(0, whole.find('?'));
}

std::string methodName(platform::HttpMethod method) {
    switch (method) {
        case platform::HttpMethod::Get:
            return "GET";
        case platform::HttpMethod::Post:
            return "POST";
        case platform::HttpMethod::Put:
            return "PUT";
        case platform::HttpMethod::Delete:
            return "DELETE";
    }
    return "?";
}

}  // namespace

void ReplyTransport::answer(Mode answerMode, std::uint32_t answerSeed, std::int32_t answerCode, std::string answerBytes) {
    std::lock_guard lock(mutex);
    mode = answerMode;
    seed = answerSeed;
    code = answerCode;
    bytes = std::move(answerBytes);
}

void ReplyTransport::script(const std::string& path, std::string scriptedBytes) {
    std::lock_guard lock(mutex);
    if (scriptedBytes.empty()) {
        scripted.erase(path);
    } else {
        scripted[path] = std::move(scriptedBytes);
    }
}

void ReplyTransport::sending(std::string method) {
    std::lock_guard lock(mutex);
    sender = std::move(method);
}

std::vector<std::string> ReplyTransport::takePaths() {
    std::lock_guard lock(mutex);
    // Handing over and emptying happen under one lock, so a path recorded meanwhile is neither
    // lost nor reported twice.
    return std::exchange(paths, {});
}

std::vector<std::string> ReplyTransport::takeRequests() {
    std::lock_guard lock(mutex);
    return std::exchange(requests, {});
}

std::set<const Descriptor*> ReplyTransport::takeReached() {
    std::lock_guard lock(mutex);
    return std::exchange(reached, {});
}

// The lock is held to the end, so mode, seed, code and bytes used for one reply belong to the same
// answer() call.
platform::HttpTransferResult ReplyTransport::perform(const platform::HttpTransfer& transfer, const std::atomic<bool>&) {
    std::lock_guard lock(mutex);
    const std::string path = pathOf(transfer.url);
    paths.push_back(path);
    // The digest is a std::hash value, meant for comparing requests within one run and not for
    // storing.
    requests.push_back(methodName(transfer.method) + " " + pathAndQueryOf(transfer.url) + " (" +
                       std::to_string(transfer.body.size()) + " bytes, digest " +
                       std::to_string(std::hash<std::string_view>{}(
                           std::string_view(transfer.body.data(), transfer.body.size()))) +
                       ")");
    const Descriptor* descriptor = descriptorOfRequest(descriptors, transfer.method, path, sender);
    // Noted before the mode is considered, so a message left unanswered or dropped still counts as
    // reached.
    if (descriptor != nullptr) reached.insert(descriptor);
    platform::HttpTransferResult result;
    // No complete answer, as when the connection is gone.
    if (mode == Mode::Unanswered) return result;
    result.responseCode = 200;
    std::string body;
    // The added slash makes a script for "/v4/user/event" match "/v4/user/event/7" but not
    // "/v4/user/events". Should two scripted paths fit, the shorter wins, since the map sorts it
    // first.
    const auto script = std::find_if(scripted.begin(), scripted.end(), [&path](const auto& entry) {
        return path == entry.first || path.starts_with(entry.first + "/");
    });
    // The order matters: fixed bytes override everything, and a script is tried before the
    // descriptor check, so it also answers a path that names no message. Past the Dropped branch
    // the descriptor is known to be non-null.
    if (mode == Mode::Bytes) {
        body = bytes;
    } else if (mode == Mode::Generated && script != scripted.end()) {
        body = script->second;
    } else if (mode == Mode::Dropped || descriptor == nullptr) {
        result.responseCode = 500;
        body = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
            return GameWeb::Document::Protocol::Definition::Createproto_onException(fbb, 3, 0);
        });
    } else if (mode == Mode::Edge) {
        const auto& edges = support::ReplyGenerator::kEdges;
        // The remainder keeps any seed in range: with 4 edges, seed 6 would pick index 2.
        body = generator.generateEdge(descriptor->reply, edges[seed % std::size(edges)]);
    } else if (mode == Mode::Code && descriptor->result != ResultKind::None) {
        body = generator.generate(descriptor->reply, seed, code);
    } else {
        // Also serves Code mode when the reply has no result field to carry the code. For
        // Unverifiable, the four bytes written below read as the little-endian offset 0x7FFFFFF0,
        // far beyond the buffer's end.
        body = generator.generate(descriptor->reply, seed);
        // A root offset no reply can hold.
        if (mode == Mode::Unverifiable && body.size() >= 4) body.replace(0, 4, "\xf0\xff\xff\x7f");
    }
    result.body.assign(body.begin(), body.end());
    return result;
}

}  // namespace message_sweep
