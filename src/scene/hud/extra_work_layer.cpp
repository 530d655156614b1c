/*
 * Builds and animates the extra-work strip from a fixed pool of nodes that are hidden, moved and
 * reused instead of being created for each effect. drawUI fills the pool and has to run before the
 * rest has anything to show; playAction then sets the stage and starts or stops the fight. During
 * a fight one looping monster sequence triggers the mascot's attack, and the end of that attack
 * animation launches the drops. Collecting runs separately: openReward hands the registered popup
 * a callback, which sends the pooled icons to the top bar through rewardAction and flyIcon.
 */
#include "scene/hud/extra_work_layer.h"

#include <string>
#include <utility>

#include "data/e_goods.h"
#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/bezier_actions.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kExtraWorkPart = "ExtraWorkLayer";
constexpr const char* kExtraWorkSkeleton = "res/ui/effect/overtime";
constexpr const char* kExtraWorkAdIcon = "res/ui/common/common_ad_icon.png";
constexpr const char* kExtraWorkPassAdIcon = "res/ui/common/common_ad_icon_1.png";
constexpr const char* kExtraWorkExpIcon = "res/ui/common/common_icon_exp.png";
constexpr float kExtraWorkMascotX = 220.0f;
// Every animation of the strip plays on this track.
constexpr int kExtraWorkTrack = 1;
const platform::Color3B kExtraWorkSpeechColour(94, 72, 50);
constexpr float kExtraWorkBubbleTime = 4.0f;
constexpr int kExtraWorkBubbleTexts = 115;
constexpr int kExtraWorkDropsPerKill = 2;
constexpr int kExtraWorkAdLevel = 5;
// These are child tags, walked from the top down in rewardAction: the counter row in the top bar,
// the two counters in that row, and the icon inside a counter.
constexpr int kExtraWorkTopCounters = 3;
constexpr int kExtraWorkExpCounter = 4;
constexpr int kExtraWorkGoldCounter = 5;
constexpr int kExtraWorkCounterIcon = 8;

// Holds the one opener behind a reference, so the setter, the hook list and openReward all work on
// the same variable.
ExtraWorkLayer::RewardPopupOpener& extraWorkRewardOpener() {
    static ExtraWorkLayer::RewardPopupOpener opener = nullptr;
    return opener;
}

// Uniform whole numbers lowest..highest from the shared C-style source, so tests can seed it.
int extraWorkDraw(int lowest, int highest) { return lowest + platform::Random::rand() % (highest - lowest + 1); }

// Scales a draw to a time between 0 and `below`. The 1 is added after the cast to float, so it
// can't overflow even if kRandMax is the largest int.
float extraWorkDelay(float below) {
    return static_cast<float>(platform::Random::rand()) / (static_cast<float>(platform::Random::kRandMax) + 1.0f) *
           below;
}

// Any stage outside 1 to 5, including BOX_NONE, still gives one icon. As the pooled icons
// alternate from experience to gold, stage 1 flies three experience and two gold icons.
int extraWorkIconCount(int type) {
    switch (type) {
        case 1:
            return 5;
        case 2:
            return 10;
        case 3:
            return 15;
        case 4:
            return 20;
        case 5:
            return 30;
        default:
            return 1;
    }
}

// The control points sit at about one and two thirds of the way, both lifted by `raise`. Between
// ends of equal height the curve peaks at three quarters of that: a raise of 100 lifts the node 75
// at mid-flight.
platform::BezierConfig extraWorkHop(const platform::Vec2& from, const platform::Vec2& to, float raise) {
    const platform::Vec2 way = to - from;
    return {from + way * 0.33f + platform::Vec2(0.0f, raise), from + way * 0.66f + platform::Vec2(0.0f, raise), to};
}

}  // namespace

// Returns the opener it replaces, so a caller can put the old one back later.
ExtraWorkLayer::RewardPopupOpener ExtraWorkLayer::SetRewardPopupOpener(RewardPopupOpener opener) {
    return std::exchange(extraWorkRewardOpener(), opener);
}

void ExtraWorkLayer::ListHooks(HookSlots& into) {
    addHookSlot(into, "ExtraWorkLayer", "rewardPopupOpener", extraWorkRewardOpener());
}

ExtraWorkLayer* ExtraWorkLayer::create() { return initialisedNode(new ExtraWorkLayer); }

