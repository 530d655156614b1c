/*
 * Runs the lobby of the buff select event: best result, remaining time, a horizontal track of
 * waves with their rewards, and buttons to join, see ranks, get help and shop. showPopup reads the
 * player's progress first, stores the current wave, shows the popup and then has drawUI fill in
 * what initUI laid out. The track is rebuilt from the table on each draw, and its rows are
 * retained by the lobby, so releaseStageRows has to give them back before a rebuild and on
 * destruction. Closing can also leave the event's dungeon or apply a changed team, depending on
 * hidePopup's argument.
 */
#include "features/event_quests/buff_select_event_popup.h"

#include <algorithm>
#include <cmath>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_buff_select.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "features/event/event_screen_rules.h"
#include "features/event_quests/event_lobby_frame.h"
#include "features/event_quests/event_rank_popup.h"
#include "features/team_editing/deck_view_rules.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/info_event.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace parts = dungeon_lab_parts;

namespace {

constexpr const char* kBuffLobbyScreen = "buff select lobby";
constexpr int kBuffSelectEvent = 49;
constexpr int kBuffSelectGuide = 17;
constexpr int kBuffCoinShop = 10;
constexpr int kTownField = 2;
constexpr const char* kBuffBannerKey = "event_buff_select";
const platform::Color3B kBuffGold(246, 206, 44);

// The HUD hides the lobby by name without leaving anything.
const bool buffSelectPopupCloser = [] {
    // The constant exists for its initialiser, which registers the closer during static
    // initialisation. The closer receives a plain PopupBase, so the cast makes sure
    // hidePopup(bool) is called on a real lobby; false means hide and nothing more.
    GameSceneUI::SetNamedPopupCloser(BuffSelectEventPopup::kName, [](PopupBase* popup) {
        if (auto* lobby = dynamic_cast<BuffSelectEventPopup*>(popup)) lobby->hidePopup(false);
    });
    return true;
}();

}  // namespace

// The owner is stored before initUI, which passes it on to the reward cell. The returned row is
// autoreleased, so whoever wants to keep it has to parent or retain it. A failed init deletes the
// row and gives null.
BuffSelectStageList* BuffSelectStageList::create(platform::ScrollView* owner) {
    auto* row = new BuffSelectStageList;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->ownerView = owner;
    row->initUI();
    row->autorelease();
    return row;
}

bool BuffSelectStageList::init() { return platform::Node::init(); }

void BuffSelectStageList::initUI() {
    cleared = false;
    setContentSize(platform::Size(kWidth, kHeight));
    stageIcon = ui_nodes::sprite("res/ui/dungeon_defense/dungeon_defense_stage0.png", kBuffLobbyScreen);
    // The stage icon sits at a fifth of the row's height; drawStageList places the connecting
    // lines at the same fraction of the track so that they run through the icons.
    stageIcon->setPosition(kWidth / 2.0f, kHeight * 0.2f);
    addChild(stageIcon);
    const platform::Size icon = stageIcon->getContentSize();
    numberLabel = parts::label("", 26.0f, parts::kLight, true, true);
    // The label is a child of the icon, so its position counts from the icon's lower left corner,
    // not the row's.
    numberLabel->setPosition(icon.width / 2.0f - 2.5f, icon.height / 2.0f + 5.0f);
    stageIcon->addChild(numberLabel);
    platform::Sprite* arrow = ui_nodes::sprite("res/ui/common/common_arrow_4.png", kBuffLobbyScreen);
    arrow->setRotation(90.0f);
    arrow->setPosition(kWidth / 2.0f - 1.0f, stageIcon->getPositionY() + icon.height / 2.0f + 10.0f);
    addChild(arrow);
    rewardItemBg = ui_nodes::sprite("res/ui/equip/equip_icon_bg_rectangle_1.png", kBuffLobbyScreen);
    rewardItemBg->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    rewardItemBg->setScale(0.54f);
    // Built upwards from the arrow: the frame is anchored at its bottom edge, so changing its
    // scale later makes it grow up and sideways without moving into the arrow.
    rewardItemBg->setPosition(kWidth / 2.0f, arrow->getPositionY() + arrow->getContentSize().height - 5.0f);
    addChild(rewardItemBg);
    const platform::Size bg = rewardItemBg->getContentSize();
    rewardItem = CellItem::create(CellItem::CELLITEM_REWARD, ownerView, {});
    // The cell may be missing; the row then works without it, and setRewardItem makes the same
    // check.
    if (rewardItem != nullptr) {
        rewardItem->setPosition(bg.width / 2.0f, bg.height / 2.0f);
        rewardItemBg->addChild(rewardItem);
    }
    checkMark = ui_nodes::sprite("res/ui/common/common_check_1.png", kBuffLobbyScreen);
    // The tick is a child of the scaled frame, so the scales multiply: 4.0 times 0.54 shows it at
    // 2.16 of its size, and at 2.6 in the last row, whose frame drawStageList sets to 0.65.
    checkMark->setScale(4.0f);
    checkMark->setPosition(bg.width / 2.0f + 2.5f, bg.height / 2.0f);
    checkMark->setVisible(false);
    rewardItemBg->addChild(checkMark);
}

