#pragma once
#include "toolkit/hook_slots.h"
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace platform {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButton;
class ZubButtonItem;
class ZubSprite;
}  // namespace ZubNode
class Character;

// The field HUD's damage meter: the player's team ranked by damage sent (or per second of meter
// time), redrawn every second while open. Each redraw on the open field also copies the tallies
// into the player state's five meter records, one per deck slot, so that they outlive the team.
class DamageMeter : public platform::Node {
public:
    static constexpr int kRows = 5;
    static constexpr float kRedrawInterval = 1.0f;
    static constexpr const char* kRedrawKey = "damageMeterDraw";

    // What the statistics button opens: the full popup over both teams, the field type given.
    using StatisticsOpener = std::function<void(std::vector<Character*>& left, std::vector<Character*>& right,
                                                int fieldType)>;
    static void SetStatisticsOpener(StatisticsOpener opener);
    static void ListHooks(HookSlots& into);
    // Opens the popup over the two lists; logged and skipped while no screen registered one.
    static void OpenStatistics(std::vector<Character*>& left, std::vector<Character*>& right, int fieldType);

    static DamageMeter* create();
    bool init() override;
    void initUI();

    void schedulerDraw(float dt);
    // One row: hero 0 hides it.
    void changeData(int row, int heroId, double value, float percentOfTop, float percentOfTotal);
    void show();
    void hide();
    void toggleShow();
    void onClick_View(platform::Ref* sender);
    // Asks before every tally is cleared.
    void onClick_Init(platform::Ref* sender);
    // The mode buttons: total damage or damage per second.
    void selectMode(bool dps);
    void openStatistics();
    // The reset's confirmed step: the five records and every member's tallies to 0, then a redraw.
    void resetAll();

    bool isOpen() const;
    bool getIsDpsMode() const { return isDpsMode != 0; }
    int getRedraws() const { return redraws; }
    const std::string& getArrowFrame() const { return arrowFrame; }

    const char* getTypeName() const override { return "DamageMeter"; }

    ZubNode::ZubButtonItem* viewButton = nullptr;
    ZubNode::ZubButtonItem* resetButton = nullptr;
    ZubNode::ZubButtonItem* totalButton = nullptr;
    ZubNode::ZubButtonItem* dpsButton = nullptr;
    ZubNode::ZubButtonItem* statisticsButton = nullptr;
    platform::Scale9Sprite* panel = nullptr;
    platform::Label* titleLabel = nullptr;
    std::array<ZubNode::ZubSprite*, kRows> gauges{};
    std::array<platform::Sprite*, kRows> icons{};
    std::array<platform::Label*, kRows> valueLabels{};
    std::array<std::uint32_t, kRows> shownHeroIds{};

protected:
    DamageMeter() = default;

private:
    // The copy into the player state, on the open field only.
    void saveRecords() const;
    void loadIcon(int row, int heroId);
    void setArrow(bool open);

    std::int32_t isDpsMode = 0;
    int redraws = 0;
    std::string arrowFrame;
};
