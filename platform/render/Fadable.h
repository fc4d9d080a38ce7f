/// A component whose opacity an animation can set without knowing what it is.
#pragma once

namespace engine {

class Fadable {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

    /// Whether its alpha also holds for all that is drawn below its object.
    virtual bool FadesChildren() const { return false; }

protected:
    ~Fadable() = default;
};

}  // namespace engine
