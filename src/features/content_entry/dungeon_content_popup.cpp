/*
 * Draws the entry popup for the dungeon currently shown by the scene and turns a tap into a free,
 * gem or advert start. showPopup sets the team slot and lets drawEntry choose the buttons;
 * startBattle later reads the price button's visibility to tell a gem start from a free one, so
 * drawing and starting must agree. Gem and advert starts enter only from the reply to their join
 * request, and those callbacks hold a reference that keeps the popup alive. The power buff is a
 * separate advert path that never enters a dungeon.
 */
#include "features/content_entry/dungeon_content_popup.h"

#include <string>
#include <utility>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_timers.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/contents_timer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/rewarded_advert.h"
#include "ui/rewarded_video.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"
#include "toolkit/checked_number.h"

namespace {

constexpr const char* kDungeonEntryFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kDungeonSlotType = 2;
constexpr int kBuffTimer = 11;
constexpr int kAdsEntryTimer = 30;
constexpr int kAdsEntryLimit = 489;
constexpr int kAdsDailyQuest = 1036;
constexpr int kAdsViewDailyQuest = 10;
// Dungeon 720 opens with main quest 98.
constexpr int kQuestGatedDungeon = 720;
// Compared with <=, so main quest 97 still closes the dungeon and 98 opens it.
constexpr int kQuestGateLast = 97;
// From this index on a dungeon counts its free entries against its own setting.
constexpr int kEndlessDungeonFirst = 10000;
// This and the next constant are setting numbers handed to dungeonSetting, not entry counts; the
// limit is whatever the setting holds.
constexpr int kOrdinaryFreeEntries = 10;
constexpr int kEndlessFreeEntries = 435;
// Dungeon 110 is entered without the team warnings.
constexpr int kWarninglessDungeon = 110;
constexpr int kEntryInfoZ = 11;

// Lets the plain setting numbers of this popup be read without a named E_SETTING value for each.
int dungeonSetting(int setting) { return GameManager::GetSettingInt(static_cast<E_SETTING>(setting)); }

// Null both without a scene and when the scene shows no dungeon. Callers look it up afresh on each
// use, because the shown dungeon can change while a request or video is running.
InfoDungeon* shownDungeon() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getCurrentDungeon() : nullptr;
}

bool questGated(const InfoDungeon& dungeon) {
    return dungeon.getIdx() == kQuestGatedDungeon && UserInfo::getInstance().mainQuestIdx <= kQuestGateLast;
}

// The free-entry limit of the dungeon's kind.
int freeEntryLimit(const InfoDungeon& dungeon) {
    // Index 9999 still reads setting 10, while 10000 already reads setting 435.
    return dungeonSetting(dungeon.getIdx() >= kEndlessDungeonFirst ? kEndlessFreeEntries : kOrdinaryFreeEntries);
}

// The advert timer's time to go, as a clock (time format 1).
std::string countdownText(const ContentsTimer& timer) {
    return ZubUtils::convertNumberToTime(timer.getTotalTime(), ZubUtils::FORM_HH_MM_SS);
}

// One description shared by the whole advert entry: the availability test, the time check and the
// video's result all go through it, so they agree on the timer and the limit.
constexpr RewardedAdvert kEntryAdvert{kAdsEntryTimer, kAdsEntryLimit, "m_ad_dungeon_join"};
// The buff has no use cap of its own; only its cool-down hides its button. Its failed videos
// toast without holding back touches.
constexpr RewardedAdvert kBuffAdvert{kBuffTimer, 0, "m_ad_power_dungeon", rewarded_video::FailedToast::AllPlain};

}  // namespace

DungeonContentPopup* DungeonContentPopup::create() { return initSharedPopup(new DungeonContentPopup); }

