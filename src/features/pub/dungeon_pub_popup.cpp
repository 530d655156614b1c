/*
 * Drives the entry screen of the pub dungeon, where the player picks a stage, sees its monsters
 * and rewards, and starts. initUI builds the fixed widgets and the stage markers once, each block
 * placed from the edge of the one above it. showPopup picks a starting stage, and from then on a
 * change of selectedStage goes through drawUI, which refreshes the title, markers, start button
 * and both lists. Starting stores the stage in UserInfo and opens the entry popup, which reports a
 * deck change back through onChangeDeck. hidePopup acts on that flag when the player leaves.
 */
#include "features/pub/dungeon_pub_popup.h"

#include <algorithm>
#include <new>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/info_pub_dungeon_reward.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/info_pub_dungeon_tile_group.h"
#include "data/pub/pub_tables.h"
#include "data/rewards/struct_reward.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/monsters/monster_popup.h"
#include "features/pub/dungeon_pub_stage.h"
#include "features/tutorial/guide_popup.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/input/event_listener_touch.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kPubDungeonScreen = "pub dungeon";
constexpr const char* kPubDungeonFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kPubDungeonMonsterColumns = 5;
constexpr int kPubDungeonCells = 10;
constexpr int kPubDungeonRewardEntries = 5;
const platform::Size kPubDungeonPanel(704.0f, 1248.0f);

void pubDungeonSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

// Both edges come from the bounding box, which lies in the parent's coordinates and includes
// anchor and scale. A node must therefore have its final size, anchor and position before another
// is placed against it.
float bottomOf(const platform::Node* node) { return node->getBoundingBox().getMinY(); }
float topOf(const platform::Node* node) { return node->getBoundingBox().getMaxY(); }

ZubNode::ZubLabel* pubDungeonText(const std::string& key, float size) {
    ZubNode::ZubLabel* label = ui_nodes::label(Language::Lang(key.c_str()), kPubDungeonFont, size, platform::Color3B::WHITE);
    label->enableOutline(platform::Color4B::BLACK, 1);
    return label;
}

platform::ScrollView* pubDungeonList(float width, float height, const char* name) {
    platform::ScrollView* list = platform::ScrollView::create(platform::Size(width, height));
    list->setName(name);
    list->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    list->setBounceable(false);
    return list;
}

// Content narrower than the view is centred and holds still; wider content drags.
void fitPubDungeonList(platform::ScrollView* list, float contentWidth, float shift) {
    const platform::Size view = list->getViewSize();
    // The container size has to be set before the offset, because getMinContainerOffset depends on
    // it. With a view of 674 and content of 400, the 274 left over is halved to 137 and `shift` is
    // added. Content exactly as wide as the view counts as wide: it starts at zero, keeps its
    // touches, and `shift` is ignored.
    list->setContainerSize(platform::Size(contentWidth, view.height));
    const bool narrow = contentWidth < view.width;
    if (platform::EventListenerTouchOneByOne* touches = list->getTouchListener()) touches->setEnabled(!narrow);
    list->setContentOffset(narrow ? platform::Vec2(list->getMinContainerOffset().x / 2.0f + shift, 0.0f)
                                  : platform::Vec2::ZERO,
                           false);
}

// A divider at `dividerY`, its heading 50 below, and a list of that height `gap` below the heading.
platform::ScrollView* pubDungeonSection(platform::Node& panel, float dividerY, const char* heading, float gap,
                                        float height, const char* name) {
    const float width = panel.getContentSize().width;
    platform::Scale9Sprite* divider = ui_nodes::panel("res/ui/unit/unit_popup_line_1.png", kPubDungeonScreen);
    divider->setContentSize(platform::Size(width - 24.0f, divider->getContentSize().height));
    divider->setPosition(width / 2.0f, dividerY);
    panel.addChild(divider);
    ZubNode::ZubLabel* label = pubDungeonText(heading, 24.0f);
    label->setPosition(width / 2.0f, dividerY - 50.0f);
    panel.addChild(label);
    platform::ScrollView* list = pubDungeonList(width - 30.0f, height, name);
    // The list is placed by its lower edge, so its own height is subtracted as well as the gap
    // under the heading.
    list->setPosition(15.0f, bottomOf(label) - gap - height);
    panel.addChild(list);
    return list;
}

}  // namespace

