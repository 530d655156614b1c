// The team-editing popup's guild-arena teams: opening on the guild's roster, the two guild-arena
// heroes, the three teams with the day's ban rule and the class limit, their saves, the entry
// counter and the match that opens the arena scene.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "features/team_editing/deck_view_rules.h"
#include "features/team_editing/unit_deck_popup.h"
#include "guild_generated.h"
#include "net/messages/packet_manager_guild_arena.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "net/messages/packet_manager_timers.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/arena/arena_scene.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "timers_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

namespace rules_ = deck_view_rules;
namespace proto = GameWeb::Document::Protocol::Definition;
using TeamsMap = PacketManager::GuildArena::TeamsMap;

// Held in slotType while the popup works for the guild arena, so the battle score calls in
// showPopupEnded and hidePopup are made for this slot type too.
constexpr int kCvcSlotType = 12;
// Teams are numbered 1 to 3 and slots 1 to 10, and those numbers are the keys of cvcTeams. Loops
// over either therefore start at 1, and 3 * 10 = 30 places exist in all.
constexpr int kCvcTeamCount = 3;
constexpr int kCvcTeamSlots = 10;
constexpr int kCvcClasses = 5;
// This hero enters every team as a tanker, whatever its own class.
constexpr int kCvcTankerHero = 137;
constexpr int kCvcTankerClass = 1;
constexpr E_SETTING kCvcClassLimit = E_SETTING::GUILD_ARENA_ABLE;
constexpr E_SETTING kCvcFreeBattles = E_SETTING::GUILD_ARENA_FREE_COUNT;
constexpr E_SETTING kCvcExtraBattles = E_SETTING::GUILD_ARENA_EXTRA_COUNT;
constexpr E_SETTING kCvcBattlePrice = E_SETTING::GUILD_ARENA_GEM;
// Index of the goods that pay for an extra battle. The price button in buildBottomBar takes its
// icon from the same index, so the two have to change together.
constexpr int kCvcGems = 2;
constexpr int kCvcHeroRefused = 6;

// Class counts go through here so that hero 137 fills a place of class 1. Counting getClassType
// directly would charge it to its own class and give a different total.
int enteredClassOf(const InfoUnit* hero) {
    return hero->getIdx() == kCvcTankerHero ? kCvcTankerClass : hero->getClassType();
}

int classLimit() { return rules_::setting(kCvcClassLimit); }

void cvcAlert(const std::string& body) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"), body, {},
                                                {});
}

// The cover is not tied to a request. Whoever raises it has to make sure that the answer and the
// failure path both lower it, which is why the save methods below pass a last callback that does
// nothing else.
void cvcLoading() { PopupManager::getInstance()->showLoadingPopup(false, 0.0f); }
void cvcLoaded() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

// Opens the popup through three chained requests: equipment slots, then the season, then the
// player's own teams and roster. The state is reset before the first one leaves. Each callback
// carries a counted reference, so the popup outlives the wait even if its parent drops it. The
// cover raised here is lowered by showPopupEnded at the end of the chain.
void UnitDeckPopup::showForCvC(bool flag) {
    cvcFlag = flag;
    isCvC = true;
    // Holds the hero slot written last, not the one to come. Starting at 1 sends the first pick to
    // slot 0 when pickCvC falls back to alternating.
    cvcNextHeroSlot = 1;
    cvcHeroIds = {0, 0};
    cvcTeamNumber = 1;
    slotType = kCvcSlotType;
    cvcLoading();
    const platform::RefPtr<UnitDeckPopup> keep(this);
    PacketManager::TeamEquipment::readEquipmentSlot(
        static_cast<PacketManager::SlotType>(kCvcSlotType), [this, keep](const char*) {
            PacketManager::Timers::readUserSeason([this, keep](const char* reply) {
                const auto* season = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readUserSeasonReply>(reply) : nullptr;
                // The ban rule is chosen by the last digit of this key. Without a season reply the
                // key is 0, so rule 0 is looked up.
                cvcBanKey = season != nullptr ? season->season() : 0;
                PacketManager::GuildArena::readGuildArenaMyInfo(
                    [this, keep](const char* info, TeamsMap teams, platform::RefVector<InfoUnit> roster) {
                        // The data has to be in place before showPopupEnded, which starts the
                        // redraw that reads the heroes, teams and roster.
                        takeCvCData(info, std::move(teams), std::move(roster));
                        showPopupEnded();
                        // Button tags count from 0 and teams from 1, so team 1 matches tag 0. The
                        // button of the current team is disabled and the others stay usable.
                        for (ZubNode::ZubButtonItem* button : teamButtons)
                            button->setEnabled(button->getTag() != cvcTeamNumber - 1);
                    });
            });
        });
}

