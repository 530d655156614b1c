/*
 * Shows the figure of one guest sold to today inside a square cell. init makes a figure from the
 * shared skeleton data, and each setInfo clears it and has it replaced by the one for the sale's
 * guest, so a cell can be filled again.
 */
#include "features/pub/town_pub_today_sales_cell.h"

#include "data/game_manager.h"
#include "data/pub/pub_tables.h"
#include "features/pub/pub_figure_scale.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/initialised_node.h"
#include "state/pub/info_pub_today_sales.h"

namespace {

constexpr float kSalesCellSize = 100.0f;
constexpr float kSalesFigureScale = 2.25f;

}  // namespace

TownPubTodaySalesCell* TownPubTodaySalesCell::create() { return initialisedNode(new TownPubTodaySalesCell); }

bool TownPubTodaySalesCell::init() {
    if (!Node::init()) return false;
    setContentSize(platform::Size(kSalesCellSize, kSalesCellSize));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    if (platform::SkeletonData* objects = GameManager::GetMainObjSpineData()) {
        figure = platform::SkeletonAnimation::createWithData(objects);
        figure->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        figure->setScale(kSalesFigureScale);
        // Centred across the 100 wide cell and a quarter of the way up.
        figure->setPosition(50.0f, 25.0f);
        addChild(figure);
    }
    return true;
}

void TownPubTodaySalesCell::initInfo() {
    if (figure != nullptr) figure->clearTracks();
}

// The tracks are cleared before the null check, so a cell given no sale does not go on playing the
// previous guest's animation.
void TownPubTodaySalesCell::setInfo(const InfoPubTodaySales* sale) {
    initInfo();
    if (sale == nullptr) return;
    const InfoPubGuest* guest = GameManager::getInstance().pub().GetInfoPubGuest(
        static_cast<int>(sale->getGuestType()), static_cast<int>(sale->getGuestIdx()));
    // A guest the table lacks leaves the cell empty.
    figure = pub_figure_scale::replace(this, figure, guest, kSalesFigureScale);
}
