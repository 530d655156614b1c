#pragma once
#include <vector>

#include "data/tables/record_list.h"
#include "platform/core/ref_vector.h"
#include "data/tables/table_set.h"

class InfoChapterPass;
class InfoChapterPassMission;
class InfoPass;

// The pass and chapter pass tables and their lookups, reached as GameManager::getInstance().passes().
// Lookups hand out borrowed records, valid until their table is emptied; lists are in table order.
class PassTables {
public:
    explicit PassTables(TableSet& set) : passList(set), chapterPassList(set), chapterPassMissionList(set) {}

    InfoPass* GetInfoPass(int idx, int order) const;
    const RecordList<InfoPass>& GetInfoPass() const { return passList; }
    // The missions of one pass.
    platform::RefVector<InfoPass> GetInfoPass(int pass) const;
    // The mission of a pass in progress: the first unfinished one with an order (else the first),
    // or the last once the last is finished; null for pass 0 or a pass without missions.
    InfoPass* GetCurrentInfoPass(int pass) const;
    InfoChapterPass* GetInfoChapterPass(int type) const;
    InfoChapterPassMission* GetInfoChapterPassMission(int idx, int order) const;
    const RecordList<InfoChapterPass>& GetInfoChapterPassList() const { return chapterPassList; }
    // The steps of one chapter pass.
    std::vector<InfoChapterPassMission*> GetInfoChapterMissionList(int chapter) const;

    // The containers, for the table descriptors.
    RecordList<InfoPass> passList;
    RecordList<InfoChapterPass> chapterPassList;
    RecordList<InfoChapterPassMission> chapterPassMissionList;
};
