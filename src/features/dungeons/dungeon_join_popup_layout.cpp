/*
 * Builds the fixed widgets of the dungeon entry popup and leaves them in members, so that later
 * drawing passes can fill, resize and hide them. Everything hangs off one background panel and is
 * placed in its coordinates, except the name and season box, which sit inside the art, and the
 * buttons, which sit inside the bottom panel. A widget must exist before another is placed from
 * it, so the order of creation matters. The part with the titles and scroll rows comes last
 * because it measures the panel and the art. The rows stay empty here.
 */
#include "features/dungeons/dungeon_join_layout.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/game_button.h"

using namespace dungeon_join_layout;

namespace {

const platform::Color3B kLightText(247, 245, 235);
const platform::Color3B kDarkBrown(63, 52, 41);
constexpr float kRowHeight = 150.0f;
constexpr float kRowMargin = 12.0f;

ZubNode::ZubLabel* lightLabel(const std::string& text, float size) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kFont, size, kLightText);
    label->enableOutline(platform::Color4B::BLACK, 1);
    return label;
}

// The zero anchor makes the position given by the caller the row's lower left corner, from which
// it reaches kRowHeight upwards.
platform::ScrollView* horizontalRow(float width) {
    platform::ScrollView* row = platform::ScrollView::create(platform::Size(width, kRowHeight));
    row->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    row->setBounceable(false);
    row->setAnchorPoint(platform::Vec2::ZERO);
    return row;
}

}  // namespace

// The button callbacks capture a plain this. The buttons are descendants of the popup, so a
// counted reference inside them would form a cycle that keeps the popup alive for good.
void DungeonJoinPopup::initUI() {
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(704.0f, 1050.0f), kScreen);
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);
    const platform::Size bg = background->getContentSize();

    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    if (close != nullptr) {
        close->setName("closeButton");
        close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        // Stepping in by half the button's size on both axes puts its outer edges flush with the
        // panel's top right corner.
        close->setPosition(bg.width - close->getContentSize().width / 2.0f, bg.height - close->getContentSize().height / 2.0f);
        background->addChild(close);
    }

    caption = lightLabel(Language::Lang("common_893"), 22.0f);
    caption->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    caption->setMaxScaleWidth(640.0f);
    // A negative y places the caption below the panel's lower edge, though it is still a child of
    // the panel and moves with it.
    caption->setPosition(bg.width / 2.0f, -45.0f);
    background->addChild(caption);

    header = ui_nodes::label(Language::Lang("common_537"), kFont, 32.0f, kDarkBrown);
    header->setPosition(bg.width / 2.0f, bg.height - 40.0f);
    background->addChild(header);

    art = ui_nodes::sprite(kArt, kScreen);
    art->setScale(kArtScale);
    // With the anchor at the top centre, the art hangs down from its y, and a change of kArtScale
    // moves its lower edge alone. createDungeonUI relies on this when it computes artBottom.
    art->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    art->setPosition(bg.width / 2.0f, bg.height - 83.0f);
    background->addChild(art);

    nameLabel = lightLabel(Language::Lang("common_536"), 32.0f);
    nameLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    nameLabel->setScale(0.5f);
    nameLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    nameLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    // As a child of the art, the name is placed in the art's unscaled size. Its own scale of 0.5
    // is multiplied by kArtScale on screen, and the same holds for the season box.
    nameLabel->setPosition(art->getContentSize().width * kNameXShare, kNameY);
    art->addChild(nameLabel);

    seasonBox = ui_nodes::panel("res/ui/common/common_id_bg_1.png", platform::Size(100.0f, 30.0f), kScreen);
    seasonBox->setScale(0.5f);
    seasonBox->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    seasonBox->setPosition(nameLabel->getPositionX() + 10.0f, nameLabel->getPositionY() - 10.0f);
    art->addChild(seasonBox);
    seasonLabel = lightLabel("", 22.0f);
    // Half of the 100 by 30 box, which centres the text; change both together.
    seasonLabel->setPosition(50.0f, 15.0f);
    seasonBox->addChild(seasonLabel);

    bottomPanel = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(680.0f, 144.0f), kScreen);
    bottomPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // Anchored at its lower edge, the 144 high panel covers y 34 to 178 of the background. The
    // drop row starts at 178, so a taller panel would run into it.
    bottomPanel->setPosition(bg.width / 2.0f, 34.0f);
    background->addChild(bottomPanel);
    const platform::Size bottom = bottomPanel->getContentSize();
    const float buttonY = bottom.height * kButtonYShare;

    joinButton = GameButton::create(GameButton::TYPE_TEXT, GameButton::COLOR_GREEN, narrowButtonSize,
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_DungeonJoin(sender); });
    joinButton->setName("joinButton");
    // Join stands to the right of the middle, the sweep in the middle and the advert to the left
    // by the same spread. drawBottomButtons changes this whenever fewer than three are shown.
    joinButton->setPosition(bottom.width / 2.0f + kButtonSpread, buttonY);
    joinButton->setText(Language::Lang("common_1224"), 30.0f);
    bottomPanel->addChild(joinButton);

    sweepButton = GameButton::create(GameButton::TYPE_TEXT, narrowButtonSize,
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_DungeonClear(sender); });
    sweepButton->setName("sweepButton");
    sweepButton->setPosition(bottom.width / 2.0f, buttonY);
    sweepButton->setText(Language::Lang("common_540"), 0.0f);
    if (sweepButton->label != nullptr) sweepButton->label->setMaxScaleWidth(270.0f);
    bottomPanel->addChild(sweepButton);

    sweepLockButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_1_off.png", [this](ZubNode::ZubButtonItem* sender) { onClick_ClearLock(sender); });
    sweepLockButton->setName("sweepLockButton");
    // The lock takes the size and place of the sweep button to cover it, so the sweep button has
    // to be finished first.
    sweepLockButton->setTextureSize(sweepButton->getContentSize());
    sweepLockButton->setPosition(sweepButton->getPosition());
    bottomPanel->addChild(sweepLockButton);
    const platform::Size lockSize = sweepLockButton->getContentSize();
    sweepLockIcon = ui_nodes::sprite("res/ui/common/common_icon_lock_1.png", kScreen);
    sweepLockIcon->setPosition(lockSize.width * 0.14f, lockSize.height * 0.55f);
    sweepLockButton->addChild(sweepLockIcon);
    sweepLockLabel = ui_nodes::label(Language::Lang("common_540"), kFont, 28.0f, platform::Color3B(128, 128, 128));
    sweepLockLabel->enableOutline(platform::Color4B::BLACK, 1);
    sweepLockLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    sweepLockLabel->setPosition(lockSize.width / 2.0f, lockSize.height * 0.55f);
    sweepLockButton->addChild(sweepLockLabel);

    adsButton = GameButton::create(GameButton::TYPE_ADS_WIDE, narrowButtonSize,
                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Ads(sender); });
    adsButton->setName("adsButton");
    adsButton->setPosition(bottom.width / 2.0f - kButtonSpread, buttonY);
    adsButton->setText(Language::Lang("common_888"), 0.0f);
    if (adsButton->icon != nullptr) adsButton->icon->setPosition(kNarrowButtonWidth * 0.15f, kButtonHeight * 0.5f);
    bottomPanel->addChild(adsButton);

    createDungeonUI();
}

