#include "records/employee_visit/vis_diagnosi.h"

#include <gtest/gtest.h>
