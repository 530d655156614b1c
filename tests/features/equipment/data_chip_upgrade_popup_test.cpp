/*
 * Drives the popup that changes a data chip's option or raises its grade through real taps, with
 * prepared server replies, and checks the request sent, the inventory, the result overlay, the
 * animation and the closing. A change test sets item counts, shows the popup for a chip, registers
 * a reply, taps the change button, waits until the reply has been handled, then lets time pass for
 * the effect. The popup, the tables and the user's counts are shared state, so tests that loop
 * over cases set their counts and hide the popup between cases. Time moves only as the tests wait
 * for it, so the waits are tied to the durations in the skeleton that the set-up writes.
 */
#include "features/equipment/data_chip_upgrade_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/package_tables.h"
#include "features/equipment/data_chip_fixture.h"
#include "features/equipment/data_chip_list_popup.h"
#include "features/equipment/data_chip_popup.h"
#include "features/equipment/equip_popup_fixture.h"
#include "item_generated.h"
#include "package_generated.h"
#include "platform/scene/layer.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "platform/ui/scroll_view.h"
#include "reward_generated.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "shop_generated.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// A reply is registered per path with answer, and requestsTo returns the requests recorded for a
// path, so these strings both feed the popup and select what a test inspects.
constexpr const char* kOptionPath = "/v0/user/equipment/datachip/changeOption";
constexpr const char* kGradePath = "/v0/user/equipment/datachip/grade";
constexpr const char* kTimingPath = "/v1/updateTimingData";
constexpr int kOptionScroll = 801;
constexpr int kRareScroll = 802;

// The chips of main type 2 (grades 1, 2 and 4; each next grade at the following index) and one
// of type 3, with their item records; option scroll 801 (3 a change) and rare scroll 802 (2 to
// raise a grade-1 chip, at 25 %); the grade-9 piece 501 of kind 2 with both sockets open.
class DataChipUpgradeTest : public equip_test::EquipPopupTest {
protected:
    // The base set-up runs before anything is written to the resources, tables and user that this
    // fixture shares with it.
    void SetUp() override {
        EquipPopupTest::SetUp();
        // Most texts equal their own key, so an expectation names the key the popup chose and does
        // not depend on any wording.
        Language::TextTable texts;
        for (const char* key : {"common_981", "common_988", "common_1005", "common_2230", "common_2234",
                                "common_2235", "common_2236", "common_2237", "common_2238", "common_2239",
                                "common_3298", "common_705", "item_801", "item_802"})
            texts[key] = key;
        // Texts with a placeholder keep the key in front, which makes the inserted part visible: a
        // refusal with code 51 reads "common_1004 51".
        texts["common_1004"] = "common_1004 %d";
        texts["common_2226"] = "common_2226 %s";
        // The option texts receive the value as a percentage without decimals, so 0.05 shows as
        // "option40 5". The " (PVP)" that tests expect behind it is not part of these texts.
        texts["str_equipoption40"] = "option40 %.0f";
        texts["str_equipoption41"] = "option41 %.0f";
        texts["str_equipoption42"] = "option42 %.0f";
        // Grade g: option value 0.05 g, against other players only.
        data_chip_test::addChips({{2101, 2, 1, 40, 0.05f, 1, 0.5f},
                                  {2102, 2, 2, 40, 0.1f, 1, 0.5f},
                                  {2111, 2, 1, 41, 0.05f, 1, 0.125f},
                                  {2112, 2, 2, 41, 0.1f, 1, 0.125f},
                                  {2121, 2, 1, 42, 0.05f, 1, 0.375f},
                                  {2122, 2, 2, 42, 0.1f, 1, 0.375f},
                                  {2201, 3, 1, 40, 0.05f, 1, 1.0f},
                                  {2104, 2, 4, 40, 0.2f, 1, 0.5f}},
                                 "item_", texts);
        addItem(kOptionScroll, 3);
        addItem(kRareScroll, 3);
        // Installed after addChips has been given the table: names such as "item_2101", which a
        // test reads back, are not among the keys listed above.
        Language::SetTextTable(0, texts);
        // The number in a grade setting is the grade being reached, not the one the chip has. A
        // grade-1 chip therefore uses the GRADE2 pair, 25 % for 2 scrolls, and a grade-3 chip the
        // GRADE4 pair, 5 % for 6 scrolls.
        const std::pair<E_SETTING, float> settings[] = {{E_SETTING::EQUIPMENT_OPTION_SCROLL, kOptionScroll},
                                                        {E_SETTING::EQUIPMENT_RARE_SCROLL, kRareScroll},
                                                        {E_SETTING::DATACHIP_CHANGE_VALUE, 3.0f},
                                                        {E_SETTING::DATACHIP_GRADE2_PROB, 0.25f},
                                                        {E_SETTING::DATACHIP_GRADE2_ITEM_VALUE, 2.0f},
                                                        {E_SETTING::DATACHIP_GRADE3_PROB, 0.1f},
                                                        {E_SETTING::DATACHIP_GRADE3_ITEM_VALUE, 4.0f},
                                                        {E_SETTING::DATACHIP_GRADE4_PROB, 0.05f},
                                                        {E_SETTING::DATACHIP_GRADE4_ITEM_VALUE, 6.0f}};
        for (const auto& [setting, value] : settings) GameManager::SetSettingValue(setting, value);
        // One frame image per grade up to 4, the highest used here; the top-grade test checks by
        // file name that the fourth is shown.
        for (int grade = 1; grade <= 4; ++grade)
            resources.writePng("res/ui/usim/usim_icon_bg_rectangle_" + std::to_string(grade) + ".png", 40,
                               40);
        // Each animation lasts 1 s, and the waits in the tests follow from that: 1.1 s outlasts an
        // option change, and 2.5 s outlasts a whole raise, which is one loop of 1 s, a pause of
        // 0.2 s and the 1 s success or failure animation. The "white" event at 0.5 s matters to
        // the test that cuts the raise short. Changing a duration or event time means changing
        // those waits too.
        resources.write("res/ui/effect/spine_chip.json", R"({
            "bones": [{"name": "root"}],
            "animations": [
              {"name": "chip_option", "duration": 1,
               "events": [{"name": "sound", "time": 0.1, "string": "chip.mp3"}, {"name": "white", "time": 0.5}]},
              {"name": "chip_upgrade", "duration": 1, "events": [{"name": "white", "time": 0.5}]},
              {"name": "chip_success", "duration": 1},
              {"name": "chip_fail", "duration": 1}]})");
        resources.write("res/ui/effect/spine_chip.atlas", "");
        addRecord(1002, 2, 1, 1);
        // Unique id 501 is what a request must carry when the chip sits in this piece and not in
        // the inventory.
        piece = own(1002, 501, 9, R"({"socket1":1,"socket2":1})");
        // Registered for every test, because closing a result can send a timing report even where
        // the test is about something else.
        answer(kTimingPath, [](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateTimingDataReply(fbb, 127);
        });
    }

    // The name key doubles as the visible name through the text table. The record is handed to the
    // item list, and nothing here deletes it.
    static void addItem(int idx, int type) {
        auto* item = new InfoItem();
        item->setIdx(idx);
        item->setType(type);
        item->setNameKey("item_" + std::to_string(idx));
        tables().itemList.adopt(item);
    }
    // There is one shared popup, so mode, chip, slots and callback stay from an earlier show until
    // the next one replaces them.
    static DataChipUpgradePopup& upgrade() { return *DataChipUpgradePopup::shared(); }
    static InfoEquipDataChip* chip(int idx) { return tables().GetInfoEquipDataChip(idx); }
    static std::uint32_t held(int idx) { return user().getItemCount(idx); }
    // Sets absolute counts, it does not add: holding {2101, 2} after a change left 1 gives 2
    // again. Items not named keep the count they had, which matters in loops over cases.
    static void hold(std::initializer_list<std::pair<int, int>> counts) {
        for (const auto& [idx, count] : counts) user().setItem(idx, static_cast<std::uint32_t>(count));
    }
    // Looks among the overlay's direct children first and then inside the two option boxes, so a
    // test can name a label without knowing which box holds it. The overlay must contain both
    // boxes, since each is used without a null check; an unknown name gives null.
    static platform::Node* result(const char* name) {
        platform::Node* layer = upgrade().getResultLayer();
        if (platform::Node* found = layer->getChildByName(name)) return found;
        for (const char* box : {"BEFORE_BG", "AFTER_BG"})
            if (platform::Node* found = layer->getChildByName(box)->getChildByName(name)) return found;
        return nullptr;
    }
    static std::string resultText(const char* name) {
        return textOf(dynamic_cast<ZubNode::ZubLabel*>(result(name)));
    }
    // The popup's effects run on track 1 of the skeleton; an empty string means that nothing is
    // playing there.
    static std::string playing() {
        platform::TrackEntry* entry = upgrade().getEffect()->getCurrent(1);
        return entry ? entry->getAnimationName() : "";
    }
    // The lambda copies the code and the items because it builds the reply later, when the request
    // arrives, and by then these parameters are gone.
    void answerOption(std::int32_t code, std::vector<proto::proto_resourceInfo> items) {
        answer(kOptionPath, [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateUserEquipmentDataChipChangeOptionReplyDirect(fbb, code, &items);
        });
    }
    // Each goods pair becomes a union entry with its resource type stored beside it. An empty list
    // still gives a valid reply, which is how a failed raise and a success without a chip are
    // simulated.
    void answerGrade(std::int32_t code, std::vector<std::pair<int, int>> goods) {
        answer(kGradePath, [=](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> entries;
            for (const auto& [index, count] : goods) {
                auto value = proto::Createproto_goodsResource(fbb, 3, index, count);
                entries.push_back(proto::Createproto_totalResourceInfo(
                    fbb, proto::proto_resourceValue::proto_goodsResource, value.Union()));
            }
            return proto::Createproto_updateUserEquipmentDataChipGradeReplyDirect(fbb, code, &entries);
        });
    }
    // Opens the grade change of inventory chip 2121 with slots 2101, 2111 and 2101.
    void openGradeWithMaterials() {
        upgrade().showPopup(DataChipUpgradePopup::TYPE_GRADE, chip(2121), 0, 0,
                            [&](int idx) { changedTo = idx; });
        // The names count from 1 while getMaterials and the material buttons count from 0, so
        // MATERIAL_1 is slot 0. Chip 2101 is put in two slots on purpose: the request has to merge
        // them into one entry with count 2.
        upgrade().setMaterial("MATERIAL_1", 2101);
        upgrade().setMaterial("MATERIAL_2", 2111);
        upgrade().setMaterial("MATERIAL_3", 2101);
    }

    // The option list's (option, chance) rows from the top down.
    static std::vector<std::pair<std::string, std::string>> optionRows() {
        platform::ScrollView* list = upgrade().getOptionList();
        // Copied so that sorting does not reorder the list's own children.
        std::vector<platform::Node*> rows(list->getContainer()->getChildren().begin(),
                                          list->getContainer()->getChildren().end());
        // The order of the children need not be the order on screen, so rows are sorted by
        // position. Y grows upwards, hence the largest Y comes first.
        std::sort(rows.begin(), rows.end(),
                  [](platform::Node* a, platform::Node* b) { return a->getPositionY() > b->getPositionY(); });
        std::vector<std::pair<std::string, std::string>> shown;
        for (platform::Node* row : rows)
            shown.emplace_back(textOf(row->getChildByName<ZubNode::ZubLabel>("OPTION")),
                               textOf(row->getChildByName<ZubNode::ZubLabel>("PROB")));
        return shown;
    }

    // Set by SetUp; the mounted-chip test reads the changed socket straight from it.
    InfoEquip* piece = nullptr;
    // Written by the callbacks the tests pass in. 0 means the callback has not run, as no chip has
    // index 0, so tests wait for it to become non-zero or check that it stayed 0.
    int changedTo = 0;
};

