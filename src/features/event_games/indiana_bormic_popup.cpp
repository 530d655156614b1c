// The tile-digging board's frame: its build, the read that opens it, the bottom bar, the
// countdown, the goblin and the move to the next stage.
#include "features/event_games/indiana_bormic_popup.h"

#include <new>
#include <string>

#include "data/event_battles/event_battle_tables.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "features/event/event_popup.h"
#include "features/event_games/indiana_tile.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kBoardScreen = IndianaBormicPopup::kName;
constexpr const char* kBoardFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Size kBoardBackground(742.0f, 1288.0f);
constexpr const char* kBoardTitlePicture = "res/ui/event/event_indiana_title.png";
constexpr int kBoardEvent = 61;
constexpr int kBoardGuide = 27;
constexpr int kBoardCoinShop = 11;
// Keeps the goblin in front of the tiles, which are added to the same background later but without
// a z order.
constexpr int kBoardGoblinZ = 10;
// Seconds the goblin stays fully visible before the fade begins. Together with the fade, tile
// touches stay off for 1.8 seconds.
constexpr float kGoblinShown = 1.0f;
constexpr float kGoblinFade = 0.8f;
constexpr float kNextStageDelay = 0.5f;
constexpr const char* kBoardAlertTitle = "common_1017";
const platform::Color3B kBoardTimeColour(255, 216, 0);

// The constant exists so that its initialiser runs during static initialisation and hooks the
// board into the packet layer. Both handlers look up the open board at the moment they are called
// instead of keeping a pointer, so a message that arrives with no board open does nothing.
const bool indianaBormicPopupRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    screens.indianaDrawGoblin = [](int buffIdx) {
        if (IndianaBormicPopup* popup = IndianaBormicPopup::getOpen()) popup->drawGoblin(buffIdx);
    };
    screens.indianaUpdateGoblinCount = [] {
        if (IndianaBormicPopup* popup = IndianaBormicPopup::getOpen()) popup->updateGoblinCount();
    };
    return true;
}();

void buttonSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

// Makes a named white label and attaches it to the parent. The position is left to the caller,
// which is why the label is returned.
ZubNode::ZubLabel* boardLabel(platform::Node* parent, const std::string& text, float size, const char* name) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kBoardFont, size, platform::Color3B::WHITE);
    label->setName(name);
    parent->addChild(label);
    return label;
}

}  // namespace

IndianaBormicPopup* IndianaBormicPopup::create() {
    IndianaBormicPopup* popup = initSharedPopup(new (std::nothrow) IndianaBormicPopup);
    // The board is built here, so a non-null result already has its labels, bar and goblin. Tiles
    // are still absent: they are made when the read's reply is drawn.
    if (popup != nullptr) popup->initUI();
    return popup;
}

IndianaBormicPopup* IndianaBormicPopup::getOpen() { return hudSharedPopup<IndianaBormicPopup>(); }

// Null for an index outside the tiles made so far. updateNearTiles and closeTile rely on this to
// skip neighbours that are not on the board.
IndianaTile* IndianaBormicPopup::getTile(int index) const {
    if (index < 0 || index >= static_cast<int>(tiles.size())) return nullptr;
    return tiles.at(static_cast<std::size_t>(index));
}

platform::Sprite* IndianaBormicPopup::getBuffIcon(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(buffIcons.size())) return nullptr;
    return buffIcons[static_cast<std::size_t>(slot)];
}

void IndianaBormicPopup::initUI() {
    // A second call must not build another set of nodes or schedule the update again.
    if (background != nullptr) return;
    setName(kName);
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kBoardBackground, kBoardScreen);
    background->setName("BG");
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    // The order matters: initGoblin measures the bar that initBottom creates, and setTiles later
    // measures the picture that initTitle creates.
    initTitle();
    initBottom();
    initGoblin();
    scheduleUpdate();
}

