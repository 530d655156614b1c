// Tutorial 20's first draw: the hero of the hero window with the artifact it has just earned.
#include <utility>

#include "data/characters/character_tables.h"
#include "data/characters/info_character_artifact.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"

namespace {

// Fills a new layer with a title, the hero's icon and stars, a looping glow and the artifact in
// its frame. The hero and the star node come from two hooks that other code installs through the
// setters, so this code needs no knowledge of the window that owns them. `showArtifact` reads the
// hooks when it runs; they must be set before that.
constexpr const char* kHeroWindow = "UnitPopup";

}  // namespace

// The hook lives in a function-local static, so it exists from its first use, whichever source
// file sets it first, and is shared by the whole program.
TutorialLayer::ShownHero& TutorialLayer::shownHero() {
    static ShownHero hook;
    return hook;
}

void TutorialLayer::SetShownHero(ShownHero hook) { shownHero() = std::move(hook); }

TutorialLayer::HeroStars& TutorialLayer::heroStars() {
    static HeroStars hook;
    return hook;
}

void TutorialLayer::SetHeroStars(HeroStars hook) { heroStars() = std::move(hook); }

// Returns false when the hero window is there but yields no hero, or the hero has no artifact row.
// Without the HUD or that window it returns true with an empty layer.
bool TutorialLayer::showArtifact() {
    artifactLayer = platform::Node::create();
    artifactLayer->setName("artifact");
    artifactLayer->setContentSize(getContentSize());
    artifactLayer->setPosition(0.0f, 0.0f);
    // Attached before the checks, so `artifactLayer` is set on every return path.
    addChild(artifactLayer);
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || hud->getPrebuilt(kHeroWindow) == nullptr) return true;
    // An unset hook counts as no hero, since calling an empty function would throw.
    InfoUnit* hero = shownHero() ? shownHero()() : nullptr;
    if (hero == nullptr) return false;
    const InfoCharacterArtifact* artifact = GameManager::getInstance().characters().GetInfoCharacterArtifact().find(
        [hero](const InfoCharacterArtifact& row) { return row.getCharacterIdx() == hero->getIdx(); });
    if (artifact == nullptr) return false;
    const platform::Size size = artifactLayer->getContentSize();
    ZubNode::ZubLabel* title = ZubNode::ZubLabel::createWithTTF("", TutorialLayer::kFont, 36);
    if (title == nullptr) title = ZubNode::ZubLabel::createWithSystemFont("", "", 36);
    title->enableOutline(platform::Color4B::BLACK, 1);
    title->setString(Language::Lang("common_2855"));
    title->setPosition(size.width * 0.5f, size.height * 0.82f);
    artifactLayer->addChild(title);
    platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName(GameManager::GetCharacterIconPath(hero->getIdx(), ""));
    // An empty sprite stands in for a missing picture, so the stars still have a parent.
    if (icon == nullptr) icon = platform::Sprite::create();
    icon->setPosition(size.width * 0.5f, size.height * 0.7f);
    icon->setScale(2.9f);
    artifactLayer->addChild(icon);
    if (platform::Node* stars = heroStars() ? heroStars()(hero->getEvolution()) : nullptr) {
        stars->setName("stars");
        stars->setScale(0.4f);
        // Placed in the icon's own space and scaled with it: 0.4 inside 2.9 shows at about 1.16.
        stars->setPosition(icon->getContentSize().width * 0.5f, 8.0f);
        icon->addChild(stars);
    }
    if (auto* glow = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/evolution.json",
                                                                     "res/ui/effect/evolution.atlas", 0.47f)) {
        glow->setPosition(size.width * 0.5f, size.height * 0.5f);
        glow->setAnimation(1, "evolution_2", true);
        artifactLayer->addChild(glow);
    }
    platform::Sprite* frame = platform::Sprite::create(GameManager::GetArtifactBgPath(hero->getArtifactLevel()));
    if (frame == nullptr) frame = platform::Sprite::create();
    frame->setScale(1.2f);
    frame->setPosition(size.width * 0.5f, size.height * 0.5f);
    artifactLayer->addChild(frame);
    if (platform::Sprite* mark = platform::Sprite::create(GameManager::GetArtifactIconPath(hero->getIdx(), 0))) {
        // The middle of the frame's unscaled size, since the mark is its child and takes on the
        // 1.2 as well.
        mark->setPosition(frame->getContentSize().width * 0.5f, frame->getContentSize().height * 0.5f);
        frame->addChild(mark);
    }
    return true;
}
