/*
 * Declares the popup that shows the registered piece with its two rests. create and initUI build
 * it, showPopup loads the state from UserInfo, and hidePopup stops the running actions. Clicks
 * lead to requests, whose static handlers write UserInfo and then refresh the popup if it is still
 * there. The set methods start a countdown from the current counter, and the counting methods are
 * its one-second steps.
 */
#pragma once

#include "scene/popup_base.h"

namespace platform {
class Action;
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode
class CellItem;
class InfoEquip;
class TextButton;

// The equipment dealer's bonus equipment: one registered piece of the pub's list, a rest period
// the server runs and counted down here, the rewards taken once it is over and an advert that
// shortens it.
class TownPubEquipmentPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownPubEquipmentPopup";

    static TownPubEquipmentPopup* create();
    void initUI() override;
    void showPopup() override;
    void hidePopup() override;

    void onClick_Close(ZubNode::ZubButtonItem* button);
    void onClick_InfoBtn(ZubNode::ZubButtonItem* button);
    void onClick_Change(ZubNode::ZubButtonItem* button);
    void onClick_ADS(ZubNode::ZubButtonItem* button);
    void onClick_ADSWidget(ZubNode::ZubButtonItem* button);
    void onClick_Take(ZubNode::ZubButtonItem* button);

    void drawEquipment();
    // Both rely on their counter being set beforehand; setRestADSTime reads restTime as well, so
    // it comes second.
    void setRestTime();
    void setRestADSTime();
    void restTimeCounting();
    void restADSTimeCounting();
    void setSpeechAction();
    void removeAllActions();
    void recvSelectEquipment(CellItem* cell);
    // Ends the advert path for a played video and for the advert pass alike.
    void resultShowADS(int result);
    // The replies; each applies its player state even after the popup has gone.
    static void recvRegistEquipment(const char* reply);
    static void recvADS(const char* reply);
    static void recvTake(const char* reply);

    int getRestTime() const { return restTime; }
    int getRestADSTime() const { return restADSTime; }
    InfoEquip* getRegisteredEquipment() const { return registeredEquipment; }
    CellItem* getEquipmentCell() const { return equipmentCell; }
    platform::Sprite* getClassIcon() const { return classIcon; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getRestLabel() const { return restLabel; }
    TextButton* getAdvertButton() const { return advertButton; }
    platform::Scale9Sprite* getAdvertCaption() const { return advertCaption; }
    ZubNode::ZubLabel* getAdvertCaptionLabel() const { return advertCaptionLabel; }
    TextButton* getTakeButton() const { return takeButton; }
    ZubNode::ZubSpriteButton* getChangeButton() const { return changeButton; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    ZubNode::ZubSpriteButton* getAdvertCover() const { return advertCover; }

    const char* getTypeName() const override { return kName; }

protected:
    TownPubEquipmentPopup() = default;

private:
    // Stops the action and sets the caller's pointer to null; null is accepted.
    void stopAction(platform::Action*& action);
    void drawRestLabel();

    // Seconds left, counted down only while the popup is shown. UserInfo keeps the values the
    // server sent.
    int restTime = 0;
    int restADSTime = 0;
    // Points into the equipment tables and is not owned. Null when no piece is registered; only
    // drawEquipment sets it.
    InfoEquip* registeredEquipment = nullptr;
    // The running repetitions, null when stopped. They go through stopAction so that none is left
    // dangling.
    platform::Action* speechAction = nullptr;
    platform::Action* restCountdown = nullptr;
    platform::Action* advertCountdown = nullptr;
    CellItem* equipmentCell = nullptr;
    platform::Sprite* classIcon = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* restLabel = nullptr;
    ZubNode::ZubSpriteButton* changeButton = nullptr;
    TextButton* advertButton = nullptr;
    platform::Scale9Sprite* advertCaption = nullptr;
    ZubNode::ZubLabel* advertCaptionLabel = nullptr;
    // Takes the taps on the advert button while its content is locked; shown and hidden together
    // with its layer.
    ZubNode::ZubSpriteButton* advertCover = nullptr;
    platform::LayerColor* advertCoverLayer = nullptr;
    TextButton* takeButton = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    platform::Sprite* speechBubble = nullptr;
    ZubNode::ZubLabel* speechLabel = nullptr;
};
