/*
 * Builds a popup with two overlapping pages on one background and moves between them by visibility
 * alone, so both pages exist from initUI() on. showPopup() puts the warning page in front, the yes
 * button swaps in the confirm page, and the end of an edit in its field switches the delete button
 * on or off. A press of that button checks the word again, sends the request and leaves the popup
 * open until the reply decides between signing out and a toast. The title and the close button
 * hang on the background, not on a page, so they stay in view throughout.
 */
#include "app/account/user_delete_popup.h"

#include "account_generated.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/frame/result_texts.h"
#include "net/messages/packet_manager_account.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/edit_box.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_create.h"
#include "ui/popup_manager.h"
#include "ui/popup_text.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kDeleteClickSound = "sound/ui/ui_button.mp3";
// The one result taken as success. A missing reply is read as 0, so it falls on the failure side.
constexpr int kDeleteSucceeded = 127;
// Must not be smaller than the length of kConfirmWord. "delete" has six letters; with a longer
// word and this limit the field could never hold a match and the button would stay off.
constexpr int kDeleteFieldLength = 6;
const platform::Color3B kDeleteGrey(117, 117, 117);
const platform::Color3B kDeletePlaceholder(225, 225, 225);

// One line of text on a page. The pages differ only in their tables of these, and addDeleteText()
// turns each entry into a label.
struct DeleteText {
    const char* key;
    float size;
    platform::Color3B colour;
    // Height above the popup's bottom edge as a fraction of its height: 0.8 of 720 puts the text
    // at 576.
    float y;
    // Wrapped at 0.8 W, or shrunk to at most that wide.
    bool wrapped;
    bool markup;
    // Anchored at its top centre, as the multi-line texts are.
    bool topAnchored;
};

// The page's origin is the middle of the popup's bottom edge, so x = 0 centres the label. With a
// width of 704 the limit of 0.8 comes to 563.2, which keeps long translations off the frame.
void addDeleteText(platform::Node* page, const DeleteText& text, float width, float height) {
    ZubNode::ZubLabel* label = popup_text::outlinedLabel(Language::Lang(text.key), text.size, text.colour, false);
    label->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    if (text.markup) label->setBBCode(true);
    if (text.wrapped) {
        label->setMaxLineWidth(width * 0.8f);
    } else {
        label->setMaxScaleWidth(width * 0.8f);
    }
    // A wrapped text then grows downwards from its height when a translation needs more lines,
    // instead of spreading into what stands above it.
    if (text.topAnchored) label->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    label->setPosition(0.0f, height * text.y);
    page->addChild(label);
}

// Puts the page's origin at half the background's width and at its bottom edge, so x on a page is
// measured from the centre line: negative is left, positive is right. The background owns the page
// from addChild() on; the returned pointer is only borrowed.
platform::Node* deletePage(platform::Node* background, float width) {
    platform::Node* page = platform::Node::create();
    page->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    page->setPosition(width / 2.0f, 0.0f);
    background->addChild(page);
    return page;
}

}  // namespace

UserDeletePopup* UserDeletePopup::create() { return createInitialisedPopup<UserDeletePopup>(); }

bool UserDeletePopup::init() { return PopupBase::init(); }

UserDeletePopup::~UserDeletePopup() {
    // The field keeps a plain pointer to this popup as its delegate, so it is cut here in case the
    // field outlives the popup. The field is null if the popup goes before its confirm page was
    // built.
    if (confirmTextField != nullptr) confirmTextField->setDelegate(nullptr);
}

