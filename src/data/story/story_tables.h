#pragma once
#include <vector>

#include "data/tables/record_list.h"
#include "data/tables/table_set.h"
#include "platform/core/geometry.h"

class InfoMainEvent;
class InfoMainObject;
class InfoMainQuest;

// The story line's tables and lookups: the main quests, the lines of their scenes and the story
// objects on the world's tiles. Reached as GameManager::getInstance().story().
class StoryTables {
public:
    explicit StoryTables(TableSet& set) : mainQuestList(set), mainEventList(set), mainObjectList(set) {}

    // Lookups hand out borrowed records, valid until their table is emptied; null when none.
    const RecordList<InfoMainQuest>& GetMainQuest() const { return mainQuestList; }
    InfoMainQuest* GetMainQuest(int idx) const;
    const RecordList<InfoMainEvent>& GetMainEvent() const { return mainEventList; }
    InfoMainEvent* GetMainEvent(int idx, int type, int num) const;
    // The lines of scene `type` of main quest `idx`, in file order.
    std::vector<InfoMainEvent*> GetMainEvent(int idx, int type) const;
    const RecordList<InfoMainObject>& GetMainObject() const { return mainObjectList; }
    InfoMainObject* GetMainObject(platform::Vec2 tile, int num) const;
    // The objects on that tile, in file order.
    std::vector<InfoMainObject*> GetMainObject(platform::Vec2 tile) const;

    // The containers, for the table descriptors.
    RecordList<InfoMainQuest> mainQuestList;
    RecordList<InfoMainEvent> mainEventList;
    RecordList<InfoMainObject> mainObjectList;
};
