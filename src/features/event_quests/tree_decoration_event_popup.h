#pragma once
#include <array>
#include <vector>

#include "scene/popup_base.h"

class CellItem;
class GameButton;
class PriceButton;
namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// The tree decoration event (event 47): one object button per table row on a large tree, the
// stock of the decoration item, the selected object's rewards and the decorate button; once every
// object is decorated, three stars shine and the completion text shows. It reads the objects'
// states first and shows itself only on a successful reply.
class TreeDecorationEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "TreeDecorationEventPopup";

    static TreeDecorationEventPopup* create();
    ~TreeDecorationEventPopup() override;

    void initUI() override;
    // Reads the objects' states; only 127 shows the popup.
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;

    void onClick_TreeObject(ZubNode::ZubButtonItem* sender);
    void drawInfo();
    void drawObjectInfo();
    void drawCompleteLight();
    // Decorates the selected object when the player holds its price.
    void sendReward();

    int getSelectedObject() const { return selectedObject; }
    int getCostItem() const { return costItem; }
    const std::vector<ZubNode::ZubSpriteButton*>& getObjects() const { return objects; }
    ZubNode::ZubSpriteButton* getObject(int idx) const;
    platform::Sprite* getTree() const { return tree; }
    ZubNode::ZubLabel* getStockLabel() const { return stockLabel; }
    CellItem* getRewardCell(int i) const { return rewardCells.at(static_cast<std::size_t>(i)); }
    platform::Sprite* getDoneMark(int i) const { return doneMarks.at(static_cast<std::size_t>(i)); }
    PriceButton* getDecorateButton() const { return decorateButton; }
    GameButton* getGetItemButton() const { return getItemButton; }
    ZubNode::ZubLabel* getCompletionLabel() const { return completionLabel; }
    platform::Scale9Sprite* getRewardPanel() const { return rewardPanel; }

    const char* getTypeName() const override { return kName; }

protected:
    TreeDecorationEventPopup() = default;

private:
    void recvReward(const char* reply);
    static void showLackOfItem();

    int selectedObject = 0;
    int costItem = 0;
    platform::Sprite* costIcon = nullptr;
    platform::Sprite* tree = nullptr;
    // Each retained.
    std::vector<ZubNode::ZubSpriteButton*> objects;
    ZubNode::ZubLabel* stockLabel = nullptr;
    platform::Scale9Sprite* rewardPanel = nullptr;
    std::array<CellItem*, 2> rewardCells{};
    std::array<platform::Sprite*, 2> doneMarks{};
    PriceButton* decorateButton = nullptr;
    GameButton* getItemButton = nullptr;
    ZubNode::ZubLabel* completionLabel = nullptr;
    bool starsShown = false;
};
