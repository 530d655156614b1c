// The roulette's build, its state read and its drawing; the spins are in roulette_event_spins.cpp.
#include "features/event_games/roulette_event_popup.h"

#include <algorithm>
#include <new>

#include "data/characters/e_character.h"
#include "data/e_setting.h"
#include "data/events/event_tables.h"
#include "data/events/info_roulette.h"
#include "data/game_manager.h"
#include "event_roulette_generated.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/event_games/roulette_rewards.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kRouletteScreen = "RouletteEventPopup";
constexpr const char* kRouletteFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kRouletteClick = "sound/ui/ui_button.mp3";
const platform::Size kRouletteBackground(724.0f, 1268.0f);
const platform::Size kRouletteGauge(415.0f, 30.0f);
constexpr int kRouletteEvent = 48;
constexpr float kRouletteWheelY = 640.0f;
constexpr float kRouletteLetterY = 990.0f;
constexpr int kRouletteDiscZ = 1002;
constexpr int kRoulettePointerZ = 1004;
constexpr int kRouletteLightZ = 1005;
constexpr int kRouletteLetterZ = 1001;
constexpr float kRouletteIdleLights = 0.5f;
const platform::Color3B kRouletteGrey(88, 88, 88);

// The slots' places on the disc, 36 degrees apart clockwise from the top.
constexpr float kRouletteSlotOffsets[RouletteEventPopup::kWheelSlots][2] = {
    {0.0f, 100.0f},  {59.5f, 81.5f},   {95.5f, 30.5f},   {95.5f, -30.5f}, {59.5f, -81.5f},
    {0.0f, -100.0f}, {-59.5f, -81.5f}, {-95.5f, -30.5f}, {-95.5f, 30.5f}, {-59.5f, 81.5f}};

}  // namespace

RouletteEventPopup* RouletteEventPopup::create() {
    return initSharedPopup(new (std::nothrow) RouletteEventPopup);
}

// The ticket's item number is a setting; the price on the button and the owned count both go
// through here, so they name the same item.
int RouletteEventPopup::ticketItem() {
    return GameManager::GetSettingInt(E_SETTING::EVENT_ROULETTE_COST_IDX);
}

int RouletteEventPopup::tickets() {
    return static_cast<int>(UserInfo::getInstance().getItemCount(ticketItem()));
}

void RouletteEventPopup::initUI() {
    // The background doubles as the sign that the popup is built. A second call returns here, or
    // every part would be added twice.
    if (background != nullptr) return;
    setName(kName);
    platform::Sprite* backdrop = ui_nodes::sprite("res/ui/event/event48_bg.png", kRouletteScreen);
    backdrop->setScale(2.0f);
    backdrop->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(backdrop);
    background =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kRouletteBackground, kRouletteScreen);
    background->setName("BG");
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    ZubNode::ZubLabel* title =
        ui_nodes::label(Language::Lang("event_48_bottom"), kRouletteFont, 32.0f, platform::Color3B::WHITE);
    title->setName("TITLE");
    title->setPosition(kRouletteBackground.width * 0.5f, kRouletteBackground.height - 40.0f);
    background->addChild(title);
    auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [this](ZubNode::ZubButtonItem*) {
                                                       SoundManager::SoundEffectStart(kRouletteClick);
                                                       hidePopup();
                                                   });
    close->setName("CLOSE");
    close->setPosition(kRouletteBackground.width - 42.0f, kRouletteBackground.height - 42.0f);
    background->addChild(close);
    // These steps add their parts to the background, so it has to exist by now. drawInfo uses what
    // the gauge, letter and bottom steps create, so they must have run before a reply is drawn.
    initGauge();
    initLetters();
    initWheel();
    initBottom();
}

