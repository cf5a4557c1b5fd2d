#pragma once
// The granny's state: seated and staying, or walking between her places.

enum class MoveState { IDLE = 0, PATROLLING = 1 };
