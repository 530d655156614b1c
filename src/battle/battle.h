#pragma once
#include "toolkit/hook_slots.h"
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/character_node.h"
#include "battle/gimmicks/battle_gimmick.h"
#include "data/characters/e_character.h"
#include "platform/core/geometry.h"
#include "platform/scene/node.h"
#include "net/messages/packet_manager_tile_rewards.h"
#include "net/messages/packet_manager_dungeon_runs.h"
#include "platform/core/ref_ptr.h"

namespace platform {
class Sprite;
}  // namespace platform
class Character;
class InfoCharacter;
class InfoUnit;
class InfoContaminatedLabBuff;
class InfoMonster;
class InfoWorldMap;
class GameScene;

// The battle controller of the main scene: one exists while the main scene holds it. It owns
// every character that fights on the field, the per-content counters and clocks, and the two
// per-frame updates of the content joined (battle.cpp: the node, tick and speed;
// battle_join.cpp: joining and starting; battle_my_team.cpp and battle_enemy_team.cpp: the sides).
class Battle : public platform::Node {
public:
    // A new record of a field object (egg, carrot, building, fighter, statue), handed to its
    // character or cell; one reference, the caller's.
    static InfoMonster* objectRecord(E_CHARACTER_TYPE type, int idx, const char* name, int classType, int size);

    using FrameUpdate = std::function<void(float)>;

    // Battle states: ended or idle, preparing, running.
    static constexpr int kStateRunning = 0;
    static constexpr int kStatePreparing = 1;
    static constexpr int kStateEnded = 2;

    static Battle* create();
    // The instance alive now, or null.
    static Battle* getInstance();

    // The visible size, the per-frame tick, the player's team and supporters.
    bool init() override;
    // Lap time always; while running and no field move is processed, the leader re-election
    // and then the play and move updates.
    void update(float dt) override;

    virtual int getDungeonKillListTileNum() const { return dungeonKillListTileNum; }
    virtual void setDungeonKillListTileNum(int value) { dungeonKillListTileNum = value; }
    virtual bool getIsLapTimeNow() const { return isLapTimeNow; }
    virtual void setIsLapTimeNow(bool running) { isLapTimeNow = running; }
    virtual int getLapTimeCount() const { return lapTimeCount; }
    virtual void setLapTimeCount(int value) { lapTimeCount = value; }
    virtual int getDungeonKillCnt() const { return dungeonKillCnt; }
    virtual void setDungeonKillCnt(int value) { dungeonKillCnt = value; }

    int getGuildRaidTile() const { return guildRaidTile; }
    void setGuildRaidTile(int tile) { guildRaidTile = tile; }
    // The raid level summoned for the coming guild raid battle.
    int getGuildRaidIndex() const { return guildRaidIndex; }
    void setGuildRaidIndex(int index) { guildRaidIndex = index; }
    double getPetDungeonIndex() const { return petDungeonIndex; }
    void setPetDungeonIndex(double value) { petDungeonIndex = value; }
    void setPetDungeonItem(double value) { petDungeonItem = value; }
    void setPetDungeonKill(double value) { petDungeonKill = value; }
    double getDefenseIndex() const { return defenseIndex; }
    void setDefenseIndex(double value) { defenseIndex = value; }
    void setDefenseWave(double value) { defenseWave = value; }
    double getDefenseWeek() const { return defenseWeek; }
    void setDefenseWeek(double value) { defenseWeek = value; }
    void setBuffSelectWave(int value) { buffSelectWave = value; }

    // The player's battle team (in the creature dungeon its fighting creatures); the list holds
    // one reference to each.
    void addMyTeam(Character* actor);
    void clearMyTeam();
    const std::vector<Character*>& getMyTeam() const { return myTeam; }
    // The first member of the team with that record index, or null.
    Character* getMyTeam(int heroIndex) const;

