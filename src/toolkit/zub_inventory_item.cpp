/*
 * Builds one slot sprite with its icon, faint background and count, and shows or hides them by
 * whether `info` is set. init() creates the three children once, and redraw() only refreshes them,
 * so it has to run again after each change of `info`.
 */
#include "toolkit/zub_inventory_item.h"

#include "platform/scene/label.h"
#include "toolkit/zub_inventory_info.h"

namespace ZubNode {

namespace {

constexpr const char* kCountFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kCountSize = 20.0f;
constexpr std::uint8_t kBackgroundOpacity = 50;

platform::Label* countLabelOf() {
    platform::Label* label = platform::Label::createWithTTF("", kCountFont, kCountSize);
    // A device without the font still shows the count, in the system font.
    return label != nullptr ? label : platform::Label::createWithSystemFont("", "", kCountSize);
}

}  // namespace

ZubInventoryItem* ZubInventoryItem::create(const std::string& slotFile, int index) {
    auto* item = new ZubInventoryItem;
    if (!item->init(slotFile, index)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool ZubInventoryItem::init(const std::string& slotFile, int index) {
    // Has to come first: the children are placed from the content size that the slot picture
    // gives.
    if (!initWithFile(slotFile)) return false;
    setInventoryIndex(index);
    const platform::Size size = getContentSize();
    const platform::Vec2 centre(size.width / 2.0f, size.height / 2.0f);

    iconBackground = platform::Sprite::create();
    iconBackground->setPosition(centre);
    iconBackground->setOpacity(kBackgroundOpacity);
    addChild(iconBackground, 0);

    icon = platform::Sprite::create();
    icon->setPosition(centre);
    addChild(icon, 1);

    countLabel = countLabelOf();
    // Anchored at its bottom-right corner, so longer numbers grow to the left. In a slot 80 wide
    // the text ends at x 70.
    countLabel->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_RIGHT);
    countLabel->setPosition(size.width - 10.0f, 6.0f);
    addChild(countLabel, 2);
    return true;
}

void ZubInventoryItem::redraw() {
    const bool shown = info != nullptr;
    iconBackground->setVisible(shown);
    icon->setVisible(shown);
    countLabel->setVisible(shown);
    // An empty slot keeps its last texture and text, merely hidden, until another info replaces
    // them.
    if (!shown) return;
    const std::string file = info->getIconPath();
    iconBackground->setTexture(file);
    icon->setTexture(file);
    countLabel->setString(std::to_string(info->getCount()));
}

// Restores the centre set in init(). The background needs no such step, because a drag moves only
// the icon.
void ZubInventoryItem::repositionIcon() {
    const platform::Size size = getContentSize();
    icon->setPosition(size.width / 2.0f, size.height / 2.0f);
}

}  // namespace ZubNode
