#include "vorlund-core/foundation/development/DevelopmentTypes.h"

#include "vorlund-core/foundation/development/Comment.h"
#include "vorlund-core/foundation/development/Gatherer.h"

namespace QZ::Vorlund::Core {

void RegisterDevelopmentTypes(TypeRegistry& types) {
    types.Add<Comment, PersistentObject>();
}

}  // namespace QZ::Vorlund::Core
