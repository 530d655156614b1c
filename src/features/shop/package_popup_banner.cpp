// The package shop's banner: per tab a picture (downloaded from the address a language text holds,
// or packed when that text is empty), up to three texts and a countdown plate.
#include <algorithm>
#include <string>

#include "data/shop/info_new_timing_package.h"
#include "features/shop/package_popup.h"
#include "net/messages/loading/data_loading_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/contents_timer_kinds.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kBannerScreen = "package shop";
constexpr float kBannerMaxWidth = 500.0f;
const platform::Color3B kBannerTextColor{247, 245, 235};

// The language key whose text is the tab's picture address; null for a tab without one.
const char* bannerAddressKey(int tab) {
    switch (tab) {
        case PackagePopup::TAP_SUBSCRIPTION: return "banner_subscription";
        case PackagePopup::TAP_DAILY: return "banner_daily";
        case PackagePopup::TAP_WEEKLY: return "banner_weekly";
        case PackagePopup::TAP_MONTHLY: return "banner_monthly";
        case PackagePopup::TAP_LEVEL: return "banner_level";
        case PackagePopup::TAP_COSTUME: return "banner_costume";
        case PackagePopup::TAP_SPECIAL_EVENT_1: return "banner_special_event_1";
        case PackagePopup::TAP_SPECIAL_LIMIT: return "banner_special_limit";
        case PackagePopup::TAP_SPECIAL_EVENT_2: return "banner_special_event_2";
        case PackagePopup::TAP_SPECIAL_EVENT_3: return "banner_special_event_3";
        case PackagePopup::TAP_SPECIAL_EVENT_4: return "banner_special_event_4";
        // drawBanner treats null like an empty address and falls back to the packed picture.
        default: return nullptr;
    }
}

// How a banner label is set for a tab: its key, anchor, alignment, place, font size and width.
struct BannerLine {
    // Null marks an unused line, for which placeBannerLine does nothing.
    const char* key;
    platform::Vec2 anchor;
    platform::TextHAlignment align;
    float x;
    float y;
    float fontSize;  // 0 keeps the label's own
    float maxWidth;
    bool lineWidth;  // wraps at the width rather than shrinking to it
};

// Relies on drawBanner having hidden the label beforehand: an unused line returns early and so
// stays hidden, while a used one is shown as the last step.
void placeBannerLine(ZubNode::ZubLabel* label, const BannerLine& line) {
    if (label == nullptr || line.key == nullptr) return;
    label->setString(Language::Lang(line.key));
    label->setAnchorPoint(line.anchor);
    label->setAlignment(line.align);
    label->setPosition(line.x, line.y);
    // The size outlasts a tab change, so a label whose size differs between tabs needs one each
    // time. bannerText is given 25, 50 or 22; bannerTitle passes 0 and stays at the 50 it was made
    // with.
    if (line.fontSize > 0.0f) label->setTTFFontSize(line.fontSize);
    if (line.lineWidth) label->setMaxLineWidth(line.maxWidth);
    else label->setMaxScaleWidth(line.maxWidth);
    label->setVisible(true);
}

// The label starts hidden, and order 5 puts it above the picture and spinner but below the timer
// plate at 6. Null is passed on to the caller when no label could be made.
ZubNode::ZubLabel* bannerLabel(platform::Node* parent, float size) {
    ZubNode::ZubLabel* label = ui_nodes::label("", Language::CommonFont(), size, kBannerTextColor);
    if (label == nullptr) return nullptr;
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->setVisible(false);
    parent->addChild(label, 5);
    return label;
}

}  // namespace

void PackagePopup::buildBanner() {
    bannerLayer->setOpacity(0);
    // With cascading on, the layer's single opacity value also governs the picture, texts and
    // timer plate, so drawBanner can hide or show them together.
    bannerLayer->setCascadeOpacityEnabled(true);
    bannerTitle = bannerLabel(bannerLayer, 50.0f);
    bannerText = bannerLabel(bannerLayer, 50.0f);
    bannerNote = bannerLabel(bannerLayer, 22.0f);
    timerBox = ui_nodes::panel("res/ui/common/common_id_bg_1.png", platform::Size(240.0f, 32.0f), kBannerScreen);
    // Anchored at its right edge, so drawTime can keep a fixed gap to the banner's right side.
    timerBox->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    timerBox->setVisible(false);
    bannerLayer->addChild(timerBox, 6);
    timerLabel = ui_nodes::label("", Language::CommonFont(), 18.0f, kBannerTextColor);
    if (timerLabel) {
        // 220 of the plate's 240 leaves 10 free at either end, and (120, 16) is the plate's
        // centre.
        timerLabel->setMaxScaleWidth(220.0f);
        timerLabel->setPosition(120.0f, 16.0f);
        timerBox->addChild(timerLabel);
    }
}

