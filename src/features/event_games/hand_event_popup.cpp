// The hand game's window: its build, the state read and the manual play (Ready, a hand, the
// result's animations and their ends).
#include "features/event_games/hand_event_popup.h"

#include <cmath>
#include <new>

#include "data/e_reward_type.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_hand.h"
#include "data/game_manager.h"
#include "event_games_generated.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/gauge_num_node.h"
#include "ui/count_box.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Builds the window's nodes once in initUI, then moves in a circle: read the server state, take
// the player's input, play an animation, read again. drawUI asks for the state, and
// onReadEventHand picks between the idle state, where a coin can go in, and the coin state, where
// a hand can be chosen. A manual play goes through onRecvResultHand to playManualResult, and the
// end of its animation leads back to drawUI through onAnimationComplete. handAnimation covers the
// time between, so Ready and the hands ignore taps. Network callbacks hold a RefPtr and ask
// stillShown before they touch the window.
constexpr const char* kHandScreen = "HandEventPopup";
constexpr const char* kHandFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kHandSkeleton = "res/ui/effect/special_event.json";
constexpr const char* kHandAtlas = "res/ui/effect/special_event.atlas";
constexpr const char* kHandButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kHandCoinLoop = "sound/ui/r_p_s_coin.mp3";
constexpr int kHandTrack = 1;
constexpr std::int32_t kHandOk = 127;
const platform::Size kHandFrameSize(724.0f, 1288.0f);
constexpr float kHandMachineY = 720.0f;
constexpr float kHandSlotRing = 190.0f;
constexpr float kHandHandButtonWidth = 200.0f;

// The machine's hands against each other: 1 a win, -1 a loss, 0 a draw (and any value outside 1..3).
int handOutcome(int user, int machine) {
    // With rock 1, paper 2 and scissors 3, the winning pairs are 1 over 3, 3 over 2 and 2 over 1.
    // A user's 2 against the machine's 1 returns 1, and the same pair swapped returns -1 from the
    // next line.
    if ((user == 1 && machine == 3) || (user == 3 && machine == 2) || (user == 2 && machine == 1)) return 1;
    if ((user == 1 && machine == 2) || (user == 2 && machine == 3) || (user == 3 && machine == 1)) return -1;
    return 0;
}

// Gives the part of the LED animation names that stands for the machine's hand, so 2 leads to
// "r_p_s_LED_paper". A null result tells playManualResult to leave the LED as it is, while the
// body's animation still runs.
const char* handLedName(int machine) {
    switch (machine) {
        case 1:
            return "rock";
        case 2:
            return "paper";
        case 3:
            return "scissors";
        default:
            return nullptr;
    }
}

// A skeleton that failed to load is left out; what it would play is skipped.
void playOnHand(platform::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    if (skeleton != nullptr) skeleton->setAnimation(kHandTrack, name, loop);
}

// Appends to the track where playOnHand replaces what is there. A chain must therefore start with
// playOnHand and go on with this call, as playManualResult does for the LED.
void queueOnHand(platform::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    if (skeleton != nullptr) skeleton->addAnimation(kHandTrack, name, loop);
}

}  // namespace

HandEventPopup* HandEventPopup::create() { return initSharedPopup(new (std::nothrow) HandEventPopup); }

// Looks the button up by its tag, not by its place in the array. The array follows the screen
// order, so index 0 holds scissors with tag 3.
ZubNode::ZubSpriteButton* HandEventPopup::getHandButton(int hand) const {
    for (ZubNode::ZubSpriteButton* button : handButtons) {
        if (button != nullptr && button->getTag() == hand) return button;
    }
    return nullptr;
}