    // The lists the actors' team pointers point at. Each holds one reference to each member.
    std::vector<Character*>& myTeamList() { return myTeam; }
    std::vector<Character*>& myPetTeamList() { return myPets; }
    std::vector<Character*>& myZuvuvorTeamList() { return myZuvuvors; }
    std::vector<Character*>& enemyTeamList() { return enemyTeam; }
    std::vector<Character*>& enemyPetTeamList() { return enemyPets; }
    std::vector<Character*>& enemyZuvuvorTeamList() { return enemyZuvuvors; }
    std::vector<Character*>& anotherTeamList() { return anotherTeam; }
    std::vector<Character*>& supporterSummonList() { return supporterSummons; }
    // The player's supporter characters, one reference each; the team editor re-snapshots them.
    std::vector<Character*>& mySupportTeamList() { return mySupporters; }
    void addEnemyTeam(Character* actor);
    // Points the actor's five team lists at the battle's, for its side.
    void bindTeams(Character* actor, bool mine);

    // The content slot type of the current battle (by the content the player stands in), for
    // every deck lookup and ability; a value set here wins over the content's.
    virtual int getSlotType() const;
    virtual void setSlotType(int type) {
        slotType = type;
        slotTypeSet = true;
    }
    // The content the player stands in gives the slot type again.
    void clearSlotType() { slotTypeSet = false; }
    // The place the characters of the current content are created in.
    virtual CharacterNode::PLACE getPlace() const;

    // --- The node (battle.cpp) ---
    void updatePlayDefault(float) {}
    void updateMove_Default(float) {}
    // The engine's time scale for the battle state, the content and the player's speed.
    void setBattleSpeed();
    void pauseAllCharacters();
    // A hero or an enemy has a living target.
    bool isBattlePlay() const;
    // States 1..6 and 9 count as living.
    static bool isLiving(const Character* actor);

    // --- Joining and starting (battle_join.cpp) ---
    void joinBattle();
    void startBattle();
    void resetBattleData();
    void initDungeonKillInfo();
    void initSupporters();
    // Whether supporters fight on the current field, by its field type.
    bool isSupportingAvailable() const;

    // --- The player's side (battle_my_team.cpp) ---
    void createMyTeam();
    void changeMyTeam();
    void createMyTeam_Default();
    void createMySupportTeam();
    void resetBattlePosition();
    void removeMyTeam();
    void removeMySupportTeam();
    Character* getMyTeam_Equip(int equip) const;
    Character* getMySupporter(int heroIndex) const;
    Character* getSameJobCharacterInMyTeam(E_CHARACTER_CLASS job) const;
    platform::Node* getBattleField() const;
    bool isMyTeamAllDie() const;
    bool isAnotherTeamAllDie() const;
    void setSupporterSkillActivate(Character* supporter, bool active);
    void addSupporterSummon(Character* summon);
    void removeSupporterSummon(Character* summon);
    void changeFollowingOfSupporterSummon();
    void playSupportersSkill();

    // --- The enemy side (battle_enemy_team.cpp) ---
    void createEnemyTeam();
    void removeEnemyTeam();
    void createEnemyTeam_Mirror();
    void createAnotherTeam();
    void removeAnotherTeam();
    // No enemy of the current field or wave is up.
    virtual bool isEnemyTeamAllDie() const;
    int getEnemyTeamAvailableCount() const;

    // --- What the contents add on top (battle_content_hooks.cpp): each content's play update,
    // team builders and follow-ups; the least here until its content grows it.
    virtual void updatePlayTower(float dt);
    virtual void updatePlayDungeonPub(float dt);
    virtual void updatePlayContaminatedLab(float dt);
    virtual void updatePlayEggCarrot(float dt);
    virtual void updatePlayMonPark(float dt);
    virtual void updatePlayZuvuvorDungeon(float dt);
    virtual void updatePlayGuildRaid(float dt);
    virtual void updatePlayGMRaid(float dt);
    virtual void updatePlayTribeTower(float dt);
    virtual void generateMonParkNexus();
    virtual void generateMonParkWave();
    virtual void createMyTeam_ZuvuvorDungeon();
    virtual void createMyTeam_TribeTower();
    virtual void createEnemyTeam_ZuvuvorDungeon();
    virtual void createEnemyTeam_TribeTower();
    virtual void setEnemyInfo_DungeonTower();
    virtual void setEnemyInfo_DungeonDefense();
    virtual void setEnemyInfo_DungeonGMRaid();
    // The GM raid's enemies: one drawn hero, or its two final-class bosses with their speech banner.
    void createEnemyTeam_GMRaid();
    virtual void updatePlayMiniMap(float dt);
    virtual void updatePlayRuinsExpedition(float dt);
    virtual void updatePlayBuffSelect(float dt);
    virtual void updatePlayAncientBoss(float dt);
    virtual void updatePlayHalloween(float dt);
    virtual void updatePlayMirrorMap(float dt);
    virtual void updatePlayIndianaDungeon(float dt);
    virtual void createEnemyTeam_IndianaDungeon();
    virtual void setEnemyInfo_DungeonRuinsExpedition();
    virtual void setEnemyInfo_DungeonAncientBoss();
    virtual void setMainQuestAutoMoveType();
    virtual void setNormalQuestAuto();
    virtual void setDungeonPubAuto();
    virtual void initContaminatedLabTimeList();
    virtual void startRespawnLabMonster();

