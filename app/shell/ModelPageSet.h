#pragma once

// The former name of ModelPageStack, kept only for the screenshot tool until it takes the new
// one; nothing else includes this header.
#include "shell/ModelPageStack.h"

using ModelPageSet = ModelPageStack;

inline const ModelPageStack* findModelPageSet(int type)
{
    return findModelPageStack(type);
}
