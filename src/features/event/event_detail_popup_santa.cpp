// The Santa shop mode of the event detail screen: lines of chance paid in the event item, the
// daily line, and the loop of attempts that runs one purchase at a time.
#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <vector>

#include "data/game_manager.h"
#include "event_santa_shop_generated.h"
#include "features/arena/rank_popup.h"
#include "features/event/event_detail_popup.h"
#include "features/event/santa_shop.h"
#include "features/event/santaclaus_draw_popup.h"
#include "features/event/santaclaus_result_popup.h"
#include "net/messages/packet_manager_event.h"
#include "net/messages/packet_manager_town_shops.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/count_box.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Builds the shop's nodes once, fills them from the shop lists held in UserInfo, and buys chances
// against the server. A tap opens a draw popup, whose answer hands a line, a number of attempts
// and a daily flag back to the screen. Each reply then either asks for the next attempt or ends
// the run with a result popup, after which the list is read again and the shop redrawn. The line,
// the attempts left and the win and miss counts live in members between replies, so one run has to
// finish before another starts. The loading cover goes up when a run starts, and each way out of
// the run has to bring it down.
constexpr const char* kSantaScreen = "event santa shop";
constexpr const char* kSantaFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kSantaEvent = 10;
constexpr int kSantaShopKind = 7;
// The placement of the cells counts on three: it centres column 1 and sets columns 0 and 2 to
// either side. Changing this number alone would shift the grid off centre.
constexpr int kSantaColumns = 3;
constexpr float kSantaCellWidth = 224.0f;
// Result codes of a purchase reply. Won and missed both count as a paid attempt and carry the new
// currency count; short and other values are refusals that stop the run.
constexpr std::uint8_t kSantaWon = 1;
constexpr std::uint8_t kSantaShort = 2;
constexpr std::uint8_t kSantaMissed = 4;
const platform::Color3B kSantaLight(247, 245, 235);
const platform::Color3B kSantaDark(94, 72, 50);
const platform::Color3B kSantaTakenText(255, 106, 73);

// Only the registered screen still in the HUD's list is drawn or sent for.
bool santaStillShown(const EventDetailPopup* popup) {
    // The pointer is only compared, not followed. With no HUD the answer is false, so late replies
    // draw nothing.
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr && hud->getEventDetailPopup() == popup && hud->getPopup(EventDetailPopup::kName) == popup;
}

ZubNode::ZubLabel* lightLabel(const std::string& text, float size) {
    ZubNode::ZubLabel* made = ui_nodes::label(text, kSantaFont, size, kSantaLight);
    made->enableOutline(platform::Color4B::BLACK, 1);
    made->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    return made;
}

// The caller picks the separator: a space keeps caption and time on one line for the small banner,
// a line break stacks them for the wide banner of a taken daily line.
std::string dayTimeText(const char* separator) {
    return Language::Lang("common_582") + separator +
           ZubUtils::convertNumberToTime(UserInfo::getInstance().getEventShopDayTime(), ZubUtils::FORM_HH_MM_SS);
}

// Passes the chosen line to a new draw popup and routes its answer to recvSantaclausDrawCount. The
// daily argument is 1 for the daily line and 0 for a shop line, and the same flag later picks the
// list to search and the kind of purchase. Nothing opens without a HUD or when the popup can't be
// made.
void openDrawPopup(EventDetailPopup* screen, int lineId, int daily) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    SantaclausDrawPopup* popup = hud != nullptr ? SantaclausDrawPopup::create() : nullptr;
    if (popup == nullptr) return;
    hud->addPopup(popup, true);
    // The callback holds a reference, so the screen object outlives its own closing while the
    // popup can still answer. Being alive doesn't mean being shown, hence the check inside the
    // callback before a run starts.
    const platform::RefPtr<EventDetailPopup> held(screen);
    popup->showPopup(lineId, daily, [held](int line, int count, int flag) {
        if (santaStillShown(held.get())) held->recvSantaclausDrawCount(line, count, flag);
    });
}

}  // namespace

