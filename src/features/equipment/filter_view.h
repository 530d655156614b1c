#pragma once
#include <functional>
#include <vector>

#include "features/equipment/filter_data.h"
#include "platform/scene/layer_color.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_grid_view_data_source.h"
#include "toolkit/zub_grid_view_delegate.h"

class FilterPopup;
class ZubGridView;

// One section of a filter popup: a grid of check cells, one per row, padded with blank cells to
// whole grid rows, and the all-check on its title bar.
class FilterView : public platform::LayerColor, public ZubGridViewDelegate, public ZubGridViewDataSource {
public:
    static constexpr float kRowHeight = 80.0f;
    using ChangeCallback = std::function<void(platform::Ref* sender)>;

    // The owner is not owned; it picks what the counts count.
    static FilterView* create(FilterPopup* owner, float width, int columns);

    void initUI();
    // Stamps the type into every row and pads the last grid row with blanks, then redraws.
    void setFilterData(E_FILTER_TYPE type, const std::vector<FilterData>& rows);
    // The rows as given: no stamping, padding, resizing or redraw.
    void setAllDatas(const std::vector<FilterData>& rows) { datas = rows; }
    const std::vector<FilterData>& getAllDatas() const { return datas; }
    std::vector<FilterData> getCheckedDatas() const;
    void checkAll(bool on);
    void checkIsCheckAll();
    // Every shown cell takes its row's check; the all-check stays as it is.
    void redrawCells();
    int getConditionCount(int value) const;
    int getAllConditionCount() const;
    virtual bool getStorageFilter() const { return storageFilter; }
    virtual void setStorageFilter(bool flag) { storageFilter = flag; }

    void setTitleBar(platform::Sprite* bar) { titleBar = bar; }
    platform::Sprite* getTitleBar() const { return titleBar; }
    void setChangeCallback(ChangeCallback callback) { changeCallback = std::move(callback); }
    E_FILTER_TYPE getFilterType() const { return filterType; }
    ZubGridView* getGridView() const { return gridView; }
    // The all-check's mark on the title bar, or none.
    platform::Node* getSelectMark() const;

    platform::Size cellSizeForTable(ZubGridView* grid) override;
    std::int64_t numberOfCellsInTableView(ZubGridView* grid) override;
    platform::TableViewCell* tableCellAtIndex(ZubGridView* grid, std::int64_t index) override;
    void tableCellTouched(ZubGridView* grid, platform::TableViewCell* cell) override;
    void tableCellHighlight(ZubGridView*, platform::TableViewCell*) override {}
    void tableCellUnhighlight(ZubGridView*, platform::TableViewCell*) override {}

    const char* getTypeName() const override { return "FilterView"; }

protected:
    FilterView() = default;
    ~FilterView() override;

private:
    // The shown check cell of that row, or none.
    class CellFilter* shownCell(std::size_t row) const;

    FilterPopup* owner = nullptr;
    platform::Sprite* titleBar = nullptr;
    E_FILTER_TYPE filterType = FILTER_TYPE_GRADE;
    ZubGridView* gridView = nullptr;
    float width = 0.0f;
    int columns = 1;
    float rowHeight = kRowHeight;
    ChangeCallback changeCallback;
    std::vector<FilterData> datas;
    bool storageFilter = false;
};
