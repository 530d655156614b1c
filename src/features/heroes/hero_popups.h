#pragma once
#include "scene/hero_effects/summon_unit_effect.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "scene/popup_base.h"

class InfoUnit;
class CombatActor;

// The popups and overlays the hero window opens or the HUD keeps beside it. Their contents are
// built by their own screens; until then each is an empty popup that shows and hides.

// Every stat and ability of a hero; made for one opening and borrowing the hero record.
class UnitDetailStatPopup : public PopupBase {
public:
    static UnitDetailStatPopup* create(InfoUnit* hero, CombatActor* own, CombatActor* opponent);
    void initUI() override {}
    InfoUnit* getHero() const { return hero; }
    const char* getTypeName() const override { return "UnitDetailStatPopup"; }

private:
    UnitDetailStatPopup() = default;
    InfoUnit* hero = nullptr;
};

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

// The hero picker the HUD keeps for the whole run.
class UnitSelectPopup : public PopupBase {
public:
    static constexpr const char* kName = "UnitSelectPopup";
    static UnitSelectPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return "UnitSelectPopup"; }

private:
    UnitSelectPopup() = default;
};

// The evolution result the HUD keeps for the whole run.
class UnitEvolutionPopup : public PopupBase {
public:
    static constexpr const char* kName = "UnitEvolutionPopup";
    static UnitEvolutionPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return "UnitEvolutionPopup"; }

    // Shows the evolution the hero just made; the hero is borrowed while the popup shows.
    using PopupBase::showPopup;
    void showPopup(InfoUnit* evolved) {
        hero = evolved;
        PopupBase::showPopup();
    }
    InfoUnit* getHero() const { return hero; }

private:
    UnitEvolutionPopup() = default;
    InfoUnit* hero = nullptr;
};
