#include "vorlund-core/foundation/development/DevelopmentTypes.h"

#include "vorlund-core/foundation/development/Comment.h"
#include "vorlund-core/foundation/development/Gatherer.h"
#include "vorlund-core/foundation/development/ScreenCapture.h"
#include "vorlund-core/foundation/development/ScreenshotTaker.h"

namespace QZ::Vorlund::Core {

void RegisterDevelopmentTypes(TypeRegistry& types) {
    types.Add<Comment, PersistentObject, ScreenCapture, ScreenshotTaker, KeyCode>();
}

}  // namespace QZ::Vorlund::Core
