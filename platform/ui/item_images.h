#pragma once

namespace platform {

class Node;

// Which of an image item's three images shows in each state. A missing pressed or disabled image
// leaves the normal one showing. Shared by every item kind that swaps images.
struct ItemImages {
    Node* normal = nullptr;
    Node* selected = nullptr;
    Node* disabled = nullptr;

    void showSelected() const;
    void showUnselected() const;
    void showForEnabled(bool enabled) const;
};

}  // namespace platform
