/*
 * Draws the cell from its stored reward in a fixed order: hide what the last content left, set the
 * plain frame, blank the icon, let the reward type choose frame and markers, then the picture,
 * then the count. Later steps build on earlier ones or override them, so a type can swap the
 * frame, move the count or hide it. Drawing also writes back, filling grade, rare level and count
 * in the reward from the records it finds. Many parts stay as children and are reused, so a change
 * made for one content has to be undone in the next draw.
 */
#include <algorithm>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/e_equipment.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_equip_drop.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/button_look.h"
#include "ui/cell_item.h"
#include "ui/cells/grade_star.h"

namespace {

constexpr const char* kCellDrawFrame = "res/ui/common/common_icon_bg_8.png";
constexpr const char* kCellDrawRelicFrame = "res/ui/equip/relic_icon_bg_0.png";
constexpr platform::Color3B kCellCountLight{247, 245, 235};
constexpr platform::Color3B kCellCountShort{255, 106, 73};
constexpr int kRewardPet = 6;
constexpr int kRewardCostume = 7;
constexpr int kRewardPortrait = 8;
constexpr int kRewardEquipOfGrade = 11;
constexpr int kRewardGuild = 12;
constexpr int kRewardRelic = 15;
constexpr int kRewardZuvuvor = 17;
constexpr int kRewardLegendHero = 19;
constexpr int kRewardChoice = 22;
constexpr int kFirstSealItem = 7001;
constexpr int kLastSealItem = 7010;
constexpr int kSealSlot = 2;
constexpr const char* kSealFrameName = "cell_seal_frame";

EquipmentTables& drawEquipTables() { return GameManager::getInstance().equipment(); }
CharacterTables& drawCharacters() { return GameManager::getInstance().characters(); }

// Both ends belong to the range: 7001 and 7010 are seals, 7011 is not.
bool isCellSealItem(int index) { return index >= kFirstSealItem && index <= kLastSealItem; }

// The kind that picks an equipment frame: the record's main type, 0 without a record.
int equipFrameKind(const InfoEquip* record) { return record ? record->getMainType() : 0; }

using ui_nodes::nearestClamped;

// Sets anchor, alignment, place and scale together because drawEquipment moves the same label to
// the upper left for the reinforce level. drawInfo calls this before the content is drawn, which
// undoes that move.
void cellPlaceCount(ZubNode::ZubLabel* label, const platform::Size& size) {
    label->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    label->setAlignment(platform::TextHAlignment::RIGHT);
    label->setPosition(size.width * 0.88f, size.height * 0.2f);
    label->setScale(1.3f);
}

std::string cellShortCount(std::uint32_t count) {
    std::string text = std::to_string(count);
    return ZubUtils::convertNumberToShort(text);
}

}  // namespace

// Parts that were never made are null and skipped. The shine, the arrow, the equip badge and the
// plus are not touched here, so they carry over from one draw to the next.
void CellItem::resetMarkers() {
    icon->setVisible(false);
    if (countLabel) countLabel->setVisible(false);
    for (platform::Node* node :
         {static_cast<platform::Node*>(parts.lock), static_cast<platform::Node*>(parts.core),
          static_cast<platform::Node*>(parts.blind), static_cast<platform::Node*>(parts.chipBlind),
          static_cast<platform::Node*>(parts.gradeHolder), static_cast<platform::Node*>(parts.alarm),
          static_cast<platform::Node*>(parts.grade), static_cast<platform::Node*>(parts.selectFrame),
          static_cast<platform::Node*>(parts.equipped), static_cast<platform::Node*>(parts.infoButton),
          static_cast<platform::Node*>(parts.conditionLv), static_cast<platform::Node*>(parts.costume),
          static_cast<platform::Node*>(parts.chipEffect)}) {
        if (node) node->setVisible(false);
    }
    if (parts.classBadge) {
        parts.classBadge->setVisible(false);
        // The badge goes back to its corner as well as being hidden, so a place given to it for
        // one content does not last into the next.
        parts.classBadge->setPosition(0.0f, button->getContentSize().height - 2.0f);
    }
    // The selection belongs to the cell and not to its content: clearContent leaves it alone, and
    // a redraw shows the check again.
    if (parts.selectCheck) parts.selectCheck->setVisible(selectState);
    for (std::size_t i = 0; i < parts.socketPlate.size(); ++i) {
        if (parts.socketPlate[i]) parts.socketPlate[i]->setVisible(false);
        if (parts.socketIcon[i]) parts.socketIcon[i]->setVisible(false);
    }
    // Taken out and not just hidden. The parent's reference goes with the removal, so the pointer
    // must be nulled as well.
    if (parts.bgSpine) {
        parts.bgSpine->removeFromParent();
        parts.bgSpine = nullptr;
    }
    // drawZuvuvor makes both marks anew without looking for old ones, so without this removal they
    // would pile up on the icon with each draw.
    for (platform::Sprite** mark : {&parts.zuvuvorOutline, &parts.zuvuvorRarity}) {
        if (*mark) (*mark)->removeFromParent();
        *mark = nullptr;
    }
}

