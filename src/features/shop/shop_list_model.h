#pragma once
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

namespace GameWeb::Document::Protocol::Definition {
struct proto_purchaseRubyItemReply;
}  // namespace GameWeb::Document::Protocol::Definition
class GameButton;
class InfoShop;

// One product row of the shop tab: its icon, name, price button, sale limit and bonuses, and the
// purchase with gems. Rows are built once by the tab and redrawn, never rebuilt.
class ShopListModel : public platform::Node {
public:
    static constexpr float kWidth = 696.0f;
    static constexpr float kHeight = 214.0f;

    static ShopListModel* create();

    // Borrowed from the tables; drawn when not null.
    void setInfo(InfoShop* info);
    InfoShop* getInfo() const { return info; }
    // The main button ignores touches that scroll that view.
    void setScrollView(platform::ScrollView* view);
    void drawInfo();
    void drawBtn();
    void update(float dt) override;

    void onClick_Info(ZubNode::ZubButtonItem* sender);
    void onClick_Buy(ZubNode::ZubButtonItem* sender, bool main);
    void yesCB();
    void noCB() {}
    // One unit of a gem product; price types 2 and 3 are checked against the held amounts first.
    void sendShopItemBuy(int count);
    // Null is a reply that failed verification or never came.
    void recvShopRubyItemBuy(const GameWeb::Document::Protocol::Definition::proto_purchaseRubyItemReply* reply);
    void recvShopItemBuy(const char* reply);

    // --- Advert claims (shop_list_model_ads.cpp) ---
    // The claim keeps the button it came from: main claims with an advert (choice 2), the second
    // button without one (choice 1).
    void sendAdsTimeCheck(bool main);
    void recvAdsTimeCheck(bool main);
    void callBackUnityAdsBuff(int result, bool main);
    // True for a watched advert; the failures show their toast.
    bool checkAdsResult(int result);
    void checkDailyQuestADS();
    bool isGoldAdvertRow() const;

    // The gem price after the half-price event.
    int rubyCost() const;
    // Which advert button was pressed last, shared by every row; drawing a row clears it.
    static bool getPressedMainButton();

    GameButton* getMainButton() const { return mainButton; }
    GameButton* getSecondButton() const { return secondButton; }
    platform::Scale9Sprite* getSaleTag() const { return saleTag; }
    ZubNode::ZubLabel* getSaleCount() const { return saleCount; }
    ZubNode::ZubLabel* getSaleText() const { return saleText; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getDescLabel() const { return descLabel; }
    ZubNode::ZubLabel* getAmountLabel() const { return amountLabel; }
    platform::Sprite* getEventTag() const { return eventTag; }
    platform::Sprite* getIcon() const { return icon; }
    platform::Scale9Sprite* getBonusBubble() const { return bonusBubble; }
    platform::Sprite* getFirstBonus() const { return firstBonus; }
    ZubNode::ZubLabel* getBonusLabel() const { return bonusLabel; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    platform::SkeletonAnimation* getEffectAbove() const { return effectAbove; }
    platform::SkeletonAnimation* getEffectBelow() const { return effectBelow; }

    const char* getTypeName() const override { return "ShopListModel"; }

    bool init() override;

protected:
    ShopListModel() = default;

private:
    void initUI();
    void drawIcon();
    // Item rewards retell the description; summon boxes add their information and bonus.
    void drawItemReward(std::string& desc);
    bool halfPrice() const;
    void sizeBonusBubble(float width);

    InfoShop* info = nullptr;
    float elapsed = 0.0f;
    platform::Sprite* iconFrame = nullptr;
    platform::Sprite* icon = nullptr;
    platform::Sprite* eventTag = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    platform::SkeletonAnimation* effectAbove = nullptr;
    platform::SkeletonAnimation* effectBelow = nullptr;
    ZubNode::ZubLabel* amountLabel = nullptr;
    platform::Sprite* firstBonus = nullptr;
    platform::Scale9Sprite* bonusBubble = nullptr;
    ZubNode::ZubLabel* bonusLabel = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    GameButton* mainButton = nullptr;
    GameButton* secondButton = nullptr;
    platform::Scale9Sprite* saleTag = nullptr;
    ZubNode::ZubLabel* saleCount = nullptr;
    ZubNode::ZubLabel* saleText = nullptr;
};
