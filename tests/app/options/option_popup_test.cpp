/*
 * Opens the option popup and checks its menu grid, its volume sliders and what its buttons start.
 * Most menu actions are reached by giving onClick_OptionButton() a button built in the test, whose
 * tag alone picks the action, and questions are then answered through the popup manager's
 * callbacks. Volumes, user state, language and stored values are shared between tests, so each
 * test first sets those it relies on. introScenes() tells whether an action stayed in the game,
 * with 0, or started over at the intro, with 1.
 */
#include "app/options/option_popup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/options/options_fixture.h"
#include "build_settings.h"
#include "data/game_manager.h"
#include "net/global.h"
#include "net/sound_manager.h"
#include "net/zub_native.h"
#include "platform/android/java_bridge.h"
#include "platform/io/user_default.h"
#include "platform/render/texture2d.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/slider.h"
#include "state/user_info.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_aes256.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/system_popup_parts.h"

namespace {

class OptionPopupTest : public options_test::OptionsTest {
protected:
    OptionPopup* open() {
        OptionPopup* popup = OptionPopup::create();
        hud()->addPopup(popup, true);
        return popup;
    }

    static std::string iconName(const platform::Sprite* icon) {
        // Keeps what follows the last slash. Without a slash rfind gives npos, and npos + 1 wraps
        // round to 0, so the whole string is kept.
        const std::string& path = icon->getTexture()->getPath();
        return path.substr(path.rfind('/') + 1);
    }

    // A finger on the slider at that fraction of its width, moved to another, then lifted or cancelled.
    void drag(platform::Slider* slider, float from, float to, bool cancelled) {
        // The fractions become points in the slider's own space and then in the world, so a drag
        // to 0.4 ends at 40 percent of the width wherever the popup stands.
        const float width = slider->getContentSize().width;
        const platform::Vec2 start = slider->convertToWorldSpace(platform::Vec2(width * from, 10.0f));
        const platform::Vec2 end = slider->convertToWorldSpace(platform::Vec2(width * to, 10.0f));
        down(start);
        move(end);
        // Both endings happen at the same point, so a different result can only come from lifting
        // as against cancelling.
        if (cancelled) {
            cancel(end);
        } else {
            up(end);
        }
    }
};

TEST_F(OptionPopupTest, TheGridPlacesTheFiveMenuKindsTwoToARow) {
    OptionPopup* popup = open();
    const std::vector<ZubNode::ZubButtonItem*>& buttons = popup->getMenuButtons();
    ASSERT_EQ(buttons.size(), 5u);
    const float width = popup->getBackground()->getContentSize().width;
    struct Place {
        int kind;
        float x;
        int row;
    };
    // Columns stand at 30 and 70 percent of the background's width, rounded down. The row is the
    // index divided by two, so the fifth button, index 4, starts row 2 on the left.
    const Place places[] = {{OptionPopup::LANGUAGE, std::floor(width * 0.3f), 0},
                            {OptionPopup::LOG_OUT, std::floor(width * 0.7f), 0},
                            {OptionPopup::SERVER, std::floor(width * 0.3f), 1},
                            {OptionPopup::PRIVACY_POLICY, std::floor(width * 0.7f), 1},
                            {OptionPopup::PERSONAL_INFO, std::floor(width * 0.3f), 2}};
    // The first button's height is the base, so the loop checks the 100 units between rows and
    // leaves the grid as a whole free to move.
    const float rowZero = buttons[0]->getPositionY();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->getTag(), places[i].kind) << i;
        EXPECT_FLOAT_EQ(buttons[i]->getPositionX(), places[i].x) << i;
        EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), rowZero - 100.0f * static_cast<float>(places[i].row)) << i;
        EXPECT_FLOAT_EQ(buttons[i]->getContentSize().width, 246.0f);
    }
}

