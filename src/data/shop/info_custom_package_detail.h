#pragma once

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// The options of one choice slot of a custom package ("custom_package_details"): a package slot of
// the choice type names this record's index.
class InfoCustomPackageDetail : public platform::Ref {
public:
    static constexpr int kOptions = 10;

    InfoCustomPackageDetail() = default;

    virtual int getIdx() const { return idx; }
    virtual void setIdx(int value) { idx = value; }

    // Options 1 to 10; any other number reads 0, or is ignored.
    int getItemType(int n) const { return itemType.get(n); }
    int getItemIdx(int n) const { return itemIdx.get(n); }
    int getItemCount(int n) const { return itemCount.get(n); }
    void setItemType(int n, int value) { itemType.set(n, value); }
    void setItemIdx(int n, int value) { itemIdx.set(n, value); }
    void setItemCount(int n, int value) { itemCount.set(n, value); }

private:
    int idx = 0;
    NumberedValues<int, kOptions> itemType{};
    NumberedValues<int, kOptions> itemIdx{};
    NumberedValues<int, kOptions> itemCount{};
};
