// The guild skills, opened from a guild's information paper as the guild window shows it, against a
// scripted server: the rows of the own guild and of another, their values, prices and conditions,
// and the master's upgrade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/guild/guild_records.h"
#include "data/guild/info_guild.h"
#include "features/guild/guild_window_steps.h"
#include "features/guild/town_guild_info.h"
#include "features/guild/town_guild_skill_list.h"
#include "features/guild/town_guild_skill_popup.h"
#include "features/town/town_fixture.h"
#include "guild_generated.h"
#include "guild_member_generated.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"
#include "support/ui_effect_skeleton.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The own guild and the other one have different numbers, because the number is part of the skill
// read's path.
constexpr int kSkillGuild = 77;
constexpr int kOtherGuild = 88;
const char* const kUpgradePath = "/v0/guild/updateGuildSkill";

// Takes pairs of skill kind and level. An empty list gives a reply with no skills, which the own
// guild and another guild display differently.
std::string skillReply(const std::vector<std::pair<int, int>>& held) {
    return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<proto::proto_guildPassive> passives;
        for (const auto& [kind, level] : held) passives.emplace_back(kind, level);
        return proto::Createproto_readGuildSkillReplyDirect(fbb, &passives);
    });
}

// Opens the skills through the information paper's button. The game tables get two skills and
// three guild levels, and the player is the master of a guild at level 2. A case changes points,
// grade or skill levels in the record and has the row draw itself again.
class TownGuildSkillPopupTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        PopupManager::getInstance()->hideLoadingPopup(true);
        // The description of skill 113 has two slots, a number format for the value and a named
        // placeholder for the additional one; 115 has just the first.
        Language::TextTable texts{{"common_34", "needs %d"}, {"common_1770", "guild %d"}, {"desc_113", "atk %.2f crit {value_add}"},
                                  {"desc_115", "hp %.2f"}};
        for (const char* key : {"common_771", "common_787", "common_1765", "common_1487"}) texts[key] = key;
        Language::SetTextTable(0, texts);
        // The upgrade plays an animation from this skeleton, so the file has to exist before the
        // scene and its rows are built.
        resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
        runGameScene();
        // A guild's level follows from its experience: 1000 reaches level 2 and 3000 reaches level
        // 3.
        loadRow("guild_exp", R"({"level": 1, "exp": 0})");
        loadRow("guild_exp", R"({"level": 2, "exp": 1000})");
        loadRow("guild_exp", R"({"level": 3, "exp": 3000})");
        // The two skills differ in their condition. Guild level 1 is enough for 113, while 115
        // needs level 3 and so stays locked for the own guild.
        loadRow("guild_skill", R"({"passive_skill": 113, "name": "name_113", "desc": "desc_113", "condition": 1, "max_lv": 10,)"
                               R"( "value": 2.0, "value_add": 0.5, "price": 100, "price_add": 50})");
        loadRow("guild_skill", R"({"passive_skill": 115, "name": "name_115", "desc": "desc_115", "condition": 3, "max_lv": 10,)"
                               R"( "value": 2.0, "value_add": 0.5, "price": 100, "price_add": 50})");
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(55);
        own().setData(kSkillGuild, "Zub", "Boss", 0, 0, 0, 1000, 0, 1, 30, 0, 0, 0);
        // Grade 0 is the master, the one who sees the upgrade buttons.
        own().setGuildMyGrade(0);
    }
    void TearDown() override {
        // Both guild records belong to the UserInfo singleton, so the skills read into the own and
        // the other record are removed here.
        own().initGuildPassive();
        own().setGuildMyGrade(0);
        own().setData(0, "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        UserInfo::getInstance().getAnotherGuildInfo()->initGuildPassive();
        UserInfo::getInstance().setUserIdx(0);
        TownServerTest::TearDown();
    }

    static InfoGuild& own() { return *UserInfo::getInstance().getGuildInfo(); }
    // The skills as the paper's skill button opens them, once the skill read is answered.
    TownGuildSkillPopup* open(InfoGuild* guild, int mode, const std::vector<std::pair<int, int>>& held) {
        // The route is made from the guild's own number, so a read for the wrong guild would find
        // no answer here. Mode 0 is used for the own guild and 1 for another.
        server.route("GET", "/v0/guild/skill/" + std::to_string(guild->getIdx()), support::ScriptedReply{200, skillReply(held)});
        auto* paper = new TownGuildInfo(guild, mode);
        // The paper is handed to the autorelease pool, and adding it to the HUD right after keeps
        // it alive.
        paper->autorelease();
        hud()->addChild(paper, 500);
        paper->drawInfo();
        guild_steps::tapNode(paper->getSkillButton());
        awaitReply();
        // Gives null when no popup of that name is open or it has another type, so callers assert
        // on the result.
        return dynamic_cast<TownGuildSkillPopup*>(hud()->getPopup(TownGuildSkillPopup::kName));
    }
    // Finds a row by its skill kind and not by position, since the order of the rows differs
    // between the own guild and another. Null means there is no such row.
    static TownGuildSkillList* rowOf(const TownGuildSkillPopup* popup, int kind) {
        for (TownGuildSkillList* row : popup->getRows())
            if (row->getSkill() != nullptr && row->getSkill()->getSkill() == kind) return row;
        return nullptr;
    }
};

