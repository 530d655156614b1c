#pragma once
#include "platform/core/ref.h"

// One gift of the player's mailbox, built by the mail messages. Its gift index identifies it in
// the player state's gift lists.
class InfoGift : public platform::Ref {
public:
    InfoGift() = default;

    void setGiftData(int index) { giftIdx = index; }
    int getGiftIdx() const { return giftIdx; }

private:
    int giftIdx = 0;
};
