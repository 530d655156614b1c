/*
 * Shows a popup with one character's icon, level, size, range, class and skills. create and the
 * showPopup that takes a character store the tile and character and end in drawInfo, which refills
 * the nodes built by initUI and leaves the level to drawLevel and the skills to drawSkills. The
 * skill entries form a pool that grows on demand and is reused for the next character. Tile and
 * character are kept as plain pointers without a reference, so both must outlive the popup. A
 * factory registered at start-up opens the popup from a boss id.
 */
#include "features/monsters/monster_popup.h"

#include <algorithm>
#include <new>

#include "data/characters/character_tables.h"
#include "data/characters/e_character.h"
#include "data/characters/info_character.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/skills/info_skill.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_menu.h"
#include "toolkit/zub_menu_item_sprite.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kScreen = "creature information popup";
constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kActiveIcon = "res/ui/common/common_icon_skill_active.png";
constexpr const char* kPassiveIcon = "res/ui/common/common_icon_skill_passive.png";
constexpr const char* kLine = "res/ui/common/small_popup/common_spopup_line_1.png";
const platform::Color3B kCaption(187, 114, 61);
const platform::Color3B kPaper(94, 72, 50);
const platform::Color3B kLight(247, 245, 235);
// Slots are numbered from 1, so a loop over them runs from 1 up to and including this value.
constexpr int kSkillSlots = 5;
// Slots 4 and 5 hold passive skills.
constexpr int kFirstPassiveSlot = 4;
// Ranges above this fight from afar.
constexpr float kMeleeRange = 100.0f;
// Field type of a tile that stands for a whole dungeon: its level is taken from the dungeon's
// floors, not from the tile itself.
constexpr int kDungeonEntrance = 3;
// The lab bosses and these event bosses have no level to show.
constexpr int kLevellessRanges[][2] = {{30001, 30004}, {11475, 11479}};
constexpr int kMonsterSlots = 5;
// The boss whose icon is its own index rather than its resource number.
constexpr int kOwnIconBoss = 20002;

// The HUD opens a boss's popup by the boss's id: the lab boss icon.
const bool monsterPopupScreen = [] {
    // With no tile given, drawLevel uses the boss's own level, so the flag is stored but does not
    // change the level drawn. An id without a boss record opens nothing.
    GameSceneUI::SetValueScreenFactory(MonsterPopup::kName, [](int bossId, bool levelFromTile) -> PopupBase* {
        InfoMonster* boss = GameManager::getInstance().characters().GetBossInfo(bossId);
        return boss != nullptr ? MonsterPopup::create(nullptr, boss, levelFromTile, 0) : nullptr;
    });
    return true;
}();

// Anchored at the left middle, so a position names the start of the text and a longer string grows
// to the right.
ZubNode::ZubLabel* leftLabel(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kFont, size, color);
    label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    label->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    return label;
}

// Both ends of a range belong to it: 30004 matches, 30005 does not.
bool levelless(int index) {
    return std::any_of(std::begin(kLevellessRanges), std::end(kLevellessRanges),
                       [index](const int (&range)[2]) { return index >= range[0] && index <= range[1]; });
}

// A world-map entrance names its dungeon by its pattern index; a floor carries it itself.
int dungeonOfTile(const InfoWorldMap& tile) { return tile.getDungeonIdx() != 0 ? tile.getDungeonIdx() : tile.getFieldIdx(); }

}  // namespace

// Builds the children at once, so setSkill can be called on any new entry.
MonsterSkillList::MonsterSkillList() { initUI(); }

// The children are placed around the entry's origin, from x -290 to 290, which is half of kWidth
// to each side. That is why drawSkills positions an entry by its middle.
void MonsterSkillList::initUI() {
    setContentSize(platform::Size(kWidth, kHeight));
    nameLabel = leftLabel("Name", 26.0f, kCaption);
    nameLabel->setPosition(-180.0f, 30.0f);
    addChild(nameLabel);
    descriptionLabel = leftLabel("Text", 22.0f, kPaper);
    // The limit is 580 - 65 = 515 units, so a text starting at -290 ends at 225 at most, inside
    // the right edge at 290.
    descriptionLabel->setMaxScaleWidth(kWidth - 65.0f);
    descriptionLabel->setPosition(-290.0f, -30.0f);
    addChild(descriptionLabel);
    kindIcon = ui_nodes::sprite(kActiveIcon, kScreen);
    kindIcon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    kindIcon->setPosition(-290.0f, nameLabel->getPositionY());
    addChild(kindIcon);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kScreen);
    // 12 units above the entry's lower edge, which lies at -85 for a height of 170.
    line->setPosition(0.0f, -73.0f);
    addChild(line);
}

