#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/rewards/struct_monster_kill.h"
#include "data/rewards/struct_reward.h"
#include "platform/core/geometry.h"
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "platform/input/event.h"
#include "platform/scene/layer_color.h"
#include "scene/damage_label_pool.h"
#include "scene/town/town_character.h"
#include "state/user_info_property.h"
#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"

namespace platform {
class SocketTransport;
class SocketIOClient;
}  // namespace platform
class Battle;
class CellMainObject;
class Character;
class CharacterNode;
class GameSceneUI;
class InfoContentLock;
class InfoDungeon;
class NetworkManager;
class InfoDungeonDefense;
class InfoDungeonEvent;
class InfoDungeonPet;
class InfoDungeonTower;
class InfoDungeonTowerBoss;
class InfoMonster;
class InfoMirrorMap;
class InfoPubDungeonFloor;
class InfoTown;
class InfoWorldMap;
class Office;
class Town;
class TownCharacter;
class TownPub;
class InfoNewTimingPackage;
class PopupBase;
class InfoGuild;
class InfoGuildRaidBoss;
class InfoGuildRaidLevel;
class InfoPubDungeonFloorTile;
class InfoQuestNormal;

// The main play scene: a colour layer alone in an engine scene. One exists while play runs.
class GameScene : public platform::LayerColor {
public:
    // An engine scene holding a new main scene; empty when the main scene cannot be built.
    static platform::Scene* createScene();
    // Null outside the main scene.
    static GameScene* getInstance();

    // The colour layer, the back key, the field and its controllers, the HUD, the first data (or
    // tutorial 1 first), the weekly notifications and the touch listener, in that order.
    bool init() override;
    void initUI();
    // The data reads after login, behind the held loading popup and the cloud; they start once
    // tutorial 1 is not playing (game_scene_first_packets.cpp).
    virtual void firstPacketStart();
    // Fills the queue of first reads after the resync's reply and sends the first; the reply is
    // not read.
    void firstPacketSetting(const char* reply);
    // The per-frame work of the scene; it runs after its controllers' updates.
    void update(float dt) override;

    // Only the back key acts: the first of the open things in priority order is closed, or the
    // exit confirmation opens.
    void onKeyReleased(platform::EventKeyboard::KeyCode key, platform::Event* event);
    // The field decorations' listeners: a "sound" event plays its sound; finished one-shot
    // markers hide.
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void spineCompleteListener(platform::TrackEntry* entry);

    // The system popups the back key reaches, set once at start by the layer that owns them; an
    // entry left unset counts as closed.
    struct SystemPopups {
        std::function<bool()> isClosePopup;
        std::function<void()> showClosePopup;
        std::function<void()> hideClosePopup;
        std::function<bool()> isAlertPopup;
        std::function<void()> hideAlertPopup;
        std::function<bool()> isEditPopup;
        std::function<void()> hideEditPopup;
        std::function<bool()> isLoadingPopup;
        // The loading popup; a held one blocks touches and goes only with a forced hide.
        std::function<void(bool held)> showLoadingPopup;
        std::function<void(bool force)> hideLoadingPopup;
    };
    static void SetSystemPopups(SystemPopups popups);
    // The slots the layers above fill: the system popups, the popup installer, the intro scene,
    // the attendance popup.
    static void ListHooks(HookSlots& into);
    static void ListAttendHooks(HookSlots& into);

    // The field nodes, the decorations and the controllers that initUI builds; null when one could
    // not be made.
    platform::Node* getFieldRoot() const { return fieldRoot; }
    platform::Scale9Sprite* getFieldGround() const { return fieldGround; }
    platform::Node* getMapBackLayer() const { return mapBackLayer; }
    platform::Node* getMapFrontLayer() const { return mapFrontLayer; }
    platform::Node* getMapEffectLayer() const { return mapEffectLayer; }
    platform::Node* getExitMarkerLayer() const { return exitMarkerLayer; }
    // Index 0 right, 1 left, 2 down, 3 up.
    platform::Node* getExitMarker(int index) const;
    platform::SkeletonAnimation* getExitMarkerSkeleton(int index) const;
    platform::SkeletonAnimation* getEntranceGroundA() const { return entranceGroundA; }
    platform::SkeletonAnimation* getEntranceOpenA() const { return entranceOpenA; }
    platform::Node* getEntranceTouchA() const { return entranceTouchA; }
    platform::SkeletonAnimation* getEntranceGroundB() const { return entranceGroundB; }
    platform::SkeletonAnimation* getEntranceOpenB() const { return entranceOpenB; }
    platform::Node* getEntranceTouchB() const { return entranceTouchB; }
    platform::Node* getPortalNode() const { return portalNode; }
    platform::SkeletonAnimation* getPortalWaySkeleton() const { return portalWaySkeleton; }
    platform::SkeletonAnimation* getDungeonStoneSkeleton() const { return dungeonStoneSkeleton; }
    platform::SkeletonAnimation* getClearParticleSkeleton() const { return clearParticleSkeleton; }
    platform::SkeletonAnimation* getMapMoveSkeleton() const { return mapMoveSkeleton; }
    platform::SkeletonAnimation* getBattleTargetSkeleton() const { return battleTargetSkeleton; }
    platform::Sprite* getDungeonMask() const { return dungeonMask; }
    platform::Sprite* getSelectMarkA() const { return selectMarkA; }
    platform::Sprite* getSelectMarkB() const { return selectMarkB; }
    platform::Sprite* getRangeMark() const { return rangeMark; }
    platform::Node* getGuideLineRoot() const { return guideLineRoot; }
    const std::vector<platform::Sprite*>& getGuideLineDots() const { return guideLineDots; }
    Battle* getBattle() const { return battle; }
    Town* getTown() const { return town; }
    TownPub* getTownPub() const { return townPub; }
    Office* getOffice() const { return office; }
    GameSceneUI* getHud() const { return hud; }
    const platform::Size& getVisibleSize() const { return visibleSize; }
    // What the portrait checks keep between calls.
    std::map<int, unsigned int>& getPortraitProgress() { return portraitProgress; }
    std::vector<int>& getPortraitCounters() { return portraitCounters; }

