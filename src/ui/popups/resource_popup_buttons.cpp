#include <string>

#include "platform/core/log.h"
#include "toolkit/zub_button_item.h"
#include "ui/popups/resource_popup.h"

void ResourcePopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    const std::string name = sender ? sender->getName() : std::string();
    if (name == "CLOSE" || name == "CONFIRM") hidePopup();
}

// The item actions below are wired now; their requests come with the inventory actions.
void ResourcePopup::onClick_Map(ZubNode::ZubButtonItem*) { platform::Log::info("item information: map"); }
void ResourcePopup::onClick_Use(ZubNode::ZubButtonItem*) { platform::Log::info("item information: use"); }
void ResourcePopup::onClick_Sell(ZubNode::ZubButtonItem*) { platform::Log::info("item information: sell"); }
void ResourcePopup::onClick_BoxPer(ZubNode::ZubButtonItem*) {
    platform::Log::info("item information: chances");
}
void ResourcePopup::onClick_BoxSequence(ZubNode::ZubButtonItem*) {
    platform::Log::info("item information: open in sequence");
}
