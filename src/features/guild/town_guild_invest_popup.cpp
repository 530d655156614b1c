/*
 * Lets the player turn items, hero or pet pieces, or whole pieces of equipment into guild points,
 * with one tab for each source. Cell taps and slider moves change the selection, and the draw
 * methods work out from it the points, the material needed and the two warnings, which onClick_Btn
 * later reads instead of computing them again. A confirmed investment runs through confirmInvest,
 * sendGuildInvest, recvGuildInvest and finishGuildInvest, with the loading popup up from the send
 * until the last reply or a failure. drawInfo is the full redraw and clears both the selection and
 * the slider, so whatever depends on them has to be read before it runs.
 */
#include "features/guild/town_guild_invest_popup.h"

#include <new>
#include <optional>
#include <sstream>
#include <utility>

#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "data/records/info_equip.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "net/messages/packet_manager_guild.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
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

using namespace guild_look;
using Resource = PacketManager::GuildEntry::Resource;

const platform::Color3B kGuildInvestTabOffText(125, 108, 82);
const platform::Color3B kGuildInvestGreen(172, 244, 88);
const platform::Color3B kGuildInvestRed(255, 106, 73);
const platform::Color3B kGuildInvestDivider(218, 207, 185);
constexpr const char* kGuildInvestTabOff = "res/ui/arena/arena_paper_tap_off.png";
constexpr const char* kGuildInvestTabOn = "res/ui/arena/arena_paper_tap_on.png";
// Reward kinds, used for the cells and for the resource entries of the request and its reply.
// Equipment stands apart: its entries carry a unique id where the other kinds carry an index.
constexpr int kGuildInvestHeroPieces = 2;
constexpr int kGuildInvestEquipment = 5;
constexpr int kGuildInvestPetPieces = 6;
constexpr int kGuildInvestGuildKind = 16;
constexpr int kGuildInvestPointIndex = 2;
constexpr int kGuildInvestGoods = 1;
constexpr int kGuildInvestGems = 2;
// Converts between equipTab and a grade: tab 0 holds grade 3 and tab 1 holds grade 4.
constexpr int kLowestInvestGrade = 3;
constexpr int kGuildInvestPortrait = 1020;
constexpr const char* kInvestWhere = "investGuildPoint";
// Shares its number with kGuildInvestPortrait but goes to a different call, addUserPassQuestCount
// instead of checkPortraitCondition, so the two constants must stay separate.
constexpr int kGuildInvestPassMission = 1020;
constexpr int kGuildInvestDailyQuest = 1033;
constexpr const char* kGuildInvestTabKeys[TownGuildInvestPopup::kTabs] = {"common_976", "common_1518", "common_1242"};
constexpr const char* kCardTabKeys[2] = {"common_1529", "common_1644"};
constexpr const char* kEquipTabKeys[2] = {"common_271", "common_274"};
// The draw methods address these rows by number: 0 the guild's points, 1 what is left of the daily
// limit, 2 the points to be gained, 3 the material needed. Reordering the keys would put captions
// beside the wrong values.
constexpr const char* kSummaryKeys[TownGuildInvestPopup::kSummaryRows] = {"common_1725", "common_257", "common_1810",
                                                                        "common_1605"};

float guildInvestSetting(E_SETTING key) { return GameManager::GetSettingValue(key); }

std::string guildInvestPointIcon() { return GameManager::GetRewardIconPath(kGuildInvestGuildKind, kGuildInvestPointIndex, true); }

// A float as the default stream shows it: six significant digits, no trailing zeros.
std::string guildInvestStreamText(float value) {
    // For example 1249.5 stays "1249.5", while 1234567 comes out as "1.23457e+06".
    std::ostringstream text;
    text << value;
    return text.str();
}

void guildInvestShadowed(ZubNode::ZubLabel* label) {
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
    label->enableOutline(platform::Color4B::BLACK, 1);
}

// A row that gives no points is never chosen.
bool guildInvestRowGivesPoints(const InfoGuildInvestItem* row) { return row != nullptr && row->getGuildMoney() > 0; }

// The tag is the sub-tab's index, which the tap handlers copy into cardTab or equipTab. The name
// set here is a default that initUI replaces, since both pairs of buttons use tags 0 and 1 on the
// same parent.
TextButton* guildInvestSubTabButton(platform::Node* parent, const char* key, int tag, float x, float y,
                         const ZubNode::ZubButtonItem::Listener& tapped) {
    TextButton* button = TextButton::create(TextButton::TYPE_TAB, platform::Size(124.0f, 76.0f), tapped);
    button->setTag(tag);
    button->setName(ZubUtils::format("sub%d", tag));
    button->setText(Language::Lang(key), 24.0f);
    if (button->label != nullptr) button->label->setMaxScaleWidth(110.0f);
    button->setPosition(x, y);
    parent->addChild(button);
    return button;
}

}  // namespace

