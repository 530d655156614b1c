#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// The price and bill-code text of one package ("billcode_watch").
class InfoBillCode : public platform::Ref {
public:
    InfoBillCode() = default;

    virtual int getIdx() const { return idx; }
    virtual int getPrice() const { return price; }
    virtual const std::string& getBillcodewatch() const { return billcodewatch; }

    void setIdx(int value) { idx = value; }
    void setPrice(int value) { price = value; }
    void setBillcodewatch(std::string value) { billcodewatch = std::move(value); }

private:
    int idx = 0;
    int price = 0;
    std::string billcodewatch;
};
