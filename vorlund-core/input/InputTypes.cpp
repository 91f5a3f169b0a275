/*
 * Enters the input components, their keys and the swipe and joystick types in the registry that
 * the caller passes in.
 */
#include "vorlund-core/input/InputTypes.h"

#include "vorlund-core/input/CustomButton.h"
#include "vorlund-core/input/DragDeltaInput.h"
#include "vorlund-core/input/DragInput.h"
#include "vorlund-core/input/InputGenerator.h"
#include "vorlund-core/input/MobileJoystick.h"
#include "vorlund-core/input/MobileJoystickDisplayer.h"
#include "vorlund-core/input/SwipeInput.h"
#include "vorlund-core/input/SwipeManager.h"

namespace QZ::Vorlund::Core {

void RegisterInputTypes(TypeRegistry& types) {
    types.Add<TouchablePlace, CustomButton, DragDeltaInput, DragInput>();
    // InputGenerator and DirectionalInput have pure virtual methods, so they serve as bases and
    // cannot be created themselves.
    types.Add<InputKey, InputGenerator, DirectionalInput>();
    types.Add<MobileJoystick, MobileJoystickCVK, MobileJoystickDisplayer>();
    types.Add<SwipeInput, SwipeInputCVK, SwipeManager>();
}

}  // namespace QZ::Vorlund::Core
