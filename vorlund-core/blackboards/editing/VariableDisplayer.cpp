/*
 * Builds a row's label; a row without a variable keeps the separator, as in "Health : ".
 */
#include "vorlund-core/blackboards/editing/VariableDisplayer.h"

#include "vorlund-core/variables/ValueText.h"

namespace QZ::Vorlund::Core {

std::string VariableDisplayer::Values::GetFoldoutName() const {
    return ID() + " : " + (Variable ? ValueText(Variable->BoxedValue()) : "");
}

}  // namespace QZ::Vorlund::Core