void RouletteEventPopup::initGauge() {
    const float y = kRouletteBackground.height - 120.0f;
    const float left = 100.0f;
    gaugeBg = ui_nodes::panel("res/ui/common/common_gauge_bg_3.png", kRouletteGauge, kRouletteScreen);
    gaugeBg->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gaugeBg->setPosition(left, y);
    background->addChild(gaugeBg);
    gaugeFill = ui_nodes::sprite("res/ui/common/common_gauge_5.png", kRouletteScreen);
    gaugeFill->setName("GAUGE_FILL");
    // Anchored at the left edge, so scaling x grows the fill to the right. It starts at 0 and
    // stays empty until drawInfo sets the share.
    gaugeFill->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gaugeFill->setContentSize(kRouletteGauge);
    gaugeFill->setScaleX(0.0f);
    gaugeFill->setPosition(left, y);
    background->addChild(gaugeFill);
    // The addresses of the two members let one loop fill both: the first pass makes the spin count
    // at the left end, x 100, and the second the goal at the right end, x 515.
    ZubNode::ZubLabel** labels[] = {&spinCountLabel, &goalLabel};
    for (int i = 0; i < 2; ++i) {
        platform::Sprite* toggle = ui_nodes::sprite("res/ui/common/common_toggle_2.png", kRouletteScreen);
        toggle->setPosition(left + (i == 0 ? 0.0f : kRouletteGauge.width), y);
        background->addChild(toggle, 1);
        ZubNode::ZubLabel* label = ui_nodes::label("0", kRouletteFont, 22.0f, platform::Color3B::WHITE);
        label->enableOutline(platform::Color4B::BLACK, 2);
        label->setName(i == 0 ? "SPIN_COUNT" : "GOAL");
        label->setPosition(toggle->getContentSize().width * 0.5f, toggle->getContentSize().height * 0.5f);
        toggle->addChild(label);
        *labels[i] = label;
    }
    bonusCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr,
                                 [this](CellItem*) { sendBonusRouletteReward(); });
    bonusCell->setName("BONUS");
    bonusCell->setScale(0.4f);
    bonusCell->setPosition(left + kRouletteGauge.width + 80.0f, y);
    // Without this row in the table the cell is still made and shown, just with no reward set.
    if (const InfoRoulette* bonus = GameManager::getInstance().events().GetInfoRoulette(4))
        bonusCell->setReward(bonus->getRewardType(), bonus->getRewardIdx(), bonus->getRewardCount());
    // The alarm and the check both start hidden, since drawInfo touches them only once the goal is
    // reached.
    bonusCell->showAlarm(false);
    background->addChild(bonusCell);
    bonusCheck = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kRouletteScreen);
    bonusCheck->setName("CHECK");
    bonusCheck->setVisible(false);
    bonusCheck->setPosition(bonusCell->getContentSize().width * 0.5f,
                            bonusCell->getContentSize().height * 0.5f);
    bonusCell->addChild(bonusCheck, 10);
    platform::Sprite* frame = ui_nodes::sprite("res/ui/mainquest/icon_frame.png", kRouletteScreen);
    frame->setScale(2.0f);
    frame->setPosition(bonusCell->getContentSize().width * 0.5f, bonusCell->getContentSize().height * 0.5f);
    bonusCell->addChild(frame, 9);
    platform::Sprite* line = ui_nodes::sprite("res/ui/event/event_line.png", kRouletteScreen);
    line->setPosition(kRouletteBackground.width * 0.5f, y - 50.0f);
    background->addChild(line);
}

void RouletteEventPopup::initLetters() {
    const std::vector<InfoRoulette*> letters = GameManager::getInstance().events().GetInfoRouletteType(2);
    // With no letters the step would divide by zero and size() - 1 would wrap round, so nothing is
    // built.
    if (letters.empty()) return;
    // The letters stand 60 apart while they fit in 644, the width less 80. 8 letters keep 60,
    // whereas 14 are drawn in to 46.
    const float step =
        std::min(60.0f, (kRouletteBackground.width - 80.0f) / static_cast<float>(letters.size()));
    // Centres the row: 8 letters at a step of 60 start at 362 - 210 = 152 and end at 572.
    const float first =
        kRouletteBackground.width * 0.5f - step * static_cast<float>(letters.size() - 1) * 0.5f;
    // Works out at 549, the place shared by all the flying letters, which lie on one another
    // there.
    const float right = kRouletteBackground.width * 0.5f - 3.0f + 190.0f;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const int item = letters[i]->getRewardIdx();
        platform::Sprite* slot = ui_nodes::sprite(GameManager::GetItemIconPath(item, false), kRouletteScreen);
        // The tag set below carries the item number, which drawInfo reads back to ask how many are
        // owned.
        slot->setTag(item);
        slot->setName("LETTER_SLOT_" + std::to_string(item));
        slot->setScale(0.4f);
        slot->setPosition(first + step * static_cast<float>(i), kRouletteLetterY);
        background->addChild(slot, kRouletteLetterZ);
        letterSlots.pushBack(slot);
        platform::Sprite* flying =
            ui_nodes::sprite(GameManager::GetItemIconPath(item, false), kRouletteScreen);
        flying->setTag(item);
        flying->setName("LETTER_" + std::to_string(item));
        flying->setScale(0.75f);
        flying->setPosition(right, kRouletteLetterY - 100.0f);
        flying->setVisible(true);
        background->addChild(flying, kRouletteLetterZ);
        // The two lists grow together, so one index means the same letter in both; drawInfo relies
        // on this.
        flyingLetters.pushBack(flying);
    }
}

