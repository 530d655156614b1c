/*
 * Builds a popup that sets up a damage test and passes its settings to the game scene. One page
 * holds level, time, four status toggles and a choice between two targets; the other picks a world
 * map field by preset or by typed coordinates. The buttons' tags hold the toggle state, which the
 * summary text and the start button both read. Starting writes the settings into the scene first
 * and then opens a deck popup, whose callback reports whether the deck changed. That flag is acted
 * on when this popup is hidden.
 */
#include "features/damage_test_field/damage_test_field_popup.h"

#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/dev_tools/dev_tool_widgets.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/edit_box.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "scene/town/talk_box.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kTestFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kBattleFieldType = 1;
// Tints a toggle whose tag is 0; a toggle that is on is drawn white.
const platform::Color3B kOffTint(63, 52, 41);
// The order must match statusButton, since the same index picks the caption here, the button there
// and the argument of the summary text.
const char* const kStatusKeys[DamageTestFieldPopup::kStatusCount] = {"common_925", "common_558", "common_901",
                                                                      "common_1506"};
// Each pair is x then y, shown on the button as "41,29" and written to the scene in that order.
constexpr int kPresets[4][2] = {{41, 29}, {41, 22}, {40, 21}, {50, 11}};

// A blank box counts as 0, so an empty level is refused by the start button and an empty time
// reads as no time set.
int integerOf(const platform::EditBox* box) { return box->getText().empty() ? 0 : ZubUtils::toInt(box->getText()); }

platform::EditBox* numberBox(const platform::Size& size, int maxLength, const std::string& placeholder,
                             platform::EditBoxDelegate* delegate) {
    platform::EditBox* box = dev_tools::numberBox(size, maxLength, placeholder, delegate);
    box->setInputFlag(platform::EditBox::InputFlag::SENSITIVE);
    return box;
}

platform::Label* caption(const std::string& key, float x, float y) {
    platform::Label* label = ui_nodes::label(Language::Lang(key.c_str()), kTestFont, 24, platform::Color3B::WHITE);
    label->setPosition(x, y);
    return label;
}

// Makes the square buttons used for the statuses and the target choice. It sets no state itself:
// the caller gives the tag its 0 or 1 once the button exists. The label is held to 65 of the 80
// units of width, so a long translation stays inside the button.
TextButton* toggleButton(const std::string& text, const platform::Vec2& at, const ZubNode::ZubButtonItem::Listener& press) {
    TextButton* button = TextButton::create(TextButton::TYPE_GREEN, platform::Size(80, 80), press);
    button->setText(text, 0);
    if (button->label != nullptr) button->label->setMaxScaleWidth(65.0f);
    button->setPosition(at);
    return button;
}

void openTestFieldPopup() { DamageTestFieldPopup::openOnHud(); }

// Runs during static initialisation, before main's own code needs it, and hands TalkBox a plain
// function. The constant exists only to trigger that call; its value carries no information.
const bool testFieldOpenerInstalled = [] {
    TalkBox::SetTestFieldOpener(&openTestFieldPopup);
    return true;
}();

}  // namespace

DamageTestFieldPopup* DamageTestFieldPopup::create() { return initialisedNode(new DamageTestFieldPopup); }

// Returns false when there is no HUD to hold the popup or creation failed, and true once the popup
// has been handed to the HUD.
bool DamageTestFieldPopup::openOnHud() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return false;
    DamageTestFieldPopup* popup = create();
    if (popup == nullptr) return false;
    hud->addPopup(popup, true);
    return true;
}

