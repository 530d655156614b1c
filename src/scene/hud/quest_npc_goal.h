#pragma once
#include <string>

class InfoMainQuest;

namespace quest_npc_goal {

// A story quest whose goal is to visit an NPC reads "common_177" with the NPC's town and name;
// empty for any other goal, or with a log line when the NPC or its town has no record.
std::string text(const InfoMainQuest& quest);

}  // namespace quest_npc_goal
