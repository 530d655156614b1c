#pragma once
#include <memory>
#include <string>

#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"

// One node listed by the scene hierarchy inspector, with where it sits in the list and whether
// it is selected or opened.
//
// The listed node is retained until it leaves the scene: then the entry lets it go, its name
// gets "[DELETE]" and the entry stays in the list without a node.
class InfoHierarchy : public platform::Node {
public:
    // Depth of the deepest listed level: twelve levels below the root.
    static constexpr int kMaxDepth = 11;

    static InfoHierarchy* create();
    const char* getTypeName() const override { return "InfoHierarchy"; }

    // Takes the node's class name and installs the node's exit callback (replacing any the node
    // had). The parent entry is not retained; the inspector's list holds both.
    void setData(platform::Node* root, platform::Node* node, int depth, InfoHierarchy* parent);
    // The same rule as ZubUtils::ReplaceString.
    static void ReplaceString(std::string& text, const char* search, const char* replacement);
    // Retained. The inspector lists entries flat and never calls it.
    void addInfo(InfoHierarchy* info);

    // The node exists and every ancestor of it is visible (the node itself may be hidden).
    bool isParentVisible() const;
    bool isNode() const { return node != nullptr; }
    // Every ancestor entry is open.
    bool isView() const;

    platform::Node* getRootNode() const { return rootNode; }
    platform::Node* getNode() const { return node; }
    int getDepth() const { return depth; }
    bool isSelected() const { return selected; }
    void setSelected(bool value) { selected = value; }
    bool isOpen() const { return open; }
    void setOpen(bool value) { open = value; }
    const std::string& getClassName() const { return className; }
    const platform::RefVector<InfoHierarchy>& getChildInfos() const { return childInfos; }
    InfoHierarchy* getParentInfo() const { return parentInfo; }

protected:
    InfoHierarchy() = default;
    ~InfoHierarchy() override;

private:
    void nodeExited();

    platform::Node* rootNode = nullptr;
    platform::Node* node = nullptr;
    int depth = 0;
    bool selected = false;
    bool open = false;
    std::string className;
    platform::RefVector<InfoHierarchy> childInfos;
    InfoHierarchy* parentInfo = nullptr;
    // The node's exit callback holds this weakly: an entry released before its node leaves
    // must not be reached when it does.
    std::shared_ptr<InfoHierarchy*> exitLink;
};
