// Replies to the game's messages as a hostile server would send them, in a booted main scene with
// its HUD, as the message sweep has: the fuzzer's bytes pick a message (through its sending
// method) or a main-road screen (through its open path and tap), the seed of the generated reply,
// whether its result field carries a failure code or its every number one edge, or the raw body
// itself. The reply goes through the transport, the message frame's verification, the message's
// handler and the screen reading it.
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
#include "platform/runtime/director.h"
#include "platform/runtime/main_thread_queue.h"
#include "reply_transport.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "screen_sweep_drivers.h"
#include "state/user_info.h"
#include "support/reply_generator.h"
#include "support/resource_dir.h"
#include "ui/popup_manager.h"

namespace {

using message_sweep::ReplyTransport;

struct Sweep {
    std::optional<testing_support::ResourceDir> resources;
    std::optional<support::ReplyGenerator> generator;
    std::vector<message_sweep::Descriptor> descriptors;
    std::vector<message_sweep::MessageDriver> drivers;
    std::shared_ptr<ReplyTransport> transport;
};

// Kept to the process's end on purpose: destroyed among the exit handlers, its resource folder
// would empty the engine's caches after their own statics are gone.
Sweep& sweep() {
    static Sweep* made = new Sweep;
    return *made;
}

std::uint32_t readNumber(const std::uint8_t* data, std::size_t bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) value = (value << 8) | data[i];
    return value;
}

// The main thread's work until every request has its answer, with the frames it started.
void settle() {
    WebClient& web = *Global::Instance()->Web();
    platform::MainThreadQueue& queue = platform::MainThreadQueue::getInstance();
    for (int round = 0; round < 200 && web.unansweredCount() > 0; ++round) {
        queue.waitForPost(std::chrono::milliseconds(10));
        queue.drain();
    }
    queue.drain();
    for (int frame = 0; frame < 3; ++frame) platform::Director::getInstance()->step(0.1f);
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
    made.drivers = message_sweep::messageDrivers();
    const std::vector<message_sweep::MessageDriver>& screens = message_sweep::screenDrivers();
    made.drivers.insert(made.drivers.end(), screens.begin(), screens.end());
    made.transport = std::make_shared<ReplyTransport>(*made.generator, made.descriptors);
    platform::HttpClient::getInstance().setTransport(made.transport);
    // The main scene with its HUD, whose gate lets the replies through to the handlers.
    made.resources.emplace();
    platform::Director* director = platform::Director::getInstance();
    director->runWithScene(GameScene::createScene());
    director->step(0.0f);
    if (GameSceneUI::getInstance() == nullptr) std::abort();
    UserInfo::getInstance().setUserIdx(55);
    UserInfo::getInstance().setGoods(2, 100000000);
    message_sweep::enterPlayerState();
    WebClient& web = *Global::Instance()->Web();
    web.SetBaseUrl("http://127.0.0.1:9/");
    web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 11) return 0;
    Sweep& made = sweep();
    const message_sweep::MessageDriver& driver = made.drivers[readNumber(data, 2) % made.drivers.size()];
    const std::uint32_t seed = readNumber(data + 2, 4);
    const auto mode = static_cast<ReplyTransport::Mode>(data[6] % 5);
    const auto code = static_cast<std::int32_t>(readNumber(data + 7, 4));
    made.transport->answer(mode, seed, code, std::string(reinterpret_cast<const char*>(data + 11), size - 11));
    made.transport->sending(message_sweep::senderOf(driver));
    driver.send();
    settle();
    // Out of the way of the next input, as the sweep leaves it.
    PopupManager::getInstance()->hideLoadingPopup(true);
    PopupManager::getInstance()->hideAlertPopup();
    PopupManager::getInstance()->hideEditPopup();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->allPopupClose(false);
    made.transport->takePaths();
    made.transport->takeReached();
    return 0;
}