void UserDeletePopup::initUI() {
    setName("UserDeletePopup");
    platform::Scale9Sprite* background = platform::Scale9Sprite::create("res/ui/common/popup/common_popup_bg_1.png");
    // A missing image leaves a plain empty sprite, so the layout below still has a parent to hang
    // on.
    if (background == nullptr) background = platform::Scale9Sprite::create();
    const float width = 704.0f;
    const float height = 720.0f;
    background->setContentSize(platform::Size(width, height));
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);

    ZubNode::ZubLabel* title = popup_text::label(Language::Lang("common_979"), 40.0f, platform::Color3B::RED);
    title->setPosition(width / 2.0f, height - 40.0f);
    background->addChild(title);
    titleLabel = title;

    auto* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); });
    close->setName("CLOSE");
    close->setPosition(width - 40.0f, height - 40.0f);
    background->addChild(close);

    // Both pages take the same place and start visible; showPopup() is what hides one of them.
    warningPage = deletePage(background, width);
    confirmPage = deletePage(background, width);
    buildWarningPage(width, height);
    buildConfirmPage(width, height);
}

void UserDeletePopup::buildWarningPage(float width, float height) {
    const DeleteText texts[] = {
        {"common_3256", 34.0f, platform::Color3B::WHITE, 0.8f, false, false, true},
        {"common_3262", 28.0f, platform::Color3B::WHITE, 0.68f, true, false, true},
        {"common_3261", 34.0f, platform::Color3B::RED, 0.34f, false, true, false},
    };
    for (const DeleteText& text : texts) addDeleteText(warningPage, text, width, height);
    const platform::Size buttonSize(220.0f, 80.0f);
    yesButton = TextButton::create(TextButton::TYPE_GREEN, buttonSize,
                                   [this](ZubNode::ZubButtonItem* sender) { onClick_YesBtn(sender); });
    yesButton->setName("YES");
    yesButton->setText(Language::Lang("common_1050"), 0.0f);
    // The two buttons stand 0.2 of the width either side of the centre: at 704 that is -140.8 and
    // 140.8. Being 220 wide, they keep a gap of 61.6 between them, so a wider button needs a
    // larger offset.
    yesButton->setPosition(-0.2f * width, 0.16f * height);
    warningPage->addChild(yesButton);
    // Refusing is the same as closing: this button shares its handler with the cross in the
    // corner.
    noButton = TextButton::create(TextButton::TYPE_GREEN, buttonSize,
                                  [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); });
    noButton->setName("NO");
    noButton->setText(Language::Lang("common_959"), 0.0f);
    noButton->setPosition(0.2f * width, yesButton->getPositionY());
    warningPage->addChild(noButton);
}

