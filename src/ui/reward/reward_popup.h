#pragma once
#include <string>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "platform/core/color.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellRewardList;
class GameButton;

// The one list popup of rewards: what the player just received, what a box may hold with the
// chance of each entry, the tower's clear reward and the guild donation offer. The HUD keeps one;
// callers fill a list, then show it, and each show empties the list it drew.
class RewardPopup : public PopupBase {
public:
    static constexpr const char* kName = "RewardPopup";

    enum E_REWARDPOPUP_TYPE : int {
        // The main list; nothing shows while it is empty.
        TYPE_COLLECT = 0,
        TYPE_BONUS = 1,
        TYPE_TOWER = 2,
        TYPE_GUILD_DONATE = 3,
        TYPE_BOX_INFO = 4,
    };
    // Tags of the two buttons that share onClick_OK.
    static constexpr int kConfirmTag = 0;
    static constexpr int kAdDonateTag = 1;

    static RewardPopup* create();
    // The HUD's instance, or null outside the main scene.
    static RewardPopup* shared();

    // No reward (kind 0) is dropped; a reward of a kind and index already listed adds its count to
    // that entry, except equipment, whose pieces each keep an entry.
    void addReward(int type, int index, int count, bool bonus);
    void addReward(const StructReward& reward, bool bonus);
    // Box contents are listed as given, never merged.
    void addBoxRewardInfo(const StructReward& reward);
    bool isRewardList() const { return !rewardList.empty(); }
    void clearList();

    void showPopup(const std::string& title, const std::string& text, E_REWARDPOPUP_TYPE type,
                   const platform::Color3B& textColor);
    // The main list in the default text colour; the callback runs once, at the next hide.
    void showPopup(const std::string& title, Callback closed);
    using PopupBase::showPopup;
    void initUI() override;
    void hidePopup() override;
    void removePopup() override;

    void onClick_OK(ZubNode::ZubButtonItem* sender);
    void onClick_TowerReward(ZubNode::ZubButtonItem* sender);
    void onClick_Close(ZubNode::ZubButtonItem* sender);

    const std::vector<StructReward>& getRewardList() const { return rewardList; }
    const std::vector<StructReward>& getBonusList() const { return bonusList; }
    const std::vector<StructReward>& getBoxInfoList() const { return boxInfoList; }
    E_REWARDPOPUP_TYPE getPopupType() const { return popupType; }
    const std::string& getTitle() const { return title; }
    const std::string& getText() const { return text; }
    const platform::Color3B& getTextColor() const { return textColor; }
    // Every row made so far; rows past the shown count are hidden.
    const platform::RefVector<CellRewardList>& getRows() const { return rows; }
    platform::ScrollView* getScrollView() const { return scrollView; }
    platform::Scale9Sprite* getBackground() const { return background; }
    ZubNode::ZubSpriteButton* getConfirmButton() const { return confirmButton; }
    GameButton* getAdDonateButton() const { return adDonateButton; }
    ZubNode::ZubSpriteButton* getTowerButton() const { return towerButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }

    const char* getTypeName() const override { return "RewardPopup"; }

protected:
    RewardPopup() = default;
    ~RewardPopup() override;

private:
    void redrawUI();
    void drawRows(const std::vector<StructReward>& shown);
    void drawButtons();
    void drawGuildDonateButtons();
    void donateByAd();
    void onAdsResult(int result);

    E_REWARDPOPUP_TYPE popupType = TYPE_COLLECT;
    std::vector<StructReward> rewardList;
    std::vector<StructReward> bonusList;
    std::vector<StructReward> boxInfoList;
    platform::RefVector<CellRewardList> rows;
    Callback closeCallback;
    std::string title;
    std::string text;
    platform::Color3B textColor{94, 72, 50};

    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* textLabel = nullptr;
    platform::ScrollView* scrollView = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    ZubNode::ZubSpriteButton* confirmButton = nullptr;
    GameButton* adDonateButton = nullptr;
    ZubNode::ZubSpriteButton* towerButton = nullptr;
};