void RouletteEventPopup::initWheel() {
    const platform::Vec2 centre(kRouletteBackground.width * 0.5f, kRouletteWheelY);
    platform::Sprite* base = ui_nodes::sprite("res/ui/event/event48_f3.png", kRouletteScreen);
    base->setScale(2.0f);
    base->setPosition(centre);
    background->addChild(base);
    disc = ui_nodes::sprite("res/ui/event/event48_f2.png", kRouletteScreen);
    disc->setName("DISC");
    disc->setScale(2.0f);
    disc->setPosition(centre);
    background->addChild(disc, kRouletteDiscZ);
    const platform::Size discSize = disc->getContentSize();
    const std::vector<InfoRoulette*> slots = GameManager::getInstance().events().GetInfoRouletteType(1);
    // Rows past kWheelSlots are not shown, because the offset table has no place for them.
    for (std::size_t i = 0; i < slots.size() && i < kWheelSlots; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        if (cell == nullptr) continue;
        cell->setReward(slots[i]->getRewardType(), slots[i]->getRewardIdx(), slots[i]->getRewardCount());
        cell->setTag(slots[i]->getRewardIdx());
        cell->setName("WHEEL_" + std::to_string(i));
        cell->setScale(0.2f);
        // Turned by the same angle as its place on the disc: cell 5, at the bottom, stands at 180
        // degrees.
        cell->setRotation(36.0f * static_cast<float>(i));
        cell->setPosition(discSize.width * 0.5f + kRouletteSlotOffsets[i][0],
                          discSize.height * 0.5f + kRouletteSlotOffsets[i][1]);
        // As children of the disc the cells turn with it and take its scale: 0.2 becomes 0.4 on
        // the background, and an offset of 100 becomes 200.
        disc->addChild(cell);
        wheelItems.pushBack(cell);
    }
    platform::Sprite* pointer = ui_nodes::sprite("res/ui/event/event48_f.png", kRouletteScreen);
    pointer->setScale(2.0f);
    pointer->setPosition(centre);
    background->addChild(pointer, kRoulettePointerZ);
    const platform::Size pointerSize = pointer->getContentSize();
    for (int i = 0; i < kLights; ++i) {
        platform::SkeletonAnimation* light = platform::SkeletonAnimation::createWithJsonFile(
            "res/ui/effect/special_event.json", "res/ui/effect/special_event.atlas", 0.5f);
        // Every light uses the same two files, so after one failure the loop stops with a single
        // warning and the popup is shown with the lights it has.
        if (light == nullptr) {
            platform::Log::warning("roulette: no light skeleton");
            break;
        }
        // The lights stand 40 degrees apart on a circle round the pointer's middle, with a radius
        // of 0.45 of the pointer's width.
        const float angle = static_cast<float>(i) * 40.0f;
        light->setPosition(
            ZubUtils::getPosition(platform::Vec2(pointerSize.width * 0.5f, pointerSize.height * 0.5f), angle,
                                  pointerSize.width * 0.45f, true));
        // Even lights start at once and odd ones queue the same loop with a 0.3 delay, so
        // neighbours do not flash in step.
        if (i % 2 == 0)
            light->setAnimation(0, "roulette_light", true);
        else
            light->addAnimation(0, "roulette_light", true, 0.3f);
        light->setTimeScale(kRouletteIdleLights);
        pointer->addChild(light, kRouletteLightZ);
        lights.pushBack(light);
    }
    const int heroes[] = {147, 146, 145, 132};
    for (int i = 0; i < 4; ++i) {
        platform::SkeletonAnimation* hero = platform::SkeletonAnimation::createWithData(
            GameManager::getSpineData(E_CHARACTER_TYPE::HERO, heroes[i]));
        // A hero that cannot be made is left out and its place in the row stays free. From i 0 to
        // 3 the places are x 644, 604, 564 and 524. The negative x scale below mirrors the
        // figures.
        if (hero == nullptr) continue;
        hero->setScale(-2.0f, 2.0f);
        hero->setSkin("basic");
        hero->setAnimation(0, "idle", true);
        hero->setPosition(kRouletteBackground.width - 80.0f - 40.0f * static_cast<float>(i), 198.0f);
        background->addChild(hero);
    }
}

