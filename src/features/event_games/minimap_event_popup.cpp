// The minimap board's build, its state read, the countdown and the tile taps; the main-reward
// choice, the scatter and the entry are in minimap_event_choice.cpp.
#include "features/event_games/minimap_event_popup.h"

#include <algorithm>
#include <new>

#include "data/events/event_tables.h"
#include "data/events/info_event_tile_map.h"
#include "data/events/info_event_tile_map_reward.h"
#include "data/game_manager.h"
#include "event_minimap_generated.h"
#include "features/event/event_screen_rules.h"
#include "features/event_games/event_tile.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/info_event.h"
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
#include "ui/opening_read.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kMinimapScreen = "MinimapEventPopup";
constexpr const char* kMinimapFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kMinimapBannerKey = "event_minimap_banner";
// The layout is counted in this panel's units. Tiles, banner and bottom bar are its children, so
// their positions do not depend on the screen size.
const platform::Size kMinimapBackground(724.0f, 1288.0f);
const platform::Size kMinimapBanner(708.0f, 512.0f);
// The event whose `url2` supplies the banner picture; if it is not running, no banner is drawn.
constexpr int kMinimapBannerEvent = 38;
constexpr int kMinimapGuide = 11;
// Above everything else on the background (tiles at 1, highlight at 5, overlay at 10), so the
// close button stays on top of the dark cover and the flying reward passes over the tiles.
constexpr int kMinimapCentreZ = 255;
const platform::Color3B kMinimapTimeColour(255, 106, 73);

// The HUD hides the board by name when a battle starts: the player is not taken out of anything.
const bool minimapPopupCloser = [] {
    // Runs while the program's static objects are set up; the constant exists only to trigger the
    // registration. Passing false skips the leave step of `hidePopup`.
    GameSceneUI::SetNamedPopupCloser(MinimapEventPopup::kName, [](PopupBase* popup) {
        if (auto* board = dynamic_cast<MinimapEventPopup*>(popup)) board->hidePopup(false);
    });
    return true;
}();

// The read's player-state part, made whether or not the board still shows: the clear flags of the
// slots' records, the stage and, once a main reward is chosen, the first uncleared tile as the
// current one. Slots the reply names no record for keep theirs. Returns the chosen main reward's
// row, null for none.
const InfoEventTileMapReward* applyBoard(const proto::proto_minimapInfo& info, MinimapEventPopup::Slots& slots) {
    // The records belong to the event tables and the slots only point at them, so setting a clear
    // flag here changes it for every reader of the same record.
    EventTables& tables = GameManager::getInstance().events();
    // Looked up by row idx, the same number `selectReward` sends. An idx without a row gives null,
    // which means that no reward is chosen.
    const InfoEventTileMapReward* chosen = tables.GetInfoEventTileMapReward(info.main_reward_idx());
    if (const auto* list = info.tile_list()) {
        // Stops at the shorter of the reply's list and the board, so surplus entries cannot write
        // past the slots.
        for (flatbuffers::uoffset_t i = 0; i < list->size() && i < MinimapEventPopup::kTiles; ++i) {
            const proto::minimap_tile_state* state = list->Get(i);
            InfoEventTileMap* record = tables.GetInfoEventTileMap(state->tile_idx());
            // Skipping leaves a gap rather than moving later tiles up: entry 4 always belongs to
            // slot 4, even if entry 3 has no record.
            if (record == nullptr) continue;
            record->setIsClear(state->is_clear());
            slots[i] = record;
        }
    }
    // Must come after the loop, as it depends on the new clear flags. If every tile is cleared the
    // current tile is left as it was.
    if (chosen != nullptr) {
        if (const int first = MinimapEventPopup::firstUncleared(slots); first >= 0)
            UserInfo::getInstance().setCurrentEventTileMap(slots[static_cast<std::size_t>(first)]);
    }
    // Stored in any case, with or without a chosen reward.
    UserInfo::getInstance().setCurrentEventTileMapStage(info.stage());
    return chosen;
}

// The returned pointer looks into the reply's own buffer, so it is good only while that buffer
// lives; callers use it inside the reply callback and keep no copy. A null reply is passed over
// silently, while a reply without a board is logged.
const proto::proto_minimapInfo* boardOf(const char* reply) {
    if (reply == nullptr) return nullptr;
    const proto::proto_minimapInfo* info =
        flatbuffers::GetRoot<proto::proto_readMiniMapEventReply>(reply)->minimap_info();
    if (info == nullptr) platform::Log::warning("minimap: the read carries no board");
    return info;
}

}  // namespace

