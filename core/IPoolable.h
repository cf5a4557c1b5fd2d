#pragma once
// What a pooled object hears: when it is handed out, taken back, and first made.

namespace ObjectPool {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnInstantiated() = 0;
    virtual void OnDestroyed() = 0;
    virtual void OnPopulated() = 0;
};

}  // namespace ObjectPool
