#pragma once
#include "platform/scene/node.h"

namespace platform {

// The root of a running tree: full-screen, anchored at its centre but placed by its corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* getTypeName() const override { return "Scene"; }

protected:
    Scene() = default;
};

}  // namespace platform
