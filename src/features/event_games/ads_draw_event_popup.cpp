// The ad draw popup's build, its read and its page drawing; the draws, the claims and the other
// buttons are in ads_draw_event_draws.cpp.
#include "features/event_games/ads_draw_event_popup.h"

#include <algorithm>
#include <new>

#include "data/e_setting.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_ads_draw_reward.h"
#include "data/game_manager.h"
#include "event_dungeons_generated.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Builds the popup's nodes, reads the event from the server and draws the chosen page. showPopup
// sends the read first; the popup appears once recvData gets a good reply, and drawUI then picks
// the page and fills in the nodes. openPages, pagePosition and currentPage tie this together: the
// position indexes the list of open pages, and currentPage is the page found there. The numbers on
// screen are taken from UserInfo and the settings during a redraw, so drawUI has to run after they
// change. initUI must come before drawUI, which uses nodes such as the arrows without a null test.
constexpr const char* kDrawScreen = "AdsDrawEventPopup";
constexpr const char* kDrawFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kAdIcon = "res/ui/common/common_ad_icon.png";
const platform::Size kDrawBackground(724.0f, 1288.0f);
const platform::Size kGauge(415.0f, 30.0f);
constexpr int kDrawOk = 127;
constexpr int kMachineTrack = 1;
// The background is added at the default order 0, so this puts the overlay above it and everything
// inside it.
constexpr int kOverlayZ = 999;

ZubNode::ZubLabel* drawLabel(const std::string& text, float size) {
    return ui_nodes::label(text, kDrawFont, size, platform::Color3B::WHITE);
}

}  // namespace

// The nothrow form gives null when memory runs out, so initSharedPopup can be handed a null
// pointer.
AdsDrawEventPopup* AdsDrawEventPopup::create() { return initSharedPopup(new (std::nothrow) AdsDrawEventPopup); }

int AdsDrawEventPopup::adsPerDraw() {
    return GameManager::GetSettingInt(E_SETTING::EVENT_ADS_DRAW_REWARD_COUNT);
}

int AdsDrawEventPopup::drawsPerPage() {
    return GameManager::GetSettingInt(E_SETTING::EVENT_ADS_DRAW_REWARD_MAXIMUM);
}

int AdsDrawEventPopup::drawsAvailable(int page) {
    const int perDraw = adsPerDraw();
    // Guards the division below: with a cost of 0 there is no meaningful number of draws.
    if (perDraw <= 0) return 0;
    const UserInfo& user = UserInfo::getInstance();
    const std::vector<int>& counts = user.getADSDrawProgress();
    // A page outside the stored counts is taken as having no draws made, as in pageDraws.
    const int made = page >= 0 && page < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(page)] : 0;
    const int byAds = static_cast<int>(user.getADSDrawCount() / static_cast<unsigned>(perDraw));
    // With 12 counted ads at 5 a draw, byAds is 2; with 9 of 10 draws made, 1 is left, so the
    // result is 1. The outer max gives 0 instead of a negative number when made exceeds the
    // maximum.
    return std::max(0, std::min(drawsPerPage() - made, byAds));
}

int AdsDrawEventPopup::pageDraws(int page) const {
    const std::vector<int>& counts = UserInfo::getInstance().getADSDrawProgress();
    return page >= 0 && page < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(page)] : 0;
}

bool AdsDrawEventPopup::pageClaimed(int page) const {
    const std::vector<bool>& claimed = UserInfo::getInstance().getADSDrawRewarded();
    // The range tests come first, so a page without a stored flag reads as not claimed and the
    // vector is not indexed outside its bounds.
    return page >= 0 && page < static_cast<int>(claimed.size()) && claimed[static_cast<std::size_t>(page)];
}

