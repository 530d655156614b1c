/*
 * Drives the one shared ResourcePopup through showPopup, with an item record or a StructReward,
 * and reads the outcome from the nodes it exposes through getNodes(). The fixture writes the
 * pictures and the text table before it fetches the popup, and each test loads its table rows
 * before it looks items up or shows them. The popup, the user's holdings, the settings and the
 * loaded texts live outside the fixture, so one show follows on from the last and changed values
 * are put back afterwards. A second fixture adds boxes whose index lies in a configured range and
 * which list their five rewards inside the popup.
 */
#include "ui/popups/resource_popup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/language_texts.h"
#include "support/logged_lines.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "data/characters/character_rows.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "platform/render/texture2d.h"
#include "ui/cells/cell_fixture.h"
#include "ui/cells/grade_star.h"
#include "ui/popups/recommend_popup.h"
#include "ui/popup_manager.h"
#include "support/popup_texts.h"
#include "ui/text_button.h"
#include "support/ui_effect_skeleton.h"

namespace {

// Builds one JSON row for the "item" table. The index also forms the text keys, so itemRow(1001,
// 1, 1, 1, 10) asks for item_name_1001, which the fixture's text table turns into "Potion". The
// level goes into use_condition_lv and is 0 unless given.
std::string itemRow(int index, int type, int find, int sell, int price, int level = 0) {
    return R"({"idx": )" + std::to_string(index) + R"(, "type": )" + std::to_string(type) +
           R"(, "inventype": 1, "name": "item_name_)" + std::to_string(index) + R"(", "desc": "item_desc_)" +
           std::to_string(index) + R"(", "value": 0, "price": )" + std::to_string(price) +
           R"(, "continuity_type": 0, "gain_item_type": 0, "gain_item_idx": 0, "is_piece": 0, "use_condition_lv": )" +
           std::to_string(level) + R"(, "is_sell": )" + std::to_string(sell) + R"(, "is_find": )" +
           std::to_string(find) + "}";
}

// Works on the popup that ResourcePopup::shared() returns instead of building one for each test,
// so a test must not rely on the popup's nodes being in a fresh state.
class ResourcePopupTest : public cell_test::CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        // The panel picture is 660 by 780, the same size the tests expect of the short panel.
        resources.writePng("res/ui/common/small_popup/common_spopup_bg_2.png", 660, 780);
        resources.writePng("res/ui/common/popup/common_popup_x.png", 60, 60);
        resources.writePng("res/ui/common/common_text_bg_9.png", 40, 40);
        resources.writePng("res/ui/common/common_id_talkbg_3.png", 100, 40);
        resources.writePng("res/ui/mainquest/icon_frame.png", 40, 40);
        resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
        // Texts such as "COMMON_765" repeat their key, so a check on a label also shows which key
        // the popup chose. Entries with %d or %s are patterns that the popup fills in, and the
        // line break in "Level\nBox" is there for the title check of the level boxes.
        Language::SetTextTable(0, {{"common_765", "COMMON_765"},
                                   {"common_1808", "COMMON_1808"},
                                   {"common_1676", "COMMON_1676"},
                                   {"common_981", "COMMON_981"},
                                   {"common_399", "COMMON_399"},
                                   {"common_1626", "COMMON_1626"},
                                   {"item_name_1001", "Potion"},
                                   {"item_name_36002", "Level\nBox"},
                                   {"item_desc_36002", "Open at %d"},
                                   {"item_name_2001", "Reward"},
                                   {"str_lv_bunddlebox_speech_bubble_inventory", "Next at %d"},
                                   {"str_bundlebox_itemname", "[%s]"},
                                   {"common_1243", "Weapon %d"},
                                   {"common_1480", "Weapon text %d"},
                                   {"common_1097", "Armour %d"},
                                   {"common_1479", "Armour text %d"}});
        popup = ResourcePopup::shared();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // popup without testing it again.
        ASSERT_NE(popup, nullptr);
    }
    // Runs even when a test stops at a failed ASSERT, so the values reset here do not depend on
    // the body reaching its end. Other items given to the user are cleared by the tests that set
    // them.
    void TearDown() override {
        platform::Director::getInstance()->setDisplayStats(false);
        for (E_SETTING setting : {E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MIN, E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX})
            GameManager::SetSettingValue(setting, 0.0f);
        UserInfo::getInstance().setItem(1001, 0);
        UserInfo::getInstance().setIsBuyPass(false);
        for (E_SETTING setting : {E_SETTING::GPA_GREEN, E_SETTING::GPA_BLUE, E_SETTING::GPA_PURPLE})
            GameManager::SetSettingValue(setting, 0.0f);
        CellTest::TearDown();
    }

    // Looks the record up in the loaded tables on each call, so the matching loadRow must come
    // first.
    static InfoItem* item(int index) { return GameManager::getInstance().equipment().GetItemInfo(index); }

    // The defaulted comparison is exact for the floats too, which works here because the expected
    // positions and sizes are whole numbers.
    struct Placed {
        std::string name;
        float x, y, width, height;
        bool operator==(const Placed&) const = default;
    };
    // The shown buttons of the panel and the action bar, left to right.
    std::vector<Placed> shownButtons() const {
        std::vector<Placed> placed;
        const ResourcePopup::Nodes& n = popup->getNodes();
        // The result keeps the order of this list and is not sorted by x. A button that moved past
        // its neighbour would therefore show up as a wrong position, not as a changed order.
        for (TextButton* button : {n.map, n.useFast, n.use, n.sell, n.confirm}) {
            if (!button->isVisible()) continue;
            // The map button may carry no name, so an empty name is reported as "MAP" to keep the
            // expected lists readable.
            placed.push_back({button->getName().empty() ? "MAP" : button->getName(), button->getPositionX(),
                              button->getPositionY(), button->getContentSize().width,
                              button->getContentSize().height});
        }
        return placed;
    }

    ResourcePopup* popup = nullptr;
};

