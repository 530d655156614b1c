// The pet window's skill tab: the level-up count, price and gauge of a skill, the request, and
// the reply that alone raises the skill.
#include <gtest/gtest.h>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/skills/skill_rows.h"
#include "features/pets/pet_popup.h"
#include "features/team_editing/deck_view_fixture.h"
#include "pet_generated.h"
#include "support/language_texts.h"
#include "ui/hud_shared_popup.h"
#include "support/unanswered_replies.h"
#include "ui/cells/grade_star.h"
#include "ui/price_button.h"

namespace pet_test {
namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kSkillPath = "/v0/user/pet/updateUserPetSkillLevel";

// SetUp puts pet 101 at evolution 5, where a skill may reach level 10, with skill 2 at level 7. A
// price row is the cost of leaving its level, so 7 to 8 takes 1 food and 100 gold, and the three
// steps to the cap take 1 + 2 + 3 = 6 food and 100 + 200 + 300 = 600 gold. The 10 food and 1000
// gold held cover that.
class PetSkillTest : public deck_test::DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        GameManager::SetSettingValue(E_SETTING::PET_MAX_GRADE, 6.0f);
        loadRow("pet_data_maxlevel", R"({"level": 5, "max_level": 10})");
        loadRow("pet_data_maxlevel", R"({"level": 6, "max_level": 30})");
        loadRow("pet_data_exp", R"({"level": 7, "count": 1, "gold": 100})");
        loadRow("pet_data_exp", R"({"level": 8, "count": 2, "gold": 200})");
        loadRow("pet_data_exp", R"({"level": 9, "count": 3, "gold": 300})");
        resources.writePng("res/icon/skill_active/p1011.png", 40, 40);
        Language::TextTable table = testing_support::currentTexts();
        table["common_117"] = "common_117 %d";
        table["common_223"] = "common_223 %s";
        table["common_1004"] = "common_1004 %d";
        for (const char* key : {"common_495", "common_1848", "common_1430", "common_1938", "common_1240", "common_243", "common_1850", "common_1485"})
            table[key] = key;
        Language::SetTextTable(0, table);
        givePet(101, 5);
        pet()->setPetSkillLevel(2, 7);
        // The pet food, held as an item of the item table.
        auto* food = new InfoItem();
        food->setIdx(405);
        food->setCount(10);
        GameManager::getInstance().equipment().itemList.adopt(food);
        user().setGoods(1, 1000);
    }
    void TearDown() override {
        if (PetPopup* window = popup(); window != nullptr && window->isVisible()) window->hidePopup();
        // A test that ends while a request is still out could leave the loading cover up, so it is
        // taken down here.
        PopupManager::getInstance()->hideLoadingPopup(true);
        // The item list hangs on the game manager's single instance, which outlives the test, so
        // the food from SetUp has to be taken out again.
        GameManager::getInstance().equipment().itemList.clear();
        DeckViewTest::TearDown();
    }
    static PetPopup* popup() { return hudSharedPopup<PetPopup>(); }
    // Looked up on each call and not kept, because some tests call givePet again and need the pet
    // that is current then.
    static InfoPet* pet() { return user().getPet(101); }
    // The skill tab on skill 2.
    PetPopup* openOnSkillTwo() {
        PetPopup* window = popup();
        window->showPopup(pet(), 0);
        tapNode(window->getTabButton(1));
        tapNode(window->getSkillIcon(1));
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(window->getSelectSkill(), 2);
        return window;
    }
    // Has to be called before the tap that asks for the reply. gold, food and level are what the
    // user has afterwards, not what was spent: after three levels that is 1000 - 600 = 400, 10 - 6
    // = 4 and level 10. With withFields false the table is sent empty, and a reader gets the
    // default 0 for the result.
    void answerLevel(int result, int gold, int food, int level, bool withFields = true) {
        server.route("POST", kSkillPath,
                     support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                proto::proto_updateUserPetSkillLevelResultBuilder reply(fbb);
                                                if (withFields) {
                                                    reply.add_result(result);
                                                    reply.add_gold(gold);
                                                    reply.add_food(food);
                                                    reply.add_level(level);
                                                }
                                                return reply.Finish();
                                            })});
    }
    // The star row among a node's own children: the requirement stars sit on the button, the
    // condition stars on the tab's page.
    static GradeStar* starsIn(const platform::Node* parent) {
        // A hidden star row is found too, so callers check its visibility separately. Null means
        // there is none.
        for (platform::Node* child : parent->getChildren())
            if (auto* stars = dynamic_cast<GradeStar*>(child)) return stars;
        return nullptr;
    }
    static std::string price(const PetPopup* window) { return window->getLevelButton()->label2->getString(); }
    void levelUp(PetPopup* window) {
        // Counted before the tap because a test may already have sent requests on this path.
        // Waiting for the reply as well lets the caller check its effects right away.
        const std::size_t before = requestsTo(kSkillPath);
        tapNode(window->getLevelButton());
        awaitRequests(kSkillPath, before + 1);
        awaitReply();
    }
    void expectUnchanged() {
        EXPECT_EQ(pet()->getPetSkillLevel(2), 7);
        EXPECT_EQ(user().getItemCount(405), 10u);
        EXPECT_EQ(user().getGoods(1), 1000u);
    }
};