bool ExtraWorkLayer::init() {
    if (!Layer::init()) return false;
    boxType = BOX_NONE;
    isAction = false;
    return true;
}

// Balances the retain calls made in drawUI, one release for each list entry. The other nodes are
// plain children of the strip and get no release here.
ExtraWorkLayer::~ExtraWorkLayer() {
    for (platform::SkeletonAnimation* monster : monsters) monster->release();
    for (platform::SkeletonAnimation* drop : drops) drop->release();
    for (platform::Sprite* icon : rewardIcons) icon->release();
}

// Gives nullptr when the skeleton can't be made, so each caller checks before it places the
// result.
platform::SkeletonAnimation* ExtraWorkLayer::overtimeSkeleton(const char* animation) {
    platform::SkeletonAnimation* made = hud_parts::skeleton(kExtraWorkSkeleton, 1.0f, kExtraWorkPart);
    if (made == nullptr) return nullptr;
    made->setAnchorPoint(platform::Vec2::ZERO);
    made->setAnimation(kExtraWorkTrack, animation, true);
    return made;
}

void ExtraWorkLayer::drawUI() {
    const platform::Size size = getContentSize();
    platform::Sprite* background = hud_parts::fileSprite("res/ui/time_reward/overtime_bg.png", kExtraWorkPart);
    // The strip's art is drawn for one width and stretched evenly to the screen's.
    const float backWidth = background->getContentSize().width;
    // For example, a layer 720 wide over art 640 wide gives 1.125. Art that reports no width falls
    // back to 1, which avoids a division by zero.
    const float s = backWidth > 0.0f ? size.width / backWidth : 1.0f;
    background->setAnchorPoint(platform::Vec2::ZERO);
    background->setPosition(0.0f, 0.0f);
    background->setScale(s);
    addChild(background, 0);

    spineBox = overtimeSkeleton("box1");
    if (spineBox != nullptr) {
        // The scale goes first because the position below uses half of the bounding box's width,
        // which should be that of the enlarged box.
        spineBox->setScale(2.0f);
        spineBox->setPosition(spineBox->getBoundingBox().size.width / 2.0f, kGroundY);
        addChild(spineBox, 4);
    }
    spineBormic = overtimeSkeleton("um101_idle");
    if (spineBormic != nullptr) {
        spineBormic->setPosition(kExtraWorkMascotX, kGroundY);
        spineBormic->setScale(s);
        // This fires for the idle loop as well as for attacks; extraCompleteListener sorts them
        // out by animation name.
        spineBormic->setCompleteListener([this](platform::TrackEntry* entry) { extraCompleteListener(entry); });
        addChild(spineBormic, 3);
    }
    // A missing mascot is replaced by an empty rectangle at its place, so the button and the
    // bubble still get a position. The button then lands at x 220 - 70 = 150 and y 28 + 10 = 38.
    const platform::Rect mascot = spineBormic != nullptr ? spineBormic->getBoundingBox()
                                                         : platform::Rect(kExtraWorkMascotX, kGroundY, 0.0f, 0.0f);

    adButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_ads_2.png",
                                                      [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    if (adButton != nullptr) {
        adButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
        adButton->setPosition(mascot.getMidX() - 70.0f, mascot.getMaxY() + 10.0f);
        adButton->setScale(0.7f);
        const platform::Size button = adButton->getContentSize();
        adButton->createLabel(Language::Lang("common_1497"), hud_parts::kFont, 26, platform::Color3B::WHITE);
        platform::Vec2 labelAt(0.6f * button.width, 0.6f * button.height);
        // Stays 0 when the button has no label, which puts the advert icon at the button's left
        // edge.
        float labelWidth = 0.0f;
        if (ZubNode::ZubLabel* label = adButton->label) {
            label->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
            label->enableOutline(platform::Color4B::BLACK, 1);
            label->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
            label->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
            label->setPosition(labelAt);
            label->setMaxScaleWidth(0.6f * button.width);
            labelWidth = label->getContentSize().width;
        }
        adIcon = hud_parts::fileSprite(kExtraWorkAdIcon, kExtraWorkPart);
        adIcon->setPosition(0.24f * labelWidth, labelAt.y);
        adIcon->setScale(1.6f);
        adButton->addChild(adIcon);
        // Starts hidden; showADSButton decides when it may appear.
        adButton->setVisible(false);
        addChild(adButton);
    }
    speechBubble = platform::Scale9Sprite::create("res/ui/time_reward/speech_bubble.png");
    // An empty sprite stands in for missing art, so the bubble and its label exist once drawUI has
    // run and the label always has a parent.
    if (speechBubble == nullptr) speechBubble = platform::Scale9Sprite::create();
    speechBubble->setContentSize(platform::Size(260.0f, 104.0f));
    speechBubble->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    speechBubble->setPosition(mascot.getMidX() - 70.0f, mascot.getMaxY() + 20.0f);
    speechBubble->setVisible(false);
    addChild(speechBubble);
    const platform::Size bubble = speechBubble->getContentSize();
    bubbleLabel = hud_parts::label(Language::Lang("common_2440"), 16);
    bubbleLabel->setColor(kExtraWorkSpeechColour);
    bubbleLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    // The text is kept 20 narrower than the bubble: 260 - 20 = 240.
    bubbleLabel->setMaxLineWidth(bubble.width - 20.0f);
    bubbleLabel->setMaxScaleWidth(bubble.width - 20.0f);
    bubbleLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    bubbleLabel->setPosition(bubble.width * 0.5f, bubble.height * 0.5f + 10.0f);
    speechBubble->addChild(bubbleLabel);

    // A failed skeleton ends the loop, so the list can be shorter than kMonsters or even empty;
    // code that picks from it has to go by its size.
    for (int tag = 0; tag < kMonsters; ++tag) {
        platform::SkeletonAnimation* monster = overtimeSkeleton("mm101_run");
        if (monster == nullptr) break;
        monster->setPosition(size.width * 0.5f + 10.0f, kGroundY);
        // The negative horizontal scale mirrors the monster, while the vertical one keeps its size
        // in step with the background.
        monster->setScaleX(-s);
        monster->setScaleY(s);
        // resetAction uses the tag to space the parked monsters apart.
        monster->setTag(tag);
        addChild(monster, 2);
        // `monsters` holds this reference until it is cleared; a list member, not a request hold.
        monster->retain();
        monsters.push_back(monster);
    }
    for (int i = 0; i < kDrops; ++i) {
        // Even entries are coins and odd ones experience, so the first two resting drops launched
        // together are one of each.
        platform::SkeletonAnimation* drop = overtimeSkeleton(i % 2 == 0 ? "coin" : "exp");
        if (drop == nullptr) break;
        drop->setPosition(kDropX, kGroundY);
        drop->setScale(2.0f);
        drop->setVisible(false);
        addChild(drop, 1);
        // `drops` holds this reference until it is cleared; a list member, not a request hold.
        drop->retain();
        drops.push_back(drop);
    }
    const std::string gold = GameManager::GetGoodsIconPath(E_GOODS::GOLD, false);
    for (int i = 0; i < kRewardIcons; ++i) {
        platform::Sprite* icon = hud_parts::fileSprite(i % 2 == 0 ? kExtraWorkExpIcon : gold, kExtraWorkPart);
        // The tag is the icon's kind, 0 for experience and 1 for gold. rewardAction uses it
        // directly as an index into its targets and counters, so the two orders have to match.
        icon->setTag(i % 2);
        icon->setAnchorPoint(platform::Vec2::ZERO);
        icon->setPosition(kCollectX, kGroundY);
        icon->setVisible(false);
        addChild(icon, 1);
        // `rewardIcons` holds this reference until it is cleared; a list member, not a request hold.
        icon->retain();
        rewardIcons.push_back(icon);
    }
    redrawIcon();
}

// Moves the strip to a stage. Bubble and advert button are cleared first, whichever stage follows,
// and each branch then shows only what belongs to it.
void ExtraWorkLayer::playAction(int type) {
    // A speech line's timed hide ends with the stage it spoke in.
    if (speechBubble != nullptr) {
        speechBubble->stopAllActions();
        speechBubble->setVisible(false);
    }
    if (adButton != nullptr) adButton->setVisible(false);
    if (type == BOX_5) {
        // Stopping the monster's loop is what ends the fight: no further attacks start, so no more
        // drops are launched. The bubble shown below gets no timed hide and stays until the next
        // playAction.
        resetAction();
        if (spineBormic != nullptr) spineBormic->setAnimation(kExtraWorkTrack, "um101_idle", true);
        if (speechBubble != nullptr) {
            bubbleLabel->setString(Language::Lang("common_2441"));
            speechBubble->setVisible(true);
        }
    } else if (!isAction) {
        // Runs only when no fight is on, so going from stage 1 to stage 2 changes the box without
        // restarting the monster halfway through its run.
        monsterAction();
    }
    // Has to be set before showADSButton is called at the end, since that method reads boxType and
    // not the argument.
    boxType = static_cast<BOX_TYPE>(type);
    if (spineBox != nullptr) {
        // The stage number picks the animation, so stage 3 plays "box3".
        spineBox->setAnimation(kExtraWorkTrack, ZubUtils::format("box%d", type), true);
        // A zero-length update applies the new animation's pose at once; without it the bounding
        // box read next could still be that of the previous stage.
        spineBox->update(0.0f);
        spineBox->setPosition(spineBox->getBoundingBox().size.width / 2.0f, kGroundY);
    }
    if (type == BOX_1) showADSButton();
}

void ExtraWorkLayer::resetAction() {
    for (platform::SkeletonAnimation* monster : monsters) {
        monster->stopAllActions();
        // Parks the monsters beyond the right edge, 500 apart. With a layer 720 wide, tag 0 goes
        // to 770 and tag 1 to 1270, from where the next fight's first run begins.
        monster->setPosition(getContentSize().width + 50.0f + static_cast<float>(monster->getTag()) * 500.0f,
                             monster->getPositionY());
        monster->setVisible(true);
    }
    for (platform::SkeletonAnimation* drop : drops) {
        drop->stopAllActions();
        drop->setPosition(kDropX, kGroundY);
        drop->setVisible(false);
    }
    for (platform::Sprite* icon : rewardIcons) {
        icon->stopAllActions();
        icon->setPosition(kCollectX, kGroundY);
        icon->setVisible(false);
    }
    // Clearing the flag lets the next playAction for a lower stage start a new fight.
    isAction = false;
}

// Picks one monster at random and loops it for the whole fight; the others stay hidden. One round
// takes 4 seconds: 0.5 running in, 1 until it dies, 1 lying there, 0.3 fading, 0.1 moving back, 1
// waiting and 0.1 fading in.
void ExtraWorkLayer::monsterAction() {
    for (platform::SkeletonAnimation* monster : monsters) monster->setVisible(false);
    // Leaves isAction false, so a later playAction tries again.
    if (monsters.empty()) return;
    platform::SkeletonAnimation* monster =
        monsters[static_cast<std::size_t>(extraWorkDraw(0, static_cast<int>(monsters.size()) - 1))];
    const float mascotX = spineBormic != nullptr ? spineBormic->getPositionX() : kExtraWorkMascotX;
    monster->stopAllActions();
    // The monster is hidden before it moves back and fades in, so neither is seen; Show at the
    // start of the next round reveals it, already opaque. The run-in stops 70 to the right of the
    // mascot.
    monster->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::Show::create(), platform::MoveTo::create(0.5f, platform::Vec2(mascotX + 70.0f, kGroundY)),
        platform::CallFunc::create([this] {
            if (spineBormic == nullptr) return;
            // The attack plays once and the idle loop is queued behind it. Its completion is the
            // event that extraCompleteListener waits for, so renaming this animation means
            // changing the name there too.
            spineBormic->setAnimation(kExtraWorkTrack, "um101_attack", false);
            spineBormic->addAnimation(kExtraWorkTrack, "um101_idle", true);
        }),
        platform::DelayTime::create(1.0f), platform::CallFunc::create([monster] { monster->setAnimation(kExtraWorkTrack, "death", false); }),
        platform::DelayTime::create(1.0f), platform::FadeOut::create(0.3f), platform::Hide::create(),
        platform::MoveTo::create(0.1f, platform::Vec2(getContentSize().width * 0.5f + 10.0f, kGroundY)),
        platform::DelayTime::create(1.0f), platform::FadeIn::create(0.1f), platform::CallFunc::create([monster] {
            // Draws the look for the next round, "mm101_run" or "mm102_run", and replaces the
            // finished death pose while the monster is still hidden.
            monster->setAnimation(kExtraWorkTrack, ZubUtils::format("mm10%d_run", extraWorkDraw(1, 2)), true);
        }))));
    isAction = true;
}