    // Deaths, told once each: one of the player's actors, and an enemy per content. Nothing is
    // counted once the run has ended.
    // One of the player's heroes fell (battle_die_alert.cpp): a wiped party ends the run its
    // content's way, on the world field and in world dungeons with the defeat popup.
    virtual void killMy(Character* hero);
    virtual void killEnemy(Character* enemy);
    virtual void killEnemyTower(Character* dead);
    virtual void killEnemyContaminatedLab(Character* dead);
    virtual void killEnemyEgg(Character* dead);
    virtual void killEnemyCarrot(Character* dead);
    virtual void killEnemyDefense(Character* dead);
    virtual void killEnemyGuildRaid(Character* dead);
    virtual void killEnemyMonPark(Character* dead);
    virtual void killEnemyGMRaid(Character* dead);
    virtual void killEnemyPub(Character* enemy);
    virtual void killEnemyZuvuvorDungeon(Character* enemy);
    virtual void killEnemyTribeTower(Character* enemy);
    virtual void killEnemyMinimap(Character* dead);
    virtual void killEnemyRuinsExpedition(Character* dead);
    virtual void killEnemyBuffSelect(Character* dead);
    virtual void killEnemyAncientBoss(Character* dead);
    virtual void killEnemyHalloween(Character* dead);
    virtual void killEnemyMirrorMap(Character* dead);
    virtual void killEnemyIndiana(Character* dead);

    // The battle's state number: 2 ended or idle, 1 preparing, 0 running.
    virtual int getBattleState() const { return battleState; }
    virtual void setBattleState(int value) { battleState = value; }

    // The alert shown when the whole party is down (battle_die_alert.cpp).
    virtual void showAllDieAlertPopup();

    // Offers the character tables what their formulas read of the battle and the main scene;
    // run once as the program starts.
    static void RegisterBattlefield();

    const char* getTypeName() const override { return "Battle"; }

