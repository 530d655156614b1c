#pragma once
#include <functional>

#include "features/pub/town_pub_guest_look.h"
#include "platform/scene/node.h"

class InfoPubGuest;
namespace platform {
class SkeletonAnimation;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubSpriteButton;
}  // namespace ZubNode

// One guest of the guest book's page: its frame, figure and hearts, and the button that invites
// the guest or raises its level once its quest is done. The guest record is borrowed from the
// game data.
class TownPubGuestCell : public platform::Node {
public:
    using SelectCallback = std::function<void(InfoPubGuest* guest, bool levelRose)>;

    static TownPubGuestCell* create(SelectCallback callback);

    void setInfo(InfoPubGuest* guest);
    void setTakeBtnState();
    void onClick_Bg(ZubNode::ZubButtonItem* button);
    void onClick_Take(ZubNode::ZubButtonItem* button);
    // The take's verified reply; the message handler has already stored the guest's level.
    void recvTake(const char* reply);
    void loadPubInfo();
    // After the pub read stored the pub's values; `oldLevel` is the level before it.
    void recvPubInfo(int oldLevel);

    InfoPubGuest* getGuest() const { return guest; }
    ZubNode::ZubSpriteButton* getBackground() const { return background; }
    ZubNode::ZubSpriteButton* getTakeButton() const { return takeButton; }
    platform::SkeletonAnimation* getFigure() const { return figure; }
    const pub_guest_look::Hearts& getHearts() const { return hearts; }

    const char* getTypeName() const override { return "TownPubGuestCell"; }

protected:
    explicit TownPubGuestCell(SelectCallback callback) : selectCallback(std::move(callback)) {}
    void initUI();

private:
    InfoPubGuest* guest = nullptr;
    SelectCallback selectCallback;
    ZubNode::ZubSpriteButton* background = nullptr;
    platform::SkeletonAnimation* figure = nullptr;
    pub_guest_look::Hearts hearts{};
    ZubNode::ZubSpriteButton* takeButton = nullptr;
};
