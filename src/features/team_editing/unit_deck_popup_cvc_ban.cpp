// The team-editing popup's panel of the guild arena's ban rule of the day, beside the two heroes,
// and the ribbon and light that mark those two.
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "features/team_editing/deck_view_parts.h"
#include "features/team_editing/unit_deck_popup.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"

namespace {

namespace parts_ = deck_view_parts;

// The panel shows up to this many bans side by side, one frame for each.
constexpr int kBanEntries = 3;
constexpr float kBanFrameWidth = 86.0f;
constexpr const char* kBanNone = "res/ui/common/common_icon_x_1.png";
// Out of 255, so the cross of an unused entry is drawn at a fifth of full strength.
constexpr std::uint8_t kBanNoneOpacity = 51;
const platform::Color3B kBanWarning(255, 106, 73);
// buildHeroesRibbon gives its nodes these names and drawHeroesRibbon finds them again by the same
// names, so no members are kept for them.
constexpr const char* kRibbonName = "ribbon";
constexpr const char* kRibbonBottomName = "bottom";
constexpr const char* kRibbonLightName = "light";

// The gold ribbon over the two heroes, the stand below them and the light that breathes behind.
void buildHeroesRibbon(platform::Node* background) {
    // Each of the three decorations is built on its own: if one image can't be loaded, the others
    // still appear, and drawHeroesRibbon skips the absent name.
    if (platform::Scale9Sprite* ribbon = ui_nodes::panel("res/ui/common/common_ribbon_gold.png", "team editor")) {
        const float height = ribbon->getContentSize().height;
        // Only the 100 units starting at x 88 stretch sideways, so the ribbon's ends keep their
        // shape when it is widened to 274.
        ribbon->setCapInsets(platform::Rect(88.0f, 0.0f, 100.0f, height));
        ribbon->setContentSize(platform::Size(274.0f, 1.5f * height));
        ribbon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
        ribbon->setName(kRibbonName);
        ribbon->setVisible(false);
        // Read after the resize, so the caption is centred on the enlarged ribbon and not on the
        // source image.
        const platform::Size size = ribbon->getContentSize();
        ZubNode::ZubLabel* caption = deck_view_parts::label(Language::Lang("common_447"), 22, platform::Color3B::WHITE);
        caption->setPosition(size.width / 2.0f, size.height / 2.0f + 10.5f);
        caption->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        deck_view_parts::outline(caption);
        ribbon->addChild(caption);
        background->addChild(ribbon);
    }
    if (platform::Sprite* bottom = deck_view_parts::sprite("res/ui/costume/costume_bottom_1.png")) {
        bottom->setScale(0.72f);
        bottom->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
        bottom->setName(kRibbonBottomName);
        bottom->setVisible(false);
        background->addChild(bottom, 0);
    }
    if (platform::Sprite* light = deck_view_parts::sprite("res/ui/common/common_effect_yellow.png")) {
        light->setScale(1.2f);
        light->setName(kRibbonLightName);
        light->setVisible(false);
        // One breath takes 3.5 seconds: the light shrinks from 1.2 to 1.0 in one second, then
        // grows back over 2.5. It starts at 1.2, so the loop has no jump.
        light->runAction(platform::RepeatForever::create(
            platform::Sequence::create(platform::ScaleTo::create(1.0f, 1.0f), platform::ScaleTo::create(2.5f, 1.2f))));
        background->addChild(light, 0);
    }
}

// Beside the first hero's right edge: the ribbon on its top, the stand and the light at its foot.
void drawHeroesRibbon(platform::Node* background, const CellUnit* first) {
    const bool shown = first != nullptr;
    // The box is in the coordinates of the cell's parent but is used for children of background,
    // so the two have to share one coordinate space.
    const platform::Rect box = shown ? first->getBoundingBox() : platform::Rect();
    // For a cell reaching from y 300 to 500, the ribbon goes to 500, the stand to 330 and the
    // light to 320, all at the cell's right edge.
    const struct {
        const char* name;
        float y;
    } parts[] = {{kRibbonName, box.getMaxY()}, {kRibbonBottomName, box.getMinY() + 30.0f},
                 {kRibbonLightName, box.getMinY() + 20.0f}};
    for (const auto& part : parts) {
        platform::Node* node = background->getChildByName(part.name);
        if (node == nullptr) continue;
        node->setVisible(shown);
        if (shown) node->setPosition(box.getMaxX(), part.y);
    }
}

}  // namespace