    // The per-frame updates: the content's play update and the auto move.
    FrameUpdate playUpdate;
    FrameUpdate moveUpdate;
    platform::Size visibleSize;
    // Clocks in seconds of scaled game time, and the per-content counters.
    double minimapTime = 0.0;
    double towerTime = 0.0;
    double ruinsExpeditionTime = 0.0;
    int buffSelectWave = 0;
    double buffSelectPrevWaveTime = 0.0;
    double dungeonTime = 0.0;
    std::vector<InfoContaminatedLabBuff*> buffSelectBuffs;
    double pubDungeonTime = 0.0;
    int halloweenLastWave = 0;
    double petDungeonIndex = 101;
    double petDungeonItem = 0.0;
    double petDungeonKill = 0.0;
    std::array<int, 24> petDropFlights{};
    double petDungeonTime = 0.0;
    double defenseIndex = 0.0;
    double defenseWave = 0.0;
    double defenseWeek = 0.0;
    double guildRaidTime = 0.0;
    std::vector<std::pair<int, int>> autoMovePath;
    double labTime = 0.0;
    double labTotalTime = 0.0;
    bool labMiddleMonsterSpawned = false;
    bool labBossAppeared = false;
    bool isLabRespawning = false;
    double lapTime = 0.0;
    std::vector<double> lapTimes;
    std::function<void(double)> onLapTimeFinish;
    std::function<void(int, double)> onLapTimeLap;
    float monParkWaveTimer = 0.0f;
    int monParkWave = 0;
    int monParkSpawnStep = 0;
    int monParkWaveCount = 0;
    int monParkWaveLimit = 0;
    int monParkCycle = 0;
    std::array<int, 5> monParkKills{};
    int monParkItem = 0;
    double monParkTime = 0.0;
    double monParkCost = 0.0;
    std::vector<InfoMonster*> monParkEnemyInfos;
    std::array<std::array<InfoMonster*, 4>, 3> monParkSlots{};
    double gmRaidTime = 0.0;
    std::multiset<int> killList;
    double ancientBossTime = 0.0;
    bool towerClearSuccess = false;
    // Held while the floor runs; dropped by clearGimmick when the dungeon is left.
    platform::RefPtr<BattleGimmick> tribeGimmick;

protected:
    Battle();
    ~Battle() override;

private:
    static void releaseAll(std::vector<Character*>& list);
    // Off the battle and its field, then released; the list is emptied.
    static void removeAll(std::vector<Character*>& list);
    static void releaseRecords(std::vector<InfoMonster*>& records);
    // The engine's next frame runs with no time, and the main scene takes one tick now.
    static void zeroNextFrame();
    // The steps of joining by field type; false when the battle is not started now.
    bool joinByFieldType(int fieldType);
    void joinDungeonTile(int fieldType, bool pub);
    void hideFirstKilled(int kills);
    void startEnemies();
    void applySavedHealth();
    // One enemy: levels written into the record, created, slotted, on the field and listed.
    Character* spawnEnemy(InfoCharacter* record, int slot, int level, int evolution, int reinforce);
    void createEnemyTeam_Default();
    void createEnemyTeam_Egg(bool carrots);
    void createEnemyTeam_Defense();
    void createEnemyTeam_GuildRaid();
    void createEnemyTeam_Minimap();
    void finishEnemyTeam();
    void adjustEnemyTeam();
    void boostEnemy(Character* enemy, float hp, float atk);

    bool isLapTimeNow = false;
    int guildRaidTile = 1;
    int guildRaidIndex = 0;
    int slotType = 0;
    bool slotTypeSet = false;
    int battleState = kStateEnded;
    int dungeonKillListTileNum = 0;
    int lapTimeCount = 0;
    int dungeonKillCnt = 0;
    std::vector<Character*> myTeam;
    std::vector<Character*> myPets;
    std::vector<Character*> myZuvuvors;
    std::vector<Character*> mySupporters;
    std::vector<Character*> supporterSummons;
    std::vector<Character*> enemyTeam;
    std::vector<Character*> enemyPets;
    std::vector<Character*> enemyZuvuvors;
    std::vector<Character*> anotherTeam;
    std::vector<Character*> anotherPets;
    std::vector<Character*> anotherZuvuvors;
    std::vector<platform::Sprite*> dropItemSprites;

    // Side set-up (battle_side_summons.cpp): every fighter of the side, once its team lists are
    // set, makes its own summons (heroes used as enemies bring theirs too).
public:
    static void createSummonCharacters(const std::vector<Character*>& side);

    // The contaminated lab's returns (battle_lab_return.cpp). Every hero a lab boss holds goes
    // back to the player's team: on leaving the lab, and when a lab battle ends without a clear
    // (after the enemies are stopped, before the player's remaining actors fall).
    void backToMyTeam();
    void sendDungeonContaminatedLab(bool cleared);
    // --- Kills and drops on the field (battle_kills.cpp) ---
    // Drops the gold and experience icons around a point of the battle field, when the player
    // stands on the battle's tile.
    void dropEnemyItemSprite(const platform::Vec2& position);
    // Every lying drop icon flies into the leader, fades and is removed.
    void dropItemSpriteAction();
    void removeDropItemSprite();
    const std::vector<platform::Sprite*>& getDropItemSprites() const { return dropItemSprites; }

