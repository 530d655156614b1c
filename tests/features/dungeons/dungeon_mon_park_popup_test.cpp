// The creature park popup made anew as its entrance makes it, against the loopback server: six
// floors, the park read, the strip of cleared and selected floors, the rates of the selected floor,
// the sweep and the team editor's entry.
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content_clears_generated.h"
#include "data/dungeons/dungeon_rows.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "dungeon_entries_generated.h"
#include "dungeon_generated.h"
#include "features/dungeons/dungeon_entry_fixture.h"
#include "features/dungeons/dungeon_mon_park_popup.h"
#include "features/dungeons/dungeon_mon_park_stage_list.h"
#include "features/team_editing/unit_deck_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "reward_generated.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The sweep's path carries no user id, while the read's path ends in kUser. The tests route and
// count requests by this exact string, so it has to match what the popup posts to.
constexpr const char* kSweepPath = "/v2/user/dungeon/Monster/clear";
// SetUp loads rows for floors 1 to 6, while getStageCells() counts from 0, so floor 5 is cell 4. A
// clear stage of kFloors + 1, here 7, stands for a park whose last floor is cleared too.
constexpr int kFloors = 6;

// One entry of a scripted sweep reply. A type of 0 makes answerSweep write an entry that holds no
// resource, and index and count are then ignored.
struct Reward {
    int type;
    int index;
    int count;
};

// The tests script the server first, then open the popup, then tap its nodes and read back labels,
// pictures and the player's state. The clear stage passed around here is the floor to play next,
// not the last one cleared: 4 means floors 1 to 3 are done and floor 4 is selected, while 0
// selects floor 1.
class DungeonMonParkPopupTest : public dungeon_test::DungeonEntryTest {
protected:
    void SetUp() override {
        DungeonEntryTest::SetUp();
        // The second list gives texts with a placeholder, so an assertion sees the argument as
        // well as the key: common_926 filled with 3 reads "common_926 3".
        addTexts({"common_2488", "common_927", "common_1809", "common_2486", "common_2487", "common_994", "common_1144",
                  "common_2490", "common_900", "common_1015"},
                 {{"common_926", "common_926 %d"}, {"common_1231", "common_1231 %d"}, {"common_237", "common_237 %d"}});
        writePictures({"res/ui/zuvuvor_park/dungeon_zuvuvor_art_1.png", "res/ui/unit/unit_popup_line_1.png",
                       "res/ui/arena/arena_icon_season_ranking.png", "res/ui/common/common_btn_10_on.png",
                       "res/ui/common/common_btn_10_off.png", "res/ui/common/small_popup/common_spopup_bg_2.png",
                       "res/ui/dungeon_defense/dungeon_defense_statue.png"});
        // The level is ten times the floor, so floor 2 reads LV.20. Floor 4 has rates of its own,
        // 0.125 and 0.5 where the other floors have 0.7 and 0.25, which shows whether the badges
        // follow the selected floor's row. The third rate is 0.05 on all six.
        for (int floor = 1; floor <= kFloors; ++floor) {
            const bool fourth = floor == 4;
            loadRow("dungeon_monster", loader_test::rowJson(dungeon_rows::parkColumns(floor),
                                                            {{"level", std::to_string(10 * floor)},
                                                             {"per_low", fourth ? "0.125" : "0.7"},
                                                             {"per_middle", fourth ? "0.5" : "0.25"},
                                                             {"per_high", "0.05"}}));
        }
        // Item 257 is what the scripted sweeps give out, and the tests look at the player's count
        // of it afterwards.
        for (int item : {257, 258, 259})
            loadRow("item", "{\"idx\": " + std::to_string(item) +
                                ", \"type\": 3, \"inventype\": 1, \"name\": \"item_name\", \"desc\": \"item_desc\", \"value\": 0,"
                                " \"price\": 0, \"continuity_type\": 0, \"gain_item_type\": 0, \"gain_item_idx\": 0,"
                                " \"is_piece\": 0, \"use_condition_lv\": 0, \"is_sell\": 0, \"is_find\": 0}");
        // The expected captions and prices follow from these three numbers: 3 free sweeps, then a
        // gem price of 50 that grows by 10 with each paid sweep already made. One free sweep used
        // leaves 2 of 3 on the button, and three paid ones give 50 + 3 * 10 = 80.
        setSetting(269, 3.0f);
        setSetting(270, 50.0f);
        setSetting(271, 10.0f);
    }
    // The popups are closed before the park state is reset, so no open park is left showing counts
    // that were cleared beneath it. The resets keep one test's counts and chosen stage out of the
    // next. The HUD can be null at this point, hence the check.
    void TearDown() override {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->allPopupClose(false);
        user().monParkDungeon = {};
        user().setMonParkClearStage(0);
        user().setMonParkStage(0);
        DungeonEntryTest::TearDown();
    }

