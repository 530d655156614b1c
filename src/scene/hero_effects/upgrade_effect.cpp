/*
 * Plays the reveal that follows an upgrade of a hero, pet, equipment piece or seal: a skeleton
 * animation, then title, stat panel and before/after rows fading in, then a pulsing close button.
 * A show call stores the subject and the result, after which play lays out the elements and only
 * then starts the animation. The end of the one-shot animation on the effect track leads to the
 * fades; equipment kinds go to them directly. hidePopup ends the round by calling the registered
 * screen hooks and then the stored callback.
 */
#include "scene/hero_effects/upgrade_effect.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/skeleton_slot.h"
#include "platform/skeleton/track_entry.h"
#include "scene/hero_effects/upgrade_effect_look.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

// These hooks are file-wide, not per overlay, so one registration serves every instance. A null
// hook is skipped when the overlay closes.
UpgradeEffect::Redraw heroScreensRedraw = nullptr;
UpgradeEffect::Redraw petScreensRedraw = nullptr;
UpgradeEffect::Redraw equipScreensRedraw = nullptr;

// The completion listener ignores other tracks, so an animation whose end should open the result
// has to play on this one.
constexpr int kEffectTrack = 1;
constexpr float kRevealTime = 0.5f;
// Far beyond any of the effect's animations, so a skip completes them all.
constexpr float kSkipAdvance = 100.0f;
constexpr float kFailRowDelay = 2.5f;
constexpr float kRowDelay = 0.5f;
// Slots are counted from zero here, so 0 to 2 are accepted.
constexpr int kSealSlots = 3;

// Equipment kinds use neither the main skeleton nor the card; startEffect, update and the
// completion listener all branch on this, so a new equipment kind has to be added here.
bool isEquipKind(UpgradeEffect::TYPE kind) {
    return kind == UpgradeEffect::EQUIP_REINFORCE || kind == UpgradeEffect::EQUIP_RARE ||
           kind == UpgradeEffect::EQUIP_UPGRADE || kind == UpgradeEffect::EQUIP_REINFORCE_TRANSFER;
}

platform::FiniteTimeAction* easedOut(platform::ActionInterval* action) {
    return platform::EaseOut::create(action, 0.5f);
}

// Shows the banner while the hero reaches the evolution that opens the supporters' equipment.
bool opensSupporterEquip(UpgradeEffect::TYPE kind, const InfoUnit* hero) {
    // The evolution must equal the setting, not merely reach it: with a setting of 3, a hero going
    // from 3 to 4 gets no banner.
    return kind == UpgradeEffect::UNIT_EVOLUTION && hero != nullptr && hero->getType() == E_CHARACTER_TYPE::HERO &&
           hero->getEvolution() ==
               GameManager::GetSettingInt(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EQUIP);
}

}  // namespace

void UpgradeEffect::SetHeroScreens(Redraw redraw) { heroScreensRedraw = redraw; }
void UpgradeEffect::SetPetScreens(Redraw redraw) { petScreensRedraw = redraw; }
void UpgradeEffect::SetEquipScreens(Redraw redraw) { equipScreensRedraw = redraw; }

// Adds the hooks of the parts first, then the three of this file. A further hook needs its own
// line here to be listed.
void UpgradeEffect::ListHooks(HookSlots& into) {
    ListPartHooks(into);
    addHookSlot(into, "UpgradeEffect", "heroScreens", heroScreensRedraw);
    addHookSlot(into, "UpgradeEffect", "petScreens", petScreensRedraw);
    addHookSlot(into, "UpgradeEffect", "equipScreens", equipScreensRedraw);
}

platform::Node* UpgradeEffect::getResultNode() const { return closeButton; }

// The callback is stored before anything starts, so it is in place whenever hidePopup comes to
// take it.
void UpgradeEffect::play(TYPE shown, Callback callback) {
    completion = std::move(callback);
    play(shown);
}

// The order matters: setEffect hides all the skeletons, and startEffect shows the ones it needs
// again. The other way round the animation would run unseen.
void UpgradeEffect::play(TYPE shown) {
    kind = shown;
    setEffect();
    startEffect();
}

// With no hero the call ends at the warning: the overlay stays as it was, and the callback is
// neither kept nor run.
void UpgradeEffect::showUnitEvolution(InfoUnit* shownHero, Callback callback) {
    if (shownHero == nullptr) return platform::Log::warning("UpgradeEffect: no hero to show an evolution of");
    hero = shownHero;
    result = SUCCESS;
    play(UNIT_EVOLUTION, std::move(callback));
}

