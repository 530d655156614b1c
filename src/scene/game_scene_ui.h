#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/chat/chatmsg.h"
#include "data/chat/guild_message_type.h"
#include "data/shop/info_new_timing_package.h"
#include "data/world/info_npc_shop_list.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/layer.h"
#include "scene/menu/e_menu.h"
#include "state/user_info_property.h"
#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"

class Character;
class CharacterButtonItem;
class CharacterStatusItem;
class CellUnit;
class CellPortrait;
class DamageMeter;
class InfoEventQuest;
class MapTileLook;
class MiniMapTile;
class MinimapItem;
class MonsterStatusItem;
class TownQuickButton;
class TopEventButton;
class ContentDeckManager;
class MinimapItem;
class MonsterStatusItem;
class SupporterCoolTimeIcon;
class SupporterCoolTimeIconPreview;
class DamageMeter;
class DiePopup;
class EventDetailPopup;
class ExtraWorkLayer;
class EventLayer;
class EventPopup;
class FieldNoti;
class GameEffect;
class GameNoti;
class InfoUnit;
class InfoTown;
class InfoNewTimingPackage;
class InfoQuestNormal;
class MenuLayer;
class DamageLabelPool;
class PopupBase;
class QuestProgressNew;
class SummonUnitEffect;
class TownGuildRaidPopup;
class TutorialLayer;
class UpgradeEffect;

// The head-up display of the main scene. One exists while the main scene does.
class GameSceneUI : public platform::Layer {
public:
    static GameSceneUI* create();
    // Null outside the main scene.
    static GameSceneUI* getInstance();

    // The HUD's pre-built objects of the layers above it, one factory per slot, registered once
    // at start under the slot's name (the class name; the filter popups by their member names,
    // such as "inventoryFilterPopup"). A slot nobody registered stays empty. Returns the factory
    // the slot had before.
    using PrebuiltFactory = platform::Node* (*)();
    static PrebuiltFactory SetPrebuiltFactory(const std::string& slot, PrebuiltFactory factory);
    // The object built for the slot, or null.
    platform::Node* getPrebuilt(const std::string& slot) const;
    // The slots in build order, with the local z they are added at (kDefaultZ: none) and whether
    // they enter the popup list.
    struct PrebuiltSlot {
        const char* name;
        int zOrder;
        bool listed;
    };
    static constexpr int kDefaultZ = -1;
    static const std::vector<PrebuiltSlot>& prebuiltSlots();

    // The bottom-menu tabs of the layers above, one factory per menu type 1..5, and the one layer
    // popup, registered once at start; a tab nobody registered is left out.
    using MenuLayerFactory = MenuLayer* (*)();
    static MenuLayerFactory SetMenuLayerFactory(E_MENU type, MenuLayerFactory factory);
    static MenuLayerFactory SetLayerPopupFactory(MenuLayerFactory factory);

    // A popup closed by name whose class closes with its own hidePopup(false) (the dungeon lab,
    // the creature park, the GM raid and the event contents), registered once by that class.
    using NamedPopupCloser = void (*)(PopupBase* popup);
    static void SetNamedPopupCloser(const std::string& name, NamedPopupCloser closer);
    // The names whose classes close with hidePopup(false) when closed by name.
    static const std::vector<std::string>& OwnClosingPopupNames();
    // The openers and closers the layer above sets, by name.
    static void ListHooks(HookSlots& into);

    // Builds the whole HUD; false only when the layer cannot be initialised.
    bool init() override;
    void initUI();
    // The movement pad with its base picture, resting low on the left.
    void initJoystick();
    // The build steps of the top bar, bottom menu, extra work strip and field widgets.
    virtual void initTopUI();
    virtual void initBottomUI();
    virtual void initExtraWorkUI();
    virtual void initFieldUI();
    void initEtcUI();
    void initMenuLayer();
    // The first state of the bottom menu, auto button, top alarms and content locks.
    virtual void drawBottomUI();
    virtual void drawAutoButton();
    virtual void drawTopAlarm();
    virtual void checkContentLocks();
    void update(float dt) override;

    // One shared popup: hidden, a child at z 100, appended to the popup list.
    void addMenuPopup(PopupBase* popup);

    // The popup stack. addPopup lists a new popup once, makes it a child, marks it for removal on
    // hide and shows it when asked; a popup already on another parent is refused.
    void addPopup(PopupBase* popup, bool show);
    // Any listed popup shows.
    bool isPopup() const;
    // Closes the topmost shown popup; nothing when none shows.
    void hidePopup();
    // Closes the first listed popup of that node name, shown or not.
    void hidePopup(const std::string& name);
    // The first listed popup of that node name (whole and case-sensitive), or null.
    PopupBase* getPopup(const std::string& name) const;
    // Closes every tab, layer popup and shown popup without their hide callbacks, and the defeat
    // popup unless `keepDiePopup`.
    void allPopupClose(bool keepDiePopup);

    // The bottom-menu tabs: any shown; closing the open one; showing that of currentMenu alone.
    bool isMenuLayer() const;
    void hideMenuLayer();
    void drawMenuLayer();
    // The layer popups: the one of a menu type shown and the others hidden, found, any standing
    // shown, the first or all closed.
    void drawLayerPopup(E_MENU type);
    MenuLayer* getLayerPopup(E_MENU type) const;
    bool isLayerPopup() const;
    void hideLayerPopup();
    void hideAllLayerPopup();

