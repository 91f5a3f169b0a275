#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Names the transform that its object stands for: a limb's collider points to the actor's root.
class TransformPointer : public Component {
public:
    static void Describe(TypeBuilder<TransformPointer> type);

    Ref<Transform> PointedTransform() const { return _pointedTransform; }
    /// Follows pointers from object to pointed object. A chain that loops is an error, and ends.
    Ref<Transform> GetFinal() const;

private:
    Ref<Transform> _pointedTransform;
};

/// Takes its target's position and rotation each frame.
class TransformFollower : public Component {
public:
    static void Describe(TypeBuilder<TransformFollower> type);

    Ref<Transform> Target;

private:
    void EachFrame() override;
};

}  // namespace QZ::Vorlund::Core
