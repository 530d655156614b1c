/*
 * Finds story records by testing each list's records against the numbers asked for. The single
 * lookups serve game code and, for scene lines, also the table loader, which uses the three-number
 * form to find the record a row replaces. Changing what counts as a match there changes which
 * lines a refresh overwrites.
 */
#include "data/story/story_tables.h"

#include "data/story/info_main_event.h"
#include "data/story/info_main_object.h"
#include "data/story/info_main_quest.h"

namespace {

// Compares as floats without rounding, so a tile of 12.5, 7 matches no object, not even the one on
// 12, 7. Callers must pass whole tile coordinates.
bool isOnTile(const InfoMainObject& object, platform::Vec2 tile) {
    return static_cast<float>(object.getX()) == tile.x && static_cast<float>(object.getY()) == tile.y;
}

}  // namespace

InfoMainQuest* StoryTables::GetMainQuest(int idx) const {
    return mainQuestList.find([idx](const InfoMainQuest& quest) { return quest.getIdx() == idx; });
}

// All three numbers must match, as step numbers can repeat in other scenes and quests.
InfoMainEvent* StoryTables::GetMainEvent(int idx, int type, int num) const {
    return mainEventList.find([idx, type, num](const InfoMainEvent& line) {
        return line.getIdx() == idx && line.getType() == type && line.getNum() == num;
    });
}

std::vector<InfoMainEvent*> StoryTables::GetMainEvent(int idx, int type) const {
    return mainEventList.findAll(
        [idx, type](const InfoMainEvent& line) { return line.getIdx() == idx && line.getType() == type; });
}

InfoMainObject* StoryTables::GetMainObject(platform::Vec2 tile, int num) const {
    return mainObjectList.find(
        [tile, num](const InfoMainObject& object) { return isOnTile(object, tile) && object.getNum() == num; });
}

std::vector<InfoMainObject*> StoryTables::GetMainObject(platform::Vec2 tile) const {
    return mainObjectList.findAll([tile](const InfoMainObject& object) { return isOnTile(object, tile); });
}
