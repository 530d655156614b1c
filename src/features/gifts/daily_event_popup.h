#pragma once
#include <string>
#include <vector>

#include "data/events/info_daily_event.h"
#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// The week's daily events, one row per weekday with today's highlighted, today's illustration and
// headline, a detail view of the seven daily buffs and a do-not-show-today check kept per day on
// the device.
class DailyEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "DailyEventPopup";
    static constexpr int kWeekDays = 7;

    // `day`: today's row, as the server numbers them; `schedule`: the event of each row, row 0 first.
    static DailyEventPopup* create(int day, std::vector<int> schedule);
    ~DailyEventPopup() override;

    void initUI() override;
    // Dropped unseen, storing nothing, while a tutorial runs.
    void showPopup() override;
    // Stores the do-not-show value for the day, then closes.
    void hidePopup() override;
    void removePopup() override;
    void drawUI();
    void onClick_EventDetail();
    bool isTodayAllBuffEvent() const;

    // The stored key of a day, and today's local date text it holds while hidden for the day.
    static std::string noShowKey(int day);
    static std::string noShowToday();

    int getDay() const { return day; }
    const std::vector<int>& getSchedule() const { return schedule; }
    bool getHideToday() const { return hideToday; }
    platform::Scale9Sprite* getFrame() const { return frame; }
    platform::Node* getRow(int row) const;
    platform::Node* getCheckRow() const;
    ZubNode::ZubButtonItem* getCheckBox() const;
    platform::Node* getDetailView() const;

    const char* getTypeName() const override { return "DailyEventPopup"; }

protected:
    DailyEventPopup(int day, std::vector<int> schedule) : day(day), schedule(std::move(schedule)) {}

private:
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);
    void drawRows(platform::Node* paper);
    void drawRow(platform::Node* paper, int row, const InfoDailyEvent& event, const platform::Vec2& top);
    void drawBottom(platform::Node* bar);
    void drawHeadlines(platform::Node* paper);
    void toggleHideToday();

    platform::Scale9Sprite* frame = nullptr;
    int day;
    std::vector<int> schedule;
    bool hideToday = false;
    std::vector<platform::RefPtr<InfoDailyEvent>> buffRecords;
};
