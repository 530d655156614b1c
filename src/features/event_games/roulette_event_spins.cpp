// The roulette's spins: one or a batch, the wheel's turn to the won slot, the letter reel, the
// finishing steps and the bonus claim.
#include <algorithm>
#include <new>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/events/event_tables.h"
#include "data/events/info_roulette.h"
#include "data/game_manager.h"
#include "event_roulette_generated.h"
#include "features/event_games/roulette_event_popup.h"
#include "features/event_games/roulette_rewards.h"
#include "features/shop/package_popup.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/popups/count_popup.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kSpinClick = "sound/ui/ui_button.mp3";
constexpr const char* kSpinSound = "sound/ui/r_p_s_coin.mp3";
constexpr const char* kSpinEndSound = "sound/ui/coin_2.mp3";
// Time scales of the wheel's lights: rouletteAction speeds them up to 1.0 for a turn, and the step
// after the last turn of a run drops them back to 0.5.
constexpr float kSpinLights = 1.0f;
constexpr float kSpinIdleLights = 0.5f;
// A won letter is raised to 2000 while it flies to its slot, then set back to 1001 for the next
// reel.
constexpr int kSpinLetterFlyZ = 2000;
constexpr int kSpinLetterZ = 1001;

// RotateBy is relative, so turns chained in a sequence add up from the angle the disc has when the
// sequence starts.
platform::FiniteTimeAction* turn(float seconds, float degrees) {
    return platform::RotateBy::create(seconds, degrees);
}

}  // namespace

// The flag records that this screen owns the running sound and the paused music, which is what
// lets spinSoundOff give both back exactly once.
void RouletteEventPopup::spinSoundOn() {
    spinSounding = true;
    SoundManager::SoundEffectStart(kSpinSound, true);
    SoundManager::SoundBgmPause();
}

// The stop call names no sound. Without the flag, a second call from a close or a late reply could
// cut off a sound started since then and resume music that something else had paused.
void RouletteEventPopup::spinSoundOff() {
    if (!spinSounding) return;
    spinSounding = false;
    SoundManager::SoundEffectStop();
    SoundManager::SoundBgmResume();
}

// The ticket count picks one of three ways: none opens the weekly shop tab, fewer than the
// continuity setting spins once without asking, and the rest choose a quantity. If the setting
// were 10, a player with 9 tickets would spin at once and one with 10 would see the quantity
// popup.
void RouletteEventPopup::onClick_Spin(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kSpinClick);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    const int owned = tickets();
    if (owned < 1) {
        PackagePopup* shop = PackagePopup::create(PackagePopup::TAP_WEEKLY, false);
        if (shop == nullptr) return;
        hud->addPopup(shop, false);
        shop->showPopup(PackagePopup::TAP_WEEKLY, false);
        return;
    }
    if (owned < GameManager::GetSettingInt(E_SETTING::EVENT_ROULETTE_CONTINUITY)) {
        startRun(1);
        return;
    }
    // The callback holds a counted reference, so the object still exists when the quantity is
    // confirmed, even if the screen was closed meanwhile; stillShown then decides whether the run
    // may start. A choice of 0, where the slider begins, starts nothing.
    CountPopup* count = CountPopup::create([self = platform::RefPtr<RouletteEventPopup>(this)](int chosen) {
        if (RouletteEventPopup* popup = stillShown(self); popup != nullptr && chosen > 0)
            popup->startRun(chosen);
    });
    if (count == nullptr) return;
    hud->addPopup(count, true);
    count->getTitleLabel()->setString(Language::Lang("common_813"));
    count->getMessageLabel()->setString(Language::Lang("common_2806"));
    count->setNameText(Language::Lang("common_2394"), 230.0f);
    count->setIcon(GameManager::GetItemIconPath(ticketItem(), false), 0.7f);
    // The slider ends at the smaller of the tickets held and the cap: 37 tickets allow 37 spins,
    // 250 allow 100.
    count->setSliderMaximum(std::min(owned, kBatchCap));
    count->setSliderValue(0);
    count->drawSliderCount();
    count->drawExtraCount();
}

// remainingSpins counts the replies still to come, including the one for the request sent here. A
// batch of one counts as a single spin, so it gets the long turn and no summary. Both fields must
// be set before the request, because onSpinReply reads them.
void RouletteEventPopup::startRun(int count) {
    remainingSpins = count;
    singleSpin = count == 1;
    // The batch summary collects this run's rewards only.
    if (!singleSpin) {
        if (RewardPopup* rewards = RewardPopup::shared()) rewards->clearList();
    }
    spinSoundOn();
    sendRouletteReward();
}