void IndianaBormicPopup::initTitle() {
    const float width = kBoardBackground.width;
    const float top = kBoardBackground.height;
    boardLabel(background, Language::Lang("event_indiana_01"), 32.0f, "TITLE")->setPosition(width * 0.5f, top - 42.0f);
    auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); });
    close->setName("CLOSE");
    close->setPosition(width - 42.0f, top - 42.0f);
    background->addChild(close);

    titlePicture = ui_nodes::sprite(kBoardTitlePicture, kBoardScreen);
    titlePicture->setName("TITLE_PICTURE");
    // Anchored at its top edge, so the picture hangs down from y 1198 and its height decides where
    // the time label and the tiles go.
    titlePicture->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    titlePicture->setScaleX(2.05f);
    titlePicture->setScaleY(2.0f);
    titlePicture->setPosition(width * 0.5f, top - 90.0f);
    background->addChild(titlePicture);
    if (const InfoEventData* event =
            GameManager::getInstance().events().GetEventData(GameManager::GetEventType(static_cast<E_EVENTPOPUPTYPE>(kBoardEvent)))) {
        const std::string& address = event->getUrl1();
        // The text "null" in the record means that there is no picture to fetch. The bundled
        // picture stays up until a download succeeds. The callback holds a reference to the board,
        // so the object outlives the wait, and stillShown then decides whether it should still be
        // drawn on.
        if (address != "null") {
            // The loader names the file after the address and refuses names that are not plain.
            DataLoadingManager::getInstance()->resourceLoading("", address, [self = platform::RefPtr<IndianaBormicPopup>(this)](const std::string& path) {
                if (IndianaBormicPopup* board = stillShown(self)) board->drawCdn(path);
            });
        }
    }

    auto* info = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png",
                                                  [this](ZubNode::ZubButtonItem* sender) { onClick_Info(sender); });
    info->setName("INFO");
    info->setScale(0.9f);
    info->setPosition(50.0f, top - 42.0f);
    background->addChild(info);

    // The factor 2 repeats the vertical scale set above and has to change with it. A picture 200
    // high would end at 1198 - 400 = 798, which puts the time label at 822. setTiles works out the
    // same edge from the sprite itself.
    const float pictureBottom = top - 90.0f - titlePicture->getContentSize().height * 2.0f;
    ZubNode::ZubLabel* subtitle = boardLabel(background, Language::Lang("event_indiana_02"), 46.0f, "SUBTITLE");
    subtitle->enableOutline(platform::Color4B::BLACK, 1);
    subtitle->enableShadow();
    subtitle->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    subtitle->setPosition(width - 30.0f, top - 100.0f);
    ZubNode::ZubLabel* name = boardLabel(background, Language::Lang("event_indiana_01"), 40.0f, "EVENT_NAME");
    name->enableOutline(platform::Color4B::BLACK, 1);
    name->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    name->setAlignment(platform::TextHAlignment::RIGHT);
    // The name wraps to the subtitle's width less 40, so a subtitle 300 wide gives 260. The clamp
    // stops a very short subtitle from producing a negative width.
    name->setDimensions(std::max(subtitle->getContentSize().width - 40.0f, 0.0f), 0.0f);
    name->setPosition(width - 30.0f, top - 160.0f);
    timeLabel = boardLabel(background, Language::Lang("common_2073"), 24.0f, "TIME");
    timeLabel->setPosition(width * 0.5f, pictureBottom + 24.0f);
}

