#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

namespace GameWeb::Document::Protocol::Definition {
struct proto_heroComment;
}

// One comment of the rating board: the writer's nickname, rating, date, text and likes, with a
// like button. The two at the head of the board's list are marked best.
class UnitRatingList : public platform::Node {
public:
    static constexpr float kWidth = 632.0f;
    static constexpr float kHeight = 220.0f;

    // Autoreleased; null when it cannot be made.
    static UnitRatingList* create();
    bool init() override;
    void setData(int hero, const GameWeb::Document::Protocol::Definition::proto_heroComment* comment);
    void setBest();
    void deleteBest();
    void onClick_Like();
    const char* getTypeName() const override { return "UnitRatingList"; }

    platform::Scale9Sprite* background = nullptr;
    std::array<ZubNode::ZubSprite*, 5> stars{};
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* likeLabel = nullptr;
    ZubNode::ZubLabel* dateLabel = nullptr;
    ZubNode::ZubLabel* textLabel = nullptr;
    int heroIndex = 0;
    int likeCount = 0;
    int commentIndex = 0;
    float lineHeight = 0;

protected:
    UnitRatingList() = default;
};

// The players' comments on one hero and its average rating: the list may be liked, sorted by
// likes and, once the hero has reached level 200, answered with an own comment. Made for one
// opening; closing reads the heroes' averages again before it goes.
class UnitRatingPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "UnitRatingPopup";

    static UnitRatingPopup* create(int heroIndex);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void loadUnitRating();
    void setListPosition();
    // The switch between the server's order and the likes order.
    void onClick_Sort();
    void onClick_Write();
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) {}

    int getHeroId() const { return heroIndex; }
    const char* getTypeName() const override { return kName; }

    int heroIndex = 0;
    std::string myComment;
    platform::Scale9Sprite* background = nullptr;
    platform::ScrollView* scrollView = nullptr;
    ZubNode::ZubLabel* averageLabel = nullptr;
    std::array<ZubNode::ZubSprite*, 5> stars{};
    platform::RefVector<UnitRatingList> listNodes;
    platform::RefVector<UnitRatingList> savedOrder;
    ZubNode::ZubLabel* sortLabel = nullptr;

protected:
    UnitRatingPopup() = default;

private:
    void recvUnitRating(const char* reply);
};

// The form of the player's own comment on a hero: a text of at most 90 characters and one to
// five stars.
class UnitRatingWritePopup : public PopupBase {
public:
    static constexpr const char* kName = "UnitRatingWritePopup";
    static constexpr int kMaxCharacters = 90;

    static UnitRatingWritePopup* create(int heroIndex, std::string myComment, std::function<void()> doneCallback);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void onClick_Star(int star);
    void onClick_Submit();
    const char* getTypeName() const override { return kName; }

    std::array<ZubNode::ZubSprite*, 5> stars{};
    platform::Scale9Sprite* background = nullptr;
    platform::EditBox* editBox = nullptr;
    float rating = 0;
    int heroIndex = 0;
    std::string myComment;
    std::function<void()> doneCallback;

protected:
    UnitRatingWritePopup() = default;

private:
    void send();
};