    // The player's position (field_positions): what kind of place it is and the records of it.
    bool isDungeon() const;
    bool isDungeonPub() const;
    bool isPub() const;
    bool isDungeonDefense() const;
    bool isDungeonContaminatedLab() const;
    bool isDungeonMinimap() const;
    bool isDungeonRuinsExpedition() const;
    bool isDungeonBuffSelect() const;
    bool isDungeonAncientBoss() const;
    bool isDungeonHalloween() const;
    bool isDungeonIndiana() const;
    bool isDungeonGMRaid() const;
    // Any dungeon-like content, pub-dungeon floors included; the pub field itself is none.
    bool isAllTypsDungeon() const;
    // Field-type tests; 0 stands for the field shown now, except for isDungeonField.
    bool isEntryField(int fieldType) const;
    bool isBattleField(int fieldType) const;
    bool isDungeonField(int fieldType) const;
    // The world field at (x, y) is 50 levels or more above the field team's average, for an
    // account below level 50 whose team averages below 200.
    bool isDangerZone(int x, int y) const;
    // Recomputes the records of the place the player stands on; the outdoor field the team came
    // from is kept while it is in a content.
    void setCurrentWorldMapData();
    InfoWorldMap* getCurrentWorldMap() const { return currentWorldMap; }
    InfoWorldMap* getCurrentFieldMap() const { return currentFieldMap; }
    InfoPubDungeonFloor* getCurrentDungeonPubFloor() const { return currentPubFloor.get(); }
    InfoMirrorMap* getCurrentMirrorMap() const { return currentMirrorMap; }
    // The mirror map entered, also kept in the player state by level.
    void setMirrorMap(int level, InfoMirrorMap* map);

    // Puts the cloud cover over the field, creating it on first need.
    void readyCloudAnimation();
    // Lifts the cloud cover; the cover is gone 1.3 s later.
    void startCloudAnimation();
    // Set from the moment the cloud is readied until it has lifted.
    platform::Layer* getCloudLayer() const { return cloudLayer; }

    // The player stands in the creature dungeon, or in the creature park: both coordinates of the
    // player's position are that content's special code.
    bool isDungeonZuvuvor() const;
    bool isDungeonMonPark() const;
    // The contents whose fights read the player's position: guild-raid places 1101..1108, the
    // tower, the egg and carrot pet dungeons, the mirror map and the tribe tower.
    bool isDungeonGuildRaid() const;
    bool isDungeonTower() const;
    bool isDungeonEgg() const;
    bool isDungeonCarrot() const;
    bool isDungeonMirrorMap() const;
    bool isDungeonTribeTower() const;
    // The pub-dungeon floor tile being fought on, borrowed; null outside a pub floor.
    InfoPubDungeonFloorTile* getCurrentDungeonPubFloorTile() const { return currentPubFloorTile.get(); }
    void setCurrentDungeonPubFloorTile(InfoPubDungeonFloorTile* tile);

    // The field the actors fight on: its node, the object nodes that can hide the leader and the
    // building rectangles they walk around. The field drawing fills them.
    platform::Node* getField() const;
    platform::RefVector<platform::Node>& getBlockingObjects() { return blockingObjects; }
    std::vector<platform::Rect>& getBlockedAreas() { return blockedAreas; }
    // The field shown now has battles: no town, pub or entrance field.
    bool isBattleField() const { return isBattleField(0); }
    // The leader of the player's side in the battle, chosen first when none is (game_scene_leader.cpp);
    // null only without a team.
    Character* getLeaderCharacter() const;
    // Chooses the leader of the battle's team: the member in the device's leader slot, else the
    // first with a slot, else the first. The leader flags live on the actors, so the choice leaves
    // the scene itself unchanged; `chosen` is read only on the office field.
    // On the office field the leader is the chosen office NPC, or the first one; elsewhere the
    // choice is the team's, by the stored leader slot.
    void setLeaderCharacter(CharacterNode* chosen) const;
    // The office NPC that leads on the office field; null elsewhere or when none does.
    CharacterNode* getOfficeLeader() const;
    // The formation offset of a team slot from the leader, by the device's leader slot.
    static platform::Vec2 getUnitPosition(int slot);
    // --- Where the enemies stand (game_scene_positions.cpp): a spawn point of an enemy slot in the
    // content shown; on battle fields a random point in the slot's cell of a 5 by 5 grid (10 by
    // 10 in the defense and the stages of battle type 2).
    platform::Vec2 getMonsterSpawnPosition(int slot) const;

    // The kit signed the player out, or the account was deleted: forget the login and the
    // server choice and start again at a new intro scene. Neither reads the kit's answer, and
    // neither needs a running main scene: the kit may sign out during the intro's login.
    // The result is the kit's answer code (ZubPelkin::RESULT).
    static void OnSignOut(int result, const std::vector<std::string>* strings);
    static void OnDeleteOut(int result, const std::vector<std::string>* strings);

    // What the layers above give the main scene, each registered once as the program starts: the
    // system popups a new main scene builds over itself, and the scene play starts again at.
    using PopupInstaller = void (*)(platform::Node* scene);
    using SceneFactory = platform::Scene* (*)();
    static void SetPopupInstaller(PopupInstaller installer);
    // Moves the system popups over another scene's layer (the arena's), through the installer.
    static void InstallSystemPopups(platform::Node* parent);
    static void SetIntroSceneFactory(SceneFactory factory);
    // --- For the options and account popups: a new intro scene replaces the running one;
    // nothing while no factory is set.
    static void ReplaceWithIntroScene();

