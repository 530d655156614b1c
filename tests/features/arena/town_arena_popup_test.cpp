// The arena hub: its matching button's face, the closed arena, the season time, the battle buttons'
// entry checks, the matching wait and the opponent handed to the arena scene, the ranking rows and
// the grade pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_rows.h"
#include "data/characters/character_tables.h"
#include "data/equipment/equipment_rows.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/guild/info_guild.h"
#include "data/json_row.h"
#include "data/row_json.h"
#include "data/records/info_equip.h"
#include "data/skills/struct_job_skill.h"
#include "features/arena/arena_matching_probe.h"
#include "features/arena/town_arena_fixture.h"
#include "features/arena/town_arena_matching_popup.h"
#include "features/arena/town_new_arena_popup.h"
#include "ranking_generated.h"
#include "team_generated.h"
#include "timers_generated.h"
#include "platform/core/autorelease_pool.h"
#include "platform/core/random.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/arena/arena_scene.h"
#include "scene/content_deck/content_deck_manager.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "toolkit/zub_sprite_button.h"
#include "support/language_texts.h"
#include "ui/popups/count_popup.h"
#include "ui/rank/cell_arena_grade.h"
#include "ui/rank/cell_rank_list.h"
#include "features/content_entry/arena_content_popup.h"
#include "features/content_entry/player_deck_popup.h"

