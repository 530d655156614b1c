#include "scene/hero_effects/summon_unit_effect.h"

#include "scene/initialised_node.h"

SummonUnitEffect* SummonUnitEffect::create() { return initialisedNode(new SummonUnitEffect); }

bool SummonUnitEffect::init() {
    if (!Layer::init()) return false;
    setName(kName);
    resultNode = platform::Node::create();
    resultNode->setVisible(false);
    addChild(resultNode);
    setVisible(false);
    return true;
}

void SummonUnitEffect::hidePopup() {
    resultNode->setVisible(false);
    setVisible(false);
}