    // Rewards and quest counters (game_scene_rewards.cpp). A reward goes to the player state;
    // setReward sets an absolute amount and redraws the top bar. The counters advance the records
    // of that condition type; the callbacks run once they are done.
    using CountDone = std::function<void()>;
    // `lock` also locks added equipment.
    void addReward(const StructReward& reward, bool lock);
    void addReward(int type, int index, int count);
    // An account reward (type 10) takes the index as the new level and the count as the new
    // experience, in both three-value forms.
    void setReward(int type, int index, unsigned int amount);
    void setReward(const StructReward& reward);
    // What a rise of the account level opens: unlocks, the level package mark, the overlay, the
    // level achievement and the timed offers of the new level.
    void accountLevelUp(int level);
    void addUserZuvuvorPassQuestCount(int type, int amount, const CountDone& done);
    void addUserPassQuestCount(int type, int amount, const CountDone& done);
    // The two event passes' missions (types 99997 and 99998), while their events run.
    void addUserPassEventQuestCount(int type, int amount, const CountDone& done);
    void addUserGuildQuestCount(int type, int amount, const CountDone& done);
    // Portraits and titles (game_scene_portraits.cpp). Something that may earn the portrait of
    // that trigger happened; `value` and `extra` depend on the trigger. The counts and the two
    // arena win streaks (0: arena 0, 1: arena 3) last as long as the scene.
    void checkPortraitCondition(int trigger, int value, int extra);
    // The costume a costume portrait (126 to 149) stands for, or -1.
    static int getCostumeIdxByPortraitIdx(int portrait);
    // Grants at once: tells the server, toasts the title, marks it owned and new.
    void sendGetPortrait(int portrait);
    // --- The progress counters (game_scene_counters.cpp). Each advances the records of its kind
    // that watch the type, announces a record just completed and lights its alarm; only town
    // quests and the main quest tell the server. A callback runs only where its counter says.
    // Achievements: level-like types keep the larger value; the callback runs on completion;
    // the pass missions of the same type always follow.
    void addUserAchievementCount(int type, int amount, const CountDone& done);
    // One counter per type, shared by the week's missions of the type.
    void addUserWeekMissionCount(int type, int amount);
    // Every period's quest of that index; at most one toast, and the callback only after it.
    void addUserDailyQuestCount(int type, int amount, const CountDone& done);
    // The player's town quests of the type and target. `sendNow` only reports `value` to the
    // server; otherwise the progress grows and a quest completed sends the value of every quest
    // of that type and target, then the callback runs.
    void addUserQuestCount(int type, int target, int amount, int value, bool sendNow, const CountDone& done);
    // The current main quest, when the type and its target or position match.
    void addUserMainQuestCount(int type, int target, int amount);
    void sendUpdateMainQuestCount(int amount);
    // The number of tries out of `tries` that a chance of `percent` in a hundred lets through,
    // drawn from the shared random engine.
    static int drawSuccesses(float percent, int tries);
    // The dungeon being shown; borrowed from the tables, null when none.
    InfoDungeon* getCurrentDungeon() const { return currentDungeon; }
    void setCurrentDungeon(InfoDungeon* dungeon) { currentDungeon = dungeon; }

    // The scene's plain values, in slot order. NewBee and ReturnUser tell whether the newcomer and
    // returning-player attendances are open, their indexes the day last checked in on.
    USER_INFO_PROPERTY(bool, IsTreeAnimIng, false)
    // The area of the record the last redraw drew (a dungeon's or pub floor's own tile inside
    // those), and the one before it.
    USER_INFO_PROPERTY(int, CurrentFieldArea, 0)
    USER_INFO_PROPERTY(int, BeforeFieldArea, 0)
    USER_INFO_PROPERTY(bool, CurrentFieldNew, false)
    USER_INFO_PROPERTY(int, BeforeFieldType, 0)
    USER_INFO_PROPERTY(bool, PortalMove, false)
    // 1 world field, 2 town, 9 office, 108 pub, the entrance and inner types of each content.
    USER_INFO_PROPERTY(int, CurrentFieldType, 1)
    USER_INFO_PROPERTY(CellMainObject*, MainObject, nullptr)
    USER_INFO_PROPERTY(bool, MoveProcessing, false)
    USER_INFO_PROPERTY(bool, ChangeCharacter, false)
    USER_INFO_PROPERTY(bool, CameraAccelerate, false)
    USER_INFO_PROPERTY(platform::Vec2, CameraAnchor, platform::Vec2::ZERO)
    USER_INFO_PROPERTY(int, CurrentTime, 0)
    USER_INFO_PROPERTY(int, NewAttendIndex, 0)
    USER_INFO_PROPERTY(bool, NewBee, false)
    USER_INFO_PROPERTY(bool, NewBeeAttended, false)
    USER_INFO_PROPERTY(bool, ReturnUser, false)
    USER_INFO_PROPERTY(bool, ReturnUserAttended, false)
    USER_INFO_PROPERTY(int, ReturnUserAttendIndex, 0)
    USER_INFO_PROPERTY(bool, DamageTestField, false)
    USER_INFO_PROPERTY(bool, DamageTestFieldDeckPopup, false)
    USER_INFO_PROPERTY(int, DamageTestFieldLevel, 0)
    USER_INFO_PROPERTY(int, DamageTestFieldTime, 0)
    USER_INFO_PROPERTY(bool, DamageTestFieldStun, false)
    USER_INFO_PROPERTY(bool, DamageTestFieldFrozen, false)
    USER_INFO_PROPERTY(bool, DamageTestFieldFetter, false)
    USER_INFO_PROPERTY(bool, DamageTestFieldBleeding, false)
    USER_INFO_PROPERTY(int, DamageTestFieldX, 0)
    USER_INFO_PROPERTY(int, DamageTestFieldY, 0)
    USER_INFO_PROPERTY(bool, DamageTestFieldHideTop, false)
    USER_INFO_PROPERTY(float, GuildTimeOut, 0.0f)
    // Finishes a town quest whose goal is reached (finish type 0, from the field).
    void sendFinishUserQuest(int town, int npc, int quest);
    // Finishes a town quest behind the loading overlay; `done` gets whether the server took it.
    // A null quest does nothing.
    using FinishDone = std::function<void(bool accepted)>;
    void sendFinishUserQuest(InfoQuestNormal* quest, bool finishType, bool flag, const FinishDone& done);
    // Reads the chapter pass when one starts or ends at the player's main quest.
    void loadChapterPass();
    // Finishes the current main quest behind the loading overlay; what follows the finish runs
    // once the reply's story and reward toast have closed (game_scene_main_quest_finish.cpp). With
    // the mission tab's test switch on in a build with the developer tools showing its statistics, the quest
    // moves on here and nothing is sent.
    void sendFinishUserMainQuest();
    // The offers a reached level or a finished main quest brings (game_scene_rewards.cpp). Every
    // timed offer of that type not bought yet and accepted by `due` opens its popup, the table
    // walked from its last record.
    using TimingOfferTest = std::function<bool(const InfoNewTimingPackage& offer)>;
    void openTimingOffersOf(int type, const TimingOfferTest& due);
    // Only the last pay-back record of that type and first value, not bought and with time left,
    // is looked at: offered while its package is still on sale and not being bought.
    void openPayBackOf(int type, int value);
    // Timing offers (game_scene_timing_packages.cpp). The tests of an offer against a trigger
    // value: the offer's type is the value, the player's level reaches the offer's and the offer
    // is open; the daily event's test: open and not of type 1.
    static bool checkTimingPackageCondition_deys_n_achieve_list(const InfoNewTimingPackage& offer, int type);
    static bool checkTimingPackageCondition_package_list(const InfoNewTimingPackage& offer, int type);
    static bool checkTimingPackageCondition_first_packet(const InfoNewTimingPackage& offer);
    // Type 3: the offer's level is the player's own, and the passed level reaches its minimum.
    static bool checkTimingPackageCondition_account_level(const InfoNewTimingPackage& offer, int level);
    // Type 5: the offer of the package id names the finished main quest.
    static bool checkTimingPackageCondition_achieve_main_quest(const InfoNewTimingPackage& offer, int packageId,
                                                               int mainQuestIdx);
    // Types 15 to 17: a creature seal's level, the seal counts, the fails of one seal.
    static bool checkTimingPackageCondition_zazidudi_level(const InfoNewTimingPackage& offer, int sealLevel);
    static bool checkTimingPackageCondition_zazidudi_count(const InfoNewTimingPackage& offer, int countA, int countB);
    static bool checkTimingPackageCondition_zazidudi_fail_count(const InfoNewTimingPackage& offer, int zuvuvor, int seal,
                                                                bool idle);
    // The offer popup of a store package id, on the HUD, while its special limited package can
    // still be bought; `replace` closes an offer popup already open first. The top bar's event
    // buttons are rebuilt.
    void createTimingPackagePopup(int packageId, bool replace);
    // Set once at start by the layer that owns the offer popup.
    using TimingPackagePopupFactory = PopupBase* (*)(int packageId, bool isAutoOpen);
    // Answers the factory it replaces.
    static TimingPackagePopupFactory SetTimingPackagePopupFactory(TimingPackagePopupFactory factory);
    static void ListTimingPackageHooks(HookSlots& into);
    // Redraws the hero and team screens after a rented costume was taken off; returns the team
    // type the hero screen shows, whose bonuses are counted again. Set by the hero screens.
    using CostumeTakeOffRedraw = int (*)();
    static CostumeTakeOffRedraw SetCostumeTakeOffRedraw(CostumeTakeOffRedraw redraw);
    static void ListUpdateHooks(HookSlots& into);
    // The offer popup of a store package id, opened by the player (not yet listed); null while
    // no layer registered one.
    static PopupBase* makeTimingPackagePopup(int packageId, bool isAutoOpen);
    // Guild (game_scene_guild.cpp). The boss of the battle's raid index and tile, the table's last
    // boss when none has both; null without a battle or boss rows. Looked up again only when the
    // index or the tile changed.
    InfoGuildRaidBoss* getCurrentGuildRaidBoss();