// The toggle's label names the count the next tap switches to, not the current one: x3 while one
// level is bought, x1 while three are. Three is 10 - 7, the levels left to the cap. The gauge sets
// the 10 food held against the 6 needed.
TEST_F(PetSkillTest, TheToggleTakesTheLevelsLeftToTheCapAndPricesThemTogether) {
    PetPopup* window = openOnSkillTwo();
    EXPECT_EQ(window->getLevelToggleLabel()->getString(), "x3");
    EXPECT_EQ(price(window), "100");
    tapNode(window->getLevelToggle());
    EXPECT_EQ(window->getLevelUpCount(), 3u);
    EXPECT_EQ(price(window), "600");
    EXPECT_EQ(window->getSkillGaugeCount()->getString(), "10 / 6");
    EXPECT_TRUE(window->getLevelButton()->isEnabled());
    EXPECT_TRUE(window->getLevelAlarm()->isVisible());
    EXPECT_EQ(window->getLevelToggleLabel()->getString(), "x1");
    EXPECT_EQ(window->getLevelButton()->label->getString(), "common_117 3");
}

TEST_F(PetSkillTest, TooLittleGoldForTheCountTurnsThePriceRed) {
    // 500 gold covers one level at 100 but not three at 600, and the 10 food are enough for both,
    // so gold alone turns the price red and disables the button.
    user().setGoods(1, 500);
    PetPopup* window = openOnSkillTwo();
    tapNode(window->getLevelToggle());
    EXPECT_EQ(price(window), "600");
    EXPECT_EQ(window->getLevelButton()->label2->getColor(), platform::Color3B(255, 106, 73));
    EXPECT_FALSE(window->getLevelButton()->isEnabled());
    EXPECT_FALSE(window->getLevelAlarm()->isVisible());
}

TEST_F(PetSkillTest, ALevelUpSendsThePetTheCountAndTheSlotAndAnAcceptedReplyRaisesTheSkill) {
    answerLevel(127, 400, 4, 10);
    PetPopup* window = openOnSkillTwo();
    tapNode(window->getLevelToggle());
    levelUp(window);
    const auto sent = server.requestsTo(kSkillPath);
    ASSERT_EQ(sent.size(), 1u);
    // GetRoot reads the bytes without checking them, so the verifier runs first and a malformed
    // body ends the test here. The null argument means that no file identifier is expected.
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(sent[0].body.data()), sent[0].body.size());
    ASSERT_TRUE(verifier.VerifyBuffer<proto::proto_updateUserPetSkillLevel>(nullptr));
    const auto* body = flatbuffers::GetRoot<proto::proto_updateUserPetSkillLevel>(sent[0].body.data());
    EXPECT_EQ(body->pet_index(), 101u);
    EXPECT_EQ(body->count(), 3u);
    // The request counts skill slots from 0, so skill 2 goes out as 1.
    EXPECT_EQ(static_cast<int>(body->skill_type()), 1);
    EXPECT_EQ(user().getGoods(1), 400u);
    EXPECT_EQ(user().getItemCount(405), 4u);
    EXPECT_EQ(pet()->getPetSkillLevel(2), 10);
    // Level 10 is the cap of evolution 5, so the window already shows the texts for a skill that
    // has to wait for the next evolution.
    EXPECT_EQ(window->getConditionLabel()->getString(), "common_1848");
    EXPECT_EQ(window->getLevelButton()->label->getString(), "common_1430");
    EXPECT_EQ(window->getSkillLevelLabel()->getString(), "LV.10");
}