    // --- Tile reward messages (battle_tile_rewards.cpp) ---
    // The kill list of the tile; nothing is sent while it is empty.
    void sendAcquireTileRewardList();
    // The last kill of a dungeon floor tile (in reduce-battery mode on the world map, one list
    // per 15 kills instead).
    void sendAcquireTileReward(int monsterId, const platform::Vec2& position);
    // Reports a pending dungeon tile kill count.
    void sendDungeonKillTile();
    // The replies: the ids are those the list request sent; the tile is the record current when
    // the single request was sent.
    void recvAcquireTileRewardList(const PacketManager::TileRewards::Reply& reply, const std::vector<int>& ids);
    void recvAcquireTileReward(const PacketManager::TileRewards::Reply& reply, int monsterId,
                               const platform::Vec2& position, const platform::RefPtr<InfoWorldMap>& tile);

private:
    // A point within 40 of `position` each way, drawn x then y on the shared generator.
    static platform::Vec2 dropSpread(const platform::Vec2& position);
    // The player's world position is the tile's.
    static bool standsOnTile(const InfoWorldMap* tile);
    // After `delay`, the sprite follows the leader in an arc, fades and is removed; it is removed
    // at once when there is no leader or the leader leaves the field.
    static void flyToLeader(platform::Sprite* sprite, Character* leader, float delay);
    void respawnAfterClear(GameScene& scene);
    void closeLap();
    // --- end of the kills and tile rewards ---

public:
    // --- The pub dungeon's run, set as the main scene enters it (battle_pub_dungeon_run.cpp) ---
    double getPubDungeonTime() const { return pubDungeonTime; }
    void setPubDungeonTime(double seconds) { pubDungeonTime = seconds; }
    // The buffs chosen on the run's floors, each held once; released as a new run starts.
    std::vector<platform::Ref*>& pubDungeonBuffList() { return pubDungeonBuffs; }
    void clearPubDungeonBuffs();

private:
    std::vector<platform::Ref*> pubDungeonBuffs;
    // --- end of the pub dungeon's run

public:
    // The defeat popup's choices (battle_die_alert.cpp): revive for gems after a confirmation,
    // give up (`silent` when a growth shortcut left the popup: no alert then), and the revive
    // request itself, paid by a watched advert or with gems.
    virtual void onDieAlertYes();
    virtual void onDieAlertNo(bool silent);
    virtual void ReviveHero(bool byAdvertisement);
    // --- end of the defeat popup's choices

public:
    // --- Event dungeons: the ancient boss chain (battle_ancient_boss.cpp), the buff-select and
    // Halloween waves (battle_wave_events.cpp), the minimap, ruins expedition and Indiana tiles
    // (battle_event_tiles.cpp) and the mirror map (battle_mirror_map.cpp) ---
    void sendDungeonAncientBossClear();
    void recvDungeonAncientBossClear(const char* body);
    void changeMyTeamOnAncientBoss();
    // A hero fell in the ancient boss run: the team change when one is offered, else the run
    // ends once nobody stands.
    void killMyAncientBoss();
    // A wiped party ends the event dungeon it fights in with a failure; false elsewhere.
    bool failEventDungeonRun();
    // The first enemy's HP; 0 without enemies.
    std::int64_t getAncientBossHp() const;

    // The enemies of the wave after `dead` died: when its spawn group is down, the next group in
    // list order comes in at once. Without the wave filter every enemy counts.
    void releaseNextSpawnGroup(const Character* dead, bool waveFilter);
    void sendDungeonBuffSelectClear(bool success);
    void recvDungeonBuffSelectClear(const char* body, bool success, int wavesCleared, double time);
    // Between two waves: the popup of three buffs not picked yet, in the HUD.
    void offerBuffSelect();
    // The buff-select popup's choice: the buff for the rest of the run, then the next wave.
    void onBuffSelected(InfoContaminatedLabBuff* buff);
    void sendDungeonHalloweenWaveClear();
    void recvDungeonHalloweenWaveClear(const char* body);
    void sendDungeonHalloweenClear(bool success);
    void recvDungeonHalloweenClear(const char* body);

    void sendDungeonMinimapClear(bool success);
    void recvDungeonMinimapClear(const char* body);
    void sendDungeonRuinsExpeditionClear(bool success);
    void recvDungeonRuinsExpeditionClear(const char* body);
    void sendDungeonIndianaClear(bool success);
    void recvDungeonIndianaClear(const char* body);