    // --- Chat link (game_scene_chat.cpp) ---
    // (Re)opens the chat connection to GameUrlSetting::GetChatUrl with a new manager, closing the
    // previous connection first. The argument is the scheduler's and is not used. Without a chat
    // address the link stays down.
    void ConnectChatServer(float delay);
    // One ConnectChatServer 5 s later; a reconnect already pending is kept, not doubled.
    void ReConnectChatServer();
    // Closes the connection and marks the link down.
    void DisconnectChatServer();
    // The sends go out only on a confirmed link; otherwise they are dropped.
    void SendJoinChatRoom(const std::string& room);
    void SendLeaveChatRoom(const std::string& room);
    void SendChatMessage(const std::string& channel, const std::string& message, int useridx, const std::string& name,
                         int emblemidx, const std::string& guild_name, int emblem1, int emblem2, int emblem3);
    // The rooms joined on the current link, in order.
    const std::vector<std::string>& getJoinedChatRooms() const { return joinedChatRooms; }
    bool isChatConnected() const;
    bool isChatReconnectPending() const;
    // The transport of every later chat connection; empty: a WebSocket. Set by the tests.
    using ChatTransportFactory = std::function<std::shared_ptr<platform::SocketTransport>()>;
    static void SetChatTransportFactory(ChatTransportFactory factory);
    std::shared_ptr<platform::SocketIOClient> chatClient;
    std::shared_ptr<NetworkManager> chatManager;

    // --- Walking to the town (game_scene_field_move.cpp) ---
    // The town nearest to the outdoor field among those already entered, else town 101; null,
    // logged, when the tables lack town 101 or its world field.
    InfoTown* getFindNearTown() const;
    // Moves the team to world-map field (x, y) with the direction (E_DIRECTION): the wipe, the
    // position save and the redraw; the completion runs once after that redraw.
    using FieldMoveDone = std::function<void()>;
    void fieldMove(int x, int y, int direction, const FieldMoveDone& done);

    // --- What the hero window needs of the main scene (game_scene_hero_window.cpp) ---
    // Applies an edited team: the damage meters reset, the battle's own side and supporters
    // rebuilt and the battle started again, the town's walkers, the HUD, the deck passives and
    // the battle score follow it.
    void setMyTeam();
    // Every portrait the saved state can earn re-tested; triggers that need a caller's value or
    // a live battle are left out.
    void checkPortraitConditionAll();
    // --- end of the hero window's needs ---

    // --- Watched adverts reported (game_scene_ads.cpp) ---
    // Behind the loading popup, 2 s later (on the next frame while the advert pass, product 4003,
    // has days left), the report; then the callback runs, whatever the result, and the loading
    // popup hides. An answer that comes once the main scene is gone does nothing.
    // The second form hands the callback the report's result (0 when none came).
    using FinishAdsDone = std::function<void()>;
    using FinishAdsResult = std::function<void(int result)>;
    void sendFinishAds(int resourceTimeType, int adsChoiceType, bool flag, const FinishAdsDone& done);
    void sendFinishAds(int resourceTimeType, int adsChoiceType, bool flag, const FinishAdsResult& done);
    // The report's answer (the verified body, null when none came): applied, then the callback
    // gets the result and the loading popup hides; with no main scene, nothing happens.
    static void recvFinishAds(const char* body, int resourceTimeType, bool flag, const FinishAdsResult& done);
    // --- end of the watched adverts ---