// The own guild shows a row for both skills even when it holds none. The cases then walk one row
// through level 0, an exact price, a price missed by one point, and the highest level.
TEST_F(TownGuildSkillPopupTest, TheMastersRowsShowValuesPricesAndTheButtonByLevelPointsAndCondition) {
    TownGuildSkillPopup* popup = open(&own(), 0, {});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getRows().size(), 2u);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Zub");
    EXPECT_EQ(popup->getLevelLabel()->getString(), "guild 2");
    TownGuildSkillList* row = rowOf(popup, 113);
    ASSERT_NE(row, nullptr);
    struct Case {
        int level;
        int points;
        std::string value;
        std::string next;
        std::string price;
        bool enabled;
    };
    // From level 1 the value is 2.0 + (level - 1) x 0.5, so level 3 gives 300% and level 10 gives
    // 650%. Level 0 shows the first level's 200% without a next value. The price is 100 + level x
    // 50, so level 3 asks 250: 250 points open the button and 249 do not.
    for (const Case& c : {Case{0, 100, "200.00%", "", "100", true}, Case{3, 250, "300.00%", "350.00%", "250", true},
                          Case{3, 249, "300.00%", "350.00%", "250", false}, Case{10, 5000, "650.00%", "", "MAX", false}}) {
        // Level and points make one number, so level 3 with 249 points is traced as 30249.
        SCOPED_TRACE(c.level * 10000 + c.points);
        // The skills are cleared first so that the level of the round before does not remain;
        // level 0 means the skill is not held at all.
        own().initGuildPassive();
        if (c.level > 0) own().addGuildPassive(113, c.level);
        own().setPoint(c.points);
        row->drawInfo();
        EXPECT_EQ(row->getLevelLabel()->getString(), "LV. " + std::to_string(c.level));
        for (int line = 0; line < TownGuildSkillList::kEffectLines; ++line) {
            EXPECT_TRUE(row->getValueLabel(line)->isVisible()) << "kind 113 has an additional effect";
            EXPECT_EQ(row->getValueLabel(line)->getString(), c.value);
            EXPECT_EQ(row->getArrow(line)->isVisible(), !c.next.empty());
            EXPECT_EQ(row->getNextValueLabel(line)->isVisible(), !c.next.empty());
            if (!c.next.empty()) { EXPECT_EQ(row->getNextValueLabel(line)->getString(), c.next); }
        }
        EXPECT_TRUE(row->getUpgradeButton()->isVisible());
        EXPECT_EQ(row->getUpgradeButton()->label->getString(), c.price);
        EXPECT_EQ(row->getUpgradeButton()->isEnabled(), c.enabled);
        EXPECT_FALSE(row->getConditionLabel()->isVisible());
    }
    // The description's placeholder is written as the values are: a = v x 0.2.
    EXPECT_EQ(row->getDescLabel()->getString(), "atk 650.00 crit 130.00");

    // Guild level 2 below the condition 3: the condition shows and no points open the button.
    TownGuildSkillList* locked = rowOf(popup, 115);
    ASSERT_NE(locked, nullptr);
    // Far more than the first price of 100, so it is the guild level that keeps the button shut.
    own().setPoint(100000);
    locked->drawInfo();
    EXPECT_TRUE(locked->getConditionLabel()->isVisible());
    EXPECT_EQ(locked->getConditionLabel()->getString(), "needs 3");
    EXPECT_FALSE(locked->getUpgradeButton()->isEnabled());

    // A member who is not the master sees no button.
    own().setGuildMyGrade(1);
    row->drawInfo();
    EXPECT_FALSE(row->getUpgradeButton()->isVisible());
}