    static std::string readPath() { return "/v0/user/dungeon/Dungeon/MonsterCount/" + std::to_string(kUser); }

    // Scripts the reply without sending anything, so it has to come before the opening that
    // triggers the read. Routing the same path again replaces the earlier reply, which lets a test
    // go from a refused read to a good one.
    void answerRead(unsigned int clearStage, int freeUsed, int paidMade) {
        server.route("GET", readPath(), support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                   return proto::Createproto_readDungeonCountReply(
                                                                       fbb, clearStage, freeUsed, paidMade);
                                                               })});
    }

    // The numbers are the player's new totals, not differences: a reply with 900 gems takes a
    // player from 5000 to 900. The tests use 127 as the result of a sweep that went through.
    void answerSweep(int result, unsigned int gems, int freeUsed, int paidMade, const std::vector<Reward>& rewards) {
        server.route("POST", kSweepPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                  std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> list;
                                                                  for (const Reward& r : rewards) {
                                                                      if (r.type == 0) {
                                                                          list.push_back(proto::Createproto_totalResourceInfo(fbb));
                                                                          continue;
                                                                      }
                                                                      // FlatBuffers does not allow a table to be built
                                                                      // while another is open, so the goods are finished
                                                                      // first, then the entry around them, and the vector
                                                                      // and the reply last.
                                                                      list.push_back(proto::Createproto_totalResourceInfo(
                                                                          fbb, proto::proto_resourceValue::proto_goodsResource,
                                                                          proto::Createproto_goodsResource(fbb, r.type, r.index, r.count)
                                                                              .Union()));
                                                                  }
                                                                  const auto offsets = fbb.CreateVector(list);
                                                                  return proto::Createproto_clearDungeonMonsterReply(
                                                                      fbb, result, gems, freeUsed, paidMade, offsets);
                                                              })});
    }

    // The popup the park's entrance opens, once its read answered.
    DungeonMonParkPopup* open(unsigned int clearStage, int freeUsed, int paidMade) {
        // The route must be in place before openNewPopup, because the opening itself sends the
        // read. The popup stays hidden until the answer arrives, so the pump waits on isVisible().
        answerRead(clearStage, freeUsed, paidMade);
        GameSceneUI* hud = GameSceneUI::getInstance();
        // EXPECT with an early return is used because GoogleTest's ASSERT macros need a function
        // that returns void. Callers therefore check the result for null themselves.
        EXPECT_TRUE(hud->openNewPopup(DungeonMonParkPopup::kSlot));
        auto* popup = dynamic_cast<DungeonMonParkPopup*>(hud->getPopup(DungeonMonParkPopup::kName));
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) return nullptr;
        EXPECT_TRUE(support::pumpMainThreadUntil([popup] { return popup->isVisible(); }));
        awaitReply();
        return popup;
    }

    // The file name tells a cell's state, and the tests rely on four of them: stage0 is neither
    // cleared nor selected, stage1 is selected but not cleared, stage2 is cleared, and stage3 is
    // both cleared and selected.
    static std::string stageImage(const DungeonMonParkStageList* cell) { return cell->getStageSprite()->getFileName(); }
    static std::string clearText(const DungeonMonParkPopup* popup) { return popup->getClearButton()->label->getString(); }
    // An empty string stands for a missing badge or a missing label, so the caller's comparison
    // fails with a readable message and no null is dereferenced.
    static std::string badge(const DungeonMonParkPopup* popup, int i) {
        platform::Node* bg = popup->getPanel()->getChildByName("bg_" + std::to_string(i));
        auto* text = bg != nullptr ? dynamic_cast<ZubNode::ZubLabel*>(bg->getChildByName("TXT")) : nullptr;
        return text != nullptr ? text->getString() : std::string();
    }
};

