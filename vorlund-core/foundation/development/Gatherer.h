#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Keeps its object across scenes, where the gatherer finds it. A second one destroys its object.
class PersistentObject : public Component {
public:
    static void Describe(TypeBuilder<PersistentObject> type);
    static Ref<PersistentObject> Instance();

private:
    void WhenCreated() override;
};

namespace Gatherer {

/// Those of every loaded scene and then of the persistent object, whether active or not.
std::vector<Ref<GameObject>> GetAllGameObjects();

template <class T>
std::vector<Ref<T>> GetAllType() {
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& object : GetAllGameObjects()) {
        for (const Ref<T>& component : object->GetComponents<T>()) found.push_back(component);
    }
    return found;
}

}  // namespace Gatherer

}  // namespace QZ::Vorlund::Core
