#pragma once
#include <functional>

#include "platform/core/geometry.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class CellMonster;
class GameButton;
class InfoDungeon;
class InfoEquipDrop;
class InfoWorldMap;
struct StructReward;

// The entry window of a world-map dungeon: its name, art and season, the monsters of its floors
// and what they drop, and the join, sweep and advert-sweep buttons. Built once by the HUD, hidden
// until the dungeon's state has been read.
class DungeonJoinPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonJoinPopup";

    // Every opener passes 0; nothing depends on it.
    enum E_DUNGEON_POPUPTYPE : int { DUNGEON_POPUP_NORMAL = 0 };
    // What the bottom drawing left on the sweep button; its tap goes by this, never by the label.
    enum class SweepState { Closed, Free, Ticket, Gems };

    static DungeonJoinPopup* create();
    ~DungeonJoinPopup() override;

    void initUI() override;
    void createDungeonUI();
    // The world flag is handed on to the creature information of a monster cell. Ignored while
    // the popup is visible.
    void showPopup(E_DUNGEON_POPUPTYPE type, bool worldFlag);
    // The main scene's entrance opens it through the base: from the field, so with the world flag.
    void showPopup() override;
    // With leave true (the close button, the HUD's generic hide) main-quest auto play ends and an
    // edited deck goes onto the field team.
    void hidePopup(bool leave);
    void hidePopup() override;
    void removePopup() override;

    void drawInfo();
    void drawDungeon();
    void drawSeasonTime();
    void update(float dt) override;
    void onClick_Close(ZubNode::ZubButtonItem* sender);

    // --- Joining and sweeping (dungeon_join_popup_sweep.cpp) ---
    void onClick_DungeonJoin(ZubNode::ZubButtonItem* sender);
    void startJoinBtnCallback();
    void onChangeDeck(bool changed);
    void onClick_DungeonClear(ZubNode::ZubButtonItem* sender);
    void onClick_ClearLock(ZubNode::ZubButtonItem* sender);
    void startClearBtnCallback(ZubNode::ZubButtonItem* sender);
    void sendDungeonClear(bool byAd);
    void recvDungeonClear(const char* body);
    void onClick_Ads(ZubNode::ZubButtonItem* sender);

    // --- The advert sweep (dungeon_join_popup_ads.cpp) ---
    void sendAdsTimeCheck();
    void recvAdsTimeCheck(const char* reply);
    void callBackRewardedAds(int result);
    bool checkAdsResult(int result);

    // --- The monster and drop rows (dungeon_join_popup_rows.cpp) ---
    void createMonIcon(InfoWorldMap* floor);
    void createItemIcon(InfoWorldMap* floor);
    void addEquipDropIcon(InfoEquipDrop* drop);
    void addEquipIcon(InfoWorldMap* floor);
    void drawMonIconPos();
    void drawItemPos();
    void cbSelectMonster(CellMonster* cell);

    InfoDungeon* getDungeon() const { return dungeon; }
    InfoWorldMap* getWorldMap() const { return worldMap; }
    bool getWorldFlag() const { return worldFlag; }
    bool getDeckChanged() const { return deckChanged; }
    float getSecondAccumulator() const { return secondAccumulator; }
    E_DUNGEON_POPUPTYPE getPopupType() const { return popupType; }
    int getUsedMonsterCells() const { return usedMonsterCells; }
    int getUsedItemCells() const { return usedItemCells; }
    const platform::Size& getWideButtonSize() const { return wideButtonSize; }
    const platform::Size& getNarrowButtonSize() const { return narrowButtonSize; }
    SweepState getSweepState() const { return sweepState; }
    platform::Scale9Sprite* getBackground() const { return background; }
    platform::Sprite* getArt() const { return art; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getSeasonLabel() const { return seasonLabel; }
    ZubNode::ZubLabel* getCaption() const { return caption; }
    platform::Scale9Sprite* getBottomPanel() const { return bottomPanel; }
    GameButton* getJoinButton() const { return joinButton; }
    GameButton* getSweepButton() const { return sweepButton; }
    GameButton* getAdsButton() const { return adsButton; }
    ZubNode::ZubSpriteButton* getSweepLockButton() const { return sweepLockButton; }
    platform::ScrollView* getMonsterRow() const { return monsterRow; }
    platform::ScrollView* getDropRow() const { return dropRow; }
    const platform::RefVector<CellMonster>& getMonsterCells() const { return monsterCells; }
    const platform::RefVector<CellItem>& getItemCells() const { return itemCells; }

    const char* getTypeName() const override { return "DungeonJoinPopup"; }

protected:
    DungeonJoinPopup();

private:
    // The dungeon-info reply: visible, refreshed each second, drawn.
    void showRead();
    void drawBottomButtons();
    void drawAdsButton();
    void refreshAdsCountdown();
    void fillRows();
    // The gem price of the next sweep.
    int sweepPrice() const;
    // Equipment slots left in the bag.
    int freeEquipSlots() const;
    // The guild-quest reminder before a join or sweep; `next` runs when it is not shown or is
    // declined.
    void remindGuildQuest(const std::function<void()>& next);
    void confirmGemSweep();
    void useTicket();
    void sweepByState();
    // The next hidden item cell, or a new one.
    CellItem* freeItemCell();
    CellItem* newItemCell();
    void showInItemCell(CellItem* cell, const StructReward& reward);

    int usedMonsterCells = 0;
    int usedItemCells = 0;
    float secondAccumulator = 0.0f;
    InfoWorldMap* worldMap = nullptr;
    InfoDungeon* dungeon = nullptr;
    bool deckChanged = false;
    E_DUNGEON_POPUPTYPE popupType = DUNGEON_POPUP_NORMAL;
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* dropTitle = nullptr;
    platform::Sprite* art = nullptr;
    ZubNode::ZubLabel* header = nullptr;
    platform::Scale9Sprite* seasonBox = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* seasonLabel = nullptr;
    ZubNode::ZubLabel* caption = nullptr;
    platform::Scale9Sprite* bottomPanel = nullptr;
    bool worldFlag = false;
    ZubNode::ZubLabel* monsterTitle = nullptr;
    platform::ScrollView* monsterRow = nullptr;
    platform::RefVector<CellMonster> monsterCells;
    platform::ScrollView* dropRow = nullptr;
    platform::RefVector<CellItem> itemCells;
    platform::Size wideButtonSize;
    platform::Size narrowButtonSize;
    ZubNode::ZubSpriteButton* sweepLockButton = nullptr;
    platform::Sprite* sweepLockIcon = nullptr;
    ZubNode::ZubLabel* sweepLockLabel = nullptr;
    GameButton* sweepButton = nullptr;
    GameButton* joinButton = nullptr;
    GameButton* adsButton = nullptr;
    SweepState sweepState = SweepState::Closed;
    bool loggedNoDungeon = false;
};
