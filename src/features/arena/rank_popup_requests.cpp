// The ranking popup's reads: the season, the season check, then one chain per kind, each read sent
// from the reply of the one before; the last reply shows the panel. Every continuation first
// finds the popup on the HUD again: a popup closed meanwhile ends its chain.
#include <algorithm>
#include <string>
#include <utility>

#include "arena_generated.h"
#include "arena_ranking_generated.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "dungeon_entries_generated.h"
#include "features/arena/arena_season_popup.h"
#include "features/arena/company_arena_rank_cell.h"
#include "features/arena/rank_popup.h"
#include "net/messages/packet_manager_arena.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_rankings.h"
#include "net/messages/packet_manager_timers.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "ranking_generated.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "timers_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/rank/cell_rank_list.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

const platform::Size kRankRow(612.0f, 124.0f);
// Success has two codes. The arena and grand arena lists compare result() with kByteRead, while
// the pet, monster park and event shop lists compare it with kIntRead. Testing a reply against the
// wrong one would discard a good list, and for the event shop it would raise the alert and close
// the popup.
constexpr std::uint8_t kByteRead = 0;
constexpr std::int32_t kIntRead = 127;
// From this season on the reward weeks repeat in tens.
constexpr int kRepeatingSeasons = 68;
constexpr int kRewardWeeks = 10;

// Lowers the loading cover raised in startShowPopupPacket. The cover spans the whole chain, so a
// path that stops early has to call this itself, as chainFailed, a reply for a closed popup, the
// switch to the season popup and a refused event ranking do.
void hideRankCover() { PopupManager::getInstance()->hideLoadingPopup(false); }

// FlatBuffers returns a null pointer for a string field that was not written. Turning it into an
// empty string lets the row builders pass names on without testing each one.
std::string textOf(const flatbuffers::String* text) { return text != nullptr ? text->str() : std::string(); }

// Reads the body in place. GetRoot copies nothing, so the reply and its strings and vectors are
// valid only as long as body is; the continuations therefore use them up before returning. A null
// body gives a null reply, which most continuations treat as an empty list. Reply must be the
// table type that the matching read delivers, since nothing here tells one type from another.
template <class Reply>
const Reply* replyOf(const char* body) {
    return body != nullptr ? flatbuffers::GetRoot<Reply>(body) : nullptr;
}

// One ranking row of a list, made, kept and added to its tab's list.
struct RowTarget {
    // References and plain pointers to the popup's own members, built on the spot for a single add
    // call. The target owns nothing, so it must not be kept for a later reply.
    platform::RefVector<CellRankList>& rows;
    platform::Node* container;
    platform::ScrollView* view;
};

// The row starts with the reference from new. The vector and the container take it before
// release() gives that first reference up, so the order matters, and the returned pointer is a
// borrowed one for the caller's setData call. A row may have no record button, hence the test
// before the scroll view is handed to it.
CellRankList* addRow(const RowTarget& target) {
    auto* row = new CellRankList(kRankRow);
    if (ZubNode::ZubSpriteButton* button = row->getRecordButton()) button->setScrollView(target.view);
    target.rows.pushBack(row);
    target.container->addChild(row);
    row->release();
    return row;
}

// Serves both the arena and the grand arena; kind tells the row which one it belongs to. A missing
// vector adds nothing and is no error. The row index is the position in the reply, counted from 0,
// and is separate from the rank the server sent.
void addArenaRows(const RowTarget& target, E_RANKLIST kind,
                  const flatbuffers::Vector<flatbuffers::Offset<proto::proto_arenaRankingEntry>>* entries) {
    if (entries == nullptr) return;
    for (flatbuffers::uoffset_t i = 0; i < entries->size(); ++i) {
        const proto::proto_arenaRankingEntry* entry = entries->Get(i);
        // The three values go in as 5, 7, 6, not in numeric order, just as addNewArenaRows passes
        // record_1, record_3, record_2. The grade is shifted by one, so a grade of 0 reaches the
        // row as 1.
        addRow(target)->setData(static_cast<int>(i), kind, entry->user_idx(), textOf(entry->nickname()),
                                entry->portrait(), entry->rank(), static_cast<std::uint32_t>(entry->point()),
                                textOf(entry->guild_name()), entry->emblem_0(), entry->emblem_1(), entry->emblem_2(),
                                entry->value_5(), entry->value_7(), entry->value_6(), entry->grade() + 1);
    }
}

