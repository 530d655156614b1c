#pragma once
#include <string>
#include <utility>

#include "data/records/numbered_values.h"
#include "data/shop/store_product_key.h"
#include "platform/core/ref.h"

// One package of "shop_package": up to ten contents, a sale limit and condition, a store key and a
// price. Its type decides the package list that holds it. `count` is the player's purchases.
class InfoWeekPackage : public platform::Ref {
public:
    static constexpr int kSlots = 10;
    // The slot type whose content the player chooses.
    static constexpr int kChoiceSlot = 22;

    InfoWeekPackage() = default;

    int getWeekIdx() const { return weekIdx; }
    int getPackageType() const { return packageType; }
    int getPackageIdx() const { return packageIdx; }
    const std::string& getPackageTitle() const { return packageTitle; }
    int getSellCount() const { return sellCount; }
    int getSellConditionLv() const { return sellConditionLv; }
    float getPrice() const { return price; }
    const std::string& getProductId() const { return productId.get(); }
    // Slots 1 to 10; any other number reads 0.
    int getItemType(int n) const { return itemType.get(n); }
    int getItemIdx(int n) const { return itemIdx.get(n); }
    int getItemCount(int n) const { return itemCount.get(n); }
    int getSpecialPackage() const { return specialPackage; }
    int getBonusImageType() const { return bonusImageType; }
    int getItemSlotCount() const { return itemSlotCount; }
    int getGash() const { return gash; }
    const std::string& getPriceAos() const { return priceAos; }
    float getPriceIos() const { return priceIos; }
    virtual int getCount() const { return count; }

    void setWeekIdx(int value) { weekIdx = value; }
    void setPackageType(int value) { packageType = value; }
    void setPackageIdx(int value) { packageIdx = value; }
    void setPackageTitle(std::string key) { packageTitle = std::move(key); }
    void setSellCount(int value) { sellCount = value; }
    void setSellConditionLv(int value) { sellConditionLv = value; }
    // Slots 1 to 10; other numbers are ignored.
    void setItemType(int n, int value) { itemType.set(n, value); }
    void setItemIdx(int n, int value) { itemIdx.set(n, value); }
    void setItemCount(int n, int value) { itemCount.set(n, value); }
    void setSpecialPackage(int value) { specialPackage = value; }
    void setBonusImageType(int value) { bonusImageType = value; }
    void setGash(int value) { gash = value; }
    // The store key and the price of the device's platform: the first on "aos", the second elsewhere.
    void setProductId(const std::string& aos, const std::string& other) { productId.set(aos, other); }
    void setProductIdAos(const std::string& key) { productId.setAos(key); }
    void setProductIdIos(const std::string& key) { productId.setOther(key); }
    void setPrice(float aos, float other);
    // The price columns: "price_aos" a language key (or "0"), "price_ios" the number itself.
    void setPriceAos(std::string text) { priceAos = std::move(text); }
    void setPriceIos(float value) { priceIos = value; }
    virtual void setCount(int value) { count = value; }
    // Once the row is written: the platform's price and the filled slots. The purchases are the
    // player's and survive a refresh.
    void settle();

    std::string getName() const;
    std::string getPriceText() const;
    // Slots whose type is set, and slots the player fills by choice.
    int getAvailableRewardCount() const;
    int getEmptyCount() const;
    // How many of slots 1 to `slots` hold a reward of `type` (equipment, 5, for the bag check).
    int countItemType(int type, int slots) const {
        int found = 0;
        for (int n = 1; n <= slots && n <= kSlots; ++n) found += getItemType(n) == type ? 1 : 0;
        return found;
    }

private:
    int weekIdx = 0;
    int packageType = 0;
    int packageIdx = 0;
    std::string packageTitle;
    int sellCount = 0;
    int sellConditionLv = 0;
    float price = 0.0f;
    StoreProductKey productId;
    NumberedValues<int, kSlots> itemType{};
    NumberedValues<int, kSlots> itemIdx{};
    NumberedValues<int, kSlots> itemCount{};
    int specialPackage = 0;
    int bonusImageType = 0;
    int itemSlotCount = 0;
    int gash = 0;
    std::string priceAos;
    float priceIos = 0.0f;
    int count = 0;
};
