/*
 * Reports what an evolution brought a hero: raised caps, a skill change and up to two notices. All
 * lines and separators are built hidden in initUI; drawUI then fills the texts, sizes the panel
 * for the number of lines that apply and places and shows just those. Opening it with a hero
 * stores the record, may start a tutorial and then draws. Lines are found by their index, so the
 * table of looks, the line constants and the separators have to keep the same order.
 */
#include "features/heroes/unit_evolution_popup.h"

#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/skills/info_skill.h"
#include "features/heroes/hero_window_parts.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"

namespace {

using platform::Vec2;

constexpr const char* kUnlockIcon = "res/ui/common/common_icon_unlock_1.png";
constexpr const char* kUpIcon = "res/ui/common/common_icon_up_1.png";
constexpr const char* kWideLine = "res/ui/common/small_popup/common_spopup_line_1.png";
constexpr const char* kNarrowLine = "res/ui/common/small_popup/common_spopup_line_2.png";
const platform::Size kLineSize(660, 100);
constexpr float kPanelWidth = 660.0f;
// Serves twice: as the panel height added per line and as the drop from the title to the first
// line. The distance between lines is a different figure, the line height plus the gap, 100 + 40 =
// 140.
constexpr float kLineStep = 120.0f;
constexpr float kLineGap = 40.0f;
// The artifact content's tutorial, and the tutorial the artifact's evolution starts until then.
constexpr int kArtifactTutorial = 67;
constexpr int kArtifactEvolutionTutorial = 20;
// A hero this reinforced has no reinforce cap left to raise.
constexpr int kReinforceTop = 10;
const platform::Color3B kTitleColor(246, 206, 44);
const platform::Color3B kContentColor(247, 245, 235);

// Icon path and language keys of one line. An empty content key means that the line starts without
// text and drawUI supplies it.
struct LineLook {
    const char* icon;
    const char* title;
    const char* content;
};
// The position in this table becomes the line's index, which drawUI addresses through the LINE_
// constants; a new order here has to be matched there.
constexpr LineLook kLineLooks[UnitEvolutionPopup::kLines] = {{kUnlockIcon, "common_580", ""},
                                                             {kUnlockIcon, "common_311", ""},
                                                             {kUpIcon, "common_916", ""},
                                                             {kUnlockIcon, "common_2287", "common_2537"},
                                                             {kUnlockIcon, "common_2859", "common_2860"}};

// Anchored at the middle of its left edge, so texts of any length start at the same x. The label
// has no parent yet and the caller must add it.
ZubNode::ZubLabel* lineLabel(const platform::Color3B& colour, float width) {
    ZubNode::ZubLabel* label = hero_window::label("", 28, colour);
    label->setAnchorPoint(Vec2(0.0f, 0.5f));
    label->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    label->setMaxLineWidth(width);
    return label;
}

}  // namespace

// The three child nodes are made before initData runs, because that call writes to all of them.
// The size and icon set before it are provisional and are replaced there.
UnitEvolutionResultTxtList* UnitEvolutionResultTxtList::create(const std::string& icon, const std::string& title,
                                                               const std::string& content, const platform::Size& size) {
    auto* line = new UnitEvolutionResultTxtList;
    if (!line->init()) {
        delete line;
        return nullptr;
    }
    line->autorelease();
    line->setContentSize(platform::Size(300, 80));
    line->icon = hero_window::sprite(kUnlockIcon);
    line->icon->setAnchorPoint(Vec2(0.0f, 0.5f));
    line->addChild(line->icon);
    line->titleLabel = lineLabel(kTitleColor, size.width);
    line->addChild(line->titleLabel);
    line->contentLabel = lineLabel(kContentColor, size.width);
    line->contentLabel->setMaxScaleWidth(550);
    line->addChild(line->contentLabel);
    line->initData(icon, title, content, size);
    return line;
}

// The icon comes last because setIcon also places the texts, and that needs the new content size.
void UnitEvolutionResultTxtList::initData(const std::string& iconFile, const std::string& title,
                                          const std::string& content, const platform::Size& size) {
    setContentSize(size);
    titleLabel->setMaxLineWidth(size.width);
    contentLabel->setMaxLineWidth(size.width);
    titleLabel->setString(title);
    contentLabel->setString(content);
    setIcon(iconFile);
}

// The icon lies left of the line's own origin. For a width of 660 its x is -250.8, and drawUI puts
// the line's left edge at 330, so the icon appears at 79.2 in the panel. At a height of 100 the
// title sits at 72 and the content at 28.
void UnitEvolutionResultTxtList::placeTexts() {
    const platform::Size size = getContentSize();
    icon->setPosition(-0.38f * size.width, size.height / 2);
    const float left = icon->getPositionX() + icon->getContentSize().width + 20;
    titleLabel->setPosition(left, size.height / 2 + 22);
    contentLabel->setPosition(left, size.height / 2 - 22);
}

