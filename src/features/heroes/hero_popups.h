#pragma once
#include "scene/hero_effects/summon_unit_effect.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "features/heroes/unit_detail_stat_popup.h"
#include "features/heroes/unit_evolution_popup.h"
#include "features/heroes/unit_illust_popup.h"
#include "features/heroes/unit_rating_popup.h"
#include "features/heroes/unit_select_popup.h"
#include "scene/popup_base.h"

class InfoUnit;
class CombatActor;

// The popups and overlays the hero window opens or the HUD keeps beside it. Their contents are
// built by their own screens; until then each is an empty popup that shows and hides.


