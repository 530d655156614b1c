/*
 * Builds the routes for guild quests, the guild raid and the guild arena, and adds them to the
 * route table. A typical handler loads the requester's membership, compares its guild with the one
 * named in the path or body, reads or changes the stores, and answers with a FlatBuffers reply
 * whose result code tells success from refusal. A raid's state sits in two places: its level and
 * bosses in GuildStore, its opening time in CounterStore. GuildRoutes::add seeds the start guilds
 * and loads the tables first; the handlers then keep copies of the tables but a reference to the
 * PlayerStore, which must outlive the routes.
 */
#include "guild_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "counter_store.h"
#include "gem_purse.h"
#include "guild_arena_standing.h"
#include "guild_entry_store.h"
#include "guild_generated.h"
#include "guild_store.h"
#include "ranking_generated.h"
#include "player_route.h"
#include "reward_generated.h"
#include "route_body.h"
#include "start_guilds.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;

// Zero means success in the quest and guild-arena replies. The raid replies use their own codes
// below, where success is never zero.
constexpr std::uint8_t kGuildDone = 0;
constexpr std::uint8_t kGuildRefused = 4;
constexpr int kGuildQuestRewards = 5;
// The meaning of a raid code depends on the reply that carries it. A 1 says that no raid runs in
// the raid read and after a reset, but in the tile replies it stands for an accepted entry or a
// boss that still has health.
constexpr std::uint8_t kRaidNone = 1;
constexpr std::uint8_t kRaidNotMember = 2;
constexpr std::uint8_t kRaidRunning = 3;
constexpr std::uint8_t kRaidEntered = 1;
constexpr std::uint8_t kRaidClosed = 5;
constexpr std::uint8_t kRaidBossFallen = 8;
// The buff the first guild-arena round hands out for the second.
constexpr std::int32_t kRoundBuffEffect = 120;
constexpr float kRoundBuffValue = 0.1f;
constexpr std::uint8_t kArenaNotMember = 27;
constexpr std::uint8_t kArenaRefused = 3;
constexpr std::uint8_t kArenaHeroRefused = 6;
// Teams and slots are numbered from 1, so these are the highest accepted numbers and not one past
// them; arenaSlotFits checks against both.
constexpr std::uint32_t kArenaTeams = 3;
constexpr std::uint32_t kArenaTeamSlots = 10;

// Shared frame of the replies: build writes the content into the builder and must return the
// offset of the root table, which Finish needs. The 256 bytes are a starting size and the builder
// grows past them when a list is long.
template <class Build>
RouteReply guildReply(Build build) {
    flatbuffers::FlatBufferBuilder fbb(256);
    fbb.Finish(build(fbb));
    return route_body::reply(fbb);
}

// Empty both when the path has too few parameters and when the parameter does not parse, so
// callers need one test for the two cases. It also serves for path numbers other than the guild.
std::optional<std::uint32_t> guildOfPath(const RouteRequest& request, std::size_t at) {
    return at < request.parameters.size() ? route_body::decimal(request.parameters[at]) : std::nullopt;
}

// A read whose path parameters are plain numbers only, answered by `answer(numbers)`, or by
// `answer(numbers, requester)` where the answer must know who asks.
template <class Answer>
Route numbersRead(const char* path, std::size_t count, Answer answer) {
    // The answer callable and the count are captured by value because the handler runs long after
    // this function has returned.
    return {"GET",
            path,
            "",
            [answer, count](const RouteRequest& request) -> std::optional<RouteReply> {
                std::vector<std::uint32_t> numbers;
                // The loop stops at the first bad parameter, so an answer callable can index
                // numbers from 0 to count - 1 without testing the size.
                for (std::size_t at = 0; at < count; ++at) {
                    const std::optional<std::uint32_t> number = guildOfPath(request, at);
                    if (!number) return RouteReply::text(400, "a path parameter is not a number");
                    numbers.push_back(*number);
                }
                // The callable's signature picks the branch at compile time. A callable that takes
                // the numbers alone never causes a requester lookup, so such a read does not fail
                // over a missing requester.
                if constexpr (std::is_invocable_v<Answer, const std::vector<std::uint32_t>&, std::uint32_t>) {
                    const std::optional<std::uint32_t> user = player_route::requesterOf(request);
                    if (!user) return RouteReply::text(400, "the requester is not a number");
                    return answer(numbers, *user);
                } else {
                    return answer(numbers);
                }
            },
            count,
            count};
}

// A player without a guild is not refused: the list stays empty and the reply still carries the
// player's own questsToday.
Route readGuildQuests(PlayerStore& players) {
    return playerRead("v0/guild/quest", [&players](const RouteRequest&, std::uint32_t user) {
        const GuildStore::Membership member = GuildStore::membership(players, user);
        std::vector<proto::proto_guildQuestProgress> quests;
        if (member.guild != 0) {
            for (const GuildStore::Quest& quest : GuildStore::quests(players, member.guild))
                quests.emplace_back(static_cast<std::int32_t>(quest.index),
                                    static_cast<std::uint32_t>(quest.count), quest.completed);
        }
        return guildReply([&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readGuildQuestReplyDirect(
                fbb, &quests, static_cast<std::int32_t>(member.questsToday));
        });
    });
}

using GuildRewardOffsets = std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>;

