// The town tree of the tree event: a touch asks the server for the tree's gift, plays the touch
// animation and opens the reward popup when it ends. At most one tree and one listener exist; the
// next redraw removes both.
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_event_games.h"
#include "platform/core/log.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_joystick.h"
#include "toolkit/zub_utils.h"

// The tree's callbacks keep a pointer to this struct long after the placing call has returned, so
// each instance needs static storage.
struct GameScene::TreeAnimations {
    const char* idle;
    // Formats with the tree count: as placed, and after a touch.
    const char* litPlaced;
    // The complete listener knows the end of a touch by this name, so it must differ from the idle
    // and lit names.
    const char* touch;
    const char* litTouched;
};

namespace {

constexpr GameScene::TreeAnimations kChristmasTree{"tree_idle", "tree_led_%d", "tree_touch", "tree_led_%d"};
// The two formats differ here: with a count of 3 the tree shows halloween_led_3_2 when placed and
// halloween_led_3_1 after a touch.
constexpr GameScene::TreeAnimations kHalloweenTree{"halloween_idle", "halloween_led_%d_2", "halloween_touch",
                                                   "halloween_led_%d_1"};
constexpr int kTreeTrack = 1;
constexpr int kTreeTag = 1;
constexpr float kTreeScale = 2.0f;
constexpr float kTreeX = 600.0f;
constexpr float kTreeY = 300.0f;
constexpr float kTreeFootHalfWidth = 60.0f;
constexpr float kTreeFootHeight = 42.0f;
constexpr int kTreeFrontZ = 2000;
constexpr int kTreeListenerPriority = 255;
constexpr int kTreeGiven = 127;
constexpr int kTreeUsedUp = 129;

int treeTouchLimit() { return GameManager::GetSettingInt(E_SETTING::EVENT_TREE_REWARD_LIMIT); }

// A count of 0 gives the idle loop, a count of 3 gives for example tree_led_3. The skeleton needs
// a lit animation for each count that can be reached.
std::string treeLoop(const char* idle, const char* lit) {
    const int count = UserInfo::getInstance().getTreeCount();
    return count < 1 ? std::string(idle) : ZubUtils::format(lit, count);
}

}  // namespace

void GameScene::setTouchEvent_Tree() { placeEventTree(kChristmasTree); }

void GameScene::setTouchEvent_Halloween() { placeEventTree(kHalloweenTree); }

// Clearing the pointer makes a second call do nothing.
void GameScene::removeFieldTouchListener() {
    if (fieldTouchListener == nullptr) return;
    platform::Director::getInstance()->getEventDispatcher()->removeEventListener(fieldTouchListener);
    fieldTouchListener = nullptr;
}

