#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "platform/net/http_transport.h"
#include "support/scripted_transport.h"

namespace support {

// Passes every transfer to the scripted transport, but keeps those to `held` (its query string
// aside) waiting until `release`: an answer that takes as long as the test wants.
class HeldTransport : public platform::HttpTransport {
public:
    HeldTransport(std::shared_ptr<ScriptedTransport> inner, std::string held)
        : inner(std::move(inner)), held(std::move(held)) {}
    platform::HttpTransferResult perform(const platform::HttpTransfer& transfer,
                                         const std::atomic<bool>& cancelled) override {
        if (transfer.url.substr(0, transfer.url.find('?')) == held) {
            std::unique_lock lock(mutex);
            waiting = true;
            changed.notify_all();
            changed.wait(lock, [&] { return released || cancelled.load(); });
        }
        return inner->perform(transfer, cancelled);
    }
    bool isWaiting() {
        std::lock_guard lock(mutex);
        return waiting;
    }
    void release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }

private:
    std::shared_ptr<ScriptedTransport> inner;
    std::string held;
    std::mutex mutex;
    std::condition_variable changed;
    bool waiting = false;
    bool released = false;
};

}  // namespace support
