// The class lab opened through the HUD against a scripted server: the rows' values and levels, the
// bottom bar's prices and piece count, the level-ups of both lists and the second list's reset.
#include "features/town/town_class_lab.h"

#include "features/heroes/unit_select_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_portrait.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "features/town/town_fixture.h"
#include "features/town/town_job_skill_list.h"
#include "hero_generated.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "net/web_client.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/sound_probe.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The scripted server matches requests by these paths: the first takes the level-ups paid in gold
// and hero pieces, the second those paid in stars, the third the reset of the star list.
constexpr const char* kLabLevelUpPath = "/v0/user/hero/jobskill/updateJobSkill";
constexpr const char* kLabLevelUp2Path = "/v0/user/hero/jobskill/updateJobSkill2";
constexpr const char* kLabResetPath = "/v0/user/hero/jobskill/initJobSkill2";

// Fixture for the lab tests. SetUp puts known texts, skill rows, heroes and gold in place, a test
// opens the lab on the HUD, and the helpers drive it through its handlers or the touch dispatch.
// UserInfo, Language and PacketManager are shared singletons, so SetUp sets the state a test
// relies on and TearDown undoes the parts that would reach the next one. In UserInfo, passive kind
// 0 is the gold and piece list and kind 1 the star list; goods 1 is gold and goods 2 gems.
class TownClassLabTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        // The description carries a real format because its row is checked with the figure filled
        // in. The texts that read as their keys let an alert be checked by key, as in
        // "common_994|common_920".
        Language::TextTable texts{{"job_skill_desc_1_101", "Attack +%.2f%%"}, {"common_1004", "Error %d"}};
        // The other texts read as their keys.
        for (const char* key : {"common_994", "common_922", "common_921", "common_1142", "common_1423", "common_17",
                                "common_46", "common_920", "common_924"})
            texts[key] = key;
        Language::SetTextTable(0, texts);
        // Refused replies are caught here as "title|text" in place of being shown. The lambda
        // holds this fixture, so TearDown has to unset it before the fixture goes away.
        PacketManager::getInstance()->setFailureShow([this](const ResultTexts::Report& report) {
            reports.push_back(report.title + "|" + report.text);
        });
        // Costs grow with the level held: gold is 10000 + 5000 per level and pieces 1 + 1 per
        // level, so level 0 asks 10000 and 1 piece, level 1 asks 15000 and 2. At level 10 the
        // skill is full.
        loadRow("character_job_skill", R"({"job_skill": 101, "name": "job_skill_name_1_101", "desc": "job_skill_desc_1_101",
            "job_type": 1, "max_lv": 10, "value": 0.01, "value_add": 0.01, "gold": 10000, "gold_add": 5000, "point": 1,
            "point_add": 1})");
        // A star level costs 3 + 2 per level held: the first takes 3 stars, the second 5. This row
        // and the next have the same costs, so a test tells them apart by index, skill number or
        // level.
        loadRow("character_job_skill2", R"({"job_skill": 201, "name": "n", "desc": "d", "job_type": 1, "max_lv": 5,
            "value": 0.02, "value_add": 0.02, "star": 3, "star_add": 2})");
        loadRow("character_job_skill2", R"({"job_skill": 2601, "name": "n", "desc": "d", "job_type": 1, "max_lv": 5,
            "value": 0.02, "value_add": 0.02, "star": 3, "star_add": 2})");
        runGameScene();
        UserInfo& user = UserInfo::getInstance();
        // Both kinds are emptied because UserInfo outlives a single test and a level left from
        // another one would shift the prices and the stars spent.
        user.clearJobPassives(0, true);
        user.clearJobPassives(1, true);
        std::vector<InfoUnit*> heroes;
        // Both heroes are of class 1, and their evolutions 3 and 4 are what the star list adds up
        // to 7. Each starts with 5 pieces, so spending one leaves 4.
        for (const auto& [idx, evolution] : std::vector<std::pair<int, int>>{{101, 3}, {104, 4}}) {
            auto* hero = new InfoUnit;
            hero->setIdx(idx);
            hero->setType(E_CHARACTER_TYPE::HERO);
            hero->setClassType(1);
            hero->setLevel(1);
            hero->setEvolution(evolution);
            hero->setPiece(5, false);
            heroes.push_back(hero);
        }
        user.setCharacters(heroes);
        // Gold for the first level-up with plenty to spare: 100000 less 10000 gives the 90000 that
        // the scripted replies report.
        user.setGoods(1, 100000);
    }
    void TearDown() override {
        // Must come while the fixture still exists, since the recorder set in SetUp writes into
        // its reports member.
        PacketManager::getInstance()->setFailureShow({});
        UserInfo& user = UserInfo::getInstance();
        user.clearJobPassives(0, true);
        user.clearJobPassives(1, true);
        user.setCharacters({});
        TownServerTest::TearDown();
    }

    // Makes a new lab each time and points the lab member at it, so a test that still needs the
    // earlier one must keep its own pointer. A failed ASSERT leaves only this helper; the test
    // that called it runs on.
    void open() {
        lab = TownClassLab::create();
        ASSERT_NE(lab, nullptr);
        hud()->addPopup(lab, true);
        ASSERT_FALSE(lab->getRows().empty());
    }
    // The checked at() throws when the row is not there, so a missing row fails the test in place
    // of reading past the end.
    TownJobSkillList* row(std::size_t i) const { return lab->getRows().at(i); }
    // The first hero's piece chosen through the lab's own picker.
    void chooseFirstPiece() {
        // The click fills the HUD's prebuilt picker, which is why the picker is fetched only
        // afterwards. One piece meets the need of skill 101 at level 0; at level 1 it would need
        // two. Confirming hands the choice back to the lab.
        lab->onClickPieceSlot();
        auto* picker = dynamic_cast<UnitSelectPopup*>(hud()->getPrebuilt("UnitSelectPopup"));
        ASSERT_NE(picker, nullptr);
        ASSERT_FALSE(picker->getShownCells().empty());
        picker->setCountOnCell(picker->getShownCells().front(), 1);
        picker->onClick_Confirm();
    }
    // A touch down and up on the button's centre, through the touch dispatch.
    static void tap(const ZubNode::ZubButtonItem* button) {
        // The centre is computed in the button's own space and then turned into world space, which
        // the dispatcher works in. Unlike a direct call to the click handler, this path respects
        // the button's enabled state and plays its sound.
        const platform::Size size = button->getContentSize();
        const platform::Vec2 at = button->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        auto* dispatcher = platform::Director::getInstance()->getEventDispatcher();
        dispatcher->injectTouchBegan(0, at);
        dispatcher->injectTouchEnded(0, at);
    }
    std::string priceText() const { return lab->getLevelUpButton()->label2->getString(); }
    static void pressYes() {
        PopupManager* popups = PopupManager::getInstance();
        // Presses Yes on whatever alert is on top, be it a question or a plain notice. Tests that
        // need to know which one it is read alertText() first.
        ASSERT_TRUE(popups->isAlertPopup());
        popups->alertPopupCB(popups->getAlertButtonYes());
    }
    // Confirms the lab's level-up and waits for the reply; the last request the server saw, empty
    // when there was none.
    support::RecordedRequest confirmLevelUp() {
        // The reply has to be routed before this is called, because the request leaves as soon as
        // Yes is pressed. The record is returned by value, so the caller can read its body after
        // the list here is gone.
        lab->onClickOkayBtn();
        pressYes();
        awaitReply();
        const std::vector<support::RecordedRequest> sent = server.requests();
        return sent.empty() ? support::RecordedRequest{} : sent.back();
    }

    // The lab opened last; open() replaces it.
    TownClassLab* lab = nullptr;
    std::vector<std::string> reports;
};