void DungeonContentPopup::initUI() {
    // The base goes first: the nodes below are hung on its background and bottom panel and lined
    // up with its free button.
    ContentDeckPopup::initUI();
    const platform::Size frame = background->getContentSize();
    // Keeps the two advert buttons level with the free button; without one they sit at half the
    // panel's height.
    const float buttonY = freeButton != nullptr ? freeButton->getPositionY() : bottomPanel->getContentSize().height / 2.0f;

    entryInfoLabel = ui_nodes::label(Language::Lang("common_2281"), kDungeonEntryFont, 18.0f, platform::Color3B(246, 206, 44));
    entryInfoLabel->setPosition(frame.width / 2.0f, 40.0f);
    background->addChild(entryInfoLabel, kEntryInfoZ);

    buffButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png",
                                                  "res/ui/common/common_btn_1_off.png",
                                                  [this](ZubNode::ZubButtonItem* sender) { onClick_Buff(sender); });
    if (buffButton != nullptr) {
        buffButton->setName("buffButton");
        buffButton->setTextureSize(platform::Size(200.0f, 100.0f));
        buffButton->actionScale(0.05f, 0.9f, 1.0f, 1.0f);
        buffButton->setPosition(frame.width * 0.82f, buttonY);
        bottomPanel->addChild(buffButton);
        const platform::Size size = buffButton->getContentSize();
        platform::Sprite* icon = ui_nodes::sprite("res/ui/common/common_ad_icon_3.png", "dungeon entry popup");
        icon->setScale(2.0f);
        icon->setPosition(size.width / 2.0f, size.height * 0.55f);
        buffButton->addChild(icon);
        // Taken after the icon's scale and position are set, so both labels below are placed
        // against the doubled icon.
        const platform::Rect box = icon->getBoundingBox();
        ZubNode::ZubLabel* time =
            ui_nodes::label(ZubUtils::convertNumberToTime(dungeonSetting(32), ZubUtils::FORM_MINUTES),
                            kDungeonEntryFont, 28.0f, platform::Color3B::WHITE);
        time->enableOutline(platform::Color4B::BLACK, 2);
        time->setMaxScaleWidth(60.0f);
        time->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        // With its anchor at the lower left, the label straddles the icon's right edge: one 40
        // wide starts 20 before the edge and ends 20 past it. The width is read after the text and
        // outline are set.
        time->setPosition(box.getMaxX() - time->getContentSize().width / 2.0f, box.getMinY());
        buffButton->addChild(time);
        ZubNode::ZubLabel* ad = ui_nodes::label("AD", kDungeonEntryFont, 26.0f, platform::Color3B::WHITE);
        ad->enableOutline(platform::Color4B::BLACK, 2);
        ad->setMaxScaleWidth(60.0f);
        ad->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        ad->setPosition(icon->getPositionX() - 0.4f * box.size.width, box.getMaxY() + 4.0f);
        buffButton->addChild(ad);
    }

    adsEntryButton = GameButton::create(GameButton::TYPE_ADS_STACKED, platform::Size(200.0f, 100.0f),
                                        [this](ZubNode::ZubButtonItem* sender) { onClick_Ads(sender); });
    if (adsEntryButton != nullptr) {
        adsEntryButton->setName("adsEntryButton");
        adsEntryButton->setPosition(frame.width * 0.14f, buttonY);
        adsEntryButton->setText(Language::Lang("common_1216"), 0.0f);
        // Hidden until drawAdsEntry offers it, as the dungeon's state is not looked at yet.
        adsEntryButton->setVisible(false);
        bottomPanel->addChild(adsEntryButton);
    }
    titleLabel->setString(Language::Lang("common_533"));
    updateElapsed = 0.0f;
    // Starts the frame calls to update, which keep the advert button's clock running.
    scheduleUpdate();
}

void DungeonContentPopup::showPopup(DeckChanged callback) {
    // The slot type is in place before the opening starts. Drawing is handed over as a callback
    // because it has to wait for the team's deck index.
    slotType = kDungeonSlotType;
    openStandard(std::move(callback), [this] { drawEntry(); });
}

