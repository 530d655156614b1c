/*
 * Builds the node tree of the equipment view once: tabs, top bar, class list, help panel, bottom
 * bar, and one scroll view per tab. The nodes are stored in the view's fields, and their changing
 * state, such as selected tab, locks, dots, texts and stone icon, is filled in later by
 * drawTapInfo, drawSortList and isVisibleAlarms. Taps are wired to the onClick methods; tabs and
 * class entries carry their index as tag, which those handlers read back. Depth is set by z-order:
 * scroll views at 0, bars at 1, the class list at 2 and the help panel at 10.
 */
#include <algorithm>
#include <string>

#include "data/game_manager.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/making_nodes.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/text_button.h"

namespace {

using making_nodes::addTo;

// Indexed by tab, which is the product's slot type minus 1, so the order has to match the slot
// types.
constexpr const char* kEquipTabTexts[LayerMakingEquipment::kTabs] = {
    "common_670", "common_705", "common_698", "common_1285", "common_852", "common_638"};
constexpr const char* kEquipViewTabOn = "res/ui/common/common_tap_on.png";
constexpr platform::Color3B kEquipToggleText{208, 216, 230};
// The tab bar's height also places what lies below it: the top bar and the area that closes the
// class list.
constexpr float kEquipTabBarHeight = 70.0f;
const platform::Size kEquipBottomButton(196.0f, 70.0f);
const platform::Size kEquipToggleSize(165.0f, 60.0f);

ZubNode::ZubLabel* equipToggleLabel(const std::string& text, float width) {
    ZubNode::ZubLabel* made = making_nodes::label(text, 22.0f, kEquipToggleText);
    if (made != nullptr) {
        made->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
        made->setMaxScaleWidth(width);
    }
    return made;
}

// Makes a listener that changes the opacity of the entry's own picture alone, so the icon and name
// on top are not affected.
ZubNode::ZubButtonItem::Listener sortEntryPressedLook(bool pressed) {
    return [pressed](ZubNode::ZubButtonItem* entry) {
        if (entry != nullptr && entry->sprite != nullptr) entry->sprite->setOpacity(pressed ? 255 : 0);
    };
}

constexpr float kEquipInfoLineHeight = 40.0f;

// Anchored at the middle of its left edge, so the given point is where the text starts, and a
// wrapped text grows evenly above and below it.
ZubNode::ZubLabel* equipInfoLine(const std::string& text, const platform::Vec2& at, float width) {
    ZubNode::ZubLabel* line = making_nodes::label(text, 24.0f, making_nodes::kBrownText);
    if (line != nullptr) {
        line->setAnchorPoint({0.0f, 0.5f});
        line->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        line->setPosition(at);
        line->setMaxScaleWidth(width);
    }
    return line;
}

// Wrapped help lines stand 40 apart: the spacing adds what the font's own line height lacks.
void equipInfoLineHeight(ZubNode::ZubLabel* line) {
    if (line != nullptr) line->setLineSpacing(kEquipInfoLineHeight - line->getLineHeight());
}

}  // namespace

bool LayerMakingEquipment::init(LayerMaking* frame) { return initView(frame, "LayerMakingEquipment"); }

// The scroll views start at 125, the top edge of the bottom bar, and end 165 below the top of the
// view. A view 1280 high gets scroll views of 990, reaching from 125 to 1115; one shorter than 290
// gets height 0 instead of a negative one.
void LayerMakingEquipment::initUI() {
    initTabs();
    initTopBar();
    initSortList();
    initInfoPanel();
    initBottomBar();
    const platform::Size size = getContentSize();
    for (int k = 0; k < kTabs; ++k) {
        const auto tab = static_cast<std::size_t>(k);
        contentNodes[tab] = platform::Node::create();
        addChild(contentNodes[tab]);
        scrollViews[tab] =
            platform::ScrollView::create(platform::Size(size.width, std::max(0.0f, size.height - 290)));
        scrollViews[tab]->setDirection(platform::ScrollView::Direction::VERTICAL);
        scrollViews[tab]->setPosition(0, 125);
        // Starts hidden, as drawTapInfo shows just the current tab's scroll view.
        scrollViews[tab]->setVisible(false);
        contentNodes[tab]->addChild(scrollViews[tab]);
    }
}

