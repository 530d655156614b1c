#pragma once
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/http_transport.h"

namespace support {

// A transport for unit tests of the client's callers: answers from a script, without sockets, and
// records every transfer it was given. Install it with HttpClient::setTransport.
class ScriptedTransport : public platform::HttpTransport {
public:
    struct Reply {
        long responseCode = 200;  // -1 for no HTTP answer
        std::string body;
        std::string errorText;
    };

    // A URL is matched whole first, then without its query string. Replies are used in turn; the
    // last one repeats.
    void script(std::string url, std::vector<Reply> replies);
    void script(std::string url, Reply reply) {
        script(std::move(url), std::vector<Reply>{std::move(reply)});
    }
    // The reply for unscripted URLs; by default no HTTP answer.
    void fallback(Reply reply);

    std::vector<platform::HttpTransfer> transfers() const;
    std::size_t transferCount() const;
    // Drops the transfers recorded so far.
    void forgetTransfers();

    platform::HttpTransferResult perform(const platform::HttpTransfer& transfer,
                                         const std::atomic<bool>& cancelled) override;

private:
    struct Script {
        std::vector<Reply> replies;
        std::size_t next = 0;
    };

    mutable std::mutex mutex_;
    std::map<std::string, Script> scripts_;
    Reply fallback_{-1, "", "no scripted reply"};
    std::vector<platform::HttpTransfer> transfers_;
};

}  // namespace support