// Reacts only to the end of an attack. It launches the first resting drops it finds, and with none
// at rest it launches nothing and the bubble stays quiet.
void ExtraWorkLayer::extraCompleteListener(platform::TrackEntry* entry) {
    if (entry == nullptr || entry->getAnimationName() != "um101_attack") return;
    int launched = 0;
    int lastHop = 0;
    for (platform::SkeletonAnimation* drop : drops) {
        if (launched == kExtraWorkDropsPerKill) break;
        // Visibility doubles as the busy mark: a visible drop is still in flight and must not be
        // restarted.
        if (drop->isVisible()) continue;
        lastHop = extraWorkDraw(-40, 40);
        launchDrop(drop, lastHop);
        ++launched;
    }
    // The bubble speaks only of a kill that made something hop out.
    if (launched == 0 || lastHop <= 10 || speechBubble == nullptr || speechBubble->isVisible()) return;
    // Button and bubble occupy nearly the same place above the mascot, so the bubble gives way.
    if (adButton != nullptr && adButton->isVisible()) return;
    // Picks one of the keys "extra_pay_1" to "extra_pay_115"; raising the count needs matching
    // language entries.
    bubbleLabel->setString(Language::Lang(ZubUtils::format("extra_pay_%d", extraWorkDraw(1, kExtraWorkBubbleTexts)).c_str()));
    speechBubble->stopAllActions();
    speechBubble->setVisible(true);
    speechBubble->runAction(
        platform::Sequence::create(platform::DelayTime::create(kExtraWorkBubbleTime), platform::Hide::create(), nullptr));
}

