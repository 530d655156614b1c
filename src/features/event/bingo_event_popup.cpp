/*
 * Runs the bingo event window: a grid of plates, a row of line rewards, a mission panel and a
 * bottom bar of buttons. The nodes are built once and stay mostly blank until a server reply
 * arrives. The replies to read, roll, select and reward all pass through answered into applyBingo,
 * which stores the values and redraws the parts in a fixed order. What the window offers depends
 * on the board state kept in UserInfo, which drawInfo turns into visible buttons, and a click is
 * routed by the name of the node pressed.
 */
#include "features/event/bingo_event_popup.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "battle/game_effect.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/random.h"
#include "platform/scene/node.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kBingoPopupEvent = 51;
constexpr int kBingoLineCategory = 1;
constexpr int kBingoGuide = 18;
constexpr const char* kBingoPopupScreen = "BingoEventPopup";
constexpr const char* kBingoPopupFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kPlateOpen = "res/ui/event/bingo_plate_1.png";
constexpr const char* kPlateCleared = "res/ui/event/bingo_plate_2.png";
constexpr float kBingoPopupWaitTick = 0.1f;
constexpr const char* kBingoPopupWaitSchedule = "leftTime";
constexpr float kPlateStep = 138.0f;
constexpr float kArrowRise = 70.0f;
constexpr float kShuffleDistance = 1000.0f;
const platform::Size kBingoBackground(720.0f, 1320.0f);
const platform::Size kBingoBottomButton(210.0f, 90.0f);
const platform::Size kBingoMoveButton(150.0f, 80.0f);
const platform::Size kBingoLineRow(180.0f, 230.0f);

// Board states the server sends.
enum BingoPopupBoard : int { kBoardOnly = 0, kReadyToRoll = 1, kCellRolled = 2, kMissionRunning = 3, kWaiting = 4 };

// The scene reaches an open window through these.
const bool bingoEventPopupRefreshers = [] {
    // Registered while static objects are initialized, so the scene needs no call into this window
    // to learn of it. The cast yields null for a null pointer or another kind of popup, and the
    // refresh is then skipped.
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
    ZubNode::ZubLabel* label = ui_nodes::label("", kBingoPopupFont, size, platform::Color3B::WHITE);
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

// A title format of one integer, filled with the quest's goal.
std::string questTitle(const InfoEventQuest& quest) {
    // The translated text itself is the format string, so a translation must keep exactly the one
    // integer placeholder.
    return ZubUtils::format(Language::Lang(quest.getTitle().c_str()).c_str(), quest.getQuestCount());
}

// Only the yes button gets an action. The other callback is empty, so declining leaves the window
// and the board as they were.
void askFirst(const char* text, PopupManager::Callback yes) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                                                Language::Lang(text), std::move(yes), {});
}

}  // namespace

BingoEventPopup* BingoEventPopup::create() {
    // The allocation does not throw; the interface is built only when the shared setup hands a
    // popup back, and the caller has to expect null.
    BingoEventPopup* popup = initSharedPopup(new (std::nothrow) BingoEventPopup);
    if (popup != nullptr) popup->initUI();
    return popup;
}

// Takes a zero-based index and gives null outside the grid. Callers lean on that: placeArrow
// passes -1 when no cell is selected, and drawBoard may pass an index past the last plate.
platform::Sprite* BingoEventPopup::getPlate(int index) const {
    return index >= 0 && index < kPlates ? plates[static_cast<std::size_t>(index)] : nullptr;
}

platform::Node* BingoEventPopup::getLineRow(int row) const {
    return row >= 0 && row < kLineRows ? lineRows[static_cast<std::size_t>(row)] : nullptr;
}

void BingoEventPopup::initUI() {
    // The background doubles as the sign that the interface exists, so a second call adds no
    // duplicate nodes.
    if (background != nullptr) return;
    setName(kName);
    platform::Scale9Sprite* frame = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kBingoBackground, kBingoPopupScreen);
    frame->setName("BG");
    frame->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(frame);
    // Set before the init methods below run, because each of them hangs its nodes on the
    // background.
    background = frame;
    auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    close->setName("CLOSE");
    close->setPosition(kBingoBackground.width - 42.0f, kBingoBackground.height - 42.0f);
    background->addChild(close);
    ZubNode::ZubLabel* title = bingoPopupLabel(background, "TITLE", 32.0f);
    title->setString(Language::Lang("event_51_bottom"));
    title->setMaxScaleWidth(kBingoBackground.width - 100.0f);
    title->setPosition(kBingoBackground.width * 0.5f, kBingoBackground.height - 40.0f);
    initLineRows();
    platform::Sprite* separator = ui_nodes::sprite("res/ui/event/event_line.png", kBingoPopupScreen);
    separator->setPosition(kBingoBackground.width * 0.5f, kBingoBackground.height - 330.0f);
    background->addChild(separator);
    initPlates();
    initMission();
    initBottom();
    // Nothing is drawn until the read answers: the player state may still hold an earlier board.
}

