/*
 * Fills the overlay's labels for equipment results: reinforce, rarity, grade and the transfer of a
 * reinforce level. The piece's record already holds its new state when these methods run, so the
 * earlier numbers are asked for one step below it, or one above after a drop. Row names and row
 * values come from the same walk over the piece's stats, which keeps each label beside its own
 * numbers. Relics show their current values in the free lines instead of the comparison rows.
 * Failed attempts get their message and warning separately, from the result and the holy water
 * flag.
 */
#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "scene/hero_effects/upgrade_effect_look.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

using Value = InfoEquip::NextValueType;

// The success and fail animations share this track, so starting one replaces whichever was playing
// on it.
constexpr int kEquipTrack = 1;
constexpr int kStats = 4;
constexpr int kReinforcePortrait = 54;
constexpr int kReinforceDownPortrait = 1011;
// Together with the fade, a failure message is gone 3 seconds after it appears.
constexpr float kResultShown = 2.5f;
constexpr float kResultFade = 0.5f;
constexpr float kWarningGap = 20.0f;

// Takes a copy, so the caller's text stays as it was. Breaks are dropped with nothing put in their
// place: "Iron\nSword" becomes "IronSword".
std::string withoutLineBreaks(std::string text) {
    std::erase(text, '\n');
    return text;
}

// Does nothing while no game scene exists, so the result can be filled without one.
void checkEquipPortrait(int trigger, int level) {
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(trigger, level, 0);
}

// The stats after the main value: those the piece's table gives a value, at most three.
template <class Each>
void eachEquipRowStat(const InfoEquip* piece, Each each) {
    // Row 0 belongs to the main value, so stats start at row 1. Stats without a value leave no
    // gap: with values in stats 1, 3 and 4, rows 1, 2 and 3 carry them. A fourth stat with a value
    // finds no row left.
    int row = 1;
    for (int n = 1; n <= kStats && row < UpgradeEffect::kRows; ++n) {
        if (piece->getStatData(n) == 0.0f) continue;
        each(row++, n);
    }
}

void recolourValue(ZubNode::ZubLabel* line, const std::string& value) {
    if (!value.empty()) ZubUtils::ChangeLabel(line, value, upgrade_look::kGreen, false, true);
}

}  // namespace

// Must be given the same piece as fillEquipRows, since the piece decides which stat lands in which
// row. Rows past its last listed stat keep the text they had.
void UpgradeEffect::setEquipRowNames(const InfoEquip* piece) {
    rows[0].name->setString(GameManager::GetEquipValueName(piece->getSubType()));
    eachEquipRowStat(piece, [this](int row, int stat) {
        rows[static_cast<std::size_t>(row)].name->setString(GameManager::GetCharacterStatName(stat));
    });
}

namespace {
// The main value and the listed stats, before and after, each at its own kind of value.
template <class Rows>
void fillEquipRows(Rows& rows, const InfoEquip* piece, Value beforeType, int before, Value afterType, int after) {
    // Values are cut to whole numbers before they are subtracted, so the change agrees with the
    // two numbers stored: 10.6 to 11.2 becomes 10, 11 and a change of 1, not 0.
    rows[0].beforeValue = static_cast<int>(piece->getMainValue(beforeType, before));
    rows[0].afterValue = static_cast<int>(piece->getMainValue(afterType, after));
    eachEquipRowStat(piece, [&](int row, int stat) {
        rows[static_cast<std::size_t>(row)].beforeValue = static_cast<int>(piece->getStatValue(stat, beforeType, before));
        rows[static_cast<std::size_t>(row)].afterValue = static_cast<int>(piece->getStatValue(stat, afterType, after));
    });
    // Runs over all rows, including those the piece has no stat for, whose before and after values
    // are left untouched here.
    for (auto& row : rows) row.changeValue = row.afterValue - row.beforeValue;
}
}  // namespace

