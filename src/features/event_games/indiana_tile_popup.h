#pragma once
#include <vector>

#include "scene/popup_base.h"

class CellItem;
class CellUnit;
class InfoIndianaMain;
class InfoIndianaRandom;
namespace platform {
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode

// The battle preview of a dug monster or boss tile of the tile-digging board: the tile's enemies at
// the stage's levels and its rewards, and the way into the battle through the event's deck popup.
class IndianaTilePopup : public PopupBase {
public:
    // The HUD finds it by this name; the deck popup's start hides it.
    static constexpr const char* kName = "IndianaTilePopup";

    // Both records are borrowed from the tables; null when either is missing.
    static IndianaTilePopup* create(InfoIndianaMain* stage, InfoIndianaRandom* tile);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;

    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_Enter(ZubNode::ZubButtonItem* sender);
    void onChangeDeck(bool changed);

    platform::Scale9Sprite* getBackground() const { return background; }
    platform::Sprite* getBattleIcon() const { return battleIcon; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    platform::Scale9Sprite* getEnemyPanel() const { return enemyPanel; }
    const std::vector<CellUnit*>& getEnemyCells() const { return enemyCells; }
    const std::vector<CellItem*>& getRewardCells() const { return rewardCells; }
    ZubNode::ZubButtonItem* getEnterButton() const { return enterButton; }
    bool getDeckChanged() const { return deckChanged; }

    const char* getTypeName() const override { return kName; }

private:
    IndianaTilePopup() = default;

    void initEnemies();
    void initRewards();
    bool isBoss() const;

    InfoIndianaMain* stage = nullptr;
    InfoIndianaRandom* tile = nullptr;
    int tileType = 0;
    // Stored for the deck popup's answer; nothing reads it yet.
    bool deckChanged = false;
    platform::Scale9Sprite* background = nullptr;
    platform::Sprite* battleIcon = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Scale9Sprite* enemyPanel = nullptr;
    platform::ScrollView* enemyView = nullptr;
    std::vector<CellUnit*> enemyCells;
    std::vector<CellItem*> rewardCells;
    ZubNode::ZubButtonItem* enterButton = nullptr;
};
