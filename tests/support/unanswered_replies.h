#pragma once
#include <string>
#include <vector>

#include "common_generated.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"

namespace support {

// One way a request ends without a handled reply.
struct UnansweredReply {
    const char* outcome;
    ScriptedReply reply;
};

// A reply that fails verification (the first half of a good one) and a request the server gives
// up on (status 500 with an error record that does not ask to park it).
inline std::vector<UnansweredReply> unansweredReplies(const std::string& goodBody) {
    std::string truncated = goodBody.substr(0, goodBody.size() / 2);
    ScriptedReply dropped;
    dropped.status = 500;
    dropped.body = finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return GameWeb::Document::Protocol::Definition::Createproto_onException(fbb, 3, 0);
    });
    ScriptedReply refused;
    refused.body = std::move(truncated);
    return {{"refused", refused}, {"dropped", dropped}};
}

// A request that is never answered: every try gets the head and then a closed connection, until the
// client parks it for the player to give up (`WebClient::ClearPendingRequest`).
inline ScriptedReply neverAnswered() {
    ScriptedReply reply;
    reply.dropConnection = true;
    return reply;
}

}  // namespace support