// The row has both is_find and is_sell set, yet the false passed to showPopup leaves out the
// selling and using buttons, so that only the map and confirm buttons remain.
TEST_F(ResourcePopupTest, AnOwnedItemWithoutActionsShowsItsHeldCountAndTwoButtons) {
    loadRow("item", itemRow(1001, 1, 1, 1, 10));
    UserInfo::getInstance().setItem(1001, 1234567);
    // The new mark is set beforehand so that the later check proves that showing the item clears
    // it.
    item(1001)->setNew(true);
    popup->showPopup(item(1001), false);
    ASSERT_TRUE(popup->isVisible());
    const ResourcePopup::Nodes& n = popup->getNodes();
    // The panel stretches only its middle strip, keeping the frame's corners.
    EXPECT_EQ(n.panel->getCapInsets(), platform::Rect(359, 329, 10, 10));
    EXPECT_EQ(n.panel->getContentSize(), platform::Size(660, 780));
    EXPECT_EQ(n.titleLabel->getString(), "Potion");
    EXPECT_TRUE(n.lowerCaption->isVisible());
    EXPECT_EQ(n.lowerCaption->getString(), "COMMON_765");
    EXPECT_EQ(n.lowerValue->getString(), "1,234,567");
    EXPECT_EQ(n.lowerValue->getColor(), platform::Color3B(247, 245, 235));
    EXPECT_FALSE(n.upperCaption->isVisible());
    // The two buttons lie evenly about x = 330, the middle of the 660 wide panel: 198 and 462 are
    // both 132 away from it.
    EXPECT_EQ(shownButtons(),
              (std::vector<Placed>{{"MAP", 198, 117, 230, 84}, {"CONFIRM", 462, 117, 230, 84}}));
    EXPECT_FALSE(n.actionBar->isVisible());
    EXPECT_FALSE(item(1001)->getNew());

    popup->hidePopup();
    // A null item shows nothing: the popup stays hidden and still holds item 1001 from the
    // previous show.
    popup->showPopup(static_cast<InfoItem*>(nullptr), true);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getReward().index, 1001);
}

// The lower row carries the count of the reward itself, with a caption and colour that depend on
// the cell's kind, while the upper row carries what the user holds. With 1000 held and a reward of
// 25 that gives "25" below and "1,000" above for both kinds.
TEST_F(ResourcePopupTest, CountRowsFollowTheKindOfTheAskingCell) {
    loadRow("item", itemRow(2001, 1, 0, 0, 0));
    UserInfo::getInstance().setItem(2001, 1000);
    const struct {
        CellItem::E_CELLITEMTYPE kind;
        const char* caption;
        platform::Color3B color;
    } cases[] = {{CellItem::CELLITEM_REWARD, "COMMON_1808", {172, 244, 88}},
                 {CellItem::CELLITEM_COST, "COMMON_1676", {247, 245, 235}}};
    for (const auto& c : cases) {
        StructReward reward;
        reward.type = 3;
        reward.index = 2001;
        reward.count = 25;
        popup->showPopup(reward, c.kind, false);
        const ResourcePopup::Nodes& n = popup->getNodes();
        EXPECT_EQ(n.lowerCaption->getString(), c.caption);
        EXPECT_EQ(n.lowerValue->getString(), "25");
        EXPECT_EQ(n.lowerValue->getColor(), c.color);
        EXPECT_TRUE(n.upperCaption->isVisible());
        EXPECT_EQ(n.upperCaption->getString(), "COMMON_765");
        EXPECT_EQ(n.upperValue->getString(), "1,000");
        EXPECT_FALSE(n.actionBar->isVisible());
    }
    // TearDown clears only item 1001, so this held count has to be put back here.
    UserInfo::getInstance().setItem(2001, 0);

    // A reward of type 1 with index 3 is stored as type 3 with index 402, while its count of 4 is
    // kept. getReward() therefore returns the converted reward, not the one passed in.
    StructReward badge;
    badge.type = 1;
    badge.index = 3;
    badge.count = 4;
    popup->showPopup(badge, CellItem::CELLITEM_REWARD, false);
    EXPECT_EQ(popup->getReward().type, 3);
    EXPECT_EQ(popup->getReward().index, 402);
    EXPECT_EQ(popup->getReward().count, 4);

    // Nothing to show leaves the popup as it was.
    popup->showPopup(StructReward{}, CellItem::CELLITEM_REWARD, false);
    EXPECT_EQ(popup->getReward().index, 402);
    EXPECT_TRUE(popup->isVisible());
}

