/*
 * Binds the shared overrider templates to engine key types. The two list types take any number of
 * keys with values, the hash set type takes a single one, and the character type has four fixed,
 * named rows.
 */
#pragma once

// The overriders of colliders and renderers.
#include "vorlund-core/blackboards/GenericOverriders.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Vorlund::Core {

class RendererVBOList : public VarListVBO<RendererCVK> {};
class ColliderVBOList : public VarListVBO<ColliderCVK> {};
class HashSetColliderVBO : public GenericSingularVBO<HashSetColliderCVK> {};

// clang-format off
class RenderedCharacterActorVBO : public RowOverrider<
    Preset<ListRendererCVK, "CharacterRenderersCVK">,
    Preset<ListColliderCVK, "CharacterCollidersCVK">,
    Preset<RendererCVK, "MainRendererCVK">,
    Preset<ColliderCVK, "MainColliderCVK">> {};
// clang-format on

}  // namespace QZ::Vorlund::Core
