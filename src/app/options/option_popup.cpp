/*
 * Builds the options window once in initUI and refreshes just its volume controls after that. Both
 * volume rows share one event handler, which writes to SoundManager when a drag finishes;
 * drawOptionPopup reads the volumes back from there whenever the window is shown or a menu action
 * returns. The grid buttons share one click handler too, told apart by the kind stored in each
 * button's tag. The build order matters: the background and the menu node have to exist before the
 * rows, grid and footer, which measure and attach to them.
 */
#include "app/options/option_popup.h"

#include <cmath>

#include "build_settings.h"
#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "net/zub_native.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/slider.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_create.h"
#include "ui/popup_text.h"

namespace {

constexpr const char* kOptionButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kOptionBackground = "res/ui/common/small_popup/common_spopup_bg_2.png";
constexpr const char* kOptionClose = "res/ui/common/popup/common_popup_x.png";
constexpr const char* kOptionTrack = "res/ui/option/option_volume_line.png";
constexpr const char* kOptionThumb = "res/ui/option/option_volume_bar.png";
constexpr const char* kOptionMenuButton = "res/ui/common/common_btn_1.png";
constexpr const char* kOptionCommunityButton = "res/ui/common/common_btn_2.png";
const platform::Color3B kOptionTitleBrown(94, 72, 50);
const platform::Color3B kOptionValueOrange(187, 114, 61);
const platform::Color3B kOptionLight(247, 245, 235);
// Only the height is fixed here; the width comes from the background image. At 990 the music row
// sits at 0.83 of it, y 821.7, and the effects row one gap lower, at 741.7.
constexpr float kOptionHeight = 990.0f;
constexpr float kOptionRowGap = 80.0f;

// The grid's kinds and labels, in order; the two literal labels read the same in every language.
struct OptionMenuEntry {
    OptionPopup::E_OPTIONMENU kind;
    const char* label;
    // True when label is a language key to look up, false when it is the text to show as it
    // stands.
    bool textKey;
};
// The order decides the place in the grid: left, right, then the next row down. Adding a row here
// is enough for a new button, since onClick_OptionButton already has a case for every kind in the
// enum.
constexpr OptionMenuEntry kOptionMenu[] = {
    {OptionPopup::LANGUAGE, "common_2538", true},
    {OptionPopup::LOG_OUT, "common_604", true},
    {OptionPopup::SERVER, "common_2419", true},
    {OptionPopup::PRIVACY_POLICY, "隐私政策", false},
    {OptionPopup::PERSONAL_INFO, "个人信息\n收集清单", false},
};

// Only a volume of exactly zero gets the "off" picture, so a stored 0.004 shows 0% beside an "on"
// icon. A slider at 0 gives 0 / 100, which is exactly zero: optionIconName("bgm", 0.0f) is
// "res/ui/option/option_bgm_off.png".
std::string optionIconName(const char* kind, float volume) {
    return ZubUtils::format("res/ui/option/option_%s_%s.png", kind, volume == 0.0f ? "off" : "on");
}

// The slider's percent of a volume: its integer part, so 0.999 reads 99.
int optionPercentOf(float volume) { return static_cast<int>(volume * 100.0f); }

// The icons are null until buildVolumeRows has run.
void optionSetIcon(platform::Sprite* icon, const std::string& name) {
    if (icon != nullptr) icon->setTexture(name);
}

}  // namespace

OptionPopup* OptionPopup::create() { return createInitialisedPopup<OptionPopup>(); }

bool OptionPopup::init() { return PopupBase::init(); }

