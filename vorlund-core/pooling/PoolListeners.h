/*
 * Declares a one-method interface for each step at which a pool speaks to an object's components,
 * from being made to being unregistered. A membership keeps reusable vectors for just the retrieve
 * and returned kinds, the steps that recur through a copy's life.
 */
#pragma once

// What any component on a pooled object's root may implement, to hear from the pool.
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

struct IGameObjectPoolInstantiateListener {
    virtual ~IGameObjectPoolInstantiateListener() = default;
    virtual void OnInstantiatedByGameObjectPool() = 0;
};

struct IGameObjectPoolRegisterListener {
    virtual ~IGameObjectPoolRegisterListener() = default;
    virtual void OnRegisteredToGameObjectPool(bool startsActive) = 0;
};

struct IGameObjectPoolRetrieveListener {
    virtual ~IGameObjectPoolRetrieveListener() = default;
    virtual void OnRetrievedFromGameObjectPool() = 0;
};

struct IGameObjectPoolReturnedListener {
    virtual ~IGameObjectPoolReturnedListener() = default;
    virtual void OnReturnedToGameObjectPool() = 0;
};

struct IGameObjectPoolUnregisterListener {
    virtual ~IGameObjectPoolUnregisterListener() = default;
    virtual void OnUnregisterFromGameObjectPool() = 0;
};

}  // namespace QZ::Vorlund::Core
