#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "message_descriptors.h"
#include "platform/net/http_transport.h"
#include "support/reply_generator.h"

namespace message_sweep {

// Answers each request at once with a reply built for the message its path names: generated from
// a seed, generated with every number at one edge of its type (the seed picks the edge), generated
// with a failure code in its result field, generated but failing verification (its root offset
// points past its end), dropped (status 500 with an error record that does not park it), left
// without any answer (the client tries again, then parks it until given up), or exactly the bytes
// set. Records the paths it was asked for.
class ReplyTransport : public platform::HttpTransport {
public:
    enum class Mode { Generated, Code, Unverifiable, Dropped, Unanswered, Bytes, Edge };

    ReplyTransport(const support::ReplyGenerator& generator, const std::vector<Descriptor>& descriptors)
        : generator(generator), descriptors(descriptors) {}

    void answer(Mode mode, std::uint32_t seed, std::int32_t code = 0, std::string bytes = {});
    // The bytes a generated answer to that message path ("/v4/user/event", its parameters aside)
    // carries from now on, as a server in that state would answer; empty bytes forget it.
    void script(const std::string& path, std::string bytes);
    // The sending method about to run, which picks among messages of one method and path.
    void sending(std::string method);
    // The request paths ("/v0/...", with their parameters) since the last call, and the descriptors
    // they named.
    std::vector<std::string> takePaths();
    std::set<const Descriptor*> takeReached();
    // Each request since the last call as its method, its whole address and a digest of its body:
    // two equal lines are the same request sent twice.
    std::vector<std::string> takeRequests();

    platform::HttpTransferResult perform(const platform::HttpTransfer& transfer,
                                         const std::atomic<bool>& cancelled) override;

private:
    const support::ReplyGenerator& generator;
    const std::vector<Descriptor>& descriptors;
    std::mutex mutex;
    Mode mode = Mode::Dropped;
    std::uint32_t seed = 0;
    std::int32_t code = 0;
    std::string bytes;
    std::string sender;
    std::map<std::string, std::string> scripted;
    std::vector<std::string> paths;
    std::vector<std::string> requests;
    std::set<const Descriptor*> reached;
};

}  // namespace message_sweep
