/*
 * Builds the player, item prices, texts and effect animation that the upgrade popup tests share,
 * and gives them helpers to script replies, step time and read alerts. A test changes the prepared
 * piece or the item counts, registers a reply for the path it will hit, opens a page of the shared
 * popup and taps its button, then lets the effect play and settle. Settings and item counts are
 * process-wide, so they are written in SetUp and zeroed in TearDown.
 */
#pragma once
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/equipment/info_making.h"
#include "equipment_generated.h"
#include "features/equipment/equip_popup_fixture.h"
#include "features/equipment/equip_transform_list_popup.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "item_generated.h"
#include "package_generated.h"
#include "platform/kits/attribution_kit.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "ui/cell_item.h"
#include "ui/price_button.h"

namespace equip_test {

namespace upgrade_proto = GameWeb::Document::Protocol::Definition;

// The upgrade popup's world: settings 53 to 57 name items 2001 to 2005, grade 8 costs 3 of the
// reinforce item and 1000 gold (2 rare scrolls, 4 second ones, 1 option scroll), every reinforce
// level uses item 2001 with a chance of 5% at level 3, and the effect skeleton sends "white" at
// 1 s of its 2 s and the re-roll's "text", "text_del" and "end" at 0.5, 1 and 1.5 s. Piece 21 is
// a grade-8 weapon at reinforce level 3.
class EquipUpgradeTest : public EquipPopupTest {
protected:
    // SetUp and TearDown loop from kReinforceItem to kRareScroll2, so the ids must stay
    // consecutive with these two as first and last.
    static constexpr int kReinforceItem = 2001;
    static constexpr int kHolyWater = 2002;
    static constexpr int kOptionScroll = 2003;
    static constexpr int kRareScroll = 2004;
    static constexpr int kRareScroll2 = 2005;
    // The paths serve both to register a scripted reply and to look up the requests sent.
    static constexpr const char* kReinforcePath = "/v0/user/equipment/reinforceUserEquipment";
    static constexpr const char* kRarePath = "/v0/user/equipment/upgrade";
    static constexpr const char* kOptionPath = "/v0/user/equipment/option";
    static constexpr const char* kSettlePath = "/v0/user/equipment/completeOption";
    static constexpr const char* kTimingPath = "/v1/updateTimingData";

    void SetUp() override {
        EquipPopupTest::SetUp();
        Language::TextTable texts;
        // Texts equal to their keys let a test name the key it expects. The ones with a
        // placeholder below also show the value that was filled in.
        for (const char* key : {"common_316", "common_311", "common_1017", "common_1499", "common_1279", "common_988",
                                "common_637", "common_1475", "common_728", "common_727", "common_1690", "common_1064",
                                "common_1084", "common_1253", "common_994", "common_1238", "common_1239",
                                "common_3264", "common_565", "common_319", "common_1244", "common_313", "common_1249",
                                "common_1248", "common_1468", "common_1931", "common_1296", "common_1297", "common_1446",
                                "common_1447"})
            texts[key] = key;
        for (const char* key : {"common_327", "common_1195", "common_3128"}) texts[key] = std::string(key) + " [%s]";
        texts["common_1004"] = "common_1004 %d";
        texts["str_equipoption31"] = "option31 %.0f";
        texts["str_equipoption32"] = "option32 %.0f";
        texts["str_equipoption33"] = "option33 %.0f";
        texts["str_equipoption34"] = "option34 %.0f";
        Language::SetTextTable(0, texts);
        // The times are far enough apart for a test to stop between two events, and playEffect()
        // passes slightly more than the 2 s both animations last.
        resources.write("res/ui/effect/spine_reinforce.json", R"({
            "bones": [{"name": "root"}, {"name": "icon", "position": [10, 20], "scale": [1.5, 1.5]},
                      {"name": "text", "scale": [2, 2]}],
            "animations": [
              {"name": "animation", "duration": 2,
               "events": [{"name": "sound", "time": 0.2, "string": "reinforce.mp3"}, {"name": "white", "time": 1}]},
              {"name": "option_change", "duration": 2,
               "events": [{"name": "text", "time": 0.5}, {"name": "text_del", "time": 1}, {"name": "end", "time": 1.5}]}]})");
        resources.write("res/ui/effect/spine_reinforce.atlas", "");
        // Settings are stored as floats, even those that name an item; ids this small convert
        // without loss.
        const std::pair<E_SETTING, int> settings[] = {
            {E_SETTING::REINFORCE_ORDERIDX, kReinforceItem}, {E_SETTING::REINFORCE_HOLYWATER, kHolyWater},
            {E_SETTING::EQUIPMENT_OPTION_SCROLL, kOptionScroll}, {E_SETTING::EQUIPMENT_RARE_SCROLL, kRareScroll},
            {E_SETTING::EQUIPMENT_RARE_SCROLL2, kRareScroll2}, {E_SETTING::EQUIPMENT_REINFORCE_LIMIT, 15}};
        for (const auto& [setting, value] : settings) GameManager::SetSettingValue(setting, static_cast<float>(value));
        // Grade 8 needs 4 of the second scroll and grade 6 needs none, so both kinds of grade can
        // be tried.
        loadRow("equipment_grade", gradeRow(8, 4));
        loadRow("equipment_grade", gradeRow(6, 0));
        // Only level 3, where the prepared piece starts, has the 5% chance; the other levels have
        // 50%, so a chance read from the wrong row is visible.
        for (int level = 0; level < 10; ++level) loadRow("equipment_reinforce", reinforceRow(level, level == 3 ? "0.05" : "0.5"));
        for (int item = kReinforceItem; item <= kRareScroll2; ++item) loadItem(item);
        addRecord(1001, 1, 2, 8, 100.0f, 30.0f);
        piece = own(1001, 21, 8);
        piece->setReinforceLevel(3);
        // The kit is a single shared instance, so whatever earlier tests left in it is cleared
        // before this one starts.
        AttributionKit().reset();
    }
    void TearDown() override {
        // EQUIP_REINFORCE_INCREMENT is not set in SetUp; it is cleared here for tests that set it
        // themselves.
        for (E_SETTING setting : {E_SETTING::REINFORCE_ORDERIDX, E_SETTING::REINFORCE_HOLYWATER,
                                  E_SETTING::EQUIPMENT_OPTION_SCROLL, E_SETTING::EQUIPMENT_RARE_SCROLL,
                                  E_SETTING::EQUIPMENT_RARE_SCROLL2, E_SETTING::EQUIPMENT_REINFORCE_LIMIT,
                                  E_SETTING::EQUIP_REINFORCE_INCREMENT})
            GameManager::SetSettingValue(setting, 0.0f);
        for (int item = kReinforceItem; item <= kRareScroll2; ++item) user().setItem(item, 0);
        EquipPopupTest::TearDown();
    }

