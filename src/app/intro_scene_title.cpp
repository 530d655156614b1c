/*
 * Assembles the title screen and runs its opening. Two copies of one skeleton are loaded: the
 * first plays the intro, and its complete listener starts the second one looping, each with its
 * own logo sprite. The scene also gets fixed text lines, tap areas with invisible images, the age
 * badge and a loading bar, several of them hidden at first. A tap on the full-screen start button
 * leads to the login panel and authentication.
 */
#include <string>

#include "app/intro_scene.h"
#include "build_settings.h"
#include "net/sound_manager.h"
#include "net/zub_native.h"
#include "platform/actions/actions.h"
#include "platform/io/file_utils.h"
#include "platform/scene/label.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kTitleSkeletonFile = "res/ui/title/title.json";
constexpr const char* kTitleAtlasFile = "res/ui/title/title.atlas";
constexpr const char* kTitleParticles = "res/bg/particle/particle_100_2.plist";
constexpr const char* kLogoFormat = "res/ui/title/title_logo_%s.png";
// Used when no logo image exists for the current language.
constexpr const char* kFallbackLogo = "res/ui/title/title_logo_en.png";
constexpr const char* kLogoBone = "title2";
constexpr const char* kAgeBadgeImage = "res/ui/title/old.png";
constexpr const char* kEmptyPixel = "zub/empty_pixel.png";
constexpr const char* kWhitePixel = "zub/white_pixel.png";
constexpr const char* kLoadingBarImage = "res/ui/title/title_loading_bg.png";
constexpr const char* kLoadingImage = "res/ui/title/title_loading.png";
constexpr const char* kSoundEvent = "sound";
constexpr const char* kSoundFormat = "sound/title/%s";

constexpr float kTitleFontSize = 20.0f;
constexpr float kStartFontSize = 44.0f;
const platform::Color3B kTitleTextColor(247, 245, 235);
const platform::Color3B kLoadingStepColor(217, 214, 198);
const platform::Color4B kRegistrationOutline(128, 128, 128, 255);
// The design width the loading image is drawn for.
constexpr float kLoadingDesignWidth = 750.0f;
// The scale the logo's pop-in ends at; the looping title's logo sits at it from the start.
constexpr float kLogoRestScale = 1.108f;
constexpr int kLoadingBarZOrder = 100;

// The health advice, fixed lines of the title in this wording.
constexpr const char* kHealthLines[] = {
    "健康游戏忠告",
    "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。",
    "适度游戏益脑，沉迷游戏伤身。理安排时间，享受健康生活。",
};
// One height for each entry of kHealthLines, by the same index. A line added there needs a height
// here, or the loop in initUI reads past the end.
constexpr float kHealthLineY[] = {240.0f, 215.0f, 190.0f};
constexpr float kPublicationY = 150.0f;
constexpr float kCreditsY = 125.0f;
constexpr float kRegistrationY = 100.0f;
// Much larger than the line of text it belongs to, so taps near the line count as well.
const platform::Size kRegistrationArea(600.0f, 120.0f);

void titleOutline(platform::Label* label) { label->enableOutline(platform::Color4B::BLACK, 1); }

}  // namespace

// Gives the title's small texts one look and adds them to the scene. Returns null on failure, and
// a caller may store that null in titleLabels.
platform::Label* IntroScene::addTitleLabel(const std::string& text, const platform::Vec2& position) {
    platform::Label* label = platform::Label::createWithTTF(text, Language::CommonFont(), kTitleFontSize);
    if (!label) return nullptr;
    label->setColor(kTitleTextColor);
    titleOutline(label);
    label->setPosition(position);
    addChild(label, 0);
    return label;
}

