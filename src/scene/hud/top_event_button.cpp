/*
 * Runs one HUD button that can stand for any of several passes or shop offers, chosen by its type.
 * setData stores the type, value and record, then sets title and icon, lets drawData add the
 * remaining time and lets checkAlarm decide on the dot. The passes take their state from UserInfo
 * and the pass tables, while the timing package and the ruby pay-back use the record kept as the
 * user object. A press switches on the same type and opens a screen, in some cases after a server
 * read under a loading cover. init must have succeeded before setData, which uses the button and
 * title unchecked.
 */
#include "scene/hud/top_event_button.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/game_manager.h"
#include "data/passes/info_chapter_pass.h"
#include "data/passes/info_chapter_pass_mission.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_offer.h"
#include "net/messages/packet_manager_packages.h"
#include "net/messages/packet_manager_pass.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kTopEventButtonPart = "TopEventButton";
constexpr const char* kDefaultFrame = "common_event.png";
constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr platform::Color3B kTimeColor{247, 245, 235};
constexpr platform::Color3B kWarningColor{255, 106, 73};
constexpr platform::Color3B kPressedGrey{166, 166, 166};
constexpr int kOutsideEventPass = 36;
constexpr int kOutsideEventPass2 = 56;
constexpr int kCustomPackageEvent = 63;
constexpr int kZuvuvorPassKind = 5;
// Both ends belong to the range: an offer of type 14 or 17 gets the limit icon, one of type 13 or
// 18 does not.
constexpr int kLimitIconFirstType = 14;
constexpr int kLimitIconLastType = 17;
// The chapter pass's mission layer is the layer popup of this menu type.
constexpr auto kChapterPassMissionMenu = static_cast<E_MENU>(7);

// A pass with exactly 0 seconds left counts as over, which takes away both its ticket icon and its
// alarm.
bool eventPassRuns(const UserInfo& user) { return user.getEventPassLeftTime() > 0.0; }
bool eventPass2Runs(const UserInfo& user) { return user.getEventPass2LeftTime() > 0.0; }

// Type 0 shares the ticket of type 1. Other types are padded to two digits, so 5 gives
// pass_ticket_05.png.
std::string passTicketFrame(int passType) {
    return passType == 0 ? std::string("pass_ticket_01.png") : ZubUtils::format("pass_ticket_%02d.png", passType);
}

std::string formTime(double seconds, ZubUtils::ConvertTimeType form) { return ZubUtils::convertNumberToTime(seconds, form); }

void showLoading() { MessageScreens::call(PacketManager::screens().showLoading); }

// A refused or lost read opens nothing, yet must not leave the loading cover over the game.
std::function<void()> readFailed(const char* path) {
    // Only the pointer is captured, so the path must outlive the request. The callers pass string
    // literals, which last as long as the program.
    return [path] {
        platform::Log::warning(std::string("TopEventButton: no reply from ") + path);
        MessageScreens::call(PacketManager::screens().hideLoading);
    };
}
void hideLoading() { MessageScreens::call(PacketManager::screens().hideLoading); }

}  // namespace

TopEventButton* TopEventButton::create() { return initialisedNode(new TopEventButton); }

