// The tutorials whose steps point at a node of the field: the overlay darkens the screen, an arrow
// bobs over the node and a tap on the node runs the step.
#include <string>
#include <utility>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/pub/info_pub_object.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/input/touch.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/pub/pub_npc.h"
#include "scene/pub/town_pub.h"
#include "scene/town/talk_box.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"

namespace {

// Runs a tutorial made of a single tap: startPubFirstVisit checks that it may play, claims the
// playing member and hands pointAt a node with the action for its tap. pointAt darkens the screen
// around the node, stores the action in stepTap and sets the arrow. From then on the touch
// handlers claim touches and run stepTap when one ends on the spotlight.
constexpr int kPubVisitTutorial = TownPub::kFirstVisitTutorial;
constexpr const char* kStepArrowSkeleton = "res/ui/effect/tutorial.json";
constexpr const char* kStepArrowAtlas = "res/ui/effect/tutorial.atlas";
// Added in world space to the node's position: a node at height 200 gets the arrow at 260.
constexpr float kStepArrowRaise = 60.0f;

// Whether the point falls on the node's box, in world space.
bool touches(const platform::Node* node, const platform::Vec2& point) {
    // The box lies in the parent's space, so the point is converted there. A detached node counts
    // as not touched.
    if (node == nullptr || node->getParent() == nullptr) return false;
    const platform::Rect box = node->getBoundingBox();
    const platform::Vec2 local = node->getParent()->convertToNodeSpace(point);
    return box.containsPoint(local);
}

}  // namespace

// Missing guide rows leave the visit unrecorded, so a later visit tries again. A missing master or
// talk box records it, and the tutorial is not tried for that visit.
void TutorialLayer::startPubFirstVisit() {
    // Another tutorial plays: this one waits for the next visit.
    if (playing != 0) return;
    if (GameManager::getInstance().guide().GetTutorial(kPubVisitTutorial, 1) == nullptr) {
        platform::Log::info("tutorial 21 has no steps");
        return;
    }
    GameScene* scene = GameScene::getInstance();
    TownPub* pub = scene != nullptr ? scene->getTownPub() : nullptr;
    PubNPC* master = pub != nullptr ? pub->findNPC(InfoPubObject::PUB_INFO) : nullptr;
    if (master == nullptr || master->getTalkBox() == nullptr) {
        UserInfo::setSaveBoolValue(TownPub::kFirstVisitKey, true);
        return;
    }
    playing = kPubVisitTutorial;
    // The NPC may leave the field before the tap.
    const platform::RefPtr<PubNPC> held(master);
    // The visit is saved and the tutorial ended before the click reaches the NPC, so the overlay
    // is done with by the time the NPC reacts.
    pointAt(master->getTalkBox()->getButton(), [this, held] {
        UserInfo::setSaveBoolValue(TownPub::kFirstVisitKey, true);
        endTutorial();
        held->onClick_NPC();
    });
}

// Replaces any earlier tap action. The arrow is created once and reused; if its skeleton cannot be
// loaded, the step still works without it and the next call tries again.
void TutorialLayer::pointAt(platform::Node* node, std::function<void()> tap) {
    showJustBlackWithClipping(node, true);
    stepTap = std::move(tap);
    if (stepArrow == nullptr) {
        platform::SkeletonAnimation* arrow =
            platform::SkeletonAnimation::createWithJsonFile(kStepArrowSkeleton, kStepArrowAtlas);
        if (arrow != nullptr) {
            arrow->setAnimation(1, "tutorial_arrow", true);
            stepArrow = arrow;
            addChild(stepArrow);
        }
    }
    if (stepArrow != nullptr && node != nullptr && node->getParent() != nullptr) {
        platform::Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
        at.y += kStepArrowRaise;
        stepArrow->setPosition(convertToNodeSpace(at));
        stepArrow->setVisible(true);
    }
}

// A node's own flag says nothing about a hidden ancestor, so the whole chain is checked. With no
// action waiting, the touch is left to others.
bool TutorialLayer::onTouchBegan(platform::Touch*, platform::Event*) {
    for (const platform::Node* node = this; node != nullptr; node = node->getParent())
        if (!node->isVisible()) return false;
    return static_cast<bool>(stepTap);
}

void TutorialLayer::onTouchEnded(platform::Touch* touch, platform::Event*) {
    if (!stepTap || !touches(getSpotlight(), touch->getLocation())) return;
    // Run from a copy, because the action may clear or replace stepTap, which would otherwise
    // destroy the function and its captures while it runs.
    const std::function<void()> tap = stepTap;
    tap();
}