    // The timed offers on sale now; null outside the list.
    InfoNewTimingPackage* getTimingPackage(int index) const;
    int getTimingPackageCount() const { return static_cast<int>(timingPackages.size()); }
    platform::RefVector<InfoNewTimingPackage>& getTimingPackages() { return timingPackages; }

    // --- Bottom menu and its tab screens (game_scene_ui_bottom_menu.cpp) ---
    static constexpr int kBottomMenuCount = 6;
    // The bar of six menu buttons, tag = E_MENU; built by init before the tab screens.
    void onClick_BottomMenu(ZubNode::ZubButtonItem* sender);
    // Whether the lock cover over the crafting (content lock 16) or shop (45) button shows.
    bool isBottomMenuLocked(E_MENU menu) const;
    // A tab screen: hidden, a child at z 20, kept in the menu layer list.
    void addMenuLayer(MenuLayer* layer);
    // The first tab screen of that menu type, or null.
    MenuLayer* getMenuLayer(int menuType) const;
    ZubNode::ZubButtonItem* getBottomMenuButton(int index) const;
    // The tab screens' red dots on their menu buttons, in menu order; the crafting dot only
    // while crafting is open to the player.
    void refreshMenuAlarms();

    // Main-quest auto play. Starting needs the current field, so without one it ends instead.
    virtual void startMainQuestAuto();
    virtual void endedMainQuestAuto();
    // Normal-quest auto play ends: the switch goes off and the normal box loses its auto look.
    virtual void endedNormalQuestAuto();
    // Normal-quest auto play: a complete quest is finished (within the day's count), on the
    // quest's field play starts at once, elsewhere after the walk is confirmed.
    void startNormalQuestAuto();
    void normalQuestAutoModeOn();
    // The auto-run walks on to the field of the quest the normal box shows next.
    void goToFrontNormalQuestField();
    // Every complete town quest asked to finish, without waiting between them.
    void getAllCompletedNormalQuestRewards();
    // The fly-in of a received reward towards the bottom menu.
    virtual void showMailboxEffect();
    // The quest box shows the main quest's progress again; counted until the quest box is built.
    virtual void showMainQuestProgress();
    // The quest board of a town's quest-giving NPC: the HUD's board is shown on that town and NPC.
    virtual void showTownQuestPopup(InfoTown* town, int npcNum);
    // The same by the town's index, which the town's own table may not list.
    void showTownQuestPopup(int townIdx, int npcNum);
    // Shows the board for the town's NPC of that number; set by the board's layer.
    using TownQuestOpener = void (*)(PopupBase* board, int townIndex, int npcNum);
    static void SetTownQuestOpener(TownQuestOpener opener);
    // Opens the quest board of the town's quest NPC listed last; false when the town has none.
    bool showLastQuestNpcPopup(InfoTown* town);
    // Shortcuts to the town's and the events' pre-built shops; each does nothing, logged, when the
    // HUD has no such popup. The shops that take arguments open through the openers their layer
    // sets once at start.
    using NpcShopOpener = void (*)(PopupBase* shop, E_NpcShopType type, int townIndex, int npcIndex);
    using EventCoinShopOpener = void (*)(PopupBase* shop, E_NpcShopType type);
    static void SetShopOpeners(NpcShopOpener npcShop, EventCoinShopOpener eventCoinShop);
    void showTownShopPopup(E_NpcShopType type, int townIndex, int npcIndex);
    void showTownCostumePopup();
    void showTownGuildShopPopup();
    void showTownMultiShopPopup();
    void showEventCoinShopPopup(E_NpcShopType type);
    // Windows of the layer above that the scene reaches with arguments, through the openers that
    // layer sets once at start: the open bingo window's fresh read and its redraw, the town arena of
    // a town's arena NPC, an owned hero's window. Each does nothing, logged, without its
    // window or opener.
    using BingoRefresher = void (*)(PopupBase* bingo);
    static void SetBingoRefreshers(BingoRefresher read, BingoRefresher draw);
    using ArenaOpener = void (*)(PopupBase* arena, int townIndex, int npcIndex);
    static void SetArenaOpener(ArenaOpener opener);
    using HeroOpener = void (*)(PopupBase* heroWindow, InfoUnit* hero);
    static void SetHeroOpener(HeroOpener opener);
    // False when no bingo window is open, so the caller reads the board itself.
    bool readBingoAgain() const;
    void drawBingoInfo() const;
    // The town screens pass the joined town, shortcuts town 301; every caller NPC 1.
    void showTownArenaPopup(int townIndex, int npcIndex);
    // The town of the arena hub's last opening, at which a redraw shows it again.
    int getTownArenaTown() const { return townArenaTown; }
    void showUnitPopup(InfoUnit* hero);
    int getMainQuestProgressDraws() const { return mainQuestProgressDraws; }

    // A hero's target button: the next target in vision when it has one, else a search, with the
    // "nothing to target" toast when that finds nobody.
    void onClick_Skill(Character* hero);

    // Redraws the top bar (currencies, level, experience); the redraws are counted.
    virtual void drawTopInfo();
    int getTopInfoDraws() const { return topInfoDraws; }
    // Rebuilds both rows of event buttons under the minimap (game_scene_ui_event_buttons.cpp);
    // the rebuilds are counted.
    virtual void checkEventButton();
    int getEventButtonChecks() const { return eventButtonChecks; }

    // --- Bottom-menu red dots (game_scene_ui_bottom_alarms.cpp) ---
    // The dot of a bottom-menu button (E_MENU 0 to 5); kept until the buttons are built, other
    // menus are ignored.
    static constexpr int kBottomMenus = 6;
    virtual void setBottomAlarm(int menu, bool show);
    bool getBottomAlarm(int menu) const;