// Replaces everything the popup knows about the player's guild arena. A null reply clears both
// hero ids to 0, while the teams and the roster are taken over regardless.
void UnitDeckPopup::takeCvCData(const char* reply, TeamsMap teams, platform::RefVector<InfoUnit> roster) {
    const auto* info = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readArenaGuildMySlotReply>(reply) : nullptr;
    cvcHeroIds = {info != nullptr ? info->hero_id_1() : 0, info != nullptr ? info->hero_id_2() : 0};
    // The map stores raw pointers that each stand for one counted reference. They have to be given
    // back before the map is overwritten, or the old heroes would never be freed.
    PacketManager::GuildArena::releaseTeams(cvcTeams);
    cvcTeams = std::move(teams);
    cvcRoster = std::move(roster);
    // Highest level first. The stable sort leaves heroes of equal level in the order in which they
    // arrived.
    cvcRoster.stableSort([](const InfoUnit* a, const InfoUnit* b) { return a->getLevel() > b->getLevel(); });
}

// Looks a slot up without changing the map: an unknown team, an unknown slot and an emptied slot
// all give null. Use this one where a read must not add entries.
InfoUnit* UnitDeckPopup::cvcSlotHero(int team, int slot) const {
    const auto side = cvcTeams.find(team);
    if (side == cvcTeams.end()) return nullptr;
    const auto held = side->second.find(slot);
    return held != side->second.end() ? held->second : nullptr;
}

// Unlike cvcSlotHero, this adds a null entry for a slot that has none. The entry stays, so the
// team's size grows and the next save sends that slot as empty.
InfoUnit* UnitDeckPopup::readCvCSlot(int team, int slot) { return cvcTeams[team][slot]; }

// Returns a copy ordered by slot, so callers do not depend on the map's own order. Null heroes are
// kept, because a save has to report emptied slots; callers that want heroes must test for null.
// The pointers are borrowed and carry no reference of their own.
std::vector<std::pair<int, InfoUnit*>> UnitDeckPopup::cvcTeamEntries(int team) const {
    std::vector<std::pair<int, InfoUnit*>> entries;
    const auto side = cvcTeams.find(team);
    if (side == cvcTeams.end()) return entries;
    entries.assign(side->second.begin(), side->second.end());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

platform::RefVector<InfoUnit> UnitDeckPopup::getCurrentCvCTeam() const {
    platform::RefVector<InfoUnit> heroes;
    if (isCvC)
        for (const auto& [slot, hero] : cvcTeamEntries(cvcTeamNumber))
            if (hero != nullptr) heroes.pushBack(hero);
    return heroes;
}

int UnitDeckPopup::getEnteredClass(int team, int c) const {
    int count = 0;
    for (const auto& [slot, hero] : cvcTeamEntries(team))
        if (hero != nullptr && enteredClassOf(hero) == c) ++count;
    return count;
}

// The two modes answer different questions. With a limit of 4 and four heroes of the class, the
// plain mode says true, as no further hero fits, while the strict mode says false, as the team is
// still allowed. A fifth hero makes both true. Drawing uses the plain mode and startCvC the strict
// one.
bool UnitDeckPopup::isFullEnteredClass(int team, int c, bool strict) const {
    const int n = getEnteredClass(team, c);
    return strict ? n > classLimit() : n >= classLimit();
}

// Kind i and value i form one condition, and a single match bans the hero. The loop ends with the
// shorter list, so an unpaired entry is ignored. A key of 27 selects rule 7; with no such rule
// nobody is banned.
bool UnitDeckPopup::isCvCBanned(const InfoUnit* hero) const {
    const InfoGuildBan* ban = GameManager::getInstance().guild().GetGuildBanInfo(cvcBanKey % 10);
    if (hero == nullptr || ban == nullptr) return false;
    const std::vector<int>& kinds = ban->getBanTypes();
    const std::vector<int>& values = ban->getBanIdxs();
    for (std::size_t i = 0; i < kinds.size() && i < values.size(); ++i)
        if (isBanUnit(hero, kinds[i], values[i])) return true;
    return false;
}

// The pool only grows. New cells stay hidden until a draw fills them, and a failed creation ends
// the growth early, so draw code has to loop over listCells and not over the count it asked for.
void UnitDeckPopup::ensureListCells(std::size_t count) {
    while (listCells.size() < count) {
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_DECK_POPUP, static_cast<InfoCharacter*>(nullptr), listView,
                                          [this](CellUnit* tapped) { onClick_UnitListSelect(tapped); });
        if (cell == nullptr) return;
        cell->setVisible(false);
        listView->getContainer()->addChild(cell);
        listCells.pushBack(cell);
    }
}