void CellItem::drawInfo(int slot) {
    resetMarkers();
    // An empty slot ends here, without count or markers. The reward is not changed, so a later
    // drawInfo(0) brings the content back.
    if (slot != 0) {
        button->setTexture(slot == 13 || slot == 14 ? std::string(kCellDrawRelicFrame)
                                                    : GameManager::GetEquipRarePath(1, 1, 0));
        icon->setTexture(GameManager::GetEquipIconPath(static_cast<E_EQUIPMENTINDEX>(slot)));
        icon->setVisible(true);
        return;
    }
    // Set before the type is tested, so that an emptied cell also loses the coloured frame of its
    // last content.
    button->setTexture(kCellDrawFrame);
    if (reward.type == 0) return;
    // drawSeal hides the whole button, so its frame has to go before new content is drawn on that
    // button. This also keeps a redrawn seal from stacking a second frame on the first.
    if (kind == CELLITEM_REWARD && parts.sealFrame) removeSeal();

    // Content without a record draws no picture; a reused cell must not keep the previous one.
    icon->setTexture(static_cast<platform::Texture2D*>(nullptr));
    icon->setTextureRect(platform::Rect::ZERO);
    icon->setVisible(true);
    if (countLabel) {
        countLabel->setVisible(true);
        cellPlaceCount(countLabel, button->getContentSize());
    }
    drawFrameAndMarkers();
    drawRewardIcon();
    // drawCount below still sets the text, but it does not change visibility, so the label stays
    // hidden.
    if (reward.type == kRewardChoice && countLabel) countLabel->setVisible(false);
    nearestClamped(icon);
    drawCount();
}

void CellItem::drawFrameAndMarkers() {
    switch (reward.type) {
        case reward_kind::kHeroPiece: {
            // Unless a setter gave the record, it comes from the player's own heroes; an index
            // with no record there gets no class badge.
            const InfoCharacter* record = getInfoCharacter();
            if (record) showClass(true, 0, record->getClassType());
            break;
        }
        case reward_kind::kItem: {
            if (kind == CELLITEM_OWNED) {
                const InfoItem* record = getInfoItem();
                if (record && record->getNew()) showAlarm(true);
            }
            const int low =
                GameManager::GetSettingInt(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MIN);
            const int high =
                GameManager::GetSettingInt(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX);
            showConditionLv(reward.index >= low && reward.index <= high);
            break;
        }
        case reward_kind::kEquipment:
            drawEquipment();
            break;
        case kRewardCostume:
            drawCostume();
            break;
        case kRewardEquipOfGrade: {
            // Without a grade of its own the cell shows the best one the drop can give. The search
            // runs from 6 down and stops at the first chance that is not 0, so chances for grades
            // 2 and 4 give 4. The result is kept in the reward, and later draws skip the table.
            if (reward.grade == 0) {
                if (const InfoEquipDrop* drop = drawEquipTables().GetEquipDrop(reward.index, true)) {
                    for (int grade = 6; grade >= 1; --grade) {
                        if (drop->getGradeChance(grade) != 0.0f) {
                            reward.grade = grade;
                            break;
                        }
                    }
                }
            }
            showGrade(true, reward.grade, EQUIP_CORE::NONE);
            if (countLabel) countLabel->setVisible(false);
            break;
        }
        case kRewardRelic:
            button->setTexture(kCellDrawRelicFrame);
            if (countLabel) countLabel->setVisible(false);
            showGrade(true, reward.grade, EQUIP_CORE::NONE);
            break;
        default:
            break;
    }
}

