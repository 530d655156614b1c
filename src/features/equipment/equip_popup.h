#pragma once
#include <array>
#include <cstdint>

#include "features/equipment/equip_panel.h"
#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoEquip;
class InfoUnit;
class TextButton;

// One piece of equipment in full, and the hub of everything done to it: equip on a hero or take
// off, lock, the world map of where it drops, the operation menu and the two data chip sockets.
// The HUD keeps one; the equipment selection list makes its own. It holds the piece it shows and
// the one compared, so that pieces the player state lets go meanwhile stay readable; the hero is
// borrowed.
class EquipPopup : public PopupBase {
public:
    static constexpr const char* kName = "EquipPopup";

    enum VIEW_TYPE : std::int32_t {
        VIEW_FULL = 0,
        // The operations are off; the equip button only takes a worn piece off.
        VIEW_FROM_LIST = 1,
    };

    static EquipPopup* create();
    // The HUD's instance, or null outside the main scene.
    static EquipPopup* shared();

    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void initUI() override;
    void hidePopup() override;
    void removePopup() override;
    virtual void createButtons();

    // A null piece changes nothing. The hero, when given, is the one the piece is compared for.
    virtual void showPopup(InfoEquip* equip, InfoUnit* unit, VIEW_TYPE viewType, int slotType);
    using PopupBase::showPopup;
    void redrawUI();
    void redrawSocket();
    void enableEquipButton(bool enabled);

    // Dresses the hero in the six pieces (0 empties a slot) and saves the content's equipment; the
    // hero keeps them even when the save is refused.
    void sendEquipmentEquip(InfoUnit* hero, int e1, int e2, int e3, int e4, int e5, int e6);
    void sendEquipLock();
    void recvEquipLock(const char* reply);

    void onClick_Equip(platform::Ref* sender);
    void onClick_UnEquip(platform::Ref* sender);
    void onClick_Lock(platform::Ref* sender);
    void onClick_Location(platform::Ref* sender);
    void onClick_DataChip(platform::Ref* sender);
    void onClick_Reinforce(platform::Ref* sender);
    void onClick_Rare(platform::Ref* sender);
    void onClick_Option(platform::Ref* sender);
    void onClick_Grade(platform::Ref* sender);

    InfoEquip* getEquip() const { return equip.get(); }
    InfoEquip* getCompareEquip() const { return compareEquip.get(); }
    InfoUnit* getUnit() const { return unit; }
    VIEW_TYPE getViewType() const { return viewType; }
    int getSlotType() const { return slotType; }
    const EquipPanel& getPanel() const { return panel; }
    TextButton* getEquipButton() const { return equipButton; }
    TextButton* getOperationButton() const { return operationButton; }
    platform::Sprite* getOperationDot() const { return operationDot; }
    ZubNode::ZubSpriteButton* getLockButton() const { return lockButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return panel.closeButton; }
    ZubNode::ZubLabel* getLockLabel() const { return lockLabel; }

    const char* getTypeName() const override { return "EquipPopup"; }

protected:
    EquipPopup() = default;

private:
    void drawButtons();
    // The picker's pick dresses the hero in the piece it was opened for.
    void equipOn(InfoUnit* hero, InfoEquip* piece);
    // The lock reply's flag goes to the piece the request named.
    void applyLock(InfoEquip* piece, const char* reply);
    // Saves the content's equipment as the heroes wear it now.
    void saveEquipment();
    void unlockSocket(int socket);
    void changeSocket(int socket);
    void openOperationMenu();

    VIEW_TYPE viewType = VIEW_FULL;
    std::uint8_t slotType = 0;
    platform::RefPtr<InfoEquip> equip;
    platform::RefPtr<InfoEquip> compareEquip;
    InfoUnit* unit = nullptr;

    EquipPanel panel;
    ZubNode::ZubSpriteButton* lockButton = nullptr;
    ZubNode::ZubLabel* lockLabel = nullptr;
    TextButton* operationButton = nullptr;
    TextButton* equipButton = nullptr;
    platform::Sprite* operationDot = nullptr;
    platform::Sprite* equipDot = nullptr;
};
