/*
 * Implements a parent node that holds one texture, takes only sprites as children and tracks a
 * capacity. The texture is retained at initialisation and released in the destructor, which also
 * copes with a batch that failed to load.
 */
#include "platform/scene/sprite_batch_node.h"

#include "platform/core/log.h"
#include "platform/render/texture2d.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/sprite.h"

namespace platform {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, std::size_t capacity) {
    auto* batch = new SpriteBatchNode;
    if (!batch->initWithFile(file, capacity)) {
        delete batch;
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

SpriteBatchNode::~SpriteBatchNode() {
    if (texture_ != nullptr) texture_->release();
}

bool SpriteBatchNode::initWithFile(const std::string& file, std::size_t capacity) {
    if (!Node::init()) return false;
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (texture == nullptr) {
        Log::error("SpriteBatchNode: no texture " + file);
        return false;
    }
    texture->retain();
    texture_ = texture;
    capacity_ = capacity == 0 ? kDefaultCapacity : capacity;
    return true;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder) {
    if (child != nullptr && dynamic_cast<Sprite*>(child) == nullptr) {
        Log::error("SpriteBatchNode: only sprites join a batch");
        return;
    }
    Node::addChild(child, localZOrder);
    // Grows by a third, as a batch's quad storage does.
    while (getChildrenCount() > capacity_) capacity_ += capacity_ / 3 + 1;
}

}  // namespace platform
