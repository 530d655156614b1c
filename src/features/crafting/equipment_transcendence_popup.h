#pragma once
#include <cstdint>

#include "features/crafting/info_equip_for_making.h"
#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "ui/cell_item.h"

class CheckEquipment;
class GradeStar;
class InfoEquip;
class InfoItem;
class InfoMaking;
class PriceButton;
class TextButton;

// A slot of the transcendence popup and its list: its information button runs the click
// callback instead of opening a popup of its own.
class EquipCell : public CellItem {
public:
    static EquipCell* create(E_CELLITEMTYPE kind, platform::ScrollView* scrollView, ClickCallback callback);
    void onClick_ItemInfo(ZubNode::ZubButtonItem* sender) override;
    const char* getTypeName() const override { return "EquipCell"; }

protected:
    EquipCell() = default;
};

// The HUD's equipment transcendence popup, kept hidden for the whole run: one owned piece (the
// main piece) goes one grade up for gold, first materials (pieces of one index and grade) and
// second materials (pieces or piece items of a grade, or units of a transfer material).
class EquipmentTranscendencePopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "EquipmentTranscendencePopup";

    enum MAKE_STATE : std::int32_t { MAKE_READY = 0, MAKE_SHORT = 1, MAKE_BAG_FULL = 2, MAKE_GOLD_SHORT = 3 };

    using List = platform::RefVector<InfoEquipForMaking>;

    static EquipmentTranscendencePopup* create();
    ~EquipmentTranscendencePopup() override;

    void update(float dt) override;
    void initUI() override;
    // Opens on the list of transcendable pieces.
    void showPopup() override;
    // Opens with the piece (copied) as main piece.
    void showPopup(InfoEquip* piece);
    // Refused while a result plays; also redraws the rows of an open equipment operation menu.
    void hidePopup() override;
    void scrollViewDidScroll(platform::ScrollView*) override {}

    void setMainEquipInfo(InfoEquip* piece);
    void initData();
    void redraw();
    void drawCount();
    void drawMakeBtn();
    void drawEmphasisEffect();
    void drawMaterialName();
    void drawSubMaterialInfo();
    void showEquipListEffect();
    void spineComplete_EquipListEffect(platform::TrackEntry* entry);

    void onClick_CloseBtn(ZubNode::ZubButtonItem* sender);
    void onClick_ResultEquipCell(CellItem* cell);
    void onClick_MainEquipCell(CellItem* cell);
    void onClick_MaterialEquipCell(CellItem* cell);
    void onClick_MaterialEquipCell_2(ZubNode::ZubButtonItem* sender);
    void onClick_FilterBtn(ZubNode::ZubButtonItem* sender);
    void onClick_FilterClearBtn(ZubNode::ZubButtonItem* sender);
    void onClick_EquipmentInfo(ZubNode::ZubButtonItem* sender);

    // --- Candidate lists and selection (equipment_transcendence_lists.cpp) ---
    List getTranscendableEquipment() const;
    List getMaterialEquipment() const;
    List getMaterialEquipment2() const;
    void initList();
    void setListState();
    void setStateOfMaterialList();
    void setStateOfMaterialList2();
    void onClick_Cell(CellItem* cell);
    void selectItem(CellItem* cell);
    void showUsingEquipmentPopup(CellItem* cell);
    void setTrMatCount(InfoEquipForMaking* entry, int count);
    void onClick_AutoSelect(ZubNode::ZubButtonItem* sender);
    // Whether some owned piece can be transcended now; reads only the player state.
    bool isVisibleAlarms() const;

    // --- The request and its result (equipment_transcendence_request.cpp) ---
    void onClick_MakeBtn(ZubNode::ZubButtonItem* sender);
    void showNeedMaterialsPopup();
    void transcendence();
    void onClick_EffectWidget();
    void spineComplete_EffectSpine(platform::TrackEntry* entry);
    void spineEvent_EffectSpine(platform::TrackEntry* entry, const platform::SkeletonEvent& event);

    int getMakeState() const { return makeState; }
    InfoEquip* getMainEquip() const { return mainEquip; }
    InfoEquip* getResultEquip() const { return resultEquip; }
    InfoEquip* getMaterialSample() const { return materialSample; }
    InfoMaking* getRecipe() const { return recipe; }
    bool getFreeChoice() const { return freeChoice; }
    bool getInfoView() const { return infoView; }
    const List& getListEquip() const { return listEquip; }
    const List& getListSelect() const { return listSelect; }
    const List& getListSelect2() const { return listSelect2; }
    const platform::RefVector<CellItem>& getCellPool() const { return cellPool; }
    // The pool cell showing list entry i; null past the list.
    CellItem* listCell(std::size_t index) const;
    EquipCell* getMainCell() const { return mainCell; }
    EquipCell* getMaterialCell() const { return materialCell; }
    EquipCell* getResultCell() const { return resultCell; }
    ZubNode::ZubSpriteButton* getSecondSlot() const { return secondSlot; }
    platform::Sprite* getFirstJoin() const { return firstJoin; }
    platform::Sprite* getSecondJoin() const { return secondJoin; }
    ZubNode::ZubLabel* getFirstCount() const { return firstCount; }
    ZubNode::ZubLabel* getSecondCount() const { return secondCount; }
    ZubNode::ZubLabel* getMaterialLine() const { return materialLine; }
    ZubNode::ZubLabel* getResultName() const { return resultName; }
    ZubNode::ZubLabel* getEmptyLabel() const { return emptyLabel; }
    platform::Sprite* getSecondIcon() const { return secondIcon; }
    PriceButton* getMakeButton() const { return makeButton; }
    ZubNode::ZubSpriteButton* getPlainButton() const { return plainButton; }
    ZubNode::ZubLabel* getPlainLabel() const { return plainLabel; }
    TextButton* getInfoButton() const { return infoButton; }
    TextButton* getAutoSelectButton() const { return autoSelectButton; }
    ZubNode::ZubSpriteButton* getFilterButton() const { return filterButton; }
    ZubNode::ZubSpriteButton* getFilterClearButton() const { return filterClearButton; }
    platform::SkeletonAnimation* getPickMarker() const { return pickMarker; }
    platform::SkeletonAnimation* getListFlash() const { return listFlash; }
    platform::LayerColor* getEffectLayer() const { return effectLayer; }
    platform::SkeletonAnimation* getResultEffect() const { return resultEffect; }

    const char* getTypeName() const override { return "EquipmentTranscendencePopup"; }

