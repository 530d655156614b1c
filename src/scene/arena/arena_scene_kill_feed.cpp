// The arena's kill feed: each death ends the fight once a side is wiped out and slides a banner
// across with both heroes' portraits and a sentence naming them in their side's colour.
#include <string>

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/arena/arena_look.h"
#include "scene/arena/arena_scene.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_utils.h"

namespace {

// Keeps one hidden banner and replays it for deaths whose killer qualifies. initKillUI builds the
// panel, icon, two portraits and label; showKillUI first settles whether the fight is over, then
// refreshes the status, and only then fills and animates the banner. The panel's fade and the
// slides of its children run side by side and both last 2 s, so a change to one timing needs the
// matching change in the other. The small helpers turn a fighter into the name and picture, and a
// colour into the code, that the banner needs.
constexpr float kPortraitApart = 170.0f;
constexpr float kPortraitScale = 2.0f;
constexpr float kKillFeedFade = 0.5f;
constexpr float kKillFeedShown = 1.0f;
constexpr float kKillFeedSlide = 0.5f;
constexpr float kKillFeedTextY = 50.0f;
constexpr float kKillFeedFontSize = 28.0f;

// Nine digits, three for each channel, zero-padded so that the channels keep their places: (255,
// 80, 0) gives "255080000".
std::string colourCode(const platform::Color3B& colour) {
    return ZubUtils::format("%03d%03d%03d", static_cast<int>(colour.r), static_cast<int>(colour.g),
                            static_cast<int>(colour.b));
}

// The table record of the fighter's hero: of the legend table for a legend hero.
const InfoUnit* tableRecordOf(const Character& fighter) {
    const InfoCharacter* info = fighter.getInfo();
    if (info == nullptr) return nullptr;
    const CharacterTables& tables = GameManager::getInstance().characters();
    return info->getLegend() ? tables.GetLegendCharacterInfo(info->getIdx()) : tables.GetCharacterInfo(info->getIdx());
}

std::string nameOf(const Character& fighter) {
    const InfoUnit* record = tableRecordOf(fighter);
    if (record == nullptr) {
        platform::Log::info("arena kill feed: a fighter without a hero record, shown without a name");
        return {};
    }
    return record->getName();
}

std::string iconOf(const Character& fighter) {
    // A fighter without info makes the cast yield null too, and the default picture is shown.
    if (const auto* unit = dynamic_cast<const InfoUnit*>(fighter.getInfo())) return GameManager::GetCharacterIconPath(unit);
    return GameManager::GetCharacterIconPath(0, "");
}

std::string particle(const std::string& name, const char* consonant, const char* vowel) {
    // The language entry is chosen by whether the name ends in a consonant, so the word after a
    // name fits its sound.
    return Language::Lang(ZubUtils::IsStringFinalConsonant(name) ? consonant : vowel);
}

// In from the left, a second on screen, out to the right.
void slideAcross(platform::Node* node, const platform::Vec2& built, float width) {
    // The moves are relative, so the start position must be set again and old actions dropped, or
    // a second kill during a slide would add to the first. With a width of 720 and a built x of
    // 360 the node goes from -360 to 360 and ends at 1080.
    node->setPosition(built.x - width, built.y);
    node->stopAllActions();
    node->runAction(platform::Sequence::create(platform::MoveBy::create(kKillFeedSlide, platform::Vec2(width, 0.0f)),
                                               platform::DelayTime::create(kKillFeedShown),
                                               platform::MoveBy::create(kKillFeedSlide, platform::Vec2(width, 0.0f))));
}

}  // namespace

