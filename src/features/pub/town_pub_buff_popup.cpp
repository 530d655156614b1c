/*
 * Offers a timed buff in exchange for an advert or for gems, and shows how long the running buff
 * lasts. A tap checks the content lock and the player's exchange count, then goes through a video,
 * an advert pass or a confirmation to sendExchange. The answer returns to recvPubBuff while the
 * popup still shows; otherwise the sending helper applies it to the player state alone. Drawing
 * reads UserInfo, so the state must be updated before a redraw. Only the wait until the next
 * advert is kept in the popup, with a counter of its own.
 */
#include "features/pub/town_pub_buff_popup.h"

#include <flatbuffers/flatbuffers.h>

#include <new>
#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_buff_exchange.h"
#include "data/pub/pub_tables.h"
#include "features/pub/pub_npc_screen.h"
#include "features/pub/pub_screens.h"
#include "net/messages/packet_manager_pub.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "pub_generated.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kBuffFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kBuffAdIcon = "res/ui/common/common_ad_icon.png";
constexpr const char* kBuffAdFreeIcon = "res/ui/common/common_ad_icon_1.png";
// Item whose name and icon stand for the buff in this popup; the remaining time is stored
// separately, under kBuffKind.
constexpr int kBuffItem = 2002;
constexpr int kBuffKind = 2;
constexpr int kBuffGems = 2;
// The three lock ids are passed to ContentLocks and cover, in turn, the info button, the advert
// exchange and the gem exchange.
constexpr int kBuffInfoLock = 74;
constexpr int kBuffAdsLock = 85;
constexpr int kBuffRubyLock = 86;
// Result codes of the exchange reply that get a reaction here; recvPubBuff passes over other codes
// without a message.
constexpr std::int32_t kBuffDone = 127;
constexpr std::int32_t kBuffUsedUp = 30;
constexpr std::int32_t kBuffTooFewGems = 2;
constexpr float kBuffVideoWait = 10.0f;
constexpr int kBuffVideoWatched = 0;
const platform::Color3B kBuffDarkBrown(94, 72, 50);
const platform::Color3B kBuffBrown(187, 114, 61);
const platform::Color3B kBuffCream(247, 245, 235);
const platform::Color3B kBuffYellow(246, 206, 44);

PopupManager& buffPopups() { return *PopupManager::getInstance(); }

void buffSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

// The popup that asked, held for its answer; an answer that comes after it closed touches no screen.
using HeldBuffPopup = platform::RefPtr<TownPubBuffPopup>;

// A missing advert pass counts as no day left.
bool buffAdvertPass() { return GameScene::isAdvertPassActive(); }

// The row depends on the pub level at the time of the call, so a level change shows up at the next
// redraw. Callers check for null and then show 0 minutes.
const InfoPubBuffExchange* buffRow() {
    return GameManager::getInstance().pub().GetInfoPubBuffExchange(UserInfo::getInstance().getPubLV());
}

std::string buffClock(double seconds) { return ZubUtils::convertNumberToTime(seconds, ZubUtils::FORM_HH_MM_SS); }

// What an exchange changes in the player state; the popup redraws itself when it still shows.
void applyBuffExchange(const proto::proto_getPubExchangeBuffReply& reply, bool advert) {
    UserInfo& user = UserInfo::getInstance();
    // The reply carries the new gem total, so it replaces the old amount. A negative one is raised
    // to 0 before the cast to unsigned, and the top bar is redrawn only after the new total is
    // stored.
    user.setGoods(kBuffGems, static_cast<std::uint32_t>(std::max(0, reply.gems())));
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
    user.setPubExchangeBuffADS(reply.advert_exchanges());
    user.setPubExchangeBuffRuby(reply.gem_exchanges());
    user.setBuffTime(kBuffKind, reply.buff_seconds());
    if (advert) pub_screens::countAdvertView();
}

// Sends the exchange under the loading overlay. The answer goes to `asker` while it still shows;
// without it (gone, or none) the player still gets what the server granted.
void sendBuffExchange(bool advert, const HeldBuffPopup& asker) {
    // The overlay raised here has to come down on each way out: recvPubBuff lowers it itself,
    // while the closed-popup path and the failure callback do it here.
    buffPopups().showLoadingPopup(false, 0.0f);
    PacketManager::Pub::getPubExchangeBuff(
        advert ? 1 : 0,
        [advert, asker](const char* reply) {
            if (TownPubBuffPopup* popup = stillShown(asker)) {
                popup->recvPubBuff(reply);
                return;
            }
            buffPopups().hideLoadingPopup(false);
            // replyOf turns a missing reply into an empty table. Its result then reads as 0, not
            // kBuffDone, so nothing is granted.
            const auto* read = pub_npc_screen::replyOf<proto::proto_getPubExchangeBuffReply>(reply);
            if (read->result() == kBuffDone) applyBuffExchange(*read, advert);
        },
        [] { buffPopups().hideLoadingPopup(false); });
}

