#pragma once
#include "platform/core/ref_ptr.h"
#include "platform/scene/node.h"

class InfoPubGuest;

// One guest of the town pub's list. Taking the guest is answered here: a guest taken is revealed
// by the HUD's summon overlay. The cell holds its guest record.
class TownPubGuestCell : public platform::Node {
public:
    // Null without a guest.
    static TownPubGuestCell* create(InfoPubGuest* guest);
    InfoPubGuest* getGuest() const { return guest; }
    // The take request's answer: true when the pub let the guest go with the player.
    void recvTake(bool taken);

    const char* getTypeName() const override { return "TownPubGuestCell"; }

protected:
    TownPubGuestCell() = default;

private:
    InfoPubGuest* guest = nullptr;
    platform::RefPtr<platform::Ref> hold;
};
