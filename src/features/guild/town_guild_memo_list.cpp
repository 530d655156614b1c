/*
 * Builds one row of the guild memo board and turns taps on its two buttons into requests made
 * through the guild window. The constructor creates the parts once with placeholder text; setInfo
 * then stores a memo and calls drawInfo, which measures the text, sizes the frame to it and places
 * the parts again. The player's own name and grade are read on each draw and decide which buttons
 * show. A tap opens an editor or a confirmation, and the sending is left to TownGuildPopup.
 */
#include "features/guild/town_guild_memo_list.h"

#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "features/guild/guild_popup.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

using namespace guild_look;

constexpr const char* kMemoScreen = "TownGuildMemoList";
constexpr float kMemoFrameWidth = 640.0f;
constexpr float kMemoFrameHeight = 164.0f;
const platform::Color3B kMemoGrey(176, 150, 131);

// The top left anchor makes a label grow downwards from its position, so a longer text runs
// towards the foot of the frame.
platform::Label* memoLabel(platform::Node* parent, const std::string& text, const platform::Color3B& color) {
    platform::Label* label = platform::Label::createWithSystemFont(text, "", 22.0f);
    label->setColor(color);
    label->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    label->setAlignment(platform::TextHAlignment::LEFT, platform::TextVAlignment::TOP);
    parent->addChild(label);
    return label;
}

ZubNode::ZubSpriteButton* memoButton(platform::Node* parent, const char* name, const char* key,
                                     const ZubNode::ZubButtonItem::Listener& click) {
    // The button is built on a white pixel whose sprite is then hidden, which leaves just the
    // caption to see. The size of 80 by 40 is therefore set by hand, and the caption sits at its
    // middle, (40, 20).
    auto* button = ZubNode::ZubSpriteButton::createSprite("zub/white_pixel.png", click);
    button->setName(name);
    button->setContentSize(platform::Size(80.0f, 40.0f));
    if (button->sprite != nullptr) button->sprite->setVisible(false);
    button->createLabel(Language::Lang(key), kFont, 20.0f, platform::Color3B::WHITE);
    if (button->label != nullptr) {
        button->label->setColor(kMemoGrey);
        button->label->setPosition(40.0f, 20.0f);
    }
    parent->addChild(button);
    return button;
}

// Grades 0 and 1 may delete a memo, whoever wrote it. The grade is read on each call, so a changed
// grade shows in a row at its next drawInfo.
bool memoRowManages() {
    const int grade = UserInfo::getInstance().getGuildInfo()->getGuildMyGrade();
    return grade == 0 || grade == 1;
}

}  // namespace

TownGuildMemoList::TownGuildMemoList() {
    init();
    initUI();
}

void TownGuildMemoList::initUI() {
    _spriteMemoBg = ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(kMemoFrameWidth, kMemoFrameHeight),
                                    kMemoScreen);
    _spriteMemoBg->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    setContentSize(_spriteMemoBg->getContentSize());
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    _spriteMemoBg->setPosition(getContentSize().width * 0.5f, getContentSize().height);
    addChild(_spriteMemoBg);

    _spriteWriterEmblem = platform::Sprite::create();
    _spriteWriterEmblem->setScale(1.2f);
    _spriteMemoBg->addChild(_spriteWriterEmblem);
    _labelWriter = memoLabel(_spriteMemoBg, "Name", kCaptionText);
    _labelWriter->setName("writer");
    _labelMemoText = memoLabel(_spriteMemoBg, "Text", kDarkText);
    _labelMemoText->setName("memoText");
    // The parts have to be placed before the time label is built, because that label copies the
    // writer label's x: 82 + 70 = 152.
    placeParts();
    // The placeholder is a single line, so its height stands for one line of text. drawInfo needs
    // it for the three-line cap and for the growth of the frame.
    _lineHeight = _labelMemoText->getContentSize().height;

    _labelMemoTime = ui_nodes::label("Time", kFont, 16.0f, kMemoGrey);
    _labelMemoTime->setName("memoTime");
    _labelMemoTime->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    _labelMemoTime->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    _labelMemoTime->setPosition(_labelWriter->getPositionX(), 30.0f);
    _spriteMemoBg->addChild(_labelMemoTime);
    const auto click = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };
    _buttonMemoEdit = memoButton(_spriteMemoBg, "EDIT", "common_911", click);
    _buttonMemoEdit->setPosition(kMemoFrameWidth * 0.9f, 30.0f);
    _buttonMemoDelete = memoButton(_spriteMemoBg, "DELETE", "common_822", click);
    _buttonMemoDelete->setPosition(kMemoFrameWidth * 0.75f, 30.0f);
}