// Creates all widgets first and sets the starting state last, because the state setters redraw the
// summary, which reads the edit boxes, all the toggles and the summary label.
void DamageTestFieldPopup::initUI() {
    setName(kName);
    const float w = kWidth;
    const float h = kHeight;
    platform::Scale9Sprite* frame = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png",
                                                    platform::Size(w, h), kName);
    frame->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(frame);
    ZubNode::ZubLabel* title =
        ui_nodes::label(Language::Lang("common_1589"), kTestFont, 32, platform::Color3B(63, 52, 41));
    title->setPosition(w / 2, h - 40.0f);
    frame->addChild(title);
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { hidePopup(); });
    close->setPosition(w - 40.0f, h - 40.0f);
    frame->addChild(close);

    // The tabs are visible only while the engine's statistics display is on. Without them the
    // field page can't be reached, as the settings page is the one shown at the end of this
    // method.
    const bool stats = platform::Director::getInstance()->isDisplayStats();
    settingsTabButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(200, 80),
                                           [this](ZubNode::ZubButtonItem*) { showSettingsPage(true); });
    settingsTabButton->setText(Language::Lang("common_1016"), 0);
    settingsTabButton->setPosition(w / 2 - 100.0f, h - 120.0f);
    fieldTabButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(200, 80),
                                        [this](ZubNode::ZubButtonItem*) { showSettingsPage(false); });
    fieldTabButton->setText(Language::Lang("common_1669"), 0);
    fieldTabButton->setPosition(w / 2 + 100.0f, h - 120.0f);
    settingsTabButton->setName("settingsTab");
    fieldTabButton->setName("fieldTab");
    for (TextButton* tab : {settingsTabButton, fieldTabButton}) {
        tab->setVisible(stats);
        frame->addChild(tab);
    }

    settingsPage = platform::Node::create();
    fieldPage = platform::Node::create();
    // Both pages sit at the frame's origin with a zero anchor, so their children are placed in
    // frame coordinates and the two pages overlap exactly.
    for (platform::Node* page : {settingsPage, fieldPage}) {
        page->setAnchorPoint(platform::Vec2::ZERO);
        page->setPosition(0.0f, 0.0f);
        frame->addChild(page);
    }

    fieldPage->addChild(caption("common_1391", w / 2, 600.0f));
    xEditBox = numberBox(platform::Size(60, 60), 5, Language::Lang("common_1853"), this);
    xEditBox->setPosition(w / 2 - 50.0f, 500.0f);
    xEditBox->setText("30");
    xEditBox->setName("fieldX");
    fieldPage->addChild(xEditBox);
    yEditBox = numberBox(platform::Size(60, 60), 5, Language::Lang("common_1854"), this);
    yEditBox->setPosition(w / 2 + 50.0f, 500.0f);
    yEditBox->setText("30");
    yEditBox->setName("fieldY");
    fieldPage->addChild(yEditBox);
    const float presetX[4] = {w / 2 - 150.0f, w / 2 - 50.0f, w / 2 + 50.0f, w / 2 + 150.0f};
    for (int i = 0; i < 4; ++i) {
        TextButton* preset = TextButton::create(TextButton::TYPE_GREEN, platform::Size(100, 100),
                                                [this, i](ZubNode::ZubButtonItem*) { onClick_Preset(i); });
        preset->setText(ZubUtils::format("%d,%d", kPresets[i][0], kPresets[i][1]), 0);
        preset->setPosition(presetX[i], 800.0f);
        preset->setTag(i + 1);
        fieldPage->addChild(preset);
    }

    settingsPage->addChild(caption("common_580", w / 2, 980.0f));
    levelEditBox = numberBox(platform::Size(300, 60), 4, "LV 1~9999", this);
    levelEditBox->setPosition(w / 2, 910.0f);
    levelEditBox->setText("100");
    settingsPage->addChild(levelEditBox);
    settingsPage->addChild(caption("common_934", w / 2, 830.0f));
    timeEditBox = numberBox(platform::Size(300, 60), 4, Language::Lang("common_933"), this);
    timeEditBox->setPosition(w / 2, 760.0f);
    timeEditBox->setText("0");
    settingsPage->addChild(timeEditBox);
    settingsPage->addChild(caption("common_568", w / 2, 680.0f));
    const float statusX[kStatusCount] = {w / 2 - 150.0f, w / 2 - 50.0f, w / 2 + 50.0f, w / 2 + 150.0f};
    for (int i = 0; i < kStatusCount; ++i) {
        TextButton* status = toggleButton(Language::Lang(kStatusKeys[i]), platform::Vec2(statusX[i], 610.0f),
                                          [this, i](ZubNode::ZubButtonItem*) { onClick_Status(i); });
        statusButton(i) = status;
        settingsPage->addChild(status, 1);
    }
    settingsPage->addChild(caption("common_1669", w / 2, 530.0f));
    eggButton = toggleButton(Language::Lang("common_998"), platform::Vec2(w / 2 - 50.0f, 460.0f),
                             [this](ZubNode::ZubButtonItem*) { chooseEgg(true); });
    carrotButton = toggleButton(Language::Lang("common_489"), platform::Vec2(w / 2 + 50.0f, 460.0f),
                                [this](ZubNode::ZubButtonItem*) { chooseEgg(false); });
    settingsPage->addChild(eggButton, 1);
    settingsPage->addChild(carrotButton, 1);
    summaryLabel = ui_nodes::label("", kTestFont, 24, platform::Color3B::WHITE);
    summaryLabel->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
    summaryLabel->setPosition(w / 2, 250.0f);
    settingsPage->addChild(summaryLabel);

    TextButton* start = TextButton::create(TextButton::TYPE_GREEN, platform::Size(200, 100),
                                           [this](ZubNode::ZubButtonItem*) { onClick_Start(); });
    start->setText(Language::Lang("common_1216"), 0);
    start->setPosition(w / 2, 150.0f);
    start->setName("start");
    frame->addChild(start);

    showSettingsPage(true);
    // Each status is set to on and then clicked, which turns it off and applies the dark tint and
    // the text through the normal path. All four therefore start at tag 0.
    for (int i = 0; i < kStatusCount; ++i) {
        statusButton(i)->setTag(1);
        onClick_Status(i);
    }
    // The tags set here are provisional; chooseEgg then leaves the egg button at 1 and the carrot
    // button at 0.
    eggButton->setTag(1);
    carrotButton->setTag(1);
    chooseEgg(true);
}

