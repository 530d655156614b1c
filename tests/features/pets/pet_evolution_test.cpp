// The pet window's evolution tab: what the next evolution costs and brings, the request and the
// reply that alone evolves the pet, and the result popup after the upgrade effect.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/characters/character_rows.h"
#include "data/characters/info_pet.h"
#include "data/skills/info_skill.h"
#include "features/pets/pet_evolution_popup.h"
#include "features/pets/pet_popup.h"
#include "features/team_editing/deck_view_fixture.h"
#include "pet_generated.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "support/language_texts.h"
#include "ui/hud_shared_popup.h"
#include "support/unanswered_replies.h"
#include "ui/price_button.h"

namespace pet_test {
namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The scripted routes and the request counts both use this path, so a test counts exactly the
// requests it answers.
constexpr const char* kGradePath = "/v0/user/pet/updateUserPetGrade";

// Each test starts from a pet 101 that can afford its next step: evolution 3, 45 pieces against a
// cost of 30, and 6000 gold against 5000. A test then takes away or changes the one thing it is
// about.
class PetEvolutionTest : public deck_test::DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        // Evolution 6 is the last one here, so a pet at 6 has no next card. A test that goes past
        // 6 must raise this first.
        GameManager::SetSettingValue(E_SETTING::PET_MAX_GRADE, 6.0f);
        // The cost row is keyed by the evolution the pet leaves, not the one it reaches: a pet at
        // 3 pays this.
        loadRow("pet_data_evolution", R"({"level": 3, "piece": 30, "gold": 5000})");
        loadRow("pet_data_maxlevel", R"({"level": 3, "max_level": 20})");
        loadRow("pet_data_maxlevel", R"({"level": 4, "max_level": 25})");
        // Starts from the texts already loaded, so only the keys set below change. Each format
        // text repeats its own key, so an expected string shows both which text was picked and
        // which values went into it.
        Language::TextTable table = testing_support::currentTexts();
        table["common_1486"] = "common_1486 %d";
        table["common_216"] = "common_216 %s %d";
        table["common_1004"] = "common_1004 %d";
        for (const char* key : {"common_1484", "common_1430", "common_1435"}) table[key] = key;
        Language::SetTextTable(0, table);
        givePet(101, 3);
        pet()->setPiece(45, false);
        user().setGoods(1, 6000);
    }
    void TearDown() override {
        // Several tests return with the window still open, and a failed ASSERT can leave any of
        // them early, so closing is done here.
        if (PetPopup* window = popup(); window != nullptr && window->isVisible()) window->hidePopup();
        PopupManager::getInstance()->hideLoadingPopup(true);
        // The frame cache is a singleton that outlives the test, so frames left in it would be
        // found by later tests.
        for (const std::string& name : frames) platform::SpriteFrameCache::getInstance().removeSpriteFrameByName(name);
        DeckViewTest::TearDown();
    }
    static PetPopup* popup() { return hudSharedPopup<PetPopup>(); }
    // Looked up on every call instead of kept, so a test that replaces the pets through setPets
    // reads the one held now.
    static InfoPet* pet() { return user().getPet(101); }
    PetPopup* open() {
        PetPopup* window = popup();
        window->showPopup(pet(), 0);
        return window;
    }
    // The file is 40 by 40 and the frame covers all of it. Frames must be added before open(), and
    // the name is recorded so that TearDown can remove it.
    void addFrame(const std::string& name) {
        const std::string file = resources.writePng("sheet/" + name, 40, 40);
        platform::SpriteFrameCache::getInstance().addSpriteFrame(
            platform::SpriteFrame::create(file, platform::Rect(0, 0, 40, 40)), name);
        frames.push_back(name);
    }
    std::vector<std::string> frames;
    // gold and pieces are the totals left after paying, not the amounts paid: 6000 - 5000 = 1000
    // and 45 - 30 = 15. With withFields false the table is finished empty, so a reader gets the
    // default of each field.
    void answerGrade(int result, int gold, unsigned pieces, int evolution, bool withFields = true, unsigned replyPet = 101) {
        server.route("POST", kGradePath,
                     support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                proto::proto_updateUserPetGradeResultBuilder reply(fbb);
                                                if (withFields) {
                                                    reply.add_result(result);
                                                    reply.add_pet_index(replyPet);
                                                    reply.add_gold(gold);
                                                    reply.add_pieces(pieces);
                                                    reply.add_evolution(evolution);
                                                }
                                                return reply.Finish();
                                            })});
    }
    static std::string price(const PetPopup* window) { return window->getEvolutionButton()->label2->getString(); }
    static platform::Color3B priceColour(const PetPopup* window) { return window->getEvolutionButton()->label2->getColor(); }
};

