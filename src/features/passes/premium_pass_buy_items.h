#pragma once
#include "data/rewards/struct_reward.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;

// One reward of the premium offer's premium column: everything of one kind the pass rewards add
// up to over the whole pass.
class PremiumPassBuyPremiumItem : public platform::Node {
public:
    static constexpr float kWidth = 350.0f;
    static constexpr float kHeight = 152.0f;

    static PremiumPassBuyPremiumItem* create();
    bool init() override;
    void setReward(const StructReward& reward);
    void setScrollView(platform::ScrollView* view);
    CellItem* getCell() const { return cell; }
    const char* getTypeName() const override { return "PremiumPassBuyPremiumItem"; }

protected:
    PremiumPassBuyPremiumItem() = default;

private:
    CellItem* cell = nullptr;
};

// One row of the offer's deluxe column: the title row, or one of the package's goods.
class PremiumPassBuyDeluxItem : public platform::Node {
public:
    static constexpr float kWidth = 350.0f;
    static constexpr float kHeight = 160.0f;

    static PremiumPassBuyDeluxItem* create();
    // The row's plate; the first goods row (and the title) wear the first look.
    void drawUI(bool first);
    void setTitle();
    // The count is not shown.
    void setReward(int type, int index, int count);
    const char* getTypeName() const override { return "PremiumPassBuyDeluxItem"; }

protected:
    PremiumPassBuyDeluxItem() = default;
};
