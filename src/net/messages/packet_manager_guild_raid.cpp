/*
 * Sends the guild raid messages and writes their replies into the player's guild record, the raid
 * boss rows and the screen. Each sender first reads the guild index and sends nothing without a
 * guild. The handlers fetch the guild record afresh when they need it, store what the reply
 * brought if its code is a raid result, and run the callback last, so the callback sees the new
 * state. The raid phase flag is shared by the read, the summoning and the closing.
 */
#include "net/messages/packet_manager_guild_raid.h"

#include <cstdint>
#include <string>
#include <utility>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "guild_generated.h"
#include "net/messages/frame/reply_rewards.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using RaidResultReply = proto::proto_guildRaidResultReply;

// The raid code of a read that found the raid running.
constexpr int kGuildRaidRunning = 3;
// A join with this code still counts as joined: the handler applies the whole reply and adds a
// toast at the end. It gets that far only if IsGuildRaidResult accepts the code.
constexpr int kGuildRaidJoinedLate = 4;
// The goods index under which the gems of a join reply are stored.
constexpr int kGuildRaidGems = 2;

constexpr Message<NoBody, proto::proto_readGuildRaidReply> kReadGuildRaid{.name = "readGuildRaid",
                                                                          .path = "v0/user/dungeon/guildraid",
                                                                          .method = HttpMethod::Get,
                                                                          .result = ResultKind::OneByte};
constexpr Message<proto::proto_summonsGuildRaid, RaidResultReply> kOpenGuildRaid{
    .name = "openGuildRaid",
    .path = "v0/user/dungeon/guildraid/summonsGuildRaid",
    .result = ResultKind::OneByte};
// The one message here that asks for the scene and the loading cover, as its handler works on the
// tile and the boss on screen.
constexpr Message<proto::proto_joinGuildRaidTile, proto::proto_joinGuildRaidTileReply> kJoinGuildRaid{
    .name = "joinGuildRaid",
    .path = "v0/user/dungeon/guildraid/joinGuildRaidTile",
    .result = ResultKind::OneByte,
    .needsScene = true,
    .cover = true};
constexpr Message<proto::proto_finishGuildRaid, RaidResultReply> kCloseGuildRaid{
    .name = "closeGuildRaid",
    .path = "v0/user/dungeon/guildraid/finishGuildRaid",
    .result = ResultKind::OneByte};

constexpr Message<NoBody, RaidResultReply> kResetGuildRaid{.name = "resetGuildRaid",
                                                           .path = "v0/user/dungeon/guildraid/reset",
                                                           .method = HttpMethod::Get,
                                                           .result = ResultKind::OneByte};
constexpr Message<NoBody, RaidResultReply> kAllClearGuildRaid{.name = "allClearGuildRaid",
                                                              .path = "v0/user/dungeon/guildraid/allClearGuildRaid",
                                                              .method = HttpMethod::Get,
                                                              .result = ResultKind::OneByte};

// Relies on a guild record being present even for a player without a guild: having none is told by
// index 0, which the senders test.
InfoGuild& raidGuild() { return *UserInfo::getInstance().getGuildInfo(); }

// The server sends one count, while the record keeps free and paid entries apart. Both are set
// together, so that neither is left over from an earlier reply.
void storeRaidEntries(std::uint32_t entries) {
    const PacketManager::GuildRaid::EntrySplit split = PacketManager::GuildRaid::splitEntries(entries);
    InfoGuild& guild = raidGuild();
    guild.setRaidCount(split.free);
    guild.setRaidCountOver(split.paid);
}