TEST_F(OptionPopupTest, TheVolumesShowTheirWholePercentAndAnIconOffOnlyAtZero) {
    struct Case {
        float music, effect;
        const char* musicText;
        const char* musicIcon;
        const char* effectText;
        const char* effectIcon;
    };
    // The percent is cut, not rounded: 0.999 shows 99%. 0.01f is stored slightly below 0.01, so
    // its 1% also depends on multiplying in float, where the product rounds to 1; in double it
    // would be cut to 0.
    for (const Case& c : {Case{0.999f, 0.0f, "99%", "option_bgm_on.png", "0%", "option_sound_off.png"},
                          Case{0.0f, 0.5f, "0%", "option_bgm_off.png", "50%", "option_sound_on.png"},
                          Case{1.0f, 0.01f, "100%", "option_bgm_on.png", "1%", "option_sound_on.png"}}) {
        SoundManager::SetSoundBgmVol(c.music);
        SoundManager::SetSoundEffectVol(c.effect);
        OptionPopup* popup = open();
        EXPECT_EQ(popup->getBgmPercentLabel()->getString(), c.musicText) << c.music;
        EXPECT_EQ(iconName(popup->getBgmIcon()), c.musicIcon) << c.music;
        EXPECT_EQ(popup->getEffectPercentLabel()->getString(), c.effectText) << c.effect;
        EXPECT_EQ(iconName(popup->getEffectIcon()), c.effectIcon) << c.effect;
        // stoi stops at the percent sign, so "99%" gives 99 and the slider has to agree with the
        // label.
        EXPECT_EQ(popup->getBgmSlider()->getPercent(), std::stoi(c.musicText));
        popup->hidePopup();
    }
}

TEST_F(OptionPopupTest, AMusicDragAppliesEvenWhenCancelledAnEffectDragOnlyWhenItEnds) {
    SoundManager::SetSoundBgmVol(1.0f);
    SoundManager::SetSoundEffectVol(1.0f);
    OptionPopup* popup = open();

    // The label follows the finger at once and shows 25%, but the effect volume waits for the
    // finger to be lifted, so after a cancel it is still 1.
    drag(popup->getEffectSlider(), 0.9f, 0.25f, true);
    EXPECT_EQ(popup->getEffectPercentLabel()->getString(), "25%");
    EXPECT_FLOAT_EQ(SoundManager::GetSoundEffectVol(), 1.0f);
    EXPECT_EQ(iconName(popup->getEffectIcon()), "option_sound_on.png");

    drag(popup->getEffectSlider(), 0.9f, 0.0f, false);
    EXPECT_FLOAT_EQ(SoundManager::GetSoundEffectVol(), 0.0f);
    EXPECT_FLOAT_EQ(platform::UserDefault::getInstance().getFloatForKey("DATA_EFFECT", 1.0f), 0.0f);
    EXPECT_EQ(iconName(popup->getEffectIcon()), "option_sound_off.png");

    // Music is applied as the finger moves, so the cancel comes too late to keep the old volume
    // and 0.4 stays.
    drag(popup->getBgmSlider(), 0.9f, 0.4f, true);
    EXPECT_FLOAT_EQ(SoundManager::GetSoundBgmVol(), 0.4f);
    EXPECT_EQ(popup->getBgmPercentLabel()->getString(), "40%");
}

TEST_F(OptionPopupTest, ADataResetAsksFirstThenForgetsTheTablesAndStartsOver) {
    OptionPopup* popup = open();
    UserInfo::getInstance().setIsReLoadData(false);
    UserInfo::getInstance().setPubDungeonFloorNum(4);
    // The grid has no button of this kind, so one is built here. Its image only makes it a valid
    // node; the tag decides the action.
    ZubNode::ZubButtonItem* reset = ZubNode::ZubButtonItem::createSprite("res/ui/option/option_help.png", {});
    reset->setTag(OptionPopup::DATA_RESET);
    popup->onClick_OptionButton(reset);
    ASSERT_TRUE(manager()->isAlertPopup());
    EXPECT_EQ(introScenes(), 0);

    manager()->alertPopupCB(manager()->getAlertButtonYes());
    // The stored text is compared with a new encryption of "0", which works only as long as the
    // same input encrypts to the same text each time.
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("dt"), ZubAes256::Encrypt("0"));
    EXPECT_TRUE(UserInfo::getInstance().getIsReLoadData());
    EXPECT_EQ(UserInfo::getInstance().getPubDungeonFloorNum(), 0u);
    // The new intro is counted after a step because the scene change needs a frame to take effect.
    step(0.0f);
    EXPECT_EQ(introScenes(), 1);
}

