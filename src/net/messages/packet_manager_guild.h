#pragma once
#include "net/messages/packet_manager.h"

class InfoGuild;

// The guild messages: the player's own guild, a viewed guild, their members and skills, and the
// guild quests. Guild actions (create, join, memo, donation...) are sent by the guild screens.
class PacketManager::Guild {
public:
    Guild() = delete;

    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void readGuild(ReplyCallback callback, const std::function<void()>& failed = {});
    // Fills the target, which may be the own guild's record or null; guild 0 only calls back.
    static void readGuildInfo(unsigned int guildIdx, InfoGuild* target, ReplyCallback callback,
                              const std::function<void()>& failed = {});
    static void readGuildInfoMy(ReplyCallback callback);
    static void readGuildInfoMy(ReplyCallback callback, const std::function<void()>& failed);
    static void readGuildSkill(unsigned int guildIdx, ReplyCallback callback,
                               const std::function<void()>& failed = {});
    static void readGuildSkillMy(ReplyCallback callback);
    // Only raises the own guild's standby-member flag; nothing is listed.
    static void readGuildStandByUser(ReplyCallback callback);
    // Empties the matching member list at once; the reply refills it. `failed` as for readGuild.
    static void readGuildUser(int guildIdx, ReplyCallback callback, const std::function<void()>& failed = {});
    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void readGuildQuest(ReplyCallback callback, const std::function<void()>& failed = {});
    // Both need the main scene and the HUD.
    static void deleteGuildQuest(int questIdx, ReplyCallback callback);
    static void completeGuildQuest(int questIdx, ReplyCallback callback);
};
