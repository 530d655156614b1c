#pragma once
#include <functional>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class TextButton;

// The choice of exactly one reward out of a fixed list shown as a grid of item cells: a selection
// box's contents, the minimap event rewards or the pub's exchange equipment. The caller's callback
// gets the chosen cell; the information mode opens the cells' information instead.
// Built once by the HUD, hidden until it is shown. A hide keeps the list and the callback until the
// next show, so a callback must hold no counted reference to the screen that asked.
class ResourceSelectPopup : public PopupBase {
public:
    static constexpr const char* kName = "ResourceSelectPopup";
    enum ListKind : int { LIST_SUMMON = 0, LIST_MINIMAP = 2, LIST_PUB_EQUIPMENT = 3 };
    using ChoiceCallback = std::function<void(CellItem* cell)>;
    static constexpr int kColumns = 5;

    static ResourceSelectPopup* create();
    // The HUD's instance, or null outside the main scene.
    static ResourceSelectPopup* shared();
    ~ResourceSelectPopup() override;

    void initUI() override;
    void showSummonPopup(int summonIdx, ChoiceCallback callback);
    void showMinimapRewardPopup(ChoiceCallback callback);
    void showPubEquipmentPopup(ChoiceCallback callback);
    using PopupBase::showPopup;
    void hidePopup() override;
    void removePopup() override;

    void onClick_CellSelect(CellItem* cell);
    void onClick_CellInfo(CellItem* cell);
    void onClick_Ok(ZubNode::ZubButtonItem* sender);
    void onClick_Info(ZubNode::ZubButtonItem* sender);
    void redrawUI();
    void redrawButton();

    int getListKind() const { return listKind; }
    bool getInfoMode() const { return infoMode; }
    CellItem* getSelectedCell() const { return selected; }
    // Every cell made so far; cells past the list are hidden.
    const std::vector<CellItem*>& getCells() const { return cells; }
    TextButton* getConfirmButton() const { return confirmButton; }
    TextButton* getInfoButton() const { return infoButton; }
    TextButton* getBackButton() const { return backButton; }
    platform::ScrollView* getScrollView() const { return scrollView; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getTextLabel() const { return textLabel; }
    ZubNode::ZubLabel* getSubTextLabel() const { return subTextLabel; }

    const char* getTypeName() const override { return "ResourceSelectPopup"; }

protected:
    ResourceSelectPopup() = default;

private:
    void show(int kind, ChoiceCallback callback);
    std::vector<StructReward> listEntries() const;

    int listKind = LIST_SUMMON;
    bool infoMode = false;
    int summonIdx = 0;
    CellItem* selected = nullptr;
    ChoiceCallback choiceCallback;
    std::vector<CellItem*> cells;
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Sprite* line = nullptr;
    ZubNode::ZubLabel* textLabel = nullptr;
    ZubNode::ZubLabel* subTextLabel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::Sprite* bottomBar = nullptr;
    TextButton* infoButton = nullptr;
    TextButton* backButton = nullptr;
    TextButton* confirmButton = nullptr;
    platform::ScrollView* scrollView = nullptr;
};