// The overlay's texts carry a thin outline and no shadow.
ZubNode::ZubLabel* buffOverlayLabel(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* made = ui_nodes::label(text, kBuffFont, size, color);
    made->enableOutline(platform::Color4B::BLACK, 1);
    return made;
}

// Places a label that wraps at 90 % of its parent's width, so text in the 540 wide panel breaks at
// 486. The anchor decides which way extra lines grow from the given point: upwards from a bottom
// anchor, downwards from a top one.
void buffLabelAt(ZubNode::ZubLabel* label, platform::Node* into, float x, float y, const platform::Vec2& anchor,
                 platform::TextVAlignment align) {
    label->setAnchorPoint(anchor);
    label->setAlignment(platform::TextHAlignment::CENTER, align);
    label->setMaxLineWidth(into->getContentSize().width * 0.9f);
    label->setPosition(x, y);
    into->addChild(label);
}

}  // namespace

TownPubBuffPopup* TownPubBuffPopup::create() { return initSharedPopup(new (std::nothrow) TownPubBuffPopup); }

// Makes a button with two rows: icon and label above, a dark strip with a second label below. The
// member pointer lets both exchange buttons share this code while each calls its own handler. The
// callback captures `this`, so the button must not outlive the popup.
ZubNode::ZubSpriteButton* TownPubBuffPopup::createButton(const char* normal, const char* disabled, const char* icon,
                                                         void (TownPubBuffPopup::*tap)(ZubNode::ZubButtonItem*)) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(
        normal, normal, disabled, [this, tap](ZubNode::ZubButtonItem* tapped) { (this->*tap)(tapped); });
    button->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    button->setTextureSize(platform::Size(210.0f, 100.0f));
    button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    const platform::Size size = button->getContentSize();
    button->createIcon(icon);
    // Icon and labels are optional parts of the button, so each is checked before use here and in
    // the later redraws.
    if (button->icon != nullptr) {
        button->icon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        button->icon->setPosition(10.0f, size.height * 0.76f);
    }
    button->createLabel("", kBuffFont, 26, platform::Color3B::WHITE);
    if (button->label != nullptr) {
        button->label->enableOutline(platform::Color4B::BLACK, 1);
        button->label->setMaxScaleWidth(120.0f);
        button->label->setPosition(128.0f, size.height * 0.76f - 4.0f);
    }
    platform::Scale9Sprite* strip = ui_nodes::panel("res/ui/common/common_btn_textbg_1_off.png",
                                                    platform::Size(size.width * 0.9f, size.height * 0.3f), kName);
    // The strip stands 14 units above the bottom edge. On a button 100 high it is 30 high and
    // centred at 15 + 14 = 29, well below the icon row at 76.
    strip->setPosition(size.width * 0.5f, strip->getContentSize().height * 0.5f + 14.0f);
    button->addChild(strip, 1);
    button->createLabel2("", kBuffFont, 24, platform::Color3B::WHITE);
    if (button->label2 != nullptr) {
        button->label2->enableOutline(platform::Color4B::BLACK, 1);
        button->label2->setMaxScaleWidth(strip->getContentSize().width);
        // Strip and second label are both placed in the button's coordinates, so copying the
        // strip's position centres the text on it.
        button->label2->setPosition(strip->getPosition());
    }
    return button;
}

