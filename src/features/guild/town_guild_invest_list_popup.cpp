/*
 * Builds a two-row menu from one table and sends both rows' buttons to a single handler, which
 * tells them apart by node name. The first row opens a new investment popup on the HUD with the
 * guild record held by UserInfo. The second fills the shared reward popup with three amounts read
 * from the game settings and shows it. The popup itself keeps just the record it was given and the
 * nodes made by initUI, so a tap depends on nothing left by an earlier one.
 */
#include "features/guild/town_guild_invest_list_popup.h"

#include <new>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/guild/town_guild_invest_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

using namespace guild_look;

constexpr const char* kMenuScreen = "TownGuildInvestListPopup";
// Row contents are placed from these two sizes: the texts at 0.7 and 0.4 of the height, the button
// from the right edge. A change here moves them along with the panel.
constexpr float kRowWidth = 640.0f;
constexpr float kRowHeight = 140.0f;
// What one donation yields: guild exp, guild points and item 407.
constexpr int kGuildRewardKind = 16;
constexpr int kItemRewardKind = 3;
constexpr int kDonateItem = 407;

// The name ties a row to its branch in onClick_Invest. The caption, text and button fields are
// language keys, looked up when initUI builds the row.
struct MenuRow {
    const char* caption;
    const char* text;
    const char* name;
    const char* button;
    TextButton::TYPE type;
};

// Order counts: initUI keeps the first row's button as investButton and the second's as
// donateButton.
constexpr MenuRow kMenuRows[2] = {
    {"common_460", "common_1271", "INVEST", "common_1603", TextButton::TYPE_GREEN},
    {"common_1798", "common_610", "DONATE", "common_430", TextButton::TYPE_PURPLE},
};

// The value is clamped to unsigned int first and to int second, which gives addReward the int
// count it is called with.
int settingCount(E_SETTING setting) {
    return checked_number::clampedValue<int>(checked_number::clampedValue<unsigned int>(GameManager::GetSettingValue(setting)));
}

}  // namespace

// With nothrow a failed allocation yields null instead of an exception, and that null goes on to
// initSharedPopup.
TownGuildInvestListPopup* TownGuildInvestListPopup::create() {
    return initSharedPopup(new (std::nothrow) TownGuildInvestListPopup);
}

// The record is stored before the popup shows, so getGuild already answers for the new guild once
// it is on screen.
void TownGuildInvestListPopup::showGuildInvestListPopup(InfoGuild* shown) {
    guild = shown;
    showPopup();
}

void TownGuildInvestListPopup::initUI() {
    platform::Scale9Sprite* background = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png",
                                                         platform::Size(740.0f, 1152.0f), kMenuScreen);
    background->setName("BG");
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);
    const platform::Size size = background->getContentSize();
    auto* close = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem*) { hidePopup(); });
    close->setName("close");
    close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    const platform::Size closeSize = close->getContentSize();
    close->setPosition(size.width - closeSize.width / 2.0f, size.height - closeSize.height / 2.0f);
    background->addChild(close);
    title = ui_nodes::label(Language::Lang("common_1310"), kFont, 36.0f, kDarkText);
    title->setPosition(size.width / 2.0f, size.height - 80.0f);
    background->addChild(title);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kMenuScreen);
    line->setPosition(size.width / 2.0f, title->getPositionY() - 50.0f);
    line->setScaleX(1.1f);
    background->addChild(line);

    for (int k = 0; k < 2; ++k) {
        const MenuRow& look = kMenuRows[k];
        platform::Scale9Sprite* row =
            ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(kRowWidth, kRowHeight), kMenuScreen);
        row->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        // The anchor is the row's top edge, so each row hangs from the line above it. With a panel
        // 1152 high the title sits at 1072 and the line at 1022, which puts the row tops at 972
        // and 817.
        row->setPosition(size.width / 2.0f, line->getPositionY() - 50.0f - static_cast<float>(k) * (kRowHeight + 15.0f));
        background->addChild(row);
        ZubNode::ZubLabel* caption = ui_nodes::label(Language::Lang(look.caption), kFont, 22.0f, kCaptionText);
        caption->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        caption->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        caption->setPosition(20.0f, kRowHeight * 0.7f);
        // Long translations shrink to this width: the text ends at 20 + 420 = 440 at most, short
        // of the button's left edge at 466.
        caption->setMaxScaleWidth(420.0f);
        row->addChild(caption);
        ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang(look.text), kFont, 26.0f, kDarkText);
        text->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        text->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        text->setPosition(20.0f, kRowHeight * 0.4f);
        text->setMaxScaleWidth(420.0f);
        row->addChild(text);
        TextButton* button = TextButton::create(look.type, platform::Size(154.0f, 90.0f),
                                                [this](ZubNode::ZubButtonItem* sender) { onClick_Invest(sender); });
        button->setName(look.name);
        button->setText(Language::Lang(look.button), 28.0f);
        if (button->label != nullptr) {
            button->label->enableOutline(platform::Color4B::BLACK, 1);
            button->label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
            button->label->setMaxScaleWidth(84.0f);
        }
        // The position is the button's centre: 640 - 77 - 20 = 543, which leaves a margin of 20 to
        // the right of the button.
        button->setPosition(kRowWidth - 154.0f / 2.0f - 20.0f, kRowHeight / 2.0f);
        row->addChild(button);
        (k == 0 ? investButton : donateButton) = button;
    }
}

void TownGuildInvestListPopup::onClick_Invest(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (sender == nullptr) return;
    const std::string& name = sender->getName();
    // These strings must match the names in kMenuRows; a sender with another name plays the sound
    // and does nothing more.
    if (name == "INVEST") {
        GameSceneUI* hud = GameSceneUI::getInstance();
        TownGuildInvestPopup* invest = TownGuildInvestPopup::create();
        if (hud == nullptr || invest == nullptr) return;
        // The popup joins the HUD's list before it is shown, because its drawInfo draws nothing
        // while the HUD does not list it.
        hud->addPopup(invest, false);
        invest->showGuildInvestPopup(UserInfo::getInstance().getGuildInfo());
    } else if (name == "DONATE") {
        RewardPopup* rewards = RewardPopup::shared();
        if (rewards == nullptr) return;
        // Rewards are added before showPopup, in the order exp, points, item. The first two share
        // kind 16 and differ by index, 1 and 2.
        rewards->addReward(kGuildRewardKind, 1, settingCount(E_SETTING::GUILD_DONATE_EXP), false);
        rewards->addReward(kGuildRewardKind, 2, settingCount(E_SETTING::GUILD_DONATE_POINT), false);
        rewards->addReward(kItemRewardKind, kDonateItem, settingCount(E_SETTING::GUILD_DONATE_ITEM), false);
        rewards->showPopup(Language::Lang("common_432"), Language::Lang("common_433"), RewardPopup::TYPE_GUILD_DONATE,
                           kDarkText);
    }
}
