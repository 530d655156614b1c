/*
 * Builds and runs the board on which a town's quest giver shows its offer, from registration with
 * the HUD to the reply that fills the cells. Opening stores town and npc, looks up their record in
 * the world tables, shows the board and sends a read. The reply looks the record up again, starts
 * the one second redraw and draws title, portrait, price and list. The town, npc and questRecord
 * fields are the shared state that the drawing, the arrows and the reroll messages work from.
 * Replies find the board through the HUD instead of a captured pointer.
 */
#include "features/town/town_quest_popup.h"

#include <cmath>

#include "data/game_manager.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "features/town/cell_quest.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_town_quests.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "scene/town/town.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"

namespace {

constexpr const char* kTownQuestScreen = "TownQuestPopup";
constexpr const char* kTownQuestFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kTownQuestButton = "res/ui/common/common_btn_1.png";
constexpr const char* kTownQuestArrow = "res/ui/common/common_arrow_9.png";
const platform::Size kTownQuestChangeSize(184.0f, 70.0f);
// Height of the panel the list leaves free. initUI puts the list's bottom at 130, so 70 of the 200
// remain above it for title and close button: a panel of 700 gives a list of 500, from 130 to 630.
constexpr float kTownQuestListMargin = 200.0f;
constexpr float kTownQuestArrowBounce = 5.0f;

// The HUD builds one, hidden, when the main scene starts.
const bool townQuestPopupSlot = [] {
    // Runs while the namespace constants are initialised; the bool only gives the call a variable
    // to belong to. The name is the key getPrebuilt is asked for later, so it must stay equal to
    // kTownQuestScreen.
    GameSceneUI::SetPrebuiltFactory("TownQuestPopup", []() -> platform::Node* { return TownQuestPopup::create(); });
    return true;
}();

// The HUD's quest shortcuts and the quest NPCs open the board through this.
const bool townQuestOpenerSet = [] {
    GameSceneUI::SetTownQuestOpener([](PopupBase* board, int townIdx, int npcNum) {
        // The HUD passes the base type; a null pointer or another kind of popup fails the cast and
        // nothing opens.
        if (auto* quests = dynamic_cast<TownQuestPopup*>(board)) quests->showPopup(townIdx, npcNum);
    });
    return true;
}();

}  // namespace

// Looked up afresh on every call, so callbacks that run later need not hold a board pointer. A
// missing HUD, a missing board and a hidden board all give null.
TownQuestPopup* shownTownQuestBoard() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* board = hud != nullptr ? dynamic_cast<TownQuestPopup*>(hud->getPrebuilt(kTownQuestScreen)) : nullptr;
    return board != nullptr && board->isVisible() ? board : nullptr;
}

namespace {

// Null both when the tables have no such npc and when the entry is not an InfoNpcQuest, so callers
// need just one null test.
InfoNpcQuest* townQuestRecordOf(int town, int npc) {
    return dynamic_cast<InfoNpcQuest*>(GameManager::getInstance().world().GetNpcInfo(E_NPCTYPE::QUEST, town, npc));
}

ZubNode::ZubSpriteButton* townQuestArrow(bool forward, const ZubNode::ZubSpriteButton::Listener& press) {
    ZubNode::ZubSpriteButton* arrow = ZubNode::ZubSpriteButton::createSprite(kTownQuestArrow, press);
    arrow->setName(forward ? "nextArrow" : "prevArrow");
    // Both arrows share one picture; a negative x scale mirrors it for the backward one.
    if (!forward) arrow->setScaleX(-1.0f);
    return arrow;
}

// Reads the arrow's position once as home, so it must be called after setPosition. Both moves go
// to absolute points, which keeps the endless 0.75 second cycle from drifting, but an arrow moved
// later would be pulled back to the old home.
void townQuestBounce(platform::Node* arrow, float outward) {
    const platform::Vec2 home = arrow->getPosition();
    const platform::Vec2 out(home.x + outward, home.y);
    arrow->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::MoveTo::create(0.5f, out), platform::MoveTo::create(0.25f, home))));
}

}  // namespace

