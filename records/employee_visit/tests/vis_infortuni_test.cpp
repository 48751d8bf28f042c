#include "records/employee_visit/vis_infortuni.h"

#include <gtest/gtest.h>