// Chips 2101, 2111 and 2121 share grade 1 and main type 2, so they form the list. Chip 2201 has
// the grade but type 3, and 2102, 2112 and 2122 have the type but grade 2, so none of these may
// appear.
TEST_F(DataChipUpgradeTest, TheOptionPageListsTheKindsOfTheGradeAndTypeWithTheirChances) {
    hold({{2101, 1}, {kOptionScroll, 2}});
    upgrade().showPopup(DataChipUpgradePopup::TYPE_OPTION, chip(2101), 0, 0, {});
    EXPECT_TRUE(upgrade().getOptionPage()->isVisible());
    EXPECT_FALSE(upgrade().getGradePage()->isVisible());
    EXPECT_EQ(textOf(upgrade().getCurrentOption()), "option40 5 (PVP)");
    EXPECT_EQ(textOf(upgrade().getOptionNote()), "common_2226 common_705");
    EXPECT_EQ(upgrade().getOptionNote()->getColor(), platform::Color3B(94, 72, 50));
    EXPECT_EQ(textOf(upgrade().getChipName()), "item_2101");
    EXPECT_EQ(upgrade().getCostCell()->getRewardIndex(), kOptionScroll);
    EXPECT_EQ(upgrade().getCostCell()->getRewardCount(), 3);
    // Two scrolls of three.
    EXPECT_FALSE(upgrade().getOptionButton()->isEnabled());
    EXPECT_FALSE(upgrade().getGradeButton()->isVisible());

    // Three rows of 106 give the height of 318.
    EXPECT_EQ(upgrade().getOptionList()->getContainerSize(), platform::Size(550.0f, 318.0f));
    // The order is by falling chance and not by index: 2121 with 0.375 comes before 2111 with
    // 0.125.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"option40 5 (PVP)", "50.00%"}, {"option42 5 (PVP)", "37.50%"}, {"option41 5 (PVP)", "12.50%"}};
    EXPECT_EQ(optionRows(), expected);

    // The count changes without the popup being told, so it has to be redrawn before the button
    // can follow. Exactly the price, 3 of 3, is enough.
    hold({{kOptionScroll, 3}});
    upgrade().redrawUI();
    EXPECT_TRUE(upgrade().getOptionButton()->isEnabled());

    // The chances open over a dim layer; their close cross sounds its tap and hides both.
    tap(upgrade().getOptionPage()->getChildByName("OPTION_INFO"));
    EXPECT_TRUE(upgrade().getOptionInfoPanel()->isVisible());
    EXPECT_TRUE(upgrade().getDimLayer()->isVisible());
    EXPECT_TRUE(soundsButton([] { tap(upgrade().getOptionInfoPanel()->getChildByName("OPTION_INFO_CLOSE")); }));
    EXPECT_FALSE(upgrade().getOptionInfoPanel()->isVisible());
    EXPECT_FALSE(upgrade().getDimLayer()->isVisible());
}

