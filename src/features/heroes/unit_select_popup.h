#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellUnit;
class InfoEquip;
class InfoUnit;

// The hero picker the HUD keeps for the whole run: the one list in which other screens choose a
// hero or creature, or several with a number of pieces each. Each opening picks one of nine modes,
// which decides the cells listed, what a tap does and what the opener's callback receives. It
// sends nothing itself; the direct modes leave closing to their opener.
class UnitSelectPopup : public PopupBase {
public:
    static constexpr const char* kName = "UnitSelectPopup";
    // The panel's size, and where the description sits below its top when a count row shifts it.
    static constexpr float kPickerWidth = 704.0f;
    static constexpr float kPickerHeight = 950.0f;
    static constexpr float kDescShiftedBelowTop = 125.0f;
    // A creature trade target: the needed pieces follow the chosen creature's rarity.
    static constexpr int kTradeTargetRarity = 250;
    static constexpr int kColumns = 5;

    enum MODE : int {
        MODE_EQUIP = 0,
        MODE_TRADE_TARGET = 1,
        MODE_TRADE_MATERIAL = 2,
        MODE_SUMMON = 3,
        MODE_SUMMON_CLASS = 4,
        MODE_SUMMON_MULTIPLE = 5,
        MODE_PIECES = 6,
        MODE_TRADE_TARGET_CLASS = 7,
        MODE_TRADE_MATERIAL_CLASS = 8,
    };

    using SelectCallback = std::function<void(CellUnit* cell)>;
    // The cells chosen with their counts in their tags, and whether the picker was closed instead.
    using SelectMultipleCallback = std::function<void(const std::vector<CellUnit*>& cells, bool closed)>;

    static UnitSelectPopup* create();
    void initUI() override;
    void hidePopup() override;
    void removePopup() override;
    using PopupBase::showPopup;

    // The openings, one per mode.
    void showEquipPopup(InfoEquip* piece, SelectCallback callback);
    void showPieceTradeTargetPopup(InfoUnit* except, SelectCallback callback);
    void showPieceTradeMaterialPopup(InfoUnit* except, SelectCallback callback);
    void showPieceTradeTargetClassSelectPopup(InfoUnit* except, int classType, SelectCallback callback);
    void showPieceTradeMaterialClassSelectPopup(InfoUnit* except, int classType, int minimumPieces,
                                                SelectCallback callback);
    void showZuvuvorTradeTargetPopup(int rarity, SelectCallback callback);
    void showZuvuvorPieceSelectMultiplePopup(SelectMultipleCallback callback, int rarity);
    void showPieceSelectMultiplePopup(SelectMultipleCallback callback, int classType, InfoUnit* except);
    void showSummonPopup(SelectCallback callback);
    void showSummonClassSelectPopup(SelectCallback callback, int summonItem);
    void showSummonMultiplePopup(SelectMultipleCallback callback);

    void setTitle(const std::string& text);
    void setDesc(const std::string& text);
    void setDesc2(const std::string& text);
    // The pieces a counted opening asks for in all; the cap of selected cells in mode 5 (0 none).
    void setNeedCount(int count) { needCount = count; }
    int getNeedCount() const { return needCount; }
    // The counts of the opener's earlier choice; every other listed cell starts at 0.
    void setDefaultCount(const std::vector<CellUnit*>& cells);
    // The pieces still to be chosen.
    int getLeftCount();
    // A count on a cell, shown over its button; 0 clears it.
    void setCountOnCell(CellUnit* cell, int count);

    void redrawUI();
    void onClick_Select(CellUnit* cell);
    void onClick_Confirm();
    void onClick_Close();

    // What the openers and the tests read.
    int getSelectType() const { return selectType; }
    bool getShowZuvuvor() const { return showZuvuvor; }
    int getZuvuvorRarity() const { return zuvuvorRarity; }
    CellUnit* getSelectedCell() const { return selectedCell; }
    // The listed cells in their shown order.
    const std::vector<CellUnit*>& getShownCells() const { return shownCells; }
    const platform::RefVector<CellUnit>& getUnitCells() const { return unitCells; }
    const platform::RefVector<CellUnit>& getZuvuvorCells() const { return zuvuvorCells; }

    const char* getTypeName() const override { return "UnitSelectPopup"; }

    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    ZubNode::ZubLabel* desc2Label = nullptr;
    ZubNode::ZubSpriteButton* selectButton = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::ScrollView* scrollView = nullptr;
    platform::Sprite* selectMarker = nullptr;

protected:
    UnitSelectPopup() = default;
    ~UnitSelectPopup() override;

private:
    // The steps every opening shares, before its texts.
    bool openAs(MODE mode, bool zuvuvor);
    void placeDescLines(float firstBelowTop);
    // The counted modes' opening texts.
    void openCounted();
    const platform::RefVector<CellUnit>& currentCells() const { return showZuvuvor ? zuvuvorCells : unitCells; }
    std::vector<CellUnit*> filteredCells();
    void putTeamFirst(std::vector<CellUnit*>& shown) const;
    void layoutCells();
    void openCountPopup(CellUnit* cell);
    void countChosen(int count);
    void toggleNumbered(CellUnit* cell);
    int rarityNeed(int rarity, int otherwise) const;
    void refreshCell(CellUnit* cell, bool gradeBadge) const;

    CellUnit* selectedCell = nullptr;
    int selectType = MODE_EQUIP;
    InfoEquip* equip = nullptr;
    InfoUnit* exceptUnit = nullptr;
    SelectCallback selectCallback;
    SelectMultipleCallback selectMultipleCallback;
    platform::RefVector<CellUnit> unitCells;
    platform::RefVector<CellUnit> zuvuvorCells;
    int classFilter = 0;
    int needCount = 0;
    int summonIndex = 0;
    int minPiece = 0;
    int selectCount = 0;
    platform::RefVector<CellUnit> selectedCells;
    bool showZuvuvor = false;
    int zuvuvorRarity = 0;
    std::vector<CellUnit*> shownCells;
    bool built = false;
};