// Builds all parts once and hides the badge, the time, the dot and the lock; setData and its
// helpers later only change or show them. A missing button makes the node fail, while the two
// icons may be missing, so code that uses them checks for null.
bool TopEventButton::init() {
    if (!Node::init()) return false;
    type = TYPE_NONE;
    value = 0;
    button = ZubNode::ZubSpriteButton::createWithSpriteFrame(kDefaultFrame,
                                                             [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    if (button == nullptr) return false;
    button->setScale(0.7f);
    button->actionColor(0.1f, platform::Color3B::WHITE, kPressedGrey, kPressedGrey);
    button->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    addChild(button);
    // Children of the button are placed in its own unscaled coordinates, so the size is the
    // content size and the 0.7 scale applies to them through their parent.
    const platform::Size size = button->getContentSize();

    button->createIcon("common_alarm.png", true);
    if (button->icon != nullptr) {
        button->icon->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
        button->icon->setPosition(size.width, size.height);
        button->icon->setVisible(false);
    }
    button->createIcon2("res/ui/event/event_text_4.png", false);
    if (button->icon2 != nullptr) {
        button->icon2->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
        button->icon2->setPosition(size.width * 0.5f, size.height - 2.0f);
        button->icon2->setScale(0.55f);
        button->icon2->setVisible(false);
    }
    button->createLabel("", kFont, 18, kTimeColor);
    // A label is made by hand if the button did not provide one, and the parent test below keeps a
    // label that is already attached from being added twice.
    if (button->label == nullptr) button->label = hud_parts::label("", 18);
    if (button->label->getParent() == nullptr) button->addChild(button->label);
    button->label->enableOutline(platform::Color4B(141, 0, 24, 255), 1);
    // Sits above the button's top edge, over the badge: for a button 100 high the label is at
    // 117.5 and the badge's foot at 98.
    button->label->setPosition(size.width * 0.5f - 1.0f, size.height + 17.5f);
    button->label->setVisible(false);

    titleLabel = hud_parts::label("", 22);
    titleLabel->enableOutline(platform::Color4B::BLACK, 1);
    titleLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -1.0f));
    titleLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    titleLabel->setColor(kTitleColor);
    // Long titles may run 30 units past each side before they wrap, so a button 100 wide allows
    // lines of 160.
    titleLabel->setMaxLineWidth(size.width + 60.0f);
    titleLabel->setLineSpacing(-6.0f);
    titleLabel->setPosition(size.width * 0.5f, 0.0f);
    button->addChild(titleLabel);

    lockIcon = hud_parts::fileSprite("res/ui/common/common_icon_lock_1.png", kTopEventButtonPart);
    lockIcon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    lockIcon->setPosition(size.width * 0.5f, size.height * 0.5f);
    lockIcon->setVisible(false);
    button->addChild(lockIcon);
    return true;
}

// This getter and the two after it return null when there is no button or the button has no such
// part, so callers test the result.
platform::Sprite* TopEventButton::getAlarm() const { return button != nullptr ? button->icon : nullptr; }
platform::Sprite* TopEventButton::getTimeBadge() const { return button != nullptr ? button->icon2 : nullptr; }
ZubNode::ZubLabel* TopEventButton::getTimeLabel() const { return button != nullptr ? button->label : nullptr; }

// Brings a button back to a neutral state before it is given another type. It matters for reuse,
// since drawData leaves the badge, the time and the title colour untouched in most of its
// branches.
void TopEventButton::initDraw() {
    type = TYPE_NONE;
    if (button != nullptr) button->setName("");
    setTitleColor(kTitleColor);
    setVisibleLock(false);
    if (platform::Sprite* badge = getTimeBadge()) badge->setVisible(false);
    if (ZubNode::ZubLabel* time = getTimeLabel()) time->setVisible(false);
    // Removes a shader from the button's sprite, so that an effect put on it for one use does not
    // carry over to the next.
    if (button != nullptr && button->sprite != nullptr) ZubShader::RemoveShader(button->sprite);
}

// The order is a chain of dependencies. The type, value, record and isLimitIcon come first,
// because the title, the icon, drawData and checkAlarm read them. The title is set before
// drawData, which may replace it with the chapter pass warning.
void TopEventButton::setData(TYPE newType, int newValue, platform::Ref* record) {
    type = newType;
    value = newValue;
    setUserObject(record);
    // Cleared first, so that an offer shown earlier cannot leave its icon choice to a later one. A
    // record of another class fails the cast and also leaves it false.
    isLimitIcon = false;
    if (type == TYPE_TIMING_PACKAGE) {
        if (const auto* offer = dynamic_cast<const InfoNewTimingPackage*>(record)) {
            isLimitIcon = offer->getType() >= kLimitIconFirstType && offer->getType() <= kLimitIconLastType;
        }
    }
    titleLabel->setString(getTitle(type, value));
    // Named by its type, so that a host scenario can press the button of one pass or offer.
    button->setName(ZubUtils::format("EVENT_BUTTON_%d", static_cast<int>(type)));
    button->setTexture(getIconPath(type));
    // Taken after the texture, because the bounding box follows the new picture and includes the
    // button's scale.
    setContentSize(button->getBoundingBox().size);
    drawData();
    checkAlarm();
}

