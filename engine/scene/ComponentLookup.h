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
    /// Refills `found`. A list kept for the purpose lets a lookup that is repeated not allocate.
    template <class T>
    void GetComponents(std::vector<Ref<T>>& found) const {
        found.clear();
        Append(Reach::Self, found);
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
        Append(reach, all);
        return all;
    }
    template <class T>
    void Append(Reach reach, std::vector<Ref<T>>& found) const {
        const auto append = [](void* list, const RefBase& match) {
            static_cast<std::vector<Ref<T>>*>(list)->emplace_back().RefBase::operator=(match);
            return false;
        };
        Search(reach, {&Reflection::CastTo<T>, append, &found});
    }

    static bool TakeFirst(void* result, const RefBase& match);
    bool Search(Reach reach, const Query& query) const;
    bool SearchSelf(const Query& query) const;
};

}  // namespace QZ::Vorlund::Engine