namespace arena_hub_test {
namespace {

class TownArenaPopupTest : public TownArenaTest {
protected:
    static std::string L(const char* key) { return Language::Lang(key); }
    // These two helpers read what the button displays, so a test checks the written text and not
    // the state behind it.
    static std::string caption(const TownArenaPopup& hub) { return hub.matchingCaption->getString(); }
    static std::string count(const TownArenaPopup& hub) { return hub.matchingCount->getString(); }
    std::vector<std::string> values() const {
        std::vector<std::string> shown;
        for (const ZubNode::ZubLabel* label : hub->valueLabels) shown.push_back(label->getString());
        return shown;
    }
    bool buttonsEnabled(bool enabled) const {
        // The answer is true only when the four buttons agree with the argument. With a mix of
        // enabled and disabled ones, both buttonsEnabled(true) and buttonsEnabled(false) are
        // false.
        for (const auto* button : {hub->seasonRankButton, hub->trainingButton, hub->matchingButton, hub->autoButton})
            if (button->isEnabled() != enabled) return false;
        return true;
    }
    // Null means that the HUD holds no popup of that name, which is how the tests prove that one
    // was closed or not opened.
    PopupBase* listed(const char* name) const { return hud->getPopup(name); }
};

TEST_F(TownArenaPopupTest, TheMatchingButtonShowsFreeEntriesTicketsOrTheGrandArenasFreeEvent) {
    UserInfo& user = UserInfo::getInstance();
    openHub();
    EXPECT_EQ(caption(*hub), L("common_678"));
    EXPECT_EQ(count(*hub), "(2/5)");
    EXPECT_FALSE(hub->matchingTicketIcon->isVisible());

    // With no free entry left the button turns to tickets. It shows the price of one match, "x1",
    // and not the 3 tickets held.
    answerRead(kRankRead, 0);
    user.setItem(401, 3);
    // The hub is still visible here, so openHub's first wait ends at once and settleReads is what
    // waits for the new replies.
    openHub();
    EXPECT_TRUE(hub->matchingTicketIcon->isVisible());
    EXPECT_EQ(caption(*hub), L("common_1230"));
    EXPECT_EQ(count(*hub), "x1");
    hub->hidePopup();

    // The grand arena while its free event runs: the caption alone, centred.
    user.setArenaSelectType(1);
    // The event has to be in place before the opening. It replaces both the count and the ticket
    // icon, whatever the free entries in the read say.
    user.addEvent(1, 7, false, 3600);
    openHub();
    EXPECT_EQ(caption(*hub), L("common_678"));
    EXPECT_FALSE(hub->matchingCount->isVisible());
    EXPECT_FALSE(hub->matchingTicketIcon->isVisible());
    EXPECT_FLOAT_EQ(hub->matchingCaption->getPositionX(), hub->matchingButton->getContentSize().width * 0.5f);
    // The fixture's TearDown doesn't touch events, so a running one would make the grand arena
    // free in later tests too.
    user.clearEvents();
}

// The keeper speaks under its first name in the rank arena; the grand arena writes its grand name,
// "grand" after the first key's 14th character, into the record's second key and speaks under it.
TEST_F(TownArenaPopupTest, TheGrandArenaNamesItsKeeperUnderTheGrandKeyOfTheRecord) {
    // This is the record the fixture put in the town, looked up by type 4 and number 1. The
    // pointer is held across both openings, so it shows what the hub writes into it.
    const InfoNpc* npc = GameManager::getInstance().world().GetNpcInfo(static_cast<E_NPCTYPE>(4), kTown, 1);
    ASSERT_NE(npc, nullptr);
    openHub();
    EXPECT_EQ(hub->npcNameLabel->getString(), L("npc_name_301_arena_keeper"));
    // The second key is still empty after a rank arena opening, so the name found below must come
    // from the grand one.
    EXPECT_EQ(npc->getNameKey2(), "");
    hub->hidePopup();

    UserInfo::getInstance().setArenaSelectType(1);
    openHub();
    // "npc_name_301_a" is 14 characters long, so "grand" lands in the middle of "arena":
    // "npc_name_301_a" + "grand" + "rena_keeper". The odd spelling is the key that is looked up.
    EXPECT_EQ(npc->getNameKey2(), "npc_name_301_agrandrena_keeper");
    EXPECT_EQ(npc->getNameKey(), "npc_name_301_arena_keeper");
    EXPECT_EQ(hub->npcNameLabel->getString(), L("npc_name_301_agrandrena_keeper"));
}

// The grade and season tabs carry their marks on the device's first arena hub only; a tab pressed
// clicks, shows its page and drops its mark, and hiding brings the ranking tab back.
TEST_F(TownArenaPopupTest, TheFirstHubMarksTheGradeTabsAndATabShowsItsPage) {
    // With true as its last argument the call writes the value, with false it reads the stored
    // one. Writing false makes this opening count as the device's first.
    ZubUtils::UserDefaultBool("IS_FIRST_SHOW_ARENA_POPUP", false, true);
    openHub();
    EXPECT_TRUE(hub->tabAlarms[1]->isVisible());
    EXPECT_TRUE(hub->tabAlarms[2]->isVisible());
    // The flag is spent by the opening itself, before a tab is pressed.
    EXPECT_TRUE(ZubUtils::UserDefaultBool("IS_FIRST_SHOW_ARENA_POPUP", false, false));
    // The shown tab pressed again does nothing, silently; another one clicks.
    const auto tabSounds = [this](int tab) {
        // The engine's record and the loaded sounds are both dropped before each tap, so a click
        // from an earlier tap can't count for this one.
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        tapButton(hub->tabButtons[static_cast<std::size_t>(tab)]);
        return soundRequested("sound/ui/ui_button.mp3");
    };
    // Tab 0 is the one a fresh hub shows, so this tap changes nothing.
    EXPECT_FALSE(tabSounds(0));
    EXPECT_EQ(hub->getCurrentTab(), 0);
    EXPECT_TRUE(tabSounds(1));
    EXPECT_EQ(hub->getCurrentTab(), 1);
    EXPECT_FALSE(hub->tabAlarms[1]->isVisible());
    // A tap drops the mark of its own tab and leaves the other tab's alone.
    EXPECT_TRUE(hub->tabAlarms[2]->isVisible());
    EXPECT_TRUE(hub->tabPages[1]->isVisible());
    EXPECT_FALSE(hub->tabPages[0]->isVisible());
    EXPECT_EQ(hub->tabMarker->getPosition(), hub->tabButtons[1]->getPosition());
    hub->hidePopup();
    EXPECT_EQ(hub->getCurrentTab(), 0);

    openHub();
    // Tab 2 was never pressed, yet its mark is gone: the stored flag decides at the opening, not
    // whether the tab was visited.
    EXPECT_FALSE(hub->tabAlarms[2]->isVisible());
    EXPECT_TRUE(hub->tabPages[0]->isVisible());
    // The flag lives in the user defaults, which TearDown doesn't reset, so it is put back by
    // hand.
    ZubUtils::UserDefaultBool("IS_FIRST_SHOW_ARENA_POPUP", false, true);
}

TEST_F(TownArenaPopupTest, AClosedArenaDisablesTheButtonsAndTheStandingAndTheSeasonTimeIsWritten) {
    UserInfo& user = UserInfo::getInstance();
    // The 30 is the closing timer of the read. It is above 0, so the rank arena counts as closed
    // even though 2 free entries are left.
    answerRead(kRankRead, 2, 30);
    openHub();
    // The buttons follow the hub's once-a-second redraw.
    stepSeconds(1.05f);
    EXPECT_TRUE(buttonsEnabled(false));
    EXPECT_TRUE(hub->closedLabel->isVisible());
    EXPECT_EQ(hub->seasonLabel->getString(), L("common_940"));
    hub->hidePopup();

    // The grand arena closed by its own timer: no closed label, the standing reads "-".
    user.setTimer(6, UserInfo::kNoTimer, UserInfo::kNoTimer, UserInfo::kNoTimer);
    user.setArenaSelectType(1);
    answerRead(kGrandRead, 2, 30);
    openHub();
    stepSeconds(1.05f);
    // Confirms that the rank arena's timer is idle, so the disabled buttons below can't be its
    // doing.
    EXPECT_LT(user.getCoolTime(6), 1);
    EXPECT_TRUE(buttonsEnabled(false));
    EXPECT_FALSE(hub->closedLabel->isVisible());
    EXPECT_EQ(values(), (std::vector<std::string>{"-", "-", "-", "-"}));
    hub->hidePopup();

    // The grand arena's closing timer is stopped before the hub goes back to the rank arena, whose
    // new read brings no closing time.
    user.setTimer(22, UserInfo::kNoTimer, UserInfo::kNoTimer, UserInfo::kNoTimer);
    user.setArenaSelectType(0);
    answerRead(kRankRead, 2);
    openHub();
    stepSeconds(1.05f);
    EXPECT_TRUE(buttonsEnabled(true));
    user.setTimer(5, 444000, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
    // Draws the time directly, without waiting for the next once-a-second redraw, so the remaining
    // time is still the one just set.
    hub->drawTime();
    EXPECT_EQ(hub->seasonLabel->getString(), L("common_939"));
    // 444000 s are 5 days (432000) with 12000 s left, which are 3 hours (10800) and 20 minutes
    // (1200).
    EXPECT_EQ(ZubUtils::convertNumberToTime(444000, ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES),
              ZubUtils::format(Language::Lang("common_168").c_str(), 5, 3, 20));
    // The plate follows the text: its width is the label's plus 20, so a longer translation widens
    // it.
    EXPECT_FLOAT_EQ(hub->seasonPlate->getContentSize().width, hub->seasonLabel->getContentSize().width + 20.0f);
}

TEST_F(TownArenaPopupTest, TheBattleButtonsCheckTheArenaAndTheEntryThenOpenTheDeck) {
    UserInfo& user = UserInfo::getInstance();
    openHub();
    auto* deck = dynamic_cast<ArenaContentPopup*>(hud->getContentDeckManager()->getArena());
    ASSERT_NE(deck, nullptr);

    // Timer 6 with 5 left closes the rank arena. The arena check comes before the entry check, so
    // the 2 free entries from the read don't help.
    user.setTimer(6, 5, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
    hub->onClick_Matching(hub->matchingButton);
    EXPECT_EQ(alertText(), L("common_1017") + "|" + L("common_973"));
    EXPECT_EQ(deck->getMatchingType(), ArenaContentPopup::MATCHING_RANK) << "nothing opened";
    PopupManager::getInstance()->hideAlertPopup();
    // Without this the closed arena would answer the next press as well, and the entry check would
    // never be reached.
    user.setTimer(6, UserInfo::kNoTimer, UserInfo::kNoTimer, UserInfo::kNoTimer);

    // Both sources must be empty for the refusal: index 0 is the rank arena's free entries, and
    // item 401 is its ticket.
    user.arenaStanding.freeMatches[0] = 0;
    user.setItem(401, 0);
    hub->onClick_Matching(hub->matchingButton);
    EXPECT_EQ(alertText(), L("common_1017") + "|" + L("common_1622"));
    PopupManager::getInstance()->hideAlertPopup();

    // Training needs no entry.
    hub->onClick_Matching(hub->trainingButton);
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(deck->getMatchingType(), ArenaContentPopup::MATCHING_NAMED);

    // 3 free entries and 2 tickets make the 5 that the count popup's slider is expected to end at.
    user.arenaStanding.freeMatches[0] = 3;
    user.setItem(401, 2);
    // A leftover progress of 4 is planted so that its return to 0 on confirming can be seen.
    user.setArenaAutoCur(4);
    hub->onClick_Matching(hub->autoButton);
    CountPopup* chooser = nullptr;
    // The chooser is found by its type in the HUD's list. If there were several, the last one
    // listed would be taken.
    for (PopupBase* popup : hud->popupList)
        if (auto* found = dynamic_cast<CountPopup*>(popup)) chooser = found;
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getSliderMaximum(), 5);
    // The deck still holds the type that training gave it, which is why the order of these presses
    // matters.
    EXPECT_EQ(deck->getMatchingType(), ArenaContentPopup::MATCHING_NAMED) << "the deck waits for the count";
    // Confirming 3 stores 3 as the number of repeated matches, starts their counter at 0 and only
    // then opens the deck for repeating.
    chooser->setSliderValue(3);
    chooser->onClick_Confirm();
    EXPECT_TRUE(user.getArenaAutoEnable());
    EXPECT_EQ(user.getArenaAutoMax(), 3);
    EXPECT_EQ(user.getArenaAutoCur(), 0);
    EXPECT_EQ(deck->getMatchingType(), ArenaContentPopup::MATCHING_REPEAT);
}

TEST_F(TownArenaPopupTest, OneMatchingWaitSendsTheRequestBetweenOneAndTwoSecondsLater) {
    openHub();
    // The code 51 is a refusal, so the request can be answered without an arena scene opening
    // behind the test.
    answer(kMatching, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_matchingUserReply(fbb, 51);
    }));
    // Forgets the hub's own reads, so that the matching request is the only path left to find.
    transport->forgetTransfers();
    hub->showMatchingPopup("");
    PopupBase* wait = listed(TownArenaMatchingPopup::kName);
    ASSERT_NE(wait, nullptr);
    hub->showMatchingPopup("");
    int waits = 0;
    for (PopupBase* popup : hud->popupList)
        if (popup->getName() == TownArenaMatchingPopup::kName) ++waits;
    EXPECT_EQ(waits, 1) << "a second start opens no second wait";
    // The delay is drawn at random for each wait, so the test reads it and steps relative to it.
    const float delay = dynamic_cast<TownArenaMatchingPopup*>(wait)->getWait();
    EXPECT_GE(delay, 1.0f);
    EXPECT_LT(delay, 2.0f);
    // Steps to 0.05 s before the end, where nothing may have been sent, then 0.1 s on to 0.05 s
    // past it. For a wait of 1.4 s these are 1.35 s and 1.45 s.
    stepSeconds(delay - 0.05f);
    EXPECT_TRUE(sentPaths().empty());
    stepSeconds(0.1f);
    // The request leaves through the main thread's queue, so it needn't be there right after the
    // step.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !sentPaths().empty(); }));
    EXPECT_EQ(sentPaths(), std::vector<std::string>{kMatching});
    // A copy is kept on purpose: GetRoot reads the message in place, so body points into this
    // vector's bytes and is valid only as long as it lives.
    const auto transfers = transport->transfers();
    const auto* body = flatbuffers::GetRoot<proto::proto_getMatchingUser>(transfers.back().body.data());
    ASSERT_NE(body->header(), nullptr);
    // The empty nickname passed to showMatchingPopup arrives in the request, which is what asks
    // for a ranked opponent.
    EXPECT_EQ(body->nickname()->str(), "");
    EXPECT_EQ(listed(TownArenaMatchingPopup::kName), nullptr);
}

// Heroes 101 and 102 (A and B) of the character table, piece 9001 of kind 5 worn by A.
class TownArenaOpponentTest : public TownArenaPopupTest {
protected:
    void SetUp() override {
        TownArenaPopupTest::SetUp();
        // Hero 103 is loaded as well, for the test with three heroes. The rows are taken with
        // is_release set to 1.
        for (int id : {101, 102, 103})
            loadRow("character", loader_test::rowJson(character_rows::hero(id), {{"is_release", "1"}}));
        loadRow("equipment", equipment_rows::piece(9001, 5, 1, 1));
    }
    void TearDown() override {
        auto* director = platform::Director::getInstance();
        // A test may end inside the fight. The scene is popped only when another one lies below
        // it, so the director keeps one to run.
        if (ArenaScene::getInstance() != nullptr && director->getSceneCount() > 1) director->popScene();
        stepSeconds(0.0f);
        platform::AutoreleasePool::getInstance().clear();
        TownArenaPopupTest::TearDown();
        // This drops the hero, costume and piece rows that the tests loaded. It comes last, after
        // the base has finished with the tables.
        GameManager::InitAllData();
    }
    static void loadRow(const char* table, const std::string& json) {
        JsonDocument row;
        row.Parse(json.c_str());
        // A row the table refuses stops here and names itself, since a missing hero would
        // otherwise surface later as a wrong team.
        ASSERT_TRUE(GameManager::getInstance().LoadTableRow(table, true, row)) << table << " " << json;
        support::settleMainThread();
    }
    // The matching reply: the heroes in order, the board, A wearing unique id 55 (and 66 unknown).
    void answerOpponent(std::uint8_t result, const std::vector<int>& heroes,
                        const std::vector<proto::proto_matchingBoard>& board,
                        const std::vector<proto::proto_matchingCostume>& costumes = {}) {
        answer(kMatching, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<proto::proto_matchingHero> list;
            for (int id : heroes)
                list.emplace_back(id, 10, id == 101 ? 55 : 0, id == 101 ? 66 : 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            std::vector<flatbuffers::Offset<proto::proto_matchingEquipment>> pieces{
                proto::Createproto_matchingEquipmentDirect(fbb, 9001, 55, 1, 4, nullptr, 0, "")};
            const auto info = proto::Createproto_matchingUserInfoDirect(fbb, 901, "Rival", 0, 1100, 1, 0, 0, 0, 0, &list,
                                                                        nullptr, &pieces, nullptr, nullptr, nullptr, &board,
                                                                        costumes.empty() ? nullptr : &costumes);
            // The opponent is sent along even with a refusing result, so a refusal test also shows
            // that the code alone decides.
            return proto::Createproto_matchingUserReply(fbb, result, info);
        }));
    }
    // Back from the fight to the hub, the scene released.
    void leaveFight() {
        // The pop takes effect in the next frame, and clearing the pool releases the scene. Until
        // then ArenaScene::getInstance() isn't null, and the wait in matched() would end on the
        // old fight.
        platform::Director::getInstance()->popScene();
        stepSeconds(0.0f);
        platform::AutoreleasePool::getInstance().clear();
    }
    ArenaScene* matched(const std::string& nickname) {
        // Sends the request without the matching wait in front of it. Null comes back when the
        // match was refused, with the alert left up for the caller to read. An old scene or alert
        // must be gone before the call, because either one ends the wait at once.
        hub->sendMatchingUserInfo(nickname);
        support::pumpMainThreadUntil([] { return ArenaScene::getInstance() != nullptr || PopupManager::getInstance()->isAlertPopup(); });
        return ArenaScene::getInstance();
    }
};

