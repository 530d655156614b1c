/*
 * Finds a path over a bounded grid with the A* search. findPath keeps the nodes still to be
 * examined in one list and the examined ones in another, then follows parent links back from the
 * last node taken. The setters fill in the world size, blocked cells, step count and estimate that
 * the search reads but does not change. Cells are looked up by linear scans, so a search slows
 * down as the lists and the number of blocked cells grow.
 */
#include "toolkit/a_star.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace AStar {
namespace {

constexpr std::uint32_t kMaxCost = std::numeric_limits<std::uint32_t>::max();
constexpr unsigned kStraightSteps = 4;
constexpr std::uint32_t kStraightCost = 10;
constexpr std::uint32_t kDiagonalCost = 14;

// Callers form the sum in 64 bits, so a total past the 32-bit range arrives here whole and becomes
// kMaxCost.
std::uint32_t saturated(std::uint64_t cost) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(cost, kMaxCost));
}

}  // namespace

Vec2i Vec2i::operator+(const Vec2i& other) const {
    // Signed overflow is undefined, so the sum is taken unsigned: 2147483647 + 1 comes back as
    // -2147483648, which detectCollision rejects as negative.
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(other.x)),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(y) + static_cast<std::uint32_t>(other.y))};
}

Node::Node(Vec2i coordinates, Node* parent) : coordinates(coordinates), parent(parent) {}

std::uint32_t Node::getScore() const { return saturated(std::uint64_t{G} + H); }

Generator::Generator()
    : heuristic(&Heuristic::manhattan),
      // The first four are the straight steps; the order decides which of two equal paths is found.
      steps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}}},
      worldSize{0, 0},
      stepCount(kStraightSteps) {}

void Generator::setWorldSize(Vec2i size) { worldSize = size; }

// The diagonal steps are the last four entries of steps, so the count alone turns them on or off.
void Generator::setDiagonalMovement(bool enable) { stepCount = enable ? steps.size() : kStraightSteps; }

void Generator::setHeuristic(HeuristicFunction function) { heuristic = std::move(function); }

void Generator::addCollision(Vec2i cell) { collisions.push_back(cell); }

void Generator::removeCollision(Vec2i cell) {
    auto it = std::find(collisions.begin(), collisions.end(), cell);
    if (it != collisions.end()) collisions.erase(it);
}

void Generator::clearCollisions() { collisions.clear(); }

bool Generator::detectCollision(Vec2i cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= worldSize.x || cell.y >= worldSize.y) return true;
    return std::find(collisions.begin(), collisions.end(), cell) != collisions.end();
}

Node* Generator::findNodeOnList(const NodeSet& nodes, Vec2i cell) {
    for (const auto& node : nodes) {
        if (node->coordinates == cell) return node.get();
    }
    return nullptr;
}

CoordinateList Generator::findPath(Vec2i source, Vec2i target) const {
    NodeSet openSet;
    NodeSet closedSet;
    openSet.push_back(std::make_unique<Node>(source));
    Node* current = nullptr;

    while (!openSet.empty()) {
        auto currentIt = openSet.begin();
        for (auto it = openSet.begin(); it != openSet.end(); ++it) {
            if ((*it)->getScore() <= (*currentIt)->getScore()) currentIt = it;
        }
        current = currentIt->get();
        if (current->coordinates == target) break;

        // Moving the unique_ptr leaves the Node at its address, so current and the parent links to
        // it stay valid. The erase must come second, since it destroys the slot.
        closedSet.push_back(std::move(*currentIt));
        openSet.erase(currentIt);

        for (unsigned i = 0; i < stepCount; ++i) {
            const Vec2i next = current->coordinates + steps[i];
            if (detectCollision(next) || findNodeOnList(closedSet, next)) continue;
            const std::uint32_t cost = current->G + (i < kStraightSteps ? kStraightCost : kDiagonalCost);
            if (Node* known = findNodeOnList(openSet, next)) {
                if (cost < known->G) {
                    // Parent and G change together, or the path would not match its cost. H stays,
                    // as it depends only on the cell and the target.
                    known->parent = current;
                    known->G = cost;
                }
            } else {
                auto node = std::make_unique<Node>(next, current);
                node->G = cost;
                node->H = heuristic(next, target);
                openSet.push_back(std::move(node));
            }
        }
    }

    CoordinateList path;
    // The two lists own the nodes and free them on return, so the path copies coordinates. The
    // source has no parent, which ends the walk.
    for (const Node* node = current; node != nullptr; node = node->parent) path.push_back(node->coordinates);
    return path;
}

Vec2i Heuristic::getDelta(Vec2i a, Vec2i b) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
    // Two 32-bit coordinates can lie 4294967295 apart, so the difference needs 64 bits.
    const std::int64_t dx = std::llabs(std::int64_t{a.x} - b.x);
    const std::int64_t dy = std::llabs(std::int64_t{a.y} - b.y);
    return {static_cast<std::int32_t>(std::min(dx, kLargest)),
            static_cast<std::int32_t>(std::min(dy, kLargest))};
}

// Equals the cost of an unobstructed walk that uses straight steps only.
std::uint32_t Heuristic::manhattan(Vec2i a, Vec2i b) {
    const Vec2i delta = getDelta(a, b);
    return saturated(10 * (std::uint64_t(delta.x) + std::uint64_t(delta.y)));
}

std::uint32_t Heuristic::euclidean(Vec2i a, Vec2i b) {
    const Vec2i delta = getDelta(a, b);
    const double x = delta.x;
    const double y = delta.y;
    const double cost = 10.0 * std::sqrt(x * x + y * y);
    // The comparison comes before the cast, because converting a double beyond the range of the
    // integer type is undefined.
    return cost >= static_cast<double>(kMaxCost) ? kMaxCost : static_cast<std::uint32_t>(cost);
}

std::uint32_t Heuristic::octagonal(Vec2i a, Vec2i b) {
    const Vec2i delta = getDelta(a, b);
    const std::uint64_t dx = std::uint64_t(delta.x);
    const std::uint64_t dy = std::uint64_t(delta.y);
    // Each diagonal step replaces two straight ones and costs 14 instead of 20, hence the 6.
    // Deltas of 3 and 5 give 80 - 18 = 62, the same as three diagonal and two straight steps.
    return saturated(10 * (dx + dy) - 6 * std::min(dx, dy));
}

}  // namespace AStar
