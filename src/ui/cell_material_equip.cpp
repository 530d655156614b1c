/*
 * Draws one equipment material place and tracks what has been chosen for it. init builds the nodes
 * once, and redraw fills them from kind, indexOrGrade and needed, so it must run after those
 * change. The choices live in two lists plus the count of linked; chosenTotal adds them up, and
 * the counter text, its colour and the grey icon all derive from that sum. A tap is passed on to
 * callback with the slot number.
 */
#include "ui/cell_material_equip.h"

#include <algorithm>

#include "data/e_equip_core.h"
#include "data/e_equipment.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/rewards/struct_reward.h"
#include "net/sound_manager.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cells/grade_star.h"

namespace {

constexpr const char* kScreen = "CellMaterialEquip";
const platform::Color3B kShortColour(255, 106, 73);
const platform::Color3B kEnoughColour(247, 245, 235);

// Removes one match and keeps the order of the rest; a missing value changes nothing. Erasing 7
// from 7, 7, 9 leaves 7, 9.
template <typename T>
void eraseFirst(std::vector<T>& list, T value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) list.erase(found);
}

}  // namespace

CellMaterialEquip* CellMaterialEquip::create(int slot) {
    auto* cell = new CellMaterialEquip;
    if (!cell->init(slot)) {
        delete cell;
        return nullptr;
    }
    // Ownership goes to the autorelease pool, so the caller must add the cell to a parent or
    // retain it to keep it alive.
    cell->autorelease();
    return cell;
}

bool CellMaterialEquip::init(int slotNumber) {
    if (!Node::init()) return false;
    slot = slotNumber;
    button = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/craft/craft_material_equip_bg_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    // Everything below hangs on the button, so init fails here and create deletes the cell.
    if (button == nullptr) return false;
    addChild(button);
    const platform::Size size = button->getContentSize();

    icon = platform::Sprite::create();
    icon->setPosition(size.width * 0.5f, size.height * 0.55f);
    button->addChild(icon);

    plus = ui_nodes::sprite("res/ui/craft/craft_material_plus_2.png", kScreen);
    plus->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
    plus->setPosition(size.width, size.height * 0.5f);
    button->addChild(plus, 1);
    // One blink takes 1.3 seconds: 0.5 out, 0.5 in and a 0.3 pause.
    plus->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::FadeOut::create(0.5f), platform::FadeIn::create(0.5f), platform::DelayTime::create(0.3f))));

    countPlate = ui_nodes::sprite("res/ui/craft/craft_material_equip_bg_black.png", kScreen);
    countPlate->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    countPlate->setPosition(size.width * 0.5f, size.height * 0.03f);
    button->addChild(countPlate, 1);
    const platform::Size plateSize = countPlate->getContentSize();

    countLabel = ui_nodes::outlinedLabel("", 24.0f, platform::Color3B::WHITE);
    countLabel->setPosition(plateSize.width * 0.5f, -15.0f);
    // The label and the stars are children of the plate, so redraw hides them by hiding the plate
    // alone.
    countPlate->addChild(countLabel);

    stars = GradeStar::create();
    // Stars are optional: the cell works without them, and redraw tests the pointer again.
    if (stars != nullptr) {
        stars->setPosition(plateSize.width / 2.0f, plateSize.height / 2.0f);
        stars->setScale(0.7f);
        countPlate->addChild(stars);
    }

    alarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kScreen);
    alarm->setPosition(size.width * 0.9f, size.height * 0.9f);
    alarm->setVisible(false);
    button->addChild(alarm);
    return true;
}

std::size_t CellMaterialEquip::chosenTotal() const {
    // Missing or negative linked counts become 0 before the cast, since a negative number would
    // turn into a huge unsigned one. Two equips, one item and a linked count of 3 give 6.
    const std::size_t linkedCount = linked != nullptr && linked->count > 0 ? static_cast<std::size_t>(linked->count) : 0;
    return selectEquips.size() + selectItems.size() + linkedCount;
}