void LayerMakingEquipment::initTabs() {
    const platform::Size size = getContentSize();
    platform::Scale9Sprite* bar =
        making_nodes::panel("res/ui/common/common_tap_off.png", {size.width, kEquipTabBarHeight});
    bar->setAnchorPoint({0.5f, 1.0f});
    bar->setPosition(size.width / 2, size.height);
    addChild(bar, 1);
    // The six tabs share the width evenly: 720 gives 120 each, with centres at 60, 180 and so on
    // up to 660.
    const float width = size.width / kTabs;
    for (int k = 0; k < kTabs; ++k) {
        const auto tab = static_cast<std::size_t>(k);
        // The same split as kFirstRelicEquipTab, which drawTapInfo uses when it sets these
        // pictures again. Both must change together, or the tabs would change their look at the
        // first redraw.
        const char* off = k >= 4 ? "res/ui/common/common_tap_off_1.png" : "res/ui/common/common_tap_off.png";
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createScale9Sprite(
            off, kEquipViewTabOn, [this](ZubNode::ZubButtonItem* sender) { onClick_Tap(sender); });
        if (button == nullptr) continue;
        button->setTextureSize({width, kEquipTabBarHeight});
        // onClick_Tap reads this tag as the tab index and ignores anything outside 0 to 5.
        button->setTag(k);
        button->setName(ZubUtils::format("EQUIP_TAB_%d", k));
        button->setPosition(width * (static_cast<float>(k) + 0.5f), kEquipTabBarHeight / 2);
        bar->addChild(button);
        tabButtons[tab] = button;
        tabLabels[tab] =
            making_nodes::label(Language::Lang(kEquipTabTexts[k]), 22.0f, platform::Color3B(169, 178, 193));
        if (tabLabels[tab] != nullptr) {
            tabLabels[tab]->setPosition(width / 2, kEquipTabBarHeight / 2);
            tabLabels[tab]->setMaxScaleWidth(width - 10);
        }
        addTo(button, tabLabels[tab]);
        tabAlarms[tab] = making_nodes::sprite("res/ui/common/common_alarm.png");
        // Anchored at its top right corner, so the dot stays inside the tab's own corner whatever
        // the size of its picture.
        tabAlarms[tab]->setAnchorPoint({1.0f, 1.0f});
        tabAlarms[tab]->setPosition(width * 0.98f, kEquipTabBarHeight * 0.98f);
        tabAlarms[tab]->setVisible(false);
        button->addChild(tabAlarms[tab]);
        lockCovers[tab] =
            platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), width, kEquipTabBarHeight);
        platform::Sprite* lock = making_nodes::sprite("res/ui/common/common_icon_lock_1.png");
        lock->setPosition(width / 2, kEquipTabBarHeight / 2);
        lockCovers[tab]->addChild(lock);
        lockCovers[tab]->setVisible(false);
        // Depth 10 lays the cover over the tab's name and dot. It only darkens the tab; the
        // refusal itself comes from onClick_Tap, which checks the same lock.
        button->addChild(lockCovers[tab], 10);
    }
}

