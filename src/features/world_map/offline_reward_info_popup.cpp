/*
 * Shows what the away reward pays per minute at the player's current account level, in a small
 * panel that is built once and refilled on each opening. A factory registered during static
 * initialisation lets the HUD make it, and initUI lays out the icons and placeholder values.
 * showPopup then calls redraw, which looks up the level and its growth row again, so a level
 * gained between two openings is reflected. The numbers come from UserInfo, the settings and the
 * growth tables, with no request to the server.
 */
#include "features/world_map/offline_reward_info_popup.h"

#include <new>

#include "data/e_reward_type.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_account_data.h"
#include "features/world_map/offline_reward_popup.h"
#include "features/world_map/world_map_widgets.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr const char* kInfoFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kInfoBrown(84, 52, 36);
constexpr const char* kValueFont = "fonts/font_bm.fnt";
constexpr float kValueSize = 44.0f;

// The bool exists for its initialiser, which files create() under kName so that GameSceneUI can
// build the popup by name.
const bool offlineRewardInfoPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(OfflineRewardInfoPopup::kName, []() -> platform::Node* { return OfflineRewardInfoPopup::create(); });
    return true;
}();

// A value in the bitmap font, else in the popup's own font.
ZubNode::ZubLabel* valueLabel(platform::Node* parent, const platform::Vec2& position) {
    // "+0" is a placeholder until redraw writes the rate. The fallback below can itself return
    // null, which is why redraw tests the labels before writing to them.
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithBMFont("+0", kValueFont);
    if (label == nullptr)
        return OfflineRewardPopup::createPopupLabel(parent, "+0", kInfoFont, static_cast<int>(kValueSize),
                                                    platform::Color3B::WHITE, position, platform::Vec2(0.0f, 0.5f));
    label->setBMFontFilePath(kValueFont, platform::Vec2::ZERO, kValueSize);
    label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

}  // namespace

OfflineRewardInfoPopup* OfflineRewardInfoPopup::create() {
    // The nothrow form hands a failed allocation to initSharedPopup as null instead of throwing.
    return initSharedPopup(new (std::nothrow) OfflineRewardInfoPopup);
}

void OfflineRewardInfoPopup::initUI() {
    panel = world_map_ui::slice("res/ui/common/small_popup/common_spopup_bg_2.png", platform::Size(660, 670));
    panel->setPosition(visibleSize.width / 2, visibleSize.height * 0.575f);
    addChild(panel);
    const platform::Size size = panel->getContentSize();
    if (auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            hidePopup();
        })) {
        close->setName("CLOSE");
        close->setPosition(size.width - 24, size.height - 28);
        panel->addChild(close, 10);
    }
    const platform::Vec2 middle(0.5f, 0.5f);
    const platform::Vec2 left(0.0f, 0.5f);
    // Positions from here on are in the panel's own coordinates, so x 330 is the middle of its 660
    // width. The text stays empty until redraw knows the level.
    titleLabel = OfflineRewardPopup::createPopupLabel(panel, "", kInfoFont, 36, kInfoBrown, platform::Vec2(330, 576), middle);
    platform::Sprite* line = world_map_ui::sprite("res/ui/common/small_popup/common_spopup_line_1.png");
    line->setPosition(size.width / 2, 530);
    panel->addChild(line);
    const auto icon = [this](int type, int index, float y) {
        platform::Sprite* made = world_map_ui::sprite(GameManager::GetRewardIconPath(type, index, false));
        made->setScale(2.0f);
        made->setPosition(184, y);
        panel->addChild(made);
    };
    icon(static_cast<int>(E_REWARDTYPE::GOODS), 1, 424);
    icon(static_cast<int>(E_REWARDTYPE::ACCOUNT_EXP), 0, 292);
    // Formatted once at build time and left alone by redraw. The text common_120 has to take
    // exactly one integer.
    const std::string perMinutes = ZubUtils::format(
        Language::Lang("common_120").c_str(), GameManager::GetSettingInt(E_SETTING::OFFLINE_REWARD_MIN_TIME));
    OfflineRewardPopup::createPopupLabel(panel, perMinutes, kInfoFont, 24, kInfoBrown, platform::Vec2(344, 458), left);
    OfflineRewardPopup::createPopupLabel(panel, perMinutes, kInfoFont, 24, kInfoBrown, platform::Vec2(344, 326), left);
    // Each value sits under its per-minutes caption and beside its icon: gold at 458, 408 and 424,
    // experience at 326, 274 and 292. Move the three together.
    goldLabel = valueLabel(panel, platform::Vec2(344, 408));
    expLabel = valueLabel(panel, platform::Vec2(344, 274));
    platform::Sprite* lower = world_map_ui::sprite("res/ui/common/small_popup/common_spopup_line_2.png");
    lower->setPosition(size.width / 2, 192);
    panel->addChild(lower);
    OfflineRewardPopup::createPopupLabel(panel, Language::Lang("common_1855"), kInfoFont, 32, kInfoBrown,
                                         platform::Vec2(330, 120), middle);
}

void OfflineRewardInfoPopup::showPopup() {
    // A second call while the popup is open would otherwise start the opening action again.
    if (isVisible()) return;
    PopupBase::showPopup();
    if (panel != nullptr) ZubAction::ShowPopup(panel, false);
    redraw();
}

void OfflineRewardInfoPopup::redraw() {
    const int level = UserInfo::getInstance().getAccountLevel();
    if (titleLabel != nullptr) titleLabel->setString(ZubUtils::format(Language::Lang("common_131").c_str(), level));
    const InfoAccountData* account = GameManager::getInstance().growth().GetAccountData(level, true);
    // Without a growth row the title still shows the new level, while both rates keep their last
    // text, or "+0" if none was ever written.
    if (account == nullptr) return;
    // One decimal is kept, so a rate of 12.34 reads "+12.3".
    if (goldLabel != nullptr) goldLabel->setString(ZubUtils::format("+%.1f", account->getOfflineGoldMin()));
    if (expLabel != nullptr) expLabel->setString(ZubUtils::format("+%.1f", account->getOfflineExpMin()));
}

void OfflineRewardInfoPopup::hidePopup() {
    if (isVisible()) PopupBase::hidePopup();
}
