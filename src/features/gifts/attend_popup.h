#pragma once
#include "scene/popup_base.h"

// The daily attendance calendar, opened by the main scene once the day's first data is in. Its
// countdown runs to the next attendance reset.
class AttendPopup : public PopupBase {
public:
    static constexpr const char* kName = "AttendPopup";

    static AttendPopup* create();
    void initUI() override {}

    // Starts the countdown to the reset; 0 until set.
    void setRestTime(unsigned int seconds) { restTime = seconds; }
    unsigned int getRestTime() const { return restTime; }

    const char* getTypeName() const override { return "AttendPopup"; }

protected:
    AttendPopup() = default;

private:
    unsigned int restTime = 0;
};