bool DungeonContentPopup::advertEntriesUsedUp() const {
    return !kEntryAdvert.available();
}

int DungeonContentPopup::paidPrice() const {
    // The price depends on the paid entries so far, so it is worked out again at each use: once
    // for drawing, and again in startBattle before the gems are checked.
    return entryPrice(GameManager::GetSettingValue(static_cast<E_SETTING>(8)),
                      GameManager::GetSettingValue(static_cast<E_SETTING>(9)),
                      UserInfo::getInstance().getDungeonPaidCount());
}

void DungeonContentPopup::drawEntry() {
    const UserInfo& user = UserInfo::getInstance();
    // Both start buttons are cleared first and each branch shows only what it offers. A price
    // button left visible from an earlier opening would make startBattle take the gem path for a
    // free entry.
    priceButton->setVisible(false);
    freeButton->setVisible(false);
    if (buffButton != nullptr) buffButton->setVisible(user.getCoolTime(kBuffTimer) < 1);
    const InfoDungeon* dungeon = shownDungeon();
    if (dungeon == nullptr) {
        platform::Log::info("dungeon entry popup: no dungeon is shown; no start offered");
        drawAdsEntry(false);
        return;
    }
    // The free button is still shown for a gated dungeon, but startBattle answers its tap with a
    // toast instead of an entry.
    if (questGated(*dungeon)) {
        entryInfoLabel->setVisible(false);
        drawAdsEntry(false);
        freeButton->setVisible(true);
        freeButton->setText(Language::Lang("common_1217"), 0.0f);
        return;
    }
    const int used = user.getDungeonFreeCount();
    const int limit = freeEntryLimit(*dungeon);
    if (dungeon->getIdx() >= kEndlessDungeonFirst) {
        entryInfoLabel->setVisible(false);
        drawAdsEntry(false);
        // A run under way can be continued whatever the counter says. Otherwise the button needs a
        // free entry left: at 5 used of 5 no start button is shown, since this kind offers neither
        // gems nor an advert.
        if (dungeon->getPlaying()) {
            freeButton->setVisible(true);
            freeButton->setText(Language::Lang("common_674"), 0.0f);
        } else if (used < limit) {
            freeButton->setVisible(true);
            freeButton->setText(ZubUtils::format(Language::Lang("common_676").c_str(), countLeft(limit, used), limit), 0.0f);
        }
        return;
    }
    bool advertOffered = false;
    // A run under way or a dungeon not yet cleared is offered free without looking at the limit;
    // the counted and paid entries begin once it is cleared.
    if (dungeon->getPlaying() || !dungeon->getCleared()) {
        entryInfoLabel->setVisible(!dungeon->getCleared());
        freeButton->setVisible(true);
        freeButton->setText(Language::Lang("common_674"), 0.0f);
    } else {
        entryInfoLabel->setVisible(false);
        drawCountedEntry(limit, used, paidPrice(), false);
        // Read after drawCountedEntry, which decides whether the gem button shows: the advert is
        // offered only beside a gem price.
        advertOffered = priceButton->isVisible();
    }
    drawAdsEntry(advertOffered);
}

void DungeonContentPopup::drawAdsEntry(bool offered) {
    if (adsEntryButton == nullptr) return;
    adsEntryButton->setVisible(offered);
    if (!offered) return;
    if (GameScene::isAdvertPassActive()) adsEntryButton->setButtonType(GameButton::TYPE_ADS_FREE);
    if (!advertEntriesUsedUp()) {
        // An opening with advert entries left gives the button back.
        adsEntryButton->setEnabled(true);
        adsEntryButton->setText(Language::Lang("common_1216"), 0.0f);
        return;
    }
    // With the advert entries used up the button stays visible but disabled, and shows the time to
    // go if at least a second is left. Later changes of the clock come from update.
    adsEntryButton->setEnabled(false);
    const ContentsTimer* timer = UserInfo::getInstance().getTimer(kAdsEntryTimer);
    if (timer != nullptr && timer->getTotalTime() >= 1) adsEntryButton->setText(countdownText(*timer), 0.0f);
}

