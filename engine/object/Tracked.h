#pragma once

#include <cstdint>
#include <string>

namespace QZ::Vorlund::Engine {

class Tracked;
struct SharedBlock;

/// The part of a tracked object that outlives it, so that references can tell that it has gone.
struct Life {
    Tracked* target = nullptr;
    /// The target's counterpart while a `Copier` is at work.
    Tracked* copy = nullptr;
    std::uint32_t holders = 1;
};

/// Base of whatever a `Ref` or an `Event` can point to. A copy is another object.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// False from the moment of destruction, which for scene objects precedes their freeing.
    bool IsAlive() const { return !_life || _life->target; }

    /// Null unless `MakeShared` made this object.
    SharedBlock* OwningBlock() const { return _sharedBlock; }

    /// How the log names this object when it is a line's context.
    virtual std::string LogLabel() const;

protected:
    /// Makes every reference to this object, present and future, test false.
    void Retire();

private:
    friend class FrameReads;
    friend class RefBase;
    friend class SharedBase;
    friend class Copier;
    friend class Lifecycle;

    Life* GetLife() const { return _life ? _life : BeginLife(); }
    Life* BeginLife() const;

    mutable Life* _life = nullptr;
    SharedBlock* _sharedBlock = nullptr;
};

}  // namespace QZ::Vorlund::Engine
