// The help popup's frames, its close controls, page switch and the layouts the pages share.
#include "features/tutorial/guide_popup.h"

#include <new>

#include "battle/game_effect.h"
#include "net/sound_manager.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

// Builds a help popup in one of two frames, fills it with the page its type selects, and handles
// closing and switching between two pages. The type chosen in create decides the frame in initUI,
// and each frame builder makes the frame and title before it calls buildPage. The shared sheets
// read the frame's current size and hang their rows on what is already there, so any resizing has
// to come before the rows. The initializer at the end registers an opener that creates a popup and
// adds it to the HUD.
constexpr const char* kGuideScreen = "Guide popup";
constexpr float kChainedX = 55.0f;
constexpr float kChainedTopBelow = 140.0f;
constexpr float kChainedWidth = 540.0f;
// Row i of a sheet carries the tag 200 + i. The chained and scrolled sheets find the row above
// through it, so no other child of the same parent may use these tags.
constexpr int kGuideRowTag = 200;
constexpr float kScrolledContentHeight = 1120.0f;

// These four types get the frame that closes on a tap anywhere; other values, unknown ones
// included, get the small frame with its line and X button.
bool guideLargeFrame(int type) {
    return type == GuidePopup::EVENT_VOTE || type == GuidePopup::EVENT_MARBLE || type == GuidePopup::CHARACTER_EFFECT ||
           type == GuidePopup::ADS_DRAW;
}

float guideBottomOf(const platform::Node* node) { return node->getBoundingBox().getMinY(); }

}  // namespace

const platform::Color3B GuidePopup::kBrown(94, 72, 50);
const platform::Color3B GuidePopup::kAmber(187, 114, 61);

// Returns null when allocation or init fails. The returned popup is autoreleased, so a caller that
// wants to keep it must add it to a parent or retain it.
GuidePopup* GuidePopup::create(int guideTypeIn) {
    auto* popup = new (std::nothrow) GuidePopup;
    if (!popup) return nullptr;
    if (!popup->init()) {
        // Plain delete is right here because autorelease has not been called yet; after it, the
        // pool would release the object a second time.
        delete popup;
        return nullptr;
    }
    // Until this line guideType is 0, which is PIECE_TRADE. initUI picks both frame and page by
    // it, so the type has to be in place before the interface is built.
    popup->guideType = guideTypeIn;
    popup->setName("GuidePopup");
    popup->autorelease();
    popup->showPopup();
    return popup;
}

void GuidePopup::showPopup() { PopupBase::showPopup(); }

void GuidePopup::hidePopup() { PopupBase::hidePopup(); }

void GuidePopup::removePopup() { PopupBase::removePopup(); }

float GuidePopup::frameWidth() const { return frame->getContentSize().width; }

float GuidePopup::frameHeight() const { return frame->getContentSize().height; }

void GuidePopup::initUI() {
    if (guideLargeFrame(guideType)) {
        buildLargeFrame();
    } else {
        buildSmallFrame();
    }
}

// Needs a finished frame, because the position comes from its size: on a frame 950 high the title
// is centred at y 870. The text stays empty until setTitleText fills it.
void GuidePopup::addTitle() {
    title = bodyLabel("", kBrown, 32.0f);
    title->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    title->setName("title");
    title->setPosition(frameWidth() / 2.0f, frameHeight() - 80.0f);
    frame->addChild(title);
}

