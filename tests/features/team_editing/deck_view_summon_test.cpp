/*
 * Checks summoning from the team editor for heroes, pets and creatures against a scripted server.
 * A test picks a cell, which opens the select panel, then taps the equip button; the reply decides
 * whether the record, the guide line and the reveal effect change or a toast names the refusal. A
 * refused or unanswered summon leaves the panel open on the same selection, and several tests rely
 * on that to tap again without choosing anew. The reply must be routed before the tap that asks
 * for it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "data/characters/info_monster.h"
#include "features/team_editing/deck_view_fixture.h"
#include "hero_state_generated.h"
#include "net/global.h"
#include "pet_generated.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "support/unanswered_replies.h"
#include "ui/popup_manager.h"

namespace deck_test {
namespace {

// The success code depends on the path: the hero reply succeeds with 0, the pet and creature
// replies with 127. A pet reply of 0 is a refusal.
constexpr const char* kPetGradePath = "/v0/user/pet/updateUserPetGrade";
constexpr const char* kHeroEvolvePath = "/v0/user/hero/evolveHero";
constexpr const char* kZuvuvorGradePath = "/v0/user/pet/updateUserMonsterEvolutionLevel";

// The team editor with pet 3 not owned yet and holding all the pieces its first grade takes.
class DeckSummonTest : public DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        Language::TextTable table = texts();
        for (const char* key : {"common_1931", "common_1378", "common_1956", "common_2681", "common_2682"})
            table[key] = key;
        table["common_1004"] = "common_1004 %d";
        Language::SetTextTable(0, table);
        // The costs of the step from level 0. The pet below holds exactly the 10 pieces asked, and
        // the tests that summon creature 12 give it exactly 6.
        loadRow("pet_data_evolution", R"({"level": 0, "piece": 10, "gold": 100})");
        loadRow("zuvuvor_evolution", R"({"level": 0, "piece": 6, "gold": 0})");
        auto* pet = new InfoPet();
        CharacterTableValues values;
        values.type = E_CHARACTER_TYPE::PET;
        // Hero 3 exists as well; ids are separate for heroes and pets, so a lookup by id must also
        // know the kind.
        values.idx = 3;
        pet->setTableData(values);
        pet->setEvolution(0);
        pet->setPiece(10, false);
        user().setPets({pet});
        // The pet is in place before the editor is shown, so the lists are drawn with it.
        view->deckChangeMode = true;
        view->show(kDungeon, true);
        settle();
    }

    // Hidden cells are passed over and the pet record is checked first, so a cell showing hero 3
    // is not mistaken for pet 3. Null when the pet is not on show.
    CellUnit* petCell(int id) const {
        for (CellUnit* cell : view->getListCells())
            if (cell->isVisible() && cell->getInfoPet() != nullptr && cell->getInfoPet()->getIdx() == id) return cell;
        return nullptr;
    }
    void answer(const char* path, const std::string& body) { server.route("POST", path, support::ScriptedReply{200, body}); }
    // Gold and pieces are what the player has left after the summon, not what it cost: gold 900
    // makes the balance 900.
    static std::string petReply(int result, unsigned pet, int gold, unsigned pieces, int evolution) {
        return support::finishedBuffer([=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateUserPetGradeResult(fbb, result, pet, gold, pieces, evolution);
        });
    }
    // The result is narrowed to one byte, so codes must stay within 0 to 255. The evolution
    // matters only where a test counts heroes by it.
    static std::string heroReply(int result, unsigned hero, int evolution = 1) {
        return support::finishedBuffer([=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_evolveHeroResult(fbb, static_cast<std::uint8_t>(result), hero, 800, 0, evolution);
        });
    }
    // The ids the requests to the path named, read by the caller's field reader.
    template <class Body, class Field>
    std::vector<unsigned> sentIds(const std::string& path, Field field) const {
        std::vector<unsigned> ids;
        for (const support::RecordedRequest& request : server.requests())
            if (request.path == path) ids.push_back((flatbuffers::GetRoot<Body>(request.body.data())->*field)());
        return ids;
    }
    // Null without a HUD or before an effect exists. An effect that exists may still be hidden, so
    // a check that nothing was revealed must also look at its visibility.
    static SummonUnitEffect* reveal() {
        GameSceneUI* hud = GameSceneUI::getInstance();
        return hud != nullptr ? hud->getSummonUnitEffect() : nullptr;
    }
    // Needs a selected cell and a reply the editor will handle; the test of unanswered summons
    // taps and settles by itself instead.
    void summon() {
        tapEquip();
        awaitReply();
        settle();
    }
    // Hero 3 is owned, its panel put away, revealed, and the tab's guide line says so.
    void expectHeroThreeSummoned(const std::string& guideTitle, const std::string& guideValue) const {
        EXPECT_EQ(user().getCharacter(3)->getLevel(), 1);
        EXPECT_FALSE(view->getParts().selectPanel->isVisible());
        EXPECT_EQ(view->getParts().tabGuideTitleLabel->getString(), guideTitle);
        EXPECT_EQ(view->getParts().tabGuideValueLabel->getString(), guideValue);
        EXPECT_FALSE(listCellOf(3)->isTaken());
        // Stops this helper before the pointer is used below; the test that called it goes on.
        ASSERT_NE(reveal(), nullptr);
        EXPECT_EQ(reveal()->getRecord(), user().getCharacter(3));
        EXPECT_EQ(reveal()->getRecordType(), E_CHARACTER_TYPE::HERO);
    }
};

TEST_F(DeckSummonTest, APetSummonAppliesTheReplyRedrawsThePetTabAndRevealsThePet) {
    showTab(DeckView::TAB_PET);
    ASSERT_NE(petCell(3), nullptr);
    view->onClick_CellInScrollView(petCell(3));
    EXPECT_EQ(equipText(), "common_896");
    EXPECT_TRUE(view->getParts().equipButton->isEnabled());
    // The reply leaves 4 pieces although 10 held minus 10 spent would be 0, so the check below
    // passes only if the count is taken from the reply.
    answer(kPetGradePath, petReply(127, 3, 900, 4, 1));
    summon();
    EXPECT_EQ((sentIds<proto::proto_updateUserPetGrade>(kPetGradePath, &proto::proto_updateUserPetGrade::pet_index)),
              (std::vector<unsigned>{3}));
    const InfoPet* pet = user().getPet(3);
    EXPECT_EQ(pet->getEvolution(), 1);
    EXPECT_EQ(pet->getPiece(), 4);
    // The reply built here sets no skill level, so this 1 has to come from applying the summon.
    EXPECT_EQ(pet->getPetSkillLevel(2), 1);
    EXPECT_EQ(user().getGoods(1), 900u);
    EXPECT_FALSE(view->getParts().selectPanel->isVisible());
    // The tab was drawn again: the pet now counts as owned.
    EXPECT_EQ(view->getParts().tabGuideValueLabel->getString(), "1 / 1");
    ASSERT_NE(reveal(), nullptr);
    EXPECT_TRUE(reveal()->isVisible());
    EXPECT_EQ(reveal()->getRecord(), pet);
    EXPECT_EQ(reveal()->getRecordType(), E_CHARACTER_TYPE::PET);
}

// The reply's counts are the server's bytes: a piece count past the int range stays at its end
// rather than turning negative.
TEST_F(DeckSummonTest, APetSummonKeepsAPieceCountPastTheIntRangeAtItsEnd) {
    showTab(DeckView::TAB_PET);
    ASSERT_NE(petCell(3), nullptr);
    view->onClick_CellInScrollView(petCell(3));
    // The count sent is 4294967295. Kept at the end of the int range it becomes 2147483647, where
    // a plain conversion would give -1.
    answer(kPetGradePath, petReply(127, 3, 900, std::numeric_limits<std::uint32_t>::max(), 1));
    summon();
    EXPECT_EQ(user().getPet(3)->getEvolution(), 1);
    EXPECT_EQ(user().getPet(3)->getPiece(), std::numeric_limits<int>::max());
}

TEST_F(DeckSummonTest, ARefusedPetSummonToastsAndChangesNothing) {
    showTab(DeckView::TAB_PET);
    // Only the protocol's success code counts as a summon: any other code is a refusal, named by
    // its number when it has no text of its own.
    for (const auto& [code, toast] : std::vector<std::pair<int, std::string>>{
             {7, "common_1004 7"}, {1, "common_1931"}, {5, "common_1378"}, {20, "common_1004 20"}, {0, "common_1004 0"}}) {
        view->onClick_CellInScrollView(petCell(3));
        ASSERT_TRUE(view->getParts().selectPanel->isVisible()) << code;
        // The refusal still carries gold 5, no pieces and evolution 1, so applying any of them
        // would break the checks for 1000, 10 and 0 below.
        answer(kPetGradePath, petReply(code, 3, 5, 0, 1));
        summon();
        EXPECT_EQ(toastText(), toast) << code;
        EXPECT_EQ(user().getGoods(1), 1000u) << code;
        EXPECT_EQ(user().getPet(3)->getEvolution(), 0) << code;
        EXPECT_EQ(user().getPet(3)->getPiece(), 10) << code;
        EXPECT_TRUE(view->getParts().selectPanel->isVisible()) << code;
        // The effect may not have been created yet, so both no effect and a hidden one count as no
        // reveal.
        EXPECT_FALSE(reveal() != nullptr && reveal()->isVisible()) << code;
        // The next tap on the same cell would only close the panel.
        view->getParts().selectPanel->setVisible(false);
    }
}

TEST_F(DeckSummonTest, AHeroSummonRefreshesTheListAndItsGuideLineOrToastsTheRefusal) {
    // Selected once for the whole test: the panel stays open through the refusals, and a second
    // select would put the selection away.
    select(3);
    ASSERT_EQ(equipText(), "common_896");
    for (const auto& [code, toast] : std::vector<std::pair<int, std::string>>{
             {20, "common_1956"}, {1, "common_1931"}, {5, "common_1378"}, {9, "common_1004 9"}}) {
        answer(kHeroEvolvePath, heroReply(code, 3));
        summon();
        EXPECT_EQ(toastText(), toast) << code;
        EXPECT_EQ(user().getCharacter(3)->getLevel(), 0) << code;
        EXPECT_TRUE(view->getParts().selectPanel->isVisible()) << code;
    }
    answer(kHeroEvolvePath, heroReply(0, 3));
    summon();
    // Four refusals and one success make five requests, all naming hero 3.
    EXPECT_EQ((sentIds<proto::proto_evolveHero>(kHeroEvolvePath, &proto::proto_evolveHero::hero_id)),
              (std::vector<unsigned>(5, 3)));
    // Hero 3 was the only one of the six not owned, so the guide line now counts all of them.
    expectHeroThreeSummoned("common_2680", "6 / 6");
}

// On the supporter tab the summoned hero is counted again in the supporter list's guide line:
// heroes 1, 2 and 4 stand at the first slot's evolution (3), and the summon brings hero 3 there.
TEST_F(DeckSummonTest, AHeroSummonedOnTheSupporterTabRecountsTheSupporterGuide) {
    showTab(DeckView::TAB_SUPPORTER);
    select(3);
    ASSERT_EQ(equipText(), "common_896");
    // The evolution must be 3 here: with the default of 1 hero 3 would stay below the counted
    // evolution and the guide would still read 3. Hero 5, at 2, is not counted either.
    answer(kHeroEvolvePath, heroReply(0, 3, 3));
    summon();
    expectHeroThreeSummoned("common_2366 3", "4");
}

TEST_F(DeckSummonTest, ACreatureSummonSpendsTheFirstStepsPiecesAndCountsOnlyTheSuccessCode) {
    InfoMonster* creature = user().getZuvuvor(12);
    ASSERT_NE(creature, nullptr);
    // Set before the tab is shown, so that the list is drawn with the creature not owned and its 6
    // pieces ready.
    creature->setLevel(0);
    creature->setPiece(6, false);
    showTab(DeckView::TAB_ZUVUVOR);
    const auto creatureReply = [](int result) {
        return support::finishedBuffer([result](flatbuffers::FlatBufferBuilder& fbb) {
            // The vector may be local because the Direct call copies its entries into the buffer.
            const std::vector<proto::proto_monsterPieceInfo> left{{12, 0}};
            return proto::Createproto_updateUserMonsterEvolutionLevelResultDirect(fbb, result, 1, &left, 700);
        });
    };
    select(12);
    ASSERT_EQ(equipText(), "common_896");
    answer(kZuvuvorGradePath, creatureReply(20));
    summon();
    EXPECT_EQ(toastText(), "common_1956");
    EXPECT_EQ(creature->getLevel(), 0);

    answer(kZuvuvorGradePath, creatureReply(127));
    // No new select: the refusal kept the panel open on creature 12.
    summon();
    std::vector<std::pair<int, int>> spent;
    for (const support::RecordedRequest& request : server.requests()) {
        if (request.path != kZuvuvorGradePath) continue;
        const auto* body = flatbuffers::GetRoot<proto::proto_updateUserMonsterEvolutionLevel>(request.body.data());
        // The list is absent if the request left it out, and the loop below would then read
        // through null.
        ASSERT_NE(body->pieces(), nullptr);
        for (const proto::proto_monsterPieceInfo* piece : *body->pieces()) spent.emplace_back(piece->monster_index(), piece->count());
    }
    // Both requests offer the same 6 pieces, as the refused one spent none; had it done so, the
    // second could not offer 6 again.
    EXPECT_EQ(spent, (std::vector<std::pair<int, int>>{{12, 6}, {12, 6}}));
    EXPECT_EQ(creature->getLevel(), 1);
    EXPECT_FALSE(view->getParts().selectPanel->isVisible());
    EXPECT_EQ(view->getParts().tabGuideTitleLabel->getString(), "common_2682");
    EXPECT_EQ(view->getParts().tabGuideValueLabel->getString(), "1 / 4");
    ASSERT_NE(reveal(), nullptr);
    EXPECT_EQ(reveal()->getRecordType(), E_CHARACTER_TYPE::MONSTER);
}

// However a summon ends without a handled reply (a reply that fails its check, a request the server
// drops, one given up for want of an answer) the cover comes down and the editor takes the next
// tap, for a hero, a pet and a creature alike; the summon that then succeeds summons.
TEST_F(DeckSummonTest, ASummonWithoutAHandledReplyLowersTheCoverAndTheNextTapSummons) {
    InfoMonster* creature = user().getZuvuvor(12);
    ASSERT_NE(creature, nullptr);
    creature->setLevel(0);
    creature->setPiece(6, false);
    // One kind of summon: choose opens the select panel on its record, summoned is the reply that
    // succeeds, and done tells from the record whether the summon took effect.
    struct Kind {
        const char* name;
        const char* path;
        std::string summoned;
        std::function<void()> choose;
        std::function<bool()> done;
    };
    // The hero comes first because its choose relies on the unit tab being shown already; the
    // other two switch to their own tab.
    const std::vector<Kind> kinds{
        {"hero", kHeroEvolvePath, heroReply(0, 3), [this] { select(3); },
         [this] { return user().getCharacter(3)->getLevel() == 1; }},
        {"pet", kPetGradePath, petReply(127, 3, 900, 4, 1),
         [this] {
             showTab(DeckView::TAB_PET);
             view->onClick_CellInScrollView(petCell(3));
         },
         [this] { return user().getPet(3)->getEvolution() == 1; }},
        {"creature", kZuvuvorGradePath,
         support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
             const std::vector<proto::proto_monsterPieceInfo> left{{12, 0}};
             return proto::Createproto_updateUserMonsterEvolutionLevelResultDirect(fbb, 127, 1, &left, 700);
         }),
         [this] {
             showTab(DeckView::TAB_ZUVUVOR);
             select(12);
         },
         [creature] { return creature->getLevel() == 1; }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        kind.choose();
        ASSERT_TRUE(view->getParts().selectPanel->isVisible());
        // These endings are derived from the reply that would succeed, so the kind's done check
        // would turn true if one were applied.
        std::vector<support::UnansweredReply> endings = support::unansweredReplies(kind.summoned);
        endings.push_back({"given up", support::neverAnswered()});
        for (const support::UnansweredReply& ending : endings) {
            SCOPED_TRACE(ending.outcome);
            server.route("POST", kind.path, ending.reply);
            // Retries may send the request more than once, so the check below asks for more than
            // this count and not for exactly one more.
            const std::size_t before = requestsTo(kind.path);
            tapEquip();
            settle();
            // Once its tries are spent a request without an answer waits for the player, who gives up.
            if (std::string(ending.outcome) == "given up") {
                EXPECT_TRUE(Global::Instance()->Web()->IsPendingRequest());
                // Stands for the player giving up. The pending request has to go before the cover
                // is checked and the next tap is made.
                Global::Instance()->Web()->ClearPendingRequest();
                settle();
            }
            // Puts away any alert the ending left, so that it does not stand over the editor at
            // the next tap.
            PopupManager::getInstance()->hideAlertPopup();
            EXPECT_GT(requestsTo(kind.path), before) << "the tap sent nothing";
            EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
            // The selection has to survive, because the next ending and the final success tap the
            // button without choosing again.
            EXPECT_TRUE(view->getParts().selectPanel->isVisible());
            EXPECT_FALSE(kind.done());
        }
        answer(kind.path, kind.summoned);
        tapEquip();
        settle();
        EXPECT_TRUE(kind.done());
        EXPECT_FALSE(view->getParts().selectPanel->isVisible());
        // The reveal is put away so that the next kind starts without the effect of this one.
        if (SummonUnitEffect* shown = reveal()) shown->hidePopup();
    }
}

}  // namespace
}  // namespace deck_test