TEST_F(PetSkillTest, OnlyResult127RaisesTheSkill) {
    struct Case {
        const char* name;
        int result;
        bool fields;
        const char* toast;
    };
    const Case cases[] = {{"too little food", 6, true, "common_495"}, {"no result", 0, false, "common_1004 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gold, food and level are all 0 in these replies, so a window that took them over would
        // fail expectUnchanged. The reply without fields reads as result 0, which is the number in
        // its toast.
        answerLevel(c.result, 0, 0, 0, c.fields);
        PetPopup* window = openOnSkillTwo();
        levelUp(window);
        EXPECT_EQ(toastText(), c.toast);
        expectUnchanged();
        // The button stays disabled until the tab is drawn again.
        EXPECT_FALSE(window->getLevelButton()->isEnabled());
        PopupManager::getInstance()->hideToastPopup();
        window->hidePopup();
    }
    // A level-up given up, or whose reply is refused, lowers the cover and changes nothing.
    const std::string good = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateUserPetSkillLevelResult(fbb, 127, 0, 500, 9, 8);
    });
    for (const support::UnansweredReply& c : support::unansweredReplies(good)) {
        SCOPED_TRACE(c.outcome);
        server.route("POST", kSkillPath, c.reply);
        PetPopup* window = openOnSkillTwo();
        const std::size_t before = requestsTo(kSkillPath);
        tapNode(window->getLevelButton());
        awaitRequests(kSkillPath, before + 1);
        // Not each of these attempts has a usable reply to wait for, so the loading cover going
        // down is taken as the end of the attempt.
        EXPECT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
        expectUnchanged();
        window->hidePopup();
    }
}

// The active skill's rows show the next evolution's cool time and target count only while there is
// a next step: not for a pet not owned yet (level 0), nor at the maximum evolution.
TEST_F(PetSkillTest, TheActiveSkillShowsItsNextStepOnlyBetweenOwningAndTheLastEvolution) {
    struct Case {
        const char* name;
        int evolution;
        bool nextShown;
    };
    // PET_MAX_GRADE is 6 here, so evolution 5 still has a next step and 6 has none.
    const Case cases[] = {
        {"not owned", 0, false},
        {"owned below its cap", 5, true},
        {"at the maximum evolution", 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        givePet(101, c.evolution);
        PetPopup* window = popup();
        window->showPopup(pet(), 0);
        tapNode(window->getTabButton(1));
        ASSERT_EQ(window->getSelectSkill(), 1);
        // Only evolution raises the active skill.
        EXPECT_FALSE(window->getLevelButton()->getParent()->isVisible());
        EXPECT_EQ(window->getValueArrow(0)->isVisible(), c.nextShown);
        EXPECT_EQ(window->getValueNext(0)->isVisible(), c.nextShown);
        // The second row is checked only where nothing may be shown; with a next step, only the
        // first row is required to have its arrow and value.
        if (!c.nextShown) {
            EXPECT_FALSE(window->getValueArrow(1)->isVisible());
            EXPECT_FALSE(window->getValueNext(1)->isVisible());
        }
        window->hidePopup();
    }
}

TEST_F(PetSkillTest, AnOverflowingThirdSkillTellsItsOwnTextWithTheCappedAndTheOverflowingPart) {
    struct Case {
        const char* name;
        int pet;
        const char* value;  // the skill's value, shown times 100
        const char* shown;
    };
    // For pet 103 a value of 1.2 gives 120, split into the capped 100 and the 20 above it, while
    // 0.5 gives 50 and keeps the skill's own text. Pet 101 has the same 1.2 and shows 120 unsplit,
    // so the rule hangs on the pet and not on the value alone.
    const Case cases[] = {
        {"pet 103 above 100", 103, "1.2", "100% and 20% more"},
        {"pet 103 within 100", 103, "0.5", "own 50%"},
        {"pet 101 never overflows", 101, "1.2", "own 120%"},
    };
    Language::TextTable table = testing_support::currentTexts();
    // Starts with a number placeholder, so the pet index would show if it were passed.
    table["str_petskilldesc1033_2"] = "%.0f%% and %.0f%% more";
    table["pet_own_desc"] = "own %.0f%%";
    Language::SetTextTable(0, table);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded anew for each case, as the first two share pet 103 and differ only in value.
        // value_add is 0 so that the skill's level adds nothing. The strings go into the row as
        // raw JSON, which is why desc carries its own quotes.
        loadRow("pet_skill", loader_test::rowJson(skill_rows::pet(c.pet, 3), {{"desc", "\"pet_own_desc\""},
                                                                             {"value", c.value},
                                                                             {"value_add", "0"},
                                                                             {"effect1", "0"},
                                                                             {"effect2", "0"}}));
        givePet(c.pet, 5);
        PetPopup* window = popup();
        window->showPopup(user().getPet(c.pet), 0);
        tapNode(window->getTabButton(1));
        tapNode(window->getSkillIcon(2));
        ASSERT_EQ(window->getSelectSkill(), 3);
        EXPECT_EQ(window->getSkillDescription()->getString(), c.shown);
        window->hidePopup();
    }
}

