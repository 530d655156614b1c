/*
 * Offers the player a choice of buffs and hands the chosen one to a callback. An opener registered
 * with Battle creates the popup, fills it through showPopup and puts it on the HUD. Tapping a buff
 * only moves the highlight and `chosenIndex`; nothing is handed on until SELECT. The button and
 * the end of the countdown both go through onClick_Select, which runs the callback and closes.
 * Offers, buttons, labels and highlights share one index, which is also the button's tag.
 */
#include "scene/hud/pub_dungeon_buff_select_popup.h"

#include <algorithm>
#include <utility>

#include "data/game_manager.h"
#include "data/pub/info_pub_dungeon_buff.h"
#include "data/pub/pub_tables.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/buff_select_popup.h"
#include "scene/hud/hud_parts.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kPart = "PubDungeonBuffSelectPopup";

// The constant exists for its initialiser, which runs during static initialisation and registers
// the opener without anyone calling this file. The opener returns false when there is no HUD or
// the popup cannot be made, so Battle can tell that no choice was opened and that `chosen` will
// not be called.
const bool pubBuffSelectScreen = [] {
    Battle::SetPubBuffSelectOpener([](const std::vector<Battle::PubBuffOffer>& offers,
                                      std::function<void(const Battle::PubBuffOffer&)> chosen) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        PubDungeonBuffSelectPopup* popup = hud != nullptr ? PubDungeonBuffSelectPopup::create() : nullptr;
        if (popup == nullptr) return false;
        popup->showPopup(offers, std::move(chosen));
        hud->addPopup(popup, true);
        return true;
    });
    return true;
}();

