/*
 * Searches the shown scene tree for labels with a missing text and remembers where each was first
 * seen. A look walks down from the scene root, keeping the chain of nodes to the current one, and
 * joins their names into the key of a map. Repeated looks add to the same map.
 */
#include "missing_text_tally.h"

#include <vector>

#include "platform/scene/label.h"
#include "platform/scene/node.h"
#include "scene_query.h"

namespace {

constexpr const char* kMissingText = "NONETEXT";

// The names from the top down, unnamed nodes left out: enough to find the screen and its part.
std::string namedPath(const std::vector<const platform::Node*>& chain) {
    std::string path;
    for (const platform::Node* node : chain) {
        if (node->getName().empty()) continue;
        if (!path.empty()) path += '/';
        path += node->getName();
    }
    return path.empty() ? std::string("(unnamed)") : path;
}

// Only shown subtrees: a hidden window's labels are nothing the player saw.
void lookBelow(const platform::Node& node, std::vector<const platform::Node*>& chain, int line,
               std::map<std::string, int>& firstLines) {
    // On return the chain is as it was on entry: each child is pushed before its subtree is
    // searched and popped after, so a path never holds a sibling's name.
    for (const platform::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        chain.push_back(child);
        const auto* label = dynamic_cast<const platform::Label*>(child);
        if (label != nullptr && label->getString().find(kMissingText) != std::string::npos)
            firstLines.emplace(namedPath(chain) + " \"" + label->getString() + "\"", line);
        lookBelow(*child, chain, line, firstLines);
        chain.pop_back();
    }
}

}  // namespace

void MissingTextTally::look(int line) {
    const platform::Node* root = SceneQuery::root();
    if (root == nullptr) return;
    std::vector<const platform::Node*> chain;
    lookBelow(*root, chain, line, firstLines);
}

std::string MissingTextTally::joined() const {
    std::string text;
    // The map iterates in key order, so the result is sorted by path and not by line.
    for (const auto& [path, line] : firstLines) {
        if (!text.empty()) text += ", ";
        text += path + " (after line " + std::to_string(line) + ")";
    }
    return text;
}