MinimapEventPopup* MinimapEventPopup::create() {
    return initSharedPopup(new (std::nothrow) MinimapEventPopup);
}

// Gives a slot's centre in the background's coordinates, counting rows downwards from `boardTop`.
// With four columns, say, `tileSide` is 176 and index 5 is row 1, column 1: x = 10 + 176 + 88 =
// 274 and y = `boardTop` - 264. Valid only after `initBoard` has set both values.
platform::Vec2 MinimapEventPopup::tileCentre(int index) const {
    const int row = index / kColumns;
    const int column = index % kColumns;
    return {10.0f + static_cast<float>(column) * tileSide + tileSide * 0.5f,
            boardTop - static_cast<float>(row) * tileSide - tileSide * 0.5f};
}

void MinimapEventPopup::initUI() {
    // The background doubles as the mark that the board is built, so a second call adds nothing
    // twice.
    if (background != nullptr) return;
    setName(kName);
    background =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kMinimapBackground, kMinimapScreen);
    background->setName("BG");
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    ZubNode::ZubLabel* title =
        ui_nodes::label(Language::Lang("common_2051"), kMinimapFont, 32.0f, platform::Color3B::WHITE);
    title->setPosition(kMinimapBackground.width * 0.5f, kMinimapBackground.height - 40.0f);
    background->addChild(title);
    closeButton =
        ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                         [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    closeButton->setName("CLOSE");
    closeButton->setPosition(kMinimapBackground.width - 42.0f, kMinimapBackground.height - 42.0f);
    background->addChild(closeButton, kMinimapCentreZ);
    // The order matters: `initBoard` measures downwards from the banner area that `initBanner`
    // creates.
    initBanner();
    initBoard();
    initBottom();
    // Started last, when the time label that `update` writes to exists.
    scheduleUpdate();
}