// Held amounts of currencies and of hero, pet and Zuvuvor pieces read in full, a "," every three digits.
TEST_F(ResourcePopupTest, HeldCurrenciesAndPiecesAreGroupedByThreesWithCommas) {
    UserInfo& user = UserInfo::getInstance();
    // The user's goods and lists outlive the test, so they are saved here and put back at the end.
    const std::uint32_t goldBefore = user.getGoods(1);
    const std::uint32_t gemsBefore = user.getGoods(2);
    // The copied vector holds plain pointers. The extra reference on each hero keeps it alive even
    // if replacing the user's list drops the references held there; the pets and Zuvuvors below
    // are treated the same way.
    std::vector<InfoUnit*> heroesBefore = user.getCharacter();
    for (InfoUnit* kept : heroesBefore) kept->retain();
    std::vector<InfoPet*> petsBefore = user.getPet();
    for (InfoPet* kept : petsBefore) kept->retain();
    std::vector<InfoMonster*> zuvuvorsBefore = user.getZuvuvor();
    for (InfoMonster* kept : zuvuvorsBefore) kept->retain();
    resources.writePng("res/ui/pet/pet_class_1.png", 30, 30);
    auto* hero = new InfoUnit;
    hero->setIdx(77);
    user.setCharacters({hero});
    auto* pet = new InfoPet;
    pet->setIdx(5);
    user.setPets({pet});
    auto* zuvuvor = new InfoMonster;
    zuvuvor->setIdx(12);
    user.setZuvuvors({zuvuvor});

    // The pair of type and index selects where the held amount comes from: goods 1 and 2 for type
    // 1, and the pieces of the hero, pet or Zuvuvor with that index for types 2, 6 and 17. The
    // indices 77, 5 and 12 must match the setIdx calls above.
    const struct {
        const char* kind;
        int type, index;
    } kinds[] = {{"gold", 1, 1}, {"gems", 1, 2}, {"hero pieces", 2, 77}, {"pet pieces", 6, 5},
                  {"Zuvuvor pieces", 17, 12}};
    // 999 and 1000 stand on either side of the first comma, 1234567 needs two of them, and 0 must
    // still print a digit.
    const struct {
        std::uint32_t held;
        const char* text;
    } counts[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}};
    for (const auto& k : kinds) {
        for (const auto& c : counts) {
            SCOPED_TRACE(std::string(k.kind) + " " + c.text);
            // Every source gets the same amount in each round, whichever kind is under test, so
            // one expected text serves all five kinds.
            user.setGoods(1, c.held);
            user.setGoods(2, c.held);
            hero->setPiece(static_cast<int>(c.held), false);
            pet->setPiece(static_cast<int>(c.held), false);
            zuvuvor->setPiece(static_cast<int>(c.held), false);
            StructReward reward;
            reward.type = k.type;
            reward.index = k.index;
            reward.count = 1;
            // For an owned cell the held amount takes the lower row, where reward and cost cells
            // have the reward's own count.
            popup->showPopup(reward, CellItem::CELLITEM_OWNED, false);
            const ResourcePopup::Nodes& n = popup->getNodes();
            EXPECT_EQ(n.lowerCaption->getString(), "COMMON_765");
            EXPECT_EQ(n.lowerValue->getString(), c.text);
            // A reward cell shows the same held amount in the upper row.
            popup->showPopup(reward, CellItem::CELLITEM_REWARD, false);
            EXPECT_EQ(n.upperValue->getString(), c.text);
            EXPECT_EQ(n.lowerValue->getString(), "1");
        }
    }
    popup->hidePopup();
    // The checks above are all EXPECTs, which do not end the test, so a failed one still lets
    // these restoring calls run.
    user.setGoods(1, goldBefore);
    user.setGoods(2, gemsBefore);
    user.setCharacters(std::move(heroesBefore));
    user.setPets(std::move(petsBefore));
    user.setZuvuvors(std::move(zuvuvorsBefore));
}

// A held box that can be sold shows three buttons in place of the map and confirm pair. They are
// 156 wide with centres 176 apart, which leaves 20 between neighbours.
TEST_F(ResourcePopupTest, ABoxWithActionsListsItsActions) {
    loadRow("item", itemRow(30001, 4, 0, 1, 5));
    // The summon record has the same idx as the item. With it the box shows the probability
    // button; the boxes without one in the next test show the recommend ribbon instead.
    loadRow(
        "summon",
        R"({"idx": 30001, "count": 1, "type": 1, "ed_idx": 0, "per_1": 1, "value_1": 1, "per_2": 1, "value_2": 1,
        "per_3": 1, "value_3": 1, "per_4": 1, "value_4": 1, "per_5": 1, "value_5": 1})");
    UserInfo::getInstance().setItem(30001, 3);
    // The button for opening in sequence follows the director's stats display, so both states are
    // tried while everything else must stay the same.
    for (bool stats : {false, true}) {
        platform::Director::getInstance()->setDisplayStats(stats);
        popup->showPopup(item(30001), true);
        const ResourcePopup::Nodes& n = popup->getNodes();
        EXPECT_EQ(shownButtons(), (std::vector<Placed>{{"USE_FAST", 154, 117, 156, 84},
                                                       {"USE", 330, 117, 156, 84},
                                                       {"SELL", 506, 117, 156, 84}}));
        EXPECT_TRUE(n.actionBar->isVisible());
        EXPECT_TRUE(n.probability->isVisible());
        EXPECT_FALSE(n.recommend->isVisible());
        EXPECT_EQ(n.openChain->isVisible(), stats);
    }
    UserInfo::getInstance().setItem(30001, 0);
}