// Sends one spin. startRun sends the first of a run, and the wheel's callback in rouletteAction
// sends the following ones after the disc has stopped, so the spins of a batch follow one another
// and never overlap. Both callbacks hold a counted reference, which keeps the object valid for the
// parent test however late they run.
void RouletteEventPopup::sendRouletteReward() {
    PopupManager::getInstance()->showLoadingPopup(true, 0.0f);
    const platform::RefPtr<RouletteEventPopup> self(this);
    PacketManager::EventGames::rewardRouletteEvent(
        [self](const char* reply) {
            // A screen without a parent has been removed. Its reply must not touch the wheel, but
            // the server has already granted the spin, so the ticket and rewards are still booked
            // through applyLate. The rest of a batch is not sent, since only the wheel's callback
            // would send it.
            if (self->getParent() != nullptr) {
                self->onSpinReply(reply);
                return;
            }
            // The screen that started the spin sound is gone, so nothing else would stop it.
            PopupManager::getInstance()->hideLoadingPopup(true);
            self->spinSoundOff();
            roulette_rewards::applyLate(reply, true);
        },
        // A spin given up ends the run: the sticky cover would otherwise keep every touch.
        [self] {
            if (self->getParent() != nullptr) {
                self->endFailedRun();
                return;
            }
            PopupManager::getInstance()->hideLoadingPopup(true);
            self->spinSoundOff();
        });
}

void RouletteEventPopup::onSpinReply(const char* reply) {
    PopupManager* popups = PopupManager::getInstance();
    // The count drops before the result is known. A batch of 3 sees 3, 2 and 1 here and lifts the
    // cover only at 1; rouletteAction puts the cover up again for the turn.
    const int before = remainingSpins;
    --remainingSpins;
    if (singleSpin || before <= 1) popups->hideLoadingPopup(true);
    // A null reply becomes result 0, which differs from the granted code and so takes the same
    // path as a refusal.
    const auto* answer =
        reply != nullptr ? flatbuffers::GetRoot<proto::proto_rouletteEventReply>(reply) : nullptr;
    const int result = answer != nullptr ? answer->result() : 0;
    // The message reported a refusal; the run ends here.
    if (result != kRouletteDone) {
        endFailedRun();
        return;
    }
    // The ticket leaves the local inventory only after a granted spin, and before the price text
    // is built, so the button shows the reduced count.
    roulette_rewards::takeOne(ticketItem());
    spinButton->setPriceText(ZubUtils::format("%d/1", tickets()), 0.0f);
    spinCount = answer->spinCount();
    bonusReceived = answer->isBonusReward();
    const InfoRoulette* completion = GameManager::getInstance().events().GetInfoRoulette(3);
    // The completion reward is granted like the others but kept out of the batch summary, because
    // RouletteEventCompletePopup presents it. Without a table row the excluded index is 0.
    const int excluded = completion != nullptr ? completion->getRewardIdx() : 0;
    RewardPopup* summary = RewardPopup::shared();
    int last = 0;
    bool letter = false;
    for (const StructReward& reward : roulette_rewards::grant(answer->rewardList())) {
        if (!singleSpin && reward.index != excluded && summary != nullptr) summary->addReward(reward, false);
        if (reward.index >= kFirstLetter && reward.index <= kLastLetter) letter = true;
        last = reward.index;
    }
    // The row is tested only after the grants, so that a letter from this reply can complete it.
    // Completion ends a batch early: if the fourth of 10 spins completes the row, the 6 left are
    // dropped and their tickets stay unspent, as tickets are taken one per reply.
    if (letter && lettersComplete()) {
        popups->hideLoadingPopup(true);
        remainingSpins = 0;
        rouletteAction(!singleSpin, last, true, true, true);
        return;
    }
    // The final flag tells the wheel's callback whether to finish or to send the next spin. In a
    // batch of 3 the count is 2, 1 and 0 after the replies, so only the third turn is marked last.
    if (remainingSpins < 1) {
        remainingSpins = 0;
        rouletteAction(!singleSpin, last, letter, false, true);
    } else {
        rouletteAction(!singleSpin, last, letter, false, false);
    }
}

