/*
 * Builds two hidden, dimmed layers over the intro scene, the terms popup and the age notice, and
 * answers the taps on them. The device language picks one of two terms layouts, and both fill the
 * same members: termsPanel, termsMenu, termsChecks and, for Korean only, termsDims. The frame must
 * be built first, then the rows, then the confirm button, since each step reads what the earlier
 * ones stored. Each row item carries a name, and the layout's click handler acts on that name
 * alone. Confirming needs the first two boxes ticked, then hides the layer and moves on to login.
 */
#include <string>

#include "app/intro_scene.h"
#include "build_settings.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"

namespace {

constexpr int kNoticeZOrder = 1000;
constexpr int kNoticePanelTag = 100;
// Alpha out of 255, so the black behind a notice is about 39 percent opaque.
constexpr std::uint8_t kNoticeDim = 100;

constexpr const char* kTermsPanelImage = "res/ui/common/small_popup/common_spopup_bg_2.png";
constexpr const char* kAgePanelImage = "res/ui/common/small_popup/common_spopup_bg_4.png";
constexpr const char* kTitleLine = "res/ui/common/small_popup/common_spopup_line_1.png";
constexpr const char* kRowLine = "res/ui/common/small_popup/common_spopup_line_2.png";
constexpr const char* kCheckBackground = "res/ui/common/common_check_bg_1.png";
constexpr const char* kCheckMark = "res/ui/common/common_check_1.png";
constexpr const char* kDocumentImage = "res/ui/common/common_btn_map.png";
constexpr const char* kConfirmImage = "res/ui/common/common_btn_1.png";
constexpr const char* kConfirmOffImage = "res/ui/common/common_btn_1_off.png";
constexpr const char* kCloseImage = "res/ui/common/popup/common_popup_x.png";
constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kAgreementEvent = "m_start_agreement";
// The developer's shortcut over the Korean terms, in the developer's own words.
constexpr const char* kAcceptAllTitle = "약관동의처리(테스트)";
// The age notice's heading, fixed in this wording.
constexpr const char* kAgeNoticeHeading = "适龄提示";

// The global panel has a fixed height, while the Korean one takes the visible height less
// kKoreanTermsMargin because it holds three rows.
constexpr float kGlobalTermsHeight = 630.0f;
constexpr float kKoreanTermsMargin = 300.0f;
constexpr float kAgeNoticeHeight = 730.0f;
// Shared by a box and its cover, so that the cover hides exactly the box beneath it.
const platform::Size kBoxSize(80.0f, 80.0f);
const platform::Size kConfirmSize(230.0f, 84.0f);
constexpr float kBoxX = 85.0f;
constexpr float kTextX = 115.0f;
constexpr float kDocumentX = 576.0f;

const platform::Color3B kHeadingColor(94, 72, 50);
const platform::Color3B kRowTextColor(187, 114, 61);
const platform::Color3B kNoteColor(176, 150, 131);
const platform::Color3B kCoverTint(100, 100, 100);
const platform::Color3B kConfirmTextColor(247, 245, 235);
const platform::Color4B kConfirmOutline(60, 130, 95, 255);

// Indexed by row. The click handlers compare against these same strings, so a name changed here
// must change there too.
const char* const kBoxNames[] = {"BOX1", "BOX2", "BOX3"};

// Returns null when the label cannot be created, so callers test the result before they place or
// add it.
ZubNode::ZubLabel* noticeLabel(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF(text, Language::CommonFont(), size);
    if (label) label->setColor(color);
    return label;
}

// A row's text or note: anchored at its top-left corner, shrunk to fit or wrapped at the width.
ZubNode::ZubLabel* rowLabel(platform::Node* panel, const std::string& text, float size,
                            const platform::Color3B& color, const platform::Vec2& topLeft, float width,
                            bool wrapped) {
    ZubNode::ZubLabel* label = noticeLabel(text, size, color);
    if (!label) return nullptr;
    label->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    label->setAlignment(platform::TextHAlignment::LEFT, platform::TextVAlignment::TOP);
    if (wrapped) {
        label->setMaxLineWidth(width);
    } else {
        label->setMaxScaleWidth(width);
    }
    label->setPosition(topLeft);
    panel->addChild(label);
    return label;
}

// Gives the lower edge of a label so that the next item can be placed under it, however many lines
// the text wrapped to. Without a label the fallback keeps the layout going, as if the text had no
// height.
float bottomOf(const platform::Node* label, float fallback) {
    return label ? label->getBoundingBox().getMinY() : fallback;
}

void styleConfirmTitle(ZubNode::ZubLabel* title, const platform::Color4B& outline) {
    if (!title) return;
    title->setColor(kConfirmTextColor);
    title->enableOutline(outline, 1);
    title->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
}

// Shared by the confirm button and the accept-all shortcut so that both look alike. The title sits
// at 0.55 of the height, 46.2 of 84, a little above the middle. The caller still has to set the
// position, and a name if the button goes through a terms handler.
ZubNode::ZubButtonItem* confirmStyleButton(const char* image, const std::string& title,
                                           const ZubNode::ZubButtonItem::Listener& listener) {
    ZubNode::ZubButtonItem* button = ZubNode::ZubButtonItem::create(image, listener);
    button->setContentSize(kConfirmSize);
    button->setTextureSize(kConfirmSize);
    button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    button->createLabel(title, Language::CommonFont(), 32.0f, kConfirmTextColor);
    if (button->label) {
        button->label->setPosition(kConfirmSize.width * 0.5f, kConfirmSize.height * 0.55f);
        styleConfirmTitle(button->label, kConfirmOutline);
    }
    return button;
}

void openPage(std::string_view url) { platform::Application::getInstance()->openURL(std::string(url)); }

// Every touchable item of the terms popup answers to its layout's handler, which reads its name.
ZubNode::ZubButtonItem::Listener termsListener(IntroScene* intro, bool korean) {
    // The listener keeps a plain pointer to the scene, so the items holding it must not outlive
    // the scene. They are added under the scene's own termsLayer.
    return [intro, korean](ZubNode::ZubButtonItem* sender) {
        if (korean) {
            intro->onClick_AgreementKor(sender);
        } else {
            intro->onClick_Agreement(sender);
        }
    };
}

}  // namespace