void RouletteEventPopup::initBottom() {
    platform::Scale9Sprite* bar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png",
                                                  platform::Size(704.0f, 135.0f), kRouletteScreen);
    bar->setPosition(kRouletteBackground.width * 0.5f, 100.0f);
    background->addChild(bar);
    spinButton = PriceButton::create(PriceButton::TYPE_PRICE_PURPLE, platform::Size(240.0f, 110.0f),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Spin(sender); });
    spinButton->setName("SPIN");
    spinButton->setTitleText(Language::Lang("common_2804"), 0.0f);
    spinButton->setPriceData(3, ticketItem(), 0);
    spinButton->setPosition(352.0f, 67.5f);
    GameButton* info =
        GameButton::create(GameButton::TYPE_TEXT, platform::Size(150.0f, 60.0f),
                           [this](ZubNode::ZubButtonItem* sender) { onClick_ChanceList(sender); });
    info->setName("CHANCES");
    info->setText(Language::Lang("common_1732"), 26.0f);
    info->setPosition(704.0f * 0.85f, 67.5f);
    chanceButton = info;
    // The holder sits at the bar's origin, so the buttons' positions count from the bar's corner:
    // (352, 67.5) is the middle of a bar of 704 by 135.
    auto* holder = ZubNode::ZubButton::create(spinButton, info);
    holder->setPosition(platform::Vec2::ZERO);
    bar->addChild(holder);
}

void RouletteEventPopup::showPopup() {
    PopupBase::showPopup();
    // The popup first opens with the values from the build; the spin count, the bonus and the
    // colours are drawn when the reply arrives.
    sendCovered(&PacketManager::EventGames::readRouletteEvent, &RouletteEventPopup::onReadReply);
}

void RouletteEventPopup::hidePopup() {
    spinSoundOff();
    PopupBase::hidePopup();
}

void RouletteEventPopup::removePopup() {
    spinSoundOff();
    PopupBase::removePopup();
}

