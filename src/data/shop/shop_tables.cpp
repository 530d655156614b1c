/*
 * Looks up goods, store products and bill codes by scanning their lists, and answers two questions
 * about the player: whether a monthly reward is waiting and how long an advert timer has left.
 */
#include "data/shop/shop_tables.h"

#include "data/shop/info_bill_code.h"
#include "data/shop/info_purchase.h"
#include "data/shop/info_shop.h"

namespace {

// What the player state answers for a kind without a timer.
constexpr double kNoCoolTime = -2;

}  // namespace

InfoPurchase* ShopTables::GetInfoPurchase(const std::string& key) const {
    return purchaseList.find([&key](const InfoPurchase& record) { return record.getPid() == key; });
}

InfoBillCode* ShopTables::GetInfoBillCode(int idx) const {
    return billCodeList.find([idx](const InfoBillCode& record) { return record.getIdx() == idx; });
}

// A missing code comes back as ordinary text, so a caller must compare with "billcode_error" to
// notice it.
std::string ShopTables::GetBillCode(int idx) const {
    const InfoBillCode* record = GetInfoBillCode(idx);
    return record != nullptr ? record->getBillcodewatch() : "billcode_error";
}

InfoShop* ShopTables::GetShopInfo(int idx) const {
    return shopList.find([idx](const InfoShop& record) { return record.getIdx() == idx; });
}

std::vector<InfoShop*> ShopTables::GetShopVecInfo(int type) const {
    return shopList.findAll([type](const InfoShop& record) { return record.getShopType() == type; });
}

bool ShopTables::CanBeImportedMonthlyProduct() const {
    for (const InfoShop* good : GetShopVecInfo(kMonthlyShop)) {
        // Only these two goods count. With getDay at 3 and today's reward not yet received the
        // answer is true; at day 0 it is not.
        if ((good->getIdx() == 4004 || good->getIdx() == 4005) && good->getDay() >= 1 && !good->getReceivedToday())
            return true;
    }
    return false;
}

double ShopTables::GetCoolTime(int kind) const { return coolTime ? coolTime(kind) : kNoCoolTime; }
