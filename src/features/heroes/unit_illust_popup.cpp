/*
 * Builds the window that shows a hero's illustrations and lets two arrows page through them.
 * initUI lays out the panel, copies the hero's picture paths and names into two parallel lists,
 * picks the starting page and hands over to drawUI. After that the arrows only change currentIndex
 * and call drawUI, which swaps the picture and the caption. The hero is set by create after the
 * shared set-up and may be null: the frame is still built, with empty texts, no tribe or class and
 * hidden arrows.
 */
#include "features/heroes/unit_illust_popup.h"

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "features/heroes/hero_window_parts.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/render/texture2d.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"

using platform::Vec2;

namespace {

// What the language table answers for a key it lacks.
constexpr const char* kIllustMissingText = "NONETEXT";
// Fills of the two fields stacked on the sheet: light for the lower one, dark for the upper one
// behind the illustration's pattern.
const platform::Color3B kIllustFieldLight(217, 202, 171);
const platform::Color3B kIllustFieldDark(200, 185, 156);

// A 1 point black outline plus a shadow 2 points straight down, so white text stays readable over
// the artwork.
void illustOutlined(ZubNode::ZubLabel* label) {
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
}

// Switches the texture to nearest-pixel filtering, so an enlarged picture keeps hard edges instead
// of blurring. The setting belongs to the texture, not the sprite, so other sprites drawing the
// same texture change too.
void illustCrisp(platform::Sprite* sprite) {
    if (sprite != nullptr && sprite->getTexture() != nullptr) sprite->getTexture()->setAliasTexParameters();
}

// Drifts 5 points outwards and back, for ever.
void illustDrift(platform::Node* arrow, float outwards) {
    // Both moves are relative and cancel out, so the arrow keeps the place it was given
    // beforehand. With outwards at -1 it goes 5 points left in 0.5 s and returns in 0.25 s.
    arrow->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::MoveBy::create(0.5f, Vec2(outwards * 5, 0)),
                                   platform::MoveBy::create(0.25f, Vec2(-outwards * 5, 0)))));
}

}  // namespace

// The hero is stored only after initSharedPopup has returned, so nothing running inside that call
// can read it; initUI must come later to find it.
UnitIllustPopup* UnitIllustPopup::create(InfoUnit* hero) {
    UnitIllustPopup* popup = initSharedPopup(new UnitIllustPopup);
    if (popup != nullptr) popup->unitInfo = hero;
    return popup;
}

