#include "scene/pub/pub_npc.h"

#include "data/pub/info_pub_object.h"
#include "platform/scene/sprite.h"
#include "scene/town/npc_pointer.h"
#include "scene/town/talk_box.h"

namespace {

constexpr int kPubNpcTalkBoxKind = 3;
constexpr int kPubNpcTalkBoxZ = 3;
// Pub object rows place NPCs around the ground's middle; the ground's origin is its corner.
constexpr float kPubNpcGroundMiddleX = 621.0f;
constexpr float kPubNpcGroundOffsetY = 808.0f;

}  // namespace

PubNPC* PubNPC::create() {
    auto* npc = new PubNPC;
    if (!npc->init()) {
        delete npc;
        return nullptr;
    }
    npc->autorelease();
    return npc;
}

PubNPC::~PubNPC() {
    if (info != nullptr) info->release();
}

bool PubNPC::init() {
    if (!Node::init()) return false;
    setContentSize(platform::Size(80.0f, 100.0f));
    talkBox = TalkBox::create(kPubNpcTalkBoxKind);
    if (talkBox != nullptr) {
        talkBox->setOwner(this);
        talkBox->setVisible(false);
        addChild(talkBox, kPubNpcTalkBoxZ);
        pointer = npc_pointer::add(talkBox);
    }
    return true;
}

void PubNPC::setInfo(const InfoPubObject* record, int guestType, int guestIdx) {
    if (record == nullptr) return;
    auto* copy = new InfoPubObject();
    copy->setNpcType(record->getNpcType());
    copy->setNpcName(record->getNpcName());
    copy->setPos(record->getPos());
    copy->setPubLV(record->getPubLV());
    if (info != nullptr) info->release();
    info = copy;
    guestNpcType = guestType;
    guestNpcIdx = guestIdx;
    setPosition(record->getPos().x + kPubNpcGroundMiddleX, record->getPos().y - kPubNpcGroundOffsetY);
}

void PubNPC::showPointer() { npc_pointer::show(pointer); }

void PubNPC::hidePointer() { npc_pointer::hide(pointer); }