bool RouletteEventPopup::lettersComplete() const {
    UserInfo& user = UserInfo::getInstance();
    return std::all_of(letterSlots.begin(), letterSlots.end(), [&user](const platform::Sprite* slot) {
        // The tag of a slot is the item index of its letter; finishLetter relies on the same tag
        // to match the won letter and to take the row.
        return user.getItemCount(slot->getTag()) != 0;
    });
}

// Turns the disc to the won slot, then passes control on: to the next request inside a batch, to
// letterAction for a letter, or to finishSpin. The cover and the disabled button stay in place
// until one of the finishing steps or endFailedRun restores them.
void RouletteEventPopup::rouletteAction(bool fast, int rewardIndex, bool letter, bool complete, bool last) {
    PopupManager::getInstance()->showLoadingPopup(true, 0.0f);
    spinButton->setEnabled(false);
    for (platform::SkeletonAnimation* light : lights) light->setTimeScale(kSpinLights);
    // All letters share one slot on the wheel, so the disc stops there first and letterAction then
    // shows which letter it was.
    const int target = letter ? kLetterSlot : rewardIndex;
    float end = 0.0f;
    for (const CellItem* item : wheelItems) {
        if (item->getTag() == target) {
            // Turning by the rest of the circle brings the slot to the top: a slot at 72 degrees
            // needs 288, since 72 + 288 = 360. A slot at 0 makes one more full turn. If no item
            // has the tag, the angle stays 0 and the disc ends as it started.
            end = 360.0f - item->getRotation();
            break;
        }
    }
    disc->stopAllActions();
    // The angle above is measured from 0. If the disc still stood at 288 from the last spin, the
    // relative turns would carry it past the won slot.
    disc->setRotation(0.0f);
    // The disc runs this, so the wheel ends on this very screen, never on another of its name.
    auto* next = platform::CallFunc::create([this, fast, rewardIndex, letter, complete, last] {
        RouletteEventPopup* popup = listedAsker(this);
        if (popup == nullptr) return;
        // Between the spins of a batch the finishing part is skipped, so the sound goes on, the
        // lights stay fast and the button stays disabled until the last turn.
        if (fast && !last) {
            popup->sendRouletteReward();
            return;
        }
        for (platform::SkeletonAnimation* light : popup->lights) light->setTimeScale(kSpinIdleLights);
        if (letter)
            popup->letterAction(fast, rewardIndex, complete);
        else
            popup->finishSpin();
    });
    // A batch turn takes 0.1 + 0.2 + 0.3 seconds and a pause of 0.3, 0.9 in all, against 5.7 for a
    // single spin. A batch of 100 therefore turns for about 90 seconds, plus the wait for the
    // replies.
    if (fast) {
        disc->runAction(platform::Sequence::create(turn(0.1f, 360.0f), turn(0.2f, 360.0f), turn(0.3f, end),
                                                   platform::DelayTime::create(0.3f), next));
    } else {
        // Five full turns, each slower, bring the slot under the pointer at the top.
        disc->runAction(platform::Sequence::create(turn(0.2f, 360.0f), turn(0.4f, 360.0f), turn(0.6f, 360.0f),
                                                   turn(0.8f, 360.0f), turn(1.0f, 360.0f), turn(1.2f, end),
                                                   platform::DelayTime::create(1.5f), next));
    }
}

// Ends a run whose last spin won no letter. The spin sound must stop before the end sound starts,
// because the stop call is not tied to one sound and could silence the new one.
void RouletteEventPopup::finishSpin() {
    PopupManager::getInstance()->hideLoadingPopup(true);
    PopupManager::getInstance()->showToastPopup(Language::Lang("common_1989"));
    spinSoundOff();
    SoundManager::SoundEffectStart(kSpinEndSound);
    spinButton->setEnabled(true);
    if (!singleSpin) showBatchRewards({});
    drawInfo();
}

void RouletteEventPopup::endFailedRun() {
    PopupManager::getInstance()->hideLoadingPopup(true);
    spinSoundOff();
    spinButton->setEnabled(true);
    remainingSpins = 0;
    // A batch that fails midway still shows what its earlier spins won. A single spin is left out
    // because it neither clears nor fills the shared list, which may hold rewards from elsewhere.
    if (RewardPopup* rewards = RewardPopup::shared();
        rewards != nullptr && !singleSpin && rewards->isRewardList())
        showBatchRewards({});
    drawInfo();
}

