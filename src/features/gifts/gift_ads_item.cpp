/*
 * Builds the mailbox's advert row and carries a press on it through to the server. initUI lays out
 * the parts once; drawInfo then picks one of three looks from the timer held by UserInfo and
 * starts a tick that runs drawTime each second. A press goes through onClick_adsBtn and
 * recvAdsResult to sendADS, or straight to sendADS while the pass is active. The server's answer
 * makes an open mailbox read its posts again, which leads back to drawInfo when the tab with this
 * row is on show.
 */
#include "features/gifts/gift_ads_item.h"

#include <new>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/gifts/gift_popup.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/initialised_node.h"
#include "state/contents_timer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"
#include "ui/system_popup_parts.h"

namespace {

// Three shop entries with separate uses: the first is only asked for its days, the second gives
// the reward picture, the third the row's name and description.
constexpr int kAdvertPass = 4003;
constexpr int kRewardIconShop = 5001;
constexpr int kAdvertShop = 5008;
constexpr int kAdsChoice = 2;
constexpr int kDrawCountQuest = 1036;
constexpr int kAdvertCounted = 127;
constexpr float kAdsVideoCover = 10.0f;
// Names the tick, so stopTimer can cancel just what drawInfo scheduled; both must use the same
// key.
constexpr const char* kTickKey = "gift_ads_tick";
const platform::Color3B kAdsHeading(187, 114, 61);
const platform::Color3B kAdsDarkText(94, 72, 50);
const platform::Color3B kAdsLightText(247, 245, 235);
const platform::Color3B kAdsWhite(255, 255, 255);
const platform::Color4B kAdsBlack(0, 0, 0, 255);

int adsSetting(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

const InfoShop* adsShopEntry(int index) { return GameManager::getInstance().shop().GetShopInfo(index); }

// Active means that the entry exists and has more than zero days. Nothing is cached, so each press
// judges the pass afresh.
bool advertPassActive() {
    const InfoShop* pass = adsShopEntry(kAdvertPass);
    return pass != nullptr && pass->getDay() > 0;
}

// Falls back to a nine-patch without a picture when the image can't be loaded, because callers
// size and place the result without a null check.
platform::Scale9Sprite* adsNinePatch(const std::string& file) {
    platform::Scale9Sprite* patch = platform::Scale9Sprite::create(file);
    return patch != nullptr ? patch : platform::Scale9Sprite::create();
}

platform::Sprite* adsPicture(const std::string& file) {
    platform::Sprite* sprite = platform::Sprite::create(file);
    return sprite != nullptr ? sprite : platform::Sprite::create();
}

// The label is already a child of `parent` on return. It can be null, which is why initUI tests
// each one before styling it.
ZubNode::ZubLabel* rowLabel(platform::Node* parent, float size, const platform::Color3B& colour) {
    ZubNode::ZubLabel* label = system_popup::createLabel("", size, colour);
    if (label != nullptr) parent->addChild(label);
    return label;
}

}  // namespace

GiftADSItem* GiftADSItem::create() { return initialisedNode(new (std::nothrow) GiftADSItem); }

// Sets up the bare node only; unlike GiftItem, the owner has to call initUI itself after create.
bool GiftADSItem::init() { return Node::init(); }

void GiftADSItem::initUI() {
    setName("GiftADSItem");
    setContentSize(platform::Size(kWidth, kHeight));
    platform::Scale9Sprite* paper = adsNinePatch("res/ui/craft/craft_material_paper_1.png");
    // 220 centred in a row of 250 leaves 15 free above and below, which sets the paper apart from
    // its neighbours in the list.
    paper->setContentSize(platform::Size(kWidth, 220.0f));
    paper->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    addChild(paper);

    iconBg = adsPicture("res/ui/common/common_icon_bg_8.png");
    iconBg->setScale(0.86f);
    // The content size leaves out the node's own scale, so the drawn width is worked out by hand:
    // an image 100 wide takes up 86. The texts to the right start from this width.
    const float iconBgWidth = iconBg->getContentSize().width * 0.86f;
    iconBg->setPosition(20.0f + iconBgWidth / 2.0f, kHeight / 2.0f);
    addChild(iconBg);
    // Children are placed in the unscaled space of iconBg and shrink with it, so the icon's scale
    // of 2 comes out as 1.72 in the row.
    const platform::Size bgSize = iconBg->getContentSize();
    icon = adsPicture(GameManager::GetShopIconPath(kRewardIconShop));
    icon->setScale(2.0f);
    // Turns smoothing off, so the enlarged icon keeps hard pixel edges.
    if (platform::Texture2D* texture = icon->getTexture()) texture->setAliasTexParameters();
    icon->setPosition(bgSize.width / 2.0f, bgSize.height / 2.0f);
    iconBg->addChild(icon);
    if (ZubNode::ZubLabel* amount = rowLabel(iconBg, 30.0f, kAdsWhite)) {
        amount->setString(std::to_string(adsSetting(E_SETTING::ADS_GIFTBOX_ITEM_COUNT)));
        amount->enableOutline(kAdsBlack, 1);
        amount->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        amount->setPosition(bgSize.width - 20.0f, 10.0f);
    }

    const InfoShop* entry = adsShopEntry(kAdvertShop);
    const float textX = 20.0f + iconBgWidth + 6.0f;
    nameLabel = rowLabel(this, 28.0f, kAdsHeading);
    if (nameLabel != nullptr) {
        nameLabel->setString(entry != nullptr ? entry->getName() : std::string());
        nameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        nameLabel->setPosition(textX, kHeight * 0.8f);
        nameLabel->setMaxScaleWidth(kWidth * 0.4f);
    }
    descLabel = rowLabel(this, 24.0f, kAdsDarkText);
    if (descLabel != nullptr) {
        const std::string desc = entry != nullptr ? entry->getDesc() : std::string();
        // The description is itself a format pattern that receives the reward count, so its text
        // in the shop table may hold at most that one whole number.
        descLabel->setString(ZubUtils::format(desc.c_str(), adsSetting(E_SETTING::ADS_GIFTBOX_ITEM_COUNT)));
        descLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        descLabel->setPosition(textX, kHeight * 0.8f - 20.0f - 24.0f);
        descLabel->setMaxScaleWidth(kWidth * 0.46f);
    }
    resetLabel = rowLabel(this, 22.0f, kAdsDarkText);
    if (resetLabel != nullptr) {
        resetLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        resetLabel->setPosition(textX, 64.0f);
        resetLabel->setMaxLineWidth(kWidth * 0.4f);
    }

    // Shared by the button and the cooling plate, which also have the same centre, so one takes
    // exactly the other's place when they are swapped.
    const platform::Size buttonSize(150.0f, 120.0f);
    adsButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_ads.png", "res/ui/common/common_btn_ads.png",
                                                 "res/ui/common/common_btn_1_off.png",
                                                 [this](ZubNode::ZubButtonItem*) { onClick_adsBtn(); });
    if (adsButton != nullptr) {
        adsButton->setName("ads");
        adsButton->setTextureSize(buttonSize, platform::Rect(58.0f, 24.0f, 1.0f, 1.0f));
        adsButton->setPosition(kWidth * 0.86f, kHeight * 0.46f);
        adsButton->createIcon(advertPassActive() ? "res/ui/common/common_ad_icon_1.png" : "res/ui/common/common_ad_icon.png",
                              false);
        if (adsButton->icon != nullptr) {
            adsButton->icon->setScale(1.4f);
            adsButton->icon->setPosition(buttonSize.width * 0.26f, buttonSize.height * 0.8f);
        }
        // Goes over the addresses of the two members, so one body fills both. They share size and
        // centre because showReady and drawInfo show one and hide the other. Without a button both
        // stay null, hence the checks there.
        for (platform::Scale9Sprite** strip : {&textBg, &offTextBg}) {
            *strip = adsNinePatch(strip == &textBg ? "res/ui/common/common_btn_textbg_2.png"
                                                : "res/ui/common/common_btn_textbg_1_off.png");
            const float ownHeight = (*strip)->getContentSize().height;
            (*strip)->setContentSize(platform::Size(buttonSize.width * 0.7f, ownHeight * 1.2f));
            (*strip)->setPosition(buttonSize.width / 2.0f, buttonSize.height * 0.34f);
            adsButton->addChild(*strip);
        }
        adsButton->createLabel(Language::Lang("common_1805"), Language::CommonFont(), 28.0f, kAdsWhite);
        if (adsButton->label != nullptr) {
            adsButton->label->enableOutline(kAdsBlack, 1);
            adsButton->label->setPosition(buttonSize.width * 0.6f, buttonSize.height * 0.76f);
            adsButton->label->setMaxScaleWidth(kWidth * 0.9f);
        }
        adsButton->createLabel2("0/0", Language::CommonFont(), 24.0f, kAdsWhite);
        if (adsButton->label2 != nullptr) {
            adsButton->label2->enableOutline(kAdsBlack, 1);
            adsButton->label2->setPosition(buttonSize.width / 2.0f, buttonSize.height * 0.34f);
        }
        addChild(adsButton);
    }
    // A child of the row and not of the button, since it shows while the button is hidden and
    // would vanish along with it.
    coolBg = adsNinePatch("res/ui/common/common_btn_1_off.png");
    coolBg->setContentSize(buttonSize);
    coolBg->setPosition(kWidth * 0.86f, kHeight * 0.46f);
    addChild(coolBg);
    coolLabel = rowLabel(coolBg, 28.0f, kAdsLightText);
    if (coolLabel != nullptr) {
        coolLabel->enableOutline(kAdsBlack, 1);
        coolLabel->setPosition(buttonSize.width / 2.0f, buttonSize.height / 2.0f + 10.0f);
        coolLabel->setMaxScaleWidth(buttonSize.width * 0.8f);
    }
}

