/*
 * Builds one row of a reward list and fills it either as a received reward or as a box entry with
 * its chance. initUI makes the child nodes once and the setters only change their content, so a
 * row can be drawn again for a different reward. Both setters start with openCell, which undoes
 * the button and pet state of the previous draw, while initReward blanks the icon cell and the
 * texts. Either label may be null, and the row then works without it.
 */
#include "ui/reward/cell_reward_list.h"

#include <new>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/game_manager.h"
#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

constexpr const char* kRewardRowLine = "res/ui/common/small_popup/common_spopup_line_2.png";
constexpr const char* kRewardRowFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kRewardRowFontSize = 26.0f;
constexpr float kRewardRowCellScale = 0.5f;
constexpr float kRewardRowPetScale = 0.6f;
constexpr float kRewardRowNameWidth = 250.0f;
constexpr float kRewardRowPercentWidth = 130.0f;
constexpr int kRewardRowZuvuvor = 17;
// For these two types setReward leaves the row as initReward blanked it.
constexpr int kRewardRowNoRowA = 11;
constexpr int kRewardRowNoRowB = 12;
constexpr int kRewardRowPetDeck = 2;
const platform::Color3B kRewardRowNameColor(187, 114, 61);
const platform::Color3B kRewardRowPercentColor(247, 245, 235);

void rewardRowEffects(ZubNode::ZubLabel* label) {
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
}

// Gives null, after reporting it, when the font cannot be loaded, so users of the result must
// check it. The outline and shadow set here stay on the percent label, but setPlainName takes them
// off the name.
ZubNode::ZubLabel* rewardRowLabel(float maxWidth) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF("", kRewardRowFont, kRewardRowFontSize);
    if (!label) {
        platform::reportMissing(platform::ResourceKind::Font, kRewardRowFont, std::string("reward row: no font \"") + kRewardRowFont + "\"");
        return nullptr;
    }
    rewardRowEffects(label);
    label->setMaxLineWidth(maxWidth);
    return label;
}

}  // namespace