// The added chip 2001 has main type 0, and the list then holds grade-1 chips of types 0, 2 and 3:
// five rows of 106 make 530. Chip 2201 of type 3, absent from the type 2 list, now leads with 100
// %. Two chips with the same option keep separate rows, as option40 and option42 each show twice.
TEST_F(DataChipUpgradeTest, AChipOfMainTypeZeroListsTheKindsOfItsGradeOfEveryType) {
    Language::TextTable texts;
    data_chip_test::addChips({{2001, 0, 1, 42, 0.05f, 1, 0.25f}}, "item_", texts);
    upgrade().showPopup(DataChipUpgradePopup::TYPE_OPTION, chip(2001), 0, 0, {});
    EXPECT_EQ(upgrade().getOptionList()->getContainerSize(), platform::Size(550.0f, 530.0f));
    const std::vector<std::pair<std::string, std::string>> expected = {{"option40 5 (PVP)", "100.00%"},
                                                                       {"option40 5 (PVP)", "50.00%"},
                                                                       {"option42 5 (PVP)", "37.50%"},
                                                                       {"option42 5 (PVP)", "25.00%"},
                                                                       {"option41 5 (PVP)", "12.50%"}};
    EXPECT_EQ(optionRows(), expected);
}

TEST_F(DataChipUpgradeTest, AnOptionChangeExchangesTheInventoryChipAndPaysTheScrolls) {
    // Two copies of the chip are held so that the count shows one being exchanged, 2 to 1, and not
    // the whole stack being cleared. The scrolls fall from 5 to 2, and the one rare scroll matters
    // when the overlay closes.
    hold({{2101, 2}, {kOptionScroll, 5}, {kRareScroll, 1}});
    upgrade().showPopup(DataChipUpgradePopup::TYPE_OPTION, chip(2101), 0, 0,
                        [&](int idx) { changedTo = idx; });
    // The reply must be in place before the tap, which sends the request.
    answerOption(127, {proto::proto_resourceInfo(0, 2121, 1)});
    tap(upgrade().getOptionButton());
    ASSERT_TRUE(until([&] { return changedTo != 0; }));
    const auto sent = requestsTo(kOptionPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    const auto& body = bodyOf<proto::proto_updateUserEquipmentDataChipChangeOption>(sent[0]);
    // For an inventory chip the id and the socket are left out of the message. Reading the fields
    // would give 0 whether they were absent or not, so presence is checked on the table itself.
    // The cast is needed because generated message types inherit from flatbuffers::Table
    // privately.
    EXPECT_FALSE(reinterpret_cast<const flatbuffers::Table&>(body).CheckField(
        proto::proto_updateUserEquipmentDataChipChangeOption::VT_UNIQUE_ID));
    EXPECT_FALSE(reinterpret_cast<const flatbuffers::Table&>(body).CheckField(
        proto::proto_updateUserEquipmentDataChipChangeOption::VT_SOCKET));
    EXPECT_EQ(body.chip_index(), 2101u);

    EXPECT_EQ(held(2121), 1u);
    EXPECT_EQ(held(2101), 1u);
    EXPECT_EQ(held(kOptionScroll), 2u);
    EXPECT_TRUE(tables().GetItemInfo(2121)->getNew());
    // The popup now stands on the new chip, so a further change would start from 2121. Counts,
    // callback and current option are already updated while the effect has only begun.
    EXPECT_EQ(upgrade().getChip(), chip(2121));
    EXPECT_EQ(changedTo, 2121);
    EXPECT_EQ(playing(), "chip_option");
    EXPECT_TRUE(upgrade().isUpgradeEffect());
    EXPECT_TRUE(upgrade().getResultLayer()->isVisible());
    EXPECT_EQ(resultText("DATACHIP_TITLE"), "common_2234");
    // The overlay keeps the option from before the change beside the new one, although the page
    // behind it already shows the new option.
    EXPECT_EQ(resultText("BEFORE_OPTION"), "option40 5 (PVP)");
    EXPECT_EQ(resultText("AFTER_OPTION"), "option42 5 (PVP)");
    EXPECT_EQ(textOf(upgrade().getCurrentOption()), "option42 5 (PVP)");

    // Buttons wait for the effect; its end frees them.
    tap(upgrade().getCloseButton());
    EXPECT_TRUE(upgrade().isVisible());
    pass(1.1f);
    EXPECT_FALSE(upgrade().isUpgradeEffect());
    // Closing the overlay sounds the tap: a rare scroll is held and no offer sets a threshold, so
    // nothing is reported.
    EXPECT_TRUE(soundsButton([] { tap(upgrade().getResultClose()); }));
    EXPECT_FALSE(upgrade().getResultLayer()->isVisible());
    EXPECT_TRUE(upgrade().isVisible());
    // A report would reach the server only after some time, so its absence is checked after a
    // short wait and not directly after the tap.
    pass(0.1f);
    EXPECT_TRUE(requestsTo(kTimingPath).empty());
}

// The change's effect plays over the result overlay, and the overlay covers the chip and cost
// cells; its close area still takes a tap while the effect plays.
TEST_F(DataChipUpgradeTest, TheEffectPlaysOverTheResultOverlay) {
    // No callback is passed in this test, so isChanged is what tells that the reply has been
    // handled.
    hold({{2101, 2}, {kOptionScroll, 5}});
    upgrade().showPopup(DataChipUpgradePopup::TYPE_OPTION, chip(2101), 0, 0, {});
    answerOption(127, {proto::proto_resourceInfo(0, 2121, 1)});
    tap(upgrade().getOptionButton());
    ASSERT_TRUE(until([&] { return upgrade().isChanged(); }));
    ASSERT_TRUE(upgrade().isUpgradeEffect());
    ASSERT_TRUE(upgrade().getResultLayer()->isVisible());
    // A higher local Z order draws later, so the overlay must lie below the effect layer and above
    // the cells and the main panel.
    const int overlay = upgrade().getResultLayer()->getLocalZOrder();
    EXPECT_LT(overlay, upgrade().getEffectLayer()->getLocalZOrder());
    const platform::Node* covered[] = {upgrade().getChipCell(), upgrade().getCostCell(), upgrade().getMainPanel()};
    for (const platform::Node* below : covered) EXPECT_GT(overlay, below->getLocalZOrder());

    // Unlike the popup's own close button, which does nothing during the effect, this area hides
    // the overlay at once, and the effect goes on behind it.
    tap(upgrade().getResultClose());
    EXPECT_FALSE(upgrade().getResultLayer()->isVisible());
    EXPECT_TRUE(upgrade().isUpgradeEffect());
    pass(1.1f);
    tap(upgrade().getResultClose());
}

TEST_F(DataChipUpgradeTest, AMountedChipChangesOnlyItsSocket) {
    // Socket indices on the piece count from 0 while the request counts from 1, so index 1 here is
    // sent as socket 2.
    piece->setSocketValue(1, 2101);
    hold({{2101, 1}, {kOptionScroll, 5}});
    // The popup is reached by way of the equipment and information popups, so the unique id and
    // the socket come from them and not from the test.
    popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
    tap(popup().getPanel().sockets.rows[1].iconButton);
    DataChipPopup* info = DataChipPopup::shared();
    ASSERT_TRUE(info->isVisible());
    tap(info->getOptionButton());
    ASSERT_TRUE(upgrade().isVisible());
    answerOption(127, {proto::proto_resourceInfo(0, 2121, 1)});
    tap(upgrade().getOptionButton());
    ASSERT_TRUE(until([&] { return piece->getSocketValue(1) == 2121; }));
    const auto sent = requestsTo(kOptionPath);
    ASSERT_EQ(sent.size(), 1u);
    const auto& body = bodyOf<proto::proto_updateUserEquipmentDataChipChangeOption>(sent[0]);
    EXPECT_EQ(body.unique_id(), 501u);
    EXPECT_EQ(body.socket(), 2u);
    // The inventory copy of 2101 is there to prove that it is left alone: it stays at 1 and no
    // 2121 is added, while the scrolls are still paid, 5 less 3.
    EXPECT_EQ(held(2101), 1u);
    EXPECT_EQ(held(2121), 0u);
    EXPECT_EQ(held(kOptionScroll), 2u);

    // Closing after the change closes the information popup too, and redraws a shown hero window.
    pass(1.1f);
    tap(upgrade().getResultClose());
    // Must exist before the close button is tapped, as it records the redraws that the closing
    // causes. It is created after the overlay is closed, so only the popup's closing is counted.
    const equip_test::HeroWindowRedraws heroWindow;
    tap(upgrade().getCloseButton());
    EXPECT_FALSE(upgrade().isVisible());
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(heroWindow.top, std::vector<bool>{false});
    EXPECT_EQ(heroWindow.tabs, 1);
}

// The new chip is the last entry a success names; only a chip in the inventory leaves it and takes
// what the reply lists, a mounted one changes in its socket alone. The price and the materials are
// paid either way.
TEST_F(DataChipUpgradeTest, ASuccessTakesTheLastEntryAndTouchesTheInventoryOnlyForAnInventoryChip) {
    // Counts are those after the change, starting from the values held at the top of the loop. For
    // an inventory option change, 2101 falls from 2 to 1 and both listed chips, 2111 and 2121,
    // rise from 1 to 2. The new mark differs by page: an inventory option change clears it on the
    // old chip, a grade change leaves it. A mounted change touches neither mark.
    const struct {
        const char* what;
        bool grade;
        std::uint32_t uniqueId;
        int changedChip;
        std::vector<std::pair<int, std::uint32_t>> held;  // item, count after the change
        bool oldChipNew, newChipNew;
    } cases[] = {
        {"option, inventory", false, 0, 2121,
         {{2101, 1}, {2111, 2}, {2121, 2}, {kOptionScroll, 2}, {kRareScroll, 5}}, false, true},
        {"option, mounted", false, 501, 2121,
         {{2101, 2}, {2111, 1}, {2121, 1}, {kOptionScroll, 2}, {kRareScroll, 5}}, true, false},
        {"grade, inventory", true, 0, 2122,
         {{2101, 0}, {2111, 0}, {2121, 0}, {2112, 1}, {2122, 1}, {kOptionScroll, 5}, {kRareScroll, 3}}, true,
         true},
        {"grade, mounted", true, 501, 2122,
         {{2101, 0}, {2111, 0}, {2121, 1}, {2112, 0}, {2122, 0}, {kOptionScroll, 5}, {kRareScroll, 3}}, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The counts are set again for each case, as the case before has spent some. Setting 2112
        // and 2122 to 0 removes what an earlier raise gave.
        hold({{2101, 2}, {2111, 1}, {2121, 1}, {2112, 0}, {2122, 0}, {kOptionScroll, 5}, {kRareScroll, 5}});
        const int oldChip = c.grade ? 2121 : 2101;
        // Both marks start opposite to what an inventory option change leaves, so a change in
        // either direction shows.
        tables().GetItemInfo(oldChip)->setNew(true);
        tables().GetItemInfo(c.changedChip)->setNew(false);
        changedTo = 0;
        const int socket = c.uniqueId ? 1 : 0;
        const auto callback = [&](int idx) { changedTo = idx; };
        // In both replies the first chip, 2112 or 2111, is a decoy: code that took the first entry
        // would report the wrong chip.
        if (c.grade) {
            // An account entry between the goods is not read.
            answer(kGradePath, [](flatbuffers::FlatBufferBuilder& fbb) {
                const auto goods = [&fbb](int index) {
                    return proto::Createproto_totalResourceInfo(
                        fbb, proto::proto_resourceValue::proto_goodsResource,
                        proto::Createproto_goodsResource(fbb, 3, index, 1).Union());
                };
                // The account entry carries the index of the expected chip. If it were read as
                // goods, 2122 would be counted twice and end at 2, not 1.
                const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> entries = {
                    goods(2112),
                    proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_accountResource,
                                                         proto::Createproto_accountResource(fbb, 2122, 1).Union()),
                    goods(2122)};
                // Finishes the reply with code 127, which together with a chip entry counts as a
                // success.
                return proto::Createproto_updateUserEquipmentDataChipGradeReplyDirect(fbb, 127, &entries);
            });
            upgrade().showPopup(DataChipUpgradePopup::TYPE_GRADE, chip(2121), c.uniqueId, socket, callback);
            upgrade().setMaterial("MATERIAL_1", 2101);
            upgrade().setMaterial("MATERIAL_2", 2111);
            upgrade().setMaterial("MATERIAL_3", 2101);
            tap(upgrade().getGradeButton());
        } else {
            answerOption(127, {proto::proto_resourceInfo(0, 2111, 1), proto::proto_resourceInfo(0, 2121, 1)});
            upgrade().showPopup(DataChipUpgradePopup::TYPE_OPTION, chip(2101), c.uniqueId, socket, callback);
            tap(upgrade().getOptionButton());
        }
        ASSERT_TRUE(until([&] { return changedTo != 0; }));
        EXPECT_EQ(changedTo, c.changedChip);
        EXPECT_EQ(upgrade().getChip(), chip(c.changedChip));
        for (const auto& [item, count] : c.held) EXPECT_EQ(held(item), count) << item;
        EXPECT_EQ(tables().GetItemInfo(oldChip)->getNew(), c.oldChipNew);
        EXPECT_EQ(tables().GetItemInfo(c.changedChip)->getNew(), c.newChipNew);
        // Long enough for either page's effects, so the popup is idle when it is closed and the
        // next case starts from a hidden one.
        pass(2.5f);
        tap(upgrade().getResultClose());
        upgrade().hidePopup();
        ASSERT_FALSE(upgrade().isVisible());
    }
}

// Closing the result reports the rare scroll's offer when no more are held than the largest first
// value of the rare scroll's offers; the offers of other types set no threshold.
TEST_F(DataChipUpgradeTest, ClosingTheResultReportsTheRareScrollOfferAtItsThreshold) {
    // Builds an offer record from only the three fields that decide the threshold.
    const auto offer = [](int idx, int type, int value1) {
        auto* row = new InfoNewTimingPackage();
        row->setIdx(idx);
        row->setType(type);
        row->setValue1(value1);
        GameManager::getInstance().packages().newTimingPackageList.adopt(row);
    };
    // Type 9 is the rare scroll's, with first values 2 and 4, so the threshold is 4. The 10 of
    // type 8 must not count: if it did, the case with 5 scrolls would be reported too.
    offer(31, 9, 2);
    offer(32, 9, 4);
    offer(33, 8, 10);
    // One count just above the threshold and one equal to it, so the comparison has to be "at
    // most" and not "less than".
    const struct {
        int rareScrolls;
        bool reported;
    } cases[] = {{5, false}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rareScrolls);
        // An option change pays with the other scroll, so the rare count on closing is still the
        // one given by the case.
        hold({{2101, 2}, {kOptionScroll, 5}, {kRareScroll, c.rareScrolls}});
        // Recorded requests add up over the cases, so each case compares with the count taken
        // before it.
        const std::size_t before = requestsTo(kTimingPath).size();
        answerOption(127, {proto::proto_resourceInfo(0, 2121, 1)});
        upgrade().showPopup(DataChipUpgradePopup::TYPE_OPTION, chip(2101), 0, 0, {});
        tap(upgrade().getOptionButton());
        ASSERT_TRUE(until([&] { return upgrade().isChanged(); }));
        pass(1.1f);
        tap(upgrade().getResultClose());
        if (c.reported) {
            ASSERT_TRUE(until([&] { return requestsTo(kTimingPath).size() > before; }));
        } else {
            pass(0.1f);
        }
        const auto reported = requestsTo(kTimingPath);
        ASSERT_EQ(reported.size(), before + (c.reported ? 1u : 0u));
        if (c.reported) {
            const auto* timing =
                flatbuffers::GetRoot<proto::proto_updateTimingData_v1>(reported.back().body.data());
            EXPECT_EQ(static_cast<int>(timing->type()), 9);
        }
        upgrade().hidePopup();
    }
}