// The cap row for evolution 3 gives 20 and the one for 4 gives 25, hence "25 (+5)". The gauge
// reads pieces held over pieces needed.
TEST_F(PetEvolutionTest, TheTabShowsThePiecesThePriceAndWhatTheNextLevelBrings) {
    PetPopup* window = open();
    EXPECT_EQ(window->getEvolutionGaugeCount()->getString(), "45/30");
    EXPECT_EQ(price(window), "5000");
    EXPECT_TRUE(window->getEvolutionAlarm()->isVisible());
    EXPECT_TRUE(window->getEvolutionButton()->isEnabled());
    EXPECT_EQ(window->getEvolutionLevelLabel()->getString(), "4 (+1)");
    EXPECT_EQ(window->getLevelCapLabel()->getString(), "25 (+5)");
}

TEST_F(PetEvolutionTest, TheCardsShowThePetSheetFramesOfBothGradesKeptSharp) {
    for (const char* name : {"p101_1.png", "p101_2.png"}) addFrame(name);
    struct Case {
        int evolution;
        const char* current;
        const char* next;  // null: only the current card shows
    };
    // Evolutions 3 and 4 share the first frame, so the step from 3 shows it twice. The step from 4
    // to 5 is where the picture changes, and 6 is the maximum set in SetUp, so no next card shows.
    const Case cases[] = {{3, "p101_1.png", "p101_1.png"}, {4, "p101_1.png", "p101_2.png"}, {6, "p101_2.png", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.evolution);
        pet()->setEvolution(c.evolution);
        PetPopup* window = open();
        platform::Sprite* current = window->getEvolutionCard(0);
        platform::Sprite* next = window->getEvolutionCard(1);
        EXPECT_EQ(current->getSpriteFrameName(), c.current);
        ASSERT_NE(current->getTexture(), nullptr);
        // The card is drawn at twice its size. Nearest filtering keeps the pixel edges hard, where
        // linear filtering would blur them.
        EXPECT_EQ(current->getTexture()->getTexParameters().magFilter, platform::Texture2D::Filter::NEAREST);
        EXPECT_FLOAT_EQ(current->getScale(), 2.0f);
        EXPECT_EQ(next->isVisible(), c.next != nullptr);
        if (c.next != nullptr) {
            EXPECT_EQ(next->getSpriteFrameName(), c.next);
            ASSERT_NE(next->getTexture(), nullptr);
            EXPECT_EQ(next->getTexture()->getTexParameters().magFilter, platform::Texture2D::Filter::NEAREST);
        }
        window->hidePopup();
    }
}