// Each showing starts with no deck change pending, so a change from an earlier showing can't reset
// the team.
void DamageTestFieldPopup::showPopup() {
    PopupBase::showPopup();
    isDeckChanged = false;
}

void DamageTestFieldPopup::hidePopup() {
    PopupBase::hidePopup();
    GameScene* scene = GameScene::getInstance();
    // The team is set again only if a deck popup reported a change and the scene isn't in the
    // middle of changing characters. The flag is cleared before the call, so hiding twice doesn't
    // repeat it.
    if (isDeckChanged && scene != nullptr && !scene->getChangeCharacter()) {
        isDeckChanged = false;
        scene->setMyTeam();
    }
}

void DamageTestFieldPopup::removePopup() { PopupBase::removePopup(); }

// Keeps only the latest report: a deck popup closed without a change overwrites an earlier true.
void DamageTestFieldPopup::onChangeDeck(bool changed) { isDeckChanged = changed; }

void DamageTestFieldPopup::editBoxReturn(platform::EditBox*) { drawText(); }

// Rebuilds the whole summary from the widgets instead of keeping a copy of the values. With level
// 100, time 0 and just the first status on, the format receives the chosen target, 100, the text
// for no time, the first status name and three empty strings.
void DamageTestFieldPopup::drawText() {
    const int level = integerOf(levelEditBox);
    const int time = integerOf(timeEditBox);
    const std::string timeText =
        time > 0 ? ZubUtils::format(Language::Lang("common_156").c_str(), time) : Language::Lang("common_681");
    std::array<std::string, kStatusCount> statuses;
    // A status that is off still passes an empty string, which keeps the later ones in their own
    // places in the format.
    for (std::size_t i = 0; i < statuses.size(); ++i)
        statuses[i] = statusButton(static_cast<int>(i))->getTag() != 0 ? Language::Lang(kStatusKeys[i]) : std::string();
    const std::string choice = Language::Lang(eggButton->getTag() != 0 ? "common_998" : "common_489");
    summaryLabel->setString(ZubUtils::format(Language::Lang("common_43").c_str(), choice, level, timeText, statuses[0],
                                             statuses[1], statuses[2], statuses[3]));
}

// The tab of the page on show is disabled, so only the other one can be pressed. The start button
// also relies on this visibility to decide which settings to use.
void DamageTestFieldPopup::showSettingsPage(bool settings) {
    settingsPage->setVisible(settings);
    fieldPage->setVisible(!settings);
    settingsTabButton->setEnabled(!settings);
    fieldTabButton->setEnabled(settings);
}

// Returns a reference to the member pointer, so initUI can assign the new button through it. Any
// index other than 0 to 2 gives the bleeding button, which is why onClick_Status checks the range
// first.
TextButton*& DamageTestFieldPopup::statusButton(int status) {
    switch (status) {
        case 0: return stunButton;
        case 1: return frozenButton;
        case 2: return fetterButton;
        default: return bleedingButton;
    }
}

