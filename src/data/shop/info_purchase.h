#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One store product of the catalogue ("purchase"): the price texts the shop shows for a product key.
class InfoPurchase : public platform::Ref {
public:
    InfoPurchase() = default;

    virtual const std::string& getPid() const { return pid; }
    virtual const std::string& getPrice() const { return price; }
    virtual void setPrice(std::string value) { price = std::move(value); }
    // The bare price number; with a decimal point the shop shows it with the price code.
    virtual const std::string& getOnlyPrice() const { return onlyPrice; }
    virtual void setOnlyPrice(std::string value) { onlyPrice = std::move(value); }
    virtual const std::string& getPriceCode() const { return priceCode; }
    virtual void setPriceCode(std::string value) { priceCode = std::move(value); }

    void setPid(std::string value) { pid = std::move(value); }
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