// The offsets count from the top edge, so this has to run again whenever the frame's height
// changes. At the base height of 164 the emblem is at y 82, the writer at 139 and the text at 99.
void TownGuildMemoList::placeParts() {
    const float fh = _spriteMemoBg->getContentSize().height;
    _spriteWriterEmblem->setPosition(82.0f, fh - 82.0f);
    _labelWriter->setPosition(_spriteWriterEmblem->getPositionX() + 70.0f, fh - 25.0f);
    _labelMemoText->setPosition(_labelWriter->getPositionX(), fh - 65.0f);
}

void TownGuildMemoList::setInfo(int memoIdx, int emblem, int grade, const std::string& writer,
                                const std::string& text, const std::string& time) {
    _memoIdx = memoIdx;
    _writerEmblem = emblem;
    _writerGrade = grade;
    _writerName = writer;
    _memoText = text;
    _memoTime = time;
    drawInfo();
}

void TownGuildMemoList::drawInfo() {
    _spriteWriterEmblem->setSpriteFrame(GameManager::getInstance().characters().GetPortraitIconName(_writerEmblem));
    _labelWriter->setString(
        ZubUtils::format("%s - %s", GameManager::GetGuildGradeName(_writerGrade), _writerName));
    // Measured free of the last fixed height; the width wraps the text.
    _labelMemoText->setDimensions(0.0f, 0.0f);
    _labelMemoText->setMaxLineWidth(kTextWidth);
    _labelMemoText->setString(_memoText);
    _labelMemoTime->setString(_memoTime);
    // With a line height of 26 the cap is 78: two lines (52) keep their own height, while five
    // (130) are fixed at 78.
    const float full = _labelMemoText->getContentSize().height;
    const float most = _lineHeight * static_cast<float>(kShownLines);
    _labelMemoText->setDimensions(kTextWidth, full < most ? full : most);

    const float shown = _labelMemoText->getContentSize().height;
    // The base height of 164 already holds one line, so only the further lines are added. Three
    // lines of 26 give 78 - 26 + 164 = 216.
    _spriteMemoBg->setContentSize(platform::Size(kMemoFrameWidth, shown - _lineHeight + kMemoFrameHeight));
    setContentSize(_spriteMemoBg->getContentSize());
    _spriteMemoBg->setPosition(getContentSize().width * 0.5f, getContentSize().height);
    placeParts();

    _buttonMemoEdit->setVisible(false);
    _buttonMemoDelete->setVisible(false);
    const float timeY = _labelMemoTime->getPositionY();
    _buttonMemoEdit->setVisible(_writerName == UserInfo::getInstance().getNickname());
    if (memoRowManages()) {
        _buttonMemoDelete->setVisible(true);
        // Delete takes the outer place at 0.9 * 640 = 576 when Edit is hidden and moves in to 480
        // when both show, so Edit's visibility has to be settled first.
        _buttonMemoDelete->setPosition(kMemoFrameWidth * (_buttonMemoEdit->isVisible() ? 0.75f : 0.9f), timeY);
    }
}

void TownGuildMemoList::setScrollView(platform::ScrollView* view) {
    _buttonMemoEdit->setScrollView(view);
    _buttonMemoDelete->setScrollView(view);
}

void TownGuildMemoList::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    TownGuildPopup* window = TownGuildPopup::shared();
    if (window == nullptr) return;
    // The popups may answer long after this tap, when the row may be gone. Their callbacks
    // therefore hold a reference to the window and a copy of the memo's index, and nothing of the
    // row itself.
    platform::RefPtr<TownGuildPopup> owner(window);
    const int memo = _memoIdx;
    const std::string& name = sender->getName();
    if (name == "EDIT") {
        GuildPopup* editor = GuildPopup::createWithWritePopup(
            GuildPopup::WRITE_MEMO, [owner, memo](const std::string& text) { owner->sendGuildMemoEdit(memo, text); },
            _memoText);
        if (GameSceneUI* hud = GameSceneUI::getInstance(); editor != nullptr && hud != nullptr)
            hud->addPopup(editor, true);
    } else if (name == "DELETE") {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_640"),
                                                    Language::Lang("common_644"),
                                                    [owner, memo] { owner->sendGuildMemoDelete(memo); }, {});
    }
}