// Sends a drop on two hops with a second's rest between them, 2 seconds in all. A hop of 25 lands
// at x 275, and the second hop ends at x 35, 30 above the ground.
void ExtraWorkLayer::launchDrop(platform::SkeletonAnimation* drop, int hop) {
    const platform::Vec2 from = drop->getPosition();
    const platform::Vec2 landing(kDropX + static_cast<float>(hop), kGroundY);
    const platform::Vec2 collected(kCollectX, kGroundY + 30.0f);
    drop->setVisible(true);
    drop->stopAllActions();
    drop->runAction(platform::Sequence::create(
        platform::BezierTo::create(0.5f, extraWorkHop(from, landing, 100.0f)), platform::DelayTime::create(1.0f),
        platform::BezierTo::create(0.5f, extraWorkHop(landing, collected, 50.0f)), platform::CallFunc::create([drop] {
            // Returning to the start and hiding makes the drop available to extraCompleteListener
            // again.
            drop->setPosition(kDropX, kGroundY);
            drop->setVisible(false);
        })));
}

void ExtraWorkLayer::showADSButton() {
    if (adButton == nullptr) return;
    // Hidden first, so the early return below leaves no button from an earlier state.
    adButton->setVisible(false);
    // Any value above 0 from getOvertimeAdsLeft keeps the button hidden, as does any stage but the
    // first.
    if (boxType != BOX_1 || UserInfo::getInstance().getOvertimeAdsLeft() > 0) return;
    adButton->setVisible(true);
    // Has to follow setVisible, because redrawIcon does nothing for a hidden button.
    redrawIcon();
}