TownQuestPopup* TownQuestPopup::create() {
    auto* popup = new TownQuestPopup;
    // Until autorelease the popup belongs to this function, so a failed init has to delete it
    // here.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    // Found by name, as the scenarios and the HUD's lookups do.
    popup->setName("TownQuestPopup");
    popup->autorelease();
    return popup;
}

void TownQuestPopup::initUI() {
    const float width = visibleSize.width;
    const float height = visibleSize.height - GameSceneUI::currentTopBarHeight();

    background = ui_nodes::sprite(GameManager::GetTownNpcBgPath(2, 0), kTownQuestScreen);
    background->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    background->setScale(2.0f);
    background->setPosition(width * 0.5f, height);
    addChild(background);
    // This is the size before scaling. Children of the background are placed in these units and
    // inherit its scale of 2, so the portrait, itself scaled by 2, appears at four times its
    // picture size.
    const platform::Size back = background->getContentSize();
    portrait = ui_nodes::sprite("res/ui/town/town_npc_shop1.png", kTownQuestScreen);
    ui_nodes::nearestClamped(portrait);
    portrait->setScale(2.0f);
    portrait->setPosition(back.width * 0.3f, back.height * 0.5f);
    background->addChild(portrait);
    textBubble = ui_nodes::panel("res/ui/town/town_text_bg.png", platform::Size(200.0f, 150.0f), kTownQuestScreen);
    textBubble->setScale(0.8f);
    textBubble->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    textBubble->setPosition(back.width * 0.55f, back.height * 0.5f);
    background->addChild(textBubble);
    platform::Sprite* sign = ui_nodes::sprite("res/ui/worldmap/town.png", kTownQuestScreen);
    ui_nodes::nearestClamped(sign);
    sign->setScale(1.4f);
    sign->setPosition(100.0f, 95.0f);
    textBubble->addChild(sign);
    ZubNode::ZubSpriteButton* region =
        ZubNode::ZubSpriteButton::create(kTownQuestButton, [this](ZubNode::ZubButtonItem*) { onClick_Region(); });
    region->setTextureSize(platform::Size(170.0f, 50.0f));
    region->createLabel(Language::Lang("common_2731"), kTownQuestFont, 22, platform::Color3B::WHITE);
    region->setName("regionBtn");
    region->setPosition(100.0f, 30.0f);
    textBubble->addChild(region);

    // The panel fills what the background leaves. The factor 2 repeats the background's scale and
    // must change with it: a height of 1200 and a picture 200 high leave 800.
    const float panelHeight = height - back.height * 2.0f;
    panel = ui_nodes::panel("res/ui/town/town_bg.png", platform::Size(width, panelHeight), kTownQuestScreen);
    panel->setContentSize(platform::Size(width, panelHeight));
    panel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    panel->setPosition(width * 0.5f, 0.0f);
    addChild(panel);

    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { onClick_Close(); });
    close->setName("close");
    close->setPosition(width - 40.0f, panelHeight - 40.0f);
    panel->addChild(close, 2);
    closeButton = close;

    titleLabel = ui_nodes::label(Language::Lang("common_836"), kTownQuestFont, 30, platform::Color3B(247, 245, 235));
    titleLabel->enableOutline(platform::Color4B::BLACK, 1);
    titleLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    titleLabel->setMaxScaleWidth(width - 300.0f);
    titleLabel->setPosition(width * 0.5f, panelHeight * 0.96f);
    panel->addChild(titleLabel);

    const platform::Size listSize(width, panelHeight - kTownQuestListMargin);
    const float listBottom = 130.0f;
    platform::Scale9Sprite* frame = ui_nodes::panel("res/ui/arena/arena_icon_bg.png", listSize, kTownQuestScreen);
    frame->setContentSize(listSize);
    frame->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    frame->setPosition(0.0f, listBottom);
    panel->addChild(frame);
    listView = platform::ScrollView::create(listSize);
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setPosition(0.0f, listBottom);
    panel->addChild(listView, 1);
    // The index in cells is also the slot in the quest giver's offer, while the node names count
    // from 1. A cell that can't be created leaves its slot null, which is why the loops over cells
    // test for null.
    for (int slot = 0; slot < kCells; ++slot) {
        CellQuest* cell = CellQuest::create();
        if (cell == nullptr) continue;
        cell->setName("questCell_" + std::to_string(slot + 1));
        cell->setVisible(false);
        listView->getContainer()->addChild(cell);
        cell->setScrollView(listView);
        cells[static_cast<std::size_t>(slot)] = cell;
    }
    emptyLabel = ui_nodes::label(Language::Lang("common_656"), kTownQuestFont, 30, platform::Color3B(94, 72, 50));
    emptyLabel->setPosition(width * 0.5f, listBottom + listSize.height * 0.5f);
    emptyLabel->setVisible(false);
    panel->addChild(emptyLabel, 2);

    const float arrowY = listBottom + listSize.height * 0.5f;
    ZubNode::ZubSpriteButton* previous = townQuestArrow(false, [this](ZubNode::ZubButtonItem*) { onClick_Arrow(false); });
    previous->setPosition(30.0f, arrowY);
    panel->addChild(previous, 3);
    // Negative for the left arrow, so that both arrows swing towards the outer edge.
    townQuestBounce(previous, -kTownQuestArrowBounce);
    ZubNode::ZubSpriteButton* next = townQuestArrow(true, [this](ZubNode::ZubButtonItem*) { onClick_Arrow(true); });
    next->setPosition(width - 30.0f, arrowY);
    panel->addChild(next, 3);
    townQuestBounce(next, kTownQuestArrowBounce);

    const float captionY = 95.0f;
    captionLabel = ui_nodes::label(Language::Lang("common_673"), kTownQuestFont, 22, platform::Color3B(94, 72, 50));
    captionLabel->setPosition(120.0f, captionY);
    panel->addChild(captionLabel);
    timeLabel = ui_nodes::label("00:00", kTownQuestFont, 24, platform::Color3B(94, 72, 50));
    timeLabel->setPosition(120.0f, captionY - 28.0f);
    panel->addChild(timeLabel);

    // Both buttons share this handler; onClick_Change tells them apart by the sender.
    const auto change = [this](ZubNode::ZubButtonItem* sender) { onClick_Change(sender); };
    videoButton = GameButton::create(GameButton::TYPE_TEXT_GEM_AMOUNT, kTownQuestChangeSize, change);
    videoButton->setButtonType(GameButton::TYPE_ADS);
    if (videoButton->label != nullptr) videoButton->label->setMaxScaleWidth(115.0f);
    videoButton->setName("BUTTON2");
    videoButton->setPosition(width - 120.0f, captionY - 15.0f);
    panel->addChild(videoButton);
    // The type given here is neither of the two that drawTime switches between, so the first
    // drawTime with a record sets style, text and width limit whatever the timer says.
    changeButton = GameButton::create(GameButton::TYPE_TEXT_GEM_AMOUNT, kTownQuestChangeSize, change);
    if (changeButton->label != nullptr) changeButton->label->setMaxScaleWidth(115.0f);
    changeButton->setName("BUTTON1");
    // Comes to width - 312, which is 192 left of the video button; with both 184 wide, a gap of 8
    // stays between them.
    changeButton->setPosition(width - 120.0f - kTownQuestChangeSize.width * 0.5f - 100.0f, captionY - 15.0f);
    panel->addChild(changeButton);
}

