// The hero-acquired show of a tutorial step: the hero the last story quest gave grows in over a
// darkened screen with the summon skeleton; a touch after a short hold closes it and moves on.
#include <string>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "net/skeleton_sound_events.h"
#include "platform/actions/actions.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"

namespace {

// Finds the hero through the previous quest's rewards and the user's characters, then stacks a
// shade, the summon skeleton, and the illustration with its caption. The shade carries both the
// delay and the touch listener, so removing it ends the show. The closing touch removes the nodes
// and calls onClick_Next to go on; when no hero is found, the tutorial closes instead.
constexpr int kHeroReward = 2;
// Longer than the one second the illustration takes to grow, so the picture has settled before a
// touch can close the show.
constexpr float kHoldBeforeTouch = 1.5f;
constexpr float kSkeletonY = 580.0f;
constexpr float kLabelY = 100.0f;
// Path without its ending; the json and atlas names are both built from it.
constexpr const char* kSummonSkeleton = "res/ui/effect/summon";

// The hero the story quest before the current one gave, or 0.
int heroOfLastQuest() {
    // With the current quest at 5, this reads quest 4.
    const InfoMainQuest* quest =
        GameManager::getInstance().story().GetMainQuest(UserInfo::getInstance().mainQuestIdx - 1);
    if (quest == nullptr) return 0;
    // Reward slots count from 1, and the first slot holding a hero wins.
    for (int reward = 1; reward <= InfoMainQuest::kRewards; ++reward) {
        if (quest->getRewardType(reward) == kHeroReward) return quest->getRewardIdx(reward);
    }
    return 0;
}

}  // namespace

// The next button is hidden so that only the show's own listener can move the tutorial on.
void TutorialLayer::showTakeHero() {
    hideNextButton();
    // Dropped so that no earlier step's callback is still stored when the show ends in
    // onClick_Next.
    stepCallback = nullptr;
    const int heroIndex = heroOfLastQuest();
    // The reward gives only an index; the illustration needs the user's own character for its rid.
    // A hero the user does not have ends the tutorial just as a quest without one does.
    const InfoUnit* hero = heroIndex != 0 ? UserInfo::getInstance().getCharacter(heroIndex) : nullptr;
    if (hero == nullptr) {
        closeTutorial();
        return;
    }
    auto* shade = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180));
    addChild(shade);
    auto* illustration = platform::Sprite::create(GameManager::GetCharacterIllustPath(hero->getRid(), ""));
    // An empty sprite stands in for a missing picture, so the positioning, the actions and the
    // later removal need no null checks.
    if (illustration == nullptr) illustration = platform::Sprite::create();
    illustration->setPosition(screen.width / 2, screen.height / 2);
    illustration->setScale(0.6f);
    illustration->setOpacity(0);
    addChild(illustration, 2);
    // Both run at once: the fade takes 0.8 seconds, while the scale goes from 0.6 to 2.0 in one
    // second, overshooting a little before it settles.
    illustration->runAction(platform::Spawn::create(
        platform::FadeIn::create(0.8f), platform::EaseBackOut::create(platform::ScaleTo::create(1.0f, 2.0f))));
    ZubNode::ZubLabel* caption = ZubNode::ZubLabel::createWithTTF(Language::Lang("common_1728"), kFont, 40);
    caption->setColor(platform::Color3B::WHITE);
    caption->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
    // Wraps the text at nine tenths of the width: 1152 on a screen 1280 wide.
    caption->setMaxLineWidth(screen.width * 0.9f);
    caption->enableOutline(platform::Color4B::BLACK, 1);
    caption->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    caption->setPosition(illustration->getPositionX(), kLabelY);
    addChild(caption, 2);
    platform::SkeletonAnimation* summon = platform::SkeletonAnimation::createWithJsonFile(
        std::string(kSummonSkeleton) + ".json", std::string(kSummonSkeleton) + ".atlas");
    if (summon != nullptr) {
        summon->setPosition(screen.width / 2, kSkeletonY);
        // Plays once; the looping wait is queued behind it on the same track.
        summon->setAnimation(0, "summon_start", false);
        summon->addAnimation(0, "summon_wait", true);
        skeleton_sounds::listen(summon);
        // Order 1 keeps the skeleton above the shade and behind the illustration and caption,
        // which use 2.
        addChild(summon, 1);
    }
    // The listener does not exist until the delay has passed, so earlier touches cannot close the
    // show. The delay runs on the shade, the node the listener is then attached to.
    shade->runAction(platform::Sequence::create(
        platform::DelayTime::create(kHoldBeforeTouch),
        platform::CallFunc::create([this, shade, illustration, caption, summon] {
            auto* listener = platform::EventListenerTouchOneByOne::create();
            // Together with a touch-began handler that accepts each touch, this keeps touches from
            // reaching listeners of lower priority beneath the shade.
            listener->setSwallowTouches(true);
            listener->onTouchBegan = [](platform::Touch*, platform::Event*) { return true; };
            listener->onTouchEnded = [this, shade, illustration, caption, summon](platform::Touch*, platform::Event*) {
                // Removing the shade takes its listener with it; the show's nodes go first.
                illustration->removeFromParent();
                caption->removeFromParent();
                // The skeleton is the one node that may be null here, as its files may not load.
                if (summon != nullptr) summon->removeFromParent();
                // Held through the call, which may remove it, and let go before returning; no request holds
                // it.
                retain();
                shade->removeFromParent();
                // No button was pressed, so none is passed.
                onClick_Next(nullptr);
                release();
            };
            platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                         shade);
        })));
}
