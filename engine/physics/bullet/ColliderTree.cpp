/*
 * Finds colliders by their bounds with a Bullet dynamic volume tree. Box queries and swept-ball
 * queries share one traversal and differ only in the test they put to a node's volume. The
 * traversal reuses its two vectors, so a caller must be done with one result before it searches
 * again. The leaf pointers handed to callers are the tree's own nodes under an opaque type.
 */
#include "engine/physics/bullet/ColliderTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet/Convert.h"

namespace QZ::Vorlund::Engine {

namespace {

/// How far a collider can move before its leaf has to.
constexpr float Slack = 0.25f;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

}  // namespace

struct ColliderTree::Tree : btDbvt {
    template <class Test>
    const std::vector<Collider*>& Search(const Test& reaches) {
        found.clear();
        if (m_root) open.push_back(m_root);
        // An inner node's volume encloses its children, so one failed test drops the whole branch.
        // The loop ends with the stack empty, ready for the next search.
        while (!open.empty()) {
            const btDbvtNode* node = open.back();
            open.pop_back();
            if (!reaches(node->volume)) continue;
            if (node->isleaf()) {
                found.push_back(static_cast<Collider*>(node->data));
            } else {
                open.push_back(node->childs[0]);
                open.push_back(node->childs[1]);
            }
        }
        return found;
    }

    std::vector<const btDbvtNode*> open;
    std::vector<Collider*> found;
};

ColliderTree::ColliderTree() : _tree(std::make_unique<Tree>()) {}

ColliderTree::~ColliderTree() = default;

void ColliderTree::Place(Leaf*& leaf, Collider& collider, const Bounds& bounds) {
    btDbvtVolume volume = VolumeOf(bounds);
    if (!leaf) {
        leaf = reinterpret_cast<Leaf*>(_tree->insert(volume, &collider));
    } else if (_tree->update(reinterpret_cast<btDbvtNode*>(leaf), volume, Slack)) {
        _tree->optimizeIncremental(1);
    }
}

void ColliderTree::Remove(Leaf*& leaf) {
    // Clearing the caller's pointer makes a second removal harmless and lets a later Place insert
    // a new leaf.
    if (leaf) _tree->remove(reinterpret_cast<btDbvtNode*>(std::exchange(leaf, nullptr)));
}

const std::vector<Collider*>& ColliderTree::Within(const Bounds& bounds) {
    const btDbvtVolume sought = VolumeOf(bounds);
    return _tree->Search([&](const btDbvtVolume& volume) { return Intersect(volume, sought); });
}

const std::vector<Collider*>& ColliderTree::Along(const Ray& ray, float radius, float length) {
    const btVector3 origin = ToBullet(ray.origin), reach = ToBullet(Vector3(radius + 0.001f));
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        // A huge number stands in for the infinite inverse, which could turn into NaN when
        // multiplied by zero.
        inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        // The sign picks the corner whose face is entered first: a direction of -1 gives 1, the
        // upper corner.
        signs[axis] = inverse[axis] < 0;
    }
    return _tree->Search([&](const btDbvtVolume& volume) {
        // Growing the box by the radius also takes in corners that a ball would miss, so hits are
        // only candidates.
        const btVector3 corners[] = {volume.Mins() - reach, volume.Maxs() + reach};
        btScalar entry;
        return btRayAabb2(origin, inverse, signs, corners, entry, 0, length);
    });
}

}  // namespace QZ::Vorlund::Engine
