/*
 * Drives the artifact popup from opening to upgrade reply, playing a real HUD against a canned
 * server. The fixture seeds tables, texts, images and the user's stock, and finds the popup in the
 * HUD; a test then opens it at a chosen level, picks pieces through the hero picker, taps the
 * upgrade and waits for the reply to land. Checks read three places: the popup's named nodes, the
 * hero and user state, and the request that was sent. That state lives in singletons such as
 * UserInfo, GameManager and PopupManager, so stock or settings changed by a test must be set
 * before the step that reads them, and a reply must be registered before the upgrade is tapped.
 */
#include "features/gifts/artifact_popup.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/result_popups.h"
#include "battle/battle.h"
#include "battle/character.h"
#include "equipment_generated.h"
#include "features/gifts/artifact_unique_info_popup.h"
#include "features/heroes/unit_popup_fixture.h"
#include "features/heroes/unit_select_popup.h"
#include "platform/actions/action.h"
#include "platform/scene/layer_color.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/hud_popup_of.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/language_texts.h"
#include "ui/cell_item.h"
#include "ui/cells/grade_star.h"
#include "ui/cell_unit.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The same number is spelled out in artifactRow's character_idx and in the text keys
// artifact_name_101 and str_character101, so changing it here alone would leave the hero without
// rows or a name.
constexpr int kHero = 101;
// Also written as a literal in the item row, in the key item_name_402 and in the stock list of the
// canned reply; all of them have to agree.
constexpr int kItem = 402;
constexpr const char* kReinforcePath = "/v0/user/hero/artifact/reinforceHeroArtifact";
// The label colour of a requirement that is not met, against kEnough for one that is. Tests
// compare these colours because they tell which requirement is short, while the button's enabled
// state depends on all of them together.
const platform::Color3B kShort(255, 106, 73);
const platform::Color3B kEnough(247, 245, 235);

// Builds one character_artifact row for hero 101 as JSON text. A piece count of 0 also sets m_idx3
// to 0, which is how a row asks for no pieces at all. The class of the pieces is fixed at 1 and
// the fourth material and fourth stat stay empty.
std::string artifactRow(int level, int gold, int item, int itemCount, int pieces, int stat1, int stat2, int stat3,
                        int unique1, int unique2, int unique3) {
    // Two tests swap "character_idx": 101 and "m_type3": 1 by searching for that exact text.
    // Changing the spacing or the fixed values here makes their find miss, and
    // std::string::replace then throws out_of_range.
    return "{\"character_idx\": 101, \"e_level\": " + std::to_string(level) +
           ", \"name\": \"artifact_name_101\", \"m_type1\": 3, \"m_type2\": 3, \"m_type3\": 1, \"m_type4\": 0,"
           " \"m_idx1\": 1, \"m_idx2\": " + std::to_string(item) + ", \"m_idx3\": " + std::to_string(pieces != 0 ? 1 : 0) +
           ", \"m_idx4\": 0, \"m_count1\": " + std::to_string(gold) + ", \"m_count2\": " + std::to_string(itemCount) +
           ", \"m_count3\": " + std::to_string(pieces) + ", \"m_count4\": 0, \"stat1_value\": " + std::to_string(stat1) +
           ", \"stat2_value\": " + std::to_string(stat2) + ", \"stat3_value\": " + std::to_string(stat3) +
           ", \"stat4_value\": 0, \"unique_value1\": " + std::to_string(unique1) +
           ", \"unique_value2\": " + std::to_string(unique2) + ", \"unique_value3\": " + std::to_string(unique3) + "}";
}

