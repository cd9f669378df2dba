#pragma once
// The builder of every window kind whose screen is built (ui/WindowBuilders.h). Each screen's
// builder lives beside its window; this table is the one place that knows them all.

#include "ui/WindowBuilders.h"

namespace vm {

WindowBuilders GameWindowBuilders();

}  // namespace vm
