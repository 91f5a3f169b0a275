#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// A note on a scene object, for whoever inspects it.
class Comment : public Component {
public:
    static void Describe(TypeBuilder<Comment> type) {
        type.Base<Component>().Field("text", &Comment::text).Field("msg_type", &Comment::msg_type);
    }

private:
    std::string text;
    int msg_type = 0;
};

}  // namespace QZ::Vorlund::Core