void AdsDrawEventPopup::initUI() {
    // panel is set further down and serves as the mark that the nodes exist; a second call would
    // otherwise add them twice.
    if (panel != nullptr) return;
    setName(kName);
    platform::Scale9Sprite* background =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kDrawBackground, kDrawScreen);
    background->setName("BG");
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    panel = background;
    ZubNode::ZubLabel* title = drawLabel(Language::Lang("common_3108"), 32.0f);
    title->setPosition(kDrawBackground.width * 0.5f, kDrawBackground.height - 40.0f);
    background->addChild(title);
    closeButton = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); });
    closeButton->setName("CLOSE");
    closeButton->setPosition(kDrawBackground.width - 42.0f, kDrawBackground.height - 42.0f);
    background->addChild(closeButton, 2);

    // The gauge with its two markers, and the page's big reward at its right.
    const float gaugeY = kDrawBackground.height - 130.0f;
    platform::Sprite* gaugeBack = ui_nodes::sprite("res/ui/common/common_gauge_bg_3.png", kDrawScreen);
    gaugeBack->setName("GAUGE");
    // Anchored at the left edge, so that the fill's x scale, set by drawUI, makes the bar grow to
    // the right from a fixed start.
    gaugeBack->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gaugeBack->setPosition(90.0f, gaugeY);
    background->addChild(gaugeBack);
    gaugeFill = ui_nodes::sprite("res/ui/common/common_gauge_5.png", kDrawScreen);
    gaugeFill->setName("GAUGE_FILL");
    gaugeFill->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gaugeFill->setPosition(0.0f, gaugeBack->getContentSize().height * 0.5f);
    // Empty until drawUI sets the share of draws made.
    gaugeFill->setScaleX(0.0f);
    gaugeBack->addChild(gaugeFill);
    ZubNode::ZubLabel* startMarker = drawLabel("1", 22.0f);
    startMarker->setName("START_MARKER");
    startMarker->setPosition(0.0f, -20.0f);
    gaugeBack->addChild(startMarker, 1);
    // Shows the setting as it is now; drawUI writes it again at a redraw, so a changed setting
    // still reaches the label.
    endMarker = drawLabel(ZubUtils::toString(drawsPerPage()), 22.0f);
    endMarker->setName("END_MARKER");
    endMarker->setPosition(gaugeBack->getContentSize().width, -20.0f);
    gaugeBack->addChild(endMarker, 1);
    // Created without a reward. drawUI fills it in for the page on show, and a tap either explains
    // the reward or claims it.
    rewardCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr,
                                  [this](CellItem* cell) { onClick_RewardBtn(cell); });
    rewardCell->setName("REWARD_CELL");
    rewardCell->setScale(0.7f);
    // The gauge starts at x 90 and is taken as 415 wide, so the cell's x is 90 + 415 + 90 = 595 on
    // the 724-wide background.
    rewardCell->setPosition(90.0f + kGauge.width + 90.0f, gaugeY);
    background->addChild(rewardCell, 1);
    rewardCheck = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kDrawScreen);
    rewardCheck->setName("CHECK");
    rewardCheck->setVisible(false);
    rewardCheck->setPosition(rewardCell->getContentSize().width * 0.5f, rewardCell->getContentSize().height * 0.5f);
    // Order 10 keeps the check mark above the frame, which is added at 9 in the same place.
    rewardCell->addChild(rewardCheck, 10);
    platform::Sprite* frame = ui_nodes::sprite("res/ui/equip/icon_frame.png", kDrawScreen);
    frame->setName("FRAME");
    frame->setPosition(rewardCheck->getPosition());
    rewardCell->addChild(frame, 9);

    initMachine(background);
    initBottom(background);
    // Unlike the two parts before it, the overlay is added to the popup itself, so it can cover
    // the whole visible area and not just the background.
    initOverlay();
}