    // --- The auto-battle switch (bottom button 0) clicked as the player would, by the battery
    // saver to turn auto battle on; the clicks are counted.
    virtual void clickAutoBattleButton();
    int getAutoBattleButtonClicks() const { return autoBattleButtonClicks; }

    // --- The field's quest boxes and the extra-work strip (game_scene_ui_quest_boxes.cpp); null
    // until built. The strip's stage follows the extra-work timer (3).
    QuestProgressNew* getMainQuestBox() const { return mainQuestBox; }
    QuestProgressNew* getNormalQuestBox() const { return normalQuestBox; }
    ExtraWorkLayer* getExtraWorkLayer() const { return extraWorkLayer; }
    void drawExtraWorkStage();
    // The strip's tap: from account level 5, the offline reward popup.
    void onClick_ExtraMenu(ZubNode::ZubButtonItem* sender);
    // The quest box's press: switches that box's auto play (tag 0 main, 1 normal).
    void onClick_QuestProgressAuto(ZubNode::ZubButtonItem* sender);
    // Opens the mission tab at the box's quest list.
    void onClick_QuestProgress(ZubNode::ZubButtonItem* sender);
    // --- end of the quest boxes and the strip ---

    // --- The pub reached from an event quest's shortcut (game_scene_ui_pub_arrival.cpp) ---
    // Reads the pub behind the loading overlay; its reply moves the player's team in.
    void openPubFromShortcut();
    void recvPubInfo(const char* reply);
    // An event quest's shortcut to where it can be done; true when the calling list should close.
    // With `reopenQuestList`, closing a shop it opened brings the newcomer quest list back.
    bool goToEventQuest(const InfoEventQuest* quest, bool reopenQuestList);

    // --- The team tab's needs: the battle score of the running content redrawn (with a count-up
    // when `animate`); the redraws are counted.
    virtual void setBattleScore(bool animate);
    int getBattleScoreDraws() const { return battleScoreDraws; }
    int getBattleScoreCountUps() const { return battleScoreCountUps; }
    // --- end of the team tab's needs ---

    // --- What the content entry popups ask of the HUD (game_scene_ui_content_locks.cpp) ---
    // The player stands in any dungeon-like content; `withDungeons` counts the numbered dungeons
    // and the pub dungeon's floors too.
    bool isKindOfDungeon(bool withDungeons) const;
    // The top buttons and quest boxes over the field shown or hidden.
    virtual void showTopButtons(bool show);
    bool getTopButtonsShown() const { return topButtonsShown; }
    // --- end of the content entry popups' needs

    const char* getTypeName() const override { return "GameSceneUI"; }

    // The team-editing popup shown now, or null; borrowed, the popup clears it as it goes.
    PopupBase* getDeckPopup() const { return deckPopup; }
    void setDeckPopup(PopupBase* popup) { deckPopup = popup; }

    // The HUD's plain values. UIVisible false hides the field controls while the frame
    // statistics show; the three popups set and clear themselves while open.
    USER_INFO_PROPERTY(bool, UIVisible, true)
    USER_INFO_PROPERTY(EventPopup*, EventPopup, nullptr)
    USER_INFO_PROPERTY(EventDetailPopup*, EventDetailPopup, nullptr)
    USER_INFO_PROPERTY(TownGuildRaidPopup*, GuildRaidPopup, nullptr)
    USER_INFO_PROPERTY(bool, IsChargingRubyWhenDie, false)

    // The pre-built objects the scene layer owns; null when one could not be made.
    DiePopup* getDiePopup() const { return diePopup; }
    FieldNoti* getFieldNoti() const { return fieldNoti; }
    GameEffect* getGameEffect() const { return gameEffect; }
    UpgradeEffect* getUpgradeEffect() const { return upgradeEffect; }
    SummonUnitEffect* getSummonUnitEffect() const { return summonUnitEffect; }
    EventLayer* getEventLayer() const { return eventLayer; }
    TutorialLayer* getTutorialLayer() const { return tutorialLayer; }
    ContentDeckManager* getContentDeckManager() const { return contentDeckManager; }
    PopupBase* getWebViewNoticePopup() const;
    // The acquisition banner.
    GameNoti* getGameNoti() const { return gameNoti; }
    platform::Scale9Sprite* getDimBackground() const { return dimBackground; }
    platform::Node* getMailFlyRoot() const { return mailFlyRoot; }
    platform::Sprite* getMailFlySprite() const { return mailFlySprite; }
    platform::SkeletonAnimation* getTutorialArrow() const { return tutorialArrow; }
    // The arrow that showGuideArrow puts at a given place; null until it is first shown.
    platform::SkeletonAnimation* getGuideArrow() const { return guideArrow; }
    // The movement pad; null when it could not be made.
    ZubNode::ZubJoystick* getJoystick() const { return joystick; }
    // The pad's report: while dragged the leader walks the drag's direction for the frame; on
    // release a leader still walking by hand stops.
    void joystickCallback(int state, float dt, float angle, float strength);

