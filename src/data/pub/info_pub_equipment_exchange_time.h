#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// The equipment exchange of one pub level ("piru_pub_equipment_exchange_time").
class InfoPubEquipmentExchangeTime : public platform::Ref {
public:
    InfoPubEquipmentExchangeTime() = default;

    int getlevel() const { return level; }
    void setlevel(int value) { level = value; }
    // A text key, translated when shown.
    const std::string& getStr() const { return str; }
    void setStr(std::string key) { str = std::move(key); }
    int getCount() const { return count; }
    void setCount(int value) { count = value; }

private:
    int level = 0;
    std::string str;
    int count = 0;
};