TEST_F(DataChipUpgradeTest, ARefusedChangeToastsAndChangesNothing) {
    // Set once for the whole loop: as no case may change a count, the same numbers have to hold
    // after each one.
    hold({{2101, 1}, {2111, 1}, {2121, 2}, {kOptionScroll, 5}, {kRareScroll, 5}});
    // The same code can mean different things on the two pages: 51 has its own text for a grade
    // change and the general one for an option change, and 74 is a refusal here although a grade
    // change treats it as a failed raise that still costs. Refusals carry a chip entry to show
    // that the code decides, while 127 without an entry is refused because there is no new chip to
    // take.
    const struct {
        bool grade;
        std::int32_t code;
        bool withEntry;
        const char* toast;
    } cases[] = {{false, 50, true, "common_981"},        {false, 6, true, "common_988"},
                 {false, 51, true, "common_1004 51"},    {false, 74, true, "common_1004 74"},
                 {false, 127, false, "common_1004 127"}, {true, 51, true, "common_2239"},
                 {true, 9, true, "common_1004 9"},       {true, 127, false, "common_1004 127"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grade ? "grade " : "option ") + std::to_string(c.code));
        changedTo = 0;
        if (c.grade) {
            answerGrade(c.code, c.withEntry ? std::vector<std::pair<int, int>>{{2122, 1}}
                                            : std::vector<std::pair<int, int>>{});
            openGradeWithMaterials();
            tap(upgrade().getGradeButton());
        } else {
            answerOption(c.code, c.withEntry ? std::vector<proto::proto_resourceInfo>{{0, 2121, 1}}
                                             : std::vector<proto::proto_resourceInfo>{});
            upgrade().showPopup(DataChipUpgradePopup::TYPE_OPTION, chip(2101), 0, 0,
                                [&](int idx) { changedTo = idx; });
            tap(upgrade().getOptionButton());
        }
        ASSERT_TRUE(until([&] { return !toastText().empty(); }));
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(changedTo, 0);
        EXPECT_FALSE(upgrade().isChanged());
        EXPECT_EQ(held(2101), 1u);
        EXPECT_EQ(held(2121), 2u);
        EXPECT_EQ(held(kOptionScroll), 5u);
        EXPECT_EQ(held(kRareScroll), 5u);
        EXPECT_FALSE(upgrade().getResultLayer()->isVisible());
        // The loading popup has to go on refusal as well, or it would stay over the popup.
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        upgrade().hidePopup();
        // The next case waits for any toast text, so an old toast still on show would end that
        // wait too early.
        pass(2.5f);
    }
}

