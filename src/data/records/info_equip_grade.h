#pragma once
#include "platform/core/ref.h"

// The costs and yields of one equipment grade ("equipment_grade").
class InfoEquipGrade : public platform::Ref {
public:
    InfoEquipGrade() = default;

    // The argument order is the table's, not the field order.
    void setEquipGradeData(int grade, int reinforceItemCount, int reinforceGold, int rareScrollCount,
                           int rareScroll2Count, int optionScrollCount, int price, int dismantleCoreItemCount,
                           int dismantlePieceCount1, int dismantlePieceGrade1, int equipMaterialBoxCount,
                           int relicMaterialBoxCount, int equipTicketCount, int relicTicketCount,
                           int dismantlePieceCount2, int dismantlePieceGrade2, int dismantlePieceCount3,
                           int dismantlePieceGrade3);

    int getGrade() const { return grade; }
    // Per reinforce step.
    int getReinforceItemCount() const { return reinforceItemCount; }
    int getReinforceGold() const { return reinforceGold; }
    // Per rare step below the fifth.
    int getRareScrollCount() const { return rareScrollCount; }
    // For the fifth rare step; 0 caps the rare level at 4.
    int getRareScroll2Count() const { return rareScroll2Count; }
    int getOptionScrollCount() const { return optionScrollCount; }
    int getPrice() const { return price; }
    int getDismantleCoreItemCount() const { return dismantleCoreItemCount; }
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

private:
    int grade = 0;
    int reinforceItemCount = 0;
    int reinforceGold = 0;
    int rareScrollCount = 0;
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
