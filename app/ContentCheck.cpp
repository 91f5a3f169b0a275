#include "app/ContentCheck.h"

#include "engine/content/ContentLibrary.h"

namespace QZ::App {

bool CheckContent() {
    const std::vector<std::string> mistakes = Service<ContentLibrary>().CheckAll();
    for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
    return mistakes.empty();
}

}  // namespace QZ::App