protected:
    EquipmentTranscendencePopup() = default;

private:
    static EquipmentTranscendencePopup* findOpen();
    void releaseCopies();
    void clearLists();
    void clearHudFilter() const;
    bool needsTransfer() const;
    int need1() const;
    int need2() const;
    // Selected second entries, or with the transfer material the units chosen.
    int secondAmount() const;
    InfoEquipForMaking* entryAt(const CellItem* cell) const;
    void showLackOfMaterials(bool core, bool gold, bool type);
    void afterUpgradeEffect();

    int makeState = MAKE_READY;
    CheckEquipment* checker = nullptr;
    InfoEquip* mainEquip = nullptr;
    InfoEquip* resultEquip = nullptr;
    InfoMaking* recipe = nullptr;
    InfoEquip* materialSample = nullptr;
    bool freeChoice = false;
    // Whether the playing result effect reached its "white" moment; its end stands in when it never does.
    bool resultWhiteSeen = true;
    platform::RefVector<CellItem> cellPool;
    List listEquip;
    List listSelect;
    List listSelect2;
    bool infoView = false;

    platform::Scale9Sprite* panel = nullptr;
    EquipCell* resultCell = nullptr;
    ZubNode::ZubLabel* resultCaption = nullptr;
    ZubNode::ZubLabel* resultName = nullptr;
    EquipCell* mainCell = nullptr;
    platform::Sprite* mainPlus = nullptr;
    ZubNode::ZubLabel* mainCaption = nullptr;
    platform::Sprite* firstJoin = nullptr;
    EquipCell* materialCell = nullptr;
    platform::Sprite* firstPlus = nullptr;
    ZubNode::ZubLabel* firstCaption = nullptr;
    ZubNode::ZubLabel* firstCount = nullptr;
    platform::Sprite* secondJoin = nullptr;
    ZubNode::ZubSpriteButton* secondSlot = nullptr;
    platform::Sprite* secondIcon = nullptr;
    platform::Sprite* secondPlus = nullptr;
    ZubNode::ZubLabel* secondCaption = nullptr;
    GradeStar* secondStars = nullptr;
    ZubNode::ZubLabel* secondCount = nullptr;
    platform::SkeletonAnimation* pickMarker = nullptr;
    ZubNode::ZubSpriteButton* filterButton = nullptr;
    ZubNode::ZubSpriteButton* filterClearButton = nullptr;
    ZubNode::ZubLabel* materialLine = nullptr;
    ZubNode::ZubLabel* emptyLabel = nullptr;
    platform::ScrollView* list = nullptr;
    platform::SkeletonAnimation* listFlash = nullptr;
    PriceButton* makeButton = nullptr;
    ZubNode::ZubSpriteButton* plainButton = nullptr;
    ZubNode::ZubLabel* plainLabel = nullptr;
    TextButton* infoButton = nullptr;
    TextButton* autoSelectButton = nullptr;
    platform::LayerColor* effectLayer = nullptr;
    platform::SkeletonAnimation* resultEffect = nullptr;
    ZubNode::ZubLabel* effectText = nullptr;
    platform::Vec2 resultHome;
};