// Flips the tag between 1 and 0, with the tint following it, then refreshes the summary. Tag 1
// becomes 0 and dark; any other tag becomes 1 and white.
void DamageTestFieldPopup::onClick_Status(int status) {
    if (status < 0 || status >= kStatusCount) return;
    TextButton* button = statusButton(status);
    const bool turnedOff = button->getTag() == 1;
    button->setTag(turnedOff ? 0 : 1);
    button->setColor(turnedOff ? kOffTint : platform::Color3B::WHITE);
    drawText();
}

// Sets both buttons together so that exactly one has tag 1. Pressing the one already chosen
// changes nothing, unlike the status toggles.
void DamageTestFieldPopup::chooseEgg(bool egg) {
    eggButton->setTag(egg ? 1 : 0);
    eggButton->setColor(egg ? platform::Color3B::WHITE : kOffTint);
    carrotButton->setTag(egg ? 0 : 1);
    carrotButton->setColor(egg ? kOffTint : platform::Color3B::WHITE);
    drawText();
}

// The cast yields null both for a null deck and for a popup of another type, so either case is
// logged and nothing opens.
void DamageTestFieldPopup::openDeck(PopupBase* deck) {
    auto* popup = dynamic_cast<ContentDeckPopup*>(deck);
    if (popup == nullptr) {
        platform::Log::warning("damage test field: no deck popup to open");
        return;
    }
    // The callback captures this popup, which receives the result once the deck popup reports
    // back.
    popup->showPopup([this](bool changed) { onChangeDeck(changed); });
}

// Skips the world map lookup that typed coordinates go through and opens the deck popup at once,
// so one press is enough and the start button isn't needed.
void DamageTestFieldPopup::onClick_Preset(int preset) {
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (preset < 0 || preset >= 4 || scene == nullptr || hud == nullptr) return;
    scene->setDamageTestFieldX(kPresets[preset][0]);
    scene->setDamageTestFieldY(kPresets[preset][1]);
    scene->setDamageTestFieldDeckPopup(true);
    if (ContentDeckManager* decks = hud->getContentDeckManager()) openDeck(decks->getTestField());
}

// Acts on whichever page is visible. Both branches store their values in the scene before opening
// the deck popup, and a refused input shows a toast and leaves the scene's settings as they were.
void DamageTestFieldPopup::onClick_Start() {
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (scene == nullptr || hud == nullptr) return;
    ContentDeckManager* decks = hud->getContentDeckManager();
    if (settingsPage->isVisible()) {
        const int level = integerOf(levelEditBox);
        const int time = integerOf(timeEditBox);
        // Covers a blank box as well as a typed 0. Time has no such check, since 0 is its starting
        // value.
        if (level == 0) {
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_588"));
            return;
        }
        scene->setDamageTestFieldLevel(level);
        scene->setDamageTestFieldTime(time);
        scene->setDamageTestFieldStun(stunButton->getTag() != 0);
        scene->setDamageTestFieldFrozen(frozenButton->getTag() != 0);
        scene->setDamageTestFieldFetter(fetterButton->getTag() != 0);
        scene->setDamageTestFieldBleeding(bleedingButton->getTag() != 0);
        scene->setDamageTestFieldDeckPopup(true);
        // Set only for the egg and carrot tests; the field branch and the presets don't touch it.
        scene->setDamageTestFieldHideTop(true);
        if (decks != nullptr) openDeck(eggButton->getTag() != 0 ? decks->getEgg() : decks->getCarrot());
        return;
    }
    const int x = integerOf(xEditBox);
    const int y = integerOf(yEditBox);
    // The coordinates must name an existing map record, and that record must also be of the battle
    // field type. The two failures show different toasts, so the player can tell a bad position
    // from an unsuitable one.
    const InfoWorldMap* record = GameManager::getInstance().world().GetWorldMapInfo(x, y);
    if (record == nullptr) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_1385"));
        return;
    }
    if (record->getFieldType() != kBattleFieldType) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_1342"));
        return;
    }
    // Takes the position from the record found, not from the text boxes.
    scene->setDamageTestFieldX(record->getX());
    scene->setDamageTestFieldY(record->getY());
    scene->setDamageTestFieldDeckPopup(true);
    if (decks != nullptr) openDeck(decks->getTestField());
}