// Three items are shown in turn on the same nodes: a box without a summon record, an exchange box
// and a plain item. The last one proves that the changes made for the exchange box are undone.
TEST_F(ResourcePopupTest, BoxesWithoutASummonRecordAndExchangeBoxes) {
    loadRow("item", itemRow(30002, 4, 0, 0, 0));
    popup->showPopup(item(30002), true);
    EXPECT_TRUE(popup->getNodes().recommend->isVisible());
    EXPECT_FALSE(popup->getNodes().probability->isVisible());

    loadRow("item", itemRow(32020, 4, 0, 0, 0));
    popup->showPopup(item(32020), true);
    // The exchange action has no node of its own: the sell button takes the name "CHANGE", another
    // text and an icon.
    TextButton* exchange = popup->getNodes().sell;
    ASSERT_TRUE(exchange->isVisible());
    EXPECT_EQ(exchange->getName(), "CHANGE");
    EXPECT_EQ(exchange->label->getString(), "COMMON_399");
    EXPECT_TRUE(exchange->getChildByName("block_icon")->isVisible());
    // The label moves right of the middle to share the button with the icon. On a button 156 wide
    // it would sit at 101.4 instead of 78.
    EXPECT_FLOAT_EQ(exchange->label->getPositionX(), exchange->getContentSize().width * 0.65f);

    // A plain item shown next gets its sell button back.
    loadRow("item", itemRow(1001, 1, 0, 1, 10));
    popup->showPopup(item(1001), true);
    // The pointer still refers to the same button, since the popup renames its node and does not
    // replace it.
    EXPECT_EQ(exchange->getName(), "SELL");
    EXPECT_FALSE(exchange->getChildByName("block_icon")->isVisible());
}

// The portrait check shows only in the log, so the test counts matching lines: none after showing
// the popup, and exactly one after hiding it.
TEST_F(ResourcePopupTest, HidingChecksThePortraitsOfTheInformationPopup) {
    loadRow("item", itemRow(1001, 1, 0, 0, 0));
    support::LoggedLines log;
    // The lambda counts again on each call, so the same expression serves before and after hiding.
    const auto checks = [&log] { return log.count("portrait condition 1032 re-tested with 0, 0"); };
    popup->showPopup(item(1001), false);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(checks(), 0);
    popup->hidePopup();
    // An empty sink is put in place before the last checks; the lines gathered up to here can
    // still be counted.
    platform::Log::setSink({});
    EXPECT_FALSE(popup->isVisible());
    // Hiding leaves the popup attached to the scene's UI and only makes it invisible, so the
    // shared pointer can be shown again later.
    EXPECT_EQ(popup->getParent(), GameSceneUI::getInstance());
    EXPECT_EQ(checks(), 1);
}

// Texts too long for their place shrink onto one line rather than wrap, and a short text shown
// later takes the full size again.
TEST_F(ResourcePopupTest, LongTitlesAndButtonTextsShrinkToTheirWidthOnOneLine) {
    // Starting from the current texts keeps the fixture's entries when the whole table is set
    // again below.
    Language::TextTable texts = testing_support::currentTexts();
    const std::string longText(90, 'W');
    // One key feeds the title and the other three feed buttons, so a single show puts all the long
    // texts on screen at once.
    for (const char* key : {"item_name_1001", "common_1811", "common_1626", "common_1042"}) texts[key] = longText;
    texts["item_name_1002"] = "Ink";
    Language::SetTextTable(0, texts);
    loadRow("item", itemRow(1001, 4, 1, 1, 10));
    loadRow("item", itemRow(1002, 1, 0, 0, 0));
    UserInfo::getInstance().setItem(1001, 2);
    // The button for opening in sequence appears only while the stats display is on, and its label
    // is one of the four measured below.
    platform::Director::getInstance()->setDisplayStats(true);
    popup->showPopup(item(1001), true);
    const ResourcePopup::Nodes& n = popup->getNodes();
    struct Case {
        const char* what;
        ZubNode::ZubLabel* label;
        float width;
    };
    // Each width is the room that label has, in the label's own units. The text must stay whole, a
    // maximum line width of 0 means that no wrapping is set, and the half unit added below allows
    // for rounding when the font size is scaled down.
    for (const Case& c : {Case{"title", n.titleLabel, 550.0f}, Case{"map", n.map->label, 150.0f},
                          Case{"sell", n.sell->label, 80.0f}, Case{"open in sequence", n.openChain->label, 380.0f}}) {
        ASSERT_NE(c.label, nullptr) << c.what;
        EXPECT_EQ(c.label->getString(), longText) << c.what;
        EXPECT_FLOAT_EQ(c.label->getMaxLineWidth(), 0.0f) << c.what;
        EXPECT_LE(c.label->getContentSize().width, c.width + 0.5f) << c.what;
        EXPECT_LT(c.label->getTTFConfig().fontSize, c.label->getOriginFontSize()) << c.what;
    }
    popup->showPopup(item(1002), false);
    EXPECT_FLOAT_EQ(n.titleLabel->getTTFConfig().fontSize, 36.0f);
}

