#pragma once
// Result<T>: the outcome of a load that can fail, with every problem found (not just the first).
// Each error is one line in the content error format, "file: /path/in/file: what was expected".

#include "platform/engine/Assert.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vm {

template <class T>
class [[nodiscard]] Result {
  public:
    static Result Ok(T value) {
        Result r;
        r.value_.emplace(std::move(value));
        return r;
    }
    // A failure; `errors` must not be empty.
    static Result Fail(std::vector<std::string> errors) {
        VM_ASSERT(!errors.empty());
        Result r;
        r.errors_ = std::move(errors);
        return r;
    }
    static Result Fail(std::string error) {
        return Fail(std::vector<std::string>{std::move(error)});
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // The value; only on success.
    T& value() {
        VM_ASSERT(ok());
        return *value_;
    }
    const T& value() const {
        VM_ASSERT(ok());
        return *value_;
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const std::vector<std::string>& errors() const { return errors_; }
    // Every error, one a line.
    std::string ErrorText() const {
        std::string text;
        for (const auto& e : errors_) text += (text.empty() ? "" : "\n") + e;
        return text;
    }

  private:
    Result() = default;
    std::optional<T> value_;
    std::vector<std::string> errors_;
};

}  // namespace vm
