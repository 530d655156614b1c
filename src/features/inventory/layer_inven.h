#pragma once
#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/equipment/info_item.h"
#include "data/records/info_equip.h"
#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/menu/menu_layer.h"
#include "ui/cell_item.h"

class TextButton;

// The bottom-menu tab of the player's belongings: equipment pieces, items of inventory type 0,
// data chips and items of inventory type 2, each in a pooled grid, with a bottom bar whose modes
// pick pieces (or items) to convert, and the count of pieces held against the bag's capacity.
// One instance for the whole run, built by the HUD. Main thread.
class LayerInven : public MenuLayer, public platform::ScrollViewDelegate {
public:
    enum E_TAB : int { TAB_EQUIP = 0, TAB_ITEM = 1, TAB_DATACHIP = 2, TAB_ITEM2 = 3 };
    static constexpr int kTabs = 4;
    enum E_CONVERSION_MODE : int { MODE_NONE = 0, MODE_PIECE = 2, MODE_COMPONENT = 3, MODE_TR_MAT = 4 };
    // What another screen opens the components mode for: any piece, equipment parts, relic parts.
    enum E_CONVERSION_EQUIP_TYPE : int { CONVERT_ALL = 0, CONVERT_PARTS = 1, CONVERT_RELIC = 2 };
    static constexpr int kCoreBoxes = 3;
    static constexpr int kTrMatSlots = 6;
    // Items 501 and 502: parts and relic parts.
    static constexpr int kPartsItem = 501;
    static constexpr int kRelicPartsItem = 502;

    static LayerInven* create();

    // Opens a piece's detail popup (piece, slot type); the equipment screens set it at start.
    // Unset, a tap in browse mode only clears the piece's mark.
    using EquipPopupOpener = std::function<void(InfoEquip* piece, int slotType)>;
    static void SetEquipPopupOpener(EquipPopupOpener opener);
    static void ListHooks(HookSlots& into);

