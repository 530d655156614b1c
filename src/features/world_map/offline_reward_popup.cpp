/*
 * Claims the reward earned while the player was away, applies the server's answer to the game
 * state and lists it in a grid, with an advert offered when the claim brought neither gold nor
 * experience. showPopup sends the claim and keeps the popup unseen until recvOfflineReward decides
 * whether to draw it; showRewardPopup opens it at once and goes straight to the advert, whose
 * answer lands in recvOfflineRewardAds. Both answers end in redraw, which switches between grid
 * and advert overlay. The overlay's visibility is also state: hidePopup reads it to decide whether
 * to call the opener back. Pending requests hold a reference to the popup, so it outlives them.
 */
#include "features/world_map/offline_reward_popup.h"

#include <algorithm>
#include <new>
#include <utility>

#include "data/e_reward_type.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_account_data.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/world_map/world_map_widgets.h"
#include "net/messages/packet_manager_offline_reward.h"
#include "net/zub_analytics_manager.h"
#include "net/sound_manager.h"
#include "net/zub_native.h"
#include "offline_reward_generated.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/extra_work_layer.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
constexpr int kOfflineTimer = 3;
// The advert-free pass: with a day or more left, the overtime advert needs no video.
constexpr int kAdFreeProduct = 4003;
constexpr int kAdvertPortrait = 1033;
constexpr int kAwayPortrait = 10003;
constexpr int kDailyRewardQuest = 8;
constexpr int kDailyAdvertQuest = 1036;
constexpr int kAwayMinutesPassMission = 1022;
constexpr int kItemOfAway = 10001;
constexpr int kCellsPerRow = 5;
constexpr float kCellStep = 105.0f;
// Sizes the scrolled container, while kCellStep spaces the cells in both directions. Each row thus
// adds 5 of spare height; a row height below the step would push the lower rows past the
// container's bottom.
constexpr float kRowHeight = 110.0f;
const platform::Color3B kBrown(84, 52, 36);

const bool offlineRewardPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(OfflineRewardPopup::kName, []() -> platform::Node* { return OfflineRewardPopup::create(); });
    return true;
}();

// The extra-work strip opens the HUD's popup: a tap on the strip claims the away reward, its ad
// button goes straight into the advert.
const bool offlineRewardOpenerInstalled = [] {
    // The popup is looked up at the tap, not here, because this runs during static initialisation.
    // If the HUD has none, the tap does nothing and collected is not called.
    ExtraWorkLayer::SetRewardPopupOpener([](bool advert, std::function<void()> collected) {
        auto* popup = hudPrebuiltPopup<OfflineRewardPopup>(OfflineRewardPopup::kName);
        if (popup == nullptr) return;
        if (advert) popup->showRewardPopup(std::move(collected));
        else popup->showPopup(false, std::move(collected));
    });
    return true;
}();

int settingInt(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

const InfoAccountData* accountOfPlayer() {
    // Looked up afresh on each call, so the rates follow a level change. The result is null when
    // the table has no row for the level, and redraw then leaves the rates as they are.
    return GameManager::getInstance().growth().GetAccountData(UserInfo::getInstance().getAccountLevel(), true);
}

StructReward plainReward(int type, int index, int count) {
    StructReward reward;
    reward.type = type;
    reward.index = index;
    reward.count = count;
    return reward;
}

StructReward expReward(int gained, int level, int exp) {
    // The count is the amount gained, which the cell can show; the new level and experience are
    // the totals that setReward takes over.
    StructReward reward = plainReward(static_cast<int>(E_REWARDTYPE::ACCOUNT_EXP), 0, gained);
    reward.newAccountLevel = level;
    reward.newAccountExp = exp;
    return reward;
}

// Adds each further reward and lists it; daily quest 8 counts one claim that brought any.
void addFurtherRewards(GameScene& scene, const flatbuffers::Vector<const proto::proto_resourceInfo*>* further,
                       std::vector<StructReward>& shown) {
    // FlatBuffers gives null for a vector left out of the message, so null and empty both mean no
    // further rewards, and the quest does not advance.
    if (further == nullptr || further->size() == 0) return;
    for (const proto::proto_resourceInfo* entry : *further) {
        const StructReward reward = plainReward(entry->type(), entry->index(), entry->count());
        scene.addReward(reward, false);
        shown.push_back(reward);
    }
    scene.addUserDailyQuestCount(kDailyRewardQuest, 1, {});
}

}  // namespace

