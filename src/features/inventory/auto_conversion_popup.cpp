/*
 * Lets the player mark which kinds are converted automatically, and stores the choice. initUI
 * builds the rows once, showPopup sets the marks from GameManager, and row taps then change
 * nothing but the visibility of the mark sprites. That visibility is the unsaved choice: APPLY
 * writes it back through storeMarks, while CLOSE drops it. RELEASE switches everything off at
 * once, down to the flags on the player's pieces and items. Each way out ends in hidePopup, which
 * calls the opener's callback unless CLOSE has cleared it.
 */
#include "features/inventory/auto_conversion_popup.h"

#include <new>
#include <string>
#include <utility>

#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/inventory/layer_inven_parts.h"
#include "features/tutorial/guide_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

const platform::Size kAutoConversionSize{724.0f, 1145.0f};
const platform::Size kAutoConversionButton{250.0f, 84.0f};
constexpr float kAutoConversionRowHeight = 90.0f;
// Rows are 90 high and 95 apart, which leaves a gap of 5.
constexpr float kAutoConversionRowStep = 95.0f;
// Matched to kTypes by index: the two must keep the same order, with a key for each type.
constexpr const char* kAutoConversionRowKeys[] = {"common_2349", "common_2350", "common_2351", "common_2352",
                                                  "common_2353", "common_2354", "common_2355", "common_2356"};

// The label may be null, in which case it is returned without styling.
ZubNode::ZubLabel* autoConversionOutlined(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* label = inven_parts::label(text, size, color);
    if (label) {
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    }
    return label;
}

// A header box of the given width whose top sits at `top`; returns its bottom.
float autoConversionHeader(platform::Node* parent, const char* key, float width, float top) {
    platform::Scale9Sprite* box = inven_parts::panel("res/ui/common/popup/common_popup_textbg_2.png");
    box->setContentSize(platform::Size(width, 60.0f));
    box->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    box->setPosition(kAutoConversionSize.width / 2.0f, top);
    parent->addChild(box);
    inven_parts::place(box, autoConversionOutlined(Language::Lang(key), 23.0f, inven_parts::kLightText), width / 2.0f,
                       30.0f);
    return top - 60.0f;
}

}  // namespace

AutoConversionPopup* AutoConversionPopup::create() {
    return initSharedPopup(new (std::nothrow) AutoConversionPopup);
}

AutoConversionPopup* AutoConversionPopup::shared() { return hudSharedPopup<AutoConversionPopup>(); }