DungeonPubPopup* DungeonPubPopup::create() { return initSharedPopup(new (std::nothrow) DungeonPubPopup); }

DungeonPubPopup::~DungeonPubPopup() {
    stages.clear();
    // The cells go before shownMonsters, since each cell's info points at one of those copies.
    monsterCells.clear();
    shownMonsters.clear();
    rewardCells.clear();
}

void DungeonPubPopup::initUI() {
    const platform::Size size = getContentSize();
    panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kPubDungeonPanel, kPubDungeonScreen);
    panel->setName("panel");
    panel->setPosition(size.width / 2.0f, size.height / 2.0f - 30.0f);
    addChild(panel);
    const float W = kPubDungeonPanel.width;
    const float H = kPubDungeonPanel.height;

    title = pubDungeonText("str_pirupub_91", 32.0f);
    title->setPosition(W / 2.0f, H - 40.0f);
    panel->addChild(title);
    closeButton = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [this](ZubNode::ZubButtonItem* button) { onClick_Close(button); });
    closeButton->setName("close");
    closeButton->setPosition(W - 40.0f, H - 40.0f);
    panel->addChild(closeButton);

    platform::Sprite* picture = ui_nodes::sprite("res/ui/dungeon/pirupub_art.png", kPubDungeonScreen);
    picture->setScale(2.0f);
    picture->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    picture->setPosition(W / 2.0f, 1162.5f);
    panel->addChild(picture);

    ZubNode::ZubLabel* description = pubDungeonText("str_pirupub_92", 22.0f);
    // The text wraps at this width and the height of 0 leaves it free to grow. As the label is
    // anchored at its bottom right, longer translations grow upwards, and the info button and name
    // placed on its top edge move with them.
    description->setDimensions(W - 40.0f, 0.0f);
    description->setAlignment(platform::TextHAlignment::RIGHT);
    description->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    description->setPosition(W - 42.5f, bottomOf(picture) + 35.0f);
    panel->addChild(description);

    auto* help = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png",
                                                  [this](ZubNode::ZubButtonItem* button) { onClick_Info(button); });
    help->setName("info");
    help->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    help->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    help->setPosition(W - 40.0f, topOf(description) + 10.0f);
    panel->addChild(help);
    ZubNode::ZubLabel* name = ui_nodes::outlinedLabel(Language::Lang("str_pirupub_91"), 44.0f, platform::Color3B::WHITE);
    name->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // Measured from the info button's box, so the button needs its anchor and position first.
    name->setPosition(help->getBoundingBox().getMinX() - 10.0f, help->getBoundingBox().getMidY());
    panel->addChild(name);

    stageTitle = pubDungeonText("common_927", 24.0f);
    stageTitle->setName("stageTitle");
    stageTitle->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // The picture's lower edge is the reference for the description above it and for the title
    // here, from which the stage, monster and reward lists follow downwards. Moving the picture
    // moves them all.
    stageTitle->setPosition(W / 2.0f, bottomOf(picture) - 50.0f);
    panel->addChild(stageTitle);

    stageList = pubDungeonList(W - 30.0f, 85.0f, "stages");
    stageList->setPosition(15.0f, bottomOf(stageTitle) - 15.0f - 85.0f);
    panel->addChild(stageList);

    // The stage list ends 100 below the title's lower edge, so this divider lies 27.5 under it.
    // The reward section hangs in turn from the monster list's position, which fixes the order of
    // these two calls.
    monsterList = pubDungeonSection(*panel, stageTitle->getPositionY() - 127.5f, "common_567", 10.0f, 165.0f, "monsters");
    rewardList = pubDungeonSection(*panel, monsterList->getPositionY() - 20.0f, "common_1809", 20.0f, 85.0f, "rewards");

    bottomPanel = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(684.0f, 144.0f),
                                  kPubDungeonScreen);
    bottomPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomPanel->setPosition(W / 2.0f, 34.0f);
    panel->addChild(bottomPanel);
    startButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(286.0f, 108.0f),
                                     [this](ZubNode::ZubButtonItem* button) { onClick_StartBtn(button); });
    if (startButton != nullptr) {
        startButton->setName("start");
        startButton->setText(Language::Lang("common_1224"), 0.0f);
        // A child of the bottom panel, so the position is within its 684 by 144 and not within the
        // main panel.
        startButton->setPosition(684.0f / 2.0f, 144.0f * 0.47f);
        bottomPanel->addChild(startButton);
    }
    // Comes after stageList exists, as the markers are added to it. They are made only here;
    // drawUI later just switches them between clicked and normal.
    buildStageRow();
}