// Where no level can be bought the condition line and the button say why: a slot not unlocked yet
// names its unlock evolution, the cap of the current evolution names the next one, and the last
// level of all shows MAX and no stars.
TEST_F(PetSkillTest, ASkillThatCannotBeRaisedSaysWhyOnTheConditionLineAndTheButton) {
    struct Case {
        const char* name;
        int evolution;
        int level;
        const char* condition;
        int conditionStars;  // -1: hidden
        const char* title;
        int buttonStars;  // -1: hidden
        bool priceShown;
    };
    loadRow("pet_data_maxlevel", R"({"level": 0, "max_level": 0})");
    // The stars name the evolution to reach: 1 to unlock the slot, 6 as the one after 5. At
    // evolution 6 and level 30 nothing is left to reach, so the stars go and the price label stays
    // to show MAX.
    const Case cases[] = {
        {"not owned, so locked", 0, 0, "common_1240", 1, "common_1430", 1, false},
        {"at the cap of its evolution", 5, 10, "common_1848", 6, "common_1430", 6, false},
        {"at the last level of all", 6, 30, "common_1850", -1, "common_1485", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        givePet(101, c.evolution);
        pet()->setPetSkillLevel(2, c.level);
        PetPopup* window = openOnSkillTwo();
        EXPECT_EQ(window->getConditionLabel()->getString(), c.condition);
        GradeStar* conditionStars = starsIn(window->getConditionLabel()->getParent());
        GradeStar* buttonStars = starsIn(window->getLevelButton());
        // The star rows must exist even where they are hidden. Their grade is compared only where
        // they show, since it says nothing to the player otherwise.
        ASSERT_NE(conditionStars, nullptr);
        ASSERT_NE(buttonStars, nullptr);
        EXPECT_EQ(conditionStars->isVisible(), c.conditionStars >= 0);
        if (c.conditionStars >= 0) EXPECT_EQ(conditionStars->getGrade(), c.conditionStars);
        PriceButton* button = window->getLevelButton();
        EXPECT_FALSE(button->isEnabled());
        EXPECT_FALSE(window->getLevelAlarm()->isVisible());
        EXPECT_EQ(button->label->getString(), c.title);
        EXPECT_EQ(buttonStars->isVisible(), c.buttonStars >= 0);
        if (c.buttonStars >= 0) EXPECT_EQ(buttonStars->getGrade(), c.buttonStars);
        EXPECT_EQ(button->getPriceLabel()->isVisible(), c.priceShown);
        EXPECT_FALSE(button->getPriceIcon()->isVisible());
        if (c.priceShown) {
            EXPECT_EQ(price(window), "MAX");
            EXPECT_EQ(window->getSkillGaugeCount()->getString(), "MAX");
        }
        if (c.evolution == 0) {
            // A pet not owned has all four skill icons darkened, not just the selected one.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(window->getSkillIcon(i)->sprite->getColor(), platform::Color3B(72, 72, 72)) << "icon " << i;
        }
        // The toggle offers ten levels again once the cap is reached.
        if (c.evolution == 5) EXPECT_EQ(window->getLevelToggleLabel()->getString(), "x10");
        window->hidePopup();
    }
}
}  // namespace
}  // namespace pet_test