// The visibility of the icon is the only record of a tick; no separate flag exists. A null box
// gives a null mark, which isTicked reads as unticked and toggle ignores.
platform::Sprite* IntroScene::checkMark(ZubNode::ZubButtonItem* box) { return box ? box->icon : nullptr; }

bool IntroScene::isTicked(ZubNode::ZubButtonItem* box) {
    const platform::Sprite* mark = checkMark(box);
    return mark && mark->isVisible();
}

void IntroScene::toggle(ZubNode::ZubButtonItem* box) {
    if (platform::Sprite* mark = checkMark(box)) mark->setVisible(!mark->isVisible());
}

// Builds the popup hidden; showAgreementPopup reveals it. The arrays are cleared before the layout
// runs because termsDims[0] later tells the helpers which layout they are building, and a stale
// pointer there would select the wrong handler.
void IntroScene::initAgreementPopup() {
    termsLayer = PLayerColor::create(platform::Color4B(0, 0, 0, kNoticeDim));
    termsLayer->setVisible(false);
    addChild(termsLayer, kNoticeZOrder);
    termsDims = {};
    termsChecks = {};
    const auto device = platform::Application::getInstance()->getCurrentLanguage();
    if (static_cast<int>(device) == kKoreanLanguage) {
        initAgreementPopupKorea();
    } else {
        initAgreementPopupGlobal();
    }
}

