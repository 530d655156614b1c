// The tutorial's actions on the controls of the mailbox, the reward popup and the hero window: each
// points at its screen's own control and presses it, or moves the step on when the screen is not
// in the state the step expects.
#include <utility>

#include "features/gifts/gift_popup.h"
#include "features/heroes/unit_popup.h"
#include "features/tutorial/tutorial_screen_lookup.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_action_codes.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

using tutorial_screens::prebuilt;

// The tutorial the defeat popup's hint starts; its end leaves the hero window guiding the next
// level-up.
constexpr int kLevelUpTutorial = 1003;

// A control of the hero window, or null without the window.
template <class Control>
Control* heroWindowControl(Control* (UnitPopup::*control)() const) {
    const UnitPopup* window = prebuilt<UnitPopup>("UnitPopup");
    return window != nullptr ? (window->*control)() : nullptr;
}

const bool screenActionsInstalled = [] {
    using namespace tutorial_actions;
    TutorialLayer::SetActionHandler(kGiftPopupRecv, [](TutorialLayer& layer) {
        GiftPopup* mailbox = prebuilt<GiftPopup>(GiftPopup::kName);
        layer.showArrow_Scene(mailbox != nullptr ? mailbox->getAllButton() : nullptr, [&layer, mailbox] {
            if (mailbox != nullptr && UserInfo::getInstance().getExistGift() != 0) {
                mailbox->sendNewAllReceive();
            } else {
                // The touch adds its own step after this: the tutorial lands three steps on.
                layer.addSteps(2);
            }
        });
    });
    TutorialLayer::SetActionHandler(kGiftPopupClose, [](TutorialLayer& layer) {
        GiftPopup* mailbox = prebuilt<GiftPopup>(GiftPopup::kName);
        ZubNode::ZubSpriteButton* close = mailbox != nullptr ? mailbox->getCloseButton() : nullptr;
        layer.showArrow_Scene(close, [close] {
            if (close != nullptr) close->runClickListener();
        });
    });
    TutorialLayer::SetActionHandler(kRewardClose, [](TutorialLayer& layer) {
        const RewardPopup* reward = RewardPopup::shared();
        layer.pointAndPress(reward != nullptr ? reward->getConfirmButton() : nullptr);
    });
    TutorialLayer::SetActionHandler(kUnitPopupLevelMax, [](TutorialLayer& layer) {
        ZubNode::ZubSpriteButton* amount = heroWindowControl(&UnitPopup::getLevelUpChangeButton);
        // The first press takes the amount past one level at a time.
        if (amount != nullptr && amount->label != nullptr && amount->label->getString() == "x1")
            TutorialLayer::press(amount);
        layer.pointAndPress(amount);
    });
    TutorialLayer::SetActionHandler(kUnitPopupLevleup, [](TutorialLayer& layer) {
        layer.pointAndPress(heroWindowControl(&UnitPopup::getLevelupButton));
    });
    TutorialLayer::SetActionHandler(kUnitPopupReinforce, [](TutorialLayer& layer) {
        layer.pointAndPress(heroWindowControl(&UnitPopup::getReinforceButton));
    });
    TutorialLayer::SetActionHandler(kUnitPopupClose, [](TutorialLayer& layer) {
        layer.pointAndPress(heroWindowControl(&UnitPopup::getCloseButton));
    });
    for (const auto& [code, tab] : {std::pair{kUnitPopupEvolutionTab, UnitPopup::GROW_EVOLUTION},
                                    std::pair{kUnitPopupReinforceTab, UnitPopup::GROW_REINFORCE}}) {
        TutorialLayer::SetActionHandler(code, [tab = tab](TutorialLayer& layer) {
            const UnitPopup* window = prebuilt<UnitPopup>("UnitPopup");
            layer.pointAndPress(window != nullptr ? window->getGrowTabButton(tab) : nullptr);
        });
    }
    for (const auto& [code, tab] : {std::pair{kUnitPopupSkillTab, UnitPopup::TAB_SKILL},
                                    std::pair{kUnitPopupEquipmentTab, UnitPopup::TAB_EQUIPMENT}}) {
        TutorialLayer::SetActionHandler(code, [tab = tab](TutorialLayer& layer) {
            const UnitPopup* window = prebuilt<UnitPopup>("UnitPopup");
            layer.pointAndPress(window != nullptr ? window->getTabButton(tab) : nullptr);
        });
    }
    // Runs before the end closes the tutorial.
    TutorialLayer::SetActionHandler(kTutorialEnd, [](TutorialLayer& layer) {
        if (layer.TutorialIndex != kLevelUpTutorial) return;
        if (UnitPopup* window = prebuilt<UnitPopup>("UnitPopup")) window->startLevelUpGuide();
    });
    TutorialLayer::SetActionHandler(kUnitPopupEvolution, [](TutorialLayer& layer) {
        PriceButton* evolve = heroWindowControl(&UnitPopup::getEvolutionButton);
        layer.showArrow_Scene(evolve, [&layer, evolve] {
            if (evolve != nullptr && evolve->isEnabled()) {
                evolve->runClickListener();
            } else {
                layer.jumpSteps(2);
            }
        });
    });
    return true;
}();

}  // namespace
