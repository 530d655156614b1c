#pragma once
#include <array>
#include <functional>
#include <utility>

#include "data/e_equip_core.h"
#include "data/rewards/struct_reward.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class GradeStar;
class InfoCharacter;
class InfoEquip;
class InfoEquipDataChip;
class InfoItem;
class InfoPet;

// The square icon cell of one thing the player holds or receives: a frame button with the icon,
// the count and the optional markers on it. Its size is the frame picture's. Optional parts are
// made when first shown and afterwards only hidden, since lists make cells in bulk.
class CellItem : public platform::Node {
public:
    // Fixed at creation.
    enum E_CELLITEMTYPE : int {
        // Counts come from the player state at each draw.
        CELLITEM_OWNED = 0,
        // Counts stay as given; an equipment record is the cell's own copy.
        CELLITEM_REWARD = 1,
        // The count is a required amount, coloured by what the player holds.
        CELLITEM_COST = 2,
    };

    using ClickCallback = std::function<void(CellItem*)>;

    // The scroll view, when given, limits the button's touches to its visible area. The callback
    // replaces the information popup on click. Null when the cell cannot be built.
    static CellItem* create(E_CELLITEMTYPE kind, platform::ScrollView* scrollView, ClickCallback callback);
    // Owners that lend the cell's tap to another screen swap it here; empty brings back the
    // information popup.
    void setClickCallback(ClickCallback callback) { clickCallback = std::move(callback); }

    // --- Content (cell_item.cpp); each setter clears first, a null record only clears ---

    void initInfo();
    void setReward(const StructReward& reward, bool redraw);
    // Type 0 empties the cell. Type 5 shows the equipment table record of the index, without a
    // count; an index the table lacks empties the cell.
    void setReward(int type, int index, int count);
    void setInfo(InfoItem* item, int count);
    void setInfo(InfoEquip* equip);
    void setInfo(InfoCharacter* character, int count);
    // The reserved number is taken off what the player holds.
    void setInfo(InfoEquipDataChip* chip, int reserved);

    InfoEquip* getInfoEquip();
    InfoItem* getInfoItem();
    InfoCharacter* getInfoCharacter();
    InfoPet* getInfoPet();
    InfoEquipDataChip* getInfoDataChip();
    // Whether the player holds the shown count of an item; true for everything else.
    bool isEnough() const;

    // --- Drawing (cell_item_draw.cpp) ---

    // A non-zero slot (E_EQUIPMENTINDEX) draws that empty equipment slot instead of the content.
    void drawInfo(int slot = 0);
    void drawCount();

    // --- Markers and the click (cell_item_markers.cpp, cell_item_click.cpp) ---

    // Without force the lock shows only for locked equipment and held data chips.
    void showLock(bool show, bool force);
    void showCore(bool show, InfoEquip* unused);
    void showBlind(bool show);
    void showClass(bool show, int unused, int classType);
    void showGradePoint(bool show);
    void showAlarm(bool show);
    void showGrade(bool show, int grade, EQUIP_CORE core);
    void showSelect(bool show, bool force);
    void setSelect(bool selected);
    void showIsEquip(bool show);
    void showBgSpine(bool show);
    void showInfoIcon(bool show);
    void showSocket(bool show);
    void showConditionLv(bool show);
    // 1 up, -1 down, anything else hides.
    void setUpdownIcon(int direction);
    void showReinforce(bool show);
    void showShineBg(bool show);
    void showEquipIcon(bool show);
    // The plus greys the cell; hiding it takes the grey away.
    void showEmptyMaterial(bool show);
    void setShaderGray();
    void removeShader();

    virtual void onClick_ItemInfo(ZubNode::ZubButtonItem* sender);

    const StructReward& getReward() const { return reward; }
    int getRewardType() const { return reward.type; }
    int getRewardIndex() const { return reward.index; }
    int getRewardCount() const { return reward.count; }
    E_CELLITEMTYPE getKind() const { return kind; }
    bool getSelect() const { return selectState; }
    ZubNode::ZubSpriteButton* getButton() const { return button; }
    platform::Sprite* getIcon() const { return icon; }
    // Null when the count font is missing.
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }

    // The optional parts, null until first made.
    struct Parts {
        platform::Sprite* shineBg = nullptr;
        platform::Sprite* zuvuvorOutline = nullptr;
        platform::Sprite* zuvuvorRarity = nullptr;
        platform::SkeletonAnimation* costume = nullptr;
        platform::Sprite* sealFrame = nullptr;
        platform::Sprite* chipEffect = nullptr;
        platform::Sprite* lock = nullptr;
        platform::Sprite* core = nullptr;
        platform::Sprite* blind = nullptr;
        platform::Sprite* chipBlind = nullptr;
        platform::Sprite* classBadge = nullptr;
        platform::Node* gradeHolder = nullptr;
        platform::Sprite* gradeFlag = nullptr;
        platform::Label* gradeLabel = nullptr;
        platform::Sprite* alarm = nullptr;
        GradeStar* grade = nullptr;
        platform::Sprite* selectFrame = nullptr;
        platform::Sprite* selectCheck = nullptr;
        platform::Sprite* equipped = nullptr;
        platform::SkeletonAnimation* bgSpine = nullptr;
        platform::Sprite* infoButton = nullptr;
        std::array<platform::Sprite*, 2> socketPlate{};
        std::array<platform::Sprite*, 2> socketIcon{};
        platform::Label* conditionLv = nullptr;
        platform::Sprite* arrow = nullptr;
        platform::Sprite* equipBadge = nullptr;
        platform::Sprite* emptyPlus = nullptr;
    };
    const Parts& getParts() const { return parts; }

    const char* getTypeName() const override { return "CellItem"; }

protected:
    CellItem() = default;
    ~CellItem() override;
    // Kinds of cell with their own taps build themselves through it.
    bool initCell(E_CELLITEMTYPE kind, platform::ScrollView* scrollView, ClickCallback callback);
    const ClickCallback& getClickCallback() const { return clickCallback; }

private:
    void clearContent();
    void dropEquipCopy();
    // Borrowed, or copied in a reward cell.
    void cacheEquip(InfoEquip* record);
    void storeReward(const StructReward& reward, bool redraw);
    // The parts of drawInfo.
    void resetMarkers();
    void drawFrameAndMarkers();
    void drawEquipment();
    void drawCostume();
    void drawRewardIcon();
    void drawZuvuvor();
    void drawDataChip();
    void drawSeal();
    void removeSeal();
    void drawSockets();
    // What the player holds of the shown reward, for the cost colour.
    std::uint32_t heldAmount();
    platform::Sprite* makeMarker(const char* file, int zOrder);

    E_CELLITEMTYPE kind = CELLITEM_OWNED;
    ClickCallback clickCallback;
    StructReward reward;
    InfoEquip* equip = nullptr;
    // Set while `equip` is the cell's own copy, which it holds one reference to.
    bool ownsEquip = false;
    InfoItem* item = nullptr;
    InfoCharacter* hero = nullptr;
    InfoPet* pet = nullptr;
    InfoEquipDataChip* chip = nullptr;
    bool selectState = false;
    ZubNode::ZubSpriteButton* button = nullptr;
    platform::Sprite* icon = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    Parts parts;
};
