#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// The shape of a fade in and out.
struct VisibilityFade {
    template <class Owner>
    static void DescribeIn(TypeBuilder<Owner>& type) {
        type.Field("showDuration", &VisibilityFade::showDuration)
            .Field("hideDuration", &VisibilityFade::hideDuration)
            .Field("showCurve", &VisibilityFade::showCurve)
            .Field("hideCurve", &VisibilityFade::hideCurve)
            .Field("hiddenValue", &VisibilityFade::hiddenValue)
            .Field("visibleValue", &VisibilityFade::visibleValue);
    }

    float showDuration = 0;
    float hideDuration = 0;
    Shared<AnimationCurve> showCurve =
        MakeShared<AnimationCurve>(AnimationCurve::EaseInOut(0, 0, 1, 1));
    Shared<AnimationCurve> hideCurve = MakeShared<AnimationCurve>(*showCurve);
    float hiddenValue = 0;
    float visibleValue = 1;
};

/// A fade that several operators share. Each takes it over when it begins.
class VisibilityOperatorSettings : public DataAsset, public VisibilityFade {
public:
    static void Describe(TypeBuilder<VisibilityOperatorSettings> type);

    VisibilityOperatorSettings() { showDuration = hideDuration = 0.5f; }
};

}  // namespace QZ::Vorlund::Core
