/*
 * Builds the pick-up summon popup and switches one panel between two views: choosing heroes, and
 * summoning with prices and rules. initUI lays out both views once, showPopup reads the state
 * before anything is drawn, and drawUI then shows or hides parts by the `summoning` flag. The grid
 * of picks stays in sight in both views; only the lower half changes. The grids use the popup
 * itself as their data source and delegate, so the popup clears those links when it is destroyed.
 */
#include "features/summons/pickup_gacha_popup.h"

#include <string>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/summon/info_pickup_gacha.h"
#include "data/summon/summon_tables.h"
#include "features/summons/summon_adverts.h"
#include "features/summons/summon_layout.h"
#include "net/messages/packet_manager_summons.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

using namespace summon_layout;

constexpr const char* kPickupScreen = "pick-up summon popup";
const platform::Color3B kHint{53, 202, 127};

}  // namespace

PickupGachaPopup* PickupGachaPopup::create() { return initialisedNode(new PickupGachaPopup); }

PickupGachaPopup::~PickupGachaPopup() {
    for (ZubGridView* grid : {pickGrid.get(), heroGrid.get()}) {
        // Null when initUI never ran or the grid could not be made.
        if (grid == nullptr) continue;
        // Something else may still hold the grid at this point; without these two calls it would
        // keep pointers to a destroyed popup.
        grid->setDelegate(nullptr);
        grid->setDataSource(nullptr);
    }
}

bool PickupGachaPopup::init() {
    if (!PopupBase::init()) return false;
    setName(kName);
    return true;
}

void PickupGachaPopup::initUI() {
    // A newly built popup starts on the choosing view, even when a full set of picks is stored.
    summoning = false;
    platform::Scale9Sprite* panel = buildFrame(kName, GameButton::TYPE_ADS_WIDE);

    platform::Sprite* pickArea = ui_nodes::sprite("res/ui/team/team_party_bg.png", kPickupScreen);
    pickArea->setContentSize(platform::Size(700.0f, 564.0f));
    // Anchored at its bottom middle, so the y below is the bottom edge and the area reaches up
    // from 680 to 1244.
    pickArea->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    pickArea->setPosition(kPanelWidth / 2.0f, 680.0f);
    panel->addChild(pickArea);
    platform::Sprite* pickBottom = ui_nodes::sprite("res/ui/team/team_party_bottom.png", kPickupScreen);
    pickBottom->setScale(0.7f);
    pickBottom->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    pickBottom->setPosition(kPanelWidth / 2.0f, 674.0f);
    panel->addChild(pickBottom);

    hint = ui_nodes::label(Language::Lang("common_241"), Language::CommonFont(), 24.0f, kHint);
    hint->setPosition(kPanelWidth / 2.0f, 700.0f);
    panel->addChild(hint);
    buildSummonPanel(panel, kPanelWidth);

    // The last argument is the number of cells across, and the widths follow from it: 5 cells of
    // 124 make 620 for the picks, 5 of 138 make 690 for the heroes. Change these together with
    // cellSizeForTable. The 15 picks fill 3 rows of 160, which is 480 and fits in the view's 494.
    pickGrid = ZubGridView::create(this, platform::Size(620.0f, 494.0f), 5);
    heroGrid = ZubGridView::create(this, platform::Size(690.0f, 494.0f), 5);
    const float gridY[] = {738.0f, 182.0f};
    // The data source methods tell the grids apart by these names, so they are set before loadList
    // makes the grids ask for cells.
    const char* names[] = {"TOP", "BOT"};
    ZubGridView* grids[] = {pickGrid.get(), heroGrid.get()};
    for (int i = 0; i < 2; ++i) {
        if (grids[i] == nullptr) continue;
        grids[i]->setName(names[i]);
        grids[i]->setDelegate(this);
        grids[i]->setDirection(platform::ScrollView::Direction::VERTICAL);
        grids[i]->setVerticalFillOrder(ZubGridView::VerticalFillOrder::TOP_DOWN);
        // Anchored at its bottom middle.
        grids[i]->setPosition((kPanelWidth - grids[i]->getViewSize().width) / 2.0f, gridY[i]);
        panel->addChild(grids[i]);
    }
    // Comes after the grids are made and named, because it ends by reloading them; earlier, it
    // would find null grids and skip them.
    loadList();
    restartCountdown();
}