void BuffSelectStageList::setRewardItem(const StructReward& reward) {
    if (rewardItem != nullptr) rewardItem->setReward(reward, true);
}

// Changes the number alone; whether the row looks open, marked or cleared is set separately
// through setNormal, setClicked and setClear.
void BuffSelectStageList::setStage(int number) {
    stage = number;
    numberLabel->setString(ZubUtils::format("%d", number));
}

// Resets the flag, the tick and the picture together, which also undoes an earlier setClear or
// setClicked.
void BuffSelectStageList::setNormal() {
    cleared = false;
    checkMark->setVisible(false);
    stageIcon->setTexture("res/ui/dungeon_defense/dungeon_defense_stage0.png");
}

// Swaps just the picture and leaves the cleared flag as it is. It has to run after setNormal or
// setClear, since both overwrite the picture and set the flag that is read here.
void BuffSelectStageList::setClicked() {
    stageIcon->setTexture(cleared ? "res/ui/dungeon_defense/dungeon_defense_stage3.png"
                                  : "res/ui/dungeon_defense/dungeon_defense_stage1.png");
}

void BuffSelectStageList::setClear() {
    cleared = true;
    checkMark->setVisible(true);
    stageIcon->setTexture("res/ui/dungeon_defense/dungeon_defense_stage2.png");
}

// Takes the marked look off a row again: the flag survives setClicked, so it tells which of the
// two plain looks to restore.
void BuffSelectStageList::setAuto() { cleared ? setClear() : setNormal(); }

BuffSelectEventPopup* BuffSelectEventPopup::create() { return initSharedPopup(new BuffSelectEventPopup); }

// The rows were retained in drawStageList, so the scene tree letting go of them would not be
// enough to free them.
BuffSelectEventPopup::~BuffSelectEventPopup() { releaseStageRows(); }

void BuffSelectEventPopup::releaseStageRows() {
    // Unparenting comes first, while the lobby's own reference still keeps the row alive. The
    // release may free it, so the row isn't touched afterwards and the list is emptied.
    for (BuffSelectStageList* row : stageRows) {
        row->removeFromParent();
        row->release();
    }
    stageRows.clear();
}

void BuffSelectEventPopup::showPopup() {
    // A deck change counts for one opening; without this reset a change left over from earlier
    // could make hidePopup set the team again.
    deckChanged = false;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const OpeningRead<BuffSelectEventPopup> opening(this);
    PacketManager::EventRewards::readEventBuffSelect(
        [opening](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            BuffSelectEventPopup* lobby = opening.popup();
            // No popup to show means the opening is no longer wanted. The loading cover is already
            // down by then.
            if (lobby == nullptr) return;
            // The stored wave is one ahead of the last cleared one. A stored 5 gives 4, so waves 1
            // to 4 are drawn as cleared and wave 5 is marked. It must be set before drawUI, which
            // reads it for the track and the join button.
            lobby->setCurrentWave(UserInfo::getInstance().getBuffSelectWave() - 1);
            // Names the base version, because the virtual call would come back to this override
            // and read again.
            lobby->PopupBase::showPopup();
            lobby->drawUI();
        },
        // A read given up or refused shows nothing; the cover comes down.
        [opening] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            opening.end();
        });
}

void BuffSelectEventPopup::removePopup() { PopupBase::removePopup(); }

