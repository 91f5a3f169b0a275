/*
 * Each run takes the previous solution off the bones, records their rotations, lets the subclass
 * solve at full strength and then blends from the recorded to the solved rotations by the weight.
 * The recorded turns link one run to the next. AimIK spreads its turn over the bones in several
 * passes, and LimbIK finds its bend with the cosine rule.
 */
#include "engine/animation/InverseKinematics.h"

namespace QZ::Vorlund::Engine {

namespace {

/// Turning a bone also moves the point that aims, so the aim is refined.
constexpr int AimPasses = 4;

}  // namespace

void IK::Describe(TypeBuilder<IK> type) {
    type.Base<Component>()
        .Field("bones", &IK::_bones)
        .Field("target", &IK::_target)
        .Field("weight", &IK::_weight);
}

void IK::CheckContent(ValueReader& reader) {
    if (_bones.empty()) reader.Mistake("a solver needs bones");
}

void IK::WhenDisabled() {
    PhasedComponent::WhenDisabled();
    Undo();
}

void IK::Undo() {
    for (std::size_t i = 0; i < _turns.size(); ++i) {
        if (_bones[i] && _bones[i]->LocalRotation() == _turns[i].after) {
            _bones[i]->SetLocalRotation(_turns[i].before);
        }
    }
    _turns.clear();
}

void IK::RunPhase() {
    Undo();
    const float weight = _solver.PositionWeight();
    if (!_target || weight <= 0) return;
    for (const Ref<Transform>& bone : _bones) _turns.push_back({bone->LocalRotation(), {}});
    Solve(_target->Position());
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        _bones[i]->SetLocalRotation(Slerp(_turns[i].before, _bones[i]->LocalRotation(), weight));
        // Undo tests for equality, so this is read back from the transform.
        _turns[i].after = _bones[i]->LocalRotation();
    }
}

void IK::Swing(Transform& bone, Vector3 from, Vector3 to, float share) {
    // Multiplying on the left applies the turn in world space, after the rotation that the bone
    // already has.
    bone.SetRotation(Slerp(Quaternion(1, 0, 0, 0), FromToRotation(from, to), share) *
                     bone.Rotation());
}

void AimIK::Describe(TypeBuilder<AimIK> type) {
    type.Base<IK>().Field("aim", &AimIK::_aim).Field("axis", &AimIK::_axis);
}

void AimIK::Solve(Vector3 goal) {
    const Transform& aim = _aim ? *_aim : *_bones.at(_bones.size() - 1);
    for (int pass = 0; pass < AimPasses; ++pass) {
        auto left = static_cast<float>(_bones.size());
        for (const Ref<Transform>& bone : _bones) {
            // Three bones get shares of 1/3, 1/2 and 1, each of what the bones before left over,
            // so the last closes the gap.
            Swing(*bone, aim.TransformDirection(_axis), goal - aim.Position(), 1 / left--);
        }
    }
}

void LimbIK::Describe(TypeBuilder<LimbIK> type) {
    type.Base<IK>().Field("bend", &LimbIK::_bend);
}

void LimbIK::CheckContent(ValueReader& reader) {
    if (_bones.size() != 3) reader.Mistake("a limb has three bones");
}

void LimbIK::Solve(Vector3 goal) {
    Transform &root = *_bones.at(0), &joint = *_bones.at(1), &tip = *_bones.at(2);
    const Vector3 origin = root.Position();
    const float upper = Distance(origin, joint.Position());
    const float lower = Distance(joint.Position(), tip.Position());
    const float reach = Distance(origin, goal);
    // Both lengths are divisors below.
    if (upper * reach == 0) return;

    // The two bones and the way to the goal make a triangle.
    const float cosine =
        Clamp((upper * upper + reach * reach - lower * lower) / (2 * upper * reach), -1, 1);
    const Vector3 way = (goal - origin) / reach;
    const Vector3 aside =
        Normalized(ProjectOnPlane(GetTransform()->TransformDirection(_bend), way));
    // Lengths of 1 and 1 with a goal 3 away give a cosine of 1.5, clamped to 1: the limb points
    // straight at the goal and the root stays real.
    Swing(root, joint.Position() - origin, way * cosine + aside * std::sqrt(1 - cosine * cosine));
    // The first swing moved the joint and the tip, so their positions are read again.
    Swing(joint, tip.Position() - joint.Position(), goal - joint.Position());
}

}  // namespace QZ::Vorlund::Engine