void LayerMakingEquipment::initTopBar() {
    const platform::Size size = getContentSize();
    // Created just to read the picture's size and not added to the view. The bar takes 0.9 of that
    // height.
    platform::Sprite* probe = making_nodes::sprite("res/ui/common/common_bg_top_1.png");
    topBar = making_nodes::panel("res/ui/common/common_bg_top_1.png",
                                 {size.width, probe->getContentSize().height * 0.9f});
    topBar->setAnchorPoint({0.5f, 1.0f});
    topBar->setPosition(size.width / 2, size.height - kEquipTabBarHeight);
    addChild(topBar, 1);
    const platform::Size bar = topBar->getContentSize();
    infoButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_btn_info.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_MakingInfo(sender); });
    // Holds the point the stone counter is placed from. With a button it moves to the button's
    // left edge: on a bar 720 wide a button of 60 turns 684 into 654, and the counter is placed at
    // 639. Without one it stays at 684.
    platform::Vec2 infoLeft(bar.width * 0.95f, bar.height * 0.5f);
    if (infoButton != nullptr) {
        infoButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        infoButton->setPosition(bar.width * 0.95f, bar.height * 0.5f);
        topBar->addChild(infoButton);
        infoLeft.x -= infoButton->getContentSize().width / 2;
    }
    const making_nodes::StoneCounter stone = making_nodes::addStoneCounter(topBar, infoLeft.x - 15, infoLeft.y);
    stoneFrame = stone.frame;
    stoneIcon = stone.icon;
    stoneCountLabel = stone.label;
    platform::Sprite* topShadow = making_nodes::sprite("res/ui/common/common_list_shadow.png");
    topShadow->setFlippedY(true);
    // Stretches the shadow over the whole width; the lower limit of 1 keeps a picture without
    // width from causing a division by zero.
    topShadow->setScaleX(size.width / std::max(1.0f, topShadow->getContentSize().width));
    topShadow->setAnchorPoint({0.5f, 1.0f});
    // Anchored at its top on the bar's bottom edge, so the shadow hangs below the bar over the
    // list.
    topShadow->setPosition(size.width / 2, 0);
    topBar->addChild(topShadow);

    sortButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_toggle_1.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_Sort(sender); });
    if (sortButton != nullptr) {
        sortButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        sortButton->setPosition(size.width / 2 - 240, size.height - 115);
        // A child of the view and not of the top bar, added after it at the same depth and
        // therefore drawn above it.
        addChild(sortButton, 1);
        const platform::Size button = sortButton->getContentSize();
        // Icon and text start empty; drawSortList fills them from the selected class.
        sortClassIcon = platform::Sprite::create();
        sortClassIcon->setScale(0.9f);
        sortClassIcon->setPosition(button.width * 0.15f, button.height * 0.5f);
        sortButton->addChild(sortClassIcon);
        sortLabel = making_nodes::label("", 20.0f, kEquipToggleText);
        if (sortLabel != nullptr) {
            sortLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
            sortLabel->setPosition(button.width * 0.5f, button.height * 0.55f);
        }
        addTo(sortButton, sortLabel);
    }
}