void addNewArenaRows(const RowTarget& target,
                     const flatbuffers::Vector<flatbuffers::Offset<proto::proto_userArenaRankingInfo_v4>>* entries) {
    if (entries == nullptr) return;
    for (flatbuffers::uoffset_t i = 0; i < entries->size(); ++i) {
        const proto::proto_userArenaRankingInfo_v4* entry = entries->Get(i);
        // Points are clamped before the unsigned cast: a score of -5 becomes 0, where the bare
        // cast would turn it into 4294967291.
        addRow(target)->setData(static_cast<int>(i), RANKLIST_NEW_ARENA, entry->user_idx(), textOf(entry->nickname()),
                                entry->portrait(), entry->rank(), static_cast<std::uint32_t>(std::max(0, entry->point())),
                                textOf(entry->guild_name()), entry->emblem_0(), entry->emblem_1(), entry->emblem_2(),
                                entry->record_1(), entry->record_3(), entry->record_2(), entry->grade() + 1);
    }
}

// Pet rows carry no user: the index is passed as 0, and so are the three record values and the
// grade. The caller checks result() first, because this function looks only at the entries.
void addPetRows(const RowTarget& target, E_RANKLIST kind, const proto::proto_petTopListReply& reply) {
    const auto* entries = reply.entries();
    if (entries == nullptr) return;
    for (flatbuffers::uoffset_t i = 0; i < entries->size(); ++i) {
        const proto::proto_petRankEntry* entry = entries->Get(i);
        addRow(target)->setData(static_cast<int>(i), kind, 0, textOf(entry->nickname()), entry->portrait(),
                                entry->rank(), static_cast<std::uint32_t>(entry->score()), textOf(entry->guild_name()),
                                entry->emblem_0(), entry->emblem_1(), entry->emblem_2(), 0, 0, 0, 0);
    }
}

// withUser decides whether the row learns whose entry it is. The event shop passes true; both
// monster park lists pass false, so their rows get user index 0 even when the entry holds one.
void addPlayerRows(const RowTarget& target, E_RANKLIST kind, bool withUser,
                   const flatbuffers::Vector<flatbuffers::Offset<proto::proto_playerRankEntry>>* entries) {
    if (entries == nullptr) return;
    for (flatbuffers::uoffset_t i = 0; i < entries->size(); ++i) {
        const proto::proto_playerRankEntry* entry = entries->Get(i);
        addRow(target)->setData(static_cast<int>(i), kind, withUser ? entry->user_idx() : 0, textOf(entry->nickname()),
                                entry->portrait(), entry->rank(), static_cast<std::uint32_t>(entry->score()),
                                textOf(entry->guild_name()), entry->emblem_0(), entry->emblem_1(), entry->emblem_2(), 0,
                                0, 0, 0);
    }
}

}  // namespace

// Sends one read and ties its reply to this popup. Both callbacks hold a counted reference, so the
// object outlives the request even if the player closes the popup meanwhile, and isListed() can
// still be asked. That reference is also what lets recvSeason capture a plain this. A continuation
// runs only for a listed popup and must either start the next read or finish the chain, otherwise
// the loading cover stays up.
template <class Read>
void RankPopup::chain(Read read, Continuation next) {
    const platform::RefPtr<RankPopup> self(this);
    read(
        [self, next = std::move(next)](const char* reply) {
            if (!self->isListed()) {
                hideRankCover();
                return;
            }
            next(*self.get(), reply);
        },
        [self] { self->chainFailed(); });
}

// Shared failure end for each read sent through chain(). The cover comes down whether or not the
// popup is still open, but hidePopup() runs only while it is listed, so a popup the player has
// already closed is not closed twice. Rows from earlier reads are not shown: one failed read gives
// up the whole popup.
void RankPopup::chainFailed() {
    hideRankCover();
    platform::Log::warning(ZubUtils::format("ranking %d: a read of the chain was given up", static_cast<int>(kind)));
    if (isListed()) hidePopup();
}

// The popup is shown before the first read goes out because chain() drops a reply when the popup
// is not listed. The panel stays hidden under the loading cover until endedShowPopupPacket, so
// half filled lists are not seen.
void RankPopup::startShowPopupPacket() {
    PopupBase::showPopup();
    if (panel != nullptr) panel->setVisible(false);
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    chain([](auto done, auto failed) { PacketManager::Timers::readUserSeason(std::move(done), failed); },
          [](RankPopup& popup, const char* reply) { popup.recvSeason(reply); });
}