void DungeonPubPopup::buildStageRow() {
    const int count = GameManager::getInstance().pub().GetInfoPubDungeonMaxStage();
    if (count < 1) return;
    // An index from 0, not a stage number: a stored max stage of 3 among 10 gives index 3, so
    // stages 1 to 4 are open. The cap matters once every stage is reached: 10 of 10 gives index 9.
    const int lastOpen = std::min(static_cast<int>(UserInfo::getInstance().getPubDungeonMaxStage()), count - 1);
    for (int i = 0; i < count; ++i) {
        DungeonPubStage* marker =
            DungeonPubStage::create(i + 1, i <= lastOpen, stageList, [this](int stage) { onClick_Stage(stage); });
        if (marker == nullptr) continue;
        const float w = marker->getContentSize().width;
        marker->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        // Markers are two widths apart from centre to centre, which leaves a gap of one width. At
        // a width of 50 the centres are 85, 185 and 285; 42.5 is half the list's height.
        marker->setPosition(60.0f + w / 2.0f + 2.0f * w * static_cast<float>(i), 42.5f);
        stageList->addChild(marker, 2);
        stages.pushBack(marker);
    }
    if (stages.empty()) return;
    const float firstX = stages.front()->getPositionX();
    const float lastX = stages.back()->getPositionX();
    // A marker that failed to be created is not in `stages`, so the vector can be shorter than
    // `count`; the clamp keeps the index inside it.
    const float progressX = stages.at(static_cast<std::size_t>(std::clamp(lastOpen, 0, static_cast<int>(stages.size()) - 1)))->getPositionX();
    const float middle = stageList->getViewSize().height / 2.0f;
    lineBackground = ui_nodes::panel("res/ui/dungeon_defense/dungeon_defense_stage_linebg.png", kPubDungeonScreen);
    lineBackground->setName("lineBackground");
    lineBackground->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The line is anchored at its left end and runs from the centre of the first marker to that of
    // the last. A single stage gives a width of 0.
    lineBackground->setContentSize(platform::Size(lastX - firstX, lineBackground->getContentSize().height));
    lineBackground->setPosition(firstX, middle);
    stageList->addChild(lineBackground, 0);
    progressLine = ui_nodes::panel("res/ui/dungeon_defense/dungeon_defense_stage_line.png", kPubDungeonScreen);
    progressLine->setName("progressLine");
    progressLine->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // Reaches the centre of the last open marker, so it has no length while only stage 1 is open.
    // It is 7.5 thinner than the background, which leaves a rim, and the floor of 0 prevents a
    // negative height.
    progressLine->setContentSize(
        platform::Size(progressX - firstX, std::max(0.0f, lineBackground->getContentSize().height - 7.5f)));
    progressLine->setPosition(firstX, middle);
    stageList->addChild(progressLine, 1);
    // Adds the same 60 margin on the right as before the first marker. Three markers 50 wide need
    // 285 + 25 + 60 = 370, which is narrower than the view and gets centred.
    fitPubDungeonList(stageList, lastX + stages.back()->getContentSize().width / 2.0f + 60.0f, 0.0f);
}

