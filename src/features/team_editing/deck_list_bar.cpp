/*
 * Builds one row of the saved-team list and fills it with a team. The nodes are made once, by
 * create through initBar; after that setData can run again and again on the same cells, icons and
 * hero copies. Data goes from the DeckInfo through copyHero and setEquipments into private
 * InfoUnit copies, so what a saved team assigns is put on copies instead of the player's own
 * heroes. setBattleScore then adds up those copies and the remembered pet and creature records, so
 * it depends on setData having run. The select button hands the team index of the latest setData
 * to selectCallback.
 */
#include <cstdint>
#include <new>
#include <string>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/records/info_equip.h"
#include "features/team_editing/deck_list_popup.h"
#include "features/team_editing/deck_view_parts.h"
#include "features/team_editing/deck_view_rules.h"
#include "platform/core/log.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"

namespace {

namespace parts_ = deck_view_parts;

constexpr const char* kDeckListEmptyIcon = "res/ui/pet/pet_empty.png";
constexpr const char* kDeckListBox = "res/ui/common/popup/common_popup_bottom_texgbg.png";
constexpr float kDeckListEmptyScale = 1.5f;
constexpr float kDeckListIconScale = 0.94f;

// A member of the team's equipment text; anything but an integer reads as 0.
std::int64_t deckListNumber(const rapidjson::Value& entry, const char* key) {
    // rapidjson asserts when FindMember is called on a value that is not an object, so the type is
    // checked first. A number written as a string or with a fraction fails IsInt64 and reads as 0,
    // which for an equipment slot means no piece.
    if (!entry.IsObject()) return 0;
    const auto found = entry.FindMember(key);
    if (found == entry.MemberEnd() || !found->value.IsInt64()) return 0;
    return found->value.GetInt64();
}

// x and y place the anchor, not the centre: with ANCHOR_MIDDLE_TOP they give the middle of the
// upper edge, with ANCHOR_TOP_LEFT the upper left corner.
platform::Scale9Sprite* deckListBox(const platform::Size& size, const platform::Vec2& anchor, float x, float y) {
    platform::Scale9Sprite* box = parts_::panel(kDeckListBox, size);
    box->setAnchorPoint(anchor);
    box->setPosition(x, y);
    return box;
}

}  // namespace