void AdsDrawEventPopup::initMachine(platform::Node* parent) {
    platform::Sprite* scenery = ui_nodes::sprite("res/ui/event/event48_bg.png", kDrawScreen);
    scenery->setName("EVENT_BG");
    scenery->setPosition(kDrawBackground.width * 0.5f, kDrawBackground.height * 0.55f);
    parent->addChild(scenery);
    machine = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/special_event.json",
                                                              "res/ui/effect/special_event.atlas", 1.0f);
    // The popup works without the skeleton: playMachine returns at once and startDrawAnimation
    // goes straight to its end.
    if (machine == nullptr) {
        platform::Log::warning("ad draw: no machine skeleton; draws pay without the animation");
    } else {
        machine->setName("MACHINE");
        // At 16 % of the popup's (the screen's) height, whatever part of it the background covers.
        const float backgroundBottom = parent->getPositionY() - kDrawBackground.height * parent->getAnchorPoint().y;
        // The machine is a child of the background, so a screen height has to be turned into the
        // background's own coordinates. On a screen 1280 high with a centred background, the
        // bottom edge is at 640 - 644 = -4, and the machine's y is 204.8 + 4 = 208.8.
        machine->setPosition(kDrawBackground.width * 0.5f, visibleSize.height * 0.16f - backgroundBottom);
        // The listener hears of the idle loop as well as the draw animations and tells them apart
        // by the entry's loop flag and machineStage.
        machine->setCompleteListener([this](platform::TrackEntry* entry) { machineCompleteListener(entry); });
        parent->addChild(machine, 1);
    }
    leftArrow = ZubNode::ZubSpriteButton::create("res/ui/common/common_arrow_5.png",
                                                 [this](ZubNode::ZubButtonItem* sender) { onClick_LeftArrowBtn(sender); });
    leftArrow->setName("LEFT");
    // Both arrows use the same image; the negative scale mirrors it to point the other way.
    leftArrow->setScaleX(-1.0f);
    leftArrow->setPosition(40.0f, kDrawBackground.height * 0.5f);
    // Hidden until drawUI knows how many pages are open and where the current one stands among
    // them.
    leftArrow->setVisible(false);
    parent->addChild(leftArrow, 2);
    rightArrow = ZubNode::ZubSpriteButton::create("res/ui/common/common_arrow_5.png",
                                                  [this](ZubNode::ZubButtonItem* sender) { onClick_RightArrowBtn(sender); });
    rightArrow->setName("RIGHT");
    rightArrow->setPosition(kDrawBackground.width - 40.0f, kDrawBackground.height * 0.5f);
    rightArrow->setVisible(false);
    parent->addChild(rightArrow, 2);
    infoButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png",
                                                  [this](ZubNode::ZubButtonItem* sender) { onClick_InfoBtn(sender); });
    infoButton->setName("INFO");
    infoButton->setScale(1.8f);
    // Inside the event background's top-right corner.
    const platform::Size sceneryBox(scenery->getContentSize().width * scenery->getScaleX(),
                                    scenery->getContentSize().height * scenery->getScaleY());
    const platform::Size infoBox(infoButton->getContentSize().width * 1.8f, infoButton->getContentSize().height * 1.8f);
    // Content sizes leave out the scale, hence the 1.8 in infoBox. Half the difference of the
    // sizes puts the outer edges together: with a scenery 700 wide and a button 90 wide, the
    // centre moves by 305, and 305 + 45 reaches the edge at 350.
    infoButton->setPosition(scenery->getPositionX() + (sceneryBox.width - infoBox.width) * 0.5f,
                            scenery->getPositionY() + (sceneryBox.height - infoBox.height) * 0.5f);
    parent->addChild(infoButton, 2);
}

void AdsDrawEventPopup::initBottom(platform::Node* parent) {
    const platform::Size barSize(704.0f, 135.0f);
    platform::Scale9Sprite* bar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", barSize, kDrawScreen);
    bar->setName("BOTTOM");
    // Anchored at its bottom middle, so the y of 33 is the gap below the bar.
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(kDrawBackground.width * 0.5f, 33.0f);
    parent->addChild(bar, 1);
    // Shared by the draw button and the grey sprite, which lie on top of each other; drawUI shows
    // one of them at a time.
    const platform::Vec2 drawAt(barSize.width * 0.35f, barSize.height * 0.5f);
    drawButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(246.0f, 100.0f),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_DrawBtn(sender); });
    drawButton->setName("DRAW");
    // Left blank here, as the title depends on the page's available draws, which drawUI fills in
    // together with the price.
    drawButton->setTitleText("", 0.0f);
    // The price button may come without a second icon, so the pointer is tested before the ad
    // image is set.
    if (drawButton->icon2 != nullptr) drawButton->icon2->setTexture(kAdIcon);
    drawButton->setPosition(drawAt);
    bar->addChild(drawButton);
    // A plain sprite with no callback: it stands in for the draw button once the page's draws are
    // used up.
    greyButton = ui_nodes::sprite("res/ui/common/common_btn_1_off.png", kDrawScreen);
    greyButton->setName("GREY");
    greyButton->setPosition(drawAt);
    greyButton->setVisible(false);
    bar->addChild(greyButton);
    ZubNode::ZubLabel* done = drawLabel(Language::Lang("common_1815"), 26.0f);
    done->setName("GREY_TEXT");
    done->setPosition(greyButton->getContentSize().width * 0.5f, greyButton->getContentSize().height * 0.5f);
    greyButton->addChild(done);
    balloon = ui_nodes::sprite("res/ui/common/common_btn_ads_2.png", kDrawScreen);
    balloon->setName("BALLOON");
    // Raised 80 above the button's centre, to y 147.5, so the hint overlaps the top edge of the
    // 135-high bar.
    balloon->setPosition(drawAt.x, drawAt.y + 80.0f);
    bar->addChild(balloon, 1);
    ZubNode::ZubLabel* hint = drawLabel(Language::Lang("common_3107"), 20.0f);
    hint->setPosition(balloon->getContentSize().width * 0.5f, balloon->getContentSize().height * 0.55f);
    balloon->addChild(hint);
    quickButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_ads.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_QuickBtn(sender); });
    quickButton->setName("QUICK");
    quickButton->setPosition(barSize.width * 0.77f, barSize.height * 0.5f);
    bar->addChild(quickButton);
    platform::Sprite* adIcon = ui_nodes::sprite(kAdIcon, kDrawScreen);
    adIcon->setPosition(30.0f, quickButton->getContentSize().height * 0.5f);
    quickButton->addChild(adIcon);
    ZubNode::ZubLabel* quick = drawLabel(Language::Lang("common_696"), 24.0f);
    quick->setPosition(quickButton->getContentSize().width * 0.6f, quickButton->getContentSize().height * 0.5f);
    quickButton->addChild(quick);
}

