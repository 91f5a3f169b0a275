/*
 * Finds a replay's objects by name and tells where they are, in the world or on the screen. The
 * searches rest on Collect, which walks the tree from each root, parents before children, and
 * skips whatever hangs below an inactive object.
 */
#include "app/replay/Lookup.h"

#include "engine/camera/Camera.h"
#include "engine/input/IScreenElement.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace QZ::App {

namespace {

void Collect(const Transform& transform, std::string_view name,
             std::vector<Ref<GameObject>>& found) {
    const Ref<GameObject> object = transform.GetGameObject();
    if (!object->ActiveSelf()) return;
    // At a "Card", the name "Card/Buy" is cut to "Buy" for everything below it. The name is passed
    // by value, so the Card's siblings still look for the whole path.
    if (const std::size_t slash = name.find('/'); object->Name() == name.substr(0, slash)) {
        // The search goes on below a match, so a "Buy" inside a "Buy" is found too.
        if (slash == name.npos) found.push_back(object);
        if (slash != name.npos) name.remove_prefix(slash + 1);
    }
    for (const Transform* child = transform.FirstChild(); child; child = child->NextSibling()) {
        Collect(*child, name, found);
    }
}

}  // namespace

std::vector<Ref<GameObject>> ActiveObjectsNamed(std::string_view name) {
    std::vector<Ref<GameObject>> found;
    for (const Ref<GameObject>& root : RootObjects()) Collect(*root->GetTransform(), name, found);
    return found;
}

Ref<GameObject> FindVisible(std::string_view name) {
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    for (const Ref<GameObject>& object : ActiveObjectsNamed(name)) {
        const Ref<IScreenElement> element = object->GetComponent<IScreenElement>();
        if (!element) return object;
        // The centre alone decides, so an element partly off the screen can still count.
        if (element->IsVisible() && screen.Contains(element->ScreenRect().Center())) return object;
    }
    return nullptr;
}

Vector3 MiddleOf(const Ref<GameObject>& object) {
    if (const auto collider = object->GetComponent<Collider>()) return collider->GetBounds().center;
    if (const auto renderer = object->GetComponent<Renderer>()) return renderer->GetBounds().center;
    return object->GetTransform()->Position();
}

Vector2 ScreenPointOf(const Ref<GameObject>& object) {
    const Ref<IScreenElement> element = object->GetComponent<IScreenElement>();
    if (element) return element->ScreenRect().Center();
    return Camera::Main()->WorldToScreenPoint(MiddleOf(object));
}

}  // namespace QZ::App
