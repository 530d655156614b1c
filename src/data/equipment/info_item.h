#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One row of the "item" table, which also carries the player's holding of the item: the count,
// lock, selection, new mark and conversion count are player values that a refresh of the table
// keeps.
class InfoItem : public platform::Ref {
public:
    static constexpr std::uint32_t kMaxCount = 4294967295u;

    InfoItem() = default;

    // The table's columns.
    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }
    int getType() const { return type; }
    void setType(int value) { type = value; }
    int getInvenType() const { return invenType; }
    void setInvenType(int value) { invenType = value; }
    int getGainItemType() const { return gainItemType; }
    void setGainItemType(int value) { gainItemType = value; }
    int getGainItemIdx() const { return gainItemIdx; }
    void setGainItemIdx(int value) { gainItemIdx = value; }
    const std::string& getNameKey() const { return nameKey; }
    void setNameKey(std::string key) { nameKey = std::move(key); }
    const std::string& getDescKey() const { return descKey; }
    void setDescKey(std::string key) { descKey = std::move(key); }
    float getValue() const { return value; }
    void setValue(float amount) { value = amount; }
    int getPrice() const { return price; }
    void setPrice(int amount) { price = amount; }
    int getContinuityType() const { return continuityType; }
    void setContinuityType(int value) { continuityType = value; }
    bool getIsPiece() const { return isPiece; }
    void setIsPiece(bool piece) { isPiece = piece; }
    int getUseConditionLv() const { return useConditionLv; }
    void setUseConditionLv(int level) { useConditionLv = level; }
    bool getIsSell() const { return isSell; }
    void setIsSell(bool sell) { isSell = sell; }
    bool getIsFind() const { return isFind; }
    void setIsFind(bool find) { isFind = find; }

    // The language texts of the name and description keys.
    std::string getName() const;
    std::string getDesc() const;

    // Player values.
    bool getNew() const { return isNew; }
    void setNew(bool mark) { isNew = mark; }
    int getSelectedCount() const { return selectedCount; }
    void setSelectedCount(int count) { selectedCount = count; }
    bool getLock() const { return lock; }
    void setLock(bool locked) { lock = locked; }
    std::uint32_t getCount() const { return count; }
    void setCount(std::uint32_t held) { count = held; }
    // The holding stops at kMaxCount; reaching past it shows the "common_44" toast.
    void addCount(std::uint32_t n);
    // Never below 0.
    void subCount(std::uint32_t n);
    int getConversionCount() const { return conversionCount; }
    // Adds n while the player's automatic conversion takes this item, else starts over at 0.
    void setConversionCount(int n);
    // Whether the item of that index is of the parts kind switch 105 or the stones kind switch
    // 106 converts.
    static bool isConversionPiece(int idx);
    static bool isConversionStone(int idx);

private:
    bool isNew = false;
    int continuityType = 0;
    int selectedCount = 0;
    bool isPiece = false;
    bool lock = false;
    int useConditionLv = 0;
    bool isSell = false;
    bool isFind = false;
    int idx = 0;
    int type = 0;
    int invenType = 0;
    int gainItemType = 0;
    int gainItemIdx = 0;
    std::string nameKey;
    std::string descKey;
    float value = 0.0f;
    int price = 0;
    int conversionCount = 0;
    std::uint32_t count = 0;
};