void HandEventPopup::initUI() {
    // The frame doubles as the mark that the window is built. A second call would otherwise add
    // another set of nodes and overwrite the member pointers to the first.
    if (frame != nullptr) return;
    setName(kName);
    frame = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kHandFrameSize, kHandScreen);
    frame->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(frame);
    ZubNode::ZubLabel* title =
        ui_nodes::label(Language::Lang("common_1149"), kHandFont, 32.0f, platform::Color3B::WHITE);
    title->setName("TITLE");
    title->setPosition(kHandFrameSize.width * 0.5f, kHandFrameSize.height - 42.0f);
    frame->addChild(title);
    auto* close =
        ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                         [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    close->setName("CLOSE");
    close->setPosition(kHandFrameSize.width - 42.0f, kHandFrameSize.height - 42.0f);
    frame->addChild(close);
    closeButton = close;
    // These three fill the pointers that onReadEventHand and drawProgress later use without a null
    // check: the labels, bar, cells, buttons and coin box. They must have run before the first
    // drawUI.
    initProgress(frame);
    initMachine(frame);
    initBottom(frame);
}

// The machine's parts and the coin slot are built here from the same skeleton data and report to
// the same two listeners. onAnimationComplete therefore has to tell them apart by animation name.
// Null is a normal result when loading fails, and callers must test for it before they position or
// play the skeleton.
platform::SkeletonAnimation* HandEventPopup::makeSkeleton(platform::Node* parent, const std::string& name) {
    platform::SkeletonAnimation* skeleton =
        platform::SkeletonAnimation::createWithJsonFile(kHandSkeleton, kHandAtlas, 1.0f);
    if (skeleton == nullptr) {
        platform::Log::warning("hand game: no skeleton " + std::string(kHandSkeleton) + " for " + name);
        return nullptr;
    }
    skeleton->setName(name);
    skeleton->setCompleteListener([this](platform::TrackEntry* entry) { onAnimationComplete(entry); });
    skeleton->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
        onAnimationEvent(entry, event);
    });
    parent->addChild(skeleton);
    return skeleton;
}

void HandEventPopup::initMachine(platform::Node* parent) {
    const platform::Vec2 centre(kHandFrameSize.width * 0.5f, kHandMachineY);
    body = makeSkeleton(parent, "BODY");
    led = makeSkeleton(parent, "LED");
    ledButtons = makeSkeleton(parent, "LED_BUTTONS");
    if (led != nullptr) led->setTag(kLedTag);
    const char* poses[] = {"r_p_s_idle", "r_p_s_LED_idle", "r_p_s_LED_button_idle"};
    platform::SkeletonAnimation* machine[] = {body, led, ledButtons};
    for (int i = 0; i < 3; ++i) {
        // One part failing to load does not stop the others from being placed and posed.
        if (machine[i] == nullptr) continue;
        machine[i]->setPosition(centre);
        // The first frame of the idle state, standing still until the first read.
        machine[i]->setAnimation(kHandTrack, poses[i], false);
        machine[i]->clearTracks();
    }

    EventTables& tables = GameManager::getInstance().events();
    constexpr float kTau = 6.2831853f;
    for (int slot = 1; slot <= kSlots; ++slot) {
        // A slot without a row or with reward type 0 leaves a gap in the ring. The others keep
        // their places, because the angle depends on the slot number and not on how many icons
        // were drawn.
        const InfoEventHand* row = tables.GetEventHand(slot);
        if (row == nullptr || row->getRewardType() == 0) continue;
        // Slot 1 just right of the top, the numbers running clockwise.
        const float angle = (static_cast<float>(slot) - 0.5f) * kTau / static_cast<float>(kSlots);
        // Sine for x and cosine for y measure the angle from the top and clockwise. Slot 1 has
        // half a step, 11.25 degrees, which puts it about 37 right of and 186 above the centre.
        // Slot 5 has 101.25 degrees and lands about 186 right and 37 below.
        const platform::Vec2 at(centre.x + kHandSlotRing * std::sin(angle),
                                centre.y + kHandSlotRing * std::cos(angle));
        platform::Sprite* icon = ui_nodes::sprite(
            GameManager::GetRewardIconPath(row->getRewardType(), row->getRewardIndex(), false), kHandScreen);
        icon->setName("SLOT_" + std::to_string(slot));
        icon->setScale(0.4f);
        icon->setPosition(at);
        parent->addChild(icon, 2);
        ZubNode::ZubLabel* count = ui_nodes::label(ZubUtils::format("x%d", row->getRewardCount()), kHandFont,
                                                   22.0f, platform::Color3B::WHITE);
        count->setPosition(at.x, at.y - 32.0f);
        parent->addChild(count, 2);
    }

    auto* holder = ZubNode::ZubButton::create();
    holder->setPosition(platform::Vec2::ZERO);
    parent->addChild(holder, 3);
    // Scissors on the left, rock in the middle, paper on the right.
    const int hands[] = {kScissors, kRock, kPaper};
    for (int i = 0; i < 3; ++i) {
        auto* button = ZubNode::ZubSpriteButton::create(
            "res/ui/common/common_btn_transparent.png",
            [this](ZubNode::ZubButtonItem* sender) { onClick_EventHandStart(sender); });
        button->setTag(hands[i]);
        button->setName("HAND_" + std::to_string(hands[i]));
        button->setTextureSize(platform::Size(kHandHandButtonWidth, 160.0f));
        // The button itself is drawn fully transparent and serves as a touch area. What the player
        // sees on a press is the animation that onClick_EventHandStart plays on ledButtons.
        button->setOpacity(0);
        // The offsets are -200, 0 and 200 around the centre at 362, giving x 162, 362 and 562. The
        // spacing equals the button width, so the touch areas meet without a gap or an overlap.
        button->setPosition(centre.x + (static_cast<float>(i) - 1.0f) * kHandHandButtonWidth,
                            centre.y - 300.0f);
        holder->addChild(button);
        handButtons[static_cast<std::size_t>(i)] = button;
    }
}