void UpgradeEffect::showUnitReinforce(InfoUnit* shownHero) {
    if (shownHero == nullptr) return platform::Log::warning("UpgradeEffect: no hero to show a reinforce of");
    hero = shownHero;
    result = SUCCESS;
    play(UNIT_REINFORCE);
}

void UpgradeEffect::showPetEvolution(InfoPet* shownPet) {
    if (shownPet == nullptr) return platform::Log::warning("UpgradeEffect: no pet to show an evolution of");
    pet = shownPet;
    result = SUCCESS;
    play(PET_EVOLUTION);
}

// The one show call whose result comes from the caller. Anything but SUCCESS brings up the fail
// texts and delays the rows.
void UpgradeEffect::showEquipReinforce(InfoEquip* piece, RESULT outcome, bool withHolyWater, Callback callback) {
    if (piece == nullptr) return platform::Log::warning("UpgradeEffect: no piece to show a reinforce of");
    equip = piece;
    result = outcome;
    holyWater = withHolyWater;
    play(EQUIP_REINFORCE, std::move(callback));
}

void UpgradeEffect::showEquipRare(InfoEquip* piece, Callback callback) {
    if (piece == nullptr) return platform::Log::warning("UpgradeEffect: no piece to show a rare upgrade of");
    equip = piece;
    result = SUCCESS;
    play(EQUIP_RARE, std::move(callback));
}

void UpgradeEffect::showEquipUpgrade(InfoEquip* piece, Callback callback) {
    if (piece == nullptr) return platform::Log::warning("UpgradeEffect: no piece to show a grade upgrade of");
    equip = piece;
    result = SUCCESS;
    play(EQUIP_UPGRADE, std::move(callback));
}

// Only the target is required; a null source passes and leaves equip null. The level from before
// the transfer has to be handed in, as it is stored rather than read from the target.
void UpgradeEffect::showEquipReinforceTransfer(InfoEquip* source, InfoEquip* target, int levelBefore) {
    if (target == nullptr) return platform::Log::warning("UpgradeEffect: no piece took the transferred level");
    equip = source;
    transferTarget = target;
    previousLevel = levelBefore;
    result = SUCCESS;
    play(EQUIP_REINFORCE_TRANSFER);
}

// Returns without a word on a null subject, a slot outside 0 to 2 or a seal with no growth record;
// the callback is then dropped unrun.
void UpgradeEffect::showZazidudiEvolution(InfoMonster* zuvuvor, int sealSlot, int from, int to, Callback callback) {
    if (zuvuvor == nullptr || sealSlot < 0 || sealSlot >= kSealSlots) return;
    // Seal indices are asked for from one, so slot 0 reads seal 1 and slot 2 reads seal 3.
    InfoZuvuvorGroth* record = GameManager::getInstance().growth().GetInfoZuvuvorGroth(zuvuvor->getSealIdx(sealSlot + 1));
    if (record == nullptr) return;
    growth = record;
    fromGrade = from;
    toGrade = to;
    result = SUCCESS;
    play(ZAZIDUDI_EVOLUTION, std::move(callback));
}

// Blanks the overlay before a new play. All kinds share one set of nodes, so what the previous
// kind showed would otherwise remain. It has to run before the kind's own setter, or it would wipe
// the row values filled in there.
void UpgradeEffect::hideAllElements() {
    for (platform::Node* node : {static_cast<platform::Node*>(titleLabel), static_cast<platform::Node*>(statPanel),
                                 static_cast<platform::Node*>(banner), static_cast<platform::Node*>(closeButton),
                                 gradeStars, static_cast<platform::Node*>(levelLabel)}) {
        if (node) node->setVisible(false);
    }
    // A move towards the result position may still be running from the last reveal and would pull
    // the skeleton away from the start position set by startEffect.
    if (mainSkeleton) mainSkeleton->stopAllActions();
    for (platform::Node* node :
         {static_cast<platform::Node*>(mainSkeleton), static_cast<platform::Node*>(upperSkeleton),
          static_cast<platform::Node*>(flashSkeleton), static_cast<platform::Node*>(reinforceSkeleton),
          static_cast<platform::Node*>(badgeSprite), itemCell, static_cast<platform::Node*>(nameLabel),
          static_cast<platform::Node*>(levelValueLabel), static_cast<platform::Node*>(gainLabel),
          static_cast<platform::Node*>(warningIcon), static_cast<platform::Node*>(warningLabel),
          static_cast<platform::Node*>(resultLabel), static_cast<platform::Node*>(resultSubLabel),
          static_cast<platform::Node*>(optionNoteLabel), static_cast<platform::Node*>(skillLines[0]),
          static_cast<platform::Node*>(skillLines[1]), static_cast<platform::Node*>(skillArrow)}) {
        if (node) node->setVisible(false);
    }
    for (ZubNode::ZubLabel* line : freeLines) line->setVisible(false);
    for (Row& row : rows) {
        for (platform::Node* part : {static_cast<platform::Node*>(row.arrow), static_cast<platform::Node*>(row.name),
                                     static_cast<platform::Node*>(row.before), static_cast<platform::Node*>(row.after),
                                     static_cast<platform::Node*>(row.change)}) {
            part->setVisible(false);
        }
        // A zero before value marks a row as unused, so rows the next kind does not fill stay
        // hidden in showRows.
        row.beforeValue = 0;
        row.afterValue = 0;
        row.changeValue = 0;
    }
}