// The common successful end of the chains. It has to come after the last rows are added, since it
// uncovers the panel and calls drawInfo() with rewardWeek, the lists and the tab already settled.
void RankPopup::endedShowPopupPacket() {
    hideRankCover();
    if (panel != nullptr) panel->setVisible(true);
    drawInfo();
}

// Stores the reward week, then picks the chain for this kind. Without a reply the season counts as
// 0 and the chain goes on all the same.
void RankPopup::recvSeason(const char* reply) {
    const auto* season = replyOf<proto::proto_readUserSeasonReply>(reply);
    rewardWeek = season != nullptr ? season->season() : 0;
    // Seasons below 68 are kept as they are. From 68 on only the last digit counts, with 10
    // standing in for 0: season 67 stays 67, 68 gives 8, 70 gives 10 and 71 gives 1.
    if (rewardWeek >= kRepeatingSeasons) {
        rewardWeek %= kRewardWeeks;
        if (rewardWeek == 0) rewardWeek = kRewardWeeks;
    }
    // Six kinds pass the season check first; guild raid, the event and the guild arena go straight
    // to their lists. The lambdas may capture this because chain() holds the popup until the
    // check's reply has been handled.
    switch (kind) {
        case RANKPOPUP_ARENA: checkShowingSeasonPopup([this] { sendCurrentArenaRankList(); }); break;
        case RANKPOPUP_EGG: checkShowingSeasonPopup([this] { sendDungeonEggRank1(); }); break;
        case RANKPOPUP_CARROT: checkShowingSeasonPopup([this] { sendDungeonCrtRank1(); }); break;
        case RANKPOPUP_GRAND_ARENA: checkShowingSeasonPopup([this] { sendCurrentGrandArenaRankList(); }); break;
        case RANKPOPUP_MONSTER_PARK: checkShowingSeasonPopup([this] { sendZuvuvorRank1(); }); break;
        case RANKPOPUP_NEW_ARENA: checkShowingSeasonPopup([this] { sendNewArenaPrevSeason(); }); break;
        case RANKPOPUP_GUILD_RAID: sendGuildRaidRank1(); break;
        case RANKPOPUP_UNLUCKY_EVENT: sendEventShopRank(); break;
        case RANKPOPUP_GUILD_ARENA: sendArenaGuildRank1(); break;
        default:
            // A kind without a list sends no further read: it opens on the reward tab at once.
            currentTab = TAB_REWARD;
            endedShowPopupPacket();
            break;
    }
}

// Asks the server, then decides by the flag in UserInfo, not by the reply body, which is ignored.
// A true flag lets the ranking chain continue. A false one ends it: the ranking popup closes and
// the season popup takes its place on the HUD.
void RankPopup::checkShowingSeasonPopup(std::function<void()> continuation) {
    chain([](auto done, auto failed) { PacketManager::Arena::readRankContent(std::move(done), failed); },
          [continuation = std::move(continuation)](RankPopup& popup, const char*) {
              if (UserInfo::getInstance().getShowLastSeaonContent()) {
                  if (continuation) continuation();
                  return;
              }
              // The popup leaves the HUD here, yet the object stays alive until the callback
              // returns, through the reference held in chain().
              popup.hidePopup();
              hideRankCover();
              GameSceneUI* hud = GameSceneUI::getInstance();
              if (ArenaSeasonPopup* season = ArenaSeasonPopup::create(); season != nullptr && hud != nullptr)
                  hud->addPopup(season, true);
          });
}