OfflineRewardPopup* OfflineRewardPopup::create() { return initSharedPopup(new (std::nothrow) OfflineRewardPopup); }

OfflineRewardPopup::~OfflineRewardPopup() {
    // Pairs with the retain in initUI; the scroll view's own references to the cells are separate.
    for (CellItem* cell : rewardCells) cell->release();
}

ZubNode::ZubLabel* OfflineRewardPopup::createPopupLabel(platform::Node* parent, const std::string& text,
                                                        const std::string& font, int size,
                                                        const platform::Color3B& colour,
                                                        const platform::Vec2& position, const platform::Vec2& anchor) {
    ZubNode::ZubLabel* label = nullptr;
    // An empty font name skips the file lookup and goes straight to the system font.
    if (!font.empty()) label = ZubNode::ZubLabel::createWithTTF(text, font, static_cast<float>(size));
    // A missing font file still gives a label, so the popup lays out.
    if (label == nullptr) label = ZubNode::ZubLabel::createWithSystemFont(text, font, static_cast<float>(size));
    // Callers must allow for null here. OfflineRewardInfoPopup uses this helper too, so a change
    // affects both popups.
    if (label == nullptr) return nullptr;
    label->setPosition(position);
    label->setAnchorPoint(anchor);
    label->setColor(colour);
    if (parent != nullptr) parent->addChild(label, 0);
    return label;
}

bool OfflineRewardPopup::tutorialShown() {
    // With no HUD or no tutorial layer the answer is false, so the popup may open.
    const GameSceneUI* hud = GameSceneUI::getInstance();
    const TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr;
    return tutorial != nullptr && tutorial->isVisible();
}

