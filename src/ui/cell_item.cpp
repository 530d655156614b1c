/*
 * Builds the icon cell and decides what it stands for. A setter first empties the cell, then fills
 * the reward with type, index and count, keeps the record behind it where it was given one, and
 * redraws. Drawing works from the stored reward and may ask the getters for the record, and they
 * look it up when none is kept and hold it until the next clear. The equipment record is the one
 * the cell may own, so emptying goes through a single place that releases the copy before the
 * pointer is dropped.
 */
#include "ui/cell_item.h"

#include <new>
#include <utility>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "platform/core/color.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr const char* kCellFrameImage = "res/ui/common/common_icon_bg_8.png";
constexpr const char* kCellCountFont = "fonts/font_bm.fnt";
constexpr int kCellIconZOrder = 1;
constexpr int kCellCountZOrder = 3;

EquipmentTables& cellEquipment() { return GameManager::getInstance().equipment(); }
CharacterTables& cellCharacters() { return GameManager::getInstance().characters(); }

int piecesOf(const InfoCharacter* record) { return record ? record->getPiece() : 0; }

}  // namespace

CellItem* CellItem::create(E_CELLITEMTYPE kind, platform::ScrollView* scrollView, ClickCallback callback) {
    auto* cell = new (std::nothrow) CellItem;
    if (!cell) return nullptr;
    if (!cell->initCell(kind, scrollView, std::move(callback))) {
        // The cell is not in the autorelease pool yet, so a plain delete ends it.
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

CellItem::~CellItem() { dropEquipCopy(); }

bool CellItem::initCell(E_CELLITEMTYPE kindIn, platform::ScrollView* scrollView, ClickCallback callback) {
    if (!init()) return false;
    kind = kindIn;
    clickCallback = std::move(callback);
    // The tap goes to the virtual onClick_ItemInfo and not straight to the callback, so a derived
    // cell can take taps its own way.
    button = ZubNode::ZubSpriteButton::createSprite(
        scrollView, kCellFrameImage, [this](ZubNode::ZubButtonItem* sender) { onClick_ItemInfo(sender); });
    if (!button) return false;
    button->actionColor(0.05f, platform::Color3B::WHITE, platform::Color3B::GRAY, platform::Color3B::WHITE);
    const platform::Size size = button->getContentSize();
    setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    setContentSize(size);
    button->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(button);

    parts.shineBg = platform::Sprite::create("res/ui/common/todo_item_bg.png");
    if (!parts.shineBg) parts.shineBg = platform::Sprite::create();
    if (parts.shineBg->getContentSize().width > 0.0f)
        parts.shineBg->setScale(size.width * 1.3f / parts.shineBg->getContentSize().width);
    parts.shineBg->setPosition(size.width * 0.5f, size.height * 0.5f);
    parts.shineBg->setVisible(false);
    button->addChild(parts.shineBg, 0);

    icon = platform::Sprite::create();
    icon->setPosition(size.width * 0.5f, size.height * 0.5f);
    // Icons are small pictures drawn at twice their size.
    icon->setScale(2.0f);
    button->addChild(icon, kCellIconZOrder);

    countLabel = ZubNode::ZubLabel::createWithBMFont("", kCellCountFont, platform::TextHAlignment::RIGHT);
    if (countLabel) {
        countLabel->setBMFontFilePath(kCellCountFont, platform::Vec2::ZERO, 26.0f);
        button->addChild(countLabel, kCellCountZOrder);
    }
    drawInfo(0);
    return true;
}

// Releases the copy but leaves the pointer as it was, so a caller that goes on using the cell has
// to overwrite it, as clearContent does. Clearing the flag keeps a second call from releasing
// twice.
void CellItem::dropEquipCopy() {
    if (ownsEquip && equip) equip->release();
    ownsEquip = false;
}

// Overwrites the pointer without releasing anything, so no copy may be held at this point: setInfo
// clears first, and getInfoEquip comes here only while the pointer is null.
void CellItem::cacheEquip(InfoEquip* record) {
    if (kind == CELLITEM_REWARD) {
        // A copy of its own, so a reward never shows the player's live piece.
        equip = new InfoEquip(record);
        ownsEquip = true;
    } else {
        equip = record;
    }
}

// Grade and the other levels stay in the reward. That does no harm, since type 0 stops drawInfo
// before it reads them and storeReward replaces the whole struct.
void CellItem::clearContent() {
    reward.type = 0;
    reward.index = 0;
    reward.count = 0;
    dropEquipCopy();
    equip = nullptr;
    item = nullptr;
    hero = nullptr;
    pet = nullptr;
    chip = nullptr;
    drawInfo(0);
}

void CellItem::storeReward(const StructReward& shown, bool redraw) {
    reward = shown;
    if (redraw) drawInfo(0);
}

void CellItem::initInfo() { clearContent(); }

void CellItem::setReward(const StructReward& shown, bool redraw) {
    clearContent();
    storeReward(shown, redraw);
}

// In an owned cell the count passed in is only a fallback, kept when the player has no record of
// the index.
void CellItem::setReward(int type, int index, int count) {
    if (type == 0) {
        clearContent();
        return;
    }
    if (type == reward_kind::kEquipment) {
        setInfo(cellEquipment().GetEquip(index));
        return;
    }
    clearContent();
    if (kind == CELLITEM_OWNED) {
        UserInfo& user = UserInfo::getInstance();
        switch (type) {
            case reward_kind::kHeroPiece:
                if (const InfoUnit* owned = user.getCharacter(index)) count = owned->getPiece();
                break;
            case reward_kind::kItem:
                if (user.isItem(index)) count = static_cast<int>(user.getItemCount(index));
                break;
            case 6:
                if (const InfoPet* owned = user.getPet(index)) count = owned->getPiece();
                break;
            // drawCount does not refresh this type, so the number read here stands until the next
            // setter.
            case 17:
                if (const InfoMonster* owned = user.getZuvuvor(index)) count = owned->getPiece();
                break;
            default:
                break;
        }
    }
    StructReward shown;
    shown.type = type;
    shown.index = index;
    shown.count = count;
    storeReward(shown, true);
}

void CellItem::setInfo(InfoItem* record, int count) {
    clearContent();
    if (!record) return;
    StructReward shown;
    shown.type = reward_kind::kItem;
    shown.index = record->getIdx();
    shown.count = kind == CELLITEM_OWNED
                      ? static_cast<int>(UserInfo::getInstance().getItemCount(record->getIdx()))
                      : count;
    storeReward(shown, true);
    // The draw just above may have cached the player's own record through getInfoItem; the
    // caller's record takes its place.
    item = record;
}

void CellItem::setInfo(InfoEquip* record) {
    clearContent();
    if (!record) return;
    StructReward shown;
    shown.type = reward_kind::kEquipment;
    shown.index = record->getIndex();
    shown.reinforceLevel = record->getReinforceLevel();
    shown.grade = record->getGrade();
    shown.rareLevel = record->getRareLevel();
    shown.uniqueId = record->getUniqueId();
    // Stored without drawing, because a draw would find no record yet and getInfoEquip would cache
    // the table's one, in a reward cell as a copy that cacheEquip then overwrites.
    storeReward(shown, false);
    cacheEquip(record);
    drawInfo(0);
}

void CellItem::setInfo(InfoCharacter* record, int count) {
    clearContent();
    if (!record) return;
    int type = 0;
    switch (record->getType()) {
        case E_CHARACTER_TYPE::HERO:
            type = reward_kind::kHeroPiece;
            break;
        case E_CHARACTER_TYPE::MONSTER:
        case E_CHARACTER_TYPE::BOSS:
            type = 17;
            break;
        case E_CHARACTER_TYPE::PET:
            type = 6;
            break;
        // Any other character leaves type 0, which drawInfo shows as the bare frame.
        default:
            break;
    }
    StructReward shown;
    shown.type = type;
    shown.index = record->getIdx();
    shown.count = count;
    // Here a character the player lacks shows 0, through piecesOf, and not the count passed in.
    if (kind == CELLITEM_OWNED) {
        UserInfo& user = UserInfo::getInstance();
        if (type == 17) shown.count = piecesOf(user.getZuvuvor(record->getIdx()));
        if (type == 6) shown.count = piecesOf(user.getPet(record->getIdx()));
        if (type == reward_kind::kHeroPiece) shown.count = piecesOf(user.getCharacter(record->getIdx()));
    }
    storeReward(shown, true);
    if (type == 6) {
        pet = cellCharacters().GetPetInfo(record->getIdx());
    } else {
        hero = record;
    }
}

void CellItem::setInfo(InfoEquipDataChip* record, int reserved) {
    clearContent();
    if (!record) return;
    StructReward shown;
    shown.type = reward_kind::kDataChip;
    shown.index = record->getIdx();
    // Holding 5 with 2 reserved shows 3. drawCount has no case for chips, so it does not put the
    // full number back.
    if (kind == CELLITEM_OWNED)
        shown.count = static_cast<int>(UserInfo::getInstance().getItemCount(record->getIdx())) - reserved;
    storeReward(shown, true);
    chip = record;
}

// In a reward cell the first call makes the copy and later calls return that same one.
InfoEquip* CellItem::getInfoEquip() {
    if (reward.type != reward_kind::kEquipment) return nullptr;
    if (equip) return equip;
    InfoEquip* record = cellEquipment().GetEquip(reward.index);
    if (!record) return nullptr;
    cacheEquip(record);
    return equip;
}

// A lookup that finds nothing is not remembered, so the next call tries again.
InfoItem* CellItem::getInfoItem() {
    if (reward.type != reward_kind::kItem) return nullptr;
    if (!item) item = UserInfo::getInstance().getItem(reward.index);
    return item;
}

InfoCharacter* CellItem::getInfoCharacter() {
    if (reward.type != reward_kind::kHeroPiece) return nullptr;
    if (!hero) hero = UserInfo::getInstance().getCharacter(reward.index);
    return hero;
}

InfoPet* CellItem::getInfoPet() {
    if (reward.type != 6) return nullptr;
    if (!pet) pet = UserInfo::getInstance().getPet(reward.index);
    return pet;
}

// The table is asked only for a chip the player holds; a chip given to setInfo is returned either
// way.
InfoEquipDataChip* CellItem::getInfoDataChip() {
    if (reward.type != reward_kind::kDataChip) return nullptr;
    if (!chip && UserInfo::getInstance().isItem(reward.index))
        chip = cellEquipment().GetInfoEquipDataChip(reward.index);
    return chip;
}

bool CellItem::isEnough() const {
    if (reward.type != reward_kind::kItem) return true;
    const InfoItem* record = cellEquipment().GetItemInfo(reward.index);
    if (!record) return true;
    // Equal is enough: a count of 5 passes for a shown 5, and 4 does not. Both sides are compared
    // in 64 bits, so neither wraps.
    return static_cast<std::int64_t>(record->getCount()) >= reward.count;
}
