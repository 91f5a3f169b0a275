/*
 * Ties engine types to key assets: each class only fixes the value type, and `CustomVariableKey`
 * supplies creation, typed lookup and copying.
 */
#pragma once

// The key classes of the engine's bodies, renderers, particles, cameras and interface.
#include "engine/camera/VistrelVirtualCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Hits.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

class RaycastHitCVK : public CustomVariableKey<RaycastHit> {};
class RigidbodyCVK : public CustomVariableKey<Ref<Rigidbody>> {};
// The value is a handle, so copying it from one blackboard to another leaves both variables with
// the same list.
class ListRigidbodyCVK : public CustomVariableKey<SharedList<Ref<Rigidbody>>> {};
class ColliderCVK : public CustomVariableKey<Ref<Collider>> {};
// Value types must match exactly: a `ColliderCVK` finds nothing in a variable made for this key.
class BoxColliderCVK : public CustomVariableKey<Ref<BoxCollider>> {};
class ListColliderCVK : public CustomVariableKey<SharedList<Ref<Collider>>> {};
class HashSetColliderCVK : public CustomVariableKey<SharedSet<Ref<Collider>>> {};

class SpriteCVK : public CustomVariableKey<Ref<Sprite>> {};
class RendererCVK : public CustomVariableKey<Ref<Renderer>> {};
class ListRendererCVK : public CustomVariableKey<SharedList<Ref<Renderer>>> {};
class LineRendererCVK : public CustomVariableKey<Ref<LineRenderer>> {};
class ParticleSystemCVK : public CustomVariableKey<Ref<ParticleSystem>> {};
class VistrelVirtualCameraCVK : public CustomVariableKey<Ref<VistrelVirtualCamera>> {};

class CanvasGroupCVK : public CustomVariableKey<Ref<CanvasGroup>> {};
class ImageCVK : public CustomVariableKey<Ref<Image>> {};

// A class added above must also be listed in this function's definition to be registered with the
// others.
void RegisterEngineKeys(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
