#pragma once
#include <string>

#include "platform/scene/label.h"
#include "platform/scene/node.h"

namespace support {

// Whether a visible label under `node` (itself included) reads `text`.
inline bool showsText(const platform::Node* node, const std::string& text) {
    if (const auto* label = dynamic_cast<const platform::Label*>(node)) {
        if (label->isVisible() && label->getString() == text) return true;
    }
    for (const platform::Node* child : node->getChildren()) {
        if (showsText(child, text)) return true;
    }
    return false;
}

}  // namespace support
