/*
 * Shows the making table as a scrolling column of rows and tells whether one of them can be made
 * now. create() gives a bare node, init(frame) adds the background, scroll view and shadows, and
 * show() then filters the table and binds the rows. Rows stay in the vector between calls and are
 * rebound by position, so new ones are created only when the list has grown. isVisibleAlarms()
 * reads those rows, so it returns false until show() has run.
 */
#include "features/crafting/layer_making_item.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <set>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/making_list_model.h"
#include "features/crafting/making_nodes.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "ui/cell_item.h"

namespace {

// Transfer material has its own view; several mixing recipes of one item show as one row.
constexpr int kTransMaterialMaking = 4;
constexpr int kMixedMaking = 3;
// Made items that never count for a red dot.
constexpr int kNoAlarmItems[] = {311, 313, 315, 1002};

// insert().second is true only the first time a result index goes in: of two mixing recipes for
// result 700, the first is shown and the second dropped. The set must start empty for each pass
// over the table, or rows seen in an earlier pass would vanish.
bool itemRowShown(const InfoMaking& row, std::set<int>& mixedShown) {
    if (row.getMakingType() == kTransMaterialMaking) return false;
    if (row.getMakingType() == kMixedMaking) return mixedShown.insert(row.getResultIdx()).second;
    return true;
}

}  // namespace

LayerMakingItem* LayerMakingItem::create() {
    auto* view = new (std::nothrow) LayerMakingItem;
    if (view == nullptr) return nullptr;
    if (!view->platform::Node::init()) {
        delete view;
        return nullptr;
    }
    // From here the autorelease pool holds the node, so the caller must add it to a parent or
    // retain it.
    view->autorelease();
    return view;
}

bool LayerMakingItem::init(LayerMaking* frame) {
    owner = frame;
    setName("LayerMakingItem");
    const platform::Size size = owner != nullptr ? owner->getContentSize() : platform::Size();
    setContentSize(size);
    platform::Scale9Sprite* bg = making_nodes::panel("res/ui/common/common_bg_1.png", size);
    bg->setPosition(size.width / 2, size.height / 2);
    addChild(bg);

    scrollView = platform::ScrollView::create(size);
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(false);
    scrollView->setPosition(0, 5);
    addChild(scrollView);

    platform::Sprite* topShadow = making_nodes::sprite("res/ui/common/common_list_shadow.png");
    // The floor of 1 keeps the scale division valid when the sprite has no width. The bottom
    // shadow uses the same image and so reuses this value.
    const float shadowWidth = std::max(1.0f, topShadow->getContentSize().width);
    topShadow->setScaleX(size.width / shadowWidth);
    topShadow->setFlippedY(true);
    topShadow->setAnchorPoint({0.5f, 1.0f});
    topShadow->setPosition(size.width / 2, size.height);
    addChild(topShadow);

    bottomShadow = making_nodes::sprite("res/ui/common/common_list_shadow.png");
    bottomShadow->setScaleX(size.width / shadowWidth);
    bottomShadow->setAnchorPoint({0.5f, 0.0f});
    bottomShadow->setPosition(size.width / 2, 0);
    addChild(bottomShadow, 1);
    return true;
}

void LayerMakingItem::show(bool reset) {
    setVisible(true);
    if (scrollView == nullptr) return;
    EquipmentTables& tables = GameManager::getInstance().equipment();
    std::vector<InfoMaking*> listed;
    std::set<int> mixedShown;
    for (InfoMaking* row : tables.GetMakingItem().records()) {
        if (row != nullptr && itemRowShown(*row, mixedShown)) listed.push_back(row);
    }
    const float viewWidth = scrollView->getContentSize().width;
    const float height = static_cast<float>(listed.size()) * kRowHeight;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        InfoMaking* row = listed[i];
        // Null past the end of the vector means that the list has outgrown the rows and one more
        // is needed.
        MakingListModel* model = i < rows.size() ? rows.at(i) : nullptr;
        if (model == nullptr) {
            model = MakingListModel::create();
            if (model == nullptr) break;
            model->setScrollView(scrollView);
            rows.pushBack(model);
            scrollView->getContainer()->addChild(model);
        }
        model->setDataItem(row, tables.GetItemInfo(row->getResultIdx()));
        // The container's y axis points up, so the first row gets the highest y. Three rows make a
        // height of 1008 and centres at 840, 504 and 168.
        model->setPosition(viewWidth / 2, height - kRowHeight / 2 - kRowHeight * static_cast<float>(i));
    }
    // Smaller than the list when creating a row failed and ended the loop early.
    shownCount = std::min(listed.size(), rows.size());
    scrollView->setContainerSize(platform::Size(viewWidth, height));
    if (reset) scrollView->setContentOffset(scrollView->getMinContainerOffset(), false);
    for (MakingListModel* model : rows) model->drawInfo();
    if (bottomShadow != nullptr) bottomShadow->setPosition(getContentSize().width / 2, 0);
}

bool LayerMakingItem::isVisibleAlarms() const {
    for (const MakingListModel* row : rows) {
        const InfoMaking* making = row->getMaking();
        if (making == nullptr) continue;
        const int made = making->getResultIdx();
        if (std::find(std::begin(kNoAlarmItems), std::end(kNoAlarmItems), made) != std::end(kNoAlarmItems)) continue;
        bool enough = true;
        // Stops at the first cell that is short. A missing cell asks for nothing and leaves the
        // result as it was.
        for (int k = 0; k < MakingListModel::kMaterialCells && enough; ++k) {
            if (const CellItem* cell = row->getMaterialCell(k)) enough = cell->isEnough();
        }
        if (!enough) continue;
        if (UserInfo::getInstance().getGoods(making->getPriceType()) >= static_cast<std::uint32_t>(making->getPrice()))
            return true;
    }
    return false;
}

void LayerMakingItem::moveItemScrollView(MakingListModel* row) {
    if (scrollView == nullptr || row == nullptr) return;
    float target = scrollView->getContentSize().height - row->getPositionY() - row->getContentSize().height;
    // std::clamp requires the lower bound not to exceed the upper one, hence the inner max for
    // content shorter than the view.
    target = std::clamp(target, scrollView->getMinContainerOffset().y,
                        std::max(scrollView->getMinContainerOffset().y, scrollView->getMaxContainerOffset().y));
    scrollView->setContentOffset(platform::Vec2(0, target), false);
}
