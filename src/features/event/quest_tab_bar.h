#pragma once
#include <vector>

#include "platform/core/ref_vector.h"
#include "toolkit/zub_button_item.h"

class InfoEventQuest;
namespace platform {
class Node;
}  // namespace platform

// The tab bar of the tabbed quest lists (newcomer and legend quests): one tab per quest
// category, each with its red dot and lock layer; tabs the list has no name for show their
// number.
namespace quest_tab_bar {

constexpr int kLockLayerTag = 1;

struct Look {
    // The tab names from tab 1 on.
    std::vector<const char*> names;
    // The lock icon's place across a tab, as a fraction of its width.
    float lockX;
    const char* screen;
};

// Tabs 1 to `count` across the bottom of `area`, 10 above it, each tagged with its number.
void build(platform::Node& area, int count, const Look& look, const ZubNode::ZubButtonItem::Listener& press,
           platform::RefVector<ZubNode::ZubButtonItem>& tabs);
// The selected look, the lock layers above `openTab`, and a red dot on each open tab holding a
// quest that reached its goal and was not taken (rows of `skipCategory` are not quests).
void draw(const platform::RefVector<ZubNode::ZubButtonItem>& tabs, int selectedTab, int openTab,
          const std::vector<InfoEventQuest*>& rows, int skipCategory);
// A press on tab `sender` (none reads as tab 0): a locked tab, above `openTab`, only says so in a
// toast and leaves `selectedTab`; says whether the tab was taken.
bool select(const ZubNode::ZubButtonItem* sender, int openTab, int& selectedTab);
// The rows of one tab, in table order.
std::vector<InfoEventQuest*> rowsOf(const std::vector<InfoEventQuest*>& rows, int tab);

}  // namespace quest_tab_bar