void HandEventPopup::initProgress(platform::Node* parent) {
    platform::Scale9Sprite* countPanel =
        ui_nodes::panel("res/ui/common/common_text_bg_1.png", platform::Size(160.0f, 90.0f), kHandScreen);
    countPanel->setPosition(110.0f, kHandFrameSize.height - 150.0f);
    parent->addChild(countPanel);
    ZubNode::ZubLabel* caption =
        ui_nodes::label(Language::Lang("event_16_count"), kHandFont, 20.0f, platform::Color3B::WHITE);
    caption->setMaxScaleWidth(150.0f);
    caption->setPosition(80.0f, 65.0f);
    countPanel->addChild(caption);
    playCountLabel = ui_nodes::label("0", kHandFont, 28.0f, platform::Color3B::WHITE);
    playCountLabel->setName("PLAY_COUNT");
    playCountLabel->setPosition(80.0f, 28.0f);
    countPanel->addChild(playCountLabel);

    platform::Scale9Sprite* wide =
        ui_nodes::panel("res/ui/common/common_text_bg_1.png", platform::Size(500.0f, 190.0f), kHandScreen);
    wide->setName("PROGRESS");
    wide->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    wide->setPosition(200.0f, kHandFrameSize.height - 170.0f);
    parent->addChild(wide);
    // The bar and the fill share the same left anchor and position. Changing the fill's width
    // alone then makes it grow to the right over the bar.
    bar = ui_nodes::sprite("res/ui/common/common_gauge_bg_3.png", kHandScreen);
    bar->setName("BAR");
    bar->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    bar->setPosition(40.0f, 40.0f);
    wide->addChild(bar);
    // Taken from the image, so drawProgress can divide the real length into steps. It has to be
    // set before the first draw, as the initial value of 0 would put the places on top of each
    // other.
    barWidth = bar->getContentSize().width;
    fill = ui_nodes::sprite("res/ui/common/common_gauge_5.png", kHandScreen);
    fill->setName("FILL");
    fill->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    fill->setPosition(40.0f, 40.0f);
    // The fill starts empty and takes its height from the bar. Later draws change the width and
    // keep this height.
    fill->setContentSize(platform::Size(0.0f, bar->getContentSize().height));
    wide->addChild(fill);
    // Builds the nodes for the largest number of places up front and hides them. drawProgress then
    // moves and shows as many as the tables call for and does not create nodes while the window is
    // open.
    for (int place = 0; place < kPlaces; ++place) {
        const auto i = static_cast<std::size_t>(place);
        GaugeNumNode* gauge = GaugeNumNode::create();
        gauge->setScale(0.8f);
        gauge->setPosition(40.0f, 40.0f);
        gauge->setVisible(false);
        wide->addChild(gauge, 2);
        gauges[i] = gauge;
        platform::Sprite* arrow = ui_nodes::sprite("res/ui/common/common_arrow_5.png", kHandScreen);
        arrow->setPosition(40.0f, 80.0f);
        arrow->setVisible(false);
        wide->addChild(arrow, 2);
        arrows[i] = arrow;
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr,
                                          [this](CellItem* tapped) { onClick_PlayRewardCell(tapped); });
        // The zero-based place is what onClick_PlayRewardCell reads back to find the state and to
        // form the index of the claim.
        cell->setTag(place);
        cell->setName("PLACE_" + std::to_string(place));
        cell->setScale(0.28f);
        cell->setPosition(40.0f, 130.0f);
        cell->setVisible(false);
        wide->addChild(cell, 3);
        placeCells[i] = cell;
        platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_check_1.png", kHandScreen);
        check->setPosition(40.0f, 130.0f);
        check->setVisible(false);
        // The check shares the cell's position and needs the higher order, 4 against 3, to appear
        // on top of the reward.
        wide->addChild(check, 4);
        placeChecks[i] = check;
    }
}