// Lays out the nodes inside a 660 by 780 background, mostly as fractions of its size. Texts and
// states that can change are given starting values here and are refreshed by drawInfo when the
// popup is shown.
void TownPubBuffPopup::initUI() {
    setContentSize(visibleSize);
    background = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kName);
    background->setCapInsets(platform::Rect(359.0f, 329.0f, 10.0f, 10.0f));
    background->setContentSize(platform::Size(660.0f, 780.0f));
    background->setName("BG");
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(background);
    const platform::Size bg = background->getContentSize();
    closeButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* button) { onClick_CloseBtn(button); });
    closeButton->setName("close");
    closeButton->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    closeButton->setPosition(bg.width - closeButton->getContentSize().width / 2,
                             bg.height - closeButton->getContentSize().height / 2);
    background->addChild(closeButton, 2);
    const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(kBuffItem);
    // Without a row for the item the title is left empty and the rest of the popup is still built.
    title = ui_nodes::label(item != nullptr ? item->getName() : std::string(), kBuffFont, 36, kBuffDarkBrown);
    title->setMaxScaleWidth(bg.width - 110.0f);
    title->setPosition(bg.width * 0.5f, bg.height * 0.9f);
    background->addChild(title);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kName);
    line->setName("LINE");
    line->setPosition(bg.width * 0.5f, bg.height * 0.84f);
    background->addChild(line);
    infoButton = pub_npc_screen::infoButton([this](ZubNode::ZubButtonItem* button) { onClick_InfoBtn(button); });
    const platform::Size info = infoButton->getContentSize();
    infoButton->setPosition(bg.width - info.width, line->getPositionY() - info.height);
    background->addChild(infoButton, 2);

    iconFrame = ui_nodes::sprite("res/ui/common/common_icon_bg_8.png", kName);
    iconFrame->setPosition(bg.width * 0.5f, bg.height * 0.7f);
    background->addChild(iconFrame);
    const platform::Size frame = iconFrame->getContentSize();
    itemIcon = ui_nodes::sprite(GameManager::GetItemIconPath(kBuffItem, false), kName);
    itemIcon->setScale(2.0f);
    itemIcon->setPosition(frame.width / 2, frame.height / 2);
    iconFrame->addChild(itemIcon);
    timeStrip = ui_nodes::panel("res/ui/common/common_btn_textbg_1_off.png", kName);
    timeStrip->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    timeStrip->setContentSize(platform::Size(frame.width * 0.8f, timeStrip->getContentSize().height * 1.1f));
    timeStrip->setPosition(frame.width * 0.5f, 20.0f);
    iconFrame->addChild(timeStrip, 1);
    buffTimeLabel = ui_nodes::label("00:00:00", kBuffFont, 24, platform::Color3B::WHITE);
    buffTimeLabel->setName("buffTime");
    buffTimeLabel->setMaxScaleWidth(timeStrip->getContentSize().width - 8.0f);
    // The strip is anchored at its bottom edge, so half its height is added to reach its middle.
    // The label is a sibling of the strip, not a child, which is why drawBuffTime has to show and
    // hide both.
    buffTimeLabel->setPosition(timeStrip->getPositionX(), timeStrip->getPositionY() + timeStrip->getContentSize().height / 2);
    iconFrame->addChild(buffTimeLabel, 2);

    platform::Scale9Sprite* panel =
        ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(540.0f, 206.0f), kName);
    panel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    panel->setPosition(bg.width * 0.5f, 224.0f);
    background->addChild(panel);
    const platform::Size P = panel->getContentSize();
    infoTitle = ui_nodes::label(Language::Lang("str_pirupub_41"), kBuffFont, 24, kBuffDarkBrown);
    // Title and text hang on either side of one line at 56 % of the panel. In a panel 206 high the
    // title's bottom is at about 121 and the text's top at about 105, so longer translations grow
    // apart instead of overlapping.
    buffLabelAt(infoTitle, panel, P.width * 0.5f, P.height * 0.56f + 6.0f, platform::Vec2(0.5f, 0.0f),
                platform::TextVAlignment::BOTTOM);
    infoText = ui_nodes::label(Language::Lang("str_pirupub_38"), kBuffFont, 22, kBuffBrown);
    buffLabelAt(infoText, panel, P.width * 0.5f, P.height * 0.56f - 10.0f, platform::Vec2(0.5f, 1.0f),
                platform::TextVAlignment::TOP);
    buffLabelAt(ui_nodes::label(Language::Lang("str_pirupub_72"), kBuffFont, 22, kBuffDarkBrown), panel, P.width * 0.5f,
                4.0f, platform::Vec2(0.5f, 0.0f), platform::TextVAlignment::TOP);
    platform::Sprite* second = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kName);
    second->setPosition(bg.width * 0.5f, 200.0f);
    background->addChild(second);

    // Remembers which icon the button was made with, so that setADSBtn can tell later whether the
    // pass has ended and the icon must change.
    adFreeIcon = buffAdvertPass();
    adsButton = createButton("res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1_off.png",
                             adFreeIcon ? kBuffAdFreeIcon : kBuffAdIcon, &TownPubBuffPopup::onClick_AdsBtn);
    adsButton->setName("ads");
    if (adsButton->label != nullptr) adsButton->label->setString(Language::Lang("common_671"));
    if (adsButton->icon != nullptr) adsButton->icon->setScale(1.6f);
    adsButton->setPosition(bg.width * 0.3f, bg.height * 0.16f);
    background->addChild(adsButton);
    adsCover = pub_npc_screen::lockCover(adsButton, 0.96f);
    // CheckContentLockIdx returns true for content that is unlocked, hence the negation. The cover
    // only shows the state; the tap handlers ask for the lock again themselves.
    adsCover->setVisible(!ContentLocks::CheckContentLockIdx(kBuffAdsLock));

    rubyButton = createButton("res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png",
                              "res/icon/goods/crystal_s.png", &TownPubBuffPopup::onClick_BuyBtn);
    rubyButton->setName("ruby");
    if (rubyButton->icon != nullptr) rubyButton->icon->setScale(0.8f);
    if (rubyButton->label != nullptr) rubyButton->label->setString(std::to_string(kRubyPrice));
    const InfoPubBuffExchange* row = buffRow();
    if (rubyButton->label2 != nullptr)
        rubyButton->label2->setString(ZubUtils::convertNumberToTime(
            (row != nullptr ? row->getBuffTimeRuby() : 0) * 60.0, ZubUtils::FORM_TEXT_HOURS_MINUTES));
    rubyButton->setPosition(bg.width * 0.7f, bg.height * 0.16f);
    background->addChild(rubyButton);
    rubyCover = pub_npc_screen::lockCover(rubyButton, 0.96f);
    rubyCover->setVisible(!ContentLocks::CheckContentLockIdx(kBuffRubyLock));
}

