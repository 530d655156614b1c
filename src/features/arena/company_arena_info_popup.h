#pragma once
#include <array>
#include <string>

#include "net/messages/packet_manager_guild_arena.h"
#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellUnit;
class InfoUnit;

// Another guild's guild-arena record, opened from its ranking row: its name and emblem, grade,
// rank and points, and its three teams of up to ten heroes. It shows itself only once the record
// has arrived; a tap on a hero reads it in detail into the hero window.
class CompanyArenaInfoPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "CompanyArenaInfoPopup";
    static constexpr int kTeams = 3;
    static constexpr int kTeamSlots = 10;

    // The record of `guild` (the ranking passes 0 as `second`) with the guild's three emblem
    // parts; autoreleased, null when it cannot be made.
    static CompanyArenaInfoPopup* create(int guild, int second, int logo0, int logo1, int logo2);
    ~CompanyArenaInfoPopup() override;

    void initUI() override;
    // Reads the record; the popup shows when it has arrived.
    void showPopup() override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) override {}
    void onClick_Hero(CellUnit* cell);

    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    platform::Sprite* getEmblem(int layer) const { return emblem.at(static_cast<std::size_t>(layer)); }
    platform::Sprite* getGradeIcon() const { return gradeIcon; }
    ZubNode::ZubLabel* getGradeLabel() const { return gradeLabel; }
    ZubNode::ZubLabel* getRankLabel() const { return rankLabel; }
    ZubNode::ZubLabel* getPointsLabel() const { return pointsLabel; }
    ZubNode::ZubLabel* getRecordLabel() const { return recordLabel; }
    platform::ScrollView* getListView() const { return listView; }
    // Team 1 to 3; slot 1 to 10 is entry slot - 1.
    const platform::RefVector<CellUnit>& getCells(int team) const { return cells.at(static_cast<std::size_t>(team - 1)); }

    const char* getTypeName() const override { return kName; }

protected:
    CompanyArenaInfoPopup() = default;

private:
    void buildTeams(float width);

    int guild = 0;
    int second = 0;
    std::array<int, 3> logos{};
    // What the record reply holds for the popup: the guild's name, its three record counts, its
    // guild-arena grade, rank and points.
    struct Record {
        std::string name;
        std::array<int, 3> counts{};
        int grade = 0;
        int rank = 0;
        unsigned int points = 0;
    };
    Record record;
    PacketManager::GuildArena::TeamsMap teams;
    InfoUnit* detailHero = nullptr;

    ZubNode::ZubLabel* nameLabel = nullptr;
    std::array<platform::Sprite*, 3> emblem{};
    platform::Sprite* gradeIcon = nullptr;
    ZubNode::ZubLabel* gradeLabel = nullptr;
    ZubNode::ZubLabel* rankLabel = nullptr;
    ZubNode::ZubLabel* pointsLabel = nullptr;
    ZubNode::ZubLabel* recordLabel = nullptr;
    platform::ScrollView* listView = nullptr;
    std::array<platform::RefVector<CellUnit>, kTeams> cells;
};