void DungeonPubPopup::showPopup() {
    // A deck change belongs to one opening, so the flag left by an earlier one is dropped here.
    deckChanged = false;
    const int count = GameManager::getInstance().pub().GetInfoPubDungeonMaxStage();
    // Starts on the stage after the stored max: 3 of 10 selects 4, and 10 of 10 stays at 10. With
    // no stages at all the minimum is 0, which the outer max lifts to 1.
    selectedStage = std::max(1, std::min(static_cast<int>(UserInfo::getInstance().getPubDungeonMaxStage()) + 1, count));
    PopupBase::showPopup();
    drawUI();
}

void DungeonPubPopup::hidePopup() { hidePopup(true); }

void DungeonPubPopup::hidePopup(bool leave) {
    // Holds a reference until the method returns. The base hide may let go of the last other one,
    // and deckChanged is still read after it.
    const platform::RefPtr<DungeonPubPopup> keep(this);
    PopupBase::hidePopup();
    if (!leave) return;
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // Leaving the dungeon takes precedence: the team is not rebuilt here in that case, even after
    // a deck change.
    if (scene->isDungeonPub()) {
        scene->dungeonPubOut();
    } else if (deckChanged && !scene->getChangeCharacter()) {
        // Cleared before the rebuild, so hiding again does not repeat it. While getChangeCharacter
        // is true the branch is skipped and the flag stays set.
        deckChanged = false;
        scene->setMyTeam();
    }
}

void DungeonPubPopup::removePopup() { PopupBase::removePopup(); }

void DungeonPubPopup::onClick_Close(ZubNode::ZubButtonItem* /*button*/) {
    pubDungeonSound();
    hidePopup(true);
}

void DungeonPubPopup::onClick_Info(ZubNode::ZubButtonItem* /*button*/) {
    pubDungeonSound();
    GameSceneUI* hud = GameSceneUI::getInstance();
    GuidePopup* guide = GuidePopup::create(GuidePopup::PUB_DUNGEON);
    if (hud != nullptr && guide != nullptr) hud->addPopup(guide, true);
}

void DungeonPubPopup::onClick_StartBtn(ZubNode::ZubButtonItem* /*button*/) {
    pubDungeonSound();
    startJoinBtnCallback();
}

void DungeonPubPopup::onClick_Stage(int stage) {
    pubDungeonSound();
    // A tap on the current stage only plays the sound; the monster and reward cells are not torn
    // down and rebuilt.
    if (stage == selectedStage) return;
    selectedStage = stage;
    drawUI();
}

void DungeonPubPopup::onClick_MonsterCell(CellMonster* cell) {
    pubDungeonSound();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || cell == nullptr || cell->info == nullptr) return;
    // The popup receives the cell's own copy, and so shows the monster at the stage's level, not
    // at that of the shared record.
    if (MonsterPopup* popup = MonsterPopup::create(nullptr, cell->info, true, 0)) hud->addPopup(popup, true);
}

void DungeonPubPopup::startJoinBtnCallback() {
    UserInfo& user = UserInfo::getInstance();
    // Stored before the inventory check, so the choice is already written when the alert appears,
    // whatever the player answers there.
    user.setSelectPubDungeonStage(
        static_cast<std::uint32_t>(std::min(selectedStage, GameManager::getInstance().pub().GetInfoPubDungeonMaxStage())));
    // The entry popup outlives this one: its kept callback finds the board by address, so a
    // closed board is neither kept alive nor told of a later deck change.
    DungeonPubPopup* asker = this;
    // The HUD and the entry popup are looked up when the lambda runs, not when it is made, because
    // the alert may call it much later.
    const auto openEntry = [asker] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
        // Ends up null when there is no HUD, no deck manager, no popup, or a popup of another
        // type; all four take the same warning path.
        auto* entry = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getPubDungeon()) : nullptr;
        if (entry == nullptr) {
            platform::Log::warning("pub dungeon: no entry popup to open");
            return;
        }
        entry->showPopup([asker](bool changed) {
            if (DungeonPubPopup* board = listedAsker(asker)) board->onChangeDeck(changed);
        });
    };
    // With room for one more item the entry opens directly. Otherwise the same lambda goes to a
    // two-button alert, whose other callback is null.
    if (user.isInventoryEnough(1)) {
        openEntry();
        return;
    }
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                                                Language::Lang("common_301"), openEntry, nullptr);
}