void IndianaBormicPopup::initBottom() {
    const platform::Size barSize(kBoardBackground.width * 0.98f, kBoardBackground.height * 0.09f);
    platform::Scale9Sprite* bar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", barSize, kBoardScreen);
    bar->setName("BOTTOM");
    // Half the bar's height plus 20 leaves its lower edge 20 above the bottom of the background.
    bar->setPosition(kBoardBackground.width * 0.5f, barSize.height * 0.5f + 20.0f);
    background->addChild(bar);
    // Kept because initGoblin stands the goblin on this bar's top edge.
    bottomBar = bar;

    platform::Scale9Sprite* keyBox =
        ui_nodes::panel("res/ui/common/common_id_bg_1.png", platform::Size(200.0f, 80.0f), kBoardScreen);
    keyBox->setName("KEY_BOX");
    keyBox->setPosition(130.0f, barSize.height * 0.5f);
    bar->addChild(keyBox);
    platform::Sprite* shovel = ui_nodes::sprite("res/icon/goods/reward_shovel.png", kBoardScreen);
    shovel->setScale(1.4f);
    shovel->setPosition(45.0f, 40.0f);
    keyBox->addChild(shovel);
    keyLabel = ui_nodes::outlinedLabel("0", 30.0f, platform::Color3B::WHITE);
    keyLabel->setName("KEYS");
    keyLabel->setPosition(125.0f, 40.0f);
    keyBox->addChild(keyLabel);

    stageLabel = boardLabel(bar, "", 30.0f, "STAGE");
    stageLabel->setPosition(barSize.width * 0.5f, barSize.height * 0.5f);

    exchangeButton = ZubNode::ZubSpriteButton::createScale9Sprite(
        "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1_off.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_ExchangeShop(sender); });
    exchangeButton->setName("EXCHANGE");
    exchangeButton->setTextureSize(platform::Size(180.0f, 78.0f));
    exchangeButton->setPosition(barSize.width - 110.0f, barSize.height * 0.5f);
    ZubNode::ZubLabel* text = ui_nodes::outlinedLabel(Language::Lang("common_2770"), 32.0f, platform::Color3B::WHITE);
    text->setMaxScaleWidth(100.0f);
    text->setPosition(105.0f, 39.0f);
    exchangeButton->addChild(text);
    platform::Sprite* coin = ui_nodes::sprite("res/icon/item/item_463.png", kBoardScreen);
    coin->setScale(0.8f);
    coin->setPosition(30.0f, 39.0f);
    exchangeButton->addChild(coin);
    bar->addChild(exchangeButton);

    // The icons start hidden and share one spot, because their widths are unknown until a picture
    // is set; drawBottom spreads them out. They hang on the background, above the bar, and not
    // inside it.
    for (int slot = 0; slot < kBuffIcons; ++slot) {
        platform::Sprite* icon = platform::Sprite::create();
        icon->setName("BUFF_" + std::to_string(slot));
        icon->setScale(1.4f);
        icon->setVisible(false);
        icon->setPosition(kBoardBackground.width - 50.0f, barSize.height + 60.0f);
        background->addChild(icon);
        buffIcons.push_back(icon);
    }
}

void IndianaBormicPopup::initGoblin() {
    goblinGroup = platform::Node::create();
    goblinGroup->setName("GOBLIN");
    goblinGroup->setVisible(false);
    // The group's y is the top edge of the bar: its centre plus half its height, about 78 + 58 =
    // 136. With the picture anchored at its foot, the goblin appears to stand on the bar.
    goblinGroup->setPosition(kBoardBackground.width * 0.2f, bottomBar->getPositionY() + bottomBar->getContentSize().height * 0.5f);
    background->addChild(goblinGroup, kBoardGoblinZ);
    goblinPicture = ui_nodes::sprite("res/mainquest/mainobj/main_object_1048.png", kBoardScreen);
    goblinPicture->setScale(2.0f);
    goblinPicture->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    goblinGroup->addChild(goblinPicture);
    const platform::Size bubbleSize(200.0f, 100.0f);
    goblinBubble = ui_nodes::panel("res/ui/common/common_id_talkbg_4.png", bubbleSize, kBoardScreen);
    goblinBubble->setName("BUBBLE");
    goblinBubble->setPosition(goblinPicture->getContentSize().width + 60.0f, goblinPicture->getContentSize().height);
    // The bubble is a child of the picture, so it takes on the picture's scale of 2, and its
    // position is given in the picture's unscaled units.
    goblinPicture->addChild(goblinBubble);
    goblinText = boardLabel(goblinBubble, "", 20.0f, "BUBBLE_TEXT");
    goblinText->setMaxScaleWidth(bubbleSize.width * 0.95f);
    goblinText->setPosition(bubbleSize.width * 0.5f, bubbleSize.height * 0.65f);
    goblinBuffIcon = platform::Sprite::create();
    goblinBuffIcon->setName("BUBBLE_BUFF");
    goblinBuffIcon->setScale(1.2f);
    goblinBuffIcon->setPosition(bubbleSize.width * 0.5f, bubbleSize.height * 0.3f);
    goblinBubble->addChild(goblinBuffIcon);
}

// Opens the board in two steps: it is put up hidden under a loading popup, and recvRead shows it
// once the server has answered. Drawing earlier would use whatever stage data UserInfo held before
// the read.
void IndianaBormicPopup::showPopup() {
    PopupBase::showPopup();
    // Shown with the read's reply.
    setVisible(false);
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Both callbacks share this object. It yields the board to draw on, or null when there is none
    // to draw on, and each outcome has to call end. When the read fails, recvRead is not called
    // and the board stays hidden.
    const OpeningRead<IndianaBormicPopup> opening(this);
    PacketManager::ZuvuvorTribe::readIndianaInfo(
        [opening](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (IndianaBormicPopup* board = opening.popup()) board->recvRead();
            opening.end();
        },
        [opening] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            opening.end();
        });
}

