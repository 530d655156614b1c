#include "toolkit/info_hierarchy.h"

#include <typeinfo>

#include "toolkit/zub_utils.h"

namespace {

// Namespace names that say nothing about what a node is; the skeleton runtime shares the
// engine's.
constexpr const char* kNamespaceNames[] = {"platform", "ZubNode", "ui1", "extension"};

// The run-time type name is spelt the Itanium way: every name preceded by its length, a
// nested name wrapped in 'N' ... 'E' ("N7ZubNode8ZubLabelE"). Dropping the markers, the
// namespaces and the lengths leaves the bare class name.
std::string classNameOf(const platform::Node& node) {
    std::string name = typeid(node).name();
    const bool nested = !name.empty() && name.front() == 'N';
    for (int length = 1; length <= 12; ++length) {
        const std::string marker = ZubUtils::format("N%d", length);
        InfoHierarchy::ReplaceString(name, marker.c_str(), "");
    }
    for (const char* space : kNamespaceNames) InfoHierarchy::ReplaceString(name, space, "");
    name.erase(0, name.find_first_not_of("0123456789"));
    // Only a nested name carries the closing marker; a global class may end in 'E' itself.
    if (nested && !name.empty() && name.back() == 'E') name.pop_back();
    return name;
}

}  // namespace

InfoHierarchy* InfoHierarchy::create() {
    auto* info = new InfoHierarchy;
    if (!info->init()) {
        delete info;
        return nullptr;
    }
    info->autorelease();
    return info;
}

InfoHierarchy::~InfoHierarchy() {
    if (node) node->release();
}

void InfoHierarchy::setData(platform::Node* root, platform::Node* listed, int level, InfoHierarchy* parent) {
    // The holder's own reference, taken before the old one goes; not a request hold.
    if (listed) listed->retain();
    if (node) node->release();
    rootNode = root;
    node = listed;
    depth = level;
    parentInfo = parent;
    className = node ? classNameOf(*node) : std::string();
    exitLink = std::make_shared<InfoHierarchy*>(this);
    if (!node) return;
    node->setOnExitCallback([link = std::weak_ptr<InfoHierarchy*>(exitLink)] {
        if (auto entry = link.lock()) (*entry)->nodeExited();
    });
}

void InfoHierarchy::nodeExited() {
    if (!node) return;
    className += "[DELETE]";
    // The node is in the middle of leaving; the pool lets it go once that is over.
    platform::Node* gone = node;
    node = nullptr;
    gone->autorelease();
}

void InfoHierarchy::ReplaceString(std::string& text, const char* search, const char* replacement) {
    ZubUtils::ReplaceString(text, search, replacement);
}

void InfoHierarchy::addInfo(InfoHierarchy* info) {
    if (info) childInfos.pushBack(info);
}

bool InfoHierarchy::isParentVisible() const {
    if (!node) return false;
    for (const platform::Node* up = node->getParent(); up; up = up->getParent()) {
        if (!up->isVisible()) return false;
    }
    return true;
}

bool InfoHierarchy::isView() const {
    for (const InfoHierarchy* up = parentInfo; up; up = up->parentInfo) {
        if (!up->open) return false;
    }
    return true;
}
