#include "features/event/bingo_event_popup.h"

#include <new>
#include <string>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "features/event/event_popup.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"

namespace {

constexpr int kBingoPopupEvent = 51;
constexpr const char* kBingoPopupFont = "Arial";
constexpr float kBingoPopupMissionSize = 28.0f;
constexpr float kBingoPopupGaugeSize = 22.0f;
constexpr float kBingoPopupWaitSize = 32.0f;
constexpr float kBingoPopupWaitTick = 0.1f;
constexpr const char* kBingoPopupWaitSchedule = "leftTime";
const platform::Size kBingoPopupBottomButton{210.0f, 90.0f};
const platform::Size kBingoPopupMoveButton{150.0f, 80.0f};

// Board states the server sends.
enum BingoPopupBoard : int {
    kBoardOnly = 0,
    kReadyToRoll = 1,
    kCellRolled = 2,
    kMissionRunning = 3,
    kWaiting = 4
};

// The scene reaches an open window through these.
const bool bingoEventPopupRefreshers = [] {
    GameSceneUI::SetBingoRefreshers(
        [](PopupBase* popup) {
            if (auto* bingo = dynamic_cast<BingoEventPopup*>(popup)) bingo->sendBingoRead();
        },
        [](PopupBase* popup) {
            if (auto* bingo = dynamic_cast<BingoEventPopup*>(popup)) bingo->drawInfo();
        });
    return true;
}();

ZubNode::ZubLabel* bingoPopupLabel(platform::Node* parent, const char* name, float size) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithSystemFont("", kBingoPopupFont, size);
    if (label == nullptr) return nullptr;
    label->setName(name);
    parent->addChild(label);
    return label;
}

platform::Node* bingoPopupNode(platform::Node* parent, const char* name) {
    platform::Node* node = platform::Node::create();
    node->setName(name);
    parent->addChild(node);
    return node;
}

}  // namespace

BingoEventPopup* BingoEventPopup::create() {
    BingoEventPopup* popup = initSharedPopup(new (std::nothrow) BingoEventPopup);
    if (popup != nullptr) popup->initUI();
    return popup;
}

void BingoEventPopup::initUI() {
    if (descLayer != nullptr) return;
    selectedQuestIdx = UserInfo::getInstance().getBingoSelectIdx();
    platform::Node* panel = bingoPopupNode(this, "MISSION_PANEL");
    descLayer = bingoPopupNode(panel, "LAYER_DESC");
    if (ZubNode::ZubLabel* desc = bingoPopupLabel(descLayer, "DESC", kBingoPopupMissionSize))
        desc->setString(Language::Lang("common_3036"));
    missionLayer = bingoPopupNode(panel, "LAYER_MISSION");
    missionLabel = bingoPopupLabel(missionLayer, "MISSION", kBingoPopupMissionSize);
    gaugeLabel = bingoPopupLabel(missionLayer, "GAUGE", kBingoPopupGaugeSize);
    auto click = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };
    moveButton = system_popup::createButton(kBingoPopupMoveButton, 0, system_popup::kButtonOffImage, click);
    moveButton->setName("MOVE");
    system_popup::setButtonText(moveButton, Language::Lang("common_696"));
    missionLayer->addChild(ZubNode::ZubButton::create(moveButton));
    // A missing picture leaves an empty flag, still shown and hidden with the mission.
    clearFlag = platform::Sprite::create("res/ui/event/bingo_clear.png");
    if (clearFlag == nullptr) clearFlag = platform::Sprite::create();
    clearFlag->setName("FALG");
    missionLayer->addChild(clearFlag);
    startButton =
        system_popup::createButton(kBingoPopupBottomButton, 0, system_popup::kButtonOffImage, click);
    startButton->setName("START");
    addChild(ZubNode::ZubButton::create(startButton));
    waitPanel = bingoPopupNode(this, "WAIT");
    waitPanel->setVisible(false);
    waitLabel = bingoPopupLabel(waitPanel, "WAIT_TIME", kBingoPopupWaitSize);
    drawInfo();
}