// Hero 101 (class 1, cap 60 at its evolution) at artifact level 9 with the level-10 row of the
// shipped table but gold and 10 pieces, the shipped level-20 and level-30 rows and no level-9
// row; heroes 102 and 103 of class 1 hold the pieces to pick. Setting 414 is 10.
class ArtifactPopupTest : public UnitPopupTest {
protected:
    // The base fixture comes first because everything after it uses its resources, tables and
    // heroes. The popup is looked up last, and a fatal failure here makes gtest skip the test
    // body, so tests may use popup without checking it.
    void SetUp() override {
        UnitPopupTest::SetUp();
        for (const char* image : {"res/ui/artifact/halidom_bg.png", "res/ui/artifact/common_halidom_bg_0.png",
                                  "res/ui/artifact/common_halidom_bg_2.png", "res/ui/artifact/common_halidom_bg_3.png",
                                  "res/ui/equip/equip_icon_bg_rectangle_1.png", "res/ui/common/common_plus.png",
                                  "res/ui/common/common_arrow_4.png", "res/ui/common/common_btn_price_1.png",
                                  "res/ui/common/popup/common_popup_paper_1.png", "res/ui/unit/unit_popup_paper_2.png",
                                  "res/ui/event/event_line.png", "res/ui/common/common_text_bg_6.png",
                                  "res/ui/usim/usim_icon_bg_rectangle_1.png", "zub/white_pixel.png",
                                  "res/ui/common/small_popup/common_spopup_bg_2.png",
                                  "res/ui/common/small_popup/common_spopup_line_1.png",
                                  "res/ui/common/small_popup/common_spopup_line_2.png"})
            resources.writePng(image, 100, 100);
        // The scaleup event sits halfway through the one-second animation. The upgrade test
        // depends on that timing: the result must still be hidden before 0.5 s and appear after
        // it.
        resources.write("res/ui/effect/halidom_upgrade.json",
                        R"({"animations": [{"name": "RED_down", "duration": 1, "events": [{"name": "scaleup", "time": 0.5}]},
                                           {"name": "RED_up", "duration": 1}, {"name": "yellow_down", "duration": 1},
                                           {"name": "yellow_up", "duration": 1}]})");
        // Similar bonuses get deliberately different wordings, such as "cap +%d at 10" for the
        // hint and "cap +%d" for the unique bonus list, so that a check on the text also shows
        // which key was used.
        addTexts({{"artifact_name_101", "%s's Artifact"},
                  {"str_character101", "Aria"},
                  {"common_2861", "cap +%d at 10"},
                  {"common_2866", "skill +%d at 20"},
                  {"common_2862", "Level cap"},
                  {"common_3033", "cap +%d"},
                  {"common_3034", "skill +%d"},
                  {"common_3035", "ability +%d"},
                  {"common_2113", "Busy artifact"},
                  {"common_32", "need %d"},
                  {"common_207", "class %s"},
                  {"item_name_402", "Badge"}});
        // With 10 as the highest open level, an upgrade from 9 to 10 reaches the top and the price
        // turns to MAX. Tests that show levels 10, 19 or 29 raise this setting first, otherwise no
        // next level would be offered.
        GameManager::SetSettingValue(E_SETTING::CHARACTER_UNIQUE_SLOT_REINFORCE_MAX_OPEN, 10);
        InstallResultPopups();
        capRow(1, 60);
        row("item", "{\"idx\": 402, \"type\": 1, \"inventype\": 0, \"name\": \"item_name_402\", \"desc\": \"d\","
                    " \"value\": 0, \"price\": 0, \"continuity_type\": 0, \"gain_item_type\": 0, \"gain_item_idx\": 0,"
                    " \"is_piece\": 0, \"use_condition_lv\": 0, \"is_sell\": 0, \"is_find\": 0}");
        // Each row carries one unique bonus in its own column: 10 at level 10, 5 at level 20 and 3
        // at level 30. A bonus taken from the wrong row or column therefore shows up as 0.
        row("character_artifact", artifactRow(10, 10, kItem, 5, 10, 100, 10, 5, 10, 0, 0));
        row("character_artifact", artifactRow(20, 20, kItem, 10, 20000, 200, 20, 10, 0, 5, 0));
        row("character_artifact", artifactRow(30, 30, kItem, 15, 30000, 300, 30, 15, 0, 0, 3));
        hero = addHero(kHero);
        hero->setArtifactLevel(9);
        // Ten pieces on each of two heroes let a pick be split, 6 from one and 4 from the other,
        // to reach the required 10 without emptying either.
        for (int id : {102, 103}) addHero(id)->setPiece(10, false);
        UserInfo& user = UserInfo::getInstance();
        user.setGoods(static_cast<int>(E_GOODS::GOLD), 100);
        // Exactly what the level-10 row asks for, so taking away a single one makes the item
        // short. Gold is ample: 100 held against a price of 10.
        user.setItem(kItem, 5);
        // Keeps the artifact tutorial from starting over the popup in ordinary tests. Those about
        // the tutorial empty this list before they open anything.
        user.completedTutorials = {67};
        popup = hudPopupOf<ArtifactPopup>();
        ASSERT_NE(popup, nullptr);
    }
    void TearDown() override {
        // UserInfo outlives the test, so the tutorial list and the item stock set here are cleared
        // before the base fixture takes down the rest.
        UserInfo::getInstance().completedTutorials.clear();
        UserInfo::getInstance().setItem(kItem, 0);
        UnitPopupTest::TearDown();
    }

    // The texts shown so far, with these added or replaced.
    static void addTexts(std::initializer_list<std::pair<const char*, std::string>> more) {
        // Works on a copy of the current table and installs the whole copy again, so the texts
        // from SetUp stay in place when a test adds a few of its own.
        Language::TextTable texts = testing_support::currentTexts();
        for (const auto& [key, value] : more) texts[key] = value;
        Language::SetTextTable(0, texts);
    }
    platform::Node* background() const { return popup->getChildByName("BG"); }
    // Each name in the chain BG, PAPER, STAT_PANEL is looked up on the node found before it, so a
    // renamed node breaks every helper and check that goes through here.
    platform::Node* statPanel() const { return background()->getChildByName("PAPER")->getChildByName("STAT_PANEL"); }
    // The labels of one stat row, in row order (title, current, next); the arrow by name.
    std::vector<platform::Node*> rowNodes(platform::Node* panel, const char* name) const {
        // Nodes of one column share a name, and their position among the panel's children is the
        // row number: 0 is the level, 1 to 4 the stats, 5 the bonus or level cap. Adding rows to
        // the panel in another order would shift the indexes used by the tests.
        std::vector<platform::Node*> found;
        for (platform::Node* child : panel->getChildren())
            if (child->getName() == name) found.push_back(child);
        return found;
    }
    // The cast result is used directly, so the node has to exist and be a ZubLabel.
    static std::string text(platform::Node* node) { return dynamic_cast<ZubNode::ZubLabel*>(node)->getString(); }
    PriceButton* upgrade() const {
        return dynamic_cast<PriceButton*>(background()->getChildByName("PAPER")->getChildByName("UPGRADE"));
    }
    CellItem* itemSlot(const char* name) const { return dynamic_cast<CellItem*>(background()->getChildByName(name)); }
    platform::Node* pieceSlot() const { return background()->getChildByName("MATERIAL_CARD"); }
    UnitSelectPopup* picker() const { return hudPopupOf<UnitSelectPopup>(); }
    // Cells without a hero are passed over. A null result means that the picker does not list the
    // hero, and the class test uses it as exactly that answer.
    CellUnit* shownCell(int id) const {
        for (CellUnit* cell : picker()->getShownCells())
            if (cell->getInfo() != nullptr && cell->getInfo()->getIdx() == id) return cell;
        return nullptr;
    }
    // Needs the popup open with its piece slot showing. Goes through the picker as a player would
    // and confirms 6 + 4 = 10 pieces, the full amount of the level-10 row. The assertion leaves
    // this helper only, not the calling test.
    void pickPieces() {
        tap(pieceSlot());
        ASSERT_TRUE(picker()->isVisible());
        picker()->setCountOnCell(shownCell(102), 6);
        picker()->setCountOnCell(shownCell(103), 4);
        picker()->onClick_Confirm();
    }
    // Registers the reply to the next upgrade: hero 101 at level 10, 5000 gold, 300 gems, 14
    // pieces of hero 102 and none of item 402. The numbers differ on purpose from local
    // arithmetic, which would give 100 - 10 = 90 gold and 10 - 6 = 4 pieces, so a test can tell
    // that the reply's values were taken over. Only the result code varies, so a refusal carries
    // the same numbers and they must then be ignored.
    void answerReinforce(int result) {
        answer(kReinforcePath, [result](flatbuffers::FlatBufferBuilder& fbb) {
            const std::vector<flatbuffers::Offset<proto::proto_itemInfo>> none;
            std::vector<flatbuffers::Offset<proto::proto_itemInfo>> stocks{proto::Createproto_itemInfo(fbb, 2, 102, 14),
                                                                            proto::Createproto_itemInfo(fbb, 3, 402, 0)};
            return proto::Createproto_reinforceHeroArtifactReplyDirect(fbb, result, kHero, 5000, 300, 10, &stocks);
        });
    }

    InfoUnit* hero = nullptr;
    // The popup of the HUD that was current in SetUp. After another HUD is built, hudPopupOf
    // returns that one's popup while this pointer still names the old one.
    ArtifactPopup* popup = nullptr;
};