// Replaces all three parts, so a reused entry keeps nothing of the skill it showed before.
void MonsterSkillList::setSkill(const std::string& name, const std::string& description, bool passive) {
    nameLabel->setString(name);
    descriptionLabel->setString(description);
    kindIcon->setTexture(passive ? kPassiveIcon : kActiveIcon);
}

// The settings are only stored here; drawInfo applies them to the icon's texture. Nearest
// filtering keeps the pixels of the enlarged icon sharp, and clamping keeps the opposite edge from
// bleeding in.
MonsterPopup::MonsterPopup() {
    iconTexParams.minFilter = platform::Texture2D::Filter::NEAREST;
    iconTexParams.magFilter = platform::Texture2D::Filter::NEAREST;
    iconTexParams.wrapS = platform::Texture2D::Wrap::CLAMP_TO_EDGE;
    iconTexParams.wrapT = platform::Texture2D::Wrap::CLAMP_TO_EDGE;
}

MonsterPopup::~MonsterPopup() = default;

MonsterPopup* MonsterPopup::create(InfoWorldMap* tile, InfoCharacter* character, bool levelFromTile, int dungeonIndex) {
    auto* popup = new (std::nothrow) MonsterPopup;
    if (popup == nullptr) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    // From here on the popup lives only if the caller adds it to a parent or retains it.
    popup->autorelease();
    popup->setName(kName);
    // The flag and the dungeon must be set before drawInfo runs, because drawLevel chooses its
    // source by them.
    popup->levelFromTile = levelFromTile;
    popup->dungeonIndex = dungeonIndex;
    popup->PopupBase::showPopup();
    popup->character = character;
    popup->worldMapTile = tile;
    popup->drawInfo();
    return popup;
}

// Reuses the nodes already built; drawInfo overwrites their contents.
void MonsterPopup::showPopup(InfoWorldMap* tile, InfoCharacter* shown) {
    PopupBase::showPopup();
    character = shown;
    worldMapTile = tile;
    drawInfo();
}

