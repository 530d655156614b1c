/*
 * Sells levels of the premium pass for gems. Each change of the wanted number goes through
 * setPlusLv, which limits it and then redraws the price, the target level and the reward cells
 * from it. Buying checks the gems, asks, sends the target level under the loading cover, and on
 * success writes the answer into the user state and the pass tables before redrawing the pass
 * screen. The callbacks for the question and for the reply hold a reference to the popup, since
 * either may run after it was closed.
 */
#include "features/passes/premium_pass_exp_buying_popup.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <new>
#include <tuple>
#include <string>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "event_generated.h"
#include "features/passes/event_pass_popups.h"
#include "features/passes/pass_claims.h"
#include "net/messages/packet_manager_pass.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "platform/core/ref_vector.h"

namespace {

constexpr const char* kLevelBuyScreen = "PremiumPassExpBuyingPopup";
constexpr const char* kLevelBuyFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kLevelBuySound = "sound/ui/ui_button.mp3";
constexpr float kLevelBuyWidth = 680.0f;
constexpr float kLevelBuyHeight = 760.0f;
constexpr float kLevelBuyCellScale = 0.5f;
constexpr int kLevelBuyColumns = 5;
constexpr int kLevelBuyGems = 2;
constexpr int kLevelBuyCurrency = 1;
constexpr int kLevelBuyDone = 127;
constexpr int kLevelBuyRefused = 10;
constexpr int kLevelBuyTooFewGems = 2;

PassTables& premiumTables() { return GameManager::getInstance().passes(); }
int premiumIdx() { return UserInfo::getInstance().getEventPass2Idx(); }

}  // namespace

PremiumPassExpBuyingPopup* PremiumPassExpBuyingPopup::create() {
    return initSharedPopup(new (std::nothrow) PremiumPassExpBuyingPopup);
}

// Releases the reference drawRewards took for each cell; being a child of the list is a separate
// hold.
PremiumPassExpBuyingPopup::~PremiumPassExpBuyingPopup() {
    for (CellItem* cell : cells) cell->release();
}

// For callbacks that outlive the current call: a captured copy of this pointer keeps the popup
// from being destroyed until the callback itself is dropped.
platform::RefPtr<PremiumPassExpBuyingPopup> PremiumPassExpBuyingPopup::keepAlive() {
    return platform::RefPtr<PremiumPassExpBuyingPopup>(this);
}

int PremiumPassExpBuyingPopup::levelPrice() {
    return GameManager::GetSettingInt(E_SETTING::P_PASS_LVUP);
}

// Starts each showing at one level instead of the number left from the last time. This also
// replaces the zeros and the empty target text that initUI leaves behind.
void PremiumPassExpBuyingPopup::showPopup() {
    PopupBase::showPopup();
    setPlusLv(1);
}