// A success takes the price from the points, raises the level and plays the effect while the
// screen is dimmed. A refusal afterwards must change none of it.
TEST_F(TownGuildSkillPopupTest, AnUpgradePaysTheLevelsPriceRaisesTheLevelAndPlaysItsEffectUnderTheDimming) {
    own().setPoint(300);
    TownGuildSkillPopup* popup = open(&own(), 0, {{113, 3}});
    ASSERT_NE(popup, nullptr);
    TownGuildSkillList* row = rowOf(popup, 113);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getLevelLabel()->getString(), "LV. 3");
    // The two answers are given in turn: result 0 accepts the first upgrade and result 20 refuses
    // the second.
    server.route("POST", kUpgradePath,
                 std::vector<support::ScriptedReply>{
                     {200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_guildResultReply(fbb, 0); })},
                     {200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_guildResultReply(fbb, 20); })}});
    guild_steps::tapNode(row->getUpgradeButton());
    awaitReply();
    const std::vector<support::RecordedRequest> sent = server.requestsTo(kUpgradePath);
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_updateGuildSkill>(sent.front().body.data());
    EXPECT_EQ(body->guild_index(), 77u);
    EXPECT_EQ(body->passive_kind(), 113u);
    // Level 3 costs 250, so 300 points leave 50.
    EXPECT_EQ(own().getPoint(), 50);
    EXPECT_EQ(row->getLevelLabel()->getString(), "LV. 4");
    EXPECT_EQ(popup->getPointLabel()->getString(), "50");
    ASSERT_NE(row->getEffect()->getCurrent(1), nullptr);
    EXPECT_EQ(row->getEffect()->getCurrent(1)->getAnimationName(), "guild_skill_up");
    TutorialLayer* dimming = hud()->getTutorialLayer();
    ASSERT_NE(dimming, nullptr);
    EXPECT_TRUE(dimming->isVisible());
    // Twelve steps of 0.1 make 1.2 seconds, which is long enough for the effect to end.
    for (int frame = 0; frame < 12; ++frame) platform::Director::getInstance()->step(0.1f);
    EXPECT_FALSE(dimming->isVisible()) << "the dimming ends with the effect";

    // A refusal: its result's toast, nothing changed.
    own().setPoint(400);
    // The upgrade left 50 points, and level 4 costs 100 + 4 x 50 = 300. With 400 points and a
    // redraw the button opens again, so the tap can reach the server.
    row->drawInfo();
    guild_steps::tapNode(row->getUpgradeButton());
    awaitReply();
    // The toast may still be on screen or already be recorded in the list, so either place is
    // accepted.
    EXPECT_TRUE(toastText() == "common_787" || (!toasts.empty() && toasts.back() == "common_787"));
    EXPECT_EQ(own().getPoint(), 400);
    EXPECT_EQ(row->getLevelLabel()->getString(), "LV. 4");
}

// For another guild the rows come from the skills it holds, in the reverse of the reply's order,
// and not from the whole skill table.
TEST_F(TownGuildSkillPopupTest, AnotherGuildsSkillsStandInReverseWithoutButtonsAndNoneShowsTheEmptyText) {
    // The record the guild information popup shows, as the guild list built it; the skill read
    // leaves the skills in the other-guild record.
    auto* other = new InfoGuild();
    // The test holds the reference from new until its release() at the end, since the same record
    // serves three openings. Its experience of 3000 makes it level 3.
    other->setData(kOtherGuild, "Owls", "Owl", 0, 0, 0, 3000, 900, 1, 30, 0, 0, 0);
    TownGuildSkillPopup* popup = open(other, 1, {{113, 1}, {115, 2}});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getGuild(), other);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Owls");
    EXPECT_EQ(popup->getLevelLabel()->getString(), "guild 3");
    ASSERT_EQ(popup->getRows().size(), 2u);
    EXPECT_EQ(popup->getRows().at(0)->getSkill()->getSkill(), 115);
    EXPECT_EQ(popup->getRows().at(1)->getSkill()->getSkill(), 113);
    for (TownGuildSkillList* row : popup->getRows()) EXPECT_FALSE(row->getUpgradeButton()->isVisible());
    EXPECT_EQ(popup->getEmptyLabel(), nullptr);
    popup->hidePopup();

    // The own guild shows two rows for an empty reply; another guild shows no row and a text in
    // their place.
    TownGuildSkillPopup* empty = open(other, 1, {});
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getRows().empty());
    ASSERT_NE(empty->getEmptyLabel(), nullptr);
    EXPECT_EQ(empty->getEmptyLabel()->getString(), "common_771");
    empty->hidePopup();

    // A player without a guild looking for one sees the other guild's skills, not the own rows
    // with their upgrades.
    own().setData(0, "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    TownGuildSkillPopup* browsed = open(other, 1, {{113, 1}});
    ASSERT_NE(browsed, nullptr);
    // One row is the skill the other guild holds. The own skills would have given two, with
    // buttons, as the player's grade is still 0.
    ASSERT_EQ(browsed->getRows().size(), 1u);
    EXPECT_EQ(browsed->getRows().at(0)->getSkill()->getSkill(), 113);
    EXPECT_FALSE(browsed->getRows().at(0)->getUpgradeButton()->isVisible());
    other->release();
}

}  // namespace