void MinimapEventPopup::initBanner() {
    bannerArea = platform::Node::create();
    bannerArea->setName("BANNER");
    bannerArea->setContentSize(kMinimapBanner);
    bannerArea->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // Anchored at its top edge, 80 below the panel's top. With a height of 512 its lower edge lies
    // at 1288 - 80 - 512 = 696, where the board's dividing line begins.
    bannerArea->setPosition(kMinimapBackground.width * 0.5f, kMinimapBackground.height - 80.0f);
    background->addChild(bannerArea);
    // The arrays hold the addresses of the member pointers, so one loop can build both sides and
    // store each result in its own member. Index 0 is the left side with the reward list, index 1
    // the right side with the main reward.
    CellItem** cells[] = {&leftCell, &rightCell};
    GameButton** buttons[] = {&rewardListButton, &chooseButton};
    const char* buttonTexts[] = {"common_2054", "common_2055"};
    const char* captions[] = {"common_2056", "common_2057"};
    for (int i = 0; i < 2; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        cell->setName(i == 0 ? "LEFT_CELL" : "RIGHT_CELL");
        cell->setScale(0.7f);
        // The left cell hangs from its left edge and the right one from its right edge, so both
        // keep 50 units from the border whatever their width.
        cell->setAnchorPoint(platform::Vec2(i == 0 ? 0.0f : 1.0f, 0.0f));
        cell->setPosition(i == 0 ? 50.0f : kMinimapBanner.width - 50.0f, 120.0f);
        bannerArea->addChild(cell, 2);
        *cells[i] = cell;
        // The centre of the drawn cell: half its width at scale 0.7 is 0.35 of the content width.
        // For a cell 100 wide that gives 85 on the left and 708 - 50 - 35 = 623 on the right.
        // Button and caption plate are lined up on it.
        const float centreX = i == 0 ? 50.0f + cell->getContentSize().width * 0.35f
                                     : kMinimapBanner.width - 50.0f - cell->getContentSize().width * 0.35f;
        // `i` is captured by value, so each button keeps its own side after the loop.
        GameButton* button = GameButton::create(GameButton::TYPE_TEXT, platform::Size(150.0f, 50.0f),
                                                [this, i](ZubNode::ZubButtonItem* sender) {
                                                    if (i == 0)
                                                        onClick_RewardList(sender);
                                                    else
                                                        onClick_Choose(sender);
                                                });
        button->setName(i == 0 ? "REWARD_LIST" : "CHOOSE");
        button->setText(Language::Lang(buttonTexts[i]), 20.0f);
        if (button->label != nullptr) button->label->setMaxScaleWidth(135.0f);
        button->setPosition(centreX, 85.0f);
        // The holder sits at the origin, so the position given to the button still counts in the
        // banner area's coordinates.
        auto* holder = ZubNode::ZubButton::create(button);
        holder->setPosition(platform::Vec2::ZERO);
        bannerArea->addChild(holder, 2);
        *buttons[i] = button;
        platform::Sprite* plate = ui_nodes::sprite("res/ui/event/event_text_5.png", kMinimapScreen);
        // 25 units above the scaled cell's top edge: for a cell 100 high that is 120 + 70 + 25 =
        // 215.
        plate->setPosition(centreX, 120.0f + cell->getContentSize().height * 0.7f + 25.0f);
        bannerArea->addChild(plate, 2);
        ZubNode::ZubLabel* caption =
            ui_nodes::label(Language::Lang(captions[i]), kMinimapFont, 20.0f, platform::Color3B::WHITE);
        caption->setPosition(plate->getContentSize().width * 0.5f, plate->getContentSize().height * 0.5f);
        plate->addChild(caption);
    }
    // Shows a dash until `update` has counted its first full second.
    timeLabel = ui_nodes::label("-", kMinimapFont, 22.0f, platform::Color3B::WHITE);
    timeLabel->setName("TIME");
    timeLabel->setPosition(kMinimapBanner.width * 0.5f, 10.0f + 11.0f);
    bannerArea->addChild(timeLabel, 2);
    auto* help =
        ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png", [](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (GuidePopup* guide = GuidePopup::create(kMinimapGuide); guide != nullptr && hud != nullptr)
                hud->addPopup(guide, true);
        });
    help->setName("HELP");
    help->setPosition(20.0f + 20.0f, kMinimapBanner.height - 20.0f - 20.0f);
    bannerArea->addChild(help, 2);

    // Stays hidden until the first main reward is accepted; `onSelectReply` then fills it and
    // sends it into the board's centre tile.
    centreCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
    centreCell->setName("CENTRE_CELL");
    centreCell->setScale(0.7f);
    centreCell->setVisible(false);
    // The middle of the banner area, in the background's coordinates.
    centreCell->setPosition(kMinimapBanner.width * 0.5f, kMinimapBanner.height * 0.5f);
    background->addChild(centreCell, kMinimapCentreZ);

    // Everything else in the banner is built by now, so leaving here costs only the picture.
    const InfoEvent* running = UserInfo::getInstance().getEvent(kMinimapBannerEvent);
    if (running == nullptr) return;
    // A relative address is the game server's; the table writes "null" for none.
    if (!event_screens::namesPicture(running->url2)) {
        drawBanner(ZubUtils::format("res/ui/event/%s.png", kMinimapBannerKey));
        return;
    }
    // Raised only for the download, whose callback lowers it before looking at the result, so a
    // failed load does not leave it up.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    DataLoadingManager::getInstance()->resourceLoading(
        kMinimapBannerKey, running->url2, [self = platform::RefPtr<MinimapEventPopup>(this)](const std::string& path) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // A board closed meanwhile draws nothing.
            MinimapEventPopup* popup = stillShown(self);
            // An empty path means there is no picture to draw, and the area then stays without
            // one.
            if (popup != nullptr && !path.empty()) popup->drawBanner(path);
        });
}

// Serves both the bundled and the downloaded picture. At z 1 it lies under the cells, buttons and
// labels at 2, so a picture that arrives late does not cover them.
void MinimapEventPopup::drawBanner(const std::string& path) {
    platform::Scale9Sprite* banner = ui_nodes::panel(path, kMinimapBanner, kMinimapScreen);
    banner->setName("BANNER_PICTURE");
    banner->setPosition(kMinimapBanner.width * 0.5f, kMinimapBanner.height * 0.5f);
    if (platform::Sprite* picture = banner->getSprite()) ui_nodes::nearestClamped(picture);
    bannerArea->addChild(banner, 1);
}