// A missing reply or another result code leaves the current tab empty, but the previous season is
// still asked for. Only a failed read, reported through chainFailed, stops the chain.
void RankPopup::sendCurrentArenaRankList() {
    chain([](auto done, auto failed) { PacketManager::Rankings::readArenaTopList(std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              const auto* reply = replyOf<proto::proto_arenaTopListReply>(body);
              if (reply != nullptr && reply->result() == kByteRead)
                  addArenaRows({popup.currentRows, popup.containers[TAB_CURRENT], popup.scrollView},
                               RANKLIST_ARENA_SEASON, reply->entries());
              popup.sendPrevArenaRankList();
          });
}

// Second and last arena read. Its rows go to the previous tab's own vector and container, while
// the scroll view is the same one the current tab uses.
void RankPopup::sendPrevArenaRankList() {
    chain([](auto done, auto failed) { PacketManager::Rankings::readArenaPrevTopList(std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              if (const auto* reply = replyOf<proto::proto_arenaSeasonTopListReply>(body))
                  addArenaRows({popup.previousRows, popup.containers[TAB_PREVIOUS], popup.scrollView},
                               RANKLIST_ARENA_SEASON, reply->entries());
              popup.endedShowPopupPacket();
          });
}

// The flag of readGrandTopList is true for the current season and false for the previous one. Both
// answers use the season list type, unlike the plain arena, whose current list arrives as
// proto_arenaTopListReply.
void RankPopup::sendCurrentGrandArenaRankList() {
    chain([](auto done, auto failed) { PacketManager::Rankings::readGrandTopList(true, std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              const auto* reply = replyOf<proto::proto_arenaSeasonTopListReply>(body);
              if (reply != nullptr && reply->result() == kByteRead)
                  addArenaRows({popup.currentRows, popup.containers[TAB_CURRENT], popup.scrollView},
                               RANKLIST_GRAND_ARENA_SEASON, reply->entries());
              popup.sendPrevGrandArenaRankList();
          });
}

void RankPopup::sendPrevGrandArenaRankList() {
    chain([](auto done, auto failed) { PacketManager::Rankings::readGrandTopList(false, std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              const auto* reply = replyOf<proto::proto_arenaSeasonTopListReply>(body);
              if (reply != nullptr && reply->result() == kByteRead)
                  addArenaRows({popup.previousRows, popup.containers[TAB_PREVIOUS], popup.scrollView},
                               RANKLIST_GRAND_ARENA_SEASON, reply->entries());
              popup.endedShowPopupPacket();
          });
}

namespace {

// Each guild row goes to the front, so the list shows the reply's entries last first.
void addGuildRows(platform::RefVector<CompanyArenaRankCell>& rows, platform::Node* container,
                  platform::ScrollView* view, const proto::proto_guildArenaRankListReply& reply) {
    const auto* entries = reply.ranks();
    if (entries == nullptr) return;
    for (const proto::proto_guildArenaRankEntry* entry : *entries) {
        // The reference that create() returns belongs to this function, as in addRow, and is given
        // up by release() once the vector and the container have the cell. If no cell can be made
        // the loop stops, keeping the rows added so far.
        CompanyArenaRankCell* row = CompanyArenaRankCell::create(view);
        if (row == nullptr) break;
        row->setTag(entry->guild_idx());
        // The reply carries guild experience, not a level, so the level is worked out here for the
        // cell.
        row->setData(textOf(entry->name()), GameManager::GetGuildExpToLevel(entry->exp()), entry->rank(),
                     entry->point(), entry->emblem_edge(), entry->emblem_bg(), entry->emblem_symbol(),
                     entry->value_7());
        // Only the vector is reversed. Entries A, B, C leave rows as C, B, A, while the container
        // receives its children in the order A, B, C, so an index into one does not fit the other.
        rows.insert(0, row);
        container->addChild(row);
        row->release();
    }
}

}  // namespace

// Here the flag works the other way round from the grand arena: false asks for the current list,
// true in sendArenaGuildRank2 for the previous one. Guild cells have their own vectors, apart from
// the player rows.
void RankPopup::sendArenaGuildRank1() {
    chain([](auto done, auto failed) { PacketManager::Rankings::readGuildArenaRankList(false, std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              if (const auto* reply = replyOf<proto::proto_guildArenaRankListReply>(body))
                  addGuildRows(popup.guildCurrentRows, popup.containers[TAB_CURRENT], popup.scrollView, *reply);
              popup.sendArenaGuildRank2();
          });
}

void RankPopup::sendArenaGuildRank2() {
    chain([](auto done, auto failed) { PacketManager::Rankings::readGuildArenaRankList(true, std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              if (const auto* reply = replyOf<proto::proto_guildArenaRankListReply>(body))
                  addGuildRows(popup.guildPreviousRows, popup.containers[TAB_PREVIOUS], popup.scrollView, *reply);
              popup.endedShowPopupPacket();
          });
}

// The body is not used; the step only makes the list reads wait until this one has been answered.
// If it fails, chainFailed closes the popup before any list is read.
void RankPopup::sendDungeonEggRank1() {
    chain([](auto done, auto failed) { PacketManager::Dungeons::readDungeonEggMyRank(std::move(done), failed); },
          [](RankPopup& popup, const char*) { popup.sendDungeonEggRank2(); });
}

// Of the two flags of readPetTopList the first selects the pet, false for egg and true for carrot,
// and the second the period, false for current and true for previous. The egg chain thus sends
// (false, false) and then (false, true).
void RankPopup::sendDungeonEggRank2() {
    chain([](auto done, auto failed) { PacketManager::Rankings::readPetTopList(false, false, std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              const auto* reply = replyOf<proto::proto_petTopListReply>(body);
              if (reply != nullptr && reply->result() == kIntRead)
                  addPetRows({popup.currentRows, popup.containers[TAB_CURRENT], popup.scrollView}, RANKLIST_EGG, *reply);
              popup.sendDungeonEggRank3();
          });
}

void RankPopup::sendDungeonEggRank3() {
    chain([](auto done, auto failed) { PacketManager::Rankings::readPetTopList(false, true, std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              const auto* reply = replyOf<proto::proto_petTopListReply>(body);
              if (reply != nullptr && reply->result() == kIntRead)
                  addPetRows({popup.previousRows, popup.containers[TAB_PREVIOUS], popup.scrollView}, RANKLIST_EGG, *reply);
              popup.endedShowPopupPacket();
          });
}

// Same three steps as the egg chain, with the first flag of readPetTopList set to true and the
// rows marked RANKLIST_CARROT. As there, the first reply only gates the next read.
void RankPopup::sendDungeonCrtRank1() {
    chain([](auto done, auto failed) { PacketManager::Dungeons::readDungeonCrtMyRank(std::move(done), failed); },
          [](RankPopup& popup, const char*) { popup.sendDungeonCrtRank2(); });
}

void RankPopup::sendDungeonCrtRank2() {
    chain([](auto done, auto failed) { PacketManager::Rankings::readPetTopList(true, false, std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              const auto* reply = replyOf<proto::proto_petTopListReply>(body);
              if (reply != nullptr && reply->result() == kIntRead)
                  addPetRows({popup.currentRows, popup.containers[TAB_CURRENT], popup.scrollView}, RANKLIST_CARROT, *reply);
              popup.sendDungeonCrtRank3();
          });
}

void RankPopup::sendDungeonCrtRank3() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    chain([](auto done, auto failed) { PacketManager::Rankings::readPetTopList(true, true, std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              if (const auto* reply = replyOf<proto::proto_petTopListReply>(body))
                  addPetRows({popup.previousRows, popup.containers[TAB_PREVIOUS], popup.scrollView}, RANKLIST_CARROT,
                             *reply);
              popup.endedShowPopupPacket();
          });
}

// A single read fills the current tab; there is no previous list for this kind.
void RankPopup::sendGuildRaidRank1() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    chain([](auto done, auto failed) { PacketManager::Rankings::readGuildRaidRanking(std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              const auto* reply = replyOf<proto::proto_guildRaidRankingReply>(body);
              const auto* entries = reply != nullptr ? reply->entries() : nullptr;
              if (entries != nullptr) {
                  UserInfo& user = UserInfo::getInstance();
                  const InfoGuild& guild = *user.getGuildInfo();
                  const RowTarget target{popup.currentRows, popup.containers[TAB_CURRENT], popup.scrollView};
                  for (flatbuffers::uoffset_t i = 0; i < entries->size(); ++i) {
                      const proto::proto_guildRaidRankEntry* entry = entries->Get(i);
                      const std::string nickname = textOf(entry->nickname());
                      // The entries bring no guild data, so each row shows the name and logo of
                      // the user's own guild. Damage is passed as 64 bits, where the other lists
                      // narrow their score to 32, and the grade goes in unshifted, without the + 1
                      // of the arena rows.
                      addRow(target)->setData(static_cast<int>(i), RANKLIST_GUILD_RAID, entry->user_idx(), nickname,
                                              entry->portrait(), entry->rank(),
                                              static_cast<std::uint64_t>(entry->damage()), guild.getName(),
                                              guild.getLogo(0), guild.getLogo(1), guild.getLogo(2), 0, 0, 0, entry->grade());
                      // Byte for byte; a later row of the same name wins.
                      if (nickname == user.getNickname()) {
                          // Remembers the user's own standing while the rows are built. If no
                          // entry has the user's nickname, both fields keep the values they had
                          // before.
                          popup.ownRaidRank = entry->rank();
                          popup.ownRaidDamage = static_cast<std::uint64_t>(entry->damage());
                      }
                  }
              }
              popup.endedShowPopupPacket();
          });
}

void RankPopup::sendZuvuvorRank1() {
    chain([](auto done, auto failed) { PacketManager::Dungeons::readDungeonMonParkRanking(std::move(done), failed); },
          [](RankPopup& popup, const char* body) { popup.recvZuvuvorRank1(body); });
}

// A result other than kIntRead only skips the rows; the previous ranking is requested either way,
// so the current tab can be empty while the other is filled.
void RankPopup::recvZuvuvorRank1(const char* body) {
    const auto* reply = replyOf<proto::proto_dungeonRankingReply>(body);
    if (reply != nullptr && reply->result() == kIntRead)
        addPlayerRows({currentRows, containers[TAB_CURRENT], scrollView}, RANKLIST_ZUVUVOR_PARK, false, reply->entries());
    sendZuvuvorRank2();
}

// Closes the monster park chain. The reply has the same type as the current ranking, so the same
// result test applies, with the rows going to the previous tab.
void RankPopup::sendZuvuvorRank2() {
    chain([](auto done, auto failed) { PacketManager::Dungeons::readDungeonMonParkPrevRanking(std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              const auto* reply = replyOf<proto::proto_dungeonRankingReply>(body);
              if (reply != nullptr && reply->result() == kIntRead)
                  addPlayerRows({popup.previousRows, popup.containers[TAB_PREVIOUS], popup.scrollView},
                                RANKLIST_ZUVUVOR_PARK, false, reply->entries());
              popup.endedShowPopupPacket();
          });
}

// The message handlers store the standing; the rows are the reply's list.
void RankPopup::sendNewArenaPrevSeason() {
    // This kind reads the previous season first and the current one second, the reverse of the
    // other two-list chains. The ending call therefore sits in sendNewArenaCurrentSeason; swapping
    // the steps means moving it too.
    chain([](auto done, auto failed) { PacketManager::Arena::readNewArenaPrevSeaonRanking(std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              if (const auto* reply = replyOf<proto::proto_readNewArenaRankingReply>(body))
                  addNewArenaRows({popup.previousRows, popup.containers[TAB_PREVIOUS], popup.scrollView},
                                  reply->entries());
              popup.sendNewArenaCurrentSeason();
          });
}

void RankPopup::sendNewArenaCurrentSeason() {
    chain([](auto done, auto failed) { PacketManager::Arena::readNewArenaCurrentSeaonRanking(std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              if (const auto* reply = replyOf<proto::proto_readNewArenaRankingReply>(body))
                  addNewArenaRows({popup.currentRows, popup.containers[TAB_CURRENT], popup.scrollView},
                                  reply->entries());
              popup.endedShowPopupPacket();
          });
}

// The one chain where a bad result is shown to the player. The other kinds open with an empty
// list, but here the cover comes down, an alert with the code appears and the popup closes without
// reaching endedShowPopupPacket.
void RankPopup::sendEventShopRank() {
    chain([](auto done, auto failed) { PacketManager::Rankings::readUnluckyRanking(std::move(done), failed); },
          [](RankPopup& popup, const char* body) {
              const auto* reply = replyOf<proto::proto_unluckyRankingReply>(body);
              // A missing reply counts as result 0. That differs from kIntRead, so it takes the
              // alert path, and reply is known to be non-null when its entries are read below.
              const std::int32_t result = reply != nullptr ? reply->result() : 0;
              if (result != kIntRead) {
                  hideRankCover();
                  PopupManager::getInstance()->showAlertPopup(
                      PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                      ZubUtils::format(Language::Lang("common_1004").c_str(), result), nullptr, nullptr);
                  popup.hidePopup();
                  return;
              }
              addPlayerRows({popup.currentRows, popup.containers[TAB_CURRENT], popup.scrollView}, RANKLIST_EVENT_SHOP,
                            true, reply->entries());
              popup.endedShowPopupPacket();
          });
}
