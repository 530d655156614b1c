#pragma once
#include <flatbuffers/flatbuffers.h>

#include <functional>
#include <memory>
#include <string>

#include "reward_generated.h"

// What the handlers do with a reply's reward list, and with a reply they hand on to later.
struct ReplyRewards {
    using List = flatbuffers::Vector<flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_totalResourceInfo>>;

    // Where the rewards are shown: the reward toast, or the HUD's reward popup.
    enum class Display { Toast, Popup };

    ReplyRewards() = delete;

    // Applies each reward to the player state through the main scene, in list order, and shows
    // them all, those without content too (the toast lists them without an icon). A missing list
    // shows an empty toast.
    static void applyAndShow(const List* rewards, Display display);
    // The same in the HUD's reward popup under the given title and text.
    static void applyAndShow(const List* rewards, const std::string& title, const std::string& text);
    // Applies each reward, in list order, and shows nothing.
    static void apply(const List* rewards);

    // A callback that runs later: it holds its own copy of the reply, the transport's buffer being
    // gone by then, and hands that copy on.
    static std::function<void()> later(std::function<void(const char*)> callback, const char* body,
                                       std::size_t size);
};