// Follows one skill through levels 0, 1 and 10, opening a fresh lab after each change so that the
// labels are drawn from the stored level.
TEST_F(TownClassLabTest, TheFirstRowShowsItsValueAndTheBarItsPricesByLevel) {
    open();
    TownJobSkillList* first = row(0);
    EXPECT_EQ(first->getLevelLabel()->getString(), "LV. 0");
    // At level 0 the row already shows what level 1 gives, 0.01 as 1.00%, and has no arrow because
    // there is no current value to compare it with.
    EXPECT_EQ(first->getValueLabel(0)->getString(), "1.00%");
    EXPECT_FALSE(first->getArrow(0)->isVisible());
    EXPECT_EQ(priceText(), "10000");
    EXPECT_EQ(lab->getPieceCountLabel()->getString(), "0/1");
    // No piece is chosen yet, and the button stays off until the count reaches the need, whatever
    // gold the player holds.
    EXPECT_FALSE(lab->getLevelUpButton()->isEnabled());
    lab->hidePopup();

    // Level 1 keeps the 1.00% and adds the next value, 0.01 + 0.01 as 2.00%, behind the arrow. The
    // bar moves on to 10000 + 5000 gold and 1 + 1 pieces.
    UserInfo::getInstance().addJobPassiveLevel(0, 1, 101, 1, true);
    open();
    EXPECT_EQ(row(0)->getValueLabel(0)->getString(), "1.00%");
    EXPECT_EQ(row(0)->getNextValueLabel(0)->getString(), "2.00%");
    EXPECT_TRUE(row(0)->getArrow(0)->isVisible());
    EXPECT_EQ(priceText(), "15000");
    EXPECT_EQ(lab->getPieceCountLabel()->getString(), "0/2");
    lab->hidePopup();

    // The call adds to the level held: 1 + 9 reaches max_lv 10. With no next level, the price
    // reads MAX, the count a dash, and the button stays off.
    UserInfo::getInstance().addJobPassiveLevel(0, 1, 101, 9, true);
    open();
    EXPECT_EQ(row(0)->getLevelLabel()->getString(), "LV. MAX");
    EXPECT_EQ(row(0)->getLevelLabel()->getColor(), platform::Color3B(246, 206, 44));
    EXPECT_FALSE(row(0)->getArrow(0)->isVisible());
    EXPECT_EQ(priceText(), "MAX");
    EXPECT_EQ(lab->getPieceCountLabel()->getString(), "-");
    EXPECT_FALSE(lab->getLevelUpButton()->isEnabled());
}