void OfflineRewardPopup::initUI() {
    const platform::Vec2 middle(0.5f, 0.5f);
    rewardPanel = world_map_ui::slice("res/ui/common/popup/common_popup_bg_2.png", platform::Size(660, 800));
    rewardPanel->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(rewardPanel);
    // The panel is 660 by 800, and the children below are placed in its coordinates, several of
    // them by fixed numbers that assume this size.
    const float w = rewardPanel->getContentSize().width;
    const float h = rewardPanel->getContentSize().height;

    platform::Scale9Sprite* paper =
        world_map_ui::slice("res/ui/common/popup/common_popup_paper_1.png", platform::Size(w - 50, h - 60));
    paper->setPosition(w / 2, h / 2);
    rewardPanel->addChild(paper);
    platform::Sprite* art = world_map_ui::sprite("res/ui/time_reward/time_reward_art_2.png");
    art->setAnchorPoint(platform::Vec2::ZERO);
    art->setPosition(60, 600);
    art->setScale(1.8f);
    rewardPanel->addChild(art);
    const platform::Size artSize = art->getContentSize();
    if (ZubNode::ZubLabel* artText = createPopupLabel(art, Language::Lang("common_277"), kFont, 20,
                                                      platform::Color3B::BLACK,
                                                      platform::Vec2(artSize.width / 2, artSize.height / 2), middle))
        artText->setMaxScaleWidth(100);

    createPopupLabel(rewardPanel, Language::Lang("common_473"), kFont, 26, kBrown, platform::Vec2(470, 730), middle);
    awayTimeLabel = createPopupLabel(rewardPanel, "", kFont, 30, platform::Color3B::WHITE, platform::Vec2(470, 685), middle);
    if (awayTimeLabel != nullptr) {
        awayTimeLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
        awayTimeLabel->setMaxScaleWidth(290);
    }

    // The two rate boxes: experience at the right, gold 34 to its left.
    const auto rateBox = [this](float right, int rewardType, int rewardIndex) -> ZubNode::ZubLabel* {
        platform::Scale9Sprite* box = world_map_ui::slice("res/ui/common/common_text_bg_11.png", platform::Size(130, 30));
        // Anchored at its right edge, so the box grows leftwards from the x passed in.
        box->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        box->setPosition(right, 625);
        rewardPanel->addChild(box);
        platform::Sprite* icon = world_map_ui::sprite(GameManager::GetRewardIconPath(rewardType, rewardIndex, false));
        icon->setScale(0.8f);
        icon->setPosition(0, 15);
        box->addChild(icon);
        ZubNode::ZubLabel* rate = createPopupLabel(box, "+0", kFont, 20, platform::Color3B::WHITE,
                                                   platform::Vec2(130 - 8, 15), platform::Vec2(1.0f, 0.5f));
        if (rate != nullptr) {
            rate->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
            rate->enableShadow();
        }
        return rate;
    };
    expRateLabel = rateBox(w - 50, static_cast<int>(E_REWARDTYPE::ACCOUNT_EXP), 0);
    // The right edge is 660 - 50 - 130 - 34 = 446, so this box spans 316 to 446 and the experience
    // box 480 to 610. The 130 is the box width set inside rateBox.
    goldRateLabel = rateBox(w - 50 - 130 - 34, static_cast<int>(E_REWARDTYPE::GOODS), 1);

    const platform::Size boxSize(560, 400);
    platform::Scale9Sprite* rewardBox = world_map_ui::slice("res/ui/common/common_text_bg_9.png", boxSize);
    // Hung from its top edge: at y 590 and 400 high it ends at 190, just above the level text at
    // 180.
    rewardBox->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    rewardBox->setPosition(w / 2, 590);
    rewardPanel->addChild(rewardBox);
    createPopupLabel(rewardBox, Language::Lang("common_2007"), kFont, 24, kBrown,
                     platform::Vec2(boxSize.width / 2, boxSize.height - 33), middle);
    createPopupLabel(rewardBox, Language::Lang("common_2008"), kFont, 20, kBrown,
                     platform::Vec2(boxSize.width / 2, boxSize.height - 73), middle);
    platform::Sprite* divider = world_map_ui::sprite("res/ui/common/small_popup/common_spopup_line_1.png");
    divider->setPosition(boxSize.width / 2, boxSize.height - 100);
    rewardBox->addChild(divider);
    rewardView = platform::ScrollView::create(platform::Size(520, 270));
    rewardView->setDirection(platform::ScrollView::Direction::VERTICAL);
    rewardView->setPosition(20, 15);
    rewardBox->addChild(rewardView);
    rewardCells.reserve(kCellCount);
    for (int i = 0; i < kCellCount; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, rewardView, nullptr);
        // A cell that cannot be made is skipped, so the list may be shorter than kCellCount;
        // redraw therefore goes by the list's size.
        if (cell == nullptr) continue;
        cell->setScale(0.5f);
        cell->setVisible(false);
        rewardView->addChild(cell);
        // `rewardCells` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        rewardCells.push_back(cell);
    }

    adOverlay = platform::Node::create();
    adOverlay->setName("AD_OVERLAY");
    adOverlay->setContentSize(boxSize);
    // Size, anchor and position are those of the reward box, so the overlay covers it exactly. It
    // is a sibling with order 5, which puts it above the box and lets it be hidden without
    // touching the grid.
    adOverlay->setAnchorPoint(rewardBox->getAnchorPoint());
    adOverlay->setPosition(rewardBox->getPosition());
    rewardPanel->addChild(adOverlay, 5);
    platform::Sprite* sheet = world_map_ui::sprite("zub/white_pixel.png");
    sheet->setColor(platform::Color3B::BLACK);
    sheet->setOpacity(200);
    sheet->setAnchorPoint(platform::Vec2::ZERO);
    const platform::Size pixel = sheet->getContentSize();
    // Stretches the small sprite over the box, for example by 560 and 400 if it is one pixel. The
    // test avoids dividing by zero when the texture has no size.
    if (pixel.width > 0 && pixel.height > 0) {
        sheet->setScaleX(boxSize.width / pixel.width);
        sheet->setScaleY(boxSize.height / pixel.height);
    }
    adOverlay->addChild(sheet);
    // The second number is an integer division by 60, so a setting of 90 would show as 1. The text
    // is made once and not refreshed by redraw.
    adText = createPopupLabel(adOverlay,
                              ZubUtils::format(Language::Lang("common_1493").c_str(),
                                               settingInt(E_SETTING::OFFLINE_REWARD_MIN_TIME),
                                               settingInt(E_SETTING::OVERTIME_ADS_REWARD) / 60),
                              kFont, 24, platform::Color3B::WHITE,
                              platform::Vec2(boxSize.width / 2, boxSize.height * 0.6f), middle);
    if (adText != nullptr) adText->setMaxScaleWidth(boxSize.width - 40);
    // Captures a plain pointer because the button sits in the popup's own tree; a counted
    // reference held by a child could keep its parent alive for good.
    adButton = GameButton::create(GameButton::TYPE_ADS, platform::Size(200, 80),
                                  [this](ZubNode::ZubButtonItem* sender) {
                                      // Only the player's tap sounds: the advert view's own opener
                                      // presses the button in code after playing its sound.
                                      SoundManager::SoundEffectStart(kButtonSound);
                                      onClick_AdsBtn(sender);
                                  });
    if (adButton != nullptr) {
        adButton->setTag(1);
        adButton->setName("ADS");
        adButton->setText(Language::Lang("common_391"), 0);
        adButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        adButton->setPosition(boxSize.width / 2, 70);
        adOverlay->addChild(adButton);
    }
    // Stays hidden until redraw finds neither gold nor experience to show.
    adOverlay->setVisible(false);

    levelLabel = createPopupLabel(rewardPanel, "", kFont, 24, kBrown, platform::Vec2(w / 2, 180), middle);
    if (levelLabel != nullptr) levelLabel->setMaxScaleWidth(w - 80);
    platform::Sprite* lowerLine = world_map_ui::sprite("res/ui/common/small_popup/common_spopup_line_2.png");
    lowerLine->setPosition(w / 2, 160);
    rewardPanel->addChild(lowerLine);
    closeButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(252, 84), [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(kButtonSound);
        // Goes through the popup's own hidePopup, so closing by this button can trigger the
        // opener's callback.
        hidePopup();
    });
    if (closeButton != nullptr) {
        closeButton->setName("CLOSE");
        closeButton->setText(Language::Lang("common_1733"), 0);
        closeButton->setPosition(w / 2, 100);
        rewardPanel->addChild(closeButton);
    }
}

