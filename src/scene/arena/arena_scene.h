#pragma once
#include <vector>

#include "platform/scene/layer.h"
#include "scene/damage_label_pool.h"

class Character;

// The arena battle scene: the player's side and the opponent's, each a list of combat actors the
// scene holds while the battle runs. One exists at a time.
class ArenaScene : public platform::Layer {
public:
    static ArenaScene* create();
    // Null when no arena battle scene exists.
    static ArenaScene* getInstance();
    // Tells the game tables how to read the two sides' record indexes, for the team bonuses of an
    // arena battle. Once, as the program starts.
    static void RegisterTeams();

    bool init() override;
    // The node the arena's fighters stand on.
    platform::Node* getField() const { return field; }

    // The actors are retained while listed.
    void addMyCharacter(Character* actor);
    void addEnemyCharacter(Character* actor);
    const std::vector<Character*>& getMyCharacterList() const { return myCharacterList; }
    const std::vector<Character*>& getEnemyCharacterList() const { return enemyCharacterList; }
    // A fighter fell: the kill-feed line, and the end of the match once a side is wiped out.
    virtual void showKillUI(Character* /*dead*/, Character* /*killer*/) {}

    // A free floating-number label of the field's pool, the last one when all are busy.
    platform::Label* getDmgLabel();

    const char* getTypeName() const override { return "ArenaScene"; }

protected:
    ArenaScene();
    ~ArenaScene() override;

private:
    platform::Node* field = nullptr;
    std::vector<Character*> myCharacterList;
    std::vector<Character*> enemyCharacterList;
    DamageLabelPool damageLabels;
};