// Walks the whole paid level-up: pick a piece, check the slot, confirm, compare the request with
// the choice, then compare the player's state with the reply.
TEST_F(TownClassLabTest, ChosenPiecesEnableTheLevelUpAndItsReplyRaisesTheLevel) {
    // Every class icon exists, so only the right one's name can match.
    for (int classType = 0; classType <= 5; ++classType) addFrame("i_class_" + std::to_string(classType) + ".png", 20, 20);
    open();
    lab->onClickPieceSlot();
    auto* picker = dynamic_cast<UnitSelectPopup*>(hud()->getPrebuilt("UnitSelectPopup"));
    ASSERT_NE(picker, nullptr);
    // The picker asks for the same number as the bar, 1 piece at level 0.
    EXPECT_EQ(picker->getNeedCount(), 1);
    ASSERT_FALSE(picker->getShownCells().empty());
    CellUnit* first = picker->getShownCells().front();
    picker->setCountOnCell(first, 1);
    picker->onClick_Confirm();
    EXPECT_EQ(lab->getPieceCountLabel()->getString(), "1/1");
    EXPECT_EQ(lab->getPieceCountLabel()->getColor(), platform::Color3B(172, 244, 88));
    ASSERT_TRUE(lab->getLevelUpButton()->isEnabled());
    // The slot shows the icon of the class on show, centred and scaled up.
    auto* icon = dynamic_cast<platform::Sprite*>(lab->getPieceSlot()->getChildByName("icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getSpriteFrameName(), "i_class_1.png");
    EXPECT_FLOAT_EQ(icon->getScale(), 2.25f);
    const platform::Size slotSize = lab->getPieceSlot()->getContentSize();
    EXPECT_EQ(icon->getPosition(), platform::Vec2(slotSize.width / 2, slotSize.height / 2));

    // Read before the level-up is sent, since the reply empties the lab's chosen cells and may
    // redraw what they came from.
    const int hero = first->getInfo()->getIdx();
    // Result 1 is the accepted code. The reply gives totals and not differences: 90000 gold left
    // and 4 of the hero's 5 pieces left.
    server.route("POST", kLabLevelUpPath, support::ScriptedReply{200, support::finishedBuffer([hero](auto& fbb) {
                     // A hero the player does not hold is passed over.
                     const std::vector<proto::proto_user_cardList> left{{hero, 4}, {9999, 7}};
                     return proto::Createproto_updateJobSkillReplyDirect(fbb, 1, 90000, 1, 101, 0, &left);
                 })});
    const support::RecordedRequest sent = confirmLevelUp();
    ASSERT_FALSE(sent.body.empty());
    // GetRoot copies nothing: the table reads straight from the bytes of sent.body, so sent must
    // live as long as body is used.
    const auto* body = flatbuffers::GetRoot<proto::proto_updateUserHeroJobSkill>(sent.body.data());
    EXPECT_EQ(body->job_type(), 1u);
    EXPECT_EQ(body->job_skill(), 101u);
    ASSERT_NE(body->cards(), nullptr);
    ASSERT_EQ(body->cards()->size(), 1u);
    EXPECT_EQ(body->cards()->Get(0)->hero_index(), hero);
    EXPECT_EQ(body->cards()->Get(0)->count(), 1);
    // The level, the gold and the pieces follow the reply. Hero 9999 is still unknown afterwards,
    // so an entry for a hero not held does not create one.
    EXPECT_EQ(UserInfo::getInstance().findJobPassive(0, 1, 101, true).getLevel(), 1);
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 90000u);
    EXPECT_EQ(UserInfo::getInstance().getCharacter(hero)->getPiece(), 4);
    EXPECT_EQ(UserInfo::getInstance().getCharacter(9999), nullptr);
    // The spent choice is dropped and the bar redrawn for level 1, so the next level-up needs a
    // new choice of 2 pieces at 15000 gold.
    EXPECT_TRUE(lab->getChosenPieceCells().empty());
    EXPECT_EQ(priceText(), "15000");
}

// Uses a real touch because the sound belongs to the tap. The alert is checked as well, so a tap
// that sounds without reaching the handler still fails.
TEST_F(TownClassLabTest, AReadyLevelUpTapSoundsTheButtonBeforeItsConfirmation) {
    open();
    chooseFirstPiece();
    PriceButton* button = lab->getLevelUpButton();
    ASSERT_TRUE(button->isEnabled());
    EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [button] { tap(button); }));
    EXPECT_TRUE(PopupManager::getInstance()->isAlertPopup()) << "the tap reached the level-up";
}

