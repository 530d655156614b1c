#pragma once
#include <cstdint>

#include "platform/core/ref.h"

// One guest the player's pub has; with its NPC index, its NPC type names a row of the pub guest
// table. Written by the pub guest replies.
class InfoPubMyGuest : public platform::Ref {
public:
    InfoPubMyGuest() = default;

    virtual std::int32_t getNpcType() const { return npcType; }
    virtual void setNpcType(std::int32_t value) { npcType = value; }
    virtual std::int32_t getNpcIdx() const { return npcIdx; }
    virtual void setNpcIdx(std::int32_t value) { npcIdx = value; }
    // Copied from the guest table's row.
    virtual std::int32_t getListType() const { return listType; }
    virtual void setListType(std::int32_t value) { listType = value; }
    virtual std::int32_t getLevel() const { return level; }
    virtual void setLevel(std::int32_t value) { level = value; }

private:
    std::int32_t npcType = 0;
    std::int32_t npcIdx = 0;
    std::int32_t listType = 0;
    std::int32_t level = 0;
};
