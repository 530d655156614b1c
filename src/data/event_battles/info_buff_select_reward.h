#pragma once
#include <string>
#include <utility>

#include "data/event_battles/event_rank_tier.h"

// One rank tier of the buff-select event ("event_select_buff_rank_reward"), with its name.
class InfoBuffSelectReward : public EventRankTier {
public:
    InfoBuffSelectReward() = default;

    std::string getName() const { return name; }
    void setName(std::string text) { name = std::move(text); }

private:
    std::string name;
};