// Runs when the read has succeeded. The base showPopup is called a second time to undo the hiding
// done while the reply was awaited.
void IndianaBormicPopup::recvRead() {
    PopupBase::showPopup();
    drawInfo();
    UserInfo& user = UserInfo::getInstance();
    // The touch flag lives in UserInfo and outlasts the board. A board closed while its goblin was
    // fading may have left it off, so each successful opening turns it on again.
    user.setIndianaTouchEnabled(true);
    // The label keeps its first text until the countdown's first second.
    secondsLeft = static_cast<float>(user.getIndianaResetSecond());
    showNextStageAlert();
}

void IndianaBormicPopup::hidePopup() {
    // The countdown stops before the popup is hidden, so update does not go on redrawing the time
    // of a closed board.
    unscheduleUpdate();
    PopupBase::hidePopup();
}

// Gathers frame times into whole seconds. Subtracting 1 instead of resetting to zero keeps the
// remainder, so the countdown does not drift: 0.98 + 0.03 = 1.01 counts one second and carries
// 0.01 over. One call counts at most one second, so after a 3-second stall the label catches up
// over the next few frames.
void IndianaBormicPopup::update(float dt) {
    frameTime += dt;
    if (frameTime < 1.0f) return;
    frameTime -= 1.0f;
    secondsLeft -= 1.0f;
    drawTime();
}

void IndianaBormicPopup::drawTime() {
    const std::string time = ZubUtils::convertNumberToTime(secondsLeft, ZubUtils::FORM_TEXT_HOURS_MINUTES);
    // The same time string goes into the sentence and into ChangeLabel, and the sentence must be
    // set first so that the coloured part matches text already in the label.
    timeLabel->setString(ZubUtils::format(Language::Lang("common_2073").c_str(), time));
    ZubUtils::ChangeLabel(timeLabel, time, kBoardTimeColour, false, true);
}

void IndianaBormicPopup::drawCdn(const std::string& path) {
    // An empty path leaves the bundled picture in place.
    if (path.empty() || titlePicture == nullptr) return;
    titlePicture->setTexture(path);
}

void IndianaBormicPopup::drawInfo() {
    const UserInfo& user = UserInfo::getInstance();
    // Tiles get their data first, because updateNearTiles reads each tile's type, index and
    // neighbours.
    setTiles(user.getIndianaStageIdx(), user.getIndianaGroupIdx());
    updateNearTiles();
    drawBottom();
}

// Lays out the tiles for one stage and group, starting a fixed distance below the title picture.
// The first call creates the tiles; later calls on a full board give the existing ones new data,
// so no nodes pile up.
void IndianaBormicPopup::setTiles(int stage, int group) {
    const float pictureBottom =
        titlePicture->getPositionY() - titlePicture->getContentSize().height * titlePicture->getScaleY();
    const platform::Vec2 origin(kBoardBackground.width * 0.12f, pictureBottom + 70.0f);
    const EventBattleTables& tables = GameManager::getInstance().eventBattles();
    const bool reuse = static_cast<int>(tiles.size()) == IndianaTile::kTiles;
    for (int index = 0; index < IndianaTile::kTiles; ++index) {
        // Records are numbered from 1 and tiles from 0, so tile 0 takes record 1.
        InfoIndianaRandom* record = tables.GetInfoIndianaRandom(stage, group, index + 1);
        IndianaTile* tile = reuse ? tiles.at(static_cast<std::size_t>(index)) : IndianaTile::create();
        if (tile == nullptr) continue;
        if (!reuse) {
            tile->setName("TILE_" + std::to_string(index));
            background->addChild(tile);
            tiles.pushBack(tile);
        }
        tile->setData(origin, record, index);
        // The goblin tile shows a count of its own, which is refreshed after its data is set.
        if (tile->getType() == IndianaTile::kGoblin) tile->updateGoblinCount();
    }
}