void OptionPopup::initUI() {
    background = platform::Scale9Sprite::create(kOptionBackground);
    // If the picture can't be loaded an empty sprite stands in, so everything below still has a
    // parent to attach to and to measure.
    if (background == nullptr) background = platform::Scale9Sprite::create();
    // Nine-slice stretching: only the 10 by 10 patch at (330, 280) grows in both directions, so
    // the corners keep their shape at the new height. The numbers belong to this picture and have
    // to change with it.
    background->setCapInsets(platform::Rect(330.0f, 280.0f, 10.0f, 10.0f));
    background->setContentSize(platform::Size(background->getOriginalSize().width, kOptionHeight));
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);
    const platform::Size size = background->getContentSize();

    // Anchored and placed at zero, so the menu's coordinates match the background's and the
    // buttons can be positioned from the background's size.
    menu = ZubNode::ZubButton::create();
    menu->setAnchorPoint(platform::Vec2::ZERO);
    menu->setPosition(platform::Vec2::ZERO);
    background->addChild(menu);
    ZubNode::ZubButtonItem* close = ZubNode::ZubButtonItem::createSprite(
        kOptionClose, kOptionClose, [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    close->setName("CLOSE");
    close->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    close->setPosition(size.width, size.height);
    menu->addChild(close);

    buildVolumeRows();

    ZubNode::ZubLabel* title = popup_text::label(Language::Lang("common_1063"), 40.0f, kOptionTitleBrown);
    title->setPosition(size.width / 2.0f, size.height - 80.0f);
    background->addChild(title);
    if (platform::Sprite* line = platform::Sprite::create("res/ui/common/small_popup/common_spopup_line_1.png")) {
        line->setPosition(size.width / 2.0f, title->getPositionY() - 50.0f);
        background->addChild(line);
    }
    // Takes the y of the effects row, the same expression buildVolumeRows uses for it, so the two
    // must be changed together.
    buildMenuGrid(size.height * 0.83f - kOptionRowGap);
    buildFooter();
}

// Creates both rows in one loop. Each Row holds the addresses of the member pointers to fill, so
// after the loop the icon, percent label and slider of both volumes are set together;
// drawOptionPopup relies on that when it tests a single slider.
void OptionPopup::buildVolumeRows() {
    const platform::Size size = background->getContentSize();
    struct Row {
        bool music;
        platform::Sprite** icon;
        platform::Label** percent;
        platform::Slider** slider;
        float y;
    };
    const Row rows[] = {{true, &bgmIcon, &bgmPercentLabel, &bgmSlider, size.height * 0.83f},
                        {false, &effectIcon, &effectPercentLabel, &effectSlider, size.height * 0.83f - kOptionRowGap}};
    for (const Row& row : rows) {
        platform::Sprite* track = platform::Sprite::create(kOptionTrack);
        if (track == nullptr) track = platform::Sprite::create();
        track->setPosition(size.width / 2.0f, row.y);
        background->addChild(track);
        const platform::Size trackSize = track->getContentSize();

        platform::Sprite* icon = platform::Sprite::create(optionIconName(row.music ? "bgm" : "sound", 1.0f));
        if (icon == nullptr) icon = platform::Sprite::create();
        // The icon hangs off the left end of the track, its right edge 15 units outside; the
        // percent label mirrors it on the right.
        icon->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        icon->setPosition(-15.0f, trackSize.height / 2.0f);
        track->addChild(icon);
        *row.icon = icon;

        // The "0%" and the "on" icon are only starting values; showPopup replaces them with the
        // current volumes.
        ZubNode::ZubLabel* percent = popup_text::label("0%", 24.0f, kOptionValueOrange);
        percent->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        percent->setPosition(trackSize.width + 15.0f, trackSize.height / 2.0f);
        track->addChild(percent);
        *row.percent = percent;

        platform::Slider* slider = platform::Slider::create(kOptionTrack, kOptionThumb);
        // The row's own track shows through the slider's bar.
        slider->getBarRenderer()->setOpacity(0);
        slider->setPosition(trackSize.width * 0.51f, trackSize.height / 2.0f);
        // Copied out of the row because the listener outlives this function, and with it the rows
        // array that row refers to.
        const bool music = row.music;
        // The event type travels as an int because the header only forward-declares Slider, so its
        // nested EventType can't be named in onVolumeEvent's declaration.
        slider->addEventListener([this, music](platform::Slider* sender, platform::Slider::EventType type) {
            onVolumeEvent(sender, music, static_cast<int>(type));
        });
        track->addChild(slider);
        *row.slider = slider;
    }
}

// Runs for every slider event. The percent label follows the finger at once, while the icon and
// the SoundManager volume wait for the end of the drag, so a drag from 80 to 35 shows each
// reported value but sets 0.35 once.
void OptionPopup::onVolumeEvent(platform::Slider* slider, bool music, int type) {
    const int percent = slider->getPercent();
    platform::Label* label = music ? bgmPercentLabel : effectPercentLabel;
    label->setString(ZubUtils::format("%d%%", percent));
    const auto event = static_cast<platform::Slider::EventType>(type);
    const bool ended = event == platform::Slider::EventType::ON_SLIDEBALL_UP;
    const bool cancelled = event == platform::Slider::EventType::ON_SLIDEBALL_CANCEL;
    // Slider percents are whole numbers, so volumes set from here move in steps of 0.01.
    const float volume = static_cast<float>(percent) / 100.0f;
    // The music applies on a cancelled drag too; the effects only when the drag ends.
    if (music && (ended || cancelled)) {
        optionSetIcon(bgmIcon, optionIconName("bgm", volume));
        SoundManager::SetSoundBgmVol(volume);
    } else if (!music && ended) {
        optionSetIcon(effectIcon, optionIconName("sound", volume));
        SoundManager::SetSoundEffectVol(volume);
    }
}

// Lays the buttons out two to a row, 100 units between rows, starting 100 below the effects track.
// With the track at 741.7 the rows start at y 641, 541 and 441, and the fifth button stands alone
// on the left of the third.
void OptionPopup::buildMenuGrid(float effectTrackY) {
    const float width = background->getContentSize().width;
    int i = 0;
    for (const OptionMenuEntry& entry : kOptionMenu) {
        const char* image = entry.kind == COMMUNITY ? kOptionCommunityButton : kOptionMenuButton;
        ZubNode::ZubButtonItem* button = ZubNode::ZubButtonItem::createScale9Sprite(
            image, [this](ZubNode::ZubButtonItem* sender) { onClick_OptionButton(sender); });
        const platform::Size buttonSize(246.0f, 92.0f);
        button->setContentSize(buttonSize);
        button->setTextureSize(buttonSize);
        // The tag is the only link from a button to its action; onClick_OptionButton switches on
        // it.
        button->setTag(entry.kind);
        button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        const std::string text = entry.textKey ? Language::Lang(entry.label) : std::string(entry.label);
        ZubNode::ZubLabel* label = popup_text::outlinedLabel(text, 28.0f, kOptionLight, true);
        // Limits the text to 236 of the button's 246 width, so long translations don't run over
        // the edge.
        label->setMaxScaleWidth(236.0f);
        label->setPosition(buttonSize.width / 2.0f, buttonSize.height * 0.55f);
        button->addChild(label);
        const float x = std::floor(width * (i % 2 == 0 ? 0.3f : 0.7f));
        // The division i / 2 is on integers on purpose: entries 0 and 1 give row 0, entries 2 and
        // 3 give row 1. Cast to float first, the right-hand button would sit half a row lower.
        const float y = std::floor(effectTrackY - 100.0f) - 100.0f * static_cast<float>(i / 2);
        button->setPosition(x, y);
        menu->addChild(button);
        menuButtons.push_back(button);
        ++i;
    }
}

// The nickname and server lines are filled in here only; drawOptionPopup doesn't touch them, so
// they keep the values from when the window was built.
void OptionPopup::buildFooter() {
    const platform::Size size = background->getContentSize();
    if (platform::Sprite* line = platform::Sprite::create("res/ui/common/small_popup/common_spopup_line_2.png")) {
        line->setPosition(size.width / 2.0f, size.height * 0.168f);
        background->addChild(line);
    }
    UserInfo& user = UserInfo::getInstance();
    struct Line {
        std::string text;
        std::string highlighted;
        // A fraction of the background's height, not a coordinate: 0.134 of 990 puts the nickname
        // line at about 132.7.
        float y;
    };
    const std::string serverName =
        GameManager::GetServerName(ZubUtils::UserDefaultInt("SERVER", 0, false), false);
    const Line lines[] = {
        {ZubUtils::format(Language::Lang("common_475").c_str(), user.getNickname()), user.getNickname(), 0.134f},
        {ZubUtils::format(Language::Lang("common_2421").c_str(), serverName), serverName, 0.094f},
    };
    for (const Line& line : lines) {
        ZubNode::ZubLabel* label = popup_text::label(line.text, 22.0f, kOptionValueOrange);
        label->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        label->setPosition(size.width * 0.1f, size.height * line.y);
        // Recolours just the nickname or server name inside the finished sentence. An empty name
        // leaves nothing to search for, so the line keeps one colour.
        if (!line.highlighted.empty()) ZubUtils::ChangeLabel(label, line.highlighted, kOptionTitleBrown, false, true);
        background->addChild(label);
    }
    ZubNode::ZubLabel* version =
        popup_text::outlinedLabel(ZubUtils::format("ver : %s", ZubNative::GetGameVersion()), 22.0f, kOptionLight, false);
    version->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    version->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // The negative y puts the version just under the window's bottom edge, outside the panel.
    version->setPosition(size.width * 0.98f, -10.0f);
    version->setName("VERSION");
    background->addChild(version);

    helpButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/option/option_help.png", [this](ZubNode::ZubButtonItem* sender) { onClick_HelpButton(sender); });
    helpButton->setScale(2.0f);
    helpButton->setPosition(size.width * 0.88f, size.height * 0.096f);
    background->addChild(helpButton);
}

// Redraws on every showing, since the volumes may have changed while the window was closed.
void OptionPopup::showPopup() {
    PopupBase::showPopup();
    drawOptionPopup();
}

void OptionPopup::drawOptionPopup() {
    // Before buildVolumeRows has run there is nothing to draw; the other row members are set along
    // with this one.
    if (bgmSlider == nullptr) return;
    const float music = SoundManager::GetSoundBgmVol();
    const float effect = SoundManager::GetSoundEffectVol();
    bgmSlider->setPercent(optionPercentOf(music));
    effectSlider->setPercent(optionPercentOf(effect));
    optionSetIcon(bgmIcon, optionIconName("bgm", music));
    optionSetIcon(effectIcon, optionIconName("sound", effect));
    bgmPercentLabel->setString(ZubUtils::format("%d%%", optionPercentOf(music)));
    effectPercentLabel->setString(ZubUtils::format("%d%%", optionPercentOf(effect)));
}

void OptionPopup::onClick_Close(platform::Ref*) { hidePopup(); }

// Shared by the whole grid. The retain and release must stay paired around the switch, so an
// action must not return from this function early.
void OptionPopup::onClick_OptionButton(platform::Ref* sender) {
    SoundManager::SoundEffectStart(kOptionButtonSound);
    const auto* node = dynamic_cast<platform::Node*>(sender);
    // The popup may be gone once an action returns (a new scene); the redraw needs it alive.
    retain();
    // A sender that isn't a node counts as tag -1, which matches no kind and falls to the default,
    // leaving only the redraw.
    switch (node != nullptr ? node->getTag() : -1) {
        case DATA_RESET: askDataReset(); break;
        case LANGUAGE: chooseLanguage(); break;
        case WEB_NOTICE: showWebNotice(); break;
        case LOG_OUT: askLogOut(); break;
        case SERVER: chooseServer(); break;
        // The temporary string lives until the whole call has ended, so the pointer stays valid
        // for OpenUrl; storing the c_str() in a variable first would leave it dangling.
        case PRIVACY_POLICY: ZubNative::OpenUrl(std::string(BuildSettings::kPublisherPrivacyPage).c_str()); break;
        case COMMUNITY: ZubNative::OpenUrl(Language::Lang("discord_url").c_str()); break;
        case COUPON: enterCoupon(); break;
        case ACCOUNT_DELETE: openAccountDelete(); break;
        case PERSONAL_INFO: ZubNative::OpenUrl(std::string(BuildSettings::kPublisherPersonalInfoPage).c_str()); break;
        default: break;
    }
    drawOptionPopup();
    release();
}

// Puts the nickname and version into the mail body through the format texts common_12 and
// common_15, so translations of those two must keep their placeholders.
void OptionPopup::onClick_HelpButton(platform::Ref*) {
    SoundManager::SoundEffectStart(kOptionButtonSound);
    const std::string nickname = UserInfo::getInstance().getNickname();
    const std::string version = ZubNative::GetGameVersion();
    const std::string body = Language::Lang("common_14") + Language::Lang("common_10") +
                             ZubUtils::format(Language::Lang("common_12").c_str(), nickname) +
                             ZubUtils::format(Language::Lang("common_15").c_str(), version) +
                             Language::Lang("common_22") + Language::Lang("common_21");
    ZubNative::SendEmail(std::string(BuildSettings::kSupportEmail).c_str(), Language::Lang("common_63").c_str(),
                         body.c_str());
}

// Language 10 opens the base page and every other language the one under "/en". The path is
// appended to the host as it is, so the host has to supply any separator.
void OptionPopup::onClick_TermsButton(platform::Ref*) {
    SoundManager::SoundEffectStart(kOptionButtonSound);
    constexpr int kKorean = 10;
    const std::string page = Language::GetLanguage() == kKorean ? "policy/rule_rpg" : "policy/rule_rpg/en";
    ZubNative::OpenUrl((std::string(BuildSettings::kPolicyHost) + page).c_str());
}
