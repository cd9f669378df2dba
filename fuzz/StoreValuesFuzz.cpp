// The texts persistent values keep in the save: any stored text reads as a value or the
// default, without a crash, and a value read writes a text that reads back the same.
#include "core/Savable.h"
#include "platform/engine/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Store.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

template <class T>
void ReadWriteRead(vm::ISavable<T>& first, vm::ISavable<T>& second) {
    const T value = first.Value();
    first.SetValue(value);
    const T again = second.Value();
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value) && std::isnan(again)) return;
    }
    if (!(again == value)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vm::LogOptions quiet;
    quiet.console = false;
    vm::Log::Init(quiet);
    vm::Store::Install(std::make_unique<vm::MemoryStore>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto& store = vm::Store::Get();
    for (const char* key : {"F", "B", "L", "D", "V"}) store.SetString(key, text);
    {
        vm::SavableFloat a("F"), b("F");
        ReadWriteRead<float>(a, b);
    }
    {
        vm::SavableBool a("B"), b("B");
        ReadWriteRead<bool>(a, b);
    }
    {
        vm::SavableLong a("L"), b("L");
        ReadWriteRead<int64_t>(a, b);
    }
    {
        vm::SavableDouble a("D"), b("D");
        ReadWriteRead<double>(a, b);
    }
    {
        vm::SavableVector3 a("V"), b("V");
        const vm::Vec3 v = a.Value();
        a.SetValue(v);
        const vm::Vec3 again = b.Value();
        for (int i = 0; i < 3; ++i)
            if (std::isfinite(v[i]) && again[i] != v[i]) std::abort();
    }
    return 0;
}