void HandEventPopup::initBottom(platform::Node* parent) {
    platform::Scale9Sprite* bottom = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png",
                                                     platform::Size(704.0f, 135.0f), kHandScreen);
    bottom->setPosition(kHandFrameSize.width * 0.5f, 100.0f);
    parent->addChild(bottom);
    coinBox = CountBox::create(CountBox::TYPE_EVENT, platform::Size(160.0f, 44.0f), 22);
    coinBox->setName("COINS");
    // Ties the box to the coin item, so that drawCount in onReadEventHand can refresh the number
    // after coins were spent.
    coinBox->setData(static_cast<int>(E_REWARDTYPE::ITEM), kHandCoin);
    coinBox->setPosition(100.0f, 95.0f);
    bottom->addChild(coinBox);
    coinSlot = makeSkeleton(bottom, "COIN_SLOT");
    if (coinSlot != nullptr) {
        coinSlot->setPosition(100.0f, 45.0f);
        // The resting loop runs on track 0, while "coin_in" is played on track 1 by playOnHand.
        // Putting in a coin thus does not replace the loop, which is still there when "coin_in"
        // ends.
        coinSlot->setAnimation(0, "coin", true);
    }
    autoButton =
        GameButton::create(GameButton::TYPE_TEXT, platform::Size(180.0f, 90.0f),
                           [this](ZubNode::ZubButtonItem* sender) { onClick_EventHandAuto(sender); });
    autoButton->setName("AUTO");
    autoButton->setText("AUTO", 0.0f);
    autoButton->setPosition(340.0f, 67.0f);
    readyButton =
        GameButton::create(GameButton::TYPE_PRICE, platform::Size(200.0f, 90.0f),
                           [this](ZubNode::ZubButtonItem* sender) { onClick_EventHandReady(sender); });
    readyButton->setName("READY");
    readyButton->setPriceData(static_cast<int>(E_REWARDTYPE::ITEM), kHandCoin, 1);
    readyButton->setPriceText("x1", 0.0f);
    readyButton->setPosition(570.0f, 67.0f);
    auto* holder = ZubNode::ZubButton::create(autoButton, readyButton);
    holder->setPosition(platform::Vec2::ZERO);
    bottom->addChild(holder);
}

void HandEventPopup::showPopup() {
    PopupBase::showPopup();
    drawUI();
}

