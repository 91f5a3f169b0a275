#pragma once

#include "engine/scene/World.h"
#include "engine/serialize/SaveStore.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Values kept by key in a named save file.
namespace KStashExtensions {

template <class T>
void Save(const T& value, const std::string& key, const std::string& file) {
    Service<SaveStore>().Save(key, Any(value), file);
}

/// A key that the file lacks gets the generated value, saved at once.
template <class T>
T Load(const std::string& key, const std::string& file, const Delegate<T()>& defaultGenerator) {
    SaveStore& store = Service<SaveStore>();
    if (store.KeyExists(key, file)) return store.Load(key, file, Any(T())).template As<T>();
    const T value = defaultGenerator();
    Save(value, key, file);
    return value;
}

}  // namespace KStashExtensions

}  // namespace QZ::Vorlund::Core