    // Floating damage numbers (game_scene_damage_labels.cpp): the first free label of the ground's
    // pool of 50, the last one when all are busy; hiding a label gives it back.
    platform::Label* getDmgLabel();
    void hideDmgLabel();

    // --- Entering the contents (game_scene_content_joins.cpp) ---
    // Each join moves the player's world position to the content's place (the previous one
    // kept), starts the field change, marks the team to be rebuilt and rebuilds the deck passives
    // of the content's slot type; the world-map dungeon is entered where its field stands.
    void dungeonJoin();
    void dungeonPetEggJoin();
    void dungeonPetCarrotJoin();
    void dungeonTowerJoin();
    void dungeonDefenseJoin();
    void dungeonContaminatedLabJoin();
    void dungeonGMRaidJoin();
    void dungeonMinimapJoin();
    void dungeonRuinsExpeditionJoin();
    void dungeonBuffSelectJoin();
    void dungeonGuildRaidJoin();
    void dungeonHalloweenJoin();
    void dungeonMirrorMapJoin();
    void dungeonIndianaTileJoin();
    void dungeonMonParkJoin();
    void dungeonAncientBossJoin();
    void dungeonZuvuvorJoin();
    void dungeonTribeTowerJoin();
    // The joins made, by operation name, in order: the battle layer reads the last.
    const std::vector<std::string>& getContentJoins() const { return contentJoins; }
    // The field change to the player's new world position; counted until the field drawing runs it.
    void moveAnimationStart();
    int getMoveAnimationStarts() const { return moveAnimationStarts; }
    // Whether the advert pass (shop product 4003) has days left: adverts are then skipped.
    static bool isAdvertPassActive();
    // The rewards of the running content, gathered for its result screen.
    void clearTempReward() { tempRewards.clear(); }
    void addTempReward(int type, int index, int count);
    std::vector<StructReward>& getTempReward() { return tempRewards; }
    // --- end of entering the contents

    // --- What the battle asks of the main scene (game_scene_battle_field.cpp) ---
    // Where the member of that team slot comes in on the ground (game_scene_positions.cpp): by
    // the content, else by the side the team arrived from, keeping its formation offset.
    platform::Vec2 getUnitSpawnPosition(int slot) const;
    // The monster records of tile (x, y) of that numbered dungeon, or of the current tile for
    // dungeon 0: one per pattern row that names a record (rows naming none or a missing one are
    // skipped), with the tile's levels written into them; the list holds each record.
    platform::RefVector<InfoMonster> getCurrentMonster(int dungeonIndex, int x, int y) const;
    // The field's scale set to `startScale`, then after `delay` scaled to the player's field scale
    // over `duration`; `done` runs at the end.
    void cameraScaleAnimation(float delay, float duration, float startScale, std::function<void()> done);
    // The callback of the last zoom; a later zoom replaces it, and it stays once run.
    std::function<void()> cameraScaleCallback;
    // The content records of the current run, each remembered as the last one looked up
    // (game_scene_content_records.cpp); null when the table has none. Defense level 0 stands for
    // the battle's current defense level.
    InfoDungeonDefense* getCurrentDungeonDefense(int defenseIndex);
    InfoDungeonPet* getCurrentDungeonPet(int level);
    InfoDungeonTower* getCurrentDungeonTower(int index);
    InfoDungeonTowerBoss* getCurrentDungeonTowerBoss(int index);
    // The event-dungeon record of the player's event dungeon level.
    InfoDungeonEvent* getCurrentDungeonEvent();
    // Draws the field the player stands on: its records, the team rebuilt and the battle joined.
    void drawMap();
    // --- end of the battle's needs ---

    const char* getTypeName() const override { return "GameScene"; }

protected:
    GameScene();
    ~GameScene() override;

    // The scene's touches (camera and drags); nothing is taken until the camera is built.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

private:
    void initCloudAnimation();
    void initExitMarkers();
    void initEntrances();
    void initFieldDecorations();
    void initControllers();
    void initFieldMarks();
    void initDamageLabels();
    void scheduleWeeklyNotifications();
    static void resetPlayerForNewLogin();
    // The system popups (alerts, toasts, loading) built over this scene, as on every start.
    void attachSystemPopups();
    platform::SkeletonAnimation* fieldSkeleton(const std::string& base);