// Works from the type and value passed in and the user's current state. Types without a title, and
// a chapter pass missing from the table, give the plain text Default.
std::string TopEventButton::getTitle(TYPE type, int value) {
    const UserInfo& user = UserInfo::getInstance();
    switch (type) {
        case TYPE_EVENT_PASS:
            return Language::Lang("common_3208");
        case TYPE_EVENT_PASS_2:
            return Language::Lang("common_3130");
        case TYPE_SEASON_PASS:
            // The season pass has its own names for types 1 to 3; any other type falls back to the
            // general pass title.
            switch (user.getPassType()) {
                case 3:
                    return Language::Lang("str_pass_revive");
                case 2:
                    return Language::Lang("str_pass_jumping");
                case 1:
                    return Language::Lang("str_pass_season");
                default:
                    return Language::Lang("common_2025");
            }
        case TYPE_CHAPTER_PASS: {
            const InfoChapterPass* pass = GameManager::getInstance().passes().GetInfoChapterPass(user.getChapterPassType());
            return pass != nullptr ? Language::Lang(pass->getMainTitle().c_str()) : std::string("Default");
        }
        case TYPE_ZUVUVOR_PASS:
            return Language::Lang(user.getZuvuvorPassType() == kZuvuvorPassKind ? "str_pass_zuvuvor_icon" : "common_2025");
        case TYPE_TIMING_PACKAGE: {
            // Value 0 means no particular offer, so a general package name is used without a table
            // lookup. An index the table does not know gives an empty title.
            if (value == 0) return Language::Lang("str_package_special1_name");
            // The table's icon name is the title as it stands, not a key.
            const InfoNewTimingPackage* offer = GameManager::getInstance().packages().GetInfoNewTimingIdx(value);
            return offer != nullptr ? offer->getIconName() : std::string();
        }
        case TYPE_RUBY_PAY_BACK:
            return Language::Lang("str_pacakage_taiming3");
        case TYPE_CUSTOM_PACKAGE:
            return Language::Lang("custompack_name");
        default:
            return "Default";
    }
}

// Reads isLimitIcon for timing packages, so setData has to settle that flag first.
std::string TopEventButton::getIconPath(TYPE type) const {
    const UserInfo& user = UserInfo::getInstance();
    switch (type) {
        case TYPE_EVENT_PASS:
            return eventPassRuns(user) ? "pass_ticket_36.png" : kDefaultFrame;
        case TYPE_EVENT_PASS_2:
            // A running second pass comes first; the outside event is looked at only once its time
            // is up.
            if (eventPass2Runs(user)) return "pass_ticket_56.png";
            return user.getOutsideEvent(kOutsideEventPass) != nullptr ? "common_event_1.png" : kDefaultFrame;
        case TYPE_SEASON_PASS:
            return passTicketFrame(user.getPassType());
        case TYPE_CHAPTER_PASS:
            return "pass_ticket_4.png";
        case TYPE_ZUVUVOR_PASS:
            return passTicketFrame(user.getZuvuvorPassType());
        case TYPE_TIMING_PACKAGE:
            return isLimitIcon ? "special_package_limit_icon_5.png" : "special_package_limit_icon_3.png";
        case TYPE_RUBY_PAY_BACK:
            return "rubyback_package_limit_icon.png";
        case TYPE_CUSTOM_PACKAGE:
            return "special_package_limit_icon_6.png";
        default:
            return kDefaultFrame;
    }
}

// Badge and text are shown together, and the badge appears even if the button has no label.
void TopEventButton::setTimeText(const std::string& text) {
    if (platform::Sprite* badge = getTimeBadge()) badge->setVisible(true);
    if (ZubNode::ZubLabel* time = getTimeLabel()) {
        time->setString(text);
        time->setVisible(true);
    }
}

