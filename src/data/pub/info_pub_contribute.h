/*
 * Plain value record that ties an item type, index and count to the pub experience they give. The
 * setters store values unchecked, and everything except the item type is unsigned, so a negative
 * number passed in would wrap to a large one.
 */
#pragma once
#include "platform/core/ref.h"

// What contributing an item to the pub gives ("piru_pub_contribute").
class InfoPubContribute : public platform::Ref {
public:
    InfoPubContribute() = default;

    int getItemType() const { return itemType; }
    void setItemType(int value) { itemType = value; }
    unsigned int getItemIdx() const { return itemIdx; }
    void setItemIdx(unsigned int value) { itemIdx = value; }
    unsigned int getCount() const { return count; }
    void setCount(unsigned int value) { count = value; }
    unsigned int getPubExp() const { return pubExp; }
    void setPubExp(unsigned int value) { pubExp = value; }

private:
    int itemType = 0;
    unsigned int itemIdx = 0;
    unsigned int count = 0;
    unsigned int pubExp = 0;
};