TEST_F(TownArenaOpponentTest, TheSceneGetsTheHeroesReversedOnTheirSlotsAndCells) {
    openHub();
    answerOpponent(0, {101, 102, 103}, {});
    ArenaScene* arena = matched("");
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->enemyUnitInfos.size(), 3u);
    // The reply lists 101, 102, 103 and the scene holds them back to front, so index 0 is the last
    // hero sent. The other tests count on this order too.
    EXPECT_EQ(arena->enemyUnitInfos.at(0)->getIdx(), 103);
    EXPECT_EQ(arena->enemyUnitInfos.at(1)->getIdx(), 102);
    EXPECT_EQ(arena->enemyUnitInfos.at(2)->getIdx(), 101);
    // An empty nickname means a ranked match; a named opponent gives a training match.
    EXPECT_TRUE(arena->isRanked);
    // Worn pieces are matched by unique id: hero 101 names 55, and the reply's piece list has 9001
    // under that id.
    const InfoEquip* relic = arena->enemyUnitInfos.at(2)->getEquipment(1);
    ASSERT_NE(relic, nullptr);
    EXPECT_EQ(relic->getRareLevel(), 1);
    EXPECT_EQ(arena->enemyUnitInfos.at(2)->getEquipment(2), nullptr) << "unique id 66 is in no list";
}