// Turns the numbered reward columns of a quest row into reply tables. The offsets are valid in the
// given builder only, so the caller must finish the reply with the same fbb.
GuildRewardOffsets guildQuestRewards(flatbuffers::FlatBufferBuilder& fbb, const rapidjson::Value& row) {
    GuildRewardOffsets paid;
    for (int slot = 1; slot <= kGuildQuestRewards; ++slot) {
        const std::string number = "reward" + std::to_string(slot);
        const std::int64_t index = TableRows::integer(row, (number + "_idx").c_str());
        const auto type = static_cast<std::int32_t>(TableRows::integer(row, (number + "_type").c_str()));
        // An unused slot is skipped and does not end the loop, so a row filled in slots 1 and 3
        // yields both rewards. Type 0 marks a slot without a reward, and a negative index is
        // treated the same way.
        if (type == 0 || index < 0) continue;
        const auto goods = proto::Createproto_goodsResource(
            fbb, type, static_cast<std::int32_t>(index),
            static_cast<std::int32_t>(TableRows::integer(row, (number + "_cnt").c_str())));
        paid.push_back(proto::Createproto_totalResourceInfo(
            fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
    }
    return paid;
}

// Completing needs the quest's target count reached; a finished or unknown quest is refused.
Route finishGuildQuest(const TableRows& table, PlayerStore& players) {
    return playerBody<proto::proto_finishGuildQuest>(
        "v0/guild/sp_finishGuildQuest", "proto_finishGuildQuest",
        [&players, table](const proto::proto_finishGuildQuest& body, std::uint32_t user) {
            GuildStore::Membership member = GuildStore::membership(players, user);
            // Finish type 0 asks for completion. Any other value drops the quest, which needs no
            // reached count and gives no reward.
            const bool complete = static_cast<std::uint8_t>(body.finish_type()) == 0;
            std::uint8_t result = kGuildRefused;
            const rapidjson::Value* row = table.first("idx", body.quest_index());
            // The builder is made up front, and guildReply is not used, because the rewards are
            // written into it in the middle of the quest handling below.
            flatbuffers::FlatBufferBuilder fbb(256);
            GuildRewardOffsets paid;
            // The guild in the body must match the stored membership, so a request prepared before
            // the player changed guilds alters nothing and is refused. The test for guild 0 is
            // needed because a guildless player naming guild 0 would otherwise match. A quest
            // missing from the table can be neither completed nor dropped.
            if (member.guild != 0 && member.guild == body.guild_index() && row != nullptr) {
                for (const GuildStore::Quest& quest : GuildStore::quests(players, member.guild)) {
                    // A quest already marked completed is passed over, so a repeated request keeps
                    // the refused result and earns no second reward.
                    if (quest.index != body.quest_index() || quest.completed) continue;
                    if (!complete) {
                        GuildStore::deleteQuest(players, member.guild, quest.index);
                        // Reaching this line does not depend on the quest's count: dropping a
                        // quest with 0 progress answers the same success code as a completion,
                        // with an empty reward list.
                        result = kGuildDone;
                    } else if (quest.count >= TableRows::integer(*row, "count")) {
                        GuildStore::completeQuest(players, member.guild, quest.index);
                        // The daily count belongs to the player who finishes the quest, while the
                        // quest itself belongs to the guild. That is why two separate writes
                        // follow a completion.
                        ++member.questsToday;
                        GuildStore::saveMembership(players, user, member);
                        paid = guildQuestRewards(fbb, *row);
                        result = kGuildDone;
                    }
                }
            }
            // The vector is created before the reply table, since FlatBuffers cannot build one
            // object inside another that is still open. On a refusal it is an empty vector and not
            // an absent field.
            const auto rewards = fbb.CreateVector(paid);
            fbb.Finish(proto::Createproto_finishGuildQuestReply(fbb, result, rewards));
            return route_body::reply(fbb);
        });
}

// Gives 0 for a level the table does not have. The summon refuses health of 0 or less, so an
// unknown level and a row without health end the same way.
std::int64_t raidStartHealth(const TableRows& levels, std::int64_t level) {
    const rapidjson::Value* row = levels.first("idx", level);
    return row != nullptr ? TableRows::integer(*row, "hp") : 0;
}

// When the raid opened, by guild, under user 0 which names no player.
constexpr std::uint32_t kRaidGuildValues = 0;
// The opening time is stored with the guild number as the key under this kind, so it is one value
// for the whole guild and not one for each member.
constexpr const char* kRaidOpenedAt = "guild_raid_opened_at";
constexpr std::int64_t kSecondsPerHour = 3600;
// A data folder without the raid time setting runs a raid for a day.
constexpr std::int64_t kDefaultRaidHours = 24;
// The highest grade number that still has the right to summon. Handlers compare with greater-than,
// so grades 0 and 1 pass and grade 2 is refused.
constexpr std::int64_t kRaidSummoner = 1;
constexpr std::uint8_t kRaidRefused = 4;

// Seconds the guild's raid has left; a raid past its time is closed here and has none.
std::int64_t raidSecondsLeft(PlayerStore& players, std::uint32_t guild, std::int64_t hours, std::int64_t now) {
    CounterStore counters(players);
    const std::int64_t opened = counters.value(kRaidGuildValues, kRaidOpenedAt, static_cast<std::int64_t>(guild), now);
    // Worked through with 24 hours: a raid opened at 1000 ends at 1000 + 24 * 3600 = 87400. At
    // 87399 one second is left; at 87400 the result is 0, which no longer counts as running.
    const std::int64_t left = opened + hours * kSecondsPerHour - now;
    if (left > 0) return left;
    // Expiry is settled at the moment somebody asks for the remaining time. The opening time is
    // kept through CounterStore, so it is erased here beside closeRaid. Callers must therefore
    // expect this function to change the raid they are reading.
    GuildStore::closeRaid(players, guild);
    counters.erase(kRaidGuildValues, kRaidOpenedAt, static_cast<std::int64_t>(guild));
    return 0;
}

// For the raid replies that carry a result code and nothing else, so that the early refusals in
// the handlers stay one line long.
RouteReply raidResult(std::uint8_t result) {
    return guildReply(
        [result](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_guildRaidResultReply(fbb, result); });
}

Route readGuildRaid(PlayerStore& players, std::int64_t hours, const ServerClock& clock) {
    return playerRead(
        "v0/user/dungeon/guildraid",
        [&players, hours, clock](const RouteRequest& request, std::uint32_t user) {
            // The guild is the second path parameter in this route. The reset route and
            // ownGuildRead take it from the first, so the index cannot be copied between them.
            const std::optional<std::uint32_t> guild = guildOfPath(request, 1);
            const GuildStore::Membership member = GuildStore::membership(players, user);
            // A missing number, guild 0 and a foreign guild share one answer. Guild 0 needs its
            // own test because it equals the membership of a player who is in no guild.
            if (!guild || *guild == 0 || *guild != member.guild) {
                return guildReply([](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_readGuildRaidReply(fbb, kRaidNotMember);
                });
            }
            // The order of these reads matters. raidSecondsLeft may close an expired raid, so the
            // level and the bosses are fetched after it; a level read earlier and reused would
            // report the closed raid as running with 0 seconds left. Without a stored level the
            // time is not looked up at all.
            const std::int64_t left =
                GuildStore::raid(players, *guild) != 0 ? raidSecondsLeft(players, *guild, hours, clock()) : 0;
            const std::int64_t level = GuildStore::raid(players, *guild);
            const auto bosses = GuildStore::raidBosses(players, *guild);
            return guildReply([&](flatbuffers::FlatBufferBuilder& fbb) {
                // Each boss table is finished and only its offset kept before the reply table is
                // created, because FlatBuffers does not allow two tables to be open at once.
                std::vector<flatbuffers::Offset<proto::proto_guildRaidBoss>> list;
                for (const auto& [tile, health] : bosses) {
                    proto::proto_guildRaidBossBuilder boss(fbb);
                    boss.add_tile(static_cast<std::int32_t>(tile));
                    boss.add_hp(static_cast<std::uint32_t>(health));
                    list.push_back(boss.Finish());
                }
                return proto::Createproto_readGuildRaidReplyDirect(
                    fbb, level != 0 ? kRaidRunning : kRaidNone, static_cast<std::int32_t>(level),
                    static_cast<std::uint32_t>(member.raidEntries), static_cast<std::int32_t>(left), &list);
            });
        },
        2);
}

// A member of grade 0 or 1 summons a level while no raid runs, paying its price in guild points.
Route summonGuildRaid(const TableRows& levels, const TableRows& bosses, PlayerStore& players, const ServerClock& clock) {
    // The checks come before anything is changed: membership and a usable level first, then the
    // grade and the absence of a raid, and the charge last. A request refused by an earlier check
    // thus costs the guild no points.
    return playerBody<proto::proto_summonsGuildRaid>(
        "v0/user/dungeon/guildraid/summonsGuildRaid", "proto_summonsGuildRaid",
        [&players, levels, bosses, clock](const proto::proto_summonsGuildRaid& body, std::uint32_t user) {
            const GuildStore::Membership member = GuildStore::membership(players, user);
            const rapidjson::Value* level = levels.first("idx", body.raid_level());
            // One health figure per level, taken from the level table. The boss table supplies the
            // tiles, so both tables must use the same level number in idx.
            const std::int64_t health = raidStartHealth(levels, body.raid_level());
            if (member.guild == 0 || member.guild != body.guild_index() || level == nullptr || health <= 0)
                return raidResult(kRaidNotMember);
            if (member.grade > kRaidSummoner || GuildStore::raid(players, member.guild) != 0)
                return raidResult(kRaidRefused);
            // This is the first step that changes the store, and its failure ends the summon
            // before a raid exists. Work that can be refused for other reasons belongs above it.
            if (!GuildEntryStore::chargePoints(players, member.guild, TableRows::integer(*level, "price")))
                return raidResult(kRaidRefused);
            // Each boss row of the chosen level adds one tile, and the bosses all begin with the
            // level's full health. A level with three rows and 5000 hp opens as three bosses of
            // 5000, not as one total shared out.
            std::vector<std::pair<std::int64_t, std::int64_t>> tiles;
            for (const rapidjson::Value& row : bosses.rows()) {
                if (TableRows::integer(row, "idx") == body.raid_level())
                    tiles.emplace_back(TableRows::integer(row, "tile"), health);
            }
            GuildStore::openRaid(players, member.guild, body.raid_level(), tiles);
            // This is the moment raidSecondsLeft counts from. It uses the same user, kind and
            // guild key as the reads and erases, and the three must stay the same for the raid to
            // expire on time.
            CounterStore(players).set(kRaidGuildValues, kRaidOpenedAt, static_cast<std::int64_t>(member.guild), clock());
            return raidResult(kRaidRunning);
        });
}

// The raid test tools, for a member of grade 0 or 1 of that guild on a development server.
Route resetGuildRaid(PlayerStore& players, bool development) {
    // This path carries the guild and no player, so the handler finds the requester itself and
    // does not go through playerRead.
    return {"GET", "v0/user/dungeon/guildraid/reset", "",
            [&players, development](const RouteRequest& request) -> std::optional<RouteReply> {
                const std::optional<std::uint32_t> guild = guildOfPath(request, 0);
                const std::optional<std::uint32_t> user = player_route::requesterOf(request);
                if (!guild || !user) return RouteReply::text(400, "a path parameter is not a number");
                const GuildStore::Membership member = GuildStore::membership(players, *user);
                // One refusal code covers the four conditions, including a server that is not in
                // development mode. The route exists there as well and simply refuses.
                if (!development || member.guild == 0 || member.guild != *guild || member.grade > kRaidSummoner)
                    return raidResult(kRaidRefused);
                // The raid's two records are dropped together: the level and bosses through
                // GuildStore, the opening time through CounterStore.
                GuildStore::closeRaid(players, member.guild);
                CounterStore(players).erase(kRaidGuildValues, kRaidOpenedAt, static_cast<std::int64_t>(member.guild));
                return raidResult(kRaidNone);
            },
            1,
            1};
}

// Sets the bosses' health to 0 but leaves the raid open, so the answer is the running code 3. The
// reset closes the raid and answers 1.
Route allClearGuildRaid(PlayerStore& players, bool development) {
    return playerRead(
        "v0/user/dungeon/guildraid/allClearGuildRaid",
        [&players, development](const RouteRequest& request, std::uint32_t user) {
            const std::optional<std::uint32_t> guild = guildOfPath(request, 1);
            const GuildStore::Membership member = GuildStore::membership(players, user);
            if (!development || !guild || member.guild == 0 || member.guild != *guild || member.grade > kRaidSummoner)
                return raidResult(kRaidRefused);
            for (const auto& [tile, health] : GuildStore::raidBosses(players, member.guild))
                GuildStore::setRaidBossHealth(players, member.guild, tile, 0);
            return raidResult(kRaidRunning);
        },
        2);
}

Route joinGuildRaid(PlayerStore& players) {
    return playerBody<proto::proto_joinGuildRaidTile>(
        "v0/user/dungeon/guildraid/joinGuildRaidTile", "proto_joinGuildRaidTile",
        [&players](const proto::proto_joinGuildRaidTile& body, std::uint32_t user) {
            GuildStore::Membership member = GuildStore::membership(players, user);
            if (member.guild == 0 || member.guild != body.guild_index()) {
                return guildReply([](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_joinGuildRaidTileReply(fbb, kRaidNotMember);
                });
            }
            // An optional and not a plain number, because 0 is a real health value. It stays empty
            // when no boss stands on the requested tile, and that case alone is answered as
            // closed.
            std::optional<std::int64_t> health;
            for (const auto& [tile, left] : GuildStore::raidBosses(players, member.guild)) {
                if (tile == body.tile()) health = left;
            }
            if (!health) {
                return guildReply([](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_joinGuildRaidTileReply(fbb, kRaidClosed);
                });
            }
            // The entry is counted after both refusals, so an attempt with a wrong guild or tile
            // uses nothing up. The reply below sends the raised number from the same local copy.
            ++member.raidEntries;
            GuildStore::saveMembership(players, user, member);
            // A purse that yields no value is shown as 0 gems and does not make the entry fail.
            const std::uint32_t gems = GemPurse::held(players, user).value_or(0);
            // The nickname comes from the guild's member list, as the membership read above is not
            // used for it. If the list does not hold the player, the reply carries an empty name.
            std::string fighter;
            for (const GuildStore::Member& one : GuildStore::members(players, member.guild)) {
                if (one.user == user) fighter = one.nickname;
            }
            return guildReply([&](flatbuffers::FlatBufferBuilder& fbb) {
                const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> none;
                return proto::Createproto_joinGuildRaidTileReplyDirect(
                    fbb, kRaidEntered, static_cast<std::uint32_t>(*health), fighter.c_str(),
                    static_cast<std::uint32_t>(member.raidEntries), gems, &none);
            });
        });
}

Route finishGuildRaid(PlayerStore& players) {
    return playerBody<proto::proto_finishGuildRaid>(
        "v0/user/dungeon/guildraid/finishGuildRaid", "proto_finishGuildRaid",
        [&players](const proto::proto_finishGuildRaid& body, std::uint32_t user) {
            const GuildStore::Membership member = GuildStore::membership(players, user);
            std::uint8_t result = kRaidNotMember;
            if (member.guild != 0 && member.guild == body.guild_index()) {
                GuildStore::closeRaid(players, member.guild);
                result = kRaidNone;
            }
            return guildReply([result](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_guildRaidResultReply(fbb, result);
            });
        });
}

// Boards are stored per player and not per guild. They are converted to the protocol's struct type
// here so that callers can write the list with a single CreateVectorOfStructs call.
std::vector<proto::proto_arenaGuildBorad> storedArenaBoards(PlayerStore& players, std::uint32_t user) {
    std::vector<proto::proto_arenaGuildBorad> boards;
    for (const GuildStore::Board& board : GuildStore::boards(players, user))
        boards.emplace_back(board.team, board.cell, board.slot);
    return boards;
}


// A guild's guild-arena record: its name, grade, rank and points. The local server fields no
// other guild's teams.
Route readArenaSlot(PlayerStore& players) {
    // The callable takes no requester, so this read is not tied to the asker's own guild, unlike
    // the routes built by ownGuildRead. Both path parameters must be numbers, but the answer
    // depends on the first one.
    return numbersRead("v2/user/arenaGuild/readArenaGuildSlot", 2, [&players](const std::vector<std::uint32_t>& numbers) {
        const std::uint32_t guild = numbers[0];
        const std::string name = GuildStore::name(players, guild);
        CounterStore counters(players);
        const auto value = [&counters, guild](guild_arena_standing::Value key) {
            // Guild 0 stands for no guild. It is answered with zeros without asking the store,
            // where the number 0 is used as the owner of the raid opening times.
            return guild == 0 ? 0 : counters.number(guild, guild_arena_standing::kKind, key);
        };
        return guildReply([&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readArenaGuildSlotReplyDirect(
                fbb, name.c_str(), value(guild_arena_standing::kStat1), value(guild_arena_standing::kStat2),
                value(guild_arena_standing::kStat3), value(guild_arena_standing::kGrade), value(guild_arena_standing::kRank),
                static_cast<std::uint32_t>(value(guild_arena_standing::kPoint)));
        });
    });
}

// Every ranked guild of the guild arena, by rank.
std::vector<flatbuffers::Offset<proto::proto_guildArenaRankEntry>> rankedGuilds(flatbuffers::FlatBufferBuilder& fbb,
                                                                               PlayerStore& players) {
    // The reply's entry tables are written into the caller's builder. Call this before opening the
    // reply table, and use the offsets with that builder only.
    CounterStore counters(players);
    const auto value = [&counters](std::uint32_t guild, guild_arena_standing::Value key) {
        return counters.number(guild, guild_arena_standing::kKind, key);
    };
    struct Ranked {
        std::uint32_t guild;
        std::string name;
        std::int32_t rank;
    };
    std::vector<Ranked> ranked;
    for (const auto& [guild, name] : GuildStore::all(players)) {
        const std::int32_t rank = value(guild, guild_arena_standing::kRank);
        // Ranks count from 1. A guild whose stored rank is 0 or negative has no place in the list
        // and is left out, not put at the end.
        if (rank >= 1) ranked.push_back({guild, name, rank});
    }
    // The sort is stable, so guilds that share a rank stay in the order GuildStore::all gave them.
    // The stored rank is sent as it is: ranks 1, 2, 2, 4 are not renumbered.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.rank < b.rank; });
    std::vector<flatbuffers::Offset<proto::proto_guildArenaRankEntry>> entries;
    for (const Ranked& entry : ranked)
        entries.push_back(proto::Createproto_guildArenaRankEntryDirect(
            fbb, static_cast<std::int32_t>(entry.guild), entry.name.c_str(), value(entry.guild, guild_arena_standing::kExp),
            value(entry.guild, guild_arena_standing::kEmblemEdge), value(entry.guild, guild_arena_standing::kEmblemBg),
            value(entry.guild, guild_arena_standing::kEmblemSymbol), entry.rank, 0,
            value(entry.guild, guild_arena_standing::kPoint)));
    return entries;
}

// The requester's own guild's standing (the guild in the path is not trusted; the path's player must
// be the requester) and every ranked guild, by rank. This server keeps no daily count of
// guild-arena entries: none are used.
Route readArenaRank(PlayerStore& players) {
    return numbersRead("v0/user/arenaGuild/readArenaGuildGradeRankList", 2,
                       [&players](const std::vector<std::uint32_t>& numbers, std::uint32_t requester)
                           -> std::optional<RouteReply> {
                           if (numbers[1] != requester) return RouteReply::text(403, "the path names another player");
                           CounterStore counters(players);
                           // Becomes 0 for a player in no guild. The standing then reads as zeros,
                           // while the list of ranked guilds is still sent in full.
                           const std::uint32_t own = GuildStore::membership(players, requester).guild;
                           const auto value = [&counters, own](guild_arena_standing::Value key) {
                               return own == 0 ? 0 : counters.number(own, guild_arena_standing::kKind, key);
                           };
                           return guildReply([&](flatbuffers::FlatBufferBuilder& fbb) {
                               // The entries are built before the reply table starts. The values
                               // that follow are plain numbers, so they can be read while the
                               // arguments are put together.
                               const auto entries = rankedGuilds(fbb, players);
                               return proto::Createproto_readArenaGuildGradeRankListReplyDirect(
                                   fbb, value(guild_arena_standing::kStat1), value(guild_arena_standing::kStat2),
                                   value(guild_arena_standing::kStat3), 0, value(guild_arena_standing::kGrade),
                                   value(guild_arena_standing::kRank), value(guild_arena_standing::kPoint), &entries);
                           });
                       });
}

// A read of the requester's own guild: the path's guild (and the path's user, where the path
// carries one) must be the requester's, else it is refused without data. Member lists and raid
// rankings are the guild's own.
template <class Answer>
Route ownGuildRead(const char* path, std::size_t count, PlayerStore& players, Answer answer) {
    // The answer callable runs after the checks have passed, so it may use the guild without
    // testing it again. Parameter 0 has to be the guild and parameter 1, if the path has one, the
    // player.
    return {"GET",
            path,
            "",
            [answer, count, &players](const RouteRequest& request) -> std::optional<RouteReply> {
                const std::optional<std::uint32_t> user = player_route::requesterOf(request);
                const std::optional<std::uint32_t> guild = guildOfPath(request, 0);
                if (!user || !guild) return RouteReply::text(400, "the guild or the requester is not a number");
                // This compares two optionals. A second parameter that is missing or not a number
                // is empty and so differs from the requester, which holds a value by now; that
                // case is answered with 403 as well and not with 400.
                if (count > 1 && guildOfPath(request, 1) != user)
                    return RouteReply::text(403, "the path names another player");
                // Guild 0 is turned away first. A player without a guild has membership 0, and
                // comparing the two numbers alone would let that player through.
                if (*guild == 0 || GuildStore::membership(players, *user).guild != *guild)
                    return RouteReply::text(403, "the path names another guild");
                return answer(*guild, *user);
            },
            count,
            count};
}

// The guild arena's season lists for the ranking: this season's ranked guilds with the guild's own
// standing; this server runs its first season, so the previous one ranked nobody.
Route readArenaRankList(PlayerStore& players, bool previous) {
    // One function serves both season routes. The flag chooses the path now and the content later,
    // so it is captured by value together with the reference to the store.
    return ownGuildRead(previous ? "v0/user/arenaGuild/readArenaGuildPrevRankList"
                                 : "v0/user/arenaGuild/readArenaGuildRankList",
                        1, players, [&players, previous](std::uint32_t guild, std::uint32_t) {
                            return guildReply([&](flatbuffers::FlatBufferBuilder& fbb) {
                                // With no further arguments the table keeps its default fields and
                                // has no entry list, and the stores are not read.
                                if (previous) return proto::Createproto_guildArenaRankListReply(fbb);
                                CounterStore counters(players);
                                // No test for guild 0 is needed here, in contrast to
                                // readArenaRank, because ownGuildRead has already refused it.
                                const auto value = [&counters, guild](guild_arena_standing::Value key) {
                                    return counters.number(guild, guild_arena_standing::kKind, key);
                                };
                                const auto entries = rankedGuilds(fbb, players);
                                return proto::Createproto_guildArenaRankListReplyDirect(
                                    fbb, value(guild_arena_standing::kGrade), value(guild_arena_standing::kRank),
                                    value(guild_arena_standing::kPoint), &entries);
                            });
                        });
}

// The raid damage a member dealt, kept per player.
constexpr std::string_view kRaidDamageKind = "guild_raid_damage";

// The guild's members by the damage they dealt to its raid, most first.
Route readRaidRanking(PlayerStore& players) {
    return ownGuildRead("v1/user/dungeon/guildraid/ranking", 1, players, [&players](std::uint32_t guild, std::uint32_t) {
        CounterStore counters(players);
        struct Ranked {
            GuildStore::Member member;
            std::int64_t damage;
        };
        // The damage is fetched once per member and kept beside the member, so the sort compares
        // fixed values and does not go back to the store for each comparison.
        std::vector<Ranked> ranked;
        for (const GuildStore::Member& member : GuildStore::members(players, guild))
            ranked.push_back({member, counters.value(member.user, kRaidDamageKind, 0)});
        // Members with equal damage keep the order of the member list. Those who have dealt none
        // are still listed, after those who have.
        std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.damage > b.damage; });
        return guildReply([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_guildRaidRankEntry>> entries;
            // The place is the position in the sorted list plus one, so equal damage does not
            // share a place: 500, 300 and 300 give the places 1, 2 and 3.
            for (std::size_t i = 0; i < ranked.size(); ++i) {
                const Ranked& one = ranked[i];
                entries.push_back(proto::Createproto_guildRaidRankEntryDirect(
                    fbb, static_cast<std::int32_t>(i + 1), static_cast<std::int32_t>(one.member.user), 0,
                    one.member.nickname.c_str(), static_cast<std::int32_t>(one.member.grade), one.damage));
            }
            return proto::Createproto_guildRaidRankingReplyDirect(fbb, &entries);
        });
    });
}

