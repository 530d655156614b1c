#include "scene/town/town_npc.h"

#include "data/world/info_npc.h"
#include "platform/scene/sprite.h"
#include "scene/town/npc_pointer.h"
#include "scene/town/talk_box.h"

TownNPC* TownNPC::create(InfoNpc* info) {
    if (info == nullptr) return nullptr;
    auto* npc = new TownNPC;
    if (!npc->init()) {
        delete npc;
        return nullptr;
    }
    npc->autorelease();
    npc->info = info;
    info->retain();
    npc->setPosition(info->getPosX(), info->getPosY());
    npc->talkBox = TalkBox::create(0);
    if (npc->talkBox != nullptr) {
        npc->addChild(npc->talkBox);
        npc->pointer = npc_pointer::add(npc->talkBox);
    }
    return npc;
}

TownNPC::~TownNPC() {
    if (info != nullptr) info->release();
}

E_NPCTYPE TownNPC::getNpcType() const { return static_cast<E_NPCTYPE>(info->getNpcType()); }

int TownNPC::getNpcNum() const { return info->getNpcNum(); }

void TownNPC::showTalkBox() {
    if (talkBox != nullptr && !talkBox->isVisible()) talkBox->drawUI();
}

void TownNPC::showPointer() { npc_pointer::show(pointer); }

void TownNPC::hidePointer() { npc_pointer::hide(pointer); }