// Called by drawBanPanel when there is no panel yet. If the panel image fails, banPanel stays null
// and the next draw tries again.
void UnitDeckPopup::buildBanPanel() {
    banPanel = parts_::panel("res/ui/common/common_icon_bg_8.png", platform::Size(320.0f, 240.0f));
    if (banPanel == nullptr) return;
    banPanel->setName("banList");
    banPanel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    banPanel->setVisible(false);
    // Order 2 keeps the panel above the stand and the light, which are added to background with
    // order 0.
    background->addChild(banPanel, 2);
    const float w = 320.0f;
    const float h = 240.0f;
    if (platform::Scale9Sprite* pattern = parts_::panel("res/ui/common/common_bg_pattern_1.png", platform::Size(296.0f, 208.0f))) {
        pattern->setPosition(w / 2.0f, h / 2.0f);
        banPanel->addChild(pattern);
    }
    platform::Node* header = platform::Node::create();
    platform::Sprite* warning = parts_::sprite("res/ui/common/common_icon_warning_1.png");
    ZubNode::ZubLabel* caption = parts_::label(Language::Lang("common_2285"), 18, kBanWarning);
    // The line limit has to come before the header is sized, since the header's width is taken
    // from the caption's measured width.
    caption->setMaxLineWidth(210.0f);
    const float iconWidth = 28.0f;
    // With a caption 150 wide the header is 188: the caption fills the right end, and the 38 units
    // left over hold the icon and a gap of 10.
    header->setContentSize(platform::Size(iconWidth + caption->getContentSize().width + 10.0f, 28.0f));
    header->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    header->setPosition(w / 2.0f, h - 45.0f);
    if (warning != nullptr) {
        warning->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        warning->setPosition(0.0f, 14.0f);
        header->addChild(warning);
    }
    caption->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    caption->setPosition(header->getContentSize().width, 14.0f);
    header->addChild(caption);
    banPanel->addChild(header);
    for (int i = 0; i < kBanEntries; ++i) {
        platform::Scale9Sprite* frame = parts_::panel("res/ui/craft/craft_material_equip_bg_1.png", platform::Size(kBanFrameWidth, 92.0f));
        if (frame == nullptr) continue;
        frame->setName(ZubUtils::format("frame_%d", i));
        // Entry 1 sits on the panel's middle and the others 91 units to either side, so the frames
        // stand at x 69, 160 and 251, all at y 100.
        frame->setPosition(w / 2.0f + static_cast<float>(i - 1) * (kBanFrameWidth + 5.0f), h / 2.0f - 20.0f);
        banPanel->addChild(frame);
        // Created empty, because the picture depends on the day's rule and is set on each draw
        // that has a ban to show.
        platform::Sprite* icon = platform::Sprite::create();
        icon->setPosition(kBanFrameWidth / 2.0f, 46.0f);
        frame->addChild(icon);
        banIcons.pushBack(icon);
    }
    noBanLabel = parts_::label(Language::Lang("common_1374"), 32, parts_::kLightText);
    noBanLabel->setPosition(w / 2.0f, h / 2.0f - 10.0f);
    banPanel->addChild(noBanLabel);
}

// Shows the panel on the guild-arena hero tab and hides it elsewhere. The panel is built on the
// first draw that needs it, then reused.
void UnitDeckPopup::drawBanPanel() {
    const bool shown = isCvC && getTabType() == TAB_CVC_HERO && background != nullptr;
    if (!shown) {
        // If the panel was never built, neither was the ribbon, so there is nothing to hide.
        if (banPanel != nullptr) {
            banPanel->setVisible(false);
            drawHeroesRibbon(background, nullptr);
        }
        return;
    }
    if (banPanel == nullptr) {
        buildBanPanel();
        // Tied to the panel's creation, so the ribbon, stand and light are added to background
        // only once.
        if (banPanel != nullptr) buildHeroesRibbon(background);
    }
    if (banPanel == nullptr) return;
    banPanel->setVisible(true);
    // With no slot cells there is nothing to stand beside, so the decorations are hidden while the
    // panel still shows.
    drawHeroesRibbon(background, slotCells.empty() ? nullptr : slotCells.at(0));
    if (!slotCells.empty())
        banPanel->setPosition(background->getContentSize().width - 40.0f, slotCells.at(0)->getBoundingBox().getMidY());
    // Only the last decimal digit of the key picks the rule: a key of 27 looks up record 7.
    const InfoGuildBan* ban = GameManager::getInstance().guild().GetGuildBanInfo(cvcBanKey % 10);
    // Stands in for both lists when no record is found, so the code below needs no null checks. It
    // has to live as long as the references that may bind to it.
    const std::vector<int> none;
    const std::vector<int>& kinds = ban != nullptr ? ban->getBanTypes() : none;
    const std::vector<int>& values = ban != nullptr ? ban->getBanIdxs() : none;
    // No rule for the day reads as a first kind of 0: nothing is banned.
    const bool open = kinds.empty() || kinds[0] == 0;
    noBanLabel->setVisible(open);
    // Runs over the icons that were really built, which are fewer than kBanEntries if a frame
    // image was missing.
    for (std::size_t i = 0; i < banIcons.size(); ++i) {
        platform::Sprite* icon = banIcons.at(i);
        platform::Node* frame = icon->getParent();
        frame->setVisible(!open);
        if (open) continue;
        // The lists may be shorter than the row. With a single kind and value, the first icon
        // shows that ban and the remaining ones fall to the default case.
        const int kind = i < kinds.size() ? kinds[i] : 0;
        const int value = i < values.size() ? values[i] : 0;
        // The icons are reused between draws, so the faded, doubled look of an earlier cross has
        // to be undone before a real ban is drawn.
        icon->setOpacity(255);
        icon->setScale(1.0f);
        switch (kind) {
            case LIMIT_HERO_MAX: icon->setSpriteFrame(GameManager::GetCharacterSmallIconPath(value, "")); break;
            case LIMIT_TRIBE_MAX: icon->setTexture(GameManager::GetCharacterTribeRewardIconPath(value)); break;
            case LIMIT_CLASS_MAX: icon->setTexture(GameManager::GetCharacterClassRewardIconPath(value)); break;
            default:
                icon->setTexture(kBanNone);
                icon->setScale(2.0f);
                icon->setOpacity(kBanNoneOpacity);
                break;
        }
    }
}
