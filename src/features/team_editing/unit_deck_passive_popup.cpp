/*
 * Lists deck passives for one team, given either as a slot type or as an explicit hero list. The
 * character tables supply the passives in display order; buildCells makes a cell for each and
 * counts the active ones, then placeCells stacks them in the scroll view. Each cell works out its
 * level through activeLevel, which decides its colours, mark and bonus text. The team is stored
 * before the UI is built, since the building reads it, and hero lists hold plain pointers, so the
 * heroes have to outlive their use here.
 */
#include "features/team_editing/unit_deck_passive_popup.h"

#include <span>

#include "data/characters/character_tables.h"
#include "data/characters/info_deck_passive.h"
#include "data/game_manager.h"
#include "data/skills/info_character_passive.h"
#include "data/skills/skill_tables.h"
#include "features/team_editing/deck_view_rules.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "state/record_refs.h"
#include "toolkit/checked_format.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "platform/core/ref_vector.h"

namespace {

constexpr const char* kScreen = "deck passive popup";
constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kBrown(94, 72, 50);
const platform::Color3B kInactive(187, 114, 61);
const platform::Color3B kActive(172, 244, 88);
const platform::Color3B kHeader(230, 201, 150);
constexpr float kListWidth = 640.0f;
constexpr float kCellGap = 15.0f;
constexpr float kListMargin = 20.0f;
constexpr float kCullBelow = -127.0f;
constexpr float kCullAboveMargin = 40.0f;

// The lowest point of a node in its parent's space.
float bottomOf(const platform::Node* node) {
    // A node anchored at its top (y 1), placed at 315 and 40 high, gives 315 - 40 * 1 * 1 = 275;
    // one anchored at its bottom gives its own position. The size has to be final before the call.
    return node->getPositionY() - node->getContentSize().height * node->getScaleY() * node->getAnchorPoint().y;
}

void shadowed(ZubNode::ZubLabel* label) {
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    label->enableOutline(platform::Color4B::BLACK, 1);
}

// A hero passive's text shows its bonus in percent; a downloaded text that does not take exactly
// that one number is shown as it is.
std::string bonusText(const std::string& desc, double percent) {
    const std::array<toolkit::FormatArg, 1> args{toolkit::FormatArg(percent)};
    // The text itself becomes the format string, so a placeholder of another type or count would
    // read arguments that were not passed. The check therefore comes before the formatting.
    if (!toolkit::formatTakesExactly(desc, args)) return desc;
    return ZubUtils::format(desc.c_str(), percent);
}

}  // namespace

// --- PassiveInfoCell