// Costume 40 belongs to hero 102, whose table resource number is another.
TEST_F(TownArenaOpponentTest, ACostumeLevelGoesToTheHeroesOfItsHeroIndex) {
    loadRow("character_costume", loader_test::rowJson(character_rows::costume(40, 102), {}));
    openHub();
    // Costume 40 brings level 7. Costume 99 is in no table, so its level 5 has no hero to go to.
    answerOpponent(0, {101, 102}, {}, {{40, 7}, {99, 5}});
    ArenaScene* arena = matched("");
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->enemyUnitInfos.size(), 2u);
    EXPECT_EQ(arena->enemyUnitInfos.at(0)->getIdx(), 102);
    // Guards the test itself: were the two numbers equal, a match by resource number would pass as
    // well.
    EXPECT_NE(arena->enemyUnitInfos.at(0)->getRid(), 102);
    EXPECT_EQ(arena->enemyUnitInfos.at(0)->getCostumeLv(), 7);
    EXPECT_EQ(arena->enemyUnitInfos.at(1)->getCostumeLv(), 1) << "an unknown costume changes nothing";
}

TEST_F(TownArenaOpponentTest, APlacedHeroKeepsItsSlotAndTheOtherTakesTheFirstFreeOne) {
    openHub();
    // An entry is cell, slot, hero. Cell 7 puts hero 102 on slot 2 and cell 9 names nobody. Cell
    // 60 lies off the board and slot 7 is outside the team, so those two entries count for
    // nothing.
    answerOpponent(0, {101, 102}, {{7, 2, 102}, {9, 0, 0}, {60, 3, 101}, {8, 7, 102}});
    ArenaScene* arena = matched("");
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->enemyUnitInfos.size(), 2u);
    const InfoUnit* b = arena->enemyUnitInfos.at(0);
    const InfoUnit* a = arena->enemyUnitInfos.at(1);
    EXPECT_EQ(b->getIdx(), 102);
    EXPECT_EQ(b->getSlot(), 2);
    // Slot 2 is taken by hero 102, which makes 1 the first free slot. Hero 101 gets it, since its
    // own entry was dropped.
    EXPECT_EQ(a->getSlot(), 1) << "the board entries off the board or the team are left out";
    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getArenaEnemyLocationInSlot(0, 2).location, 7);
    // The slot given out goes to the cell without a hero, so hero 101 stands on cell 9.
    EXPECT_EQ(user.getArenaEnemyLocationInSlot(0, 1).location, 9);
}

// A board entry takes its slot from the free ones only when the team fields its hero: hero 999
// is in no table, so its slot 1 goes to the first hero without one, on the cell without a hero.
TEST_F(TownArenaOpponentTest, ANamedSlotIsTakenOnlyByAHeroTheTeamFields) {
    const struct {
        int named;
        std::vector<int> slots;  // front to back: 102, then 101
        int slotOnCell9;
    } cases[] = {{999, {1, 0}, 1}, {101, {2, 1}, 2}};
    openHub();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        answerOpponent(0, {101, 102}, {{7, 1, c.named}, {9, 0, 0}});
        ArenaScene* arena = matched("");
        ASSERT_NE(arena, nullptr);
        std::vector<int> slots;
        for (const InfoUnit* hero : arena->enemyUnitInfos) slots.push_back(hero->getSlot());
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(UserInfo::getInstance().getArenaEnemyLocationInIndex(0, 9).slot, c.slotOnCell9);
        // Without leaving the fight, the second case would be handed the first case's scene.
        platform::Director::getInstance()->popScene();
        stepSeconds(0.0f);
        platform::AutoreleasePool::getInstance().clear();
    }
}