// Places the tree, blocks the ground at its foot and registers the touch listener. The flag for a
// running touch is cleared first, even if no tree can be placed, so an earlier touch can't keep
// later ones locked out.
void GameScene::placeEventTree(const TreeAnimations& names) {
    setIsTreeAnimIng(false);
    platform::SkeletonData* data = GameManager::GetWorldMapSpineData("touch_event");
    if (data == nullptr || fieldGround == nullptr) {
        platform::Log::info("tree event: no tree skeleton to place");
        return;
    }
    platform::SkeletonAnimation* tree = platform::SkeletonAnimation::createWithData(data);
    tree->setTag(kTreeTag);
    tree->setScale(kTreeScale);
    tree->setPosition(kTreeX, kTreeY);
    tree->setAnimation(kTreeTrack, treeLoop(names.idle, names.litPlaced), true);
    // A step of zero time applies the first pose at once, before the next frame is drawn.
    tree->update(0.0f);
    // The order falls as y grows, so things lower on the field are drawn in front; here it is 2000
    // - 300 = 1700.
    fieldGround->addChild(tree, static_cast<int>(kTreeFrontZ - kTreeY));
    blockingObjects.pushBack(tree);
    // Only the foot blocks the way: x from 540 to 660 and y from 300 to 342.
    blockedAreas.emplace_back(kTreeX - kTreeFootHalfWidth, kTreeY, 2.0f * kTreeFootHalfWidth, kTreeFootHeight);
    eventTree = tree;
    const TreeAnimations* animations = &names;
    // Looping animations also report a completion at each turn, so anything but the touch
    // animation is ignored. The flag is released last, once the popup is requested and the lit
    // loop is running again.
    tree->setCompleteListener([this, animations](platform::TrackEntry* entry) {
        if (entry == nullptr || entry->getAnimationName() != animations->touch) return;
        MessageScreens::call(PacketManager::screens().showRewardPopup,
                             ZubUtils::format(Language::Lang("common_128").c_str(),
                                              UserInfo::getInstance().getTreeCount()),
                             std::string());
        if (eventTree != nullptr)
            eventTree->setAnimation(kTreeTrack, treeLoop(animations->idle, animations->litTouched), true);
        setIsTreeAnimIng(false);
    });

    removeFieldTouchListener();
    auto* listener = platform::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    // The tree is a child of the ground, so its bounding box is in the ground's coordinates and
    // the touch must be converted to them first.
    const auto onTree = [this](const platform::Touch* touch) {
        if (eventTree == nullptr || fieldGround == nullptr) return false;
        const platform::Vec2 point = fieldGround->convertToNodeSpace(touch->getLocation());
        return eventTree->getBoundingBox().containsPoint(point);
    };
    // Refusing the touch here means onTouchEnded isn't called for it. With a limit of 3, a count
    // of 2 is accepted and a count of 3 refused.
    listener->onTouchBegan = [onTree](platform::Touch* touch, platform::Event*) {
        if (UserInfo::getInstance().getTreeCount() >= treeTouchLimit() || !onTree(touch)) return false;
        if (GameSceneUI* ui = GameSceneUI::getInstance()) {
            if (ui->getJoystick() != nullptr) ui->getJoystick()->hideJoystick();
        }
        return true;
    };
    // The checks run again because the finger may have slid off the tree, or the count may have
    // changed since the touch began. A touch that is still running also blocks a new one.
    listener->onTouchEnded = [this, onTree, animations](platform::Touch* touch, platform::Event*) {
        if (!onTree(touch) || UserInfo::getInstance().getTreeCount() >= treeTouchLimit() || getIsTreeAnimIng())
            return;
        touchEventTree(*animations);
    };
    platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener,
                                                                                            kTreeListenerPriority);
    fieldTouchListener = listener;
}

// The flag is set before the request goes out, so a second tap can't send another. Each way out
// must clear it: a refusal, a failed request, a tree that is gone, or the end of the touch
// animation.
void GameScene::touchEventTree(const TreeAnimations& names) {
    setIsTreeAnimIng(true);
    MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.showLoading);
    const TreeAnimations* animations = &names;
    PacketManager::EventGames::touchChristmasTree(
        [animations](int result, const std::vector<StructReward>& rewards) {
            MessageScreens& shown = PacketManager::screens();
            MessageScreens::call(shown.hideLoading);
            // The scene is looked up again instead of captured, since it may have gone before the
            // reply came. The loading display is hidden before this, so it closes even then.
            GameScene* scene = GameScene::getInstance();
            if (scene == nullptr) return;
            if (result != kTreeGiven) {
                scene->setIsTreeAnimIng(false);
                const std::string text = result == kTreeUsedUp
                                             ? Language::Lang("common_753")
                                             : ZubUtils::format(Language::Lang("common_1004").c_str(), result);
                MessageScreens::call(shown.alert, Language::Lang("common_994"), text);
                return;
            }
            UserInfo& user = UserInfo::getInstance();
            // Raised before the animation starts, so that the listener at its end uses the new
            // count for both the popup text and the lit loop.
            user.setTreeCount(oneMore(user.getTreeCount()));
            if (scene->eventTree != nullptr) {
                scene->eventTree->clearTrack(kTreeTrack);
                // Played once without looping; its completion opens the reward popup and frees the
                // next touch.
                scene->eventTree->setAnimation(kTreeTrack, animations->touch, false);
                scene->eventTree->update(0.0f);
            } else {
                // The tree went with a redraw: no animation will end to free the next touch.
                scene->setIsTreeAnimIng(false);
            }
            // Rewards are added whether or not the tree is still on the field.
            for (const StructReward& reward : rewards) {
                scene->addReward(reward, false);
                MessageScreens::call(shown.addPopupReward, reward);
            }
        },
        [] {
            MessageScreens::call(PacketManager::screens().hideLoading);
            if (GameScene* scene = GameScene::getInstance()) scene->setIsTreeAnimIng(false);
        });
}
