/*
 * Builds the nodes of a full-screen upgrade layer and keeps the replaceable part functions that
 * supply some of them. init() prepares the tinted layer and its touch listener, then calls
 * initUI(), which creates skeletons, labels, the stat panel and the close button once, hidden, for
 * later steps to fill and show. The part table is shared by all layers and its two factories are
 * read while initUI() runs, so SetParts() has to come before create() for them to take effect.
 * Skeleton events and completions go back to member listeners through lambdas that capture the
 * layer.
 */
#include <string>

#include "data/game_manager.h"
#include "data/presentation/resource_name.h"
#include "platform/core/color.h"
#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "net/sound_manager.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "scene/hero_effects/upgrade_effect_look.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

// One table for the whole program, not one per layer. Entries may be null, so each factory is
// tested before it is called.
UpgradeEffect::Parts upgradeParts;

const char* const kEvolutionSkeleton = "res/ui/effect/evolution";
const char* const kReinforceSkeleton = "res/ui/effect/spine_reinforce";
const char* const kLevelFont = "fonts/LVFont.fnt";
constexpr float kPanelHeight = 230.0f;
constexpr float kPanelY = 514.0f;
// The four column positions are offsets from the screen's centre. The name starts at -330 and the
// change ends at +330, so a row spans 660 units, with the before and after values 90 to either
// side of the arrow.
constexpr float kRowNameX = -330.0f;
constexpr float kRowBeforeX = -90.0f;
constexpr float kRowAfterX = 90.0f;
constexpr float kRowChangeX = 330.0f;

// A missing picture gives an empty sprite, so the layout still runs.
platform::Sprite* upgradeSprite(const std::string& file) {
    platform::Sprite* sprite = platform::Sprite::create(file);
    return sprite ? sprite : platform::Sprite::create();
}

// One base path yields both files: "res/ui/effect/evolution" loads evolution.json with
// evolution.atlas. The result can be null, and the callers test for that before they use it.
platform::SkeletonAnimation* upgradeSkeleton(const char* base) {
    const std::string name = base;
    return platform::SkeletonAnimation::createWithJsonFile(name + ".json", name + ".atlas");
}

}  // namespace

namespace upgrade_look {

// Falls back to the system font when the TTF font cannot be loaded. The label comes back empty and
// hidden; a caller whose parent node already controls visibility, such as the banner text, has to
// switch the label itself on.
ZubNode::ZubLabel* label(float size, const platform::Color3B& colour, bool outline) {
    ZubNode::ZubLabel* made = ZubNode::ZubLabel::createWithTTF("", kFont, size);
    if (made == nullptr) made = ZubNode::ZubLabel::createWithSystemFont("", "", size);
    made->setColor(colour);
    if (outline) made->enableOutline(platform::Color4B::BLACK, 1);
    made->setVisible(false);
    return made;
}

// A cached sprite frame wins over a file of the same name. If neither exists the miss is reported
// and the sprite keeps the picture it had; an empty name changes nothing and is not reported.
void showPicture(platform::Sprite* sprite, const std::string& picture) {
    if (sprite == nullptr || picture.empty()) return;
    if (spriteFrameCached(picture)) {
        sprite->setSpriteFrame(picture);
    } else if (resourceFileExists(picture)) {
        sprite->setTexture(picture);
    } else {
        platform::reportMissing(platform::ResourceKind::Picture, picture, "UpgradeEffect: no picture " + picture);
    }
}

const UpgradeEffect::Parts& parts() { return upgradeParts; }

}  // namespace upgrade_look

// Replaces the whole table, so an entry left null in the argument drops the earlier function.
// Layers that are already built keep the item cell and stars they made.
void UpgradeEffect::SetParts(const Parts& parts) { upgradeParts = parts; }

// Each entry is listed by hand under its dotted name, so a new member of Parts needs a line here
// too.
void UpgradeEffect::ListPartHooks(HookSlots& into) {
    addHookSlot(into, "UpgradeEffect", "parts.makeItemCell", upgradeParts.makeItemCell);
    addHookSlot(into, "UpgradeEffect", "parts.showEquip", upgradeParts.showEquip);
    addHookSlot(into, "UpgradeEffect", "parts.makeGradeStars", upgradeParts.makeGradeStars);
    addHookSlot(into, "UpgradeEffect", "parts.drawGradeStars", upgradeParts.drawGradeStars);
}
// Works by size: with 8-byte function pointers four entries make 32 bytes, and a fifth would make
// 40 and stop the build. Whoever adds a part raises the 4 together with the list above.
static_assert(sizeof(UpgradeEffect::Parts) == 4 * sizeof(void (*)()), "a part is missing from ListPartHooks");

