/*
 * Lets the player pick an arena kind and opens the hub that belongs to it. The popup builds its
 * frame once, then fills a scroll list with one cell per kind offered by a game setting, and each
 * cell draws itself from a small table of looks. A tap stores the kind in UserInfo and then hands
 * an opener to the arena board read. The order matters, because the classic hub serves two kinds
 * and reads the stored one to tell them apart. Each listed cell carries an extra reference that is
 * released when the list is refilled or the popup is destroyed.
 */
#include "features/arena/town_arena_select_popup.h"

#include <cmath>
#include <new>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "features/arena/arena_board_read.h"
#include "features/arena/arena_hub_look.h"
#include "features/arena/town_arena_popup.h"
#include "features/arena/town_new_arena_popup.h"
#include "net/messages/packet_manager_arena.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "scene/town/town.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/count_box.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

using arena_hub_look::kRankArena;
using arena_hub_look::kGrandArena;
using arena_hub_look::kNewArena;

constexpr const char* kChooserScreen = "TownArenaSelectPopup";
constexpr int kSelectTicketRewardType = 3;
constexpr int kHubNpc = 1;
constexpr float kListMargin = 10.0f;
const platform::Color3B kDisabledTint(50, 50, 50);

// The setting counts as a whole number.
bool bothArenaKinds() { return GameManager::GetSettingInt(E_SETTING::ARENA_CONTENT_STATUS) != 0; }

// What the chooser shows of an arena kind.
struct ArenaKindLook {
    // Shown as it stands, whereas nameKey and lockLine are language keys that drawCell looks up.
    const char* title;
    const char* nameKey;
    // Together with npcNumber this picks the portrait texture.
    int npcType;
    int npcNumber;
    int ticket;  // 0: no ticket box
    // Key of the content lock record that holds the level needed. Kinds with the same number open
    // at the same level.
    int lock;
    const char* lockLine;
};

// The default branch serves kNewArena as well as a kind that matches no case, so a look is
// returned for any input.
ArenaKindLook lookOf(int kind) {
    switch (kind) {
        case kRankArena:
            return {"5 vs 5", "common_310", 4, 1, 401, 12, "common_19"};
        case kGrandArena:
            return {"10 vs 10", "common_498", 4, 2, 410, 13, "common_18"};
        default: {
            // The rank arena is listed only when the setting is on. Both cells would then read "5
            // vs 5", so this one gets "New" in front.
            return {bothArenaKinds() ? "New 5 vs 5" : "5 vs 5", "common_3220", 5, 1, 0, 12, "common_19"};
        }
    }
}

// The variable exists to run the lambda during static initialisation, which lets the HUD create
// the chooser by name. SetScreenFactory therefore has to work before main starts, whatever the
// order in which other files' globals are set up.
const bool chooserRegistered = [] {
    GameSceneUI::SetScreenFactory(TownArenaSelectPopup::kName,
                                  []() -> platform::Node* { return TownArenaSelectPopup::create(); });
    return true;
}();

// Uses the hub the HUD has already built and creates none itself. A missing HUD, a missing hub and
// a popup of another type all end in the same warning.
void openClassicHub() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* hub = hud != nullptr ? dynamic_cast<TownArenaPopup*>(hud->getPrebuilt(TownArenaPopup::kName)) : nullptr;
    if (hub == nullptr) {
        platform::Log::warning("arena chooser: no arena hub to open");
        return;
    }
    const Town* town = Town::getInstance();
    // Without a town the hub is shown for town index 0.
    hub->showPopup(town != nullptr ? town->getTownIdx() : 0, kHubNpc);
}

// Unlike the classic hub, this one is created anew for each opening and handed to the HUD.
void openNewHub() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    TownNewArenaPopup* hub = TownNewArenaPopup::create();
    if (hud != nullptr && hub != nullptr) hud->addPopup(hub, true);
}

}  // namespace

TownArenaSelectCell* TownArenaSelectCell::create() { return initialisedNode(new (std::nothrow) TownArenaSelectCell); }