// Sets what the equipment kinds share first, then lets reinforce and rare return early with their
// own texts; whatever remains is handled as a grade result. Needs equip to be set. The item cell
// and the reinforce skeleton are optional, but the labels are used unchecked.
void UpgradeEffect::setEquipEffect() {
    using upgrade_look::kGreen;
    using upgrade_look::kOffWhite;
    using upgrade_look::kRed;
    if (itemCell) {
        itemCell->setVisible(true);
        if (upgrade_look::parts().showEquip) upgrade_look::parts().showEquip(itemCell, equip);
    }
    for (ZubNode::ZubLabel* label : {nameLabel, levelValueLabel, gainLabel}) {
        label->setColor(kOffWhite);
        label->setVisible(true);
    }
    if (reinforceSkeleton) reinforceSkeleton->setVisible(true);
    nameLabel->setString(equip->getName());
    setEquipRowNames(equip);
    // Rare and grade results pass through here too, so result also picks their animation, gain
    // text and title colour. Only the title text is replaced further down.
    const char* animation = result == SUCCESS ? "reinforce_success" : "reinforce_fail";
    if (reinforceSkeleton) reinforceSkeleton->setAnimation(kEquipTrack, animation, false);
    gainLabel->setString(result == SUCCESS ? "(+1)" : result == FAIL ? "(-)" : "(-1)");
    gainLabel->setColor(result == SUCCESS ? kGreen : result == FAIL ? kOffWhite : kRed);
    titleLabel->setString(Language::Lang(result == SUCCESS ? "common_315" : "common_318"));
    titleLabel->setColor(result == SUCCESS ? kOffWhite : kRed);

    if (kind == EQUIP_REINFORCE) {
        const int level = equip->getReinforceLevel();
        levelValueLabel->setString(ZubUtils::format("+%d", level));
        // The record already carries the new level: after a rise to +5, the before values are
        // those of +4 and the after values are the current ones.
        fillEquipRows(rows, equip, Value::REINFORCE, level - 1, Value::CURRENT, 0);
        if (result == SUCCESS) {
            checkEquipPortrait(kReinforcePortrait, level);
        } else if (result == FAIL) {
            // The level did not move, so the before values just computed for one level lower are
            // discarded and both sides show the current ones.
            for (Row& row : rows) {
                row.beforeValue = row.afterValue;
                row.changeValue = 0;
            }
        } else {
            // The record already holds the lowered level. After a drop from +5 to +4, level is 4,
            // so before is read at 5 and after at 4, and a stat that grows with the level gets a
            // negative change.
            fillEquipRows(rows, equip, Value::REINFORCE, level + 1, Value::REINFORCE, level);
            checkEquipPortrait(kReinforceDownPortrait, level);
        }
        return;
    }
    if (kind == EQUIP_RARE) {
        const int rare = equip->getRareLevel();
        titleLabel->setString(Language::Lang("common_1275"));
        nameLabel->setString(withoutLineBreaks(equip->getName()));
        nameLabel->setColor(GameManager::GetEquipColor(rare));
        levelValueLabel->setColor(GameManager::GetEquipColor(rare));
        levelValueLabel->setString(GameManager::GetEquipRareName(rare));
        gainLabel->setVisible(false);
        fillEquipRows(rows, equip, Value::RARE, rare - 1, Value::CURRENT, 0);
        return;
    }
    const int grade = equip->getGrade();
    levelValueLabel->setString(ZubUtils::format("%d", grade));
    // Relics return before fillEquipRows, so their row values stay as they were and the free lines
    // carry the result.
    if (equip->isRelic()) {
        titleLabel->setString(Language::Lang("common_1101"));
        setRelicLines();
        return;
    }
    titleLabel->setString(Language::Lang("common_1268"));
    if (EquipmentTables::IsEquipAddOption(grade)) {
        optionNoteLabel->setString(Language::Lang("common_776"));
        optionNoteLabel->setVisible(true);
    }
    fillEquipRows(rows, equip, Value::GRADE, grade - 1, Value::CURRENT, 0);
}

// Writes two to four lines: the main value and the first option appear in every case, the first
// stat and the second option only when the piece has them.
void UpgradeEffect::setRelicLines() {
    const int grade = equip->getGrade();
    const std::string mainValue = GameManager::GetEquipmentStringValue(equip->getMainType(), equip->getMainValue(Value::CURRENT, 0));
    freeLines[0]->setString(ZubUtils::format("%s %s", GameManager::GetEquipValueName(equip->getSubType()), mainValue));
    recolourValue(freeLines[0], mainValue);
    const float statAtGrade = equip->getStatValue(1, Value::GRADE, grade);
    const bool secondLine = statAtGrade != 0.0f;
    if (secondLine) {
        // One value, not a range: the second value 0 shows none.
        freeLines[1]->setString(equip->getStatValueString(Language::Lang("common_2274"), statAtGrade, 0.0f));
        recolourValue(freeLines[1], equip->getStatValueString("", statAtGrade, 0.0f));
    }
    const auto optionLine = [this](ZubNode::ZubLabel* line, int slot) {
        const float value = equip->getOptionValue(slot, 0);
        line->setString(GameManager::GetCharacterPassiveDesc(equip->getOptionKind(slot), value, -1));
        // Option values are fractions, so 0.125 is coloured as "12.50%".
        recolourValue(line, ZubUtils::format("%.2f%%", value * 100.0f));
    };
    optionLine(freeLines[2], 0);
    // Kind 0 means the second option slot is empty.
    const bool fourthLine = equip->getOptionKind(1) != 0;
    if (fourthLine) optionLine(freeLines[3], 1);

    // The lines shown, top to bottom, spread by how many there are.
    std::vector<ZubNode::ZubLabel*> shown = {freeLines[0]};
    // Leaving an absent line out of the list, rather than only hiding it, lets the others close up
    // without a gap.
    if (secondLine) shown.push_back(freeLines[1]);
    shown.push_back(freeLines[2]);
    if (fourthLine) shown.push_back(freeLines[3]);
    const float panelHeight = statPanel->getContentSize().height;
    // Centres the block on the middle of the panel, with lines a fifth of its height apart. Four
    // lines sit at 0.8, 0.6, 0.4 and 0.2 of the height, two at 0.6 and 0.4. The list holds at
    // least two lines, so the unsigned size() - 1 cannot wrap.
    const float top = 0.5f + 0.1f * static_cast<float>(shown.size() - 1);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->setVisible(true);
        shown[i]->setPositionY(panelHeight * (top - 0.2f * static_cast<float>(i)));
    }
}