PassiveInfoCell* PassiveInfoCell::make(PassiveInfoCell* cell) {
    // Takes over a cell fresh from new whose team and passive are already set, because initUI
    // reads them. On failure it is deleted directly, as it is not yet in the autorelease pool; on
    // success the caller gets a reference it does not own.
    if (!cell->initWithFile("res/ui/common/common_text_bg_9.png", platform::Rect::ZERO, platform::Rect::ZERO)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->initUI();
    return cell;
}

PassiveInfoCell* PassiveInfoCell::create(int slotType, InfoDeckPassive* passive) {
    auto* cell = new PassiveInfoCell;
    cell->slotType = static_cast<std::uint8_t>(slotType);
    cell->passive = passive;
    cell->byHeroList = false;
    return make(cell);
}

PassiveInfoCell* PassiveInfoCell::create(const std::vector<InfoUnit*>& heroes, InfoDeckPassive* passive) {
    auto* cell = new PassiveInfoCell;
    cell->heroes = heroes;
    cell->passive = passive;
    cell->byHeroList = true;
    return make(cell);
}

// Level 0 already counts as active, so callers test for >= 0. A missing passive reads as inactive,
// and nothing is cached: each call asks the passive again.
int PassiveInfoCell::activeLevel() const {
    if (passive == nullptr) return -1;
    return byHeroList ? passive->getActiveLevel(heroes) : passive->getActiveLevel(slotType, true);
}

std::string PassiveInfoCell::valuesText() const {
    const int level = activeLevel();
    if (passive == nullptr || level < 0) return {};
    const SkillTables& skills = GameManager::getInstance().skills();
    std::string text = Language::Lang("common_1705");
    const int slots = passive->getPassiveMaxSize();
    for (int i = 0; i < slots; ++i) {
        const InfoCharacterPassive* kind = skills.GetCharacterPassive(passive->getActivePassiveIdx(i));
        if (kind == nullptr) {
            // Stands in for the bonus it cannot name; the bonuses after it still show.
            text += Language::Lang("common_1595");
            continue;
        }
        // The bonus is a fraction that grows by a fixed step per level: base 0.05 and step 0.01 at
        // level 2 give (0.05 + 0.01 * 2) * 100 = 7 percent, and level 0 gives the base alone.
        const float value = (passive->getActivePassiveValue(i) + passive->getActivePassiveAdd(i) * static_cast<float>(level)) * 100.0f;
        text += bonusText(kind->getDesc(), static_cast<double>(value));
        // Looks one slot ahead, so two known bonuses read as first, " / ", second, closing text.
        // The closing text also follows a bonus whose next slot has no known passive.
        const bool nextShown = i + 1 < slots && skills.GetCharacterPassive(passive->getActivePassiveIdx(i + 1)) != nullptr;
        text += nextShown ? std::string(" / ") : Language::Lang("common_1322");
    }
    return text;
}

// Lays the cell out from the top down: each node hangs from the bottom edge of the one before it,
// so a text has to be complete before the next node is positioned. A null passive gives empty
// texts.
void PassiveInfoCell::initUI() {
    setContentSize(platform::Size(kWidth, kHeight));
    const bool active = activeLevel() >= 0;

    nameLabel = ui_nodes::label(passive != nullptr ? passive->getName() : std::string(), kFont, 30.0f,
                                active ? kActive : kInactive);
    nameLabel->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    nameLabel->setPosition(20.0f, kHeight - 15.0f);
    addChild(nameLabel);
    if (active) {
        shadowed(nameLabel);
        platform::Sprite* mark = platform::Sprite::create("res/ui/common/common_quest_complete.png");
        if (mark != nullptr) {
            mark->setScale(0.45f);
            mark->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
            mark->setPosition(kWidth - 20.0f, kHeight - 15.0f);
            addChild(mark);
            completeMark = mark;
        }
    }

    conditionLabel = ui_nodes::label(passive != nullptr ? passive->getCondition() : std::string(), kFont, 20.0f, kBrown);
    conditionLabel->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    // The wrap width is set before bottomOf reads the label, so a condition of several lines
    // pushes the divider and the description down.
    conditionLabel->setMaxLineWidth(kWidth - 40.0f);
    conditionLabel->setPosition(20.0f, bottomOf(nameLabel) - 5.0f);
    addChild(conditionLabel);

    platform::LayerColor* divider = platform::LayerColor::create(platform::Color4B(218, 207, 185, 255), 614.0f, 2.0f);
    // A colour layer ignores its anchor when positioned unless told otherwise; without this the
    // line would start at the cell's centre instead of being centred on it.
    divider->setIgnoreAnchorPointForPosition(false);
    divider->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    divider->setPosition(kWidth / 2.0f, bottomOf(conditionLabel) - 15.0f);
    addChild(divider);

    descLabel = ui_nodes::label(passive != nullptr ? passive->getDesc() : std::string(), kFont, 20.0f, kBrown);
    descLabel->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    descLabel->setPosition(20.0f, bottomOf(divider) - 10.0f);
    addChild(descLabel);

    // Made with empty text for an inactive passive. The bottom-left anchor lets extra lines grow
    // upward.
    valuesLabel = ui_nodes::label(valuesText(), kFont, 16.0f, kInactive);
    valuesLabel->setMaxLineWidth(kWidth - 40.0f);
    valuesLabel->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_LEFT);
    valuesLabel->setPosition(20.0f, 20.0f);
    addChild(valuesLabel);
}

// --- UnitDeckPassivePopup

UnitDeckPassivePopup* UnitDeckPassivePopup::create(int slotType) {
    auto* popup = new UnitDeckPassivePopup;
    popup->slotType = static_cast<std::uint8_t>(slotType);
    return initSharedPopup(popup);
}

UnitDeckPassivePopup* UnitDeckPassivePopup::create(const std::vector<InfoUnit*>& heroes) {
    auto* popup = new UnitDeckPassivePopup;
    popup->heroes = heroes;
    // The flag picks the mode, not the size of the list, so an empty hero list does not fall back
    // to slot type 0.
    popup->byHeroList = true;
    return initSharedPopup(popup);
}

UnitDeckPassivePopup::~UnitDeckPassivePopup() {
    // The scroll view is a child and goes only after this body, with the base class, so it must
    // not keep a delegate whose cells are already released.
    if (scrollView != nullptr) scrollView->setDelegate(nullptr);
    releaseRecords(cells);
}

