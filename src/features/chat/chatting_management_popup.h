#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class ChattingManagementCell;

// The block list: one row per blocked sender, in the order they were blocked, each with its
// unblock button. Opened from the chat window; it keeps its scroll position across redraws.
class ChattingManagementPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "ChattingManagementPopup";
    static constexpr float kListHeight = 810.0f;

    static ChattingManagementPopup* create();
    void initUI() override;
    // Lays the list out again from the player's block list.
    void drawList();
    // drawList for a completion the chat window keeps past the list: it holds no reference and
    // does nothing once the list is gone.
    std::function<void()> redrawWhileOpen();

    void scrollViewDidScroll(platform::ScrollView* view) override;

    platform::ScrollView* getList() const { return list; }
    const std::vector<ChattingManagementCell*>& getCells() const { return cells; }
    ZubNode::ZubLabel* getEmptyText() const { return emptyText; }
    float getRowHeight() const;

    const char* getTypeName() const override { return "ChattingManagementPopup"; }

protected:
    ChattingManagementPopup() = default;
    ~ChattingManagementPopup() override;

private:
    platform::ScrollView* list = nullptr;
    ChattingManagementCell* templateCell = nullptr;
    ZubNode::ZubLabel* emptyText = nullptr;
    // Each cell is held by the popup.
    std::vector<ChattingManagementCell*> cells;
    platform::Vec2 savedOffset;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