    // The bottom menu open now (E_MENU: 0 or -1 none, 1 heroes, 2 crafting, 3 inventory,
    // 4 missions, 5 shop).
    int currentMenu = 0;
    platform::Size visibleSize;
    // The game popups, front = most recently shown; the list holds one reference to each.
    platform::RefVector<PopupBase> popupList;
    // Kept chat lines per room: the language room, the guild room, the global room; newest first,
    // at most kChatLinesKept each.
    std::array<std::vector<CHATMSG>, 3> chatMessages;
    static constexpr std::size_t kChatLinesKept = 100;
    // One received chat message of a room (0 language, 1 guild, 2 global), game_scene_ui_chat.cpp:
    // dropped when its sender is blocked; the server's refusals and filter answers are toasts; a
    // server notice outside the guild room is converted and broadcast, not kept; every other line
    // (guild notices converted) is kept. `showOnBar` puts it on the chat bar as well.
    void recvChat(const std::string& time, const std::string& name, std::uint32_t emblemidx,
                  const std::string& message, const std::string& guild_name, std::uint32_t emblem1,
                  std::uint32_t emblem2, std::uint32_t emblem3, int category, bool showOnBar);
    // Keeps a message first in its room's list (any category but 0 and 1 is the global room) and
    // redraws the chat window while it shows.
    void pushChatData(int category, const CHATMSG& message);
    // After the player left the guild of that index, or it was deleted: its room is left, its kept
    // messages go and the chat window drops its rows.
    void leaveGuildChat(int guildIdx);
    // Empties one room's list; any category but 0 and 1 empties the global room's.
    void clearChaMsg(int category);
    // Redraws the chat bar: a notice (or a forced line) as given, else the newest kept line of the
    // language or guild room. A notice holds the bar for kChatNoticeSeconds against chat lines.
    void setChat(bool isNotice, const std::string& name, const std::string& message, int category, bool force);
    static constexpr float kChatNoticeSeconds = 3.0f;
    // Marks the guild windows' news after a guild notice of that type.
    void setGuildSystemAlarm(E_Guild_Message_Type type);
    // The roulette banner, kRouletteBannerDelay seconds later, once the main quest has come far
    // enough.
    void setRouletteSystemAlarm(const std::string& text);
    static constexpr float kRouletteBannerDelay = 11.5f;
    // The reply of a channel change: the loading cover goes and an open chat window retitles.
    void recvChangeChannel(int result);

    // The bottom-menu tab screens (index = menu type - 1) and the tab-like layer popups.
    platform::RefVector<MenuLayer> menuLayers;
    platform::RefVector<MenuLayer> layerPopups;
    // The bars the tab screens fit between; null until the HUD builds them.
    platform::Node* topBar = nullptr;
    platform::Node* bottomBar = nullptr;
    // The bars' heights in whole points, 0 while a bar is not built; screens fit between them.
    float topBarHeight() const;
    float bottomBarHeight() const;
    // The running HUD's top bar height, 0 outside the main scene.
    static float currentTopBarHeight();
    // The character viewer's own floating-number labels while it is open, borrowed; null otherwise.
    DamageLabelPool* getViewerDmgLabels() const { return viewerDmgLabels; }
    void setViewerDmgLabels(DamageLabelPool* pool) { viewerDmgLabels = pool; }
    // The character viewer's stage, where its actors attach their effects and bars; borrowed,
    // null until the viewer is built.
    platform::Node* getViewerStage() const { return viewerStage; }
    void setViewerStage(platform::Node* node) { viewerStage = node; }

    // --- What the battle asks of the HUD: the team panel redrawn and a supporter's skill icon
    // switched or started; counted until the panels are built.
    // The team display (game_scene_ui_team.cpp): one portrait node per member of the battle's
    // team, redrawn whenever the team changes; the redraws are counted.
    virtual void setTeamUI();
    int teamUIDraws = 0;
    // --- end of the battle's needs

protected:
    GameSceneUI();
    ~GameSceneUI() override;

private:
    platform::Node* makePrebuilt(const PrebuiltSlot& slot);
    void keepScenePrebuilt(const std::string& slot, platform::Node* node);

    PopupBase* deckPopup = nullptr;
    // The bottom menu's buttons, lock covers (crafting and shop only) and alarm refreshes.
    std::array<ZubNode::ZubButtonItem*, kBottomMenuCount> bottomMenuButtons{};
    std::array<platform::LayerColor*, kBottomMenuCount> bottomMenuLocks{};
    std::array<platform::Label*, kBottomMenuCount> bottomMenuLabels{};
    // Shows a stored red dot on its button, once the buttons exist.
    void drawBottomAlarm(int menu);
    int topInfoDraws = 0;
    int mainQuestProgressDraws = 0;
    int eventButtonChecks = 0;
    bool bottomAlarms[kBottomMenus] = {};
    platform::RefVector<InfoNewTimingPackage> timingPackages;
    // Each slot holds its node: a popup that removes itself from the tree stays a valid (hidden,
    // detached) object until the HUD goes, so the slot and the pointers kept below never dangle.
    std::vector<std::pair<std::string, platform::RefPtr<platform::Node>>> prebuilt;
    DiePopup* diePopup = nullptr;
    FieldNoti* fieldNoti = nullptr;
    GameEffect* gameEffect = nullptr;
    UpgradeEffect* upgradeEffect = nullptr;
    SummonUnitEffect* summonUnitEffect = nullptr;
    EventLayer* eventLayer = nullptr;
    TutorialLayer* tutorialLayer = nullptr;
    ContentDeckManager* contentDeckManager = nullptr;
    GameNoti* gameNoti = nullptr;
    platform::Scale9Sprite* dimBackground = nullptr;
    platform::Node* mailFlyRoot = nullptr;
    platform::Sprite* mailFlySprite = nullptr;
    platform::SkeletonAnimation* tutorialArrow = nullptr;
    platform::SkeletonAnimation* guideArrow = nullptr;
    ZubNode::ZubJoystick* joystick = nullptr;
    int autoBattleButtonClicks = 0;
    int battleScoreDraws = 0;
    QuestProgressNew* mainQuestBox = nullptr;
    QuestProgressNew* normalQuestBox = nullptr;
    ExtraWorkLayer* extraWorkLayer = nullptr;
    int battleScoreCountUps = 0;
    DamageLabelPool* viewerDmgLabels = nullptr;
    platform::Node* viewerStage = nullptr;
    bool topButtonsShown = true;

public:
    // --- The field's kill handling (game_scene_ui_bottom_buttons.cpp): the bottom menu and the
    // field buttons shown or hidden together ---
    void showBottomButtons(bool shown);
    bool getBottomButtonsShown() const { return bottomButtonsShown; }

private:
    bool bottomButtonsShown = true;
    // --- end of the kill handling's needs ---

