/*
 * Gives analytics, remote config and messaging one shared set of named states.
 */
#pragma once

#include "platform/core/EnumNames.h"

namespace Base {

NAMED_ENUM(FirebaseStatus, UnAvailable, Checking, Available, Initialing, Initialized, Getting, Completed, Faulted,
           Canceled, TimeOut, NoInternet, UnkownError, Success, Fetching, Pending);

}  // namespace Base