void UnitDeckPopup::drawCvC() {
    const UserInfo& user = UserInfo::getInstance();
    petTabIcon->setVisible(false);
    zuvuvorTabIcon->setVisible(false);
    battleScoreNode->setVisible(false);
    const int tab = getTabType();
    const bool teamView = tab == TAB_CVC_TEAM;
    const int limit = classLimit();
    // Indexed directly by class number 1 to 5; entry 0 is unused. It is filled once here so that
    // the list loop need not recount the team for each hero.
    bool full[kCvcClasses + 1] = {};
    for (int c = 1; c <= kCvcClasses; ++c) full[c] = isFullEnteredClass(cvcTeamNumber, c, false);
    cvcMatchButton->setVisible(teamView);
    drawClassCountBar(teamView);

    // A slot read past the team's entries joins it, so a hero behind a gap the server left still
    // shows in its own cell.
    const auto& shownTeam = cvcTeams[cvcTeamNumber];
    // Entries are counted, not slot numbers. With heroes in slots 1 and 3 the size is 2; reading
    // slot 2 adds an empty entry and makes it 3, so the next pass still reaches slot 3, and the
    // one after that stops.
    for (std::size_t i = 0; i < slotCells.size(); ++i) {
        CellUnit* cell = slotCells.at(i);
        InfoUnit* hero = nullptr;
        if (!teamView) {
            hero = i < cvcHeroIds.size() && cvcHeroIds[i] != 0 ? user.getCharacter(cvcHeroIds[i]) : nullptr;
        } else if (shownTeam.size() > i) {
            hero = readCvCSlot(cvcTeamNumber, static_cast<int>(i) + 1);
        }
        cell->setInfo(hero);
        cell->setIsPet(false);
        cell->setVisible(true);
        cell->isSupporter(false);
        cell->redraw(false);
        // Slot cells survive from one redraw to the next, so a mark from the previous draw has to
        // go before the limit is checked again.
        cell->hideBan();
        if (!teamView) cell->showAlarm(heroTranscends(hero));
        // Marks all heroes of an overfilled class, not just the surplus. With a limit of 3 and
        // four heroes of one class in the team, all four carry the mark.
        if (teamView && hero != nullptr && getEnteredClass(cvcTeamNumber, enteredClassOf(hero)) > limit) cell->showBan();
    }

    std::vector<InfoUnit*> list;
    if (teamView) {
        for (InfoUnit* hero : cvcRoster)
            if (passesClassFilter(hero)) list.push_back(hero);
    } else {
        list = user.getCharacter();
    }
    ensureListCells(list.size());
    for (std::size_t i = 0; i < listCells.size(); ++i) {
        CellUnit* cell = listCells.at(i);
        // The pool can be larger than the current list. The surplus cells are emptied as well as
        // hidden, so they hold no hero from an earlier list.
        if (i >= list.size()) {
            cell->setInfo(nullptr);
            cell->setVisible(false);
            continue;
        }
        cell->setVisible(true);
        cell->setIsPet(false);
        cell->isSupporter(false);
        cell->getButton()->setEnabled(true);
        cell->setInfo(list[i]);
        placeListCell(cell, static_cast<int>(i));
        cell->redraw(isEquip(cell));
        if (!teamView) {
            cell->showAlarm(heroTranscends(list[i]));
            continue;
        }
        const int own = list[i]->getClassType();
        // The range tests stand before the array read because a class outside 1 to 5 has no entry
        // in full. Heroes not yet taken whose class has no room left get the mark.
        if (cell->isTaken() || own < 1 || own > kCvcClasses || !full[own]) {
            cell->hideBan();
        } else {
            cell->showBan();
        }
    }
}