// passIcon records which texture is on the icon, so the texture is set only when the pass state
// has changed since the last draw.
void ExtraWorkLayer::redrawIcon() {
    if (adButton == nullptr || !adButton->isVisible()) return;
    const bool pass = hud_parts::hasAdSkipPass();
    if (pass && !passIcon) {
        adIcon->setTexture(kExtraWorkPassAdIcon);
        passIcon = true;
    } else if (!pass && passIcon) {
        adIcon->setTexture(kExtraWorkAdIcon);
        passIcon = false;
    }
}

void ExtraWorkLayer::onClick_Btn(ZubNode::ZubButtonItem*) { openReward(false); }

void ExtraWorkLayer::openReward(bool stripTap) {
    // Below level 5 the tap has no effect at all: no sound, no analytics event and no popup.
    if (UserInfo::getInstance().getAccountLevel() < kExtraWorkAdLevel) return;
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (stripTap) ZubAnalyticsManager::LogEvent("m_click_extra_work", {}, {}, false);
    RewardPopupOpener opener = extraWorkRewardOpener();
    if (opener == nullptr) {
        platform::Log::warning("ExtraWorkLayer: no reward popup to open");
        return;
    }
    // The layer lives as long as the HUD, which holds the popup too.
    // The icons fly for the box as it was at the tap.
    const BOX_TYPE tapped = boxType;
    opener(!stripTap, [this, tapped] { rewardAction(tapped); });
}

