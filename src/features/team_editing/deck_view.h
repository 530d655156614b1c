#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/characters/info_monster.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view_delegate.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_unit.h"

class CellUnit;
class DeckInfo;
class InfoCharacter;
class InfoMonster;
class InfoUnit;
class PLayerColor;
class TextButton;

// The team editor: one saved team of one content with its unit, supporter, pet and creature
// tabs, the deck strip, the slot row between the deck arrows, the battle score and the owned list
// of the current tab. Every change is sent to the game server at once; the message's handler
// writes the player state and the view redraws from it.
class DeckView : public platform::Node, public platform::ScrollViewDelegate {
public:
    enum Tab_Type : std::int32_t { TAB_UNIT = 0, TAB_SUPPORTER = 1, TAB_PET = 2, TAB_ZUVUVOR = 3 };
    static constexpr int kTabs = 4;
    static constexpr int kSlots = 5;
    static constexpr int kNoDeckShown = -1;

    static DeckView* create(const platform::Size& size);

    // Told that the shown content's team changed: true after the arrows changed the deck a
    // content uses and after every successful slot change, false after a failed supporter
    // placement.
    std::function<void(bool)> changeDeckCallback;
    // The edit permission: the arrows and the list button choose the content's deck, and slots
    // can be filled and emptied.
    bool deckChangeMode = false;

    // --- The view (deck_view.cpp, deck_view_tabs.cpp, deck_view_score.cpp) ---
    virtual void show(int slotType, bool resetScroll);
    virtual void close();
    virtual void setSelectCell(CellUnit* cell, bool animate);
    virtual std::function<void()> getGoTownCallback() const { return goTownCallback; }
    virtual void setGoTownCallback(std::function<void()> callback) { goTownCallback = std::move(callback); }
    virtual void initUI(const platform::Size& size);
    virtual void createNormalDeck();
    virtual void show(DeckInfo* shown, bool resetScroll);
    virtual void changeNormalUnit(CellUnit* cell);
    virtual void changePet(CellUnit* cell);
    virtual void changeZuvuvor(CellUnit* cell);
    virtual void redrawGradePointOfUnits();
    void scrollViewDidScroll(platform::ScrollView*) override {}
    virtual void setBattleScore();
    virtual void drawUnits();
    virtual void redrawSummonedUnit();
    virtual void drawSupports();
    virtual void closeChangeBlind();
    virtual void setSelectCellDeck(CellUnit* cell);
    virtual void setSelectCellSupporter(CellUnit* cell);
    virtual void showDeckSettingState();
    virtual void onClick_Equip(ZubNode::ZubButtonItem* sender);
    virtual void onClick_UnEquip(ZubNode::ZubButtonItem* sender);
    virtual void unEquipNormalDeck(int slot);
    virtual void unEquipSupporterDeck(int slot);
    virtual void onClick_Summon(ZubNode::ZubButtonItem* sender);
    virtual void unEquipFromDeckBySupporter(int heroId, std::function<void()> then);
    virtual void unEquipFromSupporterByDeck(int heroId, std::function<void()> then);

    // The first tab button of that tab, or null.
    ZubNode::ZubButtonItem* getTab(int tab) const;
    std::string getCurrentTabTitle() const;
    // Whether the record id stands in the shown deck on that tab.
    bool isEquip(int tab, int id) const;
    void hideDeckSlots(int tab);
    void showDeckBG(int tab);
    void drawTabs();

    // --- Owned lists and the sort bar (deck_view_lists.cpp, deck_view_sort_bar.cpp) ---
    void drawPets();
    void drawZuvuvors();
    void setGradePointBtn(bool on);
    void setTabGuideText(const std::string& title, const std::string& value, const std::string& highlight);
    void redrawSetScrollViewSize(int count);
    void setScollviewMinOffset();
    void onClick_CellInScrollView(CellUnit* cell);
    void onClick_SortSettingBtn(ZubNode::ZubButtonItem* sender);
    void onClick_SortingBtn(ZubNode::ZubButtonItem* sender);
    void onClick_GradePointBtn(ZubNode::ZubButtonItem* sender);
    void hideSelectCell();
    CellUnit* getCellUnit(int id) const;

