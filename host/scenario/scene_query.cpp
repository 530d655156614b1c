#include "scene_query.h"

#include <charconv>
#include <functional>
#include <regex>
#include <string_view>

#include "toolkit/language.h"
#include "toolkit/language_state.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/text_field.h"

namespace {

using platform::Node;

// Pre-order over the tree below node, in drawing order; `enter` false skips a node's subtree.
// Stops when visit answers true.
Node* walk(Node* node, const std::function<bool(Node*)>& visit, const std::function<bool(Node*)>& enter) {
    for (Node* child : node->getChildren()) {
        if (!enter(child)) continue;
        if (visit(child)) return child;
        if (Node* found = walk(child, visit, enter)) return found;
    }
    return nullptr;
}

bool always(Node*) { return true; }
bool visible(Node* node) { return node->isVisible(); }

bool matches(const Node& node, std::string_view part) {
    if (part.front() != '#') return node.getName() == part;
    int tag = Node::INVALID_TAG;
    std::from_chars(part.data() + 1, part.data() + part.size(), tag);
    return node.getTag() == tag;
}

// The text the key names in the current language; empty when it is no key.
std::string translated(const std::string& key) {
    // Asked of the map itself: a copy would hold its entries from this thread while the loading
    // thread may be replacing them.
    if (!LanguageState::get().texts.load()->contains(key)) return {};
    return Language::Lang(key.c_str());
}

}  // namespace

Node* SceneQuery::root() { return platform::Director::getInstance()->getRunningScene(); }

Node* SceneQuery::find(const std::string& path) {
    Node* node = root();
    std::string_view rest = path;
    while (node != nullptr && !rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty()) return nullptr;
        node = walk(
            node, [part](Node* candidate) { return matches(*candidate, part); }, always);
    }
    return node;
}

bool SceneQuery::isUntranslatedKey(const std::string& text) {
    // Language keys are lower-case words joined by "_" and end in a number ("common_752").
    static const std::regex keyShape("[a-z][a-z0-9]*(_[a-z0-9]+)*_[0-9]+");
    return std::regex_match(text, keyShape) && translated(text).empty();
}

platform::Label* SceneQuery::findText(const std::string& text) {
    Node* top = root();
    if (top == nullptr || !top->isVisible()) return nullptr;
    // A screen showing a key of no language row shows the bare key: that is the fault, not the text.
    if (isUntranslatedKey(text)) return nullptr;
    const std::string other = translated(text);
    Node* found = walk(
        top,
        [&](Node* node) {
            const auto* label = dynamic_cast<const platform::Label*>(node);
            return label != nullptr &&
                   (label->getString() == text || (!other.empty() && label->getString() == other));
        },
        visible);
    return static_cast<platform::Label*>(found);
}

std::vector<std::string> SceneQuery::shownTexts() { return shownTexts(root()); }

std::vector<std::string> SceneQuery::shownTexts(Node* top) {
    std::vector<std::string> texts;
    if (top == nullptr || !top->isVisible()) return texts;
    walk(
        top,
        [&texts](Node* node) {
            if (const auto* label = dynamic_cast<const platform::Label*>(node))
                texts.push_back(label->getString());
            return false;
        },
        visible);
    return texts;
}

Node* SceneQuery::focusedInput() {
    Node* top = root();
    if (top == nullptr) return nullptr;
    return walk(
        top,
        [](Node* node) {
            if (const auto* box = dynamic_cast<const platform::EditBox*>(node)) return box->isEditing();
            if (const auto* field = dynamic_cast<const platform::TextField*>(node))
                return field->isAttachedWithIME();
            return false;
        },
        always);
}

bool SceneQuery::shown(const Node& node) {
    const Node* top = root();
    for (const Node* at = &node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible()) return false;
        if (at == top) return true;
    }
    return false;
}

platform::Vec2 SceneQuery::centreOf(const Node& node) {
    const platform::Size& size = node.getContentSize();
    return node.convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
}