bool OfflineRewardPopup::openHidden() {
    // The tutorial comes first and closes the popup even if it is waiting unseen. The base method
    // is called directly because the popup's own hidePopup returns early when invisible, and would
    // run the callback when visible.
    if (tutorialShown()) {
        PopupBase::hidePopup();
        return false;
    }
    if (isVisible()) return false;
    return true;
}

void OfflineRewardPopup::showPopup(bool closeEmpty, std::function<void()> closed) {
    if (!openHidden()) return;
    closeIfEmpty = closeEmpty;
    // Each successful opening replaces the callback, so one left by an earlier opener is not
    // called for this showing.
    closeCallback = std::move(closed);
    // Opens it through the base class first and only then hides it: the popup is already open as
    // far as the base is concerned, but unseen. Each outcome that leaves it unseen therefore has
    // to close it through PopupBase::hidePopup.
    PopupBase::showPopup();
    // Drawn once the claim's reply is in.
    setVisible(false);
    sendOfflineReward();
}

void OfflineRewardPopup::showRewardPopup(std::function<void()> closed) {
    if (!openHidden()) return;
    closeCallback = std::move(closed);
    PopupBase::showPopup();
    // Zero gold and experience make redraw bring up the advert overlay and start the button's
    // updates. No claim is sent on this path, so closeIfEmpty plays no part.
    redraw(0, 0, 0, 0, {});
    // Pressed in code, whatever the button's state: the handler checks the limits itself.
    onClick_AdsBtn(adButton);
}