// Lays the shop out from the top down: the daily panel hangs from the banner, the strip from the
// panel, and the scroll view takes the rest. It needs background and banner in place, and has to
// run before drawSantaclausShop, which uses the empty label without a null check.
void EventDetailPopup::createEventSantaclausShop() {
    const platform::Size frame = background->getContentSize();
    const platform::Rect bannerBox = banner->getBoundingBox();
    santaEmptyLabel = ui_nodes::label(Language::Lang("common_1161"), kSantaFont, 36, kSantaLight);
    santaEmptyLabel->setName("santaEmpty");
    santaEmptyLabel->setPosition(frame.width * 0.5f, 500.0f);
    santaEmptyLabel->setVisible(false);
    background->addChild(santaEmptyLabel);

    // Added even when there is no daily line to show, because the strip below takes its position
    // from this panel's bottom edge.
    santaDailyPanel = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_3.png", kSantaScreen);
    santaDailyPanel->setCapInsets(platform::Rect(20.0f, 50.0f, 35.0f, 20.0f));
    santaDailyPanel->setContentSize(platform::Size(700.0f, 190.0f));
    santaDailyPanel->setName("santaDaily");
    santaDailyPanel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    santaDailyPanel->setPosition(bannerBox.getMidX(), bannerBox.getMinY() - 5.0f);
    background->addChild(santaDailyPanel, 1);
    const platform::Size panel = santaDailyPanel->getContentSize();

    // The daily controls are made together or not at all. drawSantaclausShop relies on this: it
    // tests the time label and then uses the banner and the cover without testing them.
    const InfoNpcShop::ShopData* daily = santa_shop::dailyLine();
    if (UserInfo::getInstance().getEventShopDayOpen() && daily != nullptr) {
        // Depth 2 puts the cover above the cell, texts and button, which are added at the default
        // depth. The time banner goes in at 3, so the remaining time stays readable once the cover
        // is shown.
        auto* cover = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), panel.width, panel.height);
        cover->setName("cover");
        cover->setPosition(0.0f, 0.0f);
        cover->setVisible(false);
        santaDailyPanel->addChild(cover, 2);
        santaDailyCover = cover;
        santaDailyCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        // Fallback for the texts' left edge when the cell can't be made: 16% of the 700 wide panel
        // is 112, so name and description start at 122. With a cell they start 10 past its right
        // edge.
        float cellRight = panel.width * 0.16f;
        if (santaDailyCell != nullptr) {
            santaDailyCell->setScale(0.85f);
            santaDailyCell->setReward(daily->rewardType, daily->rewardIdx, daily->count);
            santaDailyCell->setPosition(panel.width * 0.16f, panel.height * 0.5f);
            santaDailyPanel->addChild(santaDailyCell);
            cellRight = santaDailyCell->getBoundingBox().getMaxX();
        }
        santaDailyTimeBanner = ui_nodes::panel("res/ui/event/event_text_1.png", kSantaScreen);
        santaDailyTimeBanner->setCapInsets(platform::Rect(135.0f, 15.0f, 50.0f, 15.0f));
        santaDailyTimeBanner->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        santaDailyTimeBanner->setPosition(0.0f, panel.height);
        santaDailyPanel->addChild(santaDailyTimeBanner, 3);
        // Left empty here; drawSantaclausShop sets the text and then sizes the banner to fit it.
        santaDailyTimeLabel = ui_nodes::label("", kSantaFont, 24, platform::Color3B(251, 241, 126));
        santaDailyTimeLabel->setName("dayTime");
        santaDailyTimeLabel->enableOutline(platform::Color4B(140, 3, 0, 255), 1);
        santaDailyTimeLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        santaDailyTimeLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        santaDailyTimeBanner->addChild(santaDailyTimeLabel);
        ZubNode::ZubLabel* name = lightLabel(GameManager::GetRewardName(daily->rewardType, daily->rewardIdx), 27);
        name->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        name->setMaxScaleWidth(320.0f);
        name->setPosition(cellRight + 10.0f, panel.height * 0.92f);
        santaDailyPanel->addChild(name);
        ZubNode::ZubLabel* desc = ui_nodes::label(GameManager::GetRewardDesc(daily->rewardType, daily->rewardIdx),
                                                  kSantaFont, 24, kSantaDark);
        desc->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        desc->setMaxLineWidth(320.0f);
        desc->setPosition(cellRight + 10.0f, panel.height * 0.68f);
        santaDailyPanel->addChild(desc);
        santaDailyButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(150.0f, 120.0f),
                                              [this](ZubNode::ZubButtonItem* sender) { onClick_SantaclausTodayRewardBtn(sender); });
        if (santaDailyButton != nullptr) {
            santaDailyButton->setName("dailyDraw");
            santaDailyButton->setText(Language::Lang("common_1119"), 24.0f);
            if (santaDailyButton->label != nullptr) santaDailyButton->label->setMaxScaleWidth(134.0f);
            santaDailyButton->setPosition(panel.width - 100.0f, panel.height * 0.5f);
            santaDailyPanel->addChild(santaDailyButton);
        }
    }

    platform::Scale9Sprite* strip =
        ui_nodes::panel("res/ui/common/common_text_bg_14.png", platform::Size(700.0f, 100.0f), kSantaScreen);
    strip->setName("santaStrip");
    strip->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    strip->setPosition(bannerBox.getMidX(), santaDailyPanel->getBoundingBox().getMinY() - 10.0f);
    background->addChild(strip);
    const platform::Size stripSize = strip->getContentSize();
    ZubNode::ZubSpriteButton* info = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_btn_info.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            createMissionUIDetail();
        });
    // Where the ranking button starts from if the info button can't be made: it then sits at 20 +
    // 25 = 45 and the strip keeps its layout.
    float infoRight = 20.0f;
    if (info != nullptr) {
        info->setName("santaInfo");
        info->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        info->setPosition(20.0f, stripSize.height * 0.5f + 5.0f);
        strip->addChild(info);
        infoRight = info->getBoundingBox().getMaxX();
    }
    TextButton* ranking = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(188.0f, 60.0f), [](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        GameSceneUI* hud = GameSceneUI::getInstance();
        // The ranking reads its chain and shows itself once read.
        RankPopup* ranks = hud != nullptr ? RankPopup::create(RANKPOPUP_UNLUCKY_EVENT) : nullptr;
        if (ranks != nullptr) hud->addPopup(ranks, false);
    });
    if (ranking != nullptr) {
        ranking->setName("santaRanking");
        ranking->setText(Language::Lang("common_1072"), 24.0f);
        if (ranking->label != nullptr) ranking->label->setMaxScaleWidth(170.0f);
        ranking->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        ranking->setPosition(infoRight + 25.0f, stripSize.height * 0.5f + 5.0f);
        strip->addChild(ranking);
    }
    santaCurrencyBox = CountBox::create(CountBox::TYPE_EVENT, platform::Size(180.0f, 46.0f), 24);
    if (santaCurrencyBox != nullptr) {
        santaCurrencyBox->setName("santaCurrency");
        santaCurrencyBox->setData(3, santa_shop::currencyItem());
        santaCurrencyBox->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        santaCurrencyBox->setPosition(stripSize.width - 20.0f, stripSize.height * 0.5f + 5.0f);
        strip->addChild(santaCurrencyBox);
    }

    // The view starts at y = 30 and ends at the strip's bottom edge. With the banner's bottom at
    // 1000, the panel spans 995 to 805 and the strip 795 to 695, which leaves a height of 665. The
    // lower bound of 0 keeps a tall banner from giving a negative size.
    const float viewHeight = std::max(0.0f, strip->getBoundingBox().getMinY() - 30.0f);
    santaShopView = platform::ScrollView::create(platform::Size(frame.width, viewHeight));
    santaShopView->setName("santaShop");
    santaShopView->setDirection(platform::ScrollView::Direction::VERTICAL);
    santaShopView->setBounceable(false);
    santaShopView->setPosition(0.0f, 30.0f);
    background->addChild(santaShopView);

    // Cells from an earlier build are detached before the list is cleared; otherwise they would
    // stay in their old parent while new ones are made.
    for (CellTownShop* cell : santaCells) cell->removeFromParent();
    santaCells.clear();
    const InfoNpcShop* shop = UserInfo::getInstance().getEventShopList(santa_shop::kShopList);
    const std::vector<InfoNpcShop::ShopData> lines = shop != nullptr ? shop->getShopDataList() : std::vector<InfoNpcShop::ShopData>{};
    // Keeps the size of the last cell that had a tile and sets the spacing for the whole grid. It
    // stays zero when there are no lines.
    platform::Size tile;
    for (const InfoNpcShop::ShopData& line : lines) {
        // Kept by the list and the view; the first reference goes with the pool.
        auto* cell = new CellTownShop;
        cell->autorelease();
        if (platform::Sprite* back = cell->getTile()) {
            tile = back->getBoundingBox().size;
            // Scales the cell to the common width: a tile 280 wide gets 224 / 280 = 0.8. The test
            // guards the division against a tile with no width.
            if (tile.width > 0.0f) cell->setScale(kSantaCellWidth / tile.width);
        }
        cell->setInfo(static_cast<E_NpcShopType>(kSantaShopKind), line, false);
        cell->setScrollView(santaShopView);
        santaShopView->addChild(cell);
        santaCells.pushBack(cell);
        cell->setBuyCallback([this](int lineId, int rewardIndex) { onClick_SantaClausCell(lineId, rewardIndex); });
    }
    const int count = static_cast<int>(santaCells.size());
    // Rounds up to whole rows: 6 cells give 5 / 3 + 1 = 2 rows and 7 give 6 / 3 + 1 = 3. An empty
    // shop counts as one row, so with a zero tile the container is still 100 high.
    const int rows = count > 0 ? (count - 1) / kSantaColumns + 1 : 1;
    const float containerHeight = tile.height * static_cast<float>(rows) + 100.0f;
    santaShopView->setContainerSize(platform::Size(santaShopView->getViewSize().width, containerHeight));
    // Cell 4 falls in row 1, column 1, so it sits on the centre line, 364 below cell 1. Heights
    // are taken down from the container's top, so the container height must be final before this
    // loop.
    for (int i = 0; i < count; ++i) {
        const int row = i / kSantaColumns;
        const int column = i - kSantaColumns * row;
        santaCells.at(static_cast<std::size_t>(i))
            ->setPosition(frame.width * 0.5f + (tile.width + 10.0f) * static_cast<float>(column - 1),
                          containerHeight - (tile.height * 0.5f + 364.0f * static_cast<float>(row)));
    }
    santaShopView->setContentOffset(santaShopView->getMinContainerOffset());
}

