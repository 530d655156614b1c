/*
 * Repaints a hero or pet cell from its record. redraw first hides the optional parts, then
 * placeTexts, drawPet or drawHero, and drawPieces switch on what the record and the cell type call
 * for. The order matters, because a later step may move or hide what an earlier one set. A cell
 * with an unreleased hero, no record or a request to be empty stops early with those parts hidden.
 * Records without a level, or pets without an evolution, are drawn grey through setGrey.
 */
#include <string>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/cells/gauge_effect.h"
#include "ui/cells/grade_star.h"

namespace {

constexpr const char* kUnitCellPetClassIcon = "res/ui/pet/pet_class_1.png";
// The percentage from which the piece gauge counts as full; a cell drawn grey then also shows its
// aura.
constexpr float kUnitCellFullPieces = 100.0f;

void unitCellShowFrame(platform::Sprite* sprite, const std::string& name) {
    if (sprite != nullptr) sprite->setSpriteFrame(name);
}

}  // namespace

// Remembers the state and puts the grey shader on the portrait, class icon and reinforce text, or
// takes it off, skipping parts that are null. The level text is not among them, so drawPet greys
// it separately.
void CellUnit::setGrey(bool on) {
    grey = on;
    for (platform::Node* part : {static_cast<platform::Node*>(portrait), static_cast<platform::Node*>(classIcon),
                                 static_cast<platform::Node*>(reinforceText)}) {
        if (part == nullptr) continue;
        if (on) {
            ZubShader::CreateGray(part);
        } else {
            ZubShader::RemoveShader(part);
        }
    }
}

// Starts from a hidden state so nothing from the previous record stays behind. The info mark is
// not in the list and keeps its visibility across redraws.
void CellUnit::redraw(bool empty) {
    for (platform::Node* part :
         {static_cast<platform::Node*>(aura), static_cast<platform::Node*>(updownArrow),
          static_cast<platform::Node*>(portrait), static_cast<platform::Node*>(classIcon),
          static_cast<platform::Node*>(levelText), static_cast<platform::Node*>(levelPlate),
          static_cast<platform::Node*>(pieceGaugeFrame), static_cast<platform::Node*>(pieceCountText),
          static_cast<platform::Node*>(upgradeAlarm), static_cast<platform::Node*>(gradeStars),
          static_cast<platform::Node*>(reinforceText), static_cast<platform::Node*>(banMark),
          static_cast<platform::Node*>(needArrow), static_cast<platform::Node*>(hpGaugeFrame),
          static_cast<platform::Node*>(rarityOutline), static_cast<platform::Node*>(gradePointBadge)}) {
        if (part != nullptr) part->setVisible(false);
    }
    for (platform::Scale9Sprite* mark : checkMarks) {
        if (mark != nullptr) mark->setVisible(false);
    }
    // An unreleased hero returns before emptyCell is assigned, so the flag keeps the value of the
    // last redraw that got further.
    if (!petCell && record != nullptr && record->getRelease() != 1) {
        comingSoon->setVisible(true);
        return;
    }
    comingSoon->setVisible(false);
    emptyCell = empty;
    InfoCharacter* shown = getShownRecord();
    // Without a record the cell counts as empty whatever the caller asked for; showHp and
    // setGradePointOnOff rely on that flag.
    if (shown == nullptr) {
        emptyCell = true;
        return;
    }
    if (empty) return;
    // Positions come first because drawPet then overrides the level text's height.
    placeTexts();
    portrait->setVisible(true);
    levelPlate->setVisible(true);
    if (petCell) {
        drawPet(*pet);
    } else {
        drawHero(*shown);
    }
    // Must follow drawPet and drawHero: some cell types switch off the upgrade alarm that those
    // two may have turned on.
    drawPieces(*shown);
    // The health gauge replaces the piece gauge, while the piece count stays as drawPieces left
    // it. The ban mark was hidden above, so showHp shows it afresh when health is 0.
    if (type == TYPE_HP) {
        pieceGaugeFrame->setVisible(false);
        showHp();
    }
}

