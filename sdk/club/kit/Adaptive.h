/// Small components that adapt a club screen to the shape of the device: they interpolate sizes, scales, positions
/// and font sizes between the narrowest and the widest screens, and match or fill the sizes of other rectangles.
/// Each does nothing while one of its references is missing.
#pragma once

#include "platform/base/Event.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"

namespace ombrelo::club {

/// Recomputes when the camera's aspect (width over height) changes, or the screen turns.
template <class Value>
class AspectInterpolator : public engine::Component {
public:
    float narrowestAspect = 1;
    float widestAspect = 1;

    /// From 0 at the widest aspect to 1 at the narrowest; 0 when the two are the same.
    static float Share(float aspect, float narrowest, float widest) {
        if (narrowest == widest) return 0;
        return engine::Clamp01((aspect - widest) / (narrowest - widest));
    }

protected:
    virtual Value AtNarrowest() const = 0;
    virtual Value AtWidest() const = 0;
    virtual bool HasTarget() const = 0;
    virtual void Apply(Value value) = 0;

    void OnCreate() override { m_cam = engine::Camera::Main(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Camera> m_cam;
    float m_previousAspect = 0;
};

class SizeDeltaBasedOnAspectRatio : public AspectInterpolator<engine::Vec2> {
public:
    engine::Ref<engine::RectTransform> targetTransform;
    engine::Vec2 sizeDeltaAtNarrowestResolution{};
    engine::Vec2 sizeDeltaAtWidestResolution{};
    bool affectHeight = true;
    bool affectWidth = true;

protected:
    engine::Vec2 AtNarrowest() const override { return sizeDeltaAtNarrowestResolution; }
    engine::Vec2 AtWidest() const override { return sizeDeltaAtWidestResolution; }
    bool HasTarget() const override { return bool(targetTransform); }
    void Apply(engine::Vec2 value) override;
};

class AspectRatioScaler : public AspectInterpolator<float> {
public:
    engine::Ref<engine::Object> targetTransform;
    float scaleAtNarrowestResolution = 1;
    float scaleAtWidestResolution = 0.6f;
    bool x = true, y = true, z = true;
    engine::Event<> onScaleChanged;

protected:
    float AtNarrowest() const override { return scaleAtNarrowestResolution; }
    float AtWidest() const override { return scaleAtWidestResolution; }
    bool HasTarget() const override { return bool(targetTransform); }
    void Apply(float value) override;
    void OnCreate() override;

private:
    engine::Vec3 m_initialScale{1};
};

class AspectPositionInterpolator : public AspectInterpolator<engine::Vec2> {
public:
    engine::Ref<engine::RectTransform> targetTransform;
    engine::Vec2 positionAtNarrowestResolution{};
    engine::Vec2 positionAtWidestResolution{};
    bool affectX = true, affectY = true;

protected:
    engine::Vec2 AtNarrowest() const override { return positionAtNarrowestResolution; }
    engine::Vec2 AtWidest() const override { return positionAtWidestResolution; }
    bool HasTarget() const override { return bool(targetTransform); }
    void Apply(engine::Vec2 value) override;
};

class TextFontSizeBasedOnAspectRatio : public AspectInterpolator<float> {
public:
    engine::Ref<engine::Label> targetText;
    float sizeAtNarrowestResolution = 100;
    float sizeAtWidestResolution = 100;

protected:
    float AtNarrowest() const override { return sizeAtNarrowestResolution; }
    float AtWidest() const override { return sizeAtWidestResolution; }
    bool HasTarget() const override { return bool(targetText); }
    void Apply(float value) override;
};

/// Its own width or height follows a reference rectangle's; from the first turn of the screen on, every frame.
class MatchSize : public engine::Component {
public:
    engine::Ref<engine::RectTransform> referenceRect;

    void Execute() { UpdateSize(); }

protected:
    virtual void Match(engine::RectTransform& own, const engine::RectTransform& reference) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { UpdateSize(); }
    void OnFrame() override;
    void UpdateSize();

    bool m_updateNextFrame = false;
    bool m_updatedNextFrame = true;
};

class MatchWidth : public MatchSize {
protected:
    void Match(engine::RectTransform& own, const engine::RectTransform& reference) override;
};

class MatchHeight : public MatchSize {
protected:
    void Match(engine::RectTransform& own, const engine::RectTransform& reference) override;
};

/// On request only.
class MatchSizeDelta : public engine::Component {
public:
    engine::Ref<engine::RectTransform> target;
    engine::Ref<engine::RectTransform> reference;

    void Execute();
};

/// As large as its targets together, within bounds, on its own rectangle or as a layout's preferred size.
class MinMaxRectSizeBasedOnTargets : public engine::Component {
public:
    bool isLayoutElement = false;
    bool height = true;
    bool width = false;
    bool checkIfActiveRT = false;
    engine::Ref<engine::RectTransform> local;
    engine::Ref<engine::LayoutElement> layoutElement;
    engine::Refs<engine::RectTransform> targets;
    float minHeight = 200, maxHeight = 750, minWidth = 200, maxWidth = 200;
    engine::Insets padding{0};

    void AddTargetRectTransform(engine::RectTransform& rect);
    void RemoveTargetRectTransform(const engine::RectTransform& rect);

    /// What the targets add up to, within the bounds.
    engine::Vec2 FinalSize() const;

private:
    void OnFrame() override;
};

/// Hangs below all its targets, whose heights it adds up.
class AdjustAnchorTopBasedOnTargetsHeight : public engine::Component {
public:
    engine::Ref<engine::RectTransform> local;
    engine::Refs<engine::RectTransform> targets;

private:
    void OnEnable() override { Adjust(); }
    void OnFrame() override { Adjust(); }
    void Adjust();
};

/// A container as high as its listed rectangles, or as large as two others while it keeps its proportions.
class ContainerResize : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rTransform;
    engine::Refs<engine::RectTransform> rtList;
    float padding = 0;
    bool aspectRatio = false;
    float aspectPadding = 0;
    engine::Vec2 aspectLimit{0, 1};  // minimum, maximum
    engine::Ref<engine::RectTransform> aspectTarget, aspectTarget2;

private:
    void OnStart() override;
    void OnFrame() override;

    float m_aspect = 1;
    float m_startSize = 1;
};

/// Takes what its parent has left beside a sibling.
class FitRemainingSpace : public engine::Component {
public:
    engine::Ref<engine::RectTransform> local, target, targetParent;
    bool height = true;
    bool width = false;

private:
    void OnFrame() override;
};

/// Keeps its place in proportion to its own scale.
class ScaleBasedAnchoredPosition : public engine::Component {
public:
    engine::Vec2 anchoredPosition{};

private:
    void OnCreate() override { m_previousScale = GetObject().LocalScale(); }
    void OnFrame() override;

    engine::Vec3 m_previousScale{1};
};

/// Its label's text, as it is at the start, never breaks between words.
class NotBreakableText : public engine::Component {
private:
    void OnStart() override;
};

/// A rectangle turned by a quarter that covers its canvas.
class RotatedRTFitter : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Fit();
};

/// How much of a rectangle the screen shows.
struct RendererExtensions {
    static int CountCornersVisibleFrom(const engine::RectTransform& rect);
    static bool IsFullyVisible(const engine::RectTransform& rect);
    static bool IsPartiallyVisible(const engine::RectTransform& rect);
};

}  // namespace ombrelo::club