    // --- Editing (deck_view_editing.cpp, deck_view_slots.cpp) ---
    void setSelectCellPet(CellUnit* cell);
    void setSelectCellZuvuvor(CellUnit* cell) { setSelectCellDeck(cell); }
    void moveScrollView(CellUnit* cell, bool animate);
    void onClick_ChangeBlindClose(ZubNode::ZubButtonItem* sender);
    void onClick_NormalDeck(CellUnit* cell);
    void onClick_SupporterDeck(CellUnit* cell);
    void onClick_PetDeck(CellUnit* cell);
    void onClick_ZuvuvorDeck(CellUnit* cell);
    void unAbleChangeMessage();

    // --- Supporter rules (deck_view_supporters.cpp) ---
    int getOpenSupporterSlotCnt() const;
    void showSupporterSlotLockToast(int slot) const;
    void supporterDeckSlotOpen();
    void checkUseableSupporterState(int heroId);
    void redrawSummonedSupporter();
    // The pet guide over the view, closed by any tap (deck_view_pet_guide.cpp).
    void showPetGuidePopup();

    // --- Handlers of the slot area ---
    void onClick_Tab(ZubNode::ZubButtonItem* sender);
    void onClick_ArrowBtn(ZubNode::ZubButtonItem* sender);
    void onClick_BattleScore(ZubNode::ZubButtonItem* sender);
    void onClick_DeckPassive(ZubNode::ZubButtonItem* sender);
    void onClick_TabInfo(ZubNode::ZubButtonItem* sender);
    // --- Renaming and the saved-team list (deck_view_rename.cpp, deck_view_deck_list.cpp) ---
    void onClick_DeckRenameBtn(ZubNode::ZubButtonItem* sender);
    // The edit popup's text for that deck: checked here, then sent; the popup stays up on a refusal.
    void renameDeck(int deckIdx, const std::string& text);
    void onDeckRenamed(int deckIdx, const std::string& text, const char* reply);
    void onClick_DeckListBtn(ZubNode::ZubButtonItem* sender);
    // A deck chosen in the saved-team list: in edit mode the content takes it at once.
    void onDeckListChoice(int deckIdx);
    // The hero or pet window on the previewed record (deck_view_info.cpp).
    void onClick_Info(ZubNode::ZubButtonItem* sender);

    // --- Summons of the previewed record (deck_view_summons.cpp) ---
    void summonPet();
    void summonZuvuvor();
    void summonUnit();
    void onPetSummoned(const char* reply);
    void onZuvuvorSummoned(const char* reply);
    void onHeroSummoned(const char* reply);
    // The creature list after a summon, and its guide line.
    void redrawSummonedZuvuvor();

    int getCurrentTab() const { return currentTab; }
    int getSlotType() const { return slotType; }
    // The shown deck as the player state holds it now: the reads replace the deck list.
    DeckInfo* getDeck() const;
    const std::vector<int>& getUsableSupporterIds() const { return usableSupporterIds; }