void AdsDrawEventPopup::initOverlay() {
    // The cover is itself a button stretched over the screen, so a tap on it hides the overlay.
    // The callback reads the overlay member when tapped, by which time it has been assigned below.
    auto* cover = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_transparent.png",
                                                   [this](ZubNode::ZubButtonItem*) { overlay->setVisible(false); });
    cover->setName("OVERLAY");
    cover->setTextureSize(visibleSize);
    cover->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    cover->setVisible(false);
    addChild(cover, kOverlayZ);
    overlay = cover;
    // Black at alpha 180 of 255 darkens the popup behind to about 30 % of its brightness.
    platform::LayerColor* dim = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), visibleSize.width,
                                                             visibleSize.height);
    cover->addChild(dim);
    platform::Scale9Sprite* toast =
        ui_nodes::panel("res/ui/common/common_toast_popup_1.png", platform::Size(772.0f, 144.0f), kDrawScreen);
    toast->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.7f);
    cover->addChild(toast, 1);
    ZubNode::ZubLabel* text = drawLabel(Language::Lang("common_2056"), 30.0f);
    // The middle of the 772 by 144 toast; these numbers have to change along with its size.
    text->setPosition(386.0f, 72.0f);
    toast->addChild(text);
    platform::Sprite* frame = ui_nodes::sprite("res/ui/equip/equip_icon_bg_rectangle_1.png", kDrawScreen);
    frame->setScale(1.4f);
    frame->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    cover->addChild(frame, 1);
    // Has no picture yet: recvClaim sets the texture from the claimed reward before the player
    // sees it. Order 2 places it between the frame at 1 and the rim at 3.
    overlayIcon = platform::Sprite::create();
    overlayIcon->setName("OVERLAY_ICON");
    overlayIcon->setScale(1.8f);
    overlayIcon->setPosition(frame->getPosition());
    cover->addChild(overlayIcon, 2);
    platform::Sprite* rim = ui_nodes::sprite("res/ui/equip/icon_frame.png", kDrawScreen);
    rim->setScale(2.0f);
    rim->setPosition(frame->getPosition());
    cover->addChild(rim, 3);
}

void AdsDrawEventPopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Copied into both callbacks, so whichever one runs can end the same opening.
    const OpeningRead<AdsDrawEventPopup> opening(this);
    PacketManager::EventDungeons::readAdsDrawEvent(
        [opening](const char* reply) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // The popup is asked for again when the reply comes and may be null by then, in which
            // case the reply is dropped. The opening is ended either way.
            if (AdsDrawEventPopup* popup = opening.popup()) popup->recvData(reply);
            opening.end();
        },
        [opening] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            opening.end();
        });
}

void AdsDrawEventPopup::recvData(const char* reply) {
    const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readAdsDrawEventReply>(reply) : nullptr;
    // A null reply counts as result 0, which is not kDrawOk, so the popup stays closed and a toast
    // is shown. Nothing but the result is taken from the reply here.
    const int result = answer != nullptr ? answer->result() : 0;
    if (result != kDrawOk) {
        PacketManager::showCodeToast(result);
        return;
    }
    // The base version must be named: a plain showPopup() would call the override above and send
    // the read again.
    PopupBase::showPopup();
    drawUI(false);
}

void AdsDrawEventPopup::playMachine(const char* page0, const char* page1, const char* page2, bool loop) {
    if (machine == nullptr) return;
    const char* names[] = {page0, page1, page2};
    // The names go by page number: page 0 has the plain name, page 1 the one ending in _c and page
    // 2 the one ending in _b. The clamp keeps the index inside the three names.
    machine->setAnimation(kMachineTrack, names[std::clamp(currentPage, 0, kPages - 1)], loop);
}