// A refused read ends the opening: no hidden park stays on the HUD's list, where the next
// opening would find it before its own, and that opening's good reply shows the park.
TEST_F(DungeonMonParkPopupTest, ARefusedReadLeavesNoHiddenParkListedAndTheNextOpeningShowsIt) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    for (const support::ScriptedReply& refused : refusedReads()) {
        SCOPED_TRACE(refused.status);
        server.route("GET", readPath(), refused);
        // The server's list of requests grows through the rounds, so the count is taken beforehand
        // and the wait is for one more.
        const std::size_t reads = server.requestsTo(readPath()).size();
        ASSERT_TRUE(hud->openNewPopup(DungeonMonParkPopup::kSlot));
        awaitRequests(readPath(), reads + 1);
        awaitReply();
        settle();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(listedNamed(DungeonMonParkPopup::kName), 0u);
        // open() routes a good reply over the refused one on the same path. Stage 2 is just a
        // valid progress value; the checks that follow look at the list and not at the floors.
        DungeonMonParkPopup* park = open(2, 0, 0);
        ASSERT_NE(park, nullptr);
        EXPECT_TRUE(park->isVisible());
        EXPECT_EQ(listedNamed(DungeonMonParkPopup::kName), 1u);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // The park is hidden again so that the next refusal starts with none listed, as the count
        // of 0 above requires.
        park->hidePopup(false);
        settle();
    }
}

TEST_F(DungeonMonParkPopupTest, TheReadDrawsTheClearedFloorsTheNextOneSelectedItsRatesAndTheFreeSweeps) {
    DungeonMonParkPopup* popup = open(4, 1, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getName(), "MonParkPopup");
    EXPECT_EQ(user().getMonParkClearStage(), 4);
    EXPECT_EQ(popup->getSelectedFloor(), 4);
    const auto& cells = popup->getStageCells();
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(kFloors));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stageImage(cells.at(i)), "res/ui/dungeon_defense/dungeon_defense_stage2.png") << i;
        EXPECT_TRUE(cells.at(i)->getClearedObject()->isVisible()) << i;
    }
    EXPECT_EQ(stageImage(cells.at(3)), "res/ui/dungeon_defense/dungeon_defense_stage1.png");
    EXPECT_EQ(stageImage(cells.at(4)), "res/ui/dungeon_defense/dungeon_defense_stage0.png");
    EXPECT_EQ(cells.at(1)->getFloorLabel()->getString(), "2");
    EXPECT_EQ(cells.at(1)->getLevelLabel()->getString(), "LV.20");
    EXPECT_EQ(popup->getFloorCaption()->getString(), "common_879 4");

    const float w = cells.at(0)->getContentSize().width;
    // With six floors the strip measures 11 cell widths plus 100. The width comes from a real
    // cell, so these checks follow the cell's size and are not tied to a fixed number.
    EXPECT_FLOAT_EQ(popup->getStageContainer()->getContentSize().width, 11.0f * w + 100.0f);
    EXPECT_FLOAT_EQ(popup->getStageContainer()->getContentSize().height, 115.0f);
    EXPECT_FLOAT_EQ(popup->getFrontLine()->getContentSize().width, 6.0f * w);
    // The expected offset is negative when the strip is scrolled and is held at 0 otherwise. With
    // cells 100 wide, 280 - 600 gives -320; with cells 40 wide, 280 - 240 would give 40 and
    // becomes 0.
    EXPECT_FLOAT_EQ(popup->getStageView()->getContentOffset().x, std::min(0.0f, 280.0f - 6.0f * w));

    // Floor 4's shares of 0.125, 0.5 and 0.05 become percentages with one decimal. The row of
    // another floor would show 70.0% and 25.0% in the first two badges.
    EXPECT_EQ(badge(popup, 0), "12.5%");
    EXPECT_EQ(badge(popup, 1), "50.0%");
    EXPECT_EQ(badge(popup, 2), "5.0%");
    ASSERT_EQ(popup->getRewardCells().size(), 3u);
    EXPECT_EQ(popup->getRewardCells().at(0)->getTag(), 2);

    EXPECT_TRUE(popup->getClearButton()->isVisible());
    EXPECT_TRUE(popup->getClearButton()->isEnabled());
    // 3 free sweeps from setting 269 less the 1 already used leaves 2 of 3.
    EXPECT_EQ(clearText(popup), "common_892 2 3");
    EXPECT_FALSE(popup->getClearGemButton()->isVisible());
    EXPECT_TRUE(popup->getJoinButton()->isEnabled());

    // A cleared floor takes the selected-cleared look and closes the entry; nothing is rebuilt or scrolled.
    const platform::Vec2 offset = popup->getStageView()->getContentOffset();
    tapNode(cells.at(1)->getTouchButton());
    EXPECT_EQ(stageImage(cells.at(1)), "res/ui/dungeon_defense/dungeon_defense_stage3.png");
    // Floor 4 loses the selection without having been cleared, so it falls back to the plain
    // picture that floor 5 has had from the start.
    EXPECT_EQ(stageImage(cells.at(3)), "res/ui/dungeon_defense/dungeon_defense_stage0.png");
    EXPECT_EQ(popup->getSelectedFloor(), 2);
    EXPECT_FALSE(popup->getJoinButton()->isEnabled());
    EXPECT_EQ(popup->getStageCells().size(), static_cast<std::size_t>(kFloors));
    EXPECT_EQ(popup->getStageView()->getContentOffset().x, offset.x);
    EXPECT_FLOAT_EQ(popup->getFrontLine()->getContentSize().width, 6.0f * w);
    // Floor 5 has not been cleared, so choosing it opens the entry again after floor 2 had closed
    // it.
    tapNode(cells.at(4)->getTouchButton());
    EXPECT_TRUE(popup->getJoinButton()->isEnabled());
    EXPECT_EQ(popup->getFloorCaption()->getString(), "common_879 5");
}