void LayerMakingEquipment::initSortList() {
    const platform::Size size = getContentSize();
    platform::Sprite* probe = making_nodes::sprite("res/ui/common/common_toggle_list_1.png");
    const platform::Size image = probe->getContentSize();
    // Keeps the picture's width and adds 320 to its height to make room for the class entries.
    sortList =
        making_nodes::panel("res/ui/common/common_toggle_list_1.png", {image.width, image.height + 320});
    // Just a single point of the picture stretches, so the added height does not distort its
    // borders.
    sortList->setCapInsets(platform::Rect(141, 72, 1, 1));
    sortList->setAnchorPoint({0.5f, 1.0f});
    const platform::Size list = sortList->getContentSize();
    // Half the list's own width as x puts its left edge on the view's left edge. Its top is 160
    // below the top of the view.
    sortList->setPosition(list.width / 2, size.height - 160);
    sortList->setVisible(false);
    addChild(sortList, 2);
    sortMarker = making_nodes::sprite("res/ui/common/common_toggle_list_1_select.png");
    sortMarker->setPosition(list.width / 2, list.height / 2);
    sortList->addChild(sortMarker);
    // An unseen button behind the list that closes it on a tap elsewhere. As a child of the list
    // it comes and goes with it.
    ZubNode::ZubSpriteButton* closeArea = ZubNode::ZubSpriteButton::createScale9Sprite(
        "res/ui/common/common_toggle_list_1_select.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_SortClose(sender); });
    if (closeArea != nullptr) {
        closeArea->setName("SORT_CLOSE");
        // Centred on the list's right edge, so three view widths cover the screen on both sides:
        // with a view of 720 and a list of 300 it reaches from -780 to 1380.
        closeArea->setTextureSize({3 * size.width, size.height - kEquipTabBarHeight});
        closeArea->setOpacity(0);
        closeArea->setAnchorPoint({0.5f, 1.0f});
        // The list's top is 160 below the view's top, so 90 above it is 70 below, the lower edge
        // of the tab bar. The area reaches from there to the bottom of the view and leaves the
        // tabs free.
        closeArea->setPosition(list.width, list.height + 90);
        sortList->addChild(closeArea, -1);
    }
    // The entries use the marker's picture, so its height is the distance between them and the
    // marker covers an entry exactly.
    const float entryHeight = probe->getContentSize().height > 0 ? sortMarker->getContentSize().height : 0.0f;
    for (int k = 0; k < kClasses; ++k) {
        const auto filter = static_cast<std::size_t>(k);
        ZubNode::ZubSpriteButton* entry = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/common_toggle_list_1_select.png",
            [this](ZubNode::ZubButtonItem* sender) { onClick_SortList(sender); });
        if (entry == nullptr) continue;
        // onClick_SortList takes this tag as the new class filter.
        entry->setTag(k);
        // Only the entry's own picture is see-through, and only until it is pressed: its class
        // icon and name stay readable. Each move hides it and a move still on the entry shows it.
        if (entry->sprite != nullptr) entry->sprite->setOpacity(0);
        entry->touchBeganListener = sortEntryPressedLook(true);
        entry->pressMovedListener = sortEntryPressedLook(true);
        entry->touchMovedListener = sortEntryPressedLook(false);
        entry->touchEndedListener = sortEntryPressedLook(false);
        // Entries run downwards from 0.875 of the list's height. In a list 400 high with entries
        // of 50 they stand at 350, 300 and so on down to 100.
        entry->setPosition(list.width / 2, 0.875f * list.height - static_cast<float>(k) * entryHeight);
        sortList->addChild(entry);
        sortEntries[filter] = entry;
        const platform::Size box = entry->getContentSize();
        platform::Sprite* classIcon = platform::Sprite::create();
        classIcon->setSpriteFrame(GameManager::GetCharacterClassIconPath(k));
        classIcon->setPosition(box.width * 0.15f, box.height * 0.5f);
        entry->addChild(classIcon);
        // Filter 0 has its own text in the language table; the other five take the name of their
        // character class.
        const std::string name =
            k == 0 ? Language::Lang("common_1329") : GameManager::GetCharacterClassName(k);
        sortEntryLabels[filter] = making_nodes::label(name, 20.0f, kEquipToggleText);
        if (ZubNode::ZubLabel* label = sortEntryLabels[filter]) {
            label->setAnchorPoint({0.0f, 0.5f});
            label->setHorizontalAlignment(platform::TextHAlignment::LEFT);
            label->setMaxScaleWidth(120);
            label->setPosition(box.width * 0.35f, box.height * 0.55f);
        }
        addTo(entry, sortEntryLabels[filter]);
    }
}

