#pragma once
#include <array>
#include <string>
#include <vector>

#include "net/messages/packet_manager_guild_arena.h"
#include "platform/scene/layer.h"
#include "scene/damage_label_pool.h"

class Character;
namespace platform {
class Scene;
}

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

    // A new scene holding a new arena layer, for the director to push over the main scene.
    static platform::Scene* createScene();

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

    // --- Guild arena (arena_scene_cvc.cpp) ---
    // The opponent guild: its index and name, two values of the match, and three more.
    void setOtherDataForCvC(int opponentIdx, const std::string& opponentName, int value6, int value7,
                            const std::vector<int>& values);
    // Both sides' three teams; the scene takes a reference on each hero.
    void setMyDataForCvC(const PacketManager::GuildArena::TeamsMap& teams);
    void setEnemyDataForCvC(const PacketManager::GuildArena::TeamsMap& teams);
    // Places the first team of each side on its stored formation cells.
    void setReadyPosition();
    // Starts a ranked fight with the teams set.
    void startRankArena();

    struct CvCMatch {
        int opponentIdx = 0;
        std::string opponentName;
        int value6 = 0;
        int value7 = 0;
        std::vector<int> values;
        PacketManager::GuildArena::TeamsMap mine;
        PacketManager::GuildArena::TeamsMap enemy;
        // Team 1's board cell of each slot, per side, once the ready positions were taken.
        std::vector<std::pair<int, int>> myCells;
        std::vector<std::pair<int, int>> enemyCells;
        bool started = false;
        CvCMatch() = default;
        CvCMatch(const CvCMatch&) = delete;
        CvCMatch& operator=(const CvCMatch&) = delete;
        ~CvCMatch();
    };
    const CvCMatch& getCvCMatch() const { return cvcMatch; }

    const char* getTypeName() const override { return "ArenaScene"; }

protected:
    ArenaScene();
    ~ArenaScene() override;

private:
    platform::Node* field = nullptr;
    std::vector<Character*> myCharacterList;
    std::vector<Character*> enemyCharacterList;
    DamageLabelPool damageLabels;
    CvCMatch cvcMatch;
};