TEST_F(DungeonMonParkPopupTest, NothingClearedKeepsTheSweepOffAndEverythingClearedSelectsTheLastFloor) {
    // Stage 0 is a player without progress. The free button is visible but disabled even though no
    // free sweep was used, because there is no cleared floor to sweep.
    DungeonMonParkPopup* popup = open(0, 0, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSelectedFloor(), 1);
    EXPECT_EQ(stageImage(popup->getStageCells().at(0)), "res/ui/dungeon_defense/dungeon_defense_stage1.png");
    EXPECT_TRUE(popup->getClearButton()->isVisible());
    EXPECT_FALSE(popup->getClearButton()->isEnabled());
    EXPECT_FALSE(popup->getClearGemButton()->isVisible());
    EXPECT_TRUE(popup->getJoinButton()->isEnabled());
    EXPECT_EQ(popup->getStageView()->getContentOffset().x, 0.0f);
    tapNode(popup->getPanel()->getChildByName("CLOSE"));
    // Hidden, it leaves the HUD.
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(DungeonMonParkPopup::kName), nullptr);

    // 7 lies one past the last floor, so the selection is held at 6. That floor is then both
    // cleared and selected, which gives it the stage3 picture and keeps the entry closed.
    popup = open(kFloors + 1, 0, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSelectedFloor(), kFloors);
    const auto& cells = popup->getStageCells();
    for (int i = 0; i < kFloors - 1; ++i)
        EXPECT_EQ(stageImage(cells.at(i)), "res/ui/dungeon_defense/dungeon_defense_stage2.png") << i;
    EXPECT_EQ(stageImage(cells.at(kFloors - 1)), "res/ui/dungeon_defense/dungeon_defense_stage3.png");
    // With the last floor selected the strip is scrolled as far as it goes, to the view's own
    // minimum offset.
    EXPECT_EQ(popup->getStageView()->getContentOffset().x, popup->getStageView()->getMinContainerOffset().x);
    EXPECT_FALSE(popup->getJoinButton()->isEnabled());
    // The caption carries no count here, although none of the free sweeps was used.
    EXPECT_EQ(clearText(popup), "common_888");
}

TEST_F(DungeonMonParkPopupTest, AnEmptyParkTableShowsNoFloorsAndOffersNothing) {
    // The rows from SetUp are dropped before the popup is built. The server still reports stage 3,
    // so there is progress but no floor to match it, and the three buttons have to stay disabled.
    GameManager::getInstance().dungeons().parkList.clear();
    DungeonMonParkPopup* popup = open(3, 0, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getStageCells().empty());
    EXPECT_FALSE(popup->getClearButton()->isEnabled());
    EXPECT_FALSE(popup->getClearGemButton()->isEnabled());
    EXPECT_FALSE(popup->getJoinButton()->isEnabled());
}