// The request is for 101 but the reply names 102. Both pets start with the same evolution and
// pieces, so an update that followed the reply's index would show as 102 at 4 and 101 still at 3.
TEST_F(PetEvolutionTest, TheReplyEvolvesThePetThatWasSentWhateverItsSecondFieldHolds) {
    std::vector<InfoPet*> both;
    for (int id : {101, 102}) {
        auto* held = new InfoPet();
        CharacterTableValues values;
        values.type = E_CHARACTER_TYPE::PET;
        values.idx = id;
        held->setTableData(values);
        held->setEvolution(3);
        held->setPiece(45, false);
        both.push_back(held);
    }
    // The raw pointers are handed over to user() here, and the test does not delete them.
    user().setPets(std::move(both));
    answerGrade(127, 1000, 15, 4, true, 102);
    PetPopup* window = open();
    tapNode(window->getEvolutionButton());
    awaitRequests(kGradePath, 1);
    // A request having reached the server does not mean its reply has been handled, so both waits
    // are needed before the pet is checked.
    awaitReply();
    EXPECT_EQ(pet()->getEvolution(), 4);
    EXPECT_EQ(pet()->getPiece(), 15);
    EXPECT_EQ(user().getPet(102)->getEvolution(), 3);
}

TEST_F(PetEvolutionTest, ReachingEvolutionFourOrSevenOpensItsSkillAtLevelOneAndNoOther) {
    GameManager::SetSettingValue(E_SETTING::PET_MAX_GRADE, 8.0f);
    loadRow("pet_data_evolution", R"({"level": 6, "piece": 30, "gold": 5000})");
    struct Case {
        int from;
        int opened;  // the skill that turns 1
        int closed;  // a later skill that stays 0
    };
    // Going from 3 to 4 opens skill 3 while skill 4 stays at 0. Going from 6 to 7 opens skill 4,
    // and the 0 in closed means there is no later skill to check.
    const Case cases[] = {{3, 3, 4}, {6, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // The previous case's reply left 1000 gold and 15 pieces, too little for another step, so
        // the pet and the gold are set up again.
        givePet(101, c.from);
        pet()->setPiece(45, false);
        user().setGoods(1, 6000);
        answerGrade(127, 1000, 15, c.from + 1);
        PetPopup* window = open();
        // The server keeps counting across the cases, so the wait is for one request more than
        // before.
        const std::size_t before = requestsTo(kGradePath);
        tapNode(window->getEvolutionButton());
        awaitRequests(kGradePath, before + 1);
        awaitReply();
        EXPECT_EQ(pet()->getEvolution(), c.from + 1);
        EXPECT_EQ(pet()->getPetSkillLevel(c.opened), 1);
        if (c.closed != 0) EXPECT_EQ(pet()->getPetSkillLevel(c.closed), 0);
        // Hiding the effect is what brings up the result popup, so the effect goes first. In the
        // other order the result would open after it had been dealt with and stay over the next
        // case.
        if (UpgradeEffect* effect = GameSceneUI::getInstance()->getUpgradeEffect()) effect->hidePopup();
        if (PetEvolutionPopup* result = hudSharedPopup<PetEvolutionPopup>()) result->hidePopup();
        window->hidePopup();
    }
}

TEST_F(PetEvolutionTest, ShortGoldTurnsThePriceRedAndShortPiecesOnlyDisable) {
    // One gold short of 5000, so the check sits right at the edge of the price.
    user().setGoods(1, 4999);
    PetPopup* window = open();
    EXPECT_EQ(priceColour(window), platform::Color3B(255, 106, 73));
    EXPECT_FALSE(window->getEvolutionAlarm()->isVisible());
    EXPECT_FALSE(window->getEvolutionButton()->isEnabled());

    user().setGoods(1, 6000);
    // One piece short of 30 with enough gold again: the price returns to its normal colour, yet
    // the button stays disabled.
    pet()->setPiece(29, false);
    // The window is still open, so the changed amounts are drawn by this call and not by opening
    // it again.
    window->redrawEvolutionTab();
    EXPECT_EQ(priceColour(window), platform::Color3B(247, 245, 235));
    EXPECT_FALSE(window->getEvolutionAlarm()->isVisible());
    EXPECT_FALSE(window->getEvolutionButton()->isEnabled());
}

TEST_F(PetEvolutionTest, APressSendsThePetOnceAndTheReplyEvolvesItThenTheResultShows) {
    answerGrade(127, 1000, 15, 4);
    PetPopup* window = open();
    tapNode(window->getEvolutionButton());
    // The second tap comes before any wait, while the first request is still unanswered. The exact
    // count is taken after the reply, so a second request would have shown up in it.
    tapNode(window->getEvolutionButton());
    awaitRequests(kGradePath, 1);
    awaitReply();
    const auto sent = server.requestsTo(kGradePath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_updateUserPetGrade>(sent[0].body.data())->pet_index(), 101u);
    EXPECT_EQ(pet()->getEvolution(), 4);
    EXPECT_EQ(pet()->getPiece(), 15);
    EXPECT_EQ(user().getGoods(1), 1000u);
    EXPECT_EQ(pet()->getPetSkillLevel(3), 1);

    UpgradeEffect* effect = GameSceneUI::getInstance()->getUpgradeEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPet(), pet());
    // The test ends the effect by hand instead of waiting for it to play out, and the result popup
    // follows.
    effect->hidePopup();
    PetEvolutionPopup* result = hudSharedPopup<PetEvolutionPopup>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    // 25 is the level cap of evolution 4, so the popup reads the pet after the update. The old cap
    // would give 20.
    EXPECT_EQ(result->getCapValue()->getString(), "common_1486 25");
    const InfoSkill* active = pet()->getInfoSkill(1);
    // With no skill in slot 1 the name is empty, and the expected text then has two spaces before
    // the 4.
    EXPECT_EQ(result->getLevelValue()->getString(),
              "common_216 " + (active != nullptr ? active->getName() : std::string()) + " 4");
    // The window drew itself again for the new level.
    EXPECT_EQ(window->getEvolutionLevelLabel()->getString(), "5 (+1)");
}

