#pragma once
#include <functional>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class InfoPet;

// One pet of the egg dungeon's list: its egg on a card, its name and its figure. Tapping the card
// chooses the pet whose egg the next run and the sweep use.
class CellPetEggList : public platform::Node {
public:
    using SelectCallback = std::function<void(CellPetEggList*)>;

    // Null when the node cannot be initialised.
    static CellPetEggList* create(SelectCallback callback);

    void initUI();
    // With none, the egg and the name are hidden.
    void setPetData(InfoPet* pet);
    // The bright look of the chosen pet, or the grey one; the tints take 0.3 s.
    void setEggSelect(bool selected);
    void onClick_Pet(ZubNode::ZubButtonItem* sender);
    // Lets a drag that starts on the card scroll the list.
    void setScrollView(platform::ScrollView* view);

    InfoPet* getPet() const { return pet; }
    ZubNode::ZubSpriteButton* getBaseButton() const { return baseButton; }
    platform::Sprite* getEggSprite() const { return eggSprite; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    platform::SkeletonAnimation* getSkeleton() const { return skeleton; }

    const char* getTypeName() const override { return "CellPetEggList"; }

private:
    explicit CellPetEggList(SelectCallback callback) : selectCallback(std::move(callback)) {}

    // Borrowed from the game data.
    InfoPet* pet = nullptr;
    ZubNode::ZubSpriteButton* baseButton = nullptr;
    platform::Sprite* eggSprite = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    platform::SkeletonAnimation* skeleton = nullptr;
    SelectCallback selectCallback;
};