// Fixes `boardTop` and `tileSide` first, since the tiles, the overlay and `tileCentre` are all
// measured from them.
void MinimapEventPopup::initBoard() {
    platform::Sprite* line = ui_nodes::sprite("res/ui/event/event_line.png", kMinimapScreen);
    line->setName("LINE");
    // The banner area is anchored at its top, so subtracting its height gives its lower edge.
    const float lineY = bannerArea->getPositionY() - kMinimapBanner.height;
    line->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    line->setPosition(kMinimapBackground.width * 0.5f, lineY);
    background->addChild(line);
    const float lineBottom = lineY - line->getContentSize().height;
    boardTop = lineBottom - 10.0f;
    // The tiles share the panel's width less 10 on each side: 724 - 20 = 704, which would make 176
    // each with four columns.
    tileSide = (kMinimapBackground.width - 20.0f) / static_cast<float>(kColumns);
    for (int index = 0; index < kTiles; ++index) {
        EventTile* tile = EventTile::create(platform::Size(tileSide, tileSide));
        if (tile == nullptr) {
            platform::Log::warning("minimap: no face-down tile frame; slot " + std::to_string(index) +
                                   " left empty");
            // The slot's pointer stays null and the remaining tiles are still made. That is why
            // code walking over the tiles has to test each one.
            continue;
        }
        const int row = index / kColumns;
        const int column = index % kColumns;
        tile->setName("TILE_" + std::to_string(index));
        tile->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        tile->setPosition(tileCentre(index));
        // Row and column are captured by value, and `onTileTapped` turns them back into the index.
        tile->setTapCallback([this, row, column] { onTileTapped(row, column); });
        background->addChild(tile, 1);
        tiles[static_cast<std::size_t>(index)] = tile;
    }
    const float boardWidth = tileSide * static_cast<float>(kColumns);
    const float boardHeight = tileSide * static_cast<float>(kRows);
    // Covers exactly the tile area. It is placed by its lower left corner, hence 10 from the side
    // and one board height below `boardTop`. It stays up until a main reward is known.
    overlay = platform::LayerColor::create(platform::Color4B(0, 0, 0, 200), boardWidth, boardHeight);
    overlay->setName("OVERLAY");
    overlay->setPosition(10.0f, boardTop - boardHeight);
    background->addChild(overlay, 10);
    ZubNode::ZubLabel* hint =
        ui_nodes::label(Language::Lang("common_2413"), kMinimapFont, 28.0f, platform::Color3B::WHITE);
    hint->setName("OVERLAY_TEXT");
    hint->setPosition(boardWidth * 0.5f, boardHeight * 0.5f);
    overlay->addChild(hint, 1);
    // A transparent button over the whole cover: tapping anywhere on it opens the reward choice
    // instead of focusing a tile.
    auto* catcher =
        ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_transparent.png",
                                         [this](ZubNode::ZubButtonItem* sender) { onClick_Choose(sender); });
    catcher->setName("OVERLAY_TOUCH");
    catcher->setTextureSize(platform::Size(boardWidth, boardHeight));
    catcher->setOpacity(0);
    catcher->setPosition(boardWidth * 0.5f, boardHeight * 0.5f);
    auto* holder = ZubNode::ZubButton::create(catcher);
    holder->setPosition(platform::Vec2::ZERO);
    overlay->addChild(holder);

    highlight = platform::Scale9Sprite::create("res/ui/common/common_icon_skill_select.png");
    // An empty sprite stands in for a missing picture, because the highlight is used later without
    // a null test.
    if (highlight == nullptr) highlight = platform::Scale9Sprite::create();
    const platform::Size original = highlight->getOriginalSize();
    // Only a 10 by 10 patch from the middle of the picture is stretched, so the frame's corners
    // keep their size when it is drawn as large as a tile.
    highlight->setCapInsets(platform::Rect(original.width * 0.5f, original.height * 0.5f, 10.0f, 10.0f));
    highlight->setName("HIGHLIGHT");
    highlight->setContentSize(platform::Size(tileSide, tileSide));
    highlight->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // There is nothing to mark before a read or a choice has named a tile to fight.
    highlight->setVisible(false);
    background->addChild(highlight, 5);
}

