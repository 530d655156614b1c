/*
 * Fills the popup for reward kinds other than items, with one draw method per kind. These methods
 * share small helpers that set the icon, title and description from the type and index of the
 * reward. Kinds that the user can hold also pass a count to drawItemDescription, with 0 standing
 * for something not owned. The methods change nodes that initUI has built, so initUI must have run
 * before them.
 */
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit_parts.h"
#include "ui/cells/grade_star.h"
#include "ui/popups/resource_popup.h"
#include "ui/text_button.h"

namespace {

// The number goes into a named string first, and the digits are then grouped in threes.
std::string heldText(long long held) {
    std::string text = std::to_string(held);
    return ZubUtils::addCommaToString(text, 3, ',');
}

// Puts the badge flush into the upper left corner of the frame, given a centred anchor. A badge of
// 40 by 40 in a frame 200 high lands at (20, 180). Its picture must be set beforehand, because the
// position depends on its size.
void badgeInCorner(platform::Sprite* badge, const platform::Node* frame) {
    badge->setPosition(badge->getContentSize().width * 0.5f,
                       frame->getContentSize().height - badge->getContentSize().height * 0.5f);
}

}  // namespace

// Loads the icon as a texture of its own; setIconFrame uses the same path lookup but takes the
// result as a sprite frame.
void ResourcePopup::setIconPicture(bool small) {
    nodes.icon->setTexture(GameManager::GetRewardIconPath(reward.type, reward.index, small));
}

void ResourcePopup::setIconFrame() {
    nodes.icon->setSpriteFrame(GameManager::GetRewardIconPath(reward.type, reward.index, false));
}

// The text is taken by value because the line breaks are replaced in place, which keeps the title
// on one line.
void ResourcePopup::setTitle(std::string text) {
    ZubUtils::ReplaceString(text, "\n", " ");
    if (nodes.titleLabel) nodes.titleLabel->setString(text);
}

void ResourcePopup::setTitleByIndex() { setTitle(GameManager::GetRewardName(reward.type, reward.index)); }

void ResourcePopup::setDescByIndex() {
    if (nodes.description)
        nodes.description->setString(GameManager::GetRewardDesc(reward.type, reward.index));
}

void ResourcePopup::showConfirm() {
    if (!nodes.confirm) return;
    // The height of 117 is the one layoutButtons uses, so a single confirm button sits on the same
    // row.
    nodes.confirm->setPosition(nodes.panel->getContentSize().width * 0.5f, 117.0f);
    nodes.confirm->setVisible(true);
}

void ResourcePopup::drawGoodsInfo() {
    setIconPicture(false);
    setTitleByIndex();
    setDescByIndex();
    drawItemDescription(heldText(UserInfo::getInstance().getGoods(reward.index)));
    showConfirm();
}

// Shows pieces of a character, with the number held, the class badge and, if a character record
// exists, the grade flag.
void ResourcePopup::drawPieceInfo() {
    setIconFrame();
    setTitleByIndex();
    setDescByIndex();
    const InfoUnit* owned = UserInfo::getInstance().getCharacter(reward.index);
    drawItemDescription(heldText(owned ? owned->getPiece() : 0));
    platform::Sprite* badge = nodes.classBadge;
    badge->setSpriteFrame(GameManager::GetCharacterClassIconPath(reward.getPieceClass()));
    badge->setVisible(true);
    const InfoUnit* record = GameManager::getInstance().characters().GetCharacterInfo(reward.index);
    if (record) {
        // The grade flag occupies the upper left corner, so the badge moves down to the lower left
        // when both are shown.
        badge->setPosition(badge->getContentSize().width * 0.5f, 38.0f);
        nodes.gradeFlag->setVisible(true);
        const float point = record->getGradePoint();
        // Tags 1 and 2 are given to the flag picture and its number in initUI and must stay the
        // same in both places.
        if (auto* flag = nodes.gradeFlag->getChildByTag<platform::Sprite>(1))
            flag->setTexture(unit_cell_parts::gradeFlagOf(point));
        // The number keeps one decimal place, so a grade point of 3 reads 3.0.
        if (auto* label = nodes.gradeFlag->getChildByTag<ZubNode::ZubLabel>(2))
            label->setString(ZubUtils::format("%.1f", static_cast<double>(point)));
    } else {
        // With no record there is no flag to avoid, and the badge can take the upper corner.
        badgeInCorner(badge, nodes.iconFrame);
    }
    showConfirm();
}

void ResourcePopup::drawPetInfo() {
    setIconFrame();
    setTitleByIndex();
    setDescByIndex();
    const InfoPet* owned = UserInfo::getInstance().getPet(reward.index);
    drawItemDescription(heldText(owned ? owned->getPiece() : 0));
    // The picture comes before the placement because badgeInCorner measures the badge.
    nodes.classBadge->setTexture("res/ui/pet/pet_class_1.png");
    badgeInCorner(nodes.classBadge, nodes.iconFrame);
    nodes.classBadge->setVisible(true);
}

void ResourcePopup::drawRandomEquipInfo() {
    setIconPicture(false);
    // Random equipment is named and described by its grade.
    setTitle(GameManager::GetRewardName(reward.type, reward.grade));
    if (nodes.description)
        nodes.description->setString(GameManager::GetRewardDesc(reward.type, reward.grade));
    if (nodes.gradeStars) {
        // The stars start hidden in initUI and are made visible here once the grade is set.
        nodes.gradeStars->setGrade(reward.grade, EQUIP_CORE::NONE);
        nodes.gradeStars->setVisible(true);
    }
}

// Relics follow the same path, since the type in the reward already selects their icon, name and
// description.
void ResourcePopup::drawRandomRelicInfo() { drawRandomEquipInfo(); }

void ResourcePopup::drawZuvuvorInfo() {
    // This is the one kind here that asks for the small version of the icon.
    setIconPicture(true);
    setTitleByIndex();
    setDescByIndex();
    const InfoMonster* owned = UserInfo::getInstance().getZuvuvor(reward.index);
    drawItemDescription(heldText(owned ? owned->getPiece() : 0));
}

void ResourcePopup::drawCommonInfo() {
    setIconPicture(false);
    setTitleByIndex();
    setDescByIndex();
}

// Differs from drawCommonInfo only in taking the icon from a sprite frame.
void ResourcePopup::drawRandomPieceInfo() {
    setIconFrame();
    setTitleByIndex();
    setDescByIndex();
}