// The title and description come from the type and the grade, not from the index: type 11 with
// grade 4 fills "Weapon %d" to give "Weapon 4". Index 99 has no row loaded in this test.
TEST_F(ResourcePopupTest, RandomPiecesAreNamedByTheirGradeWithStarsAndNoCountOrButton) {
    struct Case {
        int type;
        int grade;
        const char* title;
        const char* description;
        const char* frame;
    };
    for (const Case& c : {Case{11, 4, "Weapon 4", "Weapon text 4", "res/ui/common/common_icon_bg_8.png"},
                          Case{15, 3, "Armour 3", "Armour text 3", "res/ui/equip/relic_icon_bg_0.png"}}) {
        StructReward reward;
        reward.type = c.type;
        reward.index = 99;
        reward.grade = c.grade;
        reward.count = 1;
        popup->showPopup(reward, CellItem::CELLITEM_REWARD, false);
        const ResourcePopup::Nodes& n = popup->getNodes();
        EXPECT_EQ(n.titleLabel->getString(), c.title) << c.type;
        EXPECT_EQ(n.description->getString(), c.description) << c.type;
        EXPECT_TRUE(n.gradeStars->isVisible()) << c.type;
        EXPECT_FALSE(n.countDivider->isVisible()) << c.type;
        EXPECT_FALSE(n.lowerCaption->isVisible()) << c.type;
        EXPECT_FALSE(n.confirm->isVisible()) << c.type;
        // The texture's path may begin with a resource folder, so the check looks for the expected
        // name inside it and does not compare the whole.
        const std::string frame = n.iconFrame->getTexture()->getPath();
        EXPECT_NE(frame.find(c.frame), std::string::npos) << c.type << " " << frame;
    }
    // A currency shown next drops the stars and has its held row and the confirm button.
    StructReward gold;
    gold.type = 1;
    gold.index = 1;
    gold.count = 5;
    popup->showPopup(gold, CellItem::CELLITEM_REWARD, false);
    EXPECT_FALSE(popup->getNodes().gradeStars->isVisible());
    EXPECT_TRUE(popup->getNodes().lowerCaption->isVisible());
    EXPECT_TRUE(popup->getNodes().confirm->isVisible());
}

TEST_F(ResourcePopupTest, AHerosGradePointFlagStepsAtTheSettingsAndAHeroWithoutARecordHasNone) {
    loadRow("character", loader_test::rowJson(character_rows::hero(1), {}));
    InfoUnit* hero = GameManager::getInstance().characters().GetCharacterInfo(1);
    // The loop below writes grade points through this pointer, so the test has to stop here if the
    // row did not load.
    ASSERT_NE(hero, nullptr);
    GameManager::SetSettingValue(E_SETTING::GPA_GREEN, 3.0f);
    GameManager::SetSettingValue(E_SETTING::GPA_BLUE, 5.0f);
    GameManager::SetSettingValue(E_SETTING::GPA_PURPLE, 7.0f);
    struct Case {
        float point;
        const char* flag;
        const char* text;
    };
    StructReward reward;
    reward.type = 2;
    reward.index = 1;
    reward.count = 1;
    for (const Case& c : {Case{2.94f, "unit_icon_flag_01.png", "2.9"}, Case{3.0f, "unit_icon_flag_02.png", "3.0"},
                          Case{5.0f, "unit_icon_flag_03.png", "5.0"}, Case{7.0f, "unit_icon_flag_04.png", "7.0"}}) {
        // The point is set on the table's record, not on a hero the user owns; the popup reads it
        // from there at each show, so it has to be set first.
        hero->setGradePoint(c.point);
        popup->showPopup(reward, CellItem::CELLITEM_REWARD, false);
        const ResourcePopup::Nodes& n = popup->getNodes();
        ASSERT_TRUE(n.gradeFlag->isVisible()) << c.point;
        // Inside the flag node the picture is the child with tag 1 and the text is the child with
        // tag 2.
        const auto* flag = n.gradeFlag->getChildByTag<platform::Sprite>(1);
        const std::string path = flag->getTexture()->getPath();
        EXPECT_NE(path.find(c.flag), std::string::npos) << c.point << " " << path;
        EXPECT_EQ(n.gradeFlag->getChildByTag<ZubNode::ZubLabel>(2)->getString(), c.text) << c.point;
        EXPECT_TRUE(n.classBadge->isVisible()) << c.point;
        EXPECT_FLOAT_EQ(n.classBadge->getPositionY(), 38.0f) << c.point;
        // Not owned: none held.
        EXPECT_EQ(n.upperValue->getString(), "0") << c.point;
        EXPECT_TRUE(n.confirm->isVisible()) << c.point;
    }
    // Without a table record the badge sits in the frame's top-left corner and no flag shows.
    reward.index = 77;
    popup->showPopup(reward, CellItem::CELLITEM_REWARD, false);
    const ResourcePopup::Nodes& n = popup->getNodes();
    EXPECT_FALSE(n.gradeFlag->isVisible());
    EXPECT_TRUE(n.classBadge->isVisible());
    // The centre of the badge lies half its own height below the top edge. A badge 30 high in a
    // frame 100 high would sit at y = 85, whereas a hero with a record has it at 38.
    EXPECT_FLOAT_EQ(n.classBadge->getPositionY(),
                    n.iconFrame->getContentSize().height - n.classBadge->getContentSize().height * 0.5f);
}