// Level 9 has no table row, so the current column falls back to "-" for the level and 0 for the
// stats, while the next column is read from the level-10 row.
TEST_F(ArtifactPopupTest, LevelNineShowsTheNextLevelsStatsBonusAndMaterials) {
    popup->showPopup(kHero, 9, false);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(text(background()->getChildByName("TITLE")), "Aria's Artifact");
    platform::Node* panel = statPanel();
    const std::vector<platform::Node*> current = rowNodes(panel, "ROW_CURRENT");
    const std::vector<platform::Node*> next = rowNodes(panel, "ROW_NEXT");
    ASSERT_EQ(current.size(), 6u);
    EXPECT_EQ(text(current[0]), "-");
    EXPECT_EQ(text(next[0]), "10");
    // The rows lie 34.1 apart: 170.5, 136.4 and 102.3 are 5, 4 and 3 times that step.
    const struct {
        const char* next;
        float y;
    } stats[] = {{"100", 170.5f}, {"10", 136.4f}, {"5", 102.3f}};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text(current[static_cast<std::size_t>(i)]), "0");
        EXPECT_EQ(text(next[static_cast<std::size_t>(i)]), stats[i - 1].next);
        EXPECT_NEAR(next[static_cast<std::size_t>(i)]->getPositionY(), stats[i - 1].y, 0.01f);
    }
    EXPECT_FALSE(current[4]->isVisible()) << "stat 4 is granted at neither level";
    EXPECT_EQ(text(background()->getChildByName("PAPER")->getChildByName("HINT")), "cap +10 at 10");
    EXPECT_EQ(text(rowNodes(panel, "ROW_TITLE")[5]), "Level cap");
    // 60 is the hero's cap at its evolution, and the level-10 row's first unique value of 10
    // raises it to 70.
    EXPECT_EQ(text(current[5]), "60");
    EXPECT_EQ(text(next[5]), "70");

    // With an item and pieces required, the two slots stand mirrored around x = 362: 154.8 and
    // 569.2 are both 207.2 away from it.
    EXPECT_NEAR(itemSlot("ITEM_1")->getPositionX(), 154.8f, 0.01f);
    EXPECT_NEAR(pieceSlot()->getPositionX(), 569.2f, 0.01f);
    EXPECT_FALSE(itemSlot("ITEM_2")->isVisible());
    EXPECT_EQ(upgrade()->getPriceLabel()->getString(), "10");

    // The stock changes while the popup is open, so checkMaterial is called to compare again: 4
    // held against 5 needed turns the count to the short colour.
    UserInfo::getInstance().setItem(kItem, 4);
    popup->checkMaterial();
    EXPECT_EQ(itemSlot("ITEM_1")->getCountLabel()->getColor(), kShort);
    EXPECT_FALSE(upgrade()->isEnabled());
}