// Acts about once a second, not every frame. Frames of 0.4 s add up to 0.4, 0.8 and 1.2, so the
// third one redraws; the 0.2 left over is dropped.
void DungeonContentPopup::update(float dt) {
    updateElapsed += dt;
    if (updateElapsed < 1.0f) return;
    updateElapsed = 0.0f;
    // Only a visible button without advert entries shows a clock; in all other cases its text
    // belongs to drawAdsEntry.
    if (adsEntryButton == nullptr || !adsEntryButton->isVisible() || !advertEntriesUsedUp()) return;
    const ContentsTimer* timer = UserInfo::getInstance().getTimer(kAdsEntryTimer);
    if (timer == nullptr || timer->getTotalTime() < 1) return;
    if (adsEntryButton->isEnabled()) adsEntryButton->setEnabled(false);
    adsEntryButton->setText(countdownText(*timer), 0.0f);
}

// False when no dungeon is shown, so the base class's handling of the taps applies then.
bool DungeonContentPopup::skipsDeckWarnings() const {
    const InfoDungeon* dungeon = shownDungeon();
    return dungeon != nullptr && dungeon->getIdx() == kWarninglessDungeon;
}

void DungeonContentPopup::onClickPriceButton() {
    if (!skipsDeckWarnings()) {
        ContentDeckPopup::onClickPriceButton();
        return;
    }
    // The warnings are skipped, but readyToStart and the confirmation of the payment still stand
    // before the start.
    if (readyToStart()) confirmPaidStart();
}

void DungeonContentPopup::onClickFreeButton() {
    if (!skipsDeckWarnings()) {
        ContentDeckPopup::onClickFreeButton();
        return;
    }
    if (readyToStart()) startBattle();
}

// The common end of the free, gem and advert starts. The scene joins first, then the join popup is
// hidden, and finishEntry closes the entry last.
void DungeonContentPopup::enterDungeon() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    scene->dungeonJoin();
    // A start is no leaving of the join popup: main-quest auto play goes on, and a team switched
    // here must not rebuild the field team over the dungeon's.
    if (auto* join = hudPrebuiltPopup<DungeonJoinPopup>(DungeonJoinPopup::kName); join != nullptr && join->isVisible())
        join->hidePopup(false);
    finishEntry(nullptr);
}

void DungeonContentPopup::startBattle() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // Comes before the dungeon checks because the test field needs no shown dungeon and uses up no
    // entry.
    if (scene->getDamageTestFieldDeckPopup()) {
        scene->setDamageTestField(true);
        finishEntry(nullptr);
        return;
    }
    InfoDungeon* dungeon = scene->getCurrentDungeon();
    if (dungeon == nullptr) {
        platform::Log::info("dungeon entry popup: no dungeon is shown; nothing entered");
        return;
    }
    // Tested again here because drawEntry leaves the free button tappable for a gated dungeon.
    if (questGated(*dungeon)) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_1716"));
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    if (!priceButton->isVisible()) {
        // Continuing a run costs nothing and keeps its floors. A new run is counted and starts
        // every floor at state 1 with no kills, so nothing carries over from the last one. With a
        // cap of 3, a count of 3 stays 3.
        if (!dungeon->getPlaying()) {
            // The one counter serves every dungeon and is capped at the ordinary dungeons' limit.
            user.setDungeonFreeCount(std::min(user.getDungeonFreeCount() + 1, dungeonSetting(kOrdinaryFreeEntries)));
            for (InfoWorldMap* floor : dungeon->getFloors()) {
                floor->setState(1);
                floor->setKillCur(0);
            }
        }
        enterDungeon();
        return;
    }
    // Checked before the request, so a player short of gems gets the toast and nothing is sent.
    if (!hasGems(paidPrice())) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_611"));
        return;
    }
    // Held by the callback, which a refused or dropped entry destroys unrun.
    const platform::RefPtr<DungeonContentPopup> self(this);
    // The false marks a gem entry; joinByAdvert sends the same message with true. The dungeon is
    // entered only when the reply arrives.
    PacketManager::Dungeons::joinDungeonPaid(static_cast<unsigned int>(dungeon->getIdx()), false,
                                             [self](const char*) { self->enterDungeon(); });
}

