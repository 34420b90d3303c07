/*
 * Holds the one instantiation of `Event<>` that the header declares `extern`.
 */
#include "platform/core/Event.h"

template class Event<>;
