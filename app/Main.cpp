#include "app/ContentCheck.h"
#include "engine/content/ContentLibrary.h"
#include "game/GameTypes.h"

int main() {
    using namespace QZ::App;
    TypeRegistry types;
    RegisterGameTypes(types);
    const World world(types);
    Service<ContentLibrary>().AddFolder(VORLUND_CONTENT_DIR);
    return CheckContent() ? 0 : 1;
}