// Clears whatever an earlier showing left running, draws the current state and starts the
// one-second tick of the buff time.
void TownPubBuffPopup::showPopup() {
    PopupBase::showPopup();
    stopAllActions();
    // stopAllActions has already ended the rest counter, so its pointer is dropped before
    // drawInfo; setADSBtn would otherwise try to stop an action that is gone. A counter that
    // drawInfo starts must come after the stop, or it would be ended at once.
    restCounter = nullptr;
    drawInfo();
    runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { drawBuffTime(); }))));
    if (infoButton != nullptr) infoButton->setVisible(ContentLocks::CheckContentLockIdx(kBuffInfoLock));
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(true);
}

void TownPubBuffPopup::drawInfo() {
    setADSBtn();
    drawBuffTime();
    // Disabled once the count of gem exchanges is 1. Drawing the buff tick does not touch this, so
    // drawInfo has to run after each exchange.
    if (rubyButton != nullptr) rubyButton->setEnabled(UserInfo::getInstance().getPubExchangeBuffRuby() != 1);
}

void TownPubBuffPopup::hidePopup() {
    stopRestCounter();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
    PopupBase::hidePopup();
}

// Clearing the pointer along with the action lets this be called any number of times, with or
// without a running counter.
void TownPubBuffPopup::stopRestCounter() {
    if (restCounter == nullptr) return;
    stopAction(restCounter);
    restCounter = nullptr;
}

// Takes the wait in seconds, and redraws the button at once because the clock and its counter
// depend on it.
void TownPubBuffPopup::setRestADSTime(unsigned int seconds) {
    restADSTime = seconds;
    setADSBtn();
}

// Draws the advert button in one of two states. After an exchange it is disabled and shows the
// time left, if any; otherwise it is enabled and shows the minutes of buff an advert gives.
void TownPubBuffPopup::setADSBtn() {
    if (adsButton == nullptr) return;
    // The old counter is stopped before a new one may start. Two running together would take two
    // seconds off the wait for each one that passes.
    stopRestCounter();
    if (UserInfo::getInstance().getPubExchangeBuffADS() == 1) {
        adsButton->setEnabled(false);
        if (adsButton->label != nullptr) adsButton->label->setString(Language::Lang("common_582"));
        if (adsButton->label2 != nullptr) adsButton->label2->setString(restADSTime > 0 ? buffClock(restADSTime) : "");
        if (restADSTime > 0)
            restCounter = runAction(platform::RepeatForever::create(platform::Sequence::create(
                platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { countingRestADSTime(); }))));
    } else {
        adsButton->setEnabled(true);
        if (adsButton->label != nullptr) adsButton->label->setString(Language::Lang("common_671"));
        const InfoPubBuffExchange* row = buffRow();
        if (adsButton->label2 != nullptr)
            adsButton->label2->setString(ZubUtils::format("%dm", row != nullptr ? row->getBuffTimeADS() : 0));
    }
    // Covers a pass that ran out after the popup was built. The flag is cleared with the swap, so
    // the texture is set just once; a pass that starts later does not bring the other icon back.
    if (adFreeIcon && !buffAdvertPass()) {
        adFreeIcon = false;
        if (adsButton->icon != nullptr) adsButton->icon->setTexture(kBuffAdIcon);
    }
}