// A member's guild-arena record, kept per player: the first, second and third count.
constexpr std::string_view kArenaRecordKind = "guild_arena_record";

// The guild's members with their two guild-arena heroes and their record.
Route readMemberArenaInfo(PlayerStore& players) {
    // The path names the guild and the player, and the count of 2 makes ownGuildRead check both.
    return ownGuildRead("v1/user/arenaGuild/readGuildMemberArenaInfoList", 2, players,
                        [&players](std::uint32_t guild, std::uint32_t) {
                            CounterStore counters(players);
                            const std::vector<GuildStore::Member> members = GuildStore::members(players, guild);
                            return guildReply([&](flatbuffers::FlatBufferBuilder& fbb) {
                                std::vector<flatbuffers::Offset<proto::proto_guildMemberArenaInfo>> list;
                                for (const GuildStore::Member& member : members) {
                                    // The two heroes are read from what the member chose for the
                                    // guild arena, without a look into the collection. arenaRoster
                                    // does look there, so a hero may be listed here and be absent
                                    // from the roster.
                                    const auto [first, second] = GuildStore::arenaHeroes(players, member.user);
                                    // Reads one of the three counts of the current member; the
                                    // keys are 1, 2 and 3 and not 0 to 2.
                                    const auto record = [&](std::int64_t key) {
                                        return static_cast<std::uint32_t>(counters.value(member.user, kArenaRecordKind, key));
                                    };
                                    // The reply takes the counts in the order first, third,
                                    // second. The three have the same type, so the compiler would
                                    // not notice if they were put back into numeric order.
                                    list.push_back(proto::Createproto_guildMemberArenaInfoDirect(
                                        fbb, static_cast<std::int32_t>(member.user), member.nickname.c_str(), 0, 0,
                                        static_cast<std::int32_t>(member.grade), static_cast<std::int32_t>(first),
                                        static_cast<std::int32_t>(second), record(1), record(3), record(2)));
                                }
                                return proto::Createproto_readGuildMemberArenaInfoListReplyDirect(fbb, &list);
                            });
                        });
}