// Reached from drawInfo, or from drawTime when the wait ends, so it has to undo whatever the
// cooling and used-up looks hid or disabled.
void GiftADSItem::showReady() {
    const ContentsTimer* timer = UserInfo::getInstance().getTimer(kTimerType);
    const int count = timer != nullptr ? timer->getUseCount() : 0;
    if (adsButton != nullptr) {
        adsButton->setVisible(true);
        adsButton->setEnabled(true);
        if (adsButton->label2 != nullptr)
            adsButton->label2->setString(
                ZubUtils::format("%d/%d", count, adsSetting(E_SETTING::ADS_GIFTBOX_DAILY_LIMIT)));
    }
    if (textBg != nullptr) textBg->setVisible(true);
    if (offTextBg != nullptr) offTextBg->setVisible(false);
    if (coolBg != nullptr) coolBg->setVisible(false);
    if (coolLabel != nullptr) coolLabel->setVisible(false);
}

// Chooses by watches left, then by cool time: 3 left and 0 seconds is ready, 3 left and 40 seconds
// is cooling, 0 left is used up whatever the cool time. A missing timer counts as 0 left. Calling
// it again replaces the running tick and doesn't add a second one.
void GiftADSItem::drawInfo() {
    // Only the cooling branch sets this again. Left over from an earlier draw, it would make
    // drawTime take a used-up row for one whose wait is over.
    cooling = false;
    const ContentsTimer* timer = UserInfo::getInstance().getTimer(kTimerType);
    const int count = timer != nullptr ? timer->getUseCount() : 0;
    const int coolTime = timer != nullptr ? timer->getCoolTime() : 0;
    if (count != 0 && coolTime < 1) {
        showReady();
    } else if (count != 0) {
        if (adsButton != nullptr) adsButton->setVisible(false);
        if (coolBg != nullptr) coolBg->setVisible(true);
        if (coolLabel != nullptr) coolLabel->setVisible(true);
        cooling = true;
    } else {
        // Used up: the button stays visible but disabled, so the count can still be read.
        if (adsButton != nullptr) {
            adsButton->setVisible(true);
            adsButton->setEnabled(false);
            if (adsButton->label2 != nullptr)
                adsButton->label2->setString(
                    ZubUtils::format("%d/%d", count, adsSetting(E_SETTING::ADS_GIFTBOX_DAILY_LIMIT)));
        }
        if (textBg != nullptr) textBg->setVisible(false);
        if (offTextBg != nullptr) offTextBg->setVisible(true);
        if (coolBg != nullptr) coolBg->setVisible(false);
        if (coolLabel != nullptr) coolLabel->setVisible(false);
    }
    // The texts are filled at once, as the first scheduled call comes only after a second.
    stopTimer();
    drawTime();
    // Ticks after the scene's own second, so it reads the timer already counted down.
    schedule([this](float) { drawTime(); }, 1.0f, kTickKey);
}

