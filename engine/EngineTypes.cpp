/*
 * Fills a type registry with the engine's types by calling the registration function of one
 * subsystem after another. The registry belongs to the caller and is only added to here.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/graph/GraphTypes.h"
#include "engine/inject/InjectTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/spline/SplineTypes.h"
#include "engine/ui/UiTypes.h"

namespace QZ::Vorlund::Engine {

// A new subsystem needs its call in this list; including its header registers nothing.
void RegisterEngineTypes(TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterInjectTypes(types);
    RegisterGraphTypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterRenderTypes(types);
    RegisterCameraTypes(types);
    RegisterParticleTypes(types);
    RegisterAnimationTypes(types);
    RegisterSplineTypes(types);
    RegisterAudioTypes(types);
    RegisterUiTypes(types);
}

}  // namespace QZ::Vorlund::Engine