// The note needs both conditions: the caller asks for it through the last argument, and the user
// has not bought the pass. Either one missing hides it.
TEST_F(ResourcePopupTest, ThePassNoteShowsOnlyOnTheRewardPathToAPlayerWithoutThePass) {
    loadRow("item", itemRow(1001, 1, 0, 0, 0));
    StructReward reward;
    reward.type = 3;
    reward.index = 1001;
    reward.count = 2;
    struct Case {
        bool asked;
        bool bought;
        bool shown;
    };
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        UserInfo::getInstance().setIsBuyPass(c.bought);
        popup->showPopup(reward, CellItem::CELLITEM_REWARD, c.asked);
        EXPECT_EQ(popup->getNodes().passNote->isVisible(), c.shown) << c.asked << c.bought;
    }
    UserInfo::getInstance().setIsBuyPass(false);
    popup->showPopup(reward, CellItem::CELLITEM_REWARD, true);
    ASSERT_TRUE(popup->getNodes().passNote->isVisible());
    // For an item the second argument turns on the actions and has no bearing on the note, so the
    // note left visible by the reward before it must disappear.
    popup->showPopup(item(1001), true);
    EXPECT_FALSE(popup->getNodes().passNote->isVisible());
}

TEST_F(ResourcePopupTest, TheMapButtonOpensWhatFindsTheShownRewardAndTheRibbonItsRecommendations) {
    loadRow("character", loader_test::rowJson(character_rows::hero(1), {}));
    for (int index : {1001, 503, 504}) loadRow("item", itemRow(index, 1, 1, 0, 0));
    struct Opened {
        std::string what;
        int type = 0;
        int item = 0;
        int hero = 0;
    };
    Opened opened;
    // The openers are shared by the whole class. Keeping a copy lets the test replace two of them
    // with recorders and put the originals back afterwards.
    const ResourcePopup::Openers kept = ResourcePopup::openers();
    ResourcePopup::Openers openers = kept;
    openers.worldMap = [&opened](int type, InfoItem* shownItem, InfoCharacter* hero) {
        // A missing item or hero is recorded as 0, so each case can state which of the two the
        // popup passed on.
        opened = {"map", type, shownItem ? shownItem->getIdx() : 0, hero ? hero->getIdx() : 0};
    };
    openers.todoList = [&opened] { opened = {"todo"}; };
    ResourcePopup::SetOpeners(openers);
    struct Case {
        int type, index;
        const char* what;
        int mapType, item, hero;
    };
    // A hero opens the map with type 5 and an item with type 3, each passing its own record. Item
    // 503 opens the to-do list instead, and 504 opens nothing although its row has is_find set.
    // Hero 77 and item 999 have no rows, so nothing can be looked up and nothing opens.
    for (const Case& c : {Case{2, 1, "map", 5, 0, 1}, Case{3, 1001, "map", 3, 1001, 0}, Case{3, 503, "todo", 0, 0, 0},
                          Case{3, 504, "", 0, 0, 0}, Case{2, 77, "", 0, 0, 0}, Case{3, 999, "", 0, 0, 0}}) {
        // Cleared for each case, so a call recorded by the previous case cannot pass for one made
        // by this one.
        opened = {};
        StructReward reward;
        reward.type = c.type;
        reward.index = c.index;
        reward.count = 1;
        popup->showPopup(reward, CellItem::CELLITEM_REWARD, false);
        // The handler is called directly, which tests its own choice even for rewards where the
        // map button may not be on screen.
        popup->onClick_Map(popup->getNodes().map);
        EXPECT_EQ(opened.what, c.what) << c.type << "/" << c.index;
        EXPECT_EQ(opened.type, c.mapType) << c.type << "/" << c.index;
        EXPECT_EQ(opened.item, c.item) << c.type << "/" << c.index;
        EXPECT_EQ(opened.hero, c.hero) << c.type << "/" << c.index;
    }
    // The recorders refer to the local variable opened, so they must be gone before it is. Putting
    // the originals back ahead of the ASSERTs below ensures that an early return cannot leave them
    // in place.
    ResourcePopup::SetOpeners(kept);

    // The ribbon of a box without chances opens the recommendations of that box, above the popup.
    loadRow("item", itemRow(33001, 4, 0, 0, 0));
    UserInfo::getInstance().setItem(33001, 1);
    popup->showPopup(item(33001), true);
    ASSERT_TRUE(popup->getNodes().recommend->isVisible());
    popup->onClick_Btn(popup->getNodes().recommend);
    RecommendPopup* sheet = nullptr;
    // Hidden popups can remain children of the scene's UI, so the type alone is not enough and the
    // visible one is taken.
    for (platform::Node* child : GameSceneUI::getInstance()->getChildren())
        if (auto* found = dynamic_cast<RecommendPopup*>(child); found && found->isVisible()) sheet = found;
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getIndex(), 33001);
    EXPECT_TRUE(popup->isVisible());
    sheet->hidePopup();
    UserInfo::getInstance().setItem(33001, 0);
}