// Below levels 20 and 30 the sixth row names the bonus coming and the hint the one after it.
TEST_F(ArtifactPopupTest, TheNextBonusRowAndHintFollowTheLevelReached) {
    addTexts({{"common_2867", "Skill bonus"},
              {"common_2869", "Ability bonus"},
              {"common_3027", "skill +%d"},
              {"common_2870", "ability +%d"},
              {"common_2868", "ability +%d at 30"}});
    // Levels 20 and 30 lie above the fixture's limit of 10 and would not be offered as a next
    // level without this.
    GameManager::SetSettingValue(E_SETTING::CHARACTER_UNIQUE_SLOT_REINFORCE_MAX_OPEN, 30);
    // The level shown comes from the argument to showPopup, as the hero itself stays at artifact
    // level 9. At 19 the next row is level 20 with a second unique value of 5; at 29 it is level
    // 30 with a third unique value of 3.
    const struct {
        int level;
        const char* title;
        const char* next;
        const char* hint;
    } cases[] = {{19, "Skill bonus", "skill +5", "skill +5 at 20"}, {29, "Ability bonus", "ability +3", "ability +3 at 30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        popup->showPopup(kHero, c.level, false);
        platform::Node* panel = statPanel();
        platform::Node* title = rowNodes(panel, "ROW_TITLE")[5];
        platform::Node* next = rowNodes(panel, "ROW_NEXT")[5];
        EXPECT_TRUE(title->isVisible());
        EXPECT_EQ(text(title), c.title);
        EXPECT_FALSE(rowNodes(panel, "ROW_CURRENT")[5]->isVisible());
        EXPECT_FALSE(rowNodes(panel, "ROW_ARROW")[5]->isVisible());
        ASSERT_TRUE(next->isVisible());
        EXPECT_EQ(text(next), c.next);
        // These bonuses have no current value and no arrow, so the next value stands alone at 65
        // percent of the panel's width.
        EXPECT_NEAR(next->getPositionX(), panel->getContentSize().width * 0.65f, 0.01f);
        platform::Node* hint = background()->getChildByName("PAPER")->getChildByName("HINT");
        EXPECT_TRUE(hint->isVisible());
        EXPECT_EQ(text(hint), c.hint);
        popup->hidePopup();
    }
}

// A table row may ask for a negative count: nothing is missing, so it never holds the upgrade back.
TEST_F(ArtifactPopupTest, ANegativeItemCountIsAlwaysMet) {
    // Level 10 must not be the top here, otherwise there would be no level-11 row to ask for
    // materials.
    GameManager::SetSettingValue(E_SETTING::CHARACTER_UNIQUE_SLOT_REINFORCE_MAX_OPEN, 20);
    // Gold is covered and no pieces are asked for, so the item alone decides. Zero held against -1
    // needed counts as met only in a signed comparison; as a 32-bit unsigned number, -1 would
    // become 4294967295 and look short.
    row("character_artifact", artifactRow(11, 10, kItem, -1, 0, 110, 11, 6, 0, 0, 0));
    UserInfo::getInstance().setItem(kItem, 0);
    popup->showPopup(kHero, 10, false);
    EXPECT_EQ(itemSlot("ITEM_1")->getCountLabel()->getColor(), kEnough);
    EXPECT_TRUE(upgrade()->isEnabled());
}

// Long translations shrink to the width their button leaves, here and on the unique bonuses.
TEST_F(ArtifactPopupTest, ButtonTextsFitTheirButtons) {
    // Eighty wide letters overflow the buttons at normal size, so a label within its limit must
    // have been shrunk.
    const std::string wide(80, 'W');
    addTexts({{"common_3031", wide}, {"common_1507", wide}, {"common_1967", wide}, {"common_1733", wide}});
    popup->showPopup(kHero, 9, false);
    platform::Node* paper = background()->getChildByName("PAPER");
    auto* unique = dynamic_cast<ZubNode::ZubSpriteButton*>(statPanel()->getChildByName("UNIQUE_INFO"));
    ASSERT_NE(unique, nullptr);
    tap(unique);
    auto* bonuses = hudPopupOf<ArtifactUniqueInfoPopup>();
    ASSERT_NE(bonuses, nullptr);
    // The confirm button is found by its type, two levels down in the bonus popup, and the last
    // TextButton met is kept. A second TextButton in those panels could change which one is
    // measured.
    ZubNode::ZubSpriteButton* confirm = nullptr;
    for (platform::Node* panel : bonuses->getChildren()) {
        for (platform::Node* child : panel->getChildren())
            if (auto* button = dynamic_cast<TextButton*>(child)) confirm = button;
    }
    ASSERT_NE(confirm, nullptr);
    // The limit is the width left for the label, 150 on the unique info button and 225 on the
    // others, with half a unit allowed for rounding when text is scaled.
    const struct {
        const char* name;
        ZubNode::ZubLabel* label;
        float most;
    } cases[] = {{"unique info", unique->label, 150.0f},
                 {"close", dynamic_cast<ZubNode::ZubSpriteButton*>(paper->getChildByName("CLOSE"))->label, 225.0f},
                 {"upgrade", upgrade()->label, 225.0f},
                 {"bonus confirm", confirm->label, 225.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.label, nullptr);
        EXPECT_LE(c.label->getContentSize().width, c.most + 0.5f);
    }
    bonuses->hidePopup();
}

// Covers both ways out of the picker. Closing it leaves the selection empty and the slot short;
// confirming the full count meets the requirement and enables the upgrade.
TEST_F(ArtifactPopupTest, ThePiecePickerAsksForTheClassAndTotalAndItsAnswerMeetsTheRequirement) {
    popup->showPopup(kHero, 9, false);
    auto* pieceLabel = dynamic_cast<ZubNode::ZubLabel*>(pieceSlot()->getChildByName("NAME"));
    tap(pieceSlot());
    ASSERT_TRUE(picker()->isVisible());
    // The amount still to pick starts at the piece count of the level-10 row.
    EXPECT_EQ(picker()->getLeftCount(), 10);
    picker()->onClick_Close();
    EXPECT_TRUE(popup->getSelectedCards().empty());
    EXPECT_EQ(pieceLabel->getColor(), kShort);
    EXPECT_GT(pieceSlot()->getChildByName("ICON")->getNumberOfRunningActions(), 0u) << "the plus pulses again";
    EXPECT_FALSE(upgrade()->isEnabled());

    // Reopens the picker after the cancelled visit, which also shows that closing it did not block
    // another pick. The plus icon stops pulsing once the pieces are complete.
    pickPieces();
    ASSERT_EQ(popup->getSelectedCards().size(), 2u);
    EXPECT_EQ(pieceLabel->getColor(), kEnough);
    EXPECT_EQ(pieceSlot()->getChildByName("ICON")->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(upgrade()->isEnabled());
}

// Follows one upgrade through its whole course: the request, the state taken from the reply, the
// effect, the result panel and the popup at its top level.
TEST_F(ArtifactPopupTest, ASuccessfulUpgradeAppliesTheReplyPlaysTheEffectAndShowsTheResult) {
    popup->showPopup(kHero, 9, false);
    pickPieces();
    // 127 is the result that applies the reply; the refusal test goes through codes that leave
    // everything as it was.
    answerReinforce(127);
    tap(upgrade());
    // The popup's own level changes only once the reply has been handled, so waiting for it makes
    // the state checks below meaningful.
    ASSERT_TRUE(until([this] { return server.requests().size() == 1u && popup->getArtifactLevel() == 10; }));
    const auto& sent = sentBody<proto::proto_reinforceHeroArtifact>(0);
    EXPECT_EQ(sent.artifact_index(), 101u);
    ASSERT_EQ(sent.materials()->size(), 2u);
    // Type 2 marks hero pieces, the same number the canned reply uses for the stock of hero 102.
    // The entries are expected in the order 102, 103 with the counts set in the picker.
    EXPECT_EQ(sent.materials()->Get(0)->type(), 2u);
    EXPECT_EQ(sent.materials()->Get(0)->index(), 102u);
    EXPECT_EQ(sent.materials()->Get(0)->count(), 6u);
    EXPECT_EQ(sent.materials()->Get(1)->index(), 103u);
    EXPECT_EQ(sent.materials()->Get(1)->count(), 4u);
    UserInfo& user = UserInfo::getInstance();
    // These are the reply's totals, not amounts to add or subtract: gold goes from 100 to 5000
    // although the upgrade costs 10.
    EXPECT_EQ(user.getGoods(static_cast<int>(E_GOODS::GOLD)), 5000u);
    EXPECT_EQ(user.getGoods(static_cast<int>(E_GOODS::GEM)), 300u);
    EXPECT_EQ(user.getCharacter(102)->getPiece(), 14);
    EXPECT_EQ(user.getItemCount(kItem), 0u);
    EXPECT_EQ(hero->getArtifactLevel(), 10);

    auto* lower = dynamic_cast<platform::SkeletonAnimation*>(background()->getChildByName("EFFECT_DOWN"));
    auto* upper = dynamic_cast<platform::SkeletonAnimation*>(background()->getChildByName("EFFECT_UP"));
    // The effect plays on track 1 of both skeletons, one beneath and one above, and getCurrent
    // returns null for a track with nothing on it.
    ASSERT_NE(lower->getCurrent(1), nullptr);
    EXPECT_EQ(lower->getCurrent(1)->getAnimationName(), "RED_down");
    EXPECT_EQ(upper->getCurrent(1)->getAnimationName(), "RED_up");
    platform::Node* result = popup->getChildByName("RESULT");
    EXPECT_FALSE(result->isVisible());
    // The first step passes the scaleup event at 0.5 s, which starts the result's appearance; the
    // second gives its bounce time to finish.
    step(0.6f);
    step(0.5f);
    ASSERT_TRUE(result->isVisible()) << "the scale-up and its bounce have run";
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(text(result->getChildByName("RESULT_LEVEL")), "+10");
    platform::Node* resultPanel = result->getChildByName("RESULT_STAT_PANEL");
    const std::vector<platform::Node*> increases = rowNodes(resultPanel, "ROW_INCREASE");
    // With no level-9 row the old stats count as 0, so the gains equal the level-10 values. The
    // rows are 44.8 apart here, wider than in the main panel.
    const struct {
        const char* text;
        float y;
    } gains[] = {{"▲ 100", 220.8f}, {"▲ 10", 176.0f}, {"▲ 5", 131.2f}};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text(increases[static_cast<std::size_t>(i)]), gains[i - 1].text);
        EXPECT_NEAR(increases[static_cast<std::size_t>(i)]->getPositionY(), gains[i - 1].y, 0.01f);
    }
    EXPECT_EQ(text(rowNodes(resultPanel, "ROW_CURRENT")[5]), "60");
    EXPECT_EQ(text(rowNodes(resultPanel, "ROW_NEXT")[5]), "70");
    EXPECT_EQ(text(increases[5]), "▲ 10");
    EXPECT_FALSE(rowNodes(resultPanel, "ROW_ARROW")[5]->isVisible()) << "the cap row shows its increase, no arrow";
    // Level 10 is the limit set in SetUp, so no next level is left: the price becomes MAX and the
    // material slots disappear.
    EXPECT_EQ(upgrade()->getPriceLabel()->getString(), "MAX");
    EXPECT_FALSE(upgrade()->isEnabled());
    EXPECT_FALSE(itemSlot("ITEM_1")->isVisible());
    EXPECT_FALSE(pieceSlot()->isVisible());

    platform::Node* closer = result->getChildByName("RESULT_CLOSE");
    // The label has no name to look up, so it is found by type among the children of the tap area.
    ZubNode::ZubLabel* tapText = nullptr;
    for (platform::Node* child : closer->getChildren())
        if (auto* label = dynamic_cast<ZubNode::ZubLabel*>(child)) tapText = label;
    ASSERT_NE(tapText, nullptr);
    EXPECT_EQ(tapText->getDisplayedOpacity(), 255) << "only the tap area's image is transparent";
    tap(closer);
    EXPECT_FALSE(result->isVisible());
}

