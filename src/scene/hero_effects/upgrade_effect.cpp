#include "scene/hero_effects/upgrade_effect.h"

#include "scene/initialised_node.h"

UpgradeEffect* UpgradeEffect::create() { return initialisedNode(new UpgradeEffect); }

bool UpgradeEffect::init() {
    if (!Layer::init()) return false;
    setName(kName);
    resultNode = platform::Node::create();
    resultNode->setVisible(false);
    addChild(resultNode);
    setVisible(false);
    return true;
}

void UpgradeEffect::hidePopup() {
    resultNode->setVisible(false);
    setVisible(false);
}