// Lays out the nodes with placeholder texts for drawInfo to fill. The labels take their places
// from the icon and the lower part from the first line, so moving either one moves what depends on
// it.
void MonsterPopup::initUI() {
    background = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", platform::Size(712.0f, 742.0f),
                                 kScreen);
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);
    const platform::Size bg = background->getContentSize();

    constexpr const char* kClose = "res/ui/common/popup/common_popup_x.png";
    ZubNode::ZubMenuItemSprite* close =
        ZubNode::ZubMenuItemSprite::create(ui_nodes::sprite(kClose, kScreen), ui_nodes::sprite(kClose, kScreen),
                                           [this](platform::Ref* sender) { onClick_Close(sender); });
    // If the button could not be made, no menu is added and the popup opens without it.
    if (ZubNode::ZubMenu* menu = close != nullptr ? ZubNode::ZubMenu::create() : nullptr) {
        menu->setPosition(platform::Vec2::ZERO);
        close->setName("closeButton");
        close->setPosition(bg.width - close->getContentSize().width / 2.0f, bg.height - close->getContentSize().height / 2.0f);
        menu->addChild(close);
        background->addChild(menu);
    }

    // A placeholder picture; drawInfo sets the character's own texture.
    icon = ui_nodes::sprite(GameManager::GetMonsterIconPath(E_CHARACTER_TYPE::MONSTER, 101, false), kScreen);
    icon->setScale(2.0f);
    icon->setPosition(bg.width * 0.18f, bg.height * 0.79f);
    background->addChild(icon);
    levelBadge = ui_nodes::frameSprite("i_gauge_bg.png", kScreen);
    // The badge is a child of the icon, which is scaled by 2, so 0.5 brings it back to its natural
    // size on screen.
    levelBadge->setScale(0.5f);
    levelBadge->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    levelBadge->setPosition(icon->getContentSize().width / 2.0f, 8.0f);
    icon->addChild(levelBadge);
    levelLabel = ui_nodes::outlinedLabel("Lv -", 22.0f, platform::Color3B::WHITE);
    levelLabel->setPosition(levelBadge->getContentSize().width / 2.0f, levelBadge->getContentSize().height / 2.0f);
    levelBadge->addChild(levelLabel);

    sizeLabel = leftLabel("MonType", 24.0f, kCaption);
    sizeLabel->setPosition(icon->getPositionX() + 100.0f, icon->getPositionY() + 70.0f);
    background->addChild(sizeLabel);
    nameLabel = leftLabel("MonName", 35.0f, kPaper);
    nameLabel->setPosition(sizeLabel->getPositionX(), icon->getPositionY() + 30.0f);
    background->addChild(nameLabel);
    // Gets no position yet, as it follows the end of the size text, whose width is known only in
    // drawInfo.
    rangeLabel = leftLabel("", 22.0f, kCaption);
    background->addChild(rangeLabel);
    classIcon = platform::Sprite::create();
    classIcon->setScale(0.7f);
    classIcon->setPosition(sizeLabel->getPositionX() + 15.0f, icon->getPositionY() - 55.0f);
    background->addChild(classIcon);
    classNameLabel = leftLabel("", 24.0f, kPaper);
    classNameLabel->setPosition(classIcon->getPositionX() + 25.0f, classIcon->getPositionY());
    background->addChild(classNameLabel);

    platform::Sprite* line1 = ui_nodes::sprite(kLine, kScreen);
    line1->setScale(1.2f);
    line1->setPosition(bg.width / 2.0f, bg.height * 0.61f);
    background->addChild(line1);
    platform::Sprite* line2 = ui_nodes::sprite(kLine, kScreen);
    line2->setScale(1.2f);
    line2->setPosition(bg.width / 2.0f, line1->getPositionY() - 60.0f);
    background->addChild(line2);
    ZubNode::ZubLabel* heading = ui_nodes::label(Language::Lang("common_769"), kFont, 30.0f, kLight);
    heading->enableOutline(platform::Color4B::BLACK, 1);
    heading->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    heading->setPosition(bg.width / 2.0f, line1->getPositionY() - 30.0f);
    background->addChild(heading);
    // Shares the area of the skill list; drawSkills shows it only when there is no skill to list.
    noSkillsLabel = ui_nodes::label(Language::Lang("common_770"), kFont, 30.0f, kCaption);
    noSkillsLabel->setPosition(bg.width / 2.0f, line2->getPositionY() / 2.0f + 10.0f);
    background->addChild(noSkillsLabel);
    // On a panel of 712 by 742 the second line lies at 0.61 x 742 - 60 = 392.6, so the view is 636
    // wide and 324.6 high. Starting at 65 it ends at 389.6, just below that line.
    skillView = platform::ScrollView::create(platform::Size(bg.width - 76.0f, line2->getPositionY() - 68.0f));
    skillView->setDirection(platform::ScrollView::Direction::VERTICAL);
    skillView->setPosition(38.0f, 65.0f);
    background->addChild(skillView);
}

// Returns early until there is a character and initUI has built the icon. drawLevel and drawSkills
// rely on this test and do not repeat it.
void MonsterPopup::drawInfo() {
    if (character == nullptr || icon == nullptr) return;
    const E_CHARACTER_TYPE kind = character->getType();
    icon->setTexture(kind == E_CHARACTER_TYPE::BOSS && character->getIdx() == kOwnIconBoss
                         ? GameManager::GetMonsterIconPath(E_CHARACTER_TYPE::BOSS, kOwnIconBoss, false)
                         : GameManager::GetMonsterIconPath(kind, character->getRid(), false));
    // Filter settings belong to the texture, not to the sprite, so they are set again after each
    // change of texture.
    if (icon->getTexture() != nullptr) icon->getTexture()->setTexParameters(iconTexParams);
    sizeLabel->setString(
        ZubUtils::format(Language::Lang("common_181").c_str(), GameManager::GetCharacterSizeText(character->getSize())));
    nameLabel->setString(character->getName());
    // Must follow the new size text, because it uses that text's width; 10 units separate the two.
    rangeLabel->setPosition(sizeLabel->getPositionX() + sizeLabel->getContentSize().width + 10.0f, sizeLabel->getPositionY());
    drawLevel();
    // A range of exactly 100 still counts as close, since only larger values pass the test.
    rangeLabel->setString(Language::Lang(character->getAttackRange() > kMeleeRange ? "common_27" : "common_24"));
    classIcon->setSpriteFrame(GameManager::GetCharacterClassIconPath(character->getClassType()));
    classNameLabel->setString(GameManager::GetCharacterClassName(character->getClassType()));
    drawSkills();
}

