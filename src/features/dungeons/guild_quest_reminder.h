#pragma once
#include <functional>

class PopupBase;

// The reminder the dungeon entry popups show before a join or sweep: a player in a guild who has
// taken at most two of today's guild quests, none of them the content's own, is asked whether to
// take it first. Yes hides the popup behind the guild popup's quest page, which shows it again
// once closed; otherwise, or without the reminder, `next` runs.
namespace guild_quest_reminder {

void remind(PopupBase& popup, int guildQuest, const std::function<void()>& next);

}  // namespace guild_quest_reminder
