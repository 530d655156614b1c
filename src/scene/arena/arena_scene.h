#pragma once
#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "net/messages/packet_manager_arena.h"
#include "net/messages/packet_manager_guild_arena.h"
#include "platform/core/geometry.h"
#include "platform/core/ref_vector.h"
#include "platform/input/event_listener_keyboard.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/damage_label_pool.h"
#include "toolkit/node_forwards.h"

class Character;
class CharacterStatusItem;
class DamageMeterPopup;
class SupporterCoolTimeIcon;
class SupporterCoolTimeIconPreview;

// A label for the arena's overlays: of the font file when one is named, else of the system font;
// added to the parent at z-order 0.
platform::Label* addArenaLabel(platform::Node* parent, const std::string& text, const std::string& fontFile,
                               int fontSize, const platform::Color3B& colour, const platform::Vec2& position,
                               const platform::Vec2& anchor);

// A skeleton of the arena's overlays; a missing file gives an empty one, so the overlay's nodes
// still exist (logged).
platform::SkeletonAnimation* arenaSkeleton(const std::string& json, const std::string& atlas);

// The scene every player-against-player match is fought in: the ranked, grand, guild and new
// arenas. Both sides fight by themselves on a 60-second clock; the scene builds them, moves the
// camera, runs the clock and decides rounds and the match. One exists at a time.
class ArenaScene : public platform::LayerColor {
public:
    using Team = std::vector<Character*>;
    using GuildTeams = std::unordered_map<int, std::unordered_map<int, InfoUnit*>>;
    enum Phase : int { PHASE_INTRO = 0, PHASE_FIGHTING = 1, PHASE_FINISHED = 2 };
    static constexpr int kDamageLabels = DamageLabelPool::kLabels;
    // What ended the match, once a finish was reached: the final round result (1 won, 0 draw,
    // -1 lost) and the finish type sent on (0 win, 1 lose, 2 draw).
    struct Finish {
        bool reached = false;
        int result = 0;
        int finishType = 0;
        bool ranked = false;
    };

    static ArenaScene* create();
    // Null when no arena scene exists.
    static ArenaScene* getInstance();
    // Tells the game tables how to read the two sides' record indexes, for the team bonuses of an
    // arena match. Once, as the program starts.
    static void RegisterTeams();
    // A new scene holding a new arena layer, for the caller to push over the main scene.
    static platform::Scene* createScene();
    // Installed by the screens layer: the statistics button's damage meter, made over the scene on
    // the first press (kept in `damageMeterPopup`) and filled with both sides.
    using StatisticsOpener = std::function<void(ArenaScene& scene, Team& mine, Team& theirs, int myGrade,
                                                int theirGrade, const std::string& myName,
                                                const std::string& theirName)>;
    static void SetStatisticsOpener(StatisticsOpener opener);

    bool init() override;
    void update(float dt) override;
    void onKeyReleased(platform::EventKeyboard::KeyCode key, platform::Event* event);

    platform::Node* getField() const { return field; }
    platform::Sprite* getBackground() const { return background; }
    // The first hidden label of the pool, the last one when all 50 show.
    platform::Label* getDmgLabel();
    int getMyTeamLiveCount() const;
    int getEnemyTeamLiveCount() const;
    bool isMyTeamAllDie() const;
    bool isEnemyTeamAllDie() const;
    // The result skeleton's listeners: "sound" plays "sound/ui/" and the event's text.
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void spineCompleteListener(platform::TrackEntry* entry);
    // Leaves the match; a given sender is disabled first.
    void onClick_OutArena(platform::Node* sender);
    // A fighter fell: the end of the match once a side is wiped out, and the kill-feed line.
    void showKillUI(Character* dead, Character* killer);

    // --- Teams (arena_scene_teams.cpp) ---
    void setMyData();
    void setEnemyData(int opponent, const std::string& name, int grade, int unused4, int score, int unused6,
                      int unused7, int unused8, const platform::RefVector<InfoUnit>& heroes,
                      const platform::RefVector<InfoEquip>& equipment, const platform::RefVector<InfoPet>& pets,
                      const platform::RefVector<InfoMonster>& zuvuvors,
                      const platform::RefVector<InfoUnit>& supporters);
    platform::Vec2 getArenaPosition(bool mine, int column, int row) const;
    void removeMyTeam();
    void removeEnemyTeam();
    static Character* alreadyAssignedSupporter(const Team& list, int heroId);
    void addMySupporterSummon(Character* summon);
    void removeMySupporterSummon(Character* summon);
    void addEnemySupporterSummon(Character* summon);
    void removeEnemySupporterSummon(Character* summon);

