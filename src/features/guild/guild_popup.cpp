/*
 * Builds one dialog out of several variants that share a panel, title, lines and close cross. A
 * creator function makes the popup, stores the texts, callbacks and starting choice, and returns
 * it; initUI later picks the builder for the stored type. Picker taps change just the stored
 * selection, and the confirming button hands that selection or the edited text to the callback
 * before hiding the popup. The button and row handlers capture the popup by raw pointer, which
 * works because those nodes sit under its own background.
 */
#include "features/guild/guild_popup.h"
#include "features/guild/town_guild_popup_look.h"

#include <algorithm>
#include <new>

#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "features/guild/default_item.h"
#include "features/guild/guild_dialog_close.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/edit_box.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/text_button.h"

namespace {

using namespace guild_look;

// Serves both as the popup's node name and as the screen name passed to the picture helpers.
constexpr const char* kDialogScreen = "GuildPopup";
const platform::Color3B kDialogText(94, 72, 50);
const platform::Color3B kDialogDisabledRow(169, 178, 193);
const platform::Size kDialogButtonSize(230.0f, 84.0f);
constexpr float kDialogButtonY = 75.0f;
constexpr float kDialogButtonTextSize = 32.0f;
// Narrower than the 230 wide button, leaving 7.5 at either side of a message box's text.
constexpr float kDialogButtonTextWidth = 215.0f;
// Grade numbers double as row indexes in the grade picker, so these two also name rows 0 and 1.
constexpr int kDialogMasterGrade = 0;
constexpr int kDialogSubMasterGrade = 1;

// The two message types share the default title.
const char* titleKeyOf(GuildPopup::E_GUILDPOPUP_TYPE type) {
    switch (type) {
        case GuildPopup::WRITE_MEMO:
            return "common_639";
        case GuildPopup::WRITE_NOTICE:
            return "common_383";
        case GuildPopup::MANAGEMENT:
            return "common_1177";
        case GuildPopup::JOIN_TYPE:
            return "common_1211";
        default:
            return "common_994";
    }
}

// Returns the label already attached, so callers can chain a name or an alignment onto it.
ZubNode::ZubLabel* dialogLabel(platform::Node* parent, const std::string& text, float size, float x, float y,
                               const platform::Vec2& anchor) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kFont, size, kDialogText);
    label->setAnchorPoint(anchor);
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

}  // namespace

// Shared first step of the creators. The type is set before init; the texts, callbacks and
// selections are filled in after this returns, so initUI, which reads them, must not run until the
// creator has finished.
GuildPopup* GuildPopup::make(E_GUILDPOPUP_TYPE type) {
    auto* popup = new (std::nothrow) GuildPopup;
    if (popup == nullptr) return nullptr;
    popup->type = type;
    if (!popup->init()) {
        // Plain delete is right here because the popup has not been handed to the autorelease pool
        // yet.
        delete popup;
        return nullptr;
    }
    popup->setName(kDialogScreen);
    popup->autorelease();
    return popup;
}

// The second text and callback are used for BASIC_TWO alone; BASIC_ONE stores them without showing
// them.
GuildPopup* GuildPopup::createWithBasicPopup(E_GUILDPOPUP_TYPE type, const std::string& message,
                                             const std::string& firstText, ButtonCallback firstCallback,
                                             const std::string& secondText, ButtonCallback secondCallback) {
    GuildPopup* popup = make(type);
    if (popup == nullptr) return nullptr;
    popup->message = message;
    popup->firstText = firstText;
    popup->firstCallback = std::move(firstCallback);
    popup->secondText = secondText;
    popup->secondCallback = std::move(secondCallback);
    return popup;
}

// The type decides the title, the placeholder and the length limit, so pass WRITE_MEMO or
// WRITE_NOTICE: another type would build a dialog without an edit box.
GuildPopup* GuildPopup::createWithWritePopup(E_GUILDPOPUP_TYPE type, WriteCallback callback,
                                             const std::string& initialText) {
    GuildPopup* popup = make(type);
    if (popup == nullptr) return nullptr;
    popup->writeCallback = std::move(callback);
    popup->initialText = initialText;
    return popup;
}

GuildPopup* GuildPopup::createWithManagementPopup(int grade, bool subMasterTaken, ChoiceCallback callback) {
    GuildPopup* popup = make(MANAGEMENT);
    if (popup == nullptr) return nullptr;
    // Clamped because the value becomes a row index: -1 turns into 0 and 9 into 7, the last row.
    popup->selectedGrade = std::clamp(grade, 0, kGradeRows - 1);
    popup->subMasterTaken = subMasterTaken;
    popup->gradeCallback = std::move(callback);
    return popup;
}

