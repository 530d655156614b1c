#pragma once
#include "platform/scene/node.h"

class InfoPubTodaySales;
namespace platform {
class SkeletonAnimation;
}  // namespace platform

// One guest of today's sales in the master's sales grid: the guest's figure, or nothing for a
// guest the guest table lacks.
class TownPubTodaySalesCell : public platform::Node {
public:
    static TownPubTodaySalesCell* create();
    bool init() override;
    void setInfo(const InfoPubTodaySales* sale);
    // Clears the figure's tracks.
    void initInfo();
    platform::SkeletonAnimation* getFigure() const { return figure; }

    const char* getTypeName() const override { return "TownPubTodaySalesCell"; }

protected:
    TownPubTodaySalesCell() = default;

private:
    platform::SkeletonAnimation* figure = nullptr;
};
