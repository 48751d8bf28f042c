#include "records/company/stampeopzioni_documenti.h"

#include <gtest/gtest.h>