TEST_F(DataChipUpgradeTest, ASuccessfulGradeChangeSpendsTheMaterialsAndShowsTheNextGrade) {
    hold({{2101, 2}, {2111, 1}, {2121, 1}, {kRareScroll, 3}});
    openGradeWithMaterials();
    // These checks come before the request: the page previews the raise from 2121 to 2122, so the
    // next option doubles from 5 to 10.
    EXPECT_EQ(textOf(upgrade().getRateLabel()), "common_3298 : 25%");
    EXPECT_EQ(textOf(upgrade().getNextHeading()), "common_2230");
    EXPECT_EQ(textOf(upgrade().getNextOption()), "option42 10 (PVP)");
    EXPECT_TRUE(upgrade().getUpArrow()->isVisible());
    EXPECT_EQ(upgrade().getCostCell()->getRewardCount(), 2);
    EXPECT_EQ(textOf(upgrade().getMaterialLabel(1)), "option41 5 (PVP)");
    answerGrade(127, {{2122, 1}});
    tap(upgrade().getGradeButton());
    ASSERT_TRUE(until([&] { return changedTo != 0; }));
    const auto sent = requestsTo(kGradePath);
    ASSERT_EQ(sent.size(), 1u);
    const auto& body = bodyOf<proto::proto_updateUserEquipmentDataChipGrade>(sent[0]);
    EXPECT_EQ(body.chip_index(), 2121u);
    // Three filled slots become two entries, as 2101 fills two of them, in the order the chips
    // first appear in the slots.
    ASSERT_EQ(body.materials()->size(), 2u);
    EXPECT_EQ(body.materials()->Get(0)->type(), 2);
    EXPECT_EQ(body.materials()->Get(0)->index(), 2101);
    EXPECT_EQ(body.materials()->Get(0)->count(), 2);
    EXPECT_EQ(body.materials()->Get(1)->index(), 2111);
    EXPECT_EQ(body.materials()->Get(1)->count(), 1);

    // The materials, the chip itself and 2 of the 3 rare scrolls are gone, and the new chip is in
    // the inventory.
    EXPECT_EQ(held(2101), 0u);
    EXPECT_EQ(held(2111), 0u);
    EXPECT_EQ(held(2121), 0u);
    EXPECT_EQ(held(2122), 1u);
    EXPECT_EQ(held(kRareScroll), 1u);
    EXPECT_EQ(changedTo, 2122);
    EXPECT_EQ(upgrade().getChip(), chip(2122));
    // The slots are emptied because the chips in them no longer exist in the inventory.
    EXPECT_EQ(upgrade().getMaterials(), (std::array<int, 3>{0, 0, 0}));
    // The raise loops until its result is shown, so the stock is already settled while the outcome
    // is still hidden from the player.
    EXPECT_EQ(playing(), "chip_upgrade");
    EXPECT_TRUE(upgrade().getEffect()->getCurrent(1)->getLoop());
    EXPECT_FALSE(upgrade().getResultLayer()->isVisible());
    // The first loop ends, and 0.2 s later the overlay tells the success.
    pass(1.05f);
    EXPECT_FALSE(upgrade().getResultLayer()->isVisible());
    // 1.3 s in total, past the 1.2 s at which the overlay is due.
    pass(0.25f);
    EXPECT_TRUE(upgrade().getResultLayer()->isVisible());
    EXPECT_EQ(resultText("DATACHIP_TITLE"), "common_2236");
    // A raise uses a single box: the one that shows the old option after an option change holds
    // the new value here, and the second is hidden.
    EXPECT_EQ(resultText("BEFORE_OPTION"), "option42 10 (PVP)");
    EXPECT_FALSE(result("AFTER_BG")->isVisible());
    EXPECT_EQ(playing(), "chip_success");
    pass(1.1f);
    EXPECT_FALSE(upgrade().isUpgradeEffect());

    // Few scrolls are left and no offer sets a threshold: one scroll is not short.
    tap(upgrade().getResultClose());
    pass(0.1f);
    EXPECT_TRUE(requestsTo(kTimingPath).empty());
    EXPECT_TRUE(upgrade().isVisible());
}

