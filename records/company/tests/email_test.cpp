#include "records/company/email.h"

#include <gtest/gtest.h>