// The popup closes while its upgrade is on the way: the reply plays nothing on it, but the field's
// hero still takes the aura of the level reached.
TEST_F(ArtifactPopupTest, AnUpgradeAnsweredAfterThePopupClosedStillGivesTheFieldHeroItsAura) {
    // Written before the character is created so that its aura skeleton has data to load. The one
    // animation in it is the one expected at level 10.
    resources.write("res/character/aura/halidom_aura.json",
                    R"({"size": {"width": 40, "height": 40}, "bones": [{"name": "root"}],)"
                    R"( "animations": [{"name": "yellow_1", "duration": 1.0}]})");
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    Character* member = Character::create(hero, true, CharacterNode::PLACE_FIELD, false);
    ASSERT_NE(member, nullptr);
    ASSERT_NE(member->auraSpine, nullptr);
    // The hero is put in the battle as a node and as a member of the player's team before the
    // upgrade is sent, so it is on the field when the reply arrives.
    battle->addChild(member);
    battle->addMyTeam(member);
    popup->showPopup(kHero, 9, false);
    pickPieces();
    answerReinforce(127);
    tap(upgrade());
    // Closing comes right after the tap, before the wait below lets the reply be handled.
    popup->hidePopup();
    ASSERT_TRUE(until([this] {
        return server.requests().size() == 1u && hero->getArtifactLevel() == 10 &&
               !PopupManager::getInstance()->isLoadingPopup();
    }));
    ASSERT_NE(member->auraSpine->getCurrent(1), nullptr);
    EXPECT_EQ(member->auraSpine->getCurrent(1)->getAnimationName(), "yellow_1");
    // The hero is at 10 while the closed popup keeps the 9 it was opened with, which shows that
    // the reply did not refresh it.
    EXPECT_EQ(popup->getArtifactLevel(), 9);
    EXPECT_FALSE(popup->getChildByName("RESULT")->isVisible());
}