TEST_F(DataChipUpgradeTest, AFailedGradeChangeStillSpendsAndReportsTheShortScrolls) {
    hold({{2101, 2}, {2111, 1}, {2121, 1}, {kRareScroll, 2}});
    openGradeWithMaterials();
    // Code 74 with no goods is the failed raise. It is handled as a change, so waiting on
    // isChanged works, but the callback stays silent because the chip is the same.
    answerGrade(74, {});
    tap(upgrade().getGradeButton());
    ASSERT_TRUE(until([&] { return upgrade().isChanged(); }));
    EXPECT_EQ(held(2101), 0u);
    EXPECT_EQ(held(2111), 0u);
    EXPECT_EQ(held(2121), 1u);
    // With both scrolls spent the count is 0, and that is reported even though no offer sets a
    // threshold.
    EXPECT_EQ(held(kRareScroll), 0u);
    EXPECT_EQ(upgrade().getChip(), chip(2121));
    EXPECT_EQ(changedTo, 0);
    // Covers the 1 s loop and the 0.2 s pause, so the failure animation has just begun when it is
    // checked.
    pass(1.3f);
    EXPECT_EQ(resultText("DATACHIP_TITLE"), "common_2237");
    EXPECT_EQ(result("BEFORE_OPTION")->getColor(), platform::Color3B(255, 106, 73));
    EXPECT_EQ(playing(), "chip_fail");
    pass(1.1f);
    tap(upgrade().getResultClose());
    ASSERT_TRUE(until([&] { return !requestsTo(kTimingPath).empty(); }));
    const auto reported = requestsTo(kTimingPath);
    const auto* timing = flatbuffers::GetRoot<proto::proto_updateTimingData_v1>(reported[0].body.data());
    EXPECT_EQ(static_cast<int>(timing->type()), 9);
    EXPECT_TRUE(upgrade().isVisible());
}

// A touch on the popup while the looping raise plays runs it to the end of its loop at once: its
// events and its end come once, as they would by waiting, and the overlay follows 0.2 s later.
// The HUD's equipment result overlay keeps no skip for a later result.
TEST_F(DataChipUpgradeTest, ATouchDuringTheEffectRunsItToItsEnd) {
    hold({{2101, 2}, {2111, 1}, {2121, 1}, {kRareScroll, 3}});
    openGradeWithMaterials();
    answerGrade(127, {{2122, 1}});
    tap(upgrade().getGradeButton());
    ASSERT_TRUE(until([&] { return changedTo != 0; }));
    // The entry is kept so that listeners can be set on this one animation and not on the one that
    // follows it.
    platform::TrackEntry* raise = upgrade().getEffect()->getCurrent(1);
    ASSERT_EQ(playing(), "chip_upgrade");
    // The "white" event lies at 0.5 s. If it had passed before the listener was set, the count
    // below would be 0 even with a correct skip.
    ASSERT_LT(raise->getTrackTime(), 0.5f);
    int whites = 0;
    int ends = 0;
    raise->setEventListener([&](platform::TrackEntry*, const platform::SkeletonEvent& event) {
        if (event.name == "white") ++whites;
    });
    raise->setCompleteListener([&](platform::TrackEntry*) { ++ends; });
    UpgradeEffect* overlay = GameSceneUI::getInstance()->getUpgradeEffect();
    ASSERT_NE(overlay, nullptr);
    // Starts from a known false, so a true found after the touch could only have been set during
    // it.
    overlay->setSkip(false);

    // Away from every button.
    const platform::Vec2 away(5.0f, 5.0f);
    down(away);
    up(away);
    EXPECT_EQ(whites, 1);
    EXPECT_EQ(ends, 1);
    // The effect counts as over as soon as the touch has run it out, and becomes active again when
    // the success animation starts with the overlay.
    EXPECT_FALSE(upgrade().isUpgradeEffect());
    EXPECT_FALSE(overlay->getSkip());
    EXPECT_FALSE(upgrade().getResultLayer()->isVisible());
    pass(0.25f);
    EXPECT_TRUE(upgrade().getResultLayer()->isVisible());
    EXPECT_EQ(resultText("DATACHIP_TITLE"), "common_2236");
    EXPECT_EQ(playing(), "chip_success");
    EXPECT_TRUE(upgrade().isUpgradeEffect());

    // Without an effect a touch changes nothing.
    pass(1.1f);
    ASSERT_FALSE(upgrade().isUpgradeEffect());
    down(away);
    up(away);
    EXPECT_TRUE(upgrade().getResultLayer()->isVisible());
    EXPECT_TRUE(upgrade().isVisible());
}

