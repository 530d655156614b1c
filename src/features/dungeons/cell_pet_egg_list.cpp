/*
 * Builds a list cell once from a card button, an egg sprite and a name label, then fills it for
 * whichever pet it is given. setPetData may be called again with another pet: it swaps the
 * texture, the text and the skeleton in place. setEggSelect changes colours and scale only and
 * keeps no record of the choice. A tap does not light the cell either; it hands the cell to the
 * callback, so the look changes only when setEggSelect is called.
 */
#include "features/dungeons/cell_pet_egg_list.h"

#include <utility>

#include "data/characters/info_pet.h"
#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/spawn.h"
#include "platform/actions/tint_to.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr const char* kScreenEggCell = "pet egg cell";
constexpr const char* kCardEggCell = "res/ui/pet/pet_card_land_bottom.png";
const platform::Color3B kNameEggCell(169, 178, 193);
constexpr float kTintSecondsEggCell = 0.3f;
constexpr float kUnselectedNameScale = 0.8f;

}  // namespace

CellPetEggList* CellPetEggList::create(SelectCallback callback) {
    auto* cell = new CellPetEggList(std::move(callback));
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    // initUI reports no failure, so a cell whose card button could not be made is still returned,
    // just without children.
    cell->initUI();
    cell->autorelease();
    return cell;
}

void CellPetEggList::initUI() {
    setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    setPosition(0.0f, 0.0f);
    baseButton = ZubNode::ZubSpriteButton::createSprite(kCardEggCell,
                                                        [this](ZubNode::ZubButtonItem* sender) { onClick_Pet(sender); });
    if (baseButton == nullptr) return;
    // The size is read before the button is enlarged, so the cell keeps the card's own height. A
    // card 200 by 60 gives a touch area of 200 by 120 and a cell of 200 by 60.
    const platform::Size card = baseButton->getContentSize();
    // The card takes touches up to twice its height, over the egg.
    baseButton->setContentSize(platform::Size(card.width, card.height * 2.0f));
    baseButton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    baseButton->setColor(platform::Color3B::GRAY);
    setContentSize(card);
    baseButton->setPosition(card.width / 2.0f, 0.0f);
    addChild(baseButton);

    eggSprite = platform::Sprite::create();
    eggSprite->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    eggSprite->setPosition(card.width / 2.0f, 85.0f);
    eggSprite->setScale(2.0f);
    baseButton->addChild(eggSprite, 1);

    nameLabel = ui_nodes::outlinedLabel("Name", 24.0f, kNameEggCell);
    nameLabel->setScale(kUnselectedNameScale);
    // This lies below the cell's bottom edge and outside its content size, so a layout has to
    // leave room for it.
    nameLabel->setPosition(card.width / 2.0f, -40.0f);
    addChild(nameLabel, 1);
}

void CellPetEggList::setScrollView(platform::ScrollView* view) {
    if (baseButton != nullptr) baseButton->setScrollView(view);
}

void CellPetEggList::setPetData(InfoPet* record) {
    pet = record;
    // The egg and the label are made together after the button, so this one test covers all three
    // pointers.
    if (eggSprite == nullptr) return;
    if (pet == nullptr) {
        eggSprite->setVisible(false);
        nameLabel->setVisible(false);
        return;
    }
    eggSprite->setVisible(true);
    nameLabel->setVisible(true);
    eggSprite->setTexture(GameManager::GetPetEggIconPath(pet->getRid()));
    ui_nodes::nearestClamped(eggSprite);
    nameLabel->setString(pet->getName());
    if (skeleton != nullptr) skeleton->removeFromParent();
    // Cleared at once, because removal can free the old figure and a pet without skeleton data
    // returns before a new one is stored.
    skeleton = nullptr;
    platform::SkeletonData* data = GameManager::GetCharacterSpineData(pet);
    skeleton = data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
    if (skeleton == nullptr) return;
    skeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    skeleton->setPosition(getContentSize().width * 0.7f, 85.0f);
    skeleton->setScale(2.25f);
    skeleton->setAnimation(0, "idle1", true);
    baseButton->addChild(skeleton, 2);
}

void CellPetEggList::setEggSelect(bool selected) {
    if (baseButton == nullptr) return;
    const platform::Color3B card = selected ? platform::Color3B::WHITE : platform::Color3B::GRAY;
    // Running tints are stopped first, so a quick change of choice starts from the present colour
    // and no older action pulls against it.
    baseButton->stopAllActions();
    baseButton->runAction(platform::TintTo::create(kTintSecondsEggCell, card));
    nameLabel->stopAllActions();
    nameLabel->runAction(platform::Spawn::create(
        platform::TintTo::create(kTintSecondsEggCell, selected ? platform::Color3B::WHITE : kNameEggCell),
        platform::ScaleTo::create(kTintSecondsEggCell, selected ? 1.0f : kUnselectedNameScale)));
    // The figure takes its colour at once, while the card and the name fade to theirs.
    if (skeleton != nullptr) skeleton->setColor(card);
}

void CellPetEggList::onClick_Pet(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (selectCallback) selectCallback(this);
}