void AdsDrawEventPopup::drawUI(bool keepPage) {
    const UserInfo& user = UserInfo::getInstance();
    // A fresh opening rebuilds the list of open pages and chooses where to start. Page turns,
    // finished draws and claims pass true and keep both the list and the position.
    if (!keepPage) {
        openPages.clear();
        pagePosition = -1;
        for (int page = 0; page < kPages; ++page) {
            // By its use here, a true value means the page is open, whatever the name suggests.
            if (!user.getAdsDrawRewardTaken(static_cast<std::size_t>(page))) continue;
            openPages.push_back(page);
            // Takes the first open page still unclaimed. With pages 0 and 2 open and 0 claimed,
            // page 2 is the second entry, so the position becomes 1.
            if (pagePosition < 0 && !pageClaimed(page)) pagePosition = static_cast<int>(openPages.size()) - 1;
        }
        // Reached with -1 when the open pages are all claimed, or when there are none; the first
        // position is then used.
        if (pagePosition < 0) pagePosition = 0;
    }
    // No open page: nothing to draw on or send for.
    if (openPages.empty()) {
        for (platform::Node* part : {static_cast<platform::Node*>(leftArrow), static_cast<platform::Node*>(rightArrow),
                                     static_cast<platform::Node*>(drawButton), static_cast<platform::Node*>(greyButton),
                                     static_cast<platform::Node*>(balloon), static_cast<platform::Node*>(rewardCell)})
            part->setVisible(false);
        // Hidden here as well because the early return skips the same step further down. The draw
        // and reward handlers test openPages themselves, so they send nothing in this state.
        overlay->setVisible(false);
        platform::Log::info("ad draw: no open page");
        return;
    }
    // Keeps the index below valid whatever position was held before; the list is known not to be
    // empty at this point.
    pagePosition = std::clamp(pagePosition, 0, static_cast<int>(openPages.size()) - 1);
    currentPage = openPages[static_cast<std::size_t>(pagePosition)];
    const int last = static_cast<int>(openPages.size()) - 1;
    // An arrow shows just when there is a page on its side: with three open pages, position 0
    // shows the right one, 1 both and 2 the left one.
    leftArrow->setVisible(last > 0 && pagePosition > 0);
    rightArrow->setVisible(last > 0 && pagePosition < last);

    rewardCell->setVisible(true);
    // Big rewards are looked up under 100, 200 and 300 for pages 0, 1 and 2. Without a row, the
    // cell keeps the reward it had.
    if (const InfoEventADSDrawReward* big = GameManager::getInstance().eventRewards().GetInfoEventADSDrawReward(100 * (currentPage + 1)))
        rewardCell->setReward(big->getRewardType(), big->getRewardIdx(), big->getRewardCount());
    else
        platform::Log::info(ZubUtils::format("ad draw: page %d has no big reward row", currentPage));
    // Stage 0 marks that no draw is playing, so machineCompleteListener takes no step on a
    // completion. The idle animation then loops until the next draw.
    machineStage = 0;
    playMachine("gachapon_event_idle", "gachapon_event_idle_c", "gachapon_event_idle_b", true);
    drawButton->setEnabled(true);
    const int maximum = drawsPerPage();
    endMarker->setString(ZubUtils::toString(maximum));
    // A redraw also closes the claim overlay, which is why recvClaim shows it after calling this.
    overlay->setVisible(false);

    const int made = pageDraws(currentPage);
    if (made < maximum) {
        rewardCell->showAlarm(false);
        rewardCheck->setVisible(false);
        greyButton->setVisible(false);
        drawButton->setVisible(true);
        balloon->setVisible(true);
        const int available = drawsAvailable(currentPage);
        // Overrides the enabling above when no draw can be paid for; the button then stays visible
        // but cannot be used.
        drawButton->setEnabled(available > 0);
        drawButton->setTitleText(ZubUtils::format(Language::Lang("common_3113").c_str(), available), 0.0f);
        // Counted ads against the cost of a single draw: 12 ads at 5 a draw reads 12/5, next to a
        // title that offers up to 2 draws.
        drawButton->setPriceText(ZubUtils::format("%d/%d", static_cast<int>(user.getADSDrawCount()), adsPerDraw()), 0.0f);
    } else {
        const bool claimed = pageClaimed(currentPage);
        // On a full page the alarm and the check mark exclude each other: the alarm calls for the
        // claim, and the mark replaces it afterwards.
        rewardCell->showAlarm(!claimed);
        rewardCheck->setVisible(claimed);
        greyButton->setVisible(true);
        drawButton->setVisible(false);
        balloon->setVisible(false);
    }
    // 3 of 10 draws give a scale of 0.3, and 12 of 10 are held at 1 so the fill stays within the
    // gauge. A maximum of 0 gives an empty bar instead of a division by zero.
    gaugeFill->setScaleX(made <= 0 || maximum <= 0 ? 0.0f : std::min(1.0f, static_cast<float>(made) / static_cast<float>(maximum)));
}
