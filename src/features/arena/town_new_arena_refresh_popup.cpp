/*
 * Builds the popup's controls once in initUI, then showPopup(type, count) stores the state that
 * onClick_OK later checks and fills in the texts. The count belongs to the refresh being asked
 * about, so the label and the limit check both treat it as one more than the paid refreshes
 * already used. Nothing is paid or refreshed here: the popup's only result is whether the hide
 * callback is still set when hidePopup runs.
 */
#include "features/arena/town_new_arena_refresh_popup.h"

#include <new>
#include <string>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/arena/arena_hub_look.h"
#include "features/arena/town_new_arena_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kRefreshScreen = "TownNewArenaRefreshPopup";
constexpr const char* kButton = "res/ui/common/common_btn_1.png";
const platform::Size kButtonSize(230.0f, 108.0f);
const platform::Color3B kBrown(94, 72, 50);
// Index handed to getGoods to read the player's held gems; it is not a price.
constexpr int kRefreshGems = 2;

// Makes one of the two buttons, so both share picture, size, press scaling and label style. The
// label is placed at half of kButtonSize, 115 by 54, which centres it only while setTextureSize
// uses the same size.
ZubNode::ZubSpriteButton* popupButton(const char* name, const char* textKey, float x, float y,
                                      ZubNode::ZubButtonItem::Listener listener) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(kButton, std::move(listener));
    button->setName(name);
    button->setTextureSize(kButtonSize);
    button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    button->setPosition(x, y);
    ZubNode::ZubLabel* text = ui_nodes::outlinedLabel(Language::Lang(textKey), 28.0f, platform::Color3B::WHITE);
    text->setPosition(kButtonSize.width * 0.5f, kButtonSize.height * 0.5f);
    button->addChild(text, 2);
    return button;
}

}  // namespace

TownNewArenaRefreshPopup* TownNewArenaRefreshPopup::create() { return initSharedPopup(new (std::nothrow) TownNewArenaRefreshPopup); }

void TownNewArenaRefreshPopup::initUI() {
    panel = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_1.png", kRefreshScreen);
    panel->setName("panel");
    panel->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(panel);
    const platform::Size size = panel->getContentSize();
    titleLabel = ui_nodes::outlinedLabel(Language::Lang("common_3225"), 40.0f, platform::Color3B::WHITE);
    titleLabel->setName("title");
    titleLabel->setPosition(size.width * 0.5f, size.height * 0.84f);
    panel->addChild(titleLabel);
    countLabel = ui_nodes::label("", arena_hub_look::kFont, 24.0f, platform::Color3B::BLACK);
    countLabel->setName("count");
    countLabel->setPosition(size.width * 0.5f, titleLabel->getPositionY() - 50.0f);
    panel->addChild(countLabel);
    messageLabel = ui_nodes::label("", arena_hub_look::kFont, 28.0f, kBrown);
    messageLabel->setName("message");
    messageLabel->setMaxLineWidth(size.width * 0.6f);
    messageLabel->setPosition(size.width * 0.5f, size.height * 0.56f);
    panel->addChild(messageLabel);
    cancelButton = popupButton("cancel", "common_1507", size.width * 0.3f, size.height * 0.25f,
                               [this](ZubNode::ZubButtonItem* sender) { onClick_Cancel(sender); });
    panel->addChild(cancelButton);
    okButton = popupButton("ok", "common_1733", size.width * 0.7f, size.height * 0.25f,
                           [this](ZubNode::ZubButtonItem* sender) { onClick_OK(sender); });
    panel->addChild(okButton);
}

// The base call comes first because the labels are null until initUI has run. Type and count are
// stored before the null check, so onClick_OK sees the new values even if the texts could not be
// filled.
void TownNewArenaRefreshPopup::showPopup(TYPE shownType, unsigned count) {
    PopupBase::showPopup();
    type = shownType;
    refreshCount = count;
    if (countLabel == nullptr || messageLabel == nullptr) return;
    // Set on each show, so a free refresh hides a count left by an earlier paid one.
    countLabel->setVisible(type == TYPE_PAID);
    if (type == TYPE_PAID) {
        // Paid refreshes used and allowed.
        const int used = static_cast<int>(count) - 1;
        countLabel->setString(ZubUtils::format(Language::Lang("common_3234").c_str(), std::to_string(used).c_str(),
                                               std::to_string(GameManager::GetSettingInt(E_SETTING::ARENA_DAILY_CHANGE_COUNT)).c_str()));
        messageLabel->setString(Language::Lang("common_3226"));
    } else {
        messageLabel->setString(Language::Lang("common_3233"));
    }
}

void TownNewArenaRefreshPopup::onClick_Cancel(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(arena_hub_look::kButtonSound);
    // The callback is cleared before hiding; in the other order the hide would run it and Cancel
    // would refresh.
    setHideCallback({});
    hidePopup();
}

void TownNewArenaRefreshPopup::onClick_OK(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(arena_hub_look::kButtonSound);
    if (type == TYPE_PAID) {
        // Both sides are widened to long long, so the unsigned count is not compared with a signed
        // setting and the + 1 cannot overflow. With a setting of 5, count 5 passes (4 used) and
        // count 6 is refused (5 used). A refusal leaves the popup open with its callback intact.
        if (static_cast<long long>(refreshCount) >=
            static_cast<long long>(GameManager::GetSettingInt(E_SETTING::ARENA_DAILY_CHANGE_COUNT)) + 1) {
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_3235"));
            return;
        }
        const auto held = static_cast<long long>(UserInfo::getInstance().getGoods(kRefreshGems));
        // The limit check has already kept the count at or below an int setting, so the clamp only
        // changes the type here. Holding exactly the price is enough to go on.
        const int count = clampedNumber<int>(refreshCount, NumberSource{"arena refresh", "refresh count"});
        if (held < TownNewArenaPopup::refreshPrice(count)) {
            PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                        Language::Lang("common_611"), {}, {});
            setHideCallback({});
            hidePopup();
            return;
        }
    }
    // Reached by a free refresh without any check and by a paid one that passed both; the callback
    // is still set, so hiding carries out the refresh.
    hidePopup();
}