// A hero named on no slot is unplaced and its cell forgets the last opponent's slot; the cell
// without a hero still hands that hero the first free slot.
TEST_F(TownArenaOpponentTest, AHeroNamedOnNoSlotClearsItsCellAndTakesAFreeSlot) {
    openHub();
    // The first opponent leaves slot 2 on cell 7. The board is kept in UserInfo, so it outlasts
    // the fight.
    answerOpponent(0, {101, 102}, {{7, 2, 102}});
    ASSERT_NE(matched(""), nullptr);
    leaveFight();
    UserInfo& user = UserInfo::getInstance();
    ASSERT_EQ(user.getArenaEnemyLocationInIndex(0, 7).slot, 2);

    // Entries are applied in order. The second one for cell 7 has slot 0 and undoes the first, so
    // hero 102 is unplaced again and slot 2 is free.
    answerOpponent(0, {101, 102}, {{7, 2, 102}, {7, 0, 102}, {9, 0, 0}});
    ArenaScene* arena = matched("");
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->enemyUnitInfos.size(), 2u);
    EXPECT_EQ(arena->enemyUnitInfos.at(0)->getIdx(), 102);
    // 102 stands in front and therefore gets the first free slot, 1, on cell 9. No empty cell is
    // left for 101, which stays at 0.
    EXPECT_EQ(arena->enemyUnitInfos.at(0)->getSlot(), 1);
    EXPECT_EQ(arena->enemyUnitInfos.at(1)->getSlot(), 0);
    EXPECT_EQ(user.getArenaEnemyLocationInIndex(0, 7).slot, 0);
    EXPECT_EQ(user.getArenaEnemyLocationInSlot(0, 1).location, 9);
}

// The opponent's guild and job passives replace the last opponent's in the player state, and the
// worn piece keeps its grade, reinforcement, options in order and sockets.
TEST_F(TownArenaOpponentTest, TheOpponentsPassivesReplaceTheLastOnesAndItsPieceKeepsItsOptions) {
    UserInfo& user = UserInfo::getInstance();
    // Plants leftovers of an earlier opponent: guild passive 77 and one job passive in each of the
    // two lists. The false is the same side that the checks below read back.
    user.getAnotherGuildInfo()->addGuildPassive(77, 1);
    for (int list : {0, 1}) user.addJobPassive(list, 9, 9, 9, false);
    openHub();
    answer(kMatching, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_matchingHero> heroes{
            {101, 10, 55, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
        const std::vector<proto::proto_matchingOption> options{{3, 1.5f}, {4, 2.5f}};
        // The piece carries grade 2, reinforcement 6, two options and its sockets as JSON text,
        // which has to be parsed into two numbers.
        std::vector<flatbuffers::Offset<proto::proto_matchingEquipment>> pieces{proto::Createproto_matchingEquipmentDirect(
            fbb, 9001, 55, 2, 1, &options, 6, "{\"socket1\": 7, \"socket2\": 8}")};
        const std::vector<proto::proto_matchingPassive> guild{{5, 30}};
        const std::vector<proto::proto_matchingJobSkill> first{{1, 2, 3}};
        // Both passives have job type 4, so a list that kept one passive per type would lose the
        // second.
        const std::vector<proto::proto_matchingJobSkill> second{{4, 5, 6}, {4, 7, 8}};
        const auto info = proto::Createproto_matchingUserInfoDirect(fbb, 901, "Rival", 0, 1100, 1, 0, 0, 0, 0, &heroes,
                                                                    nullptr, &pieces, &guild, &first, &second);
        return proto::Createproto_matchingUserReply(fbb, 0, info);
    }));
    ArenaScene* arena = matched("");
    ASSERT_NE(arena, nullptr);
    std::vector<std::pair<int, int>> guildPassives;
    for (const StructGuildSkill& one : user.getAnotherGuildInfo()->getGuildPassive())
        guildPassives.emplace_back(one.getPassive(), one.level);
    // Comparing the whole list proves two things at once: 5 at level 30 has arrived, and 77 is
    // gone.
    EXPECT_EQ(guildPassives, (std::vector<std::pair<int, int>>{{5, 30}}));
    const auto jobs = [&user](int list) {
        std::vector<std::vector<int>> held;
        for (const StructJobSkill& one : user.getJobPassives(list, false))
            held.push_back({one.getJobType(), one.getPassive(), one.getLevel()});
        return held;
    };
    EXPECT_EQ(jobs(0), (std::vector<std::vector<int>>{{1, 2, 3}}));
    EXPECT_EQ(jobs(1), (std::vector<std::vector<int>>{{4, 5, 6}, {4, 7, 8}}));

    ASSERT_EQ(arena->enemyUnitInfos.size(), 1u);
    const InfoEquip* piece = arena->enemyUnitInfos.at(0)->getEquipment(1);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getGrade(), 2);
    EXPECT_EQ(piece->getReinforceLevel(), 6);
    const struct {
        int slot, mark, kind;
        float value;
    } options[] = {{0, 1, 3, 1.5f}, {1, 2, 4, 2.5f}};
    for (const auto& one : options) {
        SCOPED_TRACE(one.slot);
        EXPECT_EQ(piece->getOptionMark(one.slot), one.mark);
        EXPECT_EQ(piece->getOptionKind(one.slot), one.kind);
        EXPECT_FLOAT_EQ(piece->getOptionSlotValue(one.slot), one.value);
    }
    EXPECT_EQ(piece->getSocket1(), 7);
    EXPECT_EQ(piece->getSocket2(), 8);
}

