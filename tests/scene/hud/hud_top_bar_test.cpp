/*
 * Checks the HUD's top bar: its layout and fonts, the currency and experience texts, the option
 * panel, the way into the shop, and the alarm dots on the four top buttons. The tests build the
 * scene, change UserInfo or the tables, and then call a draw or click method of the GameSceneUI.
 * drawTopInfo writes the numbers and drawTopAlarm sets the to-do, guild and mail dots, both from
 * shared state, so a change shows only after the matching call. Content locks are set before the
 * scene is built, and messages to the player are read from the fixture's list of toasts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "features/shop/layer_shop.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/hud/hud_fixture.h"
#include "scene/popup_base.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "support/frame_stepper.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"

namespace {

using platform::Vec2;
using scene_test::HudTest;

// Adds the two account levels that the experience tests need. The 3400 of level 5 shows how
// thousands are shortened, and the 10000 of level 6 makes one point of experience worth exactly
// 0.01 percent.
class HudTopBarTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Level 5 asks for 3400 experience, level 6 for 10000.
        loadRow("account", R"({"level": 5, "exp": 3400, "reward_gold": 0, "reward_gem": 0, "offline_exp_min": 0,)"
                           R"( "offline_gold_min": 0, "shop_gold": 0})");
        loadRow("account", R"({"level": 6, "exp": 10000, "reward_gold": 0, "reward_gem": 0, "offline_exp_min": 0,)"
                           R"( "offline_gold_min": 0, "shop_gold": 0})");
    }
};

TEST_F(HudTopBarTest, TheBarAndItsBoxesStandAcrossTheTopEdge) {
    runGameScene();
    GameSceneUI* ui = hud();
    ASSERT_NE(ui->topBar, nullptr);
    // With the anchor at (0, 1) the position names the top left corner, so the bar hangs from y
    // 1334 down to 1264 and spans the full 750 points.
    EXPECT_EQ(ui->topBar->getContentSize(), platform::Size(750, 70));
    EXPECT_EQ(ui->topBar->getPosition(), Vec2(0, 1334));
    EXPECT_EQ(ui->topBar->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(ui->topBar->getLocalZOrder(), 30);
    const struct {
        ZubNode::ZubButtonItem* box;
        float x;
        float width;
    } boxes[] = {{ui->topBoxes[0], 52.5f, 190.0f}, {ui->topBoxes[1], 271.0f, 202.4f}, {ui->topBoxes[2], 501.9f, 158.4f}};
    for (const auto& expected : boxes) {
        ASSERT_NE(expected.box, nullptr);
        // A small tolerance is allowed because values such as 501.9 and 158.4 have no exact float
        // form and may come out of a sum or a product.
        EXPECT_NEAR(expected.box->getPositionX(), expected.x, 1e-3f);
        EXPECT_FLOAT_EQ(expected.box->getPositionY(), 36.0f);
        EXPECT_NEAR(expected.box->getContentSize().width, expected.width, 1e-3f);
    }
    ASSERT_NE(ui->optionButton, nullptr);
    EXPECT_EQ(ui->optionButton->getPosition(), Vec2(710, 36));
}

TEST_F(HudTopBarTest, CurrenciesAndExperienceAreWrittenForReading) {
    runGameScene();
    GameSceneUI* ui = hud();
    UserInfo& user = UserInfo::getInstance();
    ASSERT_NE(ui->goldLabel, nullptr);
    // 999 is the largest amount without a separator and 1000 the smallest with one. 1234567 needs
    // two.
    const struct {
        std::uint32_t amount;
        const char* shown;
    } amounts[] = {{1234567, "1,234,567"}, {999, "999"}, {1000, "1,000"}};
    for (const auto& amount : amounts) {
        // Goods 1 feeds the gold label and goods 2 the crystal label. Both are given the same
        // amount, so one expected text serves the two.
        user.setGoods(1, amount.amount);
        user.setGoods(2, amount.amount);
        ui->drawTopInfo();
        EXPECT_EQ(ui->goldLabel->getString(), amount.shown);
        EXPECT_EQ(ui->crystalLabel->getString(), amount.shown);
    }
    user.setAccountLevel(5);
    // Far more experience than level 5 asks for: the text does not cap it. 1234567 becomes "1.2M",
    // and the 3400 from the account row becomes "3.4K".
    user.setAccountExp(1234567);
    ui->drawTopInfo();
    EXPECT_EQ(ui->expLabel->getString(), "1.2M/3.4K");
    EXPECT_EQ(ui->levelLabel->getString(), "5");
}

// The bar's texts as the player reads them: font, size, colour, and the level's close kerning.
TEST_F(HudTopBarTest, TheBarsLabelsTakeTheirFontsColoursAndSpacing) {
    runGameScene();
    GameSceneUI* ui = hud();
    const platform::Color3B warmWhite(247, 245, 235);
    // These four labels use bitmap fonts, so the file and the size are read through the BMFont
    // getters. Only the level has kerning, and its -4 draws the digits closer together.
    const struct {
        const char* name;
        const platform::Label* label;
        const char* font;
        float size;
        platform::Color3B colour;
        float kerning;
    } labels[] = {
        {"level", ui->levelLabel, "fonts/LVFont.fnt", 40.0f, warmWhite, -4.0f},
        {"experience", ui->expLabel, "fonts/font_bm.fnt", 20.0f, warmWhite, 0.0f},
        {"gold", ui->goldLabel, "fonts/font_bm.fnt", 20.0f, warmWhite, 0.0f},
        {"crystal", ui->crystalLabel, "fonts/font_bm.fnt", 20.0f, warmWhite, 0.0f},
    };
    for (const auto& expected : labels) {
        ASSERT_NE(expected.label, nullptr) << expected.name;
        EXPECT_EQ(expected.label->getBMFontFilePath(), expected.font) << expected.name;
        EXPECT_FLOAT_EQ(expected.label->getBMFontSize(), expected.size) << expected.name;
        EXPECT_EQ(expected.label->getColor(), expected.colour) << expected.name;
        EXPECT_FLOAT_EQ(expected.label->getAdditionalKerning(), expected.kerning) << expected.name;
    }
    // The percent label uses a TrueType font instead, so its file and size come from the TTF
    // config and it cannot be a row of the table above.
    ASSERT_NE(ui->expPercentLabel, nullptr);
    EXPECT_EQ(ui->expPercentLabel->getTTFConfig().fontFilePath, "fonts/NotoSansCJKkr-Medium.otf");
    EXPECT_FLOAT_EQ(ui->expPercentLabel->getTTFConfig().fontSize, 14.0f);
    EXPECT_EQ(ui->expPercentLabel->getColor(), platform::Color3B(85, 81, 75));
}

TEST_F(HudTopBarTest, ThePercentShowsOnlyAboveNinety) {
    runGameScene();
    GameSceneUI* ui = hud();
    UserInfo& user = UserInfo::getInstance();
    user.setAccountLevel(6);
    // 9000 of 10000 is exactly 90 percent and must still be hidden, so the limit itself does not
    // count.
    user.setAccountExp(9000);
    ui->drawTopInfo();
    EXPECT_FALSE(ui->expPercentBox->isVisible());
    // One point more gives 9001 / 10000, which is 90.01 percent. It is the smallest step that
    // shows the box, and it also fixes the text at two decimals.
    user.setAccountExp(9001);
    ui->drawTopInfo();
    EXPECT_TRUE(ui->expPercentBox->isVisible());
    ASSERT_NE(ui->expPercentLabel, nullptr);
    EXPECT_EQ(ui->expPercentLabel->getString(), "90.01%");
}

TEST_F(HudTopBarTest, TheOptionButtonOpensAndClosesThePanel) {
    runGameScene();
    GameSceneUI* ui = hud();
    ui->onClick_TopMenu(ui->optionButton);
    // The panel opens with an animation, so frames have to run before its scale and its buttons
    // are checked.
    support::stepFor(0.5f);
    EXPECT_TRUE(ui->topOptionPanel->isVisible());
    EXPECT_FLOAT_EQ(ui->topOptionPanel->getScale(), 1.0f);
    // Both buttons have popped in, the second a beat later.
    EXPECT_TRUE(ui->topOptionButtons[0]->isVisible());
    EXPECT_TRUE(ui->topOptionButtons[1]->isVisible());
    // The same button closes the panel again; the state of the panel decides which of the two a
    // click does.
    ui->onClick_TopMenu(ui->optionButton);
    support::stepFor(0.2f);
    EXPECT_FALSE(ui->topOptionPanel->isVisible());
}

TEST_F(HudTopBarTest, AttendanceBehindItsLockKeepsThePanelOpen) {
    // Lock 30 is set to open at level 99, which the player does not reach, so the attendance
    // button stays locked.
    lockAtLevel(30, 99);
    runGameScene();
    GameSceneUI* ui = hud();
    ui->showTopMenu();
    support::stepFor(0.5f);
    ui->onClick_TopOptionMenu(ui->topOptionButtons[1]);
    // Gives the panel the time in which it would have closed after a choice, so the last check
    // does not pass merely because too few frames had run.
    support::stepFor(0.2f);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], ContentLocks::GetContentLockMsgIdx(30));
    EXPECT_TRUE(ui->topOptionPanel->isVisible());
}

TEST_F(HudTopBarTest, OptionsPushesTheOptionPopupShown) {
    runGameScene();
    GameSceneUI* ui = hud();
    ui->showTopMenu();
    support::stepFor(0.5f);
    ui->onClick_TopOptionMenu(ui->topOptionButtons[0]);
    PopupBase* options = nullptr;
    // The popup is found in the HUD's list by its type name. If it was never pushed, options stays
    // null and the assert below stops the test.
    for (PopupBase* popup : ui->popupList) {
        if (std::string(popup->getTypeName()) == "OptionPopup") options = popup;
    }
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->getParent(), ui);
    support::stepFor(0.2f);
    EXPECT_FALSE(ui->topOptionPanel->isVisible()) << "the panel closes after its choice";
}

// The crystal box opens the shop on its first sub-tab, whichever sub-tab it showed last; behind the
// shop's lock the box does nothing at all.
TEST_F(HudTopBarTest, TheCrystalBoxOpensTheShopOnItsFirstTabOnlyWhenTheShopIsOpen) {
    // The shop's lock opens at level 5, and the cases below stand right on either side of it.
    lockAtLevel(42, 5);
    // The shop's third sub-tab is open too, so the shop would stay on it by itself.
    lockAtLevel(44, 0);
    runGameScene();
    GameSceneUI* ui = hud();
    // The shop layer exists before it is opened, which is what lets the test put it on another
    // sub-tab while it is hidden.
    auto* shop = dynamic_cast<LayerShop*>(ui->getMenuLayer(static_cast<int>(E_MENU::SHOP)));
    ASSERT_NE(shop, nullptr);
    UserInfo& user = UserInfo::getInstance();
    const int level = user.getAccountLevel();
    // The locked case comes first, while no menu is open yet. Once the shop has been opened, the
    // current menu would no longer be 0.
    const struct {
        int accountLevel;
        int menu;
    } cases[] = {{4, 0}, {5, static_cast<int>(E_MENU::SHOP)}};
    for (const auto& player : cases) {
        user.setAccountLevel(player.accountLevel);
        // Sub-tab 2 stands for the one the player used last. Behind the lock it must stay 2, and
        // when the shop opens it must have gone back to 0.
        shop->setCurrentTab(2);
        ui->onClick_TopMenu(ui->topBoxes[2]);
        EXPECT_EQ(ui->currentMenu, player.menu) << player.accountLevel;
        EXPECT_EQ(shop->isVisible(), player.menu != 0) << player.accountLevel;
        EXPECT_EQ(shop->getCurrentTab(), player.menu != 0 ? 0 : 2) << player.accountLevel;
    }
    // No toast in either case: this box gives no message about the lock, unlike the attendance
    // button.
    EXPECT_TRUE(toasts.empty());
    user.setAccountLevel(level);
}

TEST_F(HudTopBarTest, TheTodoButtonInsideADungeonOnlySays) {
    // Opened from level 0, so the message checked below comes from being in a dungeon and not from
    // a lock.
    lockAtLevel(28, 0);
    runGameScene();
    GameSceneUI* ui = hud();
    // Any index other than 0 puts the player inside a dungeon.
    UserInfo::getInstance().fieldDungeonIdx = 5;
    ui->onClick_TopMenu(ui->getTopButton(GameSceneUI::TOP_TODO));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], Language::Lang("common_2669"));
    // The popup is built ahead of time and kept hidden, so the check is that it stays invisible,
    // not that it is absent.
    auto* todo = dynamic_cast<PopupBase*>(ui->getPrebuilt("TodoListPopup"));
    ASSERT_NE(todo, nullptr);
    EXPECT_FALSE(todo->isVisible());
}

// A reply that files mail lights the mailbox at once, and the gifts it records keep the dot on at
// the next refresh; the events dot follows its own setter.
TEST_F(HudTopBarTest, TheMailAndEventAlarmsLightTheirButtons) {
    runGameScene();
    GameSceneUI* ui = hud();
    UserInfo& user = UserInfo::getInstance();
    // Starts without gifts and redraws, so the mail dot is known to be off before the reply
    // arrives.
    user.setExistGift(0);
    ui->drawTopAlarm();
    platform::Sprite* mail = ui->getTopButton(GameSceneUI::TOP_MAILBOX)->icon;
    platform::Sprite* events = ui->getTopButton(GameSceneUI::TOP_EVENT)->icon;
    ASSERT_NE(mail, nullptr);
    ASSERT_NE(events, nullptr);
    ASSERT_FALSE(mail->isVisible());

    // Calls the hook in the way a server reply does. Besides lighting the dot it records a gift in
    // UserInfo, and without that record the next drawTopAlarm would turn the dot off again.
    MessageScreens::call(PacketManager::screens().setMailAlarm, true);
    EXPECT_TRUE(mail->isVisible());
    EXPECT_EQ(user.getExistGift(), 1);
    ui->drawTopAlarm();
    EXPECT_TRUE(mail->isVisible()) << "the recorded gifts keep it on";
    ui->setMailAlarm(false);
    EXPECT_FALSE(mail->isVisible());

    // The events dot is set directly through its own setter, with no redraw in between.
    ui->setEventAlarm(true);
    EXPECT_TRUE(events->isVisible());
    ui->setEventAlarm(false);
    EXPECT_FALSE(events->isVisible());
    user.setExistGift(0);
}

TEST_F(HudTopBarTest, TheTopButtonsCarryTheirTitlesAndFallBack) {
    runGameScene();
    GameSceneUI* ui = hud();
    ASSERT_EQ(ui->topButtons.size(), 4u);
    EXPECT_EQ(GameSceneUI::getTopButtonFrame(2), "common_guild.png");
    // There are only four buttons, so 9 lies outside the range. The frame then falls back to the
    // one for events and the title to "Default", so an unknown index still gives usable values.
    EXPECT_EQ(GameSceneUI::getTopButtonFrame(9), "common_event.png");
    EXPECT_EQ(GameSceneUI::getTopButtonTitle(9), "Default");
    EXPECT_EQ(ui->getTopButtonLabel(3)->getString(), Language::Lang("common_861"));
    // Each later button stands 50 points right of the one before.
    EXPECT_FLOAT_EQ(ui->getTopButton(0)->getPositionX(), 35.0f);
    // The distance runs from the right edge of the scaled bounding box, not from the button's
    // position, so a wider picture pushes the next button further right.
    EXPECT_FLOAT_EQ(ui->getTopButton(1)->getPositionX(), ui->getTopButton(0)->getBoundingBox().getMaxX() + 50.0f);
}

// Each top button stands on the strip's middle line at 0.7 with its title under it: events,
// to-do list, guild, mailbox.
TEST_F(HudTopBarTest, EachTopButtonCarriesItsTitleUnderItOnTheStripsLine) {
    runGameScene();
    GameSceneUI* ui = hud();
    ASSERT_NE(ui->topButtonStrip, nullptr);
    // The buttons stand 9.5 points above half the strip's height. It is worked out from the
    // strip's own size, so the check still holds if that height changes.
    const float line = 0.5f * ui->topButtonStrip->getContentSize().height + 9.5f;
    const char* titles[] = {"common_1149", "common_1054", "common_1736", "common_861"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ZubNode::ZubButtonItem* button = ui->getTopButton(i);
        platform::Label* title = ui->getTopButtonLabel(i);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(title, nullptr);
        EXPECT_FLOAT_EQ(button->getScale(), 0.7f);
        // With this anchor the x position is the button's left edge and the y position its middle,
        // which is what the line and the gap of 50 are measured against.
        EXPECT_EQ(button->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_FLOAT_EQ(button->getPositionY(), line);
        if (i > 0) EXPECT_FLOAT_EQ(button->getPositionX(), ui->getTopButton(i - 1)->getBoundingBox().getMaxX() + 50.0f);
        const platform::Rect box = button->getBoundingBox();
        EXPECT_EQ(title->getString(), Language::Lang(titles[i]));
        // The title is centred on the button and placed 6.5 points below its lower edge. The
        // bounding box already includes the 0.7 scale.
        EXPECT_EQ(title->getPosition(), Vec2(box.getMidX(), box.getMinY() - 6.5f));
        EXPECT_EQ(title->getColor(), platform::Color3B(247, 245, 235));
        EXPECT_FLOAT_EQ(title->getTTFConfig().fontSize, 18.0f);
    }
}

// The to-do dot lights for a daily quest of event type 0 of any period that has reached its
// step's goal; a step past the last one, or a quest of an event, lights nothing. The guild dot
// follows any of the guild's three flags.
TEST_F(HudTopBarTest, TheTodoDotFollowsTheFinishedDailyQuestsAndTheGuildDotItsFlags) {
    runGameScene();
    GameSceneUI* ui = hud();
    platform::Sprite* todo = ui->getTopButton(GameSceneUI::TOP_TODO)->icon;
    platform::Sprite* guildDot = ui->getTopButton(GameSceneUI::TOP_GUILD)->icon;
    ASSERT_NE(todo, nullptr);
    ASSERT_NE(guildDot, nullptr);
    auto& quests = GameManager::getInstance().quests().questDailyList;
    // Adds one quest with two steps, where step 1 asks for 5 and step 2 for 10. The list takes the
    // quest over, so the returned pointer is good only until the next clear.
    const auto addQuest = [&quests](int eventType, int period, int step, std::int64_t count) {
        auto* quest = new InfoQuestDaily();
        quest->setIdx(static_cast<int>(quests.size()) + 1);
        quest->setDailyType(period);
        quest->setLevel(step);
        quest->setCount(count);
        for (long long goal : {5LL, 10LL}) {
            QuestDailyLevel level;
            level.questCount = goal;
            level.setQuestType(eventType);
            quest->addLevel(level);
        }
        quests.adopt(quest);
        return quest;
    };
    // Step 1 with a count of 4 is one short of 5 and stays dark, while 5 lights the dot; step 2
    // needs 10. The two rows with a count of 100 are above both goals, so only the step past the
    // end or the event type can keep the dot off.
    const struct {
        const char* what;
        int eventType, period, step;
        std::int64_t count;
        bool lit;
    } cases[] = {
        {"a daily quest short of its goal", 0, 0, 1, 4, false},
        {"a daily quest at its goal", 0, 0, 1, 5, true},
        {"a weekly quest at step 0 counts as at step 1", 0, 1, 0, 5, true},
        {"a period-2 quest at its second step's goal", 0, 2, 2, 10, true},
        {"a quest past its last step", 0, 0, 3, 100, false},
        {"an event's daily quest", 1, 0, 1, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves one quest in the list per case, so a finished quest from an earlier case cannot
        // light the dot.
        quests.clear();
        InfoQuestDaily* quest = addQuest(c.eventType, c.period, c.step, c.count);
        // The dot is first set to the opposite of what is expected, so a redraw that does nothing
        // fails in every case.
        todo->setVisible(!c.lit);
        ui->drawTopAlarm();
        EXPECT_EQ(todo->isVisible(), c.lit);
        // For a quest of event type 0 the redraw also lifts step 0 to 1 in the quest itself, while
        // higher steps stay as they are, even the 3 that is past the end.
        if (c.eventType == 0) EXPECT_EQ(quest->getLevel(), std::max(c.step, 1));
    }
    quests.clear();

    InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    ASSERT_NE(guild, nullptr);
    // Pointers to the three setters, so one loop can raise the flags one by one.
    const std::vector<void (InfoGuild::*)(bool)> flags = {&InfoGuild::setAlarmInfo, &InfoGuild::setAlarmRaid,
                                                          &InfoGuild::setStanbyMember};
    // All three start off, as any one left on would keep the dot lit and hide a failure.
    for (auto flag : flags) (guild->*flag)(false);
    ui->drawTopAlarm();
    EXPECT_FALSE(guildDot->isVisible());
    // One flag is raised at a time and lowered again before the next, which shows that each one is
    // enough by itself.
    for (auto flag : flags) {
        (guild->*flag)(true);
        ui->drawTopAlarm();
        EXPECT_TRUE(guildDot->isVisible());
        (guild->*flag)(false);
    }
    // With the last flag lowered, one more redraw proves that the dot also goes out again.
    ui->drawTopAlarm();
    EXPECT_FALSE(guildDot->isVisible());
}

}  // namespace