// The common way back to a known state: on opening, after a refused request, when an animation
// ends and after an automatic run. Buttons and machine animations are not set here but by the
// reply, so they stay as they are until it arrives.
void HandEventPopup::drawUI() {
    setHandAnimation(false);
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The reply may come after the window closed: then it touches nothing.
    PacketManager::EventGames::readEventHand(
        [self = platform::RefPtr<HandEventPopup>(this)](const char* reply) {
            if (HandEventPopup* popup = stillShown(self))
                popup->onReadEventHand(reply);
            else
                PopupManager::getInstance()->hideLoadingPopup(false);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void HandEventPopup::onReadEventHand(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (reply == nullptr) return;
    // The counters are stored before drawProgress runs, because that method reads playCount from
    // the member and not from an argument.
    const auto* read = flatbuffers::GetRoot<proto::proto_readUserHandGameInfoReply>(reply);
    insertedCoin = read->insertedCoin();
    playCount = read->playCount();
    std::vector<int> a;
    std::vector<int> b;
    // A list missing from the reply leaves its vector empty, which drawProgress takes as no claims
    // of that kind.
    if (const auto* list = read->clearMissions()) a.assign(list->begin(), list->end());
    if (const auto* list = read->clearRepeatMissions()) b.assign(list->begin(), list->end());
    drawProgress(a, b);
    // The server's count decides what can be pressed, not what happened in this window. A coin put
    // in before the window was closed therefore brings the player straight to the choice of a hand
    // when it opens again, without paying a second time.
    if (insertedCoin < 1) {
        playState("r_p_s_idle", "r_p_s_LED_idle", "r_p_s_LED_button_idle");
        setStartButtonsEnabled(true);
        setHandButtonsEnabled(false);
    } else {
        playState("r_p_s_coin", "r_p_s_LED_coin", "r_p_s_LED_button_coin");
        setStartButtonsEnabled(false);
        setHandButtonsEnabled(true);
        // This sound loops until something stops it: onClick_EventHandStart when a hand is chosen,
        // or onClick_Close when the player leaves. Another way out of the coin state would have to
        // stop it too.
        SoundManager::SoundEffectStart(kHandCoinLoop, true);
        SoundManager::SoundBgmPause();
    }
    coinBox->drawCount();
}

void HandEventPopup::playState(const char* bodyName, const char* ledState, const char* buttonsName) {
    playOnHand(body, bodyName, true);
    playOnHand(led, ledState, true);
    playOnHand(ledButtons, buttonsName, true);
}

// Start buttons and hand buttons are switched as opposites by onReadEventHand. During a request
// both groups can be off, and it takes the next read to open one of them, unless a callback does
// so itself.
void HandEventPopup::setHandButtonsEnabled(bool enabled) {
    for (ZubNode::ZubSpriteButton* button : handButtons) button->setEnabled(enabled);
}

void HandEventPopup::setStartButtonsEnabled(bool enabled) {
    autoButton->setEnabled(enabled);
    readyButton->setEnabled(enabled);
}

void HandEventPopup::onClick_EventHandReady(ZubNode::ZubButtonItem*) {
    if (getHandAnimation()) return;
    // Checked locally first so that a player without coins gets a message naming the coin and no
    // request is sent. The name falls back to an empty string when the item has no table row.
    if (UserInfo::getInstance().getItemCount(kHandCoin) < 1) {
        const InfoItem* coin = GameManager::getInstance().equipment().GetItemInfo(kHandCoin);
        PopupManager::getInstance()->showToastPopup(ZubUtils::format(
            Language::Lang("common_2253").c_str(), coin != nullptr ? coin->getName() : std::string()));
        return;
    }
    // Turned off before the request goes out, so a second tap cannot put in another coin while the
    // first is still being answered.
    setStartButtonsEnabled(false);
    SoundManager::SoundEffectStart(kHandButtonSound);
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::EventGames::updateEventHand(
        [self = platform::RefPtr<HandEventPopup>(this)](bool success, double) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            HandEventPopup* popup = stillShown(self);
            if (popup == nullptr) return;
            if (!success) {
                popup->drawUI();
                return;
            }
            // The next read normally waits for the end of "coin_in". Without a coin slot skeleton
            // that end would not come, so the state is read at once.
            if (popup->coinSlot == nullptr) {
                popup->drawUI();
                return;
            }
            // The flag goes up before the animation starts and comes down in onAnimationComplete.
            // That method then calls drawUI, and the new insertedCoin count opens the hand
            // buttons.
            popup->setHandAnimation(true);
            playOnHand(popup->coinSlot, "coin_in", false);
        },
        [self = platform::RefPtr<HandEventPopup>(this)] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // Nothing is read again on this path, so the buttons switched off above have to be
            // switched on here. Without this the window would stay stuck in the idle state.
            if (HandEventPopup* popup = stillShown(self)) popup->setStartButtonsEnabled(true);
        });
}

void HandEventPopup::onClick_EventHandStart(ZubNode::ZubButtonItem* sender) {
    if (getHandAnimation() || sender == nullptr) return;
    // One hand for one coin: the buttons go off before the request and come back when a later read
    // still reports an inserted coin.
    setHandButtonsEnabled(false);
    SoundManager::SoundEffectStop();
    SoundManager::SoundEffectStart(kHandButtonSound);
    const int hand = sender->getTag();
    const char* press = hand == kScissors ? "r_p_s_LED_button_scissors"
                        : hand == kPaper  ? "r_p_s_LED_button_paper"
                                          : "r_p_s_LED_button_rock";
    playOnHand(ledButtons, press, false);
    autoMode = false;
    // Emptied for this play, so that the front of the list in onAnimationComplete is the slot just
    // won and not one left over from an automatic run.
    wonSlots.clear();
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::EventGames::resultEventHand(
        static_cast<PacketManager::EventGames::HandGameType>(hand),
        [self = platform::RefPtr<HandEventPopup>(this)](const char* reply) {
            if (HandEventPopup* popup = stillShown(self))
                popup->onRecvResultHand(reply);
            else
                PopupManager::getInstance()->hideLoadingPopup(false);
        },
        [self = platform::RefPtr<HandEventPopup>(this)] {
            // A null reply takes the same path as a refusal in onRecvResultHand, which hides the
            // loading popup and reads the state again.
            if (HandEventPopup* popup = stillShown(self))
                popup->onRecvResultHand(nullptr);
            else
                PopupManager::getInstance()->hideLoadingPopup(false);
        });
}

// Manual and automatic plays both end here, and autoMode decides what follows. A missing reply or
// a result other than kHandOk ends either kind. A manual result is animated, while an automatic
// one is counted and leads straight to the next play.
void HandEventPopup::onRecvResultHand(const char* reply) {
    const auto* result =
        reply != nullptr ? flatbuffers::GetRoot<proto::proto_getUserHandGameResultReply>(reply) : nullptr;
    if (result == nullptr || result->result() != kHandOk) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        autoMode = false;
        drawUI();
        return;
    }
    const int machine = result->machineHand();
    // The user's hand comes from the reply and not from the button, because in automatic play the
    // server picks it.
    const int outcome = handOutcome(result->userHand(), machine);
    if (outcome > 0) wonSlots.push_back(result->slotIdx());
    if (autoMode) {
        if (outcome > 0) ++winCount;
        if (outcome < 0) ++loseCount;
        // Each answered play uses up one, and a draw changes neither counter. A run of 3 with a
        // win, a draw and a loss ends at winCount 1, loseCount 1 and autoRemaining 0, which calls
        // finishAuto.
        --autoRemaining;
        // A cancel is looked at after the reply was counted, so the play already under way still
        // shows up in the summary.
        if (autoRemaining < 1 || stopRequested) {
            finishAuto();
        } else {
            startAuto();
        }
        return;
    }
    // Must come before playManualResult, which lowers the flag again on the paths that have
    // nothing to animate. Set afterwards, it would stay up and block the hands and Ready.
    setHandAnimation(true);
    PopupManager::getInstance()->hideLoadingPopup(false);
    playManualResult(outcome, machine, result->slotIdx());
}