    // --- The normal quest box (game_scene_ui_normal_quest_box.cpp): it shows the first taken
    // town quest; `quest` (borrowed, may be null) redraws only when it is that quest. With none
    // taken the box hides and the normal quest's auto play ends.
public:
    void showNormalQuestProgress(InfoQuestNormal* quest);
    // --- end of the normal quest box
public:
    // --- The lab's buff effect (game_scene_ui_lab_buff.cpp): `labEffect` plays the pick-up of the
    // stage buff, its tag holds the buff's effect kind (0: none); its "in" event brings the buff's
    // icon and name in, "go" sends the icon beside the daily buff icons ---
    virtual void showBuffEffect(int effect);
    void onLabEffectEvent(const std::string& event);
    void onClick_LabBuffIcon();
    // --- end of the lab's buff effect
    // --- The field HUD of each content: skill buttons and status items, the content panel, the
    // minimap points, the supporter strip and the legend button (game_scene_ui_field_modes.cpp,
    // game_scene_ui_panels.cpp, game_scene_ui_panel_draws.cpp, game_scene_ui_event_panels.cpp,
    // game_scene_ui_park_panel.cpp, game_scene_ui_status_clicks.cpp, game_scene_ui_supporters.cpp,
    // game_scene_ui_legend.cpp) ---
public:
    // The field buttons by index (each button's tag).
    enum E_BOTTOM_BUTTONS : int { BTN_AUTO = 0, BTN_DAMAGE = 1, BTN_POWER = 2, BTN_MAP = 3, BTN_LEAVE = 4, BTN_SPEED = 5 };
    static constexpr int kFieldButtons = 6;
    static constexpr int kSkillButtons = 4;
    static constexpr int kStatusItems = 5;
    static constexpr int kMinimapArrows = 4;
    // The tag of a time label's warning pulse.
    static constexpr int kPulseTag = 255;

    // After every field draw: the panel, minimap points, bindings and standing widgets of the
    // field's content.
    void setFieldUI();
    void setMonParkUI();
    void setDungeonUI();
    void setMinimapUI();
    void setMinimapDirection();

    // Clicks of the skill bar, the status bar and the creature park's cards.
    void onClick_Skill(ZubNode::ZubButtonItem* sender);
    void onClick_Status(ZubNode::ZubButtonItem* sender);
    void onClick_MonsterStatus(ZubNode::ZubButtonItem* sender);
    void onClick_CellBegan(ZubNode::ZubButtonItem* sender);
    void onClick_CellMoved(ZubNode::ZubButtonItem* sender);
    void onClick_CellEnded(ZubNode::ZubButtonItem* sender);
    // A park card let go over a lane (-1 none): deployed when the remaining cost allows it.
    void dropParkCard(platform::Node* card, int lane);

    // The panels of the event contents with a build of their own.
    void createDungeonPubUI();
    void createDungeonAncientBoss();
    void createDungeonMirrorMap();
    void createDungeonZuvuvor();
    void createDungeonIndiana();
    void createDungeonTribeTower();
    void onClick_MirrorMapAutoBattle(ZubNode::ZubButtonItem* sender);
    // Where dropped pet-dungeon items fly to, in world space; (0, 0) without the item box.
    platform::Vec2 getDungeonPetItemIconPosition() const;

    // The panel's draws; each does nothing without its slot (or, but for the park's, without a
    // built panel), so the battle layer may call any of them at any time.
    void drawDungeonMonParkTime();
    void drawDungeonMonParkItem();
    void drawDungeonMonParkCost();
    void drawDungeonPetTime();
    void drawDungeonPetItem();
    void drawDungeonPetKill();
    void drawDungeonDefMons();
    void drawDungeonDefWave();
    void drawDungeonGuildRaidTime();
    void drawDungeonContLabGauge();
    void drawDungeonContLabTime();
    void drawDungeonContLabStage(float seconds);
    void drawDungeonTowerTime();
    void drawDungeonGMRaidTime();
    void drawDungeonMinimapTime();
    void drawDungeonRuinsExpeditionTime();
    void drawDungeonBuffSelectTime();
    void drawDungeonBuffSelectWaveInfo();
    void drawDungeonHalloweenTime();
    void drawDungeonHalloweenWaveInfo();
    void drawDungeonPubInfo();
    void drawDungeonPubTime();
    void drawDungeonAncientBossInfo();
    void drawDungeonAncientBossUpdateInfo();
    void drawDungeonMirrorMapInfo();
    void drawZuvuvorDungeonInfo();
    void drawIndianaDungeonInfo();
    void drawTribeTowerInfo();

