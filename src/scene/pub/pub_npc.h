#pragma once
#include "platform/scene/node.h"

class InfoPubObject;
class TalkBox;
namespace platform {
class Sprite;
}

// One NPC standing in the pub: its own copy of its pub object record, placed on the field's
// ground, with its speech box and the pointer that bobs above it while the leader is near.
class PubNPC : public platform::Node {
public:
    static constexpr int kGuestType = 7;

    static PubNPC* create();
    bool init() override;
    // Copies the record and stands where it says; the guest numbers name the guest a guest
    // place (type 7) shows, 0 and 0 for the others. A null record changes nothing.
    void setInfo(const InfoPubObject* record, int guestNpcType, int guestNpcIdx);
    // Null before setInfo.
    InfoPubObject* getInfo() const { return info; }
    int getGuestNpcType() const { return guestNpcType; }
    int getGuestNpcIdx() const { return guestNpcIdx; }

    void showPointer();
    void hidePointer();
    TalkBox* getTalkBox() const { return talkBox; }
    platform::Sprite* getPointer() const { return pointer; }

    const char* getTypeName() const override { return "PubNPC"; }

protected:
    PubNPC() = default;
    ~PubNPC() override;

private:
    InfoPubObject* info = nullptr;
    int guestNpcType = 0;
    int guestNpcIdx = 0;
    TalkBox* talkBox = nullptr;
    platform::Sprite* pointer = nullptr;
};