void UpgradeEffect::setEffect() {
    scheduleUpdate();
    setVisible(true);
    hideAllElements();
    switch (kind) {
        case UNIT_EVOLUTION:
            setUnitEvolution();
            break;
        case UNIT_REINFORCE:
            setUnitReinforce();
            break;
        // This kind and the next return early and so bypass the common showRows call at the end.
        case PET_EVOLUTION:
            setPetEvolution();
            return;
        case ZAZIDUDI_EVOLUTION:
            setZazidudiEvolution();
            return;
        case EQUIP_REINFORCE_TRANSFER:
            setEquipTransfer();
            break;
        // Takes the remaining equipment kinds: reinforce, rare and grade upgrade.
        default:
            setEquipEffect();
            break;
    }
    showRows();
}

// Turns the values left in the rows by the setter into texts, then spaces the visible ones on the
// panel. It needs two passes, because the position of the first row depends on how many are shown.
void UpgradeEffect::showRows() {
    int shown = 0;
    for (Row& row : rows) {
        // A stat that starts at 0 counts as unused and is not shown, even if its after value is
        // higher.
        const bool visible = row.beforeValue >= 1;
        for (platform::Node* part : {static_cast<platform::Node*>(row.arrow), static_cast<platform::Node*>(row.name),
                                     static_cast<platform::Node*>(row.before), static_cast<platform::Node*>(row.after),
                                     static_cast<platform::Node*>(row.change)}) {
            part->setVisible(visible);
        }
        if (!visible) continue;
        ++shown;
        row.before->setString(std::to_string(row.beforeValue));
        row.after->setString(std::to_string(row.afterValue));
        // A success from 120 to 150 gives 30 and reads "▲ 30"; a plain fail shows a dash whatever
        // the values are.
        const int change = row.afterValue - row.beforeValue;
        if (result == SUCCESS) {
            row.change->setString(ZubUtils::format("▲ %d", change));
            row.change->setColor(upgrade_look::kGreen);
        } else if (result == FAIL) {
            row.change->setString("-");
            row.change->setColor(upgrade_look::kOffWhite);
        } else {
            row.change->setString(ZubUtils::format("▼ %d", change));
            row.change->setColor(upgrade_look::kRed);
        }
    }
    // Top to bottom, evenly spread by how many rows show.
    const float panelHeight = statPanel->getContentSize().height;
    // The rows are centred on the middle of the panel, a fifth of its height apart: one row sits
    // at 0.5, two at 0.6 and 0.4, four at 0.8, 0.6, 0.4 and 0.2.
    const float top = 0.5f + 0.1f * static_cast<float>(shown - 1);
    int placed = 0;
    for (Row& row : rows) {
        if (row.beforeValue < 1) continue;
        const float y = panelHeight * (top - 0.2f * static_cast<float>(placed++));
        for (platform::Node* part : {static_cast<platform::Node*>(row.arrow), static_cast<platform::Node*>(row.name),
                                     static_cast<platform::Node*>(row.before), static_cast<platform::Node*>(row.after),
                                     static_cast<platform::Node*>(row.change)}) {
            part->setPositionY(y);
        }
    }
}