// An empty function selects the plain collect view. With a function, the popup receives it as its
// callback; if there is no reward popup it runs at once, so the completion screen opens either
// way.
void RouletteEventPopup::showBatchRewards(const std::function<void()>& closed) {
    RewardPopup* rewards = RewardPopup::shared();
    if (rewards == nullptr) {
        if (closed) closed();
        return;
    }
    if (closed) {
        rewards->showPopup(Language::Lang("common_2807"), closed);
        return;
    }
    rewards->showPopup(Language::Lang("common_2807"), "", RewardPopup::TYPE_COLLECT,
                       platform::Color3B::WHITE);
}

// Plays the letter reel in two laps. In the first, the letters pass one after another from right
// to left, growing at the centre; in the second, slower one, they pass again until the won letter
// stops at the centre. finishLetter then ends the run, and it is called directly when there are no
// letters to move.
void RouletteEventPopup::letterAction(bool fast, int letterIndex, bool complete) {
    if (flyingLetters.empty()) {
        finishLetter(letterIndex, complete);
        return;
    }
    const float early = fast ? -0.15f : 0.0f;
    // A step lasts 0.3 seconds and a slow step 0.6; in a batch they shrink to 0.15 and 0.45.
    const float step = early + 0.3f;
    const float slow = early + 0.6f;
    const float centre = background->getContentSize().width * 0.5f - 3.0f;
    const float right = centre + 190.0f;
    const float left = centre - 190.0f;
    const float count = static_cast<float>(flyingLetters.size());
    bool pastWon = false;
    for (std::size_t i = 0; i < flyingLetters.size(); ++i) {
        platform::Sprite* flying = flyingLetters.at(i);
        const float y = flying->getPositionY();
        const float place = static_cast<float>(i);
        // An earlier reel may have left the letter moved or enlarged, so it is put back at the
        // right edge in its resting size before the new steps start.
        flying->stopAllActions();
        flying->setScale(0.75f);
        flying->setPositionX(right);
        std::vector<platform::FiniteTimeAction*> steps{
            platform::DelayTime::create(step * (place + 1.0f)),
            platform::Spawn::create(platform::ScaleTo::create(step, 2.0f),
                                    platform::MoveTo::create(step, platform::Vec2(centre, y))),
            platform::Spawn::create(platform::ScaleTo::create(step, 0.75f),
                                    platform::MoveTo::create(step, platform::Vec2(left, y))),
            platform::MoveTo::create(0.0f, platform::Vec2(right, y))};
        // This delay makes the second lap begin as the last letter leaves the first. With 5
        // letters and 0.3 steps, the first letter is out at 0.9, waits 1.2 and restarts at 2.1,
        // just when the fifth reaches the left edge. If the third letter won, it would restart at
        // 3.3, reach the centre at 3.9 and call finishLetter at 5.4.
        const bool won = flying->getTag() == letterIndex;
        if (won) {
            steps.push_back(platform::DelayTime::create(step * (count - 1.0f + place)));
            steps.push_back(
                platform::Spawn::create(platform::ScaleTo::create(slow, 2.0f),
                                        platform::MoveTo::create(slow, platform::Vec2(centre, y))));
            steps.push_back(platform::DelayTime::create(early + 1.5f));
            steps.push_back(platform::CallFunc::create([this, letterIndex, complete] {
                if (RouletteEventPopup* popup = listedAsker(this)) popup->finishLetter(letterIndex, complete);
            }));
            pastWon = true;
        } else if (!pastWon) {
            steps.push_back(platform::DelayTime::create(step * (count - 1.0f + place)));
            steps.push_back(
                platform::Spawn::create(platform::ScaleTo::create(slow, 2.0f),
                                        platform::MoveTo::create(slow, platform::Vec2(centre, y))));
            steps.push_back(platform::Spawn::create(platform::ScaleTo::create(slow, 0.75f),
                                                    platform::MoveTo::create(slow, platform::Vec2(left, y))));
            steps.push_back(platform::MoveTo::create(0.0f, platform::Vec2(right, y)));
        }
        flying->runAction(platform::Sequence::createWithVector(steps));
    }
    // A letter without a node of its own still ends the reel.
    const bool anyWon = std::any_of(
        flyingLetters.begin(), flyingLetters.end(),
        [letterIndex](const platform::Sprite* flying) { return flying->getTag() == letterIndex; });
    if (!anyWon) finishLetter(letterIndex, complete);
}

