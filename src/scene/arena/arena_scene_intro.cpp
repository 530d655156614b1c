// The arena's versus intro: both sides' tier icons and names over a black backdrop; its end starts
// the fight (in the guild arena, the run-in first).
#include <string>

#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data.h"
#include "scene/arena/arena_look.h"
#include "scene/arena/arena_scene.h"
#include "state/user_info.h"

namespace {

// Builds a hidden skeleton animation at the centre of the screen with a black backdrop and two
// tier icons as its children, plays it once and hands over to the fight when it completes.
// initStartAnimation must run first: playIntro and followIntroBones do nothing while vsAnimation
// is null. While the skeleton is visible, followIntroBones copies bone positions and slot opacity
// onto the icons, so it has to be called repeatedly during the intro. The arenaSkeleton helper
// also serves the result overlay.
constexpr const char* kIntroJson = "res/ui/effect/arena_vs_direct.json";
constexpr const char* kIntroAtlas = "res/ui/effect/arena_vs_direct.atlas";
constexpr float kBackdropScale = 2000.0f;
constexpr float kTierScale = 1.3f;
constexpr float kTierApart = 1000.0f;
constexpr float kBackdropWait = 0.1f;
constexpr float kBackdropFade = 0.1f;
constexpr float kTierRaise = 44.0f;
constexpr int kIntroNameSize = 28;
constexpr float kIntroNameDrop = 40.0f;

platform::Sprite* tierIcon(platform::Node* parent, float x) {
    platform::Sprite* icon = platform::Sprite::create(GameManager::GetArenaGradeIconPath(1, false, false));
    if (icon == nullptr) icon = platform::Sprite::create();
    icon->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    icon->setPosition(x, 0.0f);
    // The name label hangs on the icon, so the opacity followIntroBones sets on the icon has to
    // pass down for both to fade together.
    icon->setCascadeOpacityEnabled(true);
    icon->setScale(kTierScale);
    parent->addChild(icon);
    return icon;
}

platform::Label* introName(platform::Sprite* icon) {
    platform::Label* label =
        addArenaLabel(icon, "", "", kIntroNameSize, arena_look::kMyBarColour,
                      platform::Vec2(icon->getContentSize().width / 2.0f, -kIntroNameDrop), platform::Vec2(0.5f, 0.5f));
    if (label != nullptr) label->enableOutline(arena_look::kOutline, 1);
    return label;
}

}  // namespace

// Null can still come back when the empty skeleton data cannot be built either, so callers have to
// test the result.
platform::SkeletonAnimation* arenaSkeleton(const std::string& json, const std::string& atlas) {
    if (platform::SkeletonAnimation* skeleton = platform::SkeletonAnimation::createWithJsonFile(json, atlas))
        return skeleton;
    platform::Log::warning("arena scene: no skeleton " + json + ", an empty one stands in");
    platform::SkeletonData* empty = platform::SkeletonData::createWithJson("{}", atlas);
    return empty != nullptr ? platform::SkeletonAnimation::createWithData(empty) : nullptr;
}

void ArenaScene::initStartAnimation() {
    vsAnimation = arenaSkeleton(kIntroJson, kIntroAtlas);
    if (vsAnimation == nullptr) return;
    vsAnimation->setVisible(false);
    vsAnimation->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    // With the constants above the backdrop starts to fade after 0.1 s and is gone 0.2 s after the
    // animation starts. The listener is set before vsBackdrop is created, hence the test.
    vsAnimation->setStartListener([this](platform::TrackEntry*) {
        if (vsBackdrop == nullptr) return;
        vsBackdrop->runAction(platform::Sequence::create(platform::DelayTime::create(kBackdropWait),
                                                         platform::FadeOut::create(kBackdropFade)));
    });
    vsAnimation->setCompleteListener([this](platform::TrackEntry*) {
        vsAnimation->setVisible(false);
        if (UserInfo::getInstance().getArenaSelectType() == arena_look::kGuildArena)
            readyBattle();
        else
            startBattle();
    });
    addChild(vsAnimation);
    vsBackdrop = platform::Sprite::create("zub/white_pixel.png");
    if (vsBackdrop == nullptr) vsBackdrop = platform::Sprite::create();
    vsBackdrop->setScale(kBackdropScale);
    vsBackdrop->setColor(platform::Color3B(0, 0, 0));
    vsAnimation->addChild(vsBackdrop, -1);
    myTierIcon = tierIcon(vsAnimation, -kTierApart);
    enemyTierIcon = tierIcon(vsAnimation, kTierApart);
    vsMyNameLabel = introName(myTierIcon);
    vsEnemyNameLabel = introName(enemyTierIcon);
}

void ArenaScene::playIntro() {
    if (vsAnimation == nullptr) return;
    vsAnimation->setVisible(true);
    // The last argument turns looping off. The fight is started from the complete listener, so an
    // intro that cannot play starts none.
    if (vsAnimation->setAnimation(1, "vs_direct", false) == nullptr)
        platform::Log::error("arena scene: the intro has no \"vs_direct\"; the fight waits");
}

void ArenaScene::followIntroBones() {
    if (vsAnimation == nullptr || !vsAnimation->isVisible()) return;
    const platform::SkeletonBoneData* tier = vsAnimation->findBone("tier");
    // The tier bones sit in a parent bone whose scale, as the intro animates it, stretches their offsets.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // The parent is an index into the skeleton data; a bone without a parent has a negative one
    // and keeps the scale at 1. The data entry only supplies the name, by which findBone gets the
    // bone being animated.
    if (tier != nullptr && tier->parent >= 0) {
        const auto& bones = vsAnimation->getSkeletonData()->getBones();
        const platform::SkeletonBoneData* parent =
            static_cast<std::size_t>(tier->parent) < bones.size()
                ? vsAnimation->findBone(bones[static_cast<std::size_t>(tier->parent)].name)
                : nullptr;
        if (parent != nullptr) {
            scaleX = parent->scaleX;
            scaleY = parent->scaleY;
        }
    }
    const auto follow = [&](platform::Sprite* icon, const char* boneName) {
        const platform::SkeletonBoneData* bone = vsAnimation->findBone(boneName);
        if (icon == nullptr || bone == nullptr) return;
        // With a parent scale of 1.5, a bone at (-200, 10) puts the icon at (-300, 59): the lift
        // of 44 is added unscaled. Both icons use the scale taken from the parent of "tier", so
        // "tier2" has to hang on the same parent.
        icon->setPosition(bone->x * scaleX, bone->y * scaleY + kTierRaise);
        // The slot is looked up by its bone's name; its alpha runs from 0 to 1, so 0.5 becomes
        // opacity 127.
        if (const platform::SkeletonSlot* slot = vsAnimation->findSlot(boneName))
            icon->setOpacity(static_cast<std::uint8_t>(slot->getColor().a * 255.0f));
    };
    follow(myTierIcon, "tier");
    follow(enemyTierIcon, "tier2");
}