// The HUD is built again while an upgrade is out, and the new HUD's popup shows the same hero: the
// reply raises the hero's artifact but plays nothing on the popup that never asked.
TEST_F(ArtifactPopupTest, AnUpgradeAnsweredAfterTheHudWasBuiltAgainPlaysNothingOnTheNewHudsPopup) {
    popup->showPopup(kHero, 9, false);
    pickPieces();
    answerReinforce(127);
    tap(upgrade());
    // A HUD built since takes over: the one that asked no longer lists its popup.
    GameSceneUI* newer = GameSceneUI::create();
    ASSERT_NE(newer, nullptr);
    GameScene::getInstance()->addChild(newer);
    ArtifactPopup* fresh = hudPopupOf<ArtifactPopup>();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, popup);
    // Same hero and same level as the popup that asked, so matching on the hero alone would
    // wrongly play the result here.
    fresh->showPopup(kHero, 9, false);

    ASSERT_TRUE(until([this] { return hero->getArtifactLevel() == 10; }));
    // The hero's level can change before the rest of the reply's work is done. Settling the main
    // thread first gives a wrongly started effect the chance to show, so the checks for nothing
    // happening carry weight.
    ASSERT_TRUE(support::settleMainThread(server));
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(fresh->getArtifactLevel(), 9);
    EXPECT_FALSE(fresh->getChildByName("RESULT")->isVisible());
    // Takes the additional HUD out of the shared scene before the fixture is torn down.
    newer->removeFromParent();
}

// 0 and the listed codes tell their text; a code the upgrade does not list shows nothing.
TEST_F(ArtifactPopupTest, ARefusedUpgradeToastsItsTextAndChangesNothing) {
    // Code 50 uses the text common_2113 from SetUp, and the empty string for 99 stands for no
    // toast at all.
    const struct {
        int result;
        const char* toast;
    } cases[] = {{0, "Error 0"},         {1, "No such hero"},  {2, "Short of gold"}, {5, "Short of items"},
                 {6, "Short of pieces"}, {8, "Already at top"}, {50, "Busy artifact"}, {99, ""}};
    addTexts({{"common_1931", "No such hero"},
              {"common_611", "Short of gold"},
              {"common_1378", "Short of items"},
              {"common_988", "Short of pieces"},
              {"common_1432", "Already at top"}});
    popup->showPopup(kHero, 9, false);
    // Picked once for all the cases: a refusal keeps the selection, so the same two heroes are
    // sent again with each tap.
    pickPieces();
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Clears the toast of the case before; otherwise code 99, which shows none, would be
        // compared with a leftover text.
        manager()->hideToastPopup();
        answerReinforce(c.result);
        tap(upgrade());
        ++sent;
        // The server's request list keeps growing, so the count must match the taps so far. The
        // loading popup must also be gone before the next tap.
        ASSERT_TRUE(until([&] { return server.requests().size() == sent && !PopupManager::getInstance()->isLoadingPopup(); }));
        step(0.0f);
        EXPECT_EQ(shownToast(), c.toast);
        EXPECT_EQ(popup->getArtifactLevel(), 9);
        EXPECT_EQ(hero->getArtifactLevel(), 9);
        // The refused reply still says level 10, no items and 14 pieces, so finding 9, 5 and 10
        // proves that none of it was applied.
        EXPECT_EQ(UserInfo::getInstance().getItemCount(kItem), 5u);
        EXPECT_EQ(UserInfo::getInstance().getCharacter(102)->getPiece(), 10);
        EXPECT_EQ(popup->getSelectedCards().size(), 2u);
    }
}

