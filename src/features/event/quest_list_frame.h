#pragma once
#include <string>
#include <vector>

#include "toolkit/zub_button_item.h"

class PopupBase;
namespace platform {
class Node;
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace platform

// The frame the tabbed quest lists (newcomer and legend quests) share: the panel with its title
// and close button, the upper area with the banner (replaced by the event's downloaded one) and
// its separator, and the quest list below; and the list's rows hung from their top middle.
namespace quest_list_frame {

struct Frame {
    platform::Scale9Sprite* panel = nullptr;
    platform::Node* upperArea = nullptr;
    platform::Sprite* banner = nullptr;
    platform::ScrollView* questList = nullptr;
};

struct Look {
    int event;
    const char* titleKey;
    const char* bannerFile;
    const char* screen;
};

Frame build(PopupBase& popup, const Look& look, const ZubNode::ZubButtonItem::Listener& close);
// Row i hangs at (half the width, content height - pitch * i); the content is at least the view's
// height. With `offset` not (0, 0) the view keeps it, else it shows its top.
void placeRows(platform::ScrollView& list, const std::vector<platform::Node*>& rows, float pitch,
               const platform::Vec2& offset);

}  // namespace quest_list_frame