// Starts the animation of the kind, or goes straight to the result when there is none to wait for.
// The null entry passed then tells the listener that no track has ended.
void UpgradeEffect::startEffect() {
    if (isEquipKind(kind)) return spineEffectCompleteListener(nullptr);
    if (mainSkeleton == nullptr) {
        platform::Log::warning("UpgradeEffect: the evolution skeleton is missing; the result shows at once");
        return spineEffectCompleteListener(nullptr);
    }
    // Keeps the card unseen until update copies the scale of its bone; otherwise it could flash at
    // its old size.
    cardSprite->setScale(0.0f);
    mainSkeleton->setVisible(true);
    mainSkeleton->setPosition(mainStart);
    for (platform::SkeletonAnimation* skeleton : {upperSkeleton, flashSkeleton}) {
        if (skeleton) skeleton->setVisible(true);
    }
    const auto playOn = [](platform::SkeletonAnimation* skeleton, const std::string& name) {
        if (skeleton) skeleton->setAnimation(kEffectTrack, name, false);
    };
    switch (kind) {
        case UNIT_EVOLUTION:
            mainSkeleton->setAnimation(kEffectTrack, "evolution_1", false);
            // The loop is queued behind the one-shot part and keeps the skeleton moving while the
            // result shows. Its completions are ignored, so only the first part opens the panel.
            mainSkeleton->addAnimation(kEffectTrack, "evolution_2", true);
            playOn(upperSkeleton, "evolution_1_up");
            playOn(flashSkeleton, "evolution_white");
            break;
        case UNIT_REINFORCE:
            mainSkeleton->setAnimation(kEffectTrack, "strong_1", false);
            mainSkeleton->addAnimation(kEffectTrack, "strong_2", true);
            if (upperSkeleton) upperSkeleton->addAnimation(kEffectTrack, "strong_1_up", false);
            playOn(flashSkeleton, "evolution_white");
            break;
        case PET_EVOLUTION:
            mainSkeleton->setAnimation(kEffectTrack, "evolution_pet_1", false);
            mainSkeleton->addAnimation(kEffectTrack, "evolution_pet_2", true);
            playOn(upperSkeleton, "evolution_pet_1_up");
            playOn(flashSkeleton, "evolution_white");
            break;
        default:
            // The animation number is one below the starting grade but at least 1: grades 1 and 2
            // both play number 1, grade 3 plays number 2.
            mainSkeleton->setAnimation(kEffectTrack, ZubUtils::format("evolution_zuvuvor_%d", std::max(fromGrade - 1, 1)),
                                       false);
            playOn(upperSkeleton, "evolution_zuvuvor_success");
            playOn(flashSkeleton, "evolution_white_1");
            break;
    }
}

// Copies position, scale and opacity from the skeleton's placeholder bone and slot to a node, so
// the picture moves with the animation. The caller must have checked that mainSkeleton exists.
void UpgradeEffect::followCardBone(platform::Node* node) {
    const platform::SkeletonBoneData* bone = mainSkeleton->findBone("card_sample");
    const platform::SkeletonSlot* slot = mainSkeleton->findSlot("card_sample");
    // A skeleton without the card's bone leaves the card where it was.
    if (bone == nullptr || slot == nullptr || node == nullptr) return;
    node->setPosition(bone->x, bone->y + 4.0f);
    // A bone scale of 0.25 shows the node at its full size of 1.
    node->setScale(bone->scaleX * 4.0f, bone->scaleY * 4.0f);
    // Alpha runs from 0 to 1 and is clamped after scaling, since a value outside 0 to 255 would
    // not fit the byte; 0.5 becomes 127.
    node->setOpacity(static_cast<std::uint8_t>(std::clamp(slot->getColor().a * 255.0f, 0.0f, 255.0f)));
}

// Runs each frame from setEffect until hidePopup, because the animation keeps changing the bone.
void UpgradeEffect::update(float) {
    if (isEquipKind(kind) || mainSkeleton == nullptr) return;
    followCardBone(cardSprite);
    // The badge rides on the same bone as the card, so both share place, scale and opacity.
    if (kind == ZAZIDUDI_EVOLUTION) followCardBone(badgeSprite);
}