void DungeonContentPopup::onClick_Ads(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    // The tap plays no video itself: the time check goes out first, and recvAdsTimeCheck carries
    // on from its answer.
    sendAdsTimeCheck();
}

void DungeonContentPopup::sendAdsTimeCheck() {
    // Held by both callbacks, so that a read without an answer frees it too.
    const platform::RefPtr<DungeonContentPopup> self(this);
    kEntryAdvert.sendTimeCheck([self](const char* reply) { self->recvAdsTimeCheck(reply); });
}

// The reply's content is not read here; its arrival is the signal to go on, provided the scene
// still exists.
void DungeonContentPopup::recvAdsTimeCheck(const char* /*reply*/) {
    if (GameScene::getInstance() == nullptr) return;
    const platform::RefPtr<DungeonContentPopup> self(this);
    // Hands over two ways on: a video's result goes to callBackUnityAds, and joinByAdvert enters
    // without passing through it.
    kEntryAdvert.recvTimeCheck([self](int result) { self->callBackUnityAds(result); },
                               [self] { self->joinByAdvert(); });
}

void DungeonContentPopup::callBackUnityAds(int result) {
    const platform::RefPtr<DungeonContentPopup> self(this);
    kEntryAdvert.videoFinished(result, [self] { self->joinByAdvert(); });
}

bool DungeonContentPopup::checkAdsResult(int result) { return RewardedAdvert::checkResult(result); }

void DungeonContentPopup::joinByAdvert() {
    // Looked up again because a time check and perhaps a video have passed since the tap.
    const InfoDungeon* dungeon = shownDungeon();
    if (dungeon == nullptr) {
        platform::Log::info("dungeon entry popup: the dungeon left before the advert entry");
        return;
    }
    const platform::RefPtr<DungeonContentPopup> self(this);
    PacketManager::Dungeons::joinDungeonPaid(static_cast<unsigned int>(dungeon->getIdx()), true, [self](const char*) {
        // Entry comes first and the daily quest is counted after it, both only once the server has
        // replied, so a refused entry counts for nothing.
        self->enterDungeon();
        if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(kAdsDailyQuest, 1, nullptr);
    });
}

void DungeonContentPopup::onClick_Buff(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // Held by the callbacks, which a dropped report or video destroys unrun.
    const platform::RefPtr<DungeonContentPopup> keep(this);
    // Shared by the pass and the video path, and run once the advert is reported. The button's
    // visibility is read again from the cool-down, and the scene is fetched anew because it may
    // have gone meanwhile.
    const auto buffReported = [this, keep] {
        GameScene* shown = GameScene::getInstance();
        if (buffButton != nullptr) buffButton->setVisible(UserInfo::getInstance().getCoolTime(kBuffTimer) < 1);
        UserInfo::getInstance().addDrawCount();
        if (shown != nullptr) {
            shown->addUserDailyQuestCount(kAdsViewDailyQuest, 1, nullptr);
            shown->addUserDailyQuestCount(kAdsDailyQuest, 1, nullptr);
        }
    };
    // With the advert pass no video is shown: the buff is reported straight away and logged with
    // true.
    if (GameScene::isAdvertPassActive()) {
        kBuffAdvert.report(buffReported);
        kBuffAdvert.logRequested(true);
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 10.0f);
    // The callback copies buffReported and with it the reference to the popup, so the popup
    // outlives the video even if it is closed meanwhile.
    rewarded_video::show([buffReported](int result) { kBuffAdvert.videoFinished(result, buffReported); });
    kBuffAdvert.logRequested(false);
}