    // The parts, for the owners, the tutorial and the tests.
    struct Parts {
        platform::Scale9Sprite* background = nullptr;
        ZubNode::ZubButton* tabBar = nullptr;
        platform::LayerColor* supporterTabBlind = nullptr;
        platform::Sprite* supporterTabLock = nullptr;
        platform::Sprite* petTabIcon = nullptr;
        platform::LayerColor* petTabBlind = nullptr;
        platform::Sprite* petTabLock = nullptr;
        platform::Sprite* zuvuvorTabIcon = nullptr;
        platform::LayerColor* zuvuvorTabBlind = nullptr;
        platform::Sprite* zuvuvorTabLock = nullptr;
        ZubNode::ZubLabel* deckNameLabel = nullptr;
        ZubNode::ZubSpriteButton* renameButton = nullptr;
        ZubNode::ZubSpriteButton* deckListButton = nullptr;
        CellUnit* petSlotCell = nullptr;
        CellUnit* zuvuvorSlotCell = nullptr;
        ZubNode::ZubSpriteButton* prevDeckButton = nullptr;
        ZubNode::ZubSpriteButton* nextDeckButton = nullptr;
        platform::SkeletonAnimation* scoreUpEffect = nullptr;
        platform::SkeletonAnimation* scoreUpEffect2 = nullptr;
        ZubNode::ZubLabel* slotCountLabel = nullptr;
        platform::Node* battleScoreNode = nullptr;
        platform::Sprite* battleScoreIcon = nullptr;
        ZubNode::ZubLabel* lastBattleScoreLabel = nullptr;
        ZubNode::ZubLabel* battleScoreLabel = nullptr;
        ZubNode::ZubSpriteButton* battleScoreTouch = nullptr;
        ZubNode::ZubSpriteButton* deckPassiveButton = nullptr;
        ZubNode::ZubSpriteButton* tabInfoButton = nullptr;
        platform::Scale9Sprite* listBackground = nullptr;
        platform::Scale9Sprite* sortBar = nullptr;
        platform::Node* tabGuideNode = nullptr;
        ZubNode::ZubLabel* tabGuideTitleLabel = nullptr;
        ZubNode::ZubLabel* tabGuideValueLabel = nullptr;
        ZubNode::ZubSpriteButton* filterButton = nullptr;
        ZubNode::ZubSpriteButton* sortOrderButton = nullptr;
        ZubNode::ZubSpriteButton* gradePointButton = nullptr;
        platform::ScrollView* listView = nullptr;
        platform::LayerColor* emptyListBlind = nullptr;
        ZubNode::ZubLabel* emptyListLabel = nullptr;
        ZubNode::ZubLabel* emptyListSubLabel = nullptr;
        platform::Scale9Sprite* selectPanel = nullptr;
        CellUnit* selectedCellPreview = nullptr;
        platform::LayerColor* equipButtonBlind = nullptr;
        TextButton* equipButton = nullptr;
        TextButton* infoButton = nullptr;
        PLayerColor* changeBlind = nullptr;
        ZubNode::ZubLabel* changeBlindLabel = nullptr;
        CellUnit* changeBlindCell = nullptr;
        ZubNode::ZubSpriteButton* changeBlindCloseButton = nullptr;
    };
    const Parts& getParts() const { return parts; }
    const platform::RefVector<ZubNode::ZubButtonItem>& getTabButtons() const { return tabButtons; }
    const platform::RefVector<platform::Scale9Sprite>& getDeckBackgrounds() const { return deckBackgrounds; }
    const platform::RefVector<CellUnit>& getUnitSlotCells() const { return unitSlotCells; }
    const platform::RefVector<CellUnit>& getSupporterSlotCells() const { return supporterSlotCells; }
    const platform::RefVector<platform::Sprite>& getSupporterSlotLocks() const { return supporterSlotLocks; }
    const platform::RefVector<CellUnit>& getListCells() const { return listCells; }
    const platform::RefVector<InfoCharacter>& getListEntries() const { return listEntries; }

    const char* getTypeName() const override { return "DeckView"; }

protected:
    DeckView() = default;
    ~DeckView() override;

    // One reference for a reply callback, which may never run: the view goes when the callback does.
    platform::RefPtr<DeckView> holdSelf() { return platform::RefPtr<DeckView>(this); }

    // A new view initialised, laid out for that size and autoreleased; null when it cannot init.
    template <class View>
    static View* made(View* view, const platform::Size& size) {
        if (!view->init()) {
            delete view;
            return nullptr;
        }
        view->initUI(size);
        view->autorelease();
        return view;
    }
    // The unit slot row emptied, shown and tappable.
    void resetUnitSlotCells();
    // The select panel's preview takes the cell's hero and marks.
    void fillPreview(CellUnit* cell);
    // The select panel shown next to the cell, the owned list scrolled to a list cell.
    void placeSelectPanel(CellUnit* cell, bool animate);
    // The checks every removal passes first, with their refusals: a shown record in the preview,
    // the content lock, the edit permission and, on the unit tab, more than one hero placed.
    bool unEquipAllowed();
    // The team position (from 1) of the tab's slots holding that id, 0 when none does. Given a
    // position, it answers it when that slot holds the id, else 0.
    int placedPosition(int tab, int id, int position = 0) const;

