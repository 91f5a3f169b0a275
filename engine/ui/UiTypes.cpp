/*
 * Adds the interface's component types and enums to a registry, with `Graphic` ahead of `Image`,
 * `RawImage` and `Text`, which derive from it.
 */
#include "engine/ui/UiTypes.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace QZ::Vorlund::Engine {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, Control, Button, Toggle, Slider, Graphic, Image, RawImage>();
    types.Add<RectTransform, ScrollView, GridLayout, Text>();
    types.Add<Anchor, TextAlignment, FontStyle>();
}

}  // namespace QZ::Vorlund::Engine
