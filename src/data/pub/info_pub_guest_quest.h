#pragma once
#include "platform/core/ref.h"

// A quest a pub guest brings ("piru_pub_guest_quest"): met once the player's progress on its
// condition reaches the count.
class InfoPubGuestQuest : public platform::Ref {
public:
    InfoPubGuestQuest() = default;

    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }
    int getType() const { return type; }
    void setType(int value) { type = value; }
    int getTypeIdx() const { return typeIdx; }
    void setTypeIdx(int value) { typeIdx = value; }
    int getCount() const { return count; }
    void setCount(int value) { count = value; }

private:
    int idx = 0;
    int type = 0;
    int typeIdx = 0;
    int count = 0;
};