// Ends a run on a letter: restores the screen, flies the letter into its slot and, for a full row,
// takes the letters and opens the completion popup.
void RouletteEventPopup::finishLetter(int letterIndex, bool complete) {
    PopupManager::getInstance()->hideLoadingPopup(true);
    PopupManager::getInstance()->showToastPopup(Language::Lang("common_1989"));
    spinSoundOff();
    SoundManager::SoundEffectStart(kSpinEndSound);
    spinButton->setEnabled(true);
    // The two lists run in parallel, so the flying letter at a position belongs to the slot at the
    // same position; the shorter list sets the limit. Only the first matching slot is animated.
    for (std::size_t i = 0; i < flyingLetters.size() && i < letterSlots.size(); ++i) {
        platform::Sprite* flying = flyingLetters.at(i);
        platform::Sprite* slot = letterSlots.at(i);
        if (slot->getTag() != letterIndex) continue;
        // The same right edge as in letterAction: a background 640 wide gives 320 - 3 + 190 = 507.
        // The two must stay equal, or the letter would rest away from where the reel starts it.
        const platform::Vec2 home(background->getContentSize().width * 0.5f - 3.0f + 190.0f,
                                  flying->getPositionY());
        flying->stopAllActions();
        flying->setLocalZOrder(kSpinLetterFlyZ);
        flying->runAction(platform::Sequence::create(
            platform::Spawn::create(platform::MoveTo::create(0.5f, slot->getPosition()),
                                    platform::ScaleTo::create(slot->getScale(), 1.0f)),
            platform::CallFunc::create([flying, home] {
                flying->setLocalZOrder(kSpinLetterZ);
                flying->setPosition(home);
            })));
        slot->runAction(platform::Sequence::create(
            platform::ScaleTo::create(0.4f, 1.3f), platform::ScaleTo::create(0.2f, 0.8f),
            platform::ScaleTo::create(0.2f, 1.1f), platform::ScaleTo::create(0.1f, 1.0f)));
        break;
    }
    drawInfo();
    if (!complete) {
        showBatchRewards({});
        return;
    }
    // The exchange costs one of each slot's letter, so spare copies stay and count toward the next
    // row. The second drawInfo below is needed because the first ran before the letters were
    // taken.
    for (const platform::Sprite* slot : letterSlots) roulette_rewards::takeOne(slot->getTag());
    // Captures nothing from this screen, so it can still run when the summary is closed after the
    // screen has gone. A batch shows its summary first and the completion popup follows; a single
    // spin opens it directly.
    const auto openCompletion = [] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        RouletteEventCompletePopup* done = RouletteEventCompletePopup::create();
        if (hud == nullptr || done == nullptr) return;
        hud->addPopup(done, true);
    };
    if (singleSpin)
        openCompletion();
    else
        showBatchRewards(openCompletion);
    drawInfo();
}

// The local count, refreshed by the replies, spares a request that comes too early. The server
// still decides, and onBonusReply checks its result.
void RouletteEventPopup::sendBonusRouletteReward() {
    if (spinCount < GameManager::GetSettingInt(E_SETTING::EVENT_ROULETTE_SPIN_COUNT)) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2821"));
        return;
    }
    sendCovered(&PacketManager::EventGames::bonusRewardRouletteEvent, &RouletteEventPopup::onBonusReply);
}

// A null or refused reply leaves the count and the bonus state unchanged. On success both are
// stored before drawInfo, so the screen is redrawn from the new values.
void RouletteEventPopup::onBonusReply(const char* reply) {
    PopupManager* popups = PopupManager::getInstance();
    popups->hideLoadingPopup(false);
    if (reply == nullptr) return;
    const auto* answer = flatbuffers::GetRoot<proto::proto_rouletteEventReply>(reply);
    // The message reported a refusal.
    if (answer->result() != kRouletteDone) return;
    spinCount = answer->spinCount();
    bonusReceived = answer->isBonusReward();
    roulette_rewards::grant(answer->rewardList());
    popups->showToastPopup(Language::Lang("common_1989"));
    drawInfo();
}

RouletteEventCompletePopup* RouletteEventCompletePopup::create() {
    return initSharedPopup(new (std::nothrow) RouletteEventCompletePopup);
}