    // --- Supporters (arena_scene_supporters.cpp) ---
    // Both sides' supporter bars; only the new arena with supporters has them.
    void initSupportUI();
    void onClick_SupportArrow(platform::Node* sender);
    void onClickSupporterIcon();
    void onClick_EnemySupportArrow(platform::Node* sender);
    void onClickEnemySupporterIcon();
    void setActiveSupportIcon();
    void setActiveEnemySupportIcon();
    void playSupportersSkill();
    void playEnemySupportersSkill();
    void setSupporterSkillActivate(Character* supporter, bool active);
    void setEnemySupporterSkillActivate(Character* supporter, bool active);
    void playSupporterSkillIcon(Character* supporter);
    void playEnemySupporterSkillIcon(Character* supporter);
    platform::RefVector<SupporterCoolTimeIcon> supportIcons() const;
    platform::RefVector<SupporterCoolTimeIcon> enemySupportIcons() const;
    // Appends to a side's heroes, retained.
    void addMyCharacter(Character* actor);
    void addEnemyCharacter(Character* actor);

    // --- Guild arena (arena_scene_cvc.cpp) ---
    void setOtherDataForCvC(int opponent, const std::string& name, int score, int grade,
                            const std::vector<int>& emblem);
    void setMyDataForCvC(const PacketManager::GuildArena::TeamsMap& teams);
    void setEnemyDataForCvC(const PacketManager::GuildArena::TeamsMap& teams);
    void initCvCTeam(bool mine);
    void setReadyPosition();
    bool existNextTeam(int result) const;

    // --- Battle flow (arena_scene_battle.cpp, arena_scene_rounds.cpp) ---
    void startRankArena();
    void startTrainingArena();
    void startAnimation();
    void readyBattle();
    void startBattle();
    void finishBattle(int result);
    void finishRound(int result);
    void showBuffEffect(int effect);
    void removeObjs();
    // The shield ratio of a hero class in an arena kind; 0 for other classes.
    static float shieldRatio(int classType, int arenaType);

    // --- Status bars and round display (arena_scene_status.cpp, arena_scene_round_ui.cpp) ---
    void initUpStatus();
    void initDownStatus();
    void initArenaStatus();
    void initRoundUI();
    void redrawAreneStatus();

    // --- Intro, kill feed and auto-arena controls (arena_scene_intro.cpp, arena_scene_kill_feed.cpp,
    // arena_scene_auto_arena.cpp) ---
    void initStartAnimation();
    void initKillUI();
    void initAutoArenaUI();
    // Both buttons redrawn, and the stored speed applied to the clock of the whole scene.
    void drawArenaButton();
    void onClick_AutoArena(platform::Node* sender);
    void onClick_Speed(platform::Node* sender);

    // --- Finish and results (arena_scene_finish.cpp, arena_scene_result_ui.cpp) ---
    void initResultUI();
    void recvFinishArena(const char* body, int finishType, bool grand);
    void recvFinishGuildArena(const char* body, int finishType);
    void recvFinishNewArena(const char* body, int finishType);
    void showResultUI(int type, int gradeChange, int scoreChange, int reward, bool newBest);
    void showCvCResultUI(int type, int gradeChange, int scoreChange, bool gradeChanged, int unused, int rewardIndex,
                         int rewardCount);
    void drawResultUI();
    void onClikc_ArenaResult(platform::Node* sender);

    // --- Next match (arena_scene_next_match.cpp) ---
    // The ranked arena's next opponent (any other kind but the new arena: the grand arena's).
    void sendMatchingUserInfo();
    // The chosen-opponent list's front entry matched; an empty list sends nothing and shows the result.
    void sendNewArenaMatchingUserInfo();
    void recvMatchingUserInfo(PacketManager::Arena::NewArenaOpponent& reply);
    void recvGrandMatchingUserInfo(PacketManager::Arena::NewArenaOpponent& reply);
    void recvNewArenaMatchingUserInfo(PacketManager::Arena::NewArenaOpponent& reply);

    const char* getTypeName() const override { return "ArenaScene"; }

    // Match state, as the overlays and the finish read it.
    platform::Size visibleSize;
    float secondAccumulator = 0.0f;
    float timeLeft = 60.0f;
    float minFieldScale = 0.0f;
    float maxFieldScale = 0.8f;
    int opponentId = 0;
    std::string opponentName;
    int opponentGrade = 0;
    bool isRanked = false;
    int phase = PHASE_INTRO;
    platform::Sprite* background = nullptr;
    platform::Scale9Sprite* field = nullptr;
    Team myTeam;
    Team enemyTeam;
    Team myPets;
    Team enemyPets;
    Team myZuvuvors;
    Team enemyZuvuvors;
    Team mySupporters;
    Team enemySupporters;
    Team mySupporterSummons;
    Team enemySupporterSummons;
    platform::RefVector<InfoUnit> enemyUnitInfos;
    platform::RefVector<InfoPet> enemyPetInfos;
    platform::RefVector<InfoMonster> enemyZuvuvorInfos;
    platform::RefVector<InfoEquip> enemyEquipInfos;
    platform::RefVector<InfoUnit> enemySupporterInfos;
    bool isGuildFinishSent = false;
    int lastRoundResult = 0;
    int roundNumber = 0;
    int myTeamNumber = 0;
    int enemyTeamNumber = 0;
    GuildTeams myGuildTeams;
    GuildTeams enemyGuildTeams;
    Team myMeterFighters;
    Team enemyMeterFighters;
    DamageLabelPool damageLabels;
    int roundBuffEffect = 0;
    float roundBuffValue = 0.0f;
    Finish finish;

