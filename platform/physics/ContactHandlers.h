/// What a component derives from, besides `Component`, to hear of its object's colliders. The calls come after the
/// world's step, to running components on the collider's object and on its body's. A handler may destroy anything.
#pragma once

namespace engine {

class Collider;

class ContactBeginHandler {
public:
    /// Also when a body turns dynamic, or a collider comes back on, where it already stood. Passing through a one-way
    /// collider is no contact, and a kinematic body has contacts only with dynamic ones.
    virtual void OnContactBegin(Collider& other) = 0;

protected:
    ~ContactBeginHandler() = default;
};

class ContactStayHandler {
public:
    /// After every step that ends with the two in contact.
    virtual void OnContactStay(Collider& other) = 0;

protected:
    ~ContactStayHandler() = default;
};

class TriggerEnterHandler {
public:
    /// Both the trigger's side and the side that entered hear of it, whether they have bodies or not.
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerEnterHandler() = default;
};

}  // namespace engine