GuildPopup* GuildPopup::createWithJoinTypePopup(int joinType, ChoiceCallback callback) {
    GuildPopup* popup = make(JOIN_TYPE);
    if (popup == nullptr) return nullptr;
    // Clamped to the rows 0 to 2, so an unexpected 5 preselects row 2.
    popup->selectedJoinType = std::clamp(joinType, 0, kJoinTypeRows - 1);
    popup->joinTypeCallback = std::move(callback);
    return popup;
}

void GuildPopup::showPopup() { PopupBase::showPopup(); }

void GuildPopup::hidePopup() { PopupBase::hidePopup(); }

void GuildPopup::removePopup() { PopupBase::removePopup(); }

// Null for an index out of range, and also while the rows have not been built, as in a dialog of
// another type.
DefaultItem* GuildPopup::getGradeRow(int row) const {
    return row >= 0 && row < kGradeRows ? gradeRows[static_cast<std::size_t>(row)] : nullptr;
}

DefaultItem* GuildPopup::getJoinTypeRow(int row) const {
    return row >= 0 && row < kJoinTypeRows ? joinTypeRows[static_cast<std::size_t>(row)] : nullptr;
}

void GuildPopup::initUI() {
    background = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kDialogScreen);
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);
    // The builder runs before the shared parts are placed, because the two pickers change the
    // panel's size.
    switch (type) {
        case BASIC_ONE:
        case BASIC_TWO:
            initBasicPopup();
            break;
        case WRITE_MEMO:
        case WRITE_NOTICE:
            initWritePopup();
            break;
        case MANAGEMENT:
            initManagementPopup();
            break;
        case JOIN_TYPE:
            initJoinTypePopup();
            break;
    }
    // Read after the builder for that reason: a grade picker is 660 by 914, which puts the title
    // at (330, 828) and the top of the upper line at 778. Reading the size earlier would place
    // these and the cross for the picture's original size.
    const float w = background->getContentSize().width;
    const float h = background->getContentSize().height;
    addGuildDialogClose(this, background);
    platform::Sprite* upper = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kDialogScreen);
    upper->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    upper->setPosition(w / 2.0f, h - 136.0f);
    background->addChild(upper);
    dialogLabel(background, Language::Lang(titleKeyOf(type)), 36.0f, w / 2.0f, h - 86.0f, platform::Vec2(0.5f, 0.5f))
        ->setName("title");
    platform::Scale9Sprite* lower = ui_nodes::panel("res/ui/common/small_popup/common_spopup_line_2.png", kDialogScreen);
    // Stretched to leave 60 free at either side; the line keeps its own height.
    lower->setContentSize(platform::Size(w - 120.0f, lower->getContentSize().height));
    lower->setPosition(w / 2.0f, 190.0f);
    background->addChild(lower);
}

// Needs the background to exist. The number is cast back to TextButton::TYPE, so it must be one of
// that enum's values. The handler keeps its own copy of the tap function and calls it unchecked,
// so it must not be empty: optional callbacks are tested inside the functions passed in.
TextButton* GuildPopup::addButton(int buttonType, const std::string& text, const std::function<void()>& tap) {
    TextButton* button = TextButton::create(static_cast<TextButton::TYPE>(buttonType), kDialogButtonSize,
                                            [tap](ZubNode::ZubButtonItem*) {
                                                SoundManager::SoundEffectStart(kButtonSound);
                                                tap();
                                            });
    button->setText(text, kDialogButtonTextSize);
    background->addChild(button);
    return button;
}

// The cancelling button hides the popup by itself, while the confirming one does just what it is
// given, so the function passed in must call hidePopup.
void GuildPopup::addButtonPair(const std::string& confirmText, const std::string& cancelText,
                               const std::function<void()>& confirm) {
    const float w = background->getContentSize().width;
    confirmButton = addButton(TextButton::TYPE_GREEN, confirmText, confirm);
    confirmButton->setName("confirm");
    confirmButton->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    // The edges sit 10 from the centre: on a 660 wide panel the confirming button spans 340 to 570
    // and the cancelling one 90 to 320, a gap of 20.
    confirmButton->setPosition(w / 2.0f + 10.0f, kDialogButtonY);
    cancelButton = addButton(TextButton::TYPE_GREEN, cancelText, [this] { hidePopup(); });
    cancelButton->setName("cancel");
    cancelButton->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    cancelButton->setPosition(w / 2.0f - 10.0f, kDialogButtonY);
}