// The level-10 row rewritten in place, as a table refresh does.
static void rewriteRow(const std::string& json) {
    // The row's text goes into the failure message because the assertion ends only this helper,
    // and the calling test would go on with the old row.
    ASSERT_TRUE(loader_kit::loadRow("character_artifact", true, json)) << json;
    loader_kit::drain();
}

// A next level that asks for its item alone puts that item in the middle and shows no other slot.
TEST_F(ArtifactPopupTest, ANextLevelNeedingOnlyItsItemCentresIt) {
    // A piece count of 0 drops the piece requirement, so the upgrade is enabled without a pick: 5
    // items held for 5 needed and 100 gold for 10.
    rewriteRow(artifactRow(10, 10, kItem, 5, 0, 100, 10, 5, 10, 0, 0));
    popup->showPopup(kHero, 9, false);
    ASSERT_TRUE(itemSlot("ITEM_1")->isVisible());
    EXPECT_FLOAT_EQ(itemSlot("ITEM_1")->getPositionX(), background()->getContentSize().width * 0.5f);
    EXPECT_FALSE(pieceSlot()->isVisible());
    EXPECT_FALSE(itemSlot("ITEM_2")->isVisible());
    EXPECT_TRUE(upgrade()->isEnabled());
}

// The pieces' class of the next level: 1 to 5 lists that class's heroes and names it; 0 and any
// value above 5 list every hero with an empty class name.
TEST_F(ArtifactPopupTest, ThePiecePickerListsEveryClassForClassZeroOrAboveFive) {
    // Of class 2, unlike 102 and 103, but with the same ten pieces, so that its class alone
    // decides whether the picker lists it.
    InfoUnit* other = addHero(104);
    other->setClassType(2);
    other->setPiece(10, false);
    const struct {
        int type;
        bool everyClass;
    } cases[] = {{1, false}, {0, true}, {6, true}, {7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Starts from a fresh class-1 row in each case, because the search below needs the
        // original "m_type3": 1 to be there.
        std::string next = artifactRow(10, 10, kItem, 5, 10, 100, 10, 5, 10, 0, 0);
        const std::string classOf = "\"m_type3\": 1";
        next.replace(next.find(classOf), classOf.size(), "\"m_type3\": " + std::to_string(c.type));
        rewriteRow(next);
        popup->showPopup(kHero, 9, false);
        tap(pieceSlot());
        ASSERT_TRUE(picker()->isVisible());
        EXPECT_EQ(shownCell(104) != nullptr, c.everyClass);
        EXPECT_NE(shownCell(102), nullptr);
        // For class 1 the text ends with that class's name; for 0, 6 and 7 the placeholder is
        // filled with nothing, leaving "class " with its trailing space.
        EXPECT_EQ(picker()->descLabel->getString(),
                  "class " + (c.everyClass ? std::string() : GameManager::GetCharacterClassName(1)));
        picker()->onClick_Close();
        popup->hidePopup();
    }
}

// The third argument of showPopup asks for viewing only: the next values, hint, materials and
// upgrade button go away, while the button to the unique bonuses keeps working.
TEST_F(ArtifactPopupTest, ViewOnlyShowsNoUpgradeButTheUniqueBonusesStillOpen) {
    hero->setArtifactLevel(20);
    // Without a completed tutorial in the list, it is not this list that holds tutorial 20 back.
    UserInfo::getInstance().completedTutorials.clear();
    popup->showPopup(kHero, 20, true);
    EXPECT_NE(GameSceneUI::getInstance()->getTutorialLayer()->TutorialIndex, 20) << "no tutorial from the mini mode";
    for (platform::Node* next : rowNodes(statPanel(), "ROW_NEXT")) EXPECT_FALSE(next->isVisible());
    EXPECT_FALSE(background()->getChildByName("PAPER")->getChildByName("HINT")->isVisible());
    EXPECT_FALSE(itemSlot("ITEM_1")->isVisible());
    EXPECT_FALSE(pieceSlot()->isVisible());
    EXPECT_FALSE(upgrade()->isVisible());

    tap(statPanel()->getChildByName("UNIQUE_INFO"));
    auto* unique = hudPopupOf<ArtifactUniqueInfoPopup>();
    ASSERT_NE(unique, nullptr);
    ASSERT_TRUE(unique->isVisible());
    // Level 20 counts as having reached the level-20 bonus, so the first two rows get the reached
    // colour and the level-30 row the colour for what lies ahead. The values come from a different
    // table row each: 10, 5 and 3.
    const platform::Color3B reached(182, 215, 168);
    const platform::Color3B ahead(204, 204, 204);
    EXPECT_EQ(unique->getRowBackground(0)->getColor(), reached);
    EXPECT_EQ(unique->getRowBackground(1)->getColor(), reached);
    EXPECT_EQ(unique->getRowBackground(2)->getColor(), ahead);
    EXPECT_EQ(unique->getValueLabel(0)->getString(), "cap +10");
    EXPECT_EQ(unique->getValueLabel(1)->getString(), "skill +5");
    EXPECT_EQ(unique->getValueLabel(2)->getString(), "ability +3");
    unique->hidePopup();
}

// Tells a bonus not yet reached from one that does not exist: the first is grey, the second white
// with an empty value.
TEST_F(ArtifactPopupTest, AHeroWithoutALevelThirtyRowLeavesTheLastBonusWhiteAndEmpty) {
    std::string other = artifactRow(10, 10, kItem, 5, 10, 100, 10, 5, 10, 0, 0);
    const std::string owner = "\"character_idx\": 101";
    // Turns the level-10 row into one for hero 102, which then has neither a level-20 nor a
    // level-30 row.
    other.replace(other.find(owner), owner.size(), "\"character_idx\": 102");
    row("character_artifact", other);
    addHero(104);
    ArtifactUniqueInfoPopup* unique = ArtifactUniqueInfoPopup::create();
    ASSERT_NE(unique, nullptr);
    GameSceneUI::getInstance()->addPopup(unique, true);
    // At level 0 even the level-10 bonus is still ahead, hence the grey first row.
    unique->showPopup(102, 0);
    EXPECT_EQ(unique->getRowBackground(0)->getColor(), platform::Color3B(204, 204, 204));
    EXPECT_EQ(unique->getRowBackground(2)->getColor(), platform::Color3B::WHITE);
    EXPECT_EQ(unique->getValueLabel(2)->getString(), "");
    unique->hidePopup();
}

// Opening the popup for an upgrade, with tutorial 20 in the table and none completed, is enough to
// start the tutorial.
TEST_F(ArtifactPopupTest, OpeningBeforeTheArtifactTutorialIsDoneStartsIt) {
    row("tutorial", R"({"idx": 20, "type": 2, "restart_key": "", "text_ko": "tutorial_20_001", "text_en": "t"})");
    UserInfo::getInstance().completedTutorials.clear();
    popup->showPopup(kHero, 9, false);
    EXPECT_EQ(GameSceneUI::getInstance()->getTutorialLayer()->TutorialIndex, 20);
    EXPECT_TRUE(popup->isVisible()) << "the artifact tutorial keeps the popup open";
    // The tutorial layer belongs to the shared HUD, so the tutorial is closed here rather than
    // left running at teardown.
    GameSceneUI::getInstance()->getTutorialLayer()->closeTutorial();
}

// The tutorial's first draw shows the hero of the hero window under its evolution's hero stars.
TEST_F(ArtifactPopupTest, TheArtifactTutorialShowsTheWindowsHeroUnderItsEvolutionStars) {
    row("tutorial", R"({"idx": 20, "type": 2, "restart_key": "", "text_ko": "tutorial_20_001", "text_en": "t"})");
    UserInfo::getInstance().completedTutorials.clear();
    // Set before anything is drawn, and expected again as the star grade below.
    hero->setEvolution(3);
    // The hero window has to be open before the artifact popup starts the tutorial, because the
    // tutorial takes its hero from that window.
    window->showPopup(hero, 1, false, {hero});
    popup->showPopup(kHero, 9, false);
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    ASSERT_EQ(tutorial->TutorialIndex, 20);
    ASSERT_NE(tutorial->getArtifactLayer(), nullptr);
    // The stars hang one level below the layer's children, under the hero's icon, so every child
    // is asked for a node of that name.
    const GradeStar* stars = nullptr;
    for (platform::Node* child : tutorial->getArtifactLayer()->getChildren())
        if (auto* found = dynamic_cast<GradeStar*>(child->getChildByName("stars"))) stars = found;
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getStarType(), GradeStar::GRADESTAR_HERO);
    EXPECT_EQ(stars->getGrade(), 3);
    // The scale is relative to the icon: 0.4 inside a parent at 2.9 draws the stars at 1.16 times
    // their own size within the layer.
    EXPECT_FLOAT_EQ(stars->getScale(), 0.4f);
    EXPECT_FLOAT_EQ(stars->getParent()->getScale(), 2.9f) << "on the hero's icon";
    EXPECT_FLOAT_EQ(stars->getPositionY(), 8.0f);
    tutorial->closeTutorial();
    window->hidePopup();
}

// Shown on a hero the artifact table has no row for, the artifact tutorial has nothing to show
// and closes at its first draw.
TEST_F(ArtifactPopupTest, TheArtifactTutorialClosesOnAHeroWithoutAnArtifact) {
    row("tutorial", R"({"idx": 20, "type": 2, "restart_key": "", "text_ko": "tutorial_20_001", "text_en": "t"})");
    UserInfo::getInstance().completedTutorials.clear();
    // SetUp adds artifact rows for hero 101 alone, so 104 has none at any level.
    InfoUnit* plain = addHero(104);
    window->showPopup(plain, 1, false, {plain});
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    // Started directly on the layer, without opening the artifact popup. The very next line
    // expects it hidden, so the closing has to happen within this call.
    tutorial->startTutorial(20);
    EXPECT_FALSE(tutorial->isVisible());
    window->hidePopup();
}

}  // namespace
