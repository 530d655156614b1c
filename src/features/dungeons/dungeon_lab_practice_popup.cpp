/*
 * Builds the five practice rows and carries the choice made there into the lab's deck popup. The
 * boss chosen before is remembered while building, and a start button then writes the practice
 * flag and its own boss into UserInfo before the deck opens. The deck reports back through
 * onChangeDeck whether the team changed, and that flag is acted on when the popup goes. The close
 * button also leaves a running lab and restores the remembered boss, whereas hidePopup by itself
 * settles just the team.
 */
#include "features/dungeons/dungeon_lab_practice_popup.h"

#include "battle/battle.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "features/monsters/monster_popup.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"

namespace parts = dungeon_lab_parts;

namespace {

constexpr const char* kPracticeScreen = "lab practice popup";
constexpr const char* kPracticeRowImage = "res/ui/common/common_text_bg_9.png";


}  // namespace

DungeonLabPracticePopup* DungeonLabPracticePopup::create() { return initSharedPopup(new DungeonLabPracticePopup); }

// Clears the flag, so a change reported before this showing does not rebuild the team when the
// popup closes.
void DungeonLabPracticePopup::showPopup() {
    PopupBase::showPopup();
    teamChanged = false;
}

void DungeonLabPracticePopup::initUI() {
    setName(kName);
    // Must be read before a start button can overwrite the boss in UserInfo; onClickClose writes
    // this value back.
    savedBoss = UserInfo::getInstance().getContaminatedLabBoss();
    background = parts::background(*this, "res/ui/common/small_popup/common_spopup_bg_2.png",
                                   platform::Size(740.0f, 1100.0f), kPracticeScreen);
    const platform::Size bg = background->getContentSize();
    closeButton = parts::closeButton([this] { onClickClose(); });
    closeButton->setName("close");
    closeButton->setPosition(bg.width - 40.0f, bg.height - 40.0f);
    background->addChild(closeButton);

    ZubNode::ZubLabel* title = parts::label(Language::Lang("common_762"), 34.0f, parts::kDarkBrown, false, false);
    title->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    title->setPosition(bg.width / 2.0f, bg.height - 70.0f);
    background->addChild(title);
    platform::Scale9Sprite* divider = ui_nodes::panel("res/ui/common/small_popup/common_spopup_line_1.png", kPracticeScreen);
    const platform::Size line = divider->getContentSize();
    // Enlarges the panel through its content size rather than its scale, so sizes read from it
    // later are already the drawn ones.
    divider->setContentSize(platform::Size(line.width * 1.2f, line.height * 1.2f));
    divider->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    divider->setPosition(bg.width / 2.0f, parts::bottomOf(title) - 35.0f);
    background->addChild(divider);
    platform::Scale9Sprite* header = ui_nodes::panel("res/ui/guild/guild_tap_bg_1.png", kPracticeScreen);
    const platform::Size bar = header->getContentSize();
    header->setContentSize(platform::Size(bar.width * 0.9f, bar.height));
    header->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    header->setPosition(bg.width / 2.0f, parts::bottomOf(divider) - 30.0f);
    background->addChild(header);
    ZubNode::ZubLabel* headerText = parts::label(Language::Lang("common_1045"), 22.0f, parts::kGold, true, true);
    // Read again from the header, because its width was cut to 0.9 after `bar` was taken.
    headerText->setPosition(header->getContentSize().width / 2.0f, header->getContentSize().height / 2.0f);
    header->addChild(headerText);
    // Rows are 140 high and set 150 apart, which leaves a gap of 10. With the header's bottom at
    // 900 their tops are at 870, 720, 570, 420 and 270.
    for (int i = 0; i < kRows; ++i) buildRow(i, parts::bottomOf(header) - 30.0f - 150.0f * static_cast<float>(i));
}

