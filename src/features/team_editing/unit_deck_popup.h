#pragma once
#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/messages/packet_manager_guild_arena.h"
#include "platform/core/geometry.h"
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/zub_button_item.h"
#include "ui/cell_unit.h"

class CellUnit;
class InfoCharacter;
class InfoUnit;
class PriceButton;
class TextButton;

// The team-editing popup of the ten-hero arena and the monster park: tabs, the team's slot row,
// the owned list, the battle score and the start buttons. Every change is sent to the game server
// and drawn again from the player state once its reply was applied. While it shows a guild-arena
// team, the heroes' passive bonuses on the screens count that team's members as allies.
class UnitDeckPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    enum Type_Tab : int { TAB_HERO = 0, TAB_SUPPORTER = 1, TAB_PET = 2, TAB_ZUVUVOR = 3, TAB_CVC_HERO = 4, TAB_CVC_TEAM = 5 };
    // What a team restriction limits.
    enum E_DECK_LIMIT : int { LIMIT_NONE = 0, LIMIT_CLASS_MAX = 1, LIMIT_TRIBE_MAX = 2, LIMIT_CLASS_MIN = 3,
                              LIMIT_TRIBE_MIN = 4, LIMIT_HERO_MAX = 5 };
    static constexpr int kTabs = 4;
    static constexpr int kSlotTenHeroArena = 9;
    static constexpr int kSlotTenHeroBack = 10;
    static constexpr int kSlotMonsterPark = 14;
    // Hero classes 1 to 5.
    static constexpr int kCvcClassCount = 5;
    // The portrait trigger reported after each team change.
    static constexpr int kPortraitTeamChange = 10037;

    static constexpr const char* kName = "UnitDeckPopup";

    static UnitDeckPopup* create();
    // The HUD's one instance, or null.
    static UnitDeckPopup* shared();

    // 1 repeated arena runs, 2 a match against a named opponent, 0 otherwise; set by the arena hub.
    int arenaAutoMode = 0;

    // --- Opening, layout and tabs (unit_deck_popup_layout.cpp, unit_deck_popup_tabs.cpp) ---
    virtual void showPopup(int slotType);
    void showPopup() override { PopupBase::showPopup(); }
    void initUI() override;
    // The guild-arena class filter toggle and its list (unit_deck_popup_cvc_filter.cpp).
    virtual void initCategoryUI();
    virtual void showPopupEnded();
    virtual void changeEquipType(int tab);
    virtual void drawTabs();
    virtual void onClick_Tab(ZubNode::ZubButtonItem* sender);
    virtual void redrawUI(bool full);
    int getTabType() const;
    int getDeckMaxCount() const;
    virtual void setBattleScore();
    virtual void setBattleScorePosition();
    void update(float dt) override;
    void hidePopup() override;
    void removePopup() override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) {}
    virtual bool getIsTutorial() const { return isTutorial; }
    virtual void setIsTutorial(bool on) { isTutorial = on; }

    // --- Lists (unit_deck_popup_lists.cpp) ---
    virtual void drawCommon();
    virtual void drawSupporter();
    virtual void initEquipSupportUnitSlot();
    virtual void drawZuvuvor();
    virtual void drawMonPark();
    bool isEquip(const CellUnit* cell);
    // Any of the hero's six pieces can be transcended: the cell's alarm badge.
    static bool heroTranscends(const InfoCharacter* hero);
    void hideAllInfoIcon();
    void showAllInfoIcon();
    int getDeckCurCount();
    int getAllMyUnitCount() const;
    std::vector<InfoUnit*> getCharacterList() const;
    std::vector<InfoUnit*> getZuvuvorList();
    CellUnit* getCellUnit(int heroId) const;
    // Brings the list cell into view (the tutorial points at a hero found with getCellUnit).
    void moveScrollView(CellUnit* cell, bool animated);
    platform::Node* getStartButton() const;
    // Outside the guild arena there is no opponent to look for.
    void showCheckYourDeck();

    // --- Picking and restrictions (unit_deck_popup_select.cpp, unit_deck_popup_supporters.cpp) ---
    virtual void onClick_UnitListSelect(CellUnit* cell);
    virtual void onClick_UnitEquipSelect(CellUnit* cell);
    virtual void changeUnitPetCallback();
    void setCellEnable(int kind, int value, int count);
    static bool isBanUnit(const InfoUnit* hero, int kind, int value);
    int getOpenSupporterSlotCnt() const;
    void showSupporterSlotLockToast(int slot) const;
    bool equippableSupporterDeck();
    void checkEquippableSupporterDeck();
    void checkUseableSupporterState(int characterId);
    // The information mode's touch: the pet window on the pet tab, a guild-arena team hero read
    // from its owner in the small hero window, else the hero window (on the creature when the
    // cell shows one), through the windows the layer above installs.
    void openInfoWindow(CellUnit* cell);
    // Reads the guild member's hero from its owner and shows it in the small hero window with the
    // text the read returns as its caption.
    void showCvCHeroDetail(const InfoUnit* member);

    // --- Entry buttons and the start (unit_deck_popup_start.cpp) ---
    virtual void setEnterButtons();
    virtual void setEtc();
    virtual void onClick_Start(platform::Node* sender);
    virtual void startBattle();
    // The arena hub's matching with a named opponent (empty: a random one); registered by the hub.
    using MatchingStarter = std::function<void(const std::string&)>;
    static void SetMatchingStarter(MatchingStarter starter);
    // Opens the guild-arena member status popup; registered by the arena screens.
    static void SetCvcStatusOpener(std::function<void()> opener);
    // The matching starter and the guild arena's status opener, by name.
    static void ListHooks(HookSlots& into);
    static void ListCvcHooks(HookSlots& into);

    // The popup shows a guild-arena team.
    bool getIsCvC() const { return isCvC; }
    void setIsCvC(bool shown) { isCvC = shown; }
    // The heroes of the guild-arena team shown, read from the teams at each call and held by the
    // list; empty outside the guild arena.
    platform::RefVector<InfoUnit> getCurrentCvCTeam() const;
    // The hero of that index is in the guild-arena team shown.
    bool findCvCSlot(int heroIdx) const;

    // Offers the character tables the guild-arena view of the HUD's team-editing popup; run once as
    // the program starts.
    static void RegisterGuildArenaView();

    // --- Guild-arena teams (unit_deck_popup_cvc_teams.cpp) ---
    // Opens the popup on the guild's three teams and the two guild-arena heroes.
    virtual void showForCvC(bool flag);
    // The guild-arena tabs' slot row and list.
    virtual void drawCvC();
    // Saves all three teams as the popup holds them.
    virtual void updateCompanyArenaTeam();
    // Makes the own hero of that character id guild-arena hero 0 or 1.
    virtual void updateCompanyArenaSlot(int characterId, int slot);
    virtual void sendCvCMatchingUserInfo();
    virtual void recvCvCMatchingUserInfo(const char* reply, PacketManager::GuildArena::TeamsMap mine,
                                         PacketManager::GuildArena::TeamsMap enemy);
    // Heroes of the team whose entered class is c (hero 137 enters as class 1).
    int getEnteredClass(int team, int c) const;
    // With the class limit: strict, more than it; otherwise at least it.
    bool isFullEnteredClass(int team, int c, bool strict) const;
    // The day's ban rule bans the hero.
    bool isCvCBanned(const InfoUnit* hero) const;
    // The heroes tab's panel of the day's ban rule (unit_deck_popup_cvc_ban.cpp); shown only there.
    void drawBanPanel();
    platform::Scale9Sprite* getBanPanel() const { return banPanel; }
    const platform::RefVector<platform::Sprite>& getBanIcons() const { return banIcons; }
    ZubNode::ZubLabel* getNoBanLabel() const { return noBanLabel; }
    int getCvcBanKey() const { return cvcBanKey; }
    bool getCvcFlag() const { return cvcFlag; }
    const std::vector<int>& getCvcHeroIds() const { return cvcHeroIds; }
    const platform::RefVector<InfoUnit>& getCvcRoster() const { return cvcRoster; }

    // --- Guild-arena class filter and class counts (unit_deck_popup_cvc_filter.cpp) ---
    // 0 shows the whole roster, 1 to 5 only heroes of that class.
    int getClassFilter() const { return classFilter; }
    virtual void onClick_ClassFilter();
    virtual void onClick_ClassFilterEntry(ZubNode::ZubButtonItem* sender);
    ZubNode::ZubSpriteButton* getFilterButton() const { return filterButton; }
    ZubNode::ZubLabel* getFilterLabel() const { return filterLabel; }
    platform::Scale9Sprite* getFilterList() const { return filterList; }
    platform::Sprite* getFilterListSelect() const { return filterListSelect; }
    const std::vector<ZubNode::ZubSpriteButton*>& getFilterEntries() const { return filterEntries; }
    const std::vector<ZubNode::ZubLabel*>& getFilterEntryLabels() const { return filterEntryLabels; }
    platform::Scale9Sprite* getClassCountBar() const { return classCountBar; }
    // The bar's labels for the classes 2, 1, 5, 3 and 4, in that order.
    const std::vector<ZubNode::ZubLabel*>& getClassCountLabels() const { return classCountLabels; }

    // --- Guild-arena team selectors (unit_deck_popup_cvc.cpp) ---
    virtual void onClick_TeamButton(ZubNode::ZubButtonItem* sender);
    virtual void onClick_CvcStatus();
    // Reads the guild-arena boss teams into the popup's teams.
    virtual void onClick_CvcMatch();
    ZubNode::ZubSpriteButton* getCvcMatchButton() const { return cvcMatchButton; }
    const PacketManager::GuildArena::TeamsMap& getCvcTeams() const { return cvcTeams; }
    int getCvcTeamNumber() const { return cvcTeamNumber; }
    const platform::RefVector<ZubNode::ZubButtonItem>& getTeamButtons() const { return teamButtons; }
    ZubNode::ZubButtonItem* getCvcStatusButton() const { return cvcStatusButton; }

    // For the screens' tests and the host.
    int getSlotType() const { return slotType; }
    int getEquipType() const { return equipType; }
    const platform::RefVector<CellUnit>& getSlotCells() const { return slotCells; }
    const platform::RefVector<CellUnit>& getListCells() const { return listCells; }
    const platform::RefVector<ZubNode::ZubButtonItem>& getTabButtons() const { return tabButtons; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getTeamLabel() const { return teamLabel; }
    ZubNode::ZubLabel* getBattleScoreLabel() const { return battleScoreLabel; }
    PriceButton* getPriceStartButton() const { return priceStartButton; }
    TextButton* getStartButtonNode() const { return startButton; }
    TextButton* getFormationButton() const { return formationButton; }
    ZubNode::ZubSpriteButton* getDeckPassiveButton() const { return deckPassiveButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    platform::Scale9Sprite* getInfoBubble() const { return infoBubble; }
    TextButton* getInfoModeButton() const { return infoModeButton; }
    TextButton* getInfoModeDoneButton() const { return infoModeDoneButton; }
    platform::Scale9Sprite* getTeamPanel() const { return teamPanel; }
    platform::Sprite* getTeamPanelBottom() const { return teamPanelBottom; }
    platform::ScrollView* getListView() const { return listView; }
    platform::LayerColor* getSupporterBlind() const { return supporterBlind; }

    const char* getTypeName() const override { return "UnitDeckPopup"; }

protected:
    UnitDeckPopup() = default;
    ~UnitDeckPopup() override;

private:
    // One reference for a callback that may never run (a request the client drops, an alert closed
    // unanswered): the popup goes when the callback does.
    platform::RefPtr<UnitDeckPopup> holdSelf() { return platform::RefPtr<UnitDeckPopup>(this); }
    void buildTabs();
    void buildBottomBar();
    void buildListView();
    void buildScore();
    void buildCvcButtons();
    void clearSlotCells();
    void placeSlotCell(CellUnit* cell, int index);
    // The list grid position of the n-th shown cell.
    void placeListCell(CellUnit* cell, int n) const;
    void drawTabLock(ZubNode::ZubButtonItem* tab, int lock, platform::Sprite* icon);
    bool supportersUsable() const;
    int deckIndex();
    void sendUnitSlot(int slot, int heroId);
    void askUnitToSupporter(int heroId, int supporterSlot);
    void askSupporterToUnit(int heroId, int unitSlot);
    void pickSupporter(int heroId, int freeSlot);
    int firstFreeSlot() const;
    int monParkPrice() const;
    void askPaidStart();
    void askOpponentName();
    void onClick_InfoMode();
    void onClick_InfoModeDone();
    // Information mode off: the start button it hid back, the icons gone.
    void leaveInfoMode();
    void onClick_DeckPassive();
    void onClick_Formation();
    // The guild-arena parts of the entry buttons, the start, the picks and the removals.
    void setCvCEnterButtons();
    void startCvC();
    void pickCvC(CellUnit* cell);
    void emptyCvC(CellUnit* cell);
    // Takes the read's heroes, teams and roster in place of the popup's.
    void takeCvCData(const char* reply, PacketManager::GuildArena::TeamsMap teams,
                     platform::RefVector<InfoUnit> roster);
    InfoUnit* cvcSlotHero(int team, int slot) const;
    // The same, adding the slot empty when the team lacks it: every later save carries it.
    InfoUnit* readCvCSlot(int team, int slot);
    // The entries of the team in slot order (the map holds them unordered).
    std::vector<std::pair<int, InfoUnit*>> cvcTeamEntries(int team) const;
    void ensureListCells(std::size_t count);
    void buildBanPanel();
    void buildClassCountBar();
    // Shows the bar and the filter toggle in the team view, with the shown team's counts.
    void drawClassCountBar(bool teamView);
    // The toggle's text and icon and the list's mark follow the chosen class.
    void drawClassFilter();
    bool passesClassFilter(const InfoUnit* hero) const;

    int equipType = -1;
    int cvcTeamNumber = 1;
    std::uint8_t slotType = 0;
    platform::Size popupSize{724.0f, 1330.0f};
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    PriceButton* priceStartButton = nullptr;
    TextButton* startButton = nullptr;
    ZubNode::ZubLabel* teamLabel = nullptr;
    ZubNode::ZubLabel* bottomHintLabel = nullptr;
    ZubNode::ZubSpriteButton* deckPassiveButton = nullptr;
    platform::Scale9Sprite* infoBubble = nullptr;
    platform::Node* hiddenStartButton = nullptr;
    TextButton* infoModeButton = nullptr;
    TextButton* formationButton = nullptr;
    TextButton* infoModeDoneButton = nullptr;
    platform::Sprite* petTabIcon = nullptr;
    platform::Sprite* zuvuvorTabIcon = nullptr;
    platform::Scale9Sprite* teamPanel = nullptr;
    platform::Sprite* teamPanelBottom = nullptr;
    platform::Scale9Sprite* bottomBar = nullptr;
    platform::ScrollView* listView = nullptr;
    platform::LayerColor* supporterBlind = nullptr;
    ZubNode::ZubLabel* supporterBlindLabel1 = nullptr;
    ZubNode::ZubLabel* supporterBlindLabel2 = nullptr;
    std::vector<int> usableSupporterIds;
    platform::RefVector<CellUnit> slotCells;
    platform::RefVector<platform::Sprite> slotLocks;
    platform::RefVector<CellUnit> listCells;
    platform::Size lastContainerSize;
    platform::Vec2 savedScrollOffset;
    platform::RefVector<ZubNode::ZubButtonItem> tabButtons;
    platform::RefVector<ZubNode::ZubButtonItem> teamButtons;
    ZubNode::ZubButtonItem* cvcStatusButton = nullptr;
    ZubNode::ZubSpriteButton* cvcMatchButton = nullptr;
    // Team number -> slot number (1-based) -> hero, one reference each.
    PacketManager::GuildArena::TeamsMap cvcTeams;
    bool isCvC = false;
    std::vector<int> cvcHeroIds{0, 0};
    bool cvcFlag = false;
    int cvcBanKey = 0;
    int cvcNextHeroSlot = 1;
    platform::RefVector<InfoUnit> cvcRoster;
    platform::Scale9Sprite* banPanel = nullptr;
    platform::RefVector<platform::Sprite> banIcons;
    ZubNode::ZubLabel* noBanLabel = nullptr;
    platform::Node* battleScoreNode = nullptr;
    int classFilter = 0;
    ZubNode::ZubSpriteButton* filterButton = nullptr;
    ZubNode::ZubLabel* filterLabel = nullptr;
    platform::Sprite* filterIcon = nullptr;
    platform::Scale9Sprite* filterList = nullptr;
    platform::Sprite* filterListSelect = nullptr;
    // Children of the list and of its entries.
    std::vector<ZubNode::ZubSpriteButton*> filterEntries;
    std::vector<ZubNode::ZubLabel*> filterEntryLabels;
    platform::Scale9Sprite* classCountBar = nullptr;
    std::vector<ZubNode::ZubLabel*> classCountLabels;
    ZubNode::ZubLabel* battleScoreLabel = nullptr;
    platform::Sprite* battleScoreIcon = nullptr;
    bool isTutorial = false;
    // The member's hero last read for the hero window, one reference; the window borrows it.
    InfoUnit* cvcDetailHero = nullptr;
};