// The reset time is renewed in all three looks, the cool time only while `cooling` is set. With 2
// seconds left, the calls show 2, then 1, and the one that finds 0 switches to the ready look.
void GiftADSItem::drawTime() {
    const ContentsTimer* timer = UserInfo::getInstance().getTimer(kTimerType);
    const int resetTime = timer != nullptr ? timer->getTotalTime() : 0;
    const int coolTime = timer != nullptr ? timer->getCoolTime() : 0;
    if (resetLabel != nullptr)
        resetLabel->setString(ZubUtils::format(
            Language::Lang("common_3186").c_str(),
            ZubUtils::convertNumberToTime(static_cast<double>(resetTime), ZubUtils::FORM_HH_MM_SS).c_str()));
    if (!cooling) return;
    if (coolTime > 0) {
        if (coolLabel != nullptr)
            coolLabel->setString(ZubUtils::format(
                Language::Lang("common_2484").c_str(),
                ZubUtils::convertNumberToTime(static_cast<double>(coolTime), ZubUtils::FORM_HH_MM_SS).c_str()));
        return;
    }
    // Clearing the flag makes the switch happen once; later ticks return at the check above.
    cooling = false;
    showReady();
}

void GiftADSItem::onClick_adsBtn() {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    if (advertPassActive()) {
        sendADS();
        ZubAnalyticsManager::LogEvent("m_ad_mail_ruby", std::vector<std::string>{"skip"}, std::vector<std::string>{"Y"},
                                      false);
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, kAdsVideoCover);
    // The callback holds a reference, so the row outlives a popup that lets go of it while the
    // video runs.
    platform::RefPtr<GiftADSItem> self(this);
    rewarded_video::show([self](int result) { self->recvAdsResult(result); });
    ZubAnalyticsManager::LogEvent("m_ad_mail_ruby", std::vector<std::string>{"skip"}, std::vector<std::string>{"N"},
                                  false);
}