// With two buttons the first goes right in purple and the second left in green; a single one is
// green and centred.
void GuildPopup::initBasicPopup() {
    const float w = background->getContentSize().width;
    const float h = background->getContentSize().height;
    const bool two = type == BASIC_TWO;
    confirmButton = addButton(two ? TextButton::TYPE_PURPLE : TextButton::TYPE_GREEN, firstText, [this] {
        // The callback runs while the popup is still shown; an empty one makes the button a plain
        // close.
        if (firstCallback) firstCallback();
        hidePopup();
    });
    confirmButton->setName("first");
    // A message box's button text shrinks to fit; the editors' and pickers' buttons keep their size.
    if (confirmButton->label != nullptr) confirmButton->label->setMaxScaleWidth(kDialogButtonTextWidth);
    if (two) {
        confirmButton->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        confirmButton->setPosition(w / 2.0f + 10.0f, kDialogButtonY);
        cancelButton = addButton(TextButton::TYPE_GREEN, secondText, [this] {
            if (secondCallback) secondCallback();
            hidePopup();
        });
        cancelButton->setName("second");
        if (cancelButton->label != nullptr) cancelButton->label->setMaxScaleWidth(kDialogButtonTextWidth);
        cancelButton->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        cancelButton->setPosition(w / 2.0f - 10.0f, kDialogButtonY);
    } else {
        confirmButton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        confirmButton->setPosition(w / 2.0f, kDialogButtonY);
    }
    ZubNode::ZubLabel* text = dialogLabel(background, message, 28.0f, w / 2.0f, h / 2.0f + 30.0f,
                                          platform::Vec2(0.5f, 0.5f));
    text->setName("message");
    text->setHorizontalAlignment(platform::TextHAlignment::CENTER);
}

// The edit box is a child of the text area, so its position is measured inside that area and not
// in the panel.
void GuildPopup::initWritePopup() {
    addButtonPair(Language::Lang("common_1733"), Language::Lang("common_1507"), [this] {
        // The edit box does not exist yet when this function is made. The member is read at the
        // tap, so the callback gets the text as it stands then.
        if (writeCallback) writeCallback(editBox->getText());
        hidePopup();
    });
    const float w = background->getContentSize().width;
    const float h = background->getContentSize().height;
    const platform::Size areaSize(520.0f, 230.0f);
    platform::Scale9Sprite* area = ui_nodes::panel("res/ui/common/common_text_bg_9.png", areaSize, kDialogScreen);
    area->setPosition(w / 2.0f, h / 2.0f + 25.0f);
    background->addChild(area);
    // Nine tenths of the area, 468 by 207, centred below to leave a margin of 26 at the sides and
    // 11.5 above and below.
    editBox = platform::EditBox::create(platform::Size(areaSize.width * 0.9f, areaSize.height * 0.9f),
                                        "res/ui/guild/tr_1px.png");
    editBox->setName("text");
    editBox->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    editBox->setPosition(areaSize.width / 2.0f, areaSize.height / 2.0f);
    editBox->setFont(kFont, 24);
    editBox->setFontColor(kDialogText);
    editBox->setInputMode(platform::EditBox::InputMode::ANY);
    editBox->setInputFlag(platform::EditBox::InputFlag::SENSITIVE);
    editBox->setReturnType(platform::EditBox::KeyboardReturnType::DEFAULT);
    const bool notice = type == WRITE_NOTICE;
    editBox->setPlaceHolder(Language::Lang(notice ? "common_384" : "common_643"));
    editBox->setPlaceholderFont(kFont, 24);
    editBox->setPlaceholderFontColor(kDialogText);
    // A notice takes up to 100, a memo up to 50. The limit is set before the initial text is put
    // in.
    editBox->setMaxLength(notice ? kNoticeLength : kMemoLength);
    editBox->setText(initialText);
    area->addChild(editBox);
}

