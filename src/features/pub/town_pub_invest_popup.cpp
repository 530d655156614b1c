/*
 * Builds the popup for spending resources on pub EXP and carries an investment from cell tap to
 * server reply. initUI creates the widgets and ends with drawInfo, which resets the selection and
 * fills the list. A tap picks the table row and opens the slider, whose percent stands for EXP
 * points, not a share of 100. Each change of slider or selection has to pass through
 * drawSliderCount, since the warning it shows or hides is also what onClick_Btn checks before
 * asking for confirmation. The reply updates the player's state even when the popup has gone by
 * then.
 */
#include "features/pub/town_pub_invest_popup.h"

#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/pub/info_pub.h"
#include "data/pub/info_pub_contribute.h"
#include "data/pub/pub_tables.h"
#include "features/pub/pub_screens.h"
#include "net/messages/frame/result_texts.h"
#include "net/messages/packet_manager_pub.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/invest/invest_board.h"
#include "ui/invest/invest_controls.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kInvestFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kInvestExpIcon = "res/ui/common/pub_exp_icon.png";
const platform::Color3B kInvestCream(247, 245, 235);
const platform::Color3B kInvestDarkBrown(94, 72, 50);
const platform::Color3B kInvestGreen(172, 244, 88);
const platform::Color3B kInvestRed(255, 106, 73);
constexpr int kInvestGemsPortrait = 1020;
constexpr int kInvestGoods = 1;
constexpr unsigned kInvestGemsIndex = 2;
// Rewards of these two types keep the previously selected row in cbItem.
constexpr int kInvestHeroPieces = 2;
constexpr int kInvestPetPieces = 6;
// Result codes compared with the server's reply in recvInvest. A full day shows the same text
// there as the check made in onClick_Btn before anything is sent.
constexpr std::int32_t kInvestDayFull = 106;
constexpr std::int32_t kInvestRefused = 20;

float investDailyLimit() { return GameManager::GetSettingValue(E_SETTING::PUB_EXP_DAILYLIMIT); }

// Computed from the setting and the player's counter on each call, so it follows storeInvestment
// at once. With a limit of 500 and 480 contributed it gives 20; a counter above the limit gives a
// negative number, so callers have to allow for that.
float investLeftToday() {
    return investDailyLimit() - static_cast<float>(UserInfo::getInstance().getPubDayContribute());
}

PopupManager& investPopups() { return *PopupManager::getInstance(); }

}  // namespace

// The nothrow form yields null instead of throwing when memory runs out, and that null goes
// straight into initSharedPopup.
TownPubInvestPopup* TownPubInvestPopup::create() { return initSharedPopup(new (std::nothrow) TownPubInvestPopup); }

// initUI made this popup the list's delegate, so the link is cut here to keep the list from
// calling a destroyed object.
TownPubInvestPopup::~TownPubInvestPopup() {
    if (listView != nullptr) listView->setDelegate(nullptr);
}

// May be negative: a limit of 500 with 510 contributed gives -10. cbItem clamps that to 0 before
// opening the slider.
int TownPubInvestPopup::remainingDaily() { return static_cast<int>(investLeftToday()); }

