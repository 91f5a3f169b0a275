#pragma once

#include <vector>

#include "engine/reflect/TypeOf.h"

namespace QZ::Vorlund::Engine {

class GameObject;

/// Where a lookup searches. The object itself always comes first; of the others, those that are
/// switched off are passed over, except by `AllChildren`.
enum class Reach { Self, Parents, Children, AllChildren };

/// The component lookups, by class or by interface, of scene objects and of components.
class ComponentLookup {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Reach::Parents);
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(includeInactive ? Reach::AllChildren : Reach::Children);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent() const {
        return All<T>(Reach::Parents);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(includeInactive ? Reach::AllChildren : Reach::Children);
    }

protected:
    GameObject* _gameObject = nullptr;

private:
    /// `found` takes a match into `result`, and says whether to stop.
    struct Query {
        void* (*cast)(Tracked*);
        bool (*found)(void* result, const RefBase& match);
        void* result;
    };

    template <class T>
    Ref<T> First(Reach reach) const {
        Ref<T> first;
        Search(reach, {&Reflection::CastTo<T>, &TakeFirst, static_cast<RefBase*>(&first)});
        return first;
    }
    template <class T>
    std::vector<Ref<T>> All(Reach reach) const {
        std::vector<Ref<T>> all;
        const auto append = [](void* list, const RefBase& match) {
            static_cast<std::vector<Ref<T>>*>(list)->emplace_back().RefBase::operator=(match);
            return false;
        };
        Search(reach, {&Reflection::CastTo<T>, append, &all});
        return all;
    }

    static bool TakeFirst(void* result, const RefBase& match);
    bool Search(Reach reach, const Query& query) const;
    bool SearchSelf(const Query& query) const;
};

}  // namespace QZ::Vorlund::Engine