void HandEventPopup::playManualResult(int outcome, int machine, int slot) {
    const char* hand = handLedName(machine);
    if (outcome > 0) {
        // The slot number becomes part of the name, so slot 7 plays "r_p_s_win_7".
        // onAnimationComplete recognises the win by this same pattern, so both places must change
        // together.
        const std::string win = ZubUtils::format("r_p_s_win_%d", slot);
        const platform::SkeletonData* data = body != nullptr ? body->getSkeletonData() : nullptr;
        // A win the body cannot animate could never end the animation: read again at once.
        if (slot < 1 || slot > kSlots || data == nullptr || data->findAnimation(win) == nullptr) {
            platform::Log::warning("hand game: no animation for won slot " + std::to_string(slot));
            setHandAnimation(false);
            drawUI();
            return;
        }
        playOnHand(body, win, false);
        if (hand != nullptr) {
            // The LED shows the machine's hand once, then its win animation once, then loops. The
            // loop lasts until the next playState replaces it.
            playOnHand(led, ZubUtils::format("r_p_s_LED_%s", hand), false);
            queueOnHand(led, ZubUtils::format("r_p_s_LED_%s_win", hand), false);
            queueOnHand(led, ZubUtils::format("r_p_s_LED_%s_win_loop", hand), true);
        }
        return;
    }
    const char* ending = outcome < 0 ? "r_p_s_lose" : "r_p_s_draw";
    // Without the body skeleton nothing would ever end the animation.
    if (body == nullptr) {
        setHandAnimation(false);
        drawUI();
        return;
    }
    playOnHand(body, ending, false);
    if (hand == nullptr) return;
    playOnHand(led, ZubUtils::format("r_p_s_LED_%s", hand), false);
    queueOnHand(led, ZubUtils::format(outcome < 0 ? "r_p_s_LED_%s_lose" : "r_p_s_LED_%s_draw", hand), true);
}

