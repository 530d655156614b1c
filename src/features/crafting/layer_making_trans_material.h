#pragma once
#include <functional>
#include <vector>

#include "features/crafting/making_selection_view.h"
#include "platform/core/ref_vector.h"
#include "toolkit/node_forwards.h"

class CellMakingTransMaterial;
class InfoMaking;
class LayerMaking;
class TextButton;

// The transfer-material view of the crafting tab: a grid of the transfer-material recipes, the
// owned crafting stones, and a selection that reserves counts in the player's selection map for
// the material grid to craft.
class LayerMakingTransMaterial : public MakingSelectionView {
public:
    static constexpr int kTransMaterialKind = 4;
    static constexpr float kRowHeight = 330.0f;

    static LayerMakingTransMaterial* create();
    ~LayerMakingTransMaterial() override;

    bool init(LayerMaking* owner);
    using platform::Node::init;
    void show(bool reset);
    // Ends a running selection as its Cancel button would.
    void hide();
    void drawTapInfo(bool reset);
    // Every cell again (chosen counts back to 0), scrolled to the top.
    void drawList(bool reset);
    void drawCanMakingCount();
    void drawStone();
    bool isVisibleAlarms();
    void initMakeCntOfAllCells();
    static int getEquipType(int type, int equipIdx);
    // The pieces, goods and "exp" of 0 the recipe needs are there.
    static bool isMakingEquipCheck(InfoMaking* recipe);
    // One inject request per reservation, each after the previous reply; then done.
    void sendInject(std::function<void()> done);

    void onClick_Tap(platform::Ref* sender);
    void onClick_ChangeStone(platform::Ref* sender);
    void onClick_SelectMake(platform::Ref* sender);
    void onClick_SelectInject(platform::Ref* sender);
    void onClick_CancelMake(platform::Ref* sender);
    void onClick_GoMake(platform::Ref* sender);
    void onClick_MakingInfo(platform::Ref* sender);

    const platform::RefVector<CellMakingTransMaterial>& getCells() const { return cells; }
    platform::ScrollView* getScrollView() const { return scrollView; }
    ZubNode::ZubSpriteButton* getSelectButton() const { return selectButton; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    ZubNode::ZubLabel* getStoneCountLabel(int item) const;
    // Redraws of the list and stones since creation.
    int getDrawCount() const { return drawCount; }

    const char* getTypeName() const override { return "LayerMakingTransMaterial"; }

protected:
    LayerMakingTransMaterial() = default;

private:
    void initUI() override;
    void initEquipScrollView() override;
    void startSelection(int kind, const char* text);
    void endSelection();
    // Cancel's steps without its tap: the selection ends, the cells redraw.
    void leaveSelection();
    void scrollToTop();

    platform::Node* contentNode = nullptr;
    platform::Sprite* bottomShadow = nullptr;
    platform::Scale9Sprite* bottomBar = nullptr;
    ZubNode::ZubSpriteButton* selectButton = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    platform::Scale9Sprite* topBar = nullptr;
    platform::Scale9Sprite* checkBox = nullptr;
    ZubNode::ZubSpriteButton* checkBoxCover = nullptr;
    platform::Scale9Sprite* stone1Frame = nullptr;
    platform::Sprite* stone1Icon = nullptr;
    ZubNode::ZubLabel* stone1Label = nullptr;
    platform::Scale9Sprite* stone2Frame = nullptr;
    platform::Sprite* stone2Icon = nullptr;
    ZubNode::ZubLabel* stone2Label = nullptr;
    int currentTab = 0;
    platform::ScrollView* scrollView = nullptr;
    platform::RefVector<CellMakingTransMaterial> cells;
    int drawCount = 0;
    // Results of the refused injections of the running chain.
    std::vector<int> injectFailures;
};