// Creates the panel, title, title line and button menu, and returns the height of the title line,
// from which the rows are measured downwards. For the global height of 630 the title is at 550 and
// the line at 500. The height is returned even if the line's image is missing, so the rows keep
// their places.
float IntroScene::buildTermsFrame(float height) {
    platform::Scale9Sprite* panel = platform::Scale9Sprite::create(kTermsPanelImage);
    // An empty panel stands in for a missing image, so the text and buttons still have a parent.
    if (!panel) panel = platform::Scale9Sprite::create();
    // Only the height is stretched; the width stays that of the image and drives all the
    // horizontal layout.
    panel->setContentSize(platform::Size(panel->getContentSize().width, height));
    const platform::Size layer = termsLayer->getContentSize();
    panel->setPosition(layer.width / 2.0f, layer.height / 2.0f);
    termsLayer->addChild(panel, 0, kNoticePanelTag);
    termsPanel = panel;
    const float w = panel->getContentSize().width;

    float titleY = height - 80.0f;
    if (ZubNode::ZubLabel* title = noticeLabel(Language::Lang("common_1163"), 24.0f, kHeadingColor)) {
        title->setPosition(w / 2.0f, titleY);
        title->setMaxScaleWidth(w - 100.0f);
        panel->addChild(title);
    }
    const float lineY = titleY - 50.0f;
    if (platform::Sprite* line = platform::Sprite::create(kTitleLine)) {
        line->setPosition(w / 2.0f, lineY);
        panel->addChild(line);
    }
    ZubNode::ZubButton* menu = ZubNode::ZubButton::create();
    // With the menu at the panel's origin, its buttons can use the same coordinates as the labels
    // added straight to the panel.
    menu->setPosition(platform::Vec2::ZERO);
    panel->addChild(menu);
    termsMenu = menu;
    return lineY;
}

// Adds one tick box and records it under its row; row is used as an index unchecked, and the
// layouts pass 0 to 2. With withCover a tinted cover goes on top, and its tap only explains that
// the document must be opened first. Row 0 must be added before any document or confirm button,
// which look at termsDims[0] to choose their handler.
ZubNode::ZubButtonItem* IntroScene::addTermsBox(float y, const char* name, bool withCover, int row) {
    // Only the Korean layout covers its boxes.
    const ZubNode::ZubButtonItem::Listener handler = termsListener(this, withCover);
    ZubNode::ZubButtonItem* box = ZubNode::ZubButtonItem::create(kCheckBackground, handler);
    box->setContentSize(kBoxSize);
    box->setTextureSize(kBoxSize);
    box->setPosition(kBoxX, y);
    box->createIcon(kCheckMark, false);
    // Each box starts unticked.
    if (box->icon) box->icon->setVisible(false);
    box->setName(name);
    termsMenu->addChild(box);
    termsChecks[static_cast<std::size_t>(row)] = box;
    if (withCover) {
        ZubNode::ZubButtonItem* cover = ZubNode::ZubButtonItem::create(kCheckBackground, handler);
        cover->setContentSize(kBoxSize);
        cover->setTextureSize(kBoxSize);
        cover->setColor(kCoverTint);
        cover->setPosition(kBoxX, y);
        // The third row answers to the second row's names: the privacy document unlocks both.
        cover->setName(row == 0 ? "BOX1_DIM" : "BOX2_DIM");
        // Added after its box and at the same spot, so it lies over the box until the row's
        // document is opened.
        termsMenu->addChild(cover);
        termsDims[static_cast<std::size_t>(row)] = cover;
    }
    return box;
}

// The name decides which page opens and, in the Korean layout, which covers are lifted. A cover in
// termsDims[0] marks the Korean layout, so the row's box has to be added before this call.
ZubNode::ZubButtonItem* IntroScene::addTermsDocument(float y, const char* name) {
    ZubNode::ZubButtonItem* document =
        ZubNode::ZubButtonItem::create(kDocumentImage, termsListener(this, termsDims[0] != nullptr));
    document->setPosition(kDocumentX, y);
    document->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    document->setName(name);
    termsMenu->addChild(document);
    return document;
}

// Needs termsPanel, termsMenu and the first row in place. The name CLOSE leads to confirmTerms in
// both handlers.
void IntroScene::addTermsConfirm(const char* image) {
    termsConfirmButton = confirmStyleButton(image, Language::Lang("common_1733"),
                                            termsListener(this, termsDims[0] != nullptr));
    termsConfirmButton->setPosition(termsPanel->getContentSize().width / 2.0f, 110.0f);
    termsConfirmButton->setName("CLOSE");
    termsMenu->addChild(termsConfirmButton);
}