void HandEventPopup::onAnimationComplete(platform::TrackEntry* entry) {
    if (entry == nullptr) return;
    const std::string& name = entry->getAnimationName();
    bool won = false;
    // Finding the prefix at position 0 means the name starts with it. Loops such as "r_p_s_coin"
    // also report completion on each round, so names that do not end a step must be dropped before
    // anything is read again.
    if (name.rfind("r_p_s_win_", 0) == 0) {
        const std::string number = name.substr(10);
        const int slot = number.empty() || number.size() > 2 ? 0 : std::atoi(number.c_str());
        // Turning the number back into text rejects names atoi would accept: "07" gives 7, whose
        // text "7" differs, and "1a" gives 1. The prefix is 10 characters long, which is where the
        // number was cut.
        if (slot < 1 || slot > kSlots || ZubUtils::toString(slot) != number) return;
        won = true;
    } else if (name != "coin_in" && name != "r_p_s_draw" && name != "r_p_s_lose") {
        return;
    }
    setHandAnimation(false);
    // The name proves that a win ended, but the slot to show comes from the server's reply kept in
    // wonSlots. For "coin_in", a draw or a loss it stays 0 and no reward is shown.
    const int slot = won && !wonSlots.empty() ? wonSlots.front() : 0;
    drawUI();
    if (won && slot != 0) showSlotReward(slot, "common_755");
}

void HandEventPopup::showSlotReward(int slot, const char* titleKey) {
    // Mission 0 holds the rows of the wheel, while drawProgress uses 1 and 2 for the milestones. A
    // slot without a matching row shows nothing.
    for (InfoEventHand* row : GameManager::getInstance().events().GetEventHandByMission(0)) {
        if (row->getIndex() != slot) continue;
        PopupManager::getInstance()->showTouchToastRewardPopup(
            Language::Lang(titleKey), {row->getRewardType()}, {row->getRewardIndex()},
            {row->getRewardCount()}, false, true, false, {});
        return;
    }
}

void HandEventPopup::onAnimationEvent(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    if (event.name != "sound") return;
    const std::string file = "sound/ui/" + event.stringValue;
    // The win and lose sounds carry a callback that resumes the background music, which
    // onReadEventHand paused for the coin state. Other sounds named by the skeleton are played
    // without it.
    if (file == "sound/ui/r_p_s_win.mp3" || file == "sound/ui/r_p_s_lose.mp3") {
        SoundManager::SoundEffectStart(file, false, 1.0f,
                                       [](int, const std::string&) { SoundManager::SoundBgmResume(); });
    } else {
        SoundManager::SoundEffectStart(file);
    }
}

void HandEventPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kHandButtonSound);
    SoundManager::SoundEffectStop();
    // The window can be closed in the coin state, when the music is paused and no result will
    // bring it back.
    SoundManager::SoundBgmResume();
    hidePopup();
}
