/*
 * Walks a node tree depth first and builds its dump in one string. The recursive printer appends a
 * line per node, indented by depth, and stops at a hidden node, where it counts the nodes below
 * instead of printing them.
 */
#include "tree_printer.h"

#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "quoted_text.h"
#include "toolkit/zub_utils.h"

namespace {

using platform::Node;

// Counts the nodes below this one at any depth, itself excluded: two children, one of which has a
// child of its own, give 3.
std::size_t descendants(const Node& node) {
    std::size_t count = 0;
    for (const Node* child : node.getChildren()) count += 1 + descendants(*child);
    return count;
}

// The frame name wins over the file name; a sprite with neither adds nothing to the line.
std::string imageOf(const platform::Sprite& sprite) {
    if (!sprite.getSpriteFrameName().empty()) return " frame " + quotedText(sprite.getSpriteFrameName());
    if (!sprite.getFileName().empty()) return " file " + quotedText(sprite.getFileName());
    return {};
}

std::string lineOf(const Node& node) {
    std::string line = node.getTypeName();
    if (!node.getName().empty()) {
        line += " " + node.getName();
    } else if (node.getTag() != Node::INVALID_TAG) {
        line += " #" + std::to_string(node.getTag());
    }
    const platform::Vec2& at = node.getPosition();
    const platform::Size& size = node.getContentSize();
    line += ZubUtils::format(" (%g,%g) %gx%g", at.x, at.y, size.width, size.height);
    if (!node.isVisible()) line += " hidden";
    if (const auto* label = dynamic_cast<const platform::Label*>(&node))
        line += " text " + quotedText(label->getString());
    if (const auto* sprite = dynamic_cast<const platform::Sprite*>(&node)) line += imageOf(*sprite);
    // A nine-slice node keeps its image in an inner sprite, which may be null.
    if (const auto* nine = dynamic_cast<const platform::Scale9Sprite*>(&node)) {
        if (nine->getSprite() != nullptr) line += imageOf(*nine->getSprite());
    }
    return line;
}

void print(const Node& node, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += lineOf(node);
    if (!node.isVisible()) {
        const std::size_t folded = descendants(node);
        if (folded > 0) out += ZubUtils::format(", %d nodes folded", static_cast<int>(folded));
        out += '\n';
        return;
    }
    out += '\n';
    for (const Node* child : node.getChildren()) print(*child, depth + 1, out);
}

}  // namespace

std::string TreePrinter::print(const Node& root) {
    std::string out;
    ::print(root, 0, out);
    return out;
}
