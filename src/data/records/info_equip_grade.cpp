/*
 * Fills a whole grade row in one call by copying each argument into its field, with no range check
 * or conversion. A later call overwrites every field, so nothing of the earlier row survives.
 */
#include "data/records/info_equip_grade.h"

// The arguments are all int, so two swapped ones still compile. Their order differs from the
// fields: the first dismantle pair is followed by the box and ticket counts, and pairs 2 and 3
// come last.
void InfoEquipGrade::setEquipGradeData(int gradeIn, int reinforceItemCountIn, int reinforceGoldIn,
                                       int rareScrollCountIn, int rareScroll2CountIn, int optionScrollCountIn,
                                       int priceIn, int dismantleCoreItemCountIn, int dismantlePieceCount1In,
                                       int dismantlePieceGrade1In, int equipMaterialBoxCountIn,
                                       int relicMaterialBoxCountIn, int equipTicketCountIn,
                                       int relicTicketCountIn, int dismantlePieceCount2In,
                                       int dismantlePieceGrade2In, int dismantlePieceCount3In,
                                       int dismantlePieceGrade3In) {
    grade = gradeIn;
    reinforceItemCount = reinforceItemCountIn;
    reinforceGold = reinforceGoldIn;
    rareScrollCount = rareScrollCountIn;
    rareScroll2Count = rareScroll2CountIn;
    optionScrollCount = optionScrollCountIn;
    price = priceIn;
    dismantleCoreItemCount = dismantleCoreItemCountIn;
    dismantlePieceCount1 = dismantlePieceCount1In;
    dismantlePieceGrade1 = dismantlePieceGrade1In;
    // Taken from the end of the argument list, after the tickets.
    dismantlePieceCount2 = dismantlePieceCount2In;
    dismantlePieceGrade2 = dismantlePieceGrade2In;
    dismantlePieceCount3 = dismantlePieceCount3In;
    dismantlePieceGrade3 = dismantlePieceGrade3In;
    equipMaterialBoxCount = equipMaterialBoxCountIn;
    relicMaterialBoxCount = relicMaterialBoxCountIn;
    equipTicketCount = equipTicketCountIn;
    relicTicketCount = relicTicketCountIn;
}
