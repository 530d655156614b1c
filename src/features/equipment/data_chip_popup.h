#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoEquipDataChip;
class TextButton;

// One data chip kind: its name, main type, passive text and icon in its grade's frame, and the
// kind's lock. From it the player locks the kind or opens the chip's option or grade change. The
// HUD keeps one; the chip is borrowed from the table.
class DataChipPopup : public PopupBase {
public:
    static constexpr const char* kName = "DataChipPopup";

    static DataChipPopup* create();
    // The HUD's instance, or null outside the main scene.
    static DataChipPopup* shared();

    void initUI() override;
    void hidePopup() override;
    void removePopup() override;

    // Without a piece: `infoOnly` offers the confirm button alone. A null chip toasts and keeps
    // the popup as it was.
    virtual void showPopup(InfoEquipDataChip* chip, bool infoOnly);
    using PopupBase::showPopup;

    // --- A chip mounted in a socket (1 or 2) of a piece; `changed` gets the new chip's index ---
    using SocketChanged = std::function<void(int socketValue)>;
    virtual void showPopup(InfoEquipDataChip* chip, std::uint32_t uniqueId, int socket, SocketChanged changed);
    // Hands a change to the caller's callback, when the popup still holds one.
    void socketChanged(int socketValue);

    void drawInfo();
    void onClick_Btn(platform::Ref* sender);
    void sendDataChipLock();
    void recvDataChipLock(const char* reply);

    InfoEquipDataChip* getChip() const { return chip; }
    bool getFlag() const { return infoOnly; }
    std::uint32_t getUniqueId() const { return uniqueId; }
    int getSocket() const { return socket; }

    // Widgets, for the checks that read them; null before the first show.
    platform::Scale9Sprite* getPanel() const { return panel; }
    platform::Sprite* getChipFrame() const { return chipFrame; }
    platform::Sprite* getChipIcon() const { return chipIcon; }
    platform::Sprite* getEffectIcon() const { return effectIcon; }
    platform::Sprite* getLockMark() const { return lockMark; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getTypeLabel() const { return typeLabel; }
    ZubNode::ZubLabel* getPassiveLabel() const { return passiveLabel; }
    platform::Scale9Sprite* getPassiveBox() const { return passiveBox; }
    ZubNode::ZubSpriteButton* getLockButton() const { return lockButton; }
    ZubNode::ZubLabel* getLockLabel() const { return lockLabel; }
    TextButton* getOptionButton() const { return optionButton; }
    TextButton* getConfirmButton() const { return confirmButton; }
    TextButton* getGradeButton() const { return gradeButton; }

    const char* getTypeName() const override { return "DataChipPopup"; }

protected:
    DataChipPopup() = default;

private:
    void openUpgrade(int mode);

    bool infoOnly = false;
    InfoEquipDataChip* chip = nullptr;
    std::string chipName;
    platform::Scale9Sprite* panel = nullptr;
    platform::Sprite* iconHolder = nullptr;
    platform::Sprite* chipFrame = nullptr;
    platform::Sprite* chipIcon = nullptr;
    platform::Sprite* effectIcon = nullptr;
    platform::Sprite* lockMark = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* typeLabel = nullptr;
    platform::Scale9Sprite* passiveBox = nullptr;
    ZubNode::ZubLabel* passiveLabel = nullptr;
    ZubNode::ZubSpriteButton* lockButton = nullptr;
    ZubNode::ZubLabel* lockLabel = nullptr;
    TextButton* optionButton = nullptr;
    TextButton* confirmButton = nullptr;
    TextButton* gradeButton = nullptr;
    std::uint32_t uniqueId = 0;
    int socket = 0;
    SocketChanged changed;
};