void MinimapEventPopup::initBottom() {
    platform::Scale9Sprite* bottom = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png",
                                                     platform::Size(704.0f, 135.0f), kMinimapScreen);
    bottom->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottom->setPosition(kMinimapBackground.width * 0.5f, 33.0f);
    background->addChild(bottom);
    enterButton = GameButton::create(GameButton::TYPE_TEXT, platform::Size(256.0f, 100.0f),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Enter(sender); });
    enterButton->setName("ENTER");
    enterButton->setText(Language::Lang("common_1224"), 24.0f);
    // The middle of the 704 by 135 bar.
    enterButton->setPosition(352.0f, 67.5f);
    auto* holder = ZubNode::ZubButton::create(enterButton);
    holder->setPosition(platform::Vec2::ZERO);
    bottom->addChild(holder);
    // Stage 1 is only a placeholder; `onReadReply` writes the real one.
    stageLabel = ui_nodes::label(ZubUtils::format(Language::Lang("common_2066").c_str(), 1), kMinimapFont,
                                 24.0f, platform::Color3B::WHITE);
    stageLabel->setName("STAGE");
    stageLabel->setPosition(120.0f, 67.5f);
    bottom->addChild(stageLabel);
}

// Does not show anything yet: it asks for the board's state, and `onReadReply` brings the popup up
// once the answer is there. If the request is given up, the popup stays closed.
void MinimapEventPopup::showPopup() {
    // A deck change from an earlier opening must not rebuild the team when this one closes.
    deckChanged = false;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Copied into both callbacks, each of which has to call `end()`, so that the opening is
    // finished on success and on failure alike.
    const OpeningRead<MinimapEventPopup> opening(this);
    PacketManager::EventRewards::readMiniMapEvent(
        [opening](const char* reply) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // Decides between the full path, with drawing, and the state-only path for a board
            // that closed while waiting.
            if (MinimapEventPopup* popup = opening.popup()) {
                popup->onReadReply(reply);
            } else if (const proto::proto_minimapInfo* info = boardOf(reply)) {
                // Answered after the board closed: only the player's side of it.
                Slots unseen{};
                // Temporary slots are enough here, because the clear flags, the current tile and
                // the stage are all stored outside the board.
                applyBoard(*info, unseen);
            }
            opening.end();
        },
        [opening] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            opening.end();
        });
}

// Shows the popup first and then fills it from the reply. Without board data it is still shown,
// but keeps what it held before.
void MinimapEventPopup::onReadReply(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    PopupBase::showPopup();
    const proto::proto_minimapInfo* info = boardOf(reply);
    if (info == nullptr) return;
    const InfoEventTileMapReward* chosen = applyBoard(*info, slots);
    // Kept for `drawChecks`, which is called at the end.
    mainRewardState = info->main_reward_state();
    // Only a chosen reward lifts the cover. Without one, the right cell and the overlay stay as
    // they are and the player has to pick first.
    if (chosen != nullptr) {
        mainReward.type = chosen->getRewardType();
        mainReward.index = chosen->getRewardIdx();
        mainReward.count = chosen->getRewardCount();
        rightCell->setReward(mainReward.type, mainReward.index, mainReward.count);
        overlay->setVisible(false);
    }
    for (int index = 0; index < kTiles; ++index) {
        EventTile* tile = tiles[static_cast<std::size_t>(index)];
        if (tile == nullptr) continue;
        // May pass null for a slot without a record; `onTileTapped` later ignores such a tile.
        tile->setInfo(slots[static_cast<std::size_t>(index)]);
        // With a reward already chosen the tiles skip the scatter; otherwise they wait for
        // `goSplit` to flip them.
        if (chosen != nullptr) tile->setDefault();
    }
    if (chosen != nullptr) {
        const int first = firstUncleared(slots);
        // With every tile cleared there is nothing to point at, so the highlight is hidden rather
        // than left on an old tile.
        highlight->setVisible(first >= 0);
        if (first >= 0) highlight->setPosition(tileCentre(first));
        chooseButton->setText(Language::Lang("common_2063"), 0.0f);
    }
    stage = info->stage();
    stageLabel->setString(ZubUtils::format(Language::Lang("common_2065").c_str(), stage));
    // Taken as seconds: `update` takes one off for each second that passes.
    remainingTime = static_cast<float>(info->remain_time());
    EventTables& tables = GameManager::getInstance().events();
    for (const InfoEventTileMapReward* row : tables.GetInfoEventTileMapReward().records()) {
        // The left cell shows a single reward, the first row of type 2; the loop ends there.
        if (row->getType() != 2) continue;
        leftCell->setReward(row->getRewardType(), row->getRewardIdx(), row->getRewardCount());
        break;
    }
    // Has to come last, as it replaces the choose button's text set above when the main reward is
    // already taken.
    drawChecks();
}