// Places the texts for `tab` first, then settles the picture. The layer stays at opacity 0 until a
// picture is set: within this call for a packed one, in drawCdn for a downloaded one.
void PackagePopup::drawBanner() {
    if (bannerLayer == nullptr) return;
    for (ZubNode::ZubLabel* label : {bannerTitle, bannerText, bannerNote}) {
        if (label == nullptr) continue;
        label->setVisible(false);
        label->setMaxScaleWidth(kBannerMaxWidth);
    }
    const platform::Vec2 topLeft = platform::Vec2::ANCHOR_TOP_LEFT;
    const platform::Vec2 topRight = platform::Vec2::ANCHOR_TOP_RIGHT;
    const platform::Vec2 middle = platform::Vec2::ANCHOR_MIDDLE;
    const platform::Vec2 middleLeft = platform::Vec2::ANCHOR_MIDDLE_LEFT;
    const auto left = platform::TextHAlignment::LEFT;
    const auto right = platform::TextHAlignment::RIGHT;
    const auto centre = platform::TextHAlignment::CENTER;
    const auto lines = [&](BannerLine title, BannerLine text, BannerLine note) {
        placeBannerLine(bannerTitle, title);
        placeBannerLine(bannerText, text);
        placeBannerLine(bannerNote, note);
    };
    const BannerLine none{nullptr, middle, centre, 0.0f, 0.0f, 0.0f, kBannerMaxWidth, false};
    // Shared by the subscription, daily and monthly tabs. Both lines start at x = 30 and are held
    // to 500, so they end by 530.
    const auto leftPair = [&](const char* title, const char* text) {
        lines({title, topLeft, left, 30.0f, 220.0f, 0.0f, kBannerMaxWidth, false},
              {text, topLeft, left, 30.0f, 145.0f, 25.0f, kBannerMaxWidth, false}, none);
    };
    switch (tab) {
        case TAP_SUBSCRIPTION: leftPair("common_3028", "common_3029"); break;
        case TAP_DAILY: leftPair("daily_package_name", "daily_package_contents"); break;
        case TAP_WEEKLY:
            // The left pair mirrored: anchored on the right at 660, the lines grow leftwards and
            // at full width begin at 160.
            lines({"package_special_limit_art_4", topRight, right, 660.0f, 220.0f, 0.0f, kBannerMaxWidth, false},
                  {"package_special_limit_art_4_bottom", topRight, right, 660.0f, 145.0f, 25.0f, kBannerMaxWidth, false},
                  none);
            break;
        case TAP_MONTHLY: leftPair("package_special_limit_art_3", "package_special_limit_art_3_bottom"); break;
        case TAP_LEVEL:
            // Centred on x = 150 and held to 280, the three lines stay between 10 and 290.
            lines({"package_special_art_1", middle, centre, 150.0f, 210.0f, 0.0f, 280.0f, false},
                  {"package_special_art_1_bottom", middle, centre, 150.0f, 153.0f, 50.0f, 280.0f, false},
                  {"package_special_art_1_bottom_1", middle, centre, 150.0f, 95.0f, 0.0f, 280.0f, false});
            break;
        case TAP_SPECIAL_EVENT_3:
            lines({"package_special_item", middleLeft, left, 30.0f, 210.0f, 0.0f, 380.0f, false},
                  {"package_special_item_bottom", middleLeft, left, 30.0f, 140.0f, 22.0f, 380.0f, true}, none);
            break;
        case TAP_SPECIAL_LIMIT:
            if (timingPackage != nullptr && bannerTitle != nullptr) {
                std::string name = timingPackage->getName();
                // Each line break becomes a space, so the name stays on one line both here and as
                // the popup's title.
                std::replace(name.begin(), name.end(), '\n', ' ');
                bannerTitle->setString(name);
                bannerTitle->setAnchorPoint(middle);
                bannerTitle->setAlignment(centre);
                bannerTitle->setPosition(bannerLayer->getContentSize().width / 2.0f, 34.0f);
                bannerTitle->setVisible(true);
                if (titleLabel) titleLabel->setString(name);
            }
            break;
        // Special-event tabs 1, 2 and 4 have no texts here, so the labels stay hidden.
        default: break;
    }

    bannerSpinner->setVisible(true);
    bannerLayer->setOpacity(0);
    const char* addressKey = bannerAddressKey(tab);
    const std::string address = addressKey ? Language::Lang(addressKey) : std::string();
    // One name serves both sources: tab 2 gives "pacakge_banner_2", used as the packed picture's
    // file name or as the download's cache name. Its spelling is part of both, so a change here
    // also changes which files are looked up.
    const std::string cacheName = ZubUtils::format("pacakge_banner_%d", tab);
    if (address.empty()) {
        bannerImage->setTexture(ZubUtils::format("res/ui/event/%s.png", cacheName));
        bannerSpinner->setVisible(false);
        bannerLayer->setOpacity(255);
        return;
    }
    // The loader always answers, an empty path when the picture cannot be had; that lowers it.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The callback holds a reference, so the popup still exists if the answer arrives after it was
    // closed.
    const platform::RefPtr<PackagePopup> held(this);
    DataLoadingManager::getInstance()->resourceLoading(cacheName, address, [held](const std::string& path) {
        held->drawCdn(path);
    });
}

