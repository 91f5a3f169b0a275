#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Marks the interfaces of actors, parts, behaviours and states, which are cast to one another.
class ICastableInterface {
public:
    virtual ~ICastableInterface() = default;
};

}  // namespace QZ::Vorlund::Core
