#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

class Collider;

/// Finds the colliders that may be somewhere, by their bounds. A result is in no useful order,
/// and lasts until the next search.
class ColliderTree {
public:
    struct Leaf;

    ColliderTree();
    ~ColliderTree();

    /// Makes the leaf when it is null.
    void Place(Leaf*& leaf, Collider& collider, const Bounds& bounds);
    void Remove(Leaf*& leaf);

    const std::vector<Collider*>& Within(const Bounds& bounds);
    const std::vector<Collider*>& Along(const Ray& ray, float radius, float length);

private:
    struct Tree;

    std::unique_ptr<Tree> _tree;
};

}  // namespace QZ::Vorlund::Engine