// Covers the star list in order: the stars left, a level-up that sends no pieces, and then the
// reset with too few gems, with enough, and with nothing left to reset.
TEST_F(TownClassLabTest, TheStarListCountsTheClassesStarsAndTheResetChecksFirst) {
    UserInfo::getInstance().addJobPassiveLevel(1, 1, 201, 1, true);
    open();
    lab->onClick_Lab_Tab(lab->getListTab(1));
    EXPECT_EQ(lab->getStarAmountLabel()->getString(), "4") << "3 + 4 less the 3 spent";
    // Skill 201 is at level 1, so its next level costs 3 + 2 = 5 stars. Only 4 are left, which
    // keeps the button off.
    EXPECT_EQ(priceText(), "5");
    EXPECT_FALSE(lab->getLevelUpButton()->isEnabled());
    // Row 1 is skill 2601, still at level 0: its price of 3 fits within the 4 stars left, so
    // moving the focus alone turns the button on.
    lab->onClickRow(1);
    EXPECT_EQ(priceText(), "3");
    ASSERT_TRUE(lab->getLevelUpButton()->isEnabled());
    server.route("POST", kLabLevelUp2Path, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_updateJobSkill2Reply(fbb, 1, 1, 2601);
                 })});
    const support::RecordedRequest sent = confirmLevelUp();
    ASSERT_FALSE(sent.body.empty());
    const auto* body = flatbuffers::GetRoot<proto::proto_updateUserHeroJobSkill>(sent.body.data());
    EXPECT_EQ(body->job_skill(), 2601u);
    // Stars are paid from the heroes' evolutions, so the request names the skill and carries no
    // card list.
    EXPECT_EQ(body->cards(), nullptr);
    EXPECT_EQ(UserInfo::getInstance().findJobPassive(1, 1, 2601, true).getLevel(), 1);

    // With 199 gems the reset stops before sending.
    UserInfo::getInstance().setGoods(2, 199);
    // The question comes first and the gem check only after Yes, so the notice read here is the
    // second alert.
    lab->onClickReset();
    pressYes();
    EXPECT_EQ(alertText(), "common_994|common_922");
    // Closes the notice; otherwise the next pressYes could answer it in place of the reset's
    // question.
    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    UserInfo::getInstance().setGoods(2, 250);
    server.route("POST", kLabResetPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_initJobSkill2Reply(fbb, 1);
                 })});
    lab->onClickReset();
    pressYes();
    awaitReply();
    // The reply holds only its result code, so the client takes the price itself: 250 less 200
    // leaves 50. Both skills go back to level 0, not just the focused one.
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 50u);
    EXPECT_EQ(UserInfo::getInstance().findJobPassive(1, 1, 201, true).getLevel(), 0);
    EXPECT_EQ(UserInfo::getInstance().findJobPassive(1, 1, 2601, true).getLevel(), 0);
    EXPECT_EQ(alertText(), "common_994|common_921");
    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());

    // Nothing spent: the reset says so and sends nothing.
    const std::size_t before = server.requests().size();
    lab->onClickReset();
    pressYes();
    EXPECT_EQ(alertText(), "common_994|common_1142");
    EXPECT_EQ(server.requests().size(), before);
}