// Computes each spot relative to the button's bottom-left corner, then adds an origin that is zero
// unless the texts live outside the button.
void CellUnit::placeTexts() {
    const int w = buttonWidth();
    const int hw = w / 2;
    const float frameHeight = pieceGaugeFrame->getContentSize().height;
    platform::Vec2 reinforceAt(120.0f, 160.0f);
    platform::Vec2 levelAt(static_cast<float>(hw), 42.0f);
    // The count's height follows the gauge frame: with a frame 20 high it sits at 4 - 10 = -6, and
    // in a slot overlay at 14 - 10 = 4.
    platform::Vec2 countAt(static_cast<float>(hw), 4.0f - frameHeight / 2.0f);
    if (type == TYPE_SLOT_OVERLAY) {
        reinforceAt = platform::Vec2(114.0f, 154.0f);
        levelAt = platform::Vec2(static_cast<float>(hw), 46.0f);
        countAt = platform::Vec2(static_cast<float>(hw), 14.0f - frameHeight / 2.0f);
    }
    // Texts placed in the scroll view sit where the cell's bottom-left corner is.
    platform::Vec2 origin = platform::Vec2::ZERO;
    // The level text's parent decides for all the nodes below, so they have to share its
    // coordinate space. Subtracting half the button treats the cell's position as its centre: a
    // slot overlay at (300, 200) with a 160 by 200 button gives origin (220, 100) and puts the
    // level text at (300, 146).
    if ((type == TYPE_SLOT_OVERLAY || type == TYPE_LIST_OVERLAY) && levelText->getParent() != button) {
        origin = getPosition() - platform::Vec2(static_cast<float>(hw), static_cast<float>(buttonHeight() / 2));
    }
    reinforceText->setPosition(origin + reinforceAt);
    levelText->setPosition(origin + levelAt);
    pieceCountText->setPosition(origin + countAt);
    infoMark->setPosition(origin + platform::Vec2(140.0f, 192.0f));
    hpGaugeFrame->setPosition(origin + platform::Vec2(static_cast<float>(hw), -2.5f));
    // Marks stand at successive quarters of the width: on a button 160 wide the first is at 40 and
    // the second at 80.
    const float quarter = static_cast<float>(w) / 4.0f;
    for (std::size_t i = 0; i < checkMarks.size(); ++i) {
        checkMarks[i]->setPosition(origin + platform::Vec2(quarter * static_cast<float>(i + 1), -2.5f));
    }
}

// Draws a pet by its evolution: below 1 it is grey with a text in place of the stars, from 1 on it
// shows stars and no text.
void CellUnit::drawPet(const InfoPet& shown) {
    const int hw = buttonWidth() / 2;
    unitCellShowFrame(portrait, GameManager::GetPetIconPath(shown.getIdx(), shown.getPetEvolutionGrade()));
    classIcon->setTexture(kUnitCellPetClassIcon);
    gradeStars->setGrade(shown.getEvolution(), EQUIP_CORE::NONE);
    gradeStars->setPosition(static_cast<float>(hw), 31.0f);
    gradeStars->setScale(0.75f);
    float levelY = 32.0f;
    // Outside the button the height must be measured from the cell's lower edge. A list overlay at
    // y 200 with a button 200 high gives 100 + 32 = 132, a slot overlay 136; only y changes, x
    // stays as placeTexts set it.
    const float cellBottom = getPositionY() - static_cast<float>(buttonHeight() / 2);
    if (type == TYPE_LIST_OVERLAY && levelText->getParent() != button) levelY = cellBottom + 32.0f;
    if (type == TYPE_SLOT_OVERLAY && levelText->getParent() != button) levelY = cellBottom + 36.0f;
    levelText->setPositionY(levelY);
    if (shown.getEvolution() < 1) {
        setGrey(true);
        ZubShader::CreateGray(levelText);
        gradeStars->setVisible(false);
        levelText->setString(Language::Lang("common_897"));
        levelText->setVisible(true);
        // The aura tells that a pet still at evolution 0 has all the pieces its next step needs.
        aura->setVisible(shown.getUpgradeEvolutionNeedPiecePercent() >= kUnitCellFullPieces);
    } else {
        setGrey(false);
        levelText->setVisible(false);
        gradeStars->setVisible(true);
    }
    upgradeAlarm->setVisible(shown.isUpgradeEnable());
}