// Creates all the title's nodes. Those sharing a z-order are added from back to front, so the
// skeletons come before the particles and texts. No animation is started here, only the listeners
// that react to one.
void IntroScene::initUI() {
    const float w = visibleSize.width;
    const float h = visibleSize.height;

    titleSkeleton = platform::SkeletonAnimation::createWithJsonFile(kTitleSkeletonFile, kTitleAtlasFile, 1.0f);
    titleLoopSkeleton = platform::SkeletonAnimation::createWithJsonFile(kTitleSkeletonFile, kTitleAtlasFile, 1.0f);
    const platform::Vec2 titlePlace(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    if (titleSkeleton) {
        titleSkeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        titleSkeleton->setPosition(titlePlace);
        titleSkeleton->setStartListener([this](platform::TrackEntry* entry) { introStartListener(entry); });
        titleSkeleton->setCompleteListener([this](platform::TrackEntry* entry) { introCompleteListener(entry); });
        titleSkeleton->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
            introEventListener(entry, event);
        });
        addChild(titleSkeleton);
    }
    if (titleLoopSkeleton) {
        titleLoopSkeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        titleLoopSkeleton->setPosition(titlePlace);
        // Only sound events are handled for the looping copy. The start and complete listeners
        // each add a logo, so they stay on the intro skeleton.
        titleLoopSkeleton->setEventListener(
            [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
                introEventListener(entry, event);
            });
        addChild(titleLoopSkeleton);
    }
    if (platform::ParticleSystem* particles = platform::ParticleSystem::create(kTitleParticles)) {
        particles->setPosition(0.0f, 1000.0f);
        addChild(particles);
    }

    // Each label has a fixed slot: 0 for the empty one, 1 for the version, 2 to 4 for the health
    // lines, 5 for publication, 6 for credits and 7 for registration. titleLabels therefore needs
    // room for eight.
    std::size_t next = 0;
    titleLabels[next++] = addTitleLabel("", platform::Vec2(w / 2.0f, 20.0f));
    if (platform::Label* version =
            addTitleLabel(ZubUtils::format("v%s", ZubNative::GetGameVersion()), platform::Vec2(w - 12.0f, 20.0f))) {
        // Anchored at its right edge, so a longer version text grows to the left and keeps its
        // distance of 12 from the screen's edge.
        version->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        titleLabels[next] = version;
    }
    // Advances even if the version label failed, so that the later labels keep their slots.
    ++next;
    for (std::size_t i = 0; i < std::size(kHealthLines); ++i)
        titleLabels[next++] = addTitleLabel(kHealthLines[i], platform::Vec2(w / 2.0f, kHealthLineY[i]));
    titleLabels[next++] = addTitleLabel(std::string(BuildSettings::kPublicationLine), platform::Vec2(w / 2.0f, kPublicationY));
    titleLabels[next++] = addTitleLabel(std::string(BuildSettings::kCreditsLine), platform::Vec2(w / 2.0f, kCreditsY));
    if (platform::Label* registration = addTitleLabel(std::string(BuildSettings::kRegistrationLine),
                                                      platform::Vec2(w / 2.0f, kRegistrationY))) {
        // Replaces the colour and outline that addTitleLabel has just set, which makes this line
        // stand out as one to tap.
        registration->setColor(platform::Color3B::YELLOW);
        registration->enableOutline(kRegistrationOutline, 2);
        titleLabels[next] = registration;
    }

    // An empty image stretched over the registration line takes the taps, since the label has no
    // handler of its own.
    registrationButton = ZubNode::ZubSpriteButton::create(
        kEmptyPixel, [this](platform::Ref* sender) { onClick_ICP(sender); });
    registrationButton->setContentSize(kRegistrationArea);
    registrationButton->setTextureSize(kRegistrationArea);
    registrationButton->setPosition(w / 2.0f, kRegistrationY);
    addChild(registrationButton);

    ageBadgeButton = ZubNode::ZubSpriteButton::createSprite(
        kAgeBadgeImage, [this](platform::Ref* sender) { onClick_Old(sender); });
    ageBadgeButton->setScale(0.6f);
    ageBadgeButton->setPosition(w - 100.0f, h - 200.0f);
    ageBadgeButton->setVisible(false);
    addChild(ageBadgeButton);

    startButton = ZubNode::ZubSpriteButton::create(kWhitePixel,
                                                   [this](platform::Ref* sender) { onClick_Start(sender); });
    startButton->setContentSize(visibleSize);
    startButton->setTextureSize(visibleSize);
    // Only the button's picture is made transparent, not the button, so the prompt added to it
    // below stays visible.
    if (platform::Node* image = startButton->scale9Sprite) image->setOpacity(0);
    // With the anchor at the bottom centre and the position at half the width, a button of the
    // visible size covers the whole screen.
    startButton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    startButton->setPosition(w / 2.0f, 0.0f);
    startButton->setVisible(false);
    if (ZubNode::ZubLabel* prompt =
            ZubNode::ZubLabel::createWithTTF(Language::Lang("common_1728"), Language::CommonFont(), kStartFontSize)) {
        prompt->setColor(platform::Color3B::WHITE);
        prompt->setColor(kTitleTextColor);
        titleOutline(prompt);
        prompt->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        prompt->setPosition(w / 2.0f, 100.0f);
        // One second out and one second in, so the prompt pulses every two seconds for as long as
        // it exists.
        prompt->runAction(platform::RepeatForever::create(
            platform::Sequence::create(platform::FadeOut::create(1.0f), platform::FadeIn::create(1.0f))));
        startButton->addChild(prompt);
    }
    addChild(startButton);

    loadingBar = platform::Scale9Sprite::create(kLoadingBarImage);
    if (!loadingBar) loadingBar = platform::Scale9Sprite::create();
    // Stretched to the screen's width at the image's own height. The size is read again
    // afterwards, because the bar's children are placed by the stretched size.
    loadingBar->setContentSize(platform::Size(w, loadingBar->getContentSize().height));
    loadingBar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    loadingBar->setPosition(w / 2.0f, 0.0f);
    loadingBar->setVisible(false);
    addChild(loadingBar, kLoadingBarZOrder);
    const platform::Size bar = loadingBar->getContentSize();

    loadingProgress = ZubNode::ZubSprite::create(kLoadingImage);
    if (!loadingProgress) loadingProgress = ZubNode::ZubSprite::create();
    if (loadingProgress) {
        loadingProgress->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
        // With the midpoint at the left edge and change along x only, the image fills from left to
        // right as the percentage rises.
        loadingProgress->setProgressMid(platform::Vec2(0.0f, 0.5f));
        loadingProgress->setProgressRate(platform::Vec2(1.0f, 0.0f));
        loadingProgress->setPercentage(0.0f);
        // The image is made for a width of 750, so a screen 900 wide scales it by 1.2; its height
        // is left alone.
        loadingProgress->setScaleX(w / kLoadingDesignWidth);
        loadingProgress->setPosition(bar.width / 2.0f, bar.height / 2.0f);
        loadingBar->addChild(loadingProgress);
    }
    loadingStepLabel = platform::Label::createWithTTF("", Language::CommonFont(), kTitleFontSize);
    if (loadingStepLabel) {
        loadingStepLabel->setColor(kLoadingStepColor);
        titleOutline(loadingStepLabel);
        // Placed 20 above the bar's top edge, while the count goes in its middle. Both are
        // children of the bar, so they show and hide with it.
        loadingStepLabel->setPosition(bar.width / 2.0f, bar.height + 20.0f);
        loadingBar->addChild(loadingStepLabel);
    }
    loadingCountLabel = platform::Label::createWithTTF("", Language::CommonFont(), kTitleFontSize);
    if (loadingCountLabel) {
        loadingCountLabel->setColor(kTitleTextColor);
        titleOutline(loadingCountLabel);
        loadingCountLabel->setPosition(bar.width / 2.0f, bar.height / 2.0f);
        loadingBar->addChild(loadingCountLabel);
    }

    // Resets a value in the shared user state, not in this scene, each time the title is built.
    UserInfo::getInstance().setPubDungeonFloorNum(0);
}