void DungeonPubPopup::drawUI() {
    if (stageTitle != nullptr) stageTitle->setString(ZubUtils::format(Language::Lang("common_879").c_str(), selectedStage));
    for (DungeonPubStage* marker : stages) {
        if (marker->getStage() == selectedStage) {
            marker->setClicked();
        } else {
            marker->setNormal();
        }
    }
    // Uses the same limit as the open markers: with a stored max of 3, stages 1 to 4 can be
    // started and stage 5 disables the button.
    if (startButton != nullptr)
        startButton->setEnabled(selectedStage <= static_cast<int>(UserInfo::getInstance().getPubDungeonMaxStage()) + 1);
    drawMonsters();
    drawRewards();
}

void DungeonPubPopup::clearMonsterCells() {
    while (!monsterCells.empty()) {
        // Each cell leaves the scene while the vector still holds it, and only then is the
        // vector's reference dropped. The copies in shownMonsters are cleared last, when the list
        // no longer has cells pointing at them.
        monsterCells.back()->removeFromParent();
        monsterCells.popBack();
    }
    shownMonsters.clear();
}

void DungeonPubPopup::drawMonsters() {
    if (monsterList == nullptr) return;
    clearMonsterCells();
    const GameManager& game = GameManager::getInstance();
    const CharacterTables& characters = game.characters();
    // Collects ids over all rows of the stage, so a monster met in several rows gets one cell, in
    // the order of first sight. One list serves monsters and bosses alike.
    std::vector<int> taken;
    std::vector<const InfoMonster*> found;
    for (const InfoPubDungeon* row : game.pub().getInfoPubDungeon(selectedStage)) {
        for (int column = 1; column <= kPubDungeonCells; ++column) {
            const int id = row->getMonster(column);
            if (id == 0 || std::find(taken.begin(), taken.end(), id) != taken.end()) continue;
            // Columns 1 to 5 are looked up as monsters and 6 to 10 as bosses. An id without a
            // record is not marked as taken, so one that fails in column 2 can still be found as a
            // boss in column 7.
            const InfoMonster* record =
                column <= kPubDungeonMonsterColumns ? characters.GetMonsterInfo(id) : characters.GetBossInfo(id);
            if (record == nullptr) continue;
            taken.push_back(id);
            found.push_back(record);
        }
    }
    const platform::Size view = monsterList->getViewSize();
    if (found.empty()) {
        // Shrinks the container back to the view, as it may still have the width and offset of the
        // stage shown before.
        monsterList->setContainerSize(view);
        monsterList->setContentOffset(platform::Vec2::ZERO, false);
        return;
    }
    // The level of the stage's first row applies to every monster shown, including those from
    // other rows; without that row it is 0.
    const InfoPubDungeon* first = game.pub().getInfoPubDungeon(selectedStage, 1);
    const int level = first != nullptr ? first->getLevel() : 0;
    float right = 0.0f;
    for (std::size_t i = 0; i < found.size(); ++i) {
        // The shared record keeps its own level: the cell shows a copy at the stage's.
        auto* shown = new (std::nothrow) InfoMonster(*found[i]);
        if (shown == nullptr) continue;
        shown->setLevel(level);
        // A new record starts with one reference and pushBack adds a second. The release below
        // gives up the first, which leaves the vector as the owner; releasing before the push
        // would destroy the copy.
        shownMonsters.pushBack(shown);
        static_cast<platform::Ref*>(shown)->release();
        auto* cell = new CellMonster(nullptr);
        cell->autorelease();
        cell->setScale(0.6f);
        // drawInfo takes no arguments, so the record has to be in place before it is called.
        cell->info = shown;
        cell->drawInfo();
        const float frameWidth = cell->getButton()->getContentSize().width * 2.0f;
        cell->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        // The step is 1.4 times the doubled button width: for a button 100 wide the cells start at
        // 60, 340 and 620. The inner cast drops the fraction of the height, so 165 / 2 becomes 82.
        cell->setPosition(60.0f + 1.4f * static_cast<float>(i) * frameWidth, static_cast<float>(static_cast<int>(view.height / 2.0f)));
        cell->callback = [this](CellMonster* tapped) { onClick_MonsterCell(tapped); };
        cell->setVisibleLevel(true, true);
        cell->setVisibleMonType(false);
        cell->setScrollView(monsterList);
        monsterList->addChild(cell);
        monsterCells.pushBack(cell);
        right = cell->getPositionX();
    }
    monsterList->setContainerSize(platform::Size(right + 60.0f, view.height));
    monsterList->setContentOffset(platform::Vec2::ZERO, false);
}

