#pragma once
// Persistent values: one typed value bound to one key of the persistent store.
//
//   type            stored as                                   absent key reads   event
//   SavableInt      the integer slot                            defaultValue       OnValueChanged(int)
//   SavableFloat    string slot, decimal text ("12.5")          defaultValue       OnValueChanged()
//   SavableBool     string slot, "True" / "False"               false              OnValueChanged(bool)
//   SavableLong     string slot, decimal text                   0                  -
//   SavableDouble   string slot, decimal text                   0                  -
//   SavableVector3  string slot, JSON {"x":..,"y":..,"z":..}    zero vector        -
//
// Construction does not touch the store. The first read loads the key (with the absent-key
// default, which is never written back) and caches it. A write sets the cache, writes the store
// at once and (Int, Bool, Float) raises the event, also when the value is unchanged; it does not
// mark an unloaded value as loaded, so the next read loads the key and yields what was written.
// Writing does not save the store to disk: Store::Get().Save() does.
//
// Decimal texts are culture-invariant ('.' separator). A stored text that does not parse as its
// type reads as the type's default, with a warning naming the key.
//
// The values are not copyable: an owner must always work on its own record, never on a copy,
// or the cache and the subscriptions would split. SavableFloat is held by reference
// (std::shared_ptr) by its owner, as the wallet's resources do.

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <string>

namespace vm {

template <class T>
class ISavable {
public:
    virtual ~ISavable() = default;
    virtual T Value() = 0;
    virtual void SetValue(T value) = 0;
};

// Shared shape of all six: key, cache, loaded flag.
template <class T>
class SavableBase : public ISavable<T> {
public:
    explicit SavableBase(std::string name, T initial = T{})
        : name(std::move(name)), value(initial), defaultValue(initial) {}
    SavableBase(const SavableBase&) = delete;
    SavableBase& operator=(const SavableBase&) = delete;

    T Value() override {
        if (!isInited) {
            value = Read();
            isInited = true;
        }
        return value;
    }
    void SetValue(T newValue) override {
        value = newValue;
        Write(newValue);
        Changed(newValue);
    }

    std::string name;
    T value;
    bool isInited = false;

protected:
    virtual T Read() const = 0;
    virtual void Write(const T& v) const = 0;
    virtual void Changed(const T&) {}
    T defaultValue;
};

class SavableInt final : public SavableBase<int32_t> {
public:
    explicit SavableInt(std::string name, int32_t defaultValue = 0)
        : SavableBase(std::move(name), defaultValue) {}
    using SavableBase::defaultValue;
    Event<int32_t> OnValueChanged;

private:
    int32_t Read() const override;
    void Write(const int32_t& v) const override;
    void Changed(const int32_t& v) override { OnValueChanged.Raise(v); }
};

class SavableFloat final : public SavableBase<float> {
public:
    explicit SavableFloat(std::string name, float defaultValue = 0.0f)
        : SavableBase(std::move(name), defaultValue) {}
    using SavableBase::defaultValue;
    Event<> OnValueChanged;

private:
    float Read() const override;
    void Write(const float& v) const override;
    void Changed(const float&) override { OnValueChanged.Raise(); }
};

class SavableBool final : public SavableBase<bool> {
public:
    explicit SavableBool(std::string name) : SavableBase(std::move(name), false) {}
    // The loaded flag, as this type has always spelled it.
    bool isInitited() const { return isInited; }
    Event<bool> OnValueChanged;

private:
    bool Read() const override;
    void Write(const bool& v) const override;
    void Changed(const bool& v) override { OnValueChanged.Raise(v); }
};

class SavableLong final : public SavableBase<int64_t> {
public:
    explicit SavableLong(std::string name) : SavableBase(std::move(name), 0) {}

private:
    int64_t Read() const override;
    void Write(const int64_t& v) const override;
};

class SavableDouble final : public SavableBase<double> {
public:
    explicit SavableDouble(std::string name) : SavableBase(std::move(name), 0.0) {}

private:
    double Read() const override;
    void Write(const double& v) const override;
};

class SavableVector3 final : public SavableBase<Vec3> {
public:
    explicit SavableVector3(std::string name) : SavableBase(std::move(name), Vec3(0.0f)) {}

private:
    Vec3 Read() const override;
    void Write(const Vec3& v) const override;
};

}  // namespace vm