// Runs once a second while there is a wait. From 3 the clock shows 2, then 1; the next tick
// reaches 0 and redraws the whole button, which ends the counter and empties the clock. Testing
// the value from before the step also covers 0, so the unsigned number never wraps.
void TownPubBuffPopup::countingRestADSTime() {
    const unsigned int was = restADSTime;
    if (restADSTime > 0) --restADSTime;
    if (was <= 1) {
        // setADSBtn reads the player state again, so the end of the wait enables the button only
        // if the stored exchange count is no longer 1.
        setADSBtn();
        return;
    }
    if (adsButton->label2 != nullptr) adsButton->label2->setString(buffClock(restADSTime));
}

void TownPubBuffPopup::drawBuffTime() {
    if (buffTimeLabel == nullptr) return;
    const int seconds = UserInfo::getInstance().getBuffTime(kBuffKind);
    // Below one second, strip and label disappear together, so no 00:00:00 is left standing.
    timeStrip->setVisible(seconds >= 1);
    buffTimeLabel->setVisible(seconds >= 1);
    if (seconds >= 1) buffTimeLabel->setString(buffClock(seconds));
}

void TownPubBuffPopup::onClick_CloseBtn(ZubNode::ZubButtonItem*) {
    buffSound();
    hidePopup();
}

void TownPubBuffPopup::onClick_InfoBtn(ZubNode::ZubButtonItem*) {
    buffSound();
    pub_screens::openDetailInfo();
}

void TownPubBuffPopup::onClick_AdsBtn(ZubNode::ZubButtonItem*) {
    buffSound();
    if (!ContentLocks::CheckContentLockIdx(kBuffAdsLock)) {
        buffPopups().showToastPopup(ContentLocks::GetContentLockMsgIdx(kBuffAdsLock));
        return;
    }
    // Noted before anything is sent, since recvPubBuff uses it to decide whether the answer counts
    // as a watched advert.
    adsExchange = true;
    if (UserInfo::getInstance().getPubExchangeBuffADS() >= 1) return;
    // With an advert pass the exchange is sent straight away, without a video.
    if (buffAdvertPass()) {
        sendExchange(true);
        return;
    }
    buffPopups().showLoadingPopup(false, kBuffVideoWait);
    // The callback holds a reference to the popup, so the pointer stays valid however long the
    // video runs. stillShown then decides whether the popup handles the result or the player is
    // served without it.
    rewarded_video::show([asker = HeldBuffPopup(this)](int result) {
        if (TownPubBuffPopup* popup = stillShown(asker)) {
            popup->checkAdsResult(result);
            return;
        }
        buffPopups().hideLoadingPopup(false);
        // A video watched to its end still earns the buff once its popup is gone.
        if (result == kBuffVideoWatched) sendBuffExchange(true, HeldBuffPopup());
    });
}

void TownPubBuffPopup::checkAdsResult(int result) {
    // The video's overlay is lowered before sendExchange raises its own. In the reverse order the
    // overlay of the running request would be taken down.
    buffPopups().hideLoadingPopup(false);
    if (pub_npc_screen::videoWatched(result)) sendExchange(true);
}

// Asks for confirmation before gems are spent. The alert's callback holds the popup as the video's
// does, but if the popup has closed by then, nothing is bought.
void TownPubBuffPopup::onClick_BuyBtn(ZubNode::ZubButtonItem*) {
    buffSound();
    if (!ContentLocks::CheckContentLockIdx(kBuffRubyLock)) {
        buffPopups().showToastPopup(ContentLocks::GetContentLockMsgIdx(kBuffRubyLock));
        return;
    }
    adsExchange = false;
    if (UserInfo::getInstance().getPubExchangeBuffRuby() > 0) return;
    buffPopups().showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"),
                                Language::Lang("common_1353"),
                                [asker = HeldBuffPopup(this)] {
                                    if (TownPubBuffPopup* popup = stillShown(asker)) popup->buy();
                                },
                                {});
}