TownGuildInvestPopup* TownGuildInvestPopup::create() { return initSharedPopup(new (std::nothrow) TownGuildInvestPopup); }

// The list holds this popup as its delegate, so the link is cut here; a list that outlives the
// popup then has nobody to call. The pointer is null if initUI never built the list.
TownGuildInvestPopup::~TownGuildInvestPopup() {
    if (listView != nullptr) listView->setDelegate(nullptr);
}

// The record has to be set before showPopup, because drawInfo returns at once while guild is null.
void TownGuildInvestPopup::showGuildInvestPopup(InfoGuild* shown) {
    guild = shown;
    showPopup();
}

// The callbacks keep this object alive through a RefPtr after it has been closed, so being alive
// proves nothing about the screen. Being on the HUD's list is the test to make before drawing or
// toasting.
bool TownGuildInvestPopup::isShownPopup() const {
    return hudLists(this);
}

// Without a guild the player's own share counts as 0 and the whole limit is returned. The result
// drops any fraction and can be zero or negative: a limit of 100.5 with 40 invested leaves 60, a
// limit of 100 with 120 invested gives -20.
int TownGuildInvestPopup::remainingDaily() const {
    const float own = guild != nullptr ? static_cast<float>(guild->getGuildMyInvest()) : 0.0f;
    return static_cast<int>(guildInvestSetting(E_SETTING::GUILD_INVESTMENT_DAILYLIMIT) - own);
}

// The slider's percent is read as a number of guild points, not as a share of a whole. The
// equipment tab gets 0, since it counts ticked pieces instead.
std::uint32_t TownGuildInvestPopup::neededCount() const {
    if (sliderRow.slider == nullptr) return 0;
    const std::int64_t value = sliderRow.slider->getPercent();
    if (tab == TAB_ITEMS && guildInvestRowGivesPoints(selectedRow)) {
        // A row trades getCount units for getGuildMoney points, and the quotient is rounded up so
        // that the player never pays too little. With 3 units for 10 points, 25 points cost 75 /
        // 10 = 7 with a remainder, so 8. The 64-bit product keeps large values from overflowing,
        // and guildInvestRowGivesPoints has already ruled out a rate of zero.
        const std::int64_t cost = value * selectedRow->getCount();
        const std::int64_t rate = selectedRow->getGuildMoney();
        return static_cast<std::uint32_t>(cost / rate + (cost % rate > 0 ? 1 : 0));
    }
    if (tab == TAB_CARDS) {
        const float perPoint = guildInvestSetting(cardTab == 0 ? E_SETTING::GUILD_INVESTMENT_CHARACTERCARD
                                                    : E_SETTING::GUILD_INVESTMENT_PETCARD);
        // Here the fraction is dropped instead of rounded up: 5 points at 1.5 pieces each give
        // 7.5, so 7 pieces.
        return static_cast<std::uint32_t>(static_cast<int>(static_cast<float>(value) * perPoint));
    }
    return 0;
}