void GuidePopup::buildLargeFrame() {
    frame = ui_nodes::panel("res/ui/common/common_toast_popup_2.png", platform::Size(620.0f, 770.0f), kGuideScreen);
    frame->setName("frame");
    frame->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(frame);
    // A tap anywhere closes the large frame: an invisible button the size of the screen above it.
    if (auto* anywhere = ZubNode::ZubSpriteButton::createSprite(
            "zub/white_pixel.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); })) {
        anywhere->setName("close_anywhere");
        anywhere->setContentSize(visibleSize);
        anywhere->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
        // Added to the popup after the frame, not to the frame itself, so it lies over the whole
        // page and also covers the area outside the frame.
        addChild(anywhere);
    }
    addTitle();
    buildPage();
}

void GuidePopup::buildSmallFrame() {
    // With 950 the title stands at 870 and the line at 825; with 550 they stand at 470 and 425. A
    // page can still change the size through resizeFrame.
    const float height = guideType == ZUVUVOR_TRADE ? 550.0f : 950.0f;
    frame = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kGuideScreen);
    frame->setCapInsets(platform::Rect(359.0f, 329.0f, 10.0f, 10.0f));
    frame->setContentSize(platform::Size(660.0f, height));
    frame->setName("frame");
    frame->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(frame);
    addTitle();
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kGuideScreen);
    // placeTitleAt and pagedSheet find the line by this name. The large frame has no such child,
    // so both also cope with a null result.
    line->setName("line");
    line->setPosition(frameWidth() / 2.0f, title->getPositionY() - 45.0f);
    frame->addChild(line);
    buildPage();
    // Made after the page, so that it lies above the page's content.
    if (auto* close = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); })) {
        close->setName("close");
        close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        const platform::Size size = close->getContentSize();
        // Reads the frame size after buildPage has run, so the button lands in the corner of a
        // frame the page has resized. A 60 by 60 button on a 660 by 950 frame would be centred at
        // (630, 920).
        close->setPosition(frameWidth() - size.width / 2.0f, frameHeight() - size.height / 2.0f);
        frame->addChild(close);
    }
}

void GuidePopup::buildPage() {
    switch (guideType) {
        case PIECE_TRADE: initPieceTradeUI(); break;
        case ZUVUVOR_TRADE: initZuvuvorTradeUI(); break;
        case EVENT_VOTE: initEventVote(); break;
        case EVENT_MARBLE: initEventMarble(); break;
        case CHARACTER_EFFECT: initCharacterEffect(); break;
        case CONTAMINATED_LAB: initContaminatedLab(); break;
        case PIRU_PASS: initPiruPass(); break;
        case EVENT_PULL: initEventPull(); break;
        case GM_RAID: initGMRaid(); break;
        case MINIMAP: initMinimap(); break;
        case DUNGEON_TOWER: initDungeonTower(); break;
        case AUTO_CONVERSION: initAutoConversion(); break;
        case SUPPORTER: initSupporter(); break;
        case RUINS_EXPEDITION: initRuinsExpedition(); break;
        case TREE_DECORATION: initTreeDecoration(); break;
        case BUFF_SELECT: initBuffSelect(); break;
        case BINGO: initBingo(); break;
        case PUB_DUNGEON: initPubDungeon(); break;
        case ADS_DRAW: initADSDraw(); break;
        case PREMIUM_PASS: initPremiumPass(); break;
        case MIRROR_MAP: initMirrorMap(); break;
        case EVENT_PASS: initEventPass(); break;
        case ZUVUVOR_DUNGEON: initZuvuvorDungeon(); break;
        case ZAZIDUDI_BREAD: initZazidudiBread(); break;
        case ZAZIDUDI: initZazidudi(); break;
        case INDIANA_BORMIC: initIndianaBormic(); break;
        case TRIBE_TOWER: initTribeTower(); break;
        case TRANS_MATERIAL: initTransMaterial(); break;
        // PET_EGG and PET_CARROT have no case of their own and arrive here, as does any number
        // outside the enum.
        default: initPetUI(); break;
    }
}

void GuidePopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    hidePopup();
}

// The sender's tag is the page index, 0 or 1; any other tag changes nothing. Both buttons are
// enabled and both layers hidden before the chosen pair is set, so one page shows and its own
// button cannot be pressed again. Entries may be null when a button could not be made.
void GuidePopup::onClick_Page(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (sender == nullptr) return;
    const int k = sender->getTag();
    if (k < 0 || k > 1) return;
    for (ZubNode::ZubSpriteButton* button : pageButtons) {
        if (button != nullptr) button->setEnabled(true);
    }
    for (platform::Node* layer : pageLayers) {
        if (layer != nullptr) layer->setVisible(false);
    }
    if (pageButtons[static_cast<std::size_t>(k)] != nullptr) pageButtons[static_cast<std::size_t>(k)]->setEnabled(false);
    if (pageLayers[static_cast<std::size_t>(k)] != nullptr) pageLayers[static_cast<std::size_t>(k)]->setVisible(true);
}

void GuidePopup::setTitleText(const std::string& key) { title->setString(Language::Lang(key.c_str())); }

// The line is set 20 below the title's bounding box as it is now: a title 40 high centred at 870
// ends at 850 and puts the line at 830. Text set afterwards does not move the line.
void GuidePopup::placeTitleAt(float y) {
    title->setPosition(frameWidth() / 2.0f, y);
    if (platform::Node* line = frame->getChildByName("line"))
        line->setPositionY(guideBottomOf(title) - 20.0f);
}

