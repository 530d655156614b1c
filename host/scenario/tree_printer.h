#pragma once
#include <string>

namespace platform {
class Node;
}  // namespace platform

// The node tree as a scenario's dump prints it, one node a line, indented two spaces a level:
// class, name (or #tag), position and size in its parent, "hidden" for a node not visible, the
// text of a label and the frame or file of a sprite. A hidden node's subtree is folded into a
// count.
class TreePrinter {
public:
    TreePrinter() = delete;

    static std::string print(const platform::Node& root);
};