    platform::Size visibleSize;
    platform::Layer* cloudLayer = nullptr;
    platform::Node* fieldRoot = nullptr;
    platform::Scale9Sprite* fieldGround = nullptr;
    platform::Node* mapBackLayer = nullptr;
    platform::Node* mapFrontLayer = nullptr;
    platform::Node* mapEffectLayer = nullptr;
    platform::Node* exitMarkerLayer = nullptr;
    std::vector<platform::Node*> exitMarkers;
    std::vector<platform::SkeletonAnimation*> exitMarkerSkeletons;
    platform::SkeletonAnimation* entranceGroundA = nullptr;
    platform::SkeletonAnimation* entranceOpenA = nullptr;
    platform::Node* entranceTouchA = nullptr;
    platform::SkeletonAnimation* entranceGroundB = nullptr;
    platform::SkeletonAnimation* entranceOpenB = nullptr;
    platform::Node* entranceTouchB = nullptr;
    platform::Node* portalNode = nullptr;
    platform::SkeletonAnimation* portalWaySkeleton = nullptr;
    platform::SkeletonAnimation* dungeonStoneSkeleton = nullptr;
    platform::SkeletonAnimation* clearParticleSkeleton = nullptr;
    platform::SkeletonAnimation* mapMoveSkeleton = nullptr;
    platform::SkeletonAnimation* battleTargetSkeleton = nullptr;
    platform::Sprite* dungeonMask = nullptr;
    platform::Sprite* selectMarkA = nullptr;
    platform::Sprite* selectMarkB = nullptr;
    platform::Sprite* rangeMark = nullptr;
    platform::Node* guideLineRoot = nullptr;
    std::vector<platform::Sprite*> guideLineDots;
    platform::RefVector<platform::Node> blockingObjects;
    std::vector<platform::Rect> blockedAreas;
    Battle* battle = nullptr;
    Town* town = nullptr;
    TownPub* townPub = nullptr;
    Office* office = nullptr;
    GameSceneUI* hud = nullptr;
    std::map<int, unsigned int> portraitProgress;
    bool portraitRuleHolds(int trigger, int value, int extra);
    // 1009 after `value` seconds; 1040 after 12 hours in an area-6 town with hero 101 in team 0.
    void grantLater(int trigger, int value);
    std::vector<int> portraitCounters;
    InfoWorldMap* currentWorldMap = nullptr;
    InfoWorldMap* currentFieldMap = nullptr;
    // The pub floor and tile shown are held: a new entry replaces the player's floors while the
    // run still stands on the old ones, and the map record shown is the tile's own.
    platform::RefPtr<InfoPubDungeonFloor> currentPubFloor;
    InfoMirrorMap* currentMirrorMap = nullptr;
    InfoDungeonPet* cachedDungeonPet = nullptr;
    InfoDungeonTower* cachedDungeonTower = nullptr;
    InfoDungeonTowerBoss* cachedDungeonTowerBoss = nullptr;
    InfoDungeonDefense* cachedDungeonDefense = nullptr;
    InfoDungeonEvent* cachedDungeonEvent = nullptr;
    InfoDungeon* currentDungeon = nullptr;
    InfoGuildRaidBoss* currentGuildRaidBoss = nullptr;
    int currentGuildRaidIndex = 0;
    int currentGuildRaidTile = 0;
    std::vector<std::string> joinedChatRooms;
    platform::RefPtr<InfoPubDungeonFloorTile> currentPubFloorTile;
    DamageLabelPool damageLabels;
    // Entering the contents: the steps some joins add to the common ones.
    struct JoinSteps {
        bool hideLeaderMarks = false;
        // The minimap shows the actors' points instead of the tiles.
        bool pointView = false;
        std::function<void()> beforeMove = {};
    };
    // A main quest hunting in the dungeon about to be entered switches its auto-run on.
    void startMainQuestAutoIn(const InfoDungeon& dungeon);
    void joinContent(const char* name, int code, int slotType, JoinSteps steps);
    void joinContent(const char* name, int code, int slotType);
    // Writes the player's position, the previous one kept where a coordinate changes.
    static void moveWorldPosition(int x, int y, int mapIndex);
    std::vector<std::string> contentJoins;
    int moveAnimationStarts = 0;
    std::vector<StructReward> tempRewards;

public:
    // The guild-raid level of the battle's raid index (game_scene_guild_raid_level.cpp); looked up
    // again only when the index changed, null without a battle or level rows.
    InfoGuildRaidLevel* getCurrentGuildRaidLevel();
    InfoGuildRaidLevel* currentGuildRaidLevel = nullptr;
    int currentGuildRaidLevelIndex = 0;
    // Leaving the contaminated lab (game_scene_lab_exit.cpp): held heroes come back first.
    void dungeonContaminatedLabOut();
    // --- What the field's kill handling asks of the main scene (game_scene_tile_clears.cpp,
    // game_scene_portals.cpp) ---
    // The field's clear mark: hidden, or played once ("animation_boss_clear" in the boss dungeon)
    // with the clear counted; counted here too.
    void removeClearObject(bool animate);
    int getClearObjectRemovals() const { return clearObjectRemovals; }
    // Redraws the HUD's minimap.
    void drawMiniMap();
    // The four exit markers by the move state of each direction: visible with tag 1 while the
    // exit is open or locked, hidden with tag 0 where there is none (counted). hidePortal hides all.
    void drawPortal();
    void hidePortal();
    int getPortalDraws() const { return portalDraws; }
    // The entrance of the content standing on the drawn field, by its field type.
    void drawPortalDungeonJoin();
    // The way out of a cleared last boss floor.
    void drawPortalDungeonOut();
    // The cleared-dungeon presentation: the overlay, the way out, the stone and the shake that
    // lasts until the next redraw; counted.
    void drawClearDungeon();
    int getClearDungeonDraws() const { return clearDungeonDraws; }
    // The running event quests of that type and target values advance; one that reaches its
    // target is announced once.
    void addInfoEventQuestCount(int type, int value1, int value2, int amount);
    // The counting itself, reached through the message frame's event-quest entry.
    void countEventQuests(int type, int value1, int value2, int amount);
    // The newcomer event's quests of that type and target values advance, while that event runs;
    // one that reaches its target on an open day is announced.
    void addInfoInternQuestCount(int type, int value1, int value2, int amount);
    // The counting itself, reached through the message frame's newcomer-quest entry.
    void countInternQuests(int type, int value1, int value2, int amount);
    // --- Battle achievements (game_scene_battle_achievements.cpp): what kills and battle rewards
    // owe the progress counters. Rewards and bulk kills wait until their check; a kill on an
    // ordinary field is counted at once and only its town-quest count waits for the all-sync.
    void battleAchievementsRewardSetting(int type, int index, int count);
    void battleAchievementsMonsterSetting(int fieldType, int monsterId, int count);
    void battleAchievementsMonsterSettingSync(int fieldType, int monsterId);
    void battleAchievementsMonsterCheckSync(StructMonsterKill kill);
    void battleAchievementsRewardCheck();
    // `cleared`: the kills of a dungeon cleared without fighting.
    void battleAchievementsMonsterCheck(bool cleared);
    void battleAchievementsMonsterCheckAllSync();
    const std::vector<StructReward>& getPendingRewards() const { return pendingRewards; }
    const std::vector<StructMonsterKill>& getPendingKills() const { return pendingKills; }
    const std::vector<StructMonsterKill>& getSyncKills() const { return syncKills; }

private:
    // The GM raid entrance's speech bubble, cycling its lines.
    void buildGMSpeech();
    int clearObjectRemovals = 0;
    int portalDraws = 0;
    int clearDungeonDraws = 0;
    std::vector<StructReward> pendingRewards;
    std::vector<StructMonsterKill> pendingKills;
    std::vector<StructMonsterKill> syncKills;
    // --- end of the kill handling's needs ---

public:
    // --- The first data and the cloud lift (game_scene_first_packets.cpp, game_scene_attendance.cpp)
    // One step of the first reads: the next read with this as its callback, or the end once none
    // is left. The replies are not read.
    void firstPacketCallback(const char* reply);
    void firstPacketDone();
    // The reads still to send, the next one last.
    using FirstPacket = std::function<void(std::function<void(const char*)> callback)>;
    std::vector<FirstPacket> firstPacketQueue;
    platform::Sprite* cloudSprite = nullptr;
    platform::SkeletonAnimation* cloudSkeleton = nullptr;
    // The attendance read behind the loading popup; the callback gets the reply while the scene
    // and the HUD are still up.
    using AttendReply = std::function<void(const char* reply)>;
    void checkAttendPopup(const AttendReply& callback);
    // Opens the attendance popup unless `skip`; a rest time above 0 starts its countdown.
    // The popup shown, or null.
    PopupBase* showAttendPopup(bool skip, int restTime);
    // The attendance popup, built by the layer that owns it; null without one.
    using AttendPopupFactory = PopupBase* (*)();
    using AttendRestTimeSetter = void (*)(PopupBase* popup, unsigned int seconds);
    static void SetAttendPopupFactory(AttendPopupFactory factory, AttendRestTimeSetter restTime);
    static const SystemPopups& systemPopups();
    // The cloud's closing step: the office-tour tutorial when due, else the attendance check.
    void cloudLifted();
    // --- end of the first data