// The order matters: listContainer has to exist before buildFrame receives it, and drawInfo comes
// last because it uses the marker, the summary labels, the warning, the invest button and the
// slider row without checking most of them for null.
void TownPubInvestPopup::initUI() {
    setContentSize(visibleSize);
    listContainer = platform::Node::create();
    const invest_board::Frame frame =
        invest_board::buildFrame(
            this, kName,
            [this](ZubNode::ZubButtonItem*) {
                SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
                hidePopup();
            },
            listContainer);
    paper = frame.paper;
    line = frame.line;
    listView = frame.list;
    listView->setDelegate(this);
    bottomPanel = frame.bottomPanel;
    platform::Scale9Sprite* box = frame.box;
    const platform::Size pp = paper->getContentSize();

    selectionMarker = invest_board::selectionMarker(kName);
    listView->addChild(selectionMarker, 1);

    headerTab = ZubNode::ZubSpriteButton::create("res/ui/arena/arena_paper_tap_on.png",
                                                 "res/ui/arena/arena_paper_tap_on.png",
                                                 "res/ui/arena/arena_paper_tap_off.png", [](ZubNode::ZubButtonItem*) {});
    headerTab->setTextureSize(platform::Size(150.0f, 60.0f));
    headerTab->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    headerTab->setPosition(20.0f, pp.height);
    headerTab->createLabel(Language::Lang("common_976"), kInvestFont, 24, kInvestCream);
    if (headerTab->label != nullptr) {
        headerTab->label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        headerTab->label->enableOutline(platform::Color4B::BLACK, 1);
    }
    paper->addChild(headerTab);

    const platform::Size bx = box->getContentSize();
    const char* rowKeys[3] = {"str_pirupub_16", "str_pirupub_17", "common_1605"};
    ZubNode::ZubLabel* costName = nullptr;
    // Rows go down in steps of 40 from 80 percent of the box height: a box 200 high puts them at
    // 160, 120 and 80. Row 0 shows the EXP left today, row 1 the EXP the slider would add, row 2
    // the resource and amount needed.
    for (int r = 0; r < 3; ++r) {
        const float y = static_cast<float>(static_cast<int>(0.8f * bx.height) - 40 * r);
        ZubNode::ZubLabel* name = ui_nodes::label(Language::Lang(rowKeys[r]), kInvestFont, 26, kInvestRed);
        name->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        name->setPosition(20.0f, y);
        box->addChild(name);
        // Overwritten on each pass, so after the loop it is the label of the third row, which the
        // warning is placed beside.
        costName = name;
        if (r < 2) {
            platform::Sprite* icon = ui_nodes::sprite(kInvestExpIcon, kName);
            icon->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
            icon->setPosition(bx.width - 20.0f, y);
            box->addChild(icon);
        }
        ZubNode::ZubLabel* value = ui_nodes::label("", kInvestFont, 26, r == 0 ? kInvestGreen : kInvestRed);
        value->setName(ZubUtils::format("summary%d", r));
        value->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        value->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
        if (r == 0) value->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        if (r < 2) value->enableOutline(platform::Color4B::BLACK, 1);
        // The first two values stop 80 short of the right edge to leave room for the icon anchored
        // at 20; the third row has no icon and uses that space.
        value->setPosition(r < 2 ? bx.width - 80.0f : bx.width - 20.0f, y);
        box->addChild(value);
        summaryValues[static_cast<std::size_t>(r)] = value;
    }
    neededWarning = ui_nodes::sprite("res/ui/common/common_icon_warning_1.png", kName);
    neededWarning->setName("warning");
    neededWarning->setPosition(costName->getPositionX() + costName->getContentSize().width + 30.0f, costName->getPositionY());
    ZubNode::ZubLabel* warningText = ui_nodes::label(Language::Lang("common_768"), kInvestFont, 22, kInvestRed);
    warningText->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    warningText->setPosition(neededWarning->getContentSize().width + 10.0f, neededWarning->getContentSize().height / 2);
    neededWarning->addChild(warningText);
    neededWarning->setVisible(false);
    box->addChild(neededWarning);

    investButton = invest_board::makeInvestButton(bottomPanel, "invest",
                                                  [this](ZubNode::ZubButtonItem* button) { onClick_Btn(button); });

    sliderRow = invest_board::buildSliderRow(
        bottomPanel, kInvestExpIcon, kName,
        [this](platform::Slider* moved, int eventType) { addSliderListener(moved, eventType); },
        [this](ZubNode::ZubButtonItem* button) { onClick_Btn(button); });

    drawInfo();
}

// Runs at the end of initUI and again after an accepted investment. The selection is dropped
// before drawSliderCount at the end, so getNeedItemCount returns 0 there and the summary shows an
// empty choice.
void TownPubInvestPopup::drawInfo() {
    if (sliderRow.slider == nullptr || investButton == nullptr) return;
    selectedCell = nullptr;
    selectedRow = nullptr;
    selectionMarker->setVisible(false);
    invest_board::clearSlider(sliderRow);
    neededWarning->setVisible(false);
    invest_board::restoreInvestButton(investButton, bottomPanel);
    summaryValues[0]->setString(ZubUtils::toString(investLeftToday()));

    // Cells are created on the first call only; later calls keep them and just lay them out again.
    // A cell that could not be created is skipped, leaving the others in table order.
    if (cells.empty()) {
        for (InfoPubContribute* row : GameManager::getInstance().pub().GetInfoPubContribute().records()) {
            CellItem* cell =
                CellItem::create(CellItem::CELLITEM_OWNED, listView, [this](CellItem* tapped) { cbItem(tapped); });
            if (cell == nullptr) continue;
            if (cell->getButton() != nullptr) cell->getButton()->setScale(0.7f);
            cells.pushBack(cell);
            listContainer->addChild(cell);
            cell->setReward(row->getItemType(), static_cast<int>(row->getItemIdx()), 0);
        }
    }
    const platform::Size pp = paper->getContentSize();
    // The visible height is what lies between the line and the top of the paper, less 35: a paper
    // 900 high with the line at 250 gives 615.
    listView->setViewSize(platform::Size(listView->getContentSize().width, pp.height - line->getPositionY() - 35.0f));
    drawListPos(cells);
    drawSliderCount();
}

