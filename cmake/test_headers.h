// The system headers that nearly every test uses, compiled once.
#include "system_headers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