// Adds what depends on the moment: the time left, the chapter pass warning and the custom
// package's offset. A branch with no time to show leaves the badge and text as they were, except
// the chapter pass, which hides them.
void TopEventButton::drawData() {
    // Both anchors are set again on each call, because the custom package branch below moves them
    // and the same button can later take another type.
    button->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    titleLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    const UserInfo& user = UserInfo::getInstance();
    switch (type) {
        case TYPE_EVENT_PASS:
            if (user.getEventPassLeftTime() > 0.0) setTimeText(formTime(user.getEventPassLeftTime(), ZubUtils::FORM_TEXT_DAYS));
            break;
        case TYPE_EVENT_PASS_2:
            if (user.getEventPass2LeftTime() > 0.0)
                setTimeText(formTime(user.getEventPass2LeftTime(), ZubUtils::FORM_TEXT_DAYS));
            break;
        case TYPE_SEASON_PASS:
            if (user.getPassSeasonLeftTime() > 0.0)
                setTimeText(formTime(user.getPassSeasonLeftTime(), ZubUtils::FORM_TEXT_DAYS));
            break;
        case TYPE_ZUVUVOR_PASS:
            if (user.getZuvuvorPassSeasonLeftTime() > 0.0)
                setTimeText(formTime(user.getZuvuvorPassSeasonLeftTime(), ZubUtils::FORM_TEXT_DAYS));
            break;
        case TYPE_CHAPTER_PASS: {
            setVisibleAlarm(false);
            if (platform::Sprite* badge = getTimeBadge()) badge->setVisible(false);
            if (ZubNode::ZubLabel* time = getTimeLabel()) time->setVisible(false);
            const InfoChapterPass* pass = GameManager::getInstance().passes().GetInfoChapterPass(user.getChapterPassType());
            // The warning is for players who have not bought the pass and whose main quest has
            // reached the warning index. With an index of 500, quest 499 keeps the normal title
            // and quest 500 changes it.
            if (pass != nullptr && !user.getChapterPassBuy() && user.mainQuestIdx >= pass->getEndWarningIdx()) {
                titleLabel->setString(Language::Lang("common_3073"));
                setTitleColor(kWarningColor);
            }
            break;
        }
        case TYPE_TIMING_PACKAGE: {
            // The cast gives null for a missing record or one of another class, and the button
            // then shows no time.
            const auto* offer = dynamic_cast<const InfoNewTimingPackage*>(getUserObject());
            if (offer != nullptr && offer->getTimer() != 0) setTimeText(formTime(offer->getTimer(), ZubUtils::FORM_HH_MM_SS));
            break;
        }
        case TYPE_RUBY_PAY_BACK: {
            const auto* record = dynamic_cast<const InfoRubyPayBack*>(getUserObject());
            // Once the pay-back has been bought, its countdown is no longer written, even if the
            // timer still runs.
            if (record != nullptr && !record->getIsBuying() && record->getTimer() > 0)
                setTimeText(formTime(record->getTimer(), ZubUtils::FORM_HH_MM_SS));
            break;
        }
        case TYPE_CUSTOM_PACKAGE:
            // The button's anchor moves from its left edge to a tenth of its width, which shifts
            // the picture left. The title's anchor at 0.4 instead of the middle shifts the text
            // right.
            button->setAnchorPoint(platform::Vec2(0.1f, 0.5f));
            titleLabel->setAnchorPoint(platform::Vec2(0.4f, 1.0f));
            break;
        default:
            break;
    }
}

// Looks for the first finished step with something left to take. Steps of order 0 are passed over.
// A step at 10 of 10 whose free reward is taken but whose pass reward is not counts only if the
// pass was bought; at 9 of 10 it does not count at all.
bool TopEventButton::passHasReward(int passIdx, bool bought) {
    for (const InfoPass* step : GameManager::getInstance().passes().GetInfoPass(passIdx)) {
        if (step->getOrder() == 0 || step->getQuestCurrent() < step->getQuestCount()) continue;
        if (!step->getIsRewarded() || (bought && !step->getIsPassRewarded())) return true;
    }
    return false;
}