void UnitIllustPopup::initUI() {
    background = hero_window::scale9("res/ui/common/popup/common_popup_bg_1.png");
    background->setContentSize(platform::Size(724, 1320));
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(background);
    const platform::Size size = background->getContentSize();

    // The hero's own name is just the starting caption: drawUI replaces it with the illustration's
    // name, and it stays only when the lists cannot be used.
    captionLabel = hero_window::label(unitInfo != nullptr ? unitInfo->getName() : std::string(), 32, platform::Color3B::WHITE);
    captionLabel->setAnchorPoint(Vec2(0.5f, 1.0f));
    captionLabel->setPosition(size.width / 2, size.height - 15);
    illustOutlined(captionLabel);
    background->addChild(captionLabel, 2);

    platform::Scale9Sprite* sheet = hero_window::scale9("res/ui/common/popup/common_popup_paper_1.png");
    sheet->setContentSize(platform::Size(688, 1176));
    sheet->setPosition(size.width / 2, size.height / 2);
    background->addChild(sheet);
    const platform::Size sheetSize = sheet->getContentSize();
    // The sheet is 688 wide and the fields 660, which leaves 14 on each side. Upwards it runs 14 +
    // 534 = 548, where the dark field starts, then 548 + 610 = 1158, leaving 18 of the 1176 at the
    // top.
    platform::LayerColor* light = platform::LayerColor::create(platform::Color4B(kIllustFieldLight, 255), 660, 534);
    light->setPosition((sheetSize.width - 660) / 2, 14);
    sheet->addChild(light);
    platform::LayerColor* dark = platform::LayerColor::create(platform::Color4B(kIllustFieldDark, 255), 660, 610);
    dark->setPosition((sheetSize.width - 660) / 2, 14 + 534);
    sheet->addChild(dark);
    platform::Sprite* pattern = hero_window::sprite("res/ui/unit/unit_illustration_back_design.png");
    pattern->setScale(2.0f);
    // The middle of the 660 by 610 dark field; change it together with the field's size.
    pattern->setPosition(330, 305);
    dark->addChild(pattern);

    // The returned menu is kept because the two page arrows are added to it further down.
    ZubNode::ZubButton* menu = hero_window::addCloseButton(background, 3, [this] { hidePopup(); });

    platform::Scale9Sprite* storyBox = hero_window::scale9("res/ui/common/common_text_bg_9.png");
    storyBox->setContentSize(platform::Size(614, 186));
    // The cast drops the fraction: 255 * 0.9 gives 229.
    storyBox->setOpacity(static_cast<std::uint8_t>(255 * 0.9f));
    storyBox->setAnchorPoint(Vec2(0.5f, 0.0f));
    storyBox->setPosition(size.width / 2, 90);
    background->addChild(storyBox, 1);
    std::string story = unitInfo != nullptr ? Language::Lang(unitInfo->getStory().c_str()) : std::string();
    // A story key the table lacks comes back as the marker text, which must not reach the player,
    // so a general text takes its place.
    if (story == kIllustMissingText) story = Language::Lang("common_1395");
    storyLabel = hero_window::label(story, 22, platform::Color3B::WHITE);
    // Wraps the story at 614 - 40 = 574 points; a height of 0 lets the label grow with its lines,
    // and its centred position spreads the growth up and down.
    storyLabel->setDimensions(storyBox->getContentSize().width - 40, 0);
    storyLabel->setPosition(storyBox->getContentSize().width / 2, storyBox->getContentSize().height / 2);
    storyBox->addChild(storyLabel);

    illustSprite = platform::Sprite::create();
    illustSprite->setScale(1.8f);
    illustSprite->setAnchorPoint(Vec2(0.5f, 0.0f));
    // The picture stands on the story box's top edge, 90 + 186 = 276, so moving or resizing the
    // box moves the picture with it.
    illustSprite->setPosition(size.width / 2, storyBox->getPositionY() + storyBox->getContentSize().height);
    background->addChild(illustSprite);

    if (unitInfo != nullptr) {
        const int tribe = unitInfo->getTribe();
        platform::Sprite* tribeIcon = hero_window::sprite(GameManager::GetCharacterTribeRewardIconPath(tribe));
        tribeIcon->setScale(0.8f);
        tribeIcon->setAnchorPoint(Vec2(1.0f, 1.0f));
        tribeIcon->setPosition(size.width - 40, size.height - 80);
        background->addChild(tribeIcon, 2);
        // getContentSize ignores the scale, so the 0.8 is applied by hand. The icon is anchored at
        // its top right corner, x = 724 - 40 = 684: an image 100 wide would have its left edge at
        // 604. The 0.4 in the next line is half of the same 0.8.
        const float iconLeft = tribeIcon->getPositionX() - tribeIcon->getContentSize().width * 0.8f;
        const float tribeY = tribeIcon->getPositionY() - tribeIcon->getContentSize().height * 0.4f;
        ZubNode::ZubLabel* tribeName = hero_window::label(GameManager::GetCharactetTribeName(tribe), 26, platform::Color3B::WHITE);
        tribeName->setAnchorPoint(Vec2(1.0f, 0.5f));
        tribeName->setPosition(iconLeft - 10, tribeY);
        illustOutlined(tribeName);
        background->addChild(tribeName, 2);

        platform::Sprite* classIcon =
            platform::Sprite::createWithSpriteFrameName(ZubUtils::format("i_class_%d.png", unitInfo->getClassType()));
        // The lookup gives null when no such frame is loaded. An empty sprite stands in, so the
        // layout below can go on using its position and size.
        if (classIcon == nullptr) classIcon = platform::Sprite::create();
        classIcon->setAnchorPoint(Vec2(1.0f, 1.0f));
        classIcon->setPosition(size.width - 40, tribeIcon->getPositionY() - tribeIcon->getContentSize().height * 0.8f - 10);
        background->addChild(classIcon, 2);
        ZubNode::ZubLabel* className =
            hero_window::label(GameManager::GetCharacterClassName(unitInfo->getClassType()), 26, platform::Color3B::WHITE);
        className->setAnchorPoint(Vec2(1.0f, 0.5f));
        // Both names end at the tribe icon's left edge less 10, so they line up on the right even
        // if the class icon has another width.
        className->setPosition(iconLeft - 10, classIcon->getPositionY() - classIcon->getContentSize().height / 2);
        illustOutlined(className);
        background->addChild(className, 2);
    }

    prevArrow = ZubNode::ZubSpriteButton::createSprite("res/ui/unit/unit_arrow_1.png", [this](ZubNode::ZubButtonItem*) {
        hero_window::playButtonSound();
        showPrevious();
    });
    nextArrow = ZubNode::ZubSpriteButton::createSprite("res/ui/unit/unit_arrow_1.png", [this](ZubNode::ZubButtonItem*) {
        hero_window::playButtonSound();
        showNext();
    });
    for (ZubNode::ZubSpriteButton* arrow : {prevArrow, nextArrow}) {
        arrow->setScale(1.5f);
        menu->addChild(arrow);
    }
    // Half the scaled width is added because the arrows are placed by their centres: their outer
    // edges end up 20 points from the panel's sides.
    const float arrowWidth = prevArrow->getContentSize().width * 1.5f;
    prevArrow->setPosition(20 + arrowWidth / 2, size.height / 2);
    nextArrow->setPosition(size.width - 20 - arrowWidth / 2, size.height / 2);
    // Both arrows use the same image; a negative X scale mirrors this one. It has to follow the
    // setScale call above, which would overwrite the mirroring.
    nextArrow->setScaleX(-1.5f);
    illustDrift(prevArrow, -1);
    illustDrift(nextArrow, 1);

    currentIndex = 0;
    illustPaths = unitInfo != nullptr ? unitInfo->getIllustPath() : std::vector<std::string>();
    illustNames = unitInfo != nullptr ? unitInfo->getIllustName() : std::vector<std::string>();
    // With fewer than two pictures there is nothing to page, so the arrows are hidden and the
    // index stays 0.
    const bool several = illustPaths.size() >= 2;
    prevArrow->setVisible(several);
    nextArrow->setVisible(several);
    if (several) {
        const InfoCostume* worn = GameManager::getInstance().characters().GetCharacterCostume(unitInfo->getCostumeIdx());
        if (worn != nullptr && !illustNames.empty()) {
            const std::string name = worn->getName();
            // Opens on the costume being worn, matched by name. With names A, B, C and B worn the
            // index becomes 1; the first match wins, and no match leaves 0.
            for (std::size_t i = 0; i < illustNames.size(); ++i) {
                if (illustNames[i] != name) continue;
                currentIndex = static_cast<int>(i);
                break;
            }
        }
    }
    drawUI();
}

