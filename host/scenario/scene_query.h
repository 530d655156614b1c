#pragma once
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

// Finds what a scenario names in the running scene: nodes by path, labels by text, the focused
// text input. Main thread.
class SceneQuery {
public:
    SceneQuery() = delete;

    // The running scene, or null.
    static platform::Node* root();
    // The node a path names: its parts, a name or "#TAG", are each looked for depth-first in
    // drawing order below the node the part before found. Null when one is not found.
    static platform::Node* find(const std::string& path);
    // The first label on screen whose text is `text`, or the current language's text of the key
    // `text`; null when none, and always null for a key of no language row.
    static platform::Label* findText(const std::string& text);
    // True when `text` has the shape of a language key and the current language has no row for it.
    static bool isUntranslatedKey(const std::string& text);
    // Every label text on screen, in drawing order.
    static std::vector<std::string> shownTexts();
    // The same below one node (the node itself included).
    static std::vector<std::string> shownTexts(platform::Node* top);
    // The edit box being edited or the text field holding the keyboard, or null.
    static platform::Node* focusedInput();

    // True when the node and all its ancestors are visible and it is in the running scene.
    static bool shown(const platform::Node& node);
    // The middle of the node's content, in world points.
    static platform::Vec2 centreOf(const platform::Node& node);
};