void TownQuestPopup::showPopup(int townIdx, int npcNum) {
    setNpc(townIdx, npcNum);
    questRecord = townQuestRecordOf(townIdx, npcNum);
    if (questRecord == nullptr) return;
    // The board is shown before the read goes out because the reply draws only on a visible board.
    // The cells get their quests from that reply, not here.
    PopupBase::showPopup();
    sendReadNpcQuestList();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(true);
}

void TownQuestPopup::hidePopup() {
    PopupBase::hidePopup();
    // Stops the per-second redraw; recvReadNpcQuestList starts it again after the next opening.
    // The updating flag is changed alongside each schedule call, so the two must stay paired.
    unscheduleUpdate();
    updating = false;
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
}

void TownQuestPopup::removePopup() { PopupBase::removePopup(); }

void TownQuestPopup::update(float dt) {
    if (town == 0) return;
    updateSeconds += dt;
    if (updateSeconds < 1.0f) return;
    // Subtracts a second instead of clearing, so the surplus counts towards the next one: 0.98
    // plus a frame of 0.05 redraws and keeps 0.03. The waits are not counted down here; drawTime
    // reads them from the record.
    updateSeconds -= 1.0f;
    drawTime();
}

// Each outcome takes the loading screen down once: an open board does it in recvReadNpcQuestList,
// a closed one in the callback, and a failed read in the second callback, which draws nothing.
void TownQuestPopup::sendReadNpcQuestList() {
    const MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.showLoading);
    // The board lives as long as the HUD; a reply after it was closed leaves it alone but still
    // marks the quest givers of the field with the offer it stored.
    PacketManager::TownQuests::readNpcQuest(
        static_cast<unsigned int>(town), static_cast<unsigned int>(npc),
        [](const char*) {
            if (TownQuestPopup* shown = shownTownQuestBoard()) {
                shown->recvReadNpcQuestList();
                return;
            }
            MessageScreens::call(PacketManager::screens().hideLoading);
            if (Town* shownTown = Town::getInstance()) shownTown->drawQuestNpcAlarm();
        },
        [] { MessageScreens::call(PacketManager::screens().hideLoading); });
}