// Everything shown describes the receiving piece, whose record must already hold its new level.
void UpgradeEffect::setEquipTransfer() {
    using upgrade_look::kOffWhite;
    if (itemCell) {
        itemCell->setVisible(true);
        if (upgrade_look::parts().showEquip) upgrade_look::parts().showEquip(itemCell, transferTarget);
    }
    for (ZubNode::ZubLabel* label : {nameLabel, levelValueLabel, gainLabel}) {
        label->setColor(kOffWhite);
        label->setVisible(true);
    }
    if (reinforceSkeleton) {
        reinforceSkeleton->setVisible(true);
        reinforceSkeleton->setAnimation(kEquipTrack, "reinforce_success", false);
    }
    nameLabel->setString(withoutLineBreaks(transferTarget->getName()));
    setEquipRowNames(transferTarget);
    const int level = transferTarget->getReinforceLevel();
    // With a previous level of 3 and a level of 8 now, this reads "(+5)" beside "+8".
    gainLabel->setString(ZubUtils::format("(+%d)", level - previousLevel));
    gainLabel->setColor(upgrade_look::kGreen);
    titleLabel->setString(Language::Lang("common_330"));
    titleLabel->setColor(kOffWhite);
    levelValueLabel->setString(ZubUtils::format("+%d", level));
    fillEquipRows(rows, transferTarget, Value::REINFORCE, 0, Value::REINFORCE, level);
}

// Only for failed attempts: any result other than FAIL, SUCCESS included, gets the texts of a
// dropped level.
void UpgradeEffect::showFailTexts() {
    using upgrade_look::kRed;
    const bool keptLevel = result == FAIL;
    resultLabel->setString(Language::Lang(keptLevel ? "common_1247" : "common_1246"));
    resultSubLabel->setString("");
    // Holy water counts only when the level was kept. It then turns the message green and adds a
    // grey line in place of the warning.
    const bool protectedByWater = keptLevel && holyWater;
    resultLabel->setColor(protectedByWater ? upgrade_look::kGreen : kRed);
    if (protectedByWater) {
        resultSubLabel->setString(Language::Lang("common_324"));
        resultSubLabel->setColor(upgrade_look::kGrey);
    } else {
        warningLabel->setString(Language::Lang(keptLevel ? "common_314" : "common_1498"));
        warningLabel->setVisible(true);
        warningIcon->setVisible(true);
        // Measured after the warning text is set, because the label's width follows its text. With
        // the label at x 300, 200 wide and anchored at 0.5, its left edge is 200 and the icon goes
        // to 180.
        const float labelLeft = warningLabel->getPositionX() - warningLabel->getContentSize().width *
                                                                   warningLabel->getAnchorPoint().x;
        warningIcon->setPosition(labelLeft - kWarningGap, warningLabel->getPositionY());
    }
    for (ZubNode::ZubLabel* label : {resultLabel, resultSubLabel}) {
        // A result restarted within the 3 seconds would otherwise keep the earlier fade running,
        // and a finished fade leaves the label hidden at opacity 0. Hence the stop, the show and
        // the full opacity before the new sequence.
        label->stopAllActions();
        label->setVisible(true);
        label->setOpacity(255);
        label->runAction(platform::Sequence::create(platform::DelayTime::create(kResultShown),
                                                    platform::FadeOut::create(kResultFade), platform::Hide::create()));
    }
}
