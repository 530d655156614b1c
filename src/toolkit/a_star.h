#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Grid path search for the battle's auto-move. Costs are integers scaled by 10: a straight step
// costs 10, a diagonal one 14.
namespace AStar {

struct Vec2i {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const Vec2i& other) const = default;
    // Wraps instead of overflowing: a wrapped cell is far outside any world, so it is blocked.
    Vec2i operator+(const Vec2i& other) const;
};

using HeuristicFunction = std::function<std::uint32_t(Vec2i cell, Vec2i target)>;
using CoordinateList = std::vector<Vec2i>;

struct Node {
    explicit Node(Vec2i coordinates, Node* parent = nullptr);
    // Saturates rather than wrapping, so a huge estimate never looks cheap.
    std::uint32_t getScore() const;

    std::uint32_t G = 0;
    std::uint32_t H = 0;
    Vec2i coordinates;
    Node* parent;
};

// Nodes in the order they were created: ties between equal scores go to the node created last.
using NodeSet = std::vector<std::unique_ptr<Node>>;

class Generator {
public:
    Generator();

    void setWorldSize(Vec2i size);
    void setDiagonalMovement(bool enable);
    void setHeuristic(HeuristicFunction function);
    void addCollision(Vec2i cell);
    // Removes one entry only; a cell added twice stays blocked.
    void removeCollision(Vec2i cell);
    void clearCollisions();

    // From the target back to the source, both included. An unreachable target gives the path
    // from the last cell examined back to the source; the source itself is never tested.
    CoordinateList findPath(Vec2i source, Vec2i target) const;
    // Cells outside the world are blocked.
    bool detectCollision(Vec2i cell) const;

private:
    static Node* findNodeOnList(const NodeSet& nodes, Vec2i cell);

    HeuristicFunction heuristic;
    std::array<Vec2i, 8> steps;
    CoordinateList collisions;
    // Every cell is blocked until the caller sets the size.
    Vec2i worldSize;
    unsigned stepCount;
};

// Estimates, saturating at the largest unsigned 32-bit cost.
class Heuristic {
public:
    Heuristic() = delete;

    // Saturates at the largest int for cells further apart than an int can hold.
    static Vec2i getDelta(Vec2i a, Vec2i b);
    static std::uint32_t manhattan(Vec2i a, Vec2i b);
    // Truncated: a diagonal of 1, 1 gives 14.
    static std::uint32_t euclidean(Vec2i a, Vec2i b);
    static std::uint32_t octagonal(Vec2i a, Vec2i b);
};

}  // namespace AStar
