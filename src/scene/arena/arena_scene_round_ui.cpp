// The guild arena's round display: the panel shown between two rounds, and the round buff's
// animation handing its icon to both sides' bars.
#include <algorithm>
#include <string>

#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "scene/arena/arena_look.h"
#include "scene/arena/arena_scene.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

using arena_look::kEnemyColour;
using arena_look::kFont;
using arena_look::kMyBarColour;
using arena_look::kMyColour;
using arena_look::kOutline;
using arena_look::kTextColour;

// Must equal the tag that initArenaStatus gives the text label inside buffEffect (99). onBuffEvent
// finds the label by this tag, and with a different value its text would no longer be filled in.
constexpr int kRoundUiTextTag = 99;

// Builds a second sprite showing the same texture as an emblem layer, since a node can have one
// parent and the original stays in its status bar. A null layer, or one without a texture yet,
// still gives a sprite, just a blank one, so the caller can position things by it.
platform::Sprite* emblemCopy(platform::Sprite* layer) {
    platform::Sprite* copy = platform::Sprite::create();
    if (copy != nullptr && layer != nullptr && layer->getTexture() != nullptr) copy->setTexture(layer->getTexture());
    return copy;
}

}  // namespace

// Builds the panel once, hidden. finishRound later changes its title, score and result picture and
// fades it in. Emblems and names are copied from the status bars as they are at this moment, so
// buildTeamPart has to run first, and later changes to the bars don't reach the panel.
void ArenaScene::initRoundUI() {
    roundPanel = platform::Scale9Sprite::create("res/ui/common/common_text_bg_6.png");
    // An empty sprite replaces a picture that fails to load, because the pointer is used below
    // without further checks.
    if (roundPanel == nullptr) roundPanel = platform::Scale9Sprite::create();
    roundPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    roundPanel->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f + 30.0f);
    // Lets the opacity that finishRound animates on the panel carry over to its children; without
    // it they would stay opaque during the fade.
    roundPanel->setCascadeOpacityEnabled(true);
    roundPanel->setVisible(false);
    addChild(roundPanel);
    const platform::Size panel = roundPanel->getContentSize();

    roundResultImage = platform::Sprite::create("res/ui/common/common_win.png");
    if (roundResultImage == nullptr) roundResultImage = platform::Sprite::create();
    roundResultImage->setScale(1.75f);
    roundResultImage->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    roundResultImage->setPosition(panel.width / 2.0f, 10.0f);
    roundPanel->addChild(roundResultImage);

    // Icon and text share one node sized to hold both, so that the pair can be centred as a unit.
    // The node cascades opacity too, or the panel's fade would stop here.
    platform::Node* title = platform::Node::create();
    title->setCascadeOpacityEnabled(true);
    roundTitleLabel = ZubNode::ZubLabel::createWithTTF("ROUND 1", kFont, 32.0f);
    roundTitleIcon = platform::Sprite::create("res/ui/arena_battle/arena_battle_icon_kill.png");
    if (roundTitleIcon == nullptr) roundTitleIcon = platform::Sprite::create();
    roundTitleIcon->setScale(0.4f);
    const platform::Size labelSize = roundTitleLabel != nullptr ? roundTitleLabel->getContentSize() : platform::Size();
    const platform::Size iconSize = roundTitleIcon->getContentSize();
    // Content sizes ignore scale, so the icon's 0.4 is multiplied in by hand, and 10 is the gap.
    // An icon of 100 by 80 and a label of 150 by 40 give 40 + 150 + 10 = 200 wide and max(32, 40)
    // = 40 high.
    const platform::Size titleSize(iconSize.width * 0.4f + labelSize.width + 10.0f,
                                   std::max(iconSize.height * 0.4f, labelSize.height));
    title->setContentSize(titleSize);
    if (roundTitleLabel != nullptr) {
        // Held by its right edge, so a longer text set later grows to the left, towards the icon.
        roundTitleLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        roundTitleLabel->setPosition(titleSize.width, titleSize.height / 2.0f);
        title->addChild(roundTitleLabel);
    }
    roundTitleIcon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    roundTitleIcon->setPosition(0.0f, titleSize.height / 2.0f);
    title->addChild(roundTitleIcon);
    title->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    title->setPosition(panel.width / 2.0f, panel.height - 10.0f);
    roundPanel->addChild(title);

    platform::Sprite* myLogo = nullptr;
    platform::Sprite* enemyLogo = nullptr;
    // Each side's emblem is three sprites stacked on one spot. The z order of layer + 1 keeps the
    // stacking of the status bar and puts them above the panel's other children, which sit at 0.
    for (int layer = 0; layer < 3; ++layer) {
        const auto index = static_cast<std::size_t>(layer);
        platform::Sprite* mine = emblemCopy(myEmblemLayers[index]);
        platform::Sprite* theirs = emblemCopy(enemyEmblemLayers[index]);
        for (platform::Sprite* copy : {mine, theirs}) {
            if (copy == nullptr) continue;
            copy->setScale(1.25f);
            // The pointer comparison tells the sides apart: mine hangs from its top left corner 20
            // from the panel's left edge, the opponent's from its top right corner 20 from the
            // right edge. At y -30 both lie below the panel's foot.
            const bool own = copy == mine;
            copy->setAnchorPoint(own ? platform::Vec2(0.0f, 1.0f) : platform::Vec2(1.0f, 1.0f));
            copy->setPosition(own ? 20.0f : panel.width - 20.0f, -30.0f);
            roundPanel->addChild(copy, layer + 1);
        }
        // The middle layer stands for the whole emblem: the names and the score below are
        // positioned by its box.
        if (layer == 1) {
            if (mine != nullptr) mine->setName("my_logo");
            if (theirs != nullptr) theirs->setName("enemy_logo");
            myLogo = mine;
            enemyLogo = theirs;
        }
    }
    // Centres a name 5 below the emblem. getBoundingBox is in the parent's coordinates with the
    // scale included, and logo and name share roundPanel as parent, so the box can be used
    // directly. Without a logo no name is added.
    const auto nameUnder = [this](platform::Sprite* logo, const std::string& text, const platform::Color3B& colour) {
        platform::Label* name = platform::Label::createWithSystemFont(text, "", 24.0f);
        if (name == nullptr || logo == nullptr) return;
        name->setColor(colour);
        name->enableOutline(kOutline, 1);
        const platform::Rect box = logo->getBoundingBox();
        name->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        name->setPosition(box.getMidX(), box.getMinY() - 5.0f);
        roundPanel->addChild(name);
    };
    nameUnder(myLogo, myNameLabel != nullptr ? myNameLabel->getString() : std::string(), kMyBarColour);
    nameUnder(enemyLogo, enemyNameLabel != nullptr ? enemyNameLabel->getString() : std::string(), kEnemyColour);

    // My side is on the left. In round 1 with both sides on team 1 this reads 0 : 0; finishRound
    // replaces the text after each round.
    roundScoreLabel = ZubNode::ZubLabel::createWithTTF(
        ZubUtils::format("%d    :    %d", roundNumber - myTeamNumber, roundNumber - enemyTeamNumber), kFont, 76.0f);
    if (roundScoreLabel != nullptr) {
        roundScoreLabel->enableOutline(kOutline, 1);
        // Level with the middle of the emblems, so the score stands between them below the panel.
        const float y = myLogo != nullptr ? myLogo->getBoundingBox().getMidY() : 0.0f;
        roundScoreLabel->setPosition(panel.width / 2.0f, y);
        roundPanel->addChild(roundScoreLabel);
    }
}

