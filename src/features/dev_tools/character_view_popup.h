#pragma once
#include "scene/popup_base.h"

class Character;

// The developer's character viewer: a character's skeleton played in each of its states, with
// its two battle characters (its own and the opponent) that the hero window's detail button
// computes the numbers for. Built once by the HUD, hidden until it is shown.
class CharacterViewPopup : public PopupBase {
public:
    static constexpr const char* kName = "CharacterViewPopup";

    static CharacterViewPopup* create();
    // The HUD's viewer, or null.
    static CharacterViewPopup* shared();
    void initUI() override {}

    // Holds both (either may be null) until replaced or the viewer goes.
    void setBattleCharacters(Character* own, Character* opponent);
    Character* getOwnCharacter() const { return ownCharacter; }
    Character* getOpponentCharacter() const { return opponentCharacter; }

    const char* getTypeName() const override { return "CharacterViewPopup"; }

protected:
    CharacterViewPopup() = default;
    ~CharacterViewPopup() override;

private:
    Character* ownCharacter = nullptr;
    Character* opponentCharacter = nullptr;
};