// Refreshes the existing nodes from UserInfo and creates none, so it can run again after each read
// of the shop list. Cells are hidden first, and when the event isn't running only the titles and
// the empty text are switched on.
void EventDetailPopup::drawSantaclausShop() {
    eventTitleLabel->setVisible(true);
    eventTitleLabel->setString(Language::Lang("event_10"));
    eventSubLabel->setVisible(true);
    eventSubLabel->setString(Language::Lang("event_10_bottom"));
    santaEmptyLabel->setVisible(false);
    for (CellTownShop* cell : santaCells) cell->setVisible(false);
    if (!UserInfo::getInstance().isEvent(kSantaEvent)) {
        santaEmptyLabel->setVisible(true);
        return;
    }
    const InfoNpcShop::ShopData* daily = santa_shop::dailyLine();
    if (santaDailyTimeLabel != nullptr && daily != nullptr) {
        // A count above zero means the daily line can still be drawn. At zero the panel changes to
        // its taken look: wide banner, cover shown, button and cell disabled.
        if (daily->count > 0) {
            santaDailyTimeLabel->setString(dayTimeText(" "));
            // The banner follows the text: a label 200 wide gives a banner of 220. The text has to
            // be set first, or the old width would be measured.
            santaDailyTimeBanner->setContentSize(platform::Size(santaDailyTimeLabel->getContentSize().width + 20.0f, 62.0f));
            santaDailyTimeLabel->setPosition(8.0f, santaDailyTimeBanner->getContentSize().height * 0.5f + 7.0f);
        } else {
            const platform::Size panel = santaDailyPanel->getContentSize();
            santaDailyTimeLabel->setString(dayTimeText("\n"));
            // Loads another image with its own cap insets into the same node, so anchor, size and
            // position are set again after it.
            santaDailyTimeBanner->initWithFile("res/ui/common/common_toast_popup_1.png", platform::Rect::ZERO,
                                               platform::Rect(300.0f, 50.0f, 150.0f, 40.0f));
            santaDailyTimeBanner->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
            santaDailyTimeBanner->setContentSize(platform::Size(700.0f, 100.0f));
            santaDailyTimeBanner->setPosition(panel.width * 0.5f, panel.height * 0.5f);
            santaDailyTimeLabel->setColor(kSantaLight);
            santaDailyTimeLabel->enableOutline(platform::Color4B::BLACK, 1);
            santaDailyTimeLabel->setHorizontalAlignment(platform::TextHAlignment::CENTER);
            santaDailyTimeLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
            // The middle of the 700 by 100 banner, matching the label's middle anchor.
            santaDailyTimeLabel->setPosition(350.0f, 50.0f);
            if (santaDailyCell != nullptr && santaDailyCell->getButton() != nullptr)
                santaDailyCell->getButton()->setEnabled(false);
            if (santaDailyButton != nullptr) {
                santaDailyButton->setEnabled(false);
                santaDailyButton->setText(Language::Lang("common_632"), 0.0f);
                if (santaDailyButton->label != nullptr) santaDailyButton->label->setColor(kSantaTakenText);
            }
            santaDailyCover->setVisible(true);
        }
    }
    // The method runs again after each list read, so the key is checked to keep a single
    // one-second timer. It starts before the shop list is tested, so the daily time counts down
    // even when there is no list.
    if (UserInfo::getInstance().getEventShopDayTime() > 0 && !isScheduled(kShopDayTimeKey))
        schedule([this](float dt) { drawEventShopDayTiem(dt); }, 1.0f, kShopDayTimeKey);
    const InfoNpcShop* shop = UserInfo::getInstance().getEventShopList(santa_shop::kShopList);
    if (shop == nullptr) return;
    const std::vector<InfoNpcShop::ShopData>& lines = shop->getShopDataList();
    // Cells were made from the list as it was at build time, and a later read may bring a
    // different number of lines. Both bounds are needed: a ninth line has no cell among eight, and
    // a cell past the last line stays hidden from the pass above.
    for (std::size_t i = 0; i < lines.size() && i < santaCells.size(); ++i) {
        CellTownShop* cell = santaCells.at(i);
        cell->setVisible(false);
        cell->setInfo(static_cast<E_NpcShopType>(kSantaShopKind), lines[i], false);
    }
}

