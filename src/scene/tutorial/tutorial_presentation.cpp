// The layer's own nodes: the transparent next button, the skip button, the dimming layer with its
// hole, and the pointer the six pointer operations place.
#include <utility>

#include "data/guide/info_tutorial.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/field/cell_main_object.h"
#include "scene/game_scene_ui.h"
#include "scene/office/office_npc.h"
#include "scene/pub/pub_npc.h"
#include "scene/town/talk_box.h"
#include "scene/town/town_npc.h"
#include "scene/tutorial/tutorial_layer.h"
#include "toolkit/zub_clipping_layer.h"
#include "toolkit/zub_joystick.h"
#include "toolkit/zub_sprite_button.h"

namespace {

// Each show operation stores its callback and its target, then makes the pointer visible; the
// pointer and the transparent button are placed over the target in layer space. showNextButton
// does the placing for scene and walking targets and takes the first target set, in the order
// office, main, town, pub, field, scene, so a target left over from an earlier step wins over a
// later one until clearTargets runs. The hole in the dimming is cut from nextButton, which
// therefore has to be sized and moved before the clipping is rebuilt. initUI must run before the
// rest, because the other methods use these nodes without checking them.
constexpr const char* kSkipImage = "res/ui/tutorial/tutorial_skip_0.png";
constexpr const char* kPointerSkeleton = "res/ui/effect/tutorial.json";
constexpr const char* kPointerAtlas = "res/ui/effect/tutorial.atlas";
// The skip button sits one above the next button, so it stays reachable when the next button
// covers the whole screen. The pointer goes one below.
constexpr int kNextButtonZ = 10000;
constexpr int kSkipButtonZ = 10001;
constexpr int kPointerTrack = 1;
constexpr float kSkipMargin = 20.0f;
// Side of the square tap area for walking and field targets, used instead of the node's own size.
constexpr float kWalkingTargetSize = 100.0f;
constexpr float kArrowRaise = 40.0f;
// Tutorial 2's step that marks the field exit with the second arrow.
constexpr int kSecondArrowTutorial = 2;
constexpr int kSecondArrowStep = 44;

// The bounding box is expressed in the parent's space, so the parent does the conversion. A node
// without a parent gets its box centre back unconverted.
platform::Vec2 worldCentre(const platform::Node* node) {
    const platform::Rect box = node->getBoundingBox();
    const platform::Vec2 centre(box.getMidX(), box.getMidY());
    return node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(centre) : centre;
}

// The middle of the node's own content, where a finger lands on it.
platform::Vec2 worldMiddle(const platform::Node* node) {
    // Content size is in the node's own space, so here the node itself converts, unlike in
    // worldCentre.
    const platform::Size size = node->getContentSize();
    return node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
}

// Applies the node's own scale only, not that of its ancestors: 200 by 80 at scale 0.5 gives 100
// by 40.
platform::Size scaledSize(const platform::Node* node) {
    const platform::Size size = node->getContentSize();
    return {size.width * node->getScaleX(), size.height * node->getScaleY()};
}

}  // namespace

void TutorialLayer::initUI() {
    nextButton = ZubNode::ZubSpriteButton::create(TutorialLayer::kWhitePixel, [this](ZubNode::ZubButtonItem* item) { onClick_Next(item); });
    nextButton->setName("nextButton");
    nextButton->setTextureSize(screen);
    nextButton->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    nextButton->setPosition(screen.width / 2, screen.height / 2);
    // Opacity 0 hides the white picture, while the visible flag remains the switch that
    // placeNextButton and showNextButton test.
    nextButton->setOpacity(0);
    nextButton->setVisible(false);
    addChild(nextButton, kNextButtonZ);

    skipButton = ZubNode::ZubSpriteButton::create(kSkipImage, [this](ZubNode::ZubButtonItem* item) { onClick_Skip(item); });
    skipButton->setName("skipButton");
    skipButton->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    skipButton->setPosition(kSkipMargin, screen.height - kSkipMargin);
    addChild(skipButton, kSkipButtonZ);

    dimming = ZubClippingLayer::create(platform::Color4B(0, 0, 0, 150), true);
    dimming->setName("dimming");
    dimming->setTouchEnabled(false);
    dimming->setVisible(false);
    addChild(dimming, 0);

    // Placed, turned and hidden as one node; a missing skeleton leaves it empty.
    pointer = platform::Node::create();
    pointer->setName("pointer");
    pointer->setVisible(false);
    addChild(pointer, kNextButtonZ - 1);
    pointerSpine = platform::SkeletonAnimation::createWithJsonFile(kPointerSkeleton, kPointerAtlas, 1.0f);
    if (pointerSpine != nullptr) pointer->addChild(pointerSpine);
}