// Checks for the language's file first, so a language without a logo gets the English one: a short
// name of "en" gives res/ui/title/title_logo_en.png. The result can still be null, and both
// callers test for that.
platform::Sprite* IntroScene::createTitleLogo() {
    const std::string localised = ZubUtils::format(kLogoFormat, Language::ShortLanguage());
    const bool present = platform::FileUtils::getInstance().isFileExist(localised);
    return platform::Sprite::create(present ? localised : std::string(kFallbackLogo));
}

// Adds the logo where the skeleton's data places its bone and pops it in. Each call adds another
// sprite, so it counts on the intro being started once.
void IntroScene::introStartListener(platform::TrackEntry* entry) {
    if (!titleSkeleton) return;
    const platform::SkeletonBoneData* bone = titleSkeleton->findBone(kLogoBone);
    if (!bone) return;
    platform::Sprite* logo = createTitleLogo();
    if (!logo) return;
    logo->setScale(bone->scaleX, bone->scaleY);
    logo->setPosition(bone->x, bone->y);
    logo->setOpacity(0);
    titleSkeleton->addChild(logo);
    // Stays unseen for half a second, fades in within 0.05, then swings above and below its final
    // scale in ever smaller steps. The whole run takes 1.65 seconds, and the intro should last at
    // least that long for the logo to settle.
    logo->runAction(platform::Sequence::create(
        platform::DelayTime::create(0.5f), platform::FadeTo::create(0.05f, 255), platform::ScaleTo::create(0.3f, 1.53f),
        platform::ScaleTo::create(0.3f, 0.87f), platform::ScaleTo::create(0.3f, 1.215f),
        platform::ScaleTo::create(0.1f, 0.887f), platform::ScaleTo::create(0.1f, kLogoRestScale)));
}

// Hands over from the intro to the looping title. The new logo starts at the scale where the
// pop-in ended, so it does not jump. A missing bone or image costs only the logo; the loop starts
// all the same.
void IntroScene::introCompleteListener(platform::TrackEntry* entry) {
    if (!titleLoopSkeleton) return;
    if (const platform::SkeletonBoneData* bone = titleLoopSkeleton->findBone(kLogoBone)) {
        if (platform::Sprite* logo = createTitleLogo()) {
            logo->setScale(kLogoRestScale);
            logo->setPosition(bone->x, bone->y);
            titleLoopSkeleton->addChild(logo);
        }
    }
    titleLoopSkeleton->setVisible(true);
    titleLoopSkeleton->setAnimation(1, "animation", true);
}

// The animation names its own sounds: a "sound" event with the value "a.mp3" plays
// sound/title/a.mp3. Events with other names are ignored.
void IntroScene::introEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
    if (event.name != kSoundEvent) return;
    SoundManager::SoundEffectStart(ZubUtils::format(kSoundFormat, event.stringValue));
}

// Hides the full-screen button before the panel is shown, so that the next taps are meant for the
// login choices and not for another start.
void IntroScene::onClick_Start(platform::Ref* sender) {
    if (startButton) startButton->setVisible(false);
    if (loginPanel) loginPanel->setVisible(true);
    startAuth();
}