// Lays out three rows from the top, with separator holding the height of the line above the
// current row. For a visible height of 1300 the panel is 1000 high, the title line is at 870, the
// first box at 810, its text starts at 830 and its note at 780. If that note ends at 760, the next
// line goes to 720 and the second box to 670.
void IntroScene::initAgreementPopupKorea() {
    const float h = visibleSize.height - kKoreanTermsMargin;
    float separator = buildTermsFrame(h);
    const float w = termsPanel->getContentSize().width;
    // Text starts at 115, so this width ends it 135 short of the panel's right edge and leaves
    // space for the document button.
    const float textWidth = w - 250.0f;
    struct Row {
        const char* text;
        const char* note;
        const char* document;
        bool noteWrapped;
    };
    // The second and third rows open the same document, so one tap on either lifts both of their
    // covers. The first note is shrunk to a single line, the other two wrap.
    const Row rows[] = {{"common_1164", "common_11", "VIEW1", false},
                        {"common_3309", "common_3310", "VIEW2", true},
                        {"common_3311", "common_3312", "VIEW2", true}};
    for (int row = 0; row < 3; ++row) {
        if (row > 0) {
            if (platform::Sprite* line = platform::Sprite::create(kRowLine)) {
                line->setPosition(w / 2.0f, separator);
                termsPanel->addChild(line);
            }
        }
        const float boxY = separator - (row == 0 ? 60.0f : 50.0f);
        addTermsBox(boxY, kBoxNames[row], true, row);
        const Row& r = rows[row];
        const float textY = boxY + 20.0f;
        rowLabel(termsPanel, Language::Lang(r.text), 22.0f, kRowTextColor, platform::Vec2(kTextX, textY), textWidth,
                 false);
        ZubNode::ZubLabel* note = rowLabel(termsPanel, Language::Lang(r.note), 18.0f, kNoteColor,
                                           platform::Vec2(kTextX, textY - 50.0f), textWidth, r.noteWrapped);
        addTermsDocument(boxY, r.document);
        separator = bottomOf(note, textY - 50.0f) - 40.0f;
    }
    addTermsConfirm(kConfirmOffImage);

    // Everything below this return exists only while the statistics display is on. Parts of the
    // popup meant for all players belong above it.
    if (!platform::Director::getInstance()->isDisplayStats()) return;
    ZubNode::ZubButtonItem* acceptAll =
        confirmStyleButton(kConfirmImage, kAcceptAllTitle, [this](ZubNode::ZubButtonItem*) {
            // Sets the state outright instead of toggling it, so a second tap leaves all the boxes
            // ticked. confirmTerms reads the marks directly and accepts them at the next confirm
            // tap.
            for (ZubNode::ZubButtonItem* cover : termsDims) {
                if (cover) cover->setVisible(false);
            }
            for (ZubNode::ZubButtonItem* box : termsChecks) {
                if (platform::Sprite* mark = checkMark(box)) mark->setVisible(true);
            }
        });
    // A negative height puts the shortcut below the panel's bottom edge, clear of the confirm
    // button at 110.
    acceptAll->setPosition(w / 2.0f, -100.0f);
    termsMenu->addChild(acceptAll);
}