void PremiumPassExpBuyingPopup::initUI() {
    setName(kName);
    const platform::Size screen = getContentSize();
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png",
                                                    platform::Size(kLevelBuyWidth, kLevelBuyHeight), kLevelBuyScreen);
    panel->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    addChild(panel);
    const float width = kLevelBuyWidth;
    const float height = kLevelBuyHeight;
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); })) {
        close->setName("CLOSE");
        close->setPosition(width * 0.94f, height - 40.0f);
        close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        panel->addChild(close, 5);
    }
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_3117"), kLevelBuyFont, 34.0f, platform::Color3B(85, 81, 75));
    title->setPosition(width / 2.0f, height - 40.0f);
    panel->addChild(title, 2);
    platform::Scale9Sprite* paper =
        ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png", platform::Size(640.0f, 450.0f), kLevelBuyScreen);
    paper->setPosition(width / 2.0f, height * 0.56f);
    panel->addChild(paper, 1);
    const platform::Size paperSize = paper->getContentSize();
    targetLabel = ui_nodes::label("", kLevelBuyFont, 32.0f, platform::Color3B(125, 108, 82));
    targetLabel->setPosition(paperSize.width / 2.0f, paperSize.height - 56.0f);
    targetLabel->setMaxScaleWidth(paperSize.width * 0.8f);
    paper->addChild(targetLabel, 1);
    platform::Scale9Sprite* line =
        ui_nodes::panel("res/ui/common/small_popup/common_spopup_line_1.png", platform::Size(600.0f, 8.0f), kLevelBuyScreen);
    line->setPosition(targetLabel->getPositionX(), targetLabel->getPositionY() - 62.0f);
    paper->addChild(line, 1);
    // With the paper at 640 by 450 the view is 512 by 270, and centring puts its left edge at (640
    // - 512) / 2 = 64.
    rewardView = platform::ScrollView::create(platform::Size(paperSize.width * 0.8f, paperSize.height * 0.6f));
    rewardView->setDirection(platform::ScrollView::Direction::VERTICAL);
    rewardView->setBounceable(false);
    rewardView->setPosition((paperSize.width - rewardView->getViewSize().width) / 2.0f, 40.0f);
    paper->addChild(rewardView, 1);
    // Cells left from an earlier layout belong to the list that has just been replaced. They are
    // dropped so that drawRewards makes new ones in the new list and doesn't reuse cells that hang
    // elsewhere.
    for (CellItem* cell : cells) cell->release();
    cells.clear();

    minusButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_minus_1.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_MinusBtn(sender); });
    plusButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_plus_1.png",
                                                  [this](ZubNode::ZubButtonItem* sender) { onClick_PlusBtn(sender); });
    for (auto [button, x, name] : {std::tuple{minusButton, 0.25f, "MINUS"}, std::tuple{plusButton, 0.75f, "PLUS"}}) {
        if (button == nullptr) continue;
        button->setName(name);
        button->setPosition(width * x, 100.0f);
        button->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        panel->addChild(button, 2);
    }
    priceButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(200.0f, 108.0f),
                                      [this](ZubNode::ZubButtonItem* sender) { onClick_BuyBtn(sender); });
    // The button may be missing, so setPlusLv tests it again before writing the price.
    if (priceButton != nullptr) {
        priceButton->setName("BUY");
        priceButton->setPosition(width * 0.5f, 100.0f);
        priceButton->setPriceData(kLevelBuyCurrency, kLevelBuyGems, 0);
        priceButton->setTitleText(ZubUtils::format(Language::Lang("common_3119").c_str(), 0), 0.0f);
        priceButton->setPriceText("0", 0.0f);
        panel->addChild(priceButton, 2);
    }
}

// The level the purchase leads to: the current level's order plus the chosen number. From level 7
// with 3 chosen it is 10.
int PremiumPassExpBuyingPopup::getTarget() const {
    const InfoPass* current = premiumTables().GetCurrentInfoPass(premiumIdx());
    return (current != nullptr ? current->getOrder() : 0) + count;
}

// Accepts any number and brings it into range, so the buttons needn't check limits. With the
// current level 7 and the last 10, a wish for 5 becomes 3 and a wish for 0 becomes 1. A count of 0
// is left for the case where nothing can be bought, and onClick_BuyBtn relies on that.
void PremiumPassExpBuyingPopup::setPlusLv(int wanted) {
    count = wanted;
    const InfoPass* current = premiumTables().GetCurrentInfoPass(premiumIdx());
    const platform::RefVector<InfoPass> levels = premiumTables().GetInfoPass(premiumIdx());
    const int now = current != nullptr ? current->getOrder() : 0;
    // Takes the last record as the highest level, so the table has to list the levels in ascending
    // order. An empty table gives 0.
    const int last = !levels.empty() ? levels.back()->getOrder() : 0;
    // At the last level nothing is left to buy, whatever is pressed.
    if (current == nullptr || now >= last) {
        count = 0;
    } else if (count < 1) {
        count = 1;
    } else if (now + count > last) {
        count = last - now;
    }
    if (priceButton != nullptr) {
        priceButton->setTitleText(ZubUtils::format(Language::Lang("common_3119").c_str(), count), 0.0f);
        // Multiplied as 64-bit, as in onClick_BuyBtn, so a large count can't overflow and the
        // price shown matches the cost checked.
        priceButton->setPriceText(std::to_string(static_cast<long long>(count) * levelPrice()), 0.0f);
    }
    if (targetLabel != nullptr) targetLabel->setString(ZubUtils::format(Language::Lang("common_3118").c_str(), now + count));
    // Comes last because drawRewards works from the limited `count`.
    drawRewards(now);
}