// No opponent guild exists here: the own side is answered with an empty opponent.
Route arenaMatching(PlayerStore& players) {
    return playerBody<proto::proto_arenaGuildMatchingInfo>(
        "v3/user/arenaGuild/arenaGuildMatchingInfo", "proto_arenaGuildMatchingInfo",
        [&players](const proto::proto_arenaGuildMatchingInfo& body, std::uint32_t user) {
            const GuildStore::Membership member = GuildStore::membership(players, user);
            // Both halves are needed: without the test for 0, a guildless player who sends guild 0
            // would count as joined.
            const bool joined = member.guild != 0 && member.guild == body.guild_index();
            const std::vector<proto::proto_arenaGuildBorad> boards = storedArenaBoards(players, user);
            return guildReply([&](flatbuffers::FlatBufferBuilder& fbb) {
                // The vector has to be written before the reply builder opens its table. For a
                // player who is not a member it stays in the buffer without a reference, and the
                // reply has no own_locations field.
                const auto locations = fbb.CreateVectorOfStructs(boards);
                proto::proto_arenaGuildMatchingInfoReplyBuilder reply(fbb);
                reply.add_result(joined ? kGuildDone : kArenaNotMember);
                if (joined) reply.add_own_locations(locations);
                return reply.Finish();
            });
        });
}