    void sendDungeonMirrorMapClear(bool success);
    void recvDungeonMirrorMapClear(const char* body);
    void onEndMirrorMapBattleContinuous();
    void recvOpenMirrorMapTile(const char* body);
    static void mirrorMapDungeonOut();

private:
    // Ends a timed run at 0 without a request (the damage test field) or with the failure.
    bool runClockOut(double& clock, float dt);
    // --- end of the event dungeons
public:
    // Lap-time runs (battle_lap_time.cpp): ten clears of the world tile in a row, timed in scaled
    // seconds. The field is set to its start position, the run started with its finish callable,
    // stopped without a result, or cancelled with the enemies brought back after setting 34.
    static constexpr int kLapTimeRestoreTag = 404;
    void readyLapTime();
    void startLapTime(std::function<void(double)> onFinish);
    void stopLapTime();
    void cancelLapTime();
    // --- end of the lap-time runs

public:
    // --- Content runs and the tower (battle_content_run.cpp, battle_tower.cpp) ---
    // The one end of a content run: ended, the speed of the ended state, every character paused.
    void endContentRun();
    // A content's clock counted down by `dt`; at or below 0 it is exactly 0 and the run ends:
    // without a request on the damage-test field, else through `timedOut`. True when it ended.
    bool countDownContentClock(double& clock, float dt, const std::function<void()>& timedOut);
    // Ends the floor and reports it; the stored boss damage of a boss floor is rewritten first.
    void sendDungeonTowerClear(bool success);
    void recvDungeonTowerClear(const PacketManager::DungeonRuns::TowerReply& reply);

    // --- The contaminated lab (battle_lab.cpp) ---
    // A hidden lab actor of a monster (below 30001) or boss id, with the stage's levels.
    Character* generateLabMonster(int id);
    void pauseRespawnLabMonster();
    void sendDungeonContaminatedLabPractice(int stage);
    void recvDungeonContaminatedLab(const PacketManager::DungeonRuns::LabReply& reply, bool success);
    // The stored key of a boss's practice stage, from the language text; "lab_boss_%d_stage" when
    // that text is missing, takes no single integer or leaves the boss out. The lab's practice
    // popup reads the count under the same key.
    static std::string labPracticeStageKey(int bossId);

    // --- Auto-move for quests (battle_auto_move.cpp) ---
    void setMainQuestAutoLeader();
    void updateMove_MoveToNextTileInDungeon(float dt);
    void updateMove_MoveToDungeonDoor(float dt);
    void updateMove_MoveToTalkingObject(float dt);
    void updateMove_TurnAroundInBossStage(float dt);
    void updateMove_TurnAroundInBossStageAggro(float dt);

private:
    // The shared walking step: true when this frame's step reaches the point (the leader has not
    // moved then).
    bool walkLeaderToward(Character* leader, const platform::Vec2& point, float dt);
    // Modes 2 and 3: the leader walks the cells of the path to `target`, `arrived` runs once
    // within the arrival radius.
    void walkPathTo(Character* leader, const platform::Vec2& target, float dt, const std::function<void()>& arrived);
    void planFieldPath(const platform::Vec2& target);
    void planDungeonPath();
    void planBossCircle();
    void startLabBoss();
    void startNextLabStage();
    void closeLabPractice(int reportedStage);
    // --- end of the content runs, the lab and the auto-move

public:
    // --- Pet dungeons, defense, raids and the creature park (battle_pet_dungeon.cpp,
    // battle_defense.cpp, battle_raids.cpp, battle_mon_park.cpp) ---
    // Pet dungeons: item icons of a destroyed object fly to the HUD, at most six per group.
    static constexpr int kPetDropFlightsPerGroup = 6;
    // A content clock at its end: on the damage-test field the run only ends, elsewhere `report`
    // sends it (battle_content_run.cpp).
    void endRunAtClock(const std::function<void()>& report);
    void dropPetDungeonReward(int count, Character* dead);
    void sendDungeonPetEggClear();
    void sendDungeonPetCarrotClear();
    void recvDungeonPetEggClear(const char* body);
    void recvDungeonPetCarrotClear(const char* body);
    // Defense: the clear request, its reply.
    virtual void sendDungeonDefenseClear(bool success);
    void recvDungeonDefenseClear(const char* body);
    // Guild raid: the damage of the player's side, saturated at the 32-bit maximum.
    std::uint32_t getGuildRaidDamageSum() const;
    virtual void sendDungeonGuildRaidClear(bool success);
    void recvDungeonGuildRaidClear(const char* body, bool success);
    // GM raid.
    virtual void sendDungeonGMRaidClear(bool success);
    void recvDungeonGMRaidClear(const char* body);
    // Creature park.
    void checkMonParkWave();
    void addEnemyZuvuvor(int lane, InfoMonster* record);
    void addMyZuvuvor(int lane, int zuvuvorId);
    virtual void sendDungeonMonParkClear();
    void recvDungeonMonParkClear(const char* body);
    // Living totems (kind 8) of the player's side and of the enemy's.
    int countLivingMyTotems() const;
    int countLivingEnemyTotems() const;
    // --- end of the pet dungeons, defense, raids and the creature park
    // --- Creature dungeon, tribe tower and pub dungeon runs ---
    // One of the player's team from its deck record (battle_my_team.cpp): created, slotted by its
    // deck slot, bound to the sides, on the field and listed; null when it cannot be created.
    Character* createMyHero(InfoUnit* record);
    bool hasMyTeamRecord(int idx) const;
    // Every member paused, reset and made ready.
    void readyMyTeam();

