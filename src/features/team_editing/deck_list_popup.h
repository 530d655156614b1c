#pragma once
#include <functional>
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellUnit;
class DeckInfo;
class InfoCharacter;
class InfoEquip;
class InfoUnit;

// One saved team in the saved-team list: its number and name, its heroes wearing what this team
// gives them, its supporters, pet and creature, its summed battle score and a select button. The
// bar's origin is its top-left corner; every piece hangs below it.
class DeckListBar : public platform::Node {
public:
    static constexpr int kSlots = 5;
    static constexpr float kWidth = 700.0f;
    static constexpr float kHeaderHeight = 70.0f;
    static constexpr float kPartyHeight = 400.0f;

    static DeckListBar* create();

    std::function<void(int)> selectCallback;

    void setData(DeckInfo* deck);
    // Empties the copy's six slots, then puts on it fresh copies of the pieces the team's text
    // assigns to the copy's hero.
    void setEquipments(InfoUnit* copy, const std::string& equipments);
    void setBattleScore();
    // The bar's size in the list: the header's width, and its height with the party plate's while
    // that plate shows. The node itself keeps no size; its pieces hang below its origin.
    platform::Size getContentSize() const;
    void onClick_SelectBtn(ZubNode::ZubButtonItem* sender);

    int getDeckIdx() const { return deckIdx; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubSpriteButton* getSelectButton() const { return selectButton; }
    ZubNode::ZubLabel* getScoreLabel() const { return scoreLabel; }
    const platform::RefVector<CellUnit>& getUnitCells() const { return unitCells; }
    const platform::RefVector<platform::Sprite>& getSupporterIcons() const { return supporterIcons; }
    platform::Sprite* getPetIcon() const { return petIcon; }
    platform::Sprite* getZuvuvorIcon() const { return zuvuvorIcon; }
    const platform::RefVector<InfoUnit>& getUnitCopies() const { return unitCopies; }
    const platform::RefVector<InfoUnit>& getSupporterCopies() const { return supporterCopies; }

    const char* getTypeName() const override { return "DeckListBar"; }

protected:
    DeckListBar() = default;
    bool initBar();
    // The copy takes the hero's table values and growth, or is emptied when there is no hero.
    void copyHero(InfoUnit* copy, int heroId, const std::string& equipments);
    static void showEmptyIcon(platform::Sprite* icon);

    int deckIdx = 0;
    platform::Scale9Sprite* headerPlate = nullptr;
    platform::Sprite* arrowSprite = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubSpriteButton* selectButton = nullptr;
    platform::Scale9Sprite* partyPlate = nullptr;
    platform::RefVector<CellUnit> unitCells;
    platform::RefVector<platform::Sprite> supporterIcons;
    platform::Sprite* petIcon = nullptr;
    platform::Sprite* zuvuvorIcon = nullptr;
    platform::RefVector<InfoUnit> unitCopies;
    platform::RefVector<InfoUnit> supporterCopies;
    // The pieces the copies wear: copies of the player's, never marked as worn.
    platform::RefVector<InfoEquip> equipmentCopies;
    InfoCharacter* petRecord = nullptr;
    InfoCharacter* zuvuvorRecord = nullptr;
    platform::Node* scoreGroup = nullptr;
    ZubNode::ZubLabel* scoreLabel = nullptr;
};

// The saved-team list: one bar per saved team, and the caller's callback for the team chosen.
// One for the HUD; built on its first show, refreshed from the player state on every show.
class DeckListPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "DeckListPopup";

    static DeckListPopup* create();
    // The HUD's list; null outside the main scene.
    static DeckListPopup* shared();

    void initUI() override;
    void showPopup(int slotType, std::function<void(int)> onSelect);
    void onSelectDeck(int deckIdx);
    void scrollViewDidScroll(platform::ScrollView*) override {}

    platform::ScrollView* getScrollView() const { return scrollView; }
    const platform::RefVector<DeckListBar>& getBars() const { return bars; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }

    const char* getTypeName() const override { return "DeckListPopup"; }

protected:
    DeckListPopup() = default;
    ~DeckListPopup() override;

    std::function<void(int)> selectCallback;
    platform::ScrollView* scrollView = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::RefVector<DeckListBar> bars;
};