TEST_F(DungeonMonParkPopupTest, TheSweepSendsTheStartFloorAndAppliesTheReply) {
    UserInfo& info = user();
    // The player holds two passes, 7 and 8, and the three missions are spread over both, so one
    // sweep has to move missions of either pass.
    info.setGoods(2, 5000);
    info.setZuvuvorPassIdx(7);
    info.setZuvuvorPassType(5);
    info.setPassIdx(8);
    info.setPassType(1);
    // These pointers are kept so the counts can be read after the sweep. The list that adopted the
    // missions must therefore not be cleared before that last read.
    std::vector<InfoPass*> missions;
    for (const auto& [pass, type] : std::vector<std::pair<int, int>>{{7, 1036}, {7, 1009}, {8, 1009}}) {
        auto* mission = new InfoPass();
        mission->setIdx(pass);
        mission->setOrder(1);
        mission->setQuestType(type);
        mission->setQuestCount(5);
        GameManager::getInstance().passes().passList.adopt(mission);
        missions.push_back(mission);
    }
    DungeonMonParkPopup* popup = open(4, 1, 0);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getClearButton());
    // Stage 4 is the floor to start from, so the question names 3, the last cleared floor, while
    // the request checked further down sends 4.
    EXPECT_EQ(alertText(), "common_926 3|common_1231 3");
    // The reply has to be routed before the tap on yes, which sends the sweep. Its second entry
    // holds no resource.
    answerSweep(127, 900, 2, 0, {{3, 257, 1}, {0, 0, 0}});
    tapAlertYes();
    awaitRequests(kSweepPath, 1);
    awaitReply();
    struct Sent {
        unsigned int stage, cycles, kills, mine, enemy;
        bool sweep;
    };
    const auto sent = sentBodies<proto::proto_clearDungeonMonster_v2>(kSweepPath, [](const proto::proto_clearDungeonMonster_v2& b) {
        const proto::proto_dungeonMonsterInfo* k = b.kills();
        // 99 marks a request without the kills table. A sum of 0 below thus proves that the table
        // was sent and that its five counts are zero; returning 0 for null would hide the
        // difference.
        const unsigned int kills = k == nullptr ? 99u
                                                : k->rarity1_kills() + k->rarity2_kills() + k->rarity3_kills() +
                                                      k->rarity4_kills() + k->rarity5_kills();
        return Sent{b.stage(), b.wave_cycles(), kills, b.my_totems(), b.enemy_totems(), b.sweep()};
    });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].stage, 4u);
    EXPECT_EQ(sent[0].cycles, 0u);
    EXPECT_EQ(sent[0].kills, 0u);
    EXPECT_EQ(sent[0].mine, 0u);
    EXPECT_EQ(sent[0].enemy, 0u);
    EXPECT_TRUE(sent[0].sweep);

    EXPECT_EQ(info.getGoods(2), 900u);
    EXPECT_EQ(info.monParkDungeon.freeUsed, 2);
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->isVisible());
    EXPECT_EQ(rewards->getTitle(), "common_237 3");
    EXPECT_EQ(rewards->getText(), "common_2490common_20");
    // Two entries were sent, and the one without a resource is left out of the reward popup.
    ASSERT_EQ(shownRewards().size(), 1u);
    EXPECT_EQ(shownRewards()[0].index, 257);
    // The open popup redraws its caption from the reply: 3 free sweeps less 2 used leaves 1.
    EXPECT_EQ(clearText(popup), "common_892 1 3");
    for (const InfoPass* mission : missions) EXPECT_EQ(mission->getQuestCurrent(), 1) << mission->getQuestType();
    // The TearDown of this fixture does not touch the passes, so the test takes them off the
    // player itself.
    info.setZuvuvorPassIdx(0);
    info.setZuvuvorPassType(0);
    info.setPassIdx(0);
    info.setPassType(0);
    GameManager::getInstance().passes().passList.clear();
}