void TownQuestPopup::recvReadNpcQuestList() {
    MessageScreens::call(PacketManager::screens().hideLoading);
    // Looked up again for the town and npc the board holds now; the reply's text is not used. This
    // has to precede drawInfo, which draws from questRecord.
    questRecord = townQuestRecordOf(town, npc);
    scheduleUpdate();
    updating = true;
    updateSeconds = 0.0f;
    drawInfo();
    if (Town* shownTown = Town::getInstance()) shownTown->drawQuestNpcAlarm();
}

void TownQuestPopup::setPortrait() {
    if (portrait == nullptr || questRecord == nullptr) return;
    const std::string picture = GameManager::GetTownNpcIconPath(questRecord->getNpcType(), questRecord->getSpineId(), 0);
    // An empty path keeps the picture already shown. The filter call below is repeated because
    // initUI applied it to the first picture.
    if (!picture.empty()) portrait->setTexture(picture);
    ui_nodes::nearestClamped(portrait);
}

// Does nothing until initUI has made the title. A town without a record gets an empty name, and a
// missing quest record hides the cells while drawTime hides captions and buttons.
void TownQuestPopup::drawInfo() {
    if (titleLabel == nullptr) return;
    const InfoTown* shown = GameManager::getInstance().world().GetTownInfo(town);
    titleLabel->setString(
        ZubUtils::format(Language::Lang("common_211").c_str(), shown != nullptr ? shown->getTownName().c_str() : ""));
    if (questRecord == nullptr) {
        setQuestListVisible(false);
        drawTime();
        return;
    }
    setPortrait();
    // Needed although drawTime also sets a price: drawTime does so only when the button changes
    // type, so after a gem reroll that leaves the timer running the raised price comes from here.
    changeButton->setPriceText(static_cast<std::uint32_t>(getChangePrice()), 0.0f);
    drawTime();
    drawListInfo(true);
}

void TownQuestPopup::onClick_Close() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    hidePopup();
}

// Slots 0 to 4 are valid; -1 or 5 gives null, and so does a slot whose cell was never created.
CellQuest* TownQuestPopup::getCell(int slot) const {
    if (slot < 0 || slot >= kCells) return nullptr;
    return cells[static_cast<std::size_t>(slot)];
}