void TownPubBuffPopup::buy() {
    // The gems are compared only after the confirmation, so a change while the alert was open is
    // taken into account. Holding exactly the price is enough; the reply can still report too few
    // gems, which recvPubBuff handles.
    if (UserInfo::getInstance().getGoods(kBuffGems) >= kRubyPrice) {
        sendExchange(false);
        return;
    }
    buffPopups().showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                Language::Lang("common_611"), {}, {});
}

void TownPubBuffPopup::sendExchange(bool advert) { sendBuffExchange(advert, HeldBuffPopup(this)); }

// Handles the answer while the popup shows. The overlay comes down first, so the early returns
// below cannot leave it standing.
void TownPubBuffPopup::recvPubBuff(const char* reply) {
    buffPopups().hideLoadingPopup(false);
    if (reply == nullptr) return;
    const auto* read = flatbuffers::GetRoot<proto::proto_getPubExchangeBuffReply>(reply);
    // A reply without its result is no answer at all.
    if (!flatbuffers::GetRoot<flatbuffers::Table>(reply)->CheckField(proto::proto_getPubExchangeBuffReply::VT_RESULT)) return;
    switch (read->result()) {
        case kBuffDone: {
            // The player state is updated first, because drawInfo and the result layer both read
            // their values from it.
            applyBuffExchange(*read, adsExchange);
            drawInfo();
            // drawInfo has just drawn the advert button with the previous wait, so the button is
            // drawn once more after the new one is stored. setADSBtn stops the counter it started
            // before, which leaves a single one running.
            restADSTime = static_cast<unsigned int>(std::max(0, read->advert_rest_seconds()));
            setADSBtn();
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (TownPubBuffResultLayer* layer = TownPubBuffResultLayer::create(); hud != nullptr && layer != nullptr)
                hud->addPopup(layer, true);
            return;
        }
        case kBuffUsedUp: buffPopups().showToastPopup(Language::Lang("common_1133")); return;
        case kBuffTooFewGems: buffPopups().showToastPopup(Language::Lang("common_611")); return;
        default: return;
    }
}

TownPubBuffResultLayer* TownPubBuffResultLayer::create() {
    return initSharedPopup(new (std::nothrow) TownPubBuffResultLayer);
}

// Builds a notice that closes by itself, made to be opened after the exchange has been applied
// since it takes the minutes from the player state.
void TownPubBuffResultLayer::initUI() {
    setContentSize(visibleSize);
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/common_toast_popup_1.png", kName);
    panel->setContentSize(platform::Size(panel->getOriginalSize().width, 250.0f));
    panel->setName("panel");
    // Lets the fade on the panel reach the labels inside it; without this they would stay fully
    // opaque while the panel vanishes.
    panel->setCascadeOpacityEnabled(true);
    panel->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.65f);
    addChild(panel);
    const platform::Size P = panel->getContentSize();
    ZubNode::ZubLabel* head = buffOverlayLabel(Language::Lang("str_pirupub_39"), 28, kBuffCream);
    head->setMaxLineWidth(P.width * 0.8f);
    head->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    head->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::BOTTOM);
    // The heading's bottom and the minutes' top share the line at 60 % of the height, 150 in a
    // panel 250 high, so further lines of either text grow away from the other.
    head->setPosition(P.width * 0.5f, P.height * 0.6f);
    panel->addChild(head);
    // Whole minutes only, rounded down: 3599 seconds show as 59.
    const int minutes = UserInfo::getInstance().getBuffTime(kBuffKind) / 60;
    ZubNode::ZubLabel* time =
        buffOverlayLabel(ZubUtils::format(Language::Lang("str_pirupub_40").c_str(), minutes), 36, kBuffYellow);
    time->setName("buffMinutes");
    time->setMaxLineWidth(P.width * 0.8f);
    time->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    time->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::TOP);
    time->setPosition(P.width * 0.5f, P.height * 0.6f);
    panel->addChild(time);
    // Stands for 3.5 s, fades for 0.5 s and only then hides the layer, so it is gone about 4 s
    // after the action starts.
    panel->runAction(platform::Sequence::create(platform::DelayTime::create(3.5f), platform::FadeOut::create(0.5f),
                                                platform::CallFunc::create([this] { hidePopup(); })));
}