DeckListBar* DeckListBar::create() {
    auto* bar = new (std::nothrow) DeckListBar;
    if (bar == nullptr) return nullptr;
    // A bar that failed halfway is not in the autorelease pool yet, so it is deleted directly. A
    // finished one is returned autoreleased, and the caller has to retain it or put it in a
    // container to keep it.
    if (!bar->initBar()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

// Lays the pieces out downwards from the origin: the header covers y 0 to -70 and the party plate
// -70 to -470. Returns false when a cell or a hero copy cannot be made, and create then drops the
// whole bar, because setData reads all kSlots entries of each vector without checking.
bool DeckListBar::initBar() {
    if (!platform::Node::init()) return false;
    headerPlate = parts_::panel("res/ui/common/common_text_bg_14.png", platform::Size(kWidth, kHeaderHeight));
    headerPlate->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    headerPlate->setPosition(0.0f, 0.0f);
    addChild(headerPlate, 10);
    const float middle = kHeaderHeight / 2.0f;

    arrowSprite = parts_::sprite("res/ui/mainquest/mainquest_arrow_1.png");
    arrowSprite->setScale(0.5f);
    arrowSprite->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    arrowSprite->setPosition(20.0f, middle);
    arrowSprite->setVisible(false);
    headerPlate->addChild(arrowSprite);

    nameLabel = ZubNode::ZubLabel::createWithSystemFont("", "", 24.0f, platform::Size::ZERO,
                                                        platform::TextHAlignment::LEFT,
                                                        platform::TextVAlignment::CENTER);
    parts_::outline(nameLabel);
    nameLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    nameLabel->setPosition(20.0f, middle);
    headerPlate->addChild(nameLabel);

    selectButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_10_on.png", "res/ui/common/common_btn_10_on.png", "res/ui/common/common_btn_10_off.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_SelectBtn(sender); });
    selectButton->setTextureSize(platform::Size(140.0f, kHeaderHeight * 0.6f));
    selectButton->createLabel(Language::Lang("common_867"), parts_::kFont, 22, platform::Color3B::WHITE);
    if (selectButton->label) parts_::outline(selectButton->label);
    // 70 is half of the button's width of 140 and 10 is the margin, so the centre lies at x 620
    // and the right edge at 690.
    selectButton->setPosition(kWidth - 70.0f - 10.0f, middle);
    headerPlate->addChild(selectButton);

    partyPlate = parts_::panel("res/ui/team/team_party_bg.png", platform::Size(kWidth, kPartyHeight));
    partyPlate->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    partyPlate->setPosition(0.0f, -kHeaderHeight);
    addChild(partyPlate, 0);

    // Inside the party plate y counts up from its lower edge. The box's top at 380 is 20 below the
    // plate's top, and its bottom is at 380 - 188 = 192.
    platform::Scale9Sprite* unitBox =
        deckListBox(platform::Size(656.0f, 188.0f), platform::Vec2::ANCHOR_MIDDLE_TOP, kWidth / 2.0f, 380.0f);
    partyPlate->addChild(unitBox);
    for (int k = 0; k < kSlots; ++k) {
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_ICON, nullptr, nullptr, {});
        if (cell == nullptr) return false;
        cell->setScale(0.8f);
        // The cells are for display only; a team is chosen with the select button.
        cell->getButton()->setEnabled(false);
        const float cellWidth = cell->getContentSize().width * 0.8f;
        // Slot 2 sits in the middle of the 656 wide box and the others step outwards from it. The
        // step is multiplied by 0.8 because the content size does not include the cell's scale.
        cell->setPosition(328.0f + static_cast<float>(k - 2) * cellWidth, 94.0f);
        unitBox->addChild(cell);
        unitCells.pushBack(cell);
        auto* copy = new (std::nothrow) InfoUnit();
        if (copy == nullptr) return false;
        unitCopies.pushBack(copy);
        // pushBack took a reference of its own, so the one from new is given back and the vector
        // alone keeps the copy alive.
        static_cast<platform::Ref*>(copy)->release();
    }

    // The two lower boxes are placed from the unit box: its left edge is 350 - 328 = 22, and its
    // bottom at 192 less a gap of 10 puts their top at 182. Being 104 high they end at 78, above
    // the 68 high score plate.
    const float boxLeft = unitBox->getPositionX() - 656.0f / 2.0f;
    const float boxY = unitBox->getPositionY() - 188.0f - 10.0f;
    platform::Scale9Sprite* supporterBox =
        deckListBox(platform::Size(456.0f, 104.0f), platform::Vec2::ANCHOR_TOP_LEFT, boxLeft, boxY);
    partyPlate->addChild(supporterBox);
    for (int k = 0; k < kSlots; ++k) {
        platform::Sprite* icon = parts_::sprite(kDeckListEmptyIcon);
        const float iconWidth = icon->getContentSize().width;
        icon->setScale(kDeckListEmptyScale);
        // iconWidth is the unscaled width while the icon is drawn at 1.5 times that, so a step of
        // 1.52 widths leaves a narrow gap between neighbours.
        icon->setPosition(228.0f + 1.52f * iconWidth * static_cast<float>(k - 2), 52.0f);
        supporterBox->addChild(icon);
        supporterIcons.pushBack(icon);
        auto* copy = new (std::nothrow) InfoUnit();
        if (copy == nullptr) return false;
        supporterCopies.pushBack(copy);
        static_cast<platform::Ref*>(copy)->release();
    }

    platform::Scale9Sprite* petBox = deckListBox(platform::Size(192.0f, 104.0f), platform::Vec2::ANCHOR_TOP_LEFT,
                                                 boxLeft + 456.0f + 10.0f, boxY);
    partyPlate->addChild(petBox);
    petIcon = parts_::sprite(kDeckListEmptyIcon);
    petIcon->setScale(kDeckListEmptyScale);
    petIcon->setPosition(0.26f * 192.0f, 52.0f);
    petBox->addChild(petIcon);
    zuvuvorIcon = parts_::sprite(kDeckListEmptyIcon);
    zuvuvorIcon->setScale(kDeckListEmptyScale);
    zuvuvorIcon->setPosition(0.74f * 192.0f, 52.0f);
    petBox->addChild(zuvuvorIcon);

    platform::Scale9Sprite* scorePlate = parts_::panel("res/ui/unit/unit_equip_text_bg4.png", platform::Size(kWidth, 68.0f));
    scorePlate->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    scorePlate->setPosition(kWidth / 2.0f, 0.0f);
    partyPlate->addChild(scorePlate, 10);
    scoreGroup = platform::Node::create();
    scoreGroup->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    // This x is only a start value; setBattleScore moves the group whenever it writes a number.
    scoreGroup->setPosition(kWidth / 2.0f, 34.0f);
    partyPlate->addChild(scoreGroup, 10);
    platform::Sprite* power = parts_::sprite("res/ui/common/common_icon_fightpower_1.png");
    GameManager::SetScaleAndTexParams(power, 1.85f);
    power->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    power->setPosition(0.0f, 0.0f);
    scoreGroup->addChild(power);
    scoreLabel = parts_::label("0", 32.0f, parts_::kHighlight);
    parts_::outline(scoreLabel, 2);
    scoreLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    scoreLabel->setPosition(power->getPositionX() + power->getContentSize().width + 30.0f, 0.0f);
    scoreGroup->addChild(scoreLabel);
    return true;
}

