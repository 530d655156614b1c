/*
 * Answers the keyed lookups of the three pass tables by searching their record lists on each call,
 * so a refreshed record is found by its new values without an index to rebuild.
 */
#include "data/passes/pass_tables.h"

#include "data/passes/info_chapter_pass.h"
#include "data/passes/info_chapter_pass_mission.h"
#include "data/passes/info_pass.h"

// One step of a pass; the overload with a single number collects the steps of the whole pass.
InfoPass* PassTables::GetInfoPass(int idx, int order) const {
    return passList.find(
        [&](const InfoPass& pass) { return pass.getIdx() == idx && pass.getOrder() == order; });
}

InfoChapterPass* PassTables::GetInfoChapterPass(int type) const {
    return chapterPassList.find([type](const InfoChapterPass& pass) { return pass.getType() == type; });
}

InfoChapterPassMission* PassTables::GetInfoChapterPassMission(int idx, int order) const {
    return chapterPassMissionList.find(
        [&](const InfoChapterPassMission& step) { return step.getIdx() == idx && step.getOrder() == order; });
}

// Returns plain pointers, where GetInfoPass(int) returns a list that retains its records, so the
// result should not be kept across a reload.
std::vector<InfoChapterPassMission*> PassTables::GetInfoChapterMissionList(int chapter) const {
    return chapterPassMissionList.findAll(
        [chapter](const InfoChapterPassMission& step) { return step.getIdx() == chapter; });
}