// Without the purchase there is nothing to collect, so the missions are not searched.
bool TopEventButton::chapterPassHasReward() {
    const UserInfo& user = UserInfo::getInstance();
    if (!user.getChapterPassBuy()) return false;
    const std::vector<int>& taken = user.chapterPassOrders;
    for (const InfoChapterPassMission* mission :
         GameManager::getInstance().passes().GetInfoChapterMissionList(user.getChapterPassIdx())) {
        // A mission is complete once the main quest has moved past its quest. With the main quest
        // at 120, the mission for quest 119 can pay out and the one for 120 cannot yet.
        if (mission->getQuestIdx() >= user.mainQuestIdx) continue;
        // The taken list holds mission orders, not quest indices, so the search compares getOrder.
        if (std::find(taken.begin(), taken.end(), mission->getOrder()) == taken.end()) return true;
    }
    return false;
}

void TopEventButton::checkAlarm() {
    // A hidden button keeps the dot it had, so visibility must be set before this call for the dot
    // to be brought up to date.
    if (!isVisible()) return;
    setVisibleAlarm(false);
    const UserInfo& user = UserInfo::getInstance();
    bool dot = false;
    switch (type) {
        case TYPE_EVENT_PASS:
            // Both event passes need time left and a non-zero index before their steps are
            // searched, so unclaimed rewards of an expired pass raise no dot. The season and
            // Zuvuvor passes below are judged by their steps alone.
            dot = eventPassRuns(user) && user.getEventPassIdx() != 0 &&
                  passHasReward(user.getEventPassIdx(), user.getIsBuyEventPass());
            break;
        case TYPE_EVENT_PASS_2:
            dot = eventPass2Runs(user) && user.getEventPass2Idx() != 0 &&
                  passHasReward(user.getEventPass2Idx(), user.getIsBuyEventPass2());
            break;
        case TYPE_SEASON_PASS:
            dot = passHasReward(user.getPassIdx(), user.getIsBuyPass());
            break;
        case TYPE_ZUVUVOR_PASS:
            dot = passHasReward(user.getZuvuvorPassIdx(), user.getIsBuyZuvuvorPass());
            break;
        case TYPE_CHAPTER_PASS:
            dot = chapterPassHasReward();
            break;
        case TYPE_RUBY_PAY_BACK: {
            const auto* record = dynamic_cast<const InfoRubyPayBack*>(getUserObject());
            dot = record != nullptr && record->isGetable();
            break;
        }
        case TYPE_CUSTOM_PACKAGE:
            // One package with purchases left is enough: 2 bought of 3 raises the dot, 3 of 3 does
            // not.
            for (const InfoWeekPackage* package : GameManager::getInstance().packages().GetPackageCustom()) {
                if (package->getCount() < package->getSellCount()) dot = true;
            }
            break;
        // Types without a rule of their own, the timing package among them, end up with the dot
        // hidden.
        default:
            break;
    }
    setVisibleAlarm(dot);
}

void TopEventButton::setTitleColor(const platform::Color3B& color) {
    if (titleLabel != nullptr) titleLabel->setColor(color);
}

void TopEventButton::setVisibleLock(bool visible) {
    if (lockIcon != nullptr) lockIcon->setVisible(visible);
}

void TopEventButton::setVisibleAlarm(bool visible) {
    if (platform::Sprite* dot = getAlarm()) dot->setVisible(visible);
}

