/*
 * Builds the parts of a two-page information panel and keeps no state between calls. panel()
 * attaches the dimming layer and the panel to the popup, both hidden, and returns them with the
 * tabs, so the caller has to show the two together. page() returns a titled node without a parent,
 * and buildRules fills such a node with the rules text. Tabs only report their tag through
 * showPage; changing the visible page and the enabled tab is left to the caller.
 */
#include "features/dungeons/dungeon_info_pages.h"

#include "net/sound_manager.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/node.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kFontInfoPages = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kPaperTextInfoPages(94, 72, 50);
const platform::Color3B kHighlightInfoPages(187, 114, 61);
const platform::Color3B kRulesTextInfoPages(63, 52, 41);
const platform::Size kPanelInfoPages(660.0f, 872.0f);
constexpr int kTabsInfoPages = 2;

}  // namespace

namespace dungeon_info_pages {

Panel panel(platform::Node* popup, const std::string& screen, const std::function<void(int)>& showPage,
            bool closeSounds) {
    Panel parts;
    const platform::Size size = popup->getContentSize();
    parts.dim = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), size.width, size.height);
    parts.dim->setVisible(false);
    // One step below the panel's order of 255, so the layer darkens the popup but not the panel.
    popup->addChild(parts.dim, 254);
    platform::Scale9Sprite* back = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kPanelInfoPages, screen);
    back->setName("infoPanel");
    back->setPosition(size.width / 2.0f, size.height / 2.0f);
    back->setVisible(false);
    popup->addChild(back, 255);
    parts.panel = back;
    // Takes every touch that reaches the panel, so nothing behind it reacts.
    if (ZubNode::ZubSpriteButton* guard = ZubNode::ZubSpriteButton::createSprite("zub/white_pixel.png", nullptr)) {
        // The guard has the popup's size, not the panel's. The panel is centred in the popup, so
        // the guard covers the popup to its edges, while the close button and the tabs lie above
        // it at order 2.
        guard->setTextureSize(size);
        guard->setOpacity(0);
        guard->setPosition(kPanelInfoPages.width / 2.0f, kPanelInfoPages.height / 2.0f);
        back->addChild(guard);
    }
    // The close handler runs long after this function has returned, so it copies the node pointers
    // instead of referring to the local parts.
    platform::LayerColor* dim = parts.dim;
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [dim, back, closeSounds](ZubNode::ZubButtonItem*) {
            if (closeSounds) SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            // Layer and panel go together; a layer left visible would keep the popup dark.
            dim->setVisible(false);
            back->setVisible(false);
        });
    if (close != nullptr) {
        close->setName("infoClose");
        close->setPosition(kPanelInfoPages.width - 35.0f, kPanelInfoPages.height - 37.0f);
        back->addChild(close, 2);
    }
    for (int i = 0; i < kTabsInfoPages; ++i) {
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/common_btn_10_on.png", "res/ui/common/common_btn_10_on.png",
            "res/ui/common/common_btn_10_off.png", [showPage](ZubNode::ZubButtonItem* sender) {
                SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
                // An empty showPage is allowed: the tab then only plays its sound.
                if (sender != nullptr && showPage) showPage(sender->getTag());
            });
        // A tab that cannot be made is missing from parts.tabs, so identify a tab by its tag
        // rather than by its place in the list.
        if (button == nullptr) continue;
        // Tags count from 0, while names and titles count from 1: tag 0 belongs to "page_1" with
        // the title "1".
        button->setTag(i);
        button->setName(ZubUtils::format("page_%d", i + 1));
        // On the 660 wide panel the tabs stand at x 297 and 363, 33 units either side of the
        // middle. The shares suit two tabs; a third would make the row off-centre.
        button->setPosition((0.45f + 0.1f * static_cast<float>(i)) * kPanelInfoPages.width, 100.0f);
        button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        ZubNode::ZubLabel* title = ui_nodes::label(ZubUtils::toString(i + 1), kFontInfoPages, 26.0f, platform::Color3B::WHITE);
        title->enableOutline(platform::Color4B::BLACK, 1);
        title->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        title->setPosition(button->getContentSize().width / 2.0f, button->getContentSize().height * 0.55f);
        button->addChild(title);
        // The tap handler does not change this state, so showPage has to enable the old tab and
        // disable the new one.
        button->setEnabled(i != 0);
        back->addChild(button, 2);
        parts.tabs.pushBack(button);
    }
    return parts;
}