void DungeonJoinPopup::createDungeonUI() {
    const platform::Size bg = background->getContentSize();
    // The content size does not include the scale, so it is applied by hand: art 400 high at scale
    // 1.5 with its top at 967 ends at 367.
    const float artBottom = art->getPositionY() - art->getContentSize().height * art->getScale();
    monsterTitle = lightLabel(Language::Lang("common_567"), 26.0f);
    monsterTitle->setPosition(bg.width / 2.0f, artBottom - 25.0f);
    background->addChild(monsterTitle);

    platform::Sprite* separator = ui_nodes::sprite("res/ui/unit/unit_popup_line_1.png", kScreen);
    // On a panel 1050 high the line falls at 378, the drop title at 348 and the foot of the drop
    // row at 178, which is just where the bottom panel ends.
    separator->setPosition(bg.width / 2.0f, bg.height * 0.36f);
    background->addChild(separator);

    dropTitle = lightLabel(Language::Lang("common_1809"), 26.0f);
    dropTitle->setPosition(bg.width / 2.0f, separator->getPositionY() - 30.0f);
    background->addChild(dropTitle);

    monsterRow = horizontalRow(bg.width - 2.0f * kRowMargin);
    monsterRow->setName("monsterRow");
    // The row is 150 high, so its top edge lies 35 below the middle of the title.
    monsterRow->setPosition(kRowMargin, monsterTitle->getPositionY() - 185.0f);
    background->addChild(monsterRow);

    dropRow = horizontalRow(bg.width - 2.0f * kRowMargin);
    dropRow->setName("dropRow");
    dropRow->setPosition(kRowMargin, dropTitle->getPositionY() - 170.0f);
    background->addChild(dropRow);
}