void BuffSelectEventPopup::initUI() {
    setName(kName);
    event_lobby_frame::Look look;
    look.title = "common_2836";
    look.image = "res/ui/event/event_buff_image.png";
    look.timeCaption = "common_2824";
    look.badgeScale = 2.0f;
    look.badgeDrop = 115.0f;
    look.sharpBadge = false;
    look.joinAt = 0.385f;
    // The player's own close button passes true, so it also leaves the dungeon or applies the
    // team, unlike the closer registered at the top.
    look.close = [this] { hidePopup(true); };
    look.rank = [] {
        SoundManager::SoundEffectStart(parts::kButtonSound);
        GameSceneUI* hud = GameSceneUI::getInstance();
        // The popup is made only if there is a HUD to add it to, so none is created without an
        // owner.
        BuffSelectRankPopup* ranks = hud != nullptr ? BuffSelectRankPopup::create() : nullptr;
        if (ranks != nullptr) hud->addPopup(ranks, true);
    };
    look.join = [this] {
        SoundManager::SoundEffectStart(parts::kButtonSound);
        GameSceneUI* hud = GameSceneUI::getInstance();
        ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
        // The manager's popup is used only if it really is a ContentDeckPopup; a missing HUD, a
        // missing manager and a different type all end in the same warning.
        auto* entry = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getBuffSelect()) : nullptr;
        if (entry == nullptr) {
            platform::Log::warning("buff select: no entry popup could be made");
            return;
        }
        // The entry popup reports back later, so its callback holds a reference that keeps the
        // lobby alive until onChangeDeck has been called.
        const platform::RefPtr<BuffSelectEventPopup> self(this);
        entry->showPopup([self](bool changed) { self->onChangeDeck(changed); });
    };
    const event_lobby_frame::Parts frame = event_lobby_frame::build(*this, look, kBuffLobbyScreen);
    platform::Scale9Sprite* panel = frame.panel;
    const platform::Size size = panel->getContentSize();
    joinButton = frame.join;
    restTimeLabel = frame.restTime;
    const platform::Size plate = frame.plate->getContentSize();
    // Both texts are fillers for the layout; drawUI replaces them with the best wave and time.
    bestWaveLabel = parts::label("Wave", 28.0f, kBuffGold, true, false);
    bestWaveLabel->setPosition(plate.width / 2.0f, plate.height * 0.8f);
    frame.plate->addChild(bestWaveLabel);
    bestTimeLabel = parts::label("00'00'00", 28.0f, parts::kLight, true, false);
    bestTimeLabel->setPosition(plate.width / 2.0f, plate.height * 0.3f);
    frame.plate->addChild(bestTimeLabel);

    ZubNode::ZubSpriteButton* help = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png", [](ZubNode::ZubButtonItem*) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        GuidePopup* guide = hud != nullptr ? GuidePopup::create(kBuffSelectGuide) : nullptr;
        if (guide != nullptr) hud->addPopup(guide, true);
    });
    help->setName("HELP");
    help->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    help->setPosition(20.0f, 490.0f);
    panel->addChild(help);
    ZubNode::ZubLabel* heading = parts::label(Language::Lang("common_2822"), 30.0f, parts::kLight, true, false);
    heading->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    heading->setPosition(size.width / 2.0f, help->getPositionY() - 60.0f);
    panel->addChild(heading);

    // The width leaves 40 free and the view starts at x 20, so the margins on both sides are
    // equal.
    trackView = platform::ScrollView::create(platform::Size(size.width - 40.0f, 225.0f));
    trackView->setName("track");
    trackView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    trackView->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    trackView->setPosition(20.0f, 200.0f);
    panel->addChild(trackView);
    // With alpha 0 the layer paints nothing; it just groups the lines and the rows so that they
    // scroll together.
    trackContainer = platform::LayerColor::create(platform::Color4B(255, 255, 255, 0));
    trackContainer->setPosition(15.0f, 0.0f);
    trackView->getContainer()->addChild(trackContainer);
    platform::Scale9Sprite* back = ui_nodes::panel("res/ui/dungeon_defense/dungeon_defense_stage_linebg.png", kBuffLobbyScreen);
    // drawStageList looks up both lines by these names to stretch them and skips that step if one
    // is missing, so the names have to match there.
    back->setName("STAGE_BACK_LINE");
    back->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    trackContainer->addChild(back);
    platform::Scale9Sprite* front = ui_nodes::panel("res/ui/dungeon_defense/dungeon_defense_stage_line.png", kBuffLobbyScreen);
    front->setName("STAGE_FRONT_LINE");
    front->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    trackContainer->addChild(front);

    GameButton* shop = GameButton::create(static_cast<GameButton::Type>(3), platform::Size(236.0f, 100.0f),
                                          [this](ZubNode::ZubButtonItem*) { onClick_Shop(); });
    if (shop != nullptr) {
        shop->setName("SHOP");
        shop->setText(Language::Lang("common_2770"), 26.0f);
        if (shop->label != nullptr) {
            shop->label->setMaxScaleWidth(160.0f);
            // Positions are fractions of the 236 by 100 button: the label lands at about 125, 55
            // and the icon below at about 21, 57, to its left.
            shop->label->setPosition(236.0f * 0.53f, 100.0f * 0.55f);
        }
        // The shop's price item is looked up rather than fixed, and its index selects the icon
        // file.
        const int currency = WorldTables::GetTownShopPriceIndex(static_cast<E_NpcShopType>(kBuffCoinShop));
        shop->setIcon(ZubUtils::format("res/icon/item/item_%d.png", currency), 1.2f);
        if (shop->icon != nullptr) shop->icon->setPosition(236.0f * 0.09f, 100.0f * 0.57f);
        const platform::Size bar = frame.bar->getContentSize();
        shop->setPosition(bar.width * 0.79f, bar.height / 2.0f - 8.0f);
        frame.bar->addChild(shop);
    }

    const InfoEvent* running = UserInfo::getInstance().getEvent(kBuffSelectEvent);
    // Without a running event there is no banner. Everything the lobby needs in any case is built
    // above this return, and new parts that don't depend on the event belong there too.
    if (running == nullptr) return;
    // Takes the lobby as a parameter instead of capturing it, because the download callback below
    // calls it after initUI has returned and supplies the lobby from its own reference.
    const auto addBanner = [](BuffSelectEventPopup& lobby, const std::string& file) {
        platform::Node* panelNode = lobby.getChildByName("panel");
        if (panelNode == nullptr) return;
        platform::Sprite* banner = ui_nodes::sprite(file, kBuffLobbyScreen);
        banner->setScale(2.0f);
        banner->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        banner->setPosition(panelNode->getContentSize().width / 2.0f, 1042.5f);
        panelNode->addChild(banner, 1);
    };
    // Has to come before either use of addBanner, which finds the panel by this name and does
    // nothing if it can't.
    panel->setName("panel");
    // When url2 names no picture, the packed image named after the banner key is used at once and
    // nothing is loaded.
    if (!event_screens::namesPicture(running->url2)) {
        addBanner(*this, ZubUtils::format("res/ui/event/%s.png", kBuffBannerKey));
        return;
    }
    // This cover belongs to the picture load; the callback takes it down first, before it looks at
    // the path or the lobby, so a failed load can't leave it up.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Keeps the object valid until the load ends, even if the lobby is closed in between; hudLists
    // then stops the banner from being added.
    const platform::RefPtr<BuffSelectEventPopup> self(this);
    DataLoadingManager::getInstance()->resourceLoading(kBuffBannerKey, running->url2, [self, addBanner](const std::string& path) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        // A lobby closed meanwhile keeps the packed image.
        if (path.empty() || !hudLists(self.get())) return;
        addBanner(*self.get(), path);
    });
}