// Two neighbouring kinds of item differ in where their icon comes from: 7005 uses the sprite frame
// "7005_2.png", while 7011 uses its own picture file, which is why only 7011 needs one written.
TEST_F(ResourcePopupTest, SealItemsShowTheSealFrameAndPetsTheirClassBadgeWithoutAButton) {
    for (int index : {7005, 7011}) loadRow("item", itemRow(index, 1, 0, 0, 0));
    resources.writePng("res/icon/item/item_7011.png", 40, 40);
    resources.writePng("res/ui/pet/pet_class_1.png", 30, 30);
    popup->showPopup(item(7005), false);
    EXPECT_EQ(popup->getNodes().icon->getSpriteFrameName(), "7005_2.png");
    popup->showPopup(item(7011), false);
    EXPECT_NE(popup->getNodes().icon->getSpriteFrameName(), "7011_2.png");
    const std::string picture = popup->getNodes().icon->getTexture()->getPath();
    EXPECT_NE(picture.find("item_7011"), std::string::npos) << picture;

    StructReward pet;
    pet.type = 6;
    pet.index = 1;
    pet.count = 1;
    popup->showPopup(pet, CellItem::CELLITEM_REWARD, false);
    const ResourcePopup::Nodes& n = popup->getNodes();
    EXPECT_TRUE(n.classBadge->isVisible());
    ASSERT_NE(n.classBadge->getTexture(), nullptr);
    EXPECT_NE(n.classBadge->getTexture()->getPath().find("res/ui/pet/pet_class_1.png"), std::string::npos);
    EXPECT_EQ(n.upperValue->getString(), "0");
    EXPECT_FALSE(n.confirm->isVisible());
}

// Puts 36001 to 36005 in the configured range for level boxes and fills two of them: 36002 with
// level 20 and 36005, the top of the range, with level 30. Their reward item 2001 has level 25, so
// the three levels can be told apart in the texts.
class LevelBundleBoxTest : public ResourcePopupTest {
protected:
    void SetUp() override {
        // The base SetUp comes first, as it prepares the tables and texts and fetches the popup
        // that the rest relies on.
        ResourcePopupTest::SetUp();
        GameManager::SetSettingValue(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MIN, 36001.0f);
        GameManager::SetSettingValue(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX, 36005.0f);
        loadRow("item", itemRow(36002, 4, 0, 0, 0, 20));
        loadRow("item", itemRow(36005, 4, 0, 0, 0, 30));
        loadRow("item", itemRow(2001, 1, 0, 0, 0, 25));
        for (int box : {36002, 36005}) {
            // Each box gets five rows, joined to it by idx and numbered from 1. The count equals
            // the row number, so a cell's count tells which row it shows.
            for (int row = 1; row <= 5; ++row) {
                loadRow("summon_probability",
                        R"({"idx": )" + std::to_string(box) + R"(, "num": )" + std::to_string(row) +
                            R"(, "i_type": 3, "i_idx": 2001, "i_per": 20, "i_count": )" +
                            std::to_string(row) + "}");
            }
        }
    }

    // Gathers the cells by their type and not by their tag, so cells left over from an earlier
    // show would be counted too.
    std::vector<CellItem*> cells() const {
        std::vector<CellItem*> found;
        for (platform::Node* child : popup->getNodes().panel->getChildByName("REWARD_BG")->getChildren()) {
            if (auto* cell = dynamic_cast<CellItem*>(child)) found.push_back(cell);
        }
        return found;
    }
};

TEST_F(LevelBundleBoxTest, FiveCellsInTheTallPanelWithTheLevelAndBubble) {
    // Showing the box twice proves that the second show replaces the five cells and does not add
    // five more, which would make ten.
    for (int show = 0; show < 2; ++show) popup->showPopup(item(36002), false);
    const ResourcePopup::Nodes& n = popup->getNodes();
    EXPECT_EQ(n.panel->getContentSize(), platform::Size(660, 1060));
    EXPECT_EQ(n.panel->getChildByName("BOTTOM_BG")->getContentSize(), platform::Size(540, 180));
    EXPECT_TRUE(n.panel->getChildByName("REWARD_BG")->isVisible());
    const std::vector<CellItem*> shown = cells();
    ASSERT_EQ(shown.size(), 5u);
    // Tag 0 is the first row, set alone above the others and drawn larger. Tags 1 to 4 form the
    // lower line in steps of 108: 106.4, 214.4, 322.4 and 430.4.
    const float xs[] = {270.0f, 106.4f, 214.4f, 322.4f, 430.4f};
    for (int tag = 0; tag < 5; ++tag) {
        const CellItem* cell = n.panel->getChildByName("REWARD_BG")->getChildByTag<CellItem>(tag);
        ASSERT_NE(cell, nullptr) << tag;
        EXPECT_NEAR(cell->getPositionX(), xs[tag], 0.01f) << tag;
        EXPECT_NEAR(cell->getPositionY(), tag == 0 ? 186.0f : 68.8f, 0.01f) << tag;
        EXPECT_FLOAT_EQ(cell->getScale(), tag == 0 ? 0.65f : 0.55f) << tag;
        EXPECT_EQ(cell->getRewardCount(), tag + 1);
    }
    EXPECT_EQ(n.levelLabel->getString(), "Lv.20");
    EXPECT_TRUE(n.levelLabel->isVisible());
    // The title puts the box's level in front of the name and turns the line break of "Level\nBox"
    // into a space.
    EXPECT_EQ(n.titleLabel->getString(), "Lv.20 Level Box");
    EXPECT_EQ(n.description->getString(), "Open at 20");
    ASSERT_NE(n.bundleBubbleLabel, nullptr);
    EXPECT_TRUE(n.bundleBubbleLabel->isVisible());
    EXPECT_EQ(n.bundleBubbleLabel->getString(), "Next at 25");

    popup->showPopup(item(36005), false);
    // Box 36005 is the last of the range, so it has no bubble, yet it still lists its five
    // rewards.
    EXPECT_FALSE(n.bundleBubble->isVisible());
    EXPECT_FALSE(n.bundleBubbleLabel->isVisible());
    EXPECT_EQ(cells().size(), 5u);

    // One past the end of the range: 36006 is of the same item type but gets the short panel, and
    // the reward area from the earlier show is hidden again.
    loadRow("item", itemRow(36006, 4, 0, 0, 0));
    popup->showPopup(item(36006), false);
    EXPECT_EQ(n.panel->getContentSize(), platform::Size(660, 780));
    EXPECT_FALSE(n.panel->getChildByName("REWARD_BG")->isVisible());
}

