// Order and membership of the open-set heap.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "player/Heap.h"
#include "player/Node.h"

namespace {

// Builds a node from the total the heap ranks by. G is derived as the difference, so Costed(20, 5)
// has G 15 and H 5, and G plus H gives back 20. Heap tests need F and H alone, so nothing else of
// the node is set.
Node Costed(int f, int h) {
    Node n;
    n.GCost = f - h;
    n.HCost = h;
    return n;
}

// Empties the heap and returns the items in removal order. The pointers refer to the caller's
// nodes, which must outlive the result.
std::vector<Node*> Drain(Heap<Node>& heap) {
    std::vector<Node*> out;
    while (heap.Count() > 0) out.push_back(heap.RemoveFirst());
    return out;
}

struct OrderCase {
    const char* name;
    std::vector<std::pair<int, int>> fh;  // added in this order
    std::vector<int> expected;            // positions of the added items, in removal order
};

class HeapOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(HeapOrder, RemoveFirstGivesLowestFThenLowestHAndKeepsArrivalForTies) {
    std::vector<Node> nodes;
    // All nodes are created before any address is taken. The heap keeps pointers, and a later
    // push_back could move the vector's storage and leave them dangling.
    for (auto [f, h] : GetParam().fh) nodes.push_back(Costed(f, h));
    Heap<Node> heap(static_cast<int>(nodes.size()));
    for (Node& n : nodes) heap.Add(&n);
    std::vector<int> order;
    // Subtracting the start of the array turns a pointer back into the item's position, which also
    // tells apart nodes of equal cost.
    for (Node* n : Drain(heap)) order.push_back(static_cast<int>(n - nodes.data()));
    EXPECT_EQ(order, GetParam().expected);
}

// In the first case the two items with F 20 leave before the one with F 30, and H 5 goes before H
// 10, giving 1, 2, 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeapOrder,
    ::testing::Values(OrderCase{"HBreaksFTies", {{30, 10}, {20, 5}, {20, 10}}, {1, 2, 0}},
                      OrderCase{"EqualRanksLeaveInArrivalOrder", {{20, 5}, {20, 5}}, {0, 1}},
                      OrderCase{"Descending", {{50, 0}, {40, 0}, {30, 0}, {20, 0}}, {3, 2, 1, 0}},
                      OrderCase{"Single", {{7, 7}}, {0}}),
    [](const auto& info) { return info.param.name; });

TEST(Heap, RandomAddsAndRemovalsComeOutSortedByFThenH) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 rng(seed);
        std::vector<Node> nodes(200);
        for (Node& n : nodes)
            n = Costed(static_cast<int>(rng() % 50) + 20, static_cast<int>(rng() % 20));
        // F spans just 50 values and H 20, so 200 nodes produce many ties. H stays below 20 and F
        // starts at 20, which keeps G positive.
        Heap<Node> heap(200);
        std::vector<Node*> out;
        // Interleaved: take one out after every third add.
        for (size_t i = 0; i < nodes.size(); ++i) {
            heap.Add(&nodes[i]);
            // Removing in between makes the heap refill slots while it grows. Those 66 items are
            // not checked for order, as a cheaper node may arrive after one has left.
            if (i % 3 == 2) out.push_back(heap.RemoveFirst());
        }
        const std::vector<Node*> rest = Drain(heap);
        // CompareTo is positive when the left item ranks better, that is, costs less, so
        // neighbours in removal order must give zero or more.
        for (size_t i = 1; i < rest.size(); ++i)
            EXPECT_GE(rest[i - 1]->CompareTo(*rest[i]), 0) << "seed " << seed << " at " << i;
        EXPECT_EQ(out.size() + rest.size(), nodes.size());
    }
}

TEST(Heap, UpdateAfterACostFallMovesTheItemTowardTheRootAndNeverDown) {
    std::vector<Node> nodes{Costed(10, 0), Costed(20, 0), Costed(30, 0), Costed(40, 0)};
    Heap<Node> heap(4);
    for (Node& n : nodes) heap.Add(&n);
    nodes[3].GCost = 5;  // F 5: now the best
    // The heap does not watch costs, so it must be told of the change. F 5 beats the root's 10 and
    // the item climbs from the bottom to slot 0.
    heap.Update(&nodes[3]);
    EXPECT_EQ(nodes[3].Index, 0);

    nodes[3].GCost = 100;  // a rise is not the heap's business: Update leaves it at the root
    heap.Update(&nodes[3]);
    EXPECT_EQ(nodes[3].Index, 0);
    EXPECT_EQ(heap.RemoveFirst(), &nodes[3]);
    // Removing the misplaced root restores the order: F 10 comes next, as the rest were never
    // disturbed.
    EXPECT_EQ(heap.RemoveFirst(), &nodes[0]);
}

TEST(Heap, ContainsComparesTheItemInItsOwnSlot) {
    std::vector<Node> nodes{Costed(10, 0), Costed(20, 0), Costed(30, 0)};
    Heap<Node> heap(3);
    for (Node& n : nodes) heap.Add(&n);
    EXPECT_EQ(heap.RemoveFirst(), &nodes[0]);
    // nodes[0] still says slot 0, which now holds another item.
    EXPECT_FALSE(heap.Contains(&nodes[0]));
    EXPECT_TRUE(heap.Contains(&nodes[1]));
    EXPECT_TRUE(heap.Contains(&nodes[2]));
    EXPECT_FALSE(heap.Contains(nullptr));

    EXPECT_EQ(heap.RemoveFirst(), &nodes[1]);
    EXPECT_EQ(heap.RemoveFirst(), &nodes[2]);
    EXPECT_EQ(heap.Count(), 0);
    EXPECT_TRUE(heap.Contains(&nodes[2])) << "the vacated root keeps the last item";

    // Clear has to empty the slots and not just reset the count, or the stale root would still
    // match.
    heap.Clear();
    EXPECT_FALSE(heap.Contains(&nodes[2])) << "a cleared heap is as good as a new one";
    Node stranger = Costed(1, 1);
    // A node that was never added claims a slot within capacity. The slot is empty, so its index
    // alone must not make it a member.
    stranger.Index = 2;
    EXPECT_FALSE(heap.Contains(&stranger));
}

}  // namespace
