#pragma once
#include <functional>
#include <string>

#include "platform/scene/node.h"

namespace platform {
class LayerColor;
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode
class InfoCharacter;
class InfoPet;

// The icon cell of one hero, creature or pet in the team screens: a frame button with the
// record's icon and level and the team marks over it. A cell drawn taken (or without a record)
// keeps its record but shows no icon, and the team screens do not select it.
class CellUnit : public platform::Node {
public:
    // Fixed at creation.
    enum Type : int {
        TYPE_PREVIEW = 0,
        TYPE_SLOT = 2,
        TYPE_LIST = 3,
        // The hero picker's cells.
        TYPE_SELECT = 4,
        TYPE_SUPPORTER = 5,
        TYPE_READ_ONLY = 6,
        TYPE_FORMATION = 7,
    };
    using ClickCallback = std::function<void(CellUnit*)>;

    // The scroll view, when given, limits the button's touches to its visible area. Null when the
    // cell cannot be built.
    static CellUnit* create(Type type, InfoCharacter* record, platform::ScrollView* scrollView,
                            ClickCallback callback);

    Type getType() const { return type; }
    // The hero or creature record, retained; null empties.
    void setInfo(InfoCharacter* record);
    InfoCharacter* getInfo() const { return record; }
    // The pet record shown while the pet flag is on, retained.
    void setInfoPet(InfoPet* pet);
    InfoPet* getInfoPet() const { return pet; }
    void setIsPet(bool on) { petCell = on; }
    bool getIsPet() const { return petCell; }
    // The record the cell stands for: the pet while the pet flag is on.
    InfoCharacter* getShownRecord() const;

    // Hides every mark, then draws the record unless taken.
    void redraw(bool taken);
    // Taken, or nothing to show.
    bool isTaken() const { return taken; }

    void isSupporter(bool on);
    bool isSupporter() const { return supporterMark; }
    void setGradePointOnOff(bool on);
    bool isGradePointShown() const;
    void setVisibleDimmed(bool on);
    void setDimmedText(const std::string& text);
    void setVisibleDimmedText(bool on);
    bool isDimmed() const;
    bool isDimmedTextVisible() const;
    const std::string& getDimmedText() const;
    void showBan();
    void hideBan();
    bool isBan() const;
    void showAlarm(bool on);
    bool isAlarm() const;

    // The up or down arrow over the icon (cell_unit_arrow.cpp): 1 up, -1 down, anything else hides.
    void setUpdownIcon(int direction);
    int getUpdownIcon() const { return updown; }

    ZubNode::ZubSpriteButton* getButton() const { return button; }
    platform::Sprite* getIcon() const { return icon; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }

    const char* getTypeName() const override { return "CellUnit"; }

protected:
    CellUnit() = default;
    ~CellUnit() override;

private:
    bool initCell(Type type, InfoCharacter* record, platform::ScrollView* scrollView, ClickCallback callback);
    void drawRecord(const InfoCharacter& shown);
    platform::Sprite* markSprite(platform::Sprite*& part, const char* file, int z);

    Type type = TYPE_LIST;
    ClickCallback clickCallback;
    InfoCharacter* record = nullptr;
    InfoPet* pet = nullptr;
    bool petCell = false;
    bool taken = true;
    bool supporterMark = false;
    ZubNode::ZubSpriteButton* button = nullptr;
    platform::Sprite* icon = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    platform::Sprite* supporterSprite = nullptr;
    platform::Sprite* gradePointBadge = nullptr;
    platform::Sprite* banMark = nullptr;
    platform::Sprite* alarm = nullptr;
    platform::LayerColor* dimLayer = nullptr;
    ZubNode::ZubLabel* dimLabel = nullptr;
    platform::Sprite* updownArrow = nullptr;
    int updown = 0;
};