void CellItem::drawEquipment() {
    InfoEquip* record = getInfoEquip();
    button->setTexture(GameManager::GetEquipRarePath(reward.rareLevel, reward.grade, equipFrameKind(record)));
    // An index the table lacks keeps only the frame of its stored levels.
    if (!record) {
        if (countLabel) countLabel->setVisible(false);
        return;
    }
    // Must come before drawSockets, which places its plates by the icon's size, and drawInfo has
    // just cut that size to nothing.
    icon->setTexture(
        GameManager::GetRewardIconPath(reward_kind::kEquipment, record->getResourceIndex(), false));
    // A grade of 0 or less means the reward came without levels, so both are taken from the record
    // and kept. A reward with a grade of its own keeps it, even if the record differs. drawSockets
    // and showGrade read the value afterwards.
    if (reward.grade <= 0) {
        reward.rareLevel = record->getRareLevel();
        reward.grade = record->getGrade();
    }
    drawSockets();
    // For equipment the label carries the reinforce level in place of a count: level 7 reads "+7"
    // at the upper left, and level 0 hides the label. drawCount leaves equipment alone, so the
    // text survives to the end of the draw.
    if (countLabel) {
        if (reward.reinforceLevel >= 1) {
            countLabel->setString(ZubUtils::format("+%d", reward.reinforceLevel));
            countLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
            countLabel->setAlignment(platform::TextHAlignment::LEFT);
            const platform::Size& size = button->getContentSize();
            countLabel->setPosition(size.width * 0.1f, size.height * 0.85f);
            countLabel->setScale(1.0f);
        } else {
            countLabel->setVisible(false);
        }
    }
    showGrade(true, reward.grade, record->getCoreType());
    if (record->getLock()) showLock(true, false);
    showCore(true, nullptr);
    showBgSpine(true);
    if (kind == CELLITEM_OWNED && record->getNew()) showAlarm(true);
}

void CellItem::drawCostume() {
    const InfoCostume* costume = drawCharacters().GetCharacterCostume(reward.index);
    if (!costume) return;
    platform::SkeletonData* data = GameManager::getInstance().GetCostumeSpineData(costume);
    if (!data) return;
    // Hidden only once the skeleton data is found, because the figure takes the icon's place.
    icon->setVisible(false);
    const platform::Size& size = button->getContentSize();
    // A skeleton keeps the data it was made with, so another hero's body takes a new one.
    if (parts.costume && parts.costume->getSkeletonData() != data) {
        parts.costume->removeFromParent();
        parts.costume = nullptr;
    }
    if (!parts.costume) {
        parts.costume = platform::SkeletonAnimation::createWithData(data);
        if (!parts.costume) return;
        parts.costume->setPosition(size.width * 0.5f, size.height * 0.3f);
        button->addChild(parts.costume, 0);
    }
    parts.costume->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    parts.costume->setScale(2.25f);
    parts.costume->setSkin(costume->getRidx());
    // One still pose: the first tenth of a second of "idle", then nothing plays.
    parts.costume->setAnimation(1, "idle", false);
    parts.costume->update(0.1f);
    parts.costume->clearTrack(1);
    parts.costume->setVisible(true);
}

