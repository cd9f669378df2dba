#pragma once
// Shared by the content tests: the fixture root and a named enum.

#include "platform/content/ContentRoot.h"
#include "platform/content/EnumNames.h"

namespace vm {

enum class Element { Fire = 0, Ice = 1, Storm = 2 };
VM_ENUM_NAMES(Element, Fire, Ice, Storm);

// tests/data/content, shown in messages as "content/...".
inline const ContentRoot& TestContentRoot() {
    static const ContentRoot root(VM_TEST_DATA_DIR "/content");
    return root;
}

}  // namespace vm