// Lets the animation data set the timing: a sound event names its file under sound/ui, and
// show_number marks the moment at which the new grade, level or picture appears. The records are
// read at that moment, not when the show call was made.
void UpgradeEffect::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    if (event.name == "sound") {
        SoundManager::SoundEffectStart("sound/ui/" + event.stringValue);
        return;
    }
    if (event.name != "show_number") return;
    const auto drawStars = [this](int grade) {
        if (gradeStars && upgrade_look::parts().drawGradeStars) upgrade_look::parts().drawGradeStars(gradeStars, grade);
    };
    switch (kind) {
        case UNIT_EVOLUTION:
            if (hero) drawStars(hero->getEvolution());
            break;
        case UNIT_REINFORCE:
            if (hero) levelLabel->setString(ZubUtils::format("+%d", hero->getReinforce()));
            break;
        case PET_EVOLUTION:
            if (pet) {
                drawStars(pet->getEvolution());
                upgrade_look::showPicture(cardSprite, GameManager::GetPetIconPath(pet->getIdx(), pet->getPetEvolutionGrade()));
            }
            break;
        case ZAZIDUDI_EVOLUTION:
            if (growth) {
                // The badge number is one below the new grade but at least 1, so grade 3 shows
                // s_ui_2.png, while the card picture uses the grade itself.
                upgrade_look::showPicture(badgeSprite, ZubUtils::format("s_ui_%d.png", std::max(toGrade - 1, 1)));
                upgrade_look::showPicture(cardSprite, GameManager::GetZazidudiIconPath(growth->getIdx(), toGrade));
            }
            break;
        default:
            break;
    }
}

// Opens the result part. It is reached when a one-shot animation ends, or directly from
// startEffect with a null entry.
void UpgradeEffect::spineEffectCompleteListener(platform::TrackEntry* entry) {
    // Looping entries complete again and again, and "null" is what hidePopup sets to clear the
    // track. Reacting to either would restart the fades or close the overlay a second time.
    if (entry != nullptr &&
        (entry->getLoop() || entry->getTrackIndex() != kEffectTrack || entry->getAnimationName() == "null")) {
        return;
    }
    if (!isEquipKind(kind) && mainSkeleton) {
        // Moves the skeleton up to make room for the result; skipAnimation sets the same end
        // position, so the two must be changed together.
        mainSkeleton->runAction(
            platform::MoveTo::create(kRevealTime, platform::Vec2(visibleSize.width / 2, 0.7f * visibleSize.height)));
        if (flashSkeleton) flashSkeleton->setVisible(false);
        // The seal has no panel and closes by itself.
        if (kind == ZAZIDUDI_EVOLUTION) return hidePopup();
    }
    statPanel->setVisible(true);
    statPanel->setOpacity(0);
    titleLabel->setVisible(true);
    titleLabel->setOpacity(0);
    titleLabel->setScale(5.0f);
    titleLabel->stopAllActions();
    titleLabel->runAction(platform::Spawn::create(easedOut(platform::ScaleTo::create(kRevealTime, 1.0f)),
                                                  easedOut(platform::FadeIn::create(kRevealTime))));
    statPanel->stopAllActions();
    // The panel waits until the title has landed: the title takes the first half second and the
    // panel fades in during the next.
    statPanel->runAction(
        platform::Sequence::create(platform::DelayTime::create(kRevealTime), platform::FadeIn::create(kRevealTime)));
    if (opensSupporterEquip(kind, hero)) {
        banner->setVisible(true);
        banner->setOpacity(0);
        banner->runAction(
            platform::Sequence::create(platform::DelayTime::create(kRevealTime), platform::FadeIn::create(kRevealTime)));
    }
    rowDelay = kRowDelay;
    if (kind == EQUIP_REINFORCE && result != SUCCESS) {
        showFailTexts();
        rowDelay = kFailRowDelay;
    }
    for (Row& row : rows) {
        for (platform::Node* part : {static_cast<platform::Node*>(row.arrow), static_cast<platform::Node*>(row.name),
                                     static_cast<platform::Node*>(row.before), static_cast<platform::Node*>(row.after)}) {
            // A restart while shown must not finish the fades of the result before.
            part->stopAllActions();
            part->setOpacity(0);
            part->runAction(
                platform::Sequence::create(platform::DelayTime::create(rowDelay), platform::FadeIn::create(kRevealTime)));
        }
        // The change column is handled apart from the others because its action also reports the
        // end of the reveal. Without that call the close button would appear only after a skip.
        row.change->stopAllActions();
        row.change->setOpacity(0);
        row.change->runAction(platform::Sequence::create(platform::DelayTime::create(rowDelay),
                                                         platform::FadeIn::create(kRevealTime),
                                                         platform::CallFunc::create([this] { endedEffect(); })));
    }
    // With the flag set, the fades just started are jumped to their end. This has to come last, or
    // the actions above would start after the skip and undo it.
    if (skip) skipAnimation();
}

void UpgradeEffect::spineEquipCompleteListener(platform::TrackEntry*) {
    if (reinforceSkeleton) reinforceSkeleton->setVisible(false);
}