    // --- Leaving the contents (game_scene_content_exits.cpp) ---
    // Each exit puts the field team's saved equipment and passives back and returns the player to
    // the outdoor field it came from; the pub dungeon's to the pub field. The tower, pet and
    // defense exits do nothing while the player stands on their entrance field.
    void dungeonOutCommon();
    void dungeonOut();
    void dungeonTowerOut();
    void dungeonPetEggOut();
    void dungeonPetCarrotOut();
    void dungeonDefenseOut();
    void dungeonGuildRaidOut();
    void dungeonMonParkOut();
    void dungeonGMRaidOut();
    void dungeonMinimapOut();
    void dungeonRuinsExpeditionOut();
    void dungeonBuffSelectOut();
    void dungeonAncientBossOut();
    void dungeonHalloweenOut();
    void dungeonMirrorMapOut();
    void dungeonZuvuvorOut();
    void dungeonIndianaTileOut();
    void dungeonTribeTowerOut();
    // The pub dungeon: resumed on the last floor whose run of cleared tiles starts it; the next
    // floor's first tile; back to the pub field.
    void dungeonPubJoin();
    void dungeonPubJoinToNextFloor();
    void dungeonPubOut();
    // The leader's marks: both select marks, the range mark and the guide line.
    void setLeaderMarkVisible(bool visible);
    // Back from a match of the arena scene (game_scene_arena_return.cpp): the system popups and
    // the field team back, and the arena screen of that type open again.
    void drawReturnArena(int arenaType);
    // A new-arena hub still listed is shown again and reads its opponents anew; set once at start
    // by the layer that owns it.
    using ArenaHubReloader = void (*)(PopupBase* hub);
    static ArenaHubReloader SetNewArenaReloader(ArenaHubReloader reloader);
    static void ListArenaReturnHooks(HookSlots& into);
    // What the first visit of a place shows (game_scene_first_visits.cpp).
    bool isFirstArenaTown() const;
    bool isFirstBeachTown() const;
    bool isFirstDungeonEntry() const;
    bool isFirstRuverivTower() const;
    bool isFirstPetFarm() const;
    bool isFirstDefense() const;
    // --- end of leaving the contents

private:
    // The field team's saved equipment and supporter skills back on its heroes; the save data of
    // the battle's team and supporters.
    void reapplyFieldDeck();
    void saveBattleTeams();

public:

    // --- Content unlocks (game_scene_content_unlocks.cpp) ---
    // Announces one content that has just opened: its toast, its tutorial and the handled list
    // sent to the server; a toast-only content is announced on the way.
    void checkTutorial();
    // Announces that one content: closes the bottom menu and the popups, shows its unlock toast,
    // lists it as handled and sends the list, then starts its tutorial, after the opened tile's
    // reply when the content opens a tile. Works without a main scene: what is missing is skipped.
    static void announceContentUnlock(const InfoContentLock& lock);
    // Walks a held copy of the content-lock table in order, over the open locks that have a
    // tutorial and are not handled yet, until `visit` answers true.
    static void walkOpenTutorialLocks(const std::function<bool(const InfoContentLock&)>& visit);
    // The same over every lock with a tutorial not handled yet, open or not.
    static void walkTutorialLocks(const std::function<bool(const InfoContentLock&)>& visit);
    // --- end of content unlocks

