#pragma once
#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class LayerMaking;
class MakingListModel;

// The item box view of the crafting tab: one row per craftable item of the item crafting list.
class LayerMakingItem : public platform::Node {
public:
    static constexpr float kRowHeight = 336.0f;

    static LayerMakingItem* create();

    // The owner is borrowed; its size is the view's.
    bool init(LayerMaking* owner);
    using platform::Node::init;
    // Visible, rows rebuilt in place; reset scrolls back to the top.
    void show(bool reset);
    // Whether some row can be made now: the bottom menu's and the banner's red dot.
    bool isVisibleAlarms() const;
    void moveItemScrollView(MakingListModel* row);

    // Rows by position; the list only grows, rows past the shown count keep their old binding.
    const platform::RefVector<MakingListModel>& getRows() const { return rows; }
    // The rows bound by the last show.
    std::size_t getShownCount() const { return shownCount; }
    platform::ScrollView* getScrollView() const { return scrollView; }

    const char* getTypeName() const override { return "LayerMakingItem"; }

protected:
    LayerMakingItem() = default;

private:
    LayerMaking* owner = nullptr;
    platform::RefVector<MakingListModel> rows;
    platform::ScrollView* scrollView = nullptr;
    platform::Sprite* bottomShadow = nullptr;
    std::size_t shownCount = 0;
};