// Until autorelease the row is owned here, so a failed build is deleted directly. A missing line
// picture or font does not fail it; a missing icon cell does.
CellRewardList* CellRewardList::create() {
    auto* row = new (std::nothrow) CellRewardList;
    if (!row) return nullptr;
    if (!row->init() || !row->initUI()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

// Children are placed around the row's middle, with x running from -0.4 to 0.45 of the line
// picture's width. The line therefore has to be loaded before anything else is placed.
bool CellRewardList::initUI() {
    platform::Sprite* line = platform::Sprite::create(kRewardRowLine);
    if (!line) {
        platform::reportMissing(platform::ResourceKind::Picture, kRewardRowLine, std::string("reward row: no image \"") + kRewardRowLine + "\"");
        line = platform::Sprite::create();
    }
    const float width = line->getContentSize().width;
    setContentSize(platform::Size(width, kRowHeight));
    // The line sits on the row's lower edge.
    line->setPosition(0.0f, -kRowHeight / 2.0f);
    addChild(line);

    cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
    if (!cell) return false;
    cell->setScale(kRewardRowCellScale);
    cell->setPosition(width * -0.4f, 0.0f);
    // Taps stay off until openCell, so a row that was never filled does not react.
    cell->getButton()->setTouchEnabled(false, false);
    addChild(cell);

    float nameHeight = 0.0f;
    nameLabel = rewardRowLabel(kRewardRowNameWidth);
    if (nameLabel) {
        nameLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        nameLabel->setAlignment(platform::TextHAlignment::LEFT);
        nameLabel->setPosition(width * -0.3f, 0.0f);
        addChild(nameLabel);
        nameHeight = nameLabel->getPositionY();
    }
    petIcon = platform::Sprite::create();
    petIcon->setScale(kRewardRowPetScale);
    petIcon->setVisible(false);
    // The pet icon and the percent label share this spot. setReward hides the percentage and
    // openCell hides the pet, so the two do not overlap.
    petIcon->setPosition(width * 0.45f, nameHeight);
    addChild(petIcon);
    percentLabel = rewardRowLabel(kRewardRowPercentWidth);
    if (percentLabel) {
        percentLabel->setColor(kRewardRowPercentColor);
        percentLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        percentLabel->setAlignment(platform::TextHAlignment::RIGHT);
        percentLabel->setPosition(width * 0.45f, nameHeight);
        percentLabel->setVisible(false);
        addChild(percentLabel);
    }
    return true;
}

void CellRewardList::initReward() {
    cell->initInfo();
    if (nameLabel) nameLabel->setString("");
    if (percentLabel) percentLabel->setVisible(false);
}

void CellRewardList::setScrollView(platform::ScrollView* view) { cell->getButton()->setScrollView(view); }

void CellRewardList::openCell() {
    petIcon->setVisible(false);
    ZubNode::ZubSpriteButton* button = cell->getButton();
    button->setTouchEnabled(true, false);
    button->setEnabled(true);
}

// A reused row may still carry the outline, shadow and rarity colour of an equipment name, so all
// three are reset here.
void CellRewardList::setPlainName(const std::string& text) {
    if (!nameLabel) return;
    nameLabel->setColor(kRewardRowNameColor);
    nameLabel->disableEffect();
    nameLabel->setString(text);
}

void CellRewardList::setReward(const StructReward& reward) {
    openCell();
    if (percentLabel) percentLabel->setVisible(false);
    if (reward.type == reward_kind::kNone || reward.type == kRewardRowNoRowA ||
        reward.type == kRewardRowNoRowB)
        return;
    cell->setReward(reward, true);
    cell->showGradePoint(true);
    const std::string name = GameManager::GetRewardName(reward.type, reward.index);
    if (reward.type == reward_kind::kEquipment) {
        if (nameLabel) {
            rewardRowEffects(nameLabel);
            nameLabel->setColor(GameManager::GetEquipColor(reward.rareLevel));
            nameLabel->setString(name);
        }
        // The pet shown is the one UserInfo gives for deck 2, not one named by the reward; without
        // it the icon stays hidden.
        if (reward.isPet) {
            if (const InfoPet* pet = UserInfo::getInstance().getEquipPet(kRewardRowPetDeck)) {
                petIcon->setTexture(
                    GameManager::GetPetSmallIconPath(pet->getIdx(), pet->getPetEvolutionGrade()));
                petIcon->setVisible(true);
            }
        }
        return;
    }
    // Five hero pieces read as the name, the common_1518 text and x5; other kinds go without the
    // middle text.
    std::string shown = name;
    if (reward.type == reward_kind::kHeroPiece) shown += " " + Language::Lang("common_1518");
    shown += " x" + std::to_string(reward.count);
    setPlainName(shown);
}

void CellRewardList::setBoxRewardInfo(const StructReward& reward) {
    openCell();
    if (reward.type == reward_kind::kNone) return;
    if (reward.type == reward_kind::kDataChip) {
        cell->setReward(reward, true);
        const bool flagged = reward.isGachaChip;
        // The flag is applied both ways, since a reused cell may have had these parts hidden for
        // the previous chip.
        cell->getIcon()->setVisible(flagged);
        if (platform::Sprite* effect = cell->getParts().chipEffect) effect->setVisible(flagged);
        if (ZubNode::ZubLabel* count = cell->getCountLabel()) count->setVisible(flagged);
        // Only the frame stays for a chip the list does not name.
        if (!flagged) cell->getButton()->setEnabled(false);
    } else if (reward.type == kRewardRowZuvuvor) {
        cell->setInfo(GameManager::getInstance().characters().GetZuvuvorInfo(reward.index), 0);
        if (ZubNode::ZubLabel* count = cell->getCountLabel()) count->setVisible(reward.count != 0);
    } else {
        cell->setReward(reward, true);
    }
    // A name in the entry wins over the one looked up by type and index.
    setPlainName(reward.name.empty() ? GameManager::GetRewardName(reward.type, reward.index) : reward.name);
    if (!percentLabel) return;
    std::string chance;
    if (reward.percent != 0.0f) {
        // The %.2f form turns 12.5 into 12.50%, while %g drops trailing zeros and gives 12.5%. A
        // chance of 0 leaves the text empty.
        const bool twoDecimals = reward.type == reward_kind::kDataChip && !reward.isGachaChip;
        chance = ZubUtils::format(twoDecimals ? "%.2f%%" : "%g%%", static_cast<double>(reward.percent));
    }
    percentLabel->setString(chance);
    percentLabel->setVisible(true);
}