void UnitDeckPassivePopup::initUI() {
    background = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", platform::Size(740.0f, 1200.0f),
                                 kScreen);
    background->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    background->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(background, 0);
    const platform::Size frame = background->getContentSize();

    if (auto* close = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                             [this](ZubNode::ZubButtonItem*) {
                                                                 deck_view_rules::buttonSound();
                                                                 hidePopup();
                                                             })) {
        close->setName("close");
        close->setPosition(frame.width - 40.0f, frame.height - 40.0f);
        background->addChild(close);
    }

    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_886"), kFont, 34.0f, platform::Color3B(94, 72, 50));
    title->setName("title");
    title->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    title->setPosition(frame.width / 2.0f, frame.height - 80.0f);
    background->addChild(title);

    platform::Scale9Sprite* line = ui_nodes::panel("res/ui/common/small_popup/common_spopup_line_1.png", kScreen);
    line->setContentSize(line->getContentSize() * 1.2f);
    line->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    line->setPosition(frame.width / 2.0f, bottomOf(title) - 40.0f);
    background->addChild(line);

    platform::Scale9Sprite* bar = ui_nodes::panel("res/ui/guild/guild_tap_bg_1.png", kScreen);
    bar->setContentSize(platform::Size(kListWidth, bar->getContentSize().height));
    bar->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    bar->setPosition(frame.width / 2.0f, bottomOf(line) - 30.0f);
    background->addChild(bar);
    const platform::Size barSize = bar->getContentSize();
    ZubNode::ZubLabel* heading = ui_nodes::label(Language::Lang("common_1323"), kFont, 20.0f, kHeader);
    shadowed(heading);
    heading->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    heading->setPosition(15.0f, barSize.height / 2.0f);
    bar->addChild(heading);
    countLabel = ui_nodes::label("", kFont, 20.0f, kHeader);
    shadowed(countLabel);
    countLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    countLabel->setPosition(barSize.width - 15.0f, barSize.height / 2.0f);
    bar->addChild(countLabel);

    const float barBottom = bottomOf(bar);
    // The list fills the space from the bar's lower edge to 70 above the bottom of the background:
    // a bar ending at 1000 gives a view 930 high.
    scrollView = platform::ScrollView::create(platform::Size(kListWidth, barBottom - 70.0f));
    scrollView->setIgnoreAnchorPointForPosition(false);
    scrollView->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    scrollView->setPosition(frame.width / 2.0f, barBottom);
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(false);
    scrollView->setDelegate(this);
    background->addChild(scrollView);

    // The order matters: buildCells sets activeCount, which the portrait trigger and the count
    // label then read, and placeCells needs the full list to size the container.
    buildCells();
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kPortraitTrigger, activeCount, 0);
    countLabel->setString(ZubUtils::format(Language::Lang("common_125").c_str(), activeCount));
    placeCells();
}

// Expects an empty cell list, as only the count is reset here. The cells keep plain pointers to
// the passives, and the local list holding them ends with this method, so the tables have to keep
// them alive.
void UnitDeckPassivePopup::buildCells() {
    const CharacterTables& characters = GameManager::getInstance().characters();
    const platform::RefVector<InfoDeckPassive> order =
        byHeroList ? characters.GetDeckPassiveInfoOrderBy(heroes) : characters.GetDeckPassiveInfoOrderBy(slotType);
    activeCount = 0;
    for (InfoDeckPassive* passive : order) {
        PassiveInfoCell* cell =
            byHeroList ? PassiveInfoCell::create(heroes, passive) : PassiveInfoCell::create(slotType, passive);
        if (cell == nullptr) continue;
        if (cell->activeLevel() >= 0) ++activeCount;
        // `cells` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        scrollView->addChild(cell);
        cells.push_back(cell);
    }
}

// With three cells the step is 330 + 15 = 345 and the container 345 * 3 + 20 = 1055 high, so the
// cells land at 862.5, 517.5 and 172.5, the first on top. An empty list leaves only the margin of
// 20.
void UnitDeckPassivePopup::placeCells() {
    const float step = cells.empty() ? 0.0f : cells.front()->getContentSize().height + kCellGap;
    const float width = scrollView->getViewSize().width;
    const float height = step * static_cast<float>(cells.size()) + kListMargin;
    scrollView->setContainerSize(platform::Size(width, height));
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->setPosition(width / 2.0f, height - step / 2.0f - step * static_cast<float>(i) - kListMargin);
    // Has to follow the container size, from which the minimum offset is derived; that offset
    // lines up the container's top with the view's, so the list opens on its first cell.
    scrollView->setContentOffset(scrollView->getMinContainerOffset(), false);
}

void UnitDeckPassivePopup::setTitle(const std::string& text) {
    if (background == nullptr) return;
    if (auto* title = dynamic_cast<ZubNode::ZubLabel*>(background->getChildByName("title"))) title->setString(text);
}

void UnitDeckPassivePopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view == nullptr) return;
    const float offset = view->getContentOffset().y;
    const float viewHeight = view->getViewSize().height;
    for (PassiveInfoCell* cell : cells) {
        // The cell's position in the view's space. In a view 900 high a cell is shown from -127 up
        // to 900 + 330 + 40 = 1270, both ends included; outside that it is only hidden, so
        // scrolling back shows it again.
        const float y = offset + cell->getPositionY();
        cell->setVisible(!(y < kCullBelow || y > viewHeight + cell->getContentSize().height + kCullAboveMargin));
    }
}
