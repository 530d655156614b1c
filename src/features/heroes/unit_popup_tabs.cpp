#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"

// The tabs whose pages their own screens fill. Until they do, the pages stay empty and a press
// on one of their buttons only plays its sound.

void UnitPopup::initCostumeStatTab() {}
void UnitPopup::initCostumeTab() {}
void UnitPopup::redrawCostumeStatTab() {}
void UnitPopup::redrawCostumeTab() {}
