/*
 * Builds the fixed node tree of the pet dungeon's entry popup in one top-to-bottom pass: a centred
 * panel, the art with its record and help overlays, the bottom bar with its buttons, and a text
 * strip under the art. The order matters, because later nodes take their place from earlier ones:
 * the overlays from the art's size, the locked button from the sweep button, the strip from the
 * art's lower edge. The texts and the art come from `content`, which has to be filled before this
 * runs. Button presses go to the popup's onClick handlers.
 */
#include "data/e_goods.h"
#include "features/dungeons/dungeon_pet_popup.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/game_button.h"

namespace {

constexpr const char* kScreenPetLayout = "pet dungeon entry popup";
constexpr const char* kFontPetLayout = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Size kPanelSizePetLayout(704.0f, 1050.0f);
const platform::Size kBarSizePetLayout(680.0f, 144.0f);
const platform::Size kRankSizePetLayout(90.0f, 84.0f);
const platform::Size kButtonSizePetLayout(256.0f, 98.0f);
const platform::Size kStripSizePetLayout(640.0f, 54.0f);
const platform::Size kSeasonBoxSizePetLayout(100.0f, 30.0f);
const platform::Color3B kLightPetLayout(247, 245, 235);
const platform::Color3B kTitleBrownPetLayout(63, 52, 41);
const platform::Color3B kRecordPetLayout(246, 206, 44);
const platform::Color3B kGreyPetLayout(174, 172, 160);
// Share of the bar's height for the centres of its buttons: 144 * 0.47 = 67.68, a little below the
// middle at 72.
constexpr float kButtonYSharePetLayout = 0.47f;

// Makes a label with a one-unit black outline. It has no parent or position yet, so the caller has
// to place it and add it to a node.
ZubNode::ZubLabel* outlinedPetLayout(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kFontPetLayout, size, color);
    label->enableOutline(platform::Color4B::BLACK, 1);
    return label;
}

}  // namespace

