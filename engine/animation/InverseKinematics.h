#pragma once

#include "engine/animation/PhasedComponent.h"

namespace QZ::Vorlund::Engine {

/// Works on its component's own field, which clips can animate too.
class IKSolver : public Tracked {
public:
    explicit IKSolver(float& weight) : _positionWeight(weight) {}

    /// From 0, no effect, to 1.
    float PositionWeight() const { return Clamp01(_positionWeight); }
    void SetPositionWeight(float weight) { _positionWeight = Clamp01(weight); }

private:
    float& _positionWeight;
};

/// Turns a chain of bones towards a target, on top of the frame's animation.
class IK : public PhasedComponent<FramePhase::InverseKinematics> {
public:
    static void Describe(TypeBuilder<IK> type);

    Ref<IKSolver> Solver() { return &_solver; }

protected:
    /// Turns the bones all the way; the weight is applied afterwards.
    virtual void Solve(Vector3 goal) = 0;
    /// Turns a bone so that what pointed along `from` points `share` of the way to `to`.
    static void Swing(Transform& bone, Vector3 from, Vector3 to, float share = 1);

    void WhenDisabled() override;
    void CheckContent(ValueReader& reader) override;

    /// From the root of the chain outwards.
    std::vector<Ref<Transform>> _bones;

private:
    struct Turn {
        Quaternion before, after;
    };

    void RunPhase() override;
    /// Takes the last solution off the bones that nothing has posed since, or it would build up.
    void Undo();

    Ref<Transform> _target;
    float _weight = 1;
    IKSolver _solver{_weight};
    std::vector<Turn> _turns;
};

/// Points an axis of the `aim` transform at the target. The bones share the turn.
class AimIK : public IK {
public:
    static void Describe(TypeBuilder<AimIK> type);

private:
    void Solve(Vector3 goal) override;

    Ref<Transform> _aim;
    Vector3 _axis = Axis::Forward;
};

/// Bends three bones, such as shoulder, elbow and hand, so that the last reaches the target.
class LimbIK : public IK {
public:
    static void Describe(TypeBuilder<LimbIK> type);

private:
    void Solve(Vector3 goal) override;
    void CheckContent(ValueReader& reader) override;

    /// Where the middle joint bends to, in the space of this component's object.
    Vector3 _bend = Axis::Down;
};

}  // namespace QZ::Vorlund::Engine