// The clamp guards the unsigned comparison in the same way: a needed value of 0 or less is met
// with nothing chosen.
bool CellMaterialEquip::isEnough() const { return chosenTotal() >= static_cast<std::size_t>(std::max(needed, 0)); }

void CellMaterialEquip::drawCount() {
    countLabel->setString(ZubUtils::format("%zd/%d", chosenTotal(), needed));
}

// Rebuilds the whole look from the current fields. An empty place hides its contents and stops
// there, leaving the button itself visible.
void CellMaterialEquip::redraw() {
    const bool filled = kind != kKindEmpty;
    icon->setVisible(filled);
    countPlate->setVisible(filled);
    plus->setVisible(filled);
    if (!filled) return;

    // indexOrGrade has two meanings: for kKindEquip it is an equipment index to look up, for the
    // other kinds it is the star grade.
    const InfoEquip* record = kind == kKindEquip ? GameManager::getInstance().equipment().GetEquip(indexOrGrade) : nullptr;
    if (stars != nullptr) {
        if (record != nullptr) {
            stars->setGrade(record->getGrade(), record->getCoreType());
            if (record->isRelic()) stars->setStarType(GradeStar::GRADESTAR_RELIC);
        } else {
            stars->setGrade(indexOrGrade, EQUIP_CORE::NONE);
        }
        if (stars->getStarType() == GradeStar::GRADESTAR_EQUIP || stars->getStarType() == GradeStar::GRADESTAR_RELIC) {
            stars->drawEquipStar();
        } else {
            stars->drawStar();
        }
    }

    if (kind == kKindSpecialA || kind == kKindSpecialB) {
        icon->setTexture(GameManager::GetEquipIconPath(kind));
    } else if (kind == kKindEquip) {
        if (record != nullptr) {
            icon->setTexture(GameManager::GetEquipIconPath(record->getResourceIndex()));
            // The shader stays on the icon between calls, so it has to be taken off once enough is
            // chosen.
            if (isEnough()) {
                ZubShader::RemoveShader(icon);
            } else {
                ZubShader::CreateGray(icon);
            }
        } else {
            // The icon keeps its earlier texture in this case, and the counter is still drawn
            // below.
            platform::Log::warning("CellMaterialEquip: no equipment " + std::to_string(indexOrGrade) + " to show");
        }
    } else {
        // For the remaining kinds, the kind value itself serves as the equipment index of the
        // picture.
        icon->setTexture(GameManager::GetEquipIconPath(static_cast<E_EQUIPMENTINDEX>(kind)));
    }
    ui_nodes::nearestClamped(icon);

    drawCount();
    countLabel->setColor(isEnough() ? kEnoughColour : kShortColour);
}

// Repeated ids are stored and counted again. Only the text is refreshed here; colour and grey
// shading wait for redraw.
void CellMaterialEquip::addSelectEquip(std::uint32_t uniqueId) {
    selectEquips.push_back(uniqueId);
    drawCount();
}

void CellMaterialEquip::addSelectItem(std::int32_t item) {
    selectItems.push_back(item);
    drawCount();
}

void CellMaterialEquip::subSelectEquip(std::uint32_t uniqueId) { eraseFirst(selectEquips, uniqueId); }

void CellMaterialEquip::subSelectItem(std::int32_t item) { eraseFirst(selectItems, item); }

// Takes the piece out of the player's equipment as well as out of this place. The test comes first
// so that an id not chosen here leaves the player's equipment untouched.
void CellMaterialEquip::subCore(std::uint32_t uniqueId) {
    if (std::find(selectEquips.begin(), selectEquips.end(), uniqueId) == selectEquips.end()) return;
    UserInfo::getInstance().subEquip(uniqueId);
    eraseFirst(selectEquips, uniqueId);
}

void CellMaterialEquip::onClick_Btn(ZubNode::ZubButtonItem*) {
    // An empty place or one without a callback ignores the tap before the sound plays, so a click
    // is heard only when something handles it.
    if (kind == kKindEmpty || !callback) return;
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    callback(slot);
}