Route updateArenaBoards(PlayerStore& players) {
    return playerBody<proto::proto_updateGuildArenaBoardList>(
        "v0/user/arenaGuild/updateGuildArenaBoardList", "proto_updateGuildArenaBoardList",
        [&players](const proto::proto_updateGuildArenaBoardList& body, std::uint32_t user) {
            const GuildStore::Membership member = GuildStore::membership(players, user);
            std::uint8_t result = kArenaRefused;
            if (member.guild != 0 && member.guild == body.guild_index()) {
                std::vector<GuildStore::Board> boards;
                // FlatBuffers gives a null pointer for a vector the sender left out. The save then
                // runs with an empty list, exactly as if an empty vector had been sent.
                if (const auto* sent = body.boards()) {
                    for (const proto::proto_arenaGuildBorad* board : *sent)
                        boards.push_back({board->team(), board->cell(), board->slot()});
                }
                GuildStore::saveBoards(players, user, boards);
                result = kGuildDone;
            }
            return guildReply([result](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_updateGuildArenaBoardListReply(fbb, result);
            });
        });
}

// The heroes the guild's members offer for its teams: each member's two guild-arena heroes, by
// owner and character id (the roster id), with their growth from the owner's collection.
struct ArenaRosterHero {
    // Needed next to the hero because the id names a character, and two members can offer the same
    // one. Owner and id together tell the two apart.
    std::uint32_t owner = 0;
    CollectionStore::Hero hero;
};
// Collects the heroes that can be placed in the guild's teams. Both the team reads and the check
// of a team save use it, so what is shown and what is accepted follow the same rule.
std::vector<ArenaRosterHero> arenaRoster(PlayerStore& players, std::uint32_t guild) {
    std::vector<ArenaRosterHero> roster;
    CollectionStore collection(players);
    for (const GuildStore::Member& member : GuildStore::members(players, guild)) {
        const auto [first, second] = GuildStore::arenaHeroes(players, member.user);
        for (const std::uint32_t id : {first, second}) {
            // An id of 0 marks a hero slot that is not filled.
            if (id == 0) continue;
            // A chosen hero that is not in its owner's collection is left out without an error. A
            // guild of 20 members therefore offers at most 40 heroes, and often fewer.
            if (std::optional<CollectionStore::Hero> hero = collection.hero(member.user, id))
                roster.push_back({member.user, *hero});
        }
    }
    return roster;
}

