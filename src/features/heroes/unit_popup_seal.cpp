/*
 * Runs the seal tab of the creature popup: the bread row, a widget per seal, the upgrade request
 * and what follows its reply. redrawZazidudiTab draws the bread row at once, then reads the seals
 * behind a loading cover and draws them when the answer comes. An upgrade is checked locally,
 * sent, and its reply code decides between a toast, an animation, the evolution overlay, pass
 * progress and package offers. sealCount, breadCount and useBread are shared by these steps, so
 * whatever changes the bread has to redraw both the top row and the widgets. Work that needs the
 * present seal levels must come before the redraw, which starts a new read.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/package_tables.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "features/tutorial/guide_popup.h"
#include "net/skeleton_sound_events.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager_offer.h"
#include "net/messages/packet_manager_pet.h"
#include "pet_generated.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

using platform::Vec2;
namespace proto = GameWeb::Document::Protocol::Definition;

namespace seal_tab {
std::string sealItemName(int itemIdx);
int sealValueOf(const InfoMonster* zuvuvor, int slot);
// Compared with the count held of the seal item; the argument is the level before the upgrade.
int upgradeCost(int level);
// A percentage: onClick_ZazidudiUpgrade switches the bread off from 100 up.
int baseChance(int seal, int level);
}  // namespace seal_tab

namespace {

constexpr int kBreadItem = 604;
constexpr int kTopGuide = 25;
constexpr int kSealGuide = 26;
constexpr int kSealFailOffer = 17;
// Success has its own code and is not 0. A missing reply is read as 0 and ends in the default
// branch, which does nothing more once the cover is hidden.
constexpr int kSuccess = 127;
constexpr int kFailed = 102;
constexpr int kSealPassMission = 1040;
// Creatures below this rarity do not report to the seal pass.
constexpr int kSealPassRarity = 4;
// Result animations run on track 1, while drawZazidudiContent clears track 0, so a redraw straight
// after a result does not cut its animation off.
constexpr int kUnitPopupSealEffectTrack = 1;
constexpr const char* kSuccessAnimation = "evolution_zuvuvor_success";
constexpr const char* kFailAnimation = "evolution_zuvuvor_fail";
const platform::Color3B kToggleOnColor(246, 206, 44);
const platform::Color3B kToggleOffColor(255, 106, 73);

// Cast to int because std::min needs one common type, and the count is compared with breadCount
// and the setting.
int heldBread() { return static_cast<int>(UserInfo::getInstance().getItemCount(kBreadItem)); }

std::string breadName() {
    const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(kBreadItem);
    return item != nullptr ? item->getName() : std::string();
}

void showGuide(int type) {
    hero_window::playButtonSound();
    GameSceneUI* hud = GameSceneUI::getInstance();
    GuidePopup* guide = GuidePopup::create(type);
    if (hud != nullptr && guide != nullptr) hud->addPopup(guide, true);
}

// Shows the effect before starting it, as it is hidden between plays; the complete listener set in
// initZazidudiTab hides it again when the animation ends. Accepts null, since an effect that
// failed to load is passed on as null.
void playOnce(platform::SkeletonAnimation* effect, const char* animation) {
    if (effect == nullptr) return;
    effect->setVisible(true);
    effect->setAnimation(kUnitPopupSealEffectTrack, animation, false);
}

// The offers walked from the newest to the oldest, on a retained copy so that a popup opened
// on the way cannot pull a record from under the walk.
platform::RefVector<InfoNewTimingPackage> offersNewestFirst() {
    const std::vector<InfoNewTimingPackage*> offers =
        GameManager::getInstance().packages().GetInfoNewTimingPackage().records();
    platform::RefVector<InfoNewTimingPackage> copy;
    for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) copy.pushBack(*offer);
    return copy;
}

// The seal request's own handling redraws the shown window once the reply is applied.
const bool sealRedrawInstalled = [] {
    PacketManager::screens().redrawZazidudiTab = [] {
        UnitPopup* window = UnitPopup::getInstance();
        if (window == nullptr || !window->isVisible()) return;
        // Calls the two draw steps and not redrawZazidudiTab, which would send another read.
        window->drawZazidudiTop();
        window->drawZazidudiContent();
    };
    return true;
}();

}  // namespace

// Builds the tab once its page exists. The seal widgets, the effects and the empty notice start
// hidden; counts and titles get their real values from the draw methods.
void UnitPopup::initZazidudiTab() {
    platform::Node* page = tabPages[TAB_SEAL];
    if (page == nullptr) return;
    const platform::Size size = page->getContentSize();

    platform::Scale9Sprite* paper = hero_window::scale9("res/ui/unit/unit_popup_paper_0.png");
    paper->setContentSize(platform::Size(680, 570));
    paper->setPosition(size.width * 0.5f, size.height * 0.435f);
    page->addChild(paper);
    // Holds what belongs to the seals, so it can be hidden as a whole while the notice for a
    // creature without seals, a child of the paper, stays visible.
    sealContent = platform::Node::create();
    sealContent->setContentSize(paper->getContentSize());
    paper->addChild(sealContent);

    // The top row: guide, then from the right the toggle, plus, count, minus, caption and bread held.
    ZubNode::ZubButton* menu = ZubNode::ZubButton::create();
    menu->setPosition(0.0f, 0.0f);
    page->addChild(menu, 1);
    const float rowY = size.height * 0.94f;
    ZubNode::ZubSpriteButton* info =
        ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png", [](ZubNode::ZubButtonItem*) { showGuide(kTopGuide); });
    info->setAnchorPoint(Vec2(0.0f, 0.5f));
    info->setPosition(size.width * 0.05f, rowY);
    menu->addChild(info);

    useBreadButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(100, 55), [this](ZubNode::ZubButtonItem*) {
        hero_window::playButtonSound();
        useBread = !useBread;
        drawZazidudiTop();
        drawZazidudiContent();
    });
    // The right edge of the next element. Elements are anchored at their right side, and each one
    // moves the edge left by its width and a gap: on a page 700 wide the toggle ends at 682.5 and
    // the plus button at 572.5. If the toggle could not be created, the rest moves into its place.
    float left = size.width * 0.975f;
    if (useBreadButton != nullptr) {
        useBreadButton->setText("ON", 18);
        useBreadButton->setAnchorPoint(Vec2(1.0f, 0.5f));
        useBreadButton->setPosition(left, rowY);
        menu->addChild(useBreadButton);
        left -= 100 + 10;
    }
    breadPlusButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_plus_1.png", [this](ZubNode::ZubButtonItem*) {
        hero_window::playButtonSound();
        const int held = heldBread();
        if (held < 1) return;
        // Limited by both the setting and the stock: with 3 held and a limit of 10, a tap at 3
        // gives min(4, 10, 3) and stays at 3.
        breadCount = std::min({breadCount + 1, GameManager::GetMaxZazidudiUseBreadCount(), held});
        drawZazidudiTop();
        drawZazidudiContent();
    });
    breadPlusButton->setAnchorPoint(Vec2(1.0f, 0.5f));
    breadPlusButton->setPosition(left, rowY);
    menu->addChild(breadPlusButton);
    left -= breadPlusButton->getContentSize().width + 4;

    platform::Scale9Sprite* box = hero_window::scale9("res/ui/common/common_btn_textbg_1.png");
    box->setContentSize(platform::Size(80, 50));
    box->setAnchorPoint(Vec2(1.0f, 0.5f));
    box->setPosition(left, rowY);
    page->addChild(box);
    breadCountLabel = hero_window::label("0", 26, platform::Color3B::WHITE);
    breadCountLabel->enableOutline(platform::Color4B::BLACK, 1);
    breadCountLabel->setPosition(40, 25);
    box->addChild(breadCountLabel);
    left -= 80 + 4;

    breadMinusButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_minus_1.png", [this](ZubNode::ZubButtonItem*) {
        hero_window::playButtonSound();
        if (heldBread() < 1) return;
        // Stops at 0, so the count never turns negative.
        breadCount = std::max(breadCount - 1, 0);
        drawZazidudiTop();
        drawZazidudiContent();
    });
    breadMinusButton->setAnchorPoint(Vec2(1.0f, 0.5f));
    breadMinusButton->setPosition(left, rowY);
    menu->addChild(breadMinusButton);
    left -= breadMinusButton->getContentSize().width + 10;

    ZubNode::ZubLabel* caption =
        hero_window::label(ZubUtils::format(Language::Lang("common_182").c_str(), breadName()), 22, hero_window::kNormalColor);
    caption->setAnchorPoint(Vec2(1.0f, 0.5f));
    caption->setMaxScaleWidth(180);
    caption->setPosition(left, rowY);
    page->addChild(caption);
    // Uses the limit given to setMaxScaleWidth: a caption 250 wide moves the edge by 190, not by
    // 260.
    left -= std::min(caption->getContentSize().width, 180.0f) + 10;

    platform::Sprite* bread = platform::Sprite::createWithSpriteFrameName("luckybread_1.png");
    // An empty sprite stands in for a missing frame, because the held count is attached to it
    // below.
    if (bread == nullptr) bread = platform::Sprite::create();
    bread->setScale(2.2f);
    bread->setAnchorPoint(Vec2(1.0f, 0.5f));
    bread->setPosition(left, rowY);
    page->addChild(bread);
    heldBreadLabel = hero_window::label("0", 20, platform::Color3B::WHITE);
    heldBreadLabel->enableOutline(platform::Color4B::BLACK, 2);
    heldBreadLabel->setMaxScaleWidth(70);
    heldBreadLabel->setPosition(bread->getContentSize().width / 2, 0);
    bread->addChild(heldBreadLabel);

    const platform::Size content = sealContent->getContentSize();
    ZubNode::ZubButton* contentMenu = ZubNode::ZubButton::create();
    contentMenu->setPosition(0.0f, 0.0f);
    sealContent->addChild(contentMenu, 1);
    ZubNode::ZubSpriteButton* sealInfo =
        ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png", [](ZubNode::ZubButtonItem*) { showGuide(kSealGuide); });
    sealInfo->setPosition(content.width * 0.05f, content.height * 0.9125f);
    contentMenu->addChild(sealInfo);
    sealTitleLabel = hero_window::label("", 28, hero_window::kNormalColor);
    sealTitleLabel->setAnchorPoint(Vec2(0.0f, 0.5f));
    sealTitleLabel->setMaxScaleWidth(size.width * 0.7f);
    sealTitleLabel->setPosition(sealInfo->getPositionX() + sealInfo->getContentSize().width / 2 + 10, content.height * 0.9125f);
    sealContent->addChild(sealTitleLabel);

    // The cast gives null for a hero that is not an InfoMonster, and such a hero counts as having
    // no seals.
    const auto* creature = dynamic_cast<const InfoMonster*>(currentHero);
    sealCount = creature != nullptr && creature->isZuvuvor() ? creature->getSealCount() : 0;

    // Emptied first so that building the tab again does not append to the widgets and effects of
    // the last build.
    sealWidgets.clear();
    sealEffects.clear();
    const float titleY = content.height * 0.9125f;
    // The draw and click code uses the position in sealWidgets and sealEffects as the slot number,
    // so both lists have to be filled in slot order.
    for (int slot = 0; slot < kSealSlots; ++slot) {
        ZazidudiWidget* widget = ZazidudiWidget::create([this](int picked) { onClick_ZazidudiUpgrade(picked); });
        if (widget == nullptr) continue;
        const platform::Size ws = widget->getContentSize();
        widget->setAnchorPoint(Vec2(0.5f, 1.0f));
        // The widget hangs from its top edge, so slots stack downwards: with widgets 150 high,
        // slot 1 starts 160 below slot 0.
        widget->setPosition(content.width / 2, titleY - 40 - (ws.height + 10) * static_cast<float>(slot));
        widget->setVisible(false);
        sealContent->addChild(widget);
        sealWidgets.pushBack(widget);

        platform::SkeletonAnimation* effect = platform::SkeletonAnimation::createWithJsonFile(
            "res/ui/effect/evolution.json", "res/ui/effect/evolution.atlas");
        if (effect == nullptr) continue;
        skeleton_sounds::listen(effect);
        effect->setScale(0.25f);
        effect->setPosition(widget->getPositionX() - ws.width / 2 + 80, widget->getPositionY() - ws.height / 2);
        effect->setVisible(false);
        // Captures a bare pointer: the listener belongs to the effect, and a retaining pointer
        // would make the effect keep itself alive.
        effect->setCompleteListener([effect](platform::TrackEntry*) { effect->setVisible(false); });
        sealContent->addChild(effect, 2);
        sealEffects.pushBack(effect);
    }

    noSealLabel = hero_window::label(Language::Lang("common_3273"), 24, platform::Color3B::BLACK);
    noSealLabel->setPosition(content.width / 2, content.height / 2);
    noSealLabel->setVisible(false);
    paper->addChild(noSealLabel);
}

// sealCount has to be set first, because drawZazidudiContent relies on it when the read is
// answered. The top row needs no answer and is drawn at once.
void UnitPopup::redrawZazidudiTab() {
    const auto* creature = dynamic_cast<const InfoMonster*>(currentHero);
    sealCount = creature != nullptr ? creature->getSealCount() : 0;
    drawZazidudiTop();
    updateZazidudiInfo();
}

void UnitPopup::drawZazidudiTop() {
    const int held = heldBread();
    // Bread spent by an upgrade can leave the chosen count above the stock: with 4 held and 3
    // used, the count drops from 3 to 1.
    breadCount = std::min(breadCount, held);
    if (heldBreadLabel != nullptr) heldBreadLabel->setString(ZubUtils::format("%d", held));
    if (breadCountLabel != nullptr) breadCountLabel->setString(ZubUtils::format("%d", breadCount));
    if (useBreadButton == nullptr) return;
    useBreadButton->setTexture(useBread ? "res/ui/common/common_btn_1.png" : "res/ui/common/common_btn_10_off.png");
    useBreadButton->setText(useBread ? "ON" : "OFF", 0.0f);
    if (useBreadButton->label != nullptr) useBreadButton->label->setColor(useBread ? kToggleOnColor : kToggleOffColor);
}

// Asks for the seal state and draws once the callback runs. The callback ignores the reply it is
// given, so the drawing relies on the stored state alone.
void UnitPopup::updateZazidudiInfo() {
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // The callback holds the popup, so a read that never answers lets it go with the callback.
    PacketManager::Pet::readZazidudiInfo([self = platform::RefPtr<UnitPopup>(this)](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        self->drawZazidudiContent();
    });
}

void UnitPopup::drawZazidudiContent() {
    auto* creature = dynamic_cast<InfoMonster*>(currentHero);
    if (creature != nullptr) creature->loadSkillInfo();
    if (creature != nullptr && sealCount > 0) {
        if (sealTitleLabel != nullptr)
            sealTitleLabel->setString(ZubUtils::format(Language::Lang("common_3270").c_str(), creature->getName()));
        // The widgets are handed the bread count and the toggle, which is why the bread buttons
        // redraw the content as well as the top row.
        for (std::size_t slot = 0; slot < sealWidgets.size(); ++slot)
            sealWidgets.at(slot)->setData(creature->getIdx(), static_cast<int>(slot), breadCount, useBread);
        for (std::size_t slot = 0; slot < sealEffects.size(); ++slot) sealEffects.at(slot)->clearTrack(0);
    }
    // Exactly one of the two shows: the seals when there is at least one, otherwise the notice.
    if (sealContent != nullptr) sealContent->setVisible(sealCount > 0);
    if (noSealLabel != nullptr) noSealLabel->setVisible(sealCount <= 0);
}

// Changes the count without drawing, so the caller has to redraw. With no bread held the result is
// min(1, limit, 0), which is 0.
void UnitPopup::increaseBread() {
    breadCount = std::min({breadCount + 1, GameManager::GetMaxZazidudiUseBreadCount(), heldBread()});
}

void UnitPopup::decreaseBread() { breadCount = std::max(breadCount - 1, 0); }

// Refuses what can be refused without a request, then sends the upgrade. Level, grade, names and
// target are taken before sending and copied into the callback, because the stored seal state may
// differ by the time the reply is handled.
void UnitPopup::onClick_ZazidudiUpgrade(int slot) {
    auto* creature = dynamic_cast<InfoMonster*>(currentHero);
    if (creature == nullptr || slot < 0 || slot >= kSealSlots) return;
    platform::SkeletonAnimation* effect =
        static_cast<std::size_t>(slot) < sealEffects.size() ? sealEffects.at(static_cast<std::size_t>(slot)) : nullptr;
    // Lifts this slot's effect above those still at 2, where initZazidudiTab put them.
    if (effect != nullptr) effect->setLocalZOrder(3);
    const int zuvuvor = creature->getIdx();
    const int seal = seal_tab::sealValueOf(creature, slot);
    const int level = UserInfo::getInstance().getZuvuvorSealLevel(zuvuvor, slot);
    // Stops at the highest level. It serves the reply to tell the opening of a seal, where the
    // target is 1, from a later upgrade.
    const int target = std::min(level + 1, GameManager::GetSettingInt(E_SETTING::ZAZIDUDI_MAX_LEVEL));
    const int held = static_cast<int>(UserInfo::getInstance().getItemCount(seal));
    // Has to be read before the request: the reply compares it with the new grade to notice a
    // rise.
    const int gradeBefore = GameManager::GetZazidudiGrade(zuvuvor, slot);
    const std::string sealName = seal_tab::sealItemName(seal);

    if (held < seal_tab::upgradeCost(level)) {
        hero_window::toast(ZubUtils::format(Language::Lang("common_178").c_str(), sealName));
        return;
    }
    const int base = seal_tab::baseChance(seal, level);
    // Bread cannot improve a chance that is already full, so the toggle goes off, and stays off
    // until the player turns it on again.
    if (base >= 100) {
        useBread = false;
        drawZazidudiTop();
    }
    const int bread = useBread ? breadCount : 0;
    // A sum of exactly 100 passes: a base of 80 with bread worth 20 is sent, while bread worth 25
    // makes 105 and brings up the alert. Without bread the check is skipped.
    if (bread >= 1 && base + GameManager::GetZazidudiGrothAddProb(bread) > 100) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                    Language::Lang("str_zazidudi_prob_over"), nullptr, nullptr);
        return;
    }

    PopupManager::getInstance()->showLoadingPopup(false, 0);
    const std::string bread_ = breadName();
    // The callback holds the popup, the creature (through its reference count, which its own member
    // of that name hides) and the effect, so a reply that never comes lets them go with it.
    PacketManager::Pet::updateZazidudiLevel(zuvuvor, seal, bread,
                                            [=, this, self = platform::RefPtr<UnitPopup>(this),
                                             keptCreature = platform::RefPtr<platform::Ref>(creature),
                                             keptEffect = platform::RefPtr<platform::SkeletonAnimation>(effect)](
                                                const char* reply) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        // The message frame verified the reply against its table; null means none came.
        const auto* result = reply ? flatbuffers::GetRoot<proto::proto_updateUserMonsterGrothLevelResult>(reply) : nullptr;
        const int code = result != nullptr ? result->result() : 0;
        const auto redraw = [this] { redrawZazidudiTab(); };
        switch (code) {
        // The same toast as the local check on the seal items above, for a shortage reported by
        // the reply. The refusals down to 51 toast and leave the tab as it was drawn.
        case 5:
            hero_window::toast(ZubUtils::format(Language::Lang("common_178").c_str(), sealName));
            break;
        case 6:
            hero_window::toast(ZubUtils::format(Language::Lang("common_178").c_str(), bread_));
            break;
        case 20:
            hero_window::toast(Language::Lang("common_2078"));
            break;
        case 51:
            hero_window::toast("responseResultType_no_math");
            break;
        case kFailed:
            // The offers and the pass read the seal state before the redraw, which reads the seals
            // again and forgets their levels and fail counts until that read is answered.
            offerAfterFailure(zuvuvor, slot);
            playOnce(effect, kFailAnimation);
            redraw();
            hero_window::toast(Language::Lang("common_318"));
            break;
        case kSuccess: {
            reportSealPassMission();
            offerAfterSuccess(zuvuvor, slot, seal);
            const int gradeNow = GameManager::GetZazidudiGrade(zuvuvor, slot);
            GameSceneUI* hud = GameSceneUI::getInstance();
            UpgradeEffect* overlay = hud != nullptr ? hud->getUpgradeEffect() : nullptr;
            // The overlay is for a grade that rose on a seal already open. Going from level 0 to 1
            // gives a target of 1 and takes the plain animation, even if the grade changed; so
            // does any upgrade when there is no overlay.
            if (target > 1 && gradeNow > gradeBefore && overlay != nullptr) {
                // The animation and the toast sit in the callback handed to the overlay, so they
                // wait for it and do not start underneath it.
                overlay->showZazidudiEvolution(creature, slot, gradeBefore, gradeNow, [effect] {
                    playOnce(effect, kSuccessAnimation);
                    hero_window::toast(Language::Lang("common_315"));
                });
            } else {
                playOnce(effect, kSuccessAnimation);
                redraw();
                hero_window::toast(Language::Lang("common_315"));
            }
            break;
        }
        default:
            break;
        }
    });
}

// Reports only for a creature of sufficient rarity, and only while the current pass mission is of
// the seal type. It reads the stored seal levels, so it has to run before the redraw.
void UnitPopup::reportSealPassMission() {
    const auto* creature = dynamic_cast<const InfoMonster*>(currentHero);
    GameScene* scene = GameScene::getInstance();
    if (creature == nullptr || scene == nullptr || creature->getRarity() < kSealPassRarity) return;
    const UserInfo& user = UserInfo::getInstance();
    const InfoPass* mission = GameManager::getInstance().passes().GetCurrentInfoPass(user.getZuvuvorPassIdx());
    if (mission == nullptr || mission->getQuestType() != kSealPassMission) return;
    int sealed = 0;
    for (int slot = 0; slot < kSealSlots; ++slot) {
        // Level 1 counts as opened. A creature with three seals and two of them opened reports 0;
        // with all three it reports the mission's full quest count.
        if (user.getZuvuvorSealLevel(creature->getIdx(), slot) >= 1) ++sealed;
    }
    // The mission fills only once every seal the creature has is opened.
    scene->addUserZuvuvorPassQuestCount(kSealPassMission, sealed >= creature->getSealCount() ? mission->getQuestCount() : 0,
                                        {});
}

// Reads the level and the stock before sending and captures them by value, because the redraw that
// follows forgets the seal levels while its own read is pending. The callback needs nothing from
// the popup and does not hold it.
void UnitPopup::offerAfterSuccess(int zuvuvor, int slot, int seal) {
    const int level = UserInfo::getInstance().getZuvuvorSealLevel(zuvuvor, slot);
    const int held = static_cast<int>(UserInfo::getInstance().getItemCount(seal));
    PacketManager::Offer::readLimitPackage([level, held](const char*) {
        GameScene* scene = GameScene::getInstance();
        if (scene == nullptr) return;
        // Collected inside the callback, so the walk sees the package records as they stand after
        // the read was answered.
        const platform::RefVector<InfoNewTimingPackage> offers = offersNewestFirst();
        for (std::size_t k = 0; k < offers.size(); ++k) {
            const InfoNewTimingPackage& offer = *offers.at(k);
            if (offer.getAlreadyBt()) continue;
            if (GameScene::checkTimingPackageCondition_zazidudi_level(offer, level) ||
                GameScene::checkTimingPackageCondition_zazidudi_count(offer, level, held)) {
                scene->createTimingPackagePopup(offer.getPackageID(), true);
                // Stops at the first match, so a success opens at most one offer, the newest that
                // fits.
                return;
            }
        }
    });
}

// Looks for the newest offer whose fail count condition holds for this seal and, if there is one,
// sends a single timing update. The popup is not opened here but when that update is answered. It
// must run before the redraw, as the condition is tested on the stored fail counts.
void UnitPopup::offerAfterFailure(int zuvuvor, int slot) {
    const platform::RefVector<InfoNewTimingPackage> offers = offersNewestFirst();
    for (std::size_t k = 0; k < offers.size(); ++k) {
        const InfoNewTimingPackage& offer = *offers.at(k);
        if (offer.getAlreadyBt() || !GameScene::checkTimingPackageCondition_zazidudi_fail_count(offer, zuvuvor, slot, true))
            continue;
        PacketManager::Offer::updateTimingData(
            static_cast<E_Timing_Package>(kSealFailOffer),
            [self = platform::RefPtr<UnitPopup>(this), zuvuvor, slot](const char* reply) {
                self->onUpdateZazidudiUpgradeFailPackage(reply, zuvuvor, slot);
            });
        return;
    }
}

// Walks the offers again after the update and tests the condition with its last argument false,
// where offerAfterFailure passes true. The reply itself is not read. Unlike the walk after a
// success, this one goes on after a match, so more than one popup can open.
void UnitPopup::onUpdateZazidudiUpgradeFailPackage(const char*, int zuvuvor, int slot) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    const platform::RefVector<InfoNewTimingPackage> offers = offersNewestFirst();
    for (std::size_t k = 0; k < offers.size(); ++k) {
        const InfoNewTimingPackage& offer = *offers.at(k);
        if (offer.getAlreadyBt() || !GameScene::checkTimingPackageCondition_zazidudi_fail_count(offer, zuvuvor, slot, false))
            continue;
        scene->createTimingPackagePopup(offer.getPackageID(), false);
    }
}
