#pragma once
#include <string>

#include "net/messages/packet_manager.h"

// The hero rating board's messages: the comments and average of a hero, a like of a comment and
// the player's own comment. They call back with the verified body, null when none came; the board
// reads the results itself.
class PacketManager::HeroComment {
public:
    HeroComment() = delete;

    static constexpr int kDone = 127;

    static void readHeroComment(int heroId, const ReplyCallback& callback);
    static void updateCommentLike(int heroId, int commentId, const ReplyCallback& callback);
    static void updateHeroComment(int heroId, const std::string& text, float rating, const ReplyCallback& callback);
};