// Reads the popup's own content size first, so that size has to be set before the call or the
// panel is centred on the wrong point.
void DungeonPetPopup::initUI() {
    const platform::Size screen = getContentSize();
    panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kPanelSizePetLayout, kScreenPetLayout);
    panel->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    addChild(panel);
    const float w = kPanelSizePetLayout.width;
    const float h = kPanelSizePetLayout.height;

    // The callback holds a plain `this`: the button sits inside this popup's own tree, and a
    // counted reference from there would make the popup keep itself alive.
    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    // The button makers may return null, so the set-up is guarded; the popup is then built without
    // that button and its member stays null.
    if (closeButton != nullptr) {
        closeButton->setName("CLOSE");
        closeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        closeButton->setPosition(w - 40.0f, h - 40.0f);
        panel->addChild(closeButton);
    }

    caption = outlinedPetLayout(Language::Lang("common_2692"), 22.0f, kLightPetLayout);
    caption->setAlignment(platform::TextHAlignment::CENTER);
    // A negative y puts the caption below the panel's bottom edge, though it is still the panel's
    // child and moves with it.
    caption->setPosition(w / 2.0f, -45.0f);
    panel->addChild(caption);

    headerLabel = ui_nodes::label(Language::Lang(content.header), kFontPetLayout, 32.0f, kTitleBrownPetLayout);
    headerLabel->setPosition(w / 2.0f, h - 40.0f);
    panel->addChild(headerLabel);

    art = ui_nodes::sprite(content.art, kScreenPetLayout);
    art->setScale(2.0f);
    // Anchored at its top centre, the art hangs from y = 1050 - 83 = 967 and grows downwards, so a
    // taller picture leaves the header alone and pushes the strip lower.
    art->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    art->setPosition(w / 2.0f, h - 83.0f);
    panel->addChild(art);
    // The content size leaves out the scale of 2. Children of the art are placed in these unscaled
    // units and appear doubled on the panel: an offset of 20 shows as 40.
    const platform::Size artSize = art->getContentSize();

    bestEffect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/account_levelup.json",
                                                                 "res/ui/effect/account_levelup.atlas", 0.4f);
    if (bestEffect != nullptr) {
        bestEffect->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        // Placed by shares of the art's size, so the effect keeps its spot on the picture if the
        // image changes size.
        bestEffect->setPosition(0.7f * artSize.width, 0.64f * artSize.height);
        bestEffect->setAnimation(0, "best_record_loop", true);
        art->addChild(bestEffect);
    }

    bestLabel = outlinedPetLayout("0", 25.0f, kRecordPetLayout);
    bestLabel->setAlignment(platform::TextHAlignment::RIGHT);
    bestLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    // The right edge is the fixed point, so a longer record grows to the left and stays inside the
    // art.
    bestLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    bestLabel->setPosition(0.95f * artSize.width, 0.3f * artSize.height);
    art->addChild(bestLabel);

    // Created without a picture, so it draws nothing until one is set. Its distance from the label
    // is fixed at 140 units and does not follow the text's width.
    recordIcon = platform::Sprite::create();
    recordIcon->setPosition(bestLabel->getPositionX() - 140.0f, bestLabel->getPositionY());
    art->addChild(recordIcon);

    seasonBox = ui_nodes::panel("res/ui/common/common_id_bg_1.png", kSeasonBoxSizePetLayout, kScreenPetLayout);
    // Half scale cancels the art's double scale: 0.5 * 2 = 1, so the box shows at its nominal 100
    // by 30 on the panel.
    seasonBox->setScale(0.5f);
    seasonBox->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    seasonBox->setPosition(bestLabel->getPositionX() + 10.0f, bestLabel->getPositionY() - 30.0f);
    art->addChild(seasonBox);
    seasonLabel = outlinedPetLayout("", 22.0f, kLightPetLayout);
    // The middle of the box in its own unscaled units, (50, 15); the box's scale applies to the
    // label as well.
    seasonLabel->setPosition(kSeasonBoxSizePetLayout.width / 2.0f, kSeasonBoxSizePetLayout.height / 2.0f);
    seasonBox->addChild(seasonLabel);

    helpButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png",
                                                        [this](ZubNode::ZubButtonItem* sender) { onClick_Info(sender); });
    if (helpButton != nullptr) {
        helpButton->setName("INFO");
        helpButton->setScale(0.5f);
        // The press animation's scales are given around the resting 0.5, as the close button's are
        // around 1.0. Change them together with setScale above, or the button would jump in size
        // when pressed.
        helpButton->actionScale(0.1f, 0.5f, 0.4f, 0.5f);
        helpButton->setPosition(20.0f, artSize.height - 20.0f);
        art->addChild(helpButton);
    }

    bottomBar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", kBarSizePetLayout, kScreenPetLayout);
    bottomBar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // Anchored at its bottom centre, the bar covers y = 34 to 34 + 144 = 178 on the panel.
    bottomBar->setPosition(w / 2.0f, 34.0f);
    panel->addChild(bottomBar);
    const platform::Size bar = kBarSizePetLayout;

    rankButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_2.png", "res/ui/common/common_btn_2.png",
                                                  "res/ui/common/common_btn_1_off.png",
                                                  [this](ZubNode::ZubButtonItem* sender) { onClick_Rank(sender); });
    if (rankButton != nullptr) {
        rankButton->setName("RANK");
        rankButton->setTextureSize(kRankSizePetLayout);
        rankButton->createIcon("res/ui/arena/arena_icon_season_ranking.png");
        // Lifts the icon slightly above the button's middle: 84 * 0.55 = 46.2 against 42.
        if (rankButton->icon != nullptr) rankButton->icon->setPositionY(kRankSizePetLayout.height * 0.55f);
        rankButton->setPosition(bar.width * 0.1f, bar.height * kButtonYSharePetLayout);
        bottomBar->addChild(rankButton);
    }

    sweepButton = GameButton::create(GameButton::TYPE_TEXT, kButtonSizePetLayout,
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Clear(sender); });
    sweepButton->setName("CLEAR");
    sweepButton->setText(Language::Lang(content.sweepCaption), 0.0f);
    // With centred anchors, the three places on the 680-wide bar leave gaps: rank is centred on 68
    // and ends at 113, sweep spans about 130 to 386, join about 402 to 658. A wider button needs
    // new shares.
    sweepButton->setPosition(bar.width * 0.38f, bar.height * kButtonYSharePetLayout);
    bottomBar->addChild(sweepButton);

    lockedSweepButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_1_off.png", [this](ZubNode::ZubButtonItem* sender) { onClick_ClearLock(sender); });
    if (lockedSweepButton != nullptr) {
        lockedSweepButton->setName("CLEAR_LOCK");
        lockedSweepButton->setTextureSize(kButtonSizePetLayout);
        // Lies exactly over the sweep button, which therefore has to be placed first. It starts
        // hidden and has a higher z than its twin, so it covers the sweep button once shown.
        lockedSweepButton->setPosition(sweepButton->getPosition());
        ZubNode::ZubLabel* lockedCaption = outlinedPetLayout(Language::Lang(content.sweepCaption), 28.0f, kGreyPetLayout);
        lockedCaption->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        lockedCaption->setPosition(kButtonSizePetLayout.width / 2.0f, kButtonSizePetLayout.height / 2.0f);
        lockedSweepButton->addChild(lockedCaption, 1);
        // Hands the hand-made caption to the button's own label field, so code that goes through
        // `label` reaches this text.
        lockedSweepButton->label = lockedCaption;
        platform::Sprite* lock = ui_nodes::sprite("res/ui/common/common_icon_lock_1.png", kScreenPetLayout);
        // Centred on the button's left edge, so half of the lock sticks out; z 2 keeps it above
        // the caption at z 1.
        lock->setPosition(0.0f, kButtonSizePetLayout.height / 2.0f);
        lockedSweepButton->addChild(lock, 2);
        lockedSweepButton->setVisible(false);
        bottomBar->addChild(lockedSweepButton, 1);
    }

    joinButton = GameButton::create(GameButton::TYPE_TEXT, GameButton::COLOR_GREEN, kButtonSizePetLayout,
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_Join(sender); });
    joinButton->setName("JOIN");
    joinButton->setText(Language::Lang("common_1224"), 30.0f);
    joinButton->setPosition(bar.width * 0.78f, bar.height * kButtonYSharePetLayout);
    bottomBar->addChild(joinButton);

    // The one-unit centre cell is the part that stretches, so the borders keep their shape at 640
    // by 54. If this creation fails, the plain panel maker supplies the strip, and the size set
    // afterwards applies to both.
    strip = platform::Scale9Sprite::create(platform::Rect(15.0f, 10.0f, 1.0f, 1.0f),
                                           "res/ui/common/popup/common_popup_textbg_1.png");
    if (strip == nullptr) strip = ui_nodes::panel("res/ui/common/popup/common_popup_textbg_1.png", kScreenPetLayout);
    strip->setContentSize(kStripSizePetLayout);
    // The bounding box is in panel units and includes the art's scale. An art 200 high ends at 967
    // - 400 = 567, so the strip is centred on 537 and its top, 27 higher, leaves a gap of 3.
    strip->setPosition(w / 2.0f, art->getBoundingBox().getMinY() - 30.0f);
    panel->addChild(strip);
    ZubNode::ZubLabel* stripText = outlinedPetLayout(Language::Lang(content.strip), 24.0f, kLightPetLayout);
    stripText->setPosition(kStripSizePetLayout.width / 2.0f, kStripSizePetLayout.height / 2.0f);
    strip->addChild(stripText);

    // Comes last, when the art, bar and strip are already in place.
    buildLowerArea();
}