void BingoEventPopup::initLineRows() {
    // The rows start hidden and without a reward; drawBingoQuest finds their children by the names
    // LINE, BINGO_ITEM and CHECK, so these names must stay in step with it. Row centres are 0.27
    // of the width apart: 165.6, 360 and 554.4 for rows 0, 1 and 2.
    for (int row = 0; row < kLineRows; ++row) {
        platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/event/event_list_bg_3.png", kBingoLineRow, kBingoPopupScreen);
        panel->setName("LINE_ROW_" + std::to_string(row));
        panel->setPosition(kBingoBackground.width * (0.23f + 0.27f * static_cast<float>(row)), kBingoBackground.height - 200.0f);
        panel->setVisible(false);
        background->addChild(panel);
        ZubNode::ZubLabel* line = bingoPopupLabel(panel, "LINE", 28.0f);
        line->setMaxScaleWidth(kBingoLineRow.width - 40.0f);
        line->setPosition(kBingoLineRow.width * 0.5f, kBingoLineRow.height - 30.0f);
        CellItem* item = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        // A row can exist without its item, which is why drawBingoQuest tests the item before each
        // use.
        if (item != nullptr) {
            item->setName("BINGO_ITEM");
            item->setScale(0.7f);
            item->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            item->setPosition(kBingoLineRow.width * 0.5f, kBingoLineRow.height * 0.45f);
            panel->addChild(item);
            // The last row's reward gets an extra frame. It is a child of the item, so it shrinks
            // with the item's scale.
            if (row == kLineRows - 1) {
                platform::Sprite* edge = ui_nodes::sprite("res/ui/equip/icon_frame.png", kBingoPopupScreen);
                edge->setPosition(item->getContentSize().width * 0.5f, item->getContentSize().height * 0.5f);
                item->addChild(edge);
            }
        }
        platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_check_1.png", kBingoPopupScreen);
        check->setName("CHECK");
        check->setPosition(kBingoLineRow.width * 0.5f, kBingoLineRow.height * 0.45f);
        check->setVisible(false);
        panel->addChild(check);
        lineRows[static_cast<std::size_t>(row)] = panel;
    }
}

void BingoEventPopup::initPlates() {
    // The first of four columns lies one and a half steps left of the centre: 360 - 207 = 153. The
    // top row is at 900, so index 5, in column 1 and row 1, lands at 291, 762.
    const float left = kBingoBackground.width * 0.5f - kPlateStep * 1.5f;
    const float top = kBingoBackground.height - 420.0f;
    for (int index = 0; index < kPlates; ++index) {
        platform::Sprite* plate = ui_nodes::sprite(kPlateOpen, kBingoPopupScreen);
        plate->setName("PLATE_" + std::to_string(index));
        plate->setScale(2.0f);
        plate->setPosition(left + kPlateStep * static_cast<float>(index % 4), top - kPlateStep * static_cast<float>(index / 4));
        background->addChild(plate);
        platform::Sprite* mark = ui_nodes::sprite("res/ui/common/common_icon_skill_select.png", kBingoPopupScreen);
        mark->setName("SELECT");
        mark->setPosition(plate->getContentSize().width * 0.5f, plate->getContentSize().height * 0.5f);
        // The mark stays hidden until placeArrow shows it on the selected plate; drawBoard hides
        // all the marks again.
        mark->setVisible(false);
        plate->addChild(mark);
        plates[static_cast<std::size_t>(index)] = plate;
    }
    arrow = ui_nodes::sprite("res/ui/common/common_arrow_1.png", kBingoPopupScreen);
    arrow->setName("ARROW");
    arrow->setRotation(90.0f);
    arrow->setVisible(false);
    // The arrow is a sibling of the plates, so placeArrow can use a plate's position unconverted.
    // The order of 5 keeps it above the plates, and the waiting panel at 6 goes above both.
    background->addChild(arrow, 5);
}