// The size is set first because placeTitleAt centres the title on the new width. Rows already laid
// out stay where they were, so call this before any sheet.
void GuidePopup::resizeFrame(float width, float height, float titleBelowTop) {
    frame->setContentSize(platform::Size(width, height));
    placeTitleAt(height - titleBelowTop);
}

// The sheets pass an empty text, set the width limit and colour, and give the real text last.
ZubNode::ZubLabel* GuidePopup::bodyLabel(const std::string& text, const platform::Color3B& color, float size) {
    ZubNode::ZubLabel* label = ui_nodes::label("", Language::CommonFont(), size, color);
    label->setAlignment(platform::TextHAlignment::LEFT, platform::TextVAlignment::TOP);
    if (!text.empty()) label->setString(text);
    return label;
}

void GuidePopup::rowSheet(const std::vector<float>& ys, const std::vector<SheetRow>& rows) {
    // The shorter list decides how many rows appear: five rows with four heights show four.
    // Heights count from the frame's bottom edge and mark each row's middle.
    for (std::size_t i = 0; i < rows.size() && i < ys.size(); ++i) {
        ZubNode::ZubLabel* row = bodyLabel("", rows[i].heading ? kAmber : kBrown);
        row->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        row->setPosition(24.0f, ys[i]);
        row->setMaxScaleWidth(frameWidth() - 50.0f);
        row->setString(rows[i].text);
        row->setTag(kGuideRowTag + static_cast<int>(i));
        frame->addChild(row);
    }
}

// Stacks rows of unknown height by hanging each one below the measured bottom of the row before.
// On a frame 950 high the first top is 810; if that row wraps to a height of 60 and the gap is 15,
// the next top is 735.
void GuidePopup::chainedSheet(const std::vector<SheetRow>& rows, float gap) {
    float top = frameHeight() - kChainedTopBelow;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ZubNode::ZubLabel* row = bodyLabel("", rows[i].heading ? kAmber : kBrown);
        row->setBBCode(true);
        row->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        row->setMaxLineWidth(kChainedWidth);
        row->setTag(kGuideRowTag + static_cast<int>(i));
        if (i > 0) {
            const platform::Node* before = frame->getChildByTag(kGuideRowTag + static_cast<int>(i) - 1);
            if (before != nullptr) top = guideBottomOf(before) - gap;
        }
        row->setPosition(kChainedX, top);
        // The text must be set before the next pass, which measures this row's box to place the
        // following one.
        row->setString(rows[i].text);
        frame->addChild(row, 0);
    }
}

void GuidePopup::scrolledSheet(const std::vector<SheetRow>& rows) {
    const platform::Size view(frameWidth() - 76.0f, frameHeight() - 180.0f);
    platform::ScrollView* scroll = platform::ScrollView::create(view);
    if (scroll == nullptr) return;
    scroll->setName("scroll");
    scroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    scroll->setBounceable(false);
    scroll->setPosition(35.0f, 60.0f);
    // The container height is fixed and does not grow with the text, so the rows together with
    // their gaps of 15 have to fit into it. On a 660 by 950 frame the view is 584 by 770.
    scroll->setContainerSize(platform::Size(view.width, kScrolledContentHeight));
    frame->addChild(scroll);
    platform::Node* content = scroll->getContainer();
    float top = kScrolledContentHeight - 5.0f;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ZubNode::ZubLabel* row = bodyLabel("", rows[i].heading ? kAmber : kBrown);
        row->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        row->setMaxLineWidth(kChainedWidth);
        row->setTag(kGuideRowTag + static_cast<int>(i));
        if (i > 0) {
            const platform::Node* before = content->getChildByTag(kGuideRowTag + static_cast<int>(i) - 1);
            if (before != nullptr) top = guideBottomOf(before) - 15.0f;
        }
        row->setPosition(28.0f, top);
        row->setString(rows[i].text);
        content->addChild(row);
    }
    // Rows hang from the container's top, so the sheet has to open at the lowest offset to show
    // its first row. A view 770 high over 1120 gives -350.
    scroll->setContentOffset(scroll->getMinContainerOffset(), false);
}