TEST_F(DataChipUpgradeTest, ReachingTheTopGradeClosesThePopupWithTheOverlay) {
    hold({{2102, 4}, {kRareScroll, 10}});
    // Built by hand with only the fields this path needs; index 2103 is followed by 2104, the
    // grade-4 chip it is raised to.
    auto* third = new InfoEquipDataChip();
    third->setIdx(2103);
    third->setTypeMain(2);
    third->setGrade(3);
    tables().equipDataChipList.adopt(third);
    addItem(2103, 5);
    // Four copies, because automatic filling leaves one for the chip being raised and the other
    // three fill the slots.
    hold({{2103, 4}});
    upgrade().showPopup(DataChipUpgradePopup::TYPE_GRADE, chip(2103), 0, 0, {});
    EXPECT_EQ(upgrade().getCostCell()->getRewardCount(), 6);
    upgrade().gradeAutoMaterial();
    answerGrade(127, {{2104, 1}});
    tap(upgrade().getGradeButton());
    ASSERT_TRUE(until([&] { return upgrade().getChip() == chip(2104); }));
    pass(2.5f);
    tap(upgrade().getResultClose());
    // The chip is now grade 4 and has no further raise, so closing the overlay takes the popup
    // with it, while after a raise to a lower grade it stays open.
    EXPECT_FALSE(upgrade().isVisible());
}

// The information popup's grade button opens the page; each material button fills its own slot
// from the HUD's chip list, and closing without a change leaves the information popup open.
TEST_F(DataChipUpgradeTest, AMaterialButtonFillsOnlyItsSlotAndClosingUnchangedKeepsTheInformation) {
    hold({{2121, 1}, {2101, 2}, {2111, 1}, {kRareScroll, 5}});
    DataChipPopup* info = DataChipPopup::shared();
    info->showPopup(chip(2121), 0u, 0, {});
    tap(info->getGradeButton());
    ASSERT_TRUE(upgrade().isVisible());
    ASSERT_EQ(upgrade().getMode(), DataChipUpgradePopup::TYPE_GRADE);
    DataChipListPopup* list = DataChipListPopup::shared();
    // Goes the player's way: opens the list from a slot, finds the cell of the wanted chip,
    // selects it and confirms. Cells are looked up anew on each call and the test stops if the
    // chip is not listed. Slots count from 0.
    const auto pickFor = [&](int slot, int chipIdx) {
        tap(upgrade().getMaterialButton(slot));
        ASSERT_TRUE(list->isVisible());
        EXPECT_EQ(list->getSelectType(), DataChipListPopup::SELECT_MATERIAL);
        CellItem* cell = nullptr;
        for (CellItem* shown : list->getShownCells())
            if (shown->getRewardIndex() == chipIdx) cell = shown;
        ASSERT_NE(cell, nullptr) << chipIdx;
        tap(cell->getButton());
        tap(list->getSelectButton());
        EXPECT_FALSE(list->isVisible());
    };
    pickFor(1, 2111);
    EXPECT_EQ(upgrade().getMaterials(), (std::array<int, 3>{0, 2111, 0}));
    EXPECT_EQ(textOf(upgrade().getMaterialLabel(1)), "option41 5 (PVP)");
    EXPECT_EQ(textOf(upgrade().getMaterialLabel(0)), "common_1005");
    // Filling the same slot again replaces its chip and leaves the two others empty.
    pickFor(1, 2101);
    EXPECT_EQ(upgrade().getMaterials(), (std::array<int, 3>{0, 2101, 0}));

    // Records from here on; an unchanged close must cause no redraw, in contrast to closing after
    // a change.
    const equip_test::HeroWindowRedraws heroWindow;
    tap(upgrade().getCloseButton());
    EXPECT_FALSE(upgrade().isVisible());
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(heroWindow.top.empty());
    EXPECT_EQ(heroWindow.tabs, 0);
    info->hidePopup();
}

// A second show replaces the callback: the change answered after it reaches only the new one.
TEST_F(DataChipUpgradeTest, ASecondShowReplacesTheCallback) {
    hold({{2101, 2}, {kOptionScroll, 5}});
    int first = 0;
    // The first callback writes to its own variable, so a call to it would be seen even if the
    // second one also ran.
    upgrade().showPopup(DataChipUpgradePopup::TYPE_OPTION, chip(2101), 0, 0, [&](int idx) { first = idx; });
    upgrade().showPopup(DataChipUpgradePopup::TYPE_OPTION, chip(2101), 0, 0, [&](int idx) { changedTo = idx; });
    answerOption(127, {proto::proto_resourceInfo(0, 2121, 1)});
    tap(upgrade().getOptionButton());
    ASSERT_TRUE(until([&] { return changedTo != 0; }));
    EXPECT_EQ(changedTo, 2121);
    EXPECT_EQ(first, 0);
    pass(1.1f);
    tap(upgrade().getResultClose());
    upgrade().hidePopup();
}

// Without a chip nothing draws, but the chances still open and the popup still closes.
TEST_F(DataChipUpgradeTest, WithoutAChipItToastsAndStillCloses) {
    // Shown with a chip first, so the null chip meets a popup that has already been drawn.
    upgrade().showPopup(DataChipUpgradePopup::TYPE_OPTION, chip(2101), 0, 0, {});
    upgrade().showPopup(DataChipUpgradePopup::TYPE_OPTION, nullptr, 0, 0, {});
    EXPECT_EQ(toastText(), "common_981");
    ASSERT_TRUE(upgrade().isVisible());
    tap(upgrade().getOptionPage()->getChildByName("OPTION_INFO"));
    EXPECT_TRUE(upgrade().getOptionInfoPanel()->isVisible());
    EXPECT_TRUE(upgrade().getDimLayer()->isVisible());
    tap(upgrade().getOptionInfoPanel()->getChildByName("OPTION_INFO_CLOSE"));
    tap(upgrade().getCloseButton());
    EXPECT_FALSE(upgrade().isVisible());
}

