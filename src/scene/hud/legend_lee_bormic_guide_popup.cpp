/*
 * Builds a popup page: a close button, a text and a picture, then effects, an icon background, a
 * hero figure and a frame stacked around one shared point, and a button to the quest list. The
 * buttons, effects and hero are tested before use, so the page still opens without them. Both taps
 * play a sound and end in hidePopup; the quick one first hands a new quest popup to the HUD. While
 * the program loads, the file also registers a factory under kName, so the HUD can make the popup
 * by name.
 */
#include "scene/hud/legend_lee_bormic_guide_popup.h"

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_buttons.h"
#include "scene/hud/hud_parts.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr const char* kPart = "Legend guide";
constexpr int kLegendHero = 101;

}  // namespace

LegendLeeBormicGuidePopup* LegendLeeBormicGuidePopup::create() {
    LegendLeeBormicGuidePopup* popup = initialisedNode(new LegendLeeBormicGuidePopup);
    // Named at once, so that a guide listed but not shown yet is found by its name too.
    if (popup != nullptr) popup->setName(kName);
    return popup;
}

void LegendLeeBormicGuidePopup::initUI() {
    setName(kName);
    const platform::Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;

    // The listener keeps a bare pointer to the popup, so the button must not take taps once the
    // popup is gone. It is added as a child and should not be handed to another owner.
    if (auto* close = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); })) {
        close->setContentSize(platform::Size(80.0f, 80.0f));
        close->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        close->setPosition(w * 0.93f, h * 0.93f);
        close->setName("close");
        addChild(close);
    }

    ZubNode::ZubLabel* text = ui_nodes::label("", Language::CommonFont(), 35.0f, platform::Color3B::WHITE);
    text->setBBCode(true);
    text->setString(Language::Lang("common_3162"));
    text->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    text->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    text->setPosition(w * 0.5f, h * 0.88f);
    text->enableOutline(platform::Color4B(31, 111, 156, 255), 1);
    text->enableShadow(platform::Color4B(41, 93, 120, 255), platform::Size(0.0f, -2.0f));
    text->setName("text");
    addChild(text);

    platform::Sprite* illustration = ui_nodes::sprite("res/ui/event/Legend_u201_popup.png", kPart);
    illustration->setPosition(w * 0.5f, h * 0.54f);
    illustration->setScale(1.8f);
    addChild(illustration);
    // The drop of 280 is a fixed distance while the picture's own place scales with the height, so
    // a popup of another height changes the layout's proportions. The effects, the icon background
    // and, through it, the hero and frame hang on this point.
    const platform::Vec2 below(w * 0.5f, illustration->getPositionY() - 280.0f);

    if (platform::SkeletonAnimation* reward = hud_parts::skeleton("res/ui/effect/ui_effect", 1.0f, kPart)) {
        reward->setName("chapter_reward_effect");
        reward->setScale(0.7f);
        reward->setAnimation(1, "quest_reward_fx2", true);
        reward->setPosition(below);
        addChild(reward);
    }
    // This effect is made from skeleton data the game manager hands out rather than from files
    // named here, so both the data and the node made from it can be null; either way the glitter
    // is left out without a log line.
    if (platform::SkeletonData* effects = GameManager::GetUIEffectSpineData()) {
        if (platform::SkeletonAnimation* glitter = platform::SkeletonAnimation::createWithData(effects)) {
            glitter->setName("glitter");
            glitter->setScale(0.95f);
            glitter->setAnimation(1, "event_reward_fx", true);
            glitter->setPosition(below);
            addChild(glitter);
        }
    }
    platform::Sprite* iconBackground = ui_nodes::sprite("res/ui/common/common_icon_bg_8.png", kPart);
    iconBackground->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    iconBackground->setScale(1.0f);
    iconBackground->setPosition(below);
    addChild(iconBackground);

    const platform::Vec2 heroAt = iconBackground->getPosition() + platform::Vec2(0.0f, -46.0f);
    InfoUnit* legend = GameManager::getInstance().characters().GetLegendCharacterInfo(kLegendHero);
    platform::SkeletonData* heroData = legend != nullptr ? GameManager::GetCharacterSpineData(legend) : nullptr;
    // No legend record means no skeleton data, and null data is never passed to createWithData.
    // Reaching the branch therefore proves that legend is set, which the getSkinName call relies
    // on.
    if (platform::SkeletonAnimation* hero =
            heroData != nullptr ? platform::SkeletonAnimation::createWithData(heroData) : nullptr) {
        hero->setName("legend_hero");
        hero->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        hero->setPosition(heroAt);
        hero->setAnimation(1, "idle", true);
        hero->setSkin(legend->getSkinName(true));
        hero->setScale(2.5f);
        addChild(hero);
    } else {
        platform::Log::warning(std::string(kPart) + ": no figure of legend hero " + std::to_string(kLegendHero));
    }

    platform::Sprite* frame = ui_nodes::sprite("res/ui/mainquest/icon_frame.png", kPart);
    frame->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    frame->setScale(1.9f);
    // The hero stands 46 below the shared point and the frame 40 above the hero's origin, so the
    // frame's centre ends 6 below the point. With a height of 1000 the picture is at 540, the
    // point at 260, the hero at 214 and the frame at 254.
    frame->setPosition(heroAt.x, heroAt.y + 40.0f);
    frame->setTag(0);
    // Order 3 draws the frame over the hero and the other children, which are added without an
    // order of their own.
    addChild(frame, 3);

    // Null when no maker has been installed; the page then offers the close button alone.
    if (ZubNode::ZubSpriteButton* quick =
            hud_buttons::make(hud_buttons::Kind::GreenText, platform::Size(210.0f, 110.0f),
                              [this](ZubNode::ZubButtonItem* sender) { onClick_Quick(sender); })) {
        if (quick->label != nullptr) quick->label->setString(Language::Lang("common_696"));
        quick->setPosition(w * 0.5f, h * 0.16f);
        quick->setName("quick");
        addChild(quick);
    }
}

void LegendLeeBormicGuidePopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    hidePopup();
}

void LegendLeeBormicGuidePopup::onClick_Quick(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Without a HUD the quest popup is not made at all, so a non-null quests also proves that hud
    // can be used below.
    PopupBase* quests = hud != nullptr ? GameSceneUI::makeLegendQuestPopup() : nullptr;
    if (quests != nullptr) {
        hud->addPopup(quests, true);
    } else {
        platform::Log::warning(std::string(kPart) + ": the legend quest list could not be made");
    }
    // Reached in both cases: the guide closes even when the quest list could not be made.
    hidePopup();
}

namespace {

// The tutorial opens the guide through the HUD, by its name.
const bool legendGuideRegistered = [] {
    // Runs during static initialisation, when globals of other source files may not be built yet,
    // so SetScreenFactory must not depend on them. Only the factory is stored here; no popup is
    // made until it is called.
    GameSceneUI::SetScreenFactory(LegendLeeBormicGuidePopup::kName,
                                  []() -> platform::Node* { return LegendLeeBormicGuidePopup::create(); });
    return true;
}();

}  // namespace