// Picks the portrait by character type, then fills in the parts the types share. A record that is
// not an InfoUnit leaves unit null, so each use of it is checked.
void CellUnit::drawHero(const InfoCharacter& shown) {
    const int w = buttonWidth();
    const int hw = w / 2;
    const auto* unit = dynamic_cast<const InfoUnit*>(&shown);
    switch (shown.getType()) {
        case E_CHARACTER_TYPE::MONSTER:
        case E_CHARACTER_TYPE::BOSS: {
            portrait->setTexture(GameManager::GetMonsterIconPath(shown.getType(), shown.getRid(), false));
            const auto* monster = dynamic_cast<const InfoMonster*>(&shown);
            // The outline depends on the player's own record of this monster, not only on the one
            // shown: it needs level 1 or more there, and rarity 2 or 3 here.
            const InfoMonster* owned = UserInfo::getInstance().getZuvuvor(shown.getIdx());
            if (monster != nullptr && owned != nullptr && owned->getLevel() >= 1 &&
                (monster->getRarity() == 2 || monster->getRarity() == 3)) {
                rarityOutline->setTexture(ZubUtils::format("res/icon/monster/monster_outline_%d.png", monster->getRarity()));
                // Fits the outline to the button's width, so a picture 128 wide on a button 160
                // wide is scaled by 1.25. The check avoids dividing by a zero width.
                const float own = rarityOutline->getContentSize().width;
                if (own > 0.0f) rarityOutline->setScale(static_cast<float>(w) / own);
                rarityOutline->setVisible(true);
            }
            break;
        }
        case E_CHARACTER_TYPE::STONE_STATUE:
            unitCellShowFrame(portrait, GameManager::GetObjectIconPath(E_CHARACTER_TYPE::STONE_STATUE, 101, false));
            break;
        case E_CHARACTER_TYPE::HERO:
            classIcon->setVisible(true);
            // The text is filled in for every type further down, but only heroes make it visible.
            reinforceText->setVisible(true);
            if (unit != nullptr) unitCellShowFrame(portrait, GameManager::GetCharacterIconPath(unit));
            break;
        default:
            break;
    }
    GameManager::SetScaleAndTexParams(portrait, portrait->getScale());
    levelText->setVisible(true);
    unitCellShowFrame(classIcon, GameManager::GetCharacterClassIconPath(shown.getClassType()));
    reinforceText->setString(ZubUtils::format("+%d", shown.getReinforce()));
    gradeStars->setGrade(shown.getEvolution(), EQUIP_CORE::NONE);
    gradeStars->setPosition(static_cast<float>(hw), 18.0f);
    gradeStars->setScale(0.6f);
    // Level 0 undoes the level text and plate switched on earlier and greys the cell, leaving the
    // aura to show when the pieces suffice.
    if (shown.getLevel() >= 1) {
        setGrey(false);
        gradeStars->setVisible(true);
        levelText->setString(ZubUtils::format("LV.%d", shown.getLevel()));
    } else {
        setGrey(true);
        gradeStars->setVisible(false);
        levelText->setVisible(false);
        levelPlate->setVisible(false);
        aura->setVisible(unit != nullptr && unit->getUpgradeEvolutionNeedPiecePercent() >= kUnitCellFullPieces);
    }
    if (shown.getType() == E_CHARACTER_TYPE::HERO && unit != nullptr) upgradeAlarm->setVisible(unit->isUpgradeEnable());
}

// Shows the pieces held against the pieces needed for the next evolution, as text and as a gauge.
void CellUnit::drawPieces(const InfoCharacter& shown) {
    // Stops the shine of the previous drawing first, since the new record may not have a full
    // gauge.
    if (gaugeShine != nullptr) {
        gaugeShine->stopEffect();
        gaugeShine->setVisible(false);
    }
    if (type == TYPE_DECK_POPUP || type == TYPE_ICON || type == TYPE_PARK) {
        upgradeAlarm->setVisible(false);
        pieceGaugeFrame->setVisible(false);
        pieceCountText->setVisible(false);
        return;
    }
    // Pickers lose only the alarm and keep the gauge and count, unlike the types handled above.
    if (type == TYPE_PICKER) upgradeAlarm->setVisible(false);
    pieceGaugeFrame->setVisible(true);
    pieceCountText->setVisible(true);
    // These defaults stand when the record is neither a pet in a pet cell nor a unit: 5 pieces
    // then read "5/0" over an empty gauge.
    int need = 0;
    float percent = 0.0f;
    if (const auto* shownPet = dynamic_cast<const InfoPet*>(&shown); petCell && shownPet != nullptr) {
        need = shownPet->getUpgradeEvolutionNeedPiece();
        percent = shownPet->getUpgradeEvolutionNeedPiecePercent();
    } else if (const auto* unit = dynamic_cast<const InfoUnit*>(&shown)) {
        need = unit->getUpgradeEvolutionNeedPiece();
        percent = unit->getUpgradeEvolutionNeedPiecePercent();
    }
    pieceCountText->setString(ZubUtils::format("%d/%d", shown.getPiece(), need));
    // Fullness is judged by the record's own percentage, not by the two numbers in the text.
    if (percent >= kUnitCellFullPieces) {
        pieceGaugeFill->setSpriteFrame("i_gauge_2.png");
        if (gaugeShine != nullptr) gaugeShine->startEffect();
    } else {
        pieceGaugeFill->setSpriteFrame("i_gauge_1.png");
    }
    pieceGaugeFill->setPercentage(percent);
}
