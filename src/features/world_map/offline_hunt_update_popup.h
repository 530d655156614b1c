#pragma once
#include <vector>

#include "data/rewards/struct_reward.h"
#include "platform/core/geometry.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class GameButton;
class TextButton;

// The choice of the field where the player's team hunts while the player is away: the field's
// best lap, what an hour of hunting there yields, and the confirmation that makes it the
// offline-hunt field on the server. Only a field that reaches a lap-time level can be chosen.
// Built once by the HUD, hidden until it is shown.
class OfflineHuntUpdatePopup : public PopupBase {
public:
    static constexpr const char* kName = "OfflineHuntUpdatePopup";
    static constexpr int kCellCount = 22;

    static OfflineHuntUpdatePopup* create();
    ~OfflineHuntUpdatePopup() override;

    void initUI() override;
    void showPopup(const platform::Vec2& field);
    // Without force, only a visible chooser closes.
    void hidePopup(bool force);
    void hidePopup() override { hidePopup(true); }
    void redraw();
    void onClick_Confirm();
    void recvUpdate(const char* reply);

    bool getCanHunt() const { return canHunt; }
    const std::vector<StructReward>& getHuntEstimate() const { return huntEstimate; }
    const std::vector<CellItem*>& getCells() const { return cells; }
    platform::ScrollView* getEstimateView() const { return estimateView; }
    ZubNode::ZubLabel* getFieldLabel() const { return fieldLabel; }
    ZubNode::ZubLabel* getLapLabel() const { return lapLabel; }
    ZubNode::ZubLabel* getGoldLabel() const { return goldLabel; }
    ZubNode::ZubLabel* getItemLabel() const { return itemLabel; }
    ZubNode::ZubLabel* getNote() const { return huntNote; }
    TextButton* getConfirmButton() const { return confirmButton; }
    GameButton* getLapTimeButton() const { return lapTimeButton; }
    const char* getTypeName() const override { return kName; }

protected:
    OfflineHuntUpdatePopup() = default;

private:
    float huntTileX = 0.0f;
    float huntTileY = 0.0f;
    bool canHunt = false;
    std::vector<StructReward> huntEstimate;
    std::vector<CellItem*> cells;
    ZubNode::ZubLabel* fieldLabel = nullptr;
    ZubNode::ZubLabel* lapLabel = nullptr;
    ZubNode::ZubLabel* goldLabel = nullptr;
    ZubNode::ZubLabel* itemLabel = nullptr;
    ZubNode::ZubLabel* huntNote = nullptr;
    platform::ScrollView* estimateView = nullptr;
    TextButton* confirmButton = nullptr;
    GameButton* lapTimeButton = nullptr;
};