platform::Node* page(const platform::Size& size, const char* titleKey, const std::string& screen) {
    platform::Node* node = platform::Node::create();
    node->setContentSize(size);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang(titleKey), kFontInfoPages, 36.0f, kPaperTextInfoPages);
    // Title and line are measured from the top edge: a page 872 high has its title at 786 and the
    // line's upper edge at 736.
    title->setPosition(size.width / 2.0f, size.height - 86.0f);
    node->addChild(title);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", screen);
    line->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    line->setPosition(size.width / 2.0f, size.height - 136.0f);
    node->addChild(line);
    return node;
}

void buildRules(platform::Node* page, std::span<const RulesLine> lines, const std::string& screen) {
    // Needs a page whose content size is already set, as page() does.
    const platform::Size size = page->getContentSize();
    platform::Scale9Sprite* box = ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(566.0f, 410.0f), screen);
    box->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    box->setPosition(size.width / 2.0f, 150.0f);
    page->addChild(box);
    // y is the upper edge of the next free space. It starts at 410 - 30 = 380; a line with gap 10
    // and height 24 then sits at 370, and the next one starts from 346.
    float y = box->getContentSize().height - 30.0f;
    for (const RulesLine& line : lines) {
        y -= line.gap;
        // The same string is put into the sentence and then searched for by ChangeLabel, so the
        // coloured part matches the inserted text. The translated sentence serves as the format,
        // so it needs its "%s".
        const std::string highlight = Language::Lang(line.highlight);
        ZubNode::ZubLabel* label = ui_nodes::label(
            ZubUtils::format(Language::Lang(line.sentence).c_str(), highlight.c_str()), kFontInfoPages, 20.0f,
            kRulesTextInfoPages);
        label->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        label->setPosition(20.0f, y);
        // The limit is 566 - 45 = 521; starting at x 20, a line ends at 541 at most and leaves 25
        // units on the right.
        label->setMaxScaleWidth(box->getContentSize().width - 45.0f);
        ZubUtils::ChangeLabel(label, highlight, kHighlightInfoPages, false, false);
        box->addChild(label);
        // The height is read after the text and the width limit are set, because both can affect
        // it.
        y -= label->getContentSize().height;
    }
    platform::Sprite* statue = ui_nodes::sprite("res/ui/dungeon_defense/dungeon_defense_statue.png", screen);
    statue->setAnchorPoint(platform::Vec2::ZERO);
    // The box stands on y 150 and is 410 high, so the statue's foot is at 580.
    statue->setPosition(90.0f, box->getPositionY() + box->getContentSize().height + 20.0f);
    page->addChild(statue);
    // Both captions start 40 units right of the statue's real width, so another picture moves them
    // along: a width of 120 gives x 250.
    const float textX = statue->getPositionX() + statue->getContentSize().width + 40.0f;
    ZubNode::ZubLabel* caption = ui_nodes::label(Language::Lang("common_631"), kFontInfoPages, 22.0f, kHighlightInfoPages);
    caption->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    caption->setPosition(textX, statue->getPositionY() + statue->getContentSize().height - 10.0f);
    caption->setMaxScaleWidth(370.0f);
    page->addChild(caption);
    ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_898"), kFontInfoPages, 30.0f, kPaperTextInfoPages);
    text->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    // Placed directly under the caption's measured height, so the caption has to be finished
    // first.
    text->setPosition(textX, caption->getPositionY() - caption->getContentSize().height);
    text->setMaxLineWidth(370.0f);
    page->addChild(text);
}

}  // namespace dungeon_info_pages
