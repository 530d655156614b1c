#pragma once
#include <string>
#include <utility>

#include "data/records/numbered_values.h"
#include "data/shop/store_product_key.h"
#include "platform/core/ref.h"

// One good of the "shop" table. `day` and the monthly-card fields are the player's and are written
// by the monthly-card messages; a refresh of the table keeps them.
class InfoShop : public platform::Ref {
public:
    static constexpr int kContents = 2;

    InfoShop() = default;

    int getIdx() const { return idx; }
    int getPer() const { return per; }
    int getFirstMultiply() const { return firstMultiply; }
    float getPrice() const { return price; }
    int getPriceType() const { return priceType; }
    int getSellCount() const { return sellCount; }
    int getGash() const { return gash; }
    // Contents 1 and 2; any other number reads 0.
    int getRewardType(int n) const { return rewardType.get(n); }
    int getRewardIdx(int n) const { return rewardIdx.get(n); }
    int getRewardCount(int n) const { return rewardCount.get(n); }
    const std::string& getNameKey() const { return nameKey; }
    const std::string& getDescKey() const { return descKey; }
    // The price column as the table holds it: a language key, "0", or the number itself.
    const std::string& getPriceSource() const { return priceSource; }
    std::string getProductId() const { return productId.get(); }
    std::string getName() const;
    std::string getDesc() const;

    void setIdx(int value) { idx = value; }
    void setPer(int value) { per = value; }
    void setFirstMultiply(int value) { firstMultiply = value; }
    void setPrice(float value) { price = value; }
    void setPriceType(int value) { priceType = value; }
    void setSellCount(int value) { sellCount = value; }
    void setGash(int value) { gash = value; }
    // Contents 1 and 2; other numbers are ignored.
    void setRewardType(int n, int value) { rewardType.set(n, value); }
    void setRewardIdx(int n, int value) { rewardIdx.set(n, value); }
    void setRewardCount(int n, int value) { rewardCount.set(n, value); }
    void setNameKey(std::string key) { nameKey = std::move(key); }
    void setDescKey(std::string key) { descKey = std::move(key); }
    void setPriceSource(std::string text) { priceSource = std::move(text); }
    // The store key of the device's platform: the first on "aos", the second elsewhere.
    void setProductId(const std::string& aos, const std::string& other) { productId.set(aos, other); }
    void setProductIdAos(const std::string& key) { productId.setAos(key); }
    void setProductIdIos(const std::string& key) { productId.setOther(key); }
    // Once the row is written: the price number from the price column, read by the price type.
    void settlePrice();

    // The player's monthly-card values.
    int getDay() const { return day; }
    void setDay(int value) { day = value; }
    int getReceivedDays() const { return receivedDays; }
    void setReceivedDays(int value) { receivedDays = value; }
    bool getReceivedToday() const { return receivedToday; }
    void setReceivedToday(bool value) { receivedToday = value; }
    int getPickedReward() const { return pickedReward; }
    void setPickedReward(int value) { pickedReward = value; }
    // Seconds until the next day's take.
    int getNextTakeTime() const { return nextTakeTime; }
    void setNextTakeTime(int seconds) { nextTakeTime = seconds; }
    // How many of a limited row the player has bought; written by the shop messages only.
    int getBuyCount() const { return buyCount; }
    void setBuyCount(int value) { buyCount = value; }

    // The price the shop shows, by price type.
    std::string getPriceText() const;
    // The shop category (E_SHOPTYPE) of the good's index.
    int getShopType() const;
    // The kind of advert cool-time timer that gates the good.
    int getAdResourceTimeType() const;

private:
    int day = 0;
    int nextTakeTime = 0;
    int idx = 0;
    int per = 0;
    int firstMultiply = 0;
    float price = 0.0f;
    int priceType = 0;
    int sellCount = 0;
    int receivedDays = 0;
    bool receivedToday = false;
    int pickedReward = 0;
    int buyCount = 0;
    int gash = 0;
    NumberedValues<int, kContents> rewardType{};
    NumberedValues<int, kContents> rewardIdx{};
    NumberedValues<int, kContents> rewardCount{};
    std::string nameKey;
    std::string descKey;
    std::string priceSource;
    StoreProductKey productId;
};