// Gives 700 by 470 while the party plate shows and 700 by 70 otherwise. Both plates must exist, so
// it may only be called after initBar.
platform::Size DeckListBar::getContentSize() const {
    const platform::Size header = headerPlate->getContentSize();
    if (!partyPlate->isVisible()) return header;
    return {header.width, header.height + partyPlate->getContentSize().height};
}

void DeckListBar::showEmptyIcon(platform::Sprite* icon) {
    icon->setTexture(kDeckListEmptyIcon);
    icon->setScale(kDeckListEmptyScale);
}

// Copies the hero field by field, then dresses the copy from the team's text and not from what the
// hero wears now. The table values have to be set before setEquipments, which finds the team's
// entry by the copy's idx.
void DeckListBar::copyHero(InfoUnit* copy, int heroId, const std::string& equipments) {
    const InfoUnit* hero = heroId != 0 ? UserInfo::getInstance().getCharacter(heroId) : nullptr;
    // Id 0 and a hero the player does not own end the same way, with blank table values and bare
    // slots. Level and other growth stay from the hero copied before, so test the idx for 0 before
    // using a copy, as setData and setBattleScore do.
    if (hero == nullptr) {
        copy->setTableData(CharacterTableValues{});
        for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot) copy->setEquipment(slot, nullptr);
        return;
    }
    copy->setTableData(hero->getTableData());
    copy->setTribe(hero->getTribe());
    copy->setOrder(hero->getOrder());
    copy->setElite(hero->getElite());
    copy->setRelease(hero->getRelease());
    copy->setReinforceMaterialIndex1(hero->getReinforceMaterialIndex1());
    copy->setReinforceMaterialIndex2(hero->getReinforceMaterialIndex2());
    copy->setReinforceMaterialIndex3(hero->getReinforceMaterialIndex3());
    copy->setStory(hero->getStory());
    copy->setLevel(hero->getLevel());
    copy->setEvolution(hero->getEvolution());
    copy->setReinforce(hero->getReinforce());
    copy->setCostumeIdx(hero->getCostumeIdx());
    copy->setArtifactLevel(hero->getArtifactLevel());
    copy->setSupportSkill(1);
    setEquipments(copy, equipments);
}

void DeckListBar::setEquipments(InfoUnit* copy, const std::string& equipments) {
    // The copies are shared by every team the bar shows: what another team gave stays off.
    for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot) copy->setEquipment(slot, nullptr);
    // Text that does not parse, or whose top level is not an array, leaves the copy bare.
    JsonDocument text;
    text.Parse(equipments.c_str());
    if (text.HasParseError() || !text.IsArray()) return;
    const rapidjson::Value* entry = nullptr;
    for (const rapidjson::Value& member : text.GetArray()) {
        // The first entry with the hero's idx wins. entry points into text, so text has to live
        // until the slots below are read.
        if (deckListNumber(member, "idx") == copy->getIdx()) {
            entry = &member;
            break;
        }
    }
    if (entry == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot) {
        // Slots count from 1 both in the text and on the copy: slot 1 is read from member e1.
        const std::string key = "e" + std::to_string(slot);
        const std::int64_t id = deckListNumber(*entry, key.c_str());
        // The range is checked before the cast, which would otherwise wrap: 4294967297 would
        // become piece 1. A missing member reads as 0 and is refused here as well, so that slot
        // stays empty.
        const InfoEquip* owned = id > 0 && id <= UINT32_MAX ? user.getEquip(static_cast<std::uint32_t>(id)) : nullptr;
        if (owned == nullptr) continue;
        auto* piece = new (std::nothrow) InfoEquip(owned);
        if (piece == nullptr) continue;
        // The copy constructor leaves out who owns and wears the piece; the copy names the
        // player's piece but is worn by no one of the player's.
        piece->setUniqueId(owned->getUniqueId());
        // This reference keeps the piece alive while the copy wears it. Only setData empties the
        // vector, so calling setEquipments by itself keeps adding to it until the next setData.
        equipmentCopies.pushBack(piece);
        piece->release();
        copy->setEquipment(slot, piece);
    }
}