UpgradeEffect* UpgradeEffect::create() { return initialisedNode(new UpgradeEffect); }

bool UpgradeEffect::init() {
    if (!LayerColor::initWithColor(platform::Color4B(24, 41, 52, 200))) return false;
    setName(kName);
    // Has to be set before initUI(), which derives its positions and widths from it.
    visibleSize = platform::Director::getInstance()->getVisibleSize();
    setContentSize(visibleSize);
    auto* listener = platform::EventListenerTouchOneByOne::create();
    // A touch that onTouchBegan accepts stops at this layer, so the scene underneath does not
    // react to it.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](platform::Touch* touch, platform::Event* event) {
        return onTouchBegan(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    skip = false;
    initUI();
    setVisible(false);
    return true;
}

// Children added later to the same parent draw over earlier ones of equal order, so the sequence
// of addChild calls is part of the layout. Without the evolution skeleton, the card, badge, stars
// and level label are not created, while the rest of the layer still is.
void UpgradeEffect::initUI() {
    using namespace upgrade_look;
    const float width = visibleSize.width;
    const float height = visibleSize.height;
    // The four skeletons share this one event handler. Completion is separate: only the main and
    // the reinforce skeleton report their end, each to its own listener.
    const auto onEvent = [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
        spineEventListener(entry, event);
    };
    mainStart = platform::Vec2(width / 2, height / 2);

    mainSkeleton = upgradeSkeleton(kEvolutionSkeleton);
    if (mainSkeleton) {
        mainSkeleton->setPosition(mainStart);
        mainSkeleton->setVisible(false);
        mainSkeleton->setEventListener(onEvent);
        mainSkeleton->setCompleteListener([this](platform::TrackEntry* entry) { spineEffectCompleteListener(entry); });
        addChild(mainSkeleton);
        upperSkeleton = upgradeSkeleton(kEvolutionSkeleton);
        flashSkeleton = upgradeSkeleton(kEvolutionSkeleton);
        // Two more copies of the same skeleton enclose the card: flash at 1, card and badge at 2,
        // upper at 3. As children of the main skeleton they move with it and stay unseen while it
        // is hidden.
        for (auto [skeleton, z] : {std::pair{upperSkeleton, 3}, std::pair{flashSkeleton, 1}}) {
            if (skeleton == nullptr) continue;
            skeleton->setVisible(false);
            skeleton->setEventListener(onEvent);
            mainSkeleton->addChild(skeleton, z);
        }
        // Both sprites start with the icon path of character 0. The card's width at this moment
        // also centres the grade stars below.
        const std::string firstFrame = GameManager::GetCharacterIconPath(0, "");
        cardSprite = upgradeSprite(firstFrame);
        // Lets a fade of the card carry over to the stars and the level label attached to it.
        cardSprite->setCascadeOpacityEnabled(true);
        mainSkeleton->addChild(cardSprite, 2);
        badgeSprite = upgradeSprite(firstFrame);
        badgeSprite->setVisible(false);
        mainSkeleton->addChild(badgeSprite, 2);
        // The factory may be unset or return null; the card then simply has no stars.
        if (upgradeParts.makeGradeStars) gradeStars = upgradeParts.makeGradeStars();
        if (gradeStars) {
            gradeStars->setPosition(cardSprite->getContentSize().width / 2, 8.0f);
            gradeStars->setScale(0.4f);
            gradeStars->setVisible(false);
            cardSprite->addChild(gradeStars);
        }
        levelLabel = ZubNode::ZubLabel::createWithBMFont("", kLevelFont);
        if (levelLabel != nullptr) {
            // The create call above names only the font; this second call carries the size of 24.
            levelLabel->setBMFontFilePath(kLevelFont, platform::Vec2::ZERO, 24.0f);
            // Drawn tight, as on the hero cells' reinforce level.
            levelLabel->setAdditionalKerning(-4.0f);
        } else {
            levelLabel = label(24.0f, kGold, false);
        }
        levelLabel->setPosition(60.0f, 80.0f);
        // Anchored at its right edge, so a longer level number grows to the left and still ends at
        // x = 60.
        levelLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        levelLabel->setScale(0.5f);
        // Colour and visibility are set again because the bitmap label did not pass through
        // label(), which does both for the fallback.
        levelLabel->setColor(kGold);
        levelLabel->setVisible(false);
        cardSprite->addChild(levelLabel);
    }

    // Belongs to the layer and not to the main skeleton, so it exists even when that skeleton
    // could not be loaded.
    if (upgradeParts.makeItemCell) itemCell = upgradeParts.makeItemCell();
    if (itemCell) {
        itemCell->setPosition(width / 2, 930.0f);
        itemCell->setVisible(false);
        addChild(itemCell);
    }
    nameLabel = label(30.0f, kOffWhite, true);
    nameLabel->setPosition(width / 2, 700.0f);
    levelValueLabel = label(68.0f, kOffWhite, true);
    levelValueLabel->setPosition(width / 2, 760.0f);
    gainLabel = label(32.0f, kOffWhite, true);
    gainLabel->setPosition(width / 2 + 100.0f, 752.0f);
    titleLabel = label(52.0f, kOffWhite, true);
    titleLabel->setPosition(width / 2, 0.88f * height);
    // Long titles wrap 30 units short of each screen edge: a width of 720 leaves lines of 660.
    titleLabel->setMaxLineWidth(width - 60.0f);
    for (ZubNode::ZubLabel* shown : {nameLabel, levelValueLabel, gainLabel, titleLabel}) addChild(shown);

    banner = platform::Scale9Sprite::create("res/ui/common/common_text_bg_1.png");
    // An empty sprite takes the place of a missing picture, so the text inside still has a parent
    // to sit on.
    if (banner == nullptr) banner = platform::Scale9Sprite::create();
    banner->setContentSize(platform::Size(width, 60.0f));
    banner->setPosition(mainStart.x, mainStart.y + 24.0f);
    banner->setCascadeOpacityEnabled(true);
    banner->setVisible(false);
    ZubNode::ZubLabel* bannerText = label(40.0f, kGold, false);
    bannerText->setString(Language::Lang("common_2665"));
    bannerText->setPosition(width / 2, 30.0f);
    // label() returns hidden labels. This one is switched on for good, and the banner's own
    // visibility decides whether it is seen.
    bannerText->setVisible(true);
    banner->addChild(bannerText);
    addChild(banner);

    statPanel = platform::Scale9Sprite::create("res/ui/common/common_text_bg_6.png");
    if (statPanel == nullptr) statPanel = platform::Scale9Sprite::create();
    statPanel->setContentSize(platform::Size(width, kPanelHeight));
    statPanel->setPosition(width / 2, kPanelY);
    statPanel->setCascadeOpacityEnabled(true);
    statPanel->setVisible(false);
    addChild(statPanel);
    const float centre = width / 2;
    // All rows are built at the same height, the panel's middle at 115, one on top of the other.
    // Nothing here spreads them out, so whatever shows several rows has to set their heights.
    for (Row& row : rows) {
        row.arrow = upgradeSprite("res/ui/common/common_arrow_4.png");
        row.arrow->setPosition(centre, kPanelHeight / 2);
        row.name = label(26.0f, kGrey, false);
        row.name->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        row.name->setPosition(centre + kRowNameX, kPanelHeight / 2);
        row.before = label(26.0f, kGrey, false);
        row.before->setPosition(centre + kRowBeforeX, kPanelHeight / 2);
        row.after = label(26.0f, kOffWhite, false);
        row.after->setPosition(centre + kRowAfterX, kPanelHeight / 2);
        row.change = label(24.0f, kGreen, false);
        // Right-anchored, so the change column ends flush at +330 whatever its length, just as the
        // name column starts flush at -330.
        row.change->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        row.change->setPosition(centre + kRowChangeX, kPanelHeight / 2);
        row.arrow->setVisible(false);
        statPanel->addChild(row.arrow);
        for (ZubNode::ZubLabel* part : {row.name, row.before, row.after, row.change}) statPanel->addChild(part);
    }
    // Fractions of the panel height, giving 161, 115, 69 and 23, which is 46 apart. If kFreeLines
    // grew past four, the added entries would be zero and those lines would sit on the panel's
    // lower edge.
    const float lineHeights[kFreeLines] = {0.7f, 0.5f, 0.3f, 0.1f};
    for (int i = 0; i < kFreeLines; ++i) {
        freeLines[i] = label(24.0f, kGrey, false);
        freeLines[i]->setPosition(centre, kPanelHeight * lineHeights[i]);
        statPanel->addChild(freeLines[i]);
    }
    optionNoteLabel = label(28.0f, kGreen, false);
    // A negative height lies below the panel's lower edge, yet the note still moves, fades and
    // hides with the panel. The warning label further down does the same.
    optionNoteLabel->setPosition(centre, -34.0f);
    resultLabel = label(36.0f, kOffWhite, false);
    resultLabel->setPosition(centre, kPanelHeight / 2);
    resultSubLabel = label(24.0f, kGrey, false);
    resultSubLabel->setPosition(centre, kPanelHeight / 2 - 40.0f);
    warningIcon = upgradeSprite("res/ui/common/common_icon_warning_1.png");
    warningIcon->setPosition(centre, kPanelHeight / 2);
    warningIcon->setVisible(false);
    warningLabel = label(20.0f, kOffWhite, false);
    warningLabel->setPosition(0.55f * width, -24.0f);
    warningLabel->setMaxLineWidth(600.0f);
    // The casts give the list a single element type, since it mixes labels with a sprite.
    for (platform::Node* part : {static_cast<platform::Node*>(optionNoteLabel), static_cast<platform::Node*>(resultLabel),
                                 static_cast<platform::Node*>(resultSubLabel), static_cast<platform::Node*>(warningIcon),
                                 static_cast<platform::Node*>(warningLabel)}) {
        statPanel->addChild(part);
    }
    // Two lines with an arrow between them: heights 172.5 and 57.5, and the arrow at 115, given a
    // quarter turn to run from one line to the other.
    skillLines[0] = label(24.0f, kGrey, false);
    skillLines[0]->setPosition(centre, kPanelHeight * 0.75f);
    skillLines[1] = label(24.0f, kOffWhite, false);
    skillLines[1]->setPosition(centre, kPanelHeight * 0.25f);
    skillArrow = upgradeSprite("res/ui/common/common_arrow_1.png");
    skillArrow->setPosition(centre, kPanelHeight / 2);
    skillArrow->setRotation(90.0f);
    skillArrow->setScale(0.8f);
    skillArrow->setVisible(false);
    statPanel->addChild(skillLines[0]);
    statPanel->addChild(skillLines[1]);
    statPanel->addChild(skillArrow);

    // A child of the layer, independent of the evolution skeleton. Added after the stat panel, it
    // draws over it but stays under the close button.
    reinforceSkeleton = upgradeSkeleton(kReinforceSkeleton);
    if (reinforceSkeleton) {
        reinforceSkeleton->setPosition(width / 2, 0.0f);
        reinforceSkeleton->setVisible(false);
        reinforceSkeleton->setCompleteListener([this](platform::TrackEntry* entry) { spineEquipCompleteListener(entry); });
        reinforceSkeleton->setEventListener(onEvent);
        addChild(reinforceSkeleton);
    }

    closeButton = ZubNode::ZubSpriteButton::create("zub/white_pixel.png", [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        // Ends whatever action still runs on the button, so that it cannot change the button after
        // the popup is hidden.
        closeButton->stopAllActions();
        hidePopup();
    });
    // The button covers the whole visible area, so a tap anywhere closes the layer. Only its
    // picture sprites are made transparent: the button passes its opacity on to its children, so
    // fading the button itself would also hide the text.
    closeButton->setContentSize(visibleSize);
    if (closeButton->scale9Sprite) closeButton->scale9Sprite->setOpacity(0);
    if (closeButton->sprite) closeButton->sprite->setOpacity(0);
    closeButton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    closeButton->setPosition(width / 2, 0.0f);
    closeButton->setCascadeOpacityEnabled(true);
    ZubNode::ZubLabel* closeText = label(45.0f, kOffWhite, true);
    closeText->setString(Language::Lang("common_1728"));
    closeText->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    closeText->setPosition(width / 2, 0.07f * height);
    closeText->setVisible(true);
    closeButton->addChild(closeText);
    closeButton->setVisible(false);
    // Added last so that it lies above everything else in the layer.
    addChild(closeButton);
}