void OfflineRewardPopup::sendOfflineReward() {
    // Both callbacks copy this reference, which keeps the popup alive until the request is done
    // with them.
    const platform::RefPtr<OfflineRewardPopup> self(this);
    PacketManager::OfflineReward::rewardOffline([self](const char* reply) { self->recvOfflineReward(reply); },
                                                [self] {
                                                    // Nothing to draw: the popup waiting unseen goes
                                                    // back among the hidden ones.
                                                    if (!self->isVisible()) self->PopupBase::hidePopup();
                                                });
}

void OfflineRewardPopup::recvOfflineReward(const char* reply) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr || reply == nullptr) return;
    // The answer is read in place from the reply's bytes, so it is valid only as long as that
    // buffer is.
    const auto* answer = flatbuffers::GetRoot<proto::proto_rewardOfflineReply>(reply);
    // Read before the new level is set below, so the level text shows the level the player had
    // when the answer arrived.
    const int level = UserInfo::getInstance().getAccountLevel();
    std::vector<StructReward> shown;
    const StructReward gold = plainReward(static_cast<int>(E_REWARDTYPE::GOODS), 1, answer->gold());
    scene->addReward(gold, false);
    // Gold and experience are listed even at zero, so the grid has at least these two entries
    // after a claim; the item is listed only if there is one.
    shown.push_back(gold);
    // The level and experience are the server's: set, not added.
    const StructReward exp = expReward(answer->account_exp_gained(), answer->account_level(), answer->account_exp());
    scene->setReward(exp);
    shown.push_back(exp);
    if (answer->item_count() != 0) {
        const StructReward item = plainReward(static_cast<int>(E_REWARDTYPE::ITEM), kItemOfAway, answer->item_count());
        scene->addReward(item, false);
        shown.push_back(item);
    }
    addFurtherRewards(*scene, answer->rewards(), shown);
    redraw(level, answer->minutes(), answer->gold(), answer->account_exp_gained(), shown);

    // The setting is in minutes and the timer in seconds: 720 would give 43200.
    const int limitSeconds = truncatedInt(GameManager::GetSettingValue(E_SETTING::OFFLINE_REWARD_LIMIT_TIME) * 60.0f);
    UserInfo::getInstance().setTimer(kOfflineTimer, limitSeconds, -2, -2);
    // The earlier reminder is dropped before a new one is set under the same id, so the countdown
    // starts again from this claim.
    ZubNative::CancelLocalNotification(kLimitNotification);
    ZubNative::SendLocalNotification(kLimitNotification, limitSeconds, Language::Lang("common_2012").c_str(),
                                     Language::Lang("common_2267").c_str());
    // The mission advances by the minutes away, not by one per claim; the advert's answer feeds
    // the same mission.
    scene->addUserPassQuestCount(kAwayMinutesPassMission, answer->minutes(), {});

    // Only gold and experience count as a result here. With closeIfEmpty set, a claim that brought
    // just an item or further rewards has applied them already but closes undrawn.
    if (answer->gold() != 0 || answer->account_exp_gained() != 0 || !closeIfEmpty) {
        setVisible(true);
        return;
    }
    // Still invisible: closed past the visibility check of our own hidePopup, so it leaves the list's front.
    PopupBase::hidePopup();
}