void BingoEventPopup::initMission() {
    const platform::Size size(kBingoBackground.width - 60.0f, 170.0f);
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/common_list_bg_1.png", size, kBingoPopupScreen);
    panel->setName("MISSION_PANEL");
    panel->setPosition(kBingoBackground.width * 0.5f, 260.0f);
    background->addChild(panel);
    // The description and the mission share one panel, and drawInfo shows one of the two layers
    // according to the board state. This pointer is also what drawInfo tests before touching any
    // node.
    descLayer = bingoPopupNode(panel, "LAYER_DESC");
    ZubNode::ZubLabel* desc = bingoPopupLabel(descLayer, "DESC", 32.0f);
    desc->setString(Language::Lang("common_3036"));
    desc->setPosition(size.width * 0.5f, size.height * 0.5f);
    missionLayer = bingoPopupNode(panel, "LAYER_MISSION");
    missionLabel = bingoPopupLabel(missionLayer, "MISSION", 28.0f);
    missionLabel->setPosition(size.width * 0.45f, size.height * 0.7f);
    platform::Sprite* gauge = ui_nodes::sprite("res/ui/common/common_gauge_bg_3.png", kBingoPopupScreen);
    gauge->setName("GAUGE_BG");
    gauge->setPosition(size.width * 0.45f, size.height * 0.35f);
    missionLayer->addChild(gauge);
    gaugeBar = ui_nodes::sprite("res/ui/common/common_gauge_6.png", kBingoPopupScreen);
    gaugeBar->setName("GAUGE_BAR");
    // Anchored at its left edge, so that drawInfo's horizontal scale makes the bar grow to the
    // right instead of from its middle.
    gaugeBar->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gaugeBar->setPosition(0.0f, gauge->getContentSize().height * 0.5f);
    gauge->addChild(gaugeBar);
    gaugeLabel = bingoPopupLabel(gauge, "GAUGE", 22.0f);
    gaugeLabel->setPosition(gauge->getContentSize().width * 0.5f, gauge->getContentSize().height * 0.5f);
    missionItem = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
    if (missionItem != nullptr) {
        missionItem->setName("ITEM");
        missionItem->setScale(0.7f);
        missionItem->setPosition(40.0f, size.height * 0.5f);
        missionLayer->addChild(missionItem);
    }
    auto click = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };
    // The move button and the clear flag occupy the same spot. For a known quest drawInfo shows
    // the button while progress is short of the goal and the flag afterwards.
    moveButton = system_popup::createButton(kBingoMoveButton, 0, system_popup::kButtonOffImage, click);
    moveButton->setName("MOVE");
    system_popup::setButtonText(moveButton, Language::Lang("common_696"));
    moveButton->setPosition(size.width - 90.0f, size.height * 0.5f);
    missionLayer->addChild(ZubNode::ZubButton::create(moveButton));
    clearFlag = ui_nodes::sprite("res/ui/event/bingo_clear.png", kBingoPopupScreen);
    clearFlag->setName("FALG");
    clearFlag->setPosition(size.width - 90.0f, size.height * 0.5f);
    missionLayer->addChild(clearFlag);
}

void BingoEventPopup::initBottom() {
    const platform::Size size(kBingoBackground.width * 0.98f, 130.0f);
    platform::Scale9Sprite* bar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", size, kBingoPopupScreen);
    bar->setName("BOTTOM");
    bar->setPosition(kBingoBackground.width * 0.5f, size.height * 0.5f + 20.0f);
    background->addChild(bar);
    bottomBar = bar;
    auto click = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };
    // This button has a handler of its own and does not pass through onClick_Btn, so it plays the
    // click sound itself.
    auto* info = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png", [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        if (GuidePopup* guide = GuidePopup::create(kBingoGuide)) hud->addPopup(guide, true);
    });
    info->setName("INFO");
    info->setPosition(50.0f, size.height * 0.5f);
    bar->addChild(info);
    // One button serves two steps. drawInfo renames it between START and CONFIRM, and the name
    // decides which request a click leads to.
    startButton = TextButton::create(TextButton::TYPE_GREEN, kBingoBottomButton, click);
    startButton->setName("START");
    startButton->setText(Language::Lang("common_3037"), 0.0f);
    startButton->setPosition(size.width * 0.5f, size.height * 0.5f);
    bar->addChild(startButton);
    freeReselectButton = TextButton::create(TextButton::TYPE_PURPLE, kBingoBottomButton, click);
    freeReselectButton->setName("RESELECT");
    freeReselectButton->setText(Language::Lang("common_3038"), 0.0f);
    freeReselectButton->setPosition(size.width * 0.3f, size.height * 0.5f);
    bar->addChild(freeReselectButton);
    paidReselectButton = PriceButton::create(PriceButton::TYPE_PRICE_PURPLE, kBingoBottomButton, click);
    // Shares its name with the free button, so both reach the same branch of onClick_Btn.
    // drawReselect shows one of them at a time.
    paidReselectButton->setName("RESELECT");
    paidReselectButton->setPriceIcon(E_GOODS::GEM);
    paidReselectButton->setTitleText(Language::Lang("common_3038"), 20.0f);
    paidReselectButton->setPosition(size.width * 0.3f, size.height * 0.5f);
    paidReselectButton->setVisible(false);
    bar->addChild(paidReselectButton);

    const platform::Size waitSize(240.0f, 70.0f);
    platform::Scale9Sprite* wait = ui_nodes::panel("res/ui/common/common_text_bg_6.png", waitSize, kBingoPopupScreen);
    wait->setName("WAIT");
    wait->setPosition(kBingoBackground.width * 0.5f, kBingoBackground.height - 620.0f);
    wait->setVisible(false);
    background->addChild(wait, 6);
    waitPanel = wait;
    waitLabel = bingoPopupLabel(waitPanel, "WAIT_TIME", 32.0f);
    waitLabel->setPosition(waitSize.width * 0.5f, waitSize.height * 0.5f);
}