// A tap on a row never turns this very popup into the row's reward, as the cell's own tap would:
// the first row without an item to name does nothing, and a currency row names its currency even
// when the currency has no name.
TEST_F(LevelBundleBoxTest, ARowsTapKeepsTheBoxShownWhenThereIsNothingToName) {
    loadRow("item", itemRow(36004, 4, 0, 0, 0, 40));
    for (int row = 1; row <= 5; ++row) {
        // Rows 1 and 2 are a currency with index 77, for which no name is loaded, and rows 3 to 5
        // are item 2001. Tags count from 0, so the taps below on tags 0 and 1 hit the two currency
        // rows.
        loadRow("summon_probability", R"({"idx": 36004, "num": )" + std::to_string(row) + R"(, "i_type": )" +
                                          (row <= 2 ? "1" : "3") + R"(, "i_idx": )" + (row <= 2 ? "77" : "2001") +
                                          R"(, "i_per": 20, "i_count": 500})");
    }
    popup->showPopup(item(36004), false);
    platform::Node* panel = popup->getNodes().panel->getChildByName("REWARD_BG");
    // The first row is named through an item, which a currency lacks, so no toast appears. The
    // second is put into the pattern "[%s]" with an empty name, which gives "[]".
    for (const auto& [tag, toast] : {std::pair{0, ""}, std::pair{1, "[]"}}) {
        SCOPED_TRACE(tag);
        CellItem* cell = panel->getChildByTag<CellItem>(tag);
        ASSERT_NE(cell, nullptr);
        // Any toast still up from before is removed first, so the text read afterwards belongs to
        // this tap.
        PopupManager::getInstance()->hideToastPopup();
        cell->onClick_ItemInfo(nullptr);
        EXPECT_EQ(support::shownToastText(), toast);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->getReward().index, 36004);
    }
}

TEST_F(LevelBundleBoxTest, EachRowsTapNamesItsRewardAndABuffRowKeepsTheCellsOwnTap) {
    // The fixture's table has no names for gold or the buff item, so they are added to a copy of
    // the current texts.
    Language::TextTable texts = testing_support::currentTexts();
    texts["str_name_gold"] = "Gold";
    texts["item_name_2002"] = "Buff";
    texts["common_2702"] = "buff %d %s";
    Language::SetTextTable(0, texts);
    loadRow("item", itemRow(36003, 4, 0, 0, 0, 40));
    loadRow("item", itemRow(2002, 2, 0, 0, 0));
    struct Row {
        int type, index, count;
    };
    // The place in this list is the cell's tag, and the row number is one more. Item 2001 appears
    // at tags 0 and 3 so that the first row can be compared with a later one holding the same
    // item.
    const Row rows[] = {{3, 2001, 1}, {1, 1, 500}, {4, 2002, 7200}, {3, 2001, 2}, {3, 2001, 3}};
    for (int row = 1; row <= 5; ++row) {
        const Row& r = rows[row - 1];
        loadRow("summon_probability", R"({"idx": 36003, "num": )" + std::to_string(row) + R"(, "i_type": )" +
                                          std::to_string(r.type) + R"(, "i_idx": )" + std::to_string(r.index) +
                                          R"(, "i_per": 20, "i_count": )" + std::to_string(r.count) + "}");
    }
    popup->showPopup(item(36003), false);
    platform::Node* panel = popup->getNodes().panel->getChildByName("REWARD_BG");
    // Looks the cell up at each call, after the popup has built its cells for this box.
    const auto cellAt = [panel](int tag) { return panel->getChildByTag<CellItem>(tag); };
    struct Tap {
        int tag;
        const char* toast;
        bool countShown;
    };
    // The first row's toast has the item's level in front, while tag 3 names the same item without
    // it. The buff row at tag 2 keeps the cell's own text, in which the count of 7200 becomes 2,
    // as 7200 / 3600, and its count label is hidden.
    for (const Tap& t : {Tap{0, "[Lv.25 Reward]", true}, Tap{1, "[Gold]", true}, Tap{3, "[Reward]", true},
                         Tap{2, "buff 2 Buff", false}}) {
        CellItem* cell = cellAt(t.tag);
        ASSERT_NE(cell, nullptr) << t.tag;
        EXPECT_EQ(cell->getCountLabel()->isVisible(), t.countShown) << t.tag;
        PopupManager::getInstance()->hideToastPopup();
        cell->onClick_ItemInfo(nullptr);
        EXPECT_EQ(support::shownToastText(), t.toast) << t.tag;
    }
}

}  // namespace