TEST_F(OptionPopupTest, ChoosingTheStoredServerOnlyToastsAnotherOneSwitchesAndStartsOver) {
    hud();
    // Nothing stored: every choice reads as the stored server.
    platform::UserDefault::getInstance().deleteValueForKey("SERVER");
    OptionPopup::onSelectServer(2);
    EXPECT_EQ(runningToast(), "COMMON_2424");
    EXPECT_EQ(introScenes(), 0);

    Global::Instance()->Web()->SetHeaderServer(1);
    OptionPopup::onSelectServer(1);
    EXPECT_EQ(introScenes(), 0);
    // Both values are first set to something other than what is expected below; without that, the
    // checks would pass even if the switch cleared nothing.
    UserInfo::getInstance().setRestart(true);
    UserInfo::getInstance().setPubDungeonFloorNum(4);
    OptionPopup::onSelectServer(3);
    EXPECT_EQ(Global::Instance()->Web()->headerServer(), 3u);
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("SERVER", 0), 3);
    // The new server's intro logs in afresh: no automatic restart, no pub floor carried over.
    EXPECT_FALSE(UserInfo::getInstance().getRestart());
    EXPECT_EQ(UserInfo::getInstance().getPubDungeonFloorNum(), 0u);
    EXPECT_EQ(introScenes(), 1);
}

TEST_F(OptionPopupTest, AChangedLanguageStartsOverAtTheIntroEvenWhenItsTextsFailToLoad) {
    OptionPopup* popup = open();
    Language::SetLanguage(0);
    UserInfo::getInstance().setRestart(true);
    ZubNode::ZubButtonItem* language = ZubNode::ZubButtonItem::createSprite("res/ui/option/option_help.png", {});
    language->setTag(OptionPopup::LANGUAGE);
    popup->onClick_OptionButton(language);
    ASSERT_TRUE(manager()->isSelectLanguagePopup());

    // Keeping the language closes the choice and stays.
    ZubNode::ZubButtonItem* yes = ZubNode::ZubButtonItem::createSprite("res/ui/option/option_help.png", {});
    // The manager reads the answer from the tag, so any button with kYesTag will do. No other
    // language has been picked yet, so this answer keeps the current one.
    yes->setTag(system_popup::kYesTag);
    manager()->selectLanguagePopupCB(yes);
    EXPECT_FALSE(manager()->isSelectLanguagePopup());
    EXPECT_FALSE(manager()->isLoadingPopup());
    EXPECT_EQ(introScenes(), 0);

    // A pass already running refuses the language load, which then reports a failure.
    popup->onClick_OptionButton(language);
    ZubNode::ZubButtonItem* korean = ZubNode::ZubButtonItem::createSprite("res/ui/option/option_help.png", {});
    korean->setTag(10);
    // The pick only marks the language and the yes button then acts on it, so the two calls have
    // to come in this order.
    manager()->checkSelectLanguage(korean);
    GameManager::getInstance().SetDataLoadingProgress(true);
    manager()->selectLanguagePopupCB(yes);
    EXPECT_TRUE(manager()->isLoadingPopup());
    EXPECT_EQ(introScenes(), 0);
    // The failure report waits on the main thread. Until it is delivered the loading popup stays
    // up and no intro starts; delivering it closes the popup, clears the restart flag and starts
    // over.
    support::settleMainThread();
    GameManager::getInstance().SetDataLoadingProgress(false);
    Language::SetLanguage(0);
    EXPECT_FALSE(manager()->isLoadingPopup());
    EXPECT_FALSE(UserInfo::getInstance().getRestart());
    EXPECT_EQ(introScenes(), 1);
}