void BuffSelectEventPopup::drawRestTime() {
    // Negative time is raised to 0 and fractions are cut off: 3725.9 shows as 3725 seconds, which
    // is 1 hour, 2 minutes and 5 seconds, and -0.4 shows as 0.
    const double left = std::floor(std::max(0.0, UserInfo::getInstance().getBuffSelectLeftTime()));
    restTimeLabel->setString(ZubUtils::convertNumberToTime(left, ZubUtils::FORM_HH_MM_SS));
}

void BuffSelectEventPopup::drawUI() {
    const UserInfo& user = UserInfo::getInstance();
    // Drawn once right away, since the scheduled call first comes after a second and the label
    // would show its old text until then.
    drawRestTime();
    // The main scene's timer lowers the value; the lobby only shows it.
    schedule([this](float) { drawRestTime(); }, 1.0f, "leftTime");
    // Once the current wave has reached kLastWave there is no further wave to enter.
    if (joinButton != nullptr && getCurrentWave() >= kLastWave) joinButton->setEnabled(false);
    bestWaveLabel->setString(ZubUtils::format(Language::Lang("common_2829").c_str(), user.getBuffSelectBestWave()));
    bestTimeLabel->setString(ZubUtils::convertNumberToTime(user.getBuffSelectBestTime(), ZubUtils::FORM_STOPWATCH));
    drawStageList();
}