void OfflineRewardPopup::redraw(int level, int minutes, int gold, int exp, const std::vector<StructReward>& rewards) {
    // The view is null until initUI has run. The overlay is created after it in the same method
    // and is used below without a test of its own.
    if (rewardView == nullptr) return;
    // Decides the popup's mode: any gold or experience shows the grid, neither shows the advert
    // offer over it. hidePopup later relies on this choice.
    if (gold != 0 || exp != 0) {
        adOverlay->setVisible(false);
    } else {
        adOverlay->setVisible(true);
        // Removed first so that repeated redraws do not schedule the update twice.
        unscheduleUpdate();
        scheduleUpdate();
    }
    if (const InfoAccountData* account = accountOfPlayer()) {
        if (goldRateLabel != nullptr) goldRateLabel->setString(ZubUtils::format("+%.1f", account->getOfflineGoldMin()));
        if (expRateLabel != nullptr) expRateLabel->setString(ZubUtils::format("+%.1f", account->getOfflineExpMin()));
    }
    if (awayTimeLabel != nullptr)
        awayTimeLabel->setString(ZubUtils::convertNumberToTime(static_cast<double>(minutes) * 60.0,
                                                               ZubUtils::FORM_TEXT_HOURS_MINUTES));
    if (levelLabel != nullptr) levelLabel->setString(ZubUtils::format(Language::Lang("common_133").c_str(), level));

    // The grid holds 22 cells; the rest of a longer claim is applied but not drawn.
    const int n = std::min(static_cast<int>(rewards.size()), static_cast<int>(rewardCells.size()));
    // Clears the previous claim's cells first; otherwise a shorter list would leave old ones
    // showing behind it.
    for (CellItem* cell : rewardCells) cell->setVisible(false);
    // Rounds up to whole rows: 7 rewards give 6 / 5 + 1 = 2 rows and a height of 220. With none,
    // -1 / 5 truncates to 0, so the container keeps one row's height.
    const float height = static_cast<float>((n - 1) / kCellsPerRow + 1) * kRowHeight;
    rewardView->setContainerSize(platform::Size(rewardView->getViewSize().width, height));
    // Lines the container's top up with the view's top. In the view of height 270, a height of 220
    // gives 50 and the full five rows of 550 give -280.
    rewardView->setContentOffset(platform::Vec2(0, rewardView->getViewSize().height - height));
    for (int i = 0; i < n; ++i) {
        CellItem* cell = rewardCells[static_cast<std::size_t>(i)];
        cell->setVisible(true);
        cell->setReward(rewards[static_cast<std::size_t>(i)], true);
        // y runs upwards, so rows are counted down from the top. With 7 rewards, index 6 is column
        // 1 of row 1: x is 105 + 50 = 155 and y is 220 - 50 - 105 = 65.
        cell->setPosition(static_cast<float>(i % kCellsPerRow) * kCellStep + 50,
                          height - 50 - static_cast<float>(i / kCellsPerRow) * kCellStep);
    }
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kAwayPortrait, minutes, 0);
}

void OfflineRewardPopup::onClick_AdsBtn(ZubNode::ZubButtonItem*) {
    const UserInfo& info = UserInfo::getInstance();
    // The same two limits that update uses to disable the button. They are repeated because
    // showRewardPopup calls this method directly, where a disabled button stops nothing.
    if (info.getOvertimeAdsCount() >= settingInt(E_SETTING::OVERTIME_ADS_DAILY_LIMIT) || info.getOvertimeAdsLeft() > 0)
        return;
    const InfoShop* pass = GameManager::getInstance().shop().GetShopInfo(kAdFreeProduct);
    if (pass != nullptr && pass->getDay() >= 1) {
        if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kAdvertPortrait, 0, 0);
        sendOfflineRewardAds();
        ZubAnalyticsManager::LogEvent("m_ad_excess_allowance", {"skip"}, {"Y"}, false);
        return;
    }
    // The result comes back later, so the callback holds a reference to the popup. Only a video
    // that counts as watched sends the request.
    rewarded_video::show([self = platform::RefPtr<OfflineRewardPopup>(this)](int result) {
        if (rewarded_video::checkWatched(result, rewarded_video::FailedToast::Untouchable))
            self->sendOfflineRewardAds();
    });
    // Logged when the video is requested, whatever its result; the branch above logs "Y" for a
    // skipped video.
    ZubAnalyticsManager::LogEvent("m_ad_excess_allowance", {"skip"}, {"N"}, false);
}

