/// A component whose opacity an animation can set without knowing what it is.
#pragma once

namespace engine {

class Fadable {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~Fadable() = default;
};

}  // namespace engine