// Covers the screen with the loading popup, sends, and passes the reply to the handler given. The
// handler has to hide the loading popup itself, as onReadReply does; the late and failure paths
// hide it here.
void RouletteEventPopup::sendCovered(Sender send, void (RouletteEventPopup::*handle)(const char*)) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The reference held by the reply callback keeps the popup alive until the reply comes, even
    // if it was removed meanwhile.
    send(
        [self = platform::RefPtr<RouletteEventPopup>(this), handle](const char* reply) {
            // Without a parent the popup has left the screen, so its handler, which would draw, is
            // not called; the reply goes to applyLate instead of being dropped.
            if (self->getParent() != nullptr) {
                (self.get()->*handle)(reply);
                return;
            }
            PopupManager::getInstance()->hideLoadingPopup(false);
            roulette_rewards::applyLate(reply);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void RouletteEventPopup::onReadReply(const char* reply) {
    PopupManager* popups = PopupManager::getInstance();
    // Hidden before the early returns, so a null reply or a refusal does not leave the screen
    // covered.
    popups->hideLoadingPopup(false);
    if (reply == nullptr) return;
    // read points into the reply's own bytes and copies nothing, so it is good only as long as
    // reply is.
    const auto* read = flatbuffers::GetRoot<proto::proto_rouletteEventReply>(reply);
    // The message reported a refusal.
    if (read->result() != kRouletteDone) return;
    spinCount = read->spinCount();
    bonusReceived = read->isBonusReward();
    // Granted before drawInfo, which reads the item counts of the letters and the tickets.
    roulette_rewards::grant(read->rewardList());
    // Any entry counts, of a kind this screen grants or not.
    if (read->rewardList() != nullptr && read->rewardList()->size() > 0)
        popups->showToastPopup(Language::Lang("common_2820"));
    drawInfo();
}

void RouletteEventPopup::drawInfo() {
    UserInfo& user = UserInfo::getInstance();
    for (std::size_t i = 0; i < letterSlots.size() && i < flyingLetters.size(); ++i) {
        // One of each pair is lit: a letter that is owned is white in the row and grey in its
        // flying copy, and the other way round when the count is 0.
        const bool held = user.getItemCount(letterSlots.at(i)->getTag()) != 0;
        letterSlots.at(i)->setColor(held ? platform::Color3B::WHITE : kRouletteGrey);
        flyingLetters.at(i)->setColor(held ? kRouletteGrey : platform::Color3B::WHITE);
    }
    const int goal = GameManager::GetSettingInt(E_SETTING::EVENT_ROULETTE_SPIN_COUNT);
    // The stored count is lowered too, not just the label: 34 spins with a goal of 30 become 30,
    // so the fill cannot pass its full width.
    spinCount = std::min(spinCount, goal);
    spinCountLabel->setString(ZubUtils::toString(spinCount));
    goalLabel->setString(ZubUtils::toString(goal));
    // The goal test keeps the share from dividing by zero. 12 spins of 30 give a scale of 0.4.
    gaugeFill->setScaleX(
        spinCount == 0 || goal <= 0 ? 0.0f : static_cast<float>(spinCount) / static_cast<float>(goal));
    // At the goal one of the two shows: the alarm while the bonus is waiting, the check once it
    // has been received.
    if (spinCount >= goal) {
        bonusCell->showAlarm(!bonusReceived);
        bonusCheck->setVisible(bonusReceived);
    }
    const int owned = tickets();
    spinButton->setPriceText(ZubUtils::format("%d/1", owned), 0.0f);
    spinButton->setTitleText(Language::Lang(owned < 1 ? "common_414" : "common_2804"), 0.0f);
    // The HUD, its popup, the row and the icon may each be absent; then only the alarm on the
    // event list is left as it was.
    GameSceneUI* hud = GameSceneUI::getInstance();
    EventPopup* list = hud != nullptr ? hud->getEventPopup() : nullptr;
    if (EventPopupList* row =
            list != nullptr ? list->getEventList(static_cast<E_EVENTPOPUPTYPE>(kRouletteEvent)) : nullptr) {
        if (row->getAlarmIcon() != nullptr) row->getAlarmIcon()->setVisible(owned > 0);
    }
}

void RouletteEventPopup::onClick_ChanceList(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kRouletteClick);
    RewardPopup* rewards = RewardPopup::shared();
    if (rewards == nullptr) return;
    // Emptied first, so a second tap does not list every row twice.
    rewards->clearList();
    // These are the same rows as on the wheel, but without the limit of kWheelSlots.
    for (const InfoRoulette* row : GameManager::getInstance().events().GetInfoRouletteType(1)) {
        StructReward entry;
        entry.type = row->getRewardType();
        entry.index = row->getRewardIdx();
        entry.count = row->getRewardCount();
        // The table holds the chance as a fraction, so 0.05 becomes 5.
        entry.percent = row->getProb() * 100.0f;
        rewards->addBoxRewardInfo(entry);
    }
    rewards->showPopup(
        ZubUtils::format(Language::Lang("common_213").c_str(), Language::Lang("event_48_bottom")),
        Language::Lang("common_1731"), RewardPopup::TYPE_BOX_INFO, platform::Color3B::WHITE);
}
