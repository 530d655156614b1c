#pragma once
#include <array>
#include <functional>
#include <vector>

#include "data/e_event_popup_type.h"
#include "data/quests/quest_daily_type.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"

class EventPopupList;
namespace platform {
class Scale9Sprite;
class ScrollView;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubMenuItemSprite;
}  // namespace ZubNode

// The list of running events: up to four tabs of rows (events, weekly missions, newcomer and
// returning-player attendance). Each show reads the missions and the events again, then the state
// of the events whose rows need it, and rebuilds every row.
class EventPopup : public PopupBase {
public:
    static constexpr const char* kName = "EventPopup";
    static constexpr int kTabs = 4;

    static EventPopup* create();

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void update(float dt) override;

    virtual ZubNode::ZubMenuItemSprite* getCloseButton() const { return closeButton; }
    virtual void setCloseButton(ZubNode::ZubMenuItemSprite* button) { closeButton = button; }
    virtual EventPopupList* getLvRewardButton() const { return lvRewardButton; }
    virtual void setLvRewardButton(EventPopupList* row) { lvRewardButton = row; }

    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_Tab(ZubNode::ZubButtonItem* sender);

    // The open sequence: missions, running and upcoming events, the events' own reads, then rows.
    void loadData();
    void eventPreLoadDataCheck();
    using PreLoadStep = std::function<void(std::function<void(const char*)>)>;
    void eventPreLoadData(std::size_t index, const std::vector<PreLoadStep>& steps);

    void setDatas();
    void setDatas_Marble();
    void setDatas_Events();
    void setDatas_Newbee();
    void setDatas_Returns();
    // A new row for a running event type; null for a type without one.
    EventPopupList* createEventCell(E_Event_Type type);

    void drawTabs();
    void drawEvent();
    void drawAlarmOnTabs();
    void onLoadCompleteAllEventImg();
    void drawInfo();

    EventPopupList* getEventList(E_EVENTPOPUPTYPE kind) const;
    bool checkCellInList(E_EVENTPOPUPTYPE kind) const;
    // Whether the row is one of this list's current rows.
    bool holdsRow(const EventPopupList* row) const;
    void moveItemScrollView(E_EVENTPOPUPTYPE kind);
    void moveToTargetEvent();

    int currentTab = 1;

    ZubNode::ZubButtonItem* getTabButton(int tag) const;
    platform::ScrollView* getScrollView() const { return scrollView; }
    platform::Scale9Sprite* getBackground() const { return background; }
    const platform::RefVector<EventPopupList>& getRows() const { return rows; }
    int getPendingImageCount() const { return pendingImageCount; }
    bool isBuilt() const { return built; }

    const char* getTypeName() const override { return kName; }

protected:
    EventPopup() = default;

private:
    void addRowAtFront(EventPopupList* row);
    // The open sequence of one showing (`opening`): its replies fill the list only while it is
    // registered with the HUD and has not been shown again since.
    bool isOpening(int opening) const;
    void eventPreLoadDataCheck(int opening);
    void eventPreLoadData(std::size_t index, const std::vector<PreLoadStep>& steps, int opening);
    void buildList(int opening);
    bool tabShown(int tag) const;

    float updateTimer = 1.0f;
    ZubNode::ZubMenuItemSprite* closeButton = nullptr;
    EventPopupList* lvRewardButton = nullptr;
    bool moveTargetPending = false;
    E_EVENTPOPUPTYPE moveTargetKind{};
    platform::RefVector<ZubNode::ZubButtonItem> tabButtons;
    platform::ScrollView* scrollView = nullptr;
    platform::Scale9Sprite* background = nullptr;
    platform::RefVector<EventPopupList> rows;
    int pendingImageCount = 0;
    // The per-frame refresh runs once the rows are built.
    bool built = false;
    // Counts the showings, so that a reply knows whether its own is the latest.
    int openings = 0;
};
