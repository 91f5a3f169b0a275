#pragma once

#include "engine/render/Gizmos.h"

namespace QZ::Vorlund::Engine {

/// A smooth track through points in its object's space. Its parameter is the fraction of its
/// length, from 0 to 1, and is clamped.
class SinuoSpline : public Component, public IDrawsGizmos {
public:
    static void Describe(TypeBuilder<SinuoSpline> type);

    /// In its own space.
    float Length() const { return _samples.back().distance; }
    /// 0 for a spline without length.
    float ParameterAtDistance(float distance) const { return InverseLerp(0, Length(), distance); }
    float NearestParameter(Vector3 localPosition) const;

    Vector3 LocalPosition(float parameter) const { return At(parameter).position; }
    Vector3 WorldPosition(float parameter) const;
    /// Of unit length; zero for a spline without length.
    Vector3 LocalTangent(float parameter) const { return Normalized(At(parameter).tangent); }
    Vector3 WorldTangent(float parameter) const;

    void DrawGizmos(Gizmos& gizmos) override;

protected:
    void WhenLoaded() override;

private:
    struct Sample {
        Vector3 position{0};
        Vector3 tangent{0};
        float distance = 0;
    };

    Sample At(float parameter) const;
    Vector3 Point(int index) const;

    std::vector<Vector3> _points;
    bool _closed = false;
    std::vector<Sample> _samples{1};
};

/// Keeps its object at a place along a spline.
class SplineController : public Component {
public:
    static void Describe(TypeBuilder<SplineController> type);

    float RelativePosition() const { return _relativePosition; }
    /// Clamped to 0 to 1. Moves the object at once.
    void SetRelativePosition(float position);

protected:
    void WhenStarted() override { SetRelativePosition(_relativePosition); }

private:
    Ref<SinuoSpline> _spline;
    float _relativePosition = 0;
    bool _faceAlong = true;
};

}  // namespace QZ::Vorlund::Engine
