#include "drive/Driver.h"
