#pragma once
#include <string>

#include "data/shop/store_price_text.h"

// The store product key of the device's platform, from a table's per-platform columns: the
// Android one on "aos", the other one elsewhere.
class StoreProductKey {
public:
    void set(const std::string& aos, const std::string& other) { key = sellsOnAndroidStore() ? aos : other; }
    void setAos(const std::string& value) {
        if (sellsOnAndroidStore()) key = value;
    }
    void setOther(const std::string& value) {
        if (!sellsOnAndroidStore()) key = value;
    }
    const std::string& get() const { return key; }

private:
    std::string key;
};