TEST_F(DungeonMonParkPopupTest, ARefusedSweepShowsItsTextAndChangesNothing) {
    addTexts({"common_302", "common_1013"});
    user().setGoods(2, 5000);
    DungeonMonParkPopup* popup = open(4, 1, 0);
    ASSERT_NE(popup, nullptr);
    // Results 2, 7 and 106 have a text of their own. 50 and 0 have none and fall back to
    // common_1013.
    const struct {
        int result;
        const char* text;
    } refusals[] = {{2, "common_611"}, {7, "common_302"}, {106, "common_1144"}, {50, "common_1013"}, {0, "common_1013"}};
    const std::uint32_t items = user().getItemCount(257);
    // A running total of the sweeps sent. Waiting for 1 in every round would return at once from
    // the second round on, before that round's request had arrived.
    std::size_t sent = 0;
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.result);
        tapNode(popup->getClearButton());
        // The reply carries 900 gems, new counts and a reward along with the refusal, so the
        // checks below would catch a popup that applied them without looking at the result.
        answerSweep(refusal.result, 900, 2, 1, {{3, 257, 1}});
        tapAlertYes();
        awaitRequests(kSweepPath, ++sent);
        awaitReply();
        EXPECT_EQ(alertText(), std::string("common_994|") + refusal.text);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(user().getGoods(2), 5000u);
        EXPECT_EQ(user().monParkDungeon.freeUsed, 1);
        EXPECT_EQ(user().monParkDungeon.paidMade, 0);
        EXPECT_EQ(user().getItemCount(257), items);
        EXPECT_EQ(clearText(popup), "common_892 2 3");
        RewardPopup* rewards = RewardPopup::shared();
        EXPECT_TRUE(rewards == nullptr || !rewards->isVisible());
        // The alert is taken down so that the next round's tap on yes meets the new question and
        // not this refusal.
        PopupManager::getInstance()->hideAlertPopup();
    }
}

// The popup is gone before the sweep answers: the player's counts, gems, rewards and missions
// still follow the reply, and nothing is drawn or shown for the popup.
TEST_F(DungeonMonParkPopupTest, ASweepAnsweredAfterThePopupWentKeepsTheStateAndShowsNothing) {
    UserInfo& info = user();
    info.setGoods(2, 5000);
    info.setPassIdx(8);
    info.setPassType(1);
    auto* mission = new InfoPass();
    mission->setIdx(8);
    mission->setOrder(1);
    mission->setQuestType(1009);
    mission->setQuestCount(5);
    GameManager::getInstance().passes().passList.adopt(mission);
    // Read beforehand, so the later check is on a gain of 2, whatever the player already held.
    const std::uint32_t items = info.getItemCount(257);
    // Hiding takes the popup off the HUD, and this reference keeps the object alive so that
    // getParent() can still be asked at the end. Counts of 3 and 2 mean the free sweeps are used
    // up, so the gem button is the one to tap, at 50 + 2 * 10 = 70 gems.
    const platform::RefPtr<DungeonMonParkPopup> popup(open(4, 3, 2));
    ASSERT_TRUE(popup);
    tapNode(popup->getClearGemButton());
    EXPECT_EQ(alertText(), "common_926 3|common_1231 3");
    // The server holds this answer until release(). 4930 is 5000 less the price of 70, and the
    // paid count goes from 2 to 3.
    server.route("POST", kSweepPath, support::heldReply(support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                     const auto reward = proto::Createproto_totalResourceInfo(
                         fbb, proto::proto_resourceValue::proto_goodsResource,
                         proto::Createproto_goodsResource(fbb, 3, 257, 2).Union());
                     return proto::Createproto_clearDungeonMonsterReply(fbb, 127, 4930, 3, 3, fbb.CreateVector(&reward, 1));
                 })));
    tapAlertYes();
    awaitRequests(kSweepPath, 1);
    // The order matters: the request has reached the server, then the popup goes, and only then is
    // the answer let out. An earlier release could let the reply find the popup still on the HUD.
    popup->hidePopup(false);
    server.release();
    awaitReply();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(info.getGoods(2), 4930u);
    EXPECT_EQ(info.monParkDungeon.freeUsed, 3);
    EXPECT_EQ(info.monParkDungeon.paidMade, 3);
    EXPECT_EQ(info.getItemCount(257), items + 2);
    EXPECT_EQ(mission->getQuestCurrent(), 1);
    RewardPopup* rewards = RewardPopup::shared();
    EXPECT_TRUE(rewards == nullptr || !rewards->isVisible());
    EXPECT_EQ(popup->getParent(), nullptr);
    info.setPassIdx(0);
    info.setPassType(0);
    GameManager::getInstance().passes().passList.clear();
}