// Each of the five class tabs, tapped, lights itself alone and shows that class's own rows, prices,
// stars and level-up confirmation, and the level-up it leads to names that class.
TEST_F(TownClassLabTest, EachClassTabShowsAndSendsItsOwnClass) {
    // Starts from the texts in force, so the fixture's entries stay and only the ones below are
    // added or replaced.
    Language::TextTable texts = testing_support::currentTexts();
    const char* const classNames[] = {"Tanker", "Dealer", "Ranger", "Caster", "Healer"};
    // In class order: entry i is the name of class i + 1, the class behind tab i.
    const char* const classKeys[] = {"common_1585", "common_417", "common_1077", "common_621", "common_1827"};
    for (int i = 0; i < 5; ++i) texts[classKeys[i]] = classNames[i];
    texts["common_188"] = "%s stars";
    // The confirmation gets real placeholders here, filled with the skill's name and then the
    // class's, so a mix-up of either shows in the text.
    texts["common_17"] = "Raise %s of %s?";
    texts["n"] = "Skill 1";  // the name of the first class's star rows
    for (int c = 2; c <= 5; ++c) {
        texts["lab_desc_" + std::to_string(c)] = "Class " + std::to_string(c) + " +%.2f%%";
        texts["lab_name_" + std::to_string(c)] = "Skill " + std::to_string(c);
    }
    Language::SetTextTable(0, texts);
    // The lit and unlit tabs differ by image, and the test tells them apart by the path of the
    // texture they carry.
    for (const char* image : {"res/ui/guild/guild_paper_tap_on.png", "res/ui/guild/guild_paper_tap_off.png"})
        resources.writePng(image, 120, 60);
    // Classes 2 to 5: one row each in both lists (class 4 two in the first), priced by the class.
    for (int c = 2; c <= 5; ++c) {
        // The class digit is spliced into the numbers: class 3 gives skill 103 with value 0.03,
        // 3000 gold and 3 pieces, and star skill 203 at 2 stars. Different figures per class make
        // a row or price from the wrong class visible.
        const std::string n = std::to_string(c);
        loadRow("character_job_skill", R"({"job_skill": 10)" + n + R"(, "name": "lab_name_)" + n +
                                           R"(", "desc": "lab_desc_)" + n + R"(", "job_type": )" + n +
                                           R"(, "max_lv": 10, "value": 0.0)" + n + R"(, "value_add": 0.01, "gold": )" + n +
                                           R"(000, "gold_add": 0, "point": )" + n + R"(, "point_add": 0})");
        loadRow("character_job_skill2", R"({"job_skill": 20)" + n + R"(, "name": "lab_name_)" + n +
                                            R"(", "desc": "d", "job_type": )" + n +
                                            R"(, "max_lv": 5, "value": 0.02, "value_add": 0.02, "star": 2, "star_add": 0})");
    }
    // A second row for class 4 in the first list, so the row count has to change with the tab, up
    // to 2 and back to 1.
    loadRow("character_job_skill", R"({"job_skill": 110, "name": "lab_name_4", "desc": "lab_desc_4", "job_type": 4,
        "max_lv": 10, "value": 0.01, "value_add": 0.01, "gold": 1, "gold_add": 0, "point": 1, "point_add": 0})");
    // Stars by class: 3 + 4, 2, 5, none, 1 + 6.
    std::vector<InfoUnit*> heroes;
    // This set replaces the fixture's heroes. Class 4 has none, which gives the case of 0 stars
    // against a price of 2.
    const struct {
        int idx, heroClass, evolution;
    } owned[] = {{101, 1, 3}, {104, 1, 4}, {201, 2, 2}, {301, 3, 5}, {501, 5, 1}, {502, 5, 6}};
    for (const auto& o : owned) {
        auto* hero = new InfoUnit;
        hero->setIdx(o.idx);
        hero->setType(E_CHARACTER_TYPE::HERO);
        hero->setClassType(o.heroClass);
        hero->setLevel(1);
        hero->setEvolution(o.evolution);
        heroes.push_back(hero);
    }
    UserInfo::getInstance().setCharacters(heroes);
    open();

    // Missing buttons, sprites or textures count as unlit, so the check on the tapped tab fails
    // cleanly and does not crash.
    const auto lit = [this](int tab) {
        const ZubNode::ZubSpriteButton* button = lab->getClassTab(tab);
        const platform::Scale9Sprite* back = button != nullptr ? button->scale9Sprite : nullptr;
        const platform::Texture2D* texture = back != nullptr ? back->getSprite()->getTexture() : nullptr;
        return texture != nullptr && texture->getPath().find("guild_paper_tap_on.png") != std::string::npos;
    };
    // Counts visible rows only; a hidden row left in the list is not on show.
    const auto shownRows = [this] {
        int shown = 0;
        for (TownJobSkillList* row : lab->getRows()) shown += row->isVisible() ? 1 : 0;
        return shown;
    };
    // Tab 0 comes last because the lab opens on class 1: by then another class is on show, so the
    // tap has something to change. Its 3 + 4 stars cover the price of 3, while class 4 with 0
    // stars cannot be raised.
    const struct {
        int tab;
        int rows;
        const char* desc;
        const char* value;
        const char* price;
        const char* pieces;
        const char* stars;
        bool canRaise;
        const char* confirm;
    } tabs[] = {
        {1, 1, "Class 2 +2.00%", "2.00%", "2000", "0/2", "2", true, "Raise Skill 2 of Dealer?"},
        {2, 1, "Class 3 +3.00%", "3.00%", "3000", "0/3", "5", true, "Raise Skill 3 of Ranger?"},
        {3, 2, "Class 4 +4.00%", "4.00%", "4000", "0/4", "0", false, ""},
        {4, 1, "Class 5 +5.00%", "5.00%", "5000", "0/5", "7", true, "Raise Skill 5 of Healer?"},
        {0, 1, "Attack +1.00%", "1.00%", "10000", "0/1", "7", true, "Raise Skill 1 of Tanker?"},
    };
    // The first list.
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        ZubNode::ZubSpriteButton* tab = lab->getClassTab(t.tab);
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [&] { tap(tab); }));
        // Checks the other tabs too, so a tab left lit from the previous round fails.
        for (int other = 0; other < 5; ++other) EXPECT_EQ(lit(other), other == t.tab) << other;
        EXPECT_EQ(shownRows(), t.rows);
        EXPECT_EQ(row(0)->getDescLabel()->getString(), t.desc);
        EXPECT_EQ(row(0)->getValueLabel(0)->getString(), t.value);
        EXPECT_EQ(priceText(), t.price);
        EXPECT_EQ(lab->getPieceCountLabel()->getString(), t.pieces);
    }
    // The second list, class by class, each level-up sent for the class shown.
    lab->onClick_Lab_Tab(lab->getListTab(1));
    // Counts the level-ups sent so far. It stays put for the class that cannot pay, so the later
    // sizes also prove that its tap sent nothing.
    int replied = 0;
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        ZubNode::ZubSpriteButton* tab = lab->getClassTab(t.tab);
        ASSERT_NE(tab, nullptr);
        tap(tab);
        EXPECT_TRUE(lit(t.tab));
        // The caption has no accessor here; it is found by name beside the star amount, under the
        // same parent.
        const auto* caption =
            dynamic_cast<ZubNode::ZubLabel*>(lab->getStarAmountLabel()->getParent()->getChildByName("starCaption"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), std::string(classNames[t.tab]) + " stars");
        EXPECT_EQ(lab->getStarAmountLabel()->getString(), t.stars);
        ASSERT_EQ(lab->getLevelUpButton()->isEnabled(), t.canRaise);
        tap(lab->getLevelUpButton());
        if (!t.canRaise) {
            EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup()) << "too few stars: the button takes no tap";
            continue;
        }
        EXPECT_EQ(alertText(), std::string("common_994|") + t.confirm);
        const unsigned classType = static_cast<unsigned>(t.tab + 1);
        const unsigned skill = t.tab == 0 ? 201u : 200u + classType;
        // Routed anew for each class, before Yes is pressed, so that the answer names the class
        // and skill being raised.
        server.route("POST", kLabLevelUp2Path, support::ScriptedReply{200, support::finishedBuffer([=](auto& fbb) {
                         return proto::Createproto_updateJobSkill2Reply(fbb, 1, static_cast<int>(classType),
                                                                        static_cast<int>(skill));
                     })});
        pressYes();
        awaitReply();
        const std::vector<support::RecordedRequest> sent = server.requestsTo(kLabLevelUp2Path);
        // Each confirmation must add exactly one request; the newest is then the one for this tab.
        ASSERT_EQ(sent.size(), static_cast<std::size_t>(++replied));
        const auto* body = flatbuffers::GetRoot<proto::proto_updateUserHeroJobSkill>(sent.back().body.data());
        EXPECT_EQ(body->job_type(), classType);
        EXPECT_EQ(body->job_skill(), skill);
        EXPECT_EQ(UserInfo::getInstance().findJobPassive(1, static_cast<int>(classType), static_cast<int>(skill), true)
                      .getLevel(),
                  1);
    }
}