void ArenaScene::initKillUI() {
    killFeedPanel = platform::Scale9Sprite::create("res/ui/dungeon/dungeon_text_bg.png");
    if (killFeedPanel == nullptr) killFeedPanel = platform::Scale9Sprite::create();
    killFeedPanel->setContentSize(platform::Size(visibleSize.width, killFeedPanel->getContentSize().height));
    const platform::Size size = getContentSize();
    killFeedPanel->setPosition(size.width / 2.0f, size.height / 4.0f);
    killFeedPanel->setVisible(false);
    // Lets the panel's fade carry the icon, portraits and label with it.
    killFeedPanel->setCascadeOpacityEnabled(true);
    addChild(killFeedPanel, 3);
    const platform::Size panel = killFeedPanel->getContentSize();
    killFeedIcon = platform::Sprite::create("res/ui/arena_battle/arena_battle_icon_kill.png");
    if (killFeedIcon == nullptr) killFeedIcon = platform::Sprite::create();
    killFeedIcon->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    killFeedIcon->setPosition(panel.width / 2.0f, panel.height);
    killFeedPanel->addChild(killFeedIcon);
    const auto portrait = [&](float x) {
        platform::Sprite* sprite = platform::Sprite::createWithSpriteFrameName(GameManager::GetCharacterIconPath(0, ""));
        if (sprite == nullptr) sprite = platform::Sprite::create();
        sprite->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        sprite->setPosition(x, panel.height);
        GameManager::SetScaleAndTexParams(sprite, kPortraitScale);
        killFeedPanel->addChild(sprite);
        return sprite;
    };
    killFeedLeftPortrait = portrait(panel.width / 2.0f - kPortraitApart);
    killFeedRightPortrait = portrait(panel.width / 2.0f + kPortraitApart);
    killFeedLabel = ZubNode::ZubLabel::createWithTTF("", arena_look::kFont, kKillFeedFontSize);
    if (killFeedLabel != nullptr) {
        killFeedLabel->setPosition(panel.width / 2.0f, kKillFeedTextY);
        killFeedLabel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        killFeedLabel->setColor(arena_look::kTextColour);
        // The sentence from showKillUI carries its colours as codes in the text, which needs
        // markup reading turned on.
        killFeedLabel->setBBCode(true);
        killFeedPanel->addChild(killFeedLabel);
    }
}

void ArenaScene::showKillUI(Character* dead, Character* killer) {
    // A death without a killer changes nothing: the clock still ends a fight left without a side.
    if (phase == PHASE_FINISHED || dead == nullptr || killer == nullptr) return;
    // The opponent's side first: both wiped out in one blow is a win.
    if (isEnemyTeamAllDie())
        finishBattle(1);
    else if (isMyTeamAllDie())
        finishBattle(-1);
    // Done before the tests below, so a death that gets no banner still updates the status.
    redrawAreneStatus();
    // A Zuvuvor's kill gets no banner.
    if (killer->getInfo() == nullptr || killer->getInfo()->isZuvuvor()) return;
    if (killFeedPanel == nullptr) return;
    killFeedPanel->setVisible(true);
    // A kill while the banner is still up restarts it from transparent instead of queuing behind
    // it. Hide comes last, so the faded panel ends up invisible as a node too.
    killFeedPanel->setOpacity(0);
    killFeedPanel->stopAllActions();
    killFeedPanel->runAction(platform::Sequence::create(
        platform::FadeIn::create(kKillFeedFade), platform::DelayTime::create(kKillFeedShown),
        platform::FadeOut::create(kKillFeedFade), platform::Hide::create()));
    const platform::Size panel = killFeedPanel->getContentSize();
    const float width = visibleSize.width;
    // These places must match the ones in initKillUI, since the slide treats them as the resting
    // position.
    slideAcross(killFeedIcon, platform::Vec2(panel.width / 2.0f, panel.height), width);
    slideAcross(killFeedLeftPortrait, platform::Vec2(panel.width / 2.0f - kPortraitApart, panel.height), width);
    slideAcross(killFeedRightPortrait, platform::Vec2(panel.width / 2.0f + kPortraitApart, panel.height), width);
    // The previous kill may have greyed either portrait, so both are cleared before one is greyed
    // again.
    ZubShader::RemoveShader(killFeedLeftPortrait);
    ZubShader::RemoveShader(killFeedRightPortrait);

    const std::string killerName = nameOf(*killer);
    const std::string deadName = nameOf(*dead);
    const std::string mine = colourCode(arena_look::kMyColour);
    const std::string theirs = colourCode(arena_look::kEnemyColour);
    std::string text;
    if (killer->getMyCharacter()) {
        // The values must follow the order of the placeholders in the language entry: six here,
        // five in the branch below, which has no word after the killer's name.
        text = ZubUtils::format(Language::Lang("common_49").c_str(), mine, killerName,
                                particle(killerName, "common_1122", "common_286"), theirs, deadName,
                                particle(deadName, "common_1115", "common_616"));
        // The player's side is on the left whoever struck: its killer here, its fallen hero in the
        // other branch. The grey portrait is the dead hero's.
        killFeedLeftPortrait->setSpriteFrame(iconOf(*killer));
        killFeedRightPortrait->setSpriteFrame(iconOf(*dead));
        ZubShader::CreateGray(killFeedRightPortrait);
    } else {
        text = ZubUtils::format(Language::Lang("common_50").c_str(), theirs, killerName, mine, deadName,
                                particle(deadName, "common_1122", "common_286"));
        killFeedLeftPortrait->setSpriteFrame(iconOf(*dead));
        killFeedRightPortrait->setSpriteFrame(iconOf(*killer));
        ZubShader::CreateGray(killFeedLeftPortrait);
    }
    if (killFeedLabel != nullptr) killFeedLabel->setString(text);
}
