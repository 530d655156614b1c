/*
 * Asks the network layer's story hook to open scene 0; without a hook it returns false, and the
 * scene's end is logged by a callback.
 */
#include "story_step.h"

#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/core/log.h"

namespace {

// The scene a quest opens with.
constexpr int kOpeningScene = 0;

}  // namespace

bool StoryStep::show() {
    const MessageScreens& screens = PacketManager::screens();
    if (!screens.showStoryLayer) return false;
    return screens.showStoryLayer(kOpeningScene, [] { platform::Log::info("story: the scene ended"); });
}
