#include "scene/hero_effects/summon_unit_effect.h"

#include "data/characters/info_character.h"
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

void SummonUnitEffect::showPopup(InfoCharacter* shown, E_CHARACTER_TYPE type) {
    recordHold = shown;
    record = shown;
    recordType = type;
    resultNode->setVisible(true);
    setVisible(true);
}

void SummonUnitEffect::hidePopup() {
    recordHold = nullptr;
    record = nullptr;
    resultNode->setVisible(false);
    setVisible(false);
}