    // Construction steps (deck_view_layout.cpp). The first clears the go-to-town callback and
    // sizes the view to its background.
    void createBackground(const platform::Size& size);
    void createTabs();
    void createDeckInfo();
    void createDeck();
    void createSupporterDeck();
    void createScoreArea();
    void createSorting();
    void createScrollView();
    void createSelectPanel();
    // The change-mode blind of that size, over the list.
    void createChangeBlind(const platform::Size& blindSize);
    // The battle score's node, labels, icon, effects and touch area, centred there.
    void createScoreNode(const platform::Vec2& at);

    // The list order of the unit, supporter and creature tabs (deck_view_lists.cpp).
    void orderList(std::vector<InfoCharacter*> source, int tab);
    void resetListCells();
    // Sizes the list for that many entries and resets every cell.
    void prepareList(int count, bool touchable);
    // Shows entry i in list cell i at its grid place, unmarked; returns the cell.
    CellUnit* showListEntry(int index, InfoCharacter* record, bool enabled, bool pet);
    void placeListCell(CellUnit* cell, int index);
    // A hero's equipment holds a piece that can transcend.
    static bool hasTranscendablePiece(const InfoCharacter& hero);
    // The supporter list's guide line for k heroes at the slot-1 evolution, c of them counted.
    void setSupporterGuideText(int atEvolution, int counted);
    // Whether the hero stands in the deck's unit slots (ten for slot type 9).
    bool isInUnitSlots(int heroId) const;
    // Draws the placed heroes into a slot row; returns how many stand in it.
    int fillSlotRow(const platform::RefVector<CellUnit>& cells, std::vector<InfoUnit*> placed, bool gradePoints);
    // A supporter-list cell: taken when a supporter already, dimmed when in the unit slots or below
    // the least evolution. True when the hero counts for the guide line: not a supporter, and at
    // `countedFrom` evolution or above.
    bool drawSupporterCandidate(CellUnit* cell, const InfoCharacter& hero, int countedFrom);
    // The panel's buttons for a hero or creature: unequip when placed, equip when owned, else summon.
    void setEquipButtonFor(const CellUnit* cell, const InfoCharacter* record, bool placed);
    CellUnit* createSlotCell(int tag, void (DeckView::*handler)(CellUnit*), float x);
    // Sends a slot message and redraws after its reply (deck_view_slots.cpp).
    void sendUnitSlot(int updateType, int position, int id, bool placing);
    void sendSupporterSlot(int position, int heroId, bool placing);
    // Back to the deck the view shows, re-read from the player state.
    void redrawDeck();
    void addFloatingScore(int difference);
    // Counts the shown score to that value with its floating change; nothing when it is unchanged.
    void showBattleScore(int after);
    void setShownDeck(const DeckInfo* shown);

    std::function<void()> goTownCallback;
    int currentTab = TAB_UNIT;
    std::uint8_t slotType = 0;
    platform::Size viewSize;
    int deckInfoHeight = 70;
    int deckAreaHeight = 280;
    bool unitSortReversed = false;
    bool zuvuvorSortReversed = false;
    bool supporterSortReversed = false;
    // Kept by number, since the player state frees its decks when it reads them anew.
    int shownDeckIdx = kNoDeckShown;
    std::vector<int> usableSupporterIds;
    Parts parts;
    platform::RefVector<ZubNode::ZubButtonItem> tabButtons;
    platform::RefVector<platform::Scale9Sprite> deckBackgrounds;
    platform::RefVector<CellUnit> unitSlotCells;
    platform::RefVector<CellUnit> supporterSlotCells;
    platform::RefVector<platform::Sprite> supporterSlotLocks;
    platform::RefVector<CellUnit> listCells;
    platform::RefVector<InfoUnit> summonableUnits;
    platform::RefVector<InfoCharacter> listEntries;
    platform::RefVector<InfoMonster> summonableZuvuvors;
};