// Both branches start from the tapped list cell but save differently. A hero pick sends one slot
// and waits for the server's data, while a team pick changes cvcTeams at once and then sends all
// teams.
void UnitDeckPopup::pickCvC(CellUnit* cell) {
    InfoUnit* hero = dynamic_cast<InfoUnit*>(cell->getInfo());
    if (hero == nullptr) return;
    if (getTabType() == TAB_CVC_HERO) {
        int slot = 0;
        if (slotCells.size() >= 2 && slotCells.at(0)->isTaken()) {
            slot = 0;
        } else if (slotCells.size() >= 2 && slotCells.at(1)->isTaken()) {
            slot = 1;
        } else {
            // With neither of the first two cells reporting taken, picks alternate: the last slot
            // was 1, so this one is 0, and the next will be 1 again.
            slot = cvcNextHeroSlot == 0 ? 1 : 0;
        }
        cvcNextHeroSlot = slot;
        updateCompanyArenaSlot(hero->getIdx(), slot);
        return;
    }
    const int free = firstFreeSlot();
    if (free == 0) return;
    cvcLoading();
    // A reference into the map, so the assignment below changes the team itself. A missing entry
    // is created as null, which is why the old hero is tested before its release.
    InfoUnit*& held = cvcTeams[cvcTeamNumber][free];
    // The holder's own reference, taken before the old one goes; not a request hold.
    static_cast<platform::Ref*>(hero)->retain();
    if (held != nullptr) static_cast<platform::Ref*>(held)->release();
    held = hero;
    updateCompanyArenaTeam();
}

void UnitDeckPopup::emptyCvC(CellUnit* cell) {
    if (getTabType() == TAB_CVC_HERO) {
        rules_::toast(Language::Lang("common_1740"));
        return;
    }
    cvcLoading();
    // The tag set in changeEquipType is the slot number counted from 1, which is also the map key.
    // The entry is set to null instead of erased, so the save still names the slot, with ids of 0.
    InfoUnit*& held = cvcTeams[cvcTeamNumber][cell->getTag()];
    if (held != nullptr) static_cast<platform::Ref*>(held)->release();
    held = nullptr;
    updateCompanyArenaTeam();
}

// Expects the caller to have raised the cover, and lowers it on each way out: refusal, success and
// the failure callback.
void UnitDeckPopup::updateCompanyArenaTeam() {
    std::vector<PacketManager::GuildArena::SlotEntry> entries;
    for (int team = 1; team <= kCvcTeamCount; ++team) {
        for (const auto& [slot, hero] : cvcTeamEntries(team))
            entries.push_back({team, slot, hero != nullptr ? hero->getUserIdxForCvC() : 0,
                               hero != nullptr ? hero->getRosterIdForCvC() : 0u});
    }
    const platform::RefPtr<UnitDeckPopup> keep(this);
    PacketManager::GuildArena::updateGuildArenaSlotList(entries, [this, keep](int result) {
        if (result != 0) {
            cvcLoaded();
            cvcAlert(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
            // The change stays for another try: every save sends all three teams as the popup
            // holds them, so the next one that is taken stores it.
            drawTabs();
            redrawUI(true);
            return;
        }
        if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kPortraitTeamChange, 0, 0);
        cvcLoaded();
        drawTabs();
        redrawUI(true);
    }, [keep] { cvcLoaded(); });
}

