#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

struct StructReward;
class GradeStar;

// One material slot of an equipment recipe: which piece (or kind of piece) it needs, its grade
// stars, and how many pieces the player put in against how many it needs.
class CellMaterialEquip : public platform::Node {
public:
    // What the slot asks for: nothing, one particular piece, or the two special materials. Any
    // other value is an equipment slot (E_EQUIPMENTINDEX) whose picture the slot shows.
    static constexpr int kKindEmpty = 0;
    static constexpr int kKindEquip = 101;
    static constexpr int kKindSpecialA = 102;
    static constexpr int kKindSpecialB = 103;

    using ClickCallback = std::function<void(int slot)>;

    // Null when the node cannot be made.
    static CellMaterialEquip* create(int slot);

    void redraw();
    void drawCount();
    bool isEnough() const;
    void addSelectEquip(std::uint32_t uniqueId);
    void addSelectItem(std::int32_t item);
    // Each removes the first equal entry; nothing when there is none.
    void subSelectEquip(std::uint32_t uniqueId);
    void subSelectItem(std::int32_t item);
    // The chosen piece is used up: it leaves the player's pieces and the list.
    void subCore(std::uint32_t uniqueId);
    void onClick_Btn(ZubNode::ZubButtonItem* sender);

    // Pieces and items chosen, plus the linked record's count.
    std::size_t chosenTotal() const;

    const char* getTypeName() const override { return "CellMaterialEquip"; }

    int slot = 0;
    int kind = kKindEmpty;
    // The equipment table index for kKindEquip, else the grade the stars show.
    int indexOrGrade = 0;
    int needed = 0;
    ClickCallback callback;
    std::vector<std::uint32_t> selectEquips;
    std::vector<std::int32_t> selectItems;
    // Borrowed; its count is added to the chosen total.
    const StructReward* linked = nullptr;

    ZubNode::ZubSpriteButton* button = nullptr;
    platform::Sprite* icon = nullptr;
    platform::Sprite* plus = nullptr;
    platform::Sprite* countPlate = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    GradeStar* stars = nullptr;
    platform::Sprite* alarm = nullptr;

protected:
    CellMaterialEquip() = default;
    bool init(int slotNumber);
};
