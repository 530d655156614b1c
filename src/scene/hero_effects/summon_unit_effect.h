#pragma once
#include "data/characters/e_character.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer.h"

class InfoCharacter;

// The HUD's overlay of the summon effect: the summoning animation and then the summoned heroes' result. Built once, hidden until it plays; the back key closes it only
// once the result shows.
class SummonUnitEffect : public platform::Layer {
public:
    static constexpr const char* kName = "SummonUnitEffect";
    static SummonUnitEffect* create();
    bool init() override;

    // Plays the reveal of one summoned record of that kind; the overlay holds the record until it
    // closes. The animation is not built yet, so the result shows at once.
    virtual void showPopup(InfoCharacter* record, E_CHARACTER_TYPE type);
    // Closes the overlay, result and all.
    virtual void hidePopup();
    InfoCharacter* getRecord() const { return record; }
    E_CHARACTER_TYPE getRecordType() const { return recordType; }
    // Shown once the animation has reached the result.
    platform::Node* getResultNode() const { return resultNode; }

    const char* getTypeName() const override { return "SummonUnitEffect"; }

protected:
    SummonUnitEffect() = default;

private:
    platform::Node* resultNode = nullptr;
    // Held through the engine object: records hide its release behind a value of their own.
    platform::RefPtr<platform::Ref> recordHold;
    InfoCharacter* record = nullptr;
    E_CHARACTER_TYPE recordType = E_CHARACTER_TYPE::HERO;
};
