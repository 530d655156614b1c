#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One weekly local notification ("event_daily_post"): on weekday `weekIdx` at hours:minutes, with
// the texts of the title and body keys. The device knows it as the notification index + kIdBase.
class DayOfWeekLocalPush : public platform::Ref {
public:
    static constexpr int kIdBase = 1100;

    DayOfWeekLocalPush() = default;
    ~DayOfWeekLocalPush() override = default;

    int getNotiIdx() const { return notiIdx; }
    void setNotiIdx(int value) { notiIdx = value; }
    int getWeekIdx() const { return weekIdx; }
    void setWeekIdx(int value) { weekIdx = value; }
    int getHours() const { return hours; }
    void setHours(int value) { hours = value; }
    int getMinutes() const { return minutes; }
    void setMinutes(int value) { minutes = value; }
    std::string getTitle() const { return title; }
    void setTitle(std::string key) { title = std::move(key); }
    std::string getDesc() const { return desc; }
    void setDesc(std::string key) { desc = std::move(key); }

    // "hh:mm" or "hh": the hour before the first ":", the minute after it (0 without one); pieces
    // after a second ":" are ignored.
    void setTime(const std::string& text);

private:
    int notiIdx = 0;
    int weekIdx = 0;
    int hours = 0;
    int minutes = 0;
    std::string title;
    std::string desc;
};