// A hidden overlay refuses the touch; a visible one claims it even when there is nothing left to
// skip.
bool UpgradeEffect::onTouchBegan(platform::Touch*, platform::Event*) {
    if (!isVisible()) return false;
    skipAnimation();
    return true;
}

// Being visible also marks the reveal as finished, for endedEffect and skipAnimation alike. The
// pulse changes only the opacity, so the mark holds even while the button is faded out.
void UpgradeEffect::pulseCloseButton() {
    closeButton->setVisible(true);
    closeButton->setOpacity(0);
    closeButton->stopAllActions();
    closeButton->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::FadeIn::create(1.0f), platform::FadeOut::create(1.0f))));
}

void UpgradeEffect::endedEffect() {
    // Four rows each end their fade; the first one starts the pulse, the others keep it going.
    if (closeButton->isVisible()) return;
    pulseCloseButton();
}

// Jumps to the finished result: it runs the skeletons to their end, then stops each fade and sets
// its final value by hand. An element given a new fade in the completion listener needs its end
// state set here too.
void UpgradeEffect::skipAnimation() {
    // Nothing is left to skip once the button shows, and the seal kind has no result part to jump
    // to.
    if (closeButton->isVisible() || kind == ZAZIDUDI_EVOLUTION) return;
    for (platform::SkeletonAnimation* skeleton : {mainSkeleton, flashSkeleton, upperSkeleton}) {
        // Advancing instead of stopping lets the completion listener run, which makes the title
        // and panel visible before their fades are cut short below.
        if (skeleton) skeleton->update(kSkipAdvance);
    }
    // When the skip flag is set, the listener called during the update has already done a whole
    // skip, so the rest would only restart the pulse.
    if (closeButton->isVisible()) return;
    if (mainSkeleton) {
        mainSkeleton->stopAllActions();
        mainSkeleton->setPosition(visibleSize.width / 2, 0.7f * visibleSize.height);
    }
    titleLabel->stopAllActions();
    titleLabel->setScale(1.0f);
    titleLabel->setOpacity(255);
    statPanel->stopAllActions();
    statPanel->setOpacity(255);
    if (opensSupporterEquip(kind, hero)) {
        banner->stopAllActions();
        banner->setOpacity(255);
    }
    // The fail texts are hidden rather than completed, since the rows they were holding back now
    // show at once.
    for (ZubNode::ZubLabel* label : {resultLabel, resultSubLabel}) {
        label->stopAllActions();
        label->setVisible(false);
    }
    for (Row& row : rows) {
        for (platform::Node* part : {static_cast<platform::Node*>(row.arrow), static_cast<platform::Node*>(row.name),
                                     static_cast<platform::Node*>(row.before), static_cast<platform::Node*>(row.after),
                                     static_cast<platform::Node*>(row.change)}) {
            // This also removes the pending endedEffect call of the change column, which is why
            // the pulse is started directly afterwards. Only the opacity is set, so unused rows
            // stay hidden.
            part->stopAllActions();
            part->setOpacity(255);
        }
    }
    pulseCloseButton();
}

// Closes the overlay and leaves it ready for the next play. The hooks run before the callback, so
// the screens are redrawn by the time the caller goes on.
void UpgradeEffect::hidePopup() {
    skip = false;
    for (platform::SkeletonAnimation* skeleton : {mainSkeleton, upperSkeleton, flashSkeleton}) {
        if (skeleton == nullptr) continue;
        // Replaces the looping animation on the effect track; the completion listener knows this
        // name and does not take its end for a finished reveal.
        skeleton->setAnimation(kEffectTrack, "null", false);
        skeleton->update(0.0f);
    }
    unscheduleUpdate();
    setVisible(false);
    if (closeButton) {
        closeButton->stopAllActions();
        // Hiding the button also clears the finished mark; if it stayed visible, skipAnimation
        // would return at once.
        closeButton->setVisible(false);
    }
    // All three hooks run whatever kind was shown, so each must cope with an upgrade that does not
    // concern its screens.
    if (heroScreensRedraw) heroScreensRedraw(*this);
    if (petScreensRedraw) petScreensRedraw(*this);
    if (equipScreensRedraw) equipScreensRedraw(*this);
    // Taken out first: the callback may start the overlay again with a callback of its own.
    Callback done = std::move(completion);
    // Moving from a callback need not leave it empty; clearing it keeps the next close from
    // running it again.
    completion = nullptr;
    if (done) done();
}
