#pragma once
#include <memory>
#include <utility>

#include "platform/core/ref.h"
#include "platform/scene/node.h"

namespace support {

// Rides on a node as its user object and tells when the node is freed.
class LifeMark : public platform::Ref {
public:
    explicit LifeMark(std::shared_ptr<bool> alive) : alive(std::move(alive)) {}
    ~LifeMark() override { *alive = false; }

private:
    std::shared_ptr<bool> alive;
};

// The node's life from now on: true until the node is freed. It takes the node's user object.
inline std::shared_ptr<const bool> markLife(platform::Node& node) {
    auto alive = std::make_shared<bool>(true);
    auto* mark = new LifeMark(alive);
    node.setUserObject(mark);
    mark->release();
    return alive;
}

}  // namespace support