void ExtraWorkLayer::rewardAction(int type) {
    const float top = platform::Director::getInstance()->getVisibleSize().height - 100.0f;
    platform::Node* counters[2] = {nullptr, nullptr};
    // Default targets at the left edge, 100 below the top of the visible area, used for a counter
    // that can't be found.
    platform::Vec2 targets[2] = {platform::Vec2(0.0f, top), platform::Vec2(0.0f, top)};
    const GameSceneUI* hud = GameSceneUI::getInstance();
    platform::Node* row = hud != nullptr && hud->topBar != nullptr ? hud->topBar->getChildByTag(kExtraWorkTopCounters)
                                                                    : nullptr;
    for (int i = 0; i < 2; ++i) {
        // Index 0 is experience and 1 is gold, the same order as the icon tags.
        platform::Node* counter = row != nullptr ? row->getChildByTag(i == 0 ? kExtraWorkExpCounter : kExtraWorkGoldCounter)
                                                 : nullptr;
        if (counter == nullptr) continue;
        // Aims left of the counter's position by 30% of its width: a counter at x 300 that is 200
        // wide gives 240.
        targets[i] = platform::Vec2(counter->getPositionX() - counter->getContentSize().width * 0.3f, top);
        counters[i] = counter->getChildByTag(kExtraWorkCounterIcon);
    }
    if (counters[0] == nullptr || counters[1] == nullptr) {
        platform::Log::warning("ExtraWorkLayer: a top-bar counter is missing; its icons fly to the corner");
    }
    const int count = extraWorkIconCount(type);
    // The second bound guards against a pool shorter than the count; before drawUI it is empty and
    // nothing flies.
    for (int i = 0; i < count && i < static_cast<int>(rewardIcons.size()); ++i) {
        platform::Sprite* icon = rewardIcons[static_cast<std::size_t>(i)];
        const int kind = icon->getTag();
        flyIcon(icon, targets[kind], counters[kind], kind == 0 ? 0.05f : 0.15f);
    }
}

// Flies one icon from the box to its counter after a random delay of up to 1.2 seconds, so a batch
// spreads out instead of moving as one.
void ExtraWorkLayer::flyIcon(platform::Sprite* icon, const platform::Vec2& target, platform::Node* pulsed, float pulse) {
    const platform::Vec2 from(kCollectX, kGroundY);
    const float delay = extraWorkDelay(1.2f);
    const float g1 = static_cast<float>(extraWorkDraw(1, 3));
    const float g2 = static_cast<float>(extraWorkDraw(1, 3));
    // The random factors 1 to 3 stretch the control points sideways, so icons take different arcs.
    // From x 35 to a target at 335, the first point lies at 134, 233 or 332 and the second at 200,
    // 365 or 530. Both sit 28 above the target's height, which bends the path upwards early.
    const platform::BezierConfig path{
        platform::Vec2(from.x + (target.x - from.x) * 0.33f * g1, from.y + target.y),
        platform::Vec2(from.x + (target.x - from.x) * 0.55f * g2, from.y + target.y), target};
    // An icon still flying from an earlier collect is cut short and starts again from the box.
    icon->stopAllActions();
    icon->setPosition(from);
    icon->setVisible(true);
    icon->runAction(platform::Sequence::create(platform::DelayTime::create(delay), platform::BezierTo::create(1.5f, path),
                                               platform::CallFunc::create([icon] {
                                                   icon->setPosition(kCollectX, kGroundY);
                                                   icon->setVisible(false);
                                               })));
    if (pulsed == nullptr) return;
    // The calls of one rewardAction run before any of the new actions advance, so they all read
    // the same scale for a counter and shrink it back to that value.
    const float scale = pulsed->getScale();
    pulsed->runAction(platform::Sequence::create(platform::DelayTime::create(delay + 0.5f),
                                                 platform::ScaleTo::create(0.2f, scale + pulse),
                                                 platform::ScaleTo::create(0.1f, scale), nullptr));
}
