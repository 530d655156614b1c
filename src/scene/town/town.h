#pragma once
#include <vector>

#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "scene/town/town_character.h"

class GameScene;
class TownNPC;
enum class E_NPCTYPE : int;

// The town field of the main scene, where the heroes of the world-field team walk. At most one
// exists, from its creation by the main scene until it is destroyed.
class Town : public platform::Node {
public:
    // Null before the main scene created the town, and after it is gone.
    static Town* getInstance();
    static Town* create();

    // Takes the walking heroes again from the world-field team, after that team changed, and
    // sends new wanderers into the streets.
    void changeCharacter();
    // The heroes walking in the town, in team slot order.
    const std::vector<int>& getWalkingHeroes() const { return walkingHeroes; }

    // Redraws the marks of the quest boards (`TownNPC::drawAlarm`), counting each redraw.
    void drawQuestNpcAlarm();
    int getQuestNpcAlarmDraws() const { return questNpcAlarmDraws; }

    // --- Entering and leaving the town field (town_join.cpp) ---
    // Shows the town of that index; the index stays until the next join.
    void joinTown(int townIdx);
    void outTown();
    int getTownIdx() const { return townIdx; }
    // The NPCs of the shown town, one per NPC row of its town record, standing on the field's
    // ground at their table positions; removed again when the town is left.
    void createTownNpc();
    void removeTownNpc();
    // The first NPC of that type and number, or null.
    TownNPC* getTownNpc(E_NPCTYPE type, int npcNum) const;
    const platform::RefVector<TownNPC>& getTownNpcs() const { return townNpcs; }
    // Up to ten of the player's heroes who are not in the field's team wander the ground, each
    // drawn at random and placed clear of the buildings; the old ones go first.
    void createTownCharacter();
    void removeTownCharacter();
    const platform::RefVector<TownCharacter>& getTownCharacters() const { return townCharacters; }
    // Where the building of an NPC type stands from its NPC; (0, 0) for types without one.
    static platform::Vec2 getTownBuildingPos(E_NPCTYPE type);
    // Whether one of the wanderers is chatting.
    bool isTownCharacterTalk() const;
    // --- end of entering the town ---

    const char* getTypeName() const override { return "Town"; }

protected:
    Town();
    ~Town() override;

private:
    std::vector<int> walkingHeroes;
    int questNpcAlarmDraws = 0;
    int townIdx = 0;
    platform::RefVector<TownNPC> townNpcs;
    platform::RefVector<TownCharacter> townCharacters;

    void takeWalkingHeroes();
    // The NPC's building on the ground; every one but the portal's blocks walking. The main
    // scene clears its building lists when it sets up the next field.
    static void addBuilding(GameScene& scene, platform::Node& ground, const TownNPC& npc, int area);
    void drawQuestBoardAlarms();
};