void CellItem::drawRewardIcon() {
    // Some types name a sprite frame and others a picture file, though the same path helper serves
    // both, so the setter used on the icon has to match the type.
    switch (reward.type) {
        case reward_kind::kHeroPiece:
        case kRewardPet:
        case kRewardGuild:
        case kRewardPortrait:
            icon->setSpriteFrame(GameManager::GetRewardIconPath(reward.type, reward.index, false));
            break;
        // drawFrameAndMarkers has already drawn these two, and a picture set here would replace
        // the equipment's icon.
        case reward_kind::kEquipment:
        case kRewardCostume:
            break;
        case kRewardZuvuvor:
            drawZuvuvor();
            break;
        case kRewardLegendHero:
            if (const InfoUnit* legend = drawCharacters().GetLegendCharacterInfo(reward.index))
                icon->setSpriteFrame(GameManager::GetCharacterSmallIconPath(legend->getRid(), std::string()));
            break;
        case reward_kind::kDataChip:
            drawDataChip();
            break;
        default:
            if (isCellSealItem(reward.index)) {
                drawSeal();
            } else {
                icon->setTexture(GameManager::GetRewardIconPath(reward.type, reward.index, false));
            }
            break;
    }
}

void CellItem::drawZuvuvor() {
    const InfoMonster* record = drawCharacters().GetZuvuvorInfo(reward.index);
    if (!record) return;
    icon->setTexture(GameManager::GetMonsterIconPath(record->getType(), record->getRid(), true));
    const platform::Size& iconSize = icon->getContentSize();
    const int rarity = record->getRarity();
    // Only rarities 2 and 3 get an outline, while the small rarity mark below is tried for every
    // rarity.
    if (rarity == 2 || rarity == 3) {
        parts.zuvuvorOutline =
            platform::Sprite::create(ZubUtils::format("res/icon/monster/monster_outline_%d_s.png", rarity));
        if (parts.zuvuvorOutline) {
            const float width = parts.zuvuvorOutline->getContentSize().width;
            // Fits the outline to the icon's width: an icon of 40 and an outline of 50 give 0.8.
            // Both marks are children of the icon, so its own scale enlarges them along with it.
            if (width > 0.0f) parts.zuvuvorOutline->setScale(iconSize.width / width);
            parts.zuvuvorOutline->setPosition(iconSize.width * 0.5f, iconSize.height * 0.5f);
            icon->addChild(parts.zuvuvorOutline);
        }
    }
    parts.zuvuvorRarity =
        platform::Sprite::create(ZubUtils::format("res/icon/monster/monster_m_%d.png", rarity));
    if (parts.zuvuvorRarity) {
        parts.zuvuvorRarity->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        parts.zuvuvorRarity->setPosition(2.5f, iconSize.height - 2.5f);
        icon->addChild(parts.zuvuvorRarity);
    }
    if (countLabel) countLabel->setVisible(true);
}

void CellItem::drawDataChip() {
    // setInfo stores its chip only after drawing, so during that draw the record comes from the
    // table. The table also serves a chip the player does not hold, for which getInfoDataChip
    // would return null.
    InfoEquipDataChip* record = chip ? chip : drawEquipTables().GetInfoEquipDataChip(reward.index);
    if (!record) return;
    button->setTexture(ZubUtils::format("res/ui/usim/usim_icon_bg_rectangle_%d.png", record->getGrade()));
    icon->setTexture(GameManager::GetRewardIconPath(reward_kind::kDataChip, reward.index, false));
    const platform::Size& size = button->getContentSize();
    // Made once and afterwards only given a new picture. Order 10 keeps it above the icon and the
    // count.
    if (!parts.chipEffect) {
        parts.chipEffect = platform::Sprite::create();
        parts.chipEffect->setPosition(size.width * 0.25f, size.height * 0.25f);
        parts.chipEffect->setScale(1.8f);
        button->addChild(parts.chipEffect, 10);
    }
    parts.chipEffect->setSpriteFrame(GameManager::GetCharacterEffectIconPath(record->getEffectIcon()));
    parts.chipEffect->setVisible(true);
    // A chip the player does not hold has no lock to show.
    const InfoItem* owned = UserInfo::getInstance().getItem(reward.index);
    const bool locked = owned && owned->getLock();
    showLock(locked, false);
    showBlind(locked);
}

