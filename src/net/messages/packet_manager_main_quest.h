#pragma once
#include "net/messages/packet_manager.h"

// The story line's quest messages: the read of the quest the player is on and its count, the
// count's increments and the finish that moves the player on to the next quest.
class PacketManager::MainQuest {
public:
    MainQuest() = delete;

    static void readMainQuest(ReplyCallback callback);
    // The caller adds the increment to the local count itself.
    static void updateMainQuest(unsigned int increment, ReplyCallback callback);
    // One finish at a time: a call while one is under way sends nothing and never calls back. On
    // success the callback runs once the story scenes and the reward toast have closed; a goal not
    // reached calls back after its alert. Other failures hide the loading popup and never call back.
    static void finishMainQuest(ReplyCallback callback);

    // Whether that quest is the last of its chapter: its place in the chapter is the number of
    // quests the chapter has.
    static bool isLastOfChapter(int questIdx);
    // The quest before that one; the lowest int, which a reply may carry, has none and stays itself.
    static int questBefore(int quest);
};