void EventDetailPopup::onClick_SantaclausTodayRewardBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const InfoNpcShop::ShopData* daily = santa_shop::dailyLine();
    if (daily == nullptr) return;
    const int held = santa_shop::currencyHeld();
    // Checked before the popup opens; holding exactly the price is enough. With a price of 5 and 3
    // held, the alert gets the name, 5, the name again and 3, so the text's placeholders must keep
    // that order.
    if (held < daily->price) {
        const std::string name = santa_shop::currencyName();
        PopupManager::getInstance()->showAlertPopup(
            PopupManager::TYPE_ONE_BUTTON, ZubUtils::format(Language::Lang("common_178").c_str(), name.c_str()),
            ZubUtils::format(Language::Lang("common_1675").c_str(), name.c_str(), daily->price, name.c_str(), held), {}, {});
        return;
    }
    openDrawPopup(this, daily->key, 1);
}

void EventDetailPopup::onClick_SantaClausCell(int lineId, int) {
    const InfoNpcShop* shop = UserInfo::getInstance().getEventShopList(santa_shop::kShopList);
    // A tap does nothing when the shop is gone or has no lines. The line is then looked up again
    // by its id, so the popup gets a key from the current list, or -1 if the id is no longer
    // there.
    if (shop == nullptr || shop->getShopDataList().empty()) return;
    const InfoNpcShop::ShopData* line = santa_shop::findLine(lineId, 0);
    openDrawPopup(this, line != nullptr ? line->key : -1, 0);
}

