// Replies to the game's messages as a hostile server would send them: the fuzzer's bytes pick the
// message (through its sending method), the seed of the generated reply, whether its result field
// carries a failure code, or the raw body itself. The reply goes through the transport, the
// message frame's verification and the message's handler.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "message_descriptors.h"
#include "message_sweep_drivers.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "platform/core/log.h"
#include "platform/net/http_client.h"
#include "platform/runtime/main_thread_queue.h"
#include "reply_transport.h"
#include "state/user_info.h"
#include "support/reply_generator.h"

namespace {

using message_sweep::ReplyTransport;

struct Sweep {
    std::optional<support::ReplyGenerator> generator;
    std::vector<message_sweep::Descriptor> descriptors;
    std::shared_ptr<ReplyTransport> transport;
};

Sweep& sweep() {
    static Sweep made;
    return made;
}

std::uint32_t readNumber(const std::uint8_t* data, std::size_t bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) value = (value << 8) | data[i];
    return value;
}

// The main thread's work until every request has its answer.
void settle() {
    WebClient& web = *Global::Instance()->Web();
    platform::MainThreadQueue& queue = platform::MainThreadQueue::getInstance();
    for (int round = 0; round < 200 && web.unansweredCount() > 0; ++round) {
        queue.waitForPost(std::chrono::milliseconds(10));
        queue.drain();
    }
    queue.drain();
    web.ClearPendingRequest();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink([](const platform::LogLine&) {});
    Sweep& made = sweep();
    std::string error;
    made.generator = support::ReplyGenerator::load(ZUB_SOURCE_DIR "/schema", error);
    if (!made.generator) std::abort();
    std::vector<std::string> problems;
    made.descriptors = message_sweep::readDescriptors(ZUB_SOURCE_DIR "/src/net/messages", problems);
    made.transport = std::make_shared<ReplyTransport>(*made.generator, made.descriptors);
    platform::HttpClient::getInstance().setTransport(made.transport);
    UserInfo::getInstance().setUserIdx(55);
    WebClient& web = *Global::Instance()->Web();
    web.SetBaseUrl("http://127.0.0.1:9/");
    web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
    // No main scene here: the handlers that need it drop their replies, as the game's gate does.
    PacketManager::getInstance()->setSceneGate([] { return false; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 11) return 0;
    const std::vector<message_sweep::MessageDriver>& drivers = message_sweep::messageDrivers();
    const message_sweep::MessageDriver& driver = drivers[readNumber(data, 2) % drivers.size()];
    const std::uint32_t seed = readNumber(data + 2, 4);
    const auto mode = static_cast<ReplyTransport::Mode>(data[6] % 4);
    const auto code = static_cast<std::int32_t>(readNumber(data + 7, 4));
    sweep().transport->answer(mode, seed, code, std::string(reinterpret_cast<const char*>(data + 11), size - 11));
    driver.send();
    settle();
    sweep().transport->takePaths();
    sweep().transport->takeReached();
    return 0;
}
