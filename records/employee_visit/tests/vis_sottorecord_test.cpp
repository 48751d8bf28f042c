#include "records/employee_visit/vis_sottorecord.h"

#include <gtest/gtest.h>