// Called for events of the buffEffect skeleton through the listener set in initArenaStatus. Every
// event refreshes the texts and closes the bubbles; "in" then makes the icons appear on the
// skeleton and "go" sends them to their bars. Effect and value come from roundBuffEffect and
// roundBuffValue, so these must be set before the animation plays.
void ArenaScene::onBuffEvent(const platform::SkeletonEvent& event) {
    const int effect = roundBuffEffect;
    // The value is a fraction shown as a percentage, so 0.15 is passed as about 15. The format
    // text must take the name first and a floating point number second.
    const std::string text = ZubUtils::format(Language::Lang("common_174").c_str(),
                                              GameManager::GetCharacterEffectName(effect),
                                              static_cast<double>(roundBuffValue) * 100.0);
    for (ZubNode::ZubLabel* label : {enemyRoundBuffText, myRoundBuffText}) {
        if (label != nullptr) label->setString(text);
    }
    for (platform::Node* bubble : {static_cast<platform::Node*>(enemyRoundBuffBubble),
                                   static_cast<platform::Node*>(myRoundBuffBubble)}) {
        if (bubble != nullptr) bubble->setVisible(false);
    }
    if (buffEffect == nullptr) return;
    if (auto* label = dynamic_cast<platform::Label*>(buffEffect->getChildByTag(kRoundUiTextTag))) label->setString(text);
    // Pairs each icon with the bar it belongs to, so one loop body serves both sides.
    std::pair<ZubNode::ZubSpriteButton*, platform::Scale9Sprite*> sides[] = {{enemyRoundBuffIcon, enemyRoundBuffBar},
                                                                             {myRoundBuffIcon, myRoundBuffBar}};
    if (event.name == "in") {
        const platform::Size size = buffEffect->getContentSize();
        // The icons have different parents, so the point, 20% across and 55% up the skeleton, goes
        // through world space and is converted into each parent's space below. Both icons thus
        // start from the same place on screen.
        const platform::Vec2 point = buffEffect->convertToWorldSpace({size.width * 0.2f, size.height * 0.55f});
        const std::string frame = effect != 0 ? GameManager::GetCharacterEffectIconPath(effect) : "x.png";
        for (auto [icon, bar] : sides) {
            if (icon == nullptr) continue;
            icon->setVisible(true);
            icon->setTexture(frame);
            if (icon->getParent() != nullptr) icon->setPosition(icon->getParent()->convertToNodeSpace(point));
            // Fade and scaling run side by side and end together: 0.3 seconds up to scale 5 plus
            // 0.05 back to 4 matches the fade's 0.35.
            icon->runAction(platform::Spawn::create(
                platform::FadeIn::create(0.35f),
                platform::EaseSineOut::create(platform::Sequence::create(platform::ScaleTo::create(0.3f, 5.0f),
                                                                         platform::ScaleTo::create(0.05f, 4.0f)))));
        }
    } else if (event.name == "go") {
        // Ends the running animation early. The zero-length update applies "null" at once instead
        // of on the next frame. The complete listener ignores that name, so the code below has to
        // hide the skeleton itself.
        buffEffect->clearTrack(arena_look::kBuffTrack);
        buffEffect->setAnimation(arena_look::kBuffTrack, "null", false);
        buffEffect->update(0.0f);
        // Effect 0 stands for a round without a buff: nothing travels to the bars, and icons and
        // skeleton disappear together.
        if (effect == 0) {
            for (auto [icon, bar] : sides) {
                if (icon != nullptr) icon->setVisible(false);
            }
            buffEffect->setVisible(false);
            return;
        }
        for (auto [icon, bar] : sides) {
            if (icon == nullptr || bar == nullptr) continue;
            const platform::Size barSize = bar->getContentSize();
            platform::SkeletonAnimation* animation = buffEffect;
            // The target is in the bar's own coordinates, which fits because the icon is the bar's
            // child: a bar 248 wide gives x = 210.8. The icon shrinks from 4 to 2 on the way. Each
            // side's callback hides the same skeleton, so the second call changes nothing.
            icon->runAction(platform::Sequence::create(
                platform::EaseSineOut::create(
                    platform::Spawn::create(platform::ScaleTo::create(0.5f, 2.0f),
                                            platform::MoveTo::create(0.5f, {barSize.width * 0.85f, barSize.height / 2.0f}))),
                platform::CallFunc::create([animation] { animation->setVisible(false); })));
        }
    }
}
