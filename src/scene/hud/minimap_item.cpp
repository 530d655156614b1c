#include "scene/hud/minimap_item.h"

#include "platform/render/sprite_frame_cache.h"

MinimapItem* MinimapItem::create(const std::string& frameName, const platform::Size& areaSize) {
    auto* item = new MinimapItem;
    const bool cached = platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName) != nullptr;
    if (!(cached ? item->initWithSpriteFrameName(frameName) : item->init())) {
        delete item;
        return nullptr;
    }
    item->areaSize = areaSize;
    item->autorelease();
    item->scheduleUpdate();
    return item;
}