void applyRaidBoss(int raidIdx, const proto::proto_guildRaidBoss& table) {
    // A tile without a boss row of the raid takes the table's last row.
    InfoGuildRaidBoss* boss =
        GameManager::getInstance().guild().GetGuildRaidBossInfo(raidIdx, table.tile(), true);
    // Without any row the entry is only logged and skipped, and the other bosses of the reply are
    // still applied.
    if (boss == nullptr) {
        platform::Log::info(ZubUtils::format("guild raid reply: no boss rows for tile %d", table.tile()));
        return;
    }
    boss->setHp(table.hp());
    boss->setPlaying(table.playing());
    boss->setPlayTime(table.play_time());
    // FlatBuffers returns null for a string that was left out, and a std::string must not be built
    // from null. An absent name is stored as empty, which also wipes the fighter of an earlier
    // reply.
    boss->setPlayUser(table.play_user() != nullptr ? table.play_user()->str() : std::string());
    boss->setHighUserName(table.high_user_name() != nullptr ? table.high_user_name()->str() : std::string());
    boss->setHighUserValue(table.high_user_value());
    boss->setHighUserEmblem(table.high_user_emblem());
    boss->setHighUserGrade(table.high_user_grade());
}

}  // namespace

// Entries up to the setting's count are free and the rest are paid. With a setting of 3, 2 entries
// give 2 free and 0 paid, 3 give 3 and 0, and 5 give 3 and 2.
PacketManager::GuildRaid::EntrySplit PacketManager::GuildRaid::splitEntries(std::uint32_t entries) {
    const float freeCount = GameManager::GetSettingValue(E_SETTING::GUILD_RAID_RESPAWN_COUNT);
    const NumberSource source{"readGuildRaid", "entries"};
    const auto taken = clampedNumber<float>(entries, source);
    // The count is converted from the integer again, not from the float: a float holds whole
    // numbers exactly only up to 16777216.
    if (freeCount >= taken) return {clampedNumber<int>(entries, source), 0};
    return {truncatedInt(freeCount), clampedNumber<int>(taken - freeCount, source)};
}