// An entry names a team and slot that exist and, unless emptied, a hero on the guild's roster.
bool arenaSlotFits(const proto::proto_arenaGuildSlot_v1& entry, const std::vector<ArenaRosterHero>& roster) {
    // Both ends are included: team 3 with slot 10 fits, while team 0, team 4, slot 0 and slot 11
    // are refused, even for an entry that only empties a slot.
    if (entry.team() < 1 || entry.team() > kArenaTeams || entry.slot() < 1 || entry.slot() > kArenaTeamSlots)
        return false;
    // Owner and hero must both be 0 for an emptied slot. An entry with just one of them at 0 goes
    // on to the roster search like any other.
    if (entry.user_index() == 0 && entry.temp_value() == 0) return true;
    // The field temp_value carries the hero's id. Owner and id must match in the same roster
    // entry, so a hero offered by player 7 cannot be entered under player 8.
    return std::any_of(roster.begin(), roster.end(), [&entry](const ArenaRosterHero& offered) {
        return offered.owner == entry.user_index() && offered.hero.id == entry.temp_value();
    });
}

// The guild's teams and roster and the member's boards, as the team reads answer them; the reads
// whose reply has them also carry the member's two heroes.
template <class ReplyBuilder>
Route arenaTeamsRead(const char* path, PlayerStore& players) {
    // Slots and roster belong to the guild, boards and the two heroes to the player. Someone
    // without a guild therefore gets empty slot and unit lists, but still their own boards.
    return playerRead(path, [&players](const RouteRequest&, std::uint32_t user) {
        const GuildStore::Membership member = GuildStore::membership(players, user);
        // Named members rather than a structured binding: the reply lambda below uses them.
        const auto heroes = GuildStore::arenaHeroes(players, user);
        std::vector<proto::proto_arenaGuildSlot_v1> slots;
        std::vector<ArenaRosterHero> roster;
        if (member.guild != 0) {
            for (const GuildStore::ArenaSlot& entry : GuildStore::arenaSlots(players, member.guild))
                slots.emplace_back(entry.team, entry.slot, entry.owner, entry.rosterId);
            roster = arenaRoster(players, member.guild);
        }
        const std::vector<proto::proto_arenaGuildBorad> boards = storedArenaBoards(players, user);
        return guildReply([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_arenaGuildUnit>> units;
            for (const ArenaRosterHero& offered : roster) {
                const CollectionStore::Hero& hero = offered.hero;
                // FlatBuffers copies a struct into the table while the table is being created, so
                // passing the address of this loop variable is enough.
                const proto::proto_arenaGuildHero shown(static_cast<std::int32_t>(hero.id), hero.level, hero.evolution,
                                                        hero.reinforce, hero.costume, 0, hero.legend);
                units.push_back(proto::Createproto_arenaGuildUnit(fbb, static_cast<std::int32_t>(offered.owner),
                                                                  hero.id, &shown));
            }
            // The three vectors are finished before the reply builder is constructed, because
            // nothing that needs its own place in the buffer can be created while that table is
            // open.
            const auto slotList = fbb.CreateVectorOfStructs(slots);
            const auto locations = fbb.CreateVectorOfStructs(boards);
            const auto unitList = fbb.CreateVector(units);
            ReplyBuilder reply(fbb);
            // The reply types share this code though not each has the hero fields. The test runs
            // at compile time, and the branch is dropped for a builder without add_hero_id_1; a
            // builder that has it must also offer add_hero_id_2.
            if constexpr (requires(ReplyBuilder& built) { built.add_hero_id_1(0); }) {
                reply.add_hero_id_1(static_cast<std::int32_t>(heroes.first));
                reply.add_hero_id_2(static_cast<std::int32_t>(heroes.second));
            }
            reply.add_slots(slotList);
            reply.add_locations(locations);
            reply.add_units(unitList);
            return reply.Finish();
        });
    });
}