void LayerMakingEquipment::initInfoPanel() {
    const platform::Size size = getContentSize();
    infoPanel = making_nodes::panel("res/ui/common/common_toast_popup_2.png", {620, 970});
    infoPanel->setPosition(size.width / 2, size.height * 0.49f);
    infoPanel->setVisible(false);
    addChild(infoPanel, 10);
    const platform::Size panel = infoPanel->getContentSize();
    // An unseen area twice the size of the view, centred on the panel, so a tap beside the panel
    // closes it as well. It is added first and lies behind the texts.
    ZubNode::ZubSpriteButton* closeArea = ZubNode::ZubSpriteButton::createScale9Sprite(
        "zub/white_pixel.png", [this](ZubNode::ZubButtonItem* sender) { onClick_MakingInfoTouch(sender); });
    if (closeArea != nullptr) {
        closeArea->setName("INFO_CLOSE");
        closeArea->setTextureSize(size * 2.0f);
        closeArea->setOpacity(0);
        closeArea->setPosition(panel.width / 2, panel.height / 2);
        infoPanel->addChild(closeArea);
    }
    if (ZubNode::ZubLabel* title =
            making_nodes::label(Language::Lang("common_1265"), 34.0f, making_nodes::kTitleBrown)) {
        title->setPosition(panel.width / 2, panel.height - 56);
        title->setMaxScaleWidth(550);
        infoPanel->addChild(title);
    }
    const char* lines[] = {"common_538", "common_2324", "common_89", "common_2325"};
    // Distances from the panel's top, matched by index with the texts and highlights: 152 in a
    // panel 970 high gives y = 818.
    const float ys[] = {152, 272, 412, 532};
    // Lines 3 and 4 carry a highlighted phrase.
    const char* highlights[] = {nullptr, nullptr, "common_88", "common_2326"};
    for (std::size_t i = 0; i < 4; ++i) {
        ZubNode::ZubLabel* line = equipInfoLine(
            Language::Lang(lines[i]), {panel.width * 0.03f, panel.height - ys[i]}, panel.width - 40);
        // Set before the highlight is applied, so the phrase is coloured in a label that already
        // has its final spacing.
        equipInfoLineHeight(line);
        if (line != nullptr && highlights[i] != nullptr)
            ZubUtils::ChangeLabel(line, Language::Lang(highlights[i]), making_nodes::kTitleBrown, false,
                                  true);
        addTo(infoPanel, line);
    }
    // The two core icons belong to the third text: the first is level with its middle at 412 and
    // the second one line of 40 lower, at y = 558 and 518. Moving that text in ys means moving
    // these as well.
    for (int core = 0; core < 2; ++core) {
        platform::Sprite* mark = making_nodes::sprite(core == 0 ? "res/ui/equip/equip_icon_core_1.png"
                                                                : "res/ui/equip/equip_icon_core_2.png");
        mark->setAnchorPoint({0.0f, 0.5f});
        mark->setPosition(panel.width * 0.03f, panel.height - 412 - 40.0f * static_cast<float>(core));
        infoPanel->addChild(mark);
    }
    ZubNode::ZubLabel* fifth =
        equipInfoLine(Language::Lang("common_2327"), {panel.width * 0.05f, panel.height - 672}, panel.width - 40);
    // Limits this text's lines to 0.9 of the panel, which is 558 of 620. It keeps the font's own
    // line spacing, unlike the other help texts.
    if (fifth != nullptr) fifth->setMaxLineWidth(panel.width * 0.9f);
    addTo(infoPanel, fifth);
    ZubNode::ZubLabel* sixth =
        equipInfoLine(Language::Lang("common_135"), {panel.width * 0.05f, panel.height - 830}, panel.width - 40);
    equipInfoLineHeight(sixth);
    addTo(infoPanel, sixth);
}

