/*
 * Estimates the distance between two grid cells in whole numbers and ranks two nodes by cost.
 */
#include "player/Node.h"

#include <algorithm>
#include <cstdlib>

int Node::GetDistance(const Node& target) const {
    const int dx = std::abs(GridX - target.GridX);
    const int dy = std::abs(GridY - target.GridY);
    // For dx 5 and dy 2, 2 diagonal and 3 straight steps give 28 + 30 = 58.
    const int diagonal = std::min(dx, dy);
    return 14 * diagonal + 10 * (std::max(dx, dy) - diagonal);
}

int Node::CompareTo(const Node& other) const {
    if (FCost() != other.FCost()) return FCost() < other.FCost() ? 1 : -1;
    if (HCost != other.HCost) return HCost < other.HCost ? 1 : -1;
    return 0;
}