    // --- Creature dungeon (battle_zuvuvor_dungeon.cpp) ---
    // Every member of the team is down; an empty team counts as down.
    bool isMyZuvuvorTeamAllDie() const;
    // Ends the run: a win is sent to the server, a loss shows its page at once.
    void sendDungeonZuvuvorClear(bool success);
    void recvDungeonZuvuvorClear(const char* reply);
    // Counts a loss of the stage and reports the first offer it unlocks.
    void checkDungeonZuvuvorFailTimingPackage(int stage);
    void onUpdateDungeonZuvuvorFailTimingPackage(const char* reply, int stage);
    // --- end of the creature dungeon

    // --- Tribe tower (battle_tribe_tower.cpp) ---
    void sendDungeonTribeTowerClear(bool success);
    void recvDungeonTribeTowerClear(const char* reply);
    void onUpdateTribeClearPackage(const char* reply, int tribe, int floor);
    // Stops the floor's gimmick and lets it go.
    void clearGimmick();
    // --- end of the tribe tower

    // --- Pub dungeon battle (battle_pub_dungeon.cpp) ---
    // The tile's enemies: the field's pattern, or its wave rows hidden until their start times.
    void createEnemyTeam_Pub();
    // One buff offered after a tile: an effect kind and its value.
    struct PubBuffOffer {
        int kind = 0;
        float value = 0.0f;
    };
    void sendDungeonPubTileClear();
    void recvDungeonPubTileClear(const char* reply);
    void recvSelectBuffOfDungeonPub(const PubBuffOffer& buff);
    void onCompleteDungeonPubTile();
    void updateMove_DungeonPubAuto(float dt);
    // The buff choice after a cleared tile, opened by the layer that owns the popup; it answers
    // false when it could not open one, and then, as without one, the first offer is taken at once.
    using PubBuffSelectOpener = std::function<bool(const std::vector<PubBuffOffer>& offers,
                                                   std::function<void(const PubBuffOffer&)> chosen)>;
    static void SetPubBuffSelectOpener(PubBuffSelectOpener opener);
    static void ListHooks(HookSlots& into);
    // --- end of the pub dungeon battle

    // --- Entry screens the content runs lead back to, opened by the layers that own them ---
    struct ContentScreens {
        std::function<void()> openZuvuvorDungeon;
        // The tribe tower popup on the chosen tower's floor list, that floor selected.
        std::function<void(int floor)> openTribeTower;
        std::function<void()> openZuvuvorPass;
        // The tribe tower popup (the HUD's own, else a new one) on its floor list, the floor that
        // `floor` gives when it shows selected and entered.
        std::function<void(std::function<int()> floor)> enterTribeTowerFloor;
    };
    static ContentScreens& contentScreens();
    // --- end of the entry screens
};