void PacketManager::GuildRaid::readGuildRaid(ReplyCallback callback, const std::function<void()>& failed) {
    const int guildIdx = raidGuild().getIdx();
    // Nothing is sent, so the caller's cover comes down at once.
    if (guildIdx == 0) {
        // `failed` stands in for the reply that will not come; a caller that waits for one of the
        // two would otherwise wait forever.
        if (failed) failed();
        return;
    }
    sendForUser(
        kReadGuildRaid, std::vector<std::string>{std::to_string(guildIdx)},
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readGuildRaidReply>& reply) {
            InfoGuild& guild = raidGuild();
            const int code = reply.result();
            // The phase is cleared before the code is looked at, so it ends up true only through
            // the running code below, and a refused read leaves it false.
            guild.setRaidPhase(false);
            // The code itself becomes the raid state, even when it is no raid result; in that case
            // the cool time, entries and bosses keep their old values.
            guild.setRaidState(static_cast<std::uint8_t>(code));
            if (GameManager::IsGuildRaidResult(code)) {
                guild.setRaidCoolTime(reply->time_left());
                MessageScreens::call(screens().setGuildRaidIndex, reply->raid_index());
                storeRaidEntries(reply->entries());
                const auto* bosses = reply->bosses();
                if (bosses != nullptr) {
                    for (const proto::proto_guildRaidBoss* boss : *bosses)
                        applyRaidBoss(reply->raid_index(), *boss);
                }
                // A missing or empty boss list overrides the state stored from the code above with
                // 0, so this has to come after that store.
                if (bosses == nullptr || bosses->size() == 0) guild.setRaidState(0);
                if (code == kGuildRaidRunning) guild.setRaidPhase(true);
            }
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::GuildRaid::openGuildRaid(int level, ReplyCallback callback, const std::function<void()>& failed) {
    const int guildIdx = raidGuild().getIdx();
    // Both numbers are cast to unsigned in the request, where a negative one would turn into a
    // huge value; the test keeps those out.
    if (level < 1 || guildIdx < 1) {
        if (failed) failed();
        return;
    }
    send(
        kOpenGuildRaid,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_summonsGuildRaid(fbb, header, static_cast<std::uint32_t>(guildIdx),
                                                       static_cast<std::uint32_t>(level));
        },
        [level, callback = std::move(callback)](const VerifiedReply<RaidResultReply>& reply) {
            InfoGuild& guild = raidGuild();
            guild.setRaidPhase(false);
            if (GameManager::IsGuildRaidResult(reply.result())) {
                // The summoning reply is read for its code only, so the requested level is used as
                // the raid index. A refusal leaves the index alone but clears the phase.
                MessageScreens::call(screens().setGuildRaidIndex, level);
                guild.setRaidPhase(true);
            }
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::GuildRaid::joinGuildRaid(int tile, ReplyCallback callback) {
    const int guildIdx = raidGuild().getIdx();
    // There is no `failed` to call here, so without a guild the join ends silently.
    if (guildIdx < 1) return;
    send(
        kJoinGuildRaid,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_joinGuildRaidTile(fbb, header, static_cast<std::uint32_t>(guildIdx),
                                                        static_cast<std::uint32_t>(tile));
        },
        [tile,
         callback = std::move(callback)](const VerifiedReply<proto::proto_joinGuildRaidTileReply>& reply) {
            // A refused join changes nothing on the client; the callback still runs and has to
            // read the code.
            if (!GameManager::IsGuildRaidResult(reply.result())) {
                callBack(callback, reply.body());
                return;
            }
            const MessageScreens& shown = screens();
            // The tile is set before the current boss is asked for, so the lookup is made with the
            // joined tile in place.
            MessageScreens::call(shown.setGuildRaidTile, tile);
            InfoGuildRaidBoss* boss = shown.currentGuildRaidBoss ? shown.currentGuildRaidBoss() : nullptr;
            if (boss != nullptr) {
                const std::string fighter =
                    reply->play_user() != nullptr ? reply->play_user()->str() : std::string();
                boss->setHp(reply->hp());
                boss->setPlayUser(fighter);
                // The playing flag is derived from the name: "Ann" stores true, an absent or empty
                // name stores false.
                boss->setPlaying(!fighter.empty());
            } else {
                platform::Log::info(ZubUtils::format("guild raid join: no boss record for tile %d", tile));
            }
            // Entries, gems and rewards are stored even when no boss record was found, since they
            // belong to the player and not to the tile. The top bar is drawn after them so that it
            // shows the new amounts.
            storeRaidEntries(reply->entries());
            UserInfo::getInstance().setGoods(kGuildRaidGems, reply->gems());
            ReplyRewards::apply(reply->rewards());
            MessageScreens::call(shown.drawTopInfo);
            if (reply.result() == kGuildRaidJoinedLate)
                MessageScreens::call(shown.toast, Language::Lang("common_1774"));
            callBack(callback, reply.body());
        });
}

void PacketManager::GuildRaid::closeGuildRaid(ReplyCallback callback) {
    const int guildIdx = raidGuild().getIdx();
    if (guildIdx == 0) return;
    send(
        kCloseGuildRaid,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishGuildRaid(fbb, header, static_cast<std::uint32_t>(guildIdx));
        },
        [callback = std::move(callback)](const VerifiedReply<RaidResultReply>& reply) {
            // Only an accepted close clears the phase; after a refusal the raid still counts as
            // running.
            if (GameManager::IsGuildRaidResult(reply.result())) raidGuild().setRaidPhase(false);
            callBack(callback, reply.body());
        });
}

// The stored phase, state, entries and bosses stay as they were; a readGuildRaid afterwards brings
// in the new ones.
void PacketManager::GuildRaid::resetGuildRaid(ReplyCallback callback, const std::function<void()>& failed) {
    const int guildIdx = raidGuild().getIdx();
    if (guildIdx == 0) return;
    send(
        kResetGuildRaid, std::vector<std::string>{std::to_string(guildIdx)},
        [callback = std::move(callback)](const VerifiedReply<RaidResultReply>& reply) { callBack(callback, reply.body()); },
        failed);
}

// As with the reset, the handler stores nothing, so the boss rows keep their old hit points until
// the raid is read again.
void PacketManager::GuildRaid::allClearGuildRaid(ReplyCallback callback, const std::function<void()>& failed) {
    const int guildIdx = raidGuild().getIdx();
    // Nothing is sent, so the caller's cover comes down at once.
    if (guildIdx == 0) {
        if (failed) failed();
        return;
    }
    sendForUser(
        kAllClearGuildRaid, std::vector<std::string>{std::to_string(guildIdx)},
        [callback = std::move(callback)](const VerifiedReply<RaidResultReply>& reply) { callBack(callback, reply.body()); },
        failed);
}