void TutorialLayer::hideNextButton() { nextButton->setVisible(false); }

bool TutorialLayer::isSkipBtnVisible() const { return skipButton->isVisible(); }

void TutorialLayer::setSkipBtnVisible(bool visible) { skipButton->setVisible(visible); }

// Needed between steps with different kinds of target, since showNextButton and trackTarget stop
// at the first one that is set. The step callback is left alone.
void TutorialLayer::clearTargets() {
    sceneTarget = nullptr;
    fieldTarget = nullptr;
    officeTarget = nullptr;
    mainTarget = nullptr;
    townTarget = nullptr;
    pubTarget = nullptr;
}

// Takes a position in world space. The size is applied only when the button was hidden, so the
// repeated calls from trackTarget move the button without resizing it. Without dim, the dimming
// layer keeps its present state.
void TutorialLayer::placeNextButton(const platform::Size& size, const platform::Vec2& at, bool dim) {
    if (!nextButton->isVisible()) {
        nextButton->setTextureSize(size);
        nextButton->setVisible(true);
    }
    nextButton->setPosition(convertToNodeSpace(at));
    if (!dim) return;
    dimming->setVisible(true);
    // The old hole is dropped first, so the only opening is at the button's new place.
    dimming->clearClipping();
    dimming->addClipping(nextButton);
}

// Chooses the tap area from the target that is set and puts the pointer with it. It also runs in
// each frame in which a walking target's talk button can be tapped, so it has to bear repeated
// calls.
void TutorialLayer::showNextButton() {
    const bool arrow = currentRow != nullptr && currentRow->getType() == kKindArrow;
    platform::Node* tap = nullptr;
    if (officeTarget != nullptr) {
        tap = officeTarget->getTalkBox() != nullptr ? officeTarget->getTalkBox()->getButton() : nullptr;
    } else if (mainTarget != nullptr) {
        tap = mainTarget->getTalkBox() != nullptr ? mainTarget->getTalkBox()->getButton() : nullptr;
    } else if (townTarget != nullptr) {
        tap = townTarget->getTalkBox() != nullptr ? townTarget->getTalkBox()->getButton() : nullptr;
    } else if (pubTarget != nullptr) {
        tap = pubTarget->getTalkBox() != nullptr ? pubTarget->getTalkBox()->getButton() : nullptr;
    }
    if (tap != nullptr) {
        const platform::Vec2 at = worldMiddle(tap);
        // An office target passes false and leaves the dimming untouched; main, town and pub
        // targets get a darkened screen with a hole.
        placeNextButton(platform::Size(kWalkingTargetSize, kWalkingTargetSize), at, officeTarget == nullptr);
        // An arrow stands 40 above the middle of the talk button, a hand right on it: with the
        // middle at world height 300, the arrow goes to 340.
        pointer->setPosition(convertToNodeSpace(at + platform::Vec2(0.0f, arrow ? kArrowRaise : 0.0f)));
        return;
    }
    // A walking target without a talk button gets no tap area yet. Returning here keeps it from
    // falling through to the full-screen button; trackTarget follows the character meanwhile.
    if (officeTarget != nullptr || mainTarget != nullptr || townTarget != nullptr || pubTarget != nullptr) return;
    if (fieldTarget != nullptr) {
        if (!nextButton->isVisible()) {
            nextButton->setTextureSize(platform::Size(kWalkingTargetSize, kWalkingTargetSize));
            nextButton->setVisible(true);
        }
        // Pointer and button are both children of this layer, so the position needs no conversion.
        // The pointer has to be placed beforehand.
        nextButton->setPosition(pointer->getPosition());
        return;
    }
    if (sceneTarget != nullptr) {
        const platform::Vec2 centre = worldCentre(sceneTarget.get());
        // Lifts an arrow from the centre to the top edge of the node: a scaled height of 120
        // raises it by 60.
        const float raise = arrow ? scaledSize(sceneTarget.get()).height / 2 : 0.0f;
        pointer->setPosition(convertToNodeSpace(centre + platform::Vec2(0.0f, raise)));
        // With the button already showing, only the pointer moves; the button and its hole stay as
        // they are.
        if (nextButton->isVisible()) return;
        placeNextButton(scaledSize(sceneTarget.get()), centre, true);
        return;
    }
    // No target at all: a tap anywhere on the screen counts. The size is set on each call here, as
    // the button may still have a small target's size.
    nextButton->setTextureSize(screen);
    nextButton->setPosition(screen.width / 2, screen.height / 2);
    nextButton->setVisible(true);
}