// Shows the rewards of `count` levels beginning with `first` itself: from 7 with 3 chosen, the
// levels are 7, 8 and 9. A level without a record is left out.
void PremiumPassExpBuyingPopup::drawRewards(int first) {
    if (rewardView == nullptr) return;
    std::vector<const InfoPass*> bought;
    for (int level = first; level < first + count; ++level) {
        if (const InfoPass* record = premiumTables().GetInfoPass(premiumIdx(), level)) bought.push_back(record);
    }
    // Cells are reused between calls and their number never shrinks here. Hiding all of them first
    // keeps surplus ones from showing when fewer levels are chosen.
    for (CellItem* cell : cells) cell->setVisible(false);
    const bool held = UserInfo::getInstance().getIsBuyEventPass2();
    // A player holding the pass gets two rewards a level, the ordinary one and the pass one, so
    // three levels need six cells and otherwise three.
    const std::size_t needed = bought.size() * (held ? 2 : 1);
    while (cells.size() < needed) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        // If a cell can't be made, the loop stops with fewer than needed; `shown` is limited to
        // the cells there are, so the indexing below stays in range.
        if (cell == nullptr) break;
        cell->setScale(kLevelBuyCellScale);
        rewardView->getContainer()->addChild(cell);
        // `cells` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        cells.push_back(cell);
    }
    const float viewWidth = rewardView->getViewSize().width;
    // The content size ignores the cell's scale, so the scale is applied by hand in the lines
    // below.
    const float cellHeight = !cells.empty() ? cells.front()->getContentSize().height : 0.0f;
    const int columnWidth = static_cast<int>(viewWidth / kLevelBuyColumns);
    const int pitch = static_cast<int>(cellHeight * kLevelBuyCellScale + 10.0f);
    const int half = static_cast<int>(cellHeight * kLevelBuyCellScale * 0.5f);
    const int shown = static_cast<int>(std::min(needed, cells.size()));
    // Rounds up: 7 cells in 5 columns give (7 + 4) / 5 = 2 rows, and no cells give none.
    const int rowsNeeded = (shown + kLevelBuyColumns - 1) / kLevelBuyColumns;
    for (int i = 0; i < shown; ++i) {
        // With the pass held, cells go in pairs: 0 and 1 belong to the first level, 2 and 3 to the
        // second, the even one ordinary and the odd one the pass reward.
        const InfoPass& level = *bought[static_cast<std::size_t>(held ? i / 2 : i)];
        CellItem* cell = cells[static_cast<std::size_t>(i)];
        if (!held || i % 2 == 0) {
            cell->setReward(level.getRewardType(), level.getRewardIdx(), level.getRewardCount());
        } else {
            cell->setReward(level.getPassRewardType(), level.getPassRewardIdx(), level.getPassRewardCount());
        }
        cell->setVisible(true);
        // The first row is the highest. With cells 150 high the pitch is 85 and the half height
        // 37, so two rows are centred at 133 and 48. In a view 512 wide a column is 102, and the
        // first centre is at 51.
        cell->setPosition(static_cast<float>(columnWidth) * (static_cast<float>(i % kLevelBuyColumns) + 0.5f),
                          static_cast<float>(pitch * (rowsNeeded - i / kLevelBuyColumns) - half));
    }
    rewardView->setContainerSize(platform::Size(viewWidth, (cellHeight * kLevelBuyCellScale + 10.0f) * static_cast<float>(rowsNeeded)));
    rewardView->setContentOffset(rewardView->getMinContainerOffset(), false);
}