void TownGuildInvestPopup::initUI() {
    setName(kName);
    // The shared board code makes the paper, line, list, bottom panel and summary box; the rest of
    // this method hangs its own nodes on them.
    const invest_board::Frame frame =
        invest_board::buildFrame(this, kName, [this](ZubNode::ZubButtonItem*) { hidePopup(); });
    paper = frame.paper;
    paper->setName("paper");
    lowerLine = frame.line;
    listView = frame.list;
    listView->setDelegate(this);
    bottomPanel = frame.bottomPanel;
    const platform::Size pp = paper->getContentSize();
    upperLine = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kName);
    upperLine->setPosition(pp.width / 2, pp.height - 126.0f);
    upperLine->setScaleX(1.1f);
    paper->addChild(upperLine);
    selectionMarker = invest_board::selectionMarker(kName);
    // A z-order of 1 draws the marker above the tab containers, which are added to the same list
    // with the default order of 0.
    listView->addChild(selectionMarker, 1);

    emptyLabel = ui_nodes::label(Language::Lang("common_1698"), kFont, 32.0f, kLightText);
    emptyLabel->setName("empty");
    guildInvestShadowed(emptyLabel);
    emptyLabel->setPosition(pp.width / 2, 0.6f * pp.height);
    emptyLabel->setVisible(false);
    paper->addChild(emptyLabel);

    // The loop index serves as tag, array index and tab value at once, so the order of the keys
    // and of the containers has to follow the tab constants.
    for (int i = 0; i < kTabs; ++i) {
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(
            kGuildInvestTabOff, kGuildInvestTabOn, kGuildInvestTabOff, [this](ZubNode::ZubButtonItem* sender) { onClick_Tap(sender); });
        button->setTextureSize(platform::Size(150.0f, 60.0f));
        button->setTag(i);
        button->setName(ZubUtils::format("tab%d", i));
        button->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        // The anchor is the lower left corner, so the tabs stand on the paper's top edge, at x =
        // 20, 180 and 340.
        button->setPosition(20.0f + static_cast<float>(i) * (150.0f + 10.0f), pp.height);
        button->createLabel(Language::Lang(kGuildInvestTabKeys[i]), kFont, 24.0f, kGuildInvestTabOffText);
        if (button->label != nullptr) guildInvestShadowed(button->label);
        paper->addChild(button);
        tabButtons[static_cast<std::size_t>(i)] = button;
        platform::Node* container = platform::Node::create();
        // Containers stay at the origin: cbItem copies a cell's position straight to the marker,
        // which is a child of the list and not of the container.
        container->setPosition(0.0f, 0.0f);
        listView->addChild(container);
        tabContainers[static_cast<std::size_t>(i)] = container;
    }
    for (int k = 0; k < 2; ++k) {
        // Centres the pair on the paper: the buttons sit 67 to the left and to the right of the
        // middle. The card pair and the equipment pair use the same two places, and drawInfo shows
        // no more than one pair at a time.
        const float x = pp.width / 2 + (static_cast<float>(k) - 0.5f) * (124.0f + 10.0f);
        cardContainers[static_cast<std::size_t>(k)] = platform::Node::create();
        tabContainers[TAB_CARDS]->addChild(cardContainers[static_cast<std::size_t>(k)]);
        cardTabButtons[static_cast<std::size_t>(k)] = guildInvestSubTabButton(
            paper, kCardTabKeys[k], k, x, pp.height - 68.0f,
            [this](ZubNode::ZubButtonItem* sender) { onClick_CardTap(sender); });
        cardTabButtons[static_cast<std::size_t>(k)]->setName(ZubUtils::format("card%d", k));
        equipContainers[static_cast<std::size_t>(k)] = platform::Node::create();
        tabContainers[TAB_EQUIP]->addChild(equipContainers[static_cast<std::size_t>(k)]);
        equipTabButtons[static_cast<std::size_t>(k)] = guildInvestSubTabButton(
            paper, kEquipTabKeys[k], k, x, pp.height - 68.0f,
            [this](ZubNode::ZubButtonItem* sender) { onClick_EquipTap(sender); });
        equipTabButtons[static_cast<std::size_t>(k)]->setName(ZubUtils::format("grade%d", k));
    }

    platform::Scale9Sprite* box = frame.box;
    const platform::Size bx = box->getContentSize();
    // Takes 99% of the box's width, starting 0.5% in, so the margins are equal. Half of the 1.25
    // height is subtracted below to put the line's middle at 51% of the box's height.
    platform::LayerColor* divider = platform::LayerColor::create(platform::Color4B(kGuildInvestDivider.r, kGuildInvestDivider.g, kGuildInvestDivider.b, 255),
                                                                 bx.width * 0.99f, 1.25f);
    divider->setPosition(bx.width * 0.005f, bx.height * 0.51f - 0.625f);
    box->addChild(divider);
    for (int r = 0; r < kSummaryRows; ++r) {
        ZubNode::ZubLabel* name = ui_nodes::label(Language::Lang(kSummaryKeys[r]), kFont, 22.0f, kCaptionText);
        name->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        const float rowHeight = name->getContentSize().height + 5.0f;
        // Rows go down from the top edge, and those from the third on drop 5 more to clear the
        // divider. With a row height of 30 the four lie 25, 55, 90 and 120 below the top.
        const float y = bx.height - 25.0f - static_cast<float>(r) * rowHeight - (r >= 2 ? 5.0f : 0.0f);
        name->setPosition(bx.width * 0.03f, y);
        box->addChild(name);
        platform::Sprite* icon = ui_nodes::sprite(guildInvestPointIcon(), kName);
        icon->setScale(0.8f);
        icon->setPosition(bx.width * 0.94f, y);
        // The last row counts material and not guild points, so it has no point icon, and its
        // value moves right into the free space.
        icon->setVisible(r != 3);
        box->addChild(icon);
        ZubNode::ZubLabel* value = ui_nodes::label("0", kFont, 22.0f, r == 2 ? kGuildInvestGreen : kDarkText);
        value->setName(ZubUtils::format("summary%d", r));
        value->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        value->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
        if (r == 2) guildInvestShadowed(value);
        value->setPosition(bx.width * (r == 3 ? 0.96f : 0.89f), y);
        box->addChild(value);
        summaryValues[static_cast<std::size_t>(r)] = value;
        // The first two rows just report the guild's state and have no warning. Row 2 gets the one
        // for the daily limit, row 3 the one for material the player lacks.
        if (r < 2) continue;
        platform::Sprite* warning = ui_nodes::sprite("res/ui/common/common_icon_warning_1.png", kName);
        warning->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        warning->setPosition(name->getPositionX() + name->getContentSize().width + 30.0f, y);
        warning->setVisible(false);
        box->addChild(warning);
        ZubNode::ZubLabel* text =
            ui_nodes::label(Language::Lang(r == 3 ? "common_768" : "common_1816"), kFont, 22.0f, kGuildInvestRed);
        text->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        text->setPosition(warning->getContentSize().width + 10.0f, warning->getContentSize().height / 2);
        // The text is a child of the warning icon, so one setVisible on the icon shows or hides
        // both.
        warning->addChild(text);
        (r == 3 ? neededWarning : limitWarning) = warning;
        warning->setName(r == 3 ? "neededWarning" : "limitWarning");
    }

    investButton = invest_board::makeInvestButton(bottomPanel, "INVEST",
                                                  [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    sliderRow = invest_board::buildSliderRow(
        bottomPanel, guildInvestPointIcon(), kName,
        [this](platform::Slider* moved, int eventType) { addSliderListener(moved, eventType); },
        [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    // Comes last because drawInfo touches the nodes made above without null checks, apart from the
    // slider. It returns early if the popup is not listed or has no guild yet.
    drawInfo();
}

// The flag picks how a tap behaves: equipment cells are ticked one by one through cbEquip, while
// the others replace a single selection through cbItem. A null result means that no cell was
// added, and the callers skip that record.
CellItem* TownGuildInvestPopup::makeCell(platform::Node* container, bool equipment) {
    CellItem* cell = CellItem::create(CellItem::CELLITEM_OWNED, listView, [this, equipment](CellItem* tapped) {
        if (equipment) {
            cbEquip(tapped);
        } else {
            cbItem(tapped);
        }
    });
    if (cell == nullptr) return nullptr;
    if (cell->getButton() != nullptr) cell->getButton()->setScale(0.7f);
    container->addChild(cell);
    return cell;
}

// Each row of the table gets a cell, including rows that give no points; drawListPos greys those
// out.
void TownGuildInvestPopup::fillItemCells() {
    for (InfoGuildInvestItem* row : GameManager::getInstance().guild().GetGuildInvestItemInfo().records()) {
        CellItem* cell = makeCell(tabContainers[TAB_ITEMS], false);
        if (cell == nullptr) continue;
        itemCells.pushBack(cell);
        cell->setReward(row->getItemType(), row->getItemIdx(), 0);
    }
}

// Fills just the card list that is open: heroes for sub-tab 0, pets for sub-tab 1. The other list
// waits until its own sub-tab is drawn.
void TownGuildInvestPopup::fillCardCells() {
    platform::Node* container = cardContainers[static_cast<std::size_t>(cardTab)];
    platform::RefVector<CellItem>& cells = cardCells[static_cast<std::size_t>(cardTab)];
    UserInfo& user = UserInfo::getInstance();
    if (cardTab == 0) {
        for (InfoUnit* hero : user.getCharacter()) {
            CellItem* cell = hero != nullptr ? makeCell(container, false) : nullptr;
            if (cell == nullptr) continue;
            cells.pushBack(cell);
            cell->setReward(kGuildInvestHeroPieces, hero->getIdx(), 0);
            cell->showGradePoint(true);
        }
        return;
    }
    for (InfoPet* pet : user.getPet()) {
        CellItem* cell = pet != nullptr ? makeCell(container, false) : nullptr;
        if (cell == nullptr) continue;
        cells.pushBack(cell);
        cell->setReward(kGuildInvestPetPieces, pet->getIdx(), 0);
    }
}

void TownGuildInvestPopup::fillEquipCells() {
    platform::Node* container = equipContainers[static_cast<std::size_t>(equipTab)];
    for (InfoEquip* piece : UserInfo::getInstance().getEquip()) {
        // Leaves out pieces that are worn, stored or locked, and those of another grade. A grade 4
        // piece gives 4 - 3 = 1 and belongs to sub-tab 1; a grade 5 piece gives 2 and appears in
        // neither.
        if (piece == nullptr || piece->getWearer() > 0 || piece->getStorage() || piece->getLock() ||
            piece->getGrade() - kLowestInvestGrade != equipTab)
            continue;
        CellItem* cell = makeCell(container, true);
        if (cell == nullptr) continue;
        currentEquipCells().pushBack(cell);
        cell->setInfo(piece);
        cell->showSelect(true, false);
    }
}

void TownGuildInvestPopup::drawInfo() {
    // The reset below writes to the nodes, the guild record and the slider, so it runs only when
    // the popup is listed by the HUD and both of the others exist.
    if (!isShownPopup() || guild == nullptr || sliderRow.slider == nullptr) return;
    for (int i = 0; i < kTabs; ++i) {
        ZubNode::ZubSpriteButton* button = tabButtons[static_cast<std::size_t>(i)];
        const bool current = i == tab;
        button->setTexture(current ? kGuildInvestTabOn : kGuildInvestTabOff, kGuildInvestTabOn, kGuildInvestTabOff);
        if (button->label != nullptr) {
            button->label->setColor(current ? kLightText : kGuildInvestTabOffText);
            if (current) {
                guildInvestShadowed(button->label);
            } else {
                button->label->disableEffect();
            }
        }
        tabContainers[static_cast<std::size_t>(i)]->setVisible(current);
    }
    // Each redraw starts without a selection, so a cell or row chosen under one tab is not
    // invested under another.
    selectedCell = nullptr;
    selectedRow = nullptr;
    upperLine->setVisible(false);
    selectionMarker->setVisible(false);
    invest_board::clearSlider(sliderRow);
    emptyLabel->setVisible(false);
    neededWarning->setVisible(false);
    limitWarning->setVisible(false);
    // Undoes the size and place that the equipment branch gives the button, so the other tabs get
    // their usual layout back.
    invest_board::restoreInvestButton(investButton, bottomPanel);
    const platform::Size panel = bottomPanel->getContentSize();
    summaryValues[0]->setString(std::to_string(guild->getPoint()));
    summaryValues[1]->setString(guildInvestStreamText(guildInvestSetting(E_SETTING::GUILD_INVESTMENT_DAILYLIMIT) -
                                           static_cast<float>(guild->getGuildMyInvest())));
    // Everything that belongs to a sub-tab is hidden first, and the branches below show just what
    // the current tab needs.
    for (int k = 0; k < 2; ++k) {
        cardContainers[static_cast<std::size_t>(k)]->setVisible(false);
        equipContainers[static_cast<std::size_t>(k)]->setVisible(false);
        cardTabButtons[static_cast<std::size_t>(k)]->setVisible(false);
        equipTabButtons[static_cast<std::size_t>(k)]->setVisible(false);
    }
    const platform::Size pp = paper->getContentSize();
    const float width = listView->getContentSize().width;
    if (tab == TAB_ITEMS) {
        // Cells are made on the first draw and reused later; a list that is still empty is filled
        // again at each draw.
        if (itemCells.empty()) fillItemCells();
        // This tab has no sub-tabs, so its list is 95 taller than the others. With the paper 1000
        // high and the line at 300 it gets 665, against 570 for cards and equipment.
        listView->setViewSize(platform::Size(width, pp.height - lowerLine->getPositionY() - 35.0f));
        drawListPos(itemCells);
    } else if (tab == TAB_CARDS) {
        upperLine->setVisible(true);
        for (int k = 0; k < 2; ++k) {
            TextButton* button = cardTabButtons[static_cast<std::size_t>(k)];
            button->setVisible(true);
            button->setEnabled(k != cardTab);
        }
        cardContainers[static_cast<std::size_t>(cardTab)]->setVisible(true);
        if (cardCells[static_cast<std::size_t>(cardTab)].empty()) fillCardCells();
        listView->setViewSize(platform::Size(width, pp.height - lowerLine->getPositionY() - 130.0f));
        drawListPos(cardCells[static_cast<std::size_t>(cardTab)]);
    } else {
        upperLine->setVisible(true);
        // Equipment is chosen by ticking, so the slider row is hidden and the button takes the
        // middle of the panel. Its label is placed again by hand, to suit the new size of 240 by
        // 76.
        sliderRow.minButton->setVisible(false);
        sliderRow.plusButton->setVisible(false);
        sliderRow.background->setVisible(false);
        summaryValues[3]->setColor(kDarkText);
        investButton->setTextureSize(platform::Size(240.0f, 76.0f));
        if (investButton->label != nullptr) investButton->label->setPosition(0.5f * 240.0f, 0.55f * 76.0f);
        investButton->setPosition(0.5f * panel.width, 0.5f * panel.height);
        for (int k = 0; k < 2; ++k) {
            TextButton* button = equipTabButtons[static_cast<std::size_t>(k)];
            button->setVisible(true);
            button->setEnabled(k != equipTab);
        }
        equipContainers[static_cast<std::size_t>(equipTab)]->setVisible(true);
        // Cells outlive a redraw, so ticks left from before are removed here; newly filled cells
        // start unticked.
        for (CellItem* cell : currentEquipCells()) cell->setSelect(false);
        if (currentEquipCells().empty()) fillEquipCells();
        // Read after the filling, so the message appears only when the player has no suitable
        // piece of this grade.
        emptyLabel->setVisible(currentEquipCells().empty());
        listView->setViewSize(platform::Size(width, pp.height - lowerLine->getPositionY() - 130.0f));
        drawListPos(currentEquipCells());
        drawEquipCount();
    }
    // Sets which equipment cells are visible now, without waiting for the first scroll.
    scrollViewDidScroll(listView);
    drawSliderCount();
}

void TownGuildInvestPopup::drawListPos(const platform::RefVector<CellItem>& list) {
    const bool showPoints = UserInfo::getGradePoint();
    // The callback finishes each cell for the current tab: the player's grade point setting for
    // cards, the tick box for equipment, and the grey, disabled look for items that give no
    // points.
    invest_board::layoutCells(listView, list, tab != TAB_EQUIP, [this, showPoints](CellItem* cell) {
        if (tab == TAB_CARDS) cell->showGradePoint(showPoints);
        if (tab == TAB_EQUIP) cell->showSelect(true, false);
        if (tab != TAB_ITEMS || cell->getButton() == nullptr) return;
        const InfoGuildInvestItem* row =
            GameManager::getInstance().guild().GetGuildInvestItemInfo(cell->getRewardType(), cell->getRewardIndex());
        if (guildInvestRowGivesPoints(row)) return;
        cell->getButton()->actionColor(0.05f, invest_board::kGrey, invest_board::kGrey, invest_board::kGrey);
        cell->getButton()->setEnabled(false);
    });
}

void TownGuildInvestPopup::onClick_Tap(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    // A tap on the open tab plays the sound but skips the redraw, which would throw away the
    // selection and the slider's value.
    if (sender == nullptr || sender->getTag() == tab) return;
    tab = sender->getTag();
    drawInfo();
}

void TownGuildInvestPopup::onClick_CardTap(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (sender == nullptr || sender->getTag() == cardTab) return;
    cardTab = sender->getTag();
    drawInfo();
}

void TownGuildInvestPopup::onClick_EquipTap(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (sender == nullptr || sender->getTag() == equipTab) return;
    equipTab = sender->getTag();
    drawInfo();
}

void TownGuildInvestPopup::cbItem(CellItem* cell) {
    if (cell == nullptr || sliderRow.slider == nullptr) return;
    selectionMarker->setPosition(cell->getPosition());
    selectionMarker->setVisible(true);
    selectedCell = cell;
    const int type = cell->getRewardType();
    // Hero and pet pieces skip the table lookup; under the card tab neededCount takes their price
    // from a setting per guild point.
    if (type != kGuildInvestHeroPieces && type != kGuildInvestPetPieces)
        selectedRow = GameManager::getInstance().guild().GetGuildInvestItemInfo(type, cell->getRewardIndex());
    // The slider's range depends on what is left of the daily limit, and the counts are drawn
    // after it so that they show the newly opened slider.
    invest_board::openSlider(sliderRow.slider, remainingDaily());
    drawSliderCount();
}

void TownGuildInvestPopup::cbEquip(CellItem* cell) {
    if (cell == nullptr) return;
    cell->setSelect(!cell->getSelect());
    drawEquipCount();
}

void TownGuildInvestPopup::addSliderListener(platform::Slider* moved, int eventType) {
    if (moved == nullptr) return;
    // Snapping is for items alone, whose points come in steps of the row's getGuildMoney. Cards
    // may take any number of points, and the other slider events just refresh the numbers.
    if (eventType == static_cast<int>(platform::Slider::EventType::ON_PERCENTAGE_CHANGED) && tab == TAB_ITEMS &&
        selectedRow != nullptr)
        invest_board::snapToStep(moved, selectedRow->getGuildMoney());
    drawSliderCount();
}

void TownGuildInvestPopup::drawSliderCount() {
    if (sliderRow.slider == nullptr) return;
    const int value = sliderRow.slider->getPercent();
    const int remaining = remainingDaily();
    const std::uint32_t needed = neededCount();
    const invest_board::Holding held = invest_board::holdingOf(selectedCell);
    summaryValues[2]->setString(ZubUtils::format("+%d", value));
    // The translated text serves as the format, so it has to take a string and then an int, in
    // that order. The same holds for the other formats from Language::Lang in this class.
    summaryValues[3]->setString(
        ZubUtils::format(Language::Lang("common_175").c_str(), held.name.c_str(), static_cast<int>(needed)));
    invest_board::drawSliderLabel(sliderRow, value, remaining, Language::Lang("common_263"));
    // The trailing underscore is there because short is a keyword. Needing exactly what the player
    // owns is allowed: with 8 owned, 8 passes and 9 raises the warning.
    const bool short_ = needed > held.owned;
    neededWarning->setVisible(short_);
    summaryValues[3]->setColor(short_ ? kGuildInvestRed : kDarkText);
}

void TownGuildInvestPopup::drawEquipCount() {
    int selected = 0;
    for (CellItem* cell : currentEquipCells())
        if (cell->getSelect()) ++selected;
    const float perPiece = guildInvestSetting(equipTab == 0 ? E_SETTING::GUILD_INVESTMENT_EQUIPMENT3
                                                 : E_SETTING::GUILD_INVESTMENT_EQUIPMENT4);
    // The fraction is dropped after multiplying, not for each piece: 3 pieces at 2.5 points give
    // 7.5, so 7.
    const int points = static_cast<int>(static_cast<float>(selected) * perPiece);
    summaryValues[2]->setString(ZubUtils::format("+%d", points));
    summaryValues[3]->setString(
        ZubUtils::format(Language::Lang("common_140").c_str(), equipTab + kLowestInvestGrade, selected));
    // Points equal to the remaining limit are still allowed. The warning's visibility is more than
    // display, because onClick_Btn refuses the investment while it is shown.
    const bool over = points > remainingDaily();
    limitWarning->setVisible(over);
    summaryValues[2]->setColor(over ? kGuildInvestRed : kGuildInvestGreen);
    investButton->setText(ZubUtils::format(Language::Lang("common_1604").c_str(), selected), 0.0f);
}

void TownGuildInvestPopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (sender == nullptr || sliderRow.slider == nullptr) return;
    const std::string& button = sender->getName();
    // The step buttons move items by a whole trade, for instance 10 points at a time for a row
    // that gives 10, and cards by 1. Without a chosen row the step is 0.
    const int step = tab == TAB_ITEMS ? (selectedRow != nullptr ? selectedRow->getGuildMoney() : 0) : 1;
    // True means that the tap was on one of the slider's own buttons; other taps go on to the
    // checks for an investment.
    if (invest_board::stepByButton(sliderRow.slider, button, step)) {
        drawSliderCount();
        return;
    }
    PopupManager* popups = PopupManager::getInstance();
    // The warnings are tested before the resources are built, and the daily limit before the
    // missing material, so a single toast appears for each tap.
    if (limitWarning->isVisible()) {
        popups->showToastPopup(Language::Lang("common_260"));
        return;
    }
    if (neededWarning->isVisible()) {
        popups->showToastPopup(Language::Lang("common_980"));
        return;
    }
    std::vector<Resource> resources;
    std::string name;
    int count = 0;
    const int needed = static_cast<int>(neededCount());
    if (tab == TAB_ITEMS) {
        if (selectedRow == nullptr) {
            popups->showToastPopup(Language::Lang("common_986"));
            return;
        }
        resources.emplace_back(selectedRow->getItemType(), selectedRow->getItemIdx(), needed);
        name = GameManager::GetRewardName(selectedRow->getItemType(), selectedRow->getItemIdx());
        count = needed;
    } else if (tab == TAB_CARDS) {
        if (selectedCell == nullptr) {
            popups->showToastPopup(Language::Lang("common_1526"));
            return;
        }
        resources.emplace_back(selectedCell->getRewardType(), selectedCell->getRewardIndex(), needed);
        name = GameManager::GetRewardName(selectedCell->getRewardType(), selectedCell->getRewardIndex());
        count = needed;
    } else {
        for (CellItem* cell : currentEquipCells())
            if (cell->getSelect())
                resources.emplace_back(kGuildInvestEquipment, static_cast<std::int32_t>(cell->getReward().uniqueId), 1);
        if (resources.empty()) {
            popups->showToastPopup(Language::Lang("common_1276"));
            return;
        }
        name = ZubUtils::format(Language::Lang("common_142").c_str(), equipTab + kLowestInvestGrade);
        count = static_cast<int>(resources.size());
    }
    // Items and cards may be selected with the slider still at 0, which would ask for an
    // investment of nothing. Equipment is exempt because its slider is hidden and an empty choice
    // was refused above.
    if (tab != TAB_EQUIP && sliderRow.slider->getPercent() == 0) {
        popups->showToastPopup(Language::Lang("common_1817"));
        return;
    }
    confirmInvest(resources, name, count);
}

// The callback holds its own copy of the resources and a RefPtr to the popup, so both are still
// there whenever the player confirms. The empty last argument gives the other button no action.
void TownGuildInvestPopup::confirmInvest(const std::vector<Resource>& resources, const std::string& name, int count) {
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1607"),
        ZubUtils::format(Language::Lang("common_42").c_str(), name.c_str(), count),
        [self = platform::RefPtr<TownGuildInvestPopup>(this), resources] { self->sendGuildInvest(resources); }, {});
}

void TownGuildInvestPopup::sendGuildInvest(const std::vector<Resource>& resources) {
    if (guild == nullptr) return;
    // From here each way out has to lower the loading popup: the failure callback below, a refusal
    // in recvGuildInvest, or the end of finishGuildInvest.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::GuildEntry::investGuildPoint(
        static_cast<std::uint32_t>(guild->getIdx()), resources,
        [self = platform::RefPtr<TownGuildInvestPopup>(this)](const PacketManager::GuildEntry::InvestReply& reply) {
            self->recvGuildInvest(reply);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void TownGuildInvestPopup::recvGuildInvest(const PacketManager::GuildEntry::InvestReply& reply) {
    if (reply.result() != 0) {
        // A refusal answered after the popup closed toasts nothing over what shows now.
        if (isShownPopup()) GameManager::SetGuildResultToastPopup(reply.result());
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    if (const auto* taken = reply.resources()) {
        for (const Resource* entry : *taken) {
            // Entries of other kinds go to the scene with their count clamped to unsigned int.
            // Without a scene they are skipped, and either way they never reach the equipment
            // code.
            if (entry->type() != kGuildInvestEquipment) {
                if (GameScene* scene = GameScene::getInstance())
                    scene->setReward(entry->type(), entry->index(),
                                     clampedNumber<unsigned int>(entry->count(), NumberSource{kInvestWhere, "resources.count"}));
                continue;
            }
            // An equipment's unique id; one no unsigned number holds names no piece of the player's.
            const std::optional<std::uint32_t> known =
                exactNumber<std::uint32_t>(entry->index(), NumberSource{kInvestWhere, "resources.index"});
            if (!known) continue;
            const std::uint32_t uniqueId = *known;
            // The cell goes before its piece: nothing reads a piece once it is released.
            platform::RefVector<CellItem>& cells = currentEquipCells();
            for (std::size_t at = 0; at < cells.size(); ++at) {
                CellItem* cell = cells.at(at);
                if (cell->getReward().uniqueId != uniqueId) continue;
                cell->removeFromParent();
                cells.erase(at);
                // One cell stands for one unique id, so the search ends here; going on after the
                // erase would also skip the cell that moved into this place.
                break;
            }
            user.subEquip(uniqueId);
        }
    }
    // The slider's value is taken now and passed along, because the redraw at the end clears the
    // slider while the portrait check still needs the number.
    finishGuildInvest(sliderRow.slider != nullptr ? sliderRow.slider->getPercent() : 0);
}

void TownGuildInvestPopup::finishGuildInvest(int investedValue) {
    const auto lower = [] { PopupManager::getInstance()->hideLoadingPopup(false); };
    // The popup may be closed while the two requests run, so both callbacks hold this reference
    // and can still read guild and selectedRow.
    platform::RefPtr<TownGuildInvestPopup> self(this);
    PacketManager::Guild::readGuild(
        [self, investedValue, lower](const char*) {
            InfoGuild* shown = self->guild;
            if (shown == nullptr) {
                lower();
                return;
            }
            // The second request starts only after the first has been answered, and the same
            // function lowers the loading popup if either one fails.
            PacketManager::Guild::readGuildInfo(
                static_cast<unsigned int>(shown->getIdx()), shown,
                [self, investedValue, lower](const char*) {
                    // A popup closed meanwhile still counts the investment, but no screen is touched.
                    const bool shown = self->isShownPopup();
                    TownGuildPopup* window = TownGuildPopup::shared();
                    if (shown && window != nullptr && window->isVisible()) window->drawTap();
                    GameScene* scene = GameScene::getInstance();
                    // Read before drawInfo, which sets selectedRow to null. The portrait check
                    // gets units times the slider's value: a row with a count of 3 and 20 invested
                    // passes 60.
                    const InfoGuildInvestItem* row = self->selectedRow;
                    if (scene != nullptr && row != nullptr && row->getItemType() == kGuildInvestGoods &&
                        row->getItemIdx() == kGuildInvestGems)
                        scene->checkPortraitCondition(kGuildInvestPortrait, row->getCount() * investedValue, 0);
                    if (shown) {
                        self->drawInfo();
                        PopupManager::getInstance()->showToastPopup(Language::Lang("common_1606"));
                    }
                    // Lowered before the scene is tested, so the loading popup goes away even when
                    // there is no scene to count the missions.
                    lower();
                    if (scene == nullptr) return;
                    scene->addUserPassQuestCount(kGuildInvestPassMission, 1, {});
                    // The pass mission counts each completed investment, while the daily quest
                    // counts only once the limit is used up: with a limit of 100, 60 invested
                    // leaves 40 and adds nothing, and 100 leaves 0 and adds one.
                    if (self->remainingDaily() <= 0) scene->addUserDailyQuestCount(kGuildInvestDailyQuest, 1, {});
                },
                lower);
        },
        lower);
}

// Hides equipment cells outside the view, so a long list draws only what can be seen. The other
// tabs keep all of their cells visible.
void TownGuildInvestPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (tab != TAB_EQUIP || view == nullptr) return;
    const float offset = view->getContentOffset().y;
    const float viewHeight = view->getContentSize().height;
    for (CellItem* cell : currentEquipCells()) {
        const float y = offset + cell->getPositionY();
        const float h = cell->getButton() != nullptr ? cell->getButton()->getBoundingBox().size.height + 20.0f : 0.0f;
        // The band is wider than the view, so cells do not vanish while part of them still shows.
        // With a button 100 high h is 120, and in a view of 600 cells stay visible from -60 to
        // 720.
        cell->setVisible(y >= -h / 2 && y <= viewHeight + h);
    }
}