// Starts a run. The win and miss counts are cleared here because the result popup works out the
// amount spent from them; leftovers from the last run would be charged again on screen. The cover
// goes up once and stays up between attempts.
void EventDetailPopup::recvSantaclausDrawCount(int lineId, int count, int daily) {
    santaDrawLineId = lineId;
    santaDrawsLeft = count;
    santaDrawDaily = daily;
    santaWins = 0;
    santaMisses = 0;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    drawSantaclausReward();
}

// One step of the run: it sends a single attempt or finishes. The reply handler calls it again, so
// the next attempt goes out only after the last one was answered. A count below 1 sends nothing
// and goes straight to the end.
void EventDetailPopup::drawSantaclausReward() {
    // Tested before each attempt, so closing the screen stops further spending even with attempts
    // left.
    if (!santaStillShown(this)) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    if (santaDrawsLeft < 1) {
        endSantaclausLoop();
        return;
    }
    const platform::RefPtr<EventDetailPopup> held(this);
    // An attempt the transport gives up ends the loop: the transport reports it, the cover comes down
    // and the attempts made so far keep their effect.
    PacketManager::Event::purchaseEventItem(
        static_cast<unsigned int>(santaDrawLineId), santaDrawDaily == 1,
        [held](const char* reply) { held->recvDrawSantaclausReward(reply); },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void EventDetailPopup::recvDrawSantaclausReward(const char* reply) {
    const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_purchaseEventItemReply>(reply) : nullptr;
    // A null reply becomes 0, which matches none of the known codes and is handled as a refusal.
    // The answer's fields are read only for a won or missed attempt, so a null answer isn't
    // followed.
    const int result = answer != nullptr ? answer->result() : 0;
    const bool attempted = result == kSantaWon || result == kSantaMissed;
    // The player keeps what the server counted, whether or not the shop is still open. The prize
    // goes in first: the server's count already holds a prize paid in the currency itself.
    if (result == kSantaWon) {
        if (GameScene* scene = GameScene::getInstance()) scene->addReward(GameManager::GetRewardData(answer->reward()), false);
    }
    // Sets the count outright instead of adding to it. With 10 held, a price of 2 and a prize of 5
    // in the same item, the server answers 13; adding the prize after this line would show 18.
    if (attempted) UserInfo::getInstance().setItem(santa_shop::currencyItem(), answer->currency());
    if (attempted) {
        if (!santaStillShown(this)) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            return;
        }
        if (result == kSantaWon) {
            // A win ends the run early: with no attempts left, the next call goes to
            // endSantaclausLoop. Out of 5 attempts, a miss, a miss and a win leave 2 misses and 1
            // win, and the last two are not bought.
            santaDrawsLeft = 0;
            ++santaWins;
        } else {
            --santaDrawsLeft;
            ++santaMisses;
        }
        // Has to follow setItem above, so that the box shows the count after this attempt.
        if (santaCurrencyBox != nullptr) santaCurrencyBox->drawCount();
        drawSantaclausReward();
        return;
    }
    // Refusals end the run without a result popup. Earlier attempts of the same run were already
    // applied to the player's items one by one, so nothing has to be undone or added here.
    PopupManager* popups = PopupManager::getInstance();
    if (!santaStillShown(this)) {
        // Refused after the screen closed: nothing shows, but the stored shop still takes the
        // server's lines, and the re-read's answer lowers the cover.
    } else if (result == kSantaShort) {
        popups->showToastPopup(ZubUtils::format(Language::Lang("common_178").c_str(), santa_shop::currencyName().c_str()));
    } else {
        popups->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
    }
    const platform::RefPtr<EventDetailPopup> held(this);
    PacketManager::TownShops::readEventShopList([held](const char* list) { held->recvSantacluasShopList(list); },
                                                [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void EventDetailPopup::endSantaclausLoop() {
    // Looked up before the list is requested again, so the popup shows the reward and price from
    // the list as it stood during the run. If the line can't be found, the cover comes down and
    // neither popup nor read follows.
    const InfoNpcShop::ShopData* line = santa_shop::findLine(santaDrawLineId, santaDrawDaily);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (line == nullptr || hud == nullptr) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    if (SantaclausResultPopup* result = SantaclausResultPopup::create()) {
        hud->addPopup(result, true);
        // The amount spent is the price times the attempts made, not the attempts asked for: at a
        // price of 10, 1 win and 2 misses show 30. The held count is already the server's, stored
        // by the last reply.
        result->showPopup(line->rewardType, line->rewardIdx, line->count, santaWins, santaMisses,
                          line->price * (santaWins + santaMisses), santa_shop::currencyHeld());
    }
    // Sent even if the result popup couldn't be made. The cover is still up at this point, and
    // both callbacks lower it, so an answer or a failure ends the wait.
    const platform::RefPtr<EventDetailPopup> held(this);
    PacketManager::TownShops::readEventShopList([held](const char* list) { held->recvSantacluasShopList(list); },
                                                [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// Ignores the reply's content; the redraw takes its lines from UserInfo. The cover comes down
// before the shown check, so it doesn't stay up over the game when the screen was closed in the
// meantime.
void EventDetailPopup::recvSantacluasShopList(const char*) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (santaStillShown(this)) drawSantaclausShop();
}