TEST_F(TownArenaOpponentTest, ANicknameTrainsARefusalAlertsAndAnUnknownCodeNamesItself) {
    openHub();
    answerOpponent(0, {101}, {});
    // A nickname makes the fight training, even though the reply is the same as for a ranked
    // match.
    ArenaScene* arena = matched("Rival");
    ASSERT_NE(arena, nullptr);
    EXPECT_FALSE(arena->isRanked);
    platform::Director::getInstance()->popScene();
    stepSeconds(0.0f);
    platform::AutoreleasePool::getInstance().clear();
    // The refusals below expect null from matched(), which holds only when the training scene is
    // really released.
    ASSERT_EQ(ArenaScene::getInstance(), nullptr);

    const struct {
        std::uint8_t result;
        const char* text;
    } refused[] = {{50, "common_1346"}, {51, "common_635"}, {4, "common_1623"}, {9, "common_1004"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.result);
        answerOpponent(c.result, {101}, {});
        EXPECT_EQ(matched(""), nullptr);
        EXPECT_EQ(alertText(), L("common_1017") + "|" + (c.result == 9 ? ZubUtils::format(L(c.text).c_str(), 9) : L(c.text)));
        // The loading cover must come down on a refusal too, or it would keep covering the hub.
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // An alert left up would end the next matched() before its reply came, and the old text
        // would be compared.
        PopupManager::getInstance()->hideAlertPopup();
    }
    // No hero, no fight.
    answerOpponent(0, {}, {});
    EXPECT_EQ(matched(""), nullptr);
    EXPECT_EQ(alertText(), L("common_1017") + "|" + L("common_635"));
}

// No hero the tables know, no fight: the reply leaves the last opponent's board as it was.
TEST_F(TownArenaOpponentTest, AReplyWithoutAKnownHeroLeavesTheLastOpponentsBoard) {
    // An empty team and one whose only hero is in no table must end alike.
    const std::vector<int> teams[] = {{}, {999}};
    openHub();
    answerOpponent(0, {101}, {{9, 0, 0}});
    ASSERT_NE(matched(""), nullptr);
    leaveFight();
    UserInfo& user = UserInfo::getInstance();
    // Hero 101 got the first free slot, 1, on cell 9. This is the state the refused replies must
    // not touch.
    ASSERT_EQ(user.getArenaEnemyLocationInIndex(0, 9).slot, 1);
    for (const std::vector<int>& team : teams) {
        SCOPED_TRACE(team.size());
        // Slot 3 for cell 9 differs from the stored 1, so a board written before the team was
        // checked would show up.
        answerOpponent(0, team, {{9, 3, 0}});
        EXPECT_EQ(matched(""), nullptr);
        EXPECT_EQ(alertText(), L("common_1017") + "|" + L("common_635"));
        EXPECT_EQ(user.getArenaEnemyLocationInIndex(0, 9).slot, 1);
        PopupManager::getInstance()->hideAlertPopup();
    }
}

// A town without an arena keeper still opens the hub, with nobody speaking, then or later.
TEST_F(TownArenaPopupTest, AHubWithoutItsKeeperOpensWithASilentBubble) {
    // The fixture's keeper has number 1, so number 2 finds nobody. openHub asks for number 1,
    // which is why its steps are repeated here.
    hub->showPopup(kTown, 2);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return hub->isVisible(); }));
    settleReads();
    EXPECT_TRUE(hub->contentNode->isVisible());
    // The first step checks the opening. The second lets 10.5 s pass, in which the bubble must not
    // start to speak either.
    for (float seconds : {0.0f, 10.5f}) {
        SCOPED_TRACE(seconds);
        stepSeconds(seconds);
        // No running action and a scale of 0 show that the bubble isn't even on its way to appear.
        EXPECT_EQ(hub->speechBubble->getNumberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(hub->speechBubble->getScale(), 0.0f);
        EXPECT_EQ(hub->speechLabel->getString(), "");
    }
}

// The new arena's kind reads nothing here: its own hub is listed under the loading cover it hides,
// and the next classic opening counts as a change of arena.
TEST_F(TownArenaPopupTest, TheNewArenaKindHandsOverToItsOwnHubWithoutAnArenaRead) {
    UserInfo::getInstance().setArenaSelectType(3);
    transport->forgetTransfers();
    hub->showPopup(kTown, 1);
    EXPECT_NE(listed(TownNewArenaPopup::kName), nullptr);
    // The kind is remembered although the hub itself isn't shown. That makes the later return to
    // kind 0 a change of arena.
    EXPECT_EQ(hub->getShownArenaKind(), 3);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    support::settleMainThread();
    // The hub stays hidden after the queued work has run, so the handover isn't merely a matter of
    // timing.
    EXPECT_FALSE(hub->isVisible());
    // The new arena's hub may send requests of its own, so the check rules out the two classic
    // reads and nothing else.
    for (const std::string& path : sentPaths()) {
        EXPECT_NE(path, kRankRead);
        EXPECT_NE(path, kGrandRead);
    }

    UserInfo::getInstance().setArenaSelectType(0);
    openHub();
    EXPECT_EQ(hub->getShownArenaKind(), 0);
}

TEST_F(TownArenaPopupTest, RankingRowsAreKeptAndFilledInPlace) {
    answerList(kRankList, 0, 10);
    openHub();
    ASSERT_EQ(hub->getRankCells().size(), 10u);
    // The shorter list is read into the open hub. The ten rows stay, and the last seven are
    // hidden, not removed.
    answerList(kRankList, 0, 3);
    hub->sendArenaRankingList();
    settleReads();
    const std::vector<CellRankList*>& rows = hub->getRankCells();
    ASSERT_EQ(rows.size(), 10u);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->isVisible(), i < 3) << i;
    EXPECT_EQ(rows[0]->getNickname(), "P1");
    EXPECT_EQ(rows[2]->getNickname(), "P3");
    // Rows are 134 high, so three make 402. Positions count from the foot: row 0 has its centre at
    // 402 - 67 = 335 and row 2 at 335 - 268 = 67.
    EXPECT_FLOAT_EQ(hub->rankScroll->getContainerSize().height, 402.0f);
    EXPECT_FLOAT_EQ(rows[0]->getPositionY(), 335.0f);
    EXPECT_FLOAT_EQ(rows[2]->getPositionY(), 67.0f);

    answerList(kRankList, 0, 0);
    hub->sendArenaRankingList();
    settleReads();
    for (const CellRankList* row : rows) EXPECT_FALSE(row->isVisible());
    // An empty list shrinks the scroll area to 0, so the old rows leave no blank space to scroll
    // through.
    EXPECT_FLOAT_EQ(hub->rankScroll->getContainerSize().height, 0.0f);

    // A refused list shows no row and still draws the standing.
    answerList(kRankList, 1, 3);
    // The standing already shows the right rank. Overwriting it makes visible that the refused
    // list still leads to a redraw.
    hub->valueLabels[1]->setString("stale");
    hub->sendArenaRankingList();
    settleReads();
    for (const CellRankList* row : rows) EXPECT_FALSE(row->isVisible());
    EXPECT_EQ(hub->valueLabels[1]->getString(), ZubUtils::format(L("common_151").c_str(), 12));
}