void AutoConversionPopup::initUI() {
    // The background doubles as the mark that the popup is built, so a second call adds nothing.
    if (background) return;
    const float width = kAutoConversionSize.width;
    const float height = kAutoConversionSize.height;
    background = inven_parts::panel("res/ui/common/popup/common_popup_bg_1.png");
    background->setContentSize(kAutoConversionSize);
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);

    // The close, release and apply buttons share onClick_Btn, which tells them apart by node name.
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    if (close) {
        close->setName("CLOSE");
        close->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
        close->setPosition(width, height);
        inven_parts::pressScale(close);
        background->addChild(close);
    }
    inven_parts::place(background, inven_parts::label(Language::Lang("common_2338"), 32.0f, inven_parts::kDarkBrown),
                       width / 2.0f, height - 40.0f);

    const float rowWidth = width - 30.0f;
    // y runs down from the top edge: the header starts at 1145 - 90 = 1055 and ends at 995, and
    // the first row starts at 990.
    float headerBottom = autoConversionHeader(background, "common_2348", rowWidth, height - 90.0f);
    float rowTop = headerBottom - 5.0f;
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        // The part kinds stand under a header of their own, 5 under the last piece row.
        if (i == 2) {
            // rowTop already points at the next row, so the last row's bottom is rowTop + 95 - 90.
            // After two rows rowTop is 800, that bottom is 805, and the new header starts at 800
            // and ends at 740.
            headerBottom = autoConversionHeader(background, "common_2318", rowWidth,
                                                rowTop + kAutoConversionRowStep - kAutoConversionRowHeight - 5.0f);
            rowTop = headerBottom - 5.0f;
        }
        platform::Scale9Sprite* row = inven_parts::panel("res/ui/common/popup/common_popup_btn_1_off.png");
        row->setContentSize(platform::Size(rowWidth, kAutoConversionRowHeight));
        row->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
        row->setPosition(width / 2.0f, rowTop);
        background->addChild(row);
        // Moved on at once; from here to the end of the pass rowTop belongs to the next row, and
        // this one is reached through `row`.
        rowTop -= kAutoConversionRowStep;

        platform::Sprite* checkBg = inven_parts::sprite("res/ui/common/popup/common_popup_check_bg.png");
        checkBg->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        checkBg->setPosition(20.0f, kAutoConversionRowHeight / 2.0f);
        row->addChild(checkBg);
        platform::Sprite* mark = inven_parts::sprite("res/ui/common/common_check_1.png");
        mark->setTag(static_cast<int>(kTypes[i]));
        mark->setPosition(checkBg->getContentSize().width / 2.0f, checkBg->getContentSize().height / 2.0f);
        checkBg->addChild(mark);
        // Kept under the same index as its type, which is how getCheckMark and drawMarks find it.
        checkMarks[i] = mark;

        ZubNode::ZubLabel* label =
            autoConversionOutlined(Language::Lang(kAutoConversionRowKeys[i]), 25.0f, inven_parts::kDimmedText);
        if (label) label->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        inven_parts::place(row, label, 20.0f + checkBg->getContentSize().width + 20.0f,
                           kAutoConversionRowHeight / 2.0f);

        // Copied so that the lambda holds this row's type by value after the pass has ended.
        const E_AUTO_CONVERSION_TYPE type = kTypes[i];
        // An invisible button spread over the whole row, so that a tap on the text counts as well
        // as one on the box. It is added at order 1, above the box and the label.
        ZubNode::ZubSpriteButton* touch = ZubNode::ZubSpriteButton::createScale9Sprite(
            "zub/white_pixel.png", [this, type](ZubNode::ZubButtonItem*) { onClick_Row(type); });
        if (touch) {
            touch->setTextureSize(row->getContentSize());
            touch->setOpacity(0);
            touch->setPosition(rowWidth / 2.0f, kAutoConversionRowHeight / 2.0f);
            row->addChild(touch, 1);
        }
    }

    platform::Scale9Sprite* bottom = inven_parts::panel("res/ui/common/popup/common_popup_bottom_1.png");
    bottom->setContentSize(platform::Size(700.0f, 130.0f));
    bottom->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    bottom->setPosition(width / 2.0f, 33.0f);
    background->addChild(bottom);
    ZubNode::ZubSpriteButton* info =
        ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png", [](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart(inven_parts::kButtonSound);
            GameSceneUI* hud = GameSceneUI::getInstance();
            GuidePopup* guide = GuidePopup::create(kGuideType);
            if (hud && guide) hud->addPopup(guide, true);
        });
    if (info) {
        info->setName("INFO");
        info->setPosition(60.0f, 65.0f);
        inven_parts::pressScale(info);
        bottom->addChild(info);
    }
    // x is a share of the bottom panel's width of 700: 0.3 puts a button's position at 210 and 0.7
    // at 490. The names are compared in onClick_Btn and must match it.
    const struct {
        TextButton::TYPE look;
        const char* name;
        const char* key;
        float x;
    } buttons[] = {{TextButton::TYPE_OUTLINED, "RELEASE", "common_1703", 0.3f},
                   {TextButton::TYPE_GREEN, "APPLY", "common_2357", 0.7f}};
    for (const auto& entry : buttons) {
        TextButton* button = TextButton::create(entry.look, kAutoConversionButton,
                                                [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
        if (!button) continue;
        button->setName(entry.name);
        button->setText(Language::Lang(entry.key), 30.0f);
        // Both texts are white and outlined in black here, whatever their button's own look.
        if (button->label) {
            button->label->setColor(platform::Color3B::WHITE);
            button->label->enableOutline(platform::Color4B::BLACK, 1);
        }
        inven_parts::pressScale(button);
        button->setPosition(700.0f * entry.x, 65.0f);
        bottom->addChild(button);
    }
}

// Replaces the callback of an earlier showing and sets the marks from the stored settings, so
// ticks left unsaved last time do not come back.
void AutoConversionPopup::showPopup(std::function<void()> callback) {
    PopupBase::showPopup();
    closeCallback = std::move(callback);
    drawMarks();
}

// The callback is moved out and the member cleared before the call. It therefore runs once per
// showing, and a callback that shows this popup again can set a new one without losing it.
void AutoConversionPopup::hidePopup() {
    PopupBase::hidePopup();
    std::function<void()> closed = std::move(closeCallback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    closeCallback = nullptr;
    if (closed) closed();
}

void AutoConversionPopup::removePopup() { PopupBase::removePopup(); }

void AutoConversionPopup::onClick_Btn(platform::Node* pressed) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    if (pressed == nullptr) return;
    const std::string name = pressed->getName();
    if (name == "CLOSE") {
        // Cleared before the hide, so closing by the cross does not notify the opener.
        closeCallback = nullptr;
        hidePopup();
    } else if (name == "RELEASE") {
        // Done before the hide, so the opener's callback already finds everything switched off.
        releaseCheck();
        hidePopup();
    } else if (name == "APPLY") {
        // With nothing marked there is nothing to confirm: the switch goes off, and storeMarks
        // writes each kind as off.
        if (!anyChecked()) {
            GameManager::SetAutoConversion(false);
            storeMarks();
            hidePopup();
            return;
        }
        // Nothing is stored until the player agrees. Declining closes this popup too, leaves the
        // settings as they were and still runs the opener's callback.
        PopupManager::getInstance()->showAlertPopup(
            PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_2358"), Language::Lang("common_2359"),
            [this] {
                GameManager::SetAutoConversion(true);
                storeMarks();
                hidePopup();
            },
            [this] { hidePopup(); });
    }
}

void AutoConversionPopup::onClick_Row(E_AUTO_CONVERSION_TYPE type) {
    // Flips the sprite only; no setting changes before APPLY. A type without a mark is ignored.
    if (platform::Sprite* mark = getCheckMark(type)) mark->setVisible(!mark->isVisible());
}

// Goes further than applying with no marks, which leaves single pieces and items alone. Here the
// main switch, the marks and the stored kinds go off, each owned piece loses its conversion flag
// and each item's conversion count returns to 0.
void AutoConversionPopup::releaseCheck() {
    GameManager::SetAutoConversion(false);
    for (platform::Sprite* mark : checkMarks) {
        if (mark) mark->setVisible(false);
    }
    for (E_AUTO_CONVERSION_TYPE type : kTypes) GameManager::SetAutoConversionType(type, false);
    UserInfo& user = UserInfo::getInstance();
    for (InfoEquip* piece : user.getEquip()) piece->setCheckConversion(false);
    for (InfoItem* item : user.getItem().records()) item->setConversionCount(0);
}

// Gives null for a type that is not in kTypes, and callers test for that.
platform::Sprite* AutoConversionPopup::getCheckMark(E_AUTO_CONVERSION_TYPE type) const {
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        if (kTypes[i] == type) return checkMarks[i];
    }
    return nullptr;
}

