#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "arena_generated.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// One opponent row of the new arena hub, 650 by 120: a check box (or, once fought, the result
// mark), the portrait, nickname and guild, an info button that opens the opponent's team, and the
// grade icon with the points. Its origin is its top centre.
class TownNewArenaEnemyCell : public platform::Node {
public:
    static constexpr float kWidth = 650.0f;
    static constexpr float kHeight = 120.0f;
    // (the row is being ticked, user name, slot index, user index)
    using SelectCallback = std::function<void(bool, const std::string&, std::uint32_t, std::uint32_t)>;

    static TownNewArenaEnemyCell* create();
    bool init() override;

    // Fills the row from an opponent entry: slot index, already fought, how it ended, the player.
    void setData(int idx, bool fought, std::int8_t finishType,
                 const GameWeb::Document::Protocol::Definition::proto_userArenaRankingInfo_v4* info);
    void onClick_CheckBox(ZubNode::ZubButtonItem* sender);
    void onClick_Info(ZubNode::ZubButtonItem* sender);
    // The tick shows only while the check box does.
    void setSelect(bool selected);
    bool isSelectable() const;
    bool isSelect() const;

    virtual std::uint32_t getIdx() const { return idx; }
    virtual void setIdx(std::uint32_t value) { idx = value; }
    virtual std::uint32_t getUserIdx() const { return userIdx; }
    virtual void setUserIdx(std::uint32_t value) { userIdx = value; }
    virtual const std::string& getUserName() const { return userName; }
    virtual void setUserName(const std::string& value) { userName = value; }
    virtual const SelectCallback& getSelectCallback() const { return selectCallback; }
    virtual void setSelectCallback(SelectCallback callback) { selectCallback = std::move(callback); }

    int getPoints() const { return points; }
    int getRank() const { return rank; }
    int getGradeIdx() const { return gradeIdx; }
    const std::array<int, 3>& getRecord() const { return record; }

    const char* getTypeName() const override { return "TownNewArenaEnemyCell"; }

    ZubNode::ZubSpriteButton* checkBox = nullptr;
    platform::Sprite* checkIcon = nullptr;
    platform::Sprite* resultMark = nullptr;
    platform::Sprite* portrait = nullptr;
    platform::Label* nameLabel = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    std::array<platform::Sprite*, 3> emblems{};
    platform::Label* guildLabel = nullptr;
    platform::Sprite* gradeIcon = nullptr;
    ZubNode::ZubLabel* pointsLabel = nullptr;

protected:
    TownNewArenaEnemyCell() = default;

private:
    std::uint32_t idx = 0;
    std::uint32_t userIdx = 0;
    std::string userName;
    int points = 0;
    int rank = 0;
    std::array<int, 3> record{};
    int gradeIdx = 0;
    SelectCallback selectCallback;
};
