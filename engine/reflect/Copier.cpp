/*
 * Copies values deeply while keeping the links among them. Each tracked original is marked with
 * its copy, and each shared block is mapped to its copy, so later references find it. A reference
 * is resolved when it is met, so Redirect has to be called before the fields that refer to the
 * original are copied.
 */
#include "engine/reflect/Copier.h"

namespace QZ::Vorlund::Engine {

namespace {

/// The address in `copy` that corresponds to `view` in `original`.
void* Counterpart(const void* view, const void* original, void* copy) {
    // A view 16 bytes into the original lands 16 bytes into the copy.
    return static_cast<char*>(copy) +
           (static_cast<const char*>(view) - static_cast<const char*>(original));
}

}  // namespace

Copier::~Copier() {
    // The marks sit on the originals and would otherwise steer a later copier to these copies.
    for (Life* life : _redirected) life->copy = nullptr;
}

void Copier::Redirect(const Tracked& original, Tracked& copy) {
    if (!original._life) return;  // Nothing refers to it.
    if (_redirected.empty()) _redirected.reserve(64);
    _redirected.emplace_back(original._life)->copy = &copy;
}

void Copier::CopyRef(RefBase& to, const RefBase& from) {
    Tracked* copy = from ? from.Target()->_life->copy : nullptr;
    // A target without a mark is not being copied, so the reference stays on the original.
    to = copy ? RefBase(Counterpart(from.Address(), from.Target(), copy), copy) : from;
}

void Copier::CopyShared(Type type, SharedBase& to, const SharedBase& from) {
    const SharedBlock* block = from.Block();
    if (!block) {
        to = {};
        return;
    }
    if (const SharedBase* done = _sharedCopies.Find(block)) {
        to = SameView(from, *done);
        return;
    }
    const Type held = HeldType(type, *block);
    const SharedBase made = MakeHeld(type, held);
    if (!made) {
        throw InvalidCastError("Cannot copy a " + ShortTypeName(*block->type) +
                               ": it is not registered, or has no default constructor");
    }
    // The copy is recorded before its contents are copied, so a cycle that leads back here finds
    // it and ends.
    SharedBlock* copy = _sharedCopies.Add(block, made).Block();
    if (block->tracked) Redirect(*block->tracked, *copy->tracked);
    Copy(held, copy->value, block->value);
    to = SameView(from, made);
}

}  // namespace QZ::Vorlund::Engine