// Raises its own cover, unlike the team save. Nothing changes locally before the answer, so a
// refusal needs a message but no redraw. On success the player's data is read again, since
// takeCvCData is what refreshes cvcHeroIds.
void UnitDeckPopup::updateCompanyArenaSlot(int characterId, int slot) {
    cvcLoading();
    const platform::RefPtr<UnitDeckPopup> keep(this);
    PacketManager::GuildArena::updateGuildArenaSlot(characterId, slot, [this, keep](int result) {
        cvcLoaded();
        if (result != 0) {
            cvcAlert(result == kCvcHeroRefused ? Language::Lang("common_1740")
                                               : ZubUtils::format(Language::Lang("common_1004").c_str(), result));
            return;
        }
        cvcLoading();
        PacketManager::GuildArena::readGuildArenaMyInfo(
            [this, keep](const char* info, TeamsMap teams, platform::RefVector<InfoUnit> roster) {
                takeCvCData(info, std::move(teams), std::move(roster));
                if (GameScene* scene = GameScene::getInstance())
                    scene->checkPortraitCondition(kPortraitTeamChange, 0, 0);
                cvcLoaded();
                drawTabs();
                redrawUI(true);
            });
    }, [keep] { cvcLoaded(); });
}

// Shows one of the two start buttons according to the battles already fought. The visibility of
// priceStartButton also serves as state: startCvC and recvCvCMatchingUserInfo read it to decide
// whether the battle costs gems.
void UnitDeckPopup::setCvCEnterButtons() {
    const int tab = getTabType();
    if (tab == TAB_CVC_HERO || tab == TAB_CVC_TEAM) {
        if (const InfoGuildBan* ban = GameManager::getInstance().guild().GetGuildBanInfo(cvcBanKey % 10)) {
            const std::vector<int>& kinds = ban->getBanTypes();
            const std::vector<int>& values = ban->getBanIdxs();
            for (std::size_t i = 0; i < 3 && i < kinds.size() && i < values.size(); ++i)
                setCellEnable(kinds[i], values[i], 0);
        }
    }
    formationButton->setVisible(tab == TAB_CVC_TEAM);
    titleLabel->setString(Language::Lang("common_519"));
    priceStartButton->setVisible(false);
    startButton->setVisible(true);
    const int n = UserInfo::getInstance().guildArenaValue;
    const int free = rules_::setting(kCvcFreeBattles);
    const int extra = rules_::setting(kCvcExtraBattles);
    // Suppose 3 free and 2 extra battles. After 1 battle the text gets 2 of 3. After 4, the price
    // button gets 3 + 2 - 4 = 1 of 2. After 5 the plain button is back, but disabled.
    if (n < free) {
        startButton->setText(ZubUtils::format(Language::Lang("common_676").c_str(), free - n, free), 0);
        startButton->setEnabled(true);
    } else if (n < free + extra) {
        startButton->setVisible(false);
        priceStartButton->setVisible(true);
        priceStartButton->setPriceText(std::to_string(rules_::setting(kCvcBattlePrice)), 0);
        priceStartButton->setTitleText(
            ZubUtils::format(Language::Lang("common_1093").c_str(), free + extra - n, extra), 0);
        priceStartButton->setEnabled(true);
    } else {
        startButton->setText(Language::Lang("common_1218"), 0);
        startButton->setEnabled(false);
    }
}

// The checks run in a fixed order and the first that fails is the one reported: banned heroes,
// class limit, an empty team, gems, and last the question about unused heroes. Nothing is sent or
// charged before all have passed.
void UnitDeckPopup::startCvC() {
    int bannedInRoster = 0;
    for (const InfoUnit* hero : cvcRoster)
        if (isCvCBanned(hero)) ++bannedInRoster;
    int reportedTeam = 0;
    bool overflow = false;
    for (int team = 1; team <= kCvcTeamCount; ++team) {
        for (int c = 1; c <= kCvcClasses && !overflow; ++c) overflow = isFullEnteredClass(team, c, true);
        // This loop goes on after a hit, so the highest team number wins: banned heroes in teams 1
        // and 3 are reported for team 3.
        for (int slot = 1; slot <= kCvcTeamSlots; ++slot)
            if (isCvCBanned(readCvCSlot(team, slot))) reportedTeam = team;
    }
    if (reportedTeam != 0) {
        cvcAlert(ZubUtils::format(Language::Lang("common_2295").c_str(), reportedTeam));
        return;
    }
    if (overflow) {
        cvcAlert(Language::Lang("company_competition_err_01"));
        return;
    }
    int placed = 0;
    for (int team = 1; team <= kCvcTeamCount; ++team) {
        int held = 0;
        for (int slot = 1; slot <= kCvcTeamSlots; ++slot)
            if (readCvCSlot(team, slot) != nullptr) ++held;
        if (held == 0) {
            cvcAlert(Language::Lang("common_309"));
            return;
        }
        placed += held;
    }
    if (priceStartButton->isVisible() &&
        UserInfo::getInstance().getGoods(kCvcGems) < static_cast<std::uint32_t>(rules_::setting(kCvcBattlePrice))) {
        rules_::toast(Language::Lang("common_611"));
        return;
    }
    // Asks for confirmation if a place is free and an allowed hero is left over. With 20 in the
    // roster and 2 banned, 17 placed heroes lead to the question and 18 do not. With all 30 places
    // filled it is never asked.
    if (placed <= kCvcTeamCount * kCvcTeamSlots - 1 && placed < static_cast<int>(cvcRoster.size()) - bannedInRoster) {
        const platform::RefPtr<UnitDeckPopup> keep(this);
        PopupManager::getInstance()->showAlertPopup(
            PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_1763"),
            [this, keep] {
                sendCvCMatchingUserInfo();
            },
            [keep] {});
        return;
    }
    sendCvCMatchingUserInfo();
}