// Each grade below the top shows its own chance and costs its own rare scrolls; with fewer held
// the grade button is off.
TEST_F(DataChipUpgradeTest, EachGradeShowsItsOwnChanceAndCost) {
    Language::TextTable texts;
    // Adds the missing grade 3, so that 2102 has a next grade and 2103 can be shown itself; 2103
    // in turn is followed by 2104 from the set-up.
    data_chip_test::addChips({{2103, 2, 3, 40, 0.15f, 1, 0.5f}}, "item_", texts);
    const struct {
        int chip;
        const char* rate;
        int cost;
    } cases[] = {{2101, "common_3298 : 25%", 2}, {2102, "common_3298 : 10%", 4}, {2103, "common_3298 : 5%", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chip);
        // One scroll fewer than the price. The slots stay empty in this test, and the button still
        // turns on once the price is held, so the check for materials happens on the tap and not
        // here.
        hold({{kRareScroll, c.cost - 1}});
        upgrade().showPopup(DataChipUpgradePopup::TYPE_GRADE, chip(c.chip), 0, 0, {});
        EXPECT_TRUE(upgrade().getRateLabel()->isVisible());
        EXPECT_EQ(textOf(upgrade().getRateLabel()), c.rate);
        EXPECT_EQ(upgrade().getCostCell()->getRewardIndex(), kRareScroll);
        EXPECT_EQ(upgrade().getCostCell()->getRewardCount(), c.cost);
        EXPECT_FALSE(upgrade().getGradeButton()->isEnabled());
        hold({{kRareScroll, c.cost}});
        upgrade().redrawUI();
        EXPECT_TRUE(upgrade().getGradeButton()->isEnabled());
        upgrade().hidePopup();
    }
}

// A list longer than its view opens on its top row, the highest chance.
TEST_F(DataChipUpgradeTest, ALongOptionListOpensOnItsHighestChance) {
    Language::TextTable texts;
    // Five more kinds of the same grade and type bring the list to eight rows. Their chances, 1 to
    // 6 %, all lie below those from the set-up, so the 50 % row must stay on top.
    data_chip_test::addChips({{2131, 2, 1, 40, 0.05f, 1, 0.01f},
                              {2141, 2, 1, 41, 0.05f, 1, 0.02f},
                              {2151, 2, 1, 42, 0.05f, 1, 0.03f},
                              {2161, 2, 1, 40, 0.05f, 1, 0.04f},
                              {2171, 2, 1, 41, 0.05f, 1, 0.06f}},
                             "item_", texts);
    upgrade().showPopup(DataChipUpgradePopup::TYPE_OPTION, chip(2101), 0, 0, {});
    platform::ScrollView* list = upgrade().getOptionList();
    // Guards the test itself: if everything fitted in the view, the opening position would prove
    // nothing.
    ASSERT_GT(list->getContainerSize().height, list->getViewSize().height);
    const platform::Node* top = nullptr;
    for (const platform::Node* row : list->getContainer()->getChildren())
        if (!top || row->getPositionY() > top->getPositionY()) top = row;
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(textOf(top->getChildByName<ZubNode::ZubLabel>("PROB")), "50.00%");
    // Row and view are in different coordinate spaces, and the container is shifted by scrolling,
    // so the top edges are compared in world space.
    const float rowTop = top->convertToWorldSpace(platform::Vec2(0.0f, top->getContentSize().height)).y;
    const float viewTop = list->convertToWorldSpace(platform::Vec2(0.0f, list->getViewSize().height)).y;
    EXPECT_FLOAT_EQ(rowTop, viewTop);
}

TEST_F(DataChipUpgradeTest, TheTopGradeShowsMaxAndOffersNoChange) {
    // More scrolls than any raise costs, so the disabled buttons come from the grade and not from
    // the price.
    hold({{kRareScroll, 10}});
    upgrade().showPopup(DataChipUpgradePopup::TYPE_GRADE, chip(2104), 0, 0, {});
    EXPECT_EQ(textOf(upgrade().getNextHeading()), "MAX");
    EXPECT_EQ(textOf(upgrade().getNextOption()), "MAX");
    EXPECT_EQ(relative(upgrade().getNextFrame()->getFileName()), "res/ui/usim/usim_icon_bg_rectangle_4.png");
    EXPECT_FALSE(upgrade().getUpArrow()->isVisible());
    EXPECT_FALSE(upgrade().getRateLabel()->isVisible());
    EXPECT_FALSE(upgrade().getGradeButton()->isEnabled());
    EXPECT_FALSE(upgrade().getAutoButton()->isEnabled());
    for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(upgrade().getMaterialButton(slot)->isEnabled());
    EXPECT_EQ(upgrade().getCostCell()->getRewardCount(), 0);
}

TEST_F(DataChipUpgradeTest, AutomaticMaterialsTakeUnlockedChipsOfTheGradeLeavingTheChipItself) {
    // The locked chip has the right grade and type and is held five times below, so without the
    // lock check it could fill the empty slot.
    tables().GetItemInfo(2111)->setLock(true);
    // With 4 copies in the inventory one is kept as the chip being raised and 3 fill the slots;
    // with 3 copies only 2 are free and the last slot stays empty. When the chip is mounted its
    // copy is in the socket, so all 3 in the inventory may be used.
    const struct {
        int ownCopies;
        std::uint32_t uniqueId;
        std::array<int, 3> slots;
    } cases[] = {{4, 0, {2121, 2121, 2121}}, {3, 0, {2121, 2121, 0}}, {3, 501, {2121, 2121, 2121}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ownCopies) + (c.uniqueId ? " mounted" : " in the inventory"));
        hold({{2121, c.ownCopies}, {2111, 5}, {kRareScroll, 5}});
        upgrade().showPopup(DataChipUpgradePopup::TYPE_GRADE, chip(2121), c.uniqueId, c.uniqueId ? 1 : 0, {});
        tap(upgrade().getAutoButton());
        EXPECT_EQ(upgrade().getMaterials(), c.slots);
        EXPECT_EQ(textOf(upgrade().getMaterialLabel(2)),
                  c.slots[2] == 0 ? "common_1005" : "option42 5 (PVP)");
        upgrade().hidePopup();
    }
    // Two slots are not enough to send.
    hold({{2121, 3}});
    upgrade().showPopup(DataChipUpgradePopup::TYPE_GRADE, chip(2121), 0, 0, {});
    tap(upgrade().getAutoButton());
    // The button can be tapped because the price is held; the tap then finds an empty slot, shows
    // a toast and sends nothing.
    tap(upgrade().getGradeButton());
    EXPECT_EQ(toastText(), "common_2238");
    pass(0.1f);
    EXPECT_TRUE(requestsTo(kGradePath).empty());
}

}  // namespace
