#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "net/messages/packet_manager_guild_arena.h"
#include "platform/core/ref_vector.h"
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
    // Starts a ranked fight with the teams set; `startTrainingArena` a training fight, which
    // counts for no ranking.
    void startRankArena();
    void startTrainingArena();
    bool isFightStarted() const { return fightStarted; }
    bool isRankedFight() const { return rankedFight; }

    // --- Arenas of one team a side (arena_scene_teams.cpp) ---
    // One side's records, each held by the scene, and each team hero's board cell in team order.
    struct Side {
        platform::RefVector<InfoUnit> team;
        platform::RefVector<InfoEquip> equipment;
        platform::RefVector<InfoPet> pets;
        platform::RefVector<InfoMonster> zuvuvors;
        platform::RefVector<InfoUnit> supporters;
        std::vector<std::pair<InfoUnit*, int>> cells;
    };
    struct Opponent {
        int idx = 0;
        std::string nickname;
        // The six numbers of the match: the grade first, the third shown beside the opponent.
        std::array<int, 6> values{};
    };
    // The player's team of the arena kind chosen in the hub, on its stored formation cells.
    void setMyData();
    // The opponent's team on the cells its heroes were given, with its grade icon and number.
    void setEnemyData(int opponentIdx, const std::string& nickname, int a1, int a2, int a3, int a4, int a5, int a6,
                      const platform::RefVector<InfoUnit>& team, const platform::RefVector<InfoEquip>& equipment,
                      const platform::RefVector<InfoPet>& pets, const platform::RefVector<InfoMonster>& zuvuvors,
                      const platform::RefVector<InfoUnit>& supporters);
    // The bar of the player's supporters, one icon each.
    void initSupportUI();
    const Side& getMySide() const { return mySide; }
    const Side& getEnemySide() const { return enemySide; }
    const Opponent& getOpponent() const { return opponent; }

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
    Side mySide;
    Side enemySide;
    Opponent opponent;
    bool fightStarted = false;
    bool rankedFight = false;

    void startFight(bool ranked);
};
