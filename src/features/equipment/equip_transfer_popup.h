#pragma once
#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoEquip;
class PriceButton;
class TextButton;

// The popup that moves the reinforce level of the piece onto a lower piece of the same grade and
// main type: the target picked from the selection list, before-and-after panels of both, a gem
// price by the source's grade and level, the request, its animation and the result overlay. Made
// by the operation menu for one showing and removed when it hides.
class EquipTransferPopup : public PopupBase {
public:
    static constexpr const char* kName = "EquipTransferPopup";
    static constexpr int kResultDone = 127;
    // The effect layer's tag while the idle arrow loops.
    static constexpr int kIdleTag = 255;
    static constexpr float kPanelInset = 50.0f;

    // Both pieces stay the player state's; the popup holds them while it shows them, so that one
    // the player state lets go meanwhile stays readable.
    static EquipTransferPopup* create(InfoEquip* source);

    void initUI() override;
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void update(float dt) override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;

    // One before-and-after panel; a null piece builds the empty placeholder.
    platform::Node* getEquipInfoNode(InfoEquip* piece, bool isSource);
    // The slot: opens the selection list of possible targets.
    void openTargetList();
    // Takes the first of the picked pieces as the target; an empty pick changes nothing.
    void setTarget(InfoEquip* piece);
    // The price button: the target and gem checks, then the confirmation.
    void onClick_Transfer();
    void sendTransfer();
    // A verified proto_transferReinforceLevelReply, or null when nothing came back.
    void recvTransfer(const char* reply);
    void spineCompleteListener(platform::TrackEntry* entry);
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);

    // The gem price: the source level's "grade%d_r_cost" of the source's grade.
    int getPrice() const;
    InfoEquip* getEquip() const { return source.get(); }
    InfoEquip* getTarget() const { return target.get(); }

    // Widgets, for the checks that read them; null before the first show.
    platform::Scale9Sprite* getPanel() const { return panel; }
    CellItem* getSourceCell() const { return sourceCell; }
    CellItem* getTargetCell() const { return targetCell; }
    platform::Sprite* getSlotFrame() const { return slotFrame; }
    ZubNode::ZubSpriteButton* getSlotWidget() const { return slotWidget; }
    platform::Node* getSourcePanel() const { return sourcePanel; }
    platform::Node* getTargetPanel() const { return targetPanel; }
    PriceButton* getPriceButton() const { return priceButton; }
    TextButton* getCancelButton() const { return cancelButton; }
    platform::Layer* getEffectLayer() const { return effectLayer; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    platform::SkeletonAnimation* getSkeleton() const { return skeleton; }

    const char* getTypeName() const override { return "EquipTransferPopup"; }

protected:
    EquipTransferPopup() = default;

private:
    void buildButtons();
    void buildCells();
    void buildNotes();
    void buildEffect();
    void placeTargetPanel();
    void finishTransfer(int targetLevelBefore);

    platform::RefPtr<InfoEquip> source;
    platform::RefPtr<InfoEquip> target;
    // The target's level before the move, handed to the result overlay.
    int targetLevelBefore = 0;
    // Set once the server moved the levels: the popup then only plays and closes itself.
    bool moved = false;
    platform::Scale9Sprite* panel = nullptr;
    float panelsTop = 0.0f;
    CellItem* sourceCell = nullptr;
    CellItem* targetCell = nullptr;
    platform::Sprite* slotFrame = nullptr;
    ZubNode::ZubSpriteButton* slotWidget = nullptr;
    platform::Node* sourcePanel = nullptr;
    platform::Node* targetPanel = nullptr;
    PriceButton* priceButton = nullptr;
    TextButton* cancelButton = nullptr;
    platform::Layer* effectLayer = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    platform::SkeletonAnimation* skeleton = nullptr;
};