// Two sets of buttons share this bar. The stone button and the two toggles are visible from the
// start, while cancel and go begin hidden because they belong to a running selection. The bar
// itself stays hidden until drawTapInfo shows it.
void LayerMakingEquipment::initBottomBar() {
    const platform::Size size = getContentSize();
    bottomBar = making_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", {size.width, 120});
    bottomBar->setAnchorPoint({0.5f, 0.0f});
    bottomBar->setPosition(size.width / 2, 5);
    bottomBar->setVisible(false);
    addChild(bottomBar, 1);
    const platform::Size bar = bottomBar->getContentSize();

    changeStoneButton =
        TextButton::create(TextButton::TYPE_GREEN, kEquipBottomButton,
                           [this](ZubNode::ZubButtonItem* sender) { onClick_ChangeStone(sender); });
    if (changeStoneButton != nullptr) {
        changeStoneButton->setName("CHANGE_STONE");
        changeStoneButton->setText(Language::Lang("common_2318"), 0);
        if (changeStoneButton->label != nullptr) changeStoneButton->label->setMaxScaleWidth(176);
        changeStoneButton->setAnchorPoint({0.0f, 0.0f});
        changeStoneButton->setPosition(20, 20);
        bottomBar->addChild(changeStoneButton);
    }
    // The toggles are anchored at mid-height and the stone button at its bottom, so 20 + 70 / 2 =
    // 55 puts them on one centre line.
    const float toggleY = 20 + kEquipBottomButton.height / 2;
    makeToggle = ZubNode::ZubSpriteButton::createScale9Sprite(
        "res/ui/common/common_toggle_2.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_SelectMake(sender); });
    if (makeToggle != nullptr) {
        makeToggle->setName("MAKE_SELECT");
        makeToggle->setTextureSize(kEquipToggleSize);
        makeToggle->setAnchorPoint({1.0f, 0.5f});
        makeToggle->setPosition(bar.width - 20, toggleY);
        bottomBar->addChild(makeToggle);
        if (ZubNode::ZubLabel* label = equipToggleLabel(Language::Lang("common_2319"), 150)) {
            label->setPosition(kEquipToggleSize.width * 0.5f, kEquipToggleSize.height * 0.52f);
            makeToggle->addChild(label);
        }
    }
    injectToggle = ZubNode::ZubSpriteButton::createScale9Sprite(
        "res/ui/common/common_toggle_2.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_SelectInject(sender); });
    if (injectToggle != nullptr) {
        injectToggle->setName("INJECT_SELECT");
        injectToggle->setTextureSize(kEquipToggleSize);
        injectToggle->setAnchorPoint({1.0f, 0.5f});
        // Leaves a gap of 10 to the make toggle. On a bar 720 wide that one reaches from 535 to
        // 700 and this one from 360 to 525.
        injectToggle->setPosition(bar.width - 20 - kEquipToggleSize.width - 10, toggleY);
        bottomBar->addChild(injectToggle);
        // The label ends 20 before the right edge of the 165 wide toggle. Limited to 90, it starts
        // no further left than 55, which leaves the left side to the core icon.
        if (ZubNode::ZubLabel* label = equipToggleLabel(Language::Lang("common_2320"), 90)) {
            label->setAnchorPoint({1.0f, 0.5f});
            label->setPosition(kEquipToggleSize.width - 20, kEquipToggleSize.height * 0.52f);
            injectToggle->addChild(label);
        }
        platform::Sprite* core = making_nodes::sprite("res/ui/equip/equip_icon_core_3.png");
        core->setScale(1.5f);
        core->setAnchorPoint({0.0f, 0.5f});
        core->setPosition(20, kEquipToggleSize.height * 0.52f);
        injectToggle->addChild(core);
    }
    cancelButton = TextButton::create(TextButton::TYPE_GREEN, kEquipBottomButton,
                                      [this](ZubNode::ZubButtonItem* sender) { onClick_CancelMake(sender); });
    if (cancelButton != nullptr) {
        cancelButton->setName("CANCEL_MAKE");
        cancelButton->setText(Language::Lang("common_1507"), 0);
        cancelButton->setAnchorPoint({1.0f, 0.0f});
        // Cancel ends 10 left of the bar's middle and go starts 10 right of it, so the pair is
        // centred with a gap of 20: on a bar of 720 they cover 154 to 350 and 370 to 566.
        cancelButton->setPosition(bar.width / 2 - 10, 20);
        cancelButton->setVisible(false);
        bottomBar->addChild(cancelButton);
    }
    goMakeButton = TextButton::create(TextButton::TYPE_GREEN, kEquipBottomButton,
                                      [this](ZubNode::ZubButtonItem* sender) { onClick_GoMake(sender); });
    if (goMakeButton != nullptr) {
        goMakeButton->setTag(0);
        goMakeButton->setName("GO_MAKE");
        goMakeButton->setText(Language::Lang("common_1372"), 0);
        goMakeButton->setAnchorPoint({0.0f, 0.0f});
        goMakeButton->setPosition(bar.width / 2 + 10, 20);
        goMakeButton->setVisible(false);
        bottomBar->addChild(goMakeButton);
    }
    bottomShadow = making_nodes::sprite("res/ui/common/common_list_shadow.png");
    bottomShadow->setScaleX(size.width / std::max(1.0f, bottomShadow->getContentSize().width));
    bottomShadow->setAnchorPoint({0.5f, 0.0f});
    // Rests on the bar's top edge at 5 + 120 = 125. drawTapInfo works out the same place from the
    // bar itself, so the shadow follows if the bar is moved.
    bottomShadow->setPosition(size.width / 2, 5 + bar.height);
    addChild(bottomShadow, 1);
}
