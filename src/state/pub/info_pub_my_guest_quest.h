#pragma once
#include <cstdint>

#include "platform/core/ref.h"

// The progress of one guest quest of the player's pub.
class InfoPubMyGuestQuest : public platform::Ref {
public:
    InfoPubMyGuestQuest() = default;

    virtual std::int32_t getType() const { return type; }
    virtual void setType(std::int32_t value) { type = value; }
    // The quest's index within its type.
    virtual std::int32_t getTypeIdx() const { return typeIdx; }
    virtual void setTypeIdx(std::int32_t value) { typeIdx = value; }
    virtual std::int32_t getCount() const { return count; }
    virtual void setCount(std::int32_t value) { count = value; }

private:
    std::int32_t type = 0;
    std::int32_t typeIdx = 0;
    std::int32_t count = 0;
};