void OfflineRewardPopup::sendOfflineRewardAds() {
    // No failure handler is passed, unlike in sendOfflineReward: the popup is not waiting unseen
    // here, so there is nothing to put away.
    PacketManager::OfflineReward::adsRewardOffline(
        [self = platform::RefPtr<OfflineRewardPopup>(this)](const char* reply) { self->recvOfflineRewardAds(reply); });
}

void OfflineRewardPopup::recvOfflineRewardAds(const char* reply) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr || reply == nullptr) return;
    const auto* answer = flatbuffers::GetRoot<proto::proto_adsRewardOfflineReply>(reply);
    UserInfo& info = UserInfo::getInstance();
    // Taken before setReward for the same reason as in recvOfflineReward: the text shows the level
    // from before this reward.
    const int level = info.getAccountLevel();
    scene->setReward(expReward(answer->account_exp_gained(), answer->account_level(), answer->account_exp()));
    scene->addReward(plainReward(static_cast<int>(E_REWARDTYPE::GOODS), 1, answer->gold()), false);
    // Only the further rewards get cells here.
    std::vector<StructReward> shown;
    addFurtherRewards(*scene, answer->rewards(), shown);
    // Both values are the server's and replace the local ones. They have to be stored before
    // update below, which reads them to label the button.
    info.setOvertimeAdsCount(answer->ads_count());
    info.setOvertimeAdsLeft(answer->ads_left());
    scene->addUserPassQuestCount(kAwayMinutesPassMission, answer->minutes(), {});
    scene->addUserDailyQuestCount(kDailyAdvertQuest, 1, {});
    info.addDrawCount();
    // Gold or experience in the answer takes the overlay away, which also lets hidePopup call the
    // opener back. The two amounts only choose the mode here, as they are not in the list.
    redraw(level, answer->minutes(), answer->gold(), answer->account_exp_gained(), shown);
    // Refreshes the button at once, without waiting for a scheduled update.
    update(0.0f);
}

void OfflineRewardPopup::hidePopup() {
    if (!isVisible()) return;
    // The opener hears of the closing only if the last redraw had gold or experience to show.
    // Closing while the advert offer is still up stays silent, since nothing was collected. The
    // callback runs before the popup is hidden.
    if (closeCallback && adOverlay != nullptr && !adOverlay->isVisible()) closeCallback();
    PopupBase::hidePopup();
}

void OfflineRewardPopup::update(float) {
    if (adButton == nullptr) return;
    const UserInfo& info = UserInfo::getInstance();
    const int count = info.getOvertimeAdsCount();
    const int limit = settingInt(E_SETTING::OVERTIME_ADS_DAILY_LIMIT);
    // The daily limit is tested before the waiting time, so a player who has used up the day sees
    // that text and not a countdown that would lead nowhere.
    if (count >= limit) {
        adButton->setEnabled(false);
        adButton->setText(Language::Lang("common_2266"), 0);
    } else if (info.getOvertimeAdsLeft() >= 1) {
        adButton->setEnabled(false);
        adButton->setText(ZubUtils::convertNumberToTime(info.getOvertimeAdsLeft(), ZubUtils::FORM_HH_MM_SS), 0);
    } else {
        adButton->setEnabled(true);
        // Shows what is left of the day's adverts: with a limit of 5 and 2 watched it reads "3/5".
        adButton->setText(ZubUtils::format("%d/%d", limit - count, limit), 0);
    }
}
