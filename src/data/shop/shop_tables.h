#pragma once
#include "toolkit/hook_slots.h"
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/record_list.h"
#include "data/tables/table_set.h"

class InfoBillCode;
class InfoPurchase;
class InfoShop;

// The goods sold in the shop, the store product catalogue that prices them and the packages' bill
// codes, reached as GameManager::getInstance().shop().
class ShopTables {
public:
    // The remaining seconds of the player's advert cool-time timer of a kind; -2 when the player
    // has no timer of that kind. Main thread.
    using CoolTime = std::function<double(int kind)>;

    // The shop categories that screens ask for.
    static constexpr int kAdvertShop = 4;
    static constexpr int kMonthlyShop = 5;

    explicit ShopTables(TableSet& set) : purchaseList(set), billCodeList(set), shopList(set) {}

    // Lookups hand out borrowed records, valid until their table is emptied.
    // The store product catalogue in load order, and its first product of a key, or null.
    const RecordList<InfoPurchase>& GetInfoPurchase() const { return purchaseList; }
    InfoPurchase* GetInfoPurchase(const std::string& key) const;

    // The bill code of a package, or null: a package without one has none, so it is never billed
    // under another package's code.
    InfoBillCode* GetInfoBillCode(int idx) const;
    // Its bill-code text, or "billcode_error".
    std::string GetBillCode(int idx) const;

    InfoShop* GetShopInfo(int idx) const;
    const RecordList<InfoShop>& GetShopVecInfo() const { return shopList; }
    // The goods of a shop category, in table order.
    std::vector<InfoShop*> GetShopVecInfo(int type) const;
    // A monthly card has a reward to collect today.
    bool CanBeImportedMonthlyProduct() const;

    // Set by the player state; unset, every good's advert timer has run out.
    void SetCoolTime(CoolTime find) { coolTime = std::move(find); }
    void ListHooks(HookSlots& into) { addHookSlot(into, "ShopTables", "coolTime", coolTime); }
    double GetCoolTime(int kind) const;

    // The containers, for the table descriptors.
    RecordList<InfoPurchase> purchaseList;
    RecordList<InfoBillCode> billCodeList;
    RecordList<InfoShop> shopList;

private:
    CoolTime coolTime;
};