// Refills the whole bar from the team and the player's current state. A null team changes nothing
// and leaves the former contents in place; DeckListPopup hides such a bar.
void DeckListBar::setData(DeckInfo* deck) {
    if (deck == nullptr) return;
    // Every copy lets go of the pieces of the last show before they are dropped.
    for (InfoUnit* copy : unitCopies)
        for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot) copy->setEquipment(slot, nullptr);
    for (InfoUnit* copy : supporterCopies)
        for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot) copy->setEquipment(slot, nullptr);
    equipmentCopies.clear();

    deckIdx = deck->getDeckIdx();
    if (!deck->getDeckName().empty()) {
        // The index counts from 0 but is shown from 1, so team 0 named Alpha reads "1. Alpha".
        nameLabel->setString(ZubUtils::format("%d. %s", deckIdx + 1, deck->getDeckName()));
    } else {
        nameLabel->setString(ZubUtils::format(Language::Lang("common_2663").c_str(), deckIdx + 1));
    }
    const std::string& equipments = deck->getEquipments();
    for (int i = 0; i < kSlots; ++i) {
        InfoUnit* copy = unitCopies.at(static_cast<std::size_t>(i));
        CellUnit* cell = unitCells.at(static_cast<std::size_t>(i));
        copyHero(copy, deck->getUnit(i), equipments);
        // copyHero marks an empty copy with idx 0; the cell is then given null instead of the
        // blank record.
        const bool filled = copy->getIdx() != 0;
        cell->setInfo(filled ? copy : nullptr);
        cell->redraw(!filled);
    }
    for (int i = 0; i < kSlots; ++i) {
        InfoUnit* copy = supporterCopies.at(static_cast<std::size_t>(i));
        platform::Sprite* icon = supporterIcons.at(static_cast<std::size_t>(i));
        copyHero(copy, deck->getSupporter(i), equipments);
        if (copy->getIdx() != 0) {
            icon->setSpriteFrame(GameManager::GetCharacterSmallIconPath(copy->getRid(), copy->getSkinName(false)));
            icon->setScale(kDeckListIconScale);
        } else {
            showEmptyIcon(icon);
        }
    }
    UserInfo& user = UserInfo::getInstance();
    // A pet or creature the player does not own shows as none.
    InfoPet* pet = deck->getPet() != 0 ? user.getPet(deck->getPet()) : nullptr;
    // The pet and the creature are remembered as plain pointers to the player's records, not
    // copied. Both are set anew on each call, also to null, before setBattleScore reads them.
    petRecord = pet;
    if (pet != nullptr) {
        petIcon->setSpriteFrame(GameManager::GetPetSmallIconPath(pet->getIdx(), pet->getPetEvolutionGrade()));
        petIcon->setScale(kDeckListIconScale);
    } else {
        showEmptyIcon(petIcon);
    }
    InfoMonster* zuvuvor = deck->getZuvuvor() != 0 ? user.getZuvuvor(deck->getZuvuvor()) : nullptr;
    zuvuvorRecord = zuvuvor;
    if (zuvuvor != nullptr) {
        zuvuvorIcon->setTexture(GameManager::GetMonsterIconPath(zuvuvor->getType(), zuvuvor->getRid(), true));
        zuvuvorIcon->setScale(kDeckListIconScale);
    } else {
        showEmptyIcon(zuvuvorIcon);
    }
    setBattleScore();
}

void DeckListBar::setBattleScore() {
    unsigned total = 0;
    for (const platform::RefVector<InfoUnit>* copies : {&unitCopies, &supporterCopies})
        for (const InfoUnit* copy : *copies)
            if (copy->getIdx() != 0) total += copy->getBattleScore();
    if (petRecord != nullptr) total += petRecord->getBattleScore();
    if (zuvuvorRecord != nullptr) total += zuvuvorRecord->getBattleScore();
    scoreLabel->setString(std::to_string(total));
    const float labelWidth = scoreLabel->getContentSize().width;
    // Centres the number itself and lets the power icon stand to its left. With a label 100 wide
    // at x 90 in the group, the group goes to (700 - 100) / 2 - 90 = 210, so the number runs from
    // 300 to 400 on the 700 wide plate.
    scoreGroup->setPositionX((headerPlate->getContentSize().width - labelWidth) / 2.0f - scoreLabel->getPositionX());
}

void DeckListBar::onClick_SelectBtn(ZubNode::ZubButtonItem*) {
    deck_view_rules::buttonSound();
    // Passes the 0-based index, not the number shown in the name.
    if (selectCallback) selectCallback(deckIdx);
}