// Lowers the loading cover before the checks, so neither a closed shop nor a failed download can
// leave it up. It answers the showLoadingPopup call made in drawBanner.
void PackagePopup::drawCdn(const std::string& path) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // The picture belongs to the shop that asked for it; a closed shop only lifts the cover.
    if (!hudLists(this) || path.empty()) return;
    bannerSpinner->setVisible(false);
    // Undoes the 0 that drawBanner set for the time of the download.
    bannerLayer->setOpacity(255);
    bannerImage->setTexture(path);
}

// Runs on opening, on a tab change and each second. The elapsed time is ignored because the
// remaining time is read afresh, so a late tick adds no drift.
void PackagePopup::drawTime(float) {
    if (timerBox == nullptr || bannerLayer == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    int seconds = 0;
    switch (tab) {
        case TAP_SUBSCRIPTION:
        case TAP_LEVEL:
        case TAP_COSTUME: timerBox->setVisible(false); return;
        case TAP_DAILY: seconds = user.getCoolTime(contents_timer::kDailyResetTimer); break;
        case TAP_MONTHLY: seconds = user.getCoolTime(12); break;
        case TAP_SPECIAL_EVENT_1: seconds = user.getEventTime(3); break;
        // Reads the offer given to showPopup; without one the plate shows zero.
        case TAP_SPECIAL_LIMIT: seconds = timingPackage ? static_cast<int>(timingPackage->getTimer()) : 0; break;
        case TAP_SPECIAL_EVENT_2: seconds = user.getEventTime(26); break;
        case TAP_SPECIAL_EVENT_3: seconds = user.getEventTime(27); break;
        case TAP_SPECIAL_EVENT_4: seconds = user.getEventTime(28); break;
        // The weekly tab lands here, as would a tab value with no case above.
        default: seconds = user.getCoolTime(13); break;
    }
    const platform::Size banner = bannerLayer->getContentSize();
    // A fraction of the banner's height of 304: 0.08 puts the plate's centre near the bottom at
    // about 24, 0.9 near the top at about 274 and 0.92 at about 280. The limited tab needs the
    // high place because its name stands at 34.
    float height = 0.08f;
    if (isHaveBonusPackage()) height = 0.9f;
    else if (tab == TAP_SPECIAL_LIMIT) height = 0.92f;
    timerBox->setVisible(true);
    timerBox->setPosition(0.98f * banner.width, height * banner.height);
    if (timerLabel) {
        // The language text is itself the format, so each translation must take the one time text
        // passed in. Clamping turns an expired timer of -5 into 0.
        timerLabel->setString(ZubUtils::format(
            Language::Lang("common_459").c_str(),
            ZubUtils::convertNumberToTime(std::max(seconds, 0), ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES)));
    }
}
