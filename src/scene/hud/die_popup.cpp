/*
 * Builds the dimmed, hidden layer and keeps the battle's two callbacks: showPopup stores them
 * before drawUI runs, and hidePopup leaves them in place, so a caller may hide first and call one
 * afterwards.
 */
#include "scene/hud/die_popup.h"

#include <utility>

#include "scene/initialised_node.h"

namespace {

constexpr int kDiePopupDim = 200;

}  // namespace

DiePopup* DiePopup::create() { return initialisedNode(new DiePopup); }

bool DiePopup::init() {
    if (!initWithColor(platform::Color4B(0, 0, 0, kDiePopupDim))) return false;
    setTouchEvent(true);
    // Named as its HUD slot, so that the screens and the tools find it in the tree.
    setName(getTypeName());
    // An empty holder is enough for hidePopup to search; setHandHolder lets a subclass name its
    // own node instead.
    handHolder = platform::Node::create();
    addChild(handHolder);
    setVisible(false);
    return true;
}

void DiePopup::showPopup(ReviveCallback revive, GiveUpCallback giveUp) {
    reviveCallback = std::move(revive);
    giveUpCallback = std::move(giveUp);
    setVisible(true);
    drawUI();
}

void DiePopup::hidePopup() {
    setVisible(false);
    for (platform::Node* cell : guideCells) {
        if (cell == nullptr) continue;
        if (platform::Node* blind = cell->getChildByName("blind")) blind->removeFromParent();
    }
    if (handHolder == nullptr) return;
    if (platform::Node* hand = handHolder->getChildByName("hand")) hand->removeFromParent();
}