void TownPubInvestPopup::drawListPos(const platform::RefVector<CellItem>& list) {
    invest_board::layoutCells(listView, list, true);
}

// Selecting a cell sets the marker, the cell and usually the row, then reopens the slider for the
// EXP left today. That range ignores how much of the resource the player owns, which is why
// drawSliderCount has to compare the need with the holding.
void TownPubInvestPopup::cbItem(CellItem* cell) {
    if (cell == nullptr || sliderRow.slider == nullptr) return;
    selectionMarker->setPosition(cell->getPosition());
    selectionMarker->setVisible(true);
    selectedCell = cell;
    const int type = cell->getRewardType();
    // Hero and pet pieces have no row of their own: the one chosen before stays.
    if (type != kInvestHeroPieces && type != kInvestPetPieces)
        selectedRow = GameManager::getInstance().pub().GetInfoPubContribute(type, cell->getRewardIndex());
    const int most = remainingDaily();
    invest_board::openSlider(sliderRow.slider, most > 0 ? most : 0);
    drawSliderCount();
}

// Snapping comes before the redraw so the labels show the snapped value. With a rate of 10 EXP,
// the slider is meant to rest on multiples of 10. Without a selected row there is no step to snap
// to, and only the labels are refreshed.
void TownPubInvestPopup::addSliderListener(platform::Slider* moved, int eventType) {
    if (moved == nullptr) return;
    if (eventType == static_cast<int>(platform::Slider::EventType::ON_PERCENTAGE_CHANGED) && selectedRow != nullptr)
        invest_board::snapToStep(moved, static_cast<int>(selectedRow->getPubExp()));
    drawSliderCount();
}

// Serves the slider row's buttons as well as the invest button. stepByButton gets the first chance
// and a true result ends the click; any other button goes on to the investment checks, each of
// which stops with its own toast. Nothing is sent until the alert is confirmed.
void TownPubInvestPopup::onClick_Btn(ZubNode::ZubButtonItem* button) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (sliderRow.slider == nullptr || button == nullptr) return;
    const std::string& name = button->getName();
    const int step = selectedRow != nullptr ? static_cast<int>(selectedRow->getPubExp()) : 0;
    if (invest_board::stepByButton(sliderRow.slider, name, step)) {
        drawSliderCount();
        return;
    }
    PopupManager& popups = investPopups();
    if (investLeftToday() <= 0.0f) {
        popups.showToastPopup(Language::Lang("common_260"));
        return;
    }
    // The visible warning is the record that the need exceeds the holding, as last worked out by
    // drawSliderCount.
    if (neededWarning->isVisible()) {
        popups.showToastPopup(Language::Lang("common_980"));
        return;
    }
    if (selectedRow == nullptr) {
        popups.showToastPopup(Language::Lang("common_986"));
        return;
    }
    const std::uint32_t needed = getNeedItemCount();
    const std::vector<PacketManager::Pub::Resource> resources{PacketManager::Pub::Resource(
        selectedRow->getItemType(), static_cast<std::int32_t>(selectedRow->getItemIdx()), static_cast<std::int32_t>(needed))};
    const std::string resourceName = GameManager::GetRewardName(selectedRow->getItemType(), static_cast<int>(selectedRow->getItemIdx()));
    if (sliderRow.slider->getPercent() < 1) {
        popups.showToastPopup(Language::Lang("common_1817"));
        return;
    }
    std::string text = ZubUtils::format(Language::Lang("common_42").c_str(), resourceName, needed);
    bool countdown = false;
    const UserInfo& user = UserInfo::getInstance();
    // The other text and the countdown apply when the chosen resource is also the item the next
    // pub level asks for and the player's count is still short of it: 3 where 5 are needed. If
    // there is no next level, the ordinary question stays.
    if (const InfoPub* next = GameManager::getInstance().pub().GetNextInfoPub(user.getPubLV());
        next != nullptr && static_cast<int>(next->getType()) == selectedRow->getItemType() &&
        next->getIdx() == selectedRow->getItemIdx() && user.getPubLevelUpItemCount() < next->getCount()) {
        text = Language::Lang("str_pirupub_104");
        countdown = true;
    }
    // The resources are captured by value, so the request carries the amount the player was asked
    // about. The RefPtr keeps the popup object alive until the reply, even if it has been closed,
    // because storeInvestment still reads its row and slider.
    popups.showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1607"), text,
        [resources, asker = platform::RefPtr<TownPubInvestPopup>(this)] {
            investPopups().showLoadingPopup(false, 0.0f);
            PacketManager::Pub::contributeUserPub(
                PacketManager::Pub::kContributeItems, resources,
                [asker](const char* reply) {
                    // A popup still on screen handles the whole reply itself, including hiding the
                    // loading popup, hence the return. Otherwise only the state is stored, with no
                    // toast or redraw.
                    if (TownPubInvestPopup* popup = stillShown(asker)) {
                        popup->recvInvest(reply);
                        return;
                    }
                    // Gone: the player state still takes the investment.
                    const pub_screens::ContributeReply contribution(reply);
                    if (contribution.result() == pub_screens::kContributeDone) {
                        asker->storeInvestment(contribution);
                        contribution.storeLevel();
                    }
                    investPopups().hideLoadingPopup(false);
                },
                [] { investPopups().hideLoadingPopup(false); });
        },
        {}, countdown, countdown ? 3.0 : 0.0, countdown ? 1.0 : 0.0);
}

