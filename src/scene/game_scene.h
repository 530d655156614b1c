#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/layer_color.h"
#include "scene/damage_label_pool.h"

namespace platform {
class Label;
class Layer;
class Node;
class Scene;
}  // namespace platform
class Character;
class GameSceneUI;
class InfoDungeon;
class InfoNewTimingPackage;
class PopupBase;
class InfoGuildRaidBoss;
class InfoPubDungeonFloorTile;
struct StructReward;

// The main play scene: a colour layer alone in an engine scene. One exists while play runs.
class GameScene : public platform::LayerColor {
public:
    // An engine scene holding a new main scene; empty when the main scene cannot be built.
    static platform::Scene* createScene();
    // Null outside the main scene.
    static GameScene* getInstance();

    bool init() override;
    void initUI();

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
    // The field area of the world-map tile the player stands on; 0 off the map.
    int getCurrentFieldArea() const;
    // The pub-dungeon floor tile being fought on, borrowed; null outside a pub floor.
    InfoPubDungeonFloorTile* getCurrentDungeonPubFloorTile() const { return currentDungeonPubFloorTile; }
    void setCurrentDungeonPubFloorTile(InfoPubDungeonFloorTile* tile) { currentDungeonPubFloorTile = tile; }

    // The field the actors fight on: its node, the object nodes that can hide the leader and the
    // building rectangles they walk around. The field drawing fills them.
    platform::Node* getField() const { return field; }
    platform::RefVector<platform::Node>& getFieldObjects() { return fieldObjects; }
    std::vector<platform::Rect>& getBuildingRects() { return buildingRects; }
    // 1 world field, 2 town, 4..6 dungeon fields, 20 a field without vertical moves, 108 pub.
    int getCurrentFieldType() const { return currentFieldType; }
    void setCurrentFieldType(int type) { currentFieldType = type; }
    // Fights happen everywhere but in the town and the pub.
    bool isBattleField() const;
    bool getDamageTestField() const { return damageTestField; }
    void setDamageTestField(bool running) { damageTestField = running; }
    // The leader of the player's side in the battle, or null.
    Character* getLeaderCharacter() const;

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
    static void SetIntroSceneFactory(SceneFactory factory);

    // Rewards and quest counters (game_scene_rewards.cpp). A reward goes to the player state;
    // setReward sets an absolute amount and redraws the top bar. The counters advance the records
    // of that condition type; the callbacks run once they are done.
    using CountDone = std::function<void()>;
    void addReward(const StructReward& reward, bool isNew);
    void addReward(int type, int index, int count);
    void setReward(int type, int index, unsigned int amount);
    void addUserDailyQuestCount(int type, int amount, const CountDone& done);
    void addUserPassQuestCount(int type, int amount, const CountDone& done);
    void addUserAchievementCount(int type, int amount, const CountDone& done);
    void addUserGuildQuestCount(int type, int amount, const CountDone& done);
    void checkPortraitCondition(int trigger, int value, int extra);
    // The dungeon being shown; borrowed from the tables, null when none.
    InfoDungeon* getCurrentDungeon() const { return currentDungeon; }
    void setCurrentDungeon(InfoDungeon* dungeon) { currentDungeon = dungeon; }

    // The newcomer and returning-player attendances: whether each is open to the player and the
    // day each was last checked in on.
    bool getNewBee() const { return newBee; }
    void setNewBee(bool open) { newBee = open; }
    bool getReturnUser() const { return returnUser; }
    void setReturnUser(bool open) { returnUser = open; }
    int getNewAttendIndex() const { return newAttendIndex; }
    void setNewAttendIndex(int day) { newAttendIndex = day; }
    int getReturnUserAttendIndex() const { return returnUserAttendIndex; }
    void setReturnUserAttendIndex(int day) { returnUserAttendIndex = day; }
    // Finishes a town quest whose goal is reached (finish type 0, from the field).
    void sendFinishUserQuest(int town, int npc, int quest);
    // Timing offers (game_scene_timing_packages.cpp). The tests of an offer against a trigger
    // value: the offer's type is the value, the player's level reaches the offer's and the offer
    // is open; the daily event's test: open and not of type 1.
    static bool checkTimingPackageCondition_deys_n_achieve_list(const InfoNewTimingPackage& offer, int type);
    static bool checkTimingPackageCondition_package_list(const InfoNewTimingPackage& offer, int type);
    static bool checkTimingPackageCondition_first_packet(const InfoNewTimingPackage& offer);
    // The offer popup of a store package id, on the HUD, while its special limited package can
    // still be bought; `replace` closes an offer popup already open first. The top bar's event
    // buttons are rebuilt.
    void createTimingPackagePopup(int packageId, bool replace);
    // Set once at start by the layer that owns the offer popup.
    using TimingPackagePopupFactory = PopupBase* (*)(int packageId);
    static void SetTimingPackagePopupFactory(TimingPackagePopupFactory factory);
    // Guild (game_scene_guild.cpp). The boss of the battle's raid index and tile, the table's last
    // boss when none has both; null without a battle or boss rows. Looked up again only when the
    // index or the tile changed.
    InfoGuildRaidBoss* getCurrentGuildRaidBoss();
    // Joins the chat room of that name; the rooms joined are kept in order, as the chat is not
    // connected here.
    void SendJoinChatRoom(const std::string& room);
    const std::vector<std::string>& getJoinedChatRooms() const { return joinedChatRooms; }

    // --- What the hero window needs of the main scene (game_scene_hero_window.cpp) ---
    // The battle's own side takes its lineup's records again, after a hero changed form.
    void setMyTeam();
    // Every portrait trigger re-tested.
    void checkPortraitConditionAll();
    // --- end of the hero window's needs ---

    // Floating damage numbers (game_scene_damage_labels.cpp): the first free label of the field's
    // pool of 50, the last one when all are busy; null without a field.
    platform::Label* getDmgLabel();
    void hideDmgLabel();

    const char* getTypeName() const override { return "GameScene"; }

protected:
    GameScene();
    ~GameScene() override;

private:
    void initCloudAnimation();
    static void resetPlayerForNewLogin();

    platform::Layer* cloudLayer = nullptr;
    platform::Node* field = nullptr;
    platform::RefVector<platform::Node> fieldObjects;
    std::vector<platform::Rect> buildingRects;
    int currentFieldType = 1;
    bool damageTestField = false;
    GameSceneUI* hud = nullptr;
    InfoDungeon* currentDungeon = nullptr;
    bool newBee = false;
    bool returnUser = false;
    int newAttendIndex = 0;
    int returnUserAttendIndex = 0;
    InfoGuildRaidBoss* currentGuildRaidBoss = nullptr;
    int currentGuildRaidIndex = 0;
    int currentGuildRaidTile = 0;
    std::vector<std::string> joinedChatRooms;
    InfoPubDungeonFloorTile* currentDungeonPubFloorTile = nullptr;
    DamageLabelPool damageLabels;
};
