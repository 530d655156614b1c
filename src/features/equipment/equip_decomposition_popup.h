#pragma once
#include <array>

#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoEquip;
class InfoEquipGrade;
class PriceButton;
class TextButton;

// The popup that breaks one owned piece into materials for decomposition tickets (item 1005): the
// piece, what its grade yields, the ticket price, the request, its animation and the reward list.
// Made by the operation menu for one showing and removed when it hides.
class EquipDecompositionPopup : public PopupBase {
public:
    static constexpr const char* kName = "EquipDecompositionPopup";
    static constexpr int kTicketItem = 1005;
    static constexpr int kEquipBoxItem = 32002;
    static constexpr int kYieldCells = 5;
    // Reply results the popup tells apart.
    static constexpr int kResultDone = 127;
    static constexpr int kResultWorn = 108;
    static constexpr int kResultTooFewTickets = 6;

    // The popup keeps its own reference to the piece until the finish step.
    static EquipDecompositionPopup* create(InfoEquip* equip);

    void initUI() override;
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;

    // The yields of each grade from 6 to 10, built on the first call.
    void showEquipDecomInfo();
    // The price button: the ticket and room checks, then the confirmation.
    void onClick_Decompose();
    void sendDecomp();
    // A verified proto_decompositionUserEquipmentReply, or null when nothing came back.
    void recvDecomp(const char* reply);
    void spineCompleteListener(platform::TrackEntry* entry);
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);

    // The piece until the finish step after a decomposition, then null.
    InfoEquip* getEquip() const { return equip.get(); }
    // The ticket price: the grade record's relic or equipment ticket count.
    int getTicketPrice() const;

    // Widgets, for the checks that read them; null before the first show.
    platform::Scale9Sprite* getPanel() const { return panel; }
    CellItem* getEquipCell() const { return equipCell; }
    CellItem* getTicketCell() const { return ticketCell; }
    CellItem* getYieldCell(int index) const { return yieldCells[static_cast<std::size_t>(index)]; }
    platform::Sprite* getCoreFlag() const { return coreFlag; }
    ZubNode::ZubLabel* getCoreFlagLabel() const { return coreFlagLabel; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    PriceButton* getPriceButton() const { return priceButton; }
    TextButton* getCancelButton() const { return cancelButton; }
    platform::Layer* getEffectLayer() const { return effectLayer; }
    platform::SkeletonAnimation* getSkeleton() const { return skeleton; }
    platform::Node* getInfoPanel() const { return infoPanel; }

    const char* getTypeName() const override { return "EquipDecompositionPopup"; }

protected:
    EquipDecompositionPopup() = default;
    ~EquipDecompositionPopup() override;

private:
    void buildCells(const platform::Size& panelSize);
    void drawYields();
    void buildButtons();
    void buildEffect();
    void buildInfoPanel();
    void applyDecomp(const char* reply);
    void playDecomp(int result);
    void finishDecomp();
    InfoEquipGrade* gradeRecord() const;

    platform::RefPtr<InfoEquip> equip;
    platform::Scale9Sprite* panel = nullptr;
    CellItem* equipCell = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    CellItem* ticketCell = nullptr;
    std::array<CellItem*, kYieldCells> yieldCells{};
    platform::Sprite* coreFlag = nullptr;
    ZubNode::ZubLabel* coreFlagLabel = nullptr;
    PriceButton* priceButton = nullptr;
    TextButton* cancelButton = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    platform::Layer* effectLayer = nullptr;
    platform::SkeletonAnimation* skeleton = nullptr;
    platform::Node* infoPanel = nullptr;
};