    // Status bars (arena_scene_status.cpp).
    platform::Scale9Sprite* enemyStatusBar = nullptr;
    platform::Scale9Sprite* myStatusBar = nullptr;
    std::vector<CharacterStatusItem*> enemyStatusItems;
    std::vector<CharacterStatusItem*> myStatusItems;
    platform::Node* enemyStatusPanel = nullptr;
    platform::Node* myStatusPanel = nullptr;
    platform::Scale9Sprite* enemyNamePlate = nullptr;
    platform::Scale9Sprite* myNamePlate = nullptr;
    platform::Label* enemyNameLabel = nullptr;
    platform::Label* myNameLabel = nullptr;
    platform::Sprite* enemyGradeIcon = nullptr;
    platform::Sprite* myGradeIcon = nullptr;
    platform::Sprite* enemyScorePlate = nullptr;
    platform::Sprite* myScorePlate = nullptr;
    platform::Sprite* enemyScoreIcon = nullptr;
    platform::Sprite* myScoreIcon = nullptr;
    platform::Label* enemyScoreLabel = nullptr;
    platform::Label* myScoreLabel = nullptr;
    std::array<platform::Sprite*, 3> enemyEmblemLayers{};
    std::array<platform::Sprite*, 3> myEmblemLayers{};
    platform::Scale9Sprite* enemyRoundBuffBar = nullptr;
    platform::Scale9Sprite* myRoundBuffBar = nullptr;
    ZubNode::ZubSpriteButton* enemyRoundBuffIcon = nullptr;
    ZubNode::ZubSpriteButton* myRoundBuffIcon = nullptr;
    platform::Scale9Sprite* enemyRoundBuffBubble = nullptr;
    platform::Scale9Sprite* myRoundBuffBubble = nullptr;
    ZubNode::ZubLabel* enemyRoundBuffText = nullptr;
    ZubNode::ZubLabel* myRoundBuffText = nullptr;
    platform::Scale9Sprite* clockPanel = nullptr;
    platform::Label* myLiveLabel = nullptr;
    platform::Label* enemyLiveLabel = nullptr;
    platform::Label* clockLabel = nullptr;
    // Element 3 - k is team k.
    std::array<platform::Sprite*, 3> myTeamIcons{};
    std::array<platform::Sprite*, 3> enemyTeamIcons{};
    ZubNode::ZubLabel* myTeamLabel = nullptr;
    ZubNode::ZubLabel* enemyTeamLabel = nullptr;
    platform::SkeletonAnimation* buffEffect = nullptr;
    platform::Scale9Sprite* roundPanel = nullptr;
    platform::Sprite* roundTitleIcon = nullptr;
    ZubNode::ZubLabel* roundTitleLabel = nullptr;
    platform::Sprite* roundResultImage = nullptr;
    ZubNode::ZubLabel* roundScoreLabel = nullptr;
    // Supporters (arena_scene_supporters.cpp); the bar exists only in the new arena with supporters.
    platform::Node* supporterBar = nullptr;
    platform::ClippingNode* mySupporterClip = nullptr;
    platform::ClippingNode* enemySupporterClip = nullptr;
    platform::Node* mySupporterStrip = nullptr;
    platform::Node* enemySupporterStrip = nullptr;
    std::vector<SupporterCoolTimeIcon*> mySupporterIcons;
    std::vector<SupporterCoolTimeIcon*> enemySupporterIcons;
    SupporterCoolTimeIconPreview* activeSupporterIcon = nullptr;
    SupporterCoolTimeIconPreview* activeEnemySupporterIcon = nullptr;
    ZubNode::ZubSpriteButton* mySupporterArrow = nullptr;
    ZubNode::ZubSpriteButton* enemySupporterArrow = nullptr;
    platform::Vec2 mySupporterCollapsedPosition;
    platform::Vec2 enemySupporterCollapsedPosition;