// Gives null instead of reading past the list, for negative indexes and for lists that initUI left
// short.
template <typename T>
T* at(const std::vector<T*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

PubDungeonBuffSelectPopup* PubDungeonBuffSelectPopup::create() { return initialisedNode(new PubDungeonBuffSelectPopup); }

bool PubDungeonBuffSelectPopup::init() {
    if (!PopupBase::init()) return false;
    setName(kName);
    return true;
}

void PubDungeonBuffSelectPopup::initUI() {
    background = BuffSelectPopup::addBand(this, kBandHeight);
    const float w = background->getContentSize().width;
    const float h = background->getContentSize().height;

    ZubNode::ZubLabel* title = hud_parts::label(Language::Lang("common_2825"), 35.0f);
    title->setColor(platform::Color3B(246, 206, 44));
    title->enableOutline(platform::Color4B::BLACK, 2);
    title->setPosition(0.5f * w, 0.9f * h);
    title->setMaxScaleWidth(w - 100.0f);
    background->addChild(title);

    // The three lists are emptied and later filled together, one entry each per pass, so that
    // index i means the same offer in all of them.
    buttons.clear();
    labels.clear();
    highlights.clear();
    for (int i = 0; i < kButtons; ++i) {
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createSprite(
            "res/icon/skill_passive/m_skill_passive_empty.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Buff(sender); });
        // Nothing has been pushed for this pass yet, so the lists still have equal lengths.
        // `selectButton` is not set on this path, which is why its users test it for null.
        if (button == nullptr) return;
        button->setTag(i);
        button->setScale(2.0f);
        button->setTouchEnabled(true, true);
        // Puts the centres at 0.25, 0.5 and 0.75 of the band's width.
        button->setPosition(0.25f * static_cast<float>(i + 1) * w, 0.56f * h);
        const platform::Size size = button->getContentSize();
        platform::Sprite* light = hud_parts::fileSprite("res/ui/common/buff_frame_light.png", kPart);
        light->setPosition(size.width / 2.0f + 5.0f, size.height / 2.0f - 6.0f);
        light->setVisible(false);
        button->addChild(light, 1);
        // The label is a child of the button and takes on its scale of 2, so the size of 12
        // appears as 24. The negative y below places it under the icon.
        ZubNode::ZubLabel* label = hud_parts::label("", 12.0f);
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->setMaxLineWidth(1.4f * size.width);
        label->setAlignment(platform::TextHAlignment::CENTER);
        label->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        label->setPosition(0.5f * size.width, -0.52f * size.height);
        button->addChild(label, 1);
        background->addChild(button);
        buttons.push_back(button);
        labels.push_back(label);
        highlights.push_back(light);
    }

    selectButton = BuffSelectPopup::addSelectButton(background, platform::Size(210.0f, 100.0f), platform::Vec2(0.5f * w, -80.0f),
                                                    0.9f * 210.0f,
                                                    [this](ZubNode::ZubButtonItem* sender) { onClick_Select(sender); });
}

void PubDungeonBuffSelectPopup::showPopup(const std::vector<Offer>& offered, Chosen chosen) {
    PopupBase::showPopup();
    if (background != nullptr) ZubAction::ShowPopup(background, true);
    // The index, the offers and the callback must be set before drawUI, which reads the offers
    // through drawnCount. Starting at 0 means the countdown has a choice to hand on even if the
    // player taps nothing.
    chosenIndex = 0;
    offers = offered;
    chosenCallback = std::move(chosen);
    drawUI();
    // drawUI does not touch the highlights, so marks from an earlier showing are cleared here.
    // With no offers, none is lit again.
    for (platform::Sprite* light : highlights) light->setVisible(false);
    if (!buttons.empty() && drawnCount() > 0) {
        buttons.front()->setVisible(true);
        highlights.front()->setVisible(true);
    }
}

// In three-buff mode with two offers this gives 2. With the mode off and three offers it gives 1,
// and selectBuff then refuses the other two.
int PubDungeonBuffSelectPopup::drawnCount() const {
    const int wanted = UserInfo::getInstance().getPubDungeonBuff3Mode() ? kButtons : 1;
    // A short server list draws only the entries it holds.
    return std::min(wanted, static_cast<int>(offers.size()));
}

ZubNode::ZubSpriteButton* PubDungeonBuffSelectPopup::getBuffButton(int i) const { return at(buttons, i); }
ZubNode::ZubLabel* PubDungeonBuffSelectPopup::getBuffLabel(int i) const { return at(labels, i); }
platform::Sprite* PubDungeonBuffSelectPopup::getHighlight(int i) const { return at(highlights, i); }

void PubDungeonBuffSelectPopup::drawUI() {
    for (ZubNode::ZubSpriteButton* button : buttons) button->setVisible(false);
    const bool threeMode = UserInfo::getInstance().getPubDungeonBuff3Mode();
    // The table only decides whether the offers are drawn; icons and texts come from the offers
    // themselves. The countdown below starts either way.
    if (!GameManager::getInstance().pub().GetInfoPubDungeonBuffList().empty()) {
        const int drawn = drawnCount();
        for (int i = 0; i < drawn && i < static_cast<int>(buttons.size()); ++i) {
            const Offer& offer = offers[static_cast<std::size_t>(i)];
            ZubNode::ZubSpriteButton* button = buttons[static_cast<std::size_t>(i)];
            button->setVisible(true);
            button->setTexture(BuffSelectPopup::buffIcon(offer.kind));
            labels[static_cast<std::size_t>(i)]->setString(BuffSelectPopup::buffText(offer.kind, offer.value));
        }
        if (!buttons.empty() && background != nullptr) {
            const float w = background->getContentSize().width;
            // A single buff sits in the middle. Three-buff mode needs the first button back at a
            // quarter, because an earlier draw may have centred it.
            buttons.front()->setPositionX(threeMode ? 0.25f * w : 0.5f * w);
        }
    } else {
        platform::Log::warning(std::string(kPart) + ": no pub dungeon buff table; the offer is not drawn");
    }
    secondsLeft = kChoiceSeconds;
    // An expired countdown leaves the button disabled, so a new draw has to enable it again.
    if (selectButton != nullptr) selectButton->setEnabled(true);
    showSeconds();
    // Ends a countdown from an earlier draw. Without this, two would run together and each would
    // take its own seconds off.
    stopAllActions();
    auto* tick = platform::Sequence::create(platform::DelayTime::create(1.0f),
                                            platform::CallFunc::create([this] { timerCounting(); }));
    // At 7 seconds and a step of 1 this runs 7 ticks, the last of which brings the count to 0.
    runAction(platform::Repeat::create(tick, static_cast<unsigned>(secondsLeft / countStep)));
}

void PubDungeonBuffSelectPopup::showSeconds() {
    if (selectButton != nullptr && selectButton->label != nullptr)
        selectButton->label->setString(ZubUtils::format(Language::Lang("common_3182").c_str(), secondsLeft));
}

// The text counts 7, 6 and so on down to 1. The seventh tick reaches 0, which is not shown as a
// number: the button gets its closing text and the choice is made.
void PubDungeonBuffSelectPopup::timerCounting() {
    secondsLeft -= countStep;
    if (secondsLeft >= 1) {
        showSeconds();
        return;
    }
    secondsLeft = 0;
    stopAllActions();
    if (selectButton == nullptr) return;
    selectButton->setEnabled(false);
    if (selectButton->label != nullptr) selectButton->label->setString(Language::Lang("common_867"));
    // Time is up: the popup presses SELECT itself, disabled or not.
    onClick_Select(selectButton);
}

void PubDungeonBuffSelectPopup::onClick_Buff(ZubNode::ZubButtonItem* sender) {
    if (sender != nullptr) selectBuff(sender->getTag());
}

void PubDungeonBuffSelectPopup::selectBuff(int index) {
    // A tag outside the entries drawn is ignored.
    if (index < 0 || index >= drawnCount() || index >= static_cast<int>(buttons.size())) return;
    // Only records the choice. The player can change it freely until SELECT or the end of the
    // countdown.
    chosenIndex = index;
    for (platform::Sprite* light : highlights) light->setVisible(false);
    buttons[static_cast<std::size_t>(index)]->setVisible(true);
    highlights[static_cast<std::size_t>(index)]->setVisible(true);
}

void PubDungeonBuffSelectPopup::onClick_Select(ZubNode::ZubButtonItem*) {
    // Held until the popup has closed: what the choice starts may take it off the HUD first.
    const platform::RefPtr<PubDungeonBuffSelectPopup> self(this);
    if (chosenCallback) {
        // With an empty offer list the index is still 0 and fails this test. That case is logged
        // and the popup closes without calling the callback.
        if (chosenIndex >= 0 && chosenIndex < static_cast<int>(offers.size())) {
            // A copy runs, so that the kept callback outlives whatever the call replaces.
            const Chosen chosen = chosenCallback;
            chosen(offers[static_cast<std::size_t>(chosenIndex)]);
        } else {
            platform::Log::error(std::string(kPart) + ": the chosen entry " + std::to_string(chosenIndex) +
                                 " is not offered");
        }
    }
    // Closing stops the countdown, so the choice is handed on once.
    hidePopup();
}

// Stopping the actions in the override covers every close made through this method. A tick left
// running could reach 0 on a closed popup and hand on the choice a second time.
void PubDungeonBuffSelectPopup::hidePopup() {
    stopAllActions();
    PopupBase::hidePopup();
}