void UnitIllustPopup::drawUI() {
    // One index reads both lists, so they must be filled and equally long. Otherwise the caption
    // and picture stay as they are.
    if (illustPaths.empty() || illustPaths.size() != illustNames.size()) return;
    const int last = static_cast<int>(illustPaths.size()) - 1;
    // An index beyond either end jumps to the opposite end: with three pictures -1 becomes 2, and
    // 3 becomes 0.
    if (currentIndex < 0) currentIndex = last;
    if (currentIndex > last) currentIndex = 0;
    const auto at = static_cast<std::size_t>(currentIndex);
    if (illustSprite != nullptr) {
        illustSprite->setTexture(illustPaths[at]);
        // Repeated after each change of picture, because the filtering was set on the previous
        // texture.
        illustCrisp(illustSprite);
    }
    if (captionLabel != nullptr) captionLabel->setString(illustNames[at]);
}

// Steps back and wraps from the first picture to the last: of three, 2 goes to 1 and 0 goes to 2.
void UnitIllustPopup::showPrevious() {
    const int before = currentIndex;
    --currentIndex;
    if (before <= 0) currentIndex = static_cast<int>(illustPaths.size()) - 1;
    drawUI();
}

// Steps forward and wraps from the last picture to the first: of three, 2 becomes 3 and then 0.
void UnitIllustPopup::showNext() {
    ++currentIndex;
    if (currentIndex >= static_cast<int>(illustPaths.size())) currentIndex = 0;
    drawUI();
}

void UnitIllustPopup::showPopup() { PopupBase::showPopup(); }
void UnitIllustPopup::hidePopup() { PopupBase::hidePopup(); }
void UnitIllustPopup::removePopup() { PopupBase::removePopup(); }
