#pragma once
// Text-to-text parameters, the shape the social and attribution SDKs take.

#include <map>
#include <string>

namespace vm {

using SdkTextMap = std::map<std::string, std::string>;

}  // namespace vm