void MonsterPopup::setLevel(int level) {
    if (levelLabel != nullptr) levelLabel->setString(ZubUtils::format("Lv %d", level));
}

// For a character found on floors of level 10 and 14 but not on one of level 20, the label reads
// "Lv 14". Null floors are skipped.
void MonsterPopup::setLevelFromDungeon(const InfoDungeon& dungeon) {
    int highest = 0;
    for (const InfoWorldMap* floor : dungeon.getFloors()) {
        if (floor == nullptr) continue;
        for (int slot = 1; slot <= kMonsterSlots; ++slot)
            if (floor->getMonster(slot) == character->getIdx()) highest = std::max(highest, floor->getLevel());
    }
    setLevel(highest);
}

// Tries the sources in order: without a tile, the character's own level; with the flag set, the
// tile or the dungeon it leads to; otherwise the dungeon given at creation.
void MonsterPopup::drawLevel() {
    const WorldTables& world = GameManager::getInstance().world();
    if (worldMapTile == nullptr) {
        if (levelless(character->getIdx()) || character->getLevel() < 1) {
            levelLabel->setString("Lv -");
        } else {
            setLevel(character->getLevel());
        }
        return;
    }
    if (levelFromTile) {
        if (worldMapTile->getFieldType() != kDungeonEntrance) {
            setLevel(worldMapTile->getLevel());
            return;
        }
        if (const InfoDungeon* dungeon = world.GetDungeonInfo(dungeonOfTile(*worldMapTile))) setLevelFromDungeon(*dungeon);
        return;
    }
    // An index without a dungeon falls back to the best cleared one. If there is none either, the
    // label is left as it is.
    const InfoDungeon* dungeon = world.GetDungeonInfo(dungeonIndex);
    if (dungeon == nullptr) dungeon = world.GetBestClearedDungeon();
    if (dungeon != nullptr) setLevelFromDungeon(*dungeon);
}

// Entries are filled without gaps: skills in slots 1, 3 and 4 take entries 0, 1 and 2, the last
// one marked passive because of its slot. Hiding all entries first keeps leftovers of a character
// with more skills out of sight.
void MonsterPopup::drawSkills() {
    for (MonsterSkillList* entry : skillEntries) entry->setVisible(false);
    std::size_t shown = 0;
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        const InfoSkill* skill = character->getInfoSkill(slot);
        if (skill == nullptr) continue;
        // The pool grows only when each existing entry is in use; `shown` never passes its size,
        // so testing for equality is enough.
        if (shown == skillEntries.size()) {
            auto* entry = new (std::nothrow) MonsterSkillList;
            if (entry == nullptr) break;
            skillEntries.pushBack(entry);
            // The pool holds its own reference after pushBack, so the one from new is given up
            // here. Releasing before pushBack would destroy the entry.
            entry->release();
            skillView->addChild(entry);
        }
        MonsterSkillList* entry = skillEntries.at(shown);
        entry->setSkill(skill->getName(), skill->getDesc(), slot >= kFirstPassiveSlot);
        entry->setVisible(true);
        ++shown;
    }
    noSkillsLabel->setVisible(shown == 0);
    const float width = skillView->getViewSize().width;
    const float height = MonsterSkillList::kHeight * static_cast<float>(shown);
    skillView->setContainerSize(platform::Size(width, height));
    // The limit depends on the container size, so this comes after setting it. The minimum offset
    // shows the top of the list.
    skillView->setContentOffset(skillView->getMinContainerOffset());
    // Three skills make a container 510 high with centres at 425, 255 and 85, so the first skill
    // is on top.
    for (std::size_t i = 0; i < shown; ++i) {
        MonsterSkillList* entry = skillEntries.at(i);
        entry->setPosition(width / 2.0f, height - entry->getContentSize().height / 2.0f -
                                             entry->getContentSize().height * static_cast<float>(i));
    }
}

void MonsterPopup::onClick_Close(platform::Ref* /*sender*/) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    hidePopup();
}

void MonsterPopup::hidePopup() { PopupBase::hidePopup(); }

void MonsterPopup::removePopup() { PopupBase::removePopup(); }
