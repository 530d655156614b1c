/*
 * Holds one row of the chapter pass mission table as a reference-counted record, which the table
 * description fills and PassTables finds by its two-part key.
 */
#pragma once
#include <string>

#include "platform/core/ref.h"

// One mission step of a chapter pass ("chapter_pass_mission"); idx is the chapter pass's.
class InfoChapterPassMission : public platform::Ref {
public:
    InfoChapterPassMission() = default;
    ~InfoChapterPassMission() override = default;

    // Shared by the steps of one pass, so it selects a list of steps; together with the order it
    // names a single step.
    virtual int getIdx() const { return idx; }
    virtual void setIdx(int value) { idx = value; }
    virtual int getOrder() const { return order; }
    virtual void setOrder(int value) { order = value; }
    virtual const std::string& getQuestTitle() const { return questTitle; }
    virtual void setQuestTitle(std::string value) { questTitle = std::move(value); }
    // The main quest that completes the step.
    virtual int getQuestIdx() const { return questIdx; }
    virtual void setQuestIdx(int value) { questIdx = value; }
    // Kind, index and count describe one reward and belong together, though each is set from a
    // column of its own.
    virtual int getRewardType() const { return rewardType; }
    virtual void setRewardType(int value) { rewardType = value; }
    virtual int getRewardIdx() const { return rewardIdx; }
    virtual void setRewardIdx(int value) { rewardIdx = value; }
    virtual int getRewardCount() const { return rewardCount; }
    virtual void setRewardCount(int value) { rewardCount = value; }

private:
    int idx = 0;
    int order = 0;
    std::string questTitle;
    int questIdx = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
};