// The 690-high paper gives a list 503.7 high: at the top of ten rows the first four lie in the band,
// at its foot the last five.
TEST_F(TownArenaPopupTest, ScrollingShowsOnlyTheNamedRowsInsideTheBand) {
    answerList(kRankList, 0, 10);
    openHub();
    const std::vector<CellRankList*>& rows = hub->getRankCells();
    ASSERT_EQ(rows.size(), 10u);
    // Gives the visible rows by index, so a comparison shows which rows are up and not just how
    // many.
    const auto shown = [&rows] {
        std::vector<int> visible;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->isVisible()) visible.push_back(static_cast<int>(i));
        return visible;
    };
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
    // Offset 0 shows the foot of the list and the minimum offset its top. The two ends show
    // different numbers of rows, so each is checked on its own.
    hub->rankScroll->setContentOffset(platform::Vec2(0.0f, 0.0f));
    EXPECT_EQ(shown(), (std::vector<int>{5, 6, 7, 8, 9}));
    hub->rankScroll->setContentOffset(hub->rankScroll->getMinContainerOffset());
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));

    // Rows emptied by a shorter list stay hidden wherever the list is scrolled.
    answerList(kRankList, 0, 6);
    hub->sendArenaRankingList();
    settleReads();
    hub->rankScroll->setContentOffset(platform::Vec2(0.0f, 0.0f));
    // Scrolling decides visibility among filled rows only. Rows 6 to 9 are still there from the
    // longer list, and showing them by position alone would bring back players that are no longer
    // listed.
    for (std::size_t i = 6; i < rows.size(); ++i) EXPECT_FALSE(rows[i]->isVisible()) << i;
}

// A row hands the record view its player's values: fields 5, 7 and 6 as the three records, the
// grade byte counted from 1.
TEST_F(TownArenaPopupTest, ARankingRowsRecordButtonShowsItsPlayersTeamWithTheGradeCountedFromOne) {
    const struct {
        const char* name;
        int kind;
        std::uint8_t grade;
        const char* teamRead;
    } cases[] = {
        {"rank arena", 0, 0, "v4/user/hero/list/812/1"},
        {"grand arena", 1, 4, "v4/user/hero/list/812/9"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        // The previous case leaves the hub open, so it is closed before the kind changes and the
        // next opening starts afresh.
        if (hub->isVisible()) hub->hidePopup();
        UserInfo::getInstance().setArenaSelectType(static_cast<std::int16_t>(one.kind));
        const auto entriesOf = [&one](flatbuffers::FlatBufferBuilder& fbb) {
            return std::vector<flatbuffers::Offset<proto::proto_arenaRankingEntry>>{
                proto::Createproto_arenaRankingEntryDirect(fbb, 812, "Rin", 1102, 22, 101, 11, 22, 33, "Wolves", 1, 2,
                                                           3, one.grade)};
        };
        if (one.kind == 0) {
            answer(kRankList, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                const auto entries = entriesOf(fbb);
                return proto::Createproto_readArenaRankingListReplyDirect(fbb, 0, &entries);
            }));
        } else {
            answer(kGrandList, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                const auto entries = entriesOf(fbb);
                return proto::Createproto_readArenaGrandRankingListReplyDirect(fbb, 0, 9, &entries);
            }));
        }
        answer(one.teamRead, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
            // An empty team is enough, since the checks below look at the values that come from
            // the row and not from this reply.
            return proto::Createproto_anotherUserTeam(fbb);
        }));
        openHub();
        ASSERT_FALSE(hub->getRankCells().empty());
        // Drops the hub's reads, so that the team read must be the one request the button sends.
        transport->forgetTransfers();
        hub->getRankCells()[0]->getRecordButton()->runClickListener();
        settleReads();
        EXPECT_EQ(sentPaths(), std::vector<std::string>{one.teamRead});
        auto* deck = dynamic_cast<PlayerDeckPopup*>(hud->getPopup("PlayerDeckPopup"));
        ASSERT_NE(deck, nullptr);
        EXPECT_EQ(deck->getEntry().name, "Rin");
        EXPECT_EQ(deck->getEntry().grade, one.grade + 1);
        EXPECT_EQ(deck->getEntry().rank, 22);
        EXPECT_EQ(deck->getEntry().score, 1102u);
        EXPECT_EQ(deck->getEntry().record1, 11);
        // The entry's three records 11, 22, 33 arrive as 11, 33, 22: the second and third change
        // places.
        EXPECT_EQ(deck->getEntry().record2, 33);
        EXPECT_EQ(deck->getEntry().record3, 22);
        deck->hidePopup();
    }
}