    // The supporter strip and its folded preview.
    void setSupportTeamUI();
    void onClick_SupportArrow(ZubNode::ZubButtonItem* sender);
    void onClickSupporterIcon();
    void setActiveSupportIcon();
    platform::RefVector<SupporterCoolTimeIcon> supportIcons() const;
    virtual void setSupporterSkillActivate(Character* supporter, bool active);
    virtual void playSupporterSkillIcon(Character* supporter);

    // The legend button.
    void setLegendLeeUI();
    void onClick_LegendLeeBtn(ZubNode::ZubButtonItem* sender);
    void setVisibleLegendLeeAlarm(bool on);
    void setVisibleLegendLee(bool show, bool force);
    // The popup a legend click opens, registered once by the layer that owns it.
    using PopupFactory = PopupBase* (*)();
    static void SetLegendQuestPopupFactory(PopupFactory factory);
    // A new legend quest list of the registered factory; null, logged, without one.
    static PopupBase* makeLegendQuestPopup();

    // The town quick buttons (game_scene_ui_town_quick_buttons.cpp): the row of the town the
    // heroes joined, by facility order from the right; all hidden and unbound; the covers of the
    // shown ones redrawn after content locks opened.
    void showTownQuickButtons();
    void hideTownQuickButtons();
    void checkTownQuickButtonLock();
    // The quest hand (game_scene_ui_field_control_calls.cpp).
    void setVisibleHandAni(bool visible);

    // The nine slots of the content panel: borrowed children of dungeonPanel, valid until the
    // next rebuild, null when the panel has no such part.
    ZubNode::ZubLabel* panelTimeLabel = nullptr;
    ZubNode::ZubLabel* panelValueLabel = nullptr;
    ZubNode::ZubLabel* panelCountLabel = nullptr;
    ZubNode::ZubSprite* panelBar = nullptr;
    platform::Sprite* panelBarMarker = nullptr;
    platform::Scale9Sprite* panelBarFill = nullptr;
    platform::LayerColor* panelBarFlash = nullptr;
    ZubNode::ZubLabel* panelInfoLabel = nullptr;
    ZubNode::ZubLabel* panelCaptionLabel = nullptr;
    platform::SkeletonAnimation* labEffect = nullptr;
    // The creature park's cards, one reference each until the next park panel.
    platform::RefVector<platform::Node> parkCards;
    // The mirror map's continuous-battle button and its two labels; null outside that run.
    ZubNode::ZubSpriteButton* mirrorMapAutoButton = nullptr;

    // The supporter strip.
    platform::ClippingNode* supportClip = nullptr;
    platform::Node* supportStrip = nullptr;
    ZubNode::ZubSpriteButton* supportTouchArea = nullptr;
    ZubNode::ZubSpriteButton* supportArrow = nullptr;
    platform::RefVector<SupporterCoolTimeIcon> supportIconList;
    SupporterCoolTimeIconPreview* supportPreview = nullptr;
    platform::Vec2 supportFoldTarget;
    // The legend button.
    platform::Node* legendRoot = nullptr;
    ZubNode::ZubSpriteButton* legendButton = nullptr;
    platform::Sprite* legendAlarm = nullptr;

private:
    // The building blocks of the inline panels.
    enum class BoxPlace { LEFT, MIDDLE, RIGHT };
    platform::Sprite* addCounterBox(const char* frame, BoxPlace place, int tag, ZubNode::ZubLabel** value);
    platform::Sprite* addWaveBox(BoxPlace place, int tag, ZubNode::ZubLabel** value);
    platform::Sprite* addMonsterBox(int tag, ZubNode::ZubLabel** value);
    platform::Node* addTimerBox(bool fromFile, const char* image, const platform::Vec2& at, const char* titleKey,
                                ZubNode::ZubLabel** title);
    platform::Rect chatBox() const;
    platform::Rect miniMapBox() const;
    void buildPetPanel();
    void buildDefensePanel();
    void buildLabPanel();
    void buildTowerPanel();
    void buildWaveEventPanel(bool withBuffButton);
    void buildEventTimerPanel(bool zuvuvor, bool tribeTower);
    void firstPanelDraw();
    // The warning styles of a time label.
    void drawPulse(ZubNode::ZubLabel* label, bool warn, const platform::Color3B& normal);
    bool panelReady(const platform::Node* slot) const;
    void drawEventTime();
    void drawMirrorMapCounts();
    void foldSupportStrip();
    void openSupportStrip();
    // --- end of the field HUD of each content
    // --- The mail mark and popups opened by name (game_scene_ui.cpp) ---
public:
    // The mail button's mark; lighting it also records that gifts wait.
    virtual void setMailAlarm(bool on);
    bool getMailAlarm() const { return mailAlarm; }
    // The events button's mark.
    virtual void setEventAlarm(bool on);
    bool getEventAlarm() const { return eventAlarm; }

    // --- The HUD's own update and the buff icons (game_scene_ui_update.cpp) ---
    // Once a second, outside the office field: the red dots and the three buffs' times. Every
    // frame: the chat line's cooldown, the lap-time box's place and the guide arrow.
    void updateHud(float dt);
    // Keeps the lap-time box under the lower of the two quest boxes that shows.
    void placeLapTimeBox();
    // Points the guide arrow at the story object that starts the current main quest, kept between
    // the bars and turned towards the object when it lies off-screen.
    void steerGuideArrow();
    // The daily buff frame left of the last visible field button, each shown buff icon left of
    // the one before it.
    void setBuffPosition();
    void playBuffScaleAnimation(int buff);
    static constexpr int kBuffSlots = 3;
    platform::Sprite* getBuffIcon(int buff) const;
    platform::Label* getBuffLabel(int buff) const;
    platform::Sprite* getDailyBuffBackground() const { return dailyBuffBackground; }
    float alarmTimer = 0.0f;
    float chatCooldown = 0.0f;

private:
    int townArenaTown = 0;
    bool eventAlarm = false;

public:
    // A new popup of the factory registered under `name` (SetPrebuiltFactory), added and shown;
    // false, with a log line, when none is registered or it is no popup.
    bool openNewPopup(const std::string& name);

private:
    bool mailAlarm = false;
    // --- end of the mail mark
    // --- The damage meter and the screen curtain ---
public:
    DamageMeter* getDamageMeter() const { return damageMeter; }
    // The black curtain over the whole screen that the story layer fades in and out.
    platform::Scale9Sprite* getScreenCurtain() const { return dimBackground; }

private:
    // --- end of the damage meter