// Opens what the button's current type stands for. The callbacks given to the server reads capture
// no pointer to the button, so a reply can arrive after the button is gone or shows something
// else.
void TopEventButton::onClick_Btn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The sound has already played by now, so a press is heard even when there is no HUD to open
    // anything.
    if (hud == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    switch (type) {
        case TYPE_EVENT_PASS:
            hud->pushScreen("EventPassPopup");
            return;
        case TYPE_EVENT_PASS_2:
            hud->pushScreen("PremiumPassPopup");
            return;
        case TYPE_SEASON_PASS:
            // A season pass of kind 5 belongs to the Zuvuvor screen; all other kinds go to the
            // common pass popup, which is told the type.
            if (user.getPassType() == kZuvuvorPassKind) {
                MessageScreens::call(Battle::contentScreens().openZuvuvorPass);
            } else {
                MessageScreens::call(PacketManager::screens().openPassPopup, static_cast<int>(user.getPassType()));
            }
            return;
        case TYPE_CHAPTER_PASS:
            // The cover goes up before the request. The reply and the failure handler each take it
            // down, so both paths must keep doing so.
            showLoading();
            PacketManager::Pass::getChapterPass(
                [](const char*) {
                    hideLoading();
                    // The HUD is fetched again because the one found at the press may have been
                    // destroyed while the request was under way.
                    if (GameSceneUI* shown = GameSceneUI::getInstance()) shown->drawLayerPopup(kChapterPassMissionMenu);
                },
                readFailed("v0/user/chapterPass/info"));
            return;
        case TYPE_ZUVUVOR_PASS:
            if (user.getZuvuvorPassType() == kZuvuvorPassKind) MessageScreens::call(Battle::contentScreens().openZuvuvorPass);
            return;
        case TYPE_TIMING_PACKAGE: {
            const auto* offer = dynamic_cast<const InfoNewTimingPackage*>(getUserObject());
            // Returns before the loading cover is shown, since no request would follow to take it
            // down.
            if (offer == nullptr) return;
            // The two numbers are copied out of the record because the read may replace the
            // offers, and a pointer kept for the reply could then dangle.
            const int packageId = offer->getPackageID();
            const int offerIdx = offer->getIdx();
            showLoading();
            PacketManager::Packages::readPackage([packageId, offerIdx](const char*) {
                hideLoading();
                GameSceneUI* shown = GameSceneUI::getInstance();
                if (shown == nullptr) return;
                // The press is logged before the popup is made, so it counts even if no popup
                // comes back. Offer 7 is logged as timing_package_07.
                ZubAnalyticsManager::LogEvent(ZubUtils::format("timing_package_%02d", offerIdx).c_str(), {}, {}, false);
                if (PopupBase* popup = GameScene::makeTimingPackagePopup(packageId, false)) shown->addPopup(popup, true);
            }, readFailed("v0/npc/packageShop"));
            return;
        }
        case TYPE_RUBY_PAY_BACK: {
            // A copy of the index is all that passes through both replies; the member itself could
            // change if the button is given other data meanwhile.
            const int recordIdx = value;
            showLoading();
            // The two reads run one after the other, the pay-back read starting only from the
            // first one's reply. The loading cover stays up across both and comes down at the last
            // reply or at either failure.
            PacketManager::Packages::readPackage([recordIdx](const char*) {
                PacketManager::Offer::readRubyPayBack([recordIdx](const char*) {
                    hideLoading();
                    // The reply may have rebuilt the table: the record is looked up again.
                    InfoRubyPayBack* record = GameManager::getInstance().packages().GetInfoRubyPayBack(recordIdx);
                    // The index may no longer be in the table after the reads. The cover is
                    // already down by then, so returning here leaves the game usable.
                    if (record == nullptr) {
                        platform::Log::info(ZubUtils::format("TopEventButton: no pay-back %d", recordIdx));
                        return;
                    }
                    MessageScreens::call(PacketManager::screens().showRubyBackPopup, *record);
                }, readFailed("v0/npc/shop/readLimitPackagePayBack"));
            }, readFailed("v0/npc/packageShop"));
            return;
        }
        case TYPE_CUSTOM_PACKAGE:
            // The popup opens only while the user's event 63 is on; otherwise the press just plays
            // the sound.
            if (user.isEvent(kCustomPackageEvent)) hud->pushScreen("CustomPackagePopup");
            return;
        default:
            return;
    }
}