void PremiumPassExpBuyingPopup::onClick_CloseBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kLevelBuySound);
    hidePopup();
}

void PremiumPassExpBuyingPopup::onClick_MinusBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kLevelBuySound);
    setPlusLv(count - 1);
}

void PremiumPassExpBuyingPopup::onClick_PlusBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kLevelBuySound);
    setPlusLv(count + 1);
}

// Checks the gems before asking, so a player short of them gets a toast and no question. Gems
// equal to the cost are enough.
void PremiumPassExpBuyingPopup::onClick_BuyBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kLevelBuySound);
    if (count <= 0) return;
    const long long cost = static_cast<long long>(count) * levelPrice();
    PopupManager* popups = PopupManager::getInstance();
    if (static_cast<long long>(UserInfo::getInstance().getGoods(kLevelBuyGems)) < cost) {
        popups->showToastPopup(Language::Lang("common_611"));
        return;
    }
    const platform::RefPtr<PremiumPassExpBuyingPopup> held = keepAlive();
    popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_1353"),
                           [held] { held->sendBuy(); }, {});
}

// Runs once the question is confirmed. The cover goes up before the request and comes down in
// recvBuy or through lowerCover.
void PremiumPassExpBuyingPopup::sendBuy() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const UserInfo& user = UserInfo::getInstance();
    const platform::RefPtr<PremiumPassExpBuyingPopup> held = keepAlive();
    // The request carries the level to reach, not the number of levels, and getTarget works it out
    // now from the current tables and `count`.
    PacketManager::Pass::buyEventSeasonPass(kPassKind, user.getEventPass2Idx(), user.getEventPass2Season(), getTarget(),
                                            [held](const char* reply) { held->recvBuy(reply); },
                                            pass_claims::lowerCover);
}

void PremiumPassExpBuyingPopup::recvBuy(const char* reply) {
    namespace proto = GameWeb::Document::Protocol::Definition;
    PopupManager* popups = PopupManager::getInstance();
    // Lowered before anything is examined, so none of the returns below can leave the cover up.
    popups->hideLoadingPopup(false);
    const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_buyEventSeasonPassReply>(reply) : nullptr;
    // A null reply becomes result 0 and ends in the general toast, which shows the number. Past
    // the check below, `answer` can't be null, because the done code must have come from it.
    const int result = answer != nullptr ? answer->result() : 0;
    if (result != kLevelBuyDone) {
        if (result == kLevelBuyRefused) {
            popups->showToastPopup(Language::Lang("common_3126"));
        } else if (result == kLevelBuyTooFewGems) {
            popups->showToastPopup(Language::Lang("common_611"));
        } else {
            popups->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
        }
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    // The gems are set to the total in the answer and not reduced here by the cost, so the balance
    // follows the server. The HUD's top line is redrawn after that to show it.
    user.setGoods(kLevelBuyGems, answer->gems());
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr) hud->drawTopInfo();
    if (const auto* levels = answer->levels()) {
        for (const proto::proto_eventPassLevelInfo* level : *levels) {
            InfoPass* record = premiumTables().GetInfoPass(user.getEventPass2Idx(), level->mission_order());
            // A level the tables don't have is skipped, and the others are still updated.
            if (record == nullptr) continue;
            record->setQuestCurrent(level->current_count());
            record->setIsRewarded(level->rewarded());
            record->setIsPassRewarded(level->pass_rewarded());
        }
    }
    if (hud != nullptr) {
        // Redrawn after the records have changed, since drawing earlier would show the old
        // progress. The cast gives null when the screen isn't there, and then nothing is drawn.
        if (auto* pass = dynamic_cast<PremiumPassPopup*>(hud->getPopup(PremiumPassPopup::kName))) pass->drawUI();
    }
    popups->showToastPopup(Language::Lang("common_410"));
    // A popup already gone applies the purchase and touches no screen.
    if (getParent() != nullptr) hidePopup();
}
