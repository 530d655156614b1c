/*
 * Checks how the item popup opens boxes: how many may be opened at once, which pickers come first,
 * what is sent, and how the rewards in the reply reach the player's data and the popups that list
 * them. Tests build boxes from an item row, a summon record and, where needed, chance rows tied
 * together by a group number. They script the reply with willOpen and read the request back
 * through lastOpen as box, choice and count. The game tables, settings and several popups are
 * shared objects, so the order of showing, hiding and scripting matters within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/e_setting.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_equip_drop.h"
#include "data/records/info_equip.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "data/summon/info_summon.h"
#include "data/summon/info_summon_probability.h"
#include "data/summon/summon_tables.h"
#include "features/gifts/box_open_popup.h"
#include "features/heroes/unit_select_popup.h"
#include "platform/runtime/director.h"
#include "package_generated.h"
#include "shop_generated.h"
#include "support/box_skeleton.h"
#include "support/language_texts.h"
#include "support/timing_offer_watch.h"
#include "ui/popups/resource_select_popup.h"
#include "ui/cell_unit.h"
#include "ui/popups/count_popup.h"
#include "ui/popups/item_action_fixture.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

using item_action_test::ItemActionTest;
namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kOpen = "v2/user/item/summonItem";

class ResourcePopupBoxTest : public ItemActionTest {
protected:
    void SetUp() override {
        ItemActionTest::SetUp();
        UserInfo& user = UserInfo::getInstance();
        // Ten free places are enough for most tests; those about bag room change inventoryBase
        // themselves.
        user.inventoryBase = 10;
        user.inventoryExtra = 0;
    }
    void TearDown() override {
        // The setting and the statistics switch are global and would carry over into the next
        // test. At 0 the setting puts no limit on the count, so the amount held decides.
        GameManager::SetSettingValue(E_SETTING::CHEST_OPEN_MAX, 0.0f);
        platform::Director::getInstance()->setDisplayStats(false);
        ItemActionTest::TearDown();
    }
    // The group links a box to its contents: chance rows for some types, an equipment drop row for
    // others. The row is returned so that a test can add more values after it has been adopted.
    static InfoSummon* summon(int box, int type, int count, int group = 0) {
        auto* row = new InfoSummon();
        row->setIdx(box);
        row->setType(type);
        row->setCount(count);
        row->setEdIdx(group);
        GameManager::getInstance().summons().summonList.adopt(row);
        return row;
    }
    // One row of a group's contents. The share is a fraction, so 0.5 is shown as 50 percent, and
    // num is what a pick-one box sends as the choice.
    static void chance(int group, int num, int type, int index, int count, float per) {
        auto* row = new InfoSummonProbability();
        row->setIdx(group);
        row->setNum(num);
        row->setIType(type);
        row->setIIdx(index);
        row->setICount(count);
        row->setIPer(per);
        GameManager::getInstance().summons().summonProbabilityList.adopt(row);
    }
    static CountPopup* countPopup() {
        CountPopup* found = nullptr;
        // The HUD is searched anew on each call, since a chooser may have been opened or hidden in
        // between. Null means that none is visible.
        for (platform::Node* child : GameSceneUI::getInstance()->getChildren())
            if (auto* popup = dynamic_cast<CountPopup*>(child); popup && popup->isVisible()) found = popup;
        return found;
    }
    // Returns box, choice and count of the latest opening, or an empty list when none was sent. A
    // wait can therefore poll it, but has to check the size before reading an element.
    std::vector<std::uint32_t> lastOpen() const {
        const std::vector<std::string> bodies = bodiesTo(kOpen);
        if (bodies.empty()) return {};
        const auto& open = bodyAs<proto::proto_summonItem_v2>(bodies.back());
        return {open.box_index(), open.choice(), open.count()};
    }
    // A reply of the opening: result, box after it, marks and (type, index, count) rewards.
    struct Gain {
        int type, index, count;
    };
    void willOpen(int result, int box, int left, std::vector<std::uint8_t> marks, std::vector<Gain> gains) {
        // Captured by copy, because the parameters end with this call and the reply may be built
        // later.
        willAnswer(kOpen, [=](auto& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
            for (const Gain& g : gains) {
                // FlatBuffers does not allow nested building, so each reward's inner table is
                // finished before the table that refers to it, and all of them before the reply.
                const auto goods = proto::Createproto_goodsResource(fbb, g.type, g.index, g.count);
                rewards.push_back(proto::Createproto_totalResourceInfo(
                    fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
            }
            // The box itself is reported as an item, type 3, with the number left after the
            // opening.
            const proto::proto_resourceInfo after(3, box, left);
            return proto::Createproto_summonItemReplyDirect(fbb, static_cast<std::uint8_t>(result), &after, &marks,
                                                            &rewards);
        });
    }
};

TEST_F(ResourcePopupBoxTest, TheCountOnOfferFollowsBagRoomAndTheOpeningLimit) {
    tableItem(31001, 4, 4, 0, 1);
    summon(31001, 2, 3);
    tableItem(30001, 4, 50, 0, 1);
    summon(30001, 3, 1);
    openScene();
    ResourcePopup* popup = showItem(31001);
    // 5 places free, 3 pieces a box: one box fits.
    UserInfo::getInstance().inventoryBase = 5;
    popup->onClick_Use(popup->getNodes().useFast);
    ASSERT_NE(countPopup(), nullptr);
    // Four boxes are held, so it is the bag that sets the limit: 5 / 3 rounded down is 1.
    EXPECT_EQ(countPopup()->getSliderMaximum(), 1);
    countPopup()->hidePopup();
    // 2 places free: not even one box.
    for (int base : {2, -1}) {
        // The value -1 stands for a bag holding more than its places. It has to be refused like a
        // bag with too little room and must not turn into a huge count.
        UserInfo::getInstance().inventoryBase = base;
        popup->onClick_Use(popup->getNodes().useFast);
        EXPECT_EQ(toastText(), "common_299");
        EXPECT_EQ(countPopup(), nullptr);
    }
    EXPECT_TRUE(bodiesTo(kOpen).empty());

    // The bag is still at -1 from the loop above, yet 10 boxes are offered: a box of this type is
    // not measured against bag room, and of the 50 held the setting allows 10.
    GameManager::SetSettingValue(E_SETTING::CHEST_OPEN_MAX, 10.0f);
    popup = showItem(30001);
    popup->onClick_Use(popup->getNodes().useFast);
    ASSERT_NE(countPopup(), nullptr);
    EXPECT_EQ(countPopup()->getSliderMaximum(), 10);
    countPopup()->setSliderValue(7);
    // Seven of the 50 are opened, so the reply leaves 43.
    willOpen(0, 30001, 43, {}, {});
    countPopup()->onClick_Confirm();
    waitFor([&] { return !lastOpen().empty(); });
    EXPECT_EQ(lastOpen(), (std::vector<std::uint32_t>{30001, 0, 7}));
    // The quick-open mark is still set after the request has gone out.
    EXPECT_TRUE(popup->getQuickOpen());

    // Boxes that give no pieces still fit no bag that is already over-full.
    tableItem(31002, 4, 4, 0, 1);
    // With 0 pieces a box, room divided by pieces has no answer, so this case needs its own rule.
    // The chooser does open, but with a maximum of 0.
    summon(31002, 2, 0);
    UserInfo::getInstance().inventoryBase = -1;
    popup = showItem(31002);
    popup->onClick_BoxSequence(popup->getNodes().openChain);
    ASSERT_NE(countPopup(), nullptr);
    EXPECT_EQ(countPopup()->getSliderMaximum(), 0);
}

TEST_F(ResourcePopupBoxTest, OneBoxOrAPlainUseOpensAtOnceAndAHeroBoxAsksForTheHero) {
    tableItem(30001, 4, 1, 0, 1);
    summon(30001, 3, 1);
    tableItem(30015, 4, 2, 0, 1);
    summon(30015, 3, 1);
    for (int box : {30201, 35036}) {
        tableItem(box, 4, 1);
        summon(box, 3, 1);
    }
    auto* hero = new InfoUnit();
    hero->setIdx(1001);
    GameManager::getInstance().characters().characterList.adopt(hero);
    openScene();
    ResourcePopup* popup = showItem(30001);
    willOpen(0, 30001, 0, {}, {});
    // Just one box is held, so there is nothing to choose and quick use sends the request straight
    // away with a count of 1.
    popup->onClick_Use(popup->getNodes().useFast);
    EXPECT_EQ(countPopup(), nullptr);
    waitFor([&] { return !lastOpen().empty(); });
    EXPECT_EQ(lastOpen(), (std::vector<std::uint32_t>{30001, 0, 1}));

    popup = showItem(30015);
    popup->onClick_Use(popup->getNodes().use);
    // The picker is a popup prepared by the scene and fetched by its name, so the same object
    // serves the class boxes below.
    auto* picker = dynamic_cast<UnitSelectPopup*>(GameSceneUI::getInstance()->getPrebuilt(UnitSelectPopup::kName));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->getSelectType(), UnitSelectPopup::MODE_SUMMON);
    // Stands in for the cell a player would tap; the popup takes the chosen hero from it.
    CellUnit* cell = CellUnit::create(CellUnit::TYPE_PICKER, static_cast<InfoCharacter*>(hero), nullptr, nullptr);
    ASSERT_NE(cell, nullptr);
    willOpen(0, 30015, 1, {}, {});
    popup->selectGetUnit(cell);
    EXPECT_FALSE(picker->isVisible());
    // The opening of box 30001 is already in the list, so waiting for any request would end too
    // early. The box index has to be checked as well.
    waitFor([&] { return lastOpen().size() == 3 && lastOpen()[0] == 30015; });
    // The choice sent is the hero's index, 1001. A plain use opens one box although two are held.
    EXPECT_EQ(lastOpen(), (std::vector<std::uint32_t>{30015, 1001, 1}));

    // A class box asks for a hero of its class.
    for (int box : {30201, 35036}) {
        popup = showItem(box);
        popup->onClick_Use(popup->getNodes().use);
        EXPECT_TRUE(picker->isVisible()) << box;
        EXPECT_EQ(picker->getSelectType(), UnitSelectPopup::MODE_SUMMON_CLASS) << box;
        // Hidden again so that the visibility check for the next box really shows that its own
        // click opened the picker.
        picker->hidePopup();
    }
}

TEST_F(ResourcePopupBoxTest, AnOpeningAppliesItsRewardsAndHandsTheListedOnesToTheBoxPopup) {
    tableItem(30001, 4, 3, 0, 1);
    summon(30001, 3, 1);
    tableItem(2001, 2, 0);
    Language::TextTable texts = testing_support::currentTexts();
    texts["item_name_2001"] = "Power";
    Language::SetTextTable(0, texts);
    UserInfo& user = UserInfo::getInstance();
    // A buff already running shows whether the reward is added or replaces the time: 100 + 7200 =
    // 7300.
    user.setBuffTime(1, 100);
    openScene();
    resources.write("res/ui/effect/box.json", testing_support::kBoxSkeleton);
    resources.write("res/ui/effect/box.atlas", "");
    ResourcePopup* popup = showItem(30001);
    // The first reward is marked new. The second is a buff item with its count in seconds, which
    // is applied at once and kept out of the list; 7200 seconds are announced as 2 hours.
    willOpen(0, 30001, 2, {1, 0}, {{2, 1001, 10}, {4, 2001, 7200}});
    popup->onClick_Use(popup->getNodes().use);
    BoxOpenPopup* box = BoxOpenPopup::shared();
    ASSERT_NE(box, nullptr);
    // The box popup appears once the reply has been handled, so the player's data can be checked
    // right after this wait.
    waitFor([&] { return box->isVisible(); });
    EXPECT_EQ(user.getItemCount(30001), 2u);
    EXPECT_EQ(popup->getReward().count, 2);
    EXPECT_EQ(user.getBuffTime(1), 7300);
    EXPECT_EQ(toastText(), "hours 2 Power");
    ASSERT_EQ(box->rewardList.size(), 1u);
    EXPECT_EQ(box->rewardList[0].type, 2);
    EXPECT_EQ(box->rewardList[0].index, 1001);
    EXPECT_TRUE(box->rewardList[0].isNew);
    EXPECT_EQ(box->getBoxItemIdx(), 30001);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getOpenCount(), 0);
    // The opening reveals the reward, a tap gathers it and a tap a second later closes the box;
    // closing converts and shows the offer of goods gained that the server opened with the box.
    const support::TimingOfferWatch offer(13, 9013);
    // Scripted before the taps, because closing the box is what requests the offers.
    transport->script(std::string(item_action_test::kServer) + "v0/limitpackagelist/0", {200, offer.openReply(), ""});
    // Ten steps of 0.1 seconds let the opening animation reach the point where a tap is accepted.
    for (int frame = 0; frame < 10; ++frame) platform::Director::getInstance()->step(0.1f);
    ASSERT_TRUE(box->isTapReady());
    const platform::Vec2 away(375.0f, 20.0f);
    down(away);
    up(away);
    // Eleven steps make 1.1 seconds, just over the second that has to pass between the gathering
    // tap and the closing one.
    for (int frame = 0; frame < 11; ++frame) platform::Director::getInstance()->step(0.1f);
    down(away);
    up(away);
    EXPECT_FALSE(box->isVisible());
    // Closing reads the offers again, reporting nothing, and the open offer shows.
    waitFor([&offer] { return offer.shown(); });
    EXPECT_TRUE(bodiesTo("v1/updateTimingData").empty());

    // Marks past the reply's list read as unmarked.
    willOpen(0, 30001, 1, {1}, {{2, 1001, 1}, {2, 1002, 1}, {14, 5, 1}});
    popup->onClick_Use(popup->getNodes().use);
    // The previous opening left a single reward in this list, so a size of 3 can only come from
    // the new reply.
    waitFor([&] { return user.lastBoxRewards.size() == 3; });
    EXPECT_TRUE(user.lastBoxRewards[0].isNew);
    EXPECT_FALSE(user.lastBoxRewards[1].isNew);
    EXPECT_FALSE(user.lastBoxRewards[2].isNew);
}

TEST_F(ResourcePopupBoxTest, RefusedOpeningsSayWhyAndTheLastBoxHidesThePopup) {
    tableItem(30001, 4, 1, 0, 1);
    summon(30001, 3, 1);
    tableItem(30009, 4, 1);
    openScene();
    // A box without a summon record is refused here, before the server is asked.
    ResourcePopup* unknown = showItem(30009);
    unknown->onClick_Use(unknown->getNodes().use);
    // The alert is searched for the text key and not compared as a whole, so the rest of its
    // wording is left open.
    EXPECT_NE(alertText().find("common_835"), std::string::npos) << alertText();
    EXPECT_TRUE(bodiesTo(kOpen).empty());
    PopupManager::getInstance()->hideAlertPopup();

    ResourcePopup* popup = showItem(30001);
    // Result 7 has its own alert, and confirming that alert makes the client fetch the equipment
    // again.
    willOpen(7, 30001, 1, {}, {});
    popup->onClick_Use(popup->getNodes().use);
    waitFor([] { return alertText() == "COMMON_1017/common_832"; });
    EXPECT_TRUE(popup->isVisible());
    confirmAlert();
    waitFor([&] {
        // A match at position 0 means the address begins with the equipment path; whatever follows
        // it is left open.
        for (const platform::HttpTransfer& t : sent())
            if (t.url.rfind(std::string(item_action_test::kServer) + "v0/user/equipment/", 0) == 0 &&
                t.method == platform::HttpMethod::Get)
                return true;
        return false;
    });
    PopupManager::getInstance()->hideAlertPopup();
    // Any other refusal only says so; the box is still held.
    willOpen(9, 30001, 0, {}, {});
    popup->onClick_Use(popup->getNodes().use);
    waitFor([] { return alertText() == "COMMON_1017/common_834"; });
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(UserInfo::getInstance().getItemCount(30001), 1u);
    PopupManager::getInstance()->hideAlertPopup();
    // This time the opening succeeds and leaves none, and a popup for an item no longer held
    // closes.
    willOpen(0, 30001, 0, {}, {{3, 30001, 0}});
    popup->onClick_Use(popup->getNodes().use);
    waitFor([&] { return !popup->isVisible(); });
}

TEST_F(ResourcePopupBoxTest, ChancesListEveryKindOfBox) {
    auto* coins = summon(30101, 1, 1);
    // This kind of box gives its chance in whole percent: 5 is shown as 5, while the fractions
    // below are multiplied by 100.
    coins->setPer(1, 5);
    coins->setValue(1, 100);
    // Group 9 points to the equipment drop row below, whose three shares become one entry per
    // grade.
    summon(31001, 2, 1, 9);
    auto* drop = new InfoEquipDrop();
    drop->setIndex(9);
    const float shares[] = {0.5f, 0.3f, 0.2f};
    for (int g = 1; g <= 3; ++g) drop->setGradeChance(g, shares[g - 1]);
    GameManager::getInstance().equipment().equipDropList.adopt(drop);
    auto* rates = new InfoZuvuvorBoxRate();
    rates->setIdx(32033);
    // The share belongs to the rarity as a whole. Three monsters of rarity 2 divide 0.3 evenly, so
    // each is listed with 10 percent.
    rates->setPerOf(2, 0.3f);
    GameManager::getInstance().dungeons().boxRateList.adopt(rates);
    for (int id : {3001, 3002, 3003}) {
        auto* zuvuvor = new InfoMonster();
        zuvuvor->setIdx(id);
        zuvuvor->setRarity(2);
        GameManager::getInstance().characters().zuvuvorList.adopt(zuvuvor);
    }
    // Data chips gather per grade after the other rows, grade 2 before grade 4.
    summon(30301, 3, 1, 77);
    chance(77, 1, 3, 104, 2, 0.5f);
    const struct {
        int idx, grade;
        // The grade 4 chip comes first on purpose, so the expected order can only come from
        // sorting by grade. The two chips of grade 2 add up to 0.2 + 0.2 = 40 percent and are
        // listed under the later index, 902.
        float per;
    } chips[] = {{900, 4, 0.1f}, {901, 2, 0.2f}, {902, 2, 0.2f}};
    for (const auto& c : chips) {
        auto* chip = new InfoEquipDataChip();
        chip->setIdx(c.idx);
        chip->setGrade(c.grade);
        GameManager::getInstance().equipment().equipDataChipList.adopt(chip);
        chance(77, c.idx, 20, c.idx, 1, c.per);
    }
    const std::string chipText = "common_2340";
    for (int box : {30101, 31001, 32033, 30301}) tableItem(box, 4, 1);
    openScene();
    struct Entry {
        int type, index, count, grade;
        std::string text;
        float percent;
        // Lets whole lists be compared in one check, field by field and in order.
        bool operator==(const Entry&) const = default;
    };
    struct Case {
        int box;
        std::vector<Entry> entries;
    };
    const std::vector<Case> cases = {
        {30101, {{12, 0, 100, 0, "common_1533", 5.0f}}},
        {31001, {{11, 0, 0, 1, "grade 1", 50.0f}, {11, 0, 0, 2, "grade 2", 30.0f}, {11, 0, 0, 3, "grade 3", 20.0f}}},
        {32033, {{17, 3001, 0, 0, "", 10.0f}, {17, 3002, 0, 0, "", 10.0f}, {17, 3003, 0, 0, "", 10.0f}}},
        {30301,
         {{3, 104, 2, 0, "", 50.0f},
          {20, 902, 0, 2, GameManager::GetEquipRareName(2) + chipText, 40.0f},
          {20, 900, 0, 4, GameManager::GetEquipRareName(4) + chipText, 10.0f}}}};
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const auto chances = ResourcePopup::boxChances(c.box);
        ASSERT_TRUE(chances.has_value());
        std::vector<Entry> shown;
        for (const StructReward& r : *chances) {
            // Adding and scaling floats leaves small errors, so the percentage is rounded to two
            // decimals before the exact comparison.
            const float rounded = static_cast<float>(static_cast<int>(r.percent * 100.0f + 0.5f)) / 100.0f;
            shown.push_back({r.type, r.index, r.count, r.grade, r.name, rounded});
        }
        EXPECT_EQ(shown, c.entries);
        ResourcePopup* popup = showItem(c.box);
        // The button has to lead to the same chances in the shared reward popup, which is hidden
        // again before the next box so that its visibility means something.
        popup->onClick_BoxPer(popup->getNodes().probability);
        EXPECT_TRUE(rewards->isVisible());
        EXPECT_EQ(rewards->getPopupType(), RewardPopup::TYPE_BOX_INFO);
        EXPECT_EQ(rewards->getTitle(), "chances NONETEXT");
        rewards->hidePopup();
    }
    // A box without chances shows nothing.
    EXPECT_FALSE(ResourcePopup::boxChances(12345).has_value());
}

// A Zuvuvor box needs no summon record: it opens, is named and redraws from the reply alone.
TEST_F(ResourcePopupBoxTest, AZuvuvorBoxOpensWithoutASummonRecord) {
    tableItem(32033, 4, 2);
    Language::TextTable texts = testing_support::currentTexts();
    // The name appears in the title of the list, "opened Egg", although no summon record describes
    // the box.
    texts["item_name_32033"] = "Egg";
    Language::SetTextTable(0, texts);
    openScene();
    ResourcePopup* popup = showItem(32033);
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    struct Case {
        int left;
        bool popupStays;
    };
    // The order matters: two boxes are held, the first opening leaves one and the popup stays, the
    // second leaves none and the popup closes.
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.left);
        const std::size_t before = bodiesTo(kOpen).size();
        // Quick use of a box that opens one at a time lists the gains under the box's name.
        willOpen(0, 32033, c.left, {}, {{17, 3001, 1}});
        popup->onClick_Use(popup->getNodes().useFast);
        // Requests of the first round remain in the list, so the wait needs one more than before,
        // and the indicator gone so that the reply has been handled.
        waitFor([&] { return bodiesTo(kOpen).size() > before && !PopupManager::getInstance()->isLoadingPopup(); });
        EXPECT_EQ(lastOpen(), (std::vector<std::uint32_t>{32033, 0, 1}));
        EXPECT_TRUE(rewards->isVisible());
        EXPECT_EQ(rewards->getTitle(), "opened Egg");
        EXPECT_EQ(UserInfo::getInstance().getItemCount(32033), static_cast<std::uint32_t>(c.left));
        EXPECT_EQ(popup->isVisible(), c.popupStays);
        rewards->hidePopup();
    }
}

// A pick-one box lists its rows; the chosen row is opened, an equipment row only while it fits.
TEST_F(ResourcePopupBoxTest, APickOneBoxOpensTheChosenRow) {
    tableItem(33006, 4, 3);
    summon(33006, 5, 1, 33006);
    // Row 1 is an ordinary item and row 2 a piece of equipment, so bag room matters for the second
    // alone.
    chance(33006, 1, 3, 104, 2, 0.5f);
    chance(33006, 2, 5, 2001001, 1, 0.5f);
    auto* piece = new InfoEquip();
    piece->setIndex(2001001);
    piece->setGrade(1);
    // The piece needs its own equipment record, as the second row names it by index.
    tables().equipList.adopt(piece);
    openScene();
    ResourcePopup* popup = showItem(33006);
    popup->onClick_Use(popup->getNodes().use);
    ResourceSelectPopup* picker = ResourceSelectPopup::shared();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->isVisible());
    std::vector<CellItem*> cells;
    // The list can hold cells that are not in use; those are hidden and do not count as rows.
    for (CellItem* cell : picker->getCells())
        if (cell->isVisible()) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 2u);

    // No place left in the bag: the equipment row is refused before anything is sent.
    UserInfo::getInstance().inventoryBase = 0;
    picker->onClick_CellSelect(cells[1]);
    // The popup object is told of the choice only when it is confirmed, so the bag is checked here
    // and not when the cell is tapped.
    picker->onClick_Ok(nullptr);
    EXPECT_EQ(toastText(), "common_299");
    EXPECT_TRUE(bodiesTo(kOpen).empty());

    UserInfo::getInstance().inventoryBase = 10;
    picker = ResourceSelectPopup::shared();
    // The list is filled again with a callback that leads back to the same item popup, as the
    // earlier use did.
    picker->showSummonPopup(33006, [popup](CellItem* cell) { popup->selectGetResource(cell); });
    willOpen(0, 33006, 2, {}, {{3, 104, 2}});
    picker->onClick_CellSelect(picker->getCells()[0]);
    picker->onClick_Ok(nullptr);
    waitFor([&] { return !lastOpen().empty(); });
    // The choice is the row's number, 1, and not the cell's position, which is 0.
    EXPECT_EQ(lastOpen(), (std::vector<std::uint32_t>{33006, 1, 1}));
}

// The shared list keeps its callback while hidden; an item popup closed meanwhile is gone and
// is not called back when the list is confirmed later.
TEST_F(ResourcePopupBoxTest, AnItemPopupClosedBehindTheKeptListIsNotCalledBack) {
    tableItem(33006, 4, 3);
    summon(33006, 5, 1, 33006);
    chance(33006, 1, 3, 104, 2, 1.0f);
    openScene();
    // The test creates this popup itself, so that hiding it really ends its life on the HUD while
    // the shared list lives on.
    ResourcePopup* popup = ResourcePopup::create();
    ASSERT_NE(popup, nullptr);
    GameSceneUI::getInstance()->addPopup(popup, true);
    popup->showPopup(UserInfo::getInstance().getItem(33006), true);
    popup->onClick_Use(popup->getNodes().use);
    ResourceSelectPopup* picker = ResourceSelectPopup::shared();
    ASSERT_TRUE(picker->isVisible());
    // The list is hidden before the item popup, so it still holds the callback when its target
    // goes away. The step after both lets the removal take effect.
    picker->hidePopup();
    popup->hidePopup();
    platform::Director::getInstance()->step(1.0f / 60.0f);

    // Showing the list again without refilling it keeps the old rows and the old callback, which
    // is the situation under test.
    picker->showPopup();
    picker->onClick_CellSelect(picker->getCells()[0]);
    picker->onClick_Ok(nullptr);
    // One more frame gives a delayed call the chance to show itself before the absence of a
    // request is checked.
    platform::Director::getInstance()->step(1.0f / 60.0f);
    EXPECT_TRUE(bodiesTo(kOpen).empty());
}

// The open-in-sequence button (shown only with the statistics switch on) opens what was stored:
// the hero chosen for this showing stays the choice; with nothing stored yet, the shown box.
TEST_F(ResourcePopupBoxTest, OpenInSequenceSendsTheStoredChoiceAndOtherwiseTheShownBox) {
    tableItem(30015, 4, 3, 0, 1);
    summon(30015, 3, 1);
    auto* hero = new InfoUnit();
    hero->setIdx(1001);
    GameManager::getInstance().characters().characterList.adopt(hero);
    openScene();
    platform::Director::getInstance()->setDisplayStats(true);
    // The tap goes through real touch handling: the middle of the button is converted from its own
    // coordinates to world coordinates. A failed ASSERT inside the lambda leaves only the lambda,
    // not the test.
    const auto tapOpenChain = [](ResourcePopup* popup) {
        TextButton* button = popup->getNodes().openChain;
        ASSERT_TRUE(button->isVisible());
        const platform::Size size = button->getContentSize();
        const platform::Vec2 at = button->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        down(at);
        up(at);
    };
    const auto confirmCount = [&](int count) {
        ASSERT_NE(countPopup(), nullptr);
        EXPECT_EQ(countPopup()->getSliderMaximum(), 3);
        countPopup()->setSliderValue(count);
        const std::size_t before = bodiesTo(kOpen).size();
        // The reply still reports 3 boxes left, so the chooser has the same maximum of 3 in both
        // rounds.
        willOpen(0, 30015, 3, {}, {});
        countPopup()->onClick_Confirm();
        waitFor([&] { return bodiesTo(kOpen).size() > before && !PopupManager::getInstance()->isLoadingPopup(); });
    };

    // Nothing stored since the show: the shown box, no choice.
    ResourcePopup* popup = showItem(30015);
    tapOpenChain(popup);
    confirmCount(2);
    EXPECT_EQ(lastOpen(), (std::vector<std::uint32_t>{30015, 0, 2}));
    ASSERT_TRUE(popup->isVisible());

    // A hero picked by quick use is stored with the box; the button opens with that hero.
    popup->onClick_Use(popup->getNodes().useFast);
    CellUnit* cell = CellUnit::create(CellUnit::TYPE_PICKER, static_cast<InfoCharacter*>(hero), nullptr, nullptr);
    ASSERT_NE(cell, nullptr);
    popup->selectGetUnit(cell);
    ASSERT_NE(countPopup(), nullptr);
    // Hiding the chooser sends nothing, but the stored box and hero remain for the sequence button
    // to use.
    countPopup()->hidePopup();
    tapOpenChain(popup);
    confirmCount(3);
    // The hero 1001 comes from the abandoned quick use, while the count 3 comes from the new
    // chooser.
    EXPECT_EQ(lastOpen(), (std::vector<std::uint32_t>{30015, 1001, 3}));
}

// Each buff item out of a box lengthens its own buff from the time left, and is never listed.
TEST_F(ResourcePopupBoxTest, BuffItemsOutOfABoxLengthenTheirOwnBuff) {
    tableItem(30001, 4, 5);
    summon(30001, 3, 1);
    for (int buffItem : {2001, 2002, 2003}) tableItem(buffItem, 2, 0);
    openScene();
    ResourcePopup* popup = showItem(30001);
    UserInfo& user = UserInfo::getInstance();
    struct Case {
        int item, buff;
    };
    for (const Case& c : {Case{2001, 1}, Case{2002, 2}, Case{2003, 3}}) {
        // All three buffs start from the same 100 seconds in every round, so one that was
        // lengthened by mistake stands out: 100 + 3600 = 3700 for the right one and 100 for the
        // others.
        for (int buff = 1; buff <= 3; ++buff) user.setBuffTime(buff, 100);
        const std::size_t before = bodiesTo(kOpen).size();
        willOpen(0, 30001, 4, {}, {{4, c.item, 3600}});
        popup->onClick_Use(popup->getNodes().useFast);
        waitFor([&] { return bodiesTo(kOpen).size() > before && !PopupManager::getInstance()->isLoadingPopup(); });
        for (int buff = 1; buff <= 3; ++buff)
            EXPECT_EQ(user.getBuffTime(buff), buff == c.buff ? 3700 : 100) << c.item << " buff " << buff;
        // With the buff item taken out nothing remains of the reply, so the list of rewards is
        // empty.
        EXPECT_TRUE(user.lastBoxRewards.empty()) << c.item;
    }
}

TEST_F(ResourcePopupBoxTest, DayItemsOutOfABoxLengthenTheAdSkipPassAndAreNeverListed) {
    tableItem(30001, 4, 3);
    summon(30001, 3, 1);
    tableItem(1102, 1, 0);
    Language::TextTable texts = testing_support::currentTexts();
    texts["item_name_1102"] = "Pass";
    texts["shop_name_4003"] = "Ad skip";
    Language::SetTextTable(0, texts);
    auto* pass = new InfoShop();
    pass->setIdx(4003);
    pass->setNameKey("shop_name_4003");
    // A pass that ran out two days ago. The days gained are counted from 0, as with a day item
    // used directly.
    pass->setDay(-2);
    GameManager::getInstance().shop().shopList.adopt(pass);
    openScene();
    ResourcePopup* popup = showItem(30001);
    // A day count below 0 counts from 0.
    willOpen(0, 30001, 2, {}, {{4, 1109, 30}, {4, 1102, 2}});
    popup->onClick_Use(popup->getNodes().useFast);
    waitFor([&] { return !bodiesTo(kOpen).empty() && !PopupManager::getInstance()->isLoadingPopup(); });
    EXPECT_EQ(pass->getDay(), 32);
    // The toast names the lengthened shop entry, not the day item.
    EXPECT_EQ(toastText(), "days 32 Ad skip");
    EXPECT_TRUE(UserInfo::getInstance().lastBoxRewards.empty());
    // Quick use normally lists the gains in this popup; with nothing left to list it must stay
    // closed.
    EXPECT_FALSE(RewardPopup::shared()->isVisible());
    EXPECT_TRUE(popup->isVisible());
}

}  // namespace
