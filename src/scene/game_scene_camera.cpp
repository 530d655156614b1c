// The camera on the leader, the leader's markers, and the creature park's finger scrolling.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "battle/character.h"
#include "data/characters/info_character.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/sequence.h"
#include "platform/input/touch.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// Scrolls the field so that a chosen point sits at the camera anchor, and draws the marks around
// the leader and its target. Each moveField call takes one of two paths: in the park it plays out
// a fling that the touch handlers prepared, elsewhere it follows the leader and refreshes the
// marks. Both paths go through processMove, which keeps the field's edges from pulling into the
// screen. The touch handlers share parkScrollTarget and the parkFling fields with moveField, and
// onTouchBegan has to reset them before a new drag adds to them.
constexpr int kCameraParkCode = 1111;
constexpr float kParkScrollMax = 1400.0f;
constexpr float kParkFlingStop = 5.0f;
constexpr float kParkFlingSwipe = 10.0f;
constexpr float kParkFlingBoost = 1.25f;
constexpr float kParkFlingDecayStep = 0.002f;
// An attack range of 125 draws the range mark at scale 1, so a range of 250 gives scale 2.
constexpr float kAttackRangeUnit = 125.0f;
constexpr float kGuideLineLength = 1000.0f;
constexpr float kTargetMarkLift = 120.0f;

// Both coordinates must hold the code. It has to stay equal to kJoinMonParkCode, the place
// dungeonMonParkJoin moves to, or the park would lose its finger scrolling.
bool standsInPark() {
    const UserInfo& user = UserInfo::getInstance();
    return user.fieldX == kCameraParkCode && user.fieldY == kCameraParkCode;
}

// Limits a scroll position to 0..1400: -30 becomes 0 and 1450 becomes 1400.
float parkClamp(float x) { return std::min(std::max(x, 0.0f), kParkScrollMax); }

// Each size class adds half a step, so class 3 gives 2.0. An unknown class returns the scale
// passed in, which leaves the mark as it was.
float targetMarkScale(int sizeClass, float current) {
    switch (sizeClass) {
        case 1: return 1.0f;
        case 2: return 1.5f;
        case 3: return 2.0f;
        case 4: return 2.5f;
        default: return current;
    }
}

}  // namespace

// Moves fieldRoot, not a camera: the field slides the opposite way to the point. With a screen
// width of 1000, anchor 0.5, scale 1 and a ground 2000 wide, point x 1000 puts the root at 500 and
// point x 1200 puts it at 300. The y terms reduce to h * anchor.y - sy * (point.y + gy).
void GameScene::processMove(const platform::Vec2& point) {
    if (fieldRoot == nullptr || fieldGround == nullptr) return;
    const platform::Size ground = fieldGround->getContentSize();
    const float gy = fieldGround->getPositionY();
    const float sx = fieldRoot->getScaleX();
    const float sy = fieldRoot->getScaleY();
    const platform::Vec2 anchor = getCameraAnchor();
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    fieldRoot->setPosition(w * anchor.x - sx * (point.x - ground.width * 0.5f),
                           h * anchor.y - sy * (point.y - ground.height * 0.5f) - sy * (ground.height * 0.5f + gy));
    // The box is read after the move, so the tests below see the new edges. The corrections treat
    // the root's x as the middle of the box and its y as the bottom. If the field is too small to
    // cover the screen, only the first matching branch of each pair applies.
    const platform::Rect box = fieldRoot->getBoundingBox();
    if (box.getMinX() > 0.0f) {
        fieldRoot->setPositionX(box.size.width * 0.5f);
    } else if (box.getMaxX() < w) {
        fieldRoot->setPositionX(w - box.size.width * 0.5f);
    }
    // The top bar's height is kept as a margin at the bottom edge as well as at the top.
    const float top = GameSceneUI::currentTopBarHeight();
    if (box.getMinY() > top) {
        fieldRoot->setPositionY(top);
    } else if (box.getMaxY() < h - top) {
        fieldRoot->setPositionY(h - box.size.height - top);
    }
    if (dungeonMask != nullptr) dungeonMask->setPosition(point);
}