    bool init() override;
    void showMenuLayer() override;
    void hideMenuLayer() override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) {}

    // --- Tabs, modes and the bottom bar (layer_inven_tabs.cpp) ---
    void initUI();
    void drawTapInfo() override;
    void drawBottom();
    void setLayerInvenAlarms();
    void setLayerAlarms() override { setLayerInvenAlarms(); }
    // A level bundle box (index between the two settings) the player's account level may open.
    static bool bundleBoxUsable(const InfoItem& item);
    void onClick_Tap(ZubNode::ZubButtonItem* sender);
    void onClick_ConvertToPieceMode(ZubNode::ZubButtonItem* sender);
    void onClick_ConvertToComponentMode(ZubNode::ZubButtonItem* sender);
    void onClick_ConvertToTrMatMode(ZubNode::ZubButtonItem* sender);
    void onClick_SelectCancel(ZubNode::ZubButtonItem* sender);
    void onClick_ConvertToPiece(ZubNode::ZubButtonItem* sender);
    void onClick_ConvertToComponent(ZubNode::ZubButtonItem* sender);
    void onClick_ConvertToTrMat(ZubNode::ZubButtonItem* sender);
    void onClick_AutoConversion(ZubNode::ZubButtonItem* sender);
    void onClick_BuyInvenCount(ZubNode::ZubButtonItem* sender);
    void onClick_Filter(ZubNode::ZubButtonItem* sender);
    void onClick_ClearFilter(ZubNode::ZubButtonItem* sender);
    // The core checkbox of a mode (MODE_PIECE or MODE_COMPONENT) and box (0 no core, 1 core 0,
    // 2 core 1): toggles it, rebuilds that mode's core list and redraws.
    void onClick_CoreCheck(int mode, int box);
    // The select-all check of the selection modes: flips it, resizes its button and picks the
    // grid's pieces (in the piece mode only those of grades 3 and 4 follow an on).
    void onClick_SelectAll(ZubNode::ZubButtonItem* sender);
    // The item inventory type a tab shows, or -1 on the equipment tab.
    int isMenuType() const;
    void showEquipmentConvertMode(E_CONVERSION_EQUIP_TYPE type);
    // Nothing uses them: the kind and class filters have no control.
    void createEquipTypeSortUI() {}
    void createClassSortUI() {}
    void drawSortMenu() {}

    // --- The equipment list, the order and the grid (layer_inven_equip_list.cpp) ---
    void drawEquipSort();
    void createEquipSortUI();
    void onClick_Sort(ZubNode::ZubButtonItem* sender);
    void redrawTap();
    void drawListPos();
    bool isEquipSort(const InfoEquip* piece) const;
    static bool dataChipBefore(const CellItem* a, const CellItem* b, bool reversed);

    // --- The other lists, the taps and the selection (layer_inven_lists.cpp) ---
    void drawList();
    void onClick_CellItem(CellItem* cell);
    void onClick_CellEquip(CellItem* cell);
    // The count chosen for an item on tab 1 in the components mode.
    void onCountChosen(CellItem* cell, int count);
    void onClick_SelectGrade(ZubNode::ZubButtonItem* sender);
    void drawGradeBtns();
    void drawSellPrice();

    // --- Converting the selection, in batches (layer_inven_conversion.cpp) ---
    // A step run when a chain of requests ends.
    using Step = std::function<void()>;
    // A request takes at most this many pieces from the end of the batch list.
    static constexpr std::size_t kBatchPieces = 20;
    void convertToPiece();
    void convertToComponent();
    // Empties the batch list and fills it with the grid's selected pieces, in cell order.
    void pendSelectedPieces();
    // The yes steps of the conversion alerts.
    void confirmPieceConversion();
    void confirmEquipPartConversion();
    void confirmItemPartConversion();
    // Whether a saved team, the 10-hero arena team or the guild-arena team wears a piece of the cells.
    bool checkUsingEquipment(const platform::RefVector<CellItem>& cells) const;
    // Per team key wearing one of the cells' pieces, that team's equipment text without them.
    std::map<int, std::string> unequipEquipmentFromAllDeck(const platform::RefVector<CellItem>& cells) const;
    void showAllUnequipAllDeckPieces();
    void showAllUnequipAllDeckParts();
    void showAllConversionToPieces();
    void showNotUsingEquipmentConversionToPieces();
    void showAllConversionToParts();
    void showNotUsingEquipmentConversionToParts();
    // Saves every team without the batch's pieces, then runs the follow-up; a refused save toasts.
    void allUnequipEqiupments(Step followUp);
    // Drops the worn pieces from the batch list, then runs the follow-up.
    void removeUsingEqiupmentsFromList(Step followUp);
    void sendTradeEquip();
    void convertToTrMat();
    // A piece or transfer-material reply (null: none came) for the batch of those ids.
    void recvTradeEquip(const char* reply, const std::vector<std::uint32_t>& ids, bool transferMaterial);
    void sendChangeExp(Step endStep);
    // A part conversion reply (null: none came).
    void recvChangeExp(const char* reply, const Step& endStep);
    // The end of a part conversion chain: the grid, the expected result and the gained parts.
    void showConversionResult();
    // Reads the equipment list again and redraws the grid once it is in.
    static void resynchronise(bool showLoading);
    // The core toggles of a mode as they stand now: the auto-selected list, the grid's selection
    // and the summary line under the toggles.
    void applyCoreToggles(int mode);

    // --- Selling items and pieces, the sort list (layer_inven_sales.cpp) ---
    // No control of the tab starts a sale; both are complete for whoever does.
    // Sells every selected item of the current item tab, whole counts, behind the loading cover.
    void sendSellItem();
    // The item sale's reply (null: none came).
    void recvSellItem(const char* reply);
    // Sells the next batch of the batch list; shows no loading cover itself.
    void sendSellEquip();
    // The piece sale's reply (null: none came) for the batch of those ids.
    void recvSellEquip(const char* reply, const std::vector<std::uint32_t>& ids);
    // Whether a selected cell of the equipment grid holds a core piece.
    bool isIncludeCoreItem() const;
    // The sort list's entries: "EQUIP" picks the kind filter, any other the class filter, by tag.
    void onClick_SortList(ZubNode::ZubButtonItem* sender);
    void hideSortList() {}
    void onClick_SortClose(ZubNode::ZubButtonItem*) {}

    // --- The feed summary (layer_inven_feed.cpp) ---
    void drawExpResult();
    // The experience kind, grade and whether relic parts count for a piece item fed on tab 1.
    struct PieceFeed {
        int kind = 0;
        int grade = 0;
        bool relic = false;
    };
    static PieceFeed pieceFeedOf(int itemIndex);

    // The nodes, for the HUD's tutorial and the tests; built by initUI.
    struct Nodes {
        std::array<platform::Node*, kTabs> tabNodes{};
        std::array<ZubNode::ZubSpriteButton*, kTabs> tabButtons{};
        std::array<ZubNode::ZubLabel*, kTabs> tabLabels{};
        std::array<platform::ScrollView*, kTabs> scrollViews{};
        std::array<platform::Sprite*, kTabs> tabAlarms{};
        platform::Scale9Sprite* topBackground = nullptr;
        platform::Scale9Sprite* pricePanel = nullptr;
        platform::Node* priceGold = nullptr;
        ZubNode::ZubLabel* priceText = nullptr;
        ZubNode::ZubLabel* priceLabel = nullptr;
        platform::Scale9Sprite* feedPanel = nullptr;
        platform::Node* feedPartsGroup = nullptr;
        platform::Node* feedTrMatGroup = nullptr;
        std::array<ZubNode::ZubLabel*, 2> feedPartsLabels{};
        std::array<platform::Sprite*, kTrMatSlots> feedTrMatIcons{};
        std::array<ZubNode::ZubLabel*, kTrMatSlots> feedTrMatLabels{};
        ZubNode::ZubLabel* emptyLabel = nullptr;
        platform::Scale9Sprite* bottomBar = nullptr;
        platform::Scale9Sprite* countBox = nullptr;
        ZubNode::ZubLabel* countLabel = nullptr;
        ZubNode::ZubSpriteButton* plusButton = nullptr;
        ZubNode::ZubSpriteButton* adButton = nullptr;
        ZubNode::ZubSpriteButton* autoConversionButton = nullptr;
        platform::Sprite* autoConversionAlarm = nullptr;
        ZubNode::ZubSpriteButton* cancelButton = nullptr;
        std::array<ZubNode::ZubSpriteButton*, 3> gradeButtons{};
        TextButton* pieceModeButton = nullptr;
        TextButton* convertPieceButton = nullptr;
        TextButton* componentModeButton = nullptr;
        TextButton* convertComponentButton = nullptr;
        TextButton* trMatModeButton = nullptr;
        TextButton* convertTrMatButton = nullptr;
        ZubNode::ZubSpriteButton* selectAllButton = nullptr;
        platform::Scale9Sprite* pieceCoreNote = nullptr;
        std::array<ZubNode::ZubSpriteButton*, kCoreBoxes> pieceCoreBoxes{};
        platform::Scale9Sprite* componentCoreNote = nullptr;
        std::array<ZubNode::ZubSpriteButton*, kCoreBoxes> componentCoreBoxes{};
        // The summary lines under the piece-mode and part-mode core toggles.
        platform::Node* pieceCoreSummary = nullptr;
        platform::Node* componentCoreSummary = nullptr;
        ZubNode::ZubSpriteButton* filterButton = nullptr;
        ZubNode::ZubSpriteButton* clearFilterButton = nullptr;
        ZubNode::ZubSpriteButton* sortButton = nullptr;
    };
    const Nodes& getNodes() const { return nodes; }

    int getCurrentTab() const override { return currentTab; }
    void setCurrentTab(int tab) { currentTab = tab; }
    int getConversionMode() const { return conversionMode; }
    int getKindFilter() const { return kindFilter; }
    int getClassFilter() const { return classFilter; }
    bool getEquipOrderFlag() const { return equipOrderReversed; }
    bool getDataChipOrderFlag() const { return dataChipOrderReversed; }
    bool getOutsideConversion() const { return outsideConversion; }
    const platform::RefVector<InfoEquip>& getEquipList() const { return equipList; }
    const platform::RefVector<InfoItem>& getPickedItems() const { return pickedItems; }
    const platform::RefVector<CellItem>& getEquipCells() const { return equipCells; }
    const platform::RefVector<CellItem>& getTabCells(int tab) const;
    const platform::RefVector<CellItem>& getPendingList() const { return pendingList; }
    // The feed summary's counts as last computed: parts, relic parts and the six transfer materials.
    int getPartsExp() const { return partsExp; }
    int getRelicPartsExp() const { return relicPartsExp; }
    const std::array<int, kTrMatSlots>& getTrMatCounts() const { return trMatCounts; }

    const char* getTypeName() const override { return "LayerInven"; }