TEST_F(OptionPopupTest, TheLogOutQuestionNamesTheGuestAccountOnlyWhenTheGuestLoginIsStored) {
    OptionPopup* popup = open();
    ZubNode::ZubButtonItem* logOut = ZubNode::ZubButtonItem::createSprite("res/ui/option/option_help.png", {});
    logOut->setTag(OptionPopup::LOG_OUT);
    struct Case {
        const char* name;
        int stored;  // -2: nothing stored
        const char* message;
    };
    // The guest login is stored as 0, so a missing value must not be read as 0: the unset case
    // expects the same question as a kit account. The -2 only marks that case in the table and is
    // not written to the store.
    for (const Case& c : {Case{"guest", 0, "COMMON_1706"}, Case{"unset", -2, "COMMON_605"},
                          Case{"kit account", 1, "COMMON_605"}}) {
        if (c.stored == -2) {
            platform::UserDefault::getInstance().deleteValueForKey("AUTO_LOGIN_TYPE");
        } else {
            ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", c.stored, true);
        }
        popup->onClick_OptionButton(logOut);
        ASSERT_TRUE(manager()->isAlertPopup()) << c.name;
        EXPECT_EQ(manager()->getAlertTitleLable()->getString(), "COMMON_604") << c.name;
        EXPECT_EQ(manager()->getAlertContentLable()->getString(), c.message) << c.name;
        // Hidden after each case, so the next isAlertPopup() check can only pass on a newly opened
        // question.
        manager()->hideAlertPopup();
    }
    EXPECT_EQ(introScenes(), 0);
}

TEST_F(OptionPopupTest, TheHelpMailNamesThePlayerAndTheVersionInItsBody) {
    OptionPopup* popup = open();
    Language::TextTable texts = testing_support::currentTexts();
    // Each text is replaced by its own number or a short word in brackets, which makes the order
    // of the parts visible in the body: 14, 10, name, version, 22, 21. The rest of the table is
    // kept.
    for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
             {"common_63", "SUBJECT"}, {"common_14", "[14]"}, {"common_10", "[10]"}, {"common_12", "[name %s]"},
             {"common_15", "[version %s]"}, {"common_22", "[22]"}, {"common_21", "[21]"}}) {
        texts[key] = text;
    }
    Language::SetTextTable(0, texts);
    UserInfo::getInstance().setNickname("Aria");
    platform::JavaBridge& bridge = platform::JavaBridge::getInstance();
    constexpr const char* kMailSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    bridge.defineStaticMethod(platform::JavaBridge::kActivityClass, "SendEmail", kMailSignature);
    popup->onClick_HelpButton(nullptr);
    const std::vector<platform::JavaCall> mails = bridge.callsTo("SendEmail");
    // The bridge method and the nickname are shared state. They are put back before ASSERT_EQ,
    // which leaves the test at once when it fails.
    bridge.removeStaticMethod(platform::JavaBridge::kActivityClass, "SendEmail", kMailSignature);
    UserInfo::getInstance().setNickname("");
    ASSERT_EQ(mails.size(), 1u);
    const std::string body =
        "[14][10][name Aria][version " + std::string(ZubNative::GetGameVersion()) + "][22][21]";
    EXPECT_EQ(mails[0].arguments, (std::vector<platform::JavaValue>{std::string(BuildSettings::kSupportEmail),
                                                                   std::string("SUBJECT"), body}));
}

TEST_F(OptionPopupTest, AKindOutsideTheMenuOnlyRedrawsTheVolumes) {
    OptionPopup* popup = open();
    SoundManager::SetSoundBgmVol(0.3f);
    ZubNode::ZubButtonItem* stray = ZubNode::ZubButtonItem::createSprite("res/ui/option/option_help.png", {});
    // Tag 10 belongs to none of the menu kinds. The volume was changed after the popup had opened,
    // so the 30% can only come from a redraw caused by this click.
    stray->setTag(10);
    popup->onClick_OptionButton(stray);
    EXPECT_EQ(popup->getBgmPercentLabel()->getString(), "30%");
    EXPECT_FALSE(manager()->isAlertPopup());
    EXPECT_EQ(introScenes(), 0);
}

}  // namespace
