#pragma once

#include "Base/ContentFitterRefresh.h"

/// Keeps a box fitted around a text that grows.
using ContentFitterTextRefresh = ContentFitterRefresh;