void UserDeletePopup::buildConfirmPage(float width, float height) {
    const DeleteText texts[] = {
        {"common_3257", 40.0f, platform::Color3B::WHITE, 0.82f, true, false, true},
        {"common_3263", 30.0f, platform::Color3B::WHITE, 0.55f, true, true, false},
    };
    for (const DeleteText& text : texts) addDeleteText(confirmPage, text, width, height);

    confirmTextField = platform::EditBox::create(platform::Size(544.0f, 80.0f),
                                                 "res/ui/common/popup/common_popup_bottom_texgbg.png");
    confirmTextField->setName("CONFIRM");
    confirmTextField->setPosition(0.0f, 0.32f * height);
    confirmTextField->setInputMode(platform::EditBox::InputMode::SINGLE_LINE);
    confirmTextField->setInputFlag(platform::EditBox::InputFlag::SENSITIVE);
    confirmTextField->setReturnType(platform::EditBox::KeyboardReturnType::DONE);
    confirmTextField->setMaxLength(kDeleteFieldLength);
    confirmTextField->setFont(Language::CommonFont(), 26);
    confirmTextField->setFontColor(platform::Color3B::WHITE);
    confirmTextField->setPlaceHolder("");
    confirmTextField->setPlaceholderFont(Language::CommonFont(), 26);
    confirmTextField->setPlaceholderFontColor(kDeletePlaceholder);
    confirmTextField->setTextHorizontalAlignment(platform::EditBox::TextAlignment::CENTER);
    // From here on the field reports the end of each edit to editBoxReturn(). The destructor
    // undoes this link.
    confirmTextField->setDelegate(this);
    confirmPage->addChild(confirmTextField);

    deleteButton = ZubNode::ZubButtonItem::createScale9Sprite(
        "res/ui/common/popup/common_popup_bottom_1.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_DeleteBtn(sender); });
    const platform::Size buttonSize(540.0f, 94.0f);
    deleteButton->setName("DELETE");
    deleteButton->setContentSize(buttonSize);
    deleteButton->setTextureSize(buttonSize);
    // Grey goes with the disabled state set below; editBoxReturn() changes the colour and the
    // state together.
    deleteButton->createLabel(Language::Lang("common_3260"), Language::CommonFont(), 34.0f, kDeleteGrey);
    deleteButton->setPosition(0.0f, 0.16f * height);
    // The field starts empty and so cannot match the word. Only editBoxReturn() enables the button
    // afterwards.
    deleteButton->setEnabled(false);
    // The item takes presses through this wrapper. Its anchor and position are zero so that the
    // item's own position still counts from the page's origin.
    auto* menu = ZubNode::ZubButton::create(deleteButton);
    menu->setAnchorPoint(platform::Vec2::ZERO);
    menu->setPosition(platform::Vec2::ZERO);
    confirmPage->addChild(menu);
}

void UserDeletePopup::showPopup() {
    // The title and both pages are used right after this call, so initUI() must have run by the
    // time it returns.
    PopupBase::showPopup();
    titleLabel->setString(Language::Lang("common_3258"));
    // A popup shown again may have been left on the confirm page by onClick_YesBtn(), so both
    // flags are set, not just one.
    warningPage->setVisible(true);
    confirmPage->setVisible(false);
}

void UserDeletePopup::onClick_CloseBtn(platform::Ref*) {
    SoundManager::SoundEffectStart(kDeleteClickSound);
    hidePopup();
}

// Sends nothing to the server; it only changes the title and the page. The request needs the
// second button.
void UserDeletePopup::onClick_YesBtn(platform::Ref*) {
    SoundManager::SoundEffectStart(kDeleteClickSound);
    titleLabel->setString(Language::Lang("common_3259"));
    warningPage->setVisible(false);
    confirmPage->setVisible(true);
}

// One comparison drives both the colour and the state, so they agree. "delete" turns the label red
// and enables the button; "Delete" or "delet" turns it grey and disables it again, even after an
// earlier match.
void UserDeletePopup::editBoxReturn(platform::EditBox* field) {
    const bool confirmed = field->getText() == kConfirmWord;
    if (deleteButton->label) deleteButton->label->setColor(confirmed ? platform::Color3B::RED : kDeleteGrey);
    deleteButton->setEnabled(confirmed);
}

void UserDeletePopup::onClick_DeleteBtn(platform::Ref*) {
    SoundManager::SoundEffectStart(kDeleteClickSound);
    // The button stays enabled while the text changes unfinished; the word itself decides.
    if (confirmTextField->getText() != kConfirmWord) return;
    // The reply's callback holds the popup for as long as the request lives, so a request that
    // ends without any answer (refused, dropped, or its client closed) lets it go as well. The
    // message's loading cover comes down on every outcome.
    PacketManager::Account::accountDelete(
        [self = platform::RefPtr<UserDeletePopup>(this)](const char* reply) { self->onDeletedUserAccount(reply); });
}

void UserDeletePopup::onDeletedUserAccount(const char* reply) {
    // The loading cover is already down. Verified by the frame before it reached here.
    const int result = reply != nullptr ? flatbuffers::GetRoot<proto::proto_accountDeleteReply>(reply)->result() : 0;
    if (result == kDeleteSucceeded) {
        // The kit's answer replaces the scene; the popup stays until then.
        MessageScreens::call(PacketManager::screens().kitDeleteOut);
        return;
    }
    // The popup stays open with the word still in the field and the button still enabled, so the
    // player can press again after reading the toast.
    PopupManager::getInstance()->showToastPopup(ResultTexts::codeText(result));
}
