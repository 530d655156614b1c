#pragma once
#include <vector>

#include "scene/popup_base.h"

// The week's daily events, today's marked: the day's place and the schedule, its last event first.
class DailyEventPopup : public PopupBase {
public:
    static DailyEventPopup* create(int day, std::vector<int> schedule);

    void initUI() override {}
    int getDay() const { return day; }
    const std::vector<int>& getSchedule() const { return schedule; }

    const char* getTypeName() const override { return "DailyEventPopup"; }

protected:
    DailyEventPopup(int day, std::vector<int> schedule) : day(day), schedule(std::move(schedule)) {}

private:
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);
    int day;
    std::vector<int> schedule;
};