void PickupGachaPopup::buildSummonPanel(platform::Node* panel, float width) {
    summonPanel = platform::Node::create();
    // Hidden until drawUI finds `summoning` set.
    summonPanel->setVisible(false);
    panel->addChild(summonPanel);
    for (float y : {632.0f, 280.0f}) {
        platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kPickupScreen);
        line->setPosition(width / 2.0f, y);
        summonPanel->addChild(line);
    }
    ZubNode::ZubLabel* heading = ui_nodes::label(Language::Lang("common_1087"), Language::CommonFont(), 30.0f, kLight);
    heading->setMaxScaleWidth(680.0f);
    heading->setPosition(width / 2.0f, 678.0f);
    summonPanel->addChild(heading);
    description = ui_nodes::label("", Language::CommonFont(), 22.0f, kConditionText);
    // Anchored at the top left with a free height, so a longer text grows downwards from y 606
    // instead of moving its first line.
    description->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    description->setDimensions(width - 64.0f, 0.0f);
    description->setPosition(32.0f, 606.0f);
    summonPanel->addChild(description);
    TextButton* back = TextButton::create(TextButton::TYPE_GREEN, platform::Size(286.0f, 80.0f),
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_Button(sender); });
    if (back == nullptr) return;
    back->setName("BACK");
    back->setPosition(width / 2.0f, 228.0f);
    back->setText(Language::Lang("common_576"), 0.0f);
    // Moves the text to the right, away from the arrow added at the left end.
    if (back->label != nullptr) back->label->setPositionX(150.0f);
    platform::Sprite* arrow = ui_nodes::sprite("res/ui/common/common_arrow_9.png", kPickupScreen);
    arrow->setPosition(25.0f, back->getContentSize().height / 2.0f);
    arrow->setRotation(90.0f);
    back->addChild(arrow);
    summonPanel->addChild(back);
}

void PickupGachaPopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Shown only once the read answers; any other ending takes it off the HUD's list.
    const OpeningRead<PickupGachaPopup> opening(this);
    PacketManager::Summons::readPickupGacha([opening](const char*) {
        if (PickupGachaPopup* popup = opening.popup()) {
            popup->drawAfterRead([popup](bool) {
                popup->restartCountdown();
                popup->drawUI();
            });
        } else {
            // The popup went away before the answer came: nothing is drawn, and only the loading
            // popup has to be taken down.
            PopupManager::getInstance()->hideLoadingPopup(false);
        }
        // Both the answer and the failure handler end the opening, so it is closed whichever way
        // the read goes.
        opening.end();
    }, [opening] {
        PopupManager::getInstance()->hideLoadingPopup(false);
        opening.end();
    });
}

void PickupGachaPopup::drawUI() {
    // The parts are null until initUI has run, hence the checks on each.
    bar.showChoosing(!summoning);
    if (heroGrid != nullptr) heroGrid->setVisible(!summoning);
    if (hint != nullptr) hint->setVisible(!summoning);
    if (summonPanel != nullptr) summonPanel->setVisible(summoning);
    // The choosing view has no prices or rules to fill in, so it needs no summon record.
    if (!summoning) return;
    bar.drawAdvert(summon_adverts::kPickup);
    UserInfo& user = UserInfo::getInstance();
    const InfoPickupGacha* record =
        GameManager::getInstance().summons().GetInfoPickupGacha(user.getPickupGachaIndex(), true);
    // The view has already been switched and the advert drawn by now; without a record the prices
    // and the description keep their earlier contents.
    if (record == nullptr) {
        platform::Log::info("pick-up summon popup: no summon record to draw");
        return;
    }
    bar.drawPrices({record->getPriceOne(), record->getPriceTen(), record->getEventPriceOne(), record->getEventPriceTen(),
                    user.getPickupGachaDiscount1(), user.getPickupGachaDiscount10()});
    if (description == nullptr) return;
    // The rates are stored as fractions and multiplied by 100 for the text: a rate of 0.05 is
    // passed on as 5.
    description->setString(keyText("common_8", record->getPriceOne()) + "\n\n" + Language::Lang("common_6") + "\n" +
                           keyText("common_806", record->getCount3()) + " " + Language::Lang("common_444") + "\n" +
                           Language::Lang("common_9") + "\n\n" +
                           keyText("common_442", record->getBonus1(), record->getRate1() * 100.0f) + "\n" +
                           keyText("common_802", record->getBonus2(), record->getRate2() * 100.0f));
}

void PickupGachaPopup::update(float dt) { countDown(dt, summon_adverts::kPickup); }
