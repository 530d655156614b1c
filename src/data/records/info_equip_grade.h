/*
 * Holds one row of whole numbers that the equipment code reads to decide whether a piece can be
 * reinforced or raised in rarity, and what it sells for. A row is filled either field by field
 * through the setters or in one call of setEquipGradeData; both write the same plain fields.
 * Neither way checks the values, so readers see exactly what was stored.
 */
#pragma once
#include "platform/core/ref.h"

// The costs and yields of one equipment grade ("equipment_grade").
class InfoEquipGrade : public platform::Ref {
public:
    // A default row is all zeros, which does not mean blocked: a needed count of 0 is met by
    // holding nothing, so the item and gold tests in InfoEquip::isReinforceEnabled would both pass
    // with it.
    InfoEquipGrade() = default;

    int getGrade() const { return grade; }
    // Per reinforce step.
    int getReinforceItemCount() const { return reinforceItemCount; }
    // Compared as an unsigned number with the player's gold, so the column is expected to be 0 or
    // more.
    int getReinforceGold() const { return reinforceGold; }
    // Per rare step below the fifth.
    int getRareScrollCount() const { return rareScrollCount; }
    // For the fifth rare step; 0 caps the rare level at 4.
    int getRareScroll2Count() const { return rareScroll2Count; }
    int getOptionScrollCount() const { return optionScrollCount; }
    // The base of the sell price: InfoEquip::getSellPrice adds this price times the factor of the
    // piece's reinforce level.
    int getPrice() const { return price; }
    int getDismantleCoreItemCount() const { return dismantleCoreItemCount; }
    // Count and grade belong together under the same number: count 1 goes with grade 1, and
    // likewise for 2 and 3.
    int getDismantlePieceCount1() const { return dismantlePieceCount1; }
    int getDismantlePieceGrade1() const { return dismantlePieceGrade1; }
    int getDismantlePieceCount2() const { return dismantlePieceCount2; }
    int getDismantlePieceGrade2() const { return dismantlePieceGrade2; }
    int getDismantlePieceCount3() const { return dismantlePieceCount3; }
    int getDismantlePieceGrade3() const { return dismantlePieceGrade3; }
    // Non-relic pieces yield equipment boxes and tickets, relics the relic ones.
    int getEquipMaterialBoxCount() const { return equipMaterialBoxCount; }
    int getRelicMaterialBoxCount() const { return relicMaterialBoxCount; }
    int getEquipTicketCount() const { return equipTicketCount; }
    int getRelicTicketCount() const { return relicTicketCount; }

    // Written by the table's columns.
    void setGrade(int value) { grade = value; }
    void setReinforceItemCount(int value) { reinforceItemCount = value; }
    void setReinforceGold(int value) { reinforceGold = value; }
    void setRareScrollCount(int value) { rareScrollCount = value; }
    void setRareScroll2Count(int value) { rareScroll2Count = value; }
    void setOptionScrollCount(int value) { optionScrollCount = value; }
    void setPrice(int value) { price = value; }
    void setDismantleCoreItemCount(int value) { dismantleCoreItemCount = value; }
    void setDismantlePieceCount1(int value) { dismantlePieceCount1 = value; }
    void setDismantlePieceGrade1(int value) { dismantlePieceGrade1 = value; }
    void setDismantlePieceCount2(int value) { dismantlePieceCount2 = value; }
    void setDismantlePieceGrade2(int value) { dismantlePieceGrade2 = value; }
    void setDismantlePieceCount3(int value) { dismantlePieceCount3 = value; }
    void setDismantlePieceGrade3(int value) { dismantlePieceGrade3 = value; }
    void setEquipMaterialBoxCount(int value) { equipMaterialBoxCount = value; }
    void setRelicMaterialBoxCount(int value) { relicMaterialBoxCount = value; }
    void setEquipTicketCount(int value) { equipTicketCount = value; }
    void setRelicTicketCount(int value) { relicTicketCount = value; }

private:
    int grade = 0;
    int reinforceItemCount = 0;
    int reinforceGold = 0;
    int rareScrollCount = 0;
    // The 0 carries meaning: a row whose column is not written keeps the lower rare cap.
    int rareScroll2Count = 0;
    int optionScrollCount = 0;
    int price = 0;
    int dismantleCoreItemCount = 0;
    int dismantlePieceCount1 = 0;
    int dismantlePieceGrade1 = 0;
    int dismantlePieceCount2 = 0;
    int dismantlePieceGrade2 = 0;
    int dismantlePieceCount3 = 0;
    int dismantlePieceGrade3 = 0;
    int equipMaterialBoxCount = 0;
    int relicMaterialBoxCount = 0;
    int equipTicketCount = 0;
    int relicTicketCount = 0;
};