// Lays out two uncovered rows, so termsDims stays empty and termsChecks[2] stays null. Texts wrap
// here, so the note hangs 10 under the real end of the text. With the title line at 500 the first
// box is at 440; if its note ends at 380, the row line goes to 340 and the second box to 290.
void IntroScene::initAgreementPopupGlobal() {
    float separator = buildTermsFrame(kGlobalTermsHeight);
    const float w = termsPanel->getContentSize().width;
    const float textWidth = w - 250.0f;

    float boxY = separator - 60.0f;
    addTermsBox(boxY, "BOX1", false, 0);
    ZubNode::ZubLabel* text = rowLabel(termsPanel, Language::Lang("common_1164"), 22.0f, kRowTextColor,
                                       platform::Vec2(kTextX, boxY + 20.0f), textWidth, true);
    ZubNode::ZubLabel* note =
        rowLabel(termsPanel, Language::Lang("common_11"), 18.0f, kNoteColor,
                 platform::Vec2(kTextX, bottomOf(text, boxY + 20.0f) - 10.0f), textWidth, true);
    addTermsDocument(boxY, "VIEW1");
    separator = bottomOf(note, boxY) - 40.0f;
    if (platform::Sprite* line = platform::Sprite::create(kRowLine)) {
        line->setPosition(w / 2.0f, separator);
        termsPanel->addChild(line);
    }

    boxY = separator - 50.0f;
    addTermsBox(boxY, "BOX2", false, 1);
    rowLabel(termsPanel, Language::Lang("common_3309"), 22.0f, kRowTextColor, platform::Vec2(kTextX, boxY + 20.0f),
             textWidth, true);
    addTermsDocument(boxY, "VIEW2");
    // The active picture is used from the start, because onClick_Agreement does not redraw the
    // button as boxes are ticked. confirmTerms still checks the ticks.
    addTermsConfirm(kConfirmImage);
}

// Chooses the page by the game's language setting, while the layout was chosen by the device
// language. Any name other than VIEW1 opens the second document.
void IntroScene::openTermsDocument(const std::string& name) const {
    const bool korean = Language::GetLanguage() == kKoreanLanguage;
    if (name == "VIEW1") {
        openPage(korean ? BuildSettings::kTermsPageKo : BuildSettings::kRulesPageEn);
    } else {
        openPage(korean ? BuildSettings::kPrivacyPageKo : BuildSettings::kAgreementPageEn);
    }
}

// The third box is optional: it counts neither here nor in confirmTerms.
bool IntroScene::termsRequiredTicked() const { return isTicked(termsChecks[0]) && isTicked(termsChecks[1]); }

// Shows whether confirming would succeed: the active picture with a green outline once both
// required boxes are ticked, otherwise the off picture with a black one. The button stays tappable
// either way, so that confirmTerms can say what is missing.
void IntroScene::drawTermsConfirm() {
    if (!termsConfirmButton) return;
    const bool ready = termsRequiredTicked();
    termsConfirmButton->setTexture(ready ? kConfirmImage : kConfirmOffImage);
    if (termsConfirmButton->label)
        termsConfirmButton->label->enableOutline(ready ? kConfirmOutline : platform::Color4B::BLACK, 1);
    // Set after the texture, so that either picture is drawn at the button's own size.
    termsConfirmButton->setTextureSize(kConfirmSize);
}

// Checks the boxes in row order, so with both unticked only the first one's message appears. A
// refusal leaves the popup open and logs nothing.
void IntroScene::confirmTerms(bool korean) {
    if (!isTicked(termsChecks[0])) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_1165"));
        return;
    }
    if (!isTicked(termsChecks[1])) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_338"));
        return;
    }
    termsLayer->setVisible(false);
    // Only a Korean confirm with the statistics display off and the restart flag set skips the
    // login panel and goes on with login type -1. In every other case the player picks a login on
    // the panel.
    const bool automatic =
        korean && !platform::Director::getInstance()->isDisplayStats() && UserInfo::getInstance().getRestart();
    if (automatic) {
        loginType = -1;
        setNewbieState();
    } else if (loginPanel) {
        loginPanel->setVisible(true);
    }
    ZubAnalyticsManager::LogEvent(kAgreementEvent, "", 1, false);
}

// A row goes from covered to tickable to ticked: a tap on the cover shows a hint, opening the
// document hides the cover, and the box beneath can then be toggled. A sender of another type, or
// null, is ignored.
void IntroScene::onClick_AgreementKor(platform::Ref* sender) {
    auto* item = dynamic_cast<ZubNode::ZubButtonItem*>(sender);
    if (!item) return;
    const std::string& name = item->getName();
    if (name == "BOX1_DIM" || name == "BOX2_DIM") {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_3313"));
    } else if (name == "VIEW1") {
        openTermsDocument(name);
        if (termsDims[0]) termsDims[0]->setVisible(false);
    } else if (name == "VIEW2") {
        openTermsDocument(name);
        if (termsDims[1]) termsDims[1]->setVisible(false);
        // The third row's cover goes too, since its button carries the same name as the second
        // row's.
        if (termsDims[2]) termsDims[2]->setVisible(false);
    } else if (name == "BOX1" || name == "BOX2") {
        toggle(item);
        drawTermsConfirm();
    } else if (name == "BOX3") {
        // No redraw is needed, as this box does not affect whether confirming is possible.
        toggle(item);
    } else if (name == "CLOSE") {
        confirmTerms(true);
    }
}

