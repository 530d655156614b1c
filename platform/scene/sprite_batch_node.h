#pragma once
#include <cstddef>
#include <string>

#include "platform/scene/node.h"

namespace platform {

class Texture2D;

// A parent of many sprites cut from one texture, drawn as one batch. Its children are sprites of
// that texture; the capacity is only where the batch starts and grows as sprites are added.
class SpriteBatchNode : public Node {
public:
    static constexpr std::size_t kDefaultCapacity = 29;

    // Null when the texture cannot be loaded.
    static SpriteBatchNode* create(const std::string& file, std::size_t capacity = kDefaultCapacity);
    bool initWithFile(const std::string& file, std::size_t capacity);
    const char* getTypeName() const override { return "SpriteBatchNode"; }

    Texture2D* getTexture() const { return texture_; }
    std::size_t getCapacity() const { return capacity_; }

    // Only sprites join the batch; anything else is refused with a log line.
    using Node::addChild;
    void addChild(Node* child, int localZOrder) override;

protected:
    SpriteBatchNode() = default;
    ~SpriteBatchNode() override;

private:

    Texture2D* texture_ = nullptr;
    std::size_t capacity_ = 0;
};

}  // namespace platform