bool DungeonPubPopup::isHaveSameReward(int rewardType, int rewardIdx) const {
    // The cells already drawn serve as the record of what has been shown, so rewardCells must be
    // emptied before a new pass. Type and index must both match: the same index under another type
    // is a different reward.
    return std::any_of(rewardCells.begin(), rewardCells.end(), [&](const CellItem* cell) {
        return cell->getRewardType() == rewardType && cell->getRewardIndex() == rewardIdx;
    });
}

void DungeonPubPopup::drawRewards() {
    if (rewardList == nullptr) return;
    for (CellItem* cell : rewardCells) cell->removeFromParent();
    rewardCells.clear();
    // Done up front because the return for a stage without rewards skips fitPubDungeonList, which
    // otherwise sets the offset.
    rewardList->setContentOffset(platform::Vec2::ZERO, false);
    const PubTables& pub = GameManager::getInstance().pub();
    std::vector<int> indices;
    for (const InfoPubDungeonTileGroup* group : pub.GetInfoPubDungeonTileGroup(selectedStage)) {
        const auto& tiles = group->getTiles();
        // Tiles are read from last to first and each index is kept once. Tiles holding 5, 7 and
        // then 7, 9 give the order 7, 9, 5, which is also the order of the cells.
        for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) {
            for (int entry = 1; entry <= InfoPubDungeonTile::kRewards; ++entry) {
                const int index = (*tile)->getRewardIdx(entry);
                if (index != 0 && std::find(indices.begin(), indices.end(), index) == indices.end()) indices.push_back(index);
            }
        }
    }
    float x = 30.0f;
    for (const int index : indices) {
        const InfoPubDungeonReward* row = pub.GetInfoPubDungeonReward(index);
        if (row == nullptr) continue;
        for (int entry = 1; entry <= kPubDungeonRewardEntries; ++entry) {
            const int type = row->getType(entry);
            const int idx = row->getIdx(entry);
            // An index of 0 marks an unused entry. The second check is needed although `indices`
            // has no duplicates, since different reward rows can name the same item.
            if (idx == 0 || isHaveSameReward(type, idx)) continue;
            CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
            if (cell == nullptr) continue;
            cell->setScale(0.5f);
            cell->setAnchorPoint(platform::Vec2::ZERO);
            StructReward reward;
            reward.type = type;
            reward.index = idx;
            cell->setReward(reward, true);
            // Only type and index were filled in, so there is no amount to show.
            if (cell->getCountLabel() != nullptr) cell->getCountLabel()->setVisible(false);
            if (cell->getButton() != nullptr) cell->getButton()->setScrollView(rewardList);
            cell->setPosition(x, 0.0f);
            rewardList->addChild(cell);
            rewardCells.pushBack(cell);
            const float iconWidth = cell->getIcon() != nullptr ? cell->getIcon()->getContentSize().width : 0.0f;
            // The step is the icon's unscaled width although the cell is drawn at half size: icons
            // 120 wide put the cells at 30, 150 and 270.
            x += iconWidth;
        }
    }
    // Only the list is hidden; its divider and heading belong to the panel and stay.
    rewardList->setVisible(!rewardCells.empty());
    if (rewardCells.empty()) return;
    const CellItem* last = rewardCells.back();
    const float lastWidth = last->getIcon() != nullptr ? last->getIcon()->getContentSize().width : 0.0f;
    // Three icons of 120 give 270 + 120 = 390. In the 674 view that leaves 284, so the row starts
    // at 142 plus the shift of 15.
    fitPubDungeonList(rewardList, last->getPositionX() + lastWidth, 15.0f);
}
