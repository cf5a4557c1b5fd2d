#pragma once
// The three stored poses of an item: where it is picked up, in hand, and thrown to.

enum class ItemPosition { PickupPostion, HandPosition, ThrowPosition };