// The guard makes a repeated call harmless; without it the popup would get a second set of
// children. The catcher covers the whole screen and starts disabled, and drawInfo enables it after
// the delay.
void RouletteEventCompletePopup::initUI() {
    if (catcher != nullptr) return;
    const platform::Size size = visibleSize;
    catcher = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_transparent.png",
                                               [this](ZubNode::ZubButtonItem*) { hidePopup(); });
    catcher->setName("CATCHER");
    catcher->setTextureSize(size);
    catcher->setOpacity(0);
    catcher->setPosition(size.width * 0.5f, size.height * 0.5f);
    catcher->setEnabled(false);
    auto* holder = ZubNode::ZubButton::create(catcher);
    holder->setPosition(platform::Vec2::ZERO);
    addChild(holder);
    platform::Scale9Sprite* band =
        ui_nodes::panel("res/ui/common/common_toast_popup_1.png", platform::Size(size.width, 150.0f), kName);
    band->setPosition(size.width * 0.5f, size.height * 0.73f);
    addChild(band);
    ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_2808"), "fonts/NotoSansCJKkr-Medium.otf",
                                              28.0f, platform::Color3B::WHITE);
    text->setMaxScaleWidth(size.width - 40.0f);
    text->setPosition(size.width * 0.5f, 75.0f);
    band->addChild(text);
    const std::vector<InfoRoulette*> letters = GameManager::getInstance().events().GetInfoRouletteType(2);
    // An empty list would make the cell width divide by zero. For a screen 640 wide and 5 letters,
    // the room is 600 and a cell is (600 - 20) / 5 = 116; the centres run from 78 in steps of 121
    // to 562, which leaves a margin of 20 on both sides.
    if (!letters.empty()) {
        const float room = size.width - 40.0f;
        const float cell =
            (room - 5.0f * static_cast<float>(letters.size() - 1)) / static_cast<float>(letters.size());
        for (std::size_t i = 0; i < letters.size(); ++i) {
            platform::Sprite* icon = ui_nodes::sprite(
                ZubUtils::format("res/icon/item/item_%d.png", letters[i]->getRewardIdx()), kName);
            // The lower bound of 1 keeps the scale finite for an image without width.
            const float width = std::max(1.0f, icon->getContentSize().width);
            icon->setScale(cell / width);
            icon->setPosition(20.0f + cell * 0.5f + (cell + 5.0f) * static_cast<float>(i),
                              size.height * 0.61f);
            addChild(icon);
            letterIcons.pushBack(icon);
        }
    }
    rewardCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, [](CellItem*) {});
    rewardCell->setName("REWARD");
    rewardCell->setScale(1.5f);
    rewardCell->setPosition(size.width * 0.5f, size.height * 0.46f);
    if (const InfoRoulette* reward = GameManager::getInstance().events().GetInfoRoulette(3))
        rewardCell->setReward(reward->getRewardType(), reward->getRewardIdx(), reward->getRewardCount());
    // The cell's own button gives up its touches, so that a tap on the reward can reach the
    // catcher and close the popup.
    if (rewardCell->getButton() != nullptr) rewardCell->getButton()->setTouchEnabled(false, false);
    addChild(rewardCell);
    platform::Sprite* frame = ui_nodes::sprite("res/ui/mainquest/icon_frame.png", kName);
    frame->setScale(2.0f);
    // The frame is a child of the cell, so it is placed in the cell's coordinates and its scale
    // multiplies: 1.5 times 2.0 draws it at 3.0.
    frame->setPosition(rewardCell->getContentSize().width * 0.5f, rewardCell->getContentSize().height * 0.5f);
    rewardCell->addChild(frame, 9);
    effect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/account_levelup.json",
                                                             "res/ui/effect/account_levelup.atlas", 1.0f);
    if (effect != nullptr) {
        effect->setPosition(size.width * 0.5f, size.height * 0.4f);
        addChild(effect);
    }
}

void RouletteEventCompletePopup::showPopup() {
    PopupBase::showPopup();
    // The icons stay on screen; only the list lets go of them.
    letterIcons.clear();
    drawInfo();
}

void RouletteEventCompletePopup::drawInfo() {
    if (effect != nullptr) effect->setAnimation(0, "event_effect", false);
    // Dropping a pending delay leaves a single timer, counted from the latest call.
    stopAllActions();
    runAction(platform::Sequence::create(platform::DelayTime::create(kTouchDelay),
                                         platform::CallFunc::create([this] {
                                             if (catcher != nullptr) catcher->setEnabled(true);
                                         })));
}