// A member's save replaces the guild's teams; an entry past the teams or naming a hero the roster
// lacks refuses the whole save (3), so that no half-saved teams are kept.
Route updateArenaTeams(PlayerStore& players) {
    return playerBody<proto::proto_updateGuildArenaSlotList_v1>(
        "v1/user/arenaGuild/updateGuildArenaSlotList", "proto_updateGuildArenaSlotList_v1",
        [&players](const proto::proto_updateGuildArenaSlotList_v1& body, std::uint32_t user) {
            const GuildStore::Membership member = GuildStore::membership(players, user);
            std::uint8_t result = kArenaRefused;
            if (member.guild != 0 && member.guild == body.guild_index()) {
                // The roster is built from the store at the time of the save. If a member has
                // switched heroes since the teams were last read, an entry with the former hero no
                // longer fits.
                const std::vector<ArenaRosterHero> roster = arenaRoster(players, member.guild);
                std::vector<GuildStore::ArenaSlot> slots;
                bool fits = true;
                if (const auto* sent = body.slots()) {
                    for (const proto::proto_arenaGuildSlot_v1* entry : *sent) {
                        // Once one entry fails, fits stays false and the remaining entries are no
                        // longer checked. The list is still filled, but it is dropped without
                        // being stored.
                        fits = fits && arenaSlotFits(*entry, roster);
                        slots.push_back({entry->team(), entry->slot(), entry->user_index(), entry->temp_value()});
                    }
                }
                // Code 3 remains both when an entry does not fit and when the store reports a
                // failure. A body without slots has nothing that could fail the check, so an empty
                // list is saved.
                if (fits && GuildStore::saveArenaSlots(players, member.guild, slots)) result = kGuildDone;
            }
            return guildReply([result](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_updateGuildArenaSlotReply(fbb, result);
            });
        });
}