// Boxes can be ticked here without opening a document first, so viewing one changes nothing in the
// popup.
void IntroScene::onClick_Agreement(platform::Ref* sender) {
    auto* item = dynamic_cast<ZubNode::ZubButtonItem*>(sender);
    if (!item) return;
    const std::string& name = item->getName();
    if (name == "VIEW1" || name == "VIEW2") {
        openTermsDocument(name);
    } else if (name == "BOX1" || name == "BOX2" || name == "BOX3") {
        toggle(item);
    } else if (name == "CLOSE") {
        confirmTerms(false);
    }
}

// Only changes visibility, so ticks and lifted covers from an earlier showing are kept. Before
// initAgreementPopup has made the layer, this and hideAgreementPopup do nothing.
void IntroScene::showAgreementPopup() {
    if (termsLayer) termsLayer->setVisible(true);
}

void IntroScene::hideAgreementPopup() {
    if (termsLayer) termsLayer->setVisible(false);
}

bool IntroScene::isAgreementPopup() const { return termsLayer && termsLayer->isVisible(); }

// Builds the age notice once, hidden. Opening and closing it only switch the layer's visibility,
// so the same nodes are reused each time.
void IntroScene::initCadpaPopup() {
    ageNoticeLayer = PLayerColor::create(platform::Color4B(0, 0, 0, kNoticeDim));
    ageNoticeLayer->setVisible(false);
    addChild(ageNoticeLayer, kNoticeZOrder);

    platform::Scale9Sprite* panel = platform::Scale9Sprite::create(kAgePanelImage);
    if (!panel) panel = platform::Scale9Sprite::create();
    panel->setContentSize(platform::Size(panel->getContentSize().width, kAgeNoticeHeight));
    // Centred as the terms panel is, on a layer of the same size.
    const platform::Size layer = termsLayer ? termsLayer->getContentSize() : ageNoticeLayer->getContentSize();
    panel->setPosition(layer.width / 2.0f, layer.height / 2.0f);
    ageNoticeLayer->addChild(panel, 0, kNoticePanelTag);
    const float w = panel->getContentSize().width;
    const float h = kAgeNoticeHeight;

    if (ZubNode::ZubLabel* heading = noticeLabel(kAgeNoticeHeading, 30.0f, kHeadingColor)) {
        heading->setPosition(w / 2.0f, h - 66.0f);
        heading->setMaxScaleWidth(w - 100.0f);
        panel->addChild(heading);
    }
    // At the panel height of 730 the text starts at 600, below the heading at 664, and wraps with
    // a margin of 50 on each side.
    rowLabel(panel, std::string(BuildSettings::kAgeNoticeText), 20.0f, kHeadingColor, platform::Vec2(50.0f, h - 130.0f),
             w - 100.0f, true);

    ZubNode::ZubSpriteButton* close =
        ZubNode::ZubSpriteButton::createSprite(kCloseImage, [this](ZubNode::ZubButtonItem*) {
            if (ageNoticeLayer) ageNoticeLayer->setVisible(false);
        });
    close->setPosition(w - 40.0f, h - 40.0f);
    panel->addChild(close);
}

// Runs when the title's age badge is tapped. The sound plays even if the notice has not been
// built.
void IntroScene::onClick_Old(platform::Ref* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (ageNoticeLayer) ageNoticeLayer->setVisible(true);
}

// Runs when the area over the title's registration line is tapped, and hands the page to the
// platform to open.
void IntroScene::onClick_ICP(platform::Ref* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    openPage(BuildSettings::kRegistrationPage);
}
