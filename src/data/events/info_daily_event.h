#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One daily event ("game_event"): the reward its icon shows and the key of its description.
class InfoDailyEvent : public platform::Ref {
public:
    InfoDailyEvent() = default;

    int getIdx() const { return idx; }
    int getType() const { return type; }
    int getRidx() const { return ridx; }
    const std::string& getDescKey() const { return desc; }
    // The description in the current language.
    std::string getDesc() const;

    void setIdx(int value) { idx = value; }
    void setType(int value) { type = value; }
    void setRidx(int value) { ridx = value; }
    void setDesc(std::string key) { desc = std::move(key); }

private:
    int idx = 0;
    int type = 0;
    int ridx = 0;
    std::string desc;
};