// Lays out both pages at once and leaves the second hidden, so switching only changes visibility.
// The gap runs from the previous bottom to a row's top when hanging, otherwise to its middle: from
// an edge of 800 with a gap of 30, a row 40 high ends at 730 or at 750.
void GuidePopup::pagedSheet(const std::array<std::vector<PagedRow>, 2>& pages, const PagedStyle& style) {
    const platform::Node* line = frame->getChildByName("line");
    const float lineBottom = line != nullptr ? guideBottomOf(line) : frameHeight() - 150.0f;
    const float width = frameWidth() - style.widthMargin;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        platform::Node* layer = platform::Node::create();
        layer->setContentSize(frame->getContentSize());
        layer->setName(k == 0 ? "page_1" : "page_2");
        layer->setVisible(k == 0);
        frame->addChild(layer);
        pageLayers[k] = layer;
        float edge = lineBottom;
        for (std::size_t i = 0; i < pages[k].size(); ++i) {
            const PagedRow& paged = pages[k][i];
            platform::Label* row = nullptr;
            if (style.engineLabels) {
                row = platform::Label::createWithTTF(paged.text, Language::CommonFont(), paged.fontSize);
                // createWithTTF gives null when the font cannot be loaded, so the row falls back
                // to a system font. Engine labels wrap at the width whatever scaleToWidth says.
                if (row == nullptr) row = platform::Label::createWithSystemFont(paged.text, Language::CommonFont(), paged.fontSize);
                row->setColor(paged.color);
                row->setMaxLineWidth(width);
            } else {
                ZubNode::ZubLabel* label = bodyLabel("", paged.color, paged.fontSize);
                if (style.scaleToWidth) {
                    label->setMaxScaleWidth(width);
                } else {
                    label->setMaxLineWidth(width);
                }
                label->setString(paged.text);
                row = label;
            }
            row->setName("lb_" + std::to_string(i));
            row->setAnchorPoint(style.hanging ? platform::Vec2::ANCHOR_TOP_LEFT : platform::Vec2::ANCHOR_MIDDLE_LEFT);
            row->setPosition(style.x, edge - paged.gap);
            layer->addChild(row, 0);
            edge = guideBottomOf(row);
        }
    }
    addPageButtons();
}

void GuidePopup::addPageButtons() {
    for (int k = 0; k < 2; ++k) {
        auto* button = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/common_btn_10_on.png", "res/ui/common/common_btn_10_on.png",
            "res/ui/common/common_btn_10_off.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Page(sender); });
        if (button == nullptr) continue;
        // onClick_Page reads this tag as the index into pageButtons and pageLayers, so it has to
        // match the slot stored below.
        button->setTag(k);
        button->setName("page_button_" + std::to_string(k + 1));
        button->setPosition(frameWidth() * (0.45f + 0.1f * static_cast<float>(k)), 100.0f);
        button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        button->createLabel(std::to_string(k + 1), Language::CommonFont(), 26.0f, platform::Color3B::WHITE);
        // Takes the last child as the label createLabel has just made, so nothing may be added to
        // the button in between. The cast gives null for any other kind of node, and the styling
        // is then skipped.
        auto* label = button->getChildren().empty() ? nullptr
                                                    : dynamic_cast<ZubNode::ZubLabel*>(button->getChildren().back());
        if (label != nullptr) {
            const platform::Size size = button->getContentSize();
            label->setPosition(size.width * 0.5f, size.height * 0.55f);
            label->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
            label->enableShadow(platform::Color4B(0, 0, 0, 255), platform::Size(0.0f, -2.0f));
        }
        pageButtons[static_cast<std::size_t>(k)] = button;
        frame->addChild(button);
    }
    // Matches the layers pagedSheet has just made: page 1 is visible, so its button starts
    // disabled.
    if (pageButtons[0] != nullptr) pageButtons[0]->setEnabled(false);
    if (pageButtons[1] != nullptr) pageButtons[1]->setEnabled(true);
}

namespace {

// The result overlay's information buttons of the pet dungeons open their help pages.
const bool guideOpenerInstalled = [] {
    // Runs during static initialization, so the HUD is looked up inside the callback, at the
    // moment a guide is opened, and not here.
    GameEffect::SetGuideOpener([](int guideType) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        GuidePopup* guide = GuidePopup::create(guideType);
        if (hud != nullptr && guide != nullptr) hud->addPopup(guide, true);
    });
    return true;
}();

}  // namespace
