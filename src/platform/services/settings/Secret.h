#pragma once
// Secret: a setting that is never logged, shown or written anywhere else (service keys,
// application ids). It has no text form on purpose: formatting one into a log line does not
// compile; the code that hands it to a service calls Reveal().

#include <string>
#include <utility>

namespace vm {

class Secret {
  public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}

    const std::string& Reveal() const { return value_; }
    bool empty() const { return value_.empty(); }
    // "(set)" or "(not set)": all a log may say about it.
    const char* State() const { return value_.empty() ? "(not set)" : "(set)"; }

    friend bool operator==(const Secret&, const Secret&) = default;

  private:
    std::string value_;
};

}  // namespace vm
