#pragma once
// The toy in the hand, shared by both kinds of room toy: each toy id indexes the controller's
// hand and room models, and an id with no hand model is refused rather than read past.

class ReferenceManager;

class ToyHands {
public:
    // Whether toy `id` has a hand model; logs the scene fault when it has none.
    static bool Holds(const ReferenceManager& house, int id);
    // Shows toy `id`'s hand model and makes it the selected toy.
    static void Take(ReferenceManager& house, int id);
    // Puts the selected toy back in the room, then takes toy `id`.
    static void Swap(ReferenceManager& house, int id);
};