protected:
    LayerInven() = default;
    ~LayerInven() override;

private:
    static EquipPopupOpener& equipPopupOpener();
    void buildTabBar(float width, float height);
    void buildTabNodes(float width, float height, float barHeight);
    void buildTopRow(float width, float height);
    void buildBottomBar(float width);
    void buildBottomButtons(float width, float barHeight);
    void buildCoreBoxes(float barHeight);
    void buildFeedPanel(float width, float barHeight);
    void enterConversionMode(int mode);
    void drawCoreSummary(int mode);
    // The pieces of the batch list's last cells, at most kBatchPieces, last cell first, released
    // from the list.
    platform::RefVector<InfoEquip> takeBatch();
    bool selectedPiece(const std::function<bool(const InfoEquip&)>& test) const;
    void alertNothingToSend(Step after);
    // The next batch of the batch list, as pieces or as transfer material.
    void sendDisassembleBatch(bool transferMaterial);
    void uncheckCoreBoxes(int mode);
    bool coreBoxChecked(int mode, int box) const;
    platform::RefVector<CellItem>& cellsOf(int tab);
    // Fills the cell of an item list, creating it when the pool is too small.
    CellItem* takeItemCell(int tab, std::size_t i);
    bool conversionOn() const;
    void clearDrawnMarks();

    bool equipTabDrawn = false;
    bool fourthTabDrawn = false;
    int currentTab = TAB_EQUIP;
    platform::RefVector<InfoEquip> equipList;
    platform::RefVector<InfoEquip> pieceCoreList;
    platform::RefVector<InfoEquip> componentCoreList;
    // Emptied on entering a conversion mode; nothing reads it here.
    platform::RefVector<platform::Ref> spareRecords;
    platform::RefVector<InfoItem> pickedItems;
    platform::RefVector<CellItem> equipCells;
    platform::RefVector<CellItem> item1Cells;
    platform::RefVector<CellItem> dataChipCells;
    platform::RefVector<CellItem> item2Cells;
    platform::RefVector<CellItem> pendingList;
    int conversionMode = MODE_NONE;
    int classFilter = 0;
    int kindFilter = 0;
    bool equipOrderReversed = false;
    bool dataChipOrderReversed = false;
    bool outsideConversion = false;
    int partsExp = 0;
    int relicPartsExp = 0;
    std::array<int, kTrMatSlots> trMatCounts{};
    Nodes nodes;
};