// Derives what each tile does to its neighbours from the unlocked, cleared and closed marks in
// UserInfo. An unlocked ordinary tile opens neighbours that are not marked closed. An unlocked
// monster closes its neighbours until it is cleared, and then opens them whatever their mark. A
// monster still locked releases neighbours that were marked closed. A locked ordinary tile changes
// nothing.
void IndianaBormicPopup::updateNearTiles() {
    const UserInfo& user = UserInfo::getInstance();
    for (IndianaTile* tile : tiles) {
        const int index = tile->getIndex();
        const bool unlocked = user.getIndianaTileUnlocked(index);
        const bool cleared = user.getIndianaTileCleared(index);
        for (int near : tile->getNearTileIdx()) {
            IndianaTile* neighbour = getTile(near);
            if (neighbour == nullptr) continue;
            if (unlocked && !tile->isMonster()) {
                // A goblin not yet done opens nothing around it.
                if (tile->getType() == IndianaTile::kGoblin && !cleared) break;
                if (!user.getIndianaTileClosed(near)) neighbour->openTile(false);
            } else if (unlocked && cleared) {
                // Opened without looking at the closed mark, since the mark may come from this
                // very monster before it was cleared.
                neighbour->openTile(true);
            } else if (unlocked) {
                closeTile(near);
            } else if (tile->isMonster() && user.getIndianaTileClosed(near)) {
                // The mark is removed before initTile so that the tile is set up again as not
                // closed. Later tiles in this same pass already see the new mark.
                UserInfo::getInstance().setIndianaTileClosed(near, false);
                neighbour->initTile();
            }
        }
    }
    // A second pass lets living monsters have the last word. Suppose tile 3 is an uncleared
    // monster, tile 5 a cleared one, and both have tile 4 as a neighbour: the first pass closes 4
    // for tile 3 and then opens it for tile 5. Closing it again here makes the result independent
    // of tile order.
    for (IndianaTile* tile : tiles) {
        const int index = tile->getIndex();
        if (!tile->isMonster() || !user.getIndianaTileUnlocked(index) || user.getIndianaTileCleared(index)) continue;
        for (int near : tile->getNearTileIdx()) closeTile(near);
    }
}

// Accepts neighbour indexes that fall outside the board and ignores them.
void IndianaBormicPopup::closeTile(int index) {
    if (IndianaTile* tile = getTile(index)) tile->closeTile();
}

void IndianaBormicPopup::drawBottom() {
    const UserInfo& user = UserInfo::getInstance();
    keyLabel->setString(ZubUtils::format("%d", user.getIndianaKeyCount()));
    stageLabel->setString(ZubUtils::format("%s %d", Language::Lang("common_449"), user.getIndianaStageIdx()));
    const std::vector<std::pair<int, float>> buffs = user.getIndianaBuffList();
    for (int slot = 0; slot < kBuffIcons; ++slot) {
        platform::Sprite* icon = buffIcons[static_cast<std::size_t>(slot)];
        // Slots past the end of the buff list, and entries whose id is not positive, are hidden.
        // This also clears icons left from an earlier draw.
        const bool held = slot < static_cast<int>(buffs.size());
        const int buffIdx = held ? buffs[static_cast<std::size_t>(slot)].first : 0;
        icon->setVisible(buffIdx > 0);
        if (!icon->isVisible()) continue;
        // The frame is set before the position because the spacing uses the new picture's width.
        // Icons run leftwards from x 692: with pictures 50 wide, slots 0, 1 and 2 sit at 692, 632
        // and 572. The width is the unscaled one, although the icons are drawn at 1.4.
        icon->setSpriteFrame(ZubUtils::format("%d.png", buffIdx));
        icon->setPositionX(kBoardBackground.width - 50.0f -
                           static_cast<float>(slot) * (icon->getContentSize().width + 10.0f));
    }
}

void IndianaBormicPopup::updateGoblinCount() {
    for (IndianaTile* tile : tiles) {
        if (tile->getType() != IndianaTile::kGoblin) continue;
        tile->updateGoblinCount();
        // The search stops at the first goblin tile, so a second one would not be refreshed here.
        return;
    }
}

// Also answers false before initGoblin has made the group.
bool IndianaBormicPopup::isGoblinVisible() const { return goblinGroup != nullptr && goblinGroup->isVisible(); }