void BingoEventPopup::showPopup() {
    PopupBase::showPopup();
    sendBingoRead();
}

void BingoEventPopup::hidePopup() {
    unschedule(kBingoPopupWaitSchedule);
    PopupBase::hidePopup();
}

void BingoEventPopup::sendBingoRead() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The reply may land after the window closed: it is found again by its name.
    PacketManager::EventRewards::readEventBingo([](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        BingoEventPopup* bingo = hudSharedPopup<BingoEventPopup>();
        if (bingo == nullptr) return;
        bingo->selectedQuestIdx = UserInfo::getInstance().getBingoSelectIdx();
        bingo->drawInfo();
    });
}

void BingoEventPopup::drawInfo() {
    if (descLayer == nullptr) return;
    if (const InfoEventQuest* quest =
            GameManager::getInstance().eventRewards().GetInfoEventQuest(kBingoPopupEvent, selectedQuestIdx)) {
        const int goal = quest->getQuestCount();
        const int progress = quest->getCurrentCount();
        if (missionLabel != nullptr)
            missionLabel->setString(
                ZubUtils::format(Language::Lang(quest->getTitle().c_str()).c_str(), goal));
        const bool running = progress < goal;
        moveButton->setVisible(running);
        clearFlag->setVisible(!running);
        gaugePercent =
            running && goal > 0 ? static_cast<int>(static_cast<double>(progress) / goal * 100.0) : 100;
        if (gaugeLabel != nullptr)
            gaugeLabel->setString(running ? ZubUtils::format("%d/%d", progress, goal) : std::string("CLEAR"));
    }
    unschedule(kBingoPopupWaitSchedule);
    waitPanel->setVisible(false);
    const int board = UserInfo::getInstance().getBingoBoadType();
    const bool described = board == kBoardOnly || board == kReadyToRoll;
    descLayer->setVisible(described);
    missionLayer->setVisible(!described);
    if (described || board == kCellRolled) {
        moveButton->setVisible(false);
        clearFlag->setVisible(false);
    }
    startButton->setVisible(board != kBoardOnly);
    switch (board) {
        case kReadyToRoll:
            startButton->setName("START");
            system_popup::setButtonText(startButton, Language::Lang("common_3037"));
            startButton->setEnabled(true);
            break;
        case kCellRolled:
            startButton->setName("CONFIRM");
            system_popup::setButtonText(startButton, Language::Lang("common_3040"));
            startButton->setEnabled(true);
            break;
        case kMissionRunning:
        case kWaiting:
            system_popup::setButtonText(startButton, Language::Lang("common_869"));
            startButton->setEnabled(false);
            break;
        default:
            break;
    }
    if (board == kWaiting) drawWaiting();
}

void BingoEventPopup::drawWaiting() {
    waitPanel->setVisible(true);
    auto tick = [this](float) {
        if (waitLabel == nullptr) return;
        const auto left =
            static_cast<double>(static_cast<long long>(UserInfo::getInstance().getBingoLeftTime()));
        waitLabel->setString(
            ZubUtils::format(Language::Lang("common_3043").c_str(),
                             ZubUtils::convertNumberToTime(left, ZubUtils::FORM_TEXT_HOURS_MINUTES).c_str()));
    };
    tick(0.0f);
    schedule(tick, kBingoPopupWaitTick, kBingoPopupWaitSchedule);
}

void BingoEventPopup::onClick_Btn(platform::Node* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->getName();
    if (name == "MOVE") {
        const InfoEventQuest* quest =
            GameManager::getInstance().eventRewards().GetInfoEventQuest(kBingoPopupEvent, selectedQuestIdx);
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr || quest == nullptr || !hud->goToEventQuest(quest, false)) return;
        // Gone to the mission's place: the event list it was opened from closes too.
        if (EventPopup* hub = hud->getEventPopup(); hub != nullptr && hub->isVisible()) hub->hidePopup();
        hidePopup();
        return;
    }
    platform::Log::info("bingo: the " + name + " button's request is not sent from this window yet");
}
