#pragma once
#include <cstdint>

#include "data/e_goods.h"
#include "data/e_reward_type.h"
#include "data/rewards/struct_reward.h"
#include "platform/core/geometry.h"
#include "toolkit/zub_sprite_button.h"

class InfoItem;

// The corner box of shop and event screens showing how much of one currency or item the player
// holds: the icon on its left edge and the number with thousands commas. Tapped, it opens the
// HUD's item information popup for what it shows.
class CountBox : public ZubNode::ZubSpriteButton {
public:
    enum Type : std::int32_t {
        // The event detail pages: the number right-aligned.
        TYPE_EVENT = 0,
        // The shops: the number centred a little right of the middle.
        TYPE_SHOP = 1,
        // No background.
        TYPE_PLAIN = 2,
    };

    // Null when the base cannot be initialised.
    static CountBox* create(Type type, const platform::Size& size, int fontSize);

    void initNode(Type type, const platform::Size& size, int fontSize);

    // Every field but the type and index zero or empty.
    void setData(E_REWARDTYPE type, int index);
    void setData(E_REWARDTYPE type, E_GOODS goods);
    void setData(int type, int index);
    // A null item changes nothing.
    void setData(InfoItem* item);
    void setData(const StructReward& reward);

    void drawNode();
    void drawIcon();
    // Reads what the player holds.
    void drawCount();
    // Shows a count without looking it up; the next refresh puts the held amount back.
    void setCount(std::uint32_t count);
    std::uint32_t getCount() const { return count; }
    // Items for rewards of the item type, the currency for the currency type, else 0.
    std::uint32_t getUserCount() const;
    void setCountSize(float size);
    // On, the held amount is compared once a second of frame time and redrawn when it changed.
    void autoDraw(bool on);

    void update(float dt) override;
    void onClick_Button(ZubNode::ZubButtonItem* sender);

    const StructReward& getReward() const { return reward; }
    const char* getTypeName() const override { return "CountBox"; }

protected:
    CountBox() = default;

private:
    StructReward reward;
    std::uint32_t count = 0;
    float elapsed = 0.0f;
};