// A guild-arena hero slot is 0 or 1 and names a hero the player owns; anything else cannot be
// placed (6).
Route updateArenaHero(PlayerStore& players) {
    return playerBody<proto::proto_updateGuildArenaSlot_v1>(
        "v1/user/arenaGuild/updateGuildArenaSlot", "proto_updateGuildArenaSlot_v1",
        [&players](const proto::proto_updateGuildArenaSlot_v1& body, std::uint32_t user) {
            const GuildStore::Membership member = GuildStore::membership(players, user);
            std::uint8_t result = kArenaRefused;
            if (member.guild != 0 && member.guild == body.guild_index()) {
                // Id 0 is ruled out before the collection is asked. The lookup uses the
                // requester's number, so a hero owned by another member of the guild does not
                // count.
                const bool owned = body.hero_id() != 0 && CollectionStore(players).hero(user, body.hero_id());
                // From here on the player's membership is settled, so a failure is answered with 6
                // and not 3. That covers a hero not owned, a slot above 1 and a store that could
                // not save.
                result = kArenaHeroRefused;
                if (owned && body.slot() <= 1 && GuildStore::setArenaHero(players, user, body.slot(), body.hero_id()))
                    result = kGuildDone;
            }
            return guildReply([result](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_updateGuildArenaSlotReply(fbb, result);
            });
        });
}

// The damage a run reports is taken off its tile's boss, never below 0; a fallen boss answers 8.
Route finishGuildRaidTile(PlayerStore& players) {
    return playerBody<proto::proto_finishGuildRaidTile>(
        "v0/user/dungeon/guildraid/finishGuildRaidTile", "proto_finishGuildRaidTile",
        [&players](const proto::proto_finishGuildRaidTile& body, std::uint32_t user) {
            const GuildStore::Membership member = GuildStore::membership(players, user);
            std::uint8_t result = kRaidNotMember;
            if (member.guild != 0 && member.guild == body.guild_index()) {
                // Code 5 stands until a boss is found on the reported tile, so a tile without a
                // boss, or a guild with no bosses at all, is answered as closed.
                result = kRaidClosed;
                for (const auto& [tile, left] : GuildStore::raidBosses(players, member.guild)) {
                    if (tile != body.tile()) continue;
                    // The damage is converted to a signed 64-bit number so that the difference can
                    // go below 0 before max raises it. With 300 health, a damage of 500 gives
                    // -200, stored as 0 and answered with 8; a damage of 200 leaves 100 and
                    // answers 1.
                    const std::int64_t after = std::max<std::int64_t>(0, left - static_cast<std::int64_t>(body.damage()));
                    GuildStore::setRaidBossHealth(players, member.guild, tile, after);
                    result = after == 0 ? kRaidBossFallen : kRaidEntered;
                }
            }
            return guildReply([result](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_guildRaidResultReply(fbb, result);
            });
        });
}

// Needs no store and keeps nothing: the reply depends on the round number in the body alone, and
// the requester is not used.
Route finishArenaRound() {
    return playerBody<proto::proto_finishRoundRandomBuffGuildArenaInfo>(
        "v0/user/arenaGuild/FinishRoundRandomBuffGuildArenaInfo", "proto_finishRoundRandomBuffGuildArenaInfo",
        [](const proto::proto_finishRoundRandomBuffGuildArenaInfo& body, std::uint32_t) {
            // Only the first round hands out a buff for the next one.
            const bool buffed = body.round() == 1;
            return route_body::built([buffed](flatbuffers::FlatBufferBuilder& fbb) {
                // Round 1 is answered with one buff of effect 120 and value 0.1. For any other
                // round the list is present but empty, and the result code is 0 in both cases.
                const std::vector<proto::proto_guildArenaRoundBuff> buffs =
                    buffed ? std::vector<proto::proto_guildArenaRoundBuff>{{kRoundBuffEffect, kRoundBuffValue}}
                           : std::vector<proto::proto_guildArenaRoundBuff>{};
                return proto::Createproto_finishRoundRandomBuffGuildArenaInfoReplyDirect(fbb, kGuildDone, &buffs);
            });
        });
}

}  // namespace

// Stops at the first failure and returns false. Routes added before that point are not taken back
// here, so the caller should not go on with the table after a failure.
bool GuildRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                      std::string& error) {
    const TableRows startGuilds = TableRows::load(data, "start_guild");
    // The start guilds are stored before a route is added, so no guild handler can be registered
    // over a store where seeding failed. This failure sets its own message; for the routes, error
    // is passed on to routes.add.
    if (!start_guilds::seed(players, startGuilds)) {
        error = "the start guilds could not be kept";
        return false;
    }
    if (!routes.add(start_guilds::memberJoin(players, startGuilds), error)) return false;
    const TableRows quests = TableRows::load(data, "guild_quest");
    const TableRows levels = TableRows::load(data, "guild_raid_start");
    const TableRows bosses = TableRows::load(data, "guild_raid_boss");
    // Read once while the routes are built, and kept by the raid read as a plain number. A changed
    // setting takes effect only when the routes are built again.
    const std::int64_t raidHours = TableRows::load(data, "setting").setting("guild_raid_time", kDefaultRaidHours);
    // Without the setting the value is 0 and the raid test tools refuse. Any value other than 0
    // turns them on.
    const bool development = TableRows::load(data, "server_setting").setting("development_mode", 0) != 0;
    // The routes are registered in the order of this list, so a new entry has to be placed with
    // care where one path begins another. The vector owns the routes for the length of the loop,
    // which lets the body move each one into the table.
    for (Route& route : std::vector<Route>{
             readGuildQuests(players), finishGuildQuest(quests, players),
             // Before the raid read, whose path begins theirs.
             resetGuildRaid(players, development), allClearGuildRaid(players, development),
             readGuildRaid(players, raidHours, clock), summonGuildRaid(levels, bosses, players, clock), joinGuildRaid(players), finishGuildRaid(players),
             arenaTeamsRead<proto::proto_readArenaGuildMySlotReplyBuilder>(
                 "v2/user/arenaGuild/readArenaGuildMySlot", players),
             arenaTeamsRead<proto::proto_readGuildArenaBossSlotReplyBuilder>(
                 "v1/user/arenaGuild/readGuildArenaBossSlot", players),
             readArenaSlot(players), readArenaRank(players), readArenaRankList(players, false),
             readArenaRankList(players, true), readRaidRanking(players), readMemberArenaInfo(players), arenaMatching(players), updateArenaBoards(players),
             updateArenaTeams(players), updateArenaHero(players),
             finishArenaRound(), finishGuildRaidTile(players)}) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
