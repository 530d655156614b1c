#pragma once

class GameSceneUI;

// After the first data load: the day's pick popup of each monthly card (the hero card 4004, then
// the equipment card 4005) that the player owns with today's pick still open. The popups' layer
// registers them by name ("MonthlyCardsPickUpPopup", "MonthlyEquipmentPickUpPopup").
namespace monthly_card_picks {

void openOpenPicks(GameSceneUI& hud);

}  // namespace monthly_card_picks