// Builds the nodes before the cell knows its kind. The portrait and the name set here are
// provisional, and drawCell replaces them after setSelectType.
bool TownArenaSelectCell::init() {
    if (!platform::Node::init()) return false;
    button = ZubNode::ZubSpriteButton::create("res/ui/town/town_npc_back_paper.png",
                                              [this](ZubNode::ZubButtonItem* sender) { onClick_Cell(sender); });
    button->setName("cellButton");
    // The last colour belongs to the disabled button, the state drawCell puts a locked cell in.
    button->actionColor(0.0f, platform::Color3B::WHITE, platform::Color3B::WHITE, kDisabledTint);
    const platform::Size size = button->getContentSize();
    // The cell takes the size of its button image, which setCellList uses to stack the cells.
    setContentSize(size);
    button->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(button);

    portrait = ui_nodes::sprite("res/ui/town/town_npc_arena1.png", kChooserScreen);
    portrait->setName("portrait");
    portrait->setAnchorPoint(platform::Vec2::ZERO);
    portrait->setPosition(2.0f, 10.0f);
    portrait->setScale(2.0f);
    ui_nodes::nearestClamped(portrait);
    button->addChild(portrait);

    const platform::Vec2 titleAt(size.width * 0.7f, size.height * 0.82f);
    titleLabel = ui_nodes::label("", arena_hub_look::kFont, 34, platform::Color3B::WHITE);
    titleLabel->setName("title");
    titleLabel->enableOutline(platform::Color4B::BLACK, 1);
    titleLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    titleLabel->setPosition(titleAt);
    button->addChild(titleLabel);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kChooserScreen);
    line->setScaleX(0.55f);
    line->setPosition(titleAt.x, titleAt.y - 40.0f);
    button->addChild(line);

    nameLabel = ui_nodes::label(Language::Lang("common_880"), arena_hub_look::kFont, 24, arena_hub_look::kPaperText);
    nameLabel->setName("name");
    nameLabel->setMaxLineWidth(340.0f);
    nameLabel->setAlignment(platform::TextHAlignment::CENTER);
    // Anchored at the top, so a name that wraps at 340 grows downwards, away from the divider
    // line.
    nameLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    nameLabel->setPosition(titleAt.x, line->getPositionY() - 20.0f);
    button->addChild(nameLabel);

    ticketBox = CountBox::create(CountBox::TYPE_SHOP, platform::Size(250.0f, 40.0f), 22);
    // The box may fail to be created; the cell works without it, and drawCell tests for it again.
    if (ticketBox != nullptr) {
        ticketBox->setName("ticketBox");
        ticketBox->setPosition(titleAt.x, 50.0f);
        ticketBox->setEnabled(false);
        ticketBox->setCascadeColorEnabled(true);
        ticketBox->autoDraw(true);
        button->addChild(ticketBox);
    }

    lockCover = platform::Node::create();
    lockCover->setName("lockCover");
    lockCover->setContentSize(size);
    lockCover->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    lockCover->setPosition(size.width * 0.5f, size.height * 0.5f);
    lockCover->setVisible(false);
    for (int line2 = 1; line2 <= 2; ++line2) {
        ZubNode::ZubLabel* text = ui_nodes::label("", arena_hub_look::kFont, 28, platform::Color3B::WHITE);
        text->setTag(line2);
        text->enableOutline(platform::Color4B::BLACK, 1);
        text->setPosition(size.width * 0.5f, size.height * (line2 == 1 ? 0.6f : 0.4f));
        lockCover->addChild(text);
    }
    // Attached to the cell and not to the button, so the lock text lies above the button and does
    // not take on its dark tint.
    addChild(lockCover, 2);
    return true;
}

// Brings the whole cell up to date for its kind and may be called repeatedly. selectType has to be
// set first, or the cell shows the look of whatever kind it holds.
void TownArenaSelectCell::drawCell() {
    const ArenaKindLook look = lookOf(selectType);
    if (ticketBox != nullptr) {
        ticketBox->setVisible(look.ticket != 0 && (selectType == kRankArena || selectType == kGrandArena));
        if (ticketBox->isVisible()) ticketBox->setData(kSelectTicketRewardType, look.ticket);
    }
    // A lock the table lacks counts as open from level 0.
    const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(look.lock);
    const int unlock = lock != nullptr ? lock->getUnlock_idx() : 0;
    titleLabel->setString(look.title);
    nameLabel->setString(Language::Lang(look.nameKey));
    if (auto* first = dynamic_cast<ZubNode::ZubLabel*>(lockCover->getChildByTag(1)))
        first->setString(Language::Lang("common_970"));
    // The unlock level is formatted into this line, so the lockLine text needs one integer
    // placeholder.
    if (auto* second = dynamic_cast<ZubNode::ZubLabel*>(lockCover->getChildByTag(2)))
        second->setString(ZubUtils::format(Language::Lang(look.lockLine).c_str(), unlock));
    portrait->setTexture(GameManager::GetTownNpcIconPath(look.npcType, look.npcNumber, 0));
    // The unlock level itself is enough: with 10 required, an account at 9 is locked and one at 10
    // is not.
    const bool locked = UserInfo::getInstance().getAccountLevel() < unlock;
    lockCover->setVisible(locked);
    // This is what keeps a locked arena shut, since onClick_Cell does not check the level again.
    button->setEnabled(!locked);
}

void TownArenaSelectCell::onClick_Cell(ZubNode::ZubButtonItem*) {
    // Stored before the hub opens, because the classic hub takes its tickets, deck and ranking
    // kind from this value.
    UserInfo::getInstance().setArenaSelectType(selectType);
    const int kind = selectType;
    if (kind != kRankArena && kind != kGrandArena && kind != kNewArena) return;
    // Both openers are free functions without a pointer to this cell, so they stay valid even if
    // the list is rebuilt before one is called.
    openWithArenaBoard(kind, kind == kNewArena ? openNewHub : openClassicHub);
}

TownArenaSelectPopup* TownArenaSelectPopup::create() { return initSharedPopup(new (std::nothrow) TownArenaSelectPopup); }