// A level-up answered after its lab closed raises the level and takes the gold, and leaves a lab
// opened meanwhile with the pieces chosen on it.
TEST_F(TownClassLabTest, ALevelUpAnsweredAfterItsLabClosedLeavesTheOneOpenedAfterItAlone) {
    // The reply is held back until release(), which leaves time to close one lab and open another
    // while the request is still out.
    server.route("POST", kLabLevelUpPath, support::heldReply(support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_updateJobSkillReply(fbb, 1, 90000, 1, 101, 0);
                 })));
    open();
    chooseFirstPiece();
    ASSERT_EQ(lab->getChosenPieceCells().size(), 1u);
    lab->onClickOkayBtn();
    pressYes();
    // Waits until the server has the request, so the lab is closed with the level-up truly under
    // way and not before it was sent.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return server.requestsTo(kLabLevelUpPath).size() == 1; }));
    TownClassLab* first = lab;
    first->hidePopup();
    open();
    ASSERT_NE(lab, first);
    // The level is still 0 because the reply is held, so one piece is again the full need and the
    // new lab's choice is complete.
    chooseFirstPiece();
    ASSERT_EQ(lab->getChosenPieceCells().size(), 1u);
    // Only now does the answer arrive. It belongs to the first lab, so the player's data must
    // change while the second lab's chosen cells must not.
    server.release();
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().findJobPassive(0, 1, 101, true).getLevel(), 1);
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 90000u);
    EXPECT_EQ(lab->getChosenPieceCells().size(), 1u) << "the newer lab keeps the pieces chosen on it";
}

// A reply that comes after its lab closed still does the player's side of it: the level, the top
// bar with the gold or gems it leaves, and for a level-up one more test of the scene's portraits.
TEST_F(TownClassLabTest, RepliesAnsweredAfterTheLabClosedStillReachTheTopBarAndThePortraits) {
    // Counted once per test of the portraits and granted only at the hundredth, so no grant redraws the bar.
    constexpr int kCountedPortrait = 10004;
    auto* portrait = new InfoPortrait;
    portrait->setIdx(kCountedPortrait);
    // With this portrait in the list, the scene's progress entry for its number goes up by one per
    // test, which makes the tests countable below.
    GameManager::getInstance().characters().portraitList.adopt(portrait);
    UserInfo& user = UserInfo::getInstance();
    user.setGoods(2, 250);
    GameScene* scene = GameScene::getInstance();
    ASSERT_NE(scene, nullptr);
    // The cases share one player and build on each other: the first leaves 90,000 gold for the
    // rest, the second raises skill 201 to level 1, and the third resets it and takes 200 of the
    // 250 gems. Their order matters.
    const struct {
        const char* name;
        const char* path;
        std::string reply;
        int listTab;
        bool reset;
        // How many more portrait tests the reply must cause: one for either level-up, none for the
        // reset.
        unsigned portraitTests;
        const char* gold;
        const char* gems;
        int kind, skill, level;
    } cases[] = {
        {"gold and pieces", kLabLevelUpPath, support::finishedBuffer([](auto& fbb) {
             return proto::Createproto_updateJobSkillReply(fbb, 1, 90000, 1, 101, 0);
         }),
         0, false, 1, "90,000", "250", 0, 101, 1},
        {"stars", kLabLevelUp2Path, support::finishedBuffer([](auto& fbb) {
             return proto::Createproto_updateJobSkill2Reply(fbb, 1, 1, 201);
         }),
         1, false, 1, "90,000", "250", 1, 201, 1},
        {"reset", kLabResetPath, support::finishedBuffer([](auto& fbb) {
             return proto::Createproto_initJobSkill2Reply(fbb, 1);
         }),
         1, true, 0, "90,000", "50", 1, 201, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A server of the case's own: a released server lets every later held reply through.
        support::LoopbackServer caseServer;
        // Requests go to the case's server from here on; the fixture's address is put back after
        // the loop, as each case's server ends with its round.
        Global::Instance()->Web()->SetBaseUrl(caseServer.baseUrl());
        caseServer.route("POST", c.path, support::heldReply(c.reply));
        open();
        // A new lab opens on the first list, so the star cases have to switch. Only the first list
        // needs a piece chosen before the level-up.
        if (c.listTab == 1) lab->onClick_Lab_Tab(lab->getListTab(1));
        if (c.reset) {
            lab->onClickReset();
        } else {
            if (c.listTab == 0) chooseFirstPiece();
            lab->onClickOkayBtn();
        }
        pressYes();
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return caseServer.requestsTo(c.path).size() == 1; }));
        lab->hidePopup();
        // Draws the bar once before counting, so that only a draw made after this point, when the
        // reply is let through, can raise the count.
        hud()->drawTopInfo();
        const int draws = hud()->getTopInfoDraws();
        const unsigned tested = scene->getPortraitProgress()[kCountedPortrait];
        caseServer.release();
        awaitReply();
        EXPECT_EQ(user.findJobPassive(c.kind, 1, c.skill, true).getLevel(), c.level);
        EXPECT_GT(hud()->getTopInfoDraws(), draws);
        EXPECT_EQ(hud()->goldLabel->getString(), c.gold);
        EXPECT_EQ(hud()->crystalLabel->getString(), c.gems);
        // An exact count: a test too many fails like a missing one.
        EXPECT_EQ(scene->getPortraitProgress()[kCountedPortrait], tested + c.portraitTests);
    }
    Global::Instance()->Web()->SetBaseUrl(server.baseUrl());
}