// `top` is the row's upper edge in background coordinates. The index i picks the slot in the
// member arrays and the picture, while the handlers capture the boss number.
void DungeonLabPracticePopup::buildRow(int i, float top) {
    const int boss = parts::kFirstBoss + i;
    platform::Scale9Sprite* row = ui_nodes::panel(kPracticeRowImage, platform::Size(632.0f, 140.0f), kPracticeScreen);
    row->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    row->setPosition(background->getContentSize().width / 2.0f, top);
    row->setName(ZubUtils::format("row_%d", i + 1));
    background->addChild(row);
    rows[static_cast<std::size_t>(i)] = row;
    const platform::Size size = row->getContentSize();

    // The digit is i + 1, so the first row loads b30001_ui.png. The pattern has room for one
    // digit, which suits five rows.
    ZubNode::ZubSpriteButton* icon = ZubNode::ZubSpriteButton::createSprite(
        ZubUtils::format("res/icon/monster_boss/b3000%d_ui.png", i + 1),
        [this, boss](ZubNode::ZubButtonItem*) { onClickBoss(boss); });
    // The scale comes before the labels are placed, since they are measured from the icon's drawn
    // edges.
    icon->setScale(1.6f);
    icon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    icon->setPosition(25.0f, size.height / 2.0f);
    row->addChild(icon);
    bossIcons[static_cast<std::size_t>(i)] = icon;

    // Read once, as the popup opens: a practice run ends with the popup gone.
    const int stages = ZubUtils::UserDefaultInt(Battle::labPracticeStageKey(boss), 1, false);
    // The key is spelled out here, for example lab_boss_30003_time for boss 30003. It has to match
    // the one the time is saved under, or the row falls back to 0 seconds.
    const double seconds = ZubUtils::UserDefaultDouble(ZubUtils::format("lab_boss_%d_time", boss), 0.0, false);
    ZubNode::ZubLabel* stage =
        parts::label(ZubUtils::format(Language::Lang("common_116").c_str(), stages), 28.0f, parts::kOrangeBrown, false, false);
    stage->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    stage->setPosition(parts::rightOf(icon) + 30.0f, parts::topOf(icon) - 30.0f);
    row->addChild(stage);
    stageLabels[static_cast<std::size_t>(i)] = stage;
    ZubNode::ZubLabel* time = parts::label(ZubUtils::convertNumberToTime(seconds, ZubUtils::FORM_STOPWATCH), 28.0f,
                                           parts::kDarkBrown, false, false);
    time->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // Stage and time stand 30 in from the icon's top and bottom edges, so both follow the icon's
    // size.
    time->setPosition(parts::rightOf(icon) + 30.0f, parts::bottomOf(icon) + 30.0f);
    row->addChild(time);
    timeLabels[static_cast<std::size_t>(i)] = time;

    TextButton* start = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(120.0f, 90.0f),
                                           [this, boss](ZubNode::ZubButtonItem*) { onClickStart(boss); });
    start->setName(ZubUtils::format("START_%d", i + 1));
    start->setText(Language::Lang("common_1043"), 0.0f);
    // Leaves 7.5 on both sides of the text in the 120 wide button.
    if (start->label != nullptr) start->label->setMaxScaleWidth(105.0f);
    start->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    start->setPosition(size.width - 25.0f, size.height / 2.0f);
    row->addChild(start);
    startButtons[static_cast<std::size_t>(i)] = start;
}

// Shows the boss's details over this popup and leaves the chosen boss in UserInfo alone. Without a
// HUD or a record for the number, the click just makes its sound.
void DungeonLabPracticePopup::onClickBoss(int boss) {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    InfoMonster* record = GameManager::getInstance().characters().GetBossInfo(boss);
    if (hud == nullptr || record == nullptr) return;
    if (MonsterPopup* popup = MonsterPopup::create(nullptr, record, true, 0)) hud->addPopup(popup, true);
}

// Flag and boss are written before the deck popup opens, so that whatever reads UserInfo from then
// on sees a practice run against this boss.
void DungeonLabPracticePopup::onClickStart(int boss) {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    UserInfo& user = UserInfo::getInstance();
    user.setContaminatedLabPractice(true);
    user.setContaminatedLabBoss(boss);
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    // Any missing link, be it the HUD, the deck manager or a lab popup of the expected type, ends
    // up as null and is handled by the one test below.
    auto* deck = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getLab()) : nullptr;
    if (deck == nullptr) {
        platform::Log::info("lab practice popup: no lab deck popup to open");
        return;
    }
    // The callback may come long after this click. Its reference keeps the object alive, and the
    // change is taken over only while the HUD still lists the popup.
    deck->showPopup([self = platform::RefPtr<DungeonLabPracticePopup>(this)](bool changed) {
        if (hudLists(self.get())) self->onChangeDeck(changed);
    });
}

// Leaving a running lab comes first; the team is rebuilt here only when there is no lab to leave.
// The boss is restored on both paths before the popup hides.
void DungeonLabPracticePopup::onClickClose() {
    // Holds the popup through the scene calls, which could otherwise release it before savedBoss
    // is read and hidePopup is called.
    const platform::RefPtr<DungeonLabPracticePopup> keep(this);
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->isDungeonContaminatedLab()) {
        scene->dungeonContaminatedLabOut();
    } else if (scene != nullptr && teamChanged && !scene->getChangeCharacter()) {
        // Cleared before the rebuild, so the same test in hidePopup finds nothing to do and
        // setMyTeam runs once for this change.
        teamChanged = false;
        scene->setMyTeam();
    }
    UserInfo::getInstance().setContaminatedLabBoss(savedBoss);
    hidePopup();
}

void DungeonLabPracticePopup::hidePopup() {
    // The base's removal may drop the list's last reference; the team check reads members.
    const platform::RefPtr<DungeonLabPracticePopup> keep(this);
    // The base hides first; the team is rebuilt afterwards, when the popup is already on its way
    // out.
    PopupBase::hidePopup();
    GameScene* scene = GameScene::getInstance();
    // While a character change is under way the flag stays set and the team is left as it is.
    if (scene == nullptr || !teamChanged || scene->getChangeCharacter()) return;
    teamChanged = false;
    scene->setMyTeam();
}

void DungeonLabPracticePopup::removePopup() { PopupBase::removePopup(); }

// Just records the deck's latest answer; the rebuild waits for onClickClose or hidePopup.
void DungeonLabPracticePopup::onChangeDeck(bool changed) { teamChanged = changed; }
