#pragma once
#include "scene/hero_effects/summon_unit_effect.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "features/heroes/unit_detail_stat_popup.h"
#include "features/heroes/unit_evolution_popup.h"
#include "features/heroes/unit_select_popup.h"
#include "scene/popup_base.h"

class InfoUnit;
class CombatActor;

// The popups and overlays the hero window opens or the HUD keeps beside it. Their contents are
// built by their own screens; until then each is an empty popup that shows and hides.

// A hero's illustrations; made for one opening and borrowing the hero record.
class UnitIllustPopup : public PopupBase {
public:
    static UnitIllustPopup* create(InfoUnit* hero);
    void initUI() override {}
    InfoUnit* getHero() const { return hero; }
    const char* getTypeName() const override { return "UnitIllustPopup"; }

private:
    UnitIllustPopup() = default;
    InfoUnit* hero = nullptr;
};

// The players' comments and ratings of one hero.
class UnitRatingPopup : public PopupBase {
public:
    static UnitRatingPopup* create(int heroId);
    void initUI() override {}
    int getHeroId() const { return heroId; }
    const char* getTypeName() const override { return "UnitRatingPopup"; }

private:
    UnitRatingPopup() = default;
    int heroId = 0;
};

