/*
 * Leads from an object to its actor, either by a direct reference or through the owner of an actor
 * part. The component holds two sets of references, one typed by interfaces and one by the
 * concrete classes, and `UseSafe` picks which is read.
 */
#pragma once

#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/actors/ActorPart.h"

namespace QZ::Vorlund::Core {

/// Names the actor behind an object that is not itself one, such as a limb's collider.
/// In content, `"_data": "#actor"` is enough.
class ActorPointer : public Component {
public:
    template <class TActor, class TPart>
    struct Data {
        static void Describe(TypeBuilder<Data> type) {
            type.Field("FromActorPart", &Data::FromActorPart).Field("Actor", &Data::Actor);
            // A bare value fills `Actor`, which suffices because `FromActorPart` is false by
            // default.
            type.Field("ActorPart", &Data::ActorPart).Shorthand("Actor");
        }
        // Looked up on each call. An `ActorPart` has no owner until it is initialized, so the
        // result is empty before that.
        Ref<IActor> Resolve() const {
            return FromActorPart ? ActorPart->OwnerActor() : Ref<IActor>(Actor);
        }

        bool FromActorPart = false;
        Ref<TActor> Actor;
        Ref<TPart> ActorPart;
    };
    using PointerData = Data<IActor, IActorPart>;
    using PointerDataSafe = Data<Actor, ActorPart>;

    static void Describe(TypeBuilder<ActorPointer> type) {
        type.Base<Component>()
            .FieldPair("_data", &ActorPointer::_data)
            .Field("UseSafe", &ActorPointer::UseSafe)
            .Field("_safeData", &ActorPointer::_safeData);
    }

    Ref<IActor> GetActor() const { return UseSafe ? _safeData.Resolve() : _data.Resolve(); }

    bool UseSafe = false;

private:
    PointerData _data;
    PointerDataSafe _safeData;
};

}  // namespace QZ::Vorlund::Core