void GameScene::moveField(float) {
    if (standsInPark()) {
        if (!parkFlingActive) return;
        const float before = parkFlingVelocity;
        // Each step covers a share of the remaining velocity and then removes it. Velocity 100
        // with decay 0.1 scrolls by 10 and leaves 90; the decay then drops to 0.098, so the next
        // step is 8.82.
        const float step = parkFlingVelocity * parkFlingDecay;
        parkScrollTarget.x = parkClamp(parkScrollTarget.x + step);
        processMove(parkScrollTarget);
        parkFlingVelocity -= step;
        // The sign comes from the velocity before the step, so a step that overshoots past zero
        // also ends the fling.
        if ((before >= 0.0f && parkFlingVelocity < kParkFlingStop) ||
            (before < 0.0f && parkFlingVelocity > -kParkFlingStop))
            parkFlingActive = false;
        // The shrinking decay bounds the length of a fling: starting from 0.05 it runs out after
        // about 25 steps, even if the velocity is still above the stop limit.
        parkFlingDecay -= parkFlingDecayStep;
        if (parkFlingDecay < 0.0f) {
            parkFlingDecay = 0.0f;
            parkFlingActive = false;
        }
        return;
    }
    Character* leader = getLeaderCharacter();
    if (leader == nullptr) return;
    processMove(leader->getPosition());
    drawLeaderMarks(*leader);
}

void GameScene::drawLeaderMarks(Character& leader) {
    const int type = getCurrentFieldType();
    const auto hide = [](platform::Node* node) {
        if (node != nullptr) node->setVisible(false);
    };
    if (type == 2 || type == 9 || type == 108) {
        hide(selectMarkA);
        hide(rangeMark);
        hide(guideLineRoot);
        hide(selectMarkB);
        return;
    }
    if (selectMarkA == nullptr || rangeMark == nullptr) return;
    // The ring is set up only when selectMarkA goes from hidden to visible. Hiding that mark
    // elsewhere, as setLeaderMarkVisible(false) does, makes the next call size and fade the ring
    // again.
    if (!selectMarkA->isVisible()) {
        selectMarkA->setVisible(true);
        rangeMark->setVisible(true);
        const InfoCharacter* record = leader.getInfo();
        if (record != nullptr) rangeMark->setScale(record->getAttackRange() / kAttackRangeUnit);
        // The fade sequence ends transparent, so old actions are stopped and full opacity is
        // restored before a new one starts.
        rangeMark->stopAllActions();
        rangeMark->setOpacity(255);
        rangeMark->runAction(platform::Sequence::create(platform::FadeOut::create(1.0f), platform::FadeIn::create(1.0f),
                                                        platform::FadeOut::create(1.0f)));
    }
    selectMarkA->setPosition(leader.getPosition());
    rangeMark->setPosition(leader.getPosition());
    Character* target = leader.isTarget() ? leader.getTarget() : nullptr;
    if (target == nullptr) {
        hide(guideLineRoot);
        hide(selectMarkB);
        hide(battleTargetSkeleton);
        return;
    }
    const float distance = leader.getPosition().distance(target->getPosition());
    if (guideLineRoot != nullptr) {
        guideLineRoot->setVisible(true);
        guideLineRoot->setRotation(ZubUtils::getRotate(leader.getPosition(), target->getPosition(), true));
        guideLineRoot->setPosition(leader.getPosition());
    }
    // Dots creep forward by 1 per call and wrap to 0 after 1000, which makes the line appear to
    // flow. Those beyond the target are hidden: at distance 300 a dot at y 300 shows and one at
    // 301 does not.
    for (platform::Sprite* dot : guideLineDots) {
        const float y = dot->getPositionY();
        dot->setVisible(y <= distance);
        dot->setPositionY(y + 1.0f > kGuideLineLength ? 0.0f : y + 1.0f);
    }
    if (selectMarkB != nullptr) {
        selectMarkB->setVisible(true);
        selectMarkB->setPosition(target->getPosition());
        const InfoCharacter* record = target->getInfo();
        if (record != nullptr) selectMarkB->setScale(targetMarkScale(record->getSize(), selectMarkB->getScale()));
    }
    if (battleTargetSkeleton == nullptr) return;
    battleTargetSkeleton->setPosition(target->getPositionX(),
                                      target->getPositionY() + target->getContentSize().height + kTargetMarkLift);
    if (target == markedTarget) return;
    // Reached only when the target differs from the last marked one; without that test the
    // animation would restart on each call.
    markedTarget = target;
    target->drawHp();
    battleTargetSkeleton->setVisible(true);
    battleTargetSkeleton->setAnimation(1, "battle_target", false);
}

// The scale is stored even when there is no field yet, so initCameraSetting can pick it up later.
// Position is not corrected here; the next processMove clamps with the new scale.
void GameScene::setCameraScale(float scale) {
    if (fieldRoot != nullptr) fieldRoot->setScale(scale);
    UserInfo::getInstance().setLocalFieldScale(scale);
}