// A row tapped through the touch dispatch sounds the button and takes the focus, also the row that
// had it before a list switch.
TEST_F(TownClassLabTest, ARowTapSoundsAndTakesTheFocusAlsoAfterAListSwitch) {
    open();
    lab->onClick_Lab_Tab(lab->getListTab(1));
    ASSERT_GE(lab->getRows().size(), 2u);
    // Both rows cost 3 stars at level 0, so the price cannot show which row is chosen; the focused
    // index and the rows' own focus flags do.
    EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [this] { tap(row(1)->getButton()); }));
    EXPECT_EQ(lab->getFocusedRowIndex(), 1);
    EXPECT_TRUE(row(1)->getFocus());
    EXPECT_FALSE(row(0)->getFocus());
    EXPECT_EQ(priceText(), "3");

    // Going to the other list and back puts the focus on row 0. Row 1 must have lost its own mark
    // too, or the tap below might be taken as no change.
    lab->onClick_Lab_Tab(lab->getListTab(0));
    lab->onClick_Lab_Tab(lab->getListTab(1));
    EXPECT_EQ(lab->getFocusedRowIndex(), 0);
    EXPECT_EQ(priceText(), "3");
    tap(row(1)->getButton());
    EXPECT_EQ(lab->getFocusedRowIndex(), 1) << "the row focused before the switch takes the focus again";
    EXPECT_TRUE(row(1)->getFocus());
}

// A description takes colour markup and writes the added figure for its token.
TEST_F(TownClassLabTest, ARowsDescriptionReadsMarkupAndWritesTheAddedFigure) {
    Language::TextTable texts = testing_support::currentTexts();
    // The colour tags must vanish from the shown string, the two formats take the value and the
    // added figure, and {value_add} takes the added figure without a percent sign.
    texts["lab_heal_desc"] = "[ff0000]+%.2f%%[-] and %.2f%% more ({value_add})";
    Language::SetTextTable(0, texts);
    // Kind 113 adds a fifth of its value: 5 % and 1 %.
    loadRow("character_job_skill", R"({"job_skill": 113, "name": "n", "desc": "lab_heal_desc", "job_type": 1,
        "max_lv": 10, "value": 0.05, "value_add": 0.01, "gold": 100, "gold_add": 0, "point": 1, "point_add": 0})");
    open();
    ASSERT_GE(lab->getRows().size(), 2u);
    // Worked from the row: 0.05 gives 5.00, and a fifth of it, 0.01, gives 1.00 for both the
    // second format and the token.
    EXPECT_EQ(row(1)->getDescLabel()->getString(), "+5.00% and 1.00% more (1.00)");
    // This skill's figure stands in the second value label, where skill 101 uses the first.
    EXPECT_EQ(row(1)->getValueLabel(1)->getString(), "5.00%");
    EXPECT_TRUE(row(1)->getValueLabel(1)->isVisible());
}