    // --- Per-frame update, timers and field moves (game_scene_update.cpp, game_scene_field_move.cpp,
    // game_scene_map_redraw.cpp) ---
    // The one-second countdowns of buffs, and of every other timer of the player state.
    void checkBuffTimer();
    void checkTimer();
    // Reports the log-out time; its reply re-arms the offline reminder notification.
    void sendGuildTimeOut();
    // Per-frame nearness tests of the drawn field.
    void checkField();
    // The town's wanderers near the leader chat, one at a time; a chat ends once the leader
    // walks away.
    void checkTownCharacterTalk(const Character* leader);
    // Whether the team may leave the world field (0 yes, 1 not cleared here and never entered
    // there, 2 no field there); the second form tests a given target.
    int getFieldMove(int direction) const;
    int getFieldMove(int x, int y) const;
    // The same for a tile of the numbered dungeon or pub-dungeon floor.
    int getDungeonMove(int direction) const;
    // The position one step away in the direction; the position itself is unchanged.
    platform::Vec2 getDirectionPos(int direction) const;
    void fieldMove(int direction);
    void dungeonMove(int direction);
    void dungeonMove(int x, int y);
    void sendSaveCurrentPos();
    void recvSaveCurrentPosField(const char* reply);
    void recvSaveCurrentPosDungeon(const char* reply);
    void moveAnimationEnded();
    // A wipe without a move; the callback runs when the wipe has closed.
    void playMoveStartingAnimation(int direction, std::function<void()> done);
    void playMoveEndAnimation(int direction);
    // Writes a position keeping the previous value, as every move does.
    static void writePosition(int x, int y);
    static void writeDungeonIndex(int dungeon);
    float buffTimerAccum = 0.0f;
    float contentTimerAccum = 0.0f;
    float giftPollAccum = 0.0f;
    FieldMoveDone afterMoveCallback;
    bool parkFlingActive = false;
    // The camera (game_scene_camera.cpp): the field root placed so that the ground point stands at
    // the camera anchor, kept on screen below the top bar; the leader's markers; the park scroll.
    void moveField(float dt);
    void processMove(const platform::Vec2& point);
    void setCameraScale(float scale);
    void initCameraSetting();
    void onTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    void onTouchCancelled(platform::Touch* touch, platform::Event* event) override;
    void showZone();
    void hideZone();
    void checkInLane(platform::Touch* touch);
    // The lane (0..2) under the touch, the highest when they overlap; -1 outside. All lanes hide.
    int hideAndCheckInLane(platform::Touch* touch);
    static constexpr int kParkLanes = 3;
    platform::Vec2 parkScrollTarget;
    float parkFlingVelocity = 0.0f;
    float parkFlingDecay = 0.0f;
    float parkFlingDecayStep = 0.0f;
    std::vector<float> parkDragSteps;
    std::array<platform::Scale9Sprite*, kParkLanes> parkZoneFrames{};
    std::array<platform::Scale9Sprite*, kParkLanes> parkLaneHighlights{};
    // Compared only, never dereferenced after the frame it was marked in.
    const Character* markedTarget = nullptr;
    // The field drawing (game_scene_field_drawing.cpp): the looping music, the field's size, and
    // its scenery, buildings and blocked areas from the map object rows.
    void setBGM();
    void setFieldSetting();
    void setField();
    // The player's creatures wander a creature entrance (game_scene_field_creatures.cpp): up
    // to ten drawn at random, without the one placed in the field team. Any other field sends
    // them away.
    void setFieldCreatures(int fieldType);
    const platform::RefVector<TownCharacter>& getFieldCreatures() const { return fieldCreatures; }
    platform::RefVector<TownCharacter> fieldCreatures;
    // Every child of the ground but the kept ones ("160_summon", "NOT_REMOVE_NAME").
    void removeObjs();
    // The road drawn towards the neighbour (x, y) in that direction, and the sign of a town
    // neighbour on that side (1 up, 2 down, 3 left, 4 right); nothing where no field is.
    void setFieldWay(int direction, int x, int y);
    void setFieldSign(int x, int y, int side);
    // The map name of the pub level's interior: the "obj" of its first object row; empty when
    // the tables lack it.
    static std::string pubMapName();
    // The quest markers of the main-story objects follow the quest state.
    void drawFieldEvent();
    // A new list of the main-story objects on the field, each retained for the caller.
    std::vector<CellMainObject*> getMainObj() const;
    platform::RefVector<CellMainObject> mainObjectCells;
    // The sheets added to the sprite-frame cache for the area shown.
    std::vector<std::string> loadedAtlases;
    // The town tree of the tree event (game_scene_tree_event.cpp): the tree on the ground, and
    // its touch listener until the next redraw. Each touch asks the server for its gift while the
    // player's tree count is below setting 191. The Halloween form differs in its animations.
    void setTouchEvent_Tree();
    void setTouchEvent_Halloween();
    // The animation names of one form of the tree.
    struct TreeAnimations;
    // Takes the tree's touch listener off the dispatcher, if one is there.
    void removeFieldTouchListener();
    platform::EventListenerTouchOneByOne* getFieldTouchListener() const { return fieldTouchListener; }
    platform::SkeletonAnimation* getEventTree() const { return eventTree; }
    // --- end of the per-frame update and field moves ---

private:
    void placeEventTree(const TreeAnimations& names);
    void touchEventTree(const TreeAnimations& names);
    platform::EventListenerTouchOneByOne* fieldTouchListener = nullptr;
    // The tree placed by the last redraw; held by the ground and blockingObjects, never read
    // after the listener is gone.
    platform::SkeletonAnimation* eventTree = nullptr;
    // The object set the field is drawn from: a content's own record where it has one.
    int fieldObjectNumber() const;
    void placeMainObjects();
    bool checkExits(const Character& leader);
    // False when the frame ends there (a locked entrance's toast).
    bool checkEntrances(const Character& leader);
    // The HUD's event mark, and the legend button's mark while the legend event's reward is open.
    void drawEventAlarm();
    void dailyReset();
    // A pick-up summon event ended: its banner tab and popup show what is left.
    static void pickupEnded();
    // The guild raid's time and its bosses' play times, while the raid runs.
    static void countDownGuildRaid(InfoGuild& guild);
    // Rented costumes run out: taken off their hero, here and on the server, and dropped from the
    // player's list.
    static void expireTimedCostumes();
    static void costumeTakenOff();
    void drawLeaderMarks(Character& leader);
    bool touchInLane(const platform::Touch* touch, int lane) const;
    void finishMapRedraw();
    // The redraw's last step, by where the team arrived: the guide into the first dungeon, or
    // the creature park's camera, touches and lanes.
    void finishRedrawByPlace();
    void buildParkLanes();
public:
    // --- The quest auto-move's targets: the door of the dungeon on an entrance field, set by the
    // field drawing; null when the field has none ---
    platform::Node* getDungeonDoor() const { return dungeonDoor; }
    void setDungeonDoor(platform::Node* door) { dungeonDoor = door; }

private:
    platform::Node* dungeonDoor = nullptr;
    // --- end of the auto-move's targets

public:
    // --- Offers of the content runs (game_scene_timing_packages.cpp): `idle` asks for an offer
    // whose timer has not started, else for one whose timer runs.
    // Type 14: value 1 is the creature dungeon stage, value 2 the losses of it that unlock it.
    static bool checkTimingPackageCondition_dungeon_zuvuvor_fail(const InfoNewTimingPackage& offer, int stage, bool idle);
    // Type 18: value 1 is the tribe, value 2 the floor cleared.
    static bool checkTimingPackageCondition_tribe_clear(const InfoNewTimingPackage& offer, int tribe, int floor, bool idle);
    // --- end of the content runs' offers
};