    // --- Top bar, bottom menu locks, field layer and field controls ---
public:
    // Top-bar buttons by index.
    enum E_TOP_BUTTONS : int { TOP_EVENT = 0, TOP_TODO = 1, TOP_GUILD = 2, TOP_MAILBOX = 3 };
    static constexpr int kTopButtonCount = 4;
    static constexpr int kMiniMapTiles = 25;
    static constexpr int kMiniMapItems = 300;

    // Screens the HUD opens whose classes live in the layers above (the options, review,
    // portrait, events, guild choice and lap-time popups, the battery saver), one factory per
    // name, registered once at start. A name nobody registered opens nothing, logged.
    using ScreenFactory = platform::Node* (*)();
    static ScreenFactory SetScreenFactory(const std::string& name, ScreenFactory factory);
    platform::Node* makeScreen(const std::string& name) const;
    // Makes the named popup and pushes it on the popup list, shown; null when none could be made.
    PopupBase* pushScreen(const std::string& name);
    // The same for screens made from a number and a flag: the package shop on a tab, the
    // purchase-reward event in a show type. Returns the factory the name had before.
    using ValueScreenFactory = PopupBase* (*)(int value, bool flag);
    static ValueScreenFactory SetValueScreenFactory(const std::string& name, ValueScreenFactory factory);
    PopupBase* pushScreen(const std::string& name, int value, bool flag);
    // Reads the player's purchase-reward standing behind the loading popup and answers it: the
    // event's popup, or an alert naming why not. Sent only for a show type other than 1 while
    // event 39 runs and a reward tier exists for the purchase count. The show type is the
    // popup's `PurchaseRewardEventPopup::SHOW_TYPE`, taken as its int because the popup's layer
    // lies above this one; the popup is made of the same type the call was given.
    void showPurchaseRewardEventPopup(int showType);
    // The world-map popup's openers, set by the layer that owns it: the world map in a mode, the
    // numbered dungeon's map, the pub dungeon's map.
    // The world map may open on a focus (the map's own selector, 0 for none) or with a field
    // selected (a field of x < 0 selects none).
    enum class MapKind { World, Dungeon, DungeonPub };
    struct MapFocus {
        int selector = 0;
        int fieldX = -1;
        int fieldY = -1;
    };
    using MapOpener = void (*)(PopupBase* worldMapPopup, MapKind kind, int mode, const MapFocus& focus);
    static void SetMapOpener(MapOpener opener);
    // The map's tile at (x, y), 1-based, of the world grid or of the dungeon grid, for the mini
    // map to copy; null where the grid has none.
    using MapTileFinder = const MapTileLook* (*)(PopupBase* worldMapPopup, bool dungeonGrid, int x, int y);
    static void SetMapTileFinder(MapTileFinder finder);
    // Redraws the map of that kind, shown or not, before the mini map copies it.
    using MapRedrawer = void (*)(PopupBase* worldMapPopup, MapKind kind);
    static void SetMapRedrawer(MapRedrawer redrawer);
    void redrawMap(MapKind kind);
    const MapTileLook* findMapTile(bool dungeonGrid, int x, int y) const;
    void openMap(MapKind kind, int mode);
    void openMap(MapKind kind, int mode, const MapFocus& focus);

    // The top bar (game_scene_ui_top_bar.cpp).
    void initTopButtons();
    static std::string getTopButtonFrame(int button);
    static std::string getTopButtonTitle(int button);
    ZubNode::ZubButtonItem* getTopButton(int button) const;
    platform::Label* getTopButtonLabel(int button) const;
    void onClick_TopMenu(ZubNode::ZubButtonItem* sender);
    void onClick_TopOptionMenu(ZubNode::ZubButtonItem* sender);
    // Grey while a town facility window covers the screen below the top bar, white again after.
    void setOptionButtonGrey(bool grey);
    ZubNode::ZubButtonItem* getOptionButton() const { return optionButton; }
    void showTopMenu();
    void hideTopMenu();
    // The drop-down menu's close that many handlers end with.
    void closeTopOptionPanel();
    // The attendance marks of the option button and of the menu's ATTEND button, always together.
    void setAttendAlarm(bool on);
    bool getAttendAlarm() const;
    platform::Scale9Sprite* topOptionPanel = nullptr;
    std::array<ZubNode::ZubButtonItem*, 2> topOptionButtons{};
    ZubNode::ZubButtonItem* optionButton = nullptr;
    std::array<ZubNode::ZubButtonItem*, 3> topBoxes{};
    CellPortrait* portraitCell = nullptr;
    ZubNode::ZubSprite* expGauge = nullptr;
    platform::Sprite* expPercentBox = nullptr;
    platform::Label* levelLabel = nullptr;
    platform::Label* expLabel = nullptr;
    platform::Label* goldLabel = nullptr;
    platform::Label* crystalLabel = nullptr;
    platform::Label* expPercentLabel = nullptr;
    platform::Node* topButtonStrip = nullptr;
    std::vector<ZubNode::ZubButtonItem*> topButtons;
    std::vector<platform::Label*> topButtonLabels;