// The two team maps arrive with references that the receiver has to give back. Without a popup
// that happens here; otherwise the duty passes on with the moved maps.
void UnitDeckPopup::sendCvCMatchingUserInfo() {
    cvcLoading();
    PacketManager::GuildArena::readGuildArenaMatchingInfo([](const char* reply, TeamsMap mine, TeamsMap enemy) {
        // The popup may be gone by the time the match arrives; the HUD's one instance is asked anew.
        UnitDeckPopup* popup = GameSceneUI::getInstance() != nullptr ? UnitDeckPopup::shared() : nullptr;
        if (popup == nullptr) {
            cvcLoaded();
            PacketManager::GuildArena::releaseTeams(mine);
            PacketManager::GuildArena::releaseTeams(enemy);
            return;
        }
        popup->recvCvCMatchingUserInfo(reply, std::move(mine), std::move(enemy));
    });
}

// Leaves before anything is charged or counted if the HUD or the reply is missing. Otherwise it
// books the battle, closes the popups and fills the arena scene.
void UnitDeckPopup::recvCvCMatchingUserInfo(const char* reply, TeamsMap mine, TeamsMap enemy) {
    cvcLoaded();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || reply == nullptr) {
        PacketManager::GuildArena::releaseTeams(mine);
        PacketManager::GuildArena::releaseTeams(enemy);
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    // Has to run before the popup closes, while the button still shows which kind of battle was
    // started. Price and counter are booked in the local user data here.
    if (priceStartButton->isVisible()) {
        user.subGoods(kCvcGems, static_cast<std::uint32_t>(rules_::setting(kCvcBattlePrice)));
        hud->drawTopInfo();
    }
    ++user.guildArenaValue;
    hidePopup();
    if (PopupBase* arenaHub = hud->getPopup("CompanyArenaPopup")) arenaHub->hidePopup();
    const auto* match = flatbuffers::GetRoot<proto::proto_arenaGuildMatchingInfoReply>(reply);
    const std::string name = match->opponent_name() != nullptr ? match->opponent_name()->str() : std::string();
    user.setArenaAutoEnable(false);
    platform::Scene* scene = ArenaScene::createScene();
    platform::Director::getInstance()->pushScene(scene);
    // The instance is asked for after the scene has been created and pushed. Both teams are handed
    // over before the positions are set and the fight starts.
    if (ArenaScene* arena = ArenaScene::getInstance()) {
        arena->setOtherDataForCvC(match->opponent_index(), name, match->opponent_value_6(), match->opponent_value_7(),
                                  {match->opponent_value_3(), match->opponent_value_4(), match->opponent_value_5()});
        arena->setMyDataForCvC(mine);
        arena->setEnemyDataForCvC(enemy);
        arena->setReadyPosition();
        arena->startRankArena();
    }
    // Comes after the arena has been given the maps, and outside the branch, so the references are
    // returned even when there is no arena instance.
    PacketManager::GuildArena::releaseTeams(mine);
    PacketManager::GuildArena::releaseTeams(enemy);
}