void BuffSelectEventPopup::drawStageList() {
    // The old rows must go first; otherwise a second draw would put new rows on top of them in the
    // same container.
    releaseStageRows();
    const int cleared = getCurrentWave();
    const std::vector<InfoBuffSelect*> waves = GameManager::getInstance().eventBattles().GetInfoBuffSelect().records();
    float step = 0.0f;
    bool marked = false;
    for (std::size_t k = 0; k < waves.size(); ++k) {
        const InfoBuffSelect* wave = waves[k];
        BuffSelectStageList* row = BuffSelectStageList::create(trackView);
        if (wave == nullptr || row == nullptr) continue;
        StructReward reward;
        reward.type = wave->getRewardType();
        reward.index = wave->getRewardIdx();
        reward.count = wave->getRewardCount();
        row->setRewardItem(reward);
        // Names and numbers count from 1, the loop from 0: index 0 becomes STAGE_1.
        row->setName(ZubUtils::format("STAGE_%d", static_cast<int>(k) + 1));
        trackContainer->addChild(row);
        // `stageRows` holds this reference until it is cleared; a list member, not a request hold.
        row->retain();
        stageRows.push_back(row);
        // Distance from one row to the next, row width plus a gap of 60. The track and both lines
        // are measured in this unit as well.
        if (k == 0) step = row->getContentSize().width + 60.0f;
        row->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        // Rows are placed by their left edge: with a step of 160 they start at 20, 180, 340 and so
        // on.
        row->setPosition(step * static_cast<float>(k) + 20.0f, 125.0f);
        row->setStage(static_cast<int>(k) + 1);
        // Compares the wave's own index from the table, not its place in the loop. With 4 cleared,
        // waves up to 4 get the tick, and the first one above 4 gets the mark.
        if (wave->getWaveIdx() > cleared) {
            row->setNormal();
            if (!marked) {
                // Follows setNormal, which would otherwise put the plain picture back. The flag
                // limits the mark to the first open wave; if all are cleared, no row is marked.
                row->setClicked();
                marked = true;
            }
        } else {
            row->setClear();
        }
    }
    const auto n = static_cast<int>(stageRows.size());
    // The final reward is drawn larger than the 0.54 used elsewhere. The check on n matters
    // because back() on an empty vector is undefined.
    if (n > 0) stageRows.back()->getRewardItemBg()->setScale(0.65f);
    trackContainer->setContentSize(platform::Size(step * static_cast<float>(n), 250.0f));
    // The scroll area is 30 wider than the track. As the track starts at x 15, that leaves 15 free
    // at both ends.
    trackView->setContainerSize(platform::Size(step * static_cast<float>(n) + 30.0f, 250.0f));
    auto* back = trackContainer->getChildByName<platform::Scale9Sprite>("STAGE_BACK_LINE");
    auto* front = trackContainer->getChildByName<platform::Scale9Sprite>("STAGE_FRONT_LINE");
    if (back == nullptr || front == nullptr) return;
    const float lineY = trackContainer->getContentSize().height * 0.2f;
    // n rows have n - 1 gaps between them, so ten rows need nine steps. The max keeps an empty
    // table at length 0. The height is the line's own, so redrawing doesn't change it.
    back->setContentSize(platform::Size(step * static_cast<float>(std::max(n - 1, 0)), back->getContentSize().height));
    back->setPosition(step / 2.0f, lineY);
    // The comparison is unsigned: a negative count of cleared waves spans the whole track.
    const int last = std::max(n - 1, 0);
    // The filled line goes one step per cleared wave and ends at the next open one. With 10 rows,
    // 4 cleared waves give 4 steps, up to the fifth row; 10 cleared waves give 9, the full track.
    const int reached = static_cast<unsigned>(cleared) < static_cast<unsigned>(n) ? cleared : last;
    // The height comes from the back line and not from the front line itself, which would lose
    // another 7.5 on each redraw.
    front->setContentSize(platform::Size(step * static_cast<float>(std::min(reached, last)), back->getContentSize().height - 7.5f));
    front->setPosition(step / 2.0f, lineY);
}

void BuffSelectEventPopup::onClick_Shop() {
    GameScene* scene = GameScene::getInstance();
    const InfoWorldMap* field = scene != nullptr ? scene->getCurrentFieldMap() : nullptr;
    // The shop opens only while the player stands on a field of the town type. A missing scene or
    // field gets the same message as a wrong one.
    if (field == nullptr || field->getFieldType() != kTownField) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_629"));
        return;
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->showEventCoinShopPopup(static_cast<E_NpcShopType>(kBuffCoinShop));
}

void BuffSelectEventPopup::hidePopup(bool leave) {
    // Hiding happens in every case; the argument decides only about what follows in the scene.
    PopupBase::hidePopup();
    if (!leave) return;
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // Inside the event's dungeon, closing means walking out of it. This takes precedence over the
    // team update, and deckChanged is left as it is.
    if (scene->isDungeonBuffSelect()) {
        scene->dungeonBuffSelectOut();
        return;
    }
    // The team is set again only after a deck change and not while the scene reports a character
    // change; in that case the flag stays set. It is cleared before setMyTeam, so closing twice
    // applies the team once.
    if (deckChanged && !scene->getChangeCharacter()) {
        deckChanged = false;
        scene->setMyTeam();
    }
}