TEST_F(DungeonMonParkPopupTest, UsedUpFreeSweepsOfferTheGemSweepAtItsPrice) {
    // One gem short of the price, which is 50 + 3 * 10 = 80 after three paid sweeps. The test then
    // sets exactly 80 to check the other side of the limit.
    user().setGoods(2, 79);
    DungeonMonParkPopup* popup = open(4, 3, 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getClearButton()->isVisible());
    EXPECT_TRUE(popup->getClearGemButton()->isVisible());
    EXPECT_EQ(popup->getClearGemButton()->label2->getString(), "80");
    EXPECT_FALSE(popup->getClearGemButton()->isEnabled());
    user().setGoods(2, 80);
    // The gems were changed behind the popup's back, so the buttons are redrawn by hand to judge
    // the price again. Holding exactly the price is enough.
    popup->drawBottomButtons();
    EXPECT_TRUE(popup->getClearGemButton()->isEnabled());
    // The gem sweep asks as the free one does.
    tapNode(popup->getClearGemButton());
    EXPECT_EQ(alertText(), "common_926 3|common_1231 3");
    PopupManager::getInstance()->hideAlertPopup();
}

TEST_F(DungeonMonParkPopupTest, JoinOpensTheParkTeamOnTheSelectedFloorAndItsStartKeepsThePlayerInThePark) {
    DungeonMonParkPopup* popup = open(4, 0, 0);
    ASSERT_NE(popup, nullptr);
    // Cell 4 is floor 5, one beyond the floor the read selected, so a stage of 5 below comes from
    // the tap and not from the player's progress.
    tapNode(popup->getStageCells().at(4)->getTouchButton());
    tapNode(popup->getJoinButton());
    EXPECT_EQ(user().getMonParkStage(), 5);
    UnitDeckPopup* deck = UnitDeckPopup::shared();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->getSlotType(), 14);
    // The editor's start hides the park by name, with its own hide that leaves nothing.
    GameSceneUI::getInstance()->hidePopup(DungeonMonParkPopup::kName);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(DungeonMonParkPopup::kName), nullptr);
}

// The player's close takes them out of the park; the team editor's start, which hides the popup by
// name, leaves them in it.
TEST_F(DungeonMonParkPopupTest, ClosingInsideTheParkLeavesItAndTheBattleStartsHideStaysInIt) {
    const struct {
        const char* way;
        bool leaves;
    } hides[] = {{"close", true}, {"battle start", false}};
    // Saved before the loop, because both rounds move the player and have to put this position
    // back.
    const int fieldX = user().fieldX;
    const int fieldY = user().fieldY;
    for (const auto& hide : hides) {
        SCOPED_TRACE(hide.way);
        DungeonMonParkPopup* popup = open(4, 0, 0);
        ASSERT_NE(popup, nullptr);
        // The player is moved after the opening, and the assertion that follows confirms that this
        // position counts as being in the park. Without it the close would have nothing to leave.
        user().fieldX = 1111;
        user().fieldY = 1111;
        ASSERT_TRUE(GameScene::getInstance()->isDungeonMonPark());
        if (hide.leaves) {
            tapNode(popup->getPanel()->getChildByName("CLOSE"));
        } else {
            GameSceneUI::getInstance()->hidePopup(DungeonMonParkPopup::kName);
        }
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(DungeonMonParkPopup::kName), nullptr);
        // One expression serves both rounds: after the close button the player is out of the park,
        // after the hide by name still in it.
        EXPECT_EQ(GameScene::getInstance()->isDungeonMonPark(), !hide.leaves);
        settle();
        // settle() comes first, so work started by the hide is done before the flag and the
        // position are put back for the next round.
        GameScene::getInstance()->setChangeCharacter(false);
        user().fieldX = fieldX;
        user().fieldY = fieldY;
    }
}

// In a park of one floor the only floor is where every run starts, so the sweep never opens.
TEST_F(DungeonMonParkPopupTest, AParkOfOneFloorNeverOffersTheSweep) {
    // The six rows from SetUp go first, since loading floor 1 again would not remove the other
    // five.
    GameManager::getInstance().dungeons().parkList.clear();
    loadRow("dungeon_monster", loader_test::rowJson(dungeon_rows::parkColumns(1), {{"level", "10"}}));
    // 2 is already past the only floor and 9 is far past it, yet the selection is held at 1. The
    // free button stays disabled in the four rounds although no free sweep was used.
    for (unsigned int clearStage : {0u, 1u, 2u, 9u}) {
        SCOPED_TRACE(clearStage);
        DungeonMonParkPopup* popup = open(clearStage, 0, 0);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->getStageCells().size(), 1u);
        EXPECT_EQ(popup->getSelectedFloor(), 1);
        EXPECT_TRUE(popup->getClearButton()->isVisible());
        EXPECT_FALSE(popup->getClearButton()->isEnabled());
        EXPECT_FALSE(popup->getClearGemButton()->isVisible());
        popup->hidePopup(false);
        settle();
    }
}