    static platform::AttributionKit& AttributionKit() { return platform::AttributionKit::getInstance(); }

    // Just the grade and the second scroll's cost vary. The other costs are fixed, and the price,
    // the d_ counts and the tickets are zero.
    static std::string gradeRow(int grade, int rareScroll2) {
        return R"({"grade": )" + std::to_string(grade) + R"(, "r_order_count": 3, "r_gold": 1000, "rare_scroll": 2,
            "rare_scroll2": )" + std::to_string(rareScroll2) + R"(, "option_scroll": 1, "price": 0,
            "d_core_item_count": 0, "d_sub_item_count1": 0, "d_sub_item_grade1": 0, "d_sub_item_count2": 0,
            "d_sub_item_grade2": 0, "d_equip_material_box_count": 0, "d_relic_material_box_count": 0,
            "d_equip_ticket": 0, "d_relic_ticket": 0})";
    }
    // The chance is text pasted into the JSON as it stands, so it must be a valid number such as
    // "0.05". The item is written out as 2001 and has to match kReinforceItem.
    static std::string reinforceRow(int level, const char* chance) {
        std::string row = R"({"r_level": )" + std::to_string(level) + R"(, "r_item": 2001, "r_per": )" + chance +
                          R"(, "p_per": 0)";
        for (int grade = 6; grade <= 15; ++grade) row += ", \"grade" + std::to_string(grade) + "_r_cost\": 1";
        return row + "}";
    }
    // value1 is the count the offer compares with. With offers of 1 and 2 loaded, the rare upgrade
    // test finds 2 scrolls left short and 3 enough.
    static void loadOffer(int idx, int type, int value1) {
        loadRow("new_timing_package", R"({"idx": )" + std::to_string(idx) + R"(, "group": 1, "type": )" +
                                          std::to_string(type) + R"(, "min_level": 1, "value_1": )" +
                                          std::to_string(value1) + R"(, "value_2": 0, "minute": 60,
            "package_id": 1, "b_rate": 100, "img_cdn": "a.png", "name": "n", "icon_name": "i"})");
    }

    // Uses EXPECT because an ASSERT cannot be placed in a function that returns a value.
    static EquipUpgradePopup& upgrade() {
        EquipUpgradePopup* shared = EquipUpgradePopup::shared();
        EXPECT_NE(shared, nullptr);
        return *shared;
    }
    static UpgradeEffect* overlay() { return GameSceneUI::getInstance()->getUpgradeEffect(); }

    // The reply always names piece 21, so it fits only the prepared piece. Counts and gold are
    // what remains afterwards, not what was spent: starting from 5000 gold, a step costing 1000 is
    // answered with 4000.
    void answerReinforce(std::uint8_t result, int level, int itemCount, int holyWater = 0, std::uint32_t gold = 0) {
        answer(kReinforcePath, [=](flatbuffers::FlatBufferBuilder& fbb) {
            return upgrade_proto::Createproto_reinforceUserEquipmentReply(fbb, result, 21, level, kReinforceItem, itemCount,
                                                                          kHolyWater, holyWater, gold);
        });
    }
    // Needed before a result is closed with a scroll or item running short, since that is when the
    // offer's request goes out.
    void answerTiming() {
        answer(kTimingPath, [](flatbuffers::FlatBufferBuilder& fbb) {
            return upgrade_proto::Createproto_updateTimingDataReply(fbb, 1);
        });
    }
    // The effect's 2 s, a frame at a time.
    static void playEffect() { pass(2.1f); }
    // Loading, alerts and toasts out of the way.
    static void settle() { pass(3.0f); }
    // The button may exist while its alert is hidden, so it must also be visible before it is
    // tapped. A failure here ends only this helper, not the calling test.
    static void pressAlertYes() {
        ZubNode::ZubButtonItem* yes = PopupManager::getInstance()->getAlertButtonYes();
        ASSERT_NE(yes, nullptr);
        ASSERT_TRUE(yes->isVisibleInTree());
        tap(yes);
    }
    static std::string alertText() {
        PopupManager* popups = PopupManager::getInstance();
        if (!popups->isAlertPopup()) return "";
        return textOf(popups->getAlertTitleLable()) + "|" + textOf(popups->getAlertContentLable());
    }

    // Held by the player state and created anew in each SetUp, so a test may change its levels
    // freely.
    InfoEquip* piece = nullptr;
};

}  // namespace equip_test
