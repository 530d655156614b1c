/*
 * Holds one step of a pass in two parts: the columns read from the table, and the player's
 * progress, which has setters of its own. PassTables compares the progress with the required count
 * to choose the step in progress. Because the table description names none of the progress
 * setters, rewriting a step's columns does not touch the progress.
 */
#pragma once
#include <string>

#include "platform/core/ref.h"

// One mission step of a season, event or creature pass ("seasonpass_mission"), with the player's
// progress on it.
class InfoPass : public platform::Ref {
public:
    InfoPass() = default;
    ~InfoPass() override = default;

    virtual int getIdx() const { return idx; }
    virtual int getOrder() const { return order; }
    virtual int getQuestType() const { return questType; }
    // The step is finished once questCurrent reaches this number: with a count of 5, progress 4 is
    // unfinished, while 5 or more is finished.
    virtual int getQuestCount() const { return questCount; }
    virtual int getRewardType() const { return rewardType; }
    virtual int getRewardIdx() const { return rewardIdx; }
    virtual int getRewardCount() const { return rewardCount; }
    // A second reward of the same step, described apart from the plain one and with a received
    // flag of its own.
    virtual int getPassRewardType() const { return passRewardType; }
    virtual int getPassRewardIdx() const { return passRewardIdx; }
    virtual int getPassRewardCount() const { return passRewardCount; }
    virtual int getMainReward() const { return mainReward; }
    virtual const std::string& getQuestTitle() const { return questTitle; }
    virtual int getQuestCurrent() const { return questCurrent; }
    // Stores the number as given, without limiting it to the quest count, so readers compare with
    // >= and not with ==.
    virtual void setQuestCurrent(int value) { questCurrent = value; }
    virtual bool getIsRewarded() const { return isRewarded; }
    virtual void setIsRewarded(bool value) { isRewarded = value; }
    virtual bool getIsPassRewarded() const { return isPassRewarded; }
    virtual void setIsPassRewarded(bool value) { isPassRewarded = value; }

    // Written by the table's columns.
    void setIdx(int value) { idx = value; }
    // A step with order 0 is passed over when the step in progress is searched for.
    void setOrder(int value) { order = value; }
    void setQuestType(int value) { questType = value; }
    void setQuestCount(int value) { questCount = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardCount(int value) { rewardCount = value; }
    void setPassRewardType(int value) { passRewardType = value; }
    void setPassRewardIdx(int value) { passRewardIdx = value; }
    void setPassRewardCount(int value) { passRewardCount = value; }
    void setMainReward(int value) { mainReward = value; }
    void setQuestTitle(std::string value) { questTitle = std::move(value); }

private:
    // A new record has both count and progress at 0 and so reads as finished until its columns are
    // set.
    int idx = 0;
    int order = 0;
    int questType = 0;
    int questCount = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
    int passRewardType = 0;
    int passRewardIdx = 0;
    int passRewardCount = 0;
    int mainReward = 0;
    std::string questTitle;
    // The player's progress: kept when the table is refreshed.
    int questCurrent = 0;
    // The two flags are independent: setting one leaves the other reward as it was.
    bool isRewarded = false;
    bool isPassRewarded = false;
};
