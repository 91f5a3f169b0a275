#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// A component that gives its object a place on the screen, for a replay to look for and to tap.
class IScreenElement {
public:
    virtual ~IScreenElement() = default;

    /// In pixels, from the screen's bottom left corner.
    virtual Rect ScreenRect() const = 0;
    /// False while it is switched off, or faded out by a group above it.
    virtual bool IsVisible() const = 0;
    /// False while a group above it lets touches pass, as a panel does until it has arrived.
    virtual bool TakesTouches() const = 0;
};

}  // namespace QZ::Vorlund::Engine