// Owned and cost cells draw a seal as an ordinary icon. A reward cell swaps the whole button for a
// separate frame.
void CellItem::drawSeal() {
    const std::string sealIcon = GameManager::GetZazidudiIconPath(reward.index, kSealSlot);
    if (kind != CELLITEM_REWARD) {
        icon->setSpriteFrame(sealIcon);
        return;
    }
    parts.sealFrame = platform::Sprite::createWithSpriteFrameName("s_ui_1.png");
    if (!parts.sealFrame) parts.sealFrame = platform::Sprite::create();
    parts.sealFrame->setName(kSealFrameName);
    parts.sealFrame->setPosition(button->getPosition());
    parts.sealFrame->setScale(1.75f);
    // Added to the cell and not to the button, since hiding the button hides its children too.
    // That includes the usual count label, which is why the frame gets a count of its own.
    addChild(parts.sealFrame);
    button->setVisible(false);
    const platform::Size& frame = parts.sealFrame->getContentSize();
    if (platform::Sprite* inner = platform::Sprite::createWithSpriteFrameName(sealIcon)) {
        inner->setPosition(frame.width * 0.5f, frame.height * 0.5f);
        parts.sealFrame->addChild(inner);
    }
    // This text is fixed when the frame is built. drawCount writes only to the usual label, so a
    // changed count appears here after a full drawInfo.
    if (ZubNode::ZubLabel* count = ZubNode::ZubLabel::createWithTTF(
            cellShortCount(static_cast<std::uint32_t>(reward.count)), Language::CommonFont(), 24.0f)) {
        count->enableOutline(platform::Color4B::BLACK, 1);
        button_look::shadow(*count);
        count->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        count->setAlignment(platform::TextHAlignment::RIGHT);
        count->setPosition(frame.width * 0.88f, frame.height * 0.2f);
        count->setScale(1.0f);
        parts.sealFrame->addChild(count);
    }
}

// Needs a seal frame to be there, which drawInfo tests first. The inner picture and the count
// leave with the frame as its children, and the button must be shown again or the cell would stay
// blank.
void CellItem::removeSeal() {
    parts.sealFrame->removeFromParent();
    parts.sealFrame = nullptr;
    button->setVisible(true);
}

void CellItem::drawSockets() {
    const platform::Size& iconSize = icon->getContentSize();
    for (std::size_t i = 0; i < parts.socketPlate.size(); ++i) {
        // Plate and icon are made together, so testing the plate covers both.
        if (!parts.socketPlate[i]) {
            parts.socketPlate[i] = platform::Sprite::create("res/ui/usim/usim_popup_01.png");
            if (!parts.socketPlate[i]) parts.socketPlate[i] = platform::Sprite::create();
            // The second plate sits 0.26 of the icon's height below the first: at height 100 they
            // stand at 75 and 49.
            parts.socketPlate[i]->setPosition(iconSize.width * 0.75f,
                                              (0.75f - 0.26f * static_cast<float>(i)) * iconSize.height);
            icon->addChild(parts.socketPlate[i]);
            parts.socketIcon[i] = platform::Sprite::create();
            parts.socketIcon[i]->setScale(0.35f);
            parts.socketPlate[i]->addChild(parts.socketIcon[i]);
        }
        parts.socketPlate[i]->setVisible(false);
        parts.socketIcon[i]->setVisible(false);
    }
    // Read directly, because drawEquipment has already called getInfoEquip, which fills it.
    const InfoEquip* record = equip;
    if (!record) return;
    // The higher condition is tested first. If the settings were 6 for two sockets and 4 for one,
    // grade 6 would give two, grade 5 one and grade 3 none.
    const int sockets =
        reward.grade >= GameManager::GetSettingInt(E_SETTING::EQUIP_SOCKET2_CONDITION) ? 2
        : reward.grade >= GameManager::GetSettingInt(E_SETTING::EQUIP_SOCKET1_CONDITION)
            ? 1
            : 0;
    const int values[] = {record->getSocket1(), record->getSocket2()};
    for (int i = 0; i < sockets; ++i) {
        platform::Sprite* plate = parts.socketPlate[static_cast<std::size_t>(i)];
        platform::Sprite* mark = parts.socketIcon[static_cast<std::size_t>(i)];
        const int value = values[i];
        // A socket value of 0 draws the lock picture and 1 the plus; any other value is looked up
        // as the index of a data chip.
        if (value == 0 || value == 1) {
            plate->setTexture("res/ui/usim/usim_popup_01.png");
            // Both branches set both scales, because plate and mark are reused and may still carry
            // the other branch's values.
            plate->setScale(1.0f);
            mark->setTexture(value == 0 ? "res/ui/common/common_icon_lock_1.png"
                                        : "res/ui/craft/craft_material_plus_1.png");
            mark->setScale(0.35f);
        } else {
            const InfoEquipDataChip* set = drawEquipTables().GetInfoEquipDataChip(value);
            // A chip the table lacks leaves this socket hidden, and the next one is still drawn.
            if (!set) continue;
            plate->setTexture(ZubUtils::format("res/ui/usim/usim_icon_bg_rectangle_%d.png", set->getGrade()));
            plate->setScale(0.28f);
            mark->setTexture(GameManager::GetRewardIconPath(reward_kind::kDataChip, set->getIdx(), false));
            mark->setScale(1.0f);
        }
        // Measured after the picture is set, since the plate's size follows its picture; the mark
        // is then centred on it.
        const platform::Size& plateSize = plate->getContentSize();
        mark->setPosition(plateSize.width * 0.5f, plateSize.height * 0.5f);
        plate->setVisible(true);
        mark->setVisible(true);
    }
}

