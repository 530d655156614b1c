/*
 * Answers transfers from per-URL scripts and records them, with one mutex guarding scripts,
 * fallback and record because requests may come from other threads.
 */
#include "support/scripted_transport.h"

namespace support {

void ScriptedTransport::script(std::string url, std::vector<Reply> replies) {
    // Keeps a script from being empty, which perform() relies on when it indexes the replies.
    if (replies.empty()) replies.push_back(fallback_);
    std::lock_guard lock(mutex_);
    scripts_[std::move(url)] = Script{std::move(replies), 0};
}

void ScriptedTransport::fallback(Reply reply) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(reply);
}

std::vector<platform::HttpTransfer> ScriptedTransport::transfers() const {
    std::lock_guard lock(mutex_);
    return transfers_;
}

std::size_t ScriptedTransport::transferCount() const {
    std::lock_guard lock(mutex_);
    return transfers_.size();
}

// Scripts keep their place; only the record is emptied.
void ScriptedTransport::forgetTransfers() {
    std::lock_guard lock(mutex_);
    transfers_.clear();
}

platform::HttpTransferResult ScriptedTransport::perform(const platform::HttpTransfer& transfer,
                                                        const std::atomic<bool>&) {
    std::lock_guard lock(mutex_);
    // Recorded before the lookup, so unscripted requests count too.
    transfers_.push_back(transfer);
    auto it = scripts_.find(transfer.url);
    // "/a?x=1" is tried as "/a"; without a query, the same URL is looked up again.
    if (it == scripts_.end()) it = scripts_.find(transfer.url.substr(0, transfer.url.find('?')));
    Reply reply = fallback_;
    if (it != scripts_.end()) {
        Script& script = it->second;
        reply = script.replies[script.next];
        // Stops at the last reply: A, B answers A, B, B.
        if (script.next + 1 < script.replies.size()) ++script.next;
    }
    platform::HttpTransferResult result;
    result.responseCode = reply.responseCode;
    result.body.assign(reply.body.begin(), reply.body.end());
    result.errorText = reply.errorText;
    return result;
}

}  // namespace support
