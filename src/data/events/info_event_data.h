#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One event of the event list ("event"): where its button sits, its links and the reward it shows.
// The player state copies it into its running-event record when the server reports the event.
class InfoEventData : public platform::Ref {
public:
    InfoEventData() = default;

    int getIdx() const { return idx; }
    int getEventIdx() const { return eventIdx; }
    int getButtonPosition() const { return buttonPosition; }
    const std::string& getUrl1() const { return url1; }
    const std::string& getUrl2() const { return url2; }
    int getCategory() const { return category; }
    int getRewardType() const { return rewardType; }
    int getRewardIdx() const { return rewardIdx; }
    int getPositionX() const { return positionX; }
    int getPositionY() const { return positionY; }

    void setIdx(int value) { idx = value; }
    void setEventIdx(int value) { eventIdx = value; }
    void setButtonPosition(int value) { buttonPosition = value; }
    void setUrl1(std::string value) { url1 = std::move(value); }
    void setUrl2(std::string value) { url2 = std::move(value); }
    void setCategory(int value) { category = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setPositionX(int value) { positionX = value; }
    void setPositionY(int value) { positionY = value; }

private:
    int idx = 0;
    int eventIdx = 0;
    int buttonPosition = 0;
    std::string url1;
    std::string url2;
    int category = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int positionX = 0;
    int positionY = 0;
};
