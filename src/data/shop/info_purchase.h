#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One store product of the catalogue ("purchase"): the price texts the shop shows for a product key.
class InfoPurchase : public platform::Ref {
public:
    InfoPurchase() = default;

    const std::string& getPid() const { return pid; }
    const std::string& getPrice() const { return price; }
    // The bare price number; with a decimal point the shop shows it with the price code.
    const std::string& getOnlyPrice() const { return onlyPrice; }
    const std::string& getPriceCode() const { return priceCode; }

    void setPid(std::string value) { pid = std::move(value); }
    void setPrice(std::string value) { price = std::move(value); }
    void setOnlyPrice(std::string value) { onlyPrice = std::move(value); }
    void setPriceCode(std::string value) { priceCode = std::move(value); }
    void setPurchaseData(std::string key, std::string priceText, std::string only, std::string code) {
        pid = std::move(key);
        price = std::move(priceText);
        onlyPrice = std::move(only);
        priceCode = std::move(code);
    }

private:
    std::string pid;
    std::string price;
    std::string onlyPrice;
    std::string priceCode;
};