void GiftADSItem::recvAdsResult(int result) {
    // Done before the result is checked, so the cover raised by onClick_adsBtn also goes away
    // after a failed video.
    PopupManager::getInstance()->hideLoadingPopup(false);
    // A video not watched to its end toasts and leaves the timer as it was.
    if (!rewarded_video::checkWatched(result, rewarded_video::FailedToast::Untouchable)) return;
    sendADS();
}

// Sends nothing without a scene. The callback captures nothing of the row, which may be gone when
// the answer comes, and looks up popup, user and scene anew. Whatever the result, an open mailbox
// is refreshed; only kAdvertCounted goes on to the counters.
void GiftADSItem::sendADS() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    scene->sendFinishAds(kTimerType, kAdsChoice, false, GameScene::FinishAdsResult([](int result) {
                             // The popup may have closed while the report was out: only an open one reads again.
                             if (auto* mailbox = hudPrebuiltPopup<GiftPopup>(GiftPopup::kName); mailbox && mailbox->isVisible())
                                 mailbox->showPopup();
                             // Only an advert the server counted adds to the draws and the daily quest.
                             if (result != kAdvertCounted) return;
                             UserInfo::getInstance().addDrawCount();
                             if (GameScene* current = GameScene::getInstance())
                                 current->addUserDailyQuestCount(kDrawCountQuest, 1, {});
                         }));
}

// Also called when no tick is running: by drawInfo before its first start, and by GiftPopup on
// each redraw and when it hides.
void GiftADSItem::stopTimer() {
    stopAllActions();
    unschedule(kTickKey);
}
