/// Questions about the build, with which a screen chooses between the stores' elements.
#pragma once

#include "platform/base/Application.h"
#include "platform/scene/Component.h"
#include "sdk/club/config/Store.h"

namespace ombrelo {

class BaseCondition : public engine::Component {
public:
    virtual bool ConditionMet() const { return true; }
    bool Met() const { return ConditionMet(); }
};

template <Store STORE>
class IsStoreCondition : public BaseCondition {
public:
    static bool GetValue() { return BuildStore::current == STORE; }
    bool ConditionMet() const override { return GetValue(); }
};

using IsAndroidCondition = IsStoreCondition<Store::Google>;
using IsIOSCondition = IsStoreCondition<Store::Apple>;
using IsAmazonCondition = IsStoreCondition<Store::Amazon>;

class IsEditorCondition : public BaseCondition {
public:
    static bool GetValue() { return engine::Application::IS_EDITOR; }
    bool ConditionMet() const override { return GetValue(); }
};

class EvaluateCondition : public engine::Component {
public:
    engine::Ref<BaseCondition> condition;
    bool evaluateOnEnable = false;
    engine::Event<> conditionTrue;
    engine::Event<> conditionFalse;

    void Evaluate() { (condition->ConditionMet() ? conditionTrue : conditionFalse).Raise(); }

private:
    void OnEnable() override {
        if (evaluateOnEnable) Evaluate();
    }
};

}  // namespace ombrelo