// Places the texts again because their left edge depends on the icon's width, which may change
// with the picture.
void UnitEvolutionResultTxtList::setIcon(const std::string& iconFile) {
    iconPath = iconFile;
    icon->setTexture(iconFile);
    placeTexts();
}

void UnitEvolutionResultTxtList::setContent(const std::string& text) { contentLabel->setString(text); }

UnitEvolutionPopup* UnitEvolutionPopup::create() { return initSharedPopup(new UnitEvolutionPopup); }

// Sizes and positions of the panel and title are only starting values; drawUI sets them again for
// the number of lines shown.
void UnitEvolutionPopup::initUI() {
    const platform::Size size = getContentSize();
    panel = hero_window::scale9("res/ui/common/small_popup/common_spopup_bg_2.png");
    panel->setContentSize(platform::Size(kPanelWidth, 800));
    panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    panel->setPosition(size.width / 2, size.height / 2);
    addChild(panel);

    okButton = ZubNode::ZubSpriteButton::createScale9Sprite("res/ui/common/common_btn_1.png",
                                                            [this](ZubNode::ZubButtonItem*) {
                                                                hero_window::playButtonSound();
                                                                hidePopup();
                                                            });
    if (okButton != nullptr) {
        okButton->setTextureSize(platform::Size(230, 84));
        okButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        okButton->setPosition(kPanelWidth / 2, 128);
        ZubNode::ZubLabel* ok = hero_window::label(Language::Lang("common_1733"), 32, platform::Color3B::WHITE);
        ok->enableOutline(platform::Color4B::BLACK, 1);
        ok->enableShadow(platform::Color4B::BLACK, platform::Size(2, -2));
        ok->setPosition(okButton->getContentSize().width / 2, okButton->getContentSize().height * 0.575f);
        okButton->addChild(ok, 1);
        panel->addChild(okButton, 1);
    }
    titleLabel = hero_window::label(Language::Lang("common_1532"), 36, hero_window::kNormalColor);
    titleLabel->setPosition(kPanelWidth / 2, 620);
    panel->addChild(titleLabel);

    for (int i = 0; i < kSeparators; ++i) {
        // The first and last separators use the wide picture, as they frame the list; those
        // between lines use the narrow one.
        const bool wide = i == 0 || i == kSeparators - 1;
        platform::Sprite* line = hero_window::sprite(wide ? kWideLine : kNarrowLine);
        if (wide) line->setScale(1.1f);
        line->setVisible(false);
        panel->addChild(line);
        separators.pushBack(line);
    }
    for (const LineLook& look : kLineLooks) {
        UnitEvolutionResultTxtList* line = UnitEvolutionResultTxtList::create(
            look.icon, Language::Lang(look.title), look.content[0] != '\0' ? Language::Lang(look.content) : "", kLineSize);
        // A line that could not be made is left out, which shifts the later indexes. For that
        // reason drawUI does nothing unless the full number of lines exists.
        if (line == nullptr) continue;
        line->setAnchorPoint(Vec2(0.5f, 0.5f));
        line->setVisible(false);
        panel->addChild(line, 1);
        lines.pushBack(line);
    }
}

// The hero is borrowed and must stay valid while drawUI can run. With null the popup still opens,
// but nothing is redrawn.
void UnitEvolutionPopup::showPopup(InfoUnit* evolved) {
    PopupBase::showPopup();
    hero = evolved;
    if (hero == nullptr) return;
    const int artifactAt = GameManager::GetSettingInt(E_SETTING::CHARACTER_UNIQUE_SLOT_OPEN);
    // Tests for equality, so the tutorial starts at the evolution that reaches the set level and
    // not at later ones. Without a HUD or tutorial layer it is skipped and the popup is drawn as
    // usual.
    if (!UserInfo::getInstance().isCompleteTutorial(kArtifactTutorial) && hero->getEvolution() == artifactAt) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (TutorialLayer* tutorials = hud != nullptr ? hud->getTutorialLayer() : nullptr)
            tutorials->startTutorial(kArtifactEvolutionTutorial);
    }
    drawUI();
}