// The sprite's visibility is the answer, which may differ from the stored setting until APPLY.
bool AutoConversionPopup::isChecked(E_AUTO_CONVERSION_TYPE type) const {
    const platform::Sprite* mark = getCheckMark(type);
    return mark != nullptr && mark->isVisible();
}

// Looks among the background's own children first, where CLOSE sits, then one level down, where
// the bottom panel holds INFO, RELEASE and APPLY. Anything deeper is not found, and before initUI
// the answer is null.
platform::Node* AutoConversionPopup::getButton(const char* name) const {
    if (background == nullptr) return nullptr;
    if (platform::Node* close = background->getChildByName(name)) return close;
    for (platform::Node* child : background->getChildren()) {
        if (platform::Node* found = child->getChildByName(name)) return found;
    }
    return nullptr;
}

void AutoConversionPopup::drawMarks() {
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        // Overwrites the visibility, so calling it while the popup is open would discard taps not
        // yet applied.
        if (checkMarks[i]) checkMarks[i]->setVisible(GameManager::IsAutoConversionType(kTypes[i]));
    }
}

bool AutoConversionPopup::anyChecked() const {
    for (E_AUTO_CONVERSION_TYPE type : kTypes) {
        if (isChecked(type)) return true;
    }
    return false;
}

// Apply stores every kind, the unmarked ones as off.
void AutoConversionPopup::storeMarks() {
    // Leaves the main switch alone; the callers set it beside this call, off when nothing is
    // marked and on after the player agrees.
    for (E_AUTO_CONVERSION_TYPE type : kTypes) GameManager::SetAutoConversionType(type, isChecked(type));
}
