#pragma once
#include <string>
#include <utility>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"

// One NPC placed in the pub at one pub level ("piru_pub_object"). Tapping it opens the service of
// its type; a type outside NPC_TYPE is placed but opens nothing.
class InfoPubObject : public platform::Ref {
public:
    enum NPC_TYPE {
        PUB_INFO = 1,
        HERO_CARD_EXCHANGE = 2,
        EQUIPMENT_EXCHANGE = 3,
        BUFF_EXCHANGE = 4,
        GUEST_BOOK = 6,
        PUB_DUNGEON = 8,
    };

    InfoPubObject() = default;

    int getPubLV() const { return pubLevel; }
    void setPubLV(int value) { pubLevel = value; }
    const std::string& getNpcName() const { return npcName; }
    void setNpcName(std::string name) { npcName = std::move(name); }
    const platform::Vec2& getPos() const { return pos; }
    void setPos(const platform::Vec2& value) { pos = value; }
    int getNpcType() const { return npcType; }
    void setNpcType(int value) { npcType = value; }
    // Whether tapping the NPC opens a service.
    bool opensService() const {
        switch (npcType) {
            case PUB_INFO:
            case HERO_CARD_EXCHANGE:
            case EQUIPMENT_EXCHANGE:
            case BUFF_EXCHANGE:
            case GUEST_BOOK:
            case PUB_DUNGEON:
                return true;
            default:
                return false;
        }
    }

private:
    int pubLevel = 0;
    std::string npcName;
    platform::Vec2 pos;
    int npcType = PUB_INFO;
};