// The window appears first and asks for the board afterwards, so stillShown can accept the reply
// and each opening starts from fresh server data.
void BingoEventPopup::showPopup() {
    PopupBase::showPopup();
    sendBingoRead();
}

void BingoEventPopup::hidePopup() {
    // Ends the shuffle before the window goes, passing false so that the shuffle flag in UserInfo
    // stays set and the animation can play at a later opening.
    endShuffle(false);
    if (arrow != nullptr) arrow->stopAllActions();
    // The countdown is keyed by name; without this it could go on updating the label of a hidden
    // window.
    unschedule(kBingoPopupWaitSchedule);
    PopupBase::hidePopup();
}

void BingoEventPopup::removePopup() {
    // Covers a removal that did not go through hidePopup. After a normal hide the shuffling flag
    // is already down and this does nothing.
    endShuffle(false);
    PopupBase::removePopup();
}

void BingoEventPopup::sendBingoRead() {
    // Both callbacks below take the loading popup down again, so neither a reply nor a failure
    // leaves it standing. The false has to match in the calls that show and hide it.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The reply may land after the window closed: then it touches nothing.
    PacketManager::EventRewards::readEventBingo(
        [self = platform::RefPtr<BingoEventPopup>(this)](const char* reply) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // A null reply is passed on as null board data, which answered ignores, so the window
            // keeps what it last drew.
            answered(self, reply != nullptr ? flatbuffers::GetRoot<proto::proto_readBingoGameEventReply>(reply)->bingo_info() : nullptr);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// The common end of all four requests. The held reference keeps the object alive until the reply
// lands, but being alive is not enough: stillShown decides whether it may still be drawn on.
void BingoEventPopup::answered(const platform::RefPtr<BingoEventPopup>& held, const BingoInfo* bingo) {
    BingoEventPopup* popup = stillShown(held);
    if (popup != nullptr && bingo != nullptr) popup->applyBingo(bingo);
}

void BingoEventPopup::applyBingo(const BingoInfo* bingo) {
    // The order of these steps matters. The numbers come first because the drawing reads them:
    // drawBingoQuest needs lineCount, while drawInfo needs the selected cell, the roll count and
    // the finished flag. drawBoard must precede drawInfo, since it hides every selection mark and
    // works out lastCell, after which drawInfo marks the selected plate and sets up the reselect
    // buttons.
    selectedCell = bingo->select_idx();
    lineCount = bingo->line_count();
    rollCount = bingo->roll_count();
    finished = bingo->is_finish();
    selectInfo(bingo->select_quest());
    drawBoard(bingo->cell_list());
    drawBingoQuest(bingo->line_quest_list());
    drawInfo();
}

void BingoEventPopup::selectInfo(const QuestInfo* quest) {
    // Without a quest in the reply the earlier selection stays in place.
    if (quest == nullptr) return;
    // The message copied the server's values into the quest record already.
    selectedQuestIdx = quest->idx();
    selectedQuestRewarded = quest->is_reward();
}

void BingoEventPopup::drawBoard(const CellList* cells) {
    if (cells == nullptr) return;
    // The list arrives in reverse plate order. With 16 entries, element 0 belongs to plate 15 and
    // element 15 to plate 0.
    const int count = static_cast<int>(cells->size());
    int cleared = 0;
    for (int k = 0; k < count; ++k) {
        const proto::proto_miniMapInfo* cell = cells->Get(static_cast<flatbuffers::uoffset_t>(k));
        if (cell->cleared()) ++cleared;
        // The last element is the first plate; elements past the sixteenth have none.
        platform::Sprite* plate = getPlate(count - 1 - k);
        if (plate != nullptr && cell->cleared()) plate->setTexture(kPlateCleared);
    }
    // Marks are wiped on every board reply, so that after a reselect the previously chosen plate
    // does not stay marked beside the new one.
    for (platform::Sprite* plate : plates) plate->getChildByName("SELECT")->setVisible(false);
    // True when exactly one cell is left uncleared, as with 15 cleared out of 16. drawReselect
    // then offers no other choice. An empty list gives false.
    lastCell = count - 1 == cleared;
}

void BingoEventPopup::drawBingoQuest(const QuestList* quests) {
    if (quests == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    // Cleared first and raised again by the loop if a completed line has an unclaimed reward, so a
    // claim turns the flag off once no such reward remains.
    user.setBingoRewardAble(false);
    const std::vector<InfoEventQuest*> lines = GameManager::getInstance().eventRewards().GetInfoEventQuestCategory(
        static_cast<E_Event_Type>(kBingoPopupEvent), kBingoLineCategory);
    const int count = static_cast<int>(quests->size());
    // Three limits apply at once: the server's entries, the rows built and the local quest
    // records. The shortest one ends the loop, and rows beyond it stay as they were.
    for (int i = 0; i < count && i < kLineRows && i < static_cast<int>(lines.size()); ++i) {
        const InfoEventQuest& quest = *lines[static_cast<std::size_t>(i)];
        // The server's entries run backwards against the rows while the local records run
        // forwards. With three entries, row 0 pairs local record 0 with entry 2.
        const QuestInfo* entry = quests->Get(static_cast<flatbuffers::uoffset_t>(count - 1 - i));
        platform::Node* row = lineRows[static_cast<std::size_t>(i)];
        static_cast<ZubNode::ZubLabel*>(row->getChildByName("LINE"))->setString(questTitle(quest));
        auto* item = static_cast<CellItem*>(row->getChildByName("BINGO_ITEM"));
        platform::Node* check = row->getChildByName("CHECK");
        if (item != nullptr) item->setReward(quest.getRewardType(), quest.getRewardIdx(), quest.getRewardCount());
        row->setVisible(true);
        // Rows not yet earned show only their title and reward. With lineCount 2, rows 0 and 1 go
        // on to be claimable or checked and row 2 stops here.
        if (i >= lineCount) continue;
        if (entry->is_reward()) {
            // Replaces the claiming callback a previous draw may have set, so that pressing a
            // collected reward sends no second request.
            if (item != nullptr) item->setClickCallback([](CellItem*) {});
            check->setVisible(true);
        } else {
            if (item != nullptr) {
                // The tag carries the server's quest index to onClick_Btn, which sends it with the
                // reward request. The row number would not do, as the two need not agree.
                item->setTag(entry->idx());
                item->showAlarm(true);
                item->setClickCallback([this](CellItem* cell) { onClick_Btn(cell); });
            }
            check->setVisible(false);
            user.setBingoRewardAble(true);
        }
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    EventPopup* hub = hud != nullptr ? hud->getEventPopup() : nullptr;
    // The event list need not exist while this window is open. The user flags above are set by
    // then, so only the visible alarms are skipped.
    if (hub == nullptr) return;
    if (EventPopupList* listed = hub->getEventList(static_cast<E_EVENTPOPUPTYPE>(kBingoPopupEvent))) {
        if (platform::Sprite* alarm = listed->getAlarmIcon())
            alarm->setVisible(user.getBingoBoadType() == kReadyToRoll || user.getBingoRewardAble());
    }
    // Comes after the entry's own icon has been updated, so the tabs are redrawn with the new
    // state already in place.
    hub->drawAlarmOnTabs();
}

// Redraws the mission and the buttons from stored values alone, so the scene can call it at any
// time without a request. The mission part runs first and the switch on the board state
// afterwards, because the switch overrides some of the visibility set for the mission.
void BingoEventPopup::drawInfo() {
    if (descLayer == nullptr) return;
    if (const InfoEventQuest* quest =
            GameManager::getInstance().eventRewards().GetInfoEventQuest(kBingoPopupEvent, selectedQuestIdx)) {
        const int goal = quest->getQuestCount();
        const int progress = quest->getCurrentCount();
        if (missionItem != nullptr) missionItem->setReward(quest->getRewardType(), quest->getRewardIdx(), quest->getRewardCount());
        missionLabel->setString(questTitle(*quest));
        // A goal of zero counts as reached, which also keeps the division below from running with
        // it.
        const bool running = progress < goal;
        moveButton->setVisible(running);
        clearFlag->setVisible(!running);
        // The division is done in double and then cut to whole percent: 1 of 3 gives 33 and a bar
        // scale of 0.33. A finished mission is set to 100 directly, so progress beyond the goal
        // cannot stretch the bar.
        gaugePercent = running && goal > 0 ? static_cast<int>(static_cast<double>(progress) / goal * 100.0) : 100;
        gaugeLabel->setString(running ? ZubUtils::format("%d/%d", progress, goal) : std::string("CLEAR"));
        gaugeBar->setScaleX(static_cast<float>(gaugePercent) / 100.0f);
    }
    // The arrow's bobbing and the countdown are stopped before each redraw and started again only
    // by the states that need them. Otherwise repeated redraws would pile up endless actions on
    // the arrow.
    arrow->stopAllActions();
    unschedule(kBingoPopupWaitSchedule);
    waitPanel->setVisible(false);
    const int board = UserInfo::getInstance().getBingoBoadType();
    const float middle = bottomBar->getContentSize().width * 0.5f;
    switch (board) {
        case kBoardOnly:
        case kReadyToRoll:
            // Called on every redraw in these two states; shuffleBingo itself decides whether the
            // animation is due.
            shuffleBingo();
            descLayer->setVisible(true);
            missionLayer->setVisible(false);
            // Undoes what the mission part above may have shown, because no mission is under way
            // before a roll.
            moveButton->setVisible(false);
            clearFlag->setVisible(false);
            freeReselectButton->setVisible(false);
            paidReselectButton->setVisible(false);
            arrow->setVisible(false);
            startButton->setVisible(board == kReadyToRoll);
            if (board == kReadyToRoll) {
                startButton->setEnabled(true);
                startButton->setPositionX(middle);
                // Must be set back here, since an earlier rolled state leaves the name at CONFIRM
                // and a click would then lead to the wrong request.
                startButton->setName("START");
                startButton->setText(Language::Lang("common_3037"), 0.0f);
                startButton->setAlarm(true);
            }
            break;
        case kCellRolled:
            descLayer->setVisible(false);
            missionLayer->setVisible(true);
            moveButton->setVisible(false);
            clearFlag->setVisible(false);
            startButton->setVisible(true);
            // Moves right of the centre to make room for the reselect button, which sits at 0.3 of
            // the bar's width.
            startButton->setPositionX(bottomBar->getContentSize().width * 0.7f);
            startButton->setName("CONFIRM");
            startButton->setText(Language::Lang("common_3040"), 0.0f);
            startButton->setAlarm(false);
            // Cells are numbered from 1, so 0 means none is selected and there is nothing to
            // confirm.
            startButton->setEnabled(selectedCell != 0);
            drawReselect();
            placeArrow();
            break;
        case kMissionRunning:
        case kWaiting:
            descLayer->setVisible(false);
            missionLayer->setVisible(true);
            // The move button and the clear flag are left alone in these two states, so they keep
            // the visibility the mission part gave them.
            freeReselectButton->setVisible(false);
            paidReselectButton->setVisible(false);
            startButton->setVisible(true);
            startButton->setEnabled(false);
            startButton->setPositionX(middle);
            startButton->setText(Language::Lang("common_869"), 0.0f);
            startButton->setAlarm(false);
            if (board == kMissionRunning) {
                placeArrow();
            } else {
                arrow->setVisible(false);
                drawWaiting();
            }
            break;
        default:
            break;
    }
}

void BingoEventPopup::drawReselect() {
    // With one open cell left a new roll could not pick another, so the free button is shown but
    // disabled and the price is not worked out.
    if (lastCell) {
        freeReselectButton->setVisible(true);
        freeReselectButton->setEnabled(false);
        paidReselectButton->setVisible(false);
        paidReselectButton->setEnabled(false);
        return;
    }
    const int free = GameManager::GetSettingInt(E_SETTING::BINGO_RESPAWN_COUNT);
    // rollCount includes the roll that gave the current cell. With 3 free rolls, counts 1 to 3
    // show the free button and count 4 is the first to show a price.
    const bool paid = rollCount > free;
    freeReselectButton->setVisible(!paid);
    freeReselectButton->setEnabled(!paid);
    paidReselectButton->setVisible(paid);
    paidReselectButton->setEnabled(paid);
    if (paid) {
        const int first = GameManager::GetSettingInt(E_SETTING::BINGO_RESPAWN_GEM);
        const int step = GameManager::GetSettingInt(E_SETTING::BINGO_RESPAWN_INCREMENT);
        // The price rises by one step for each roll past the free ones. Given 3 free rolls, a
        // first value of 100 and a step of 50, count 4 shows 150 and count 5 shows 200.
        paidReselectButton->setPriceText(ZubUtils::format("%d", first + (rollCount - free) * step), 0.0f);
    } else {
        // Shows what is left, including the coming use: with 3 free, count 1 reads (3/3) and count
        // 3 reads (1/3).
        freeReselectButton->setText(Language::Lang("common_3038") + ZubUtils::format("(%d/%d)", free - rollCount + 1, free), 0.0f);
    }
}

void BingoEventPopup::placeArrow() {
    // The cell number starts at 1 and the plates at 0. No selection becomes -1, for which getPlate
    // gives null and the arrow is hidden.
    platform::Sprite* plate = getPlate(selectedCell - 1);
    if (plate == nullptr) {
        arrow->setVisible(false);
        return;
    }
    plate->getChildByName("SELECT")->setVisible(true);
    arrow->setVisible(true);
    arrow->setPosition(plate->getPositionX(), plate->getPositionY() + kArrowRise);
    // The two moves cancel out, 20 down and 20 up, so the endless loop does not drift. The
    // position is set anew just before, which also corrects an arrow stopped halfway through a
    // move.
    arrow->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::MoveBy::create(0.6f, platform::Vec2(0.0f, -20.0f)), platform::MoveBy::create(0.4f, platform::Vec2(0.0f, 20.0f)))));
}

void BingoEventPopup::drawWaiting() {
    waitPanel->setVisible(true);
    // A finished event has no next board to count down to, so a fixed text is set and no timer is
    // started.
    if (finished) {
        waitLabel->setString(Language::Lang("common_1161"));
        return;
    }
    auto tick = [this](float) {
        // The remaining time is read from UserInfo on every tick instead of being counted down
        // here, so a value refreshed elsewhere shows at the next tick.
        const auto left = static_cast<double>(static_cast<long long>(UserInfo::getInstance().getBingoLeftTime()));
        waitLabel->setString(ZubUtils::format(Language::Lang("common_3043").c_str(),
                                              ZubUtils::convertNumberToTime(left, ZubUtils::FORM_TEXT_HOURS_MINUTES)));
    };
    // The name given here is the one drawInfo and hidePopup use to stop the timer, so the three
    // must agree.
    schedule(tick, kBingoPopupWaitTick, kBingoPopupWaitSchedule);
}

void BingoEventPopup::shuffleBingo() {
    UserInfo& user = UserInfo::getInstance();
    // Once a run, and not again while it plays.
    if (!user.getBingoShuffle() || shuffling) return;
    // Raised before the cover goes up; endShuffle takes the cover down only while this flag is
    // set.
    shuffling = true;
    // Shown with true, unlike the cover of a read, and endShuffle hides it with the same value.
    PopupManager::getInstance()->showLoadingPopup(true, 0.0f);
    float longest = 0.0f;
    // The curves bend anywhere over the popup, not only over its background.
    const platform::Size area = getContentSize();
    const auto draw = [](int lowest, int highest) {
        const std::vector<int> drawn = ZubUtils::getRandom(1, lowest, highest);
        // Falls back to the lower bound if no number comes back, so front is not called on an
        // empty list.
        return drawn.empty() ? lowest : drawn.front();
    };
    for (platform::Sprite* plate : plates) {
        // The delay comes from the C-style source, the angle and the curve from the shared engine.
        const float wait = static_cast<float>(platform::Random::rand()) / 2147483648.0f;
        // Read before the plate starts to move, because the return curve has to end exactly where
        // the plate began.
        const platform::Vec2 home = plate->getPosition();
        const platform::Vec2 away =
            ZubUtils::getPosition(home, static_cast<float>(draw(0, 360)), kShuffleDistance, true);
        platform::BezierConfig path;
        path.controlPoint1 = platform::Vec2(static_cast<float>(draw(0, static_cast<int>(area.width))),
                                            static_cast<float>(draw(0, static_cast<int>(area.height))));
        path.controlPoint2 = platform::Vec2(static_cast<float>(draw(0, static_cast<int>(area.width))),
                                            static_cast<float>(draw(0, static_cast<int>(area.height))));
        path.endPosition = home;
        plate->runAction(platform::Sequence::create(
            platform::DelayTime::create(wait),
            platform::Repeat::create(FShake::create(0.075f, 5.0f), 2),
            platform::EaseCubicOut::create(platform::MoveTo::create(0.75f, away)),
            platform::EaseCubicIn::create(platform::BezierTo::create(wait + 0.5f, path))));
        // Adds up the delay, the 0.75 outward move and the return curve of wait + 0.5. A wait of
        // 0.4 gives 2.05 seconds, and the largest sum over all plates is kept.
        longest = std::max(longest, 2.0f * wait + 1.25f);
    }
    // The timer runs on the popup and not on a plate, so the shuffle is ended once for the whole
    // grid. Passing true records that it was played to the end.
    runAction(platform::Sequence::create(platform::DelayTime::create(longest),
                                         platform::CallFunc::create([this] { endShuffle(true); })));
}

// Also run when the board closes mid-shuffle: its actions stop with it, and the sticky cover
// would stay up over every later screen. A shuffle cut short is still owed to the run.
void BingoEventPopup::endShuffle(bool played) {
    // Makes repeated calls harmless: hiding, removing and the timer can each arrive here, but only
    // the first one during a shuffle lowers the cover.
    if (!shuffling) return;
    shuffling = false;
    if (played) UserInfo::getInstance().setBingoShuffle(false);
    PopupManager::getInstance()->hideLoadingPopup(true);
}

void BingoEventPopup::sendRandomRolling() {
    // Serves both the first roll and every reselect. The window changes nothing by itself; the new
    // cell, count and state are drawn when the reply reaches applyBingo.
    PacketManager::EventRewards::rollBingo([self = platform::RefPtr<BingoEventPopup>(this)](const char* reply) {
        answered(self, flatbuffers::GetRoot<proto::proto_randomRollingBingoGameEventReply>(reply)->bingo_info());
    });
}

void BingoEventPopup::sendSelectBingo(bool closeAfter) {
    // The cell is taken at the moment of sending, while the reply may overwrite selectedCell
    // through answered.
    PacketManager::EventRewards::selectBingo(selectedCell, [self = platform::RefPtr<BingoEventPopup>(this), closeAfter](const char* reply) {
        const auto* answer = flatbuffers::GetRoot<proto::proto_selectBingoGameEventReply>(reply);
        answered(self, answer->bingo_info());
        BingoEventPopup* popup = stillShown(self);
        // Closing waits for the reply and for this result value. With another result the window
        // stays open, showing whatever board the reply carried.
        if (popup != nullptr && closeAfter && answer->result() == 127) popup->hidePopup();
    });
}

void BingoEventPopup::sendRewardBingo(int questIdx) {
    PacketManager::EventRewards::rewardBingo(questIdx, [self = platform::RefPtr<BingoEventPopup>(this)](const char* reply) {
        const auto* answer = flatbuffers::GetRoot<proto::proto_rewardBingoGameEventReply>(reply);
        answered(self, answer->bingo_info());
        // The toast does not depend on stillShown, so the player sees it even if the window was
        // closed before the reply came.
        if (answer->result() == 127) PopupManager::getInstance()->showToastPopup(Language::Lang("common_755"));
    });
}

// The single entry for the named buttons and the reward items, told apart by node name. A name
// without a branch only plays the sound, so renaming a node means changing this method too.
void BingoEventPopup::onClick_Btn(platform::Node* sender) {
    if (sender == nullptr) return;
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const std::string name = sender->getName();
    if (name == "CLOSE") {
        // A rolled but unconfirmed cell is not left behind silently: yes confirms it and then
        // closes, while declining keeps the window open. In any other state the window closes at
        // once.
        if (UserInfo::getInstance().getBingoBoadType() == kCellRolled) askFirst("common_3042", [self = platform::RefPtr<BingoEventPopup>(this)] {
                if (BingoEventPopup* popup = stillShown(self)) popup->sendSelectBingo(true);
            });
        else hidePopup();
    } else if (name == "MOVE") {
        const InfoEventQuest* quest =
            GameManager::getInstance().eventRewards().GetInfoEventQuest(kBingoPopupEvent, selectedQuestIdx);
        GameSceneUI* hud = GameSceneUI::getInstance();
        // Nothing is closed unless the scene really went to the quest; otherwise the player stays
        // in this window.
        if (hud == nullptr || quest == nullptr || !hud->goToEventQuest(quest, false)) return;
        // Gone to the mission's place: the event list it was opened from closes too.
        if (EventPopup* hub = hud->getEventPopup(); hub != nullptr && hub->isVisible()) hub->hidePopup();
        hidePopup();
    } else if (name == "BINGO_ITEM") {
        sendRewardBingo(sender->getTag());
    } else if (name == "START") {
        sendRandomRolling();
    } else if (name == "RESELECT") {
        // The question comes up only for the first reselect, when the count is 1. Later ones are
        // sent straight away, including those with a price.
        if (rollCount == 1) askFirst("common_3041", [self = platform::RefPtr<BingoEventPopup>(this)] {
                if (BingoEventPopup* popup = stillShown(self)) popup->sendRandomRolling();
            });
        else sendRandomRolling();
    } else if (name == "CONFIRM") {
        // Asks the same question as closing does but passes false, so the window stays open and
        // shows the mission that begins. The reference is held because the answer may come after
        // the window has gone.
        askFirst("common_3042", [self = platform::RefPtr<BingoEventPopup>(this)] {
            if (BingoEventPopup* popup = stillShown(self)) popup->sendSelectBingo(false);
        });
    }
}
