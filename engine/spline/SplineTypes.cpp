/*
 * Adds the spline components to a registry, so content can name them.
 */
#include "engine/spline/SplineTypes.h"

#include "engine/spline/SinuoSpline.h"

namespace QZ::Vorlund::Engine {

void RegisterSplineTypes(TypeRegistry& types) {
    types.Add<SinuoSpline, SplineController>();
}

}  // namespace QZ::Vorlund::Engine