// Table rates are count units for pubExp EXP, so the need is percent times count divided by
// pubExp, rounded up. At 3 units per 10 EXP, 20 EXP needs 60 / 10 = 6, while 25 EXP gives 75 / 10
// = 7 with 5 left over, so 8. A zero rate returns 0 early and avoids dividing by zero.
std::uint32_t TownPubInvestPopup::getNeedItemCount() const {
    if (selectedRow == nullptr || selectedRow->getPubExp() == 0 || sliderRow.slider == nullptr) return 0;
    const auto value = static_cast<std::uint32_t>(sliderRow.slider->getPercent());
    const std::uint32_t units = value * selectedRow->getCount();
    return units / selectedRow->getPubExp() + (units % selectedRow->getPubExp() > 0 ? 1U : 0U);
}

void TownPubInvestPopup::drawSliderCount() {
    if (sliderRow.slider == nullptr || sliderRow.label == nullptr) return;
    const int value = sliderRow.slider->getPercent();
    const int remaining = remainingDaily();
    const std::uint32_t needed = getNeedItemCount();
    const invest_board::Holding held = invest_board::holdingOf(selectedCell);
    summaryValues[1]->setString(ZubUtils::format("+%d", value));
    summaryValues[2]->setString(ZubUtils::format(Language::Lang("common_175").c_str(), held.name, needed));
    invest_board::drawSliderLabel(sliderRow, value, remaining, Language::Lang("str_pirupub_69"));
    // Needing 8 with 7 owned raises the warning and turns the amount red; owning exactly 8 does
    // not.
    const bool tooFew = needed > held.owned;
    neededWarning->setVisible(tooFew);
    summaryValues[2]->setColor(tooFew ? kInvestRed : kInvestDarkBrown);
}

// Has to run before drawInfo, which clears the row and the slider read here. The level is left to
// the callers, and both call storeLevel afterwards.
void TownPubInvestPopup::storeInvestment(const pub_screens::ContributeReply& contribution) const {
    contribution.storeCounters(false);
    contribution.applyHoldings();
    // The slider still holds what was invested: nothing moves it while the request is out.
    if (selectedRow != nullptr && selectedRow->getItemType() == kInvestGoods &&
        selectedRow->getItemIdx() == kInvestGemsIndex && sliderRow.slider != nullptr) {
        if (GameScene* scene = GameScene::getInstance())
            scene->checkPortraitCondition(kInvestGemsPortrait,
                                          static_cast<int>(selectedRow->getCount()) * sliderRow.slider->getPercent(), 0);
    }
}

void TownPubInvestPopup::recvInvest(const char* reply) {
    const pub_screens::ContributeReply contribution(reply);
    PopupManager& popups = investPopups();
    switch (contribution.result()) {
        case pub_screens::kContributeDone: {
            // Storing first lets drawInfo show the reduced EXP left for today, and storeLevel
            // precedes redrawInfoPopup so the info popup is drawn after the level is stored.
            storeInvestment(contribution);
            drawInfo();
            popups.showToastPopup(Language::Lang("common_1606"));
            contribution.storeLevel();
            pub_screens::redrawInfoPopup();
            break;
        }
        case kInvestDayFull: popups.showToastPopup(Language::Lang("common_260")); break;
        case kInvestRefused: popups.showToastPopup(Language::Lang("common_1487")); break;
        default: popups.showToastPopup(ResultTexts::codeText(contribution.result())); break;
    }
    // Reached for every result, so a refused investment also takes down the loading popup.
    popups.hideLoadingPopup(false);
}
