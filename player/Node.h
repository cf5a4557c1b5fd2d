#pragma once
// One cell of the walkability grid, also carrying the values of the last A* search.
// Its small operations stay inline: the search calls them for every cell it touches.

#include <algorithm>
#include <cstdlib>

#include <glm/glm.hpp>

class Node {
public:
    Node() = default;
    Node(bool isWalkable, const glm::vec3& worldPosition, int gridX, int gridY, int penalty)
        : WorldPosition(worldPosition),
          IsWalkable(isWalkable),
          GridX(gridX),
          GridY(gridY),
          Penalty(penalty) {}

    int Index = 0;  // slot in the open-set heap
    Node* Parent = nullptr;
    glm::vec3 WorldPosition{0};
    bool IsWalkable = false;
    int GridX = 0, GridY = 0;
    int GCost = 0, HCost = 0;
    int Penalty = 0;

    int FCost() const { return GCost + HCost; }

    // Octile distance in grid steps: 10 per straight step, 14 per diagonal one.
    int GetDistance(const Node& target) const {
        const int dx = std::abs(GridX - target.GridX), dy = std::abs(GridY - target.GridY);
        const int diagonal = std::min(dx, dy);
        return 14 * diagonal + 10 * (std::max(dx, dy) - diagonal);
    }

    // Positive when this node leaves the heap first: lower F cost, then lower H cost.
    int CompareTo(const Node& other) const {
        const unsigned long long key = HeapKey(), otherKey = other.HeapKey();
        return key < otherKey ? 1 : key > otherKey ? -1 : 0;
    }

    // The heap's rank key: F cost, then H cost, both lower first (costs are never negative).
    unsigned long long HeapKey() const {
        return static_cast<unsigned long long>(static_cast<unsigned>(FCost())) << 32 |
               static_cast<unsigned>(HCost);
    }
};
