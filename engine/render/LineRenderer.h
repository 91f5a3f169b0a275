#pragma once

#include "engine/render/Renderer.h"

namespace QZ::Vorlund::Engine {

/// A ribbon through points, turned to face the camera.
class LineRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer> type);

    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(const std::vector<Vector3>& positions) { _positions = positions; }
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count) { _positions.resize(std::max(count, 0)); }
    /// Throws `std::out_of_range` beyond the count.
    void SetPosition(int index, Vector3 position) { _positions.at(index) = position; }

    /// Both run from 0 to 1 along the line. The curve multiplies the width, if it has keys.
    const Gradient& ColorGradient() const { return _colorGradient; }
    void SetColorGradient(const Gradient& gradient) { _colorGradient = gradient; }
    const AnimationCurve& WidthCurve() const { return _widthCurve; }
    void SetWidthCurve(const AnimationCurve& curve) { _widthCurve = curve; }

    Bounds GetBounds() override;
    void Submit(DrawList& list) override;

private:
    std::vector<Vector3> WorldPoints() const;

    std::vector<Vector3> _positions = std::vector<Vector3>(2);
    bool _useWorldSpace = true;
    float _width = 1;
    AnimationCurve _widthCurve;
    Gradient _colorGradient;
};

}  // namespace QZ::Vorlund::Engine
