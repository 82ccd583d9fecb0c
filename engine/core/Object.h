// Base of everything that lives in a scene (game objects and components): a name and
// a shared life token through which weak handles and notifications learn that the
// object has been destroyed.
#pragma once

#include <memory>
#include <string>

namespace engine {

/// Shared between an object and every handle to it. `alive` turns false the moment the
/// object is destroyed (its memory is released at the end of the frame).
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once Destroy() has been called on this object (or on its game object).
    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return _life; }
    /// A number unique over the run, increasing in creation order.
    std::uint64_t InstanceId() const { return _instanceId; }

    /// Marks the object destroyed now and frees it at the end of the frame.
    static void Destroy(Object* object);
    /// Destroys the object after `delaySeconds` of game time.
    static void Destroy(Object* object, float delaySeconds);

protected:
    friend class World;
    /// Called by Destroy(); game objects and components do their own bookkeeping.
    virtual void MarkDestroyed();
    void KillToken() { _life->alive = false; }

private:
    std::shared_ptr<LifeToken> _life;
    std::uint64_t _instanceId;
};

}  // namespace engine