std::uint32_t CellItem::heldAmount() {
    UserInfo& user = UserInfo::getInstance();
    switch (reward.type) {
        case 1:
            return user.getGoods(reward.index);
        case reward_kind::kHeroPiece: {
            const InfoCharacter* record = getInfoCharacter();
            // A negative piece count is taken as 0, since the cast alone would turn -1 into
            // 4294967295.
            return record ? static_cast<std::uint32_t>(std::max(record->getPiece(), 0)) : 0;
        }
        case reward_kind::kItem:
            return user.getItemCount(reward.index);
        // Other types count as none held, so a cost cell colours any positive amount of them as
        // short.
        default:
            return 0;
    }
}

void CellItem::drawCount() {
    // Equipment uses this label for its reinforce level, which a count would overwrite.
    if (!countLabel || reward.type == reward_kind::kEquipment) return;
    // The fresh number is written into the reward itself, so getRewardCount agrees with what is
    // shown. Where a hero, item or pet has no record, the earlier count stays.
    if (kind == CELLITEM_OWNED) {
        UserInfo& user = UserInfo::getInstance();
        switch (reward.type) {
            case 1:
                reward.count = static_cast<int>(user.getGoods(reward.index));
                break;
            case reward_kind::kHeroPiece:
                if (const InfoCharacter* record = getInfoCharacter()) reward.count = record->getPiece();
                break;
            case reward_kind::kItem:
                if (getInfoItem()) reward.count = static_cast<int>(user.getItemCount(reward.index));
                break;
            case kRewardPet:
                if (const InfoPet* record = getInfoPet()) reward.count = record->getPiece();
                break;
            default:
                break;
        }
    }
    if (kind == CELLITEM_COST) {
        // Widened to 64 bits because comparing a signed with an unsigned number would read a
        // negative count as a huge one. Holding exactly the amount is not short: 5 needed and 5
        // held keeps the light colour.
        const bool shortOf =
            static_cast<std::int64_t>(reward.count) > static_cast<std::int64_t>(heldAmount());
        countLabel->setColor(shortOf ? kCellCountShort : kCellCountLight);
    }
    // The cast back to unsigned restores goods too large for an int: 3000000000 is stored as
    // -1294967296 and comes out as 3000000000 again.
    countLabel->setString(cellShortCount(static_cast<std::uint32_t>(reward.count)));
}