// The floor cells and the information panel's close are buttons too, and sound like them.
TEST_F(DungeonMonParkPopupTest, AFloorTouchAndTheInformationPanelsClosePlayTheButtonSound) {
    DungeonMonParkPopup* popup = open(4, 0, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(tapSounds([&] { tapNode(popup->getStageCells().at(4)->getTouchButton()); }));
    EXPECT_EQ(popup->getSelectedFloor(), 5);
    // The information button is not visible on this popup, so its handler is called directly and
    // not through a tap.
    popup->onClickButton(popup->getInfoButton());
    ASSERT_NE(popup->getInfoPanel(), nullptr);
    EXPECT_TRUE(tapSounds([&] { tapNode(popup->getInfoPanel()->getChildByName("infoClose")); }));
    EXPECT_FALSE(popup->getInfoPanel()->isVisible());
}

// The separators keep their image's own size, and the close button has no press effect.
TEST_F(DungeonMonParkPopupTest, TheSeparatorsKeepTheirImagesSizeAndTheCloseButtonDoesNotShrink) {
    DungeonMonParkPopup* popup = open(4, 0, 0);
    ASSERT_NE(popup, nullptr);
    // A separator is found by its type and its place, 127.5 below the floor caption. The heights
    // are compared exactly, so moving the line or the caption alone makes the search fail. If
    // several sprites match, the last one is measured.
    const float separatorY = popup->getFloorCaption()->getPositionY() - 127.5f;
    const platform::Scale9Sprite* separator = nullptr;
    for (const platform::Node* child : popup->getPanel()->getChildren()) {
        const auto* line = dynamic_cast<const platform::Scale9Sprite*>(child);
        if (line != nullptr && line->getPositionY() == separatorY) separator = line;
    }
    ASSERT_NE(separator, nullptr);
    EXPECT_FLOAT_EQ(separator->getContentSize().width, 60.0f);
    auto* close = dynamic_cast<ZubNode::ZubSpriteButton*>(popup->getPanel()->getChildByName("CLOSE"));
    ASSERT_NE(close, nullptr);
    close->selected();
    // Four steps of 0.05 make 0.2 seconds, time for a press effect to show in the scale if the
    // button had one.
    for (int i = 0; i < 4; ++i) platform::Director::getInstance()->step(0.05f);
    EXPECT_FLOAT_EQ(close->getScale(), 1.0f);
    close->unselected();
}

TEST_F(DungeonMonParkPopupTest, TheInformationPanelIsBuiltOnceAndItsTabsSwitchPages) {
    DungeonMonParkPopup* popup = open(4, 0, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getInfoButton()->isVisible());
    popup->onClickButton(popup->getInfoButton());
    ASSERT_NE(popup->getInfoPanel(), nullptr);
    // Kept for the comparison at the end: closing hides the panel, and the second opening has to
    // bring back this same object.
    platform::Node* panel = popup->getInfoPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(popup->getInfoDim()->isVisible());
    EXPECT_TRUE(popup->getInfoFirstPage()->isVisible());
    EXPECT_FALSE(popup->getInfoSecondPage()->isVisible());
    ASSERT_EQ(popup->getInfoTabs().size(), 2u);
    // The tab of the page on show is the disabled one, so the tabs swap their enabled state
    // whenever the pages swap.
    EXPECT_FALSE(popup->getInfoTabs().at(0)->isEnabled());
    tapNode(popup->getInfoTabs().at(1));
    EXPECT_FALSE(popup->getInfoFirstPage()->isVisible());
    EXPECT_TRUE(popup->getInfoSecondPage()->isVisible());
    EXPECT_TRUE(popup->getInfoTabs().at(0)->isEnabled());
    EXPECT_FALSE(popup->getInfoTabs().at(1)->isEnabled());
    tapNode(panel->getChildByName("infoClose"));
    EXPECT_FALSE(panel->isVisible());
    popup->onClickButton(popup->getInfoButton());
    EXPECT_EQ(popup->getInfoPanel(), panel);
}

}  // namespace