void GameScene::initCameraSetting() {
    setCameraAccelerate(false);
    setCameraAnchor(platform::Vec2(0.5f, 0.5f));
    if (fieldRoot == nullptr) return;
    // An action still running on the field could overwrite the scale set below.
    fieldRoot->stopAllActions();
    // Before the device values are loaded the scale is 0, which would draw nothing.
    const float scale = UserInfo::getInstance().getLocalFieldScale();
    fieldRoot->setScale(scale > 0.0f ? scale : 1.0f);
}

// A new touch catches a running fling and clears the drag totals, since onTouchMoved only adds to
// them.
bool GameScene::onTouchBegan(platform::Touch*, platform::Event*) {
    parkFlingActive = false;
    parkFlingVelocity = 0.0f;
    parkDragSteps.clear();
    return standsInPark();
}

void GameScene::onTouchMoved(platform::Touch* touch, platform::Event*) {
    // Previous minus current: a finger going left from 300 to 280 gives +20 and scrolls the park
    // to the right.
    const float dx = touch->getPreviousLocation().x - touch->getLocation().x;
    // Recorded before the small-move test, so a finger that rests before lifting fills the last
    // steps with tiny values and no fling follows.
    parkDragSteps.push_back(dx);
    if (std::fabs(dx) <= 1.0f) return;
    parkScrollTarget.x = parkClamp(parkScrollTarget.x + dx);
    parkFlingVelocity += dx;
    processMove(parkScrollTarget);
}

// Starts a fling only if there were at least four steps and the last three add up to more than 10
// either way. The speed comes from the whole drag, not from those three steps.
void GameScene::onTouchEnded(platform::Touch*, platform::Event*) {
    float swipe = 0.0f;
    if (parkDragSteps.size() > 3) swipe = std::accumulate(parkDragSteps.end() - 3, parkDragSteps.end(), 0.0f);
    parkDragSteps.clear();
    if (std::fabs(swipe) <= kParkFlingSwipe) return;
    parkFlingVelocity *= kParkFlingBoost;
    // Faster drags brake harder. A drag total of 200 is boosted to 250; on a width of 1000 that
    // gives 0.25 * 0.1 + 0.05 = 0.075.
    parkFlingDecay = std::fabs(parkFlingVelocity) / visibleSize.width * 0.1f + 0.05f;
    parkFlingDecayStep = kParkFlingDecayStep;
    parkFlingActive = true;
}

// Nothing needs undoing: the scroll stays where the last move left it, and the next onTouchBegan
// clears the steps and velocity.
void GameScene::onTouchCancelled(platform::Touch*, platform::Event*) {}

void GameScene::showZone() {
    for (platform::Scale9Sprite* frame : parkZoneFrames) {
        if (frame != nullptr) frame->setVisible(true);
    }
}

void GameScene::hideZone() {
    for (platform::Scale9Sprite* frame : parkZoneFrames) {
        if (frame != nullptr) frame->setVisible(false);
    }
}

// The lane must lie in 0..kParkLanes-1, as the index is not checked. The touch is converted into
// fieldRoot's space, so the result holds at any scroll or zoom. Whether the highlight is visible
// plays no part, which checkInLane relies on to light up a hidden lane.
bool GameScene::touchInLane(const platform::Touch* touch, int lane) const {
    const platform::Scale9Sprite* highlight = parkLaneHighlights[static_cast<std::size_t>(lane)];
    if (highlight == nullptr || fieldRoot == nullptr) return false;
    return highlight->getBoundingBox().containsPoint(fieldRoot->convertTouchToNodeSpace(touch));
}

void GameScene::checkInLane(platform::Touch* touch) {
    for (int lane = 0; lane < kParkLanes; ++lane) {
        platform::Scale9Sprite* highlight = parkLaneHighlights[static_cast<std::size_t>(lane)];
        if (highlight != nullptr) highlight->setVisible(touchInLane(touch, lane));
    }
}

// Returns the lane under the finger and puts out all highlights, or returns -1 when no lane is
// hit. If lanes overlap, the highest index wins.
int GameScene::hideAndCheckInLane(platform::Touch* touch) {
    int found = -1;
    for (int lane = 0; lane < kParkLanes; ++lane) {
        if (touchInLane(touch, lane)) found = lane;
    }
    for (platform::Scale9Sprite* highlight : parkLaneHighlights) {
        if (highlight != nullptr) highlight->setVisible(false);
    }
    return found;
}
