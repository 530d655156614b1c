/*
 * Collects the names of the running scene and of the visible popups below it in one sorted set
 * that grows with each look, then joins them into a text.
 */
#include "screen_tally.h"

#include "platform/scene/node.h"
#include "scene/popup_base.h"
#include "scene_query.h"

namespace {

void note(const platform::Node& node, std::set<std::string>& names) {
    names.insert(node.getName().empty() ? node.getTypeName() : node.getName());
}

// Only shown subtrees: a hidden window's contents are no screen the player saw.
void notePopups(const platform::Node& node, std::set<std::string>& names) {
    for (const platform::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        // The walk goes on below a popup as well, so one nested in another is noted too.
        if (dynamic_cast<const PopupBase*>(child) != nullptr) note(*child, names);
        notePopups(*child, names);
    }
}

}  // namespace

void ScreenTally::look() {
    const platform::Node* root = SceneQuery::root();
    if (root == nullptr) return;
    note(*root, names);
    notePopups(*root, names);
}

std::string ScreenTally::joined() const {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}