// Chooses the animation and shows the pointer, but does not place it; that is left to
// showNextButton or trackTarget.
void TutorialLayer::showPointer(bool fieldPointer) {
    const bool arrow = currentRow != nullptr && currentRow->getType() == kKindArrow;
    const char* animation = arrow ? "tutorial_arrow" : "tutorial_hand";
    if (fieldPointer && arrow && TutorialIndex == kSecondArrowTutorial && step == kSecondArrowStep)
        animation = "tutorial_arrow2";
    pointer->setVisible(true);
    // clampPointer may have turned the pointer for an earlier target.
    pointer->setRotation(0.0f);
    if (pointerSpine != nullptr) pointerSpine->setAnimation(kPointerTrack, animation, true);
}

// Gives the joystick a local order one above this layer's, so the player can still walk towards a
// target in the field. Without a HUD or a joystick nothing happens.
void TutorialLayer::raiseJoystick() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    ZubNode::ZubJoystick* joystick = hud != nullptr ? hud->getJoystick() : nullptr;
    if (joystick == nullptr) return;
    joystick->setVisible(true);
    joystick->setLocalZOrder(getLocalZOrder() + 1);
}

void TutorialLayer::showArrow_Scene(platform::Node* node, std::function<void()> callback) {
    stepCallback = std::move(callback);
    // Without a node the whole screen advances, so the step cannot stall.
    sceneTarget = node;
    showPointer(false);
    showNextButton();
}

// The caller sets its target member first, because showNextButton reads it. If no target is set,
// the whole screen becomes the tap area.
void TutorialLayer::pointAtWalker(std::function<void()> callback) {
    stepCallback = std::move(callback);
    showPointer(false);
    showNextButton();
    raiseJoystick();
}

void TutorialLayer::showArrow_OfficeObject(OfficeNpc* npc, std::function<void()> callback) {
    officeTarget = npc;
    pointAtWalker(std::move(callback));
}

void TutorialLayer::showArrow_MainObject(CellMainObject* object, std::function<void()> callback) {
    mainTarget = object;
    pointAtWalker(std::move(callback));
}

void TutorialLayer::showArrow_TownObject(TownNPC* npc, std::function<void()> callback) {
    townTarget = npc;
    pointAtWalker(std::move(callback));
}

void TutorialLayer::showArrow_PubNPC(PubNPC* npc, std::function<void()> callback) {
    pubTarget = npc;
    pointAtWalker(std::move(callback));
}

// Unlike the walking targets, this shows no tap area; trackTarget puts the pointer over the node
// at the next update. Passing true allows the second arrow animation.
void TutorialLayer::showArrow_FieldObject(platform::Node* node, std::function<void()> callback) {
    stepCallback = std::move(callback);
    fieldTarget = node;
    showPointer(true);
    raiseJoystick();
}

// Darkens everything but the node, without touching the targets or the step callback. A null node
// changes nothing, not even the layer's visibility.
void TutorialLayer::showJustBlackWithClipping(platform::Node* node, bool hold) {
    if (node == nullptr) return;
    setVisible(true);
    if (hold) {
        // With no display kind, clampPointer leaves the pointer alone.
        displayKind = kKindNone;
        skipButton->setVisible(false);
    } else {
        skipButton->setVisible(true);
    }
    // Sized on each call, even when the button is already visible, because the next node may
    // differ in size.
    nextButton->setTextureSize(scaledSize(node));
    nextButton->setVisible(true);
    nextButton->setPosition(convertToNodeSpace(worldCentre(node)));
    dimming->setVisible(true);
    dimming->clearClipping();
    dimming->addClipping(nextButton);
}

// Follows a node that moved after showJustBlackWithClipping. Button and hole move together and
// keep their size, so a node that changed its scale needs the full call again.
void TutorialLayer::updateSJBCPosition(platform::Node* node) {
    if (node == nullptr || node->getParent() == nullptr) return;
    nextButton->setPosition(convertToNodeSpace(worldCentre(node)));
    dimming->clearClipping();
    dimming->addClipping(nextButton);
}
