#pragma once
#include <vector>

#include "platform/core/geometry.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellUnit;
class InfoMonster;
class PriceButton;
class TextButton;

// The creature dungeon's team: five slots above a list of every creature of the game. Tapping an
// owned creature puts it into the first empty slot, tapping a slot empties it, and the info mode
// turns taps into opening the hero window. The slots live in the player state and on the server;
// the start enters the dungeon for one of the day's free entries, else for gems.
class ZuvuvorDeckPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "ZuvuvorDeckPopup";
    static constexpr const char* kOpenerName = "DungeonZuvuvorPopup";
    static constexpr int kSlots = 5;

    static ZuvuvorDeckPopup* create();

    void initUI() override;
    using PopupBase::showPopup;
    // The slot type is the creature dungeon's; the popup draws only its own slots.
    void showPopup(int slotType);
    void showPopupEnded();
    void redrawUI(bool all);
    void drawMonPark();
    void setEtc();
    void setEnterButtons();
    void hidePopup() override;
    void removePopup() override;
    void update(float) override {}

    void onClick_Start(ZubNode::ZubButtonItem* sender);
    void startBattle();
    void onClick_UnitListSelect(CellUnit* cell);
    void onClick_UnitEquipSelect(CellUnit* cell);
    void onClick_Info(ZubNode::ZubButtonItem* sender);
    void onClick_InfoClose(ZubNode::ZubButtonItem* sender);
    // The cell's creature sits in one of the five slots.
    bool isEquip(const CellUnit* cell) const;
    void showAllInfoIcon();
    void hideAllInfoIcon();
    // Every creature record of the player, rarest first and by id, with the creature of the
    // dungeon's team moved to the front; each entry carries one reference.
    std::vector<InfoMonster*> getZuvuvorList() const;
    // The player's creature records, rarest first and by id; borrowed.
    static std::vector<InfoMonster*> sortedZuvuvors();

    virtual bool getIsTutorial() const { return isTutorial; }
    virtual void setIsTutorial(bool on) { isTutorial = on; }
    void scrollViewDidScroll(platform::ScrollView*) override {}
    virtual void scrollViewDidZoom(platform::ScrollView*) {}

    // For the tutorial and the other screens.
    int getDeckMaxCount() const { return kSlots; }
    int getDeckCurCount() const;
    int getAllMyUnitCount() const;
    platform::Node* getStartButton() const;
    // Slot cell n - 1, n from 1; null out of range.
    CellUnit* getCellUnitEquip(int n) const;
    // The first list cell of that creature that is not drawn taken.
    CellUnit* getCellUnit(int zuvuvorId) const;
    void moveScrollView(CellUnit* cell, bool animated);
    void initCategoryUI() {}

    // The day's free entries left, and the price of the next paid entry.
    static int freeEntriesLeft();
    static int freeEntryLimit();
    static int paidPrice();
    bool isInfoMode() const;

    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getSlotCountLabel() const { return slotCountLabel; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    PriceButton* getPriceButton() const { return priceButton; }
    TextButton* getFreeButton() const { return freeButton; }
    TextButton* getInfoButton() const { return infoButton; }
    TextButton* getInfoCloseButton() const { return infoCloseButton; }
    platform::ScrollView* getListView() const { return listView; }
    const std::vector<CellUnit*>& getSlotCells() const { return slotCells; }
    const std::vector<CellUnit*>& getListCells() const { return listCells; }

    const char* getTypeName() const override { return kName; }

protected:
    ZuvuvorDeckPopup() = default;
    ~ZuvuvorDeckPopup() override;

private:
    void createSlotCells();
    // The filled slots of five.
    void drawSlotCount();
    bool anySlotEmpty() const;
    void openHeroWindow(CellUnit* cell);

    bool isTutorial = false;
    platform::Size popupSize;
    platform::Scale9Sprite* background = nullptr;
    platform::Scale9Sprite* bottomPanel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    PriceButton* priceButton = nullptr;
    TextButton* freeButton = nullptr;
    ZubNode::ZubLabel* slotCountLabel = nullptr;
    platform::Node* hiddenStartButton = nullptr;
    TextButton* infoButton = nullptr;
    TextButton* infoCloseButton = nullptr;
    platform::Scale9Sprite* partyBackground = nullptr;
    platform::Scale9Sprite* partyBottom = nullptr;
    platform::ScrollView* listView = nullptr;
    // One reference each.
    std::vector<CellUnit*> slotCells;
    std::vector<CellUnit*> listCells;
};