    // The bottom menu's field buttons and locks (game_scene_ui_bottom_buttons.cpp,
    // game_scene_ui_content_locks.cpp).
    void initBottomButtons();
    static std::string getBottomButtonFrame(int button);
    ZubNode::ZubButtonItem* getBottomButton(int button) const;
    // The battle's skill button at its place 0 .. 3, or null.
    CharacterButtonItem* getSkillButton(int place) const {
        return place >= 0 && place < kSkillButtons ? skillButtons[static_cast<std::size_t>(place)] : nullptr;
    }
    // The leader-change button: the first shown hero status item, in slot order, of an alive
    // member who does not lead; null when no other member could take the lead.
    CharacterStatusItem* getLeaderChangeButton() const;
    void setBottomButtonPosition();
    platform::LayerColor* bottomBarCover = nullptr;
    std::array<ZubNode::ZubButtonItem*, kFieldButtons> fieldButtons{};

    // The field layer (game_scene_ui_field_layer.cpp) and its controls
    // (game_scene_ui_field_controls.cpp, game_scene_ui_minimap.cpp, game_scene_ui_lap_time.cpp).
    void onClick_BattleSupportButton(ZubNode::ZubButtonItem* sender);
    void onClick_Auto(platform::Ref* sender);
    void onClick_Speed(platform::Ref* sender);
    void onClick_ReduceBattery(platform::Node* parent);
    void onClick_Return(platform::Ref* sender);
    void onClick_Exit(platform::Ref* sender);
    // What the exit alert's yes runs: the current content is left.
    void exitCurrentContent();
    void onClick_MiniMap(ZubNode::ZubButtonItem* sender);
    void changeMiniMapType(bool pointView);
    void drawMiniMap();
    void showGuideArrow(bool show, float rotation, const platform::Vec2& position);
    void startLapTime();
    void stopLapTime(bool delayRestore);
    void showLapTime();
    void hideLapTime();
    void setLapTime(int milliseconds);
    void setLaptimeUI();
    // The lap-time box's tap: a running lap run asks to be cancelled, else the lap-time popup opens.
    void onClick_LapTime();
    // The daily buff frame's tap: the daily event is read, then its popup shows.
    void onClick_DailyBuff();
    // The two quest boxes under the quest frame.
    void initQuestBoxes();
    void setVisibleSkillButtons(bool show);
    // The two rows of event buttons, made once by the field build, hidden until a rebuild.
    void initTopEventButtons();
    // The button showing that type now: the offer row for 5 and 6, the custom package button for
    // 7, the pass row otherwise; null when none does.
    TopEventButton* getTopEventButton(int type) const;
    static constexpr int kPassEventButtons = 5;
    static constexpr int kOfferEventButtons = 8;
    platform::RefVector<TopEventButton> passEventButtons;
    platform::RefVector<TopEventButton> offerEventButtons;
    TopEventButton* customPackButton = nullptr;
    platform::Node* fieldLayer = nullptr;
    platform::Node* dungeonPanel = nullptr;
    ZubNode::ZubSpriteButton* chatBar = nullptr;
    ZubNode::ZubSpriteButton* miniMapButton = nullptr;
    bool miniMapType = false;
    platform::Node* miniMapTileLayer = nullptr;
    platform::Node* miniMapItemLayer = nullptr;
    std::vector<MiniMapTile*> miniMapTiles;
    std::array<platform::Sprite*, kMinimapArrows> miniMapArrows{};
    platform::RefVector<MinimapItem> miniMapItems;
    std::array<platform::Sprite*, 3> buffOffIcons{};
    std::array<platform::Sprite*, 3> buffOnIcons{};
    std::array<platform::Label*, 3> buffLabels{};
    platform::Sprite* dailyBuffBackground = nullptr;
    platform::Scale9Sprite* questBackground = nullptr;
    ZubNode::ZubSpriteButton* lapTimeButton = nullptr;
    platform::Sprite* lapTimeIcon = nullptr;
    platform::Label* lapTimeLabel = nullptr;
    platform::Sprite* lapCountIcon = nullptr;
    platform::Label* lapCountLabel = nullptr;
    platform::RefVector<TownQuickButton> townQuickButtons;
    ZubNode::ZubButton* skillMenu = nullptr;
    platform::Scale9Sprite* skillBackground = nullptr;
    std::array<CharacterButtonItem*, kSkillButtons> skillButtons{};
    ZubNode::ZubButton* statusMenu = nullptr;
    // Borrowed children of statusMenu.
    std::array<CharacterStatusItem*, kStatusItems> statusItems{};
    std::array<MonsterStatusItem*, kStatusItems> monsterStatusItems{};
    DamageMeter* damageMeter = nullptr;
    platform::Scale9Sprite* battleScoreBox = nullptr;
    platform::Node* battleScoreHolder = nullptr;
    platform::Sprite* battleScoreIcon = nullptr;
    ZubNode::ZubLabel* battleScoreLabel = nullptr;
    platform::SkeletonAnimation* questHandHint = nullptr;
    // The auto icon's spin, kept so that a redraw never stacks a second one.
    platform::Action* autoSpin = nullptr;
    // --- end of the top bar, locks, field layer and controls
};