// Both reads give grade 1, 1000 points and the record 3, 2, 1; the rank read gives rank 12, the
// grand arena's rank comes from its ranking list (9).
TEST_F(TownArenaPopupTest, TheStandingShowsItsGradeRecordOrGradeZerosNameAndTheGrandRankOfItsList) {
    // Keeps a copy of the texts, because the test swaps in its own formats to make the numbers
    // show in the labels.
    const Language::TextTable before = testing_support::currentTexts();
    Language::TextTable texts = before;
    texts["common_151"] = "rank %d";
    texts["common_148"] = "%d-%d-%d";
    Language::SetTextTable(0, texts);
    for (const char* icon : {"res/icon/arena/tier_101.png", "res/icon/arena/tier_102.png"}) resources.writePng(icon, 8, 8);
    UserInfo& user = UserInfo::getInstance();
    const struct {
        const char* name;
        int kind;
        int records;
        std::uint8_t listResult;
        const char* icon;
        const char* grade;
        const char* rank;
    } cases[] = {
        {"rank arena with its grade's record", 0, 3, 0, "res/icon/arena/tier_102.png", "arena_grade_1", "rank 12"},
        {"grand arena ranked by its list", 1, 3, 0, "res/icon/arena/tier_102.png", "arena_grade_1", "rank 9"},
        {"rank arena without its grade's record", 0, 1, 0, "res/icon/arena/tier_101.png", "arena_grade_0", "rank 12"},
        {"grand arena whose list is refused", 1, 3, 1, "res/icon/arena/tier_102.png", "arena_grade_1", "rank 4"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        if (hub->isVisible()) hub->hidePopup();
        // The helper adds rows without removing old ones. Uncleared, the three records of an
        // earlier case would hide that the third case has just one.
        GameManager::getInstance().rankings().arenaList.clear();
        grades(one.kind, one.records);
        user.setArenaSelectType(static_cast<std::int16_t>(one.kind));
        // Index 1 is the grand arena's rank. An accepted list replaces the 4 with 9; a refused one
        // leaves it standing.
        user.arenaStanding.rank[1] = 4;
        answerList(one.kind == 0 ? kRankList : kGrandList, one.listResult, 3);
        openHub();
        EXPECT_EQ(hub->gradeIcon->getFileName(), one.icon);
        EXPECT_EQ(values(), (std::vector<std::string>{one.grade, one.rank, "1000", "3-2-1"}));
        EXPECT_FALSE(hub->closedLabel->isVisible());
        const ZubNode::ZubLabel* points = hub->valueLabels[2];
        // The icon follows the number: it sits 30 past the label's scaled width, so a longer score
        // pushes it along.
        EXPECT_FLOAT_EQ(hub->pointIcon->getPositionX(),
                        points->getPositionX() + points->getContentSize().width * points->getScaleX() + 30.0f);
        EXPECT_FLOAT_EQ(hub->pointIcon->getPositionY(), points->getPositionY());
    }
    // The texts are global and TearDown doesn't restore them. The test body uses only EXPECT
    // checks, so a failed case still gets here; an ASSERT above would leave the changed texts
    // behind.
    Language::SetTextTable(0, before);
}

TEST_F(TownArenaPopupTest, GradePagesBelongToTheShownArenaAndAreRebuiltForTheOther) {
    // Both arenas' grades lie in one table, told apart by table type. The pages must show 12 or 4
    // rows, not 16.
    grades(0, 12);
    grades(1, 4);
    openHub();
    // This is a copy, so the rows' pointers can be compared after later openings have worked on
    // the hub's own list.
    const std::vector<CellArenaGrade*> first = hub->getGradeCells();
    ASSERT_EQ(first.size(), 12u);
    // Rows are 120 high and 12 of them make 1440. Unlike the ranking, grade 0 lies at the foot,
    // with its centre at 60, and grade 11 on top, at 60 + 11 * 120 = 1380.
    EXPECT_FLOAT_EQ(hub->gradeScroll->getContainerSize().height, 1440.0f);
    EXPECT_FLOAT_EQ(first[0]->getPositionY(), 60.0f);
    EXPECT_FLOAT_EQ(first[11]->getPositionY(), 1380.0f);
    EXPECT_EQ(hub->getSeasonCells().size(), 12u);
    hub->hidePopup();

    openHub();
    // Equal pointers mean that these are the very same cells and not new ones with equal contents.
    EXPECT_EQ(hub->getGradeCells(), first) << "the same arena keeps its rows";
    hub->hidePopup();

    UserInfo::getInstance().setArenaSelectType(1);
    openHub();
    EXPECT_EQ(hub->getGradeCells().size(), 4u);
    EXPECT_EQ(hub->getSeasonCells().size(), 4u);
    EXPECT_FLOAT_EQ(hub->gradeScroll->getContainerSize().height, 480.0f);
    // The rebuilt list of 4 * 120 = 480 starts at its top instead of keeping an offset that
    // belonged to the longer one.
    EXPECT_EQ(hub->gradeScroll->getContentOffset(), hub->gradeScroll->getMinContainerOffset());
    EXPECT_EQ(hub->getShownArenaKind(), 1);
}

TEST_F(TownArenaPopupTest, TheSeasonRankingShowsLastSeasonsResultsFirstWhileTheyWereNotShown) {
    resources.writePng("res/ui/common/small_popup/common_spopup_bg_2.png", 688, 1134);
    openHub();
    // The buttons are switched by the once-a-second redraw, so the season button is checked after
    // more than a second.
    stepSeconds(1.1f);
    ASSERT_TRUE(hub->seasonRankButton->isEnabled());
    // The replies for both outcomes are scripted up front. Inside the loop only the read that
    // tells whether last season's results were shown changes.
    answer("v0/user/season", support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
               return proto::Createproto_readUserSeasonReply(fbb, 1);
           }));
    answer("v3/user/arenaRanking/getUserArenaRankingTopList/77",
           support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_arenaTopListReply(fbb); }));
    answer("v0/user/arenaRanking/getUserArenaRankingPrevTopList/77",
           support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
               return proto::Createproto_arenaSeasonTopListReply(fbb);
           }));
    // The unshown case comes first, and its popup is hidden before the second press, so the second
    // lookup can't find the first one's popup.
    for (const bool shown : {false, true}) {
        answer("v0/user/resource/readRankContent/77", support::finishedBuffer([shown](flatbuffers::FlatBufferBuilder& fbb) {
                   return proto::Createproto_readRankContentReply(fbb, shown, 3, 2);
               }));
        hub->onClick_SeasonRank(hub->seasonRankButton);
        settleReads();
        PopupBase* season = listed("ArenaSeasonPopup");
        PopupBase* ranking = listed("RankPopup");
        if (!shown) {
            ASSERT_NE(season, nullptr);
            EXPECT_TRUE(season->isVisible());
            EXPECT_EQ(ranking, nullptr) << "the ranking closes for last season's results";
            // The 3 comes from the reply: last season's rank is stored at index 0, the rank
            // arena's place.
            EXPECT_EQ(UserInfo::getInstance().arenaPrevStanding.rank[0], 3);
            season->hidePopup();
        } else {
            EXPECT_EQ(season, nullptr);
            ASSERT_NE(ranking, nullptr);
            EXPECT_TRUE(ranking->isVisible());
            ranking->hidePopup();
        }
        // Either way the loading cover has to be down once the popup stands.
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    }
    // The fixture's TearDown clears the current standing but neither last season's nor this flag,
    // so both are reset here.
    UserInfo::getInstance().arenaPrevStanding = {};
    UserInfo::getInstance().setShowLastSeaonContent(false);
}

}  // namespace
}  // namespace arena_hub_test