// Every refused code shows its own text under the lab's title, an unlisted or missing one the general
// text, and none of them changes a level, the gold, the gems or a hero's pieces.
TEST_F(TownClassLabTest, EachRefusalShowsItsTextAndChangesNothing) {
    Language::TextTable texts = testing_support::currentTexts();
    for (const char* key : {"common_529", "common_917", "common_919", "common_918", "common_1013"}) texts[key] = key;
    Language::SetTextTable(0, texts);
    UserInfo& user = UserInfo::getInstance();
    // One star level and 250 gems give a wrongly applied refusal something to change: the level
    // could rise or be reset, the gems could be taken.
    user.addJobPassiveLevel(1, 1, 201, 1, true);
    user.setGoods(2, 250);
    enum Ask { LevelUp, StarLevelUp, Reset };
    // The same code can mean different things per request: 6 has a text of its own for the reset
    // but falls to the general text for a level-up, and 3 the other way round.
    const struct {
        Ask ask;
        int result;  // -1: no result field
        const char* text;
    } cases[] = {
        {LevelUp, 2, "common_1423"},     {LevelUp, 3, "common_529"},      {LevelUp, 4, "common_917"},
        {LevelUp, 5, "common_919"},      {LevelUp, 6, "common_1013"},     {LevelUp, -1, "common_1013"},
        {StarLevelUp, 2, "common_1423"}, {StarLevelUp, 5, "common_919"},  {StarLevelUp, 9, "common_1013"},
        {Reset, 2, "common_1423"},       {Reset, 6, "common_918"},        {Reset, 3, "common_1013"},
        {Reset, -1, "common_1013"},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ask << " answered " << c.result);
        // Emptied for each case, since the check below wants exactly one report and not merely the
        // right one among several.
        reports.clear();
        // The 0 standing in for -1 is never written: absent makes the builders below leave the
        // field out.
        const auto result = static_cast<std::uint8_t>(c.result < 0 ? 0 : c.result);
        const bool absent = c.result < 0;
        const char* path = c.ask == LevelUp ? kLabLevelUpPath : c.ask == StarLevelUp ? kLabLevelUp2Path : kLabResetPath;
        std::string body;
        if (c.ask == LevelUp) {
            body = support::finishedBuffer([&](auto& fbb) {
                // Pieces and gold the refusal must not apply.
                const std::vector<proto::proto_user_cardList> left{{101, 1}};
                // The vector has to be finished before the reply's builder starts, because
                // FlatBuffers does not allow building one object inside another.
                const auto cards = fbb.CreateVectorOfStructs(left);
                proto::proto_updateJobSkillReplyBuilder reply(fbb);
                if (!absent) reply.add_result(result);
                // 5 gold differs from the player's 100000, just as 1 piece differs from the hero's
                // 5, so applying either would show.
                reply.add_gold(5);
                reply.add_job_type(1);
                reply.add_job_skill(101);
                reply.add_cards(cards);
                return reply.Finish();
            });
        } else if (c.ask == StarLevelUp) {
            body = support::finishedBuffer([&](auto& fbb) {
                proto::proto_updateJobSkill2ReplyBuilder reply(fbb);
                if (!absent) reply.add_result(result);
                reply.add_job_type(1);
                reply.add_job_skill(201);
                return reply.Finish();
            });
        } else {
            body = support::finishedBuffer([&](auto& fbb) {
                proto::proto_initJobSkill2ReplyBuilder reply(fbb);
                if (!absent) reply.add_result(result);
                return reply.Finish();
            });
        }
        // Set before the send, so the path answers with this case's code and not the previous
        // one's.
        server.route("POST", path, support::ScriptedReply{200, body});
        lab->onClick_Lab_Tab(lab->getListTab(c.ask == LevelUp ? 0 : 1));
        // The send methods are called directly, past the button, the checks and the confirmation,
        // so that even a request the lab would stop itself reaches the server's refusal.
        if (c.ask == LevelUp) lab->sendUpdateJobSkill();
        if (c.ask == StarLevelUp) lab->sendUpdateJobSkill2();
        if (c.ask == Reset) lab->sendResetJobSkill2();
        awaitReply();
        EXPECT_EQ(reports, (std::vector<std::string>{std::string("common_994|") + c.text}));
        EXPECT_EQ(user.findJobPassive(0, 1, 101, true).getLevel(), 0);
        EXPECT_EQ(user.findJobPassive(1, 1, 201, true).getLevel(), 1);
        EXPECT_EQ(user.getGoods(1), 100000u);
        EXPECT_EQ(user.getGoods(2), 250u);
        EXPECT_EQ(user.getCharacter(101)->getPiece(), 5);
    }
}

// A gold short of the price stops the level-up at its alert: no confirmation, no request.
TEST_F(TownClassLabTest, AGoldShortOfThePriceStopsTheLevelUpBeforeSending) {
    // One below the price of 10000.
    UserInfo::getInstance().setGoods(1, 9999);
    open();
    chooseFirstPiece();
    // The button depends on the pieces alone; gold is looked at only on the click, which is why
    // the alert can appear at all.
    ASSERT_TRUE(lab->getLevelUpButton()->isEnabled());
    lab->onClickOkayBtn();
    EXPECT_EQ(alertText(), "common_994|common_920");
    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    // The notice was the only alert: closing it must not uncover or start the level-up's question.
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup()) << "no confirmation follows";
    EXPECT_TRUE(server.requestsTo(kLabLevelUpPath).empty());
}

// The plain refusal: result 2 in a reply that carries nothing else. Gold left out reads as the
// field's default, so a client that applied it regardless would lose the 100000 checked at the
// end.
TEST_F(TownClassLabTest, ARefusedLevelUpChangesNothing) {
    open();
    UserInfo::getInstance().addJobPassiveLevel(0, 1, 101, 0, true);
    server.route("POST", kLabLevelUpPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_updateJobSkillReply(fbb, 2);
                 })});
    lab->sendUpdateJobSkill();
    awaitReply();
    EXPECT_EQ(reports, (std::vector<std::string>{"common_994|common_1423"}));
    EXPECT_EQ(UserInfo::getInstance().findJobPassive(0, 1, 101, true).getLevel(), 0);
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 100000u);
}

}  // namespace