TEST_F(PetEvolutionTest, OnlyResult127Evolves) {
    struct Case {
        const char* name;
        int result;
        bool fields;
        const char* toast;
    };
    // The refused reply carries zeros for gold, pieces and evolution, so applying it by mistake
    // would wipe the values checked below. The empty reply reads as result 0, which is the number
    // in its toast.
    const Case cases[] = {{"refused 12", 12, true, "common_1484"}, {"no result", 0, false, "common_1004 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerGrade(c.result, 0, 0, 0, c.fields);
        PetPopup* window = open();
        const std::size_t before = requestsTo(kGradePath);
        tapNode(window->getEvolutionButton());
        awaitRequests(kGradePath, before + 1);
        awaitReply();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(pet()->getEvolution(), 3);
        EXPECT_EQ(pet()->getPiece(), 45);
        EXPECT_EQ(user().getGoods(1), 6000u);
        EXPECT_FALSE(window->isEvolutionSent());
        // Hidden so that the next case cannot pass on the toast left by this one.
        PopupManager::getInstance()->hideToastPopup();
    }
    // Given up, or refused: the cover comes down, nothing evolves and the button sends again.
    const std::string good = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        // Gold, pieces and evolution are left out, so if this reply were applied they would read
        // as 0 and fail the checks on the pet and the gold.
        proto::proto_updateUserPetGradeResultBuilder reply(fbb);
        reply.add_result(127);
        reply.add_pet_index(101);
        return reply.Finish();
    });
    for (const support::UnansweredReply& c : support::unansweredReplies(good)) {
        SCOPED_TRACE(c.outcome);
        server.route("POST", kGradePath, c.reply);
        PetPopup* window = open();
        const std::size_t before = requestsTo(kGradePath);
        tapNode(window->getEvolutionButton());
        awaitRequests(kGradePath, before + 1);
        // Waits for the loading cover to go instead of for a reply, since these outcomes may never
        // deliver one.
        EXPECT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
        EXPECT_EQ(pet()->getEvolution(), 3);
        EXPECT_EQ(user().getGoods(1), 6000u);
        // While this flag is set the button does not send, so it must be cleared for the next
        // case's tap to reach the server.
        EXPECT_FALSE(window->isEvolutionSent());
    }
}

}  // namespace
}  // namespace pet_test
