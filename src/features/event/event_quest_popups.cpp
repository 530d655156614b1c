#include "features/event/event_quest_popups.h"

#include <new>

#include "ui/hud_shared_popup.h"

HeroGrowthDiaryPopup* HeroGrowthDiaryPopup::create() { return initSharedPopup(new (std::nothrow) HeroGrowthDiaryPopup); }

NewbeeQuestPopup* NewbeeQuestPopup::create() { return initSharedPopup(new (std::nothrow) NewbeeQuestPopup); }