// Shows the goblin with a spoken line and the picture of the buff, then fades it out. Tile touches
// are blocked from here until the fade ends. An id of zero or less means there is no buff to show,
// and nothing changes.
void IndianaBormicPopup::drawGoblin(int buffIdx) {
    if (buffIdx <= 0) return;
    const std::vector<int> drawn = ZubUtils::getRandom(1, 6, 10);
    const int line = drawn.empty() ? 6 : drawn.front();
    goblinText->setString(Language::Lang(ZubUtils::format("event_indiana_%02d", line).c_str()));
    UserInfo::getInstance().setIndianaTouchEnabled(false);
    // Actions from an earlier goblin are stopped first. Its closing step would otherwise hide the
    // new goblin halfway through and turn touches back on too early.
    goblinGroup->stopAllActions();
    goblinPicture->stopAllActions();
    goblinBubble->stopAllActions();
    goblinGroup->setVisible(true);
    // An earlier fade leaves the picture and the bubble at zero opacity, so both are restored
    // before they are shown again.
    goblinPicture->setOpacity(255);
    goblinBubble->setOpacity(255);
    goblinBuffIcon->setSpriteFrame(ZubUtils::format("%d.png", buffIdx));
    goblinBubble->runAction(
        platform::Sequence::create(platform::DelayTime::create(kGoblinShown), platform::FadeOut::create(kGoblinFade)));
    // Picture and bubble fade side by side with the same timings, but just the picture's sequence
    // ends with the step that hides the group and re-enables touches. Dropping that step would
    // leave the tiles blocked until the board is next opened.
    goblinPicture->runAction(platform::Sequence::create(
        platform::DelayTime::create(kGoblinShown), platform::FadeOut::create(kGoblinFade), platform::CallFunc::create([this] {
            goblinGroup->setVisible(false);
            UserInfo::getInstance().setIndianaTouchEnabled(true);
        })));
}

// Offers the move to the next stage shortly after the board appears, if nextStageAlert is set. The
// flag is cleared when the alert comes up, so one setting leads to one offer.
void IndianaBormicPopup::showNextStageAlert() {
    if (!nextStageAlert) return;
    runAction(platform::Sequence::create(platform::DelayTime::create(kNextStageDelay), platform::CallFunc::create([this] {
        nextStageAlert = false;
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang(kBoardAlertTitle),
                                                    Language::Lang("common_3283"),
                                                    [self = platform::RefPtr<IndianaBormicPopup>(this)] {
                                                        // The player may take a while to answer, so the
                                                        // callback holds a counted reference and checks
                                                        // stillShown before it acts.
                                                        askNextStage([self] {
                                                            if (IndianaBormicPopup* board = stillShown(self)) board->NextStage();
                                                        });
                                                    },
                                                    {});
    })));
}

// Runs go at once when no reward remains on the current stage and group; otherwise it asks for a
// second confirmation, and go runs if the player agrees. Declining has no handler, so the stage
// stays as it is. The caller's alert invokes this without capturing the board, so it must remain
// static.
void IndianaBormicPopup::askNextStage(std::function<void()> go) {
    const UserInfo& user = UserInfo::getInstance();
    if (!GameManager::GetIndianaRemainReward(user.getIndianaStageIdx(), user.getIndianaGroupIdx())) {
        go();
        return;
    }
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang(kBoardAlertTitle),
                                                Language::Lang("event_indiana_11"), std::move(go), {});
}

void IndianaBormicPopup::NextStage() { sendNextStage(UserInfo::getInstance().getIndianaTileNum()); }

// Reports the stage as finished and replaces the board when the server agrees. On failure the
// loading popup goes away and the current board stays up.
void IndianaBormicPopup::sendNextStage(int tileNum) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The stage is drawn anew on a new board; a board closed meanwhile is not brought back.
    PacketManager::ZuvuvorTribe::finishIndianaTile(
        tileNum, 2, UserInfo::getInstance().getIndianaDiedList(),
        [held = platform::RefPtr<IndianaBormicPopup>(getOpen())](const char*) {
            // The loading popup is hidden before the early return below; otherwise it would remain
            // on screen when the board had been closed meanwhile.
            PopupManager::getInstance()->hideLoadingPopup(false);
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (hud == nullptr || stillShown(held) == nullptr) return;
            // The old popups are closed before the new board is made and added, so the new one is
            // not swept away with them.
            hud->allPopupClose(false);
            if (IndianaBormicPopup* board = create()) hud->addPopup(board, true);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void IndianaBormicPopup::onClick_CloseBtn(ZubNode::ZubButtonItem*) {
    buttonSound();
    hidePopup();
    // The event list is made visible again if the HUD still has one, which returns the player to
    // it.
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        if (EventPopup* list = hud->getEventPopup()) list->setVisible(true);
    }
}

void IndianaBormicPopup::onClick_ExchangeShop(ZubNode::ZubButtonItem*) {
    buttonSound();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->showEventCoinShopPopup(static_cast<E_NpcShopType>(kBoardCoinShop));
}

void IndianaBormicPopup::onClick_Info(ZubNode::ZubButtonItem*) {
    buttonSound();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // The guide is added to the HUD only if it could be created.
    if (GuidePopup* guide = GuidePopup::create(kBoardGuide)) hud->addPopup(guide, true);
}