void GuildPopup::initManagementPopup() {
    // Must come before the buttons and rows, which are placed from the panel's current size.
    background->setContentSize(platform::Size(660.0f, 914.0f));
    addButtonPair(Language::Lang("common_1733"), Language::Lang("common_1507"), [this] {
        // Rows 0 to 6 pass their own index as the grade. Row 7 is the expulsion and passes
        // kExpelGrade, 8, so the callback must handle that value apart from the grades.
        if (gradeCallback) gradeCallback(selectedGrade == kGradeRows - 1 ? kExpelGrade : selectedGrade);
        hidePopup();
    });
    const float w = background->getContentSize().width;
    const float h = background->getContentSize().height;
    // The viewer's own grade, as opposed to the member's grade given to the creator; the player's
    // guild info must exist by now.
    const int ownGrade = UserInfo::getInstance().getGuildInfo()->getGuildMyGrade();
    for (int j = 0; j < kGradeRows; ++j) {
        const std::string text = j < kGradeRows - 1 ? GameManager::GetGuildGradeName(j) : Language::Lang("common_1687");
        DefaultItem* row = DefaultItem::create(text, j < 2 ? 520.0f : 255.0f, 80.0f);
        row->setName("grade" + std::to_string(j));
        // The first two rows are 520 wide and centred, at y 684 and 594 on the 914 high panel.
        if (j < 2) {
            row->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            row->setPosition(w / 2.0f, h - 230.0f - 90.0f * static_cast<float>(j));
        } else {
            const float rowOneY = h - 230.0f - 90.0f;
            const bool even = j % 2 == 0;
            row->setAnchorPoint(platform::Vec2(even ? 0.0f : 1.0f, 0.5f));
            // The other six go in pairs, 255 wide: even rows start at x 70, odd ones end at 590,
            // leaving 10 between them. Integer division gives both rows of a pair the same height:
            // j / 2 is 1 for rows 2 and 3, so y is 594 - 90 = 504, then 414 and 324.
            row->setPosition(even ? w / 2.0f - 260.0f : w / 2.0f + 260.0f,
                             rowOneY - 90.0f * static_cast<float>(j / 2));
        }
        row->setTouchEnabled(true);
        // The index is captured by value, as the loop variable is gone by the time of a tap.
        row->setTapCallback([this, j](DefaultItem*) {
            SoundManager::SoundEffectStart(kButtonSound);
            selectGrade(j);
        });
        background->addChild(row);
        gradeRows[static_cast<std::size_t>(j)] = row;
    }
    // A disabled row stays visible but grey and no longer reaches its tap callback.
    auto disable = [](DefaultItem* row) {
        row->setTouchEnabled(false);
        row->getBackground()->setColor(kDialogDisabledRow);
    };
    // The top grade is offered to its present holder alone. The second is closed to a viewer who
    // holds it and to everyone once it is taken.
    if (ownGrade != kDialogMasterGrade) disable(gradeRows[0]);
    if (ownGrade == kDialogSubMasterGrade || subMasterTaken) disable(gradeRows[1]);
    // Needs the whole row array filled. It marks the starting grade even on a disabled row, since
    // disabling blocks taps and not this call.
    selectGrade(selectedGrade);
    dialogLabel(background, Language::Lang("common_109"), 20.0f, w / 2.0f, 215.0f, platform::Vec2(0.5f, 0.0f))
        ->setName("hint");
}

void GuildPopup::initJoinTypePopup() {
    // Set before anything reads the panel's size; the three rows then land at y 450, 360 and 270.
    background->setContentSize(platform::Size(660.0f, 660.0f));
    addButtonPair(Language::Lang("common_1733"), Language::Lang("common_1507"), [this] {
        // The row index is passed on unchanged, so the join types are the numbers 0 to 2.
        if (joinTypeCallback) joinTypeCallback(selectedJoinType);
        hidePopup();
    });
    const float w = background->getContentSize().width;
    const float h = background->getContentSize().height;
    // The order here defines what each value means to the callback; reordering the keys would
    // change the choice behind a text.
    const char* keys[kJoinTypeRows] = {"common_1207", "common_1209", "common_1402"};
    for (int j = 0; j < kJoinTypeRows; ++j) {
        DefaultItem* row = DefaultItem::create(Language::Lang(keys[j]), 520.0f, 80.0f);
        row->setName("joinType" + std::to_string(j));
        row->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        row->setPosition(w / 2.0f, h - 210.0f - 90.0f * static_cast<float>(j));
        row->setTouchEnabled(true);
        row->setTapCallback([this, j](DefaultItem*) {
            SoundManager::SoundEffectStart(kButtonSound);
            selectJoinType(j);
        });
        background->addChild(row);
        joinTypeRows[static_cast<std::size_t>(j)] = row;
    }
    selectJoinType(selectedJoinType);
}

// Keeps a single check: the chosen row is set and the rest are cleared in the same pass. The grade
// is stored and reported when confirmed.
void GuildPopup::selectGrade(int row) {
    selectedGrade = row;
    for (int j = 0; j < kGradeRows; ++j) gradeRows[static_cast<std::size_t>(j)]->setCheck(j == row);
}

// Same single-check rule for the join types; it dereferences the rows, so they must have been
// created first.
void GuildPopup::selectJoinType(int row) {
    selectedJoinType = row;
    for (int j = 0; j < kJoinTypeRows; ++j) joinTypeRows[static_cast<std::size_t>(j)]->setCheck(j == row);
}