// The state works in steps. Below 1 nothing is marked; at 1 the right cell gets its check and the
// reward can no longer be changed; from 2 on the left cell is checked as well, the stage label
// disappears and entering is switched off.
void MinimapEventPopup::drawChecks() {
    if (mainRewardState < 1) return;
    chooseButton->setEnabled(false);
    chooseButton->setText(Language::Lang("common_2064"), 0.0f);
    // `check` is a reference to the member pointer, so the sprite made here is remembered and a
    // second read does not put another on top.
    const auto checkOver = [this](CellItem* cell, platform::Sprite*& check) {
        if (check != nullptr) return;
        check = ui_nodes::sprite("res/ui/common/common_check_1.png", kMinimapScreen);
        check->setScale(2.5f);
        ui_nodes::nearestClamped(check);
        check->setPosition(cell->getContentSize().width * 0.5f, cell->getContentSize().height * 0.5f);
        cell->addChild(check, 20);
    };
    checkOver(rightCell, rightCheck);
    if (mainRewardState >= 2) {
        checkOver(leftCell, leftCheck);
        stageLabel->setVisible(false);
        enterButton->setEnabled(false);
    }
}

// Returns an index from 0 to `kTiles` - 1, or -1 if nothing is left to fight. With slot 0 cleared,
// slot 1 empty and slot 2 uncleared the answer is 2.
int MinimapEventPopup::firstUncleared(const Slots& slots) {
    for (int index = 0; index < kTiles; ++index) {
        // A slot without a record has nothing to fight.
        const InfoEventTileMap* record = slots[static_cast<std::size_t>(index)];
        if (record != nullptr && !record->getIsClear()) return index;
    }
    return -1;
}

// Moves the highlight and makes the tile the current one, which `onClick_Enter` then checks.
// `index` must be a valid slot, as it is used on the array unchecked.
void MinimapEventPopup::focus(int index) {
    highlight->setPosition(tileCentre(index));
    if (EventTile* tile = tiles[static_cast<std::size_t>(index)];
        tile != nullptr && tile->getInfo() != nullptr)
        UserInfo::getInstance().setCurrentEventTileMap(tile->getInfo());
}

void MinimapEventPopup::onTileTapped(int row, int column) {
    // The reverse of the split in `initBoard`: with four columns, row 1 and column 2 give 6.
    const int index = row * kColumns + column;
    const EventTile* tile = tiles[static_cast<std::size_t>(index)];
    // Empty slots and cleared tiles ignore the tap, so the focus stays where it was.
    if (tile == nullptr || tile->getInfo() == nullptr || tile->getInfo()->getIsClear()) return;
    focus(index);
}

// Collects frame times and moves the countdown on once a full second has built up. Frames of 0.4 s
// reach 1.2 on the third one, which counts a second and carries 0.2 over.
void MinimapEventPopup::update(float dt) {
    PopupBase::update(dt);
    if (background == nullptr) return;
    tickAccumulator += dt;
    if (tickAccumulator < 1.0f) return;
    // Subtracting instead of resetting keeps the remainder, so the clock does not drift. After a
    // long frame the surplus is worked off one second per frame.
    tickAccumulator -= 1.0f;
    // May go below zero; only the value for the label is held at 0.
    remainingTime -= 1.0f;
    // Once the time has run out the label stays at nothing left.
    const double left = std::max(0.0, static_cast<double>(remainingTime));
    const std::string time = ZubUtils::convertNumberToTime(left, ZubUtils::FORM_TEXT_HOURS_MINUTES);
    timeLabel->setString(ZubUtils::format(Language::Lang("common_2073").c_str(), time));
    // Needs the finished text in the label, because it looks for the time inside it to give that
    // part its own colour.
    ZubUtils::ChangeLabel(timeLabel, time, kMinimapTimeColour, false, true);
}
