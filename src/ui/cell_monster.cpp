/*
 * Builds a monster's icon cell in full from placeholder art, then fills it from a record on
 * request. The constructor makes the node tree at once, so a cell can be placed and measured
 * before it has a record. The owner then sets info and callback and calls drawInfo, which swaps
 * pictures and texts in place without moving anything. The level and type setters change what
 * drawInfo left, so they belong after it. Taps go from the button through onClick to the owner's
 * callback.
 */
#include "ui/cell_monster.h"

#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kCellMonsterScreen = "CellMonster";
constexpr const char* kPlaceholder = "res/icon/monster/m101.png";
// The class whose badge stands in until a record is drawn.
constexpr int kPlaceholderClass = 2;
// The size of bosses: they show the boss mark instead of a size text.
constexpr int kBossSize = 4;

}  // namespace

CellMonster::CellMonster(platform::ScrollView* scrollView) {
    init();
    initUI(scrollView);
}

// Runs once, from the constructor. drawInfo and the level setters use these nodes without a null
// test, so the whole tree has to exist before they are called.
void CellMonster::initUI(platform::ScrollView* scrollView) {
    holder = platform::Node::create();
    holder->setPosition(platform::Vec2::ZERO);
    holder->setAnchorPoint(platform::Vec2::ZERO);
    // Everything below inherits this doubling. The plate and the badge are scaled by 0.5, so they
    // and the plate's texts come out at their own size, while the picture is drawn twice as large.
    holder->setScale(2.0f);
    addChild(holder);

    button = ZubNode::ZubSpriteButton::createSprite(scrollView, kPlaceholder,
                                              [this](ZubNode::ZubButtonItem* sender) { onClick(sender); });
    holder->addChild(button);
    ui_nodes::nearestClamped(button->sprite);
    // Measured on the placeholder picture. The badge and plate are placed from this size and are
    // not placed again when drawInfo changes the texture.
    const platform::Size buttonSize = button->getContentSize();

    classBadge = ui_nodes::frameSprite(GameManager::GetCharacterClassIconPath(kPlaceholderClass), kCellMonsterScreen);
    classBadge->setScale(0.5f);
    const platform::Size badgeSize = classBadge->getContentSize();
    // The badge is drawn at half size, so a quarter of its full width is half its drawn width,
    // which puts its edges flush with the button's top right corner. A badge 40 wide is drawn 20
    // wide with its centre 10 from the edge.
    classBadge->setPosition(buttonSize.width - badgeSize.width / 4.0f, buttonSize.height - badgeSize.height / 4.0f);
    button->addChild(classBadge);

    levelPlate = ui_nodes::frameSprite("i_gauge_bg.png", kCellMonsterScreen);
    levelPlate->setScale(0.5f);
    levelPlate->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    levelPlate->setPosition(buttonSize.width * 0.5f, 8.0f);
    button->addChild(levelPlate);
    const platform::Size plateSize = levelPlate->getContentSize();
    const platform::Vec2 plateCentre(plateSize.width / 2.0f, plateSize.height / 2.0f);

    levelLabel = ui_nodes::outlinedLabel("Lv -", 22.0f, platform::Color3B::WHITE);
    levelLabel->setPosition(plateSize.width * 0.5f, plateSize.height * 0.85f);
    levelPlate->addChild(levelLabel);

    sizeLabel = ui_nodes::outlinedLabel(Language::Lang("common_895"), 26.0f, platform::Color3B::WHITE);
    sizeLabel->setPosition(plateCentre);
    sizeLabel->setVisible(false);
    levelPlate->addChild(sizeLabel);

    bossMark = ui_nodes::sprite("res/ui/common/common_icon_boss.png", kCellMonsterScreen);
    bossMark->setPosition(plateCentre);
    bossMark->setVisible(false);
    levelPlate->addChild(bossMark);
}

void CellMonster::drawInfo() {
    if (info == nullptr) return;
    button->setTexture(GameManager::GetMonsterIconPath(info->getType(), info->getRid(), false));
    // Applied again because the picture has just been replaced.
    ui_nodes::nearestClamped(button->sprite);
    classBadge->setSpriteFrame(GameManager::GetCharacterClassIconPath(info->getClassType()));
    setLevel(info->getLevel());
    const bool boss = info->getSize() == kBossSize;
    // The text is set for bosses too, although it is hidden for them: size 4 shows the mark, any
    // other size shows the text. A later setVisibleMonType(true) therefore shows the current
    // record's text.
    sizeLabel->setString(GameManager::GetCharacterSizeText(info->getSize()));
    sizeLabel->setVisible(!boss);
    bossMark->setVisible(boss);
}

void CellMonster::setLevel(int level) { levelLabel->setString(ZubUtils::format("LV %d", level)); }

// Hiding the level leaves the boss mark and the label's place as they were. Centring lasts: a
// later call without it does not move the label back, while a later drawInfo can show the boss
// mark again.
void CellMonster::setVisibleLevel(bool show, bool centred) {
    levelLabel->setVisible(show);
    if (!show || !centred) return;
    bossMark->setVisible(false);
    const platform::Size plateSize = levelPlate->getContentSize();
    levelLabel->setPosition(plateSize.width / 2.0f, plateSize.height / 2.0f);
}

void CellMonster::setVisibleMonType(bool show) { sizeLabel->setVisible(show); }

void CellMonster::setScrollView(platform::ScrollView* scrollView) {
    if (button != nullptr) button->setScrollView(scrollView);
}

void CellMonster::onClick(ZubNode::ZubButtonItem*) {
    // An owner may leave the callback unset; calling an empty std::function would throw.
    if (callback) callback(this);
}