    // Intro (arena_scene_intro.cpp).
    platform::SkeletonAnimation* vsAnimation = nullptr;
    platform::Sprite* vsBackdrop = nullptr;
    platform::Sprite* myTierIcon = nullptr;
    platform::Sprite* enemyTierIcon = nullptr;
    platform::Label* vsMyNameLabel = nullptr;
    platform::Label* vsEnemyNameLabel = nullptr;
    // Kill feed (arena_scene_kill_feed.cpp).
    platform::Scale9Sprite* killFeedPanel = nullptr;
    platform::Sprite* killFeedIcon = nullptr;
    platform::Sprite* killFeedLeftPortrait = nullptr;
    platform::Sprite* killFeedRightPortrait = nullptr;
    ZubNode::ZubLabel* killFeedLabel = nullptr;
    // Auto-arena controls (arena_scene_auto_arena.cpp).
    ZubNode::ZubSpriteButton* autoArenaButton = nullptr;
    ZubNode::ZubSpriteButton* speedButton = nullptr;
    platform::Sprite* autoArenaOverlay = nullptr;
    // Result overlay (arena_scene_result_ui.cpp).
    platform::LayerColor* resultLayer = nullptr;
    platform::Node* resultPanel = nullptr;
    platform::SkeletonAnimation* resultAnimation = nullptr;
    platform::Scale9Sprite* resultScoreBox = nullptr;
    platform::Label* resultScoreLabel = nullptr;
    platform::Label* resultScoreChangeLabel = nullptr;
    platform::Label* resultNameLabel = nullptr;
    platform::Scale9Sprite* resultGradeBox = nullptr;
    platform::Sprite* resultGradeIcon = nullptr;
    platform::Label* resultGradeLabel = nullptr;
    platform::Sprite* resultGradeUp = nullptr;
    platform::Sprite* resultGradeDown = nullptr;
    platform::Scale9Sprite* resultRewardBox = nullptr;
    platform::Sprite* resultRewardIcon = nullptr;
    platform::Label* resultRewardLabel = nullptr;
    platform::Scale9Sprite* resultBottomBar = nullptr;
    platform::Label* resultTextLabel = nullptr;
    ZubNode::ZubSpriteButton* resultLeaveButton = nullptr;
    ZubNode::ZubSpriteButton* resultStatsButton = nullptr;
    platform::Label* resultRoundScoreLabel = nullptr;
    DamageMeterPopup* damageMeterPopup = nullptr;

protected:
    ArenaScene();
    ~ArenaScene() override;

private:
    bool holdsSystemPopups = false;

    void initField();
    void updateCamera();
    void updateClock(float dt);
    void startArena(bool ranked);
    void stopFighters();
    void slideStatusIn();
    void startSide(Team& heroes, Team& pets, Team& zuvuvors, Team& supporters, bool shield);
    void reachFinish(int result);
    void sendFinish(int finishType);
    void playIntro();
    void followIntroBones();
    void followResultBones();
    void setSupportIcon(bool mine, SupporterCoolTimeIcon* icon);
    void buildSupporterSide(bool mine);
    void toggleSupporters(bool mine);
    void setActiveIcon(bool mine);
    void playSkills(bool mine);
    void setSkillActivate(bool mine, Character* supporter, bool active);
    void playSkillIcon(bool mine, Character* supporter);
    // At the finish the icons stop counting and run no skill; on leaving they stop altogether.
    void stopSupporterIcons(bool deactivate);
    void releaseSupporterIcons();
    void playResultAnimation(int type);
    void drawResultTexts(int type, int gradeChange, int scoreChange, int reward, bool gradeFlag,
                         const std::string& gradeIcon, const std::string& gradeName);
    void leaveOnAlert(const std::string& text);
    // False, with the refusal's alert shown, when the reply names no opponent to fight.
    bool acceptMatching(const PacketManager::Arena::NewArenaOpponent& reply, bool newArena);
    void startNextMatch(PacketManager::Arena::NewArenaOpponent& reply, int enemyId, int slotType, bool bonusesFirst);
    void sendRoundFinish(int result);
    void nextRound(int result);
    void putBackOnDefaultPositions();
    void onBuffEvent(const platform::SkeletonEvent& event);
    void buildTeamPart(bool mine);
    void drawMyTexts(int arenaType);
    void drawEnemyTexts(int arenaType, int score);
    void bindLists(Character* actor, bool mine, bool withPets);
    Character* makeHero(InfoCharacter* record, bool mine, const platform::Vec2& position, bool withHitCallback);
    void addBeside(InfoCharacter* record, bool mine, const platform::Vec2& first, const platform::Vec2& offset,
                   Team& list);
    void addSupporter(InfoUnit* record, bool mine);
    void removeSide(bool mine);
    void unbindStatusItems(bool mine);
    std::size_t statusSlots(bool mine) const;
    void clearLists();
};