// Gives back the references taken by retain in setCellList. The scroll container holds separate
// ones and drops them itself.
TownArenaSelectPopup::~TownArenaSelectPopup() {
    for (TownArenaSelectCell* cell : cells) cell->release();
}

// Builds the frame in the space below the HUD's top bar. With a visible height of 1280 and a bar
// of 80.5, the bar counts as 80 and 1200 remain; without a bar the full height is used.
void TownArenaSelectPopup::initUI() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    const float topBar = hud != nullptr && hud->topBar != nullptr ? std::floor(hud->topBar->getContentSize().height) : 0.0f;
    const platform::Size size(visibleSize.width, visibleSize.height - topBar);
    platform::Scale9Sprite* background = ui_nodes::panel("res/ui/town/town_bg.png", kChooserScreen);
    background->setName("background");
    // Only a 5 by 5 patch of the image is stretched, so the panel can change height while its
    // edges keep their shape.
    background->setCapInsets(platform::Rect(335.0f, 420.0f, 5.0f, 5.0f));
    background->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    background->setContentSize(platform::Size(background->getContentSize().width, size.height));
    background->setPosition(size.width * 0.5f, size.height);
    addChild(background, 5);
    const platform::Size board = background->getContentSize();

    titleLabel = ui_nodes::label(Language::Lang("common_969"), arena_hub_look::kFont, 32, platform::Color3B::WHITE);
    titleLabel->setName("title");
    titleLabel->enableOutline(platform::Color4B::BLACK, 1);
    titleLabel->setPosition(board.width * 0.5f, board.height - 40.0f);
    background->addChild(titleLabel);
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    close->setName("close");
    close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    close->setPosition(board.width * 0.94f, board.height - 40.0f);
    background->addChild(close);

    // On a board 900 high the title sits at 860 and the view becomes 795 high. Raised by 15, its
    // top ends at 810, 50 below the title. The lower bound of 0 keeps a very short board from
    // giving a negative height.
    const float viewHeight = std::max(0.0f, titleLabel->getPositionY() - 65.0f);
    scrollView = platform::ScrollView::create(platform::Size(board.width - 30.0f, viewHeight));
    scrollView->setName("cellList");
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(false);
    scrollView->setPosition(15.0f, 15.0f);
    background->addChild(scrollView);
    // Comes last because it needs the scroll view; it also draws the cells it creates.
    setCellList();
}

// Rebuilds the list from nothing, so it can be called again after the setting changes. Old cells
// leave their parent and lose the list's reference before new ones are made.
void TownArenaSelectPopup::setCellList() {
    if (scrollView == nullptr) return;
    for (TownArenaSelectCell* cell : cells) {
        cell->removeFromParent();
        cell->release();
    }
    cells.clear();
    // Written in the order seen on screen, from top to bottom.
    const std::vector<std::int16_t> kinds = bothArenaKinds() ? std::vector<std::int16_t>{kRankArena, kGrandArena, kNewArena}
                                                 : std::vector<std::int16_t>{kNewArena, kGrandArena};
    const float width = scrollView->getViewSize().width;
    float height = kListMargin;
    // From the last kind up, so the first ends at the top.
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) {
        TownArenaSelectCell* cell = TownArenaSelectCell::create();
        // A cell that could not be created is skipped and takes up no room, so the others close
        // the gap.
        if (cell == nullptr) continue;
        // Anchored at the bottom centre, so `height` is the cell's lower edge.
        cell->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        cell->setPosition(width * 0.5f, height);
        cell->button->setScrollView(scrollView);
        cell->setSelectType(*kind);
        cell->setName(ZubUtils::format("arenaCell_%d", static_cast<int>(*kind)));
        scrollView->getContainer()->addChild(cell);
        // `cells` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        cells.push_back(cell);
        height += cell->getContentSize().height;
    }
    // Two cells 300 high start at 10 and 310, the running height ends at 610, and the container
    // becomes 620 with the top margin. An empty list gets 20, the two margins.
    scrollView->setContainerSize(platform::Size(width, cells.empty() ? 2.0f * kListMargin : height + kListMargin));
    scrollView->setContentOffset(scrollView->getMinContainerOffset());
    drawInfo();
}

// Refreshes tickets, texts and locks on the existing cells without rebuilding the list.
void TownArenaSelectPopup::drawInfo() {
    for (TownArenaSelectCell* cell : cells) cell->drawCell();
}

// Cells are stored from the bottom up, so the one at the top of the screen is the last in the
// vector. The result is null when the list is empty.
TownArenaSelectCell* TownArenaSelectPopup::getFirstCell() const { return cells.empty() ? nullptr : cells.back(); }

// Greys the HUD's option button while the chooser is up; hidePopup and removePopup each undo it,
// so either way of leaving restores the button.
void TownArenaSelectPopup::showPopup() {
    PopupBase::showPopup();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(true);
}

void TownArenaSelectPopup::hidePopup() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
    PopupBase::hidePopup();
}

void TownArenaSelectPopup::removePopup() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
    PopupBase::removePopup();
}

// Hides the chooser and does not remove it, so its cells are kept.
void TownArenaSelectPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(arena_hub_look::kButtonSound);
    hidePopup();
}