void UnitEvolutionPopup::drawSkillLine() {
    UnitEvolutionResultTxtList* line = lines.at(LINE_SKILL);
    const int slot = hero->getSkillCurrentLevelUp();
    // Slot 0 names no single skill to report, so the line shows the level of skill 1 with a text
    // that takes just that number.
    if (slot == 0) {
        line->setIcon(kUpIcon);
        line->setContent(ZubUtils::format(Language::Lang("common_661").c_str(), hero->getSkillLevel(1)));
        return;
    }
    // A creature's passives past slot 3 have no line of their own: the last showing's stays.
    if (hero->isZuvuvor() && slot > 3) return;
    const InfoSkill* skill = hero->getInfoSkill(slot);
    if (skill == nullptr) {
        line->setIcon(kUnlockIcon);
        line->setContent(Language::Lang("common_2262"));
        return;
    }
    const int level = hero->getSkillLevel(slot);
    // Level 1 counts as newly unlocked, anything else as raised: a skill now at level 3 gets the
    // up icon and the other text. Both translated texts must take the name first and the level
    // second.
    const bool unlocked = level == 1;
    line->setIcon(unlocked ? kUnlockIcon : kUpIcon);
    line->setContent(ZubUtils::format(Language::Lang(unlocked ? "common_218" : "common_216").c_str(),
                                      skill->getName().c_str(), level));
}

// Since the same nodes serve repeated draws, each run resets visibility and positions completely.
// The size check keeps the indexed accesses below within the list.
void UnitEvolutionPopup::drawUI() {
    if (panel == nullptr || hero == nullptr || lines.size() < static_cast<std::size_t>(kLines)) return;
    const std::string capFormat = Language::Lang("common_1486");
    lines.at(LINE_LEVEL_CAP)->setContent(ZubUtils::format(capFormat.c_str(), hero->getMaxLevel()));
    lines.at(LINE_REINFORCE_CAP)->setContent(ZubUtils::format(capFormat.c_str(), hero->getMaxReinforceLevel()));
    drawSkillLine();

    const bool isHero = hero->getType() == E_CHARACTER_TYPE::HERO;
    const int evolution = hero->getEvolution();
    // Equality limits each notice to the one evolution that reaches its setting, and creatures get
    // neither.
    const bool notice = isHero && evolution == GameManager::GetSettingInt(
                                                  E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EQUIP);
    const bool secondNotice =
        isHero && evolution == GameManager::GetSettingInt(E_SETTING::CHARACTER_UNIQUE_SLOT_OPEN);
    const bool noReinforceCap = isHero && hero->getReinforce() >= kReinforceTop;
    // The base of 3 is the level cap, the reinforce cap and the skill. A hero with one notice and
    // reinforce 10 has 3 + 1 - 1 = 3 lines.
    const int count = 3 + (notice ? 1 : 0) + (secondNotice ? 1 : 0) - (noReinforceCap ? 1 : 0);

    // Three lines give a height of 3 * 120 + 400 = 760. The title then sits at 680, the lines at
    // 560, 420 and 280, and the closing separator at 210, above the button at 128.
    panel->setContentSize(platform::Size(kPanelWidth, static_cast<float>(count) * kLineStep + 400));
    panel->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    const platform::Size box = panel->getContentSize();
    titleLabel->setPosition(box.width / 2, box.height - 80);
    for (UnitEvolutionResultTxtList* line : lines) line->setVisible(false);
    for (platform::Sprite* separator : separators) separator->setVisible(false);

    const float top = titleLabel->getPositionY();
    const float step = kLineSize.height + kLineGap;
    float lastY = top;
    for (int k = 0; k < count; ++k) {
        int shown = (k >= 1 && noReinforceCap) ? k + 1 : k;
        if (shown == LINE_NOTICE && !notice) shown = LINE_SECOND_NOTICE;
        UnitEvolutionResultTxtList* line = lines.at(shown);
        lastY = top - kLineStep - step * static_cast<float>(k);
        // The shift by half a line width matches the negative icon offset in placeTexts; changing
        // one without the other moves the text off its place.
        line->setPosition(box.width / 2 + kLineSize.width / 2, lastY);
        line->setVisible(true);
        // Taken by line index and not by row, so a skipped line leaves its separator hidden too.
        // It lies half a step, 70, above its line.
        platform::Sprite* separator = separators.at(shown);
        separator->setPosition(box.width / 2, lastY + step / 2);
        separator->setVisible(true);
    }
    // Closes the list half a step below the last line shown, whichever that is.
    platform::Sprite* last = separators.at(kSeparators - 1);
    last->setPosition(box.width / 2, lastY - step / 2);
    last->setVisible(true);
    if (okButton != nullptr) okButton->setPosition(box.width / 2, 128);
}

void UnitEvolutionPopup::hidePopup() { PopupBase::hidePopup(); }

void UnitEvolutionPopup::removePopup() { PopupBase::removePopup(); }
